// The values only a saw file can hold beyond the windows' limits: held as the windows hold them,
// and a value the windows take left as it is.
#include "features/opening/FileValues.h"

#include "features/bore/BoreSplines.h"
#include "features/opening/ChangedValues.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantrel {
namespace {

// Builds the base saw every case starts from: one keyway set of width 0.5 and fillet 0.1, and one
// Inside slot set whose 0.25 width sits under its 0.5 hole, so neither is changed until a case
// pushes one past a limit.
SawData KeyedAndSlotted() {
    SawData s;
    // With a width of 0.5, the first case expects the fillet held to half the width less the 0.015
    // gap: 0.25 - 0.015 = 0.235.
    s.KeywaySet[0] = KeywaySet{.Sets = 1, .Number = 2, .Width = 0.5, .Depth = 0.25, .FilletRadius = 0.1};
    // The hole of 0.5 is the width cap the slot cases expect: a width of 0.75 is held at 0.5,
    // while a width of exactly 0.5 is left alone.
    s.SlotSet[0] = SlotSet{.Style = InsideSlot,
                           .Sets = 1,
                           .Number = 4,
                           .HoleDiameter = 0.5,
                           .BoltCircle = 12,
                           .Width = 0.25,
                           .FaceLength = 1};
    return s;
}

// The saw's bore made an involute spline of size 1 as the bore editor chooses it.
BoreData& Involute(SawData& s) {
    // Cases write clearance or fillet through the returned reference after this runs, so their
    // values replace whatever SetInvoluteSplineSize put there.
    s.HasBore = kOn;
    s.Bore.BoreStyle = InvoluteSpline;
    s.Bore.InvoluteFlag = 1;
    s.Bore.InvoluteSize = 1;
    SetInvoluteSplineSize(s.Bore);
    return s.Bore;
}

TEST(FileValues, EachValueBeyondTheWindowsIsHeldAsTheyHoldIt) {
    testing::FakePlatform fakes;
    const struct {
        const char* name;
        std::function<void(SawData&)> file;
        // When this is null, the expected saw is the file saw unchanged, so HoldFileValues must
        // leave every value as it was.
        std::function<void(SawData&)> held; // empty: nothing is changed
    } cases[] = {
        {"a fillet past half the width less the gap", [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.3; },
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.25 - 0.015; }},
        {"a fillet deeper than the keyway",
         [](SawData& s) {
             // The width of 0.75 allows a fillet of 0.375 - 0.015 = 0.36, so here it is the keyway
             // depth of 0.125 that caps the 0.3 fillet.
             s.KeywaySet[1] = KeywaySet{.Sets = 2,
                                        .Number = 2,
                                        .Width = 0.75,
                                        .Depth = 0.125,
                                        .FilletRadius = 0.3,
                                        .StartAngle = 90};
         },
         [](SawData& s) { s.KeywaySet[1].FilletRadius = 0.125; }},
        {"a negative fillet", [](SawData& s) { s.KeywaySet[0].FilletRadius = -0.1; },
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0; }},
        {"a fillet the windows take", [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.2; }, nullptr},
        {"an incomplete keyway set",
         [](SawData& s) {
             // Number is left at 0, and the expected saw is unchanged even though the 0.4 fillet
             // passes 0.235: a fillet in an incomplete set is not held.
             s.KeywaySet[1] = KeywaySet{.Sets = 2, .Width = 0.5, .Depth = 0.25, .FilletRadius = 0.4};
         },
         nullptr},
        {"an Inside slot wider than its hole", [](SawData& s) { s.SlotSet[0].Width = 0.75; },
         [](SawData& s) { s.SlotSet[0].Width = 0.5; }},
        {"a slot as wide as its hole", [](SawData& s) { s.SlotSet[0].Width = 0.5; }, nullptr},
        {"a Quiet slot, which has no width limit",
         [](SawData& s) {
             // The same 0.75 width that is cut back on an Inside slot is kept once the style is
             // Quiet.
             s.SlotSet[0].Style = QuietSlot;
             s.SlotSet[0].Width = 0.75;
         },
         nullptr},
        {"three slot sets", [](SawData& s) { s.SlotSet[0].Sets = 3; },
         [](SawData& s) { s.SlotSet[0].Sets = 2; }},
        {"four slot sets, the third wider than its hole",
         [](SawData& s) {
             // Only the count is expected to drop to 2, so the third set's 0.75 width stays as it
             // is, because that set lies beyond the held count.
             s.SlotSet[0].Sets = 4;
             s.SlotSet[2] = s.SlotSet[0];
             s.SlotSet[2].Width = 0.75;
         },
         [](SawData& s) { s.SlotSet[0].Sets = 2; }},
        {"a second set wider than its hole",
         [](SawData& s) {
             // This second set is within the count, so its 0.6 width is expected to be held at its
             // 0.5 hole, even though its style is Simple.
             s.SlotSet[0].Sets = 2;
             s.SlotSet[1] = s.SlotSet[0];
             s.SlotSet[1].Style = SimpleSlot;
             s.SlotSet[1].Width = 0.6;
         },
         [](SawData& s) { s.SlotSet[1].Width = 0.5; }},
        // The counts of sets as the editors show them; none stays none.
        {"a count of -1 slot sets", [](SawData& s) { s.SlotSet[0].Sets = -1; },
         [](SawData& s) { s.SlotSet[0].Sets = 1; }},
        {"a count of -32768 slot sets", [](SawData& s) { s.SlotSet[0].Sets = -32768; },
         [](SawData& s) { s.SlotSet[0].Sets = 1; }},
        {"no slot sets", [](SawData& s) { s.SlotSet[0].Sets = 0; }, nullptr},
        {"three keyway sets", [](SawData& s) { s.KeywaySet[0].Sets = 3; },
         [](SawData& s) { s.KeywaySet[0].Sets = 2; }},
        {"four keyway sets", [](SawData& s) { s.KeywaySet[0].Sets = 4; },
         [](SawData& s) { s.KeywaySet[0].Sets = 2; }},
        {"two keyway sets", [](SawData& s) { s.KeywaySet[0].Sets = 2; }, nullptr},
        {"five pinhole sets", [](SawData& s) { s.PinholeSet[0].Sets = 5; },
         [](SawData& s) { s.PinholeSet[0].Sets = 4; }},
        {"six pinhole sets", [](SawData& s) { s.PinholeSet[0].Sets = 6; },
         [](SawData& s) { s.PinholeSet[0].Sets = 4; }},
        {"a count of -1 pinhole sets", [](SawData& s) { s.PinholeSet[0].Sets = -1; },
         [](SawData& s) { s.PinholeSet[0].Sets = 1; }},
        {"four pinhole sets", [](SawData& s) { s.PinholeSet[0].Sets = 4; }, nullptr},
        // An involute spline's clearance and fillet radius as the bore editor holds them.
        {"an involute clearance past 0.05", [](SawData& s) { Involute(s).InvoluteClearance = 0.2; },
         [](SawData& s) { s.Bore.InvoluteClearance = 0.05; }},
        {"an involute clearance below 0.003", [](SawData& s) { Involute(s).InvoluteClearance = 0.001; },
         [](SawData& s) { s.Bore.InvoluteClearance = 0.003; }},
        {"an involute fillet past 0.125", [](SawData& s) { Involute(s).InvoluteFilletRadius = 0.3; },
         [](SawData& s) { s.Bore.InvoluteFilletRadius = 0.125; }},
        {"a negative involute fillet", [](SawData& s) { Involute(s).InvoluteFilletRadius = -0.1; },
         [](SawData& s) { s.Bore.InvoluteFilletRadius = 0; }},
        {"an involute the bore editor takes",
         [](SawData& s) {
             // Values exactly at the limits of 0.05 and 0.125 are expected to be kept.
             Involute(s).InvoluteClearance = 0.05;
             s.Bore.InvoluteFilletRadius = 0.125;
         },
         nullptr},
        {"an involute of no size yet, its values cleared",
         [](SawData& s) {
             // With no size chosen, a clearance of 0 is expected to stay, even though it is below
             // the 0.003 floor applied to a sized spline.
             Involute(s).InvoluteSize = 0;
             s.Bore.InvoluteClearance = 0;
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SawData file = KeyedAndSlotted();
        c.file(file);
        // Each case's expected saw is the file saw with only that case's held changes applied.
        SawData expected = file;
        if (c.held)
            c.held(expected);
        SawData opened = file;
        HoldFileValues(opened);
        // The failure message uses ChangedValues to name each value where the opened saw differs
        // from what was expected.
        EXPECT_TRUE(opened == expected)
            << c.name << ": " << ChangedValues(expected, opened).join(QLatin1Char(';')).toStdString();
        // Held once, the values stay.
        SawData again = opened;
        // A second pass must change nothing, so values that have been held once stay fixed when
        // the file is reopened.
        HoldFileValues(again);
        EXPECT_TRUE(again == opened) << c.name;
    }
}

} // namespace
} // namespace vantrel
