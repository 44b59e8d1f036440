// The variable-pitch sections of saws from 12 to 72 in, three to five teeth a segment, with
// steep and small hooks, on every paper at every print scale: the pages, trimmed and laid
// together, make the whole section (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

#include <QLocale>

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsBuiltTest : public QObject {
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
        int compared = 0;
        for (const SectionSaw& saw : BuiltSectionSaws())
            for (const double scale : kSectionScales) {
                const SectionJoinCheck check = PrintAndCheckSection(saw, kPaperSizes[paper], scale);
                faults << check.faults;
                compared += check.compared;
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 30, qPrintable(QString::number(compared)));
    }
};

VANTREL_QTEST_MAIN(SectionJoinsBuiltTest)
#include "SectionJoinsBuilt_qtest.moc"
