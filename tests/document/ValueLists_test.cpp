// The catalogue of standard value lists: every list's size and ends, the display rounding of
// the decimal lists, and the numbers that name no list.
#include "document/Evaluator.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "document/ValueLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

using namespace vantrel;

namespace {

// Each test starts and ends with default settings, so a DisplayPlaces change made here cannot
// carry over into the next test.
class ValueListsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = AppSettings{}; }
};

// One catalogue entry: the list number, its expected length, and its first and last entries
// exactly as written, leading blank included where the list writes one.
struct ListCase {
    int number;
    int count;
    const char* first;
    const char* last;
};

// With the default three display places.
const ListCase kLists[] = {
    {1, 29, " 8", " 36"},
    {2, 35, " 8", "120"},
    {3, 25, " 0.005", " 0.125"},
    {4, 46, " 0.180", " 0.405"},
    {5, 36, " 0", " 35"},
    {7, 32, "0", "1"},
    {8, 40, "1/4", "1 1/2"},
    {9, 6, "Square Back", "Flat Bottom"},
    {10, 5, "Round Bore", "Other Bore"},
    {11, 121, "1/2", "8"},
    {12, 13, " 0", " 12"},
    {13, 91, " 0", " 90"},
    {15, 4, " 1", " 4"},
    {16, 4, "Simple Slot", "Inside Slot"},
    {17, 31, " 15", "-15"},
    {18, 89, "1/2", "6"},
    {19, 4, "#2", "#4"},
    {20, 10, " 0.500", " 0.545"},
    {21, 78, " 4.955", " 8.030"},
    {22, 78, " 4.455", " 7.530"},
    {23, 21, " 20", " 40"},
    {24, 3, " 0", " 2"},
    {25, 121, "6 1/2", "14"},
    {26, 79, "1 1/8", "6"},
    {27, 2, "Outside Slot", "Inside Slot"},
    {28, 31, " 0.003", " 0.033"},
    {29, 6, "6 In. 30 Deg", "8 In. 37.5 Deg"},
    {31, 16, " 6.000", " 6.075"},
    {32, 16, " 7.000", " 7.075"},
    {33, 16, " 8.000", " 8.075"},
    {34, 16, " 5.450", " 5.525"},
    {35, 16, " 6.450", " 6.525"},
    {36, 16, " 7.450", " 7.525"},
    {38, 46, " 0", " 45"},
    {39, 29, "1/8", "1"},
    {40, 46, " 0.065", " 0.290"},
};

// For each catalogued list, the count FillValueList reports must equal the number of entries it
// wrote, and IsValueList must accept the number.
TEST_F(ValueListsTest, EveryListHasItsCountAndEnds) {
    for (const ListCase& c : kLists) {
        QStringList list;
        std::int16_t count = 0;
        FillValueList(list, count, c.number);
        EXPECT_EQ(count, c.count) << "list " << c.number;
        ASSERT_EQ(list.size(), c.count) << "list " << c.number;
        EXPECT_EQ(list.first(), QString::fromLatin1(c.first)) << "list " << c.number;
        EXPECT_EQ(list.last(), QString::fromLatin1(c.last)) << "list " << c.number;
        EXPECT_TRUE(IsValueList(c.number));
    }
}

// Every numeric entry reads as a number, and consecutive entries differ by the list's step
// except where the catalogue says a step is skipped or a new run begins.
TEST_F(ValueListsTest, NumericEntriesStepEvenly) {
    // The breaks are indexes i where values[i] minus values[i-1] is not the step, such as a
    // skipped fraction or the start of a new run.
    struct StepCase {
        int number;
        double step;
        std::vector<int> breaks; // indexes whose entry does not follow the one before by a step
    };
    const StepCase cases[] = {
        {1, 1, {}},
        {2, 1, {29, 30, 31, 32, 33, 34}},
        {3, 0.005, {}},
        {4, 0.005, {}},
        {5, 1, {}},
        {7, 1.0 / 32, {1}},
        {8, 1.0 / 32, {25}},
        {11, 1.0 / 16, {}},
        {12, 1, {}},
        {13, 1, {}},
        {15, 1, {}},
        {17, -1, {}},
        {18, 1.0 / 16, {}},
        {20, 0.005, {}},
        {21, 0.005, {16, 32, 62}},
        {22, 0.005, {16, 32, 62}},
        {23, 1, {}},
        {24, 1, {}},
        {25, 1.0 / 16, {}},
        {26, 1.0 / 16, {}},
        {28, 0.001, {}},
        {31, 0.005, {}},
        {32, 0.005, {}},
        {33, 0.005, {}},
        {34, 0.005, {}},
        {35, 0.005, {}},
        {36, 0.005, {}},
        {38, 1, {}},
        {39, 1.0 / 32, {}},
        {40, 0.005, {}},
    };
    // Every entry goes through EvaluateExpression, so a fraction like "1 3/32" and a padded
    // decimal like " 0.180" both have to read as numbers; an entry that fails ends the check for
    // that list.
    for (const StepCase& c : cases) {
        const QStringList list = StandardValueList(c.number);
        std::vector<double> values;
        for (const QString& entry : list) {
            const std::optional<double> v = EvaluateExpression(entry);
            ASSERT_TRUE(v.has_value()) << "list " << c.number << " entry " << entry.toStdString();
            values.push_back(*v);
        }
        for (std::size_t i = 1; i < values.size(); ++i) {
            // The test passes only when exactly one of stepped and isBreak holds. For list 7,
            // index 1 goes from 0 to 1/16, a difference of 2/32, so it is a break; index 2 goes
            // from 1/16 to 3/32, one step. The 1e-9 tolerance absorbs the binary error in sums of
            // 0.005 or 1/32.
            const bool isBreak = std::find(c.breaks.begin(), c.breaks.end(), int(i)) != c.breaks.end();
            const bool stepped = std::abs(values[i] - values[i - 1] - c.step) < 1e-9;
            EXPECT_NE(stepped, isBreak)
                << "list " << c.number << " at " << i << ": " << list[int(i) - 1].toStdString() << " -> "
                << list[int(i)].toStdString();
        }
    }
}

TEST_F(ValueListsTest, EntriesAreWrittenInTheirForms) {
    // List 2 steps by 1 up to " 36" at index 28, then jumps to "48", so indexes 29 to 34 are its
    // breaks. The pair also pins that the jumped entries are written without the leading blank.
    const QStringList list2 = StandardValueList(2);
    EXPECT_EQ(list2[28], " 36");
    EXPECT_EQ(list2[29], "48");

    const QStringList list17 = StandardValueList(17);
    // List 17 counts down from 15, which puts 0 at index 15. Zero keeps the leading blank, and the
    // minus sign of -1 takes its place.
    EXPECT_EQ(list17[15], " 0");
    EXPECT_EQ(list17[16], "-1");

    // Lists 7 and 8 skip the first 1/32 step after a whole number.
    const QStringList list7 = StandardValueList(7);
    // List 7 holds 0 and then 1/16 to 1 in 1/32 steps, 32 entries in all, so index 29 holds 30/32,
    // written as 15/16.
    EXPECT_EQ(list7.mid(0, 3), (QStringList{"0", "1/16", "3/32"}));
    EXPECT_EQ(list7.mid(29, 3), (QStringList{"15/16", "31/32", "1"}));
    const QStringList list8 = StandardValueList(8);
    // In list 8, 31/32 sits at index 23 and 1 at index 24. The next entry is 1 1/16, which is why
    // index 25 is a break.
    const qsizetype at = list8.indexOf("31/32");
    ASSERT_GE(at, 0);
    EXPECT_EQ(list8.mid(at, 4), (QStringList{"31/32", "1", "1 1/16", "1 3/32"}));
    EXPECT_FALSE(list8.contains("1 1/32"));

    // The third of the four runs of lists 21 and 22 is 30 entries long.
    const QStringList list21 = StandardValueList(21);
    // The runs of 16, 16, 30 and 16 entries make 78 and begin at indexes 0, 16, 32 and 62; these
    // are the breaks listed above.
    EXPECT_EQ(list21[61], " 7.100");
    EXPECT_EQ(list21[62], " 7.955");
    const QStringList list22 = StandardValueList(22);
    EXPECT_EQ(list22[61], " 6.600");
    EXPECT_EQ(list22[62], " 7.455");

    // Fractions stand in lowest terms.
    for (int number : {7, 8, 11, 18, 25, 26, 39})
        for (const QString& entry : StandardValueList(number)) {
            // The numerator is the text between the last blank and the slash. For "15/16",
            // lastIndexOf gives -1, so it starts at 0; for "1 3/32" it reads 3. Requiring num <
            // den means any whole part stays in front of the blank.
            const qsizetype slash = entry.indexOf('/');
            if (slash < 0)
                continue;
            const int num = entry.mid(entry.lastIndexOf(' ') + 1, slash - entry.lastIndexOf(' ') - 1).toInt();
            const int den = entry.mid(slash + 1).toInt();
            EXPECT_EQ(std::gcd(num, den), 1) << entry.toStdString();
            EXPECT_LT(num, den) << entry.toStdString();
        }
}

TEST_F(ValueListsTest, DecimalListsFollowDisplayPlaces) {
    // With five places, each decimal list is padded to five digits.
    Settings().DisplayPlaces = 5;
    const QStringList list4 = StandardValueList(4);
    EXPECT_EQ(list4.first(), " 0.18000");
    EXPECT_EQ(list4.last(), " 0.40500");
    EXPECT_EQ(StandardValueList(28).last(), " 0.03300");

    // With two places each entry grows from the rounded text before it: 0.002 + 0.001 shows as
    // 0.00, and so does every step after it.
    Settings().DisplayPlaces = 2;
    const QStringList list28 = StandardValueList(28);
    // When every entry rounds to the same text the list still keeps all 31 entries; nothing is
    // merged.
    ASSERT_EQ(list28.size(), 31);
    for (const QString& entry : list28)
        EXPECT_EQ(entry, " 0.00");
    // The next call sees the setting of its own time.
    Settings().DisplayPlaces = 3;
    EXPECT_EQ(StandardValueList(28).first(), " 0.003");
}

TEST_F(ValueListsTest, NumbersThatNameNoListWriteNothing) {
    // 6, 14, 30 and 37 are the gaps between catalogued numbers; 0, 41, -1 and 32767 lie outside
    // the catalogue altogether.
    for (int number : {0, 6, 14, 30, 37, 41, -1, 32767}) {
        // The list and count are pre-filled so the test can show that an unknown number leaves
        // both exactly as they were, rather than emptying them.
        QStringList list{"keep", "these"};
        std::int16_t count = 7;
        FillValueList(list, count, number);
        EXPECT_EQ(count, 7) << number;
        EXPECT_EQ(list, (QStringList{"keep", "these"})) << number;
        EXPECT_FALSE(IsValueList(number)) << number;
        EXPECT_TRUE(StandardValueList(number).isEmpty()) << number;
    }
}

TEST_F(ValueListsTest, FillWritesOverTheFrontAndKeepsTheRest) {
    // A list already as long as list 11 (121 entries) is overwritten in place and does not grow.
    QStringList list(121, QStringLiteral("old"));
    std::int16_t count = 0;
    FillValueList(list, count, 11);
    EXPECT_EQ(count, 121);
    EXPECT_EQ(list.size(), 121);
    EXPECT_FALSE(list.contains("old"));

    // Only the first four entries are replaced; from index 4 on the old text and the length of 130
    // remain. A caller must read count, not size().
    QStringList longer(130, QStringLiteral("old"));
    count = 0;
    FillValueList(longer, count, 16);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(longer.size(), 130);
    EXPECT_EQ(longer[3], "Inside Slot");
    EXPECT_EQ(longer[4], "old");
}

TEST_F(ValueListsTest, SlotStyleListByToothStyle) {
    // Tooth styles 1 to 3 map to list 16 (four slot styles) and 4 to 6 to list 27 (two); 0, 7 and
    // -1 map to 0, meaning no list.
    const int expected[] = {0, 16, 16, 16, 27, 27, 27, 0};
    for (int style = 0; style <= 7; ++style)
        EXPECT_EQ(SlotStyleListFor(style), expected[style]) << style;
    EXPECT_EQ(SlotStyleListFor(-1), 0);
}

} // namespace
