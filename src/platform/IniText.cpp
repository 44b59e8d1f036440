// INI lines, keys and values read and written as Qt's settings class reads and writes them.
#include "platform/IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vantrel {

namespace {

// The bytes that end a run of plain text on a line, and the blanks skipped before a line.
enum : std::uint8_t { kIniBlank = 1, kIniSpecial = 2 };
constexpr std::array<std::uint8_t, 256> kIniTraits = [] {
    std::array<std::uint8_t, 256> traits{};
    traits[' '] = kIniBlank;
    traits['\t'] = kIniBlank;
    traits['\n'] = kIniBlank | kIniSpecial;
    traits['\r'] = kIniBlank | kIniSpecial;
    for (const char c : {'"', ';', '=', '\\'})
        traits[std::uint8_t(c)] = kIniSpecial;
    return traits;
}();

std::uint8_t IniTraits(char c) {
    return kIniTraits[std::uint8_t(c)];
}

bool IsPlainIniKeyCharacter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

int IniHexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The characters written as a backslash and a letter; '?' and '\'' are read that way too.
struct IniNamedEscape {
    char16_t character;
    char letter;
};
constexpr IniNamedEscape kIniNamedEscapes[] = {
    {u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'},  {u'\n', 'n'}, {u'\r', 'r'},  {u'\t', 't'},
    {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'}, {u'?', '?'},  {u'\'', '\''},
};
constexpr int kIniWrittenEscapes = 9; // '?' and '\'' are written as they are

// One logical line from `at` on: where it starts, how long it is and where its '=' stands
// outside quotes (or -1); false at the end of the bytes. A comment line is passed over; a line
// ends at a line end outside quotes or at a ';' that does not start it.
bool ReadIniLine(QByteArrayView data, qsizetype& at, qsizetype& start, qsizetype& length, qsizetype& equals) {
    const qsizetype n = data.size();
    bool inQuotes = false;
    equals = -1;
    start = at;
    while (start < n && (IniTraits(data[start]) & kIniBlank))
        ++start;
    qsizetype i = start;
    while (i < n) {
        char c = data[i];
        while (!(IniTraits(c) & kIniSpecial)) {
            if (++i == n) {
                at = i;
                length = i - start;
                return length > 0;
            }
            c = data[i];
        }
        ++i;
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char escaped = data[i++];
                if (i < n) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && (IniTraits(data[i]) & kIniBlank))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    at = i;
    length = i - start;
    return length > 0;
}

// A value as the INI reader of Qt's settings class splits it: one text, or the items of a list.
struct IniRead {
    bool list = false;
    QString text;
    QStringList items;
};

void ChopBlanks(QString& text, qsizetype limit) {
    qsizetype end = text.size();
    while (end > limit && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
        --end;
    text.truncate(end);
}

IniRead ReadIniValue(QByteArrayView v) {
    IniRead r;
    // One decoder for the whole value: a byte order mark is dropped only where the value's first
    // run of plain bytes begins with it, and a sequence cut short at the end is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype to = v.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;
    std::uint32_t escape = 0;
    enum class State { SkipBlanks, Normal, Hex, Octal, End } state = State::SkipBlanks;
    while (state != State::End) {
        switch (state) {
        case State::SkipBlanks:
            while (i < to && (v[i] == ' ' || v[i] == '\t'))
                ++i;
            state = State::Normal;
            break;
        case State::Normal: {
            qsizetype chopLimit = r.text.size(); // blanks before this length are kept
            bool left = false;
            while (i < to && !left) {
                const char c = v[i];
                if (c == '\\') {
                    if (++i >= to) {
                        state = State::End;
                        left = true;
                        break;
                    }
                    const char e = v[i++];
                    const IniNamedEscape* named = nullptr;
                    for (const IniNamedEscape& n : kIniNamedEscapes)
                        if (n.letter == e)
                            named = &n;
                    if (named != nullptr) {
                        r.text += QChar(named->character);
                        left = true; // a new run: blanks before it are kept
                        break;
                    }
                    if (e == 'x') {
                        escape = 0;
                        if (i >= to) {
                            state = State::End;
                            left = true;
                            break;
                        }
                        if (IniHexValue(v[i]) >= 0) {
                            state = State::Hex;
                            left = true;
                            break;
                        }
                    } else if (e >= '0' && e <= '7') {
                        escape = std::uint32_t(e - '0');
                        state = State::Octal;
                        left = true;
                        break;
                    } else if (e == '\n' || e == '\r') {
                        // A line continued on the next.
                        if (i < to && (v[i] == '\n' || v[i] == '\r') && v[i] != e)
                            ++i;
                    } // any other escaped character is dropped
                    chopLimit = r.text.size();
                } else if (c == '"') {
                    ++i;
                    quoted = true;
                    inQuotes = !inQuotes;
                    if (!inQuotes) {
                        state = State::SkipBlanks;
                        left = true;
                    }
                } else if (c == ',' && !inQuotes) {
                    if (!quoted)
                        ChopBlanks(r.text, chopLimit);
                    r.list = true;
                    r.items.append(r.text);
                    r.text.clear();
                    quoted = false;
                    ++i;
                    state = State::SkipBlanks;
                    left = true;
                } else {
                    qsizetype j = i + 1;
                    while (j < to && v[j] != '\\' && v[j] != '"' && v[j] != ',')
                        ++j;
                    r.text += utf8(v.sliced(i, j - i));
                    i = j;
                }
            }
            if (!left) {
                if (!quoted)
                    ChopBlanks(r.text, chopLimit);
                state = State::End;
            }
            break;
        }
        case State::Hex:
        case State::Octal: {
            // As many digits as follow make one character, of which the low 16 bits are kept.
            const int base = state == State::Hex ? 16 : 8;
            const int digit = i < to ? IniHexValue(v[i]) : -1;
            if (digit >= 0 && digit < base) {
                escape = escape * std::uint32_t(base) + std::uint32_t(digit);
                ++i;
            } else {
                r.text += QChar(char16_t(escape & 0xFFFF));
                state = i < to ? State::Normal : State::End;
            }
            break;
        }
        case State::End:
            break;
        }
    }
    if (r.list)
        r.items.append(r.text);
    return r;
}

// The items between the parentheses of "@Rect(1 2 3 4)" and the like, split at blanks.
QStringList IniArguments(const QString& text, qsizetype open) {
    QStringList items;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(')')) {
            items.append(item);
        } else if (c == QLatin1Char(' ')) {
            items.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return items;
}

// A text read from the file as Qt's settings class takes it: the forms it writes for values that
// are not texts, which start with '@', become those values.
QVariant IniVariant(const QString& s) {
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(s).sliced(11).chopped(1).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s.at(1) == QLatin1Char('D');
            QByteArray bytes = QStringView(s).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = IniArguments(s, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = IniArguments(s, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = IniArguments(s, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return {};
        }
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// A list read from the file: its items with "@@" for '@', or, when an item holds a value that is
// not a text, a list of values.
QVariant IniVariant(const QStringList& items) {
    QStringList texts = items;
    for (QString& text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() < 2 || text[1] != QLatin1Char('@')) {
            QVariantList values;
            for (const QString& item : items)
                values.append(IniVariant(item));
            return values;
        }
        text.remove(0, 1);
    }
    return texts;
}

// A value as text: the UTF-8 text that bytes hold (a byte order mark at their start kept), a list
// joined by ", ", anything else as Qt turns it into text.
QString IniTextOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QStringDecoder(QStringDecoder::Utf8,
                              QStringDecoder::Flag::ConvertInitialBom)(value.toByteArray());
    case QMetaType::QStringList:
        return value.toStringList().join(QStringLiteral(", "));
    default:
        return value.toString();
    }
}

} // namespace

QByteArray IniEscapedKey(QStringView name, bool slashesAsThemselves) {
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return IsPlainIniKeyCharacter(c.unicode()); }))
        return name.toLatin1();
    QByteArray out;
    out.reserve(name.size());
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (IsPlainIniKeyCharacter(u)) {
            out += char(u);
        } else if (u == '/') {
            out += slashesAsThemselves ? '/' : '\\';
        } else if (u <= 0xFF) {
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QString IniUnescapedKey(QByteArrayView key) {
    if (IsPlainIniKey(key))
        return QString::fromLatin1(key);
    const QString decoded = QString::fromUtf8(key);
    const qsizetype n = decoded.size();
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const QChar c = decoded[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == n - 1) {
            out += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == QLatin1Char('U');
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const int value = first + digits <= n ? QStringView(decoded).sliced(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        out += QChar(char16_t(value & 0xFFFF));
        i = first + digits;
    }
    return out;
}

bool IsPlainIniKey(QByteArrayView key) {
    if (key.isEmpty())
        return false;
    for (const char c : key)
        if (!IsPlainIniKeyCharacter(char16_t(std::uint8_t(c))))
            return false;
    return true;
}

QByteArray IniEscapedValue(QStringView value) {
    // Most values are plain text, written as they are.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= ' ' && u <= '~' && u != '"' && u != '\\' && u != ';' && u != ',' && u != '=';
    };
    if (!value.startsWith(QLatin1Char('@')) && !value.startsWith(QLatin1Char(' ')) &&
        !value.endsWith(QLatin1Char(' ')) && std::all_of(value.begin(), value.end(), plain))
        return value.toLatin1();
    const bool at = value.startsWith(QLatin1Char('@'));
    QByteArray out;
    out.reserve(value.size() + (at ? 3 : 2));
    if (at)
        out += '@';
    bool quote = false;
    bool escapeHexDigit = false; // after a \x or \0 escape, a hex digit would join it
    qsizetype run = 0;           // the start of the characters written as they are
    const auto flush = [&](qsizetype to) {
        out += value.sliced(run, to - run).toUtf8();
        run = to + 1;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        if (u == ';' || u == ',' || u == '=')
            quote = true;
        if (escapeHexDigit && u < 0x80 && IniHexValue(char(u)) >= 0) {
            flush(i);
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        const IniNamedEscape* named = nullptr;
        for (int e = 0; e < kIniWrittenEscapes; ++e)
            if (kIniNamedEscapes[e].character == u)
                named = &kIniNamedEscapes[e];
        if (named != nullptr) {
            flush(i);
            out += '\\';
            out += named->letter;
        } else if (u == 0) {
            flush(i);
            out += "\\0";
            escapeHexDigit = true;
        } else if (u <= 0x1F || u == 0xFEFF) {
            // U+FEFF as it is would be taken for a byte order mark at the start of the value.
            flush(i);
            out += "\\x" + QByteArray::number(u, 16);
            escapeHexDigit = true;
        }
    }
    flush(value.size());
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

QString IniUnescapedValue(QByteArrayView value) {
    // Plain text, between blanks that are not read, reads as it stands.
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && (value[from] == ' ' || value[from] == '\t'))
        ++from;
    while (to > from && (value[to - 1] == ' ' || value[to - 1] == '\t'))
        --to;
    if (const QByteArrayView text = value.sliced(from, to - from); IsPlainIniValue(text))
        return QString::fromLatin1(text);
    const IniRead read = ReadIniValue(value);
    QString text = IniTextOf(read.list ? IniVariant(read.items) : IniVariant(read.text));
    // A half of a surrogate pair (from an escape) reads as U+FFFD, as its UTF-8 would.
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

bool IsPlainIniValue(QByteArrayView value) {
    if (value.startsWith('@') || value.startsWith(' ') || value.endsWith(' '))
        return false;
    for (const char c : value)
        if (c < ' ' || c > '~' || c == '"' || c == '\\' || c == ';' || c == ',' || c == '=')
            return false;
    return true;
}

bool ScanIniSection(QByteArrayView file, QStringView section,
                    const std::function<void(QByteArrayView key, QByteArrayView value)>& line) {
    qsizetype at = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool inSection = false;
    bool named = false;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = 0;
    while (ReadIniLine(file, at, start, length, equals)) {
        const QByteArrayView text = file.sliced(start, length);
        if (text.front() == '[') {
            // The name ends at the first ']' of the line, or with the line.
            const qsizetype close = text.indexOf(']');
            const QByteArrayView name = (close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).trimmed();
            inSection = IniUnescapedKey(name) == section;
            named = named || inSection;
            continue;
        }
        if (inSection && equals >= 0)
            line(file.sliced(start, equals - start).trimmed(),
                 file.sliced(equals + 1, start + length - equals - 1));
    }
    return named;
}

} // namespace vantrel
