// The variable-pitch sections of saws from 12 to 120 in, three to five teeth a segment, with
// steep and small hooks, very tall and short and wide, on every paper at every print scale: the
// pages, trimmed and laid together, make the whole section (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsBuiltTest : public SectionJoinsCase {
    Q_OBJECT

private slots:
    void thePiecesMeetAtTheirJoins() {
        int shifted = 0;
        // A single tooth of the 96 in saw rises more than A5 holds at 1.25 and 1.5, and than
        // the uneven queue holds at 1.5.
        verifyJoins(BuiltSectionSaws(), shifted,
                    {QStringLiteral("96 in, 16 teeth, 4 a segment on A5 at 1.25"),
                     QStringLiteral("96 in, 16 teeth, 4 a segment on A5 at 1.5"),
                     QStringLiteral("96 in, 16 teeth, 4 a segment on uneven Letter queue at 1.5")});
        if (QTest::currentTestFailed())
            return;
        // The tall saws' pieces stand higher or lower from page to page.
        QVERIFY(shifted > 0);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsBuiltTest)
#include "SectionJoinsBuilt_qtest.moc"
