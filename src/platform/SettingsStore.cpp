// The INI-file settings store: the file read once and looked up by key, written whole.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

const QString kSection = QStringLiteral("Settings");
const QByteArray kMarker = QByteArrayLiteral(".created");

bool IsPlainKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The characters written as a backslash and a letter (or themselves).
struct NamedEscape {
    char16_t character;
    const char* escape;
};
constexpr NamedEscape kNamedEscapes[] = {
    {u'\a', "\\a"}, {u'\b', "\\b"}, {u'\f', "\\f"}, {u'\n', "\\n"},  {u'\r', "\\r"},
    {u'\t', "\\t"}, {u'\v', "\\v"}, {u'"', "\\\""}, {u'\\', "\\\\"},
};

QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// Keys: letters, digits, '_', '-' and '.' as they are, '/' as a backslash, any other character
// as %XX or, beyond Latin-1, %UXXXX.
QByteArray EscapedKey(const QString& key) {
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (u < 0x80 && IsPlainKeyCharacter(char(u))) {
            out += char(u);
        } else if (u == '/') {
            out += '\\';
        } else if (u <= 0xFF) {
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QString UnescapedKey(QByteArrayView key) {
    QString out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            out += QLatin1Char('/');
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < key.size() && key[i + 1] == 'U';
            const int digits = wide ? 4 : 2;
            const qsizetype first = i + (wide ? 2 : 1);
            if (first + digits <= key.size()) {
                int value = 0;
                bool ok = true;
                for (int d = 0; d < digits && ok; ++d) {
                    const int h = HexValue(key[first + d]);
                    ok = h >= 0;
                    value = value * 16 + h;
                }
                if (ok) {
                    out += QChar(char16_t(value));
                    i = first + digits - 1;
                    continue;
                }
            }
        }
        out += QLatin1Char(c);
    }
    return out;
}

// Values: a text starting with '@' gets a second one; quotes, backslashes and control
// characters are escaped; a value holding ';', ',' or '=' or a blank at either end is quoted.
QByteArray EscapedValue(const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    QString run; // characters written as they are, in UTF-8
    bool quote = false;
    bool escapeHexDigit = false; // after a \x or \0 escape, a hex digit would join it
    const auto flush = [&] {
        out += run.toUtf8();
        run.clear();
    };
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == ';' || u == ',' || u == '=')
            quote = true;
        if (escapeHexDigit && u < 0x80 && HexValue(char(u)) >= 0) {
            flush();
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        const char* named = nullptr;
        if (u == 0) {
            named = "\\0";
            escapeHexDigit = true;
        }
        for (const auto& [character, escape] : kNamedEscapes)
            if (u == character)
                named = escape;
        if (named != nullptr) {
            flush();
            out += named;
        } else if (u <= 0x1F) {
            flush();
            out += "\\x" + QByteArray::number(u, 16);
            escapeHexDigit = true;
        } else {
            run += ch;
        }
    }
    flush();
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

QString UnescapedValue(QByteArrayView v) {
    QString out;
    qsizetype i = 0;
    const qsizetype to = v.size();
    bool quoted = false;
    bool inQuotes = false;
    qsizetype keep = 0; // trailing blanks before this length are kept
    const auto skipBlanks = [&] {
        while (i < to && IsBlank(v[i]))
            ++i;
        keep = out.size();
    };
    skipBlanks();
    while (i < to) {
        const char c = v[i];
        if (c == '\\') {
            if (++i >= to)
                break;
            const char e = v[i++];
            const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                            [e](const NamedEscape& n) { return n.escape[1] == e; });
            if (named != std::end(kNamedEscapes)) {
                out += QChar(named->character);
            } else if (e == '?' || e == '\'') {
                out += QLatin1Char(e);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                // As many hex (or octal) digits as follow, in one character.
                const int base = e == 'x' ? 16 : 8;
                char16_t value = e == 'x' ? 0 : char16_t(e - '0');
                while (i < to && HexValue(v[i]) >= 0 && HexValue(v[i]) < base)
                    value = char16_t(value * base + HexValue(v[i++]));
                out += QChar(value);
            } else if (e == '\n' || e == '\r') {
                // A line continued on the next.
                if (i < to && (v[i] == '\n' || v[i] == '\r') && v[i] != e)
                    ++i;
            } // any other escaped character is dropped
            keep = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < to && v[j] != '\\' && v[j] != '"')
                ++j;
            out += QString::fromUtf8(v.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        qsizetype end = out.size();
        while (end > keep && (out[end - 1] == QLatin1Char(' ') || out[end - 1] == QLatin1Char('\t')))
            --end;
        out.truncate(end);
    }
    // Qt's settings class marks a text starting with '@' by a second one, and writes some texts
    // as @String(...).
    if (out.startsWith(QLatin1String("@@")))
        out.remove(0, 1);
    else if (out.startsWith(QLatin1String("@String(")) && out.endsWith(QLatin1Char(')')))
        out = out.mid(8, out.size() - 9);
    return out;
}

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vantrel/Vantrel.ini");
}

} // namespace

IniSettingsStore::IniSettingsStore() : path_(UserSettingsFile()) {}

IniSettingsStore::IniSettingsStore(const QString& path) : path_(path) {}

// Lines as Qt's settings class reads them: "[section]", "key=value", comments from ';' (not
// inside quotes), a quoted value or a backslash at the end of a line going on to the next.
void IniSettingsStore::load() const {
    if (loaded_)
        return;
    loaded_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    fileBytes_ = file.readAll();
    const QByteArrayView bytes(fileBytes_);
    const qsizetype n = bytes.size();
    const char* const data = bytes.data();
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    const auto lineCount = std::size_t(std::count(data, data + n, '\n')) + 1;
    fileLines_.reserve(lineCount);
    fileIndex_.reserve(lineCount);
    bool inSection = false;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (IsBlank(data[i]) || isLineEnd(data[i])))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        // Most lines hold no quote, backslash, comment or carriage return: they end at the next
        // line feed. The others are read again with the rules for those.
        qsizetype equals = -1;
        bool plain = true;
        for (; i < n && data[i] != '\n'; ++i) {
            const char c = data[i];
            if (c == '=' && equals < 0)
                equals = i - start;
            else if (c == '"' || c == '\\' || c == ';' || c == '\r')
                plain = false;
        }
        QByteArrayView line = bytes.sliced(start, i - start);
        if (!plain) {
            i = start;
            equals = -1;
            bool inQuotes = false;
            for (; i < n; ++i) {
                const char c = data[i];
                if (c == '=') {
                    if (equals < 0)
                        equals = i - start;
                } else if (c == '\\') {
                    if (i + 1 < n) {
                        ++i;
                        if (i + 1 < n && isLineEnd(data[i]) && isLineEnd(data[i + 1]) &&
                            data[i] != data[i + 1])
                            ++i;
                    }
                } else if (c == '"') {
                    inQuotes = !inQuotes;
                } else if ((isLineEnd(c) || c == ';') && !inQuotes) {
                    break;
                }
            }
            line = bytes.sliced(start, i - start);
            while (i < n && !isLineEnd(data[i])) // the comment after a ';'
                ++i;
        }
        if (line.startsWith('[')) {
            // A header cut short names no section: what follows it belongs to none.
            const QByteArrayView header = Trimmed(line);
            inSection = header.endsWith(']') && UnescapedKey(header.sliced(1, header.size() - 2)) == kSection;
            hasSection_ = hasSection_ || inSection;
            continue;
        }
        if (!inSection || equals < 0)
            continue;
        QByteArrayView key = Trimmed(line.first(equals));
        QByteArrayView value = Trimmed(line.sliced(equals + 1));
        if (key.isEmpty())
            continue;
        // A key is looked up, and a value that is not plain text written back, in the form the
        // store writes: a quote left open or a backslash at the end cannot take the next line
        // along when the file is written again.
        if (!std::all_of(key.begin(), key.end(), IsPlainKeyCharacter))
            key = canonical_.emplace_back(EscapedKey(UnescapedKey(key)));
        if (!plain)
            value = canonical_.emplace_back(EscapedValue(UnescapedValue(value)));
        const qsizetype next = qsizetype(fileLines_.size());
        const qsizetype at = fileIndex_.findOrAdd(key, fileLines_, next);
        if (at == next)
            fileLines_.emplace_back(key, value);
        else
            fileLines_[std::size_t(at)].second = value; // the last of a key read twice holds
    }
}

namespace {
std::uint64_t KeyHash(QByteArrayView key) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const char c : key)
        h = (h ^ std::uint8_t(c)) * 1099511628211ull;
    return h ^ (h >> 32);
}
} // namespace

void IniSettingsStore::KeyIndex::reserve(std::size_t keys) {
    std::size_t size = 64;
    while (size < 2 * keys)
        size *= 2;
    if (size > slots_.size())
        rebuild(size);
}

qsizetype IniSettingsStore::KeyIndex::find(QByteArrayView key, const Lines& lines) const {
    if (slots_.empty())
        return -1;
    const std::uint64_t hash = KeyHash(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask; slots_[s].line != 0; s = (s + 1) & mask)
        if (slots_[s].tag == std::uint32_t(hash) && lines[slots_[s].line - 1].first == key)
            return qsizetype(slots_[s].line - 1);
    return -1;
}

qsizetype IniSettingsStore::KeyIndex::findOrAdd(QByteArrayView key, const Lines& lines, qsizetype next) {
    if (2 * (used_ + 1) > slots_.size())
        rebuild(std::max<std::size_t>(64, 2 * slots_.size()));
    const std::uint64_t hash = KeyHash(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hash & mask;
    for (; slots_[s].line != 0; s = (s + 1) & mask)
        if (slots_[s].tag == std::uint32_t(hash) && lines[slots_[s].line - 1].first == key)
            return qsizetype(slots_[s].line - 1);
    slots_[s] = Slot{std::uint32_t(next + 1), std::uint32_t(hash)};
    ++used_;
    return next;
}

// The slots in a table of `size` (a power of two): a key's first slot is the low bits of its
// hash; the tag keeps the rest of what is needed to move it.
void IniSettingsStore::KeyIndex::rebuild(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    const std::size_t mask = size - 1;
    for (const Slot& slot : old) {
        if (slot.line == 0)
            continue;
        std::size_t s = slot.tag & mask;
        while (slots_[s].line != 0)
            s = (s + 1) & mask;
        slots_[s] = slot;
    }
}

bool IniSettingsStore::keyExists() const {
    load();
    return hasSection_;
}

bool IniSettingsStore::createKey() {
    load();
    if (hasSection_ && (written_.contains(kMarker) || fileIndex_.find(kMarker, fileLines_) >= 0))
        return true;
    hasSection_ = true;
    written_.insert(kMarker, QByteArrayLiteral("true"));
    return batching_ || store();
}

std::optional<QString> IniSettingsStore::read(const QString& name) const {
    load();
    const QByteArray key = EscapedKey(name);
    if (const auto w = written_.constFind(key); w != written_.cend())
        return UnescapedValue(*w);
    if (const qsizetype line = fileIndex_.find(key, fileLines_); line >= 0)
        return UnescapedValue(fileLines_[std::size_t(line)].second);
    return std::nullopt;
}

bool IniSettingsStore::write(const QString& name, const QString& value) {
    load();
    hasSection_ = true;
    written_.insert(EscapedKey(name), EscapedValue(value));
    return batching_ || store();
}

void IniSettingsStore::beginBatch() {
    batching_ = true;
}

bool IniSettingsStore::endBatch() {
    batching_ = false;
    return store();
}

// The whole file, one section: the keys read in their order, a value written since in the
// place of the one read, then the keys that are new, in order.
bool IniSettingsStore::store() {
    load();
    QHash<QByteArrayView, QByteArrayView> pending;
    pending.reserve(written_.size());
    for (auto w = written_.cbegin(); w != written_.cend(); ++w)
        pending.insert(w.key(), w.value());
    qsizetype size = 16;
    for (const auto& [key, value] : fileLines_)
        size += key.size() + value.size() + 2;
    for (auto w = written_.cbegin(); w != written_.cend(); ++w)
        size += w.key().size() + w.value().size() + 2;
    QByteArray text;
    text.reserve(size);
    text += "[Settings]\n";
    const auto add = [&text](QByteArrayView key, QByteArrayView value) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    };
    for (const auto& [key, value] : fileLines_) {
        const auto w = pending.constFind(key);
        add(key, w == pending.cend() ? value : *w);
    }
    std::vector<QByteArrayView> added;
    for (auto w = written_.cbegin(); w != written_.cend(); ++w)
        if (fileIndex_.find(w.key(), fileLines_) < 0)
            added.push_back(w.key());
    std::sort(added.begin(), added.end());
    for (const QByteArrayView key : added)
        add(key, pending.value(key));
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!WriteFileWhole(path_, text, &failure_))
        return false;
    failure_ = {};
    return true;
}

} // namespace vantrel
