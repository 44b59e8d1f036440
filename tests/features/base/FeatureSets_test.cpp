// The keyway and pinhole set rules: the pinhole sets in use (the editor's opening and the main
// window's taking back share the rule), counts held to the sets the editors show, the sets an
// editor fills, the counts after Add Set and Remove Set, and emptying a set.
#include "features/base/FeatureSets.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <array>
#include <string>
#include <vector>

namespace vantrel {
namespace {

void Complete(PinholeSet& set, std::size_t i) {
    set.Number = 4;
    set.Diameter = 0.5;
    set.BoltCircle = 4 + static_cast<double>(i);
}

void Complete(KeywaySet& set, std::size_t) {
    set.Number = 2;
    set.Width = 0.25;
    set.Depth = 0.1;
}

// Sets from a pattern: 'c' a complete set, '-' an incomplete one; `count` in the first set.
template <typename Set, std::size_t N> std::array<Set, N> FromPattern(int count, const std::string& pattern) {
    std::array<Set, N> sets{};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'c')
            Complete(sets[i], i);
    sets[0].Sets = static_cast<decltype(Set::Sets)>(count);
    return sets;
}

auto Sets(int count, const std::string& pattern) {
    return FromPattern<PinholeSet, kPinholeSetCount>(count, pattern);
}

auto KeySets(int count, const std::string& pattern) {
    return FromPattern<KeywaySet, kKeywaySetCount>(count, pattern);
}

TEST(FeatureSets, PinholeSetsInUseEndAfterTheLastCompleteSetAndAllCompleteOnesAreDrawn) {
    const struct {
        int count;
        const char* pattern;
        int inUse;
        std::vector<int> drawn;
    } cases[] = {
        {1, "c", 1, {0}},
        {3, "ccc", 3, {0, 1, 2}},
        {4, "c-cc", 4, {0, 2, 3}}, // a set after an incomplete one is drawn
        {4, "c--c", 4, {0, 3}},
        {2, "-c", 2, {1}},
        {4, "cccc", 4, {0, 1, 2, 3}},
        {0, "cccc", 0, {}},
        {-3, "cccc", 0, {}},
        {9, "ccccc", 4, {0, 1, 2, 3}},
        {6, "ccc-c", 3, {0, 1, 2}},
        {32767, "cccc", 4, {0, 1, 2, 3}},
        {-32768, "c", 0, {}},
        {3, "cc-c", 2, {0, 1}}, // an incomplete last set is not in use
        {2, "cc", 2, {0, 1}},
        {4, "----", 0, {}},
    };
    for (const auto& c : cases) {
        const auto sets = Sets(c.count, c.pattern);
        EXPECT_EQ(PinholeSetsInUse(sets), c.inUse) << c.count << " " << c.pattern;
        EXPECT_EQ(DrawnPinholeSets(sets), c.drawn) << c.count << " " << c.pattern;
    }
    // A value that is no finite number draws nothing.
    auto sets = Sets(2, "cc");
    sets[1].BoltCircle = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DrawnPinholeSets(sets), std::vector<int>{0});
}

TEST(FeatureSets, PinholeSetCompleteNeedsAllThreeValues) {
    PinholeSet s;
    s.Number = 1;
    s.Diameter = 0.1;
    s.BoltCircle = 3;
    EXPECT_TRUE(PinholeSetComplete(s));
    PinholeSet noHoles = s;
    noHoles.Number = 0;
    PinholeSet negative = s;
    negative.Number = -2;
    PinholeSet noDiameter = s;
    noDiameter.Diameter = 0;
    PinholeSet noCircle = s;
    noCircle.BoltCircle = -1;
    for (const PinholeSet& bad : {noHoles, negative, noDiameter, noCircle})
        EXPECT_FALSE(PinholeSetComplete(bad));
}

TEST(FeatureSets, CountsAreHeldToTheSetsShown) {
    EXPECT_EQ(ShownKeywaySets(0), 1);
    EXPECT_EQ(ShownKeywaySets(1), 1);
    EXPECT_EQ(ShownKeywaySets(2), 2);
    EXPECT_EQ(ShownKeywaySets(200), 2);
    EXPECT_EQ(ShownPinholeSets(-3), 1);
    EXPECT_EQ(ShownPinholeSets(0), 1);
    EXPECT_EQ(ShownPinholeSets(3), 3);
    EXPECT_EQ(ShownPinholeSets(9), 4);
}

// The sets an editor fills: the complete ones among those counted, never beyond the sets shown,
// also a complete set after an incomplete one.
TEST(FeatureSets, EditorsFillTheCompleteCountedSets) {
    struct Case {
        int count;
        const char* pattern;
        std::vector<int> filled;
    };
    const Case pins[] = {
        {-3, "cccc", {}},       {0, "cccc", {}},     {2, "cccc", {0, 1}},
        {4, "c-cc", {0, 2, 3}}, {4, "-c-c", {1, 3}}, {9, "ccccc", {0, 1, 2, 3}},
        {3, "----", {}},
    };
    for (const Case& c : pins)
        EXPECT_EQ(FilledPinholeSets(Sets(c.count, c.pattern)), c.filled) << c.count << " " << c.pattern;
    const Case keys[] = {
        {0, "cc", {}}, {1, "cc", {0}}, {2, "-c", {1}}, {2, "cc", {0, 1}}, {200, "ccc", {0, 1}},
    };
    for (const Case& c : keys)
        EXPECT_EQ(FilledKeywaySets(KeySets(c.count, c.pattern)), c.filled) << c.count << " " << c.pattern;
}

// Add Set opens the next set only after a complete one; a full editor adds nothing and says
// nothing; counts from files beyond the sets shown come back to them.
TEST(FeatureSets, AddSetNeedsTheLastCountedSetComplete) {
    struct Case {
        int count;
        const char* pattern;
        SetsAdded want;
    };
    auto check = [](const Case& c, SetsAdded added) {
        EXPECT_EQ(added.count, c.want.count) << c.count << " " << c.pattern;
        EXPECT_EQ(added.refused, c.want.refused) << c.count << " " << c.pattern;
    };
    const Case pins[] = {
        {0, "c", {1, false}},   {0, "-", {1, true}},     {-5, "c", {1, false}},
        {1, "c", {2, false}},   {1, "-c", {1, true}},    {3, "cc-", {3, true}},
        {3, "-cc", {4, false}}, {4, "----", {4, false}}, {99, "cccc", {4, false}},
    };
    for (const Case& c : pins)
        check(c, PinholeSetsAfterAdding(Sets(c.count, c.pattern)));
    const Case keys[] = {
        {0, "c", {1, false}}, {0, "-", {1, true}},   {1, "c", {2, false}},
        {1, "-", {1, true}},  {2, "--", {2, false}}, {255, "cc", {2, false}},
    };
    for (const Case& c : keys)
        check(c, KeywaySetsAfterAdding(KeySets(c.count, c.pattern)));
}

// Remove Set lowers the count by the counted sets it takes, and one set always stays.
TEST(FeatureSets, RemoveSetCountsOnlyTheCountedSets) {
    const struct {
        int counted, mask, left;
    } cases[] = {
        {2, 0b01, 1},   {2, 0b10, 1},   {2, 0b11, 1},   {1, 0b10, 1},   {4, 0b0101, 2},
        {3, 0b1000, 3}, {3, 0b1100, 2}, {4, 0b1111, 1}, {4, 0b0000, 4}, {1, 0b0001, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetsAfterRemoving(c.counted, c.mask), c.left) << c.counted << " " << c.mask;
}

// Emptying zeroes every value; the Set forms clear the mark as well, and the bytes a file keeps
// in reserve are never lost.
TEST(FeatureSets, EmptyingKeepsReservedBytesAndMarksAsAsked) {
    KeywaySet k = KeySets(2, "c")[0];
    k.FilletRadius = 0.02;
    k.StartAngle = 30;
    k.Reserved1 = 7;
    k.Reserved2[3] = 9;
    k.Reserved2Text = "note";
    KeywaySet kv = k;
    EmptyKeywayValues(kv);
    KeywaySet kept{};
    kept.Sets = 2;
    kept.Reserved1 = 7;
    kept.Reserved2[3] = 9;
    kept.Reserved2Text = "note";
    EXPECT_EQ(kv, kept);
    EmptyKeywaySet(k);
    kept.Sets = 0;
    EXPECT_EQ(k, kept);

    PinholeSet p = Sets(3, "c")[0];
    p.StartAngle = 15;
    p.Reserved[20] = 5;
    PinholeSet pv = p;
    EmptyPinholeValues(pv);
    PinholeSet pinKept{};
    pinKept.Sets = 3;
    pinKept.Reserved[20] = 5;
    EXPECT_EQ(pv, pinKept);
    EmptyPinholeSet(p);
    pinKept.Sets = 0;
    EXPECT_EQ(p, pinKept);
}

TEST(FeatureSets, OnlyARoundBoreTakesKeyways) {
    for (int style = 0; style <= 255; ++style) {
        BoreData b;
        b.BoreStyle = static_cast<std::uint8_t>(style);
        EXPECT_EQ(BoreTakesKeyways(b), style == RoundBore) << style;
    }
}

} // namespace
} // namespace vantrel
