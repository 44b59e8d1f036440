// Rounding of computed values and the display and plain number texts.
#include "document/Numbers.h"
#include "document/Settings.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace vantrel;

namespace {

class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = AppSettings{}; }
};

struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST_F(NumbersTest, RoundDecimalsFollowsItsSixSteps) {
    const RoundCase cases[] = {
        {1.234564, 5, 1.23456}, {1.9999996, 5, 2.0},      {1.999995, 5, 1.99999},
        {0.000004, 5, 0.0},     {-2.5, 5, -2.49999},      {-2.0 / 3.0, 5, -0.66666},
        {0.1 + 0.2, 5, 0.3},    {1.23456949, 5, 1.23456}, {1.2345695, 5, 1.23457},
        {-2.50001, 5, -2.5},    {-1.234567, 5, -1.23456}, {-2.0, 5, -1.99999},
        {0.6667, 3, 0.666},     {1.2345649, 5, 1.23456},  {22619.0, 6, 22619.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundDecimals(c.x, c.n), c.expected) << "x=" << c.x << " n=" << c.n;
}

TEST_F(NumbersTest, RoundDecimalsGivesZeroForNonFiniteOrOverflow) {
    EXPECT_EQ(RoundDecimals(std::numeric_limits<double>::quiet_NaN(), 5), 0.0);
    EXPECT_EQ(RoundDecimals(std::numeric_limits<double>::infinity(), 5), 0.0);
    EXPECT_EQ(RoundDecimals(-std::numeric_limits<double>::infinity(), 5), 0.0);
    EXPECT_EQ(RoundDecimals(1e300, 10), 0.0);
    EXPECT_TRUE(std::isfinite(RoundDecimals(1e290, 10)));
}

// At every place count from -1 to 23 (the table of powers of ten holds 0 to 22), values of
// sixteen digits are cut to that many decimals; the expected texts are the digits cut by hand.
// No digit is 0 or 9, so the margin of 0.05 of a unit never moves a cut either way.
TEST_F(NumbersTest, RoundDecimalsCutsAtEveryPlaceCount) {
    struct Value {
        double x;
        const char* decimals; // the decimals of x, as many as its double holds
        int from, to;         // the place counts tried
    };
    const Value values[] = {
        {0.1234567812345678, "1234567812345678", 0, 15},
        {-0.1234567812345678, "1234567812345678", 0, 15},
        {1.234567812345678e-7, "0000001234567812345678", 6, 21},
        {-1.234567812345678e-7, "0000001234567812345678", 6, 21},
        {1.234567812345678e-8, "00000001234567812345678", 7, 22},
        {1.234567812345678e-9, "00000000123456781234567", 23, 23},
    };
    for (const Value& v : values) {
        for (int n = v.from; n <= v.to; ++n) {
            const std::string cut = std::string(v.x < 0 ? "-0." : "0.") + std::string(v.decimals, n);
            EXPECT_DOUBLE_EQ(RoundDecimals(v.x, n), std::stod(cut)) << v.x << " at " << n;
        }
    }
    // Below 0 the power of ten is computed: tens.
    EXPECT_DOUBLE_EQ(RoundDecimals(1234.5, -1), 1230);
    EXPECT_DOUBLE_EQ(RoundDecimals(-1234.5, -1), -1230);
}

struct FormatCase {
    double value;
    int places;
    const char* expected;
};

const FormatCase kFormatCases[] = {
    {2.5, 3, " 2.500"},
    {1234.5, 3, " 1,234.500"},
    {-0.1254, 3, " -0.125"},
    {0, 2, " 0.00"},
    {123, 0, " "},
    {123, 11, " "},
    {1.0005, 3, " 1.001"},   // halves judged on the decimal digits
    {-1.0005, 3, " -1.001"}, // away from zero
    {0.9995, 3, " 1.000"},
    {999999.9996, 3, " 1,000,000.000"},
    {-0.0001, 3, " 0.000"}, // no minus sign on a value shown as zero
    {0.01111, 3, " 0.011"},
    {15, 3, " 15.000"},
    {1234567.891, 2, " 1,234,567.89"},
    {0.125, 10, " 0.1250000000"},
    {1e-7, 5, " 0.00000"},
};

TEST_F(NumbersTest, FormatDisplayUsesDisplayPlacesGroupingAndPoint) {
    for (const auto& c : kFormatCases) {
        Settings().DisplayPlaces = static_cast<std::int16_t>(c.places);
        EXPECT_EQ(FormatDisplay(c.value).toStdString(), c.expected) << c.value << " at " << c.places;
    }
}

TEST_F(NumbersTest, FormatDisplayIsTheSameUnderACommaDecimalLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // The machine may lack the locale; the Qt default is changed in any case.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const auto& c : kFormatCases) {
        Settings().DisplayPlaces = static_cast<std::int16_t>(c.places);
        EXPECT_EQ(FormatDisplay(c.value).toStdString(), c.expected);
    }
    Settings().DisplayPlaces = 3;
    EXPECT_EQ(FormatDisplay(QStringLiteral("1234.5")), QStringLiteral(" 1,234.500"));
    EXPECT_EQ(ShortNumberText(0.0625), QStringLiteral("0.0625"));
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(saved);
}

TEST_F(NumbersTest, FormatDisplayReadsTheNumberAtTheStartOfAText) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", " 2.500"},   {"  -3.25abc", " -3.250"}, {"1.5E2", " 150.000"},
        {"1.5E", " 1.500"},  {"abc", " 0.000"},         {"", " 0.000"},
        {" .125", " 0.125"}, {"1.2.3", " 1.200"},       {"2e-3", " 0.002"},
        {"1e999", " 0.000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FormatDisplay(QString::fromLatin1(text)).toStdString(), expected) << text;
}

TEST_F(NumbersTest, FormatDisplayPlusOneShowsOneMoreDecimal) {
    EXPECT_EQ(FormatDisplayPlusOne(0.3525), QStringLiteral(" 0.3525"));
    Settings().DisplayPlaces = 0;
    EXPECT_EQ(FormatDisplayPlusOne(0.35), QStringLiteral(" 0.4"));
    Settings().DisplayPlaces = 11;
    EXPECT_EQ(FormatDisplayPlusOne(0.35), QStringLiteral(" "));
}

TEST_F(NumbersTest, ShortAndPlainNumberTexts) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.0, "1", " 1"},        {0.9, "0.9", " .9"},       {0.0625, "0.0625", " .0625"},
        {3600, "3600", " 3600"}, {0.125, "0.125", " .125"}, {-2.5, "-2.5", "-2.5"},
        {0.0, "0", " 0"},        {-0.0, "0", " 0"},         {0.1 + 0.2, "0.3", " .3"},
        {-0.5, "-0.5", "-.5"},
    };
    for (const auto& [v, shortText, plain] : cases) {
        EXPECT_EQ(ShortNumberText(v).toStdString(), shortText) << v;
        EXPECT_EQ(PlainNumberText(v).toStdString(), plain) << v;
    }
}

} // namespace
