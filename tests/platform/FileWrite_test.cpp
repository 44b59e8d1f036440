// Whole-file writes: the file is replaced only by a complete, flushed file, every failure keeps
// the earlier file and says why, and temporary files never pile up.
#include "platform/FileWrite.h"

#include "platform/SettingsStore.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

using namespace vantrel;
using vantrel::testing::RunUnprivileged;
using vantrel::testing::RunWithFileSizeLimit;
using vantrel::testing::TestUser;
using vantrel::testing::UnprivilegedUser;

namespace {

// The calls by which a write reaches the disk, in their order, while `gRecording` is set:
// "fsync file", "fsync folder" (fdatasync too) and "rename".
std::atomic<bool> gRecording{false};
std::mutex gCallsLock;
std::vector<std::string> gCalls;

void Record(const char* call) {
    const std::lock_guard<std::mutex> hold(gCallsLock);
    gCalls.emplace_back(call);
}

// The calls `run` makes.
std::vector<std::string> Recorded(const std::function<void()>& run) {
    gCalls.clear();
    gRecording = true;
    run();
    gRecording = false;
    const std::lock_guard<std::mutex> hold(gCallsLock);
    return gCalls;
}

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// These take the place of the C library's own in this program and hand on to them, so that a
// test sees in which order a write makes them.
extern "C" int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    struct stat s;
    if (gRecording && ::fstat(fd, &s) == 0)
        Record(S_ISDIR(s.st_mode) ? "fsync folder" : "fsync file");
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    struct stat s;
    if (gRecording && ::fstat(fd, &s) == 0)
        Record(S_ISDIR(s.st_mode) ? "fsync folder" : "fsync file");
    return next(fd);
}

namespace {

// While `gGarbledReads` is set, every block read back has its first byte changed, as a failing
// disk might give it.
std::atomic<bool> gGarbledReads{false};

ssize_t Garbled(ssize_t n, void* buffer) {
    if (gGarbledReads && n > 0)
        static_cast<char*>(buffer)[0] ^= 1;
    return n;
}

} // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t at) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return Garbled(next(fd, buffer, size, at), buffer);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t size, off64_t at) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return Garbled(next(fd, buffer, size, at), buffer);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (gRecording)
        Record("rename");
    return next(from, to);
}

namespace {

// Unnamed temporary files where the file system has them, and named ones where it has not.
class FileWriteTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseNamedWriteTemporariesForTesting(GetParam());
    }
    void TearDown() override { UseNamedWriteTemporariesForTesting(false); }

    QString path(const QString& name = QStringLiteral("drawing.dxf")) const { return dir.filePath(name); }
    QStringList files() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static mode_t modeOf(const QString& p) {
        struct stat s;
        return ::stat(QFile::encodeName(p).constData(), &s) == 0 ? s.st_mode & 07777 : 0;
    }

    QTemporaryDir dir;
};

TEST_P(FileWriteTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    QByteArray large(200 * 1024, 'x');
    for (int i = 0; i < large.size(); i += 97)
        large[i] = char('a' + i % 26);
    int blocks = 0;
    ASSERT_TRUE(WriteFileWhole(path(), large, nullptr, [&] { ++blocks; }));
    EXPECT_EQ(read(path()), large);
    EXPECT_EQ(blocks, 4); // 64 KiB each, the last one short
    const mode_t umaskNow = ::umask(0);
    ::umask(umaskNow);
    EXPECT_EQ(modeOf(path()), 0666 & ~umaskNow);

    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileWhole(path(), "short"));
    EXPECT_EQ(read(path()), "short"); // nothing of the longer earlier file remains
    EXPECT_EQ(modeOf(path()), mode_t(0640));

    ASSERT_TRUE(WriteFileWhole(path(), QByteArray()));
    EXPECT_EQ(read(path()), QByteArray());
    EXPECT_EQ(files(), QStringList{QStringLiteral("drawing.dxf")});
}

TEST_P(FileWriteTest, WritesThroughASymbolicLinkToTheFileItNames) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = dir.filePath(QStringLiteral("real/blade.saw"));
    write(real, "earlier");
    ASSERT_TRUE(QFile::link(QStringLiteral("real/blade.saw"), path(QStringLiteral("link.saw"))));
    ASSERT_TRUE(WriteFileWhole(path(QStringLiteral("link.saw")), "later"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.saw"))).isSymLink());
    EXPECT_EQ(read(real), "later");
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("blade.saw")});
}

TEST_P(FileWriteTest, FailuresKeepTheEarlierFileAndSayWhy) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dxf")));
    write(path(QStringLiteral("a file")), "");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("no such folder/drawing.dxf")),
         QStringLiteral("No such file or directory")},
        {dir.filePath(QStringLiteral("a file/drawing.dxf")), QStringLiteral("Not a directory")},
        {dir.filePath(QStringLiteral("folder.dxf")), QStringLiteral("Is a directory")},
        {QString(), QStringLiteral("No such file or directory")},
    };
    for (const auto& c : cases) {
        // Known before writing, and told alike.
        FileWriteFailure checked;
        EXPECT_FALSE(CanWriteFileWhole(c.path, &checked)) << c.path.toStdString();
        EXPECT_EQ(checked.reason, c.reason) << c.path.toStdString();
        FileWriteFailure failure;
        EXPECT_FALSE(WriteFileWhole(c.path, "new", &failure)) << c.path.toStdString();
        EXPECT_EQ(failure.reason, c.reason) << c.path.toStdString();
        EXPECT_NE(failure.code, 0);
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.dxf"))).isDir());
    EXPECT_EQ(files(), QStringList{QStringLiteral("a file")});
}

// The bytes are on the disk before the file takes its name, and the name is on the disk after
// it: the file is flushed before the rename, and its folder after it. Nothing else is flushed,
// not even by a write that reads its file back, or by a store of the settings.
TEST_P(FileWriteTest, TheFileIsFlushedBeforeItTakesItsNameAndTheFolderAfter) {
    const struct {
        const char* name;
        std::function<bool(const QString& path)> write;
        QByteArray written;
    } writers[] = {
        {"a whole write", [](const QString& p) { return WriteFileWhole(p, "later"); }, "later"},
        {"a checked write",
         [](const QString& p) {
             return WriteFileChecked(p, "later", [](QByteArrayView bytes) {
                 return bytes == "later" ? QString() : QStringLiteral("not as written");
             });
         },
         "later"},
        {"a store of the settings",
         [](const QString& p) {
             return IniSettingsStore(p).write(QStringLiteral("City"), QStringLiteral("Sawtown"));
         },
         "[Settings]\nCity=Sawtown\n"},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        write(path(), "earlier");
        const std::vector<std::string> calls = Recorded([&] { EXPECT_TRUE(w.write(path())); });
        EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
        EXPECT_EQ(read(path()), w.written);
    }
}

// A checked write reads its file back, a small one and a large one alike, and hands the bytes to
// its check. A file that does not read back as written, or bytes the check finds wrong, keep the
// earlier file, and why is told.
TEST_P(FileWriteTest, ACheckedWriteReadsItsFileBackBeforeTheFileTakesItsName) {
    QByteArray large(3 * 1024 * 1024 + 7, 'x');
    for (int i = 0; i < large.size(); i += 89)
        large[i] = char('a' + i % 26);
    for (const QByteArray& bytes : {QByteArray("later"), large}) {
        SCOPED_TRACE(bytes.size());
        write(path(), "earlier");
        QByteArray seen;
        EXPECT_TRUE(WriteFileChecked(path(), bytes, [&](QByteArrayView readBack) {
            seen = readBack.toByteArray();
            return QString();
        }));
        EXPECT_TRUE(seen == bytes);
        EXPECT_TRUE(read(path()) == bytes);

        FileWriteFailure failure;
        const QString reason = QStringLiteral("City did not read back as it was written");
        EXPECT_FALSE(WriteFileChecked(
            path(), "refused", [&](QByteArrayView) { return reason; }, &failure));
        EXPECT_EQ(failure.code, EIO);
        EXPECT_EQ(failure.reason, reason);
        EXPECT_TRUE(read(path()) == bytes);
        EXPECT_EQ(files(), QStringList{QStringLiteral("drawing.dxf")});

        bool checked = false;
        gGarbledReads = true;
        const bool garbled = WriteFileChecked(
            path(), bytes + "later",
            [&](QByteArrayView) {
                checked = true;
                return QString();
            },
            &failure);
        gGarbledReads = false;
        EXPECT_FALSE(garbled);
        EXPECT_FALSE(checked);
        EXPECT_EQ(failure.code, EIO);
        EXPECT_EQ(failure.reason, SystemErrorText(EIO));
        EXPECT_TRUE(read(path()) == bytes);
        EXPECT_EQ(files(), QStringList{QStringLiteral("drawing.dxf")});
    }
}

// A file or a folder its user may not write is refused, and so for the superuser's tests too:
// the writes run as a user without its rights, in a folder that user may write.
TEST_P(FileWriteTest, ReadOnlyFilesAndFoldersAreRefused) {
    const TestUser user = UnprivilegedUser();
    const QString locked = dir.filePath(QStringLiteral("locked"));
    write(path(), "earlier");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    for (const QString& folder : {dir.path(), locked})
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const struct {
        QString path;
        std::string outcome;
    } cases[] = {
        {path(QStringLiteral("fresh.dxf")), "written"},
        {path(), "Permission denied"},
        {locked + QStringLiteral("/new.dxf"), "Permission denied"},
    };
    const std::optional<QByteArray> outcomes = RunUnprivileged([&] {
        // Each known before writing, and told alike.
        QByteArray out;
        for (const auto& c : cases) {
            FileWriteFailure checked, failure;
            out += CanWriteFileWhole(c.path, &checked) ? QByteArray("written") : checked.reason.toUtf8();
            out += '\n';
            out += WriteFileWhole(c.path, "new", &failure) ? QByteArray("written") : failure.reason.toUtf8();
            out += '\n';
        }
        return out;
    });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    ASSERT_TRUE(outcomes.has_value());
    const QList<QByteArray> got = outcomes->split('\n');
    for (const auto& c : cases) {
        EXPECT_EQ(got.value(2 * (&c - cases)).toStdString(), c.outcome) << c.path.toStdString();
        EXPECT_EQ(got.value(2 * (&c - cases) + 1).toStdString(), c.outcome) << c.path.toStdString();
    }
    EXPECT_EQ(read(path()).toStdString(), "earlier");
}

// A write that runs out of room (a file size limit here, a full disk alike) fails whether the
// room ends in the middle of the bytes or at their very end, and leaves the earlier file.
TEST_P(FileWriteTest, RunningOutOfRoomKeepsTheEarlierFile) {
    const QByteArray earlier(3105, 'e');
    const struct {
        qsizetype size;
        qint64 limit;
    } cases[] = {{3105, 1024}, {200 * 1024, 100 * 1024}, {4096, 4095}};
    for (const auto& c : cases) {
        write(path(), earlier);
        const std::optional<QByteArray> reason = RunWithFileSizeLimit(c.limit, [&] {
            FileWriteFailure failure;
            if (WriteFileWhole(path(), QByteArray(c.size, 'n'), &failure))
                return QByteArray("written");
            return failure.reason.toUtf8();
        });
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(*reason, "File too large") << c.size << " bytes, limit " << c.limit;
        EXPECT_EQ(read(path()), earlier);
        EXPECT_EQ(files(), QStringList{QStringLiteral("drawing.dxf")});
    }
}

// Bytes made while they are written land as one file; a block refused stops the maker there and
// keeps the earlier file, and a maker that gives up on its own keeps it too.
TEST_P(FileWriteTest, BytesMadeWhileWrittenLandWholeOrNotAtAll) {
    const auto pieces = [](int count) {
        return [count](const FileBlockSink& sink) {
            for (int i = 0; i < count; ++i)
                if (!sink(QByteArray(40 * 1024, char('a' + i % 26))))
                    return false;
            return true;
        };
    };
    int blocks = 0;
    ASSERT_TRUE(WriteFileMade(path(), pieces(5), nullptr, [&] { ++blocks; }));
    EXPECT_EQ(read(path()), QByteArray(40 * 1024, 'a') + QByteArray(40 * 1024, 'b') +
                                QByteArray(40 * 1024, 'c') + QByteArray(40 * 1024, 'd') +
                                QByteArray(40 * 1024, 'e'));
    EXPECT_EQ(blocks, 5);

    const QByteArray earlier(3105, 'e');
    write(path(), earlier);
    const std::optional<QByteArray> report = RunWithFileSizeLimit(100 * 1024, [&] {
        int made = 0;
        FileWriteFailure failure;
        const bool written = WriteFileMade(
            path(),
            [&](const FileBlockSink& sink) {
                for (int i = 0; i < 10; ++i, ++made)
                    if (!sink(QByteArray(40 * 1024, 'n')))
                        return false;
                return true;
            },
            &failure);
        return QByteArray(written ? "written " : "refused ") + QByteArray::number(made) + ' ' +
               failure.reason.toUtf8();
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(*report, "refused 2 File too large");
    EXPECT_EQ(read(path()), earlier);

    FileWriteFailure failure;
    EXPECT_FALSE(WriteFileMade(
        path(), [](const FileBlockSink& sink) { return sink("half") && false; }, &failure));
    EXPECT_EQ(failure.code, EIO);
    EXPECT_EQ(read(path()), earlier);
    EXPECT_EQ(files(), QStringList{QStringLiteral("drawing.dxf")});
}

// Under a file size limit, a write past it fails and is told: the program is not ended by the
// signal the system sends for it.
TEST(FileWrite, AWritePastTheFileSizeLimitFailsWithoutEndingTheProgram) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blade.saw"));
    const pid_t child = vantrel::testing::StartChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        KeepRunningPastTheFileSizeLimit();
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FileWriteFailure failure;
        const bool written = WriteFileWhole(path, QByteArray(3105, 'x'), &failure);
        ::_exit(!written && failure.code == EFBIG ? 0 : 1);
    });
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

// Temporary files of writes that never ended go with the next write of the same file; those of
// a write still running, and those of other files, stay.
TEST_P(FileWriteTest, LeftoverTemporaryFilesGoWithTheNextWrite) {
    const QString stale = path(QStringLiteral(".drawing.dxf.Ab3xYz.part"));
    const QString running = path(QStringLiteral(".drawing.dxf.Qq9Rr8.part"));
    const QStringList others = {
        QStringLiteral(".other.dxf.Ab3xYz.part"), QStringLiteral(".drawing.dxf.Ab3x.part"),
        QStringLiteral(".drawing.dxf.Ab-xYz.part"), QStringLiteral("drawing.dxf.Ab3xYz.part")};
    write(stale, "half a file");
    write(running, "being written");
    for (const QString& other : others)
        write(path(other), "not ours");
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileWhole(path(), "complete"));
    ::close(held);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(running));
    for (const QString& other : others)
        EXPECT_TRUE(QFile::exists(path(other))) << other.toStdString();
    EXPECT_EQ(read(path()), "complete");

    // Once its write has ended without finishing, it goes too.
    ASSERT_TRUE(WriteFileWhole(path(), "again"));
    EXPECT_FALSE(QFile::exists(running));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, FileWriteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Named") : std::string("Unnamed");
                         });

} // namespace
