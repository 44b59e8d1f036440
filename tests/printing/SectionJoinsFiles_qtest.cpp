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
        verifyJoins(FileSectionSaws(), shifted);
        if (QTest::currentTestFailed())
            return;
        // The tall saw's pages show it in bands that move at some joins.
        QVERIFY(shifted > 0);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsFilesTest)
#include "SectionJoinsFiles_qtest.moc"
