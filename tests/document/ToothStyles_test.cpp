// The tooth style table: code and name convert only through it, both ways.
#include "document/ToothStyles.h"

#include "document/SawData.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ToothStyles, CodesAndNamesRoundTrip) {
    const QStringList names = ToothStyleNames();
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names.front(), QStringLiteral("Square Back"));
    EXPECT_EQ(ToothStyleName(FlatBottom), QStringLiteral("Flat Bottom"));
    for (int code = SquareBack; code <= FlatBottom; ++code) {
        EXPECT_EQ(ToothStyleCode(ToothStyleName(code)), code);
        EXPECT_EQ(names[code - 1], ToothStyleName(code));
    }
}

TEST(ToothStyles, OtherCodesHaveNoNameAndOtherTextsNoCode) {
    for (int code : {0, -1, 7, 32767})
        EXPECT_TRUE(ToothStyleName(code).isEmpty()) << code;
    for (const char* text : {"", "square back", " Square Back", "Round", "Flat Bottom "})
        EXPECT_EQ(ToothStyleCode(QString::fromLatin1(text)), 0) << text;
}

} // namespace
} // namespace vantrel
