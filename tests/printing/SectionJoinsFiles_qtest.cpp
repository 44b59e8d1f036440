// The variable-pitch sections of the shop's saw files, on every paper at every print scale:
// the pages, trimmed and laid together, make the whole section from pieces a shop can trim
// (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsFilesTest : public SectionJoinsCase {
    Q_OBJECT

private slots:
    void thePiecesMeetAtTheirJoins() {
        int shifted = 0;
        std::vector<SectionSaw> saws = FileSectionSaws();
        for (SectionSaw& saw : SliverSectionSaws())
            saws.push_back(std::move(saw));
        // On A5 at 1.25 and 1.5 a single tooth of the tall saw rises more than the paper holds
        // with the pieces a shop can trim; so does a tooth of the deep 100 in saws at 1.5 on every
        // paper as high as Letter or lower, and on A5 from 1 on.
        QStringList notWhole = Cases("72 in, 15 teeth, 5 a segment, tall", {"A5"}, {1.25, 1.5});
        for (const char* saw : {"100 in, 16 teeth, gullets 4.55 deep", "100 in, 16 teeth, gullets 4.6 deep"})
            notWhole << Cases(saw, kLowPapers, {1.5}) << Cases(saw, {"A5"}, {1, 1.25});
        verifyJoins(saws, shifted, notWhole);
        if (QTest::currentTestFailed())
            return;
        // The tall saw's pieces stand higher or lower from page to page.
        QVERIFY(shifted > 0);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsFilesTest)
#include "SectionJoinsFiles_qtest.moc"
