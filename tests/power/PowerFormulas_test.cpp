// The cutting-power formulas: the worked example, the zero guards, the overflow limits.
#include "power/PowerFormulas.h"

#include "document/Settings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

namespace {

class PowerFormulas : public ::testing::Test {
protected:
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = AppSettings{}; }
};

} // namespace

// A 24 inch saw, 60 teeth, plate 0.125, kerf 0.1875, 3600 RPM, depth 2, 200 FPM, Redwood.
TEST_F(PowerFormulas, WorkedExample) {
    EXPECT_EQ(RimSpeed(24, 3600), 22619);
    EXPECT_DOUBLE_EQ(ToothPitch(24, 60), 1.25663);
    EXPECT_DOUBLE_EQ(SideClearance(0.125, 0.1875), 0.03125);
    const double bite = BitePerTooth(200, 3600, 60);
    EXPECT_DOUBLE_EQ(bite, 0.01111);
    const double area = RequiredAreaBelowTip(bite, 2);
    EXPECT_DOUBLE_EQ(area, 0.02222);
    EXPECT_DOUBLE_EQ(BiteDepthFactor(bite, 2), 0.52222);
    EXPECT_DOUBLE_EQ(WoodFactor(0.38), 0.836);
    EXPECT_DOUBLE_EQ(KerfFactor(0.1875), 0.54545);
    EXPECT_DOUBLE_EQ(HorsePower("Redwood", 0.1875, area / 0.3, 60, 200, 2, 3600), 13.14348);
    // The feed raised by ten percent.
    EXPECT_EQ(TeethForFeed(220, 3600, bite), 66);
    EXPECT_EQ(RpmForFeed(220, 60, bite), 3961);
}

TEST_F(PowerFormulas, PlacesFollowTheSetting) {
    Settings().DecimalPlaces = 8;
    EXPECT_DOUBLE_EQ(BitePerTooth(200, 3600, 60), 0.01111111);
    EXPECT_DOUBLE_EQ(KerfFactor(0.1875), 0.54545454);
}

TEST_F(PowerFormulas, ZeroGuardsGiveZero) {
    EXPECT_EQ(RimSpeed(0, 3600), 0);
    EXPECT_EQ(RimSpeed(24, 0), 0);
    EXPECT_EQ(BitePerTooth(0, 3600, 60), 0);
    EXPECT_EQ(BitePerTooth(200, 0, 60), 0);
    EXPECT_EQ(BitePerTooth(200, 3600, 0), 0);
    EXPECT_EQ(SideClearance(0, 0.1875), 0);
    EXPECT_EQ(SideClearance(0.125, 0), 0);
    EXPECT_EQ(RequiredAreaBelowTip(0, 2), 0);
    EXPECT_EQ(RequiredAreaBelowTip(0.01111, 0), 0);
    EXPECT_EQ(BiteDepthFactor(0, 2), 0);
    EXPECT_EQ(BiteDepthFactor(0.01111, 0), 0);
    EXPECT_EQ(WoodFactor(0), 0);
    EXPECT_EQ(KerfFactor(0), 0);
    EXPECT_EQ(TeethForFeed(0, 3600, 0.01111), 0);
    EXPECT_EQ(TeethForFeed(220, 0, 0.01111), 0);
    EXPECT_EQ(TeethForFeed(220, 3600, 0), 0);
    EXPECT_EQ(RpmForFeed(0, 60, 0.01111), 0);
    EXPECT_EQ(RpmForFeed(220, 0, 0.01111), 0);
    EXPECT_EQ(RpmForFeed(220, 60, 0), 0);
}

TEST_F(PowerFormulas, HorsePowerIsZeroWhenAnyInputIsMissing) {
    const double area = 0.02222 / 0.3;
    const struct {
        const char* wood;
        double kerf, area;
        std::int16_t teeth;
        double feed, depth;
        std::int32_t rpm;
    } cases[] = {
        {"Softwoods:", 0.1875, area, 60, 200, 2, 3600}, {"Hardwoods:", 0.1875, area, 60, 200, 2, 3600},
        {"", 0.1875, area, 60, 200, 2, 3600},           {"redwood", 0.1875, area, 60, 200, 2, 3600},
        {"Redwood", 0, area, 60, 200, 2, 3600},         {"Redwood", 0.1875, 0, 60, 200, 2, 3600},
        {"Redwood", 0.1875, area, 0, 200, 2, 3600},     {"Redwood", 0.1875, area, 60, 0, 2, 3600},
        {"Redwood", 0.1875, area, 60, 200, 0, 3600},    {"Redwood", 0.1875, area, 60, 200, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HorsePower(c.wood, c.kerf, c.area, c.teeth, c.feed, c.depth, c.rpm), 0) << c.wood;
}

TEST_F(PowerFormulas, NegativeValuesAreComputedAsTheyStand) {
    EXPECT_EQ(RimSpeed(-24, 3600), -22619);
    // Rounding adds its five hundredths before cutting, so a negative value moves toward 0.
    EXPECT_DOUBLE_EQ(SideClearance(0.25, 0.1875), -0.03124);
}

TEST_F(PowerFormulas, RimSpeedIsTheNearestWholeFoot) {
    // 12 / pi inches at 1 RPM is one foot a minute.
    const double oneFoot = 12.0 / 3.14159265358979;
    EXPECT_EQ(RimSpeed(oneFoot * 2.4, 1), 2);
    EXPECT_EQ(RimSpeed(oneFoot * 2.6, 1), 3);
    EXPECT_EQ(RimSpeed(oneFoot * -2.6, 1), -3);
}

TEST_F(PowerFormulas, TheTwoInverseFormulasRoundDifferently) {
    // Teeth: the quotient to the nearest, halves up. 12 x feed / (rpm x bite) with rpm 12,
    // bite 1 is the feed itself.
    EXPECT_EQ(TeethForFeed(66.5, 12, 1), 67);
    EXPECT_EQ(TeethForFeed(66.49, 12, 1), 66);
    // Shaft speed: a half is added, then halves go to the even neighbour: the quotient is
    // raised to the next whole number unless it is whole and even.
    EXPECT_EQ(RpmForFeed(3960, 12, 1), 3960);
    EXPECT_EQ(RpmForFeed(3961, 12, 1), 3962);
    EXPECT_EQ(RpmForFeed(3960.396, 12, 1), 3961);
}

TEST_F(PowerFormulas, OverflowsGiveZeroAndTheCheckedFormsTellThem) {
    // Rim speed beyond 32 bits.
    EXPECT_EQ(RimSpeed(1e9, 3600), 0);
    EXPECT_EQ(RimSpeed(std::numeric_limits<double>::infinity(), 3600), 0);
    // Shaft speed x teeth beyond 32 bits.
    EXPECT_EQ(BitePerTooth(200, 2'000'000'000, 2), 0);
    EXPECT_FALSE(BitePerToothChecked(200, 2'000'000'000, 2).has_value());
    EXPECT_TRUE(BitePerToothChecked(200, 1'000'000'000, 2).has_value());
    // Teeth: a quotient of 32,767.5 or more does not fit 16 bits.
    EXPECT_EQ(TeethForFeed(32767.49, 12, 1), 32767);
    EXPECT_EQ(TeethForFeed(32767.5, 12, 1), 0);
    EXPECT_FALSE(TeethForFeedChecked(32767.5, 12, 1).has_value());
    EXPECT_EQ(TeethForFeed(-32768.5, 12, 1), -32768);
    EXPECT_EQ(TeethForFeed(-32769, 12, 1), 0);
    // Shaft speed: a quotient of 32,767 goes to the even 32,768, which does not fit.
    EXPECT_EQ(RpmForFeed(32766, 12, 1), 32766);
    EXPECT_EQ(RpmForFeed(32766.5, 12, 1), 32767);
    EXPECT_EQ(RpmForFeed(32767, 12, 1), 0);
    EXPECT_FALSE(RpmForFeedChecked(32767, 12, 1).has_value());
    EXPECT_EQ(*RpmForFeedChecked(0, 12, 1), 0); // a guard's 0 is a result, not an overflow
    // Horse power beyond the floating-point range rounds to 0.
    EXPECT_EQ(HorsePower("Redwood", 1e300, 1e300, 60, 200, 2, 3600), 0);
}
