// The INI-file settings store: read by Qt's settings class, stored whole through a checked copy.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vantrel {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kMarker = QStringLiteral(".created");
constexpr int kRandomLength = 6; // the characters mkdtemp puts in a scratch folder's name

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vantrel/Vantrel.ini");
}

// A name as Qt's settings class keeps it: no empty parts before, between or after its slashes.
QString KeptName(const QString& name) {
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A text as it can be stored: one that is not valid UTF-16 (a half of a surrogate pair, as an
// escape in a damaged file can give) is stored with U+FFFD in place of the half, as it would
// read back.
QString Storable(const QString& text) {
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

// Qt's settings class reads a text without the U+FEFF at its start (taken for a byte order
// mark). A text holding one is stored as its UTF-8 bytes instead (@ByteArray(...)), which read
// back whole.
QVariant StoredForm(const QString& value) {
    if (value.contains(QChar(0xFEFF)))
        return value.toUtf8();
    return value;
}

// A value as read: a text, the bytes of one, or a list (a value holding commas outside quotes,
// as a file edited by hand may) joined again.
QString TextOf(const QVariant& value) {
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

// Every value of the settings section of the INI file at `path`.
QHash<QString, QString> ReadSection(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(kSection);
    const QStringList keys = file.allKeys();
    QHash<QString, QString> values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        if (const QString kept = KeptName(key); !kept.isEmpty())
            values.insert(kept, Storable(TextOf(file.value(key))));
    return values;
}

// As ReadSection, always from the file as it is now. Qt's settings class keeps what it has read
// of a file, by the file's name, for as long as the file keeps its size and time, so a file
// written again within one tick of the clock would read as it was: the file is read through a
// name of its own, a link in a new temporary folder.
QHash<QString, QString> ReadSectionAfresh(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    const QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("settings.ini"));
    if (folder.isValid() && QFile::link(QFileInfo(path).absoluteFilePath(), link))
        return ReadSection(link);
    return ReadSection(path);
}

// The name of the first value that `back` does not hold as `meant` does, or of one it holds
// that was not meant; empty when they are the same.
QString FirstDifference(const QHash<QString, QString>& meant, const QHash<QString, QString>& back) {
    for (auto v = meant.cbegin(); v != meant.cend(); ++v)
        if (const auto b = back.constFind(v.key()); b == back.cend() || *b != *v)
            return v.key();
    for (auto b = back.cbegin(); b != back.cend(); ++b)
        if (!meant.contains(b.key()))
            return b.key();
    return {};
}

// A folder beside the settings file, named ".<file name>-<six characters>", for the copy that
// Qt's settings class writes; locked while a store uses it and removed afterwards. One left
// behind by a store that never ended (the program was killed) can be locked, and the next store
// removes it; one that a running store holds is left alone.
class ScratchFolder {
public:
    ScratchFolder(const QString& folder, const QString& fileName) {
        const QByteArray base = QFile::encodeName(folder) + '/';
        const QByteArray prefix = '.' + QFile::encodeName(fileName) + '-';
        RemoveLeftovers(base, prefix);
        // A cleaner of leftovers may remove the folder between its making and the lock; it is
        // then made again.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            QByteArray made = base + prefix + QByteArray(kRandomLength, 'X');
            if (::mkdtemp(made.data()) == nullptr) {
                error_ = errno;
                return;
            }
            const int fd = ::open(made.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
            struct stat opened, named;
            if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
                ::lstat(made.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
                opened.st_dev == named.st_dev) {
                fd_ = fd;
                path_ = QFile::decodeName(made);
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
        if (fd_ < 0)
            error_ = EEXIST;
    }
    ~ScratchFolder() {
        if (fd_ < 0)
            return;
        QDir(path_).removeRecursively();
        ::close(fd_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool made() const { return fd_ >= 0; }
    int error() const { return error_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

private:
    static void RemoveLeftovers(const QByteArray& base, const QByteArray& prefix) {
        DIR* listing = ::opendir(base.constData());
        if (listing == nullptr)
            return;
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (!name.startsWith(prefix) || name.size() != prefix.size() + kRandomLength)
                continue;
            const QByteArray leftover = base + name;
            const int fd = ::open(leftover.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0)
                continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                QDir(QFile::decodeName(leftover)).removeRecursively();
            ::close(fd);
        }
        ::closedir(listing);
    }

    QString path_;
    int fd_ = -1;
    int error_ = 0;
};

// Qt's settings class tells no reason when it cannot write a file. The reason is found by
// writing as many bytes into the same folder through the checked write; when that succeeds,
// the reason is `otherwise`.
FileWriteFailure WhyNotWritten(const ScratchFolder& scratch, const QHash<QString, QString>& values,
                               const FileWriteFailure& otherwise) {
    qsizetype size = kSection.size() + 3;
    for (auto v = values.cbegin(); v != values.cend(); ++v)
        size += v.key().size() + v->toUtf8().size() + 2;
    FileWriteFailure failure;
    if (!WriteFileWhole(scratch.filePath(QStringLiteral("probe")), QByteArray(size, ' '), &failure))
        return failure;
    return otherwise;
}

} // namespace

IniSettingsStore::IniSettingsStore() : path_(UserSettingsFile()) {}

IniSettingsStore::IniSettingsStore(const QString& path) : path_(path) {}

void IniSettingsStore::load() const {
    if (loaded_)
        return;
    loaded_ = true;
    values_ = ReadSectionAfresh(path_);
}

bool IniSettingsStore::keyExists() const {
    load();
    return !values_.isEmpty();
}

// A section without values is no section in an INI file: a marker value holds the key.
bool IniSettingsStore::createKey() {
    if (keyExists())
        return true;
    values_.insert(kMarker, QStringLiteral("true"));
    return batching_ || store();
}

std::optional<QString> IniSettingsStore::read(const QString& name) const {
    load();
    const auto value = values_.constFind(KeptName(name));
    if (value == values_.cend())
        return std::nullopt;
    return *value;
}

bool IniSettingsStore::write(const QString& name, const QString& value) {
    load();
    const QString key = KeptName(name);
    if (key.isEmpty()) {
        failure_ = {EINVAL, SystemErrorText(EINVAL)};
        return false;
    }
    values_.insert(key, Storable(value));
    return batching_ || store();
}

void IniSettingsStore::beginBatch() {
    batching_ = true;
}

bool IniSettingsStore::endBatch() {
    batching_ = false;
    return store();
}

bool IniSettingsStore::store() {
    load();
    const QFileInfo file(path_);
    QDir().mkpath(file.absolutePath());
    const ScratchFolder scratch(file.absolutePath(), file.fileName());
    if (!scratch.made()) {
        failure_ = {scratch.error(), SystemErrorText(scratch.error())};
        return false;
    }
    const QString written = scratch.filePath(QStringLiteral("written.ini"));
    const QString checked = scratch.filePath(QStringLiteral("checked.ini"));
    bool ok = false;
    {
        QSettings copy(written, QSettings::IniFormat);
        copy.beginGroup(kSection);
        for (auto v = values_.cbegin(); v != values_.cend(); ++v)
            copy.setValue(v.key(), StoredForm(*v));
        copy.endGroup();
        copy.sync();
        ok = copy.status() == QSettings::NoError;
    }
    // Read back under a name of its own: under its first, Qt's settings class would answer
    // from what it kept of the writing.
    ok = ok && QFile::rename(written, checked);
    const QString differs = ok ? FirstDifference(values_, ReadSection(checked)) : QString();
    QFile copied(checked);
    QByteArray bytes;
    if (ok && differs.isEmpty() && copied.open(QIODevice::ReadOnly)) {
        bytes = copied.readAll();
        ok = copied.error() == QFileDevice::NoError;
    } else {
        ok = false;
    }
    if (!ok) {
        const QString reason = differs.isEmpty()
                                   ? SystemErrorText(EIO)
                                   : QStringLiteral("%1 did not read back as it was written").arg(differs);
        failure_ = WhyNotWritten(scratch, values_, {EIO, reason});
        return false;
    }
    if (!WriteFileWhole(path_, bytes, &failure_))
        return false;
    failure_ = {};
    return true;
}

} // namespace vantrel
