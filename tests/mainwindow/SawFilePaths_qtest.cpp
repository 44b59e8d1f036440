// The main window's file names: the recent-file list, chosen save and export paths.
#include "mainwindow/SawFilePaths.h"
#include "support/QtTestMain.h"

#include <QtTest>

using namespace vantrel;

namespace {
// Joins the folder and name of each of the first RecentNumFiles records, in stored order, so one
// comparison checks both the order and the count; records past the count are never read.
QStringList Listed(const AppSettings& s) {
    QStringList out;
    for (int i = 0; i < s.RecentNumFiles; ++i)
        out << s.RecentFiles[static_cast<std::size_t>(i)].DriveDir + s.RecentFiles[static_cast<std::size_t>(i)].FileName;
    return out;
}
} // namespace

class SawFilePathsTest : public QObject {
    Q_OBJECT
private slots:
    // Traced: a, b, c gives c, b, a; b again gives b, c, a; d and e push to e, d, b, c, a; f makes
    // six, so the oldest, a, falls off, leaving f, e, d, b, c.
    void recentListIsNewestFirstWithoutDuplicatesAtMostFive() {
        AppSettings s;
        for (const char* name : {"a.saw", "b.saw", "c.saw"})
            AddRecentFile(s, QString::fromLatin1(name), QStringLiteral("/s/"));
        QCOMPARE(Listed(s), (QStringList{"/s/c.saw", "/s/b.saw", "/s/a.saw"}));
        // A listed file moves to the top; the others keep their order.
        AddRecentFile(s, QStringLiteral("b.saw"), QStringLiteral("/s/"));
        QCOMPARE(Listed(s), (QStringList{"/s/b.saw", "/s/c.saw", "/s/a.saw"}));
        for (const char* name : {"d.saw", "e.saw", "f.saw"})
            AddRecentFile(s, QString::fromLatin1(name), QStringLiteral("/s/"));
        QCOMPARE(s.RecentNumFiles, std::int16_t(5));
        QCOMPARE(Listed(s), (QStringList{"/s/f.saw", "/s/e.saw", "/s/d.saw", "/s/b.saw", "/s/c.saw"}));
        // The second of five to the top: still five.
        AddRecentFile(s, QStringLiteral("e.saw"), QStringLiteral("/s/"));
        QCOMPARE(Listed(s), (QStringList{"/s/e.saw", "/s/f.saw", "/s/d.saw", "/s/b.saw", "/s/c.saw"}));
        // Folder and name are compared exactly: case makes another file.
        AddRecentFile(s, QStringLiteral("E.saw"), QStringLiteral("/s/"));
        QCOMPARE(Listed(s).first(), QStringLiteral("/s/E.saw"));
        QCOMPARE(Listed(s).at(1), QStringLiteral("/s/e.saw"));
    }

    void aStoredListLongerThanFiveIsCut() {
        AppSettings s;
        // The stored count is above five. Adding puts the new file on top and keeps only the first
        // four old records, so 4.saw and 5.saw are dropped.
        s.RecentNumFiles = 6;
        for (int i = 0; i < 6; ++i)
            s.RecentFiles[static_cast<std::size_t>(i)] = RecentFile{QStringLiteral("%1.saw").arg(i), QStringLiteral("/s/")};
        AddRecentFile(s, QStringLiteral("new.saw"), QStringLiteral("/s/"));
        QCOMPARE(Listed(s), (QStringList{"/s/new.saw", "/s/0.saw", "/s/1.saw", "/s/2.saw", "/s/3.saw"}));
    }

    // Each row gives the path typed in the save dialog and the expected FileName and DriveDir.
    // ".saw" is added only when the last part of the path lacks it, and an existing ending in
    // capitals is kept as typed. A ".saw" in a folder name, a folder with the file's name, or
    // ".saw" inside the name (my.saw.bak gains .saw) do not change how the path is split.
    void chosenSavePaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("typed without ending") << "/home/u/Saws/blade" << "blade.saw" << "/home/u/Saws/";
        QTest::newRow("with ending") << "/home/u/Saws/blade.saw" << "blade.saw" << "/home/u/Saws/";
        QTest::newRow("ending in capitals kept") << "/home/u/Saws/BLADE.SAW" << "BLADE.SAW" << "/home/u/Saws/";
        QTest::newRow("folder holding .saw") << "/home/u/old.saws/blade" << "blade.saw" << "/home/u/old.saws/";
        QTest::newRow("name also a folder") << "/home/blade/x/blade" << "blade.saw" << "/home/blade/x/";
        QTest::newRow("saw inside the name") << "/s/my.saw.bak" << "my.saw.bak.saw" << "/s/";
    }
    void chosenSavePaths() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        // The folder keeps its trailing slash, so DriveDir + FileName gives back the full path.
        const SawPath p = SawPathOfChoice(path);
        QCOMPARE(p.FileName, name);
        QCOMPARE(p.DriveDir, folder);
    }

    void exportNames() {
        // The default export name cuts at the first dot, so "a.b.saw" gives "a.dxf", not
        // "a.b.dxf".
        QCOMPARE(DefaultExportName(QStringLiteral("untitled.saw")), QStringLiteral("untitled.dxf"));
        QCOMPARE(DefaultExportName(QStringLiteral("a.b.saw")), QStringLiteral("a.dxf"));
        QCOMPARE(DefaultExportName(QStringLiteral("blade")), QStringLiteral("blade.dxf"));
        // An existing ending is kept in its own case. Only the last part of the path is checked,
        // so ".dxfs" in a folder still gets ".dxf" added.
        QCOMPARE(ExportPathOfChoice(QStringLiteral("/d/blade.DXF")), QStringLiteral("/d/blade.DXF"));
        QCOMPARE(ExportPathOfChoice(QStringLiteral("/d/blade")), QStringLiteral("/d/blade.dxf"));
        QCOMPARE(ExportPathOfChoice(QStringLiteral("/d/x.dxfs/blade")), QStringLiteral("/d/x.dxfs/blade.dxf"));
    }

    void filtersMatchEndingsInAnyCase() {
        for (const QString& filter : {SawFileFilter(), DxfFileFilter()}) {
            // Takes the text between the filter's first "(" and the next ")" as the wildcard
            // pattern. The regular expression made from it is case-sensitive, so matching all
            // three spellings below depends on the pattern itself.
            const QString pattern = filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
            const QString ext = filter == SawFileFilter() ? QStringLiteral("saw") : QStringLiteral("dxf");
            // Lower case, upper case, and a capital first letter only.
            for (const QString& e : {ext, ext.toUpper(), ext.left(1).toUpper() + ext.mid(1)})
                QVERIFY2(re.match(QStringLiteral("blade.") + e).hasMatch(), qPrintable(e));
        }
    }
};

VANTREL_QTEST_MAIN(SawFilePathsTest)
#include "SawFilePaths_qtest.moc"
