// Whole-number conversions that refuse instead of wrapping, and the number read from a box.
#include "document/CheckedNumbers.h"

#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

TEST(RoundWhole, HalvesGoToTheEvenNeighbourDownAndTowardZeroAsAsked) {
    struct Case {
        double value, halfEven, down, towardZero;
    };
    const Case cases[] = {
        {12.5, 12, 12, 12},     {13.5, 14, 13, 13}, {-12.5, -12, -13, -12},
        {-13.5, -14, -14, -13}, {2.4999, 2, 2, 2},  {2.5001, 3, 2, 2},
        {-0.4, 0, -1, 0},       {0, 0, 0, 0},       {32767.5, 32768, 32767, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundWhole(c.value), c.halfEven) << c.value;
        EXPECT_EQ(RoundWhole(c.value, WholeRounding::Down), c.down) << c.value;
        EXPECT_EQ(RoundWhole(c.value, WholeRounding::TowardZero), c.towardZero) << c.value;
    }
}

TEST(CheckedWhole, OutOfRangeIsReportedNeverWrapped) {
    struct Case {
        double value;
        std::optional<int> u8, i16, i32;
    };
    const std::optional<int> none;
    const Case cases[] = {
        {0, 0, 0, 0},
        {255.4, 255, 255, 255},
        {255.5, none, 256, 256}, // rounds to 256 first
        {-0.5, 0, 0, 0},         // -0.5 rounds to (minus) zero: fits every field
        {-1, none, -1, -1},      // a negative count never becomes 255
        {32767.4, none, 32767, 32767},
        {32767.5, none, none, 32768},
        {-32768.5, none, -32768, -32768}, // halves to even: -32768 fits
        {-32769, none, none, -32769},
        {65536, none, none, 65536}, // would wrap to 0 in 16 bits
        {2147483647.0, none, none, 2147483647},
        {2147483648.0, none, none, none},
        {-2147483648.0, none, none, std::numeric_limits<std::int32_t>::min()},
        {1e300, none, none, none},
        {kInf, none, none, none},
        {-kInf, none, none, none},
        {kNaN, none, none, none},
    };
    for (const Case& c : cases) {
        const auto u8 = CheckedUInt8(c.value);
        const auto i16 = CheckedInt16(c.value);
        const auto i32 = CheckedInt32(c.value);
        EXPECT_EQ(u8 ? std::optional<int>(*u8) : none, c.u8) << c.value;
        EXPECT_EQ(i16 ? std::optional<int>(*i16) : none, c.i16) << c.value;
        EXPECT_EQ(i32 ? std::optional<int>(*i32) : none, c.i32) << c.value;
    }
    // The typing mode's count: cut down to its whole part first.
    EXPECT_EQ(CheckedInt16(12.9, WholeRounding::Down), std::optional<std::int16_t>(12));
    EXPECT_EQ(CheckedInt16(-0.1, WholeRounding::Down), std::optional<std::int16_t>(-1));
    EXPECT_EQ(CheckedInt16(32767.9, WholeRounding::Down), std::optional<std::int16_t>(32767));
}

TEST(ClampWhole, HoldsToTheRange) {
    EXPECT_EQ(ClampWhole(3.5, 2, 5), 4);
    EXPECT_EQ(ClampWhole(2.5, 2, 5), 2);
    EXPECT_EQ(ClampWhole(1e12, 2, 5), 5);
    EXPECT_EQ(ClampWhole(-1e12, 4, 10), 4);
    EXPECT_EQ(ClampWhole(kInf, 4, 10), 10);
    EXPECT_EQ(ClampWhole(kNaN, 4, 10), 4);
}

TEST(BoxNumber, ReadsTheLeadingNumberWithThousandsSeparators) {
    struct Case {
        const char* text;
        double value;
        bool found;
    };
    const Case cases[] = {
        {"3,600", 3600, true},
        {" 1,234.500", 1234.5, true},
        {"1,234,567", 1234567, true},
        {"-12,000", -12000, true},
        {"+7", 7, true},
        {"3,6", 3, true},    // not three digits: the comma ends the number
        {"3,6000", 3, true}, // four digits: likewise
        {"3,600,0", 3600, true},
        {",600", 0, false},            // no digit before the comma
        {"3,600.5,000", 3600.5, true}, // no separators after the point
        {"12.5.6", 12.5, true},
        {"  \t42abc", 42, true},
        {"1.5e3", 1500, true},
        {"1.5E-2x", 0.015, true},
        {"2e", 2, true}, // an exponent without digits is not part of the number
        {".5", 0.5, true},
        {"5.", 5, true},
        {"", 0, false},
        {"   ", 0, false},
        {"abc", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"1e999", 0, false}, // infinite: no number
        {"12 5", 12, true},  // blanks inside end the number
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(ReadBoxNumber(QString::fromLatin1(c.text), v), c.found) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_DOUBLE_EQ(BoxNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

} // namespace
} // namespace vantrel
