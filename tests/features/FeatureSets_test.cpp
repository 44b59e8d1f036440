// Set counts: the pinhole sets in use (the editor's opening and the main window's taking back
// share the rule), and a saw's counts held to the sets the editors show.
#include "features/FeatureSets.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vantrel {
namespace {

// Sets from a pattern: 'c' a complete set, '-' an incomplete one; `count` in the first set.
std::array<PinholeSet, kPinholeSetCount> Sets(int count, const std::string& pattern) {
    std::array<PinholeSet, kPinholeSetCount> sets{};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'c') {
            sets[i].Number = 4;
            sets[i].Diameter = 0.5;
            sets[i].BoltCircle = 4 + static_cast<double>(i);
        }
    }
    sets[0].Sets = static_cast<std::int16_t>(count);
    return sets;
}

TEST(FeatureSets, PinholeSetsInUseTakesTheLastIncompleteSet) {
    const struct {
        int count;
        const char* pattern;
        int inUse;
    } cases[] = {
        {1, "c", 1},        {3, "ccc", 3},    {4, "c-cc", 1},  {4, "c--c", 2},  {2, "-c", 0},
        {4, "cccc", 4},     {0, "cccc", 0},   {-3, "cccc", 0}, {9, "ccccc", 4}, {6, "ccc-c", 3},
        {32767, "cccc", 4}, {-32768, "c", 0}, {3, "cc-c", 2},  {2, "cc", 2},    {4, "----", 3},
    };
    for (const auto& c : cases) {
        const auto sets = Sets(c.count, c.pattern);
        EXPECT_EQ(PinholeSetsInUse(sets), c.inUse) << c.count << " " << c.pattern;
    }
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

} // namespace
} // namespace vantrel
