// The last word on an entry: the export's own outline check of the saw as it will be drawn,
// asked after the rules of the entry took a value. Long Quiet slots of one set that cross near the
// centre are refused where they are entered with the length that keeps them apart, and left out at
// opening; what a saw file brought that no rule judges is mended value by value, and the opening
// names what still cannot be cut.
#include "features/export/EntryOutline.h"

#include "ExampleSaws.h"
#include "document/EntityList.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SawOutlineCheck.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "geometry/OutlineCheck.h"
#include "platform/Platform.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

const QString kCannotBeCut = QStringLiteral("The outline cannot be cut as it is drawn:");

class EntryOutline : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }

    // The 24 in Square Back of 60 teeth, slots on, no set yet.
    static SawData Blade() {
        SawData s = testing::WorkedExampleSaw(SquareBack);
        s.HasTooth = kOn;
        s.Diameter = 24;
        s.NumTeeth = 60;
        s.GulletDepth = 0.6;
        s.HasSlots = kOn;
        s.SlotSet[0].Sets = 1;
        return s;
    }

    // Twelve Quiet slots of `length` straight in from the gullets: long ones meet at the centre.
    static SlotSet LongQuietSlots(double length) {
        SlotSet s{};
        s.Style = QuietSlot;
        s.Sets = 1;
        s.Number = 12;
        s.HoleDiameter = 0.375;
        s.TotalLength = length;
        return s;
    }

    static SawData With(SawData saw, const SlotSet& set) {
        saw.SlotSet[0] = set;
        return saw;
    }
};

// Whether the blade with `set` as its only slot set, drawn whatever the rules say of it, is an
// outline the export's check passes: what a saw file held before the rules knew of the pair.
bool CutsCleanDrawnAnyway(const SawData& blade, const SlotSet& set) {
    MessagesSilenced quiet;
    SawData plain = blade;
    plain.HasSlots = kOff;
    EntityList list = NewEntityList();
    GenerateTeeth(plain, list, false);
    const int teeth = EntityCount(list);
    SawData slotted = blade;
    slotted.SlotSet = {};
    slotted.SlotSet[0] = set;
    EntityList cuts = NewEntityList();
    GenerateSlots(slotted, cuts, SlotSetsDrawn{true, false, false, false});
    EXPECT_TRUE(AppendEntities(list, cuts, 1e300));
    const OutlineParts parts{{OutlinePartKind::Teeth, 0, teeth},
                             {OutlinePartKind::SlotSet, teeth, EntityCount(cuts), 0, set.Style}};
    return CheckExportOutline(list, parts, OutlineTolerance(), 4, &blade).empty();
}

// Quiet slots of one set whose cuts run into each other near the centre are refused where they
// are entered, naming the longest total length that keeps them apart: for counts from a few to a
// slot a tooth, leaning either way, at lengths round where they cross. Every length taken cuts
// clean; the length named, typed in as shown, is taken, one place past it is refused. The last
// prompt of step by step and a count typed again are told the same.
TEST_F(EntryOutline, QuietSlotsOfOneSetThatMeetAreToldTheLengthThatKeepsThemApart) {
    const SawData blade = Blade();
    const QString head = QStringLiteral("Slots of one set must not overlap: the total length must be less than ");
    const struct {
        std::int16_t count;
        double hook;
    } sets[] = {{3, 0}, {6, 0}, {9, 7}, {11, -10}, {12, 0}, {12, -20}, {12, 20}};
    const double unit = std::pow(10.0, -Settings().DisplayPlaces);
    int taken = 0, named = 0;
    for (const auto& c : sets)
        for (const double length : {8.0, 9.0, 10.0, 10.5, 10.8, 11.0, 11.2, 11.4, 11.55}) {
            SlotSet set = LongQuietSlots(length);
            set.Number = c.count;
            set.HookAngle = c.hook;
            SCOPED_TRACE(::testing::Message() << c.count << " slots, hook " << c.hook << ", length " << length);
            const QString told = JudgeSlotSetEntry(blade, 0, set);
            if (told.isEmpty()) {
                ++taken;
                EXPECT_TRUE(CutsCleanDrawnAnyway(blade, set));
                continue;
            }
            if (!told.startsWith(head))
                continue;
            ++named;
            EXPECT_FALSE(CutsCleanDrawnAnyway(blade, set));
            const double limit = told.mid(head.size()).toDouble();
            SlotSet at = set;
            at.TotalLength = limit - unit;
            EXPECT_EQ(JudgeSlotSetEntry(blade, 0, at).toStdString(), "") << "the limit typed in";
            EXPECT_TRUE(CutsCleanDrawnAnyway(blade, at));
            at.TotalLength = limit + unit;
            EXPECT_NE(JudgeSlotSetEntry(blade, 0, at), QString()) << "one place past the limit";
            EXPECT_EQ(JudgeSlotSetValue(blade, 0, set, SlotValue::HookAngle, true).told.startsWith(
                          QStringLiteral("Slots of one set must not overlap: ")),
                      true);
        }
    EXPECT_GT(taken, 10);
    EXPECT_GE(named, 4);

    // A count typed again that brings the cuts onto each other keeps the count the set had.
    SlotSet six = LongQuietSlots(11);
    six.Number = 6;
    ASSERT_EQ(JudgeSlotSetEntry(blade, 0, six), QString());
    const SetCountAnswer count = JudgeSlotCount(12, With(blade, six), 0);
    EXPECT_TRUE(count.refused);
    EXPECT_EQ(count.count, 6);
    EXPECT_TRUE(count.told.startsWith(QStringLiteral("Slots of one set must not overlap: ")))
        << count.told.toStdString();
}

// A saw file whose Quiet slots run into each other opens with the set left out and named, and
// exports without a question; from the teeth's side, a blade made smaller under the slots is
// refused where it leaves the set out.
TEST_F(EntryOutline, TheOpeningAndTheTeethAreJudgedAsTheEntryIs) {
    const SawData file = With(Blade(), LongQuietSlots(11));
    const QStringList reasons = NotDrawnReasons(file);
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_TRUE(reasons.front().contains(QStringLiteral("Slots of one set must not overlap: ")))
        << reasons.front().toStdString();
    EXPECT_EQ(OpeningOutlineFault(file), QString());
    EXPECT_TRUE(CheckSawOutline(file).empty());
    EXPECT_EQ(OpeningOutlineFault(With(Blade(), LongQuietSlots(8))), QString());

    const SawData slotted = With(Blade(), LongQuietSlots(8));
    SawData smaller = slotted;
    smaller.Diameter = 16;
    const QString told = JudgeTeethEntry(slotted, smaller);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Slot set 1 would not be drawn: "))) << told.toStdString();
    EXPECT_EQ(told.mid(told.indexOf(QStringLiteral(": ")) + 2), SlotSetNotDrawn(smaller, 0));
    EXPECT_EQ(JudgeTeethEntry(slotted, slotted), QString());
}

// A bore outline a DXF file brought that does not close (an arc whose ends stand apart) is a part
// no rule judges, which the opening names: an entry of another part, or of a bore that leaves that
// as it was, is taken, so the saw can be mended value by value.
TEST_F(EntryOutline, AnEntryIsRefusedOnlyWhatItBrings) {
    const EntityList imported = ImportBoreEntities;
    ImportBoreEntities = NewEntityList();
    AddEntity(ImportBoreEntities, MakeArc(0, 0, 1, 10, 350));
    SawData saw = With(Blade(), LongQuietSlots(8));
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = ImportBore;
    ASSERT_FALSE(CheckSawOutline(saw).empty());
    EXPECT_TRUE(OpeningOutlineFault(saw).startsWith(kCannotBeCut));
    SlotSet hooked = saw.SlotSet[0];
    hooked.HookAngle = 2;
    EXPECT_EQ(JudgeSlotSetEntry(saw, 0, hooked), QString());
    const PinholeSet pins{1, 4, 0.5, 8, 10, {}};
    EXPECT_EQ(JudgePinholeEntry(saw, 0, pins, PinholeValue::Any), QString());
    saw.HasPinholes = kOn;
    saw.PinholeSet[0] = pins;
    PinholeSet wider = pins;
    wider.Diameter = 0.625;
    EXPECT_EQ(JudgePinholeEntry(saw, 0, wider, PinholeValue::Diameter), QString());
    // The open outline imported again is taken as it was; a round bore in its place closes it.
    EXPECT_EQ(JudgeBoreEntry(saw, saw.Bore), QString());
    BoreData bore = saw.Bore;
    bore.BoreStyle = RoundBore;
    bore.BoreDiameter = 2;
    EXPECT_EQ(JudgeBoreEntry(saw, bore), QString());
    saw.Bore = bore;
    EXPECT_EQ(OpeningOutlineFault(saw), QString());
    ImportBoreEntities = imported;
}

// A variable pitch draws no slots: a slot set entered there changes nothing the export draws (so
// its last word is not asked), and the doors answer as the set's rules do.
TEST_F(EntryOutline, OnAVariablePitchASlotSetChangesNothingDrawn) {
    SawData pitched;
    for (const ExampleSaw& example : ExampleSaws())
        if (example.fileName == QLatin1String("variable-pitch.saw"))
            pitched = example.saw;
    ASSERT_TRUE(isOn(pitched.General.VariablePitch));
    pitched.HasSlots = kOff;
    pitched.SlotSet = {};
    EntityList without;
    OutlineParts partsWithout;
    ASSERT_TRUE(GenerateSawForExportQuietly(pitched, without, partsWithout));
    SawData slotted = pitched;
    slotted.HasSlots = kOn;
    SlotSet simple{};
    simple.Style = SimpleSlot;
    simple.Sets = 1;
    simple.Number = 4;
    simple.HoleDiameter = 0.25;
    simple.TotalLength = 2;
    simple.Width = 0.125;
    SlotSet outside = simple;
    outside.Style = OutsideSlot;
    outside.BoltCircle = pitched.Diameter * 0.8;
    outside.HoleCentered = kOn;
    for (const SlotSet& set : {LongQuietSlots(pitched.Diameter / 2), simple, outside}) {
        SCOPED_TRACE(set.Style);
        EntityList list;
        OutlineParts parts;
        ASSERT_TRUE(GenerateSawForExportQuietly(With(slotted, set), list, parts));
        EXPECT_EQ(list, without);
        for (const SawData& saw : {pitched, slotted}) {
            EXPECT_EQ(JudgeSlotSetEntry(saw, 0, set), SlotSetEntryFault(saw, 0, set));
            EXPECT_EQ(JudgeSlotCount(set.Number, saw, 0).told, TypedSlotCount(set.Number, saw, 0).told);
        }
    }
}

} // namespace
} // namespace vantrel
