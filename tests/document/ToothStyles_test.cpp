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

// Which boxes each style shows and which values choosing it empties, as the tooth editor, the
// tabbed dialog, step by step, the panel and the sheet have always had them: by style 0 (none
// yet, laid out as Square Back) to 6.
TEST(ToothStyles, EachStyleUsesItsValues) {
    struct Row {
        ToothValue value;
        const char* shown;   // styles 0..6
        const char* cleared; // styles 1..6
    };
    const Row rows[] = {
        {ToothValue::ClearanceAngle, "1110111", "001000"},
        {ToothValue::GulletWidth, "0000111", "000000"},
        {ToothValue::GulletRadius, "1111000", "000111"},
        {ToothValue::Gullet1stRadius, "0000111", "111000"},
        {ToothValue::Gullet2ndRadius, "0000111", "111000"},
        {ToothValue::Gullet3rdRadius, "0000010", "111101"},
        {ToothValue::GulletBottomAngle, "0000001", "000000"},
        {ToothValue::GulletBackRadius, "0010111", "101000"},
    };
    for (const Row& r : rows) {
        const double SawData::*member = ToothValueMember(r.value);
        for (int style = NoToothStyle; style <= FlatBottom; ++style) {
            SCOPED_TRACE(::testing::Message() << "value " << int(r.value) << ", style " << style);
            EXPECT_EQ(ToothStyleUses(style, r.value), r.shown[style] == '1');
            SawData saw;
            saw.ToothStyle = static_cast<std::int16_t>(style);
            saw.*ToothValueMember(r.value) = 0.5;
            ClearUnusedToothValues(saw);
            const bool cleared = style != NoToothStyle && r.cleared[style - 1] == '1';
            EXPECT_EQ(saw.*member, cleared ? 0.0 : 0.5);
        }
    }
    // A code no style has is Square Back for the layout and empties nothing.
    for (int style : {-1, 7}) {
        for (const Row& r : rows)
            EXPECT_EQ(ToothStyleUses(style, r.value), ToothStyleUses(SquareBack, r.value));
        SawData saw;
        saw.ToothStyle = static_cast<std::int16_t>(style);
        saw.Gullet1stRadius = saw.GulletBackRadius = 0.5;
        ClearUnusedToothValues(saw);
        EXPECT_EQ(saw.Gullet1stRadius, 0.5);
        EXPECT_EQ(saw.GulletBackRadius, 0.5);
    }
}

} // namespace
} // namespace vantrel
