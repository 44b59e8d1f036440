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
        QFETCH(int, paper);
        int shifted = 0;
        verifyJoins(FileSectionSaws(), shifted);
        if (QTest::currentTestFailed())
            return;
        // The tall saw's pages show it in bands that move at some joins, but on Tabloid, where
        // one band shows every piece its share.
        QCOMPARE(shifted > 0, QByteArray(kPaperSizes[paper].name) != "Tabloid");
    }
};

VANTREL_QTEST_MAIN(SectionJoinsFilesTest)
#include "SectionJoinsFiles_qtest.moc"
