// Spreading slots among the teeth, turning slots, and slot entities.
#include "features/SlotTestSupport.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vantrel {
namespace {

using testing::ArcStart;
using testing::P1;
using testing::PointsMeet;

// The sets cover more slots than teeth (8 teeth, 12 slots repeat positions 4 to 7), a single slot,
// and no slots or no teeth, which give an empty list. Both passes over all eight sets must match,
// so a repeated call gives the same spacing each time.
TEST(SlotToothPositions, SpreadsSlotsWithHalvesToEven) {
    struct Case {
        int teeth, slotList;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {10, 4, {0, 2, 5, 7}},
        {36, 8, {0, 4, 9, 13, 18, 22, 27, 31}},
        {24, 5, {0, 5, 10, 15, 19}},
        {30, 4, {0, 8, 15, 23}},
        {8, 12, {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7}},
        {36, 1, {0}},
        {36, 0, {}},
        {0, 4, {}},
    };
    // Asked again, as the slot builds ask it over and over: the same spacing each time, more sets
    // asked in between than are kept.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases)
            EXPECT_EQ(SlotToothPositions(c.slotList, c.teeth), c.positions)
                << c.teeth << " teeth, " << c.slotList << " slotList, pass " << pass;
}

// A Simple slot 0 standing at 12 o'clock, its hole centre on the y axis.
SlotGeometry SimpleSlotAtTop() {
    // Both sides run from y 5 down to y 3, 0.2 apart across the y axis. The hole arc's centre is
    // at (0, 2.8) and its start angle is 120, which later tests turn.
    SlotGeometry g;
    g.Side1 = {-0.1, 5, -0.1, 3};
    g.Side2 = {0.1, 5, 0.1, 3};
    g.HoleArc = {0, 2.8, 0.25, 120, 60, 0};
    return g;
}

// Converts to degrees with pi taken as acos(-1). A negative atan2 result is raised by 360, so the
// angle lies in [0, 360).
double AngleOfPoint(double x, double y) {
    double a = std::atan2(y, x) * 180 / std::acos(-1.0);
    return a < 0 ? a + 360 : a;
}

// With a pitch of 36 degrees, the positions {0, 2, 5, 7} become 0, 72, 180 and 252 degrees, each
// added to the start of 36. The hole starts at 90 degrees, so slot 1 should stand at 90 + 108 =
// 198 degrees.
TEST(PlaceSlots, TenTeethFourSlotsStandAtTheirToothPositions) {
    SlotList slotList(5);
    slotList[0] = SimpleSlotAtTop();
    double start = 36; // one pitch
    PlaceSimpleSlots(slotList, 4, 10, start);
    // Simple placement leaves the start angle as given.
    EXPECT_EQ(start, 36);
    const double expected[] = {36, 36 + 72, 36 + 180, 36 + 252};
    for (int i = 0; i < 4; ++i) {
        const ToothArc& h = slotList[static_cast<std::size_t>(i)].HoleArc;
        // fmod folds 90 + 288 = 378 back to 18, matching AngleOfPoint's range. The turn must also
        // keep the centre's radius of 2.8.
        EXPECT_NEAR(AngleOfPoint(h.CenterX, h.CenterY), std::fmod(90 + expected[i], 360), 1e-3)
            << "slot " << i;
        EXPECT_NEAR(std::hypot(h.CenterX, h.CenterY), 2.8, 2e-5);
    }
    // Only the first four elements, the slot count, are written.
    EXPECT_EQ(slotList[4], SlotGeometry{}); // the spare element is not written
}

TEST(PlaceSlots, OneSlotMovesToTheStartAngle) {
    SlotList slotList(2);
    slotList[0] = SimpleSlotAtTop();
    double start = 90;
    // A 90-degree turn takes the centre (0, 2.8) to (-2.8, 0) and the arc's start angle from 120
    // to 210.
    PlaceInsideSlots(slotList, 1, 36, start);
    EXPECT_NEAR(slotList[0].HoleArc.CenterX, -2.8, 2e-5);
    EXPECT_NEAR(slotList[0].HoleArc.CenterY, 0, 2e-5);
    EXPECT_DOUBLE_EQ(slotList[0].HoleArc.StartAngle, 210);
}

TEST(PlaceSlots, ArcAnglesWrapByStyle) {
    // A hole arc from 10 to 380 turned by -20: Quiet keeps the negative start, the other styles
    // raise it by 360; an end landing on exactly 360 stays 360. (-10 rounds towards zero to
    // -9.99999, the rounding rule for negative values.)
    SlotGeometry g = SimpleSlotAtTop();
    g.HoleArc.StartAngle = 10;
    g.HoleArc.EndAngle = 380;
    g.TailArc = g.HoleArc;
    g.CurlArc = g.HoleArc;
    {
        SlotList slotList{g, SlotGeometry{}};
        double start = -20;
        PlaceQuietSlots(slotList, 1, 36, start);
        EXPECT_DOUBLE_EQ(slotList[0].HoleArc.StartAngle, -9.99999);
        EXPECT_DOUBLE_EQ(slotList[0].HoleArc.EndAngle, 360);
        EXPECT_DOUBLE_EQ(slotList[0].CurlArc.StartAngle, -9.99999);
    }
    // Simple slots bring the slot angle itself into range first (-20 becomes 340); Inside
    // slots turn by -20 and raise the arc angle afterwards.
    struct Style {
        void (*place)(SlotList&, std::int16_t, std::int16_t, double&);
        double start;
    };
    // Simple: -20 becomes 340, and the arc start is 10 + 340 = 350. Inside: 10 - 19.99999 =
    // -9.99999, raised by 360 to 350.00001.
    for (const Style st : {Style{PlaceSimpleSlots, 350}, Style{PlaceInsideSlots, 350.00001}}) {
        SlotList slotList{g, SlotGeometry{}};
        double start = -20;
        st.place(slotList, 1, 36, start);
        EXPECT_DOUBLE_EQ(slotList[0].HoleArc.StartAngle, st.start);
        EXPECT_DOUBLE_EQ(slotList[0].HoleArc.EndAngle, 360);
    }
}

// With 36 teeth the pitch is 10 degrees and mid-pitch is 5. A start of 3 is moved up to 5 and
// written back; a start of 5 stays. The hole then stands at 90 + 5 = 95 degrees.
TEST(PlaceSlots, OutsideStartAngleInTheFirstHalfOfAPitchMovesToMidPitch) {
    for (const double given : {3.0, 5.0}) {
        SlotList slotList{SimpleSlotAtTop(), SlotGeometry{}};
        double start = given;
        PlaceOutsideSlots(slotList, 1, 36, start);
        EXPECT_EQ(start, 5);
        EXPECT_NEAR(AngleOfPoint(slotList[0].HoleArc.CenterX, slotList[0].HoleArc.CenterY), 95, 1e-3);
    }
}

// Zero teeth, zero slots and a negative slot count each leave the list as it was. An empty list
// stays empty even when four slots are asked for.
TEST(PlaceSlots, NoTeethOrNoSlotsPlaceNothing) {
    SlotList slotList{SimpleSlotAtTop(), SlotGeometry{}};
    const SlotList before = slotList;
    double start = 10;
    PlaceSimpleSlots(slotList, 1, 0, start);
    PlaceOutsideSlots(slotList, 0, 36, start);
    PlaceQuietSlots(slotList, -3, 36, start);
    EXPECT_EQ(slotList, before);
    SlotList empty;
    PlaceInsideSlots(empty, 4, 36, start);
    EXPECT_TRUE(empty.empty());
}

// With 36 teeth and 4 slots the slots fall on teeth 0, 9, 18 and 27. A start at mid-pitch moves
// each one to the next tooth. The list keeps a trailing 0 after the named teeth.
TEST(GetSlotTeeth, NamesTheToothThatCarriesEachSlot) {
    struct Case {
        double start;
        double startAfter;
        std::vector<std::int16_t> teeth;
    };
    const Case cases[] = {
        {0, 0, {36, 9, 18, 27, 0}}, // a Simple set at 0: tooth 0 is named 36
        {5, 5, {1, 10, 19, 28, 0}}, // an Outside set at mid-pitch
        {3, 5, {1, 10, 19, 28, 0}}, // moved forward to mid-pitch first
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> teeth(5, 0);
        double start = c.start;
        GetSlotTeeth(SlotGeometry{}, 4, 36, start, teeth);
        EXPECT_EQ(teeth, c.teeth) << "start " << c.start;
        EXPECT_EQ(start, c.startAfter);
    }
}

// An empty list grows to the slot count plus one. Ten teeth and two slots give teeth 10 and 5,
// with tooth 0 named 10. With no teeth the given list is left unchanged.
TEST(GetSlotTeeth, SizesASmallListAndIgnoresMissingTeeth) {
    std::vector<std::int16_t> teeth;
    double start = 0;
    GetSlotTeeth(SlotGeometry{}, 2, 10, start, teeth);
    EXPECT_EQ(teeth, (std::vector<std::int16_t>{10, 5, 0}));
    std::vector<std::int16_t> untouched{7};
    GetSlotTeeth(SlotGeometry{}, 2, 0, start, untouched);
    EXPECT_EQ(untouched, (std::vector<std::int16_t>{7}));
}

// The angle is cut to five places towards zero: 12.3456789 becomes 12.34567. The hole's centre and
// start angle move by that amount, while the other arcs and HookAngle keep their values.
TEST(RotateSlot, LeavesTheAngleRoundedAndTurnsOnlySidesAndHole) {
    SlotGeometry g = SimpleSlotAtTop();
    g.OuterArc = {1, 2, 3, 4, 5, 6};
    g.CurlArc = {7, 8, 9, 10, 11, 12};
    g.TailArc = {13, 14, 15, 16, 17, 18};
    g.HookAngle = 4;
    const SlotGeometry before = g;
    double angle = 12.3456789;
    RotateSlot(g, angle);
    EXPECT_DOUBLE_EQ(angle, 12.34567);
    EXPECT_EQ(g.OuterArc, before.OuterArc);
    EXPECT_EQ(g.CurlArc, before.CurlArc);
    EXPECT_EQ(g.TailArc, before.TailArc);
    EXPECT_EQ(g.HookAngle, 4);
    EXPECT_NEAR(AngleOfPoint(g.HoleArc.CenterX, g.HoleArc.CenterY), 102.34567, 1e-3);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 132.34567);
}

// The first turn takes the start angle from 350 + 20 = 370 and wraps it to 10. The end angle goes
// from 5 to 25 without wrapping.
TEST(RotateSlot, WrapsArcAnglesOnceEachWay) {
    SlotGeometry g = SimpleSlotAtTop();
    g.HoleArc.StartAngle = 350;
    g.HoleArc.EndAngle = 5;
    double angle = 20;
    RotateSlot(g, angle);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 10);
    EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 25);
    angle = -30; // rounded towards zero to -29.99999 first
    RotateSlot(g, angle);
    EXPECT_DOUBLE_EQ(angle, -29.99999);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 340.00002);
    EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 355.00002);
    // Turning there and back leaves the slot where it was, up to rounding.
    const SlotGeometry before = SimpleSlotAtTop();
    SlotGeometry h = before;
    // Together 352.5 and 7.5 make a full turn. The points must come back within 5e-5, allowing for
    // the five-place rounding of each turn.
    double there = 360 - 7.5, back = 7.5;
    RotateSlot(h, there);
    RotateSlot(h, back);
    EXPECT_TRUE(PointsMeet(P1(h.Side1), P1(before.Side1), 5e-5));
    EXPECT_TRUE(PointsMeet(ArcStart(h.HoleArc), ArcStart(before.HoleArc), 5e-5));
}

TEST(SlotsToEntities, WritesTheEntitiesOfEachStyleInOrder) {
    struct Case {
        std::int16_t style;
        std::vector<std::string_view> kinds; // per slot
    };
    // The per-slot entity kinds differ by style: four entities for unset and Quiet, three for
    // Simple and Outside, four for Inside.
    const Case cases[] = {
        {NoSlotStyle, {kKindLine, kKindArc, kKindArc, kKindArc}},
        {QuietSlot, {kKindLine, kKindArc, kKindArc, kKindArc}},
        {SimpleSlot, {kKindLine, kKindLine, kKindArc}},
        {OutsideSlot, {kKindLine, kKindLine, kKindArc}},
        {InsideSlot, {kKindLine, kKindLine, kKindArc, kKindArc}},
    };
    SlotGeometry g = SimpleSlotAtTop();
    g.OuterArc = {0, 5, 0.1, 0, 180, 0};
    g.TailArc = {0.1, 2.8, 0.0625, 0, 90, 0};
    g.CurlArc = {-0.1, 3, 0.125, 300, 360, 0};
    // The list holds four slots but only three are asked for, so the fourth must not be written.
    const SlotList slotList(4, g);
    for (const Case& c : cases) {
        EntityList list;
        SlotsToEntities(slotList, list, 3, c.style);
        const std::size_t per = c.kinds.size();
        // The first entity's Count holds the number of entities, and the list ends with one entity
        // of kind None. ASSERT stops the case before a short list is indexed below.
        ASSERT_EQ(list[0].Count, static_cast<std::int32_t>(3 * per)) << "style " << c.style;
        ASSERT_EQ(list.size(), 3 * per + 1);
        EXPECT_EQ(KindOf(list.back()), EntityKind::None);
        for (std::size_t k = 0; k < 3 * per; ++k) {
            const std::string_view kind(list[k].Kind.bytes.data(), list[k].Kind.bytes.size());
            EXPECT_EQ(kind, c.kinds[k % per]) << "style " << c.style << " entity " << k;
        }
        // Entity `per` is the second slot's first line. It runs from Side1's first point to its
        // second, stored in X4.
        EXPECT_EQ(list[per].X1, g.Side1.X1);
        EXPECT_EQ(list[per].X4, g.Side1.X2);
    }
    // The style-0 list equals the Quiet list entity for entity.
    EntityList quiet, unset;
    SlotsToEntities(slotList, quiet, 3, QuietSlot);
    SlotsToEntities(slotList, unset, 3, NoSlotStyle);
    EXPECT_EQ(quiet, unset);
}

TEST(SlotsToEntities, NoSlotsGiveAnEmptyList) {
    EntityList list(7);
    // A list of seven entities is cut down to the end entity alone when no slots are asked for.
    SlotsToEntities(SlotList(1), list, 0, SimpleSlot);
    EXPECT_EQ(EntityCount(list), 0);
    EXPECT_EQ(list.size(), 1u);
    // Asking for five slots from a one-slot list writes only that slot, which is three Simple
    // entities.
    SlotsToEntities(SlotList(1), list, 5, SimpleSlot); // more than the list holds
    EXPECT_EQ(EntityCount(list), 3);
}

} // namespace
} // namespace vantrel
