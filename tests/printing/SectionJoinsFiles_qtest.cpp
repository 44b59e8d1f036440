// The variable-pitch sections of the shop's saw files, on every paper at every print scale:
// the pages, trimmed and laid together, make the whole section (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsFilesTest : public SectionJoinsCase {
    Q_OBJECT

private slots:
    void thePiecesMeetAtTheirJoins() {
        int shifted = 0;
        // On A5 at 1.25 and 1.5 a single tooth of the tall saw rises more than the paper holds.
        verifyJoins(FileSectionSaws(), shifted,
                    {QStringLiteral("72 in, 15 teeth, 5 a segment, tall on A5 at 1.25"),
                     QStringLiteral("72 in, 15 teeth, 5 a segment, tall on A5 at 1.5")});
        if (QTest::currentTestFailed())
            return;
        // The tall saw's pieces stand higher or lower from page to page.
        QVERIFY(shifted > 0);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsFilesTest)
#include "SectionJoinsFiles_qtest.moc"
