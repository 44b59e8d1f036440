// The variable-pitch sections of the shop's saw files, on every paper at every print scale:
// the pages, trimmed and laid together, make the whole section (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

#include <QLocale>

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { Settings() = AppSettings{}; }

    void thePiecesMeetAtTheirJoins_data() {
        QTest::addColumn<int>("paper");
        for (const PaperSize& p : kPaperSizes)
            QTest::newRow(p.name) << int(&p - kPaperSizes);
    }
    void thePiecesMeetAtTheirJoins() {
        QFETCH(int, paper);
        QStringList faults;
        int compared = 0, shifted = 0;
        for (const SectionSaw& saw : FileSectionSaws())
            for (const double scale : kSectionScales) {
                const SectionJoinCheck check = PrintAndCheckSection(saw, kPaperSizes[paper], scale);
                faults << check.faults;
                compared += check.compared;
                shifted += check.shifted;
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 30, qPrintable(QString::number(compared)));
        // The tall saw's pages show it in bands that move at some joins, but on Tabloid, where
        // one band shows every piece its share.
        QCOMPARE(shifted > 0, QByteArray(kPaperSizes[paper].name) != "Tabloid");
    }
};

VANTREL_QTEST_MAIN(SectionJoinsFilesTest)
#include "SectionJoinsFiles_qtest.moc"
