// Whole-file writes through a temporary file that takes the file's name only once it is complete.
#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vantrel {

namespace {

bool gNamedTemporaries = false;

constexpr qsizetype kBlock = 64 * 1024;
constexpr int kRandomLength = 6;
constexpr char kSuffix[] = ".part";
constexpr qsizetype kSuffixLength = sizeof kSuffix - 1;

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

QByteArray TemporaryPath(const QByteArray& folder, const QByteArray& name) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray random;
    for (int i = 0; i < kRandomLength; ++i)
        random += kCharacters[QRandomGenerator::global()->bounded(int(sizeof kCharacters - 1))];
    return folder + "/." + name + '.' + random + kSuffix;
}

// ".<name>.<six letters or digits>.part"
bool IsTemporaryOf(const QByteArray& entry, const QByteArray& name) {
    const qsizetype head = name.size() + 2;
    if (entry.size() != head + kRandomLength + kSuffixLength || !entry.startsWith('.') ||
        entry.mid(1, name.size()) != name || entry[head - 1] != '.' || !entry.endsWith(kSuffix))
        return false;
    for (qsizetype i = head; i < head + kRandomLength; ++i)
        if (!IsNameCharacter(entry[i]))
            return false;
    return true;
}

// A write holds a lock on its temporary file until the file has its name: a temporary file
// that can be locked belongs to no running write.
void RemoveLeftovers(const QByteArray& folder, const QByteArray& name) {
    DIR* listing = ::opendir(folder.constData());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (!IsTemporaryOf(entryName, name))
            continue;
        const QByteArray leftover = folder + '/' + entryName;
        Descriptor file;
        file.fd = ::open(leftover.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file.fd >= 0 && ::flock(file.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
    }
    ::closedir(listing);
}

bool WriteAll(int fd, QByteArrayView bytes, const std::function<void()>& betweenBlocks) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype block = std::min(kBlock, bytes.size() - at);
        qsizetype done = 0;
        while (done < block) {
            const ssize_t n = ::write(fd, bytes.data() + at + done, static_cast<size_t>(block - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0) {
                errno = EIO;
                return false;
            }
            done += n;
        }
        at += block;
        if (betweenBlocks)
            betweenBlocks();
    }
    return true;
}

// A new temporary file with a name, locked. A cleaner of leftovers may take the name away
// between its creation and the lock; the file is then made again under another name.
int CreateNamedTemporary(const QByteArray& folder, const QByteArray& name, QByteArray& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = TemporaryPath(folder, name);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat opened, named;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file `fd` a temporary name beside the target.
bool NameUnnamed(int fd, const QByteArray& folder, const QByteArray& name, QByteArray& path) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = TemporaryPath(folder, name);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

void Tell(FileWriteFailure* failure, int code) {
    if (failure != nullptr) {
        failure->code = code;
        failure->reason = SystemErrorText(code);
    }
}

// The file a path names (through symbolic links) and what stands there now.
struct Target {
    QByteArray folder;
    QByteArray name;
    QByteArray final;
    bool hasEarlier = false;
    struct stat earlier {};
};

// Finds the file `path` names and checks that a whole file can be written there: an earlier
// file may be replaced, and the folder may be written. The system's error number when not, else 0.
int CheckTarget(const QString& path, Target& t) {
    if (path.isEmpty())
        return ENOENT;
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    t.folder = QFile::encodeName(target.absolutePath());
    t.name = QFile::encodeName(target.fileName());
    t.final = QFile::encodeName(target.absoluteFilePath());
    t.hasEarlier = ::stat(t.final.constData(), &t.earlier) == 0;
    if (t.hasEarlier && S_ISDIR(t.earlier.st_mode))
        return EISDIR;
    // A file the user may not change is not replaced behind its back.
    if (t.hasEarlier && ::access(t.final.constData(), W_OK) != 0)
        return errno;
    struct stat folder;
    if (::stat(t.folder.constData(), &folder) != 0)
        return errno;
    if (!S_ISDIR(folder.st_mode))
        return ENOTDIR;
    if (::access(t.folder.constData(), W_OK | X_OK) != 0)
        return errno;
    return 0;
}

void SyncFolder(const QByteArray& folder) {
    Descriptor dir;
    dir.fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0)
        ::fsync(dir.fd); // the new name is on the disk too; the file is complete whatever this says
}

} // namespace

QString SystemErrorText(int code) {
    const std::string text = std::generic_category().message(code);
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

void KeepRunningPastTheFileSizeLimit() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void UseNamedWriteTemporariesForTesting(bool named) {
    gNamedTemporaries = named;
}

bool CanWriteFileWhole(const QString& path, FileWriteFailure* failure) {
    Target target;
    const int code = CheckTarget(path, target);
    if (code != 0)
        Tell(failure, code);
    return code == 0;
}

namespace {

// Whether the open file `fd` holds `bytes` and nothing more, read back a block at a time. False
// with errno set when it does not (EIO) or cannot be read.
bool ReadsBackAs(int fd, QByteArrayView bytes) {
    struct stat s;
    if (::fstat(fd, &s) != 0)
        return false;
    if (qsizetype(s.st_size) != bytes.size()) {
        errno = EIO;
        return false;
    }
    QByteArray block(std::min(kBlock, bytes.size()), Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n =
            ::pread(fd, block.data(), std::size_t(std::min(kBlock, bytes.size() - at)), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0 || std::memcmp(block.constData(), bytes.data() + at, std::size_t(n)) != 0) {
            errno = EIO;
            return false;
        }
        at += n;
    }
    return true;
}

// Writes what `make` makes as the file at `path`; with `check`, the file made must read back as
// `expected`, and `check` must find nothing wrong with those bytes.
bool WriteThroughTemporary(const QString& path, const std::function<bool(const FileBlockSink&)>& make,
                           QByteArrayView expected, const FileReadBack& check, FileWriteFailure* failure,
                           const std::function<void()>& betweenBlocks) {
    QByteArray temporary; // the temporary file's name, once it has one
    const auto fail = [&](int code, const QString& reason = {}) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        Tell(failure, code);
        if (failure != nullptr && !reason.isEmpty())
            failure->reason = reason;
        return false;
    };
    Target target;
    if (const int code = CheckTarget(path, target); code != 0)
        return fail(code);
    const QByteArray& folder = target.folder;
    const QByteArray& name = target.name;
    const QByteArray& final = target.final;
    RemoveLeftovers(folder, name);

    // An unnamed file gets its name through /proc, which is not mounted everywhere.
    Descriptor file;
    if (!gNamedTemporaries && ::access("/proc/self/fd", X_OK) == 0) {
        file.fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(errno);
        if (file.fd >= 0 && ::flock(file.fd, LOCK_EX) != 0)
            return fail(errno);
    }
    if (file.fd < 0) {
        file.fd = CreateNamedTemporary(folder, name, temporary);
        if (file.fd < 0) {
            const int code = errno;
            temporary.clear(); // not ours
            return fail(code);
        }
    }

    int writeError = 0;
    const bool written = make([&](QByteArrayView block) {
        if (WriteAll(file.fd, block, betweenBlocks))
            return true;
        writeError = errno;
        return false;
    });
    if (!written)
        return fail(writeError != 0 ? writeError : EIO);
    if (check) {
        if (!ReadsBackAs(file.fd, expected))
            return fail(errno);
        if (const QString reason = check(expected); !reason.isEmpty())
            return fail(EIO, reason);
    }
    if (::fsync(file.fd) != 0)
        return fail(errno);
    if (target.hasEarlier && ::fchmod(file.fd, target.earlier.st_mode & 07777) != 0)
        return fail(errno);
    if (temporary.isEmpty() && !NameUnnamed(file.fd, folder, name, temporary)) {
        const int code = errno;
        temporary.clear();
        return fail(code);
    }
    if (::rename(temporary.constData(), final.constData()) != 0)
        return fail(errno);
    temporary.clear();
    SyncFolder(folder);
    return true;
}

} // namespace

bool WriteFileWhole(const QString& path, QByteArrayView bytes, FileWriteFailure* failure,
                    const std::function<void()>& betweenBlocks) {
    return WriteFileMade(
        path, [bytes](const FileBlockSink& sink) { return sink(bytes); }, failure, betweenBlocks);
}

bool WriteFileMade(const QString& path, const std::function<bool(const FileBlockSink&)>& make,
                   FileWriteFailure* failure, const std::function<void()>& betweenBlocks) {
    return WriteThroughTemporary(path, make, {}, {}, failure, betweenBlocks);
}

bool WriteFileChecked(const QString& path, QByteArrayView bytes, const FileReadBack& check,
                      FileWriteFailure* failure) {
    return WriteThroughTemporary(path, [bytes](const FileBlockSink& sink) { return sink(bytes); }, bytes,
                                 check, failure, {});
}

} // namespace vantrel
