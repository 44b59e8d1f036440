// Pinhole arcs: the worked layouts, blank elements for invalid sets, the hub limit, and every
// pinhole on its bolt circle at its angle.
#include "features/pinholes/Pinholes.h"

#include "document/EntityList.h"
#include "features/OutlineCheck.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace vantrel {
namespace {

using testing::IsBlank;

std::array<PinholeSet, kPinholeSetCount> OneSet(int number, double diameter, double bolt,
                                                double start) {
    std::array<PinholeSet, kPinholeSetCount> sets{};
    sets[0].Sets = 1;
    sets[0].Number = static_cast<std::int16_t>(number);
    sets[0].Diameter = diameter;
    sets[0].BoltCircle = bolt;
    sets[0].StartAngle = start;
    return sets;
}

TEST(Pinholes, FourOnABoltCircleOfFour) {
    EntityList list;
    GeneratePinholes(OneSet(4, 0.5, 4, 0), list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].Count, 4);
    struct Want { double x, y, start, end; };
    // Rounding moves the negative coordinates one unit of the last place toward zero.
    const Want want[] = {{2, 0, 180, 179.999}, {0, 2, 270, 269.999},
                         {-1.99999, 0, 360, 359.999}, {0, -1.99999, 90, 89.999}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        EXPECT_EQ(KindOf(e), EntityKind::Arc);
        EXPECT_NEAR(e.CenterX, want[i].x, 1e-9);
        EXPECT_NEAR(e.CenterY, want[i].y, 1e-9);
        EXPECT_DOUBLE_EQ(e.Radius, 0.25);
        EXPECT_NEAR(e.StartAngle, want[i].start, 1e-9);
        EXPECT_NEAR(e.EndAngle, want[i].end, 1e-9);
    }
    EXPECT_TRUE(IsBlank(list[4]));
}

TEST(Pinholes, AnglesPastOneTurnAreBroughtDown) {
    EntityList list;
    GeneratePinholes(OneSet(2, 0.5, 4, 350), list);
    ASSERT_EQ(list[0].Count, 2);
    EXPECT_NEAR(list[0].StartAngle, 170, 1e-9);
    EXPECT_NEAR(list[0].EndAngle, 169.999, 1e-9);
    EXPECT_NEAR(list[1].StartAngle, 350, 1e-9);
    EXPECT_NEAR(list[1].EndAngle, 349.999, 1e-9);
}

TEST(Pinholes, InvalidSetLeavesBlankElementsAtTheEnd) {
    auto sets = OneSet(2, 0.5, 4, 0);
    sets[0].Sets = 3;
    sets[1] = sets[0];
    sets[1].Diameter = 0;
    sets[1].Number = 3;
    sets[2] = sets[0];
    sets[2].BoltCircle = 6;
    EntityList list;
    GeneratePinholes(sets, list);
    ASSERT_EQ(list.size(), 8u);   // 2 + 3 + 2 pinholes counted, and the end marker
    EXPECT_EQ(list[0].Count, 4);
    EXPECT_NEAR(list[2].CenterX, 3, 1e-9);   // set 2 follows set 0 directly
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_TRUE(IsBlank(list[i])) << i;
}

// Counts from a saw file are outside input: they never index past the record or size the list
// from a negative number.
TEST(Pinholes, SetCountsAndNumbersFromFilesAreChecked) {
    struct Case { const char* name; std::int16_t sets; std::int16_t number; int count; std::size_t size; };
    const Case cases[] = {
        {"no sets", 0, 4, 0, 1},
        {"negative set count", -3, 4, 0, 1},
        {"more sets than the editors offer", 32767, 1, 4, 5},
        {"five sets claimed", 5, 1, 4, 5},
        {"negative pinhole number", 4, -7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<PinholeSet, kPinholeSetCount> sets{};
        for (PinholeSet& s : sets) {
            s.Number = c.number;
            s.Diameter = 0.5;
            s.BoltCircle = 4;
        }
        sets[0].Sets = c.sets;
        EntityList list;
        GeneratePinholes(sets, list);
        EXPECT_EQ(list[0].Count, c.count);
        EXPECT_EQ(list.size(), c.size);
    }
}

TEST(Pinholes, AbsurdValuesEndQuicklyWithoutNumbersThatAreNot) {
    auto sets = OneSet(3, 0.5, 4, 1e20);
    EntityList list;
    GeneratePinholes(sets, list);
    ASSERT_EQ(list[0].Count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(list[static_cast<std::size_t>(i)].StartAngle));
        EXPECT_LE(list[static_cast<std::size_t>(i)].StartAngle, 360);
    }
    sets[0].StartAngle = std::nan("");
    GeneratePinholes(sets, list);
    EXPECT_EQ(list[0].Count, 0);   // a set that is not made of numbers is skipped
}

// A file may claim four sets of 32,767 pinholes: more than any list can hold is refused before a
// list is sized for it, with the message the join would give; exactly the capacity is built.
TEST(Pinholes, SetsBeyondTheListCapacityAreRefusedBeforeTheListIsBuilt) {
    vantrel::testing::FakePlatform platform;
    const int capacity = static_cast<int>(EntityCapacity(CurrentMemorySize()));
    std::array<PinholeSet, kPinholeSetCount> sets{};
    for (PinholeSet& s : sets) {
        s.Number = 32767;
        s.Diameter = 0.5;
        s.BoltCircle = 4;
        s.StartAngle = -1e30;
    }
    sets[0].Sets = 4;
    EntityList list;
    GeneratePinholes(sets, list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Count, 0);
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.lastText(), QStringLiteral("Increase dxf memory!"));
    GenerateHubPinholes(sets, list, std::array<KeywaySet, kKeywaySetCount>{}, 4, 0);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(platform.messages.shown.size(), 2u);

    // Invalid sets do not count; valid ones up to exactly the capacity are built.
    sets[0].Number = static_cast<std::int16_t>(capacity / 2);
    sets[1].Number = static_cast<std::int16_t>(capacity - capacity / 2);
    sets[2].Diameter = 0;
    sets[3].BoltCircle = 0;
    platform.messages.shown.clear();
    GeneratePinholes(sets, list);
    EXPECT_EQ(list[0].Count, capacity);
    EXPECT_TRUE(platform.messages.shown.empty());
}

TEST(Pinholes, HubSetsAreThoseNearTheBoreAndKeyways) {
    std::array<KeywaySet, kKeywaySetCount> keyways{};
    struct Case { double bolt; double bore; double major; double depth; bool drawn; };
    const Case cases[] = {
        {3.5, 2, 0, 0, true},      // 2 + 0.5 + 1 = 3.5: at the limit
        {3.6, 2, 0, 0, false},
        {4.0, 2, 0, 0.25, true},   // a keyway of depth 0.25 widens the hub by 0.5
        {4.1, 2, 0, 0.25, false},
        {7.5, 2, 6, 0, true},      // the major diameter when larger
        {4.5, 3, 3, 0, true},      // bore equal to major: that diameter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bolt);
        keyways[2].Depth = c.depth;   // the third set counts too
        EntityList list;
        GenerateHubPinholes(OneSet(4, 0.5, c.bolt, 0), list, keyways, c.bore, c.major);
        EXPECT_EQ(list[0].Count, c.drawn ? 4 : 0);
        EXPECT_EQ(list.size(), c.drawn ? 5u : 1u);
        if (c.drawn) {
            EXPECT_NEAR(list[0].EndAngle, 179.9999, 1e-9);
        }
    }
}

// Every pinhole lies on its bolt circle, 360 / Number apart from the start angle, as an arc one
// thousandth of a degree short of a full turn.
TEST(Pinholes, EveryPinholeOnItsBoltCircleAtItsAngle) {
    for (int number : {1, 3, 7, 12, 24}) {
        for (double start : {0.0, 12.5, 90.0, 200.25, 359.0}) {
            for (double bolt : {3.0, 7.25, 18.0}) {
                SCOPED_TRACE(::testing::Message() << number << " from " << start << " on " << bolt);
                EntityList list;
                GeneratePinholes(OneSet(number, 0.625, bolt, start), list);
                ASSERT_EQ(list[0].Count, number);
                for (int i = 0; i < number; ++i) {
                    const DrawEntity& e = list[static_cast<std::size_t>(i)];
                    EXPECT_NEAR(std::hypot(e.CenterX, e.CenterY), bolt / 2, 1e-4);
                    const double want = std::fmod(start + i * 360.0 / number, 360.0);
                    double got = std::atan2(e.CenterY, e.CenterX) * 180 / 3.14159265358979323846;
                    double diff = std::fmod(got - want + 720.0, 360.0);
                    diff = std::min(diff, 360 - diff);
                    EXPECT_LT(diff, 1e-3) << "pinhole " << i;
                    const double span = std::fmod(e.EndAngle - e.StartAngle + 720.0, 360.0);
                    EXPECT_NEAR(span, 359.999, 1e-6);
                    EXPECT_NEAR(std::fmod(e.StartAngle - want + 720.0, 360.0), 180, 1e-3);
                }
            }
        }
    }
}

} // namespace
} // namespace vantrel
