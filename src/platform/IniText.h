// The text of an INI file as Qt's settings class reads and writes it: its lines and sections,
// and keys and values in their written form. A file of that class reads here as it reads it, and
// what is written here that class reads back the same (the tests hold the two side by side).
//
// Why the settings file has a reader and writer of its own: Qt's settings class took seconds to
// parse a settings file of hundreds of thousands of keys, and the program reads its settings at
// every start. They do only what the program's settings store needs and no more: one section
// is read, the lines of any other section are left unread (and a store writes the file with its
// one section), and a key whose name is empty is no key. A later need beyond that (other
// sections, other formats) is not to be built here: go back to Qt's settings class for it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace vantrel {

// A key as written: letters, digits, '_', '-' and '.' as they are, '/' as a backslash (or as
// itself, which reads the same and cannot run into the '=' after it), any other character as %XX
// or, beyond Latin-1, %UXXXX.
QByteArray IniEscapedKey(QStringView name, bool slashesAsThemselves = false);

// The name a key as written stands for: UTF-8, a backslash (or a slash) standing for '/', and
// the escapes above.
QString IniUnescapedKey(QByteArrayView key);

// Whether a key as written is the written form of its own name: letters, digits, '_', '-' and
// '.' only.
bool IsPlainIniKey(QByteArrayView key);

// A value as written, in UTF-8: a text starting with '@' gets a second one; quotes,
// backslashes, control characters and U+FEFF are escaped; a value holding ';', ',' or '=' or a
// blank at either end is quoted.
QByteArray IniEscapedValue(QStringView text);

// The text a value as written stands for, as Qt's settings class reads it: blanks at the ends
// dropped outside quotes, escapes read, a list (commas outside quotes) joined again by ", ", the
// forms it marks with '@' read as the text they hold, and a half of a surrogate pair read as
// U+FFFD.
QString IniUnescapedValue(QByteArrayView value);

// Whether a value as written is the written form of the text it stands for: printable ASCII
// without quotes, backslashes, ';', ',' or '=', no '@' at its start and no blank at either end.
bool IsPlainIniValue(QByteArrayView value);

// Calls `line` with the key and the value, trimmed and as written, of every "key=value" line of
// the sections named `section` in the bytes of a file, in the order of the file, as Qt's settings
// class finds them: a byte order mark at the start skipped, a ';' starting a comment outside
// quotes, a quoted value or a backslash before a line end going on to the next line, and a line
// starting with '[' naming the section of the lines after it. True when the file names the
// section.
bool ScanIniSection(QByteArrayView file, QStringView section,
                    const std::function<void(QByteArrayView key, QByteArrayView value)>& line);

} // namespace vantrel
