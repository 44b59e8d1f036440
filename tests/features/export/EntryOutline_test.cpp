// The last word on an entry: the export's own outline check of the saw as it will be drawn,
// asked after the rules of the entry took a value. A pair of parts no rule judges (long Quiet
// slots of one set that cross near the centre) is refused where it is entered, naming the parts
// that meet; what a saw file brought is mended value by value; the opening names what still
// cannot be cut.
#include "features/export/EntryOutline.h"

#include "ExampleSaws.h"
#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/rules/SlotSetOwnRules.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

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

// The set's own rules take slots that cross near the centre (they measure a Quiet set's slots
// against the bore and the centre, not against each other); the last word refuses them at the
// slot set's entry, at the last prompt of step by step (not before: a later value may clear
// them) and for a count typed again, naming the set. Lengths round the crossing are taken just
// where the saw exports clean.
TEST_F(EntryOutline, APairNoRuleJudgesIsRefusedWhereItIsEntered) {
    const SawData blade = Blade();
    const SlotSet crossing = LongQuietSlots(11);
    ASSERT_EQ(SlotSetEntryFault(blade, 0, crossing), QString());
    const QString told = JudgeSlotSetEntry(blade, 0, crossing);
    EXPECT_TRUE(told.startsWith(kCannotBeCut)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Slot set 1 (Quiet Slot)"))) << told.toStdString();

    EXPECT_EQ(JudgeSlotSetValue(blade, 0, crossing, SlotValue::TotalLength, false).told, QString());
    const SlotValueRefusal last = JudgeSlotSetValue(blade, 0, crossing, SlotValue::HookAngle, true);
    EXPECT_EQ(last.told, told);

    SlotSet fewer = crossing;
    fewer.Number = 6;
    const SawData six = With(blade, fewer);
    const SetCountAnswer count = JudgeSlotCount(12, six, 0);
    EXPECT_TRUE(count.refused);
    EXPECT_EQ(count.count, 6);
    EXPECT_EQ(count.told, told);

    int taken = 0, refused = 0;
    for (const double length : {8.0, 9.0, 10.0, 10.5, 10.8, 11.0, 11.2}) {
        SCOPED_TRACE(length);
        const SlotSet set = LongQuietSlots(length);
        if (!SlotSetEntryFault(blade, 0, set).isEmpty())
            continue;
        const bool take = JudgeSlotSetEntry(blade, 0, set).isEmpty();
        (take ? taken : refused) += 1;
        EXPECT_EQ(take, CheckSawOutline(With(blade, set)).empty());
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

// The opening draws what the rules leave and names what of it still cannot be cut; from the
// teeth's side, a blade made smaller under the slots is refused where it leaves the set out.
TEST_F(EntryOutline, TheOpeningAndTheTeethAreJudgedAsTheEntryIs) {
    const SawData file = With(Blade(), LongQuietSlots(11));
    EXPECT_TRUE(NotDrawnReasons(file).isEmpty());
    EXPECT_TRUE(OpeningOutlineFault(file).startsWith(kCannotBeCut));
    EXPECT_EQ(OpeningOutlineFault(With(Blade(), LongQuietSlots(8))), QString());

    const SawData slotted = With(Blade(), LongQuietSlots(8));
    SawData smaller = slotted;
    smaller.Diameter = 16;
    const QString told = JudgeTeethEntry(slotted, smaller);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Slot set 1 would not be drawn: "))) << told.toStdString();
    EXPECT_EQ(told.mid(told.indexOf(QStringLiteral(": ")) + 2), SlotSetNotDrawn(smaller, 0));
    EXPECT_EQ(JudgeTeethEntry(slotted, slotted), QString());
}

// Quiet slots a saw file runs into each other near the centre, which no rule keeps apart, are
// drawn and named at opening: an entry of another part, or of those slots, that leaves that as it
// was is taken, so the file can be mended value by value; an entry that brings more is refused.
TEST_F(EntryOutline, AnEntryIsRefusedOnlyWhatItBrings) {
    const SawData saw = With(Blade(), LongQuietSlots(11));
    ASSERT_FALSE(CheckSawOutline(saw).empty());
    EXPECT_TRUE(OpeningOutlineFault(saw).startsWith(kCannotBeCut));
    const PinholeSet pins{1, 4, 0.5, 8, 0, {}};
    EXPECT_EQ(JudgePinholeEntry(saw, 0, pins, PinholeValue::BoltCircle), QString());
    SlotSet hooked = saw.SlotSet[0];
    hooked.HookAngle = 2;
    EXPECT_EQ(JudgeSlotSetEntry(saw, 0, hooked), QString());
    // Pinholes turned onto the slots' ring bring more, and are refused.
    int refused = 0;
    for (double start = 0; start < 30; start += 1) {
        const PinholeSet onTheSlots{1, 12, 0.5, 12, start, {}};
        refused += !JudgePinholeEntry(saw, 0, onTheSlots, PinholeValue::Any).isEmpty();
    }
    EXPECT_GT(refused, 0);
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
