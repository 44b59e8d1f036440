// The standard lobe and involute splines: the tables, the recognition windows and the limits.
#include "features/bore/BoreSplines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

// Lobe sets only the sizes that lobe recognition reads. The default number 0 lies outside the
// table's numbers 1 to 4.
BoreData Lobe(int lobes, double major, double lobe, int number = 0) {
    BoreData b;
    b.NumLobes = static_cast<std::int16_t>(lobes);
    b.MajorDiameter = major;
    b.LobeDiameter = lobe;
    b.SplineNumber = static_cast<std::int16_t>(number);
    return b;
}

// Numbers 1 to 4 get their standard major, minor and lobe count, plus lobe diameter 0.53, while
// BoreDiameter is left as it was. The list and box texts differ only for number 3.
TEST(LobeSplines, EachNumberGivesItsStandardSizesExactly) {
    const struct {
        int number;
        double major, minor;
        int lobes;
        const char* list;
        const char* box;
    } rows[] = {{1, 5.0, 4.5, 20, "#2", "#2"},
                {2, 6.0, 5.5, 25, "#3", "#3"},
                {3, 7.0, 6.5, 30, "#3 1/2", "#3.5"},
                {4, 8.0, 7.5, 34, "#4", "#4"}};
    for (const auto& r : rows) {
        BoreData b;
        b.SplineNumber = static_cast<std::int16_t>(r.number);
        b.BoreDiameter = 3;
        ASSERT_TRUE(SetLobeSplineSize(b));
        EXPECT_EQ(b.MajorDiameter, r.major);
        EXPECT_EQ(b.MinorDiameter, r.minor);
        EXPECT_EQ(b.LobeDiameter, 0.53);
        EXPECT_EQ(b.NumLobes, r.lobes);
        EXPECT_EQ(b.BoreDiameter, 3.0);
        EXPECT_STREQ(LobeSplineOf(r.number)->listText, r.list);
        EXPECT_STREQ(LobeSplineOf(r.number)->boxText, r.box);
        EXPECT_EQ(LobeSplineNumberOfListText(QString::fromLatin1(r.list)), r.number);
        // Every standard spline is recognised again from its own sizes.
        BoreData again = b;
        again.SplineNumber = 0;
        EXPECT_EQ(MatchLobeSplineNumber(again), r.number);
    }
    // For a number outside 1 to 4, SetLobeSplineSize returns false and leaves the major diameter
    // untouched.
    for (int number : {0, 5, -1}) {
        BoreData b;
        b.SplineNumber = static_cast<std::int16_t>(number);
        b.MajorDiameter = 9;
        EXPECT_FALSE(SetLobeSplineSize(b));
        EXPECT_EQ(b.MajorDiameter, 9.0);
    }
    // Lookup goes by list text only, so the box text "#3.5" finds nothing.
    EXPECT_FALSE(LobeSplineNumberOfListText(QStringLiteral("#3.5")));
}

// For 30 lobes, a major of 7.34 matches but 7.35 does not. The lobe count must equal the table's.
// Lobe diameters 0.5 and 0.53 pass, but 0.45 and 0.6 fail. A NaN major never matches.
TEST(LobeSplines, RecognitionWindowsAreOpenAndChangeNoSize) {
    const struct {
        BoreData bore;
        std::optional<int> match;
    } cases[] = {
        {Lobe(30, 7.34, 0.53), 3},
        {Lobe(30, 7.3, 0.5), 3},
        {Lobe(30, 7.35, 0.53), std::nullopt}, // the bound itself
        {Lobe(30, 6.75, 0.53), std::nullopt},
        {Lobe(34, 7.34, 0.53), std::nullopt},
        {Lobe(20, 5.25, 0.53), std::nullopt},
        {Lobe(25, 6.0, 0.45), std::nullopt},
        {Lobe(25, 6.0, 0.6), std::nullopt},
        {Lobe(25, 6.0, 0.53), 2},
        {Lobe(21, 5.0, 0.53, 4), std::nullopt},
        {Lobe(25, std::numeric_limits<double>::quiet_NaN(), 0.53, 1), std::nullopt},
    };
    for (const auto& c : cases) {
        BoreData b = c.bore;
        b.MinorDiameter = 1.25; // plays no part
        EXPECT_EQ(MatchLobeSplineNumber(b), c.match) << c.bore.NumLobes << " " << c.bore.MajorDiameter;
        // On a match SplineNumber is overwritten with it. With no match, an earlier number such as
        // 4 or 1 is left as it was.
        EXPECT_EQ(b.SplineNumber, c.match ? *c.match : c.bore.SplineNumber);
        EXPECT_EQ(b.MinorDiameter, 1.25);
        EXPECT_EQ(b.NumLobes, c.bore.NumLobes);
    }
}

// A new major or minor diameter: the minor one is held first, then the spline recognised.
TEST(LobeSplines, SettlingHoldsTheMinorDiameterThenRecognises) {
    // With major 8.0 and lobe 0.53, the band runs from 8.0 − 1.25×0.53 = 7.3375 up to 8.0 −
    // 0.75×0.53 = 7.6025. When either diameter is 0, nothing is held, as the last row's 4.5 shows.
    const struct {
        int lobes;
        double major, minor;
        double heldMinor;
        std::optional<int> match;
    } cases[] = {
        {34, 8.0, 7.9, 7.6025, 4},            // above the band: held 0.75 lobe diameters below
        {34, 8.0, 7.0, 7.3375, 4},            // below the band: 1.25 lobe diameters below
        {34, 8.0, 7.5, 7.5, 4},               // inside: kept
        {34, 8.0, 0.0, 0.0, 4},               // no minor yet: nothing held, still recognised
        {33, 8.0, 7.9, 7.6025, std::nullopt}, // held, but no standard spline
        {20, 0.0, 4.5, 4.5, std::nullopt},
    };
    for (const auto& c : cases) {
        BoreData b = Lobe(c.lobes, c.major, 0.53);
        b.MinorDiameter = c.minor;
        EXPECT_EQ(SettleLobeDiameters(b), c.match) << c.lobes << " " << c.minor;
        EXPECT_NEAR(b.MinorDiameter, c.heldMinor, 1e-9) << c.lobes << " " << c.minor;
        // A failed recognition leaves SplineNumber at the 0 that Lobe gave it.
        EXPECT_EQ(b.SplineNumber, c.match.value_or(0));
        EXPECT_EQ(b.MajorDiameter, c.major);
    }
}

// The list texts are the tables' own.
TEST(BoreSplines, ListTextsFollowTheTables) {
    // Entry n−1 of each text array belongs to number or size n, and each involute text maps back
    // to its size.
    for (int n = 1; n <= 4; ++n)
        EXPECT_STREQ(kLobeSplineListTexts[std::size_t(n - 1)], LobeSplineOf(n)->listText);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_STREQ(kInvoluteSizeTexts[std::size_t(k - 1)], InvoluteSplineOf(k)->text);
        EXPECT_EQ(InvoluteSizeOfText(QString::fromLatin1(kInvoluteSizeTexts[std::size_t(k - 1)])), k);
    }
}

TEST(InvoluteSplines, EachSizeGivesItsStandardValues) {
    // The arrays are indexed by size minus one. Sizes come in pairs that share major and minor but
    // differ in tooth thickness.
    const double thickness[] = {0.3869, 0.4119, 0.3866, 0.4118, 0.3864, 0.4117};
    const double major[] = {6.005, 6.005, 7.005, 7.005, 8.005, 8.005};
    const double minor[] = {5.5, 5.5, 6.5, 6.5, 7.5, 7.5};
    for (int size = 1; size <= 6; ++size) {
        BoreData b;
        b.InvoluteSize = static_cast<std::int16_t>(size);
        b.InvoluteFlag = 1;
        b.Manufacturer = "Acme";
        b.RoundedTop = kOn;
        b.InvoluteClearance = 0.02;
        b.InvoluteFilletRadius = 0.1;
        ASSERT_TRUE(SetInvoluteSplineSize(b));
        const auto i = static_cast<std::size_t>(size - 1);
        EXPECT_DOUBLE_EQ(b.MajorDiameter, major[i]);
        EXPECT_DOUBLE_EQ(b.MinorDiameter, minor[i]);
        // Clearance, fillet radius and rounded top are reset to fixed values, while the flag and
        // manufacturer are left as given.
        EXPECT_EQ(b.InvoluteClearance, 0.003);
        EXPECT_EQ(b.InvoluteFilletRadius, 0.0);
        EXPECT_EQ(b.RoundedTop, kOff);
        EXPECT_EQ(b.InvoluteToothThickness, thickness[i]);
        EXPECT_EQ(b.Manufacturer.trimmed(), "Acme");
        EXPECT_EQ(b.InvoluteFlag, 1);
        EXPECT_EQ(InvoluteSizeOfText(QString::fromLatin1(InvoluteSplineOf(size)->text)), size);
    }
    // For a size outside 1 to 6, SetInvoluteSplineSize returns false and LimitInvoluteSplineValues
    // changes nothing, so a clearance of 0.5 stays even though it is above 0.05.
    for (int size : {0, 7, -3}) {
        BoreData b;
        b.InvoluteSize = static_cast<std::int16_t>(size);
        b.InvoluteClearance = 0.5;
        EXPECT_FALSE(SetInvoluteSplineSize(b));
        LimitInvoluteSplineValues(b);
        EXPECT_EQ(b.InvoluteClearance, 0.5);
    }
    EXPECT_FALSE(InvoluteSizeOfText(QStringLiteral("6 in. 30 deg")));
}

TEST(InvoluteSplines, LimitsHoldEachValueInItsWindow) {
    const struct {
        double BoreData::*field;
        double in, out;
    } cases[] = {
        {&BoreData::MajorDiameter, 6.3, 6.255},        {&BoreData::MajorDiameter, 6.0, 6.005},
        {&BoreData::MajorDiameter, 6.255, 6.255},      {&BoreData::MinorDiameter, 5.45, 5.5},
        {&BoreData::MinorDiameter, 5.65, 5.6},         {&BoreData::InvoluteClearance, 0.06, 0.05},
        {&BoreData::InvoluteClearance, 0.001, 0.003},  {&BoreData::InvoluteClearance, 0.05, 0.05},
        {&BoreData::InvoluteFilletRadius, 0.2, 0.125}, {&BoreData::InvoluteFilletRadius, -0.01, 0},
    };
    for (const auto& c : cases) {
        BoreData b;
        b.InvoluteSize = 1;
        b.MajorDiameter = 6.1;
        b.MinorDiameter = 5.55;
        b.InvoluteClearance = 0.01;
        b.InvoluteFilletRadius = 0.05;
        // Only the case's field is moved, through the member pointer. The other fields start
        // inside their windows, so only that one field can change.
        b.*c.field = c.in;
        LimitInvoluteSplineValues(b);
        EXPECT_NEAR(b.*c.field, c.out, 1e-12) << c.in;
    }
    EXPECT_EQ(LimitInvoluteClearance(0.1), 0.05);
    EXPECT_EQ(LimitInvoluteFilletRadius(-1), 0.0);
    // The major diameter alone, as the outside-diameter prompt holds it: by the size's window,
    // and not at all without a size.
    EXPECT_NEAR(LimitInvoluteMajorDiameter(9, 6), 8.255, 1e-12);
    EXPECT_EQ(LimitInvoluteMajorDiameter(7, 3), 7.005);
    EXPECT_EQ(LimitInvoluteMajorDiameter(7.1, 4), 7.1);
    for (int size : {0, 7, -1})
        EXPECT_EQ(LimitInvoluteMajorDiameter(9, size), 9.0) << size;
}

} // namespace
} // namespace vantrel
