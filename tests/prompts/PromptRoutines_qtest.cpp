// The prompt routines through the scripted prompts: what each shows, what each stores for an
// answer, the bounds and clamps of each, and that a cancel stores nothing.
#include "document/Settings.h"
#include "document/ValueLists.h"
#include "prompts/PromptRoutines.h"

#include "document/EntryRules.h"
#include "resources/FieldPictures.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QtTest>

#include <cstdint>
#include <optional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A saw whose every asked member holds a value of its own, so that a stray write shows.
SawData RoutinesSaw() {
    // Every scalar the routines write starts non-default, so a routine that writes anything at all
    // changes the saw.
    SawData s;
    s.HasBore = s.HasPinholes = s.HasKeyways = s.HasSlots = 1; // neither Yes (-1) nor No (0)
    // Seat is a yes/no flag like the four above, so it too starts at 1, which neither answer
    // stores.
    s.Seat = 1;
    // The second gullet radius and slot style prompts depend on this. The table expects picture
    // "GuDRad2" with list 39, and "SlotOut" with list 27, which the tooth-style test expects for
    // style 4.
    s.ToothStyle = DoubleRadius;
    s.Diameter = 18.5;
    s.NumTeeth = 60;
    s.TipClearance = 0.011;
    s.SeatWidth = 0.021;
    s.SeatHeight = 0.031;
    s.HookAngle = 12.5;
    s.ClearanceAngle = 13.5;
    s.GulletRadius = 0.041;
    s.Gullet1stRadius = 0.051;
    s.Gullet2ndRadius = 0.061;
    s.Gullet3rdRadius = 0.071;
    s.GulletBottomAngle = 7.5;
    s.GulletWidth = 0.081;
    s.GulletDepth = 0.091;
    s.GulletBackAngle = 8.5;
    s.GulletBackRadius = 0.101;
    s.General.TipKerf = 0.111;
    s.General.PlateThickness = 0.121;
    BoreData& b = s.Bore;
    // A bore style answer that matches no name must leave this value as it is.
    b.BoreStyle = NoBoreStyle;
    b.BoreDiameter = 1.11;
    b.SplineNumber = 2;
    b.MajorDiameter = 6.61;
    // Non-zero, so a cancelled inside-diameter prompt keeps 6.47 rather than filling in the
    // nominal diameter. The involute test checks both cases.
    b.MinorDiameter = 6.47;
    b.LobeDiameter = 0.51;
    b.NumLobes = 22;
    // Size 3 selects list 35 for the inside diameter and list 32 for the outside one, as in the
    // involute test rows for that size.
    b.InvoluteSize = 3;
    b.InvoluteClearance = 0.004;
    b.InvoluteFilletRadius = 0.012;
    b.RoundedTop = 1;
    // Assigned from a plain string; the bore manufacturer test shows the member holds its text
    // blank-padded to 20 characters.
    b.Manufacturer = "Old Maker";
    s.PinholeSet[0] = {1, 6, 0.3, 4.5, 10};
    KeywaySet& k = s.KeywaySet[0];
    k.Number = 3;
    k.Width = 0.25;
    k.Depth = 0.125;
    k.FilletRadius = 0.03;
    k.StartAngle = 11;
    SlotSet& t = s.SlotSet[0];
    // Choice tests expect "Simple Slot" to store 1 and "Inside Slot" to store 4, so both differ
    // from this start.
    t.Style = OutsideSlot;
    // Inside the 0 to 2 range that slot sets are clamped to, so both the clamp to 2 and the store
    // of 0 show as changes.
    t.Sets = 1;
    t.Number = 6;
    t.HookAngle = 5;
    t.HoleDiameter = 0.3;
    t.BoltCircle = 9;
    t.StartAngle = 12;
    t.Width = 0.09;
    t.TotalLength = 2.5;
    t.FaceLength = 1.5;
    // Flag start of 1, as for the other yes/no members.
    t.HoleCentered = 1;
    return s;
}

// Adapts EnterInvoluteManufacturer, which edits a QString, to the table's bool(*)(SawData&) form.
// It reads the fixed-width member trimmed, asks, then writes the text back whether or not the user
// answered.
bool AskManufacturer(SawData& s) {
    // Trimmed, so the blank padding of the stored name is not offered to the user as part of the
    // answer.
    QString name = QString::fromLatin1(s.Bore.Manufacturer.trimmed());
    const bool answered = EnterInvoluteManufacturer(name);
    // On a cancel the name comes back as it went in, so the cancel test still finds the saw equal
    // to its copy after this write.
    s.Bore.Manufacturer = name.toStdString();
    // The routine's own result is passed through unchanged, so a cancel still reports false to the
    // table's checks.
    return answered;
}

// One row of the prompt table: the routine as a caller invokes it on a saw, and what its one
// prompt must show.
struct Routine {
    // Printed in every failure message of the table test, so a failing row can be found by name.
    const char* name;
    bool (*call)(SawData&);
    // True picks the yes/no prompt, whose question gets "\r\nClick Yes or No!" appended. False
    // picks the value prompt with a list of values.
    bool yesNo;
    // Compared with the shown caption after Latin-1 conversion through Text.
    const char* caption;
    // For yes/no rows this is the question before the appended line; for value rows it is the
    // whole prompt text.
    const char* prompt;
    // Index passed to StandardValueList for the expected list. Yes/no rows and the manufacturer
    // row carry 0.
    int list;
    // Key of the picture shown with the prompt; an empty key means no picture and skips the
    // HasFieldPicture check.
    const char* picture;
};

// Every routine as the callers use it, with what it shows for FilledSaw (tooth style 4,
// involute size 3).
const Routine kRoutines[] = {
    {"EnterToothStyle", [](SawData& s) { return EnterToothStyle(s.ToothStyle); }, false, "Saw Tooth Style",
     "Enter Saw Tooth Style", 9, "SqrBack"},
    {"EnterDiameter", [](SawData& s) { return EnterDiameter(s.Diameter); }, false, "Saw Diameter",
     "Enter Saw Diameter", 1, "Diameter"},
    {"EnterNumTeeth", [](SawData& s) { return EnterNumTeeth(s.NumTeeth); }, false, "Number of Teeth",
     "Enter Number of Teeth", 2, "NumTeeth"},
    {"EnterTipClearance", [](SawData& s) { return EnterTipClearance(s.TipClearance); }, false,
     "Tip Clearance", "Enter the Tip Clearance. Value to \r\nremove from diameter of saw for tips.", 3,
     "TipClear"},
    {"EnterSeat", [](SawData& s) { return EnterSeat(s.Seat); }, true, "Seat", "Does Saw Have a Seat?", 0,
     "Seat"},
    {"EnterSeatWidth", [](SawData& s) { return EnterSeatWidth(s.SeatWidth); }, false, "Seat Width",
     "Enter Width of Seat!", 3, "SeatWide"},
    {"EnterSeatHeight", [](SawData& s) { return EnterSeatHeight(s.SeatHeight); }, false, "Seat Height",
     "Enter Height of Seat!", 4, "SeatHigh"},
    {"EnterHookAngle", [](SawData& s) { return EnterHookAngle(s.HookAngle); }, false, "Hook Angle",
     "Enter Hook Angle of Saw!", 5, "Hook"},
    {"EnterClearanceAngle", [](SawData& s) { return EnterClearanceAngle(s.ClearanceAngle); }, false,
     "Clearance Angle", "Enter Clearance Angle!", 5, "ClrAngle"},
    {"EnterGulletRadius", [](SawData& s) { return EnterGulletRadius(s.GulletRadius); }, false,
     "Gullet Radius", "Enter Gullet Radius!", 7, "GuRadius"},
    {"EnterFirstGulletRadius", [](SawData& s) { return EnterFirstGulletRadius(s.Gullet1stRadius); }, false,
     "First Gullet Radius", "Enter First Gullet Radius!", 7, "Gu1stRd"},
    {"EnterSecondGulletRadius",
     [](SawData& s) { return EnterSecondGulletRadius(s.Gullet2ndRadius, s.ToothStyle); }, false,
     "Second Gullet Radius", "Enter Second Gullet Radius!", 39, "GuDRad2"},
    {"EnterThirdGulletRadius", [](SawData& s) { return EnterThirdGulletRadius(s.Gullet3rdRadius); }, false,
     "Third Gullet Radius", "Enter Third Gullet Radius!", 7, "Gu3rdRd"},
    {"EnterGulletBottomAngle", [](SawData& s) { return EnterGulletBottomAngle(s.GulletBottomAngle); }, false,
     "Gullet Bottom Angle", "Enter Gullet Bottom Angle!", 38, "GuBotAng"},
    {"EnterGulletWidth", [](SawData& s) { return EnterGulletWidth(s.GulletWidth); }, false, "Gullet Width",
     "Enter Gullet Width!", 7, "GuWidth"},
    {"EnterGulletDepth", [](SawData& s) { return EnterGulletDepth(s.GulletDepth); }, false, "Gullet Depth",
     "Enter Gullet Depth!", 8, "GuDepth"},
    {"EnterGulletBackAngle", [](SawData& s) { return EnterGulletBackAngle(s.GulletBackAngle); }, false,
     "Gullet Back Angle", "Enter Gullet Back Angle!", 5, "GuBkAngl"},
    {"EnterGulletBackRadius", [](SawData& s) { return EnterGulletBackRadius(s.GulletBackRadius); }, false,
     "Gullet Back Radius", "Enter Gullet Back Radius!", 7, "GuBkRad"},
    {"EnterTipKerf", [](SawData& s) { return EnterTipKerf(s.General.TipKerf); }, false, "Tip Kerf",
     "Enter the Tip Kerf.", 40, "TipKerf"},
    {"EnterPlateThickness", [](SawData& s) { return EnterPlateThickness(s.General.PlateThickness); }, false,
     "Plate Thickness", "Enter the Plate Thickness.", 40, "PlateTh"},

    {"EnterBore", [](SawData& s) { return EnterBore(s.HasBore); }, true, "Bore", "Does Saw Have a Bore?", 0,
     "Bore"},
    {"EnterBoreStyle", [](SawData& s) { return EnterBoreStyle(s.Bore.BoreStyle); }, false, "Saw Bore Style",
     "Enter Saw Bore Style", 10, "BoreStyl"},
    {"EnterRoundBoreDiameter", [](SawData& s) { return EnterRoundBoreDiameter(s.Bore.BoreDiameter); }, false,
     "Round Bore Diameter", "Enter Round Bore Diameter", 11, "BoreDia"},
    {"EnterSplineNumber", [](SawData& s) { return EnterSplineNumber(s.Bore.SplineNumber); }, false,
     "Saw Spline Number", "Enter Saw Spline Number", 19, "SplSize"},
    {"EnterSplineMajorDiameter", [](SawData& s) { return EnterSplineMajorDiameter(s.Bore.MajorDiameter); },
     false, "Spline Outside Diameter", "Enter Spline Outside Diameter", 21, "SplMajDi"},
    {"EnterSplineMinorDiameter", [](SawData& s) { return EnterSplineMinorDiameter(s.Bore.MinorDiameter); },
     false, "Spline Inside Diameter", "Enter Spline Inside Diameter", 22, "SplMinDi"},
    {"EnterLobeDiameter", [](SawData& s) { return EnterLobeDiameter(s.Bore.LobeDiameter); }, false,
     "Spline Lobe Diameter", "Enter Spline Lobe Diameter", 20, "LobeDia"},
    {"EnterNumLobes", [](SawData& s) { return EnterNumLobes(s.Bore.NumLobes); }, false, "Number of Lobes",
     "Enter Number of Lobes", 23, "SpNumLob"},
    {"EnterInvoluteManufacturer", AskManufacturer, false, "Involute Manufacturer",
     "Enter Involute Manufacturer", 0, ""},
    {"EnterInvoluteSizeStyle", [](SawData& s) { return EnterInvoluteSizeStyle(s.Bore.InvoluteSize); }, false,
     "Involute Size and Style", "Enter Involute Size and Style", 29, "InvSpl"},
    {"EnterInvoluteInsideDiameter",
     [](SawData& s) { return EnterInvoluteInsideDiameter(s.Bore.MinorDiameter, s.Bore.InvoluteSize); }, false,
     "Involute Spline Inside Diameter", "Enter Involute Spline Inside Diameter", 35, "InvID"},
    {"EnterInvoluteOutsideDiameter",
     [](SawData& s) { return EnterInvoluteOutsideDiameter(s.Bore.MajorDiameter, s.Bore.InvoluteSize); },
     false, "Involute Spline Outside Diameter", "Enter Involute Spline Outside Diameter", 32, "InvOD"},
    {"EnterInvoluteClearance", [](SawData& s) { return EnterInvoluteClearance(s.Bore.InvoluteClearance); },
     false, "Involute Spline Clearance", "Enter Involute Spline Clearance", 28, "Clearanc"},
    {"EnterInvoluteFilletRadius",
     [](SawData& s) { return EnterInvoluteFilletRadius(s.Bore.InvoluteFilletRadius); }, false,
     "Involute Spline Fillet Radius", "Enter Involute Spline Fillet Radius", 3, "FilletRa"},
    {"EnterInvoluteRoundedTop", [](SawData& s) { return EnterInvoluteRoundedTop(s.Bore.RoundedTop); }, true,
     "Rounded Top", "Does the involute have a rounded top?", 0, "RoundTop"},

    {"EnterPinholes", [](SawData& s) { return EnterPinholes(s.HasPinholes); }, true, "PinHoles",
     "Does Saw Have Pinholes?", 0, "Pinholes"},
    {"EnterPinholeNumber", [](SawData& s) { return EnterPinholeNumber(s.PinholeSet[0].Number); }, false,
     "Number of Pinholes", "Enter number of pinholes", 12, "PinNum"},
    {"EnterPinholeDiameter", [](SawData& s) { return EnterPinholeDiameter(s.PinholeSet[0].Diameter); }, false,
     "Diameter of Pinholes", "Enter the diameter of pinholes", 7, "PinDia"},
    {"EnterPinholeBoltCircle", [](SawData& s) { return EnterPinholeBoltCircle(s.PinholeSet[0].BoltCircle); },
     false, "Bolt Circle of Pinholes", "Enter the bolt circle of pinholes", 11, "PinBC"},
    {"EnterPinholeStartAngle", [](SawData& s) { return EnterPinholeStartAngle(s.PinholeSet[0].StartAngle); },
     false, "Start Angle of Pinholes", "Enter start angle of pinholes", 13, "PinAngle"},
    {"EnterKeyways", [](SawData& s) { return EnterKeyways(s.HasKeyways); }, true, "Keyways",
     "Does Saw Have Keyways?", 0, "Keyways"},
    {"EnterKeywayNumber", [](SawData& s) { return EnterKeywayNumber(s.KeywaySet[0].Number); }, false,
     "Number of Keyways", "Enter number of Keyways", 15, "KeyNum"},
    {"EnterKeywayWidth", [](SawData& s) { return EnterKeywayWidth(s.KeywaySet[0].Width); }, false,
     "Width of Keyways", "Enter the width of keyways", 7, "KeyWidth"},
    {"EnterKeywayDepth", [](SawData& s) { return EnterKeywayDepth(s.KeywaySet[0].Depth); }, false,
     "Depth of Keyways", "Enter the depth of keyways", 7, "KeyDepth"},
    {"EnterKeywayRadius", [](SawData& s) { return EnterKeywayRadius(s.KeywaySet[0].FilletRadius); }, false,
     "Inside Radius of Keyways", "Enter the inside radius of keyways", 7, "KeyFilet"},
    {"EnterKeywayStartAngle", [](SawData& s) { return EnterKeywayStartAngle(s.KeywaySet[0].StartAngle); },
     false, "Start Angle of keyways", "Enter start angle of keyways", 13, "KeyStAng"},
    {"EnterSlots", [](SawData& s) { return EnterSlots(s.HasSlots); }, true, "Slots", "Does Saw Have Slots?",
     0, "Slots"},
    {"EnterSlotStyle", [](SawData& s) { return EnterSlotStyle(s.SlotSet[0].Style, s.ToothStyle); }, false,
     "Slot Style", "Enter slot style", 27, "SlotOut"},
    {"EnterSlotNumber", [](SawData& s) { return EnterSlotNumber(s.SlotSet[0].Number); }, false,
     "Number of Slots", "Enter number of slots", 12, "SlotNum"},
    {"EnterSlotSets", [](SawData& s) { return EnterSlotSets(s.SlotSet[0].Sets); }, false, "Number of Sets",
     "Enter number of sets", 24, "SlotSets"},
    {"EnterSlotHoleDiameter", [](SawData& s) { return EnterSlotHoleDiameter(s.SlotSet[0].HoleDiameter); },
     false, "Hole Diameter of Slots", "Enter the hole diameter of slots", 7, "StHoleDi"},
    {"EnterSlotHookAngle", [](SawData& s) { return EnterSlotHookAngle(s.SlotSet[0].HookAngle); }, false,
     "Hook Angle of Slots", "Enter the hook angle of slots", 17, "SlotHook"},
    {"EnterSlotStartAngle", [](SawData& s) { return EnterSlotStartAngle(s.SlotSet[0].StartAngle); }, false,
     "Start Angle of Slots", "Enter the start angle of slots", 13, "SlotStAn"},
    {"EnterSlotWidth", [](SawData& s) { return EnterSlotWidth(s.SlotSet[0].Width); }, false, "Width of Slots",
     "Enter the width of slots", 7, "SlotWide"},
    {"EnterSlotTotalLength", [](SawData& s) { return EnterSlotTotalLength(s.SlotSet[0].TotalLength); }, false,
     "Total Length of Slots", "Enter the total length of slots", 18, "StTotLen"},
    {"EnterSlotFaceLength", [](SawData& s) { return EnterSlotFaceLength(s.SlotSet[0].FaceLength); }, false,
     "Length of Slot Face", "Enter the length of slot face", 26, "SlotFace"},
    {"EnterSlotBoltCircle", [](SawData& s) { return EnterSlotBoltCircle(s.SlotSet[0].BoltCircle); }, false,
     "Bolt Circle", "Enter the bolt circle of inside hole.", 25, "SlotBC"},
    {"EnterSlotHoleCentered", [](SawData& s) { return EnterSlotHoleCentered(s.SlotSet[0].HoleCentered); },
     true, "Hole Centered", "Is the hole centered in the slot?", 0, "SlotCent"},
};

// A routine that stores a plain number, and the member it must store it in.
struct NumberRoutine {
    // Used as the failure message; for the macro rows it is the routine's own name, stringized.
    const char* name;
    bool (*call)(SawData&);
    // Returns a reference, so the test can write the answer into a copy and get the expected saw.
    double& (*member)(SawData&);
};

// Builds both lambdas from one field path, so a row cannot ask one member and check another.
// Capture-free lambdas convert to the function pointers the struct holds.
#define NUMBER_ROUTINE(routine, field)                                                                       \
    NumberRoutine {                                                                                          \
#routine, [](SawData & s) { return routine(s.field); },                                              \
                                                             [](SawData & s) -> double& { return s.field; }  \
    }

// Every double routine called with its member alone. The second gullet radius, involute diameters,
// clearance and fillet radius take another argument or clamp, and have tests of their own below.
const NumberRoutine kNumberRoutines[] = {
    NUMBER_ROUTINE(EnterDiameter, Diameter),
    NUMBER_ROUTINE(EnterTipClearance, TipClearance),
    NUMBER_ROUTINE(EnterSeatWidth, SeatWidth),
    NUMBER_ROUTINE(EnterSeatHeight, SeatHeight),
    NUMBER_ROUTINE(EnterHookAngle, HookAngle),
    NUMBER_ROUTINE(EnterClearanceAngle, ClearanceAngle),
    NUMBER_ROUTINE(EnterGulletRadius, GulletRadius),
    NUMBER_ROUTINE(EnterFirstGulletRadius, Gullet1stRadius),
    NUMBER_ROUTINE(EnterThirdGulletRadius, Gullet3rdRadius),
    NUMBER_ROUTINE(EnterGulletBottomAngle, GulletBottomAngle),
    NUMBER_ROUTINE(EnterGulletWidth, GulletWidth),
    NUMBER_ROUTINE(EnterGulletDepth, GulletDepth),
    NUMBER_ROUTINE(EnterGulletBackAngle, GulletBackAngle),
    NUMBER_ROUTINE(EnterGulletBackRadius, GulletBackRadius),
    NUMBER_ROUTINE(EnterTipKerf, General.TipKerf),
    NUMBER_ROUTINE(EnterPlateThickness, General.PlateThickness),
    NUMBER_ROUTINE(EnterRoundBoreDiameter, Bore.BoreDiameter),
    NUMBER_ROUTINE(EnterSplineMajorDiameter, Bore.MajorDiameter),
    NUMBER_ROUTINE(EnterSplineMinorDiameter, Bore.MinorDiameter),
    NUMBER_ROUTINE(EnterLobeDiameter, Bore.LobeDiameter),
    NUMBER_ROUTINE(EnterPinholeDiameter, PinholeSet[0].Diameter),
    NUMBER_ROUTINE(EnterPinholeBoltCircle, PinholeSet[0].BoltCircle),
    NUMBER_ROUTINE(EnterPinholeStartAngle, PinholeSet[0].StartAngle),
    NUMBER_ROUTINE(EnterKeywayWidth, KeywaySet[0].Width),
    NUMBER_ROUTINE(EnterKeywayDepth, KeywaySet[0].Depth),
    NUMBER_ROUTINE(EnterKeywayRadius, KeywaySet[0].FilletRadius),
    NUMBER_ROUTINE(EnterKeywayStartAngle, KeywaySet[0].StartAngle),
    NUMBER_ROUTINE(EnterSlotHoleDiameter, SlotSet[0].HoleDiameter),
    NUMBER_ROUTINE(EnterSlotHookAngle, SlotSet[0].HookAngle),
    NUMBER_ROUTINE(EnterSlotStartAngle, SlotSet[0].StartAngle),
    NUMBER_ROUTINE(EnterSlotWidth, SlotSet[0].Width),
    NUMBER_ROUTINE(EnterSlotTotalLength, SlotSet[0].TotalLength),
    NUMBER_ROUTINE(EnterSlotFaceLength, SlotSet[0].FaceLength),
    NUMBER_ROUTINE(EnterSlotBoltCircle, SlotSet[0].BoltCircle),
};

// A routine that stores a whole number, a choice or a flag, read back as an int.
struct IntRoutine {
    // Routine name as stringized by the macro, used in failure messages.
    const char* name;
    bool (*call)(SawData&);
    // Reads the member as an int by value, so flags, counts and choices of any integer member type
    // compare against plain int expectations.
    int (*member)(const SawData&);
};

// Same shape as NUMBER_ROUTINE, but the reader takes the saw const and returns a converted copy,
// since these tests only compare.
#define INT_ROUTINE(routine, field)                                                                          \
    IntRoutine {                                                                                             \
#routine, [](SawData & s) { return routine(s.field); },                                              \
                                                             [](const SawData& s) { return int(s.field); }   \
    }

// The seven yes/no routines; each must store -1 for Yes and 0 for No in the member named here.
const IntRoutine kYesNoRoutines[] = {
    INT_ROUTINE(EnterSeat, Seat),
    INT_ROUTINE(EnterBore, HasBore),
    INT_ROUTINE(EnterInvoluteRoundedTop, Bore.RoundedTop),
    INT_ROUTINE(EnterPinholes, HasPinholes),
    INT_ROUTINE(EnterKeyways, HasKeyways),
    INT_ROUTINE(EnterSlots, HasSlots),
    INT_ROUTINE(EnterSlotHoleCentered, SlotSet[0].HoleCentered),
};

// Named rows for the case tables below, which refer to a routine by address.
const IntRoutine kNumTeeth = INT_ROUTINE(EnterNumTeeth, NumTeeth);
const IntRoutine kNumLobes = INT_ROUTINE(EnterNumLobes, Bore.NumLobes);
const IntRoutine kPinholeNumber = INT_ROUTINE(EnterPinholeNumber, PinholeSet[0].Number);
const IntRoutine kKeywayNumber = INT_ROUTINE(EnterKeywayNumber, KeywaySet[0].Number);
const IntRoutine kSlotNumber = INT_ROUTINE(EnterSlotNumber, SlotSet[0].Number);
const IntRoutine kSlotSets = INT_ROUTINE(EnterSlotSets, SlotSet[0].Sets);
const IntRoutine kToothStyle = INT_ROUTINE(EnterToothStyle, ToothStyle);
const IntRoutine kBoreStyle = INT_ROUTINE(EnterBoreStyle, Bore.BoreStyle);
const IntRoutine kSplineNumber = INT_ROUTINE(EnterSplineNumber, Bore.SplineNumber);
const IntRoutine kInvoluteSize = INT_ROUTINE(EnterInvoluteSizeStyle, Bore.InvoluteSize);
// Written out by hand because the call also passes the tooth style, which INT_ROUTINE's single
// field cannot express.
const IntRoutine kSlotStyle = {"EnterSlotStyle",
                               [](SawData& s) { return EnterSlotStyle(s.SlotSet[0].Style, s.ToothStyle); },
                               [](const SawData& s) { return int(s.SlotSet[0].Style); }};

// One answer to an integer routine: what is stored (nothing when unset) and the result.
struct IntCase {
    // Points at one of the named IntRoutine rows above.
    const IntRoutine* routine;
    // Queued as typed text, so rounding, range and name matching are all exercised through the
    // text path.
    const char* answer;
    // Unset means the member must still hold the value RoutinesSaw gave it.
    std::optional<int> stored;
    // Expected return value: true for every answered prompt except the slot-set cases that count
    // as a cancel.
    bool result;
};

// Converts the tables' char literals. Non-ASCII test strings use QStringLiteral instead.
QString Text(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

// Each slot builds its own FakePlatform, which supplies the scripted prompts, messages, clock and
// settings the routines use.
class PromptRoutinesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs every table row once with nothing scripted, checking the shown prompt and that a cancel
    // neither writes nor returns true.
    void everyRoutineShowsItsPromptAndACancelStoresNothing() {
        for (const Routine& r : kRoutines) {
            FakePlatform fake; // an empty script cancels
            SawData saw = RoutinesSaw();
            // A whole copy, so the comparison after the call catches a write to any member, not
            // just the routine's own.
            const SawData before = saw;
            const QByteArray where = QByteArray(r.name);
            // With the script empty the prompt cancels, and every routine must then return false.
            QVERIFY2(!r.call(saw), where.constData());
            QVERIFY2(saw == before, where.constData());
            // Each routine must pause the fake clock exactly once, cancelled or not.
            QVERIFY2(fake.clock.pauses == 1, where.constData());
            // Every picture a prompt names is one the program draws.
            QVERIFY2(!*r.picture || HasFieldPicture(Text(r.picture)), where.constData());
            if (r.yesNo) {
                // A yes/no routine must show exactly one yes/no prompt and no value prompt; the
                // value branch checks the reverse.
                QVERIFY2(fake.prompts.valuePrompts.empty() && fake.prompts.yesNoPrompts.size() == 1,
                         where.constData());
                const YesNoPrompt& p = fake.prompts.yesNoPrompts.front();
                QVERIFY2(p.caption == Text(r.caption), where.constData());
                QVERIFY2(p.question == Text(r.prompt) + QStringLiteral("\r\nClick Yes or No!"),
                         where.constData());
                QVERIFY2(p.pictureKey == Text(r.picture), where.constData());
            } else {
                QVERIFY2(fake.prompts.yesNoPrompts.empty() && fake.prompts.valuePrompts.size() == 1,
                         where.constData());
                const ValuePrompt& p = fake.prompts.valuePrompts.front();
                QVERIFY2(p.caption == Text(r.caption), where.constData());
                QVERIFY2(p.prompt == Text(r.prompt), where.constData());
                QVERIFY2(p.pictureKey == Text(r.picture), where.constData());
                // For example, EnterToothStyle must show StandardValueList(9), and
                // EnterSecondGulletRadius list 39 for this saw's tooth style.
                QVERIFY2(p.values == StandardValueList(r.list), where.constData());
            }
        }
        // Pins the table at 58 rows: 20 tooth and general, 15 bore, and 23 pinhole, keyway and
        // slot rows. A row added or dropped fails here.
        QCOMPARE(std::size(kRoutines), std::size_t(58));
    }

    // Each answer goes through every number routine with a fresh saw and fake.
    void numbersAreStoredAsAnsweredInTheirOwnMember() {
        // Zero and negative numbers are stored like any other; fractions are not rounded.
        for (const double answer : {0.4375, 0.0, -5.0, 0.1}) {
            for (const NumberRoutine& r : kNumberRoutines) {
                FakePlatform fake;
                // Queues one numeric answer for the single value prompt the routine shows.
                fake.prompts.answerNumber(answer);
                SawData saw = RoutinesSaw();
                SawData expected = saw;
                // Only the routine's member is changed in the expected copy. For EnterDiameter
                // with 0.4375, expected.Diameter goes from 18.5 to 0.4375 and nothing else
                // differs.
                r.member(expected) = answer;
                QVERIFY2(r.call(saw), r.name);
                // Whole-saw equality checks the store and the absence of any other write at once.
                QVERIFY2(saw == expected,
                         (QByteArray(r.name) + " answer " + QByteArray::number(answer)).constData());
                // One pause per answered prompt, as on a cancel.
                QVERIFY2(fake.clock.pauses == 1, r.name);
            }
        }
    }

    // Every flag starts at 1, so storing -1 for Yes or 0 for No is a visible change both ways.
    void yesNoAnswersStoreTheFlag() {
        for (const IntRoutine& r : kYesNoRoutines) {
            for (const bool yes : {true, false}) {
                FakePlatform fake;
                // One scripted yes/no answer, consumed by the single prompt.
                fake.prompts.yesNoAnswers = {yes};
                SawData saw = RoutinesSaw();
                QVERIFY2(r.call(saw), r.name);
                // Yes is stored as -1, not 1; the member read back as int must match exactly.
                QVERIFY2(r.member(saw) == (yes ? -1 : 0), r.name);
            }
        }
    }

    void wholeNumbersRoundAndStayInTheirRange() {
        // Worked rounding: "12.5" gives 12 and "13.5" gives 14, while "-0.3" rounds to 0 and so is
        // stored as a count of zero. Slot sets instead keep the whole part: "1.9" gives 1.
        const IntCase cases[] = {
            // Halves to the even neighbour; out of 16 bits nothing is stored (and the user is
            // told, below).
            {&kNumTeeth, "12.5", 12, true},
            {&kNumTeeth, "13.5", 14, true},
            {&kNumTeeth, "40000", std::nullopt, true},
            {&kNumTeeth, "-40000", std::nullopt, true},
            {&kNumTeeth, "1e300", std::nullopt, true},
            {&kPinholeNumber, "24.5", 24, true},
            {&kPinholeNumber, "40000", std::nullopt, true},
            {&kPinholeNumber, "-3", std::nullopt, true},
            {&kPinholeNumber, "0", 0, true},
            // Keyways and slots: above 255 stores 255; a negative count is not stored.
            {&kKeywayNumber, "2.5", 2, true},
            {&kKeywayNumber, "3.5", 4, true},
            {&kKeywayNumber, "300", 255, true},
            {&kKeywayNumber, "-3", std::nullopt, true},
            {&kKeywayNumber, "-0.3", 0, true},
            {&kSlotNumber, "12.5", 12, true},
            {&kSlotNumber, "1000", 255, true},
            {&kSlotNumber, "-1", std::nullopt, true},
            // Lobes: rounded and stored like any other number, zero and negative ones too; out of
            // 16 bits refused.
            {&kNumLobes, "25.5", 26, true},
            {&kNumLobes, "24.5", 24, true},
            {&kNumLobes, "40000", std::nullopt, true},
            {&kNumLobes, "-32769", std::nullopt, true},
            {&kNumLobes, "-5", -5, true},
            {&kNumLobes, "-2.5", -2, true},
            {&kNumLobes, "-3.5", -4, true},
            {&kNumLobes, "0", 0, true},
            {&kNumLobes, "-32768", -32768, true},
            // Slot sets: the whole part within 0 to 2; negative stores 0 and is a cancel.
            {&kSlotSets, "1.9", 1, true},
            {&kSlotSets, "2.7", 2, true},
            {&kSlotSets, "0.5", 0, true},
            {&kSlotSets, "5", 2, true},
            {&kSlotSets, "-1", 0, false},
            {&kSlotSets, "-0.5", 0, false},
        };
        // Each case runs with its own fake, saw and single text answer; see runIntCases.
        runIntCases(cases);
    }

    // An answer beyond the 16 bits it is read as is refused with that range, and the member keeps
    // its value; within them a count with a most of its own (keyways, slots) takes that most,
    // and a negative count is not stored, as before, with nothing said here.
    void answersBeyondTheMemberAreRefusedWithAMessage() {
        // Whether the answer must bring up the range refusal message.
        const struct {
            const IntRoutine* routine;
            const char* answer;
            bool refused;
        } cases[] = {
            {&kNumTeeth, "40000", true},        {&kNumTeeth, "-40000", true},     {&kNumTeeth, "1e300", true},
            {&kNumLobes, "40000", true},        {&kPinholeNumber, "40000", true}, {&kPinholeNumber, "-40000", true},
            {&kNumTeeth, "32767", false},       {&kPinholeNumber, "-3", false},   {&kKeywayNumber, "40000", true},
            {&kSlotNumber, "40000", true},      {&kKeywayNumber, "300", false},  {&kSlotNumber, "1000", false},
        };
        // One fake per case, so a message from one case is never counted in the next.
        for (const auto& c : cases) {
            FakePlatform fake;
            fake.prompts.answerText(Text(c.answer));
            SawData saw = RoutinesSaw();
            // Saved before the call, to prove a refused answer leaves the member untouched.
            const int before = c.routine->member(saw);
            // A refusal still returns true: the prompt was answered, only the value is not stored.
            QVERIFY(c.routine->call(saw));
            const QByteArray where = QByteArray(c.routine->name) + " answer " + c.answer;
            // Exactly one message for a refusal and none otherwise. Keyways "300" and slots "1000"
            // take their most without a word.
            QVERIFY2(fake.messages.shown.size() == (c.refused ? 1u : 0u), where.constData());
            if (c.refused) {
                // The text is the int16 range refusal for every routine here, so "40000" for
                // keyways is refused before their own 255 limit applies.
                QVERIFY2(fake.messages.lastText() == WholeRangeRefusal<std::int16_t>(), where.constData());
                QVERIFY2(c.routine->member(saw) == before, where.constData());
            }
        }
    }

    // A choice is the list name equal to the whole answer, case and blanks counted; any other
    // answer leaves the member as it was and is still an answer (true), asked once.
    void choicesMatchTheirNamesExactly() {
        // Worked cases: "#3.5" matches and stores 3, while "#3 1/2" matches no list name, so the
        // member keeps its value yet the call still returns true.
        const IntCase cases[] = {
            {&kToothStyle, "Flat Bottom", 6, true},
            {&kToothStyle, "Square Back", 1, true},
            {&kToothStyle, "flat bottom", std::nullopt, true},
            {&kToothStyle, "Flat Bottom ", std::nullopt, true},
            {&kToothStyle, "6", std::nullopt, true},
            {&kToothStyle, "Saber", std::nullopt, true},
            // The list shows Lobe Spline second and Import Bore fourth; the codes differ.
            {&kBoreStyle, "Round Bore", 1, true},
            {&kBoreStyle, "Import Bore", 2, true},
            {&kBoreStyle, "Lobe Spline", 3, true},
            {&kBoreStyle, "Other Bore", 4, true},
            {&kBoreStyle, "Involute Spline", 5, true},
            {&kBoreStyle, "round bore", std::nullopt, true},
            {&kSplineNumber, "#2", 1, true},
            {&kSplineNumber, "#3.5", 3, true},
            {&kSplineNumber, "#4", 4, true},
            // The bore editor's own spline list writes this one.
            {&kSplineNumber, "#3 1/2", std::nullopt, true},
            {&kInvoluteSize, "6 In. 30 Deg", 1, true},
            {&kInvoluteSize, "7 In. 37.5 Deg", 4, true},
            {&kInvoluteSize, "8 In. 37.5 Deg", 6, true},
            {&kInvoluteSize, "8 in. 37.5 deg", std::nullopt, true},
            // FilledSaw has tooth style 4: only Outside and Inside Slot are offered, yet a typed
            // Simple Slot is taken (the slot editor turns it into an Outside slot itself).
            {&kSlotStyle, "Simple Slot", 1, true},
            {&kSlotStyle, "Inside Slot", 4, true},
            {&kSlotStyle, "inside slot", std::nullopt, true},
            {&kSlotStyle, "Quiet slot", std::nullopt, true},
        };
        // Stored values and results for all choice cases; the loop below checks prompt and message
        // counts.
        runIntCases(cases);
        // A name that matches no list entry must not re-ask or show a message: one value prompt,
        // zero messages.
        for (const IntRoutine* r : {&kToothStyle, &kSplineNumber}) {
            FakePlatform fake;
            fake.prompts.answerText(QStringLiteral("Saber"));
            SawData saw = RoutinesSaw();
            QVERIFY(r->call(saw));
            QCOMPARE(fake.prompts.valuePrompts.size(), std::size_t(1));
            QCOMPARE(fake.messages.shown.size(), std::size_t(0));
        }
    }

    // The same two routines run under tooth styles 0 to 7, checking which picture and list each
    // prompt gets.
    void pictureAndListFollowTheToothStyle() {
        // One tooth style and the picture and list expected for the second-radius and slot-style
        // prompts.
        struct Case {
            std::int16_t toothStyle;
            const char* secondRadiusPicture;
            int slotList;
            const char* slotPicture;
        };
        // Styles 0 and 7 get no pictures and list 0. Styles 1 to 3 get slot list 16 with
        // "SlotSimp". Styles 4 to 6 get list 27 with "SlotOut", each with its own second-radius
        // picture.
        const Case cases[] = {
            {0, "", 0, ""},
            {1, "", 16, "SlotSimp"},
            {2, "", 16, "SlotSimp"},
            {3, "", 16, "SlotSimp"},
            {4, "GuDRad2", 27, "SlotOut"},
            {5, "Gu2ndRd", 27, "SlotOut"},
            {6, "GuFRad2", 27, "SlotOut"},
            {7, "", 0, ""},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            // Answers are consumed in order: the number by the radius prompt first, then the text
            // by the slot style prompt.
            fake.prompts.answerNumber(0.25);
            fake.prompts.answerText(QStringLiteral("Inside Slot"));
            double radius = 0;
            std::int16_t slotStyle = 0;
            // The radius is stored whatever the tooth style, even for styles whose prompt shows no
            // picture.
            QVERIFY(EnterSecondGulletRadius(radius, c.toothStyle));
            QCOMPARE(radius, 0.25);
            // "Inside Slot" is taken even under styles 0 and 7, whose list offers nothing.
            QVERIFY(EnterSlotStyle(slotStyle, c.toothStyle));
            QCOMPARE(slotStyle, std::int16_t(InsideSlot));
            const auto& shown = fake.prompts.valuePrompts;
            QCOMPARE(shown.size(), std::size_t(2));
            QCOMPARE(shown[0].pictureKey, Text(c.secondRadiusPicture));
            // The second-radius list is 39 for every tooth style; only its picture varies.
            QCOMPARE(shown[0].values, StandardValueList(39));
            QCOMPARE(shown[1].pictureKey, Text(c.slotPicture));
            QCOMPARE(shown[1].values, StandardValueList(c.slotList));
            QCOMPARE(shown[1].caption, QStringLiteral("Slot Style"));
            // Any picture key a prompt names must be one the program can draw.
            for (const ValuePrompt& p : shown)
                QVERIFY(p.pictureKey.isEmpty() || HasFieldPicture(p.pictureKey));
        }
    }

    // Inside and outside involute diameters, with the clamp band, the shown list and the cancel
    // behaviour for each size.
    void involuteDiametersStayInTheBandOfTheSize() {
        struct Case {
            bool inside;
            std::int16_t size;
            double before;
            std::optional<double> answer; // nothing: cancelled
            double stored;
            bool result;
            int list;
        };
        // Outside size 1: answer 6.0 is below the minimum 6.005 and stores 6.005, and answer 6.3
        // is above 6.255 and stores 6.255. Inside size 3: answer 6.6 is above 6.55 and stores
        // 6.55.
        const Case cases[] = {
            // Outside: minimum (twice 3.0025 for sizes 1 and 2) to the minimum + 0.25.
            {false, 1, 6.1, 6.0, 2 * 3.0025, true, 31},
            {false, 1, 6.1, 6.3, 2 * 3.0025 + 0.25, true, 31},
            {false, 2, 6.2, 6.1, 6.1, true, 31},
            {false, 3, 7.1, 7.3, 2 * 3.5025 + 0.25, true, 32},
            {false, 6, 8.1, 7.0, 2 * 4.0025, true, 33},
            {false, 5, 8.1, std::nullopt, 8.1, false, 33},
            // Inside: the nominal diameter +- 0.05.
            {true, 3, 6.5, 6.6, 6.5 + 0.05, true, 35},
            {true, 3, 6.5, 6.4, 6.5 - 0.05, true, 35},
            {true, 4, 6.5, 6.52, 6.52, true, 35},
            {true, 1, 5.5, 5.0, 5.5 - 0.05, true, 34},
            {true, 6, 7.5, 9.0, 7.5 + 0.05, true, 36},
            // A cancel, or an answer of 0, fills an empty member with the nominal diameter.
            {true, 3, 0.0, std::nullopt, 6.5, false, 35},
            {true, 3, 6.47, std::nullopt, 6.47, false, 35},
            {true, 3, 0.0, 0.0, 6.5, false, 35},
            {true, 3, 6.47, 0.0, 6.47, false, 35},
            {true, 5, 0.0, std::nullopt, 7.5, false, 36},
            // A size outside 1..6 has no list and no band.
            {true, 0, 0.0, 3.0, 3.0, true, 0},
            {true, 7, 0.0, std::nullopt, 0.0, false, 0},
            {false, 0, 0.0, 9.0, 9.0, true, 0},
        };
        // Sizes 0 and 7 show list 0 and store answers unclamped, as the last three rows expect.
        for (const Case& c : cases) {
            FakePlatform fake;
            // With no answer queued the prompt cancels.
            if (c.answer)
                fake.prompts.answerNumber(*c.answer);
            // Starts at the case's value, so an empty member (0.0) and a set one can be told apart
            // on cancel.
            double member = c.before;
            const bool result = c.inside ? EnterInvoluteInsideDiameter(member, c.size)
                                         : EnterInvoluteOutsideDiameter(member, c.size);
            const QByteArray where = QByteArray(c.inside ? "inside" : "outside") + " size " +
                                     QByteArray::number(c.size) + " answer " +
                                     (c.answer ? QByteArray::number(*c.answer) : QByteArray("cancel"));
            QVERIFY2(result == c.result, where.constData());
            // Compared with ==, so the routine must produce the same double as the table's
            // expression; 17 digits in the message expose any last-bit difference.
            QVERIFY2(member == c.stored,
                     (where + " stored " + QByteArray::number(member, 'g', 17)).constData());
            // A prompt is shown even for a cancel, so front() always has the one prompt to
            // inspect.
            QVERIFY2(fake.prompts.valuePrompts.front().values == StandardValueList(c.list),
                     where.constData());
            QVERIFY2(fake.clock.pauses == 1, where.constData());
        }
    }

    // Clearance is clamped to 0.003 to 0.05 and fillet radius to 0 to 0.125; in-range answers are
    // stored unchanged.
    void clearanceAndFilletRadiusAreClamped() {
        struct Case {
            bool (*call)(double&);
            double answer;
            double stored;
        };
        // Each case starts the member at 0.02, so a stored 0.01 or 0.05 shows the answer was
        // taken, not the start kept.
        const Case cases[] = {
            {EnterInvoluteClearance, 0.001, 0.003},  {EnterInvoluteClearance, 0.2, 0.05},
            {EnterInvoluteClearance, 0.01, 0.01},    {EnterInvoluteClearance, -1, 0.003},
            {EnterInvoluteFilletRadius, -0.01, 0},   {EnterInvoluteFilletRadius, 0.2, 0.125},
            {EnterInvoluteFilletRadius, 0.05, 0.05},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            fake.prompts.answerNumber(c.answer);
            double member = 0.02;
            QVERIFY(c.call(member));
            QCOMPARE(member, c.stored);
        }
    }

    // Three calls share one fake, consuming the two queued answers in order; the third finds none
    // and cancels.
    void manufacturerPromptOffersTheConfiguredNames() {
        FakePlatform fake;
        // Configured names carry blanks that the offered list must trim away.
        Settings().InvManufacturer = {QStringLiteral("  Acme "), QStringLiteral("Borg")};
        fake.prompts.answerText(QStringLiteral("  New Maker  "));
        fake.prompts.answerText(QStringLiteral("   "));
        QString name = QStringLiteral("Old");
        QVERIFY(EnterInvoluteManufacturer(name));
        // The answer is trimmed before it is stored in the name.
        QCOMPARE(name, QStringLiteral("New Maker"));
        // The list shows the configured names trimmed, in configured order.
        QCOMPARE(fake.prompts.valuePrompts.front().values, (QStringList{"Acme", "Borg"}));
        QVERIFY(fake.prompts.valuePrompts.front().pictureKey.isEmpty());
        // Blanks only give an empty name, answered.
        QVERIFY(EnterInvoluteManufacturer(name));
        // A blank-only answer still counts as answered and yields an empty name.
        QCOMPARE(name, QString());
        // Nothing configured: an empty list; a cancel keeps the name.
        Settings().InvManufacturer.clear();
        name = QStringLiteral("Kept");
        // No answer is left in the script, so this prompt cancels and returns false.
        QVERIFY(!EnterInvoluteManufacturer(name));
        QCOMPARE(name, QStringLiteral("Kept"));
        // back() is the third prompt, shown after the configured names were cleared.
        QVERIFY(fake.prompts.valuePrompts.back().values.isEmpty());
        // One pause per call, cancelled or answered.
        QCOMPARE(fake.clock.pauses, 3);
    }

    // One fake across three answers, so the configured names build up from call to call.
    void boreManufacturerIsStoredAndAddedToTheConfiguredNames() {
        FakePlatform fake;
        // One name configured in mixed case, for the duplicate check below.
        Settings().InvManufacturer = {QStringLiteral("Acme")};
        BoreData bore;
        bore.Manufacturer = "Old Maker";

        // A name already configured (other case, blanks) is not added twice.
        fake.prompts.answerText(QStringLiteral(" ACME "));
        QVERIFY(EnterBoreManufacturer(bore));
        // Stored as typed, upper case kept, and blank-padded to 20 characters.
        QCOMPARE(QByteArray::fromStdString(bore.Manufacturer.str()), QByteArray("ACME                "));
        // The configured entry keeps its own spelling; a match ignores case and surrounding
        // blanks.
        QCOMPARE(Settings().InvManufacturer, QStringList{"Acme"});

        fake.prompts.answerText(QStringLiteral("Borg Tools"));
        QVERIFY(EnterBoreManufacturer(bore));
        QCOMPARE(QByteArray::fromStdString(bore.Manufacturer.trimmed()), QByteArray("Borg Tools"));
        // A new name is appended after the existing ones.
        QCOMPARE(Settings().InvManufacturer, (QStringList{"Acme", "Borg Tools"}));

        // An empty name is stored but not configured.
        fake.prompts.answerText(QStringLiteral("  "));
        QVERIFY(EnterBoreManufacturer(bore));
        QVERIFY(bore.Manufacturer.isEmpty());
        // Still two: the empty name is stored in the bore but is not added to the configured
        // names.
        QCOMPARE(Settings().InvManufacturer.size(), 2);
        QVERIFY(fake.messages.shown.empty());
        // Nothing here saves the settings.
        QVERIFY(fake.settings.values.isEmpty());
    }

    // Each refused answer shows a message and asks again; when the answers run out the prompt
    // cancels.
    void boreManufacturerTooLongIsRefusedAndAskedAgain() {
        FakePlatform fake;
        BoreData bore;
        bore.Manufacturer = "Old Maker";
        const BoreData before = bore;

        // 21 characters, then a character a saw file cannot hold, then a cancel.
        fake.prompts.answerText(QStringLiteral("Twenty-one characters"));
        // Fits in 20 characters, but U+4E00 is outside Latin-1, so it is refused too.
        fake.prompts.answerText(QStringLiteral("Sägewerk \u4E00"));
        // The third prompt finds no answer and cancels, so the call returns false after both
        // refusals.
        QVERIFY(!EnterBoreManufacturer(bore));
        // The bore is unchanged after two refusals and a cancel.
        QVERIFY(bore == before);
        // One message per refused answer; the first names the 20-character limit.
        QCOMPARE(fake.messages.shown.size(), std::size_t(2));
        QVERIFY(fake.messages.shown[0].text.contains(QStringLiteral("20 characters")));
        // Two refused answers plus the cancelled one make three prompts.
        QCOMPARE(fake.prompts.valuePrompts.size(), std::size_t(3));
        // No refused name and no cancel reaches the configured names.
        QVERIFY(Settings().InvManufacturer.isEmpty());

        // Exactly 20 characters, Latin-1 included, is taken whole.
        fake.prompts.answerText(QStringLiteral("Sägewerk Tools 12345"));
        QVERIFY(EnterBoreManufacturer(bore));
        // Read back as Latin-1 with no padding, since the name fills all 20 characters.
        QCOMPARE(QString::fromLatin1(bore.Manufacturer.str()), QStringLiteral("Sägewerk Tools 12345"));
        // An accepted non-empty name is added to the configured names.
        QCOMPARE(Settings().InvManufacturer, QStringList{QStringLiteral("Sägewerk Tools 12345")});
    }

private:
    // Takes the array by reference so N comes from the table itself and each table can have any
    // length.
    template <std::size_t N> void runIntCases(const IntCase (&cases)[N]) {
        for (const IntCase& c : cases) {
            FakePlatform fake;
            // The answer goes in as text, so rounding, range and name matching all see exactly the
            // table's string.
            fake.prompts.answerText(Text(c.answer));
            SawData saw = RoutinesSaw();
            // The value a nullopt case must still hold after the call.
            const int before = c.routine->member(saw);
            const bool result = c.routine->call(saw);
            const QByteArray where = QByteArray(c.routine->name) + " answer " + c.answer;
            QVERIFY2(result == c.result, where.constData());
            // value_or(before) makes an unset stored value mean "left as it was". The failure
            // message shows what was actually stored.
            QVERIFY2(c.routine->member(saw) == c.stored.value_or(before),
                     (where + " stored " + QByteArray::number(c.routine->member(saw))).constData());
        }
    }
};

VANTREL_QTEST_MAIN(PromptRoutinesTest)
#include "PromptRoutines_qtest.moc"
