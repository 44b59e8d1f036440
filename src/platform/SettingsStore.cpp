// The INI-file settings store: the file read once and looked up by key, written whole and read back.
#include "platform/SettingsStore.h"

#include "platform/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace vantrel {

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kCreatedMarker = QStringLiteral(".created");

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vantrel/Vantrel.ini");
}

// A name as Qt's settings class keeps it: no empty parts before, between or after its slashes.
QString KeptName(const QString& name) {
    if (!name.contains(QLatin1Char('/')))
        return name;
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A text as it can be stored: one that is not valid UTF-16 (a half of a surrogate pair) is
// stored with U+FFFD in place of the half, as it would read back.
QString Storable(const QString& text) {
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

QByteArrayView TrimmedBlanks(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.sliced(from, to - from);
}

} // namespace

std::vector<std::optional<QString>> SettingsStore::readNumbered(const QString& prefix, int count) const {
    std::vector<std::optional<QString>> values;
    values.reserve(std::size_t(std::max(count, 0)));
    for (int n = 1; n <= count; ++n)
        values.push_back(read(prefix + QString::number(n)));
    return values;
}

bool SettingsStore::writeNumbered(const QString& prefix, const QStringList& texts) {
    bool written = true;
    for (qsizetype i = 0; i < texts.size(); ++i)
        written = write(prefix + QString::number(i + 1), texts.at(i)) && written;
    return written;
}

namespace {

// The number n after `from` in a key, when the rest of the key is its digits (no leading zero)
// and n is 1 to `most`.
std::optional<int> NumberAfter(QByteArrayView key, qsizetype from, int most) {
    const QByteArrayView digits = key.sliced(from);
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == '0')
        return std::nullopt;
    long long n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > most)
        return std::nullopt;
    return int(n);
}

} // namespace

IniSettingsStore::IniSettingsStore() : path_(UserSettingsFile()) {}

IniSettingsStore::IniSettingsStore(const QString& path) : path_(path) {}

// Names in the order of Qt's settings class: by their UTF-16 code units. A plain key is its
// own name, and its bytes compare as the name does.
bool IniSettingsStore::InNameOrder(const Line& a, const Line& b) {
    const bool plainA = a.meant == nullptr || a.meant->plainKey;
    const bool plainB = b.meant == nullptr || b.meant->plainKey;
    if (plainA && plainB)
        return a.key.compare(b.key) < 0;
    if (plainA)
        return QLatin1StringView(a.key) < b.meant->name;
    if (plainB)
        return a.meant->name < QLatin1StringView(b.key);
    return a.meant->name < b.meant->name;
}

void IniSettingsStore::load() const {
    if (loaded_)
        return;
    loaded_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    fileBytes_ = file.readAll();
    lines_.reserve(std::size_t(std::count(fileBytes_.cbegin(), fileBytes_.cend(), '\n') + 1));
    ScanIniSection(fileBytes_, kSettingsSection, [this](QByteArrayView key, QByteArrayView value) {
        Line line{key, value};
        Meant* meant = nullptr;
        if (!IsPlainIniKey(key)) {
            // Written in the written form of its name, unless no setting can have the name: then
            // the line keeps its key as it was, or, where a backslash at its end escaped a blank
            // now trimmed and would take the '=', a form without backslashes.
            const QString name = IniUnescapedKey(key);
            if (name.isEmpty())
                return; // a key of no name (a byte order mark, say) is no key
            meant = &madeMeant_.emplace_back(Meant{name, {}, KeptName(name) == name, false});
            if (meant->keyEscaped || key.endsWith('\\'))
                line.key = madeBytes_.emplace_back(IniEscapedKey(name, !meant->keyEscaped));
            meant->plainKey = meant->keyEscaped && IsPlainIniKey(line.key);
        }
        if (const QByteArrayView trimmed = TrimmedBlanks(value); IsPlainIniValue(trimmed)) {
            line.value = trimmed;
        } else {
            // Any other value is written in the written form of its text.
            if (meant == nullptr)
                meant = &madeMeant_.emplace_back(Meant{QString::fromLatin1(key), {}, false, true});
            meant->text = IniUnescapedValue(value);
            line.value = madeBytes_.emplace_back(IniEscapedValue(*meant->text));
        }
        line.meant = meant;
        lines_.push_back(line);
    });
    // A file the store wrote holds its keys in order, once each. Any other is put in order; of a
    // name read twice, the last line holds. A file in order but for lines added to it (by hand,
    // say) is a few runs in order, merged as they are.
    std::vector<std::size_t> runs{0};
    for (std::size_t i = 1; i < lines_.size(); ++i)
        if (!InNameOrder(lines_[i - 1], lines_[i]))
            runs.push_back(i);
    if (runs.size() == 1)
        return;
    if (runs.size() <= 16) {
        for (std::size_t r = 1; r < runs.size(); ++r) {
            const auto end =
                r + 1 < runs.size() ? lines_.begin() + std::ptrdiff_t(runs[r + 1]) : lines_.end();
            std::inplace_merge(lines_.begin(), lines_.begin() + std::ptrdiff_t(runs[r]), end, InNameOrder);
        }
    } else {
        std::stable_sort(lines_.begin(), lines_.end(), InNameOrder);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (i + 1 == lines_.size() || InNameOrder(lines_[i], lines_[i + 1]))
            lines_[kept++] = lines_[i];
    lines_.resize(kept);
}

const IniSettingsStore::Line* IniSettingsStore::find(const QByteArray& key, const QString& name) const {
    const Meant meant{name, {}, true, IsPlainIniKey(key)};
    const Line wanted{key, {}, &meant};
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), wanted, InNameOrder);
    return at != lines_.end() && !InNameOrder(wanted, *at) ? &*at : nullptr;
}

bool IniSettingsStore::keyExists() const {
    load();
    return !lines_.empty() || !written_.empty();
}

// A section without values is no section in an INI file: a marker value holds the key.
bool IniSettingsStore::createKey() {
    if (keyExists())
        return true;
    return write(kCreatedMarker, QStringLiteral("true"));
}

QString IniSettingsStore::TextOf(const Line& line) {
    if (line.meant != nullptr && line.meant->text)
        return *line.meant->text;
    return IniUnescapedValue(line.value);
}

std::optional<QString> IniSettingsStore::read(const QString& name) const {
    load();
    const QString kept = KeptName(name);
    const QByteArray key = IniEscapedKey(kept);
    if (const auto w = written_.find(key); w != written_.end())
        return *w->second.meant.text;
    if (const Line* line = find(key, kept))
        return TextOf(*line);
    return std::nullopt;
}

template <typename Entry> void IniSettingsStore::forNumbered(const QByteArray& prefix, int count, Entry entry) const {
    const Line wanted{prefix, {}, nullptr};
    for (auto at = std::lower_bound(lines_.begin(), lines_.end(), wanted, InNameOrder); at != lines_.end(); ++at) {
        if (at->meant != nullptr && !at->meant->plainKey) {
            // A name in another form is no number's, but may stand among them.
            if (!at->meant->name.startsWith(QLatin1StringView(prefix)))
                break;
            continue;
        }
        if (!at->key.startsWith(prefix))
            break;
        if (const std::optional<int> n = NumberAfter(at->key, prefix.size(), count))
            entry(*n, *at);
    }
}

std::vector<std::optional<QString>> IniSettingsStore::readNumbered(const QString& prefix, int count) const {
    load();
    const QByteArray key = IniEscapedKey(prefix);
    if (KeptName(prefix) != prefix || !IsPlainIniKey(key) || key.isEmpty())
        return SettingsStore::readNumbered(prefix, count);
    // The lines in the order of their names, one after the other, rather than each looked up.
    std::vector<std::optional<QString>> values(std::size_t(std::max(count, 0)));
    forNumbered(key, count, [&values](int n, const Line& line) { values[std::size_t(n - 1)] = TextOf(line); });
    for (const QByteArray* added : added_)
        if (added->startsWith(key))
            if (const std::optional<int> n = NumberAfter(*added, key.size(), count))
                values[std::size_t(*n - 1)] = *written_.at(*added).meant.text;
    return values;
}

bool IniSettingsStore::writeNumbered(const QString& prefix, const QStringList& texts) {
    load();
    const QByteArray key = IniEscapedKey(prefix);
    if (KeptName(prefix) != prefix || !IsPlainIniKey(key) || key.isEmpty())
        return SettingsStore::writeNumbered(prefix, texts);
    // The entries whose lines hold their texts already are left as they are; the others are
    // written one by one, and stored together.
    const int count = int(std::min<qsizetype>(texts.size(), std::numeric_limits<int>::max()));
    std::vector<bool> held(std::size_t(count), false);
    forNumbered(key, count, [&](int n, const Line& line) {
        const QString& text = texts.at(n - 1);
        if (line.meant != nullptr && line.meant->text)
            held[std::size_t(n - 1)] = *line.meant->text == text;
        else // a plain value is the written form of its text
            held[std::size_t(n - 1)] = line.value.size() == text.size() && QLatin1StringView(line.value) == text;
    });
    const bool batching = batching_;
    batching_ = true;
    bool written = true;
    for (int n = 1; n <= count; ++n)
        if (!held[std::size_t(n - 1)])
            written = write(prefix + QString::number(n), texts.at(n - 1)) && written;
    batching_ = batching;
    return written && (batching_ || store());
}

bool IniSettingsStore::write(const QString& name, const QString& value) {
    load();
    const QString kept = KeptName(name);
    if (kept.isEmpty()) {
        failure_ = {EINVAL, SystemErrorText(EINVAL)};
        return false;
    }
    const QByteArray key = IniEscapedKey(kept);
    QString text = Storable(value);
    QByteArray escaped = IniEscapedValue(text);
    const Line* line = find(key, kept);
    // A line read that holds the text already stays as it is (a plain value is the written form
    // of its text).
    if (line != nullptr && line->value == escaped && (line->meant == nullptr || !line->meant->text))
        return batching_ || store();
    if (line != nullptr && line->meant != nullptr && line->meant->text && *line->meant->text == text)
        return batching_ || store();
    const auto [at, fresh] = written_.try_emplace(key);
    // A key no line holds is new since the last store.
    if (fresh && line == nullptr)
        added_.push_back(&at->first);
    Written& w = at->second;
    w.meant = Meant{kept, std::move(text), true, IsPlainIniKey(key)};
    w.value = std::move(escaped);
    if (line != nullptr) {
        Line& read = lines_[std::size_t(line - lines_.data())];
        read.value = w.value;
        read.meant = &w.meant;
    }
    return batching_ || store();
}

void IniSettingsStore::beginBatch() {
    batching_ = true;
}

bool IniSettingsStore::endBatch() {
    batching_ = false;
    return store();
}

std::vector<IniSettingsStore::Line> IniSettingsStore::addedLines() const {
    std::vector<Line> added;
    added.reserve(added_.size());
    for (const QByteArray* key : added_) {
        const Written& w = written_.at(*key);
        added.push_back(Line{*key, w.value, &w.meant});
    }
    std::sort(added.begin(), added.end(), InNameOrder);
    return added;
}

namespace {

// The lines read and the lines added, merged in the order of their names.
template <typename Line, typename Less> class MergedLines {
public:
    MergedLines(const std::vector<Line>& read, const std::vector<Line>& added, Less less)
        : read_(read), added_(added), less_(less) {}
    const Line* next() {
        const bool fromRead = r_ < read_.size() && (a_ == added_.size() || less_(read_[r_], added_[a_]));
        if (fromRead)
            return &read_[r_++];
        return a_ < added_.size() ? &added_[a_++] : nullptr;
    }

private:
    const std::vector<Line>& read_;
    const std::vector<Line>& added_;
    Less less_;
    std::size_t r_ = 0;
    std::size_t a_ = 0;
};

} // namespace

// The name of the first line that `readBack` does not hold as it is meant, or of a line it holds
// that was not meant, with why; empty when it holds them all as meant.
QString IniSettingsStore::differs(QByteArrayView readBack, const std::vector<Line>& added) const {
    MergedLines meant(lines_, added, InNameOrder);
    QString differing;
    const auto nameOf = [](const Line& line) {
        return line.meant != nullptr ? line.meant->name : QString::fromLatin1(line.key);
    };
    const bool named =
        ScanIniSection(readBack, kSettingsSection, [&](QByteArrayView key, QByteArrayView value) {
            if (!differing.isEmpty())
                return;
            const Line* line = meant.next();
            if (line == nullptr) {
                differing = IniUnescapedKey(key);
                return;
            }
            const Meant* m = line->meant;
            if (key != line->key || value != line->value ||
                (m != nullptr && m->keyEscaped && IniUnescapedKey(key) != m->name) ||
                (m != nullptr && m->text && IniUnescapedValue(value) != *m->text))
                differing = nameOf(*line);
        });
    if (const Line* line = differing.isEmpty() ? meant.next() : nullptr)
        differing = nameOf(*line);
    if (differing.isEmpty() && !named)
        differing = kSettingsSection;
    if (differing.isEmpty())
        return {};
    return QStringLiteral("%1 did not read back as it was written").arg(differing);
}

// The whole file, one section: the lines read, a value written since in the place of the one
// read, and the keys that are new, all in the order of their names.
bool IniSettingsStore::store() {
    load();
    const std::vector<Line> added = addedLines();
    const QByteArray header = '[' + IniEscapedKey(kSettingsSection) + "]\n";
    qsizetype size = header.size();
    MergedLines sizing(lines_, added, InNameOrder);
    while (const Line* line = sizing.next())
        size += line->key.size() + line->value.size() + 2;
    QByteArray text(size, Qt::Uninitialized);
    char* out = text.data();
    const auto put = [&out](QByteArrayView bytes) {
        if (!bytes.isEmpty())
            std::memcpy(out, bytes.data(), std::size_t(bytes.size()));
        out += bytes.size();
    };
    put(header);
    // The lines as the file now holds them, in the bytes written.
    std::vector<Line> stored;
    stored.reserve(lines_.size() + added.size());
    MergedLines writing(lines_, added, InNameOrder);
    while (const Line* line = writing.next()) {
        Line now = *line;
        now.key = QByteArrayView(out, line->key.size());
        put(line->key);
        *out++ = '=';
        now.value = QByteArrayView(out, line->value.size());
        put(line->value);
        *out++ = '\n';
        // A plain key and a plain value are what they stand for.
        if (now.meant != nullptr && now.meant->plainKey && IsPlainIniValue(now.value))
            now.meant = nullptr;
        stored.push_back(now);
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!WriteFileChecked(
            path_, text, [&](QByteArrayView readBack) { return differs(readBack, added); }, &failure_))
        return false;
    failure_ = {};
    // What was written is what was read now: the next store starts from it, and a key added is a
    // line like any other.
    fileBytes_ = std::move(text);
    lines_ = std::move(stored);
    added_.clear();
    return true;
}

} // namespace vantrel
