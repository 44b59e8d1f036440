// The room of the drawing: the tooth-count limit counts what the other parts take, a saw that
// holds more than the drawing draws its parts in order while they fit, and the words name the
// numbers.
#include "features/drawing/DrawingFit.h"

#include "document/EntryRules.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/drawing/DrawnParts.h"
#include "features/export/SawExport.h"
#include "features/teeth/ToothCut.h"
#include "support/Fakes.h"
#include "support/KeyedBlade.h"

#include <gtest/gtest.h>

#include <functional>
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
    // Nineteen fill the room exactly: they are drawn, and the bore after them is not.
    SawData filling = KeyedBlade(FlatBottom, 2283);
    AddPinholes(filling, 19);
    EXPECT_EQ(DrawnParts(filling), (std::vector<SawPart>{Teeth, Pinholes}));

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
// drawn, and entered, it is accepted. A File Size that is no multiple of 8 holds the whole
// pieces that fit: 8,004 holds 1,000, as 8,000 does.
TEST(DrawingRoom, TheToothLimitNamedIsAcceptedWhereThePiecesChangeWithThePitch) {
    FakePlatform fake;
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = RoundBack;
    saw.Diameter = 24;
    saw.NumTeeth = 2000;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 12;
    saw.TipClearance = 0.02;
    saw.Seat = kOn;
    saw.SeatWidth = 0.02;
    saw.SeatHeight = 0.02;
    saw.GulletRadius = 0.1;
    saw.GulletDepth = 0.25;
    saw.GulletBackAngle = 20;
    saw.GulletBackRadius = 0.1;
    for (const std::int32_t memorySize : {8000, 8004}) { // room for 1,000
        SCOPED_TRACE(memorySize);
        Settings().MemorySize = memorySize;
        SawData s = saw;
        const int most = MostTeethDrawn(s);
        const QString told = TooManyTeethText(s);
        s.NumTeeth = static_cast<std::int16_t>(most);
        EXPECT_EQ(ToothCutFault(s).toStdString(), "");
        s.NumTeeth = static_cast<std::int16_t>(most + 1);
        EXPECT_NE(ToothCutFault(s), QString());
        EXPECT_EQ(
            told.toStdString(),
            QStringLiteral("Only up to %1 teeth allowed: each Round Back tooth is drawn with 7 lines and "
                           "arcs, and the drawing holds 1000 (Options, File Size)")
                .arg(most)
                .toStdString());
    }
    Settings().MemorySize = 128000;
}

// A tooth that cannot be designed yet (a value that is no number, as a damaged file may hold, or
// no diameter) is counted as its style draws it, by the limit and by the words that name it
// alike: 2,284 Flat Bottom teeth of seven pieces, or 2,664 Double Radius teeth of six, beside the
// twelve of the bore and keyways fill the drawing.
TEST(DrawingRoom, AToothNotYetDesignedIsCountedAsItsStyleDrawsIt) {
    FakePlatform fake;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::int16_t style;
        double SawData::*value;
        double is;
        int most, pieces;
    } cases[] = {
        {"Flat Bottom, hook no number", FlatBottom, &SawData::HookAngle, nan, 2284, 7},
        {"Flat Bottom, clearance no number", FlatBottom, &SawData::ClearanceAngle, nan, 2284, 7},
        {"Flat Bottom, gullet depth no number", FlatBottom, &SawData::GulletDepth, nan, 2284, 7},
        {"Flat Bottom, gullet bottom angle no number", FlatBottom, &SawData::GulletBottomAngle, nan, 2284, 7},
        {"Flat Bottom, diameter 0", FlatBottom, &SawData::Diameter, 0, 2284, 7},
        {"Double Radius, diameter 0", DoubleRadius, &SawData::Diameter, 0, 2664, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = KeyedBlade(c.style, 2730);
        saw.*c.value = c.is;
        EXPECT_EQ(MostTeethDrawn(saw), c.most);
        EXPECT_EQ(
            TooManyTeethText(saw).toStdString(),
            QStringLiteral("Only up to %1 teeth allowed: each %2 tooth is drawn with %3 lines and arcs, "
                           "and the drawing holds 16000 (Options, File Size), 12 of them taken by the "
                           "bore and keyways")
                .arg(c.most)
                .arg(c.style == FlatBottom ? QStringLiteral("Flat Bottom") : QStringLiteral("Double Radius"))
                .arg(c.pieces)
                .toStdString());
    }
}

namespace {

// A Square Back blade of 2,665 teeth, six pieces each, which leave the drawing 10 pieces, with a
// round bore of 6 and two keyways of square corners: each keyway is drawn with its two sides, its
// bottom and the bore arc before it, 8 pieces for the two.
SawData SquareCornerKeyedBlade() {
    SawData s = KeyedBlade(SquareBack, 2665);
    s.Bore.BoreDiameter = 6;
    KeywaySet& set = s.KeywaySet[0];
    set.Number = 2;
    set.Width = 1.1875;
    set.Depth = 0.625;
    set.FilletRadius = 0;
    set.StartAngle = 90;
    return s;
}

// The lines, arcs and circles a list draws.
int DrawnPieces(const EntityList& list, int first, int count) {
    int drawn = 0;
    for (int i = first; i < first + count; ++i)
        drawn += KindOf(list[static_cast<std::size_t>(i)]) != EntityKind::None ? 1 : 0;
    return drawn;
}

} // namespace

// Keyways are counted with the pieces they are drawn with: a blade that the drawing holds with
// its keyed bore draws the bore and is exported, every piece of the list a drawn one.
TEST(DrawingRoom, KeywaysTakeTheRoomOfThePiecesTheyAreDrawnWith) {
    FakePlatform fake;
    SawData saw = SquareCornerKeyedBlade();
    EXPECT_EQ(DrawnParts(saw), PartsWithRoomForAll(saw));
    EXPECT_EQ(PartsNotDrawnForRoom(saw), QString());
    const DrawingFit fit = FitDrawing(saw);
    EXPECT_EQ(fit.Needed, 15998);
    EntityList list;
    OutlineParts parts;
    ASSERT_TRUE(GenerateSawForExport(saw, list, &parts));
    EXPECT_EQ(EntityCount(list), fit.Needed);
    EXPECT_EQ(DrawnPieces(list, 0, EntityCount(list)), fit.Needed);
    EXPECT_TRUE(fake.messages.shown.empty()) << fake.messages.lastText().toStdString();
}

namespace {

KeywaySet KeywaySetOf(int sets, int number, double width, double depth, double fillet, double start) {
    KeywaySet k;
    k.Sets = static_cast<std::uint8_t>(sets);
    k.Number = static_cast<std::uint8_t>(number);
    k.Width = width;
    k.Depth = depth;
    k.FilletRadius = fillet;
    k.StartAngle = start;
    return k;
}

// A 10 in blade of 40 teeth with a set of pinholes, a round bore of 2 and two keyways.
SawData SmallKeyedSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 10;
    s.NumTeeth = 40;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.2;
    AddPinholes(s, 6);
    s.PinholeSet[0].BoltCircle = 5;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2;
    s.HasKeyways = kOn;
    s.KeywaySet[0] = KeywaySetOf(1, 2, 0.5, 0.25, 0, 0);
    return s;
}

// The parts of an export list that draw `part`.
bool ExportedAs(SawPart part, OutlinePartKind kind) {
    switch (part) {
    case SawPart::Teeth:
        return kind == OutlinePartKind::Teeth;
    case SawPart::Pinholes:
        return kind == OutlinePartKind::Pinholes;
    case SawPart::Keyways:
        return kind == OutlinePartKind::Keyways;
    case SawPart::Bore:
        return kind == OutlinePartKind::Bore;
    case SawPart::Slots:
    case SawPart::InsideSlots:
        return kind == OutlinePartKind::Slots || kind == OutlinePartKind::SlotSet;
    }
    return false;
}

} // namespace

// Over the bores and keyways a saw may hold, each part takes the room of the pieces the export
// draws of it, and the exported list holds no place that draws nothing.
TEST(DrawingRoom, EveryBoreAndKeywayTakesTheRoomOfWhatIsDrawn) {
    FakePlatform fake;
    const EntityList importedWas = ImportBoreEntities;
    ImportBoreEntities = NewEntityList();
    for (const DrawEntity& side : {MakeLine(-0.8, -0.8, 0.8, -0.8), MakeLine(0.8, -0.8, 0.8, 0.8),
                                   MakeLine(0.8, 0.8, -0.8, 0.8), MakeLine(-0.8, 0.8, -0.8, -0.8)})
        AddEntity(ImportBoreEntities, side);
    const struct {
        const char* name;
        void (*change)(SawData&);
    } cases[] = {
        {"two keyways of square corners", [](SawData&) {}},
        {"two filleted keyways", [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.0625; }},
        {"a fillet too small to cut: a sharp corner",
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.0001; }},
        {"a fillet of half the width: no bottom line",
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.25; }},
        {"one keyway: the bore arc runs round to it", [](SawData& s) { s.KeywaySet[0].Number = 1; }},
        {"an incomplete second set is not drawn",
         [](SawData& s) { s.KeywaySet[1] = KeywaySetOf(0, 2, 0, 0.25, 0, 0); }},
        {"two sets, filleted and square",
         [](SawData& s) {
             s.KeywaySet[0].Sets = 2;
             s.KeywaySet[1] = KeywaySetOf(0, 2, 0.25, 0.2, 0.05, 90);
         }},
        {"four keyways that touch: no bore arc between them",
         [](SawData& s) {
             s.KeywaySet[0].Number = 4;
             s.KeywaySet[0].Width = 1.4142;
         }},
        {"keyways wider than the bore: the bore whole", [](SawData& s) { s.KeywaySet[0].Width = 3; }},
        {"a round bore", [](SawData& s) { s.HasKeyways = kOff; }},
        {"a lobe spline",
         [](SawData& s) {
             s.HasKeyways = kOff;
             s.Bore.BoreStyle = LobeSpline;
             s.Bore.MajorDiameter = 2;
             s.Bore.MinorDiameter = 1.8;
             s.Bore.LobeDiameter = 0.2;
             s.Bore.NumLobes = 20;
         }},
        {"an imported outline",
         [](SawData& s) {
             s.HasKeyways = kOff;
             s.Bore.BoreStyle = ImportBore;
             SetBoreFilePath(s.Bore, QStringLiteral("square.dxf"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = SmallKeyedSaw();
        c.change(saw);
        const DrawingFit fit = FitDrawing(saw);
        ASSERT_TRUE(fit.Fits());
        ASSERT_EQ(fit.Loads.size(), 3u); // the teeth, the pinholes and the bore's part
        SawData exported = saw;
        EntityList list;
        OutlineParts parts;
        ASSERT_TRUE(GenerateSawForExport(exported, list, &parts));
        EXPECT_EQ(EntityCount(list), fit.Needed);
        EXPECT_EQ(DrawnPieces(list, 0, EntityCount(list)), fit.Needed);
        for (const PartLoad& load : fit.Loads) {
            int drawn = 0;
            for (const OutlinePart& part : parts)
                if (ExportedAs(load.Part, part.Kind))
                    drawn += DrawnPieces(list, part.First, part.Count);
            EXPECT_EQ(load.Entities, drawn) << DrawnPartName(load.Part).toStdString();
        }
    }
    EXPECT_TRUE(fake.messages.shown.empty()) << fake.messages.lastText().toStdString();
    ImportBoreEntities = importedWas;
}

// The fit is remembered for what the drawing is drawn from: an imported bore outline replaced in
// place by another of as many pieces (the list keeping its memory) is fitted again, also where
// only a circle's radius changes. A square or circle well inside the teeth is drawn; one
// reaching past their root is not.
TEST(DrawingRoom, AnImportedOutlineReplacedInPlaceIsFittedAgain) {
    FakePlatform fake;
    const EntityList importedWas = ImportBoreEntities;
    const auto square = [](double half) {
        EntityList list = NewEntityList();
        for (const DrawEntity& side :
             {MakeLine(-half, -half, half, -half), MakeLine(half, -half, half, half),
              MakeLine(half, half, -half, half), MakeLine(-half, half, -half, -half)})
            AddEntity(list, side);
        return list;
    };
    const auto circle = [](double radius) {
        EntityList list = NewEntityList();
        AddEntity(list, MakeCircle(0, 0, radius));
        return list;
    };
    SawData saw = SmallKeyedSaw();
    saw.HasKeyways = kOff;
    saw.Bore.BoreStyle = ImportBore;
    SetBoreFilePath(saw.Bore, QStringLiteral("square.dxf"));

    const struct {
        const char* name;
        std::function<EntityList(double)> outline;
        double small, large;
        int pieces;
    } cases[] = {{"a square", square, 0.8, 4.5, 4}, {"a circle", circle, 0.8, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportBoreEntities = c.outline(c.small);
        const DrawEntity* held = ImportBoreEntities.data();
        EXPECT_EQ(PartsWithRoomForAll(saw),
                  (std::vector<SawPart>{SawPart::Teeth, SawPart::Pinholes, SawPart::Bore}));
        EXPECT_EQ(FitDrawing(saw).Needed, WholeTeethEntities(saw) + 6 + c.pieces);

        const EntityList larger = c.outline(c.large);
        ImportBoreEntities = larger;
        ASSERT_EQ(ImportBoreEntities.data(), held); // replaced in place
        EXPECT_EQ(PartsWithRoomForAll(saw), (std::vector<SawPart>{SawPart::Teeth, SawPart::Pinholes}));
        EXPECT_EQ(FitDrawing(saw).Needed, WholeTeethEntities(saw) + 6);
        EXPECT_EQ(DrawnParts(saw), PartsWithRoomForAll(saw));
    }
    ImportBoreEntities = importedWas;
}
