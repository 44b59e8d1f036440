// The room of the drawing: the tooth-count limit counts what the other parts take, a saw that
// holds more than the drawing draws its parts in order while they fit, and the words name the
// numbers.
#include "features/DrawingRoom.h"

#include "document/EntryRules.h"
#include "document/Settings.h"
#include "features/DrawnParts.h"
#include "features/SawExport.h"
#include "features/ToothCut.h"
#include "support/Fakes.h"
#include "support/KeyedBlade.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace vantrel;
using vantrel::testing::FakePlatform;
using vantrel::testing::KeyedBlade;

namespace {

void AddPinholes(SawData& s, int number) {
    s.HasPinholes = kOn;
    s.PinholeSet[0] = {1, static_cast<std::int16_t>(number), 0.25, 20, 0, {}};
}

void AddSlots(SawData& s, std::int16_t style, int number) {
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Style = style;
    set.Sets = 1;
    set.Number = static_cast<std::int16_t>(number);
    set.HoleDiameter = 0.25;
    set.Width = 0.1;
    set.TotalLength = 3;
    set.BoltCircle = s.Diameter - 6;
}

struct Case {
    const char* name;
    SawData saw;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"Flat Bottom, a round bore and two keyways", KeyedBlade(FlatBottom, 2285)});
    SawData pinholes = KeyedBlade(SquareBack, 2600);
    AddPinholes(pinholes, 24);
    cases.push_back({"Square Back with pinholes", pinholes});
    SawData quiet = KeyedBlade(SquareBack, 2600);
    AddSlots(quiet, QuietSlot, 60);
    cases.push_back({"Square Back with Quiet slots", quiet});
    SawData simple = KeyedBlade(SquareBack, 2600);
    AddSlots(simple, SimpleSlot, 60);
    cases.push_back({"Square Back with Simple slots, which open the teeth", simple});
    return cases;
}

} // namespace

// The count the limit names is accepted: the drawing holds the whole saw and the export builds
// it without a word; one tooth more is refused with the numbers.
TEST(DrawingRoom, TheToothLimitCountsWhatTheOtherPartsTake) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        SawData saw = c.saw;
        const int most = MostTeethDrawn(saw);
        ASSERT_GT(most, 1000);
        // A count beyond the box is refused with the counts it takes, up to this limit.
        EXPECT_EQ(TeethBeyondTheirField(saw).toStdString(), WholeRangeRefusal(4, most).toStdString());
        saw.NumTeeth = static_cast<std::int16_t>(most);
        ASSERT_EQ(ToothCutFault(saw), QString());
        SawData exported = saw;
        EntityList list;
        EXPECT_TRUE(GenerateSawForExport(exported, list));
        EXPECT_LE(EntityCount(list), 16000);
        EXPECT_EQ(DrawnParts(saw), PartsWithRoomForAll(saw));
        EXPECT_TRUE(fake.messages.shown.empty()) << fake.messages.lastText().toStdString();

        saw.NumTeeth = static_cast<std::int16_t>(most + 1);
        EXPECT_FALSE(DrawingHoldsSaw(saw));
        const QString told = TooManyTeethText(saw);
        EXPECT_TRUE(told.startsWith(QStringLiteral("Only up to %1 teeth allowed: ").arg(most)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("the drawing holds 16000 (Options, File Size), ")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("of them taken by "))) << told.toStdString();
    }
}

// A saw that holds more than the drawing (a file's): its parts are drawn in order while the room
// left holds them, the rest left out and named once with the numbers; the export writes no part
// of such a saw. Slots that would open the teeth go with their openings.
TEST(DrawingRoom, WhatTheDrawingCannotHoldIsLeftOutAndNamed) {
    using enum SawPart;
    FakePlatform fake;
    SawData keyed = KeyedBlade(FlatBottom, 2285);
    EXPECT_EQ(PartsWithRoomForAll(keyed), (std::vector<SawPart>{Teeth, Keyways}));
    EXPECT_EQ(DrawnParts(keyed), (std::vector<SawPart>{Teeth}));
    EXPECT_EQ(
        PartsNotDrawnForRoom(keyed),
        QStringLiteral("The drawing holds 16000 lines, arcs and circles (Options, File Size); the saw needs "
                       "16007: the teeth 15995, the bore and keyways 12. Not drawn: the bore and keyways."));
    EXPECT_EQ(
        DrawingTooSmall(keyed),
        QStringLiteral("The drawing holds 16000 lines, arcs and circles (Options, File Size); the saw would "
                       "need 16007: the teeth 15995, the bore and keyways 12."));
    Settings().MemorySize = 128104; // room for 16013
    EXPECT_EQ(DrawnParts(keyed), PartsWithRoomForAll(keyed));
    EXPECT_EQ(PartsNotDrawnForRoom(keyed), QString());
    Settings().MemorySize = 128000;

    // Pinholes that do not fit leave their room to the bore after them.
    SawData pinholes = KeyedBlade(FlatBottom, 2283);
    AddPinholes(pinholes, 24);
    EXPECT_EQ(DrawnParts(pinholes), (std::vector<SawPart>{Teeth, Keyways}));

    // Simple slots without room: the teeth are drawn whole, as if there were no slots.
    SawData simple = KeyedBlade(SquareBack, 2600);
    AddSlots(simple, SimpleSlot, 2000);
    const DrawingFit fit = FitDrawing(simple);
    EXPECT_TRUE(fit.TeethWhole);
    EXPECT_EQ(fit.LeftOut, (std::vector<SawPart>{Slots}));
    std::vector<int> teethBuilt;
    SawData built = simple;
    BuildDrawnParts(built, [&](SawPart part) {
        if (part == Teeth)
            teethBuilt.push_back(built.HasSlots);
        return true;
    });
    EXPECT_EQ(teethBuilt, (std::vector<int>{kOff}));
    EXPECT_EQ(built.HasSlots, kOn);

    // The export says why it writes nothing.
    EntityList list;
    SawData exported = keyed;
    EXPECT_FALSE(GenerateSawForExport(exported, list));
    EXPECT_TRUE(ExportRefusal(keyed).endsWith(PartsNotDrawnForRoom(keyed)));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// A tooth's pieces change with the pitch (a back radius the finer teeth cannot hold is left
// out): the limit named for 2,000 teeth typed on a small drawing is counted as its own teeth are
// drawn, and entered, it is accepted.
TEST(DrawingRoom, TheToothLimitNamedIsAcceptedWhereThePiecesChangeWithThePitch) {
    FakePlatform fake;
    Settings().MemorySize = 8000; // room for 1,000
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = 24;
    s.NumTeeth = 2000;
    s.HookAngle = 15;
    s.ClearanceAngle = 12;
    s.TipClearance = 0.02;
    s.Seat = kOn;
    s.SeatWidth = 0.02;
    s.SeatHeight = 0.02;
    s.GulletRadius = 0.1;
    s.GulletDepth = 0.25;
    s.GulletBackAngle = 20;
    s.GulletBackRadius = 0.1;
    const int most = MostTeethDrawn(s);
    const QString told = TooManyTeethText(s);
    s.NumTeeth = static_cast<std::int16_t>(most);
    EXPECT_EQ(ToothCutFault(s), QString());
    s.NumTeeth = static_cast<std::int16_t>(most + 1);
    EXPECT_NE(ToothCutFault(s), QString());
    EXPECT_EQ(told,
              QStringLiteral("Only up to %1 teeth allowed: each Round Back tooth is drawn with 7 lines and "
                             "arcs, and the drawing holds 1000 (Options, File Size)")
                  .arg(most));
    Settings().MemorySize = 128000;
}

// A tooth that cannot be designed yet (a value that is no number, as a damaged file may hold) is
// counted as its style draws it, by the limit and by the words that name it alike: 2,284 Flat
// Bottom teeth of seven pieces beside the twelve of the bore and keyways fill the drawing.
TEST(DrawingRoom, AToothNotYetDesignedIsCountedAsItsStyleDrawsIt) {
    FakePlatform fake;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double SawData::*value : {&SawData::HookAngle, &SawData::ClearanceAngle, &SawData::GulletDepth}) {
        SawData saw = KeyedBlade(FlatBottom, 2285);
        saw.*value = nan;
        EXPECT_EQ(MostTeethDrawn(saw), 2284);
        EXPECT_EQ(
            TooManyTeethText(saw).toStdString(),
            "Only up to 2284 teeth allowed: each Flat Bottom tooth is drawn with 7 lines and arcs, and the "
            "drawing holds 16000 (Options, File Size), 12 of them taken by the bore and keyways");
    }
}
