// The power estimate table and the lines that show it.
#include "power/PowerTable.h"

#include "document/Settings.h"
#include "power/PowerFormulas.h"
#include "support/PowerExample.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;
using vantrel::testing::PowerExampleSaw;

namespace {

// Every test starts and ends with default application settings, so a change such as the display
// places set below cannot carry into another test.
class PowerTableTest : public ::testing::Test {
protected:
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = AppSettings{}; }
};

// Returns the first line whose number equals `line` exactly; when none matches, a static
// placeholder labelled "(none)" with an empty value comes back, so a missing line fails the label
// check instead of reading past the vector.
const PowerLine& LineAt(const std::vector<PowerLine>& lines, double line) {
    for (const PowerLine& l : lines)
        if (l.line == line)
            return l;
    static const PowerLine none{QStringLiteral("(none)"), {}, 0};
    return none;
}

} // namespace

// Row 0 is the saw as it stands; rows 1 to 3 each reach a feed 10 percent higher (200 to 220) one
// way: row 1 with more teeth, row 2 with a faster shaft, row 3 with a bigger bite, the rest kept
// as in row 0.
TEST_F(PowerTableTest, TenPercentOnTheWorkedExample) {
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(PowerExampleSaw(), rows, 10));

    const PowerRow& r0 = rows[0];
    EXPECT_EQ(r0.RowCount, 4.0);
    EXPECT_EQ(r0.NumTeeth, 60);
    EXPECT_EQ(r0.RPM, 3600);
    EXPECT_EQ(r0.RimSpeed, 22619);
    EXPECT_EQ(r0.FeedRate, 200);
    EXPECT_DOUBLE_EQ(r0.Bite, 0.01111);
    EXPECT_DOUBLE_EQ(r0.AreaBelowTipRequired, 0.02222);
    EXPECT_EQ(r0.HorsePower, 13.14348);
    EXPECT_EQ(r0.GulletArea, 0.75);
    EXPECT_EQ(r0.WoodType.trimmed(), "Redwood");

    const PowerRow& r1 = rows[1];
    EXPECT_DOUBLE_EQ(r1.FeedRate, 220);
    // 12 x 220 / (3600 x 0.01111) = 66.007, so 66 teeth.
    EXPECT_EQ(r1.NumTeeth, 66);
    EXPECT_DOUBLE_EQ(r1.HorsePower, 14.45782);
    EXPECT_EQ(r1.RPM, 3600);

    const PowerRow& r2 = rows[2];
    EXPECT_DOUBLE_EQ(r2.FeedRate, 220);
    // 12 x 220 / (60 x 0.01111) = 3960.4 gives 3961 RPM, and 24 x pi x 3961 / 12 = 24887.5 rounds
    // to a rim speed of 24888.
    EXPECT_EQ(r2.RPM, 3961);
    EXPECT_EQ(r2.RimSpeed, 24888);
    EXPECT_DOUBLE_EQ(r2.HorsePower, 14.46092);
    EXPECT_EQ(r2.NumTeeth, 60);

    const PowerRow& r3 = rows[3];
    EXPECT_DOUBLE_EQ(r3.FeedRate, 220);
    // The bite grows by the same 10 percent, 0.01111 x 1.1 = 0.01222, and the required area is
    // that bite x depth 2.
    EXPECT_DOUBLE_EQ(r3.Bite, 0.01222);
    EXPECT_DOUBLE_EQ(r3.AreaBelowTipRequired, 0.02444);
    // The gullet area rises by the rise in required area, 0.02444 - 0.02222 = 0.00222.
    EXPECT_NEAR(r3.GulletArea, 0.75 + 0.00222, 1e-12);
    EXPECT_DOUBLE_EQ(r3.HorsePower, 14.5181);

    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].RowCount, 4.0);
    // Slots past the fourth keep a default row.
    EXPECT_EQ(rows[4], PowerRow{});
}

// Row 0 copies the saw's stored horse power and bite instead of recomputing them; only the
// required area is computed again, 0.02 x depth 2 = 0.04.
TEST_F(PowerTableTest, RowZeroKeepsTheStoredPowerAndBite) {
    SawData s = PowerExampleSaw();
    s.General.HorsePower = 99;
    s.Bite = 0.02;
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(s, rows, 10));
    EXPECT_EQ(rows[0].HorsePower, 99);
    EXPECT_EQ(rows[0].Bite, 0.02);
    EXPECT_DOUBLE_EQ(rows[0].AreaBelowTipRequired, 0.04); // recomputed from the stored bite
}

// A percent of 0, below 0 or NaN makes the build return false and leaves the table equal to the
// copy taken before.
TEST_F(PowerTableTest, APercentOfZeroOrLessLeavesThePreviousTable) {
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(PowerExampleSaw(), rows, 10));
    const PowerTable before = rows;
    for (double percent : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(BuildPowerTable(PowerExampleSaw(), rows, percent));
        EXPECT_EQ(rows, before);
    }
}

TEST_F(PowerTableTest, GuardsAndLimitsPassIntoTheRows) {
    PowerTable rows;
    // No shaft speed (and so no bite, as the power window leaves it): no teeth, no speed, no
    // power in any estimate.
    SawData noRpm = PowerExampleSaw();
    // Zero shaft speed and zero bite give row 1 no teeth and row 2 no shaft or rim speed, as the
    // formulas' zero guards do.
    noRpm.General.RPM = 0;
    noRpm.Bite = 0;
    ASSERT_TRUE(BuildPowerTable(noRpm, rows, 10));
    EXPECT_EQ(rows[1].NumTeeth, 0);
    EXPECT_EQ(rows[2].RPM, 0);
    EXPECT_EQ(rows[2].RimSpeed, 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].HorsePower, 0) << i;

    // A header species: no power in the estimates.
    SawData header = PowerExampleSaw();
    // A header row's gravity is 0, so the wood factor and every estimate's horse power are 0.
    header.General.WoodType = "Hardwoods:";
    ASSERT_TRUE(BuildPowerTable(header, rows, 10));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].HorsePower, 0) << i;

    // A shaft speed beyond 16 bits: row 2 gives 0 RPM, rim speed and power, and is not available.
    SawData fast = PowerExampleSaw();
    // Feed 2200 needs 12 x 2200 / (60 x 0.01111) = 39,604 RPM, past the 16-bit limit of 32,767, so
    // row 2 gets 0s and EstimateAvailable reports it missing while rows 0 and 1 stay available.
    fast.General.FeedRate = 2000;
    ASSERT_TRUE(BuildPowerTable(fast, rows, 10));
    EXPECT_EQ(rows[2].RPM, 0);
    EXPECT_EQ(rows[2].RimSpeed, 0);
    EXPECT_EQ(rows[2].HorsePower, 0);
    EXPECT_FALSE(EstimateAvailable(rows[2], 2));
    EXPECT_TRUE(EstimateAvailable(rows[1], 1));
    EXPECT_TRUE(EstimateAvailable(rows[0], 0));
}

// Raising the largest double by 10 percent overflows to infinity; the build stops with false and
// no row is left holding an infinite or NaN feed, power or gullet area.
TEST_F(PowerTableTest, AFeedBeyondTheFloatingRangeEndsTheBuild) {
    SawData s = PowerExampleSaw();
    s.General.FeedRate = std::numeric_limits<double>::max();
    PowerTable rows;
    EXPECT_FALSE(BuildPowerTable(s, rows, 10));
    for (const PowerRow& r : rows)
        EXPECT_TRUE(std::isfinite(r.FeedRate) && std::isfinite(r.HorsePower) && std::isfinite(r.GulletArea));
}

TEST_F(PowerTableTest, LinesOfTheWorkedExample) {
    // With three places, bite 0.01111 shows as 0.011 and power 13.14348 as 13.143.
    Settings().DisplayPlaces = 3;
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(PowerExampleSaw(), rows, 10));
    const std::vector<PowerLine> lines = PowerEstimateLines(rows);
    // Four sets of 14 lines: a title and 13 values each.
    ASSERT_EQ(lines.size(), 4u * 14u);

    const std::pair<double, const char*> titles[] = {{1, "Current Power Requirements"},
                                                     {17, "Power Estimate # 1"},
                                                     {51, "Power Estimate # 2"},
                                                     {67, "Power Estimate # 3"}};
    for (const auto& [line, title] : titles) {
        EXPECT_EQ(LineAt(lines, line).label, QString::fromLatin1(title));
        EXPECT_EQ(LineAt(lines, line).value, QString());
    }
    // The wood name follows a blank and is padded with blanks to 30 characters, 7 + 23.
    const QString redwood = QStringLiteral(" Redwood") + QString(23, QLatin1Char(' '));
    // Each value starts with a blank; a value that differs from set 0 ends in three blanks and an
    // asterisk.
    const std::tuple<double, const char*, QString> expected[] = {
        // Set 0: nothing marked.
        {2, "Diameter:", " 24"},
        {3, "Number of Teeth:", " 60"},
        {4, "Plate Thickness:", " .125"},
        {5, "Tip Kerf:", " .1875"},
        {6, "RPM's:", " 3600"},
        {7, "Rim Speed:", " 22619"},
        {8, "Depth of Cut:", " 2"},
        {9, "Feed Rate:", " 200"},
        {10, "Type of Wood:", redwood},
        {11, "Bite:", " 0.011"},
        {12, "Area Below Tip (Required):", " 0.022"},
        {13, "Gullet Area:", " 0.750"},
        {14, "Horsepower:", " 13.143"},
        // Set 1: more teeth.
        {18, "Diameter:", " 24"},
        {19, "Number of Teeth:", " 66   *"},
        {22, "RPM's:", " 3600"},
        {25, "Feed Rate:", " 220   *"},
        {27, "Bite:", " 0.011"},
        {30, "Horsepower:", " 14.458   *"},
        // Set 2: faster shaft, in the right column level with set 0.
        {53, "Number of Teeth:", " 60"},
        {56, "RPM's:", " 3961   *"},
        {57, "Rim Speed:", " 24888   *"},
        {59, "Feed Rate:", " 220   *"},
        {64, "Horsepower:", " 14.461   *"},
        // Set 3: bigger bite.
        {72, "RPM's:", " 3600"},
        {76, "Type of Wood:", redwood},
        {75, "Feed Rate:", " 220   *"},
        {77, "Bite:", " 0.012   *"},
        {78, "Area Below Tip (Required):", " 0.024   *"},
        {79, "Gullet Area:", " 0.752   *"},
        {80, "Horsepower:", " 14.518   *"},
    };
    for (const auto& [line, label, value] : expected) {
        EXPECT_EQ(LineAt(lines, line).label, QString::fromLatin1(label)) << line;
        EXPECT_EQ(LineAt(lines, line).value, value) << line;
    }
    // Set 0 is the saw itself, so none of its lines is marked.
    for (const PowerLine& l : lines) {
        if (l.line < 15) {
            EXPECT_FALSE(l.value.contains(QLatin1Char('*'))) << l.line;
        }
    }
}

TEST_F(PowerTableTest, APlaceForEveryLine) {
    EXPECT_EQ(PlaceOfPowerLine(1), (PowerLinePlace{200, 2200, 240}));
    EXPECT_EQ(PlaceOfPowerLine(14), (PowerLinePlace{200, 2200, 3360}));
    EXPECT_EQ(PlaceOfPowerLine(17), (PowerLinePlace{200, 2200, 4080}));
    EXPECT_EQ(PlaceOfPowerLine(51), (PowerLinePlace{4100, 6100, 240}));
    EXPECT_EQ(PlaceOfPowerLine(80), (PowerLinePlace{4100, 6100, 7200}));
}

// Row 2's overflow turns all 13 value lines of estimate 2 into " N/A" while its title stays.
TEST_F(PowerTableTest, AnEstimateThatOverflowsReadsNotAvailable) {
    SawData s = PowerExampleSaw();
    s.General.FeedRate = 2000; // needs 39,604 RPM
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(s, rows, 10));
    const std::vector<PowerLine> lines = PowerEstimateLines(rows);
    EXPECT_EQ(LineAt(lines, 51).label, QStringLiteral("Power Estimate # 2"));
    for (double line = 52; line <= 64; ++line)
        EXPECT_EQ(LineAt(lines, line).value, QStringLiteral(" N/A")) << line;
    // The other estimates are computed.
    EXPECT_EQ(LineAt(lines, 19).value, QStringLiteral(" 660   *"));
    EXPECT_EQ(LineAt(lines, 75).value, QStringLiteral(" 2200   *"));

    // Teeth beyond 16 bits for row 1.
    s.General.FeedRate = 200000;
    // Feed 220,000 needs about 66,007 teeth, past 32,767, so every value of estimate 1 reads N/A.
    ASSERT_TRUE(BuildPowerTable(s, rows, 10));
    const std::vector<PowerLine> many = PowerEstimateLines(rows);
    for (double line = 18; line <= 30; ++line)
        EXPECT_EQ(LineAt(many, line).value, QStringLiteral(" N/A")) << line;
}

// Row 0's count sets how many sets are drawn, capped at four: 1000, 1e300 or infinity still gives
// 4 sets, while 0, a negative count or NaN gives none.
TEST_F(PowerTableTest, TheLinesNeverRunPastTheCasesOfATable) {
    PowerTable rows;
    ASSERT_TRUE(BuildPowerTable(PowerExampleSaw(), rows, 10));
    for (double count : {1000.0, 1e300, std::numeric_limits<double>::infinity()}) {
        rows[0].RowCount = count;
        EXPECT_EQ(PowerEstimateLines(rows).size(), 4u * 14u) << count;
    }
    for (double count : {-3.0, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        rows[0].RowCount = count;
        EXPECT_TRUE(PowerEstimateLines(rows).empty()) << count;
    }
    rows[0].RowCount = 4;
    // A span of two rows gives two sets even though row 0 still says 4.
    EXPECT_EQ(PowerEstimateLines(std::span<const PowerRow>(rows.data(), 2)).size(), 2u * 14u);
}

// The percent is set into the fixed sentence as given.
TEST_F(PowerTableTest, Heading) {
    EXPECT_EQ(PowerEstimateHeading(10),
              QStringLiteral("Power estimates based on increasing feedrate by 10 percent."));
    EXPECT_EQ(PowerEstimateHeading(5),
              QStringLiteral("Power estimates based on increasing feedrate by 5 percent."));
}
