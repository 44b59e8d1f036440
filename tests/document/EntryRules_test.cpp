// The shared answers to typed counts and texts, and why a tooth cannot be sent.
#include "document/EntryRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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

TEST(TypedSetCount, HoldsTheCountToItsMostAndSaysSo) {
    const QString tooMany = QStringLiteral("Only up to 4 keyways allowed");
    struct Case {
        double typed;
        int count;
        QString told;
    };
    const Case cases[] = {
        {2.9, 2, {}},
        {4, 4, {}},
        {4.5, 4, {}},
        {5, 4, tooMany},
        {300, 4, tooMany},
        {1e300, 4, tooMany},
        {0, 0, {}},
        {-0.5, 0, QStringLiteral("Negative value not allowed")},
        {-40000, 0, QStringLiteral("Negative value not allowed")},
        {kNaN, 0, {}},
    };
    for (const Case& c : cases) {
        const SetCountAnswer a = TypedSetCount(c.typed, 4, tooMany);
        EXPECT_EQ(a.count, c.count) << c.typed;
        EXPECT_EQ(a.told, c.told) << c.typed;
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
