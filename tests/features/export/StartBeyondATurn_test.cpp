// A set of pinholes or slots is placed from its start angle with the whole turns taken off: a saw
// file's start of 1e18 or -1e30, to which no step of the set could be added, places the set where
// the start within a turn does, the rules judge it there, and the export cuts it clean.
#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/rules/SlotSetEntry.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {
namespace {

class StartBeyondATurn : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// The 24 in Square Back of 60 teeth (a pitch of 6 degrees), with no holes.
SawData Blade() {
    SawData s = testing::WorkedExampleSaw(SquareBack);
    s.HasTooth = kOn;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.GulletDepth = 0.6;
    s.HasSlots = s.HasPinholes = s.HasBore = s.HasKeyways = kOff;
    return s;
}

SlotSet Slots(std::int16_t style, double length = 3) {
    SlotSet s{};
    s.Style = style;
    s.Sets = 1;
    s.Number = 6;
    s.HoleDiameter = 0.375;
    s.Width = 0.125;
    s.TotalLength = length;
    s.BoltCircle = style == OutsideSlot ? 21 : 14;
    s.FaceLength = 1;
    return s;
}

enum class Kind { Pinholes, Simple, Quiet, Outside, Inside };

// The blade with one set of `kind` at `start`.
SawData WithSet(Kind kind, double start, double quietLength = 3) {
    SawData saw = Blade();
    if (kind == Kind::Pinholes) {
        saw.HasPinholes = kOn;
        saw.PinholeSet[0] = {1, 5, 0.5, 8, start, {}};
        return saw;
    }
    const std::int16_t style = kind == Kind::Simple    ? SimpleSlot
                               : kind == Kind::Quiet   ? QuietSlot
                               : kind == Kind::Outside ? OutsideSlot
                                                       : InsideSlot;
    saw.HasSlots = kOn;
    saw.SlotSet[0] = Slots(style, kind == Kind::Quiet ? quietLength : 3);
    saw.SlotSet[0].StartAngle = start;
    return saw;
}

EntityList Exported(const SawData& saw) {
    EntityList list;
    OutlineParts parts;
    EXPECT_TRUE(GenerateSawForExportQuietly(saw, list, parts));
    return list;
}

struct Start {
    double kept;
    double withinTurn; // the kept start with its whole turns taken off
};

TEST_F(StartBeyondATurn, TheSetStandsWhereTheStartWithinATurnPutsItAndCutsClean) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const Start starts[] = {{37.5, 37.5}, {361.5, 1.5}, {3 * 360 + 37.5, 37.5}, {-400, -40},
                            {1e18, 280},  {-1e30, -16}, {kLargest, 128}};
    for (const Kind kind : {Kind::Pinholes, Kind::Simple, Kind::Quiet, Kind::Outside, Kind::Inside})
        for (const Start& s : starts) {
            SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(kind) << ", start " << s.kept);
            const SawData within = WithSet(kind, s.withinTurn);
            const EntityList expected = Exported(within);
            // The set is drawn and cuts clean at the start within a turn.
            ASSERT_GT(EntityCount(expected), EntityCount(Exported(Blade())));
            ASSERT_TRUE(NotDrawnReasons(within).isEmpty());

            const SawData saw = WithSet(kind, s.kept);
            EXPECT_EQ(Exported(saw), expected);
            EXPECT_TRUE(NotDrawnReasons(saw).isEmpty());
            EXPECT_EQ(OpeningOutlineFault(saw), QString());
            EXPECT_TRUE(CheckSawOutline(saw).empty());
            // Drawing the saw leaves the start it keeps (and saves) as it was, where the set has no
            // tooth to be snapped to.
            if (kind == Kind::Pinholes || kind == Kind::Inside) {
                SawData drawn = saw;
                EntityList list;
                GenerateSawForExport(drawn, list);
                EXPECT_EQ(kind == Kind::Pinholes ? drawn.PinholeSet[0].StartAngle : drawn.SlotSet[0].StartAngle,
                          s.kept);
            }
        }
}

// A set far off is judged by its rules as the same set within a turn: twelve Quiet slots long
// enough to run into each other are refused, and told the same length, from either start.
TEST_F(StartBeyondATurn, TheRulesJudgeTheSetWhereItStands) {
    for (const double length : {3.0, 11.0})
        for (const Start& s : {Start{1e18, 280}, Start{-1e30, -16}}) {
            SCOPED_TRACE(::testing::Message() << "length " << length << ", start " << s.kept);
            SawData far = WithSet(Kind::Quiet, s.kept, length);
            SawData within = WithSet(Kind::Quiet, s.withinTurn, length);
            far.SlotSet[0].Number = within.SlotSet[0].Number = 12;
            const QString told = SlotSetEntryFault(Blade(), 0, far.SlotSet[0]);
            EXPECT_EQ(told, SlotSetEntryFault(Blade(), 0, within.SlotSet[0]));
            EXPECT_EQ(told.isEmpty(), length < 10) << told.toStdString();
            EXPECT_EQ(NotDrawnReasons(far), NotDrawnReasons(within));
            EXPECT_EQ(OpeningOutlineFault(far), QString());
        }
}

} // namespace
} // namespace vantrel
