// Keyways in a round bore: the outline of one set, the count matching, the placement of two
// sets with its moves of the second set, the failures, and closed outlines over a sweep.
#include "features/bore/Keyways.h"
#include "geometry/OutlineCheck.h"

#include "features/OutlineCheck.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace vantrel {
namespace {

using testing::CountKind;
using testing::IsBlank;
using testing::LooseEnd;

using KeywaySets = std::array<KeywaySet, kKeywaySetCount>;

KeywaySet Set(int number, double width, double depth, double fillet, double start) {
    KeywaySet s;
    s.Number = static_cast<std::uint8_t>(number);
    s.Width = width;
    s.Depth = depth;
    s.FilletRadius = fillet;
    s.StartAngle = start;
    return s;
}

KeywaySets Sets(KeywaySet first, KeywaySet second = {}) {
    KeywaySets sets{};
    sets[0] = first;
    sets[0].Sets = second.Number != 0 ? 2 : 1;
    sets[1] = second;
    return sets;
}

// The centre angles and set numbers the merge gives for the two sets (bore diameter 2).
struct Merged {
    std::vector<double> centers;
    std::vector<int> setNumbers;
    double firstStart;
    double secondStart;
};

Merged Merge(KeywaySets sets, double bore = 2) {
    KeywayShape shapes[3]{};
    shapes[0].Number = sets[0].Number;
    KeywayTemplate(shapes[0], sets[0], bore);
    if (sets[1].Number != 0) {
        shapes[1].Number = sets[1].Number;
        KeywayTemplate(shapes[1], sets[1], bore);
    }
    std::vector<KeywayInstance> placed;
    MergeKeywayAngles(shapes, sets[0].StartAngle, sets[1].StartAngle, bore, placed);
    Merged m{{}, {}, sets[0].StartAngle, sets[1].StartAngle};
    for (int i = 0; i < sets[0].Number + sets[1].Number; ++i) {
        m.centers.push_back(placed[static_cast<std::size_t>(i)].CenterAngle);
        m.setNumbers.push_back(placed[static_cast<std::size_t>(i)].SetNumber);
    }
    return m;
}

constexpr double kHalf = 14.47759;   // half angle of a 0.5 keyway in a bore of 2

TEST(Keyways, HalfAngleOfTheWorkedKeyway) {
    KeywayShape shape;
    KeywayTemplate(shape, Set(1, 0.5, 0.25, 0.0625, 0), 2);
    EXPECT_DOUBLE_EQ(KeywayHalfAngle(shape), kHalf);
    EXPECT_NEAR(shape.SideLine[0].X1, std::sqrt(1 - 0.0625), 1e-12);
    EXPECT_DOUBLE_EQ(shape.BottomLine.X1, 1.25);
}

TEST(Keyways, TwoKeywaysWithCornerArcs) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(2, 0.5, 0.25, 0.0625, 0));
    EntityList list;
    GenerateKeyways(sets, list, 2);
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0].Count, 12);
    const EntityKind order[] = {EntityKind::Line, EntityKind::Line, EntityKind::Line,
                                EntityKind::Arc, EntityKind::Arc, EntityKind::Arc};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(KindOf(list[i]), order[i % 6]) << i;
    EXPECT_TRUE(IsBlank(list[12]));
    struct Angles { std::size_t index; double start, end; };
    const Angles arcs[] = {{3, 0, 90},      {4, 270, 0},   {5, 180 + kHalf, 360 - kHalf},
                           {9, 180, 270},   {10, 90, 180}, {11, kHalf, 180 - kHalf}};
    for (const Angles& a : arcs) {
        SCOPED_TRACE(a.index);
        EXPECT_NEAR(list[a.index].StartAngle, a.start, 1e-9);
        EXPECT_NEAR(list[a.index].EndAngle, a.end, 1e-9);
    }
    EXPECT_DOUBLE_EQ(list[5].Radius, 1);
    EXPECT_EQ(LooseEnd(list, 1e-4), "");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(Keyways, SquareCornersLeaveTheirElementsBlankAtTheEnd) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(2, 0.5, 0.25, 0, 0));
    EntityList list;
    GenerateKeyways(sets, list, 2);
    EXPECT_EQ(list[0].Count, 8); // the pieces drawn
    EXPECT_EQ(CountKind(list, EntityKind::Line), 6);
    EXPECT_EQ(CountKind(list, EntityKind::Arc), 2);
    for (std::size_t i = 8; i <= 12; ++i)
        EXPECT_TRUE(IsBlank(list[i])) << i;
    EXPECT_NEAR(list[0].X4, list[2].X1, 2e-5);   // the side line ends on the bottom line
    EXPECT_NEAR(list[0].X4, 1.25, 2e-5);
    EXPECT_EQ(LooseEnd(list, 1e-4), "");
}

// A fillet too small to be cut (within twice the outline's tolerance) is a sharp corner: no arc of
// no size, and the side and bottom lines meet at the corner.
TEST(Keyways, AFilletTooSmallToCutIsASharpCorner) {
    testing::FakePlatform fakes;
    for (const double fillet : {0.0001, 0.0002}) {
        KeywaySets sets = Sets(Set(2, 0.5, 0.25, fillet, 0));
        EntityList list;
        GenerateKeyways(sets, list, 2);
        EXPECT_EQ(CountKind(list, EntityKind::Arc), 2) << fillet; // the bore arcs only
        EXPECT_TRUE(CheckOutline(list, 1e-4).empty()) << fillet;
    }
    KeywaySets rounded = Sets(Set(2, 0.5, 0.25, 0.0003, 0));
    EntityList list;
    GenerateKeyways(rounded, list, 2);
    EXPECT_EQ(CountKind(list, EntityKind::Arc), 6);
}

// A fillet of half the width (only a saw file holds one; the windows keep a gap) rounds the
// whole bottom: the corner arcs meet in its middle and no bottom line of no length is drawn, as
// for a fillet within a hair of it.
TEST(Keyways, AFilletOfHalfTheWidthLeavesNoBottomLine) {
    testing::FakePlatform fakes;
    for (const double fillet : {0.25, 0.25 - 0.00001}) {
        KeywaySets sets = Sets(Set(2, 0.5, 0.25, fillet, 0));
        EntityList list;
        GenerateKeyways(sets, list, 2);
        EXPECT_EQ(CountKind(list, EntityKind::Line), 4) << fillet; // the side lines only
        EXPECT_EQ(CountKind(list, EntityKind::Arc), 6) << fillet;
        const std::vector<OutlineFault> faults = CheckOutline(list, OutlineTolerance());
        EXPECT_TRUE(faults.empty()) << fillet << ": fault " << int(faults.front().Kind) << " at "
                                    << faults.front().At.X << ", " << faults.front().At.Y;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(Keyways, SecondSetCountFollowsTheFirst) {
    struct Case { int first, before, after; };
    const Case cases[] = {{2, 3, 2}, {3, 2, 1}, {3, 4, 3}, {4, 3, 2}, {2, 2, 2}, {4, 4, 4},
                          {1, 3, 3}};
    for (const Case& c : cases) {
        KeywaySets sets = Sets(Set(c.first, 0.5, 0.25, 0, 0), Set(c.before, 0.5, 0.25, 0, 0));
        MatchKeywaySetCounts(sets);
        EXPECT_EQ(sets[1].Number, c.after) << c.first << "/" << c.before;
    }
}

TEST(Keyways, MatchedCountIsKeptAndDrawn) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(3, 0.25, 0.2, 0, 0), Set(4, 0.25, 0.2, 0, 60));
    EntityList list;
    GenerateKeyways(sets, list, 4);
    EXPECT_EQ(sets[1].Number, 3);
    EXPECT_EQ(CountKind(list, EntityKind::Line), 18);
    EXPECT_EQ(list[0].Count, 24);
}

TEST(Keyways, IncompleteSecondSetIsNeitherDrawnNorCounted) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(2, 0.5, 0.25, 0, 0), Set(2, 0, 0.25, 0, -20));
    EntityList list;
    GenerateKeyways(sets, list, 2);
    EXPECT_EQ(list[0].Count, 8);
    EXPECT_EQ(CountKind(list, EntityKind::Line), 6);
    EXPECT_EQ(sets[1].StartAngle, -20);   // only a complete set is corrected
}

TEST(Keyways, ANegativeSecondStartIsTakenAsZeroAndTurnedClearOfTheFirstSet) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(2, 0.5, 0.25, 0, 0), Set(2, 0.5, 0.25, 0, -20));
    EntityList list;
    GenerateKeyways(sets, list, 2);
    // The start becomes 0, where the first set's first keyway stands: the second set is turned on
    // by the room of two half keyways and a degree. A 0.5 keyway's side meets the bore (radius
    // 1) 0.25 off the keyway's middle, at sqrt(1 - 0.25^2) = 0.968246 along it, which the
    // drawing's five places (0.05 of the last place added, the rest cut) make 0.96824; half the
    // keyway is atan(0.25 / 0.96824) = 14.47759 degrees (to five places, as the drawing keeps
    // it), and the set starts at 2 x 14.47759 + 1.
    EXPECT_NEAR(sets[1].StartAngle, 29.95518, 1e-9);
    const double half = std::atan(0.25 / 0.96824) * 180 / std::numbers::pi;
    EXPECT_NEAR(sets[1].StartAngle, 2 * half + 1, 2e-5);
}

TEST(Keyways, OneSetSitsOnWholeDegrees) {
    struct Case { int number; double start; std::vector<double> centers; double startAfter; };
    const Case cases[] = {
        {4, 100, {90, 180, 270, 360}, 90},
        {7, 0, {0, 51, 102, 153, 204, 255, 306}, 0},
        {1, 2.5, {2}, 2.5},
        {1, 3.5, {4}, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const Merged m = Merge(Sets(Set(c.number, 0.25, 0.2, 0, c.start)));
        EXPECT_EQ(m.centers, c.centers);
        EXPECT_EQ(m.firstStart, c.startAfter);
    }
}

TEST(Keyways, TwoSetsMergedByAngle) {
    struct Case {
        const char* name;
        int n0; double s0; int n1; double s1;
        std::vector<double> centers;
        std::vector<int> sets;
        double secondStartAfter;
    };
    const double c = 2 * kHalf + 1;   // the clearance between the two sets' keyways
    const Case cases[] = {
        {"clear of each other", 2, 0, 2, 90, {0, 90, 180, 270}, {1, 2, 1, 2}, 90},
        // Slot 2 overlaps slot 1 and moves the second set; only the last slot decides whether
        // the pass runs again, but the keyways are drawn where the moved start puts them.
        {"overlap found early", 4, 0, 1, 100, {0, 90, 120, 180, 270}, {1, 1, 2, 1, 1}, 90 + c},
        {"overlap at the last slot", 2, 0, 1, 170, {0, 140, 180}, {1, 2, 1}, 170 - c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Merged m = Merge(Sets(Set(k.n0, 0.5, 0.25, 0, k.s0), Set(k.n1, 0.5, 0.25, 0, k.s1)));
        EXPECT_EQ(m.centers, k.centers);
        EXPECT_EQ(m.setNumbers, k.sets);
        EXPECT_NEAR(m.secondStart, k.secondStartAfter, 1e-9);
    }
}

TEST(Keyways, AnEarlyOverlapIsNeverDrawn) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(4, 0.5, 0.25, 0, 0), Set(1, 0.5, 0.25, 0, 100));
    EntityList list;
    GenerateKeyways(sets, list, 2);
    // The bore arc before the moved keyway runs from the keyway at 90 to the one at 120, and
    // the next generation draws the same layout.
    EXPECT_NEAR(list[2 * 4 + 3].StartAngle, 90 + kHalf, 1e-9);
    EXPECT_NEAR(list[2 * 4 + 3].EndAngle, 120 - kHalf, 1e-9);
    const Merged again = Merge(sets);
    EXPECT_EQ(again.centers, (std::vector<double>{0, 90, 120, 180, 270}));
}

// Keyways that exactly touch are clear of each other: a keyway of width 1.41421 in a bore of 2
// spans 45 degrees either side, so keyways at 0 and 90 touch, as do keyways at 270 and 0 (the
// last against the first, a turn further on). Neither pass moves the second set. Their side
// lines meet on the bore: no bore arc of no length is drawn between them, and four such keyways
// leave no bore arc at all.
TEST(Keyways, KeywaysThatTouchAreClear) {
    testing::FakePlatform fakes;
    KeywayShape shape;
    KeywayTemplate(shape, Set(1, 1.41421, 0.25, 0, 0), 2);
    ASSERT_EQ(KeywayHalfAngle(shape), 45);
    for (const double second : {90.0, 270.0}) {
        SCOPED_TRACE(second);
        KeywaySets sets = Sets(Set(1, 1.41421, 0.25, 0, 0), Set(1, 1.41421, 0.25, 0, second));
        const Merged m = Merge(sets);
        EXPECT_EQ(m.centers, (std::vector<double>{0, second}));
        EXPECT_EQ(m.secondStart, second);
        EntityList list;
        GenerateKeyways(sets, list, 2);
        EXPECT_EQ(CountKind(list, EntityKind::Arc), 1);
        EXPECT_EQ(LooseEnd(list, 1e-4), "");
    }
    KeywaySets four = Sets(Set(4, 1.41421, 0.25, 0.1, 0));
    EntityList list;
    GenerateKeyways(four, list, 2);
    EXPECT_EQ(CountKind(list, EntityKind::Arc), 8); // the corner arcs alone
    EXPECT_EQ(LooseEnd(list, 1e-4), "");
}

// Two sets asking for the same angle: the first set keeps it, the second set is turned on by
// the clearance and the pass runs again, so one generation gives keyways clear of each other.
TEST(Keyways, EqualStartAnglesTurnTheSecondSetByTheClearance) {
    const double c = 2 * kHalf + 1;
    struct Case { const char* name; int n0; double s0; int n1; double s1;
                  std::vector<double> centers; std::vector<int> sets; double secondStartAfter; };
    const Case cases[] = {
        {"same start", 2, 0, 2, 0, {0, 30, 180, 210}, {1, 2, 1, 2}, c},
        {"meeting at the second keyway", 2, 0, 2, 180, {0, 30, 180, 210}, {1, 2, 1, 2}, c},
        {"one each at 45", 1, 45, 1, 45, {45, 75}, {1, 2}, 45 + c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Merged m = Merge(Sets(Set(k.n0, 0.5, 0.25, 0, k.s0), Set(k.n1, 0.5, 0.25, 0, k.s1)));
        EXPECT_EQ(m.centers, k.centers);
        EXPECT_EQ(m.setNumbers, k.sets);
        EXPECT_NEAR(m.secondStart, k.secondStartAfter, 1e-9);
    }
}

// Keyways that straddle 0 degrees keep side angles brought into 0..360; the overlap across 0 is
// still found, and the second set moves as after any other overlap.
TEST(Keyways, OverlapsAcrossZeroDegreesAreFound) {
    const double c = 2 * kHalf + 1;
    struct Case { const char* name; int n0; double s0; int n1; double s1;
                  std::vector<double> centers; double secondStartAfter; };
    const Case cases[] = {
        // The last keyway reaches round past 360 into the first one.
        {"last into first", 1, 0, 1, 350, {0, 330}, 360 - c},
        // The keyway at 5 cuts into the one at 0, whose leading side lies below 360; it is
        // drawn where the moved start puts it.
        {"straddling predecessor", 2, 0, 1, 5, {0, 30, 180}, c},
        // Clear of each other: one pass, nothing moves.
        {"clear layout straddling 0", 2, 0, 2, 90, {0, 90, 180, 270}, 90},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Merged m = Merge(Sets(Set(k.n0, 0.5, 0.25, 0, k.s0), Set(k.n1, 0.5, 0.25, 0, k.s1)));
        EXPECT_EQ(m.centers, k.centers);
        EXPECT_NEAR(m.secondStart, k.secondStartAfter, 1e-9);
    }
    KeywaySets moved = Sets(Set(2, 0.5, 0.25, 0, 0), Set(1, 0.5, 0.25, 0, 2 * kHalf + 1));
    EXPECT_EQ(Merge(moved).centers, (std::vector<double>{0, 30, 180}));
}

// Whether two keyways stand on one angle (a whole turn apart counts as one angle).
bool TwoKeywaysShareAnAngle(const std::vector<double>& centers) {
    std::vector<double> turned;
    for (double c : centers)
        turned.push_back(std::fmod(std::fmod(c, 360.0) + 360.0, 360.0));
    std::sort(turned.begin(), turned.end());
    return std::adjacent_find(turned.begin(), turned.end()) != turned.end();
}

// Whether the list draws one keyway side twice, as two keyways on one angle do.
bool DrawsALineTwice(const EntityList& list) {
    std::vector<std::array<double, 4>> lines;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line)
            lines.push_back({e.X1, e.Y1, e.X4, e.Y4});
    });
    std::sort(lines.begin(), lines.end());
    return std::adjacent_find(lines.begin(), lines.end()) != lines.end();
}

double HalfAngleOf(double width, double bore = 2) {
    KeywayShape shape;
    KeywayTemplate(shape, Set(1, width, 0.25, 0, 0), bore);
    return KeywayHalfAngle(shape);
}

// The least room round the bore between one keyway's side and the next keyway's, in degrees:
// below 0 where a keyway cuts into its neighbour.
double LeastRoom(const Merged& m, double h0, double h1) {
    std::vector<std::pair<double, double>> round; // centre in 0..360, half angle
    for (std::size_t i = 0; i < m.centers.size(); ++i)
        round.push_back(
            {std::fmod(std::fmod(m.centers[i], 360.0) + 360.0, 360.0), m.setNumbers[i] == 1 ? h0 : h1});
    std::sort(round.begin(), round.end());
    double least = 360;
    for (std::size_t i = 0; i < round.size(); ++i) {
        const auto& next = round[(i + 1) % round.size()];
        const double gap = next.first - round[i].first + (i + 1 == round.size() ? 360 : 0);
        least = std::min(least, gap - round[i].second - next.second);
    }
    return least;
}

// Whatever the start angles and however crowded the bore, every keyway of both sets is placed
// once, on an angle of its own. Keyways that fit are drawn closed and clear of each other from
// the first generation on; keyways that cannot all fit cut into each other.
TEST(Keyways, EveryMergeEndsWithEveryKeywayPlaced) {
    testing::FakePlatform fakes;
    for (int n0 = 1; n0 <= 4; ++n0)
        for (int n1 = 0; n1 <= 4; ++n1)
            for (double w0 : {0.25, 0.5, 1.2})
                for (double w1 : {0.25, 0.5, 1.2, 1.41421})
                    for (double s0 = -45; s0 < 360; s0 += 45)
                        for (double s1 = -10; s1 < 360; s1 += 37) {
                            SCOPED_TRACE(::testing::Message() << n0 << "@" << s0 << " w " << w0 << ", " << n1
                                                              << "@" << s1 << " w " << w1);
                            KeywaySets sets =
                                Sets(Set(n0, w0, 0.25, w0 / 8, s0), Set(n1, w1, 0.25, w1 / 8, s1));
                            KeywaySets before = sets;
                            MatchKeywaySetCounts(before);
                            const int total = n0 + before[1].Number;
                            const Merged m = Merge(before);
                            ASSERT_EQ(std::count(m.setNumbers.begin(), m.setNumbers.end(), 1), n0);
                            ASSERT_EQ(std::count(m.setNumbers.begin(), m.setNumbers.end(), 2),
                                      before[1].Number);
                            ASSERT_FALSE(TwoKeywaysShareAnAngle(m.centers));
                            EntityList list;
                            GenerateKeyways(sets, list, 2);
                            ASSERT_EQ(CountKind(list, EntityKind::Line), 3 * total);
                            ASSERT_FALSE(DrawsALineTwice(list));
                            const double room = LeastRoom(m, HalfAngleOf(w0), HalfAngleOf(w1));
                            if (!KeywaySetsFit(sets, 2)) {
                                // Keyways cutting into each other can put a side where two
                                // other keyways touch: that outline crosses itself anyway.
                                ASSERT_LT(room, 0);
                                continue;
                            }
                            ASSERT_EQ(LooseEnd(list, 1e-4), "");
                            ASSERT_GE(room, 0);
                            GenerateKeyways(sets, list, 2);
                            ASSERT_EQ(LooseEnd(list, 1e-4), "");
                        }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// With a lone first-set keyway at 0, the second set moved back by the clearance from it starts
// above its pitch (344.64 for two keyways 180 apart); the start is taken back by a whole pitch,
// so the second set lands between, clear of the first keyway.
TEST(Keyways, ASecondSetNeverEndsOnALoneFirstKeyway) {
    testing::FakePlatform fakes;
    const double c = 2 * HalfAngleOf(0.25) + 1;
    const Merged m = Merge(Sets(Set(1, 0.25, 0.2, 0, 0), Set(2, 0.25, 0.2, 0, 175)));
    EXPECT_EQ(m.centers, (std::vector<double>{0, 165, 345}));
    EXPECT_NEAR(m.secondStart, 360 - c - 180, 1e-9);
    for (int n1 : {2, 3, 4}) {
        SCOPED_TRACE(n1);
        KeywaySets sets = Sets(Set(1, 0.5, 0.25, 0.0625, 0), Set(n1, 0.5, 0.25, 0.0625, 323));
        const Merged merged = Merge(sets);
        EXPECT_FALSE(TwoKeywaysShareAnAngle(merged.centers));
        EXPECT_GE(LeastRoom(merged, kHalf, kHalf), 0);
        EntityList list;
        GenerateKeyways(sets, list, 2);
        EXPECT_EQ(LooseEnd(list, 1e-4), "");
    }
}

// When more keyways are asked than the bore can hold, the moves by the clearance go round in a
// circle. The second set is then turned to where it leaves the most room: every keyway on an
// angle of its own, the outline closed, the keyways cutting into each other as little as they
// can. The windows refuse such sets (KeywaySetsFit); a saw file may still hold them.
TEST(Keyways, KeywaysThatCannotAllFitAreNeverDrawnTwiceOnOnePlace) {
    testing::FakePlatform fakes;
    KeywaySets sets = Sets(Set(3, 1.2, 0.25, 0.15, 0), Set(3, 1.2, 0.25, 0.15, 101));
    ASSERT_FALSE(KeywaySetsFit(sets, 2));
    const Merged m = Merge(sets);
    EXPECT_EQ(m.centers, (std::vector<double>{0, 60, 120, 180, 240, 300}));
    EXPECT_EQ(m.secondStart, 60);
    for (int generation = 1; generation <= 2; ++generation) {
        SCOPED_TRACE(generation);
        EntityList list;
        GenerateKeyways(sets, list, 2);
        EXPECT_FALSE(DrawsALineTwice(list));
        EXPECT_EQ(LooseEnd(list, 1e-4), "");
    }
}

// Whether keyways fit round the bore: each set's keyways at even pitches, the second set turned
// to wherever it leaves room, so with the counts the windows allow the two half angles together
// may take up half the smaller pitch, and one set alone its whole pitch.
TEST(Keyways, WhetherTheKeywaysFitRoundTheBore) {
    struct Case {
        const char* name;
        KeywaySets sets;
        double bore;
        bool fits;
    };
    const KeywaySet none{};
    const Case cases[] = {
        {"four touching keyways", Sets(Set(4, 1.41421, 0.25, 0, 0)), 2, true},
        {"four keyways a hair too wide", Sets(Set(4, 1.4143, 0.25, 0, 0)), 2, false},
        {"one keyway nearly as wide as the bore", Sets(Set(1, 1.99, 0.25, 0, 0)), 2, true},
        {"two sets of two", Sets(Set(2, 0.5, 0.25, 0, 0), Set(2, 0.5, 0.25, 0, 0)), 2, true},
        {"three and three too wide", Sets(Set(3, 1.2, 0.25, 0, 0), Set(3, 1.2, 0.25, 0, 101)), 2, false},
        {"the same in a wider bore", Sets(Set(3, 1.2, 0.25, 0, 0), Set(3, 1.2, 0.25, 0, 101)), 2.41, true},
        {"a lone keyway between four", Sets(Set(1, 0.5, 0.25, 0, 0), Set(4, 0.5, 0.25, 0, 7)), 2, true},
        {"a wide lone keyway between four", Sets(Set(1, 1.2, 0.25, 0, 0), Set(4, 0.5, 0.25, 0, 7)), 2, false},
        // 3 and 4 are drawn as 3 and 3: 26.74 + 26.74 fits in 60, not in 45.
        {"counts matched first", Sets(Set(3, 0.9, 0.25, 0, 0), Set(4, 0.9, 0.25, 0, 0)), 2, true},
        {"an incomplete second set", Sets(Set(3, 1.2, 0.25, 0, 0), Set(3, 1.2, 0, 0, 0)), 2, true},
        {"no keyways", Sets(none), 2, true},
        {"a keyway as wide as the bore", Sets(Set(1, 2, 0.25, 0, 0)), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeywaySetsFit(c.sets, c.bore), c.fits);
    }
}

// The refusal names the limit as the boxes show it: a width that still fits (rounded down), a
// count when no width does, or the least bore (rounded up). The limit shown fits, one step of
// the last shown decimal beyond it does not.
TEST(Keyways, RefusalNamesTheLimitThatFits) {
    testing::FakePlatform fakes;
    const QString head = QStringLiteral("The keyways do not fit round the bore.");
    KeywaySets crowded = Sets(Set(3, 1.2, 0.25, 0, 0), Set(3, 1.2, 0.25, 0, 101));
    EXPECT_EQ(KeywayFitRefusal(crowded, 1, 2), head + " Keyway width must be at most 0.785.");
    KeywaySets narrowed = crowded;
    narrowed[1].Width = 0.785;
    EXPECT_TRUE(KeywaySetsFit(narrowed, 2));
    narrowed[1].Width = 0.786;
    EXPECT_FALSE(KeywaySetsFit(narrowed, 2));

    // At 2.4 each half angle is 30 less a rounding, 30.00001 as the outline rounds it.
    EXPECT_EQ(BoreFitRefusal(crowded, 2), head + " The bore diameter must be at least 2.401.");
    EXPECT_TRUE(KeywaySetsFit(crowded, 2.401));
    EXPECT_FALSE(KeywaySetsFit(crowded, 2.4));

    // Beside one keyway spanning 143.6 degrees no width of four keyways fits; two do.
    KeywaySets beside = Sets(Set(4, 0.5, 0.25, 0, 0), Set(1, 1.9, 0.25, 0, 0));
    EXPECT_EQ(KeywayFitRefusal(beside, 0, 2), head + " Only up to 2 keyways of this width fit.");

    KeywaySets roomy = Sets(Set(2, 0.5, 0.25, 0, 0), Set(2, 0.5, 0.25, 0, 90));
    EXPECT_EQ(KeywayFitRefusal(roomy, 1, 2), QString());
    EXPECT_EQ(BoreFitRefusal(roomy, 2), QString());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The windows' rules: an entry is refused when the keyways it leaves do not fit, except one that
// empties a set, so keyways a file crowded can always be taken out; a bore entry only when the
// bore is round and the saw has keyways.
TEST(Keyways, EntriesAndBoresAreRefusedWhenTheKeywaysNoLongerFit) {
    testing::FakePlatform fakes;
    const QString head = QStringLiteral("The keyways do not fit round the bore.");
    const KeywaySets crowded = Sets(Set(3, 1.2, 0.25, 0, 0), Set(3, 1.2, 0.25, 0, 101));
    EXPECT_EQ(KeywayEntryRefusal(crowded, 1, 2), head + " Keyway width must be at most 0.785.");
    EXPECT_EQ(KeywayEntryRefusal(crowded, 0, 2), head + " Keyway width must be at most 0.785.");
    EXPECT_EQ(KeywayEntryRefusal(crowded, 7, 2), QString());

    // Four keyways that do not fit alone: emptying the second set is taken, as the first set's
    // fewer or narrower keyways are; more of them are not.
    KeywaySets alone = Sets(Set(4, 1.9, 0.25, 0, 0), Set(0, 0, 0, 0, 0));
    EXPECT_FALSE(KeywayFitRefusal(alone, 1, 2).isEmpty());
    EXPECT_EQ(KeywayEntryRefusal(alone, 1, 2), QString());
    alone[0].Number = 1;
    EXPECT_EQ(KeywayEntryRefusal(alone, 0, 2), QString());
    alone[0].Number = 4;
    alone[0].Width = 1.4;
    EXPECT_EQ(KeywayEntryRefusal(alone, 0, 2), QString());
    alone[0].Width = 1.42;
    EXPECT_EQ(KeywayEntryRefusal(alone, 0, 2), head + " Keyway width must be at most 1.414.");

    BoreData bore{};
    bore.BoreStyle = RoundBore;
    bore.BoreDiameter = 2;
    EXPECT_EQ(KeyedBoreRefusal(crowded, bore), head + " The bore diameter must be at least 2.401.");
    bore.BoreDiameter = 2.401;
    EXPECT_EQ(KeyedBoreRefusal(crowded, bore), QString());
    // A narrower bore than a keyway is one the keyways do not fit round either.
    bore.BoreDiameter = 1;
    EXPECT_EQ(KeyedBoreRefusal(Sets(Set(2, 1.5, 0.25, 0, 0)), bore),
              head + " The bore diameter must be at least 1.501.");
    bore.BoreStyle = LobeSpline;
    EXPECT_EQ(KeyedBoreRefusal(crowded, bore), QString());

    SawData saw;
    saw.Bore.BoreStyle = RoundBore;
    saw.Bore.BoreDiameter = 2;
    std::copy(crowded.begin(), crowded.end(), saw.KeywaySet.begin());
    EXPECT_EQ(KeyedBoreRefusal(saw, saw.Bore), QString()); // keyways not in use
    saw.HasKeyways = kOn;
    EXPECT_EQ(KeyedBoreRefusal(saw, saw.Bore), head + " The bore diameter must be at least 2.401.");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(Keyways, FailuresShowTheGeneratorsMessage) {
    struct Case {
        const char* name;
        KeywaySets sets;
        double bore;
        const char* message;
        bool listKept;   // the caller's list stays as it was; otherwise it is emptied
    };
    const Case cases[] = {
        {"first set without keyways", Sets(Set(0, 0.5, 0.25, 0, 0)), 2,
         "Generate Keyways. Division by zero 11", true},
        {"more than 255 keyways", Sets(Set(200, 0.01, 0.25, 0, 0), Set(100, 0.01, 0.25, 0, 0)), 2,
         "Generate Keyways. Overflow 6", true},
        {"keyway wider than the bore", Sets(Set(2, 2.5, 0.25, 0, 0)), 2,
         "Generate Keyways. Keyway width must be less than the bore diameter.", false},
        {"keyway as wide as the bore", Sets(Set(2, 2, 0.25, 0, 0)), 2,
         "Generate Keyways. Keyway width must be less than the bore diameter.", false},
        {"second set wider than the bore", Sets(Set(2, 0.5, 0.25, 0, 0), Set(2, 3, 0.2, 0, 90)), 2,
         "Generate Keyways. Keyway width must be less than the bore diameter.", false},
        {"no bore", Sets(Set(2, 0.5, 0.25, 0, 0)), 0,
         "Generate Keyways. Keyway width must be less than the bore diameter.", false},
        {"a size that is no number", Sets(Set(2, 0.5, std::nan(""), 0, 0)), 2,
         "Generate Keyways. Invalid procedure call or argument 5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakePlatform fakes;
        KeywaySets sets = c.sets;
        EntityList list = NewEntityList();
        list[0] = MakeCircle(0, 0, 9);
        list[0].Count = 1;
        GenerateKeyways(sets, list, c.bore);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Vantrel"));
        EXPECT_EQ(EntityCount(list), c.listKept ? 1 : 0);
    }
}

// Start angles from saw files can be anything: the generation ends, places every keyway on an
// angle of its own (a first start far below 0 is taken up by whole pitches, never left to
// swallow the pitch) and writes back numbers.
TEST(Keyways, AbsurdStartAnglesEndWithEveryKeywayPlaced) {
    testing::FakePlatform fakes;
    for (double start : {-1e300, 1e300, -1e9, 4e9, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(start);
        KeywaySets sets = Sets(Set(3, 0.5, 0.25, 0.05, start), Set(2, 0.5, 0.25, 0.05, start));
        EntityList list;
        GenerateKeyways(sets, list, 3);
        EXPECT_EQ(CountKind(list, EntityKind::Line), 3 * 4);
        EXPECT_FALSE(DrawsALineTwice(list));
        EXPECT_EQ(LooseEnd(list, 1e-4), "");
        EXPECT_TRUE(std::isfinite(sets[0].StartAngle));
        EXPECT_TRUE(std::isfinite(sets[1].StartAngle));
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(Keyways, FilletRadiusHeldWithinWidthAndDepth) {
    struct Case { double width, depth, fillet, want; };
    const Case cases[] = {{0.5, 0.1, 0.3, 0.1}, {0.5, 0.3, 0.3, 0.235}, {0.5, 0.3, 0.1, 0.1},
                          {0.02, 0.1, 0.05, -0.005}};
    for (const Case& c : cases) {
        KeywaySet s = Set(1, c.width, c.depth, c.fillet, 0);
        ClampKeywayRadius(s);
        EXPECT_NEAR(s.FilletRadius, c.want, 1e-12) << c.width << " " << c.depth << " " << c.fillet;
    }
}

// The windows' hold of a typed fillet: as above and never below 0 (nor NaN); the keyway editor
// takes the width's limit as it shows it, tested unrounded (a radius at the limit stays as typed).
TEST(Keyways, TypedFilletHeldInsideTheKeyway) {
    const double limit = 0.2471 / 2 - kKeywayFilletGap; // 0.10855
    struct Case {
        double width, depth, fillet;
        std::optional<int> places;
        double want;
    };
    const Case cases[] = {
        {0.5, 0.1, 0.3, {}, 0.1},
        {0.5, 0.3, 0.3, {}, 0.235},
        {0.02, 0.1, 0.05, {}, 0},
        {0.02, 0.1, 0.05, 3, 0},
        {0.5, -0.2, 0.1, {}, 0},
        {0.5, 0.3, std::nan(""), {}, 0},
        {0.2471, 1, 0.2, {}, limit},
        {0.2471, 1, 0.2, 3, 0.108},
        {0.2471, 1, limit, 3, limit},
        {0.2471, 0.05, 0.2, 3, 0.05},
    };
    for (const Case& c : cases) {
        KeywaySet s = Set(1, c.width, c.depth, c.fillet, 0);
        LimitKeywayFillet(s, c.places);
        EXPECT_NEAR(s.FilletRadius, c.want, 1e-12)
            << c.width << " " << c.depth << " " << c.fillet << " " << c.places.value_or(-1);
    }
}

} // namespace
} // namespace vantrel
