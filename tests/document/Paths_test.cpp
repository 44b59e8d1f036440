// Path functions and the existence tests.
#include "document/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// The cases show FileNameOf yields a name only when the last component holds a dot, so
// "/home/u/Saws/blade" gives nothing even when a folder name has one, and FolderOf then yields
// nothing too; when a name is found, the folder keeps its trailing separator.
TEST(Paths, FileNameAndFolderOf) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/home/u/Saws/blade.saw", "blade.saw", "/home/u/Saws/"},
        {"blade.saw", "blade.saw", ""},
        {"/home/u/Saws/blade", "", ""},
        {"/home/u/My.Saws/blade", "", ""},
        {"", "", ""},
        {"/", "", ""},
        {"/a/b.c.d", "b.c.d", "/a/"},
    };
    for (const auto& [path, name, folder] : cases) {
        EXPECT_EQ(FileNameOf(QString::fromLatin1(path)).toStdString(), name) << path;
        EXPECT_EQ(FolderOf(QString::fromLatin1(path)).toStdString(), folder) << path;
    }
}

// Any run of trailing separators collapses to one, and an empty path becomes the root "/".
TEST(Paths, FixTrailingBackslashLeavesExactlyOneSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/Saws", "/home/u/Saws/"},
        {"/home/u/Saws///", "/home/u/Saws/"},
        {"/home/u/Saws/", "/home/u/Saws/"},
        {"", "/"},
    };
    for (const auto& [in, out] : cases) {
        QString p = QString::fromLatin1(in);
        FixTrailingBackslash(p);
        EXPECT_EQ(p.toStdString(), out) << in;
    }
}

TEST(Paths, FileExistsOnlyForAReadableRegularFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("blade.saw"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.path()));                               // a folder
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("none.saw")))); // missing
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_TRUE(FolderExists(dir.path()));
    EXPECT_FALSE(FolderExists(file));

    // Unreadable (skipped when running as root, who can read anything).
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // With only the owner's write bit left, this probe shows whether the process can still read
    // the file; only when it cannot is FileExists expected to refuse it.
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(FileExists(file));
    }
}

// An empty override still gives a base that ends in a separator.
TEST(Paths, DocumentBaseEndsInASeparatorAndCanBeRedirected) {
    SetDocumentBaseForTesting(QStringLiteral("/tmp/somewhere"));
    EXPECT_EQ(DocumentBase(), QStringLiteral("/tmp/somewhere/"));
    SetDocumentBaseForTesting(QString());
    EXPECT_TRUE(DocumentBase().endsWith(QLatin1Char('/')));
}

} // namespace
