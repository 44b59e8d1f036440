// The variable-pitch sections of saws from 12 to 130 in, three to five teeth a segment, with
// steep and small hooks, very tall, with a tooth that rises past the paper's height near a print
// scale, and short and wide, on every paper at every print scale: the pages, trimmed and laid
// together, make the whole section from pieces a shop can trim (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsBuiltTest : public SectionJoinsCase {
    Q_OBJECT

private slots:
    void thePiecesMeetAtTheirJoins() {
        int shifted = 0;
        std::vector<SectionSaw> saws = BuiltSectionSaws();
        for (SectionSaw& saw : RiseSectionSaws())
            saws.push_back(std::move(saw));
        // A single tooth of the 96 in saw rises more than A5 holds at 1.25 and 1.5; one of the
        // 100 in saws with the deepest gullets more than Letter holds at 1, of the next at 1.25
        // and of the third at 1.5, and more than A5 holds from 1 on; only the deepest at 1.5
        // rises more than Tabloid holds.
        QStringList notWhole = Cases("96 in, 16 teeth, 4 a segment", {"A5"}, {1.25, 1.5});
        notWhole << Cases("100 in, 16 teeth, gullets 7.3 deep", kLowPapers, {1, 1.25, 1.5})
                 << Cases("100 in, 16 teeth, gullets 7.3 deep", {"Tabloid"}, {1.5})
                 << Cases("100 in, 16 teeth, gullets 6.2 deep", kLowPapers, {1.25, 1.5})
                 << Cases("100 in, 16 teeth, gullets 6.2 deep", {"A5"}, {1})
                 << Cases("100 in, 16 teeth, gullets 5.1 deep", kLowPapers, {1.5})
                 << Cases("100 in, 16 teeth, gullets 5.1 deep", {"A5"}, {1, 1.25});
        verifyJoins(saws, shifted, notWhole);
        if (QTest::currentTestFailed())
            return;
        // The tall saws' pieces stand higher or lower from page to page.
        QVERIFY(shifted > 0);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsBuiltTest)
#include "SectionJoinsBuilt_qtest.moc"
