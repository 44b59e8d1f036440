// Small functions on file paths and the document folders. Paths use the platform separator
// '/'; folder texts carry one trailing separator and are joined to names by concatenation.
#pragma once

#include <QString>

namespace vantrel {

constexpr QChar kPathSeparator = QLatin1Char('/');

// True only for a regular file that can be opened for reading (not a folder, not missing,
// not unreadable).
bool FileExists(const QString& path);

// True when the folder exists.
bool FolderExists(const QString& path);

// The part after the last separator when it holds a point, else "" (no separator: all name).
QString FileNameOf(const QString& path);

// The part up to and including the last separator when the part after it holds a point,
// else "".
QString FolderOf(const QString& path);

// Makes the text end in exactly one separator.
void FixTrailingBackslash(QString& path);

// The user's documents folder with a trailing separator; under it live "Vantrel/" and its
// sub-folders "Saws/", "Dxfs/" and "Splines/".
QString DocumentBase();

// Tests point the document folders at a temporary folder; an empty text restores the
// user's documents folder.
void SetDocumentBaseForTesting(const QString& folder);

} // namespace vantrel
