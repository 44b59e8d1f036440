// The variable-pitch editor's working values: limits, pattern list, balancing, conversions,
// depths and the block written back into the saw.
#include "geometry/VariablePitchModel.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/GulletArea.h"
#include "geometry/ToothDesign.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace vantrel;
using Row = VariablePitchModel::RowState;

namespace {

class VariablePitchModelTest : public ::testing::Test {
protected:
    vantrel::testing::FakePlatform platform;
    void SetUp() override {
        Settings().DecimalPlaces = 5;
        Settings().DisplayPlaces = 3;
    }

    // Gullets 1 in deep, well below the 0.54 in the gullet alone reaches, so depths can vary
    // both ways.
    static SawData saw(int teeth) {
        SawData s = vantrel::testing::WorkedExampleSaw(RoundBack);
        s.NumTeeth = static_cast<std::int16_t>(teeth);
        s.HasTooth = kOn;
        s.GulletDepth = 1;
        return s;
    }

    // A model on a saw of `teeth` with the pattern of segment size k chosen.
    static VariablePitchModel withPattern(int teeth, int k) {
        VariablePitchModel m;
        m.Load(saw(teeth));
        for (int i = 0; i < static_cast<int>(m.PatternList.size()); ++i)
            if (VariablePitchModel::PatternSize(m.PatternList[static_cast<std::size_t>(i)]) == k)
                m.ChoosePattern(i);
        EXPECT_EQ(m.SegmentSize, k);
        return m;
    }
};

double segmentSum(const VariablePitchModel& m) {
    double sum = 0;
    for (int i = 0; i < m.SegmentSize; ++i)
        sum += m.ToothAngle[static_cast<std::size_t>(i)];
    return sum;
}

TEST_F(VariablePitchModelTest, TwentyFiveTeethWorkedExample) {
    VariablePitchModel m = withPattern(25, 5);
    EXPECT_DOUBLE_EQ(m.AverageAngle, 14.4);
    EXPECT_DOUBLE_EQ(m.MinAngle, 9.5904);
    EXPECT_DOUBLE_EQ(m.MaxAngle, 19.2096);
    EXPECT_DOUBLE_EQ(m.SegmentSpan, 72);
    EXPECT_EQ(m.SegmentCount, 5);

    m.EnterToothAngle(0, 19.2);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], 19.2);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], 9.6);

    // Rows 0 and 1 tie at 19.2: the lower row gives the missing 4.7904.
    m.EnterToothAngle(1, 19.2);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], 14.4096);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], 19.2);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], 9.5904);
    EXPECT_NEAR(segmentSum(m), 72, 1e-9);

    // The row just edited can itself be the one that gives: 25 is held at 19.2096, which
    // leaves the last tooth 4.8096 short, and row 2 is then the largest angle.
    m.EnterToothAngle(2, 25);
    EXPECT_DOUBLE_EQ(m.ToothAngle[2], 14.4);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], 9.5904);
    EXPECT_NEAR(segmentSum(m), 72, 1e-9);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(m.ToothAngle[static_cast<std::size_t>(i)], m.MinAngle) << i;
        EXPECT_LE(m.ToothAngle[static_cast<std::size_t>(i)], m.MaxAngle) << i;
    }
}

TEST_F(VariablePitchModelTest, TypedAngleIsHeldAtItsLimit) {
    VariablePitchModel m = withPattern(25, 5);
    m.EnterToothAngle(0, 25);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], 19.2096);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], 9.5904);
    m.EnterToothAngle(1, -3);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], 9.5904);
    EXPECT_NEAR(segmentSum(m), 72, 1e-9);
}

TEST_F(VariablePitchModelTest, TwentyFourTeethOpensEvenWithThreeToothSegment) {
    SawData s = saw(24);
    s.Diameter = 24;
    s.TipClearance = 0.0625;
    VariablePitchModel m;
    ASSERT_TRUE(m.Load(s));
    EXPECT_DOUBLE_EQ(m.TipCircumference, 75.20187);
    EXPECT_DOUBLE_EQ(m.AverageSpace, 3.13341);
    // The share of the circle is rounded first: 0.04166 x 75.20187.
    EXPECT_DOUBLE_EQ(m.ToothSpace(0), 3.13291);

    EXPECT_EQ(m.PatternList, (std::vector<QString>{"None", " 3 Teeth", " 4 Teeth"}));
    EXPECT_EQ(m.PatternIndex, 1);
    EXPECT_EQ(m.SegmentSize, 3);
    const Row expected[] = {Row::Editable, Row::Editable, Row::Last, Row::Hidden, Row::Hidden};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.RowStateOf(i), expected[i]) << i;
        EXPECT_DOUBLE_EQ(m.ToothAngle[static_cast<std::size_t>(i)], 15) << i;
        EXPECT_DOUBLE_EQ(m.ToothDepth[static_cast<std::size_t>(i)], m.AverageDepth) << i;
    }

    m.StoreVariableData();
    const SawGeneralData& g = m.Saw().General;
    EXPECT_EQ(g.VariablePitch, kOn);
    EXPECT_EQ(g.TeethPerSegment, 3);
    EXPECT_DOUBLE_EQ(g.SegmentAngle[0] + g.SegmentAngle[1] + g.SegmentAngle[2], 45);
    EXPECT_EQ(g.VariableDepth, kOff);
}

TEST_F(VariablePitchModelTest, PatternListAndSelection) {
    struct Case {
        int teeth;
        Flag16 variablePitch;
        int storedSize;
        std::vector<QString> list;
        int selected;
        int size;
    };
    const Case cases[] = {
        {14, kOff, 0, {"None"}, -1, 0},
        {14, kOn, 3, {"None"}, 0, 0},
        {30, kOff, 0, {"None", " 3 Teeth", " 5 Teeth"}, 1, 3},
        {24, kOn, 4, {"None", " 3 Teeth", " 4 Teeth"}, 2, 4},
        // A stored size the list does not offer opens with the last entry.
        {15, kOn, 4, {"None", " 3 Teeth", " 5 Teeth"}, 2, 5},
        {60, kOn, 0, {"None", " 3 Teeth", " 4 Teeth", " 5 Teeth"}, 0, 0},
        {20, kOff, 0, {"None", " 4 Teeth", " 5 Teeth"}, 1, 4},
    };
    for (const Case& c : cases) {
        SawData s = saw(c.teeth);
        s.General.VariablePitch = c.variablePitch;
        s.General.TeethPerSegment = static_cast<std::int16_t>(c.storedSize);
        VariablePitchModel m;
        m.Load(s);
        EXPECT_EQ(m.PatternList, c.list) << c.teeth;
        EXPECT_EQ(m.PatternIndex, c.selected) << c.teeth;
        EXPECT_EQ(m.SegmentSize, c.size) << c.teeth;
    }
}

TEST_F(VariablePitchModelTest, OpeningTakesStoredRowsUnbalanced) {
    SawData s = saw(25);
    SawGeneralData& g = s.General;
    g.VariablePitch = kOn;
    g.TeethPerSegment = 5;
    g.VariableDepth = kOn;
    g.SegmentAngle = {16, 12, 15, 14, 10, 0, 0};
    g.SegmentDepth = {0.5, 0, -1, std::numeric_limits<double>::quiet_NaN(), 0.6, 0, 0};
    g.SegmentAngle[2] = std::numeric_limits<double>::infinity();
    VariablePitchModel m;
    ASSERT_TRUE(m.Load(s));
    EXPECT_EQ(m.UseVariableDepth, kOn);
    // The plain design set the gullet depth; the record's own flag comes back.
    EXPECT_DOUBLE_EQ(m.AverageDepth, m.Saw().GulletDepth);
    EXPECT_GT(m.AverageDepth, 0);
    EXPECT_EQ(m.Saw().General.VariableDepth, kOn);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], 16);
    EXPECT_DOUBLE_EQ(m.ToothAngle[2], m.AverageAngle);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], 10); // not balanced on opening
    // A stored depth shallower than the gullet itself reaches opens raised to what is drawn.
    EXPECT_GT(m.MinDepth, 0.5);
    EXPECT_DOUBLE_EQ(m.ToothDepth[0], m.MinDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[1], m.AverageDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[2], m.AverageDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[3], m.AverageDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[4], 0.6);
}

TEST_F(VariablePitchModelTest, NonNumbersOfAFileNeverReachTheStoredBlock) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SawData s = saw(24);
    s.MinimumDepth = nan;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 4;
    s.General.VariableDepth = kOn;
    s.General.SegmentAngle.fill(nan);
    s.General.SegmentDepth.fill(std::numeric_limits<double>::infinity());
    VariablePitchModel m;
    ASSERT_TRUE(m.Load(s));
    // The stored minimum is no number: the gullet's own depth is the least one.
    EXPECT_TRUE(std::isfinite(m.MinDepth));
    EXPECT_GT(m.MinDepth, 0);
    m.EnterToothAngle(0, 17);
    m.StoreVariableData();
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(std::isfinite(m.Saw().General.SegmentAngle[static_cast<std::size_t>(i)])) << i;
        EXPECT_TRUE(std::isfinite(m.Saw().General.SegmentDepth[static_cast<std::size_t>(i)])) << i;
    }
}

TEST_F(VariablePitchModelTest, BalanceEndsBalancedOrAtItsPassCap) {
    VariablePitchModel m = withPattern(24, 4);
    m.ToothAngle = {m.MinAngle, m.MinAngle, m.MinAngle, 0, 0, 0, 0, 0};
    EXPECT_LE(m.BalanceSegment(), 3);
    EXPECT_NEAR(segmentSum(m), m.SegmentSpan, 1e-9);
    EXPECT_DOUBLE_EQ(m.ToothAngle[3], m.MaxAngle);

    // Limits that no last tooth can meet: the balance still ends, after its capped passes.
    m.MaxAngle = m.MinAngle - 1;
    EXPECT_EQ(m.BalanceSegment(), VariablePitchModel::kBalancePassCap + 2);
}

TEST_F(VariablePitchModelTest, TakeAndAddPickTheLowerRowOnATie) {
    VariablePitchModel m = withPattern(25, 5);
    struct Case {
        std::array<double, 4> angles;
        bool take;
        int row;
    };
    const Case cases[] = {
        {{15, 15, 15, 15}, true, 0},  {{14, 16, 16, 12}, true, 1},  {{14, 15, 16, 16}, true, 2},
        {{15, 15, 15, 15}, false, 0}, {{16, 12, 12, 17}, false, 1}, {{16, 15, 12, 12}, false, 2},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            m.ToothAngle[static_cast<std::size_t>(i)] = c.angles[static_cast<std::size_t>(i)];
        const double before = c.angles[static_cast<std::size_t>(c.row)];
        const int row = c.take ? m.TakeFromLargestAngle(1) : m.AddToSmallestAngle(1);
        EXPECT_EQ(row, c.row);
        EXPECT_DOUBLE_EQ(m.ToothAngle[static_cast<std::size_t>(row)], before + (c.take ? -1 : 1));
    }
    // The taken or added angle stays within the limits.
    m.ToothAngle = {10, 15, 13, 12, 0, 0, 0, 0};
    EXPECT_EQ(m.TakeFromLargestAngle(10), 1);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], m.MinAngle);
    m.ToothAngle = {19, 19, 19, 19, 0, 0, 0, 0};
    m.AddToSmallestAngle(5);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], m.MaxAngle);
}

TEST_F(VariablePitchModelTest, SpacesAndAnglesConvert) {
    VariablePitchModel m = withPattern(24, 3);
    // A space past its limit gives the angle of the limit, held within the angle limits
    // (here the rounded conversion of the least space lands 0.00001 below the least angle).
    m.EnterToothSpace(0, 100);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0],
                     std::min(m.MaxAngle, RoundDecimals(m.MaxSpace / m.AverageSpace * m.AverageAngle, 5)));
    m.EnterToothSpace(0, 0);
    EXPECT_DOUBLE_EQ(RoundDecimals(m.MinSpace / m.AverageSpace * m.AverageAngle, 5), 9.98999);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], m.MinAngle);
    // The space shown rounds the share of the circle to DecimalPlaces first, which may move
    // it by up to a hundred-thousandth of the tip circle.
    for (double space : {2.0, 2.5, m.AverageSpace, 3.3}) {
        m.EnterToothSpace(1, space);
        EXPECT_NEAR(m.ToothSpace(1), space, 1e-5 * m.TipCircumference) << space;
        EXPECT_NEAR(segmentSum(m), m.SegmentSpan, 1e-9) << space;
    }
}

// The least depth the window offers is the depth the outline draws for the shallowest tooth:
// the gullet as the design puts it before a depth moves it. A typed depth below it is held there,
// so the window, the file and the drawing give each tooth one depth.
TEST_F(VariablePitchModelTest, TheLeastDepthIsTheOneTheOutlineDraws) {
    SawData s = saw(25);
    VariablePitchModel m;
    ASSERT_TRUE(m.Load(s));
    SawData natural = s;
    natural.General.VariableDepth = kOn;
    ToothGeometry unmoved;
    CalculateTooth(natural, unmoved);
    EXPECT_DOUBLE_EQ(m.MinDepth, MinGulletDepth(natural, unmoved));
    EXPECT_NEAR(m.MinDepth, 0.54356, 1e-5);
    m.SetVariableDepth(true);
    m.EnterToothDepth(0, 0.404);
    EXPECT_DOUBLE_EQ(m.ToothDepth[0], m.MinDepth);
}

TEST_F(VariablePitchModelTest, DepthsFollowAnglesWithinTheirLimits) {
    VariablePitchModel m = withPattern(25, 5);
    const double avg = m.AverageDepth;
    ASSERT_GT(avg, 0);
    EXPECT_DOUBLE_EQ(m.MaxDepth, RoundDecimals(m.MaxAngle / m.AverageAngle * avg * 1.2, 5));

    // Off: a typed depth gives way to the plain depth.
    m.EnterToothDepth(0, avg / 2);
    EXPECT_DOUBLE_EQ(m.ToothDepth[0], avg);

    m.SetVariableDepth(true);
    m.EnterToothAngle(0, 19.2);
    EXPECT_DOUBLE_EQ(m.ToothDepth[0], RoundDecimals(19.2 / 14.4 * avg, 5));
    EXPECT_DOUBLE_EQ(m.ToothDepth[4], RoundDecimals(9.6 / 14.4 * avg, 5));
    m.EnterToothDepth(1, 100);
    EXPECT_DOUBLE_EQ(m.ToothDepth[1], m.MaxDepth);
    m.EnterToothDepth(1, -3);
    EXPECT_DOUBLE_EQ(m.ToothDepth[1], m.MinDepth);
    // A later change of the row's angle replaces the typed depth.
    m.StepToothAngle(1, true);
    EXPECT_DOUBLE_EQ(m.ToothDepth[1], m.DepthForAngle(m.ToothAngle[1]));

    // The depth for an angle is held within the limits.
    m.MinDepth = avg;
    EXPECT_DOUBLE_EQ(m.DepthForAngle(m.MinAngle), avg);
    EXPECT_DOUBLE_EQ(m.DepthForAngle(1000), m.MaxDepth);

    m.SetVariableDepth(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(m.ToothDepth[static_cast<std::size_t>(i)], avg) << i;
}

TEST_F(VariablePitchModelTest, UpAndDownStopAtTheLimits) {
    VariablePitchModel m = withPattern(24, 3);
    m.EnterToothAngle(0, m.MaxAngle);
    m.StepToothAngle(0, true);
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], m.MaxAngle);
    EXPECT_NEAR(segmentSum(m), 45, 1e-9);
    m.EnterToothAngle(1, m.MinAngle);
    m.StepToothAngle(1, false);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], m.MinAngle);
    EXPECT_NEAR(segmentSum(m), 45, 1e-9);
    m.StepToothAngle(1, true);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], RoundDecimals(m.MinAngle + 0.1, 5));
    // The last row and hidden rows have no buttons.
    const auto before = m.ToothAngle;
    m.StepToothAngle(2, true);
    m.StepToothAngle(3, true);
    EXPECT_EQ(m.ToothAngle, before);
}

TEST_F(VariablePitchModelTest, StoreWithoutPatternWritesTheEvenBlock) {
    for (int teeth : {14, 24}) {
        VariablePitchModel m = withPattern(teeth, 0);
        if (teeth == 24)
            m.ChoosePattern(0); // "None" after a pattern
        m.StoreVariableData();
        const SawGeneralData& g = m.Saw().General;
        EXPECT_EQ(g.VariablePitch, kOff) << teeth;
        EXPECT_EQ(g.TeethPerSegment, 0) << teeth;
        EXPECT_EQ(g.VariableDepth, kOff) << teeth;
        for (int i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(g.SegmentAngle[static_cast<std::size_t>(i)], m.AverageAngle) << teeth;
            EXPECT_DOUBLE_EQ(g.SegmentDepth[static_cast<std::size_t>(i)], m.AverageDepth) << teeth;
        }
    }
}

TEST_F(VariablePitchModelTest, NoneResetsEveryAngleAndHidesEveryRow) {
    VariablePitchModel m = withPattern(60, 5);
    m.SetVariableDepth(true);
    m.EnterToothAngle(0, 7);
    m.ChoosePattern(0);
    EXPECT_EQ(m.SegmentSize, 0);
    EXPECT_EQ(m.UseVariableDepth, kOn); // the tick stays
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.RowStateOf(i), Row::Hidden);
        EXPECT_DOUBLE_EQ(m.ToothAngle[static_cast<std::size_t>(i)], m.AverageAngle);
    }
}

TEST_F(VariablePitchModelTest, StoreWithPatternKeepsStaleRows) {
    VariablePitchModel m = withPattern(60, 5);
    m.SetVariableDepth(true);
    m.EnterToothAngle(3, 7.5);
    m.EnterToothAngle(0, 4);
    const double row3 = m.ToothAngle[3];
    const double row4 = m.ToothAngle[4];
    const double depth4 = m.ToothDepth[4];
    m.ChoosePattern(1); // three teeth: rows 3 and 4 are no longer part of the segment
    EXPECT_EQ(m.SegmentSize, 3);
    EXPECT_EQ(m.SegmentSpan, 18);
    m.StoreVariableData();
    const SawGeneralData& g = m.Saw().General;
    EXPECT_EQ(g.VariablePitch, kOn);
    EXPECT_EQ(g.TeethPerSegment, 3);
    EXPECT_EQ(g.VariableDepth, kOn);
    EXPECT_NEAR(g.SegmentAngle[0] + g.SegmentAngle[1] + g.SegmentAngle[2], 18, 1e-9);
    EXPECT_DOUBLE_EQ(g.SegmentAngle[3], row3);
    EXPECT_DOUBLE_EQ(g.SegmentAngle[4], row4);
    EXPECT_DOUBLE_EQ(g.SegmentDepth[4], depth4);
    EXPECT_EQ(g.SegmentAngle[5], 0);
    EXPECT_EQ(g.SegmentAngle[6], 0);
    EXPECT_EQ(g.SegmentDepth[5], 0);
    EXPECT_EQ(g.SegmentDepth[6], 0);
}

// Random edits through every entry of the window, on several blades and patterns: the stored
// segment always closes its span and every stored angle and depth keeps its limits.
TEST_F(VariablePitchModelTest, StoredSegmentClosesWithinLimits) {
    std::mt19937 random(22);
    for (int teeth : {12, 15, 24, 25, 36, 60, 100, 120, 240}) {
        for (int k : {3, 4, 5}) {
            if (teeth % k != 0)
                continue;
            VariablePitchModel m = withPattern(teeth, k);
            std::uniform_real_distribution<double> angle(m.MinAngle * 0.5, m.MaxAngle * 1.5);
            std::uniform_real_distribution<double> space(m.MinSpace * 0.5, m.MaxSpace * 1.5);
            for (int step = 0; step < 60; ++step) {
                const int row = static_cast<int>(random() % static_cast<unsigned>(k - 1));
                switch (random() % 5) {
                case 0:
                    m.EnterToothAngle(row, angle(random));
                    break;
                case 1:
                    m.EnterToothSpace(row, space(random));
                    break;
                case 2:
                    m.StepToothAngle(row, random() % 2 == 0);
                    break;
                case 3:
                    m.SetVariableDepth(random() % 2 == 0);
                    break;
                default:
                    m.EnterToothDepth(row, m.MaxDepth * 2 * (random() % 100) / 100.0);
                    break;
                }
                m.StoreVariableData();
                const SawGeneralData& g = m.Saw().General;
                double sum = 0;
                for (int i = 0; i < k; ++i) {
                    const double a = g.SegmentAngle[static_cast<std::size_t>(i)];
                    const double d = g.SegmentDepth[static_cast<std::size_t>(i)];
                    sum += a;
                    EXPECT_GE(a, m.MinAngle) << teeth << "/" << k << " row " << i;
                    EXPECT_LE(a, m.MaxAngle) << teeth << "/" << k << " row " << i;
                    EXPECT_GE(d, m.MinDepth) << teeth << "/" << k << " row " << i;
                    EXPECT_LE(d, m.MaxDepth) << teeth << "/" << k << " row " << i;
                }
                EXPECT_NEAR(sum, m.SegmentSpan, 1e-5 * k) << teeth << "/" << k;
            }
        }
    }
}

// A stored angle or depth outside what the window allows opens as the window's reset value,
// as a non-finite one does: 40 teeth, four to a segment, a third angle of -1e305 opens as the
// even 9 degrees and the stored segment adds up to its 36 degrees.
TEST_F(VariablePitchModelTest, StoredValuesOutsideTheLimitsOpenAsTheResetValues) {
    SawData s = saw(40);
    SawGeneralData& g = s.General;
    g.VariablePitch = kOn;
    g.TeethPerSegment = 4;
    g.VariableDepth = kOn;
    g.SegmentAngle = {9, 9, -1e305, 9, 0, 0, 0};
    VariablePitchModel m;
    ASSERT_TRUE(m.Load(s));
    EXPECT_DOUBLE_EQ(m.ToothAngle[2], m.AverageAngle);
    const double depth = (m.MinDepth + m.MaxDepth) / 2;
    g.SegmentAngle = {m.MinAngle, m.MaxAngle, m.MaxAngle + 0.01, m.MinAngle - 0.01, 1e305, 0, 0};
    g.SegmentDepth = {depth, m.MaxDepth + 0.01, 1e305, m.MinDepth - 0.01, depth, 0, 0};
    ASSERT_TRUE(m.Load(s));
    // Values at their limits open as they are; beyond them, as the reset values, but for a
    // depth below the least, which opens at the least depth, as the outline draws it.
    EXPECT_DOUBLE_EQ(m.ToothAngle[0], m.MinAngle);
    EXPECT_DOUBLE_EQ(m.ToothAngle[1], m.MaxAngle);
    EXPECT_DOUBLE_EQ(m.ToothAngle[2], m.AverageAngle);
    EXPECT_DOUBLE_EQ(m.ToothAngle[3], m.AverageAngle);
    EXPECT_DOUBLE_EQ(m.ToothAngle[4], m.AverageAngle);
    EXPECT_DOUBLE_EQ(m.ToothDepth[0], depth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[1], m.AverageDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[2], m.AverageDepth);
    EXPECT_DOUBLE_EQ(m.ToothDepth[3], m.MinDepth);
    g.SegmentAngle = {9, 9, -1e305, 9, 0, 0, 0};
    ASSERT_TRUE(m.Load(s));
    m.StoreVariableData();
    EXPECT_NEAR(segmentSum(m), 36, 1e-9);
    double stored = 0;
    for (int i = 0; i < 4; ++i)
        stored += m.Saw().General.SegmentAngle[static_cast<std::size_t>(i)];
    EXPECT_NEAR(stored, 36, 1e-9);
}

// Random stored segments, of any size and any values a file may hold, opened, given a few
// entries and stored: every stored segment adds up to its span, each angle and depth within
// the window's limits (a depth the even one when the limits leave it out), none non-finite.
TEST_F(VariablePitchModelTest, EveryStoredSegmentAddsUp) {
    std::mt19937 random(39);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double odd[] = {-1e305, 1e305, -inf, inf, nan, 0, -9, 1e-300, 360, 720, 7.5, 9, 12.5};
    for (int n = 0; n < 3000; ++n) {
        const int teeth = std::vector<int>{12, 15, 24, 25, 36, 40, 60, 100, 120, 240}[random() % 10];
        SawData s = saw(teeth);
        SawGeneralData& g = s.General;
        g.VariablePitch = random() % 4 == 0 ? kOff : kOn;
        g.VariableDepth = random() % 2 == 0 ? kOff : kOn;
        g.TeethPerSegment = static_cast<std::int16_t>(static_cast<int>(random() % 9) - 1);
        const double even = 360.0 / teeth;
        for (std::size_t i = 0; i < g.SegmentAngle.size(); ++i) {
            g.SegmentAngle[i] = random() % 3 == 0 ? odd[random() % std::size(odd)]
                                                  : even * (0.5 + (random() % 1000) / 1000.0);
            g.SegmentDepth[i] =
                random() % 3 == 0 ? odd[random() % std::size(odd)] : (random() % 1000) / 1000.0;
        }
        VariablePitchModel m;
        ASSERT_TRUE(m.Load(s));
        const int k = m.SegmentSize;
        for (int step = static_cast<int>(random() % 4); step > 0 && k > 1; --step) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(k - 1));
            switch (random() % 4) {
            case 0:
                m.EnterToothAngle(row, odd[random() % std::size(odd)]);
                break;
            case 1:
                m.EnterToothSpace(row, odd[random() % std::size(odd)]);
                break;
            case 2:
                m.StepToothAngle(row, random() % 2 == 0);
                break;
            default:
                m.EnterToothDepth(row, odd[random() % std::size(odd)]);
                break;
            }
        }
        m.StoreVariableData();
        const SawGeneralData& out = m.Saw().General;
        for (std::size_t i = 0; i < out.SegmentAngle.size(); ++i) {
            ASSERT_TRUE(std::isfinite(out.SegmentAngle[i])) << n;
            ASSERT_TRUE(std::isfinite(out.SegmentDepth[i])) << n;
        }
        if (k == 0)
            continue;
        double sum = 0;
        for (int i = 0; i < k; ++i) {
            const double a = out.SegmentAngle[static_cast<std::size_t>(i)];
            const double d = out.SegmentDepth[static_cast<std::size_t>(i)];
            sum += a;
            EXPECT_GE(a, m.MinAngle) << n << " row " << i;
            EXPECT_LE(a, m.MaxAngle) << n << " row " << i;
            EXPECT_TRUE((d >= m.MinDepth && d <= m.MaxDepth) || d == m.AverageDepth) << n << " row " << i;
        }
        ASSERT_NEAR(sum, m.SegmentSpan, 1e-5 * k) << n << ": " << teeth << " teeth, " << k << " to a segment";
    }
}

TEST_F(VariablePitchModelTest, SawsWithoutTeethAreRefused) {
    for (int teeth : {0, -24}) {
        SawData s = saw(teeth);
        s.General.VariablePitch = kOn;
        s.General.TeethPerSegment = 3;
        s.General.SegmentAngle.fill(12);
        VariablePitchModel m;
        EXPECT_FALSE(m.Load(s)) << teeth;
        EXPECT_FALSE(m.Usable());
        EXPECT_EQ(m.PatternList, std::vector<QString>{"None"});
        EXPECT_EQ(m.SegmentSize, 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(m.RowStateOf(i), Row::Hidden);
        m.ChoosePattern(0);
        m.EnterToothAngle(0, 12);
        m.SetVariableDepth(true);
        EXPECT_EQ(m.BalanceSegment(), 0);
        m.StoreVariableData();
        EXPECT_EQ(m.Saw().General, s.General) << teeth;
        for (double v : m.ToothAngle)
            EXPECT_TRUE(std::isfinite(v));
        for (double v : m.ToothDepth)
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(VariablePitchModelTest, TouchedRowsNameTheBoxesToRewrite) {
    VariablePitchModel m = withPattern(25, 5);
    m.TakeAngleRows();
    m.TakeDepthRows();
    m.EnterToothAngle(0, 19.2);
    EXPECT_EQ(m.TakeAngleRows(), 0b10001u);
    EXPECT_EQ(m.TakeDepthRows(), 0b10001u);
    EXPECT_EQ(m.TakeAngleRows(), 0u);
    // The second entry also moves row 0, which gives the missing angle.
    m.EnterToothAngle(1, 19.2);
    EXPECT_EQ(m.TakeAngleRows(), 0b10011u);
    m.SetVariableDepth(true);
    m.EnterToothDepth(2, 0.1);
    EXPECT_EQ(m.TakeAngleRows(), 0u);
    EXPECT_EQ(m.TakeDepthRows(), 0b11111u);
}

} // namespace
