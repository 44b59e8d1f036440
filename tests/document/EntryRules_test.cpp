// The shared answers to typed counts and texts, and why a tooth cannot be sent.
#include "document/EntryRules.h"

#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {
namespace {

TEST(TypedCount, IsTheWholePartAndFitsSixteenBits) {
    EXPECT_EQ(TypedCount(24.9), std::int16_t(24));
    EXPECT_EQ(TypedCount(25.5), std::int16_t(25));
    EXPECT_EQ(TypedCount(-0.5), std::int16_t(-1));
    EXPECT_EQ(TypedCount(32767.9), std::int16_t(32767));
    EXPECT_FALSE(TypedCount(32768));
    EXPECT_FALSE(TypedCount(-32769));
    EXPECT_FALSE(TypedCount(kInf));
    EXPECT_FALSE(TypedCount(kNaN));
}

TEST(WholeRangeRefusal, NamesTheRangeOfTheField) {
    EXPECT_EQ(WholeRangeRefusal<std::uint8_t>(),
              QStringLiteral("Not a valid value\n\nThe box holds whole numbers from 0 to 255."));
    EXPECT_EQ(WholeRangeRefusal<std::int16_t>(),
              QStringLiteral("Not a valid value\n\nThe box holds whole numbers from -32768 to 32767."));
    EXPECT_EQ(WholeRangeRefusal<std::int32_t>(),
              QStringLiteral("Not a valid value\n\nThe box holds whole numbers from -2147483648 to 2147483647."));
}

// A set's count is read as a 16-bit count: within it, held to its most or to 0 with a word;
// beyond it (or no number at all) refused with the counts the box takes, the set keeping its
// count.
TEST(TypedSetCount, HoldsTheCountToItsMostAndSaysSo) {
    const QString tooMany = QStringLiteral("Only up to 4 keyways allowed");
    const QString beyond = QStringLiteral("Not a valid value\n\nThe box holds whole numbers from 0 to 4.");
    struct Case {
        double typed;
        int count;
        QString told;
        bool refused;
    };
    const Case cases[] = {
        {2.9, 2, {}, false},
        {4, 4, {}, false},
        {4.5, 4, {}, false},
        {5, 4, tooMany, false},
        {300, 4, tooMany, false},
        {32767.9, 4, tooMany, false},
        {32768, 0, beyond, true},
        {1e300, 0, beyond, true},
        {0, 0, {}, false},
        {-0.5, 0, QStringLiteral("Negative value not allowed"), false},
        {-32768, 0, QStringLiteral("Negative value not allowed"), false},
        {-40000, 0, beyond, true},
        {kInf, 0, beyond, true},
        {kNaN, 0, beyond, true},
    };
    for (const Case& c : cases) {
        const SetCountAnswer a = TypedSetCount(c.typed, 4, tooMany);
        EXPECT_EQ(a.count, c.count) << c.typed;
        EXPECT_EQ(a.told, c.told) << c.typed;
        EXPECT_EQ(a.refused, c.refused) << c.typed;
    }
}

TEST(TextFieldRefusal, RefusesTooLongTextsAndForeignCharacters) {
    const QString what = QStringLiteral("type of saw");
    EXPECT_TRUE(TextFieldRefusal(QString(25, u'x'), 25, what).isEmpty());
    EXPECT_TRUE(TextFieldRefusal(QStringLiteral("Säge"), 25, what).isEmpty());
    EXPECT_EQ(TextFieldRefusal(QString(26, u'x'), 25, what),
              QStringLiteral("The type of saw can be at most 25 characters long."));
    EXPECT_EQ(TextFieldRefusal(QStringLiteral("Saw \u20AC"), 25, what),
              QStringLiteral("The type of saw holds a character that a saw file cannot store."));
}

} // namespace
} // namespace vantrel
