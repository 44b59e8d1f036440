// The teeth of a blade go round it as one closed run: a variable-pitch segment whose tooth
// angles do not fill its share of the turn is named, and the outline check names teeth that
// fall into pieces each closed on its own.
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "geometry/TeethEntities.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The report's blade: Square Back, 1.7286 in, 4 teeth, variable pitch of one tooth a segment
// whose stored tooth angle is `angle`.
SawData OneToothSegments(double angle) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 1.7286;
    s.NumTeeth = 4;
    s.HookAngle = 29.472;
    s.ClearanceAngle = 60;
    s.TipClearance = 0.2;
    s.GulletRadius = 0.1;
    s.GulletDepth = 0.5;
    s.GulletBackAngle = 37.859;
    s.GulletBackRadius = 0.024;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 1;
    s.General.SegmentAngle = {angle, 0, 0, 0, 0, 0, 0};
    return s;
}

TEST(TeethOneRun, ASegmentWhoseAnglesDoNotFillItsShareIsNamed) {
    testing::FakePlatform fakes;
    const SawData saw = OneToothSegments(0);
    const QString why = QStringLiteral("The tooth angles of a variable pitch segment must add up to 90.000");
    EXPECT_EQ(ToothCutFault(saw), why);
    EXPECT_EQ(TeethNotDrawn(saw), why);
    SawData exported = saw;
    EntityList list;
    EXPECT_FALSE(GenerateSawForExport(exported, list));
    EXPECT_TRUE(ExportRefusal(saw).contains(why));
    // A segment that fills its share draws the teeth as one run; a sum off by a rounding of the
    // stored angles is no fault.
    EXPECT_EQ(ToothCutFault(OneToothSegments(90)), QString());
    EXPECT_EQ(ToothCutFault(OneToothSegments(90.0004)), QString());
    EXPECT_EQ(ToothCutFault(OneToothSegments(90.01)), why);
    EXPECT_TRUE(CheckSawOutline(OneToothSegments(90)).empty());
}

// The net under the rule: the teeth drawn from a segment at 0 degrees each close on their own.
// Every end meets one other and nothing crosses (each tooth, squeezed into no angle, folds where
// its land turns back), yet the outline is four pieces: the check says so.
TEST(TeethOneRun, TeethClosedEachOnTheirOwnAreAFault) {
    testing::FakePlatform fakes;
    SawData saw = OneToothSegments(0);
    EntityList list;
    GenerateTeeth(saw, list, true, nullptr);
    ASSERT_GT(EntityCount(list), 0);
    const OutlineParts parts{{OutlinePartKind::Teeth, 0, EntityCount(list)}};
    const std::vector<OutlineProblem> problems = CheckExportOutline(list, parts, OutlineTolerance());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.back().Fault.Kind, OutlineFaultKind::SplitRun)
        << OutlineProblemText(problems).toStdString();
    for (const OutlineProblem& p : problems)
        EXPECT_TRUE(p.Fault.Kind == OutlineFaultKind::SplitRun || p.Fault.Kind == OutlineFaultKind::Fold)
            << OutlineProblemText(problems).toStdString();
    EXPECT_TRUE(
        OutlineProblemText({problems.back()})
            .contains(QStringLiteral(
                "The teeth: the outline falls into separate pieces, not one closed loop round the blade.")));
}

} // namespace
} // namespace vantrel
