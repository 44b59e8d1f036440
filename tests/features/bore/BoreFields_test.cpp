// The shared rules of a bore's values: the style list, what emptying a bore and changing its
// style reset, the imported file's choice and refusals, and the texts a saw file holds.
#include "features/bore/BoreFields.h"

#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// A bore with every value set, none of them 0, so each emptied value shows.
BoreData Filled() {
    // Filled starts from a default BoreData, and every field below is then given a non-zero value,
    // so any field that a rule resets shows up as changed.
    BoreData b;
    b.BoreStyle = LobeSpline;
    b.BoreDiameter = 2;
    // SetBoreFilePath is used instead of assigning BoreFile, so the stored text has the padded
    // form that Kept compares BoreFile against.
    SetBoreFilePath(b, QStringLiteral("/srv/hub.dxf"));
    b.SplineNumber = 4;
    b.MajorDiameter = 8;
    b.MinorDiameter = 7.5;
    b.LobeDiameter = 0.53;
    b.NumLobes = 34;
    b.InvoluteSize = 3;
    b.InvoluteFilletRadius = 0.1;
    b.InvoluteClearance = 0.004;
    b.InvoluteFlag = 2;
    b.RoundedTop = kOn;
    // The reserved values take part in Kept only. Emptied always reports them as not emptied,
    // because no rule here is meant to touch them.
    b.Reserved1 = {7, 8};
    b.InvoluteToothThickness = 0.3866;
    b.Manufacturer = "Acme";
    b.Reserved2 = "kept";
    return b;
}

// The bore's values in groups, to compare what a rule kept with what it emptied.
struct Groups {
    // round covers BoreDiameter and file covers BoreFile. lobe holds the five lobe-spline sizes,
    // involuteSize the flag, size, clearance and fillet radius, involuteLook the rounded top,
    // tooth thickness and manufacturer, and reserved the two reserved values.
    bool round, file, lobe, involuteSize, involuteLook, reserved;
};
// A group counts as kept only when every one of its values still equals Filled's, so losing any
// single value makes the group false.
Groups Kept(const BoreData& b) {
    const BoreData f = Filled();
    return {b.BoreDiameter == f.BoreDiameter,
            b.BoreFile == f.BoreFile,
            b.SplineNumber == f.SplineNumber && b.MajorDiameter == f.MajorDiameter &&
                b.MinorDiameter == f.MinorDiameter && b.LobeDiameter == f.LobeDiameter &&
                b.NumLobes == f.NumLobes,
            b.InvoluteFlag == f.InvoluteFlag && b.InvoluteSize == f.InvoluteSize &&
                b.InvoluteClearance == f.InvoluteClearance &&
                b.InvoluteFilletRadius == f.InvoluteFilletRadius,
            b.RoundedTop == f.RoundedTop && b.InvoluteToothThickness == f.InvoluteToothThickness &&
                b.Manufacturer == f.Manufacturer,
            b.Reserved1 == f.Reserved1 && b.Reserved2 == f.Reserved2};
}
// True when every value of the group is back at its empty value (a blank file).
Groups Emptied(const BoreData& b) {
    // The blank file path is 200 spaces and the blank manufacturer is 20 spaces. These are the
    // padded widths the fields store.
    return {
        b.BoreDiameter == 0,
        b.BoreFile.str() == std::string(200, ' '),
        b.SplineNumber == 0 && b.MajorDiameter == 0 && b.MinorDiameter == 0 && b.LobeDiameter == 0 &&
            b.NumLobes == 0,
        b.InvoluteFlag == 0 && b.InvoluteSize == 0 && b.InvoluteClearance == 0 && b.InvoluteFilletRadius == 0,
        b.RoundedTop == kOff && b.InvoluteToothThickness == 0 && b.Manufacturer.str() == std::string(20, ' '),
        false};
}

// For each listed style, the style maps to its position and back, and the same name comes from
// both BoreStyleName and the kBoreStyleListNames entry at that position.
TEST(BoreFields, StyleListPositionsNamesAndCodes) {
    const struct {
        int style;
        int position;
        const char* name;
    } rows[] = {{RoundBore, 0, "Round Bore"},
                {LobeSpline, 1, "Lobe Spline"},
                {InvoluteSpline, 2, "Involute Spline"},
                {ImportBore, 3, "Import Bore"},
                {OtherBore, 4, "Other Bore"}};
    for (const auto& r : rows) {
        EXPECT_EQ(BoreStyleListPosition(r.style), r.position) << r.name;
        EXPECT_EQ(BoreStyleOfListPosition(r.position), r.style) << r.name;
        EXPECT_EQ(BoreStyleName(r.style), QLatin1String(r.name));
        EXPECT_STREQ(kBoreStyleListNames[std::size_t(r.position)], r.name);
    }
    // NoBoreStyle, and any code outside the five listed styles, has position -1 and an empty name.
    for (int style : {int(NoBoreStyle), 6, -1, 255}) {
        EXPECT_EQ(BoreStyleListPosition(style), -1) << style;
        EXPECT_TRUE(BoreStyleName(style).isEmpty()) << style;
    }
    // Any position outside 0 to 4 maps back to NoBoreStyle.
    for (int position : {-1, 5, 100})
        EXPECT_EQ(BoreStyleOfListPosition(position), NoBoreStyle) << position;
}

// Each clearing empties the round, file and lobe groups. The involute groups are emptied step by
// step: Shape keeps both, ShapeAndInvoluteSize empties the size group, and Whole empties both.
TEST(BoreFields, EachClearingEmptiesItsGroupsAndKeepsTheRest) {
    const struct {
        BoreClearing clearing;
        bool involuteSize, involuteLook; // emptied
    } rows[] = {{BoreClearing::Shape, false, false},
                {BoreClearing::ShapeAndInvoluteSize, true, false},
                {BoreClearing::Whole, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.clearing));
        BoreData b = Filled();
        ClearBore(b, r.clearing);
        EXPECT_EQ(b.BoreStyle, NoBoreStyle);
        const Groups empty = Emptied(b), kept = Kept(b);
        EXPECT_TRUE(empty.round && empty.file && empty.lobe);
        // Both emptied and kept are checked, because a group changed to some other value would be
        // neither.
        EXPECT_EQ(empty.involuteSize, r.involuteSize);
        EXPECT_EQ(kept.involuteSize, !r.involuteSize);
        EXPECT_EQ(empty.involuteLook, r.involuteLook);
        EXPECT_EQ(kept.involuteLook, !r.involuteLook);
        EXPECT_TRUE(kept.reserved);
    }
    // The whole clearing is the same as choosing no bore at all.
    BoreData whole = Filled();
    ClearBore(whole, BoreClearing::Whole);
    BoreData fresh;
    // Assigning empty strings stores the padded blanks, which a default BoreData does not hold.
    // The reserved values are copied because clearing keeps them.
    fresh.BoreFile = "";
    fresh.Manufacturer = "";
    fresh.Reserved1 = whole.Reserved1;
    fresh.Reserved2 = whole.Reserved2;
    EXPECT_EQ(whole, fresh);
}

// In the rows, only the chosen style's own group survives. The import file survives only for
// ImportBore with OtherStylesKeepingImportFile; RoundBore under that mode still loses it.
TEST(BoreFields, AStyleChangeEmptiesTheOtherStylesValues) {
    using R = BoreStyleResets;
    const struct {
        int style;
        R resets;
        bool round, file, lobe; // kept
    } rows[] = {
        {RoundBore, R::OtherStyles, true, false, false},
        {LobeSpline, R::OtherStyles, false, false, true},
        {ImportBore, R::OtherStyles, false, false, false},
        {ImportBore, R::OtherStylesKeepingImportFile, false, true, false},
        {RoundBore, R::OtherStylesKeepingImportFile, true, false, false},
        {OtherBore, R::OtherStylesKeepingImportFile, false, false, false},
        {InvoluteSpline, R::OtherStyles, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        BoreData b = Filled();
        // SetBoreStyle returns true for every listed style.
        ASSERT_TRUE(SetBoreStyle(b, r.style, r.resets));
        EXPECT_EQ(b.BoreStyle, r.style);
        const Groups kept = Kept(b), empty = Emptied(b);
        EXPECT_EQ(kept.round, r.round);
        EXPECT_EQ(empty.round, !r.round);
        EXPECT_EQ(kept.file, r.file);
        EXPECT_EQ(empty.file, !r.file);
        // BoreStyleEmptiesFile predicts, without touching a bore, whether the file goes, and it
        // must agree row by row with what SetBoreStyle did.
        EXPECT_EQ(BoreStyleEmptiesFile(r.style, r.resets), !r.file);
        EXPECT_EQ(kept.lobe, r.lobe);
        EXPECT_EQ(empty.lobe, !r.lobe);
        // The editor's changes keep the involute values; only an involute spline starts over
        // with no manufacturer.
        EXPECT_TRUE(kept.involuteSize);
        // The manufacturer belongs to involuteLook, so emptying the manufacturer alone turns this
        // whole group false for an involute spline.
        EXPECT_EQ(kept.involuteLook, r.style != InvoluteSpline);
        EXPECT_TRUE(kept.reserved);
    }
}

// With Everything, the result equals a whole clearing with only the style set.
TEST(BoreFields, TheTabsStyleChangeEmptiesEverything) {
    for (int style :
         {int(RoundBore), int(ImportBore), int(LobeSpline), int(OtherBore), int(InvoluteSpline)}) {
        SCOPED_TRACE(style);
        BoreData b = Filled();
        ASSERT_TRUE(SetBoreStyle(b, style, BoreStyleResets::Everything));
        BoreData expected = Filled();
        ClearBore(expected, BoreClearing::Whole);
        expected.BoreStyle = static_cast<std::uint8_t>(style);
        // An involute spline also starts with flag 1, as the next test shows for a zero flag.
        if (style == InvoluteSpline)
            expected.InvoluteFlag = 1;
        EXPECT_EQ(b, expected);
        EXPECT_TRUE(BoreStyleEmptiesFile(style, BoreStyleResets::Everything));
    }
}

TEST(BoreFields, AnInvoluteSplineStartsWithItsFlagAndNoManufacturer) {
    for (std::int16_t flag : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
        BoreData b;
        b.InvoluteFlag = flag;
        b.Manufacturer = "Acme";
        ASSERT_TRUE(SetBoreStyle(b, InvoluteSpline, BoreStyleResets::OtherStylesKeepingImportFile));
        // A flag of 0 becomes 1, while 1 or 2 stays as it was.
        EXPECT_EQ(b.InvoluteFlag, flag == 0 ? 1 : flag);
        EXPECT_TRUE(b.Manufacturer.isEmpty());
    }
    // No other style touches the flag or the manufacturer.
    BoreData round;
    round.Manufacturer = "Acme";
    ASSERT_TRUE(SetBoreStyle(round, RoundBore, BoreStyleResets::OtherStyles));
    EXPECT_EQ(round.InvoluteFlag, 0);
    // trimmed() removes the padding to 20 characters that the stored manufacturer carries.
    EXPECT_EQ(round.Manufacturer.trimmed(), "Acme");
}

// For any code outside the list and any reset mode, SetBoreStyle returns false and leaves the bore
// equal to Filled.
TEST(BoreFields, AStyleOutsideTheListChangesNothing) {
    for (int style : {int(NoBoreStyle), 6, -1})
        for (BoreStyleResets resets :
             {BoreStyleResets::OtherStyles, BoreStyleResets::OtherStylesKeepingImportFile,
              BoreStyleResets::Everything}) {
            BoreData b = Filled();
            EXPECT_FALSE(SetBoreStyle(b, style, resets)) << style;
            EXPECT_EQ(b, Filled()) << style;
        }
}

TEST(BoreFields, BoreFileRefusals) {
    const QString folder = QStringLiteral("/srv/");
    EXPECT_TRUE(BoreFileRefusal(QString()).isEmpty());
    // "/srv/" is 5 characters, so adding 195 gives exactly the 200 allowed. Adding 196 below gives
    // 201, which is refused.
    EXPECT_TRUE(BoreFileRefusal(folder + QString(195, QLatin1Char('d'))).isEmpty()); // 200: fits
    // ü lies inside Latin-1, so it passes.
    EXPECT_TRUE(BoreFileRefusal(QStringLiteral("/srv/m\u00fchle.dxf")).isEmpty());   // Latin-1
    const QString tooLong = BoreFileRefusal(folder + QString(196, QLatin1Char('d')));
    EXPECT_TRUE(tooLong.contains(QStringLiteral("longer than the 200 characters"))) << tooLong.toStdString();
    // A character the file cannot hold is told first, even in a path that is too long.
    const QString character =
        QStringLiteral("The path of the bore file holds a character that a saw file cannot "
                       "store. Please choose a file with a plainer path.");
    EXPECT_EQ(BoreFileRefusal(QStringLiteral("/srv/\u6a5f.dxf")), character);
    // This 306-character path breaks both rules, yet it gets the character message, not the length
    // one.
    EXPECT_EQ(BoreFileRefusal(QStringLiteral("/srv/\u6a5f") + QString(300, QLatin1Char('d'))), character);
}

// A refused path leaves the bore unchanged and shows a single warning titled Import Bore, whose
// text is BoreFileRefusal's.
TEST(BoreFields, ATakenFileIsStoredOrRefusedWithAMessage) {
    testing::FakePlatform fakes;
    BoreData b = Filled();
    const QString tooLong = QStringLiteral("/srv/") + QString(300, QLatin1Char('d'));
    EXPECT_FALSE(TakeBoreFile(b, tooLong));
    EXPECT_EQ(b, Filled());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Import Bore"));
    EXPECT_EQ(fakes.messages.shown[0].text, BoreFileRefusal(tooLong));
    EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Warning);

    EXPECT_TRUE(TakeBoreFile(b, QStringLiteral("/srv/other.dxf")));
    EXPECT_EQ(BoreFilePath(b), QStringLiteral("/srv/other.dxf"));
    // The count stays at one: an accepted file adds no message.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST(BoreFields, ChoosingAFileRemembersItsFolder) {
    testing::FakePlatform fakes;
    Settings().ImportBoreDir = QStringLiteral("/srv/bores/");
    BoreData b;

    // Cancelled: nothing asked of the user beyond the dialog, nothing changed.
    EXPECT_FALSE(ChooseBoreFile(b, QStringLiteral("old.dxf")));
    ASSERT_EQ(fakes.files.asked.size(), 1u);
    EXPECT_EQ(fakes.files.asked[0].folder, QStringLiteral("/srv/bores/"));
    EXPECT_EQ(fakes.files.asked[0].fileName, QStringLiteral("old.dxf"));
    // The dialog opens in the remembered ImportBoreDir with the given file name, filters on .dxf
    // and asks nothing about overwriting.
    EXPECT_EQ(fakes.files.asked[0].filter, QStringLiteral("Dxf Files (*.dxf)"));
    EXPECT_FALSE(fakes.files.asked[0].overwritePrompt);
    EXPECT_EQ(b, BoreData{});

    // An empty answer counts as a cancel.
    fakes.files.answers.push_back(QString());
    EXPECT_FALSE(ChooseBoreFile(b, QString()));
    EXPECT_EQ(b, BoreData{});

    // Refused: the message, and neither the bore nor the folder changes.
    fakes.files.answers.push_back(QStringLiteral("/elsewhere/") + QString(200, QLatin1Char('d')));
    EXPECT_FALSE(ChooseBoreFile(b, QString()));
    EXPECT_EQ(b, BoreData{});
    EXPECT_EQ(Settings().ImportBoreDir, QStringLiteral("/srv/bores/"));
    EXPECT_EQ(fakes.messages.shown.size(), 1u);

    // Chosen: stored, returned, and its folder offered next time.
    fakes.files.answers.push_back(QStringLiteral("/srv/hubs/hub.dxf"));
    EXPECT_EQ(ChooseBoreFile(b, QString()), QStringLiteral("/srv/hubs/hub.dxf"));
    EXPECT_EQ(BoreFilePath(b), QStringLiteral("/srv/hubs/hub.dxf"));
    // The remembered folder becomes the chosen file's folder, ending in a slash.
    EXPECT_EQ(Settings().ImportBoreDir, QStringLiteral("/srv/hubs/"));
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    // Settings() is shared by every test, so it is put back to defaults and the next test does not
    // inherit the folder set here.
    Settings() = AppSettings{};
}

TEST(BoreFields, TextsASawFileHolds) {
    // An empty text is Latin-1. Code points up to U+00FF (é, ÿ) pass, and U+0100 is the first to
    // fail.
    EXPECT_TRUE(IsLatin1Text(QString()));
    EXPECT_TRUE(IsLatin1Text(QStringLiteral("Hex hub \u00e9\u00ff")));
    EXPECT_FALSE(IsLatin1Text(QStringLiteral("hub \u0100")));

    // The description: 512 characters, the character told first.
    EXPECT_TRUE(BoreDescriptionRefusal(QString(512, QLatin1Char('x'))).isEmpty());
    // 513 is one character past the limit.
    EXPECT_EQ(BoreDescriptionRefusal(QString(513, QLatin1Char('x'))),
              QStringLiteral("The description can be at most 512 characters long."));
    const QString character =
        QStringLiteral("The description holds a character that a saw file cannot store.");
    EXPECT_EQ(BoreDescriptionRefusal(QStringLiteral("\u20ac")), character);
    // 600 euro signs break both rules, and the character message is the one given.
    EXPECT_EQ(BoreDescriptionRefusal(QString(600, QChar(0x20ac))), character);
}

TEST(BoreFields, ManufacturerRefusalsInEitherOrder) {
    const QString tooLong =
        QStringLiteral("The manufacturer name can be at most 20 characters long. Please enter "
                       "a shorter name.");
    const QString character = QStringLiteral("The manufacturer name holds a character that a saw file cannot "
                                             "store. Please enter it again.");
    const struct {
        QString name;
        QString characterFirst, lengthFirst;
    } rows[] = {
        {QString(20, QLatin1Char('m')), QString(), QString()},
        {QString(21, QLatin1Char('m')), tooLong, tooLong},
        {QStringLiteral("\u6a5f"), character, character},
        // Both faults: each order tells its own first.
        {QString(21, QChar(0x6a5f)), character, tooLong},
    };
    // Both orders are checked on every row. They differ only for a name that breaks both rules,
    // such as the last row's 21 non-Latin-1 characters.
    for (const auto& r : rows) {
        EXPECT_EQ(ManufacturerRefusal(r.name, RefusalOrder::CharacterFirst), r.characterFirst)
            << r.name.size();
        EXPECT_EQ(ManufacturerRefusal(r.name, RefusalOrder::LengthFirst), r.lengthFirst) << r.name.size();
    }
}

} // namespace
} // namespace vantrel
