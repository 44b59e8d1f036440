// The variable-pitch sections of saws from 12 to 72 in, three to five teeth a segment, with
// steep and small hooks, on every paper at every print scale: the pages, trimmed and laid
// together, make the whole section (SectionJoins.h).
#include "SectionJoins.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class SectionJoinsBuiltTest : public SectionJoinsCase {
    Q_OBJECT

private slots:
    void thePiecesMeetAtTheirJoins() {
        int shifted = 0;
        verifyJoins(BuiltSectionSaws(), shifted);
    }
};

VANTREL_QTEST_MAIN(SectionJoinsBuiltTest)
#include "SectionJoinsBuilt_qtest.moc"
