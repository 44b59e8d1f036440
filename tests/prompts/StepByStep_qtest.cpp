// The step-by-step input sections through scripted prompts: which questions each asks in which
// order, what required and optional cancels do, the defaults, the limits and the resets.
#include "document/EntryRules.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/HoleParts.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "prompts/StepByStep.h"
#include "support/Fakes.h"
#include "support/PromptScript.h"
#include "support/QtTestMain.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Runs `section` on `saw` with the script's answers and checks that exactly the script's
// questions were asked, in its order, and that every answer was used.
template <class Section> bool Play(FakePlatform& fake, const Script& script, SawData& saw, Section section) {
    // Loads the script's answers into the fake prompts in order, value answers and yes/no answers
    // each in their own queue.
    Queue(fake.prompts, script);
    const bool result = section(saw);
    // QCOMPARE and QVERIFY return from the enclosing function on failure, which a bool function
    // cannot do. The immediately called void lambda lets them record a failure while Play still
    // returns the section's result.
    [&] {
        // The fake's captions hold every question asked since it was made, so an extra, missing or
        // reordered question fails here. Callers that play a second section on the same fake clear
        // the captions first.
        QCOMPARE(fake.prompts.captions, Captions(script));
        // Answers left in either queue mean the section stopped before the script's last question.
        QVERIFY(fake.prompts.valueAnswers.empty());
        QVERIFY(fake.prompts.yesNoAnswers.empty());
    }();
    return result;
}

// The tooth questions as the main window's new saw asks them.
bool EnterToothFromMainWindow(SawData& saw) {
    // A plain one-argument function to pass where a section is expected. EnterToothData is also
    // called with a ToothEntryPlace, so its name alone does not give the one-argument callable
    // that Play and the check helpers call.
    return EnterToothData(saw);
}

// A saw whose every field a section touches or must leave alone holds a value of its own.
SawData StepSaw() {
    // Every field holds a value of its own so that `==` against an expected copy catches a field
    // that a section or reset changes when it should not.
    SawData s;
    // All section flags start on. The no-or-cancel checks turn one off first, so a section that
    // answers No must leave it off.
    s.HasTooth = s.HasBore = s.HasPinholes = s.HasSlots = s.HasKeyways = s.HasGeneral = kOn;
    s.ToothStyle = DoubleRadius;
    s.Diameter = 18.5;
    s.NumTeeth = 60;
    s.TipClearance = 0.011;
    s.Seat = kOn;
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
    s.MinimumDepth = 0.092;
    s.TotalGulletArea = 0.093;
    s.GulletBackAngle = 8.5;
    s.GulletBackRadius = 0.101;
    s.Bite = 0.102;
    s.AreaBelowTipRequired = 0.103;
    s.AreaBelowTipActual = 0.104;
    s.ToothFaceLength = 0.105;
    s.General.TipKerf = 0.111;
    s.General.PlateThickness = 0.121;
    s.General.TypeOfSaw = "Rip saw";
    s.General.OtherBoreText = "Hex drive";
    BoreData& b = s.Bore;
    b.BoreStyle = LobeSpline;
    b.BoreDiameter = 1.11;
    b.BoreFile = "/old/bore.dxf";
    b.SplineNumber = 2;
    b.MajorDiameter = 6.61;
    b.MinorDiameter = 6.47;
    b.LobeDiameter = 0.51;
    b.NumLobes = 22;
    b.InvoluteSize = 3;
    b.InvoluteFlag = 1;
    b.InvoluteClearance = 0.004;
    b.InvoluteFilletRadius = 0.012;
    b.RoundedTop = kOn;
    b.InvoluteToothThickness = 0.2;
    b.Manufacturer = "Old Maker";
    // Pinhole set i gets Sets i+1, Number 6+i and offsets of i on its values, so each set differs
    // from the others; set 0 starts at angle 10.
    for (int i = 0; i < kPinholeSetCount; ++i)
        s.PinholeSet[i] = {std::int16_t(i + 1), std::int16_t(6 + i), 0.3 + i, 4.5 + i, 10.0 + i};
    // The keyway and slot sets are also made distinct per index, so a reset that skipped a set
    // would leave a difference.
    for (int i = 0; i < kKeywaySetCount; ++i) {
        KeywaySet& k = s.KeywaySet[i];
        k.Sets = std::uint8_t(i + 1);
        k.Number = 3;
        k.Width = 0.25 + i;
        k.Depth = 0.125 + i;
        k.FilletRadius = 0.03;
        k.StartAngle = 11 + i;
    }
    for (int i = 0; i < kSlotSetCount; ++i) {
        SlotSet& t = s.SlotSet[i];
        t.Style = OutsideSlot;
        t.Sets = std::int16_t(i + 1);
        t.Number = 6;
        t.HookAngle = 5;
        t.HoleDiameter = 0.3;
        t.BoltCircle = 9;
        t.StartAngle = 12;
        t.Width = 0.09;
        t.TotalLength = 2.5;
        t.FaceLength = 1.5;
        // HoleCentered stays on; the slot resets are expected to leave it, which resetsEmpty… and
        // the slot cancel test check.
        t.HoleCentered = kOn;
    }
    return s;
}

// A cleared saw, as the main window's new saw starts.
SawData BlankSaw() {
    // A value-initialised SawData: flags off and numbers zero.
    return SawData{};
}

// The tooth questions up to the hook angle.
Script ToothStart(const char* style, double diameter, double teeth) {
    // The four questions every tooth style asks first, in the order the section asks them: style,
    // diameter, teeth, hook (always answered 15).
    return {{"Saw Tooth Style", T(style)},
            {"Saw Diameter", N(diameter)},
            {"Number of Teeth", N(teeth)},
            {"Hook Angle", N(15)}};
}

// Clearance angle, tip clearance, then the seat answered No and the plate thickness.
const Script kClearanceNoSeat = {
    {"Clearance Angle", N(12)}, {"Tip Clearance", N(0.02)}, {"Seat", kNo}, {"Plate Thickness", N(0.1)}};

// What every section must leave alone: the main window's changed flag.
struct ChangedFlagKept {
    // Records the main window's changed flag when the checker is made. The destructor compares it
    // again when the checker leaves scope, after the section has run; QCOMPARE is allowed there
    // because a destructor returns void.
    Flag16 before = vantrel::SawChanged;
    ~ChangedFlagKept() { QCOMPARE(vantrel::SawChanged, before); }
};

// No, or a cancel, at a section's first question (`caption`) on a filled saw without the
// section: false, and the saw unchanged.
template <class Section>
void CheckNoAtFirstQuestionChangesNothing(const char* caption, Flag16 SawData::*has, Section section) {
    // kNo answers the section's first yes/no question No; kYesNoCancel cancels that question. Both
    // must behave alike.
    for (const Answer a : {kNo, kYesNoCancel}) {
        FakePlatform fake;
        SawData saw = StepSaw();
        // Only the section under test starts off, so a No must leave its flag off and every other
        // field as StepSaw filled it.
        saw.*has = kOff;
        const SawData before = saw;
        // A one-question script: Play fails if the section asks anything after its first question.
        QVERIFY(!Play(fake, {{caption, a}}, saw, section));
        QVERIFY2(saw == before, caption);
    }
}

// The scripts that answer `full` up to each of its questions from `from` on, and cancel that one.
std::vector<Script> CancelledAtEach(const Script& full, std::size_t from) {
    std::vector<Script> scripts;
    // Example: a four-question `full` with `from` 0 gives four scripts: cancel at question 0;
    // answer 0 and cancel 1; answer 0–1 and cancel 2; answer 0–2 and cancel 3. `from` skips
    // questions whose cancel is not a required one, such as the section's opening yes/no.
    for (std::size_t at = from; at < full.size(); ++at) {
        Script script(full.begin(), full.begin() + qsizetype(at));
        // The cancelled question keeps its caption, so Play still checks that exactly these
        // questions were asked.
        script.push_back({full[at].caption, kCancel});
        scripts.push_back(script);
    }
    return scripts;
}

// Each script ends in a cancelled required answer: the section returns false, the saw is `start`
// with the section emptied by `reset`, and the changed flag is left alone. `also` checks more.
template <class Section>
void CheckRequiredCancelsReset(const std::vector<Script>& scripts, Section section, void (*reset)(SawData&),
                               const SawData& start = StepSaw(),
                               void (*also)(const SawData&, const FakePlatform&) = nullptr) {
    for (const Script& script : scripts) {
        FakePlatform fake;
        // Made before the section runs and destroyed at the end of each loop pass, so every script
        // is checked for an unchanged changed flag.
        ChangedFlagKept kept;
        SawData saw = start;
        SawData expected = start;
        // The expected saw is the start with only the section's reset applied; any other field the
        // section touched shows up as a difference.
        reset(expected);
        QVERIFY(!Play(fake, script, saw, section));
        QVERIFY2(saw == expected, script.back().caption);
        // `also` adds a check the reset comparison cannot make, such as no message shown or
        // HoleCentered kept.
        if (also != nullptr)
            also(saw, fake);
    }
}

} // namespace

// The answers of a Quiet slot set: four slots of the hole, the total length and the hook.
Script QuietSet(double hole, double length, double hook) {
    // A Quiet set asks no width, hole-centred or start angle question, so its hook angle is its
    // last question.
    return Script{{"Slot Style", T("Quiet Slot")},      {"Number of Slots", N(4)},
                  {"Hole Diameter of Slots", N(hole)}, {"Total Length of Slots", N(length)},
                  {"Hook Angle of Slots", N(hook)}};
}

// The answers of a Simple slot set of four slots of 0.5 on a length of 1, started at 0.
Script SimpleSet() {
    // A Simple set's seven questions in the order the section asks them; the start angle is last.
    return {{"Slot Style", T("Simple Slot")},    {"Number of Slots", N(4)},
            {"Hole Diameter of Slots", N(0.5)}, {"Total Length of Slots", N(1)},
            {"Hook Angle of Slots", N(0)},       {"Width of Slots", N(0.0625)},
            {"Start Angle of Slots", N(0)}};
}

// Two slot sets, the second a Quiet set that no hook angle clears, and what its hook prompt tells.
// The new saw of the slot-set prompts' cases, entered step by step: a Square Back of 24 in, 60
// teeth (hook 20, clearance 12, tip clearance 0.02, gullet radius 0.3, depth 0.6, back angle 20)
// and a round bore of 2.
bool SquareBack24WithBore(FakePlatform& fake, SawData& saw) {
    // The eleven tooth answers of a Square Back, which asks the clearance angle but not the gullet
    // back radius.
    const Script tooth = {{"Saw Tooth Style", T("Square Back")},
                          {"Saw Diameter", N(24)},
                          {"Number of Teeth", N(60)},
                          {"Hook Angle", N(20)},
                          {"Clearance Angle", N(12)},
                          {"Tip Clearance", N(0.02)},
                          {"Seat", kNo},
                          {"Plate Thickness", N(0.1)},
                          {"Gullet Radius", N(0.3)},
                          {"Gullet Depth", N(0.6)},
                          {"Gullet Back Angle", N(20)}};
    if (!Play(fake, tooth, saw, EnterToothFromMainWindow))
        return false;
    // Play compares every caption the fake has recorded, so the tooth captions are cleared before
    // the bore section is played on the same fake.
    fake.prompts.captions.clear();
    return Play(fake, {{"Bore", kYes}, {"Saw Bore Style", T("Round Bore")}, {"Round Bore Diameter", N(2)}}, saw,
                EnterBoreData);
}

// One row of the slot test whose second set no hook angle clears: the row name, two script makers
// and the message expected at the hook prompt.
struct NoHookClears {
    const char* name;
    // Plain function pointers; the capture-less lambdas in kNoHookClears convert to them.
    Script (*first)();
    Script (*second)();
    const char* told;
};
const NoHookClears kNoHookClears[] = {
    {"on a Quiet set's slots", [] { return QuietSet(0.5, 1, 0); }, [] { return QuietSet(0.5, 1, 25); },
     "Slots must not overlap the slots of set 1: no slots of this set fit there"},
    {"on a Simple set's slots", SimpleSet, [] { return QuietSet(0.5, 1, 0); },
     "Slots must not overlap the slots of set 1: no slots of this set fit there"},
    {"its hole in the gullet", [] { return QuietSet(0.75, 2, 0); }, [] { return QuietSet(0.75, 1, 25); },
     "The slot's hole must lie below the gullet: no slots of this set fit there"},
};

class StepByStepTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Resets ----

    void resetsEmptyTheirFieldsAndNothingElse() {
        // Each block resets a copy of the filled saw and compares it with a copy whose fields are
        // zeroed by hand. Fields not listed, such as the other gullet radii, the general data, the
        // manufacturer and HoleCentered, must come through unchanged.
        const SawData before = StepSaw();
        {
            SawData s = before;
            ResetToothInput(s);
            SawData e = before;
            e.HasTooth = 0;
            e.ToothStyle = 0;
            // Only these tooth values are cleared. Gullet1stRadius, Gullet2ndRadius,
            // Gullet3rdRadius, GulletWidth and the computed areas keep their StepSaw values.
            e.Diameter = e.TipClearance = e.SeatWidth = e.SeatHeight = e.HookAngle = e.ClearanceAngle = 0;
            e.NumTeeth = 0;
            e.Seat = 0;
            e.GulletRadius = e.GulletDepth = e.GulletBackAngle = e.GulletBackRadius = e.GulletBottomAngle = 0;
            QVERIFY(s == e);
        }
        {
            SawData s = before;
            ResetBoreInput(s);
            SawData e = before;
            e.HasBore = 0;
            BoreData& b = e.Bore;
            b.BoreStyle = 0;
            b.BoreDiameter = b.MajorDiameter = b.MinorDiameter = b.LobeDiameter = 0;
            b.InvoluteClearance = b.InvoluteFilletRadius = 0;
            b.SplineNumber = b.NumLobes = b.InvoluteFlag = b.InvoluteSize = 0;
            // Assigning "" compares equal to the reset field, yet the field's stored text is 200
            // spaces, as the next check shows. The file field is fixed-width and padded with
            // blanks.
            b.BoreFile = "";
            QVERIFY(s == e);
            QCOMPARE(QByteArray::fromStdString(s.Bore.BoreFile.str()), QByteArray(200, ' '));
        }
        {
            SawData s = before;
            ResetKeywayInput(s);
            SawData e = before;
            e.HasKeyways = 0;
            // The keyway reset is expected to clear three sets and leave KeywaySet's other members
            // as StepSaw set them.
            for (int i = 0; i < 3; ++i) {
                KeywaySet& k = e.KeywaySet[i];
                k.Sets = k.Number = 0;
                k.Width = k.Depth = k.FilletRadius = k.StartAngle = 0;
            }
            QVERIFY(s == e);
        }
        {
            SawData s = before;
            ResetPinholeInput(s);
            SawData e = before;
            e.HasPinholes = 0;
            for (int i = 0; i < 4; ++i) {
                PinholeSet& p = e.PinholeSet[i];
                p.Sets = p.Number = 0;
                p.Diameter = p.BoltCircle = p.StartAngle = 0;
            }
            QVERIFY(s == e);
        }
        {
            SawData s = before;
            ResetSlotInput(s);
            SawData e = before;
            e.HasSlots = 0;
            // Every slot set loses its style, counts and sizes, but HoleCentered stays on, checked
            // on the last set.
            for (SlotSet& t : e.SlotSet) {
                t.Style = t.Sets = t.Number = 0;
                t.HookAngle = t.HoleDiameter = t.BoltCircle = t.StartAngle = t.Width = t.TotalLength =
                    t.FaceLength = 0;
            }
            QVERIFY(s == e);
            QCOMPARE(s.SlotSet[3].HoleCentered, kOn);
        }
    }

    // ---- Tooth ----

    void toothRequiredCancelsResetTheToothAndEndTheInput() {
        // Cancels each of the four opening tooth questions in turn. The tooth is reset, the
        // section returns false, and no message is shown for a required cancel.
        CheckRequiredCancelsReset(
            CancelledAtEach(ToothStart("Round Back", 10, 40), 0), EnterToothFromMainWindow, ResetToothInput,
            StepSaw(),
            [](const SawData&, const FakePlatform& fake) { QVERIFY(fake.messages.shown.empty()); });
    }

    void toothStylesAskTheirOwnQuestions() {
        struct Case {
            const char* name;
            Script script;
            void (*check)(const SawData&);
        };
        // Each case joins script pieces with `+`. The captions show which questions each style
        // adds: clearance angle for all but Control Style, a back radius for all but Square Back
        // and Control Style, and two or three gullet radii with a width for the multi-radius
        // styles.
        const std::vector<Case> cases = {
            {"Square Back: clearance asked, back radius 0 unasked",
             ToothStart("Square Back", 10, 40) + kClearanceNoSeat +
                 Script{{"Gullet Radius", N(0.2)}, {"Gullet Depth", N(0.4)}, {"Gullet Back Angle", N(20)}},
             [](const SawData& s) {
                 QCOMPARE(s.ToothStyle, std::int16_t(SquareBack));
                 QCOMPARE(s.ClearanceAngle, 12.0);
                 QCOMPARE(s.GulletRadius, 0.2);
                 QCOMPARE(s.GulletBackRadius, 0.0);
             }},
            {"Control Style: no clearance, no back radius",
             ToothStart("Control Style", 10, 40) + Script{{"Tip Clearance", N(0.02)},
                                                          {"Seat", kNo},
                                                          {"Plate Thickness", N(0.1)},
                                                          {"Gullet Radius", N(0.2)},
                                                          {"Gullet Depth", N(0.4)},
                                                          {"Gullet Back Angle", N(20)}},
             [](const SawData& s) {
                 QCOMPARE(s.ClearanceAngle, 0.0);
                 QCOMPARE(s.GulletBackRadius, 0.0);
             }},
            {"Round Back asks the back radius",
             ToothStart("Round Back", 10, 40) + kClearanceNoSeat +
                 Script{{"Gullet Radius", N(0.2)},
                        {"Gullet Depth", N(0.4)},
                        {"Gullet Back Angle", N(20)},
                        {"Gullet Back Radius", N(0.3)}},
             [](const SawData& s) { QCOMPARE(s.GulletBackRadius, 0.3); }},
            {"Double Radius",
             ToothStart("Double Radius", 10, 40) + kClearanceNoSeat +
                 Script{{"First Gullet Radius", N(0.1)},
                        {"Second Gullet Radius", N(0.3)},
                        {"Gullet Width", N(0.25)},
                        {"Gullet Depth", N(0.4)},
                        {"Gullet Back Angle", N(20)},
                        {"Gullet Back Radius", N(0.3)}},
             [](const SawData& s) {
                 QCOMPARE(s.Gullet1stRadius, 0.1);
                 QCOMPARE(s.Gullet2ndRadius, 0.3);
                 QCOMPARE(s.GulletWidth, 0.25);
             }},
            {"Triple Radius",
             ToothStart("Triple Radius", 10, 40) + kClearanceNoSeat +
                 Script{{"First Gullet Radius", N(0.1)},
                        {"Second Gullet Radius", N(0.3)},
                        {"Third Gullet Radius", N(0.12)},
                        {"Gullet Width", N(0.25)},
                        {"Gullet Depth", N(0.4)},
                        {"Gullet Back Angle", N(20)},
                        {"Gullet Back Radius", N(0.3)}},
             [](const SawData& s) { QCOMPARE(s.Gullet3rdRadius, 0.12); }},
            {"Flat Bottom",
             ToothStart("Flat Bottom", 10, 40) + kClearanceNoSeat +
                 Script{{"First Gullet Radius", N(0.1)},
                        {"Second Gullet Radius", N(0.3)},
                        {"Gullet Width", N(0.25)},
                        {"Gullet Bottom Angle", N(7)},
                        {"Gullet Depth", N(0.4)},
                        {"Gullet Back Angle", N(20)},
                        {"Gullet Back Radius", N(0.3)}},
             [](const SawData& s) { QCOMPARE(s.GulletBottomAngle, 7.0); }},
            // A name that is no style is asked again; a style typed in lower case is that style.
            {"a style answer naming no style is asked again",
             Script{{"Saw Tooth Style", T("Saber")},
                    {"Saw Tooth Style", T("round back")},
                    {"Saw Diameter", N(10)},
                    {"Number of Teeth", N(40)},
                    {"Hook Angle", N(15)}} +
                 kClearanceNoSeat +
                 Script{{"Gullet Radius", N(0.2)},
                        {"Gullet Depth", N(0.4)},
                        {"Gullet Back Angle", N(20)},
                        {"Gullet Back Radius", N(0.3)}},
             [](const SawData& s) { QCOMPARE(s.ToothStyle, std::int16_t(RoundBack)); }},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // Square Back and Control Style do not ask the back radius, yet they must leave it 0,
            // so starting at 0.5 shows the section clears it.
            saw.GulletBackRadius = 0.5; // only the asking styles may keep a value here
            QVERIFY2(Play(fake, c.script, saw, EnterToothFromMainWindow), c.name);
            QVERIFY2(saw.HasTooth == kOn, c.name);
            QCOMPARE(saw.Diameter, 10.0);
            QCOMPARE(saw.NumTeeth, std::int16_t(40));
            QCOMPARE(saw.HookAngle, 15.0);
            QCOMPARE(saw.GulletDepth, 0.4);
            QCOMPARE(saw.GulletBackAngle, 20.0);
            QCOMPARE(saw.TipClearance, 0.02);
            c.check(saw);
            // Only the refused style name is answered with a message.
            const bool refused = QByteArray(c.name).contains("asked again");
            QVERIFY2(fake.messages.shown.size() == (refused ? 1u : 0u), c.name);
        }
    }

    void seatAnswersDecideTheSeatAndTheGeneralQuestions() {
        struct Case {
            const char* name;
            Script seat;
            Flag16 seatFlag;
            double width, height, plate, kerf;
            bool general;
        };
        // The saw starts with a seat 0.021 x 0.031, plate 0.121, kerf 0.111 and no general data.
        const std::vector<Case> cases = {
            {"Yes, all answered",
             {{"Seat", kYes},
              {"Seat Width", N(0.05)},
              {"Seat Height", N(0.06)},
              {"Plate Thickness", N(0.1)},
              {"Tip Kerf", N(0.14)}},
             kOn,
             0.05,
             0.06,
             0.1,
             0.14,
             true},
            {"Yes, width cancelled: no seat, height unasked, plate and kerf asked",
             {{"Seat", kYes}, {"Seat Width", kCancel}, {"Plate Thickness", N(0.1)}, {"Tip Kerf", N(0.14)}},
             kOff,
             0,
             0,
             0.1,
             0.14,
             true},
            {"Yes, height cancelled: no seat",
             {{"Seat", kYes},
              {"Seat Width", N(0.05)},
              {"Seat Height", kCancel},
              {"Plate Thickness", kCancel},
              {"Tip Kerf", N(0.14)}},
             kOff,
             0,
             0,
             0.121,
             0.14,
             true},
            {"Yes, both general values cancelled",
             {{"Seat", kYes},
              {"Seat Width", N(0.05)},
              {"Seat Height", N(0.06)},
              {"Plate Thickness", kCancel},
              {"Tip Kerf", kCancel}},
             kOn,
             0.05,
             0.06,
             0.121,
             0.111,
             false},
            {"No: plate only, kerf kept",
             {{"Seat", kNo}, {"Plate Thickness", N(0.1)}},
             kOff,
             0,
             0,
             0.1,
             0.111,
             true},
            {"No, plate cancelled",
             {{"Seat", kNo}, {"Plate Thickness", kCancel}},
             kOff,
             0,
             0,
             0.121,
             0.111,
             false},
            {"seat cancelled: plate only, seat kept",
             {{"Seat", kYesNoCancel}, {"Plate Thickness", N(0.1)}},
             kOn,
             0.021,
             0.031,
             0.1,
             0.111,
             true},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = StepSaw();
            saw.HasGeneral = kOff;
            // The style is cleared before the script's Square Back answer is given.
            saw.ToothStyle = 0;
            const Script script =
                ToothStart("Square Back", 10, 40) +
                Script{{"Clearance Angle", N(12)}, {"Tip Clearance", N(0.02)}} + c.seat +
                Script{{"Gullet Radius", N(0.2)}, {"Gullet Depth", N(0.4)}, {"Gullet Back Angle", N(20)}};
            QVERIFY2(Play(fake, script, saw, EnterToothFromMainWindow), c.name);
            QVERIFY2(saw.Seat == c.seatFlag, c.name);
            QVERIFY2(saw.SeatWidth == c.width && saw.SeatHeight == c.height, c.name);
            QVERIFY2(saw.General.PlateThickness == c.plate && saw.General.TipKerf == c.kerf, c.name);
            QVERIFY2(isOn(saw.HasGeneral) == c.general, c.name);
            // The type of saw is blanked only when a general value was answered now.
            QVERIFY2(QByteArray::fromStdString(saw.General.TypeOfSaw.str()) ==
                         (c.general ? QByteArray(25, ' ') : QByteArray("Rip saw") + QByteArray(18, ' ')),
                     c.name);
        }
    }

    void typeOfSawIsKeptWhenGeneralDataWasThereButNothingWasAnswered() {
        FakePlatform fake;
        // HasGeneral starts on, and the one general question, the plate thickness, is cancelled.
        // The flag stays on and the type of saw is not blanked.
        SawData saw = StepSaw(); // HasGeneral already on
        const Script script =
            ToothStart("Square Back", 10, 40) +
            Script{{"Clearance Angle", N(12)},   {"Tip Clearance", N(0.02)}, {"Seat", kNo},
                   {"Plate Thickness", kCancel}, {"Gullet Radius", N(0.2)},  {"Gullet Depth", N(0.4)},
                   {"Gullet Back Angle", N(20)}};
        QVERIFY(Play(fake, script, saw, EnterToothFromMainWindow));
        QCOMPARE(saw.HasGeneral, kOn);
        QCOMPARE(QString::fromStdString(saw.General.TypeOfSaw.trimmed()), QStringLiteral("Rip saw"));
    }

    void cancelledOptionalAnswersTakeTheirDefaults() {
        struct Case {
            const char* style;
            std::vector<const char*> gullet; // the gullet questions, all cancelled
            void (*check)(const SawData&);
        };
        // Diameter 10, 40 teeth: pitch 0.785398163397448, rounded 0.78539; each default is rounded
        // to the five decimal places.
        const std::vector<Case> cases = {
            {"Square Back", {"Gullet Radius"}, [](const SawData& s) { QCOMPARE(s.GulletRadius, 0.14137); }},
            {"Round Back", {"Gullet Radius"}, [](const SawData& s) { QCOMPARE(s.GulletRadius, 0.14137); }},
            {"Double Radius",
             {"First Gullet Radius", "Second Gullet Radius", "Gullet Width"},
             [](const SawData& s) {
                 QCOMPARE(s.Gullet1stRadius, 0.07854);
                 QCOMPARE(s.Gullet2ndRadius, 0.23561);
                 QCOMPARE(s.GulletWidth, 0.26153);
             }},
            {"Triple Radius",
             {"First Gullet Radius", "Second Gullet Radius", "Third Gullet Radius", "Gullet Width"},
             [](const SawData& s) {
                 QCOMPARE(s.Gullet1stRadius, 0.07854);
                 QCOMPARE(s.Gullet2ndRadius, 0.23561);
                 QCOMPARE(s.Gullet3rdRadius, 0.07854);
                 QCOMPARE(s.GulletWidth, 0.26153);
             }},
            {"Flat Bottom",
             {"First Gullet Radius", "Second Gullet Radius", "Gullet Width", "Gullet Bottom Angle"},
             [](const SawData& s) {
                 QCOMPARE(s.Gullet1stRadius, 0.07854);
                 QCOMPARE(s.Gullet2ndRadius, 0.23561);
                 QCOMPARE(s.GulletWidth, 0.26153);
                 QCOMPARE(s.GulletBottomAngle, 5.0);
             }},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = StepSaw();
            // Clearance, tip clearance and plate are cancelled and the seat is answered No, so
            // every default the section writes on a cancel is exercised.
            Script script = ToothStart(c.style, 10, 40) + Script{{"Clearance Angle", kCancel},
                                                                 {"Tip Clearance", kCancel},
                                                                 {"Seat", kNo},
                                                                 {"Plate Thickness", kCancel}};
            for (const char* g : c.gullet)
                script.push_back({g, kCancel});
            script = script + Script{{"Gullet Depth", kCancel}, {"Gullet Back Angle", kCancel}};
            // Square Back is the only style in the table without the back radius question, so it
            // is added for the others.
            const bool asksBackRadius = QByteArray(c.style) != "Square Back";
            if (asksBackRadius)
                script.push_back({"Gullet Back Radius", kCancel});
            QVERIFY2(Play(fake, script, saw, EnterToothFromMainWindow), c.style);
            QVERIFY2(saw.HasTooth == kOn, c.style);
            // Cancelled answers give clearance 8, depth 0, back angle 15 and back radius 0, while
            // a cancelled tip clearance keeps StepSaw's 0.011.
            QCOMPARE(saw.ClearanceAngle, 8.0);
            QCOMPARE(saw.TipClearance, 0.011); // kept
            QCOMPARE(saw.GulletDepth, 0.0);
            QCOMPARE(saw.GulletBackAngle, 15.0);
            QCOMPARE(saw.GulletBackRadius, 0.0);
            c.check(saw);
        }
    }

    void aToothThatCannotBeDrawnKeepsItsAnswersUnflagged() {
        struct Case {
            const char* name;
            const char* style;
            double diameter, teeth, radius;
            const char* reason;
        };
        const Case cases[] = {
            {"three teeth", "Square Back", 10, 3, 0.2, "at least four"},
            {"no teeth", "Square Back", 10, 0, 0.2, "at least four"},
            {"negative teeth", "Square Back", 10, -40, 0.2, "at least four"},
            {"diameter 0", "Square Back", 0, 40, 0.2, "Diameter must be greater than zero"},
            {"negative diameter", "Square Back", -10, 40, 0.2, "Diameter"},
            {"gullet radius 0", "Round Back", 10, 40, 0, "Gullet radius must be greater than zero"},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // Round Back asks one more question, the back radius, so it is appended only for that
            // style.
            const Script script =
                ToothStart(c.style, c.diameter, c.teeth) + kClearanceNoSeat +
                Script{
                    {"Gullet Radius", N(c.radius)}, {"Gullet Depth", N(0.4)}, {"Gullet Back Angle", N(20)}} +
                (QByteArray(c.style) == "Round Back" ? Script{{"Gullet Back Radius", N(0.3)}} : Script{});
            // The chain goes on: true, but no tooth flag.
            QVERIFY2(Play(fake, script, saw, EnterToothFromMainWindow), c.name);
            QVERIFY2(saw.HasTooth == kOff, c.name);
            QCOMPARE(saw.Diameter, c.diameter);
            QCOMPARE(saw.NumTeeth, std::int16_t(c.teeth));
            QCOMPARE(saw.GulletRadius, c.radius);
            QCOMPARE(saw.GulletDepth, 0.4);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QVERIFY2(fake.messages.lastText().contains(QLatin1String(c.reason)), c.name);
            // Asked from the main window, the message points to the Tooth Shape Editor.
            QVERIFY2(fake.messages.lastText().contains(QLatin1String("Open the Tooth Shape Editor")), c.name);
            // Asked inside the tooth editor, the message says the answers wait there.
            FakePlatform inEditor;
            SawData again = BlankSaw();
            // The same script asked from inside the tooth editor. The message starts "The tooth
            // cannot be drawn yet: " and says the answers are kept there instead of pointing to
            // the editor.
            QVERIFY2(Play(inEditor, script, again,
                          [](SawData& s) { return EnterToothData(s, ToothEntryPlace::ToothEditor); }),
                     c.name);
            QVERIFY2(again.HasTooth == kOff && again.NumTeeth == std::int16_t(c.teeth), c.name);
            QCOMPARE(inEditor.messages.shown.size(), std::size_t(1));
            const QString text = inEditor.messages.lastText();
            QVERIFY2(text.startsWith(QLatin1String("The tooth cannot be drawn yet: ")), c.name);
            QVERIFY2(text.contains(QLatin1String(c.reason)), c.name);
            QVERIFY2(text.contains(QLatin1String("kept in the Tooth Shape Editor: finish the tooth here")),
                     c.name);
            QVERIFY2(!text.contains(QLatin1String("Open the")), c.name);
        }
    }

    // A hook typed far beyond any blade's is answered at once: the answers are kept, and the
    // tooth is drawn or the one message says why it is not.
    void aHookTypedFarBeyondAnyBladesIsAnswered() {
        for (const char* hook : {"-1e4", "-1e14", "-1e15", "-1e17", "-2.8e168", "1e300", "-1e300"}) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            const Script script = Script{{"Saw Tooth Style", T("Double Radius")},
                                         {"Saw Diameter", N(2.011)},
                                         {"Number of Teeth", N(12)},
                                         {"Hook Angle", T(hook)},
                                         {"Clearance Angle", N(60)},
                                         {"Tip Clearance", N(0)},
                                         {"Seat", kNo},
                                         {"Plate Thickness", N(0.1)},
                                         {"First Gullet Radius", N(0.05)},
                                         {"Second Gullet Radius", N(0.1)},
                                         {"Gullet Width", N(0.1)},
                                         {"Gullet Depth", N(0.2)},
                                         {"Gullet Back Angle", N(20)},
                                         {"Gullet Back Radius", N(0)}};
            QVERIFY2(Play(fake, script, saw, EnterToothFromMainWindow), hook);
            QCOMPARE(saw.HookAngle, QByteArray(hook).toDouble());
            // ToothNotDrawableReason decides which outcome is expected: an empty reason means a
            // drawn tooth and no message, and anything else means HasTooth off and one message
            // containing that reason.
            const QString why = ToothNotDrawableReason(saw);
            if (why.isEmpty()) {
                QVERIFY2(saw.HasTooth == kOn, hook);
                QVERIFY2(fake.messages.shown.empty(), hook);
            } else {
                QVERIFY2(saw.HasTooth == kOff, hook);
                QCOMPARE(fake.messages.shown.size(), std::size_t(1));
                QVERIFY2(fake.messages.lastText().contains(why), qPrintable(fake.messages.lastText()));
            }
        }
    }

    // No more teeth than an outline can hold: the answer is held to 2730 with the message every
    // window gives.
    void moreTeethThanCanBeDrawnAreHeldAtTheLimit() {
        FakePlatform fake;
        SawData saw = BlankSaw();
        const Script script =
            ToothStart("Square Back", 480, 3000) + kClearanceNoSeat +
            Script{{"Gullet Radius", N(0.15)}, {"Gullet Depth", N(0.3)}, {"Gullet Back Angle", N(20)}};
        QVERIFY(Play(fake, script, saw, EnterToothFromMainWindow));
        QCOMPARE(saw.NumTeeth, std::int16_t(2730));
        QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        QCOMPARE(fake.messages.shown[0].text, QStringLiteral("Only up to 2730 teeth allowed"));
        QCOMPARE(saw.HasTooth, kOn);
    }

    // A style whose teeth are drawn with more pieces: the drawing's 16000 lines and arcs hold
    // 2666 teeth of the six a Triple Radius tooth always has.
    void moreTeethThanTheDrawingHoldsForTheStyleAreHeldThere() {
        FakePlatform fake;
        SawData saw = BlankSaw();
        // 2666 is 16000 / 6 rounded down. The limit message comes at the teeth answer, before the
        // hook question, whose cancel then ends the section with false.
        const Script script = {{"Saw Tooth Style", T("Triple Radius")},
                               {"Saw Diameter", N(300)},
                               {"Number of Teeth", N(2700)},
                               {"Hook Angle", kCancel}};
        QVERIFY(!Play(fake, script, saw, EnterToothFromMainWindow));
        QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        QCOMPARE(fake.messages.shown[0].text,
                 QStringLiteral(
                     "Only up to 2666 teeth allowed: each Triple Radius tooth is drawn with 6 lines and "
                     "arcs, and the drawing holds 16000 (Options, File Size)"));
    }

    void withoutTeethOrDiameterThePitchDefaultsAreNotComputed() {
        struct Case {
            double diameter, teeth;
        };
        // Ten teeth with diameter 10 would give a pitch, so the zero teeth, zero diameter and
        // negative diameter cases check that the pitch-based defaults are skipped.
        for (const Case c : {Case{10, 0}, Case{0, 40}, Case{-10, 40}}) {
            FakePlatform fake;
            SawData saw = StepSaw(); // radii 0.051, 0.061, 0.071, width 0.081
            const Script script = ToothStart("Triple Radius", c.diameter, c.teeth) + kClearanceNoSeat +
                                  Script{{"First Gullet Radius", kCancel}, {"Second Gullet Radius", kCancel},
                                         {"Third Gullet Radius", kCancel}, {"Gullet Width", kCancel},
                                         {"Gullet Depth", kCancel},        {"Gullet Back Angle", kCancel},
                                         {"Gullet Back Radius", kCancel}};
            QVERIFY(Play(fake, script, saw, EnterToothFromMainWindow));
            // The cancelled radii keep StepSaw's 0.051, 0.061 and 0.071. The cancelled width
            // becomes 0, a finite number, so no division by a zero pitch reaches it.
            QCOMPARE(saw.Gullet1stRadius, 0.051);
            QCOMPARE(saw.Gullet2ndRadius, 0.061);
            QCOMPARE(saw.Gullet3rdRadius, 0.071);
            QCOMPARE(saw.GulletWidth, 0.0);
            QVERIFY(std::isfinite(saw.GulletWidth));
            // No teeth or no diameter also leaves the tooth undrawn.
            QCOMPARE(saw.HasTooth, kOff);
        }
    }

    // ---- Bore ----

    void boreNoOrCancelAtTheFirstQuestionChangesNothing() {
        CheckNoAtFirstQuestionChangesNothing("Bore", &SawData::HasBore, EnterBoreData);
    }

    void boreStylesAskTheirOwnQuestions() {
        // Used only by the first block; each later block makes its own fake so captions and
        // messages start empty.
        FakePlatform fake;
        {
            SawData saw = BlankSaw();
            QVERIFY(Play(
                fake, {{"Bore", kYes}, {"Saw Bore Style", T("Round Bore")}, {"Round Bore Diameter", N(1.25)}},
                saw, EnterBoreData));
            QCOMPARE(saw.HasBore, kOn);
            QCOMPARE(saw.Bore.BoreStyle, std::uint8_t(RoundBore));
            QCOMPARE(saw.Bore.BoreDiameter, 1.25);
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // Other Bore asks no question after its style.
            QVERIFY(Play(fake, {{"Bore", kYes}, {"Saw Bore Style", T("Other Bore")}}, saw, EnterBoreData));
            QCOMPARE(saw.HasBore, kOn);
            QCOMPARE(saw.Bore.BoreStyle, std::uint8_t(OtherBore));
        }
        {
            // The minor diameter is held against the lobe diameter the record has (none: 0.53)
            // and not again after the lobe diameter is answered.
            FakePlatform fake;
            SawData saw = BlankSaw();
            QVERIFY(Play(fake,
                         {{"Bore", kYes},
                          {"Saw Bore Style", T("Lobe Spline")},
                          {"Spline Outside Diameter", N(8)},
                          {"Spline Inside Diameter", N(7)},
                          {"Number of Lobes", N(34)},
                          {"Spline Lobe Diameter", N(0.6)}},
                         saw, EnterBoreData));
            QCOMPARE(saw.Bore.MajorDiameter, 8.0);
            // The inside diameter 7 is stored as 7.3375, held against the lobe diameter the record
            // has, 0.53, and not changed again once 0.6 is answered.
            QCOMPARE(saw.Bore.MinorDiameter, 7.3375);
            QCOMPARE(saw.Bore.NumLobes, std::int16_t(34));
            QCOMPARE(saw.Bore.LobeDiameter, 0.6);
            // A Lobe Spline answered step by step leaves the spline number 0.
            QCOMPARE(saw.Bore.SplineNumber, std::int16_t(0));
        }
    }

    void importBoreTakesAPathTheFieldHoldsWhole() {
        const QString good = QStringLiteral("/home/saws/bores/hex.dxf");
        {
            FakePlatform fake;
            // The fake file dialog returns its queued answers in order; the path is stored whole,
            // and the dialog is opened once.
            fake.files.answers.push_back(good);
            SawData saw = BlankSaw();
            QVERIFY(Play(fake, {{"Bore", kYes}, {"Saw Bore Style", T("Import Bore")}}, saw, EnterBoreData));
            QCOMPARE(saw.Bore.BoreStyle, std::uint8_t(ImportBore));
            QCOMPARE(QString::fromStdString(saw.Bore.BoreFile.trimmed()), good);
            QCOMPARE(fake.files.asked.size(), std::size_t(1));
        }
        {
            // 201 characters are refused with a message and the dialog opens again; 200 fit.
            FakePlatform fake;
            // 1 + 196 + 4 = 201 characters. Dropping the leading slash gives 200, the field's
            // width.
            const QString tooLong =
                QStringLiteral("/") + QString(196, QLatin1Char('a')) + QStringLiteral(".dxf");
            const QString fits = tooLong.mid(1);
            QCOMPARE(tooLong.size(), 201);
            fake.files.answers = {tooLong, fits};
            SawData saw = BlankSaw();
            QVERIFY(Play(fake, {{"Bore", kYes}, {"Saw Bore Style", T("Import Bore")}}, saw, EnterBoreData));
            // The dialog opens twice: the 201-character path is refused with a message naming 200,
            // then the 200-character path is taken.
            QCOMPARE(fake.files.asked.size(), std::size_t(2));
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QVERIFY(fake.messages.lastText().contains(QLatin1String("200")));
            QCOMPARE(QString::fromStdString(saw.Bore.BoreFile.str()), fits);
        }
        {
            // Refused, then cancelled: the bore is reset.
            FakePlatform fake;
            // A 300-character path is refused, then the file dialog is cancelled (nullopt). A
            // cancelled file pick is a required cancel, so the bore is reset and the section
            // returns false.
            fake.files.answers = {QString(300, QLatin1Char('b')), std::nullopt};
            SawData saw = StepSaw();
            SawData expected = StepSaw();
            ResetBoreInput(expected);
            QVERIFY(!Play(fake, {{"Bore", kYes}, {"Saw Bore Style", T("Import Bore")}}, saw, EnterBoreData));
            QVERIFY(saw == expected);
        }
    }

    void boreRequiredCancelsResetTheBore() {
        // Each script ends at a cancelled required answer of a different bore style. Every one
        // must return false and leave StepSaw with only the bore reset.
        const std::vector<Script> cases = {
            {{"Bore", kYes}, {"Saw Bore Style", kCancel}},
            {{"Bore", kYes}, {"Saw Bore Style", T("Round Bore")}, {"Round Bore Diameter", kCancel}},
            {{"Bore", kYes}, {"Saw Bore Style", T("Import Bore")}}, // the file dialog cancelled
            {{"Bore", kYes}, {"Saw Bore Style", T("Lobe Spline")}, {"Spline Outside Diameter", kCancel}},
            {{"Bore", kYes},
             {"Saw Bore Style", T("Lobe Spline")},
             {"Spline Outside Diameter", N(8)},
             {"Spline Inside Diameter", kCancel}},
            {{"Bore", kYes},
             {"Saw Bore Style", T("Lobe Spline")},
             {"Spline Outside Diameter", N(8)},
             {"Spline Inside Diameter", N(7)},
             {"Number of Lobes", kCancel}},
            {{"Bore", kYes},
             {"Saw Bore Style", T("Lobe Spline")},
             {"Spline Outside Diameter", N(8)},
             {"Spline Inside Diameter", N(7)},
             {"Number of Lobes", N(30)},
             {"Spline Lobe Diameter", kCancel}},
            {{"Bore", kYes}, {"Saw Bore Style", T("Involute Spline")}, {"Involute Manufacturer", kCancel}},
            {{"Bore", kYes},
             {"Saw Bore Style", T("Involute Spline")},
             {"Involute Manufacturer", T("Old Maker")},
             {"Involute Size and Style", kCancel}},
        };
        CheckRequiredCancelsReset(cases, EnterBoreData, ResetBoreInput);
    }

    void involuteBoreOptionalAnswers() {
        struct Case {
            const char* name;
            Answer roundedTop;
            bool asksOutside;
            Flag16 roundedAfter;
        };
        // Rounded top Yes skips the outside diameter question, No asks it, and a cancel also skips
        // it while leaving RoundedTop off.
        const Case cases[] = {
            {"rounded top Yes skips the outside diameter", kYes, false, kOn},
            {"rounded top No asks it", kNo, true, kOff},
            {"rounded top cancelled skips it", kYesNoCancel, false, kOff},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            Script script = {{"Bore", kYes},
                             {"Saw Bore Style", T("Involute Spline")},
                             {"Involute Manufacturer", T("Acme Spline")},
                             {"Involute Size and Style", T("6 In. 30 Deg")},
                             {"Rounded Top", c.roundedTop}};
            // The outside diameter question is in the script only when the case expects it, so
            // Play's caption check shows whether it was asked.
            if (c.asksOutside)
                script.push_back({"Involute Spline Outside Diameter", kCancel});
            script = script + Script{{"Involute Spline Inside Diameter", kCancel},
                                     {"Involute Spline Clearance", kCancel},
                                     {"Involute Spline Fillet Radius", kCancel}};
            QVERIFY2(Play(fake, script, saw, EnterBoreData), c.name);
            const BoreData& b = saw.Bore;
            QCOMPARE(b.BoreStyle, std::uint8_t(InvoluteSpline));
            QCOMPARE(b.InvoluteFlag, std::int16_t(1));
            // "6 In. 30 Deg" is stored as size 1 with InvoluteFlag 1, and its inside diameter
            // default is 5.5.
            QCOMPARE(b.InvoluteSize, std::int16_t(1));
            QCOMPARE(b.RoundedTop, c.roundedAfter);
            QCOMPARE(QString::fromStdString(b.Manufacturer.trimmed()), QStringLiteral("Acme Spline"));
            // Answering a manufacturer also puts its name in the Settings manufacturer list.
            QVERIFY(Settings().InvManufacturer.contains(QStringLiteral("Acme Spline")));
            QCOMPARE(b.MajorDiameter, 0.0);       // the outside diameter cancel keeps it
            QCOMPARE(b.MinorDiameter, 5.5);       // the nominal inside diameter of the size
            // A cancelled clearance becomes 0.003, while the cancelled fillet radius and the
            // outside diameter stay 0.
            QCOMPARE(b.InvoluteClearance, 0.003); // cancel
            QCOMPARE(b.InvoluteFilletRadius, 0.0);
            QCOMPARE(saw.HasBore, kOn);
        }
    }

    // An involute spline answered step by step is judged as a round or lobe bore is: on the
    // report's 7 in Square Back (gullet depth 0.4) a size whose own diameters reach its teeth is
    // asked again, told that no bore of that size fits, and so is a major diameter of 6.25, told
    // the limit; each told once.
    void involuteAnswersBeyondTheBladeAreAskedAgain() {
        FakePlatform fake;
        const SawFileRead read = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/square-back-7in.saw"));
        QCOMPARE(read.Outcome, SawFileOutcome::Opened);
        SawData saw = read.Saw;
        // The 8 in size is refused and asked again, then 6 in is taken. The outside diameter 6.25
        // is refused with the 6.181 limit, then 6.1 is taken.
        QVERIFY(Play(fake,
                     {{"Bore", kYes},
                      {"Saw Bore Style", T("Involute Spline")},
                      {"Involute Manufacturer", T("Acme Spline")},
                      {"Involute Size and Style", T("8 In. 30 Deg")},
                      {"Involute Size and Style", T("6 In. 30 Deg")},
                      {"Rounded Top", kNo},
                      {"Involute Spline Outside Diameter", N(6.25)},
                      {"Involute Spline Outside Diameter", N(6.1)},
                      {"Involute Spline Inside Diameter", kCancel},
                      {"Involute Spline Clearance", kCancel},
                      {"Involute Spline Fillet Radius", kCancel}},
                     saw, EnterBoreData));
        QCOMPARE(fake.messages.shown.size(), std::size_t(2));
        QCOMPARE(fake.messages.shown[0].text,
                 QStringLiteral("The bore must lie inside the blade: no bore of this size fits there"));
        QCOMPARE(fake.messages.shown[1].text,
                 QStringLiteral("The bore must lie inside the blade: it must reach less than 6.181 across"));
        QCOMPARE(saw.Bore.InvoluteSize, std::int16_t(1));
        QCOMPARE(saw.Bore.MajorDiameter, 6.1);
        // BoreNotDrawn returns an empty text when the bore as answered can be drawn.
        QVERIFY(BoreNotDrawn(saw).isEmpty());
    }

    // The report's new saws step by step to the end: a Square Back of 24 in, 60 teeth, a round
    // bore of 2 and two sets of four slots, the second on the first until its start angle is
    // asked: Simple slots (hole 0.25, width 0.0625; set 1 length 2, set 2 length 1.5), which no
    // length clears, and Inside slots (hole 0.5, face 1, width 0.125, centred, bolt circle 16),
    // which another bolt circle would clear. Each value of set 2 before its start angle is taken,
    // and its start angle is the prompt that names the start angle's limit. Both sets are kept,
    // and the saw cuts clean.
    void aSecondSetIsJudgedAtTheValueThatClearsIt_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("limit");
        QTest::newRow("Simple") << QStringLiteral("Simple Slot")
                                << QStringLiteral(
                                       "the start angle must be less than -3.000 or more than 3.000");
        // The Inside row gives no exact limit, so only the message's opening is compared.
        QTest::newRow("Inside") << QStringLiteral("Inside Slot") << QString();
    }
    void aSecondSetIsJudgedAtTheValueThatClearsIt() {
        QFETCH(QString, style);
        QFETCH(QString, limit);
        FakePlatform fake;
        SawData saw = BlankSaw();
        QVERIFY(SquareBack24WithBore(fake, saw));
        const bool simple = style == QStringLiteral("Simple Slot");
        // `placed` is the total length of a Simple set and the bolt circle of an Inside set, the
        // value that puts set 2 on set 1. Both sets are first answered with start angle 0.
        const auto set = [&](double placed, double start) {
            Script s{{"Slot Style", T(simple ? "Simple Slot" : "Inside Slot")}, {"Number of Slots", N(4)}};
            if (simple)
                return s + Script{{"Hole Diameter of Slots", N(0.25)},
                                  {"Total Length of Slots", N(placed)},
                                  {"Hook Angle of Slots", N(0)},
                                  {"Width of Slots", N(0.0625)},
                                  {"Start Angle of Slots", N(start)}};
            return s + Script{{"Hole Diameter of Slots", N(0.5)},
                              {"Length of Slot Face", N(1)},
                              {"Hook Angle of Slots", N(0)},
                              {"Width of Slots", N(0.125)},
                              {"Hole Centered", kYes},
                              {"Bolt Circle", N(placed)},
                              {"Start Angle of Slots", N(start)}};
        };
        // Set 1 is placed at 2 (Simple) or bolt circle 16 (Inside), and set 2 at 1.5 or 16. Both
        // start at 0, so set 2 lies on set 1 when its start angle is asked.
        Script answers = Script{{"Slots", kYes}, {"Number of Sets", N(2)}} + set(simple ? 2 : 16, 0) +
                         set(simple ? 1.5 : 16, 0);
        // Set 2's refused start angle 0 is asked again; 6 clears the Simple limit of ±3 and 45
        // turns the Inside slots clear.
        answers.push_back({"Start Angle of Slots", N(simple ? 6 : 45)});
        // The tooth and bore sections ran on this fake, so their messages and captions are cleared
        // before the slot section is played and checked.
        fake.messages.shown.clear();
        fake.prompts.captions.clear();
        QVERIFY(Play(fake, answers, saw, EnterSlotData));
        QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        const QString head = QStringLiteral("Slots must not overlap the slots of set 1: ");
        if (!limit.isEmpty())
            QCOMPARE(fake.messages.lastText(), head + limit);
        QVERIFY2(fake.messages.lastText().startsWith(head + QStringLiteral("the start angle must be ")),
                 qPrintable(fake.messages.lastText()));
        QCOMPARE(saw.SlotSet[0].Sets, std::int16_t(2));
        // Set 2's placing value and its second start angle are kept as answered, and both sets are
        // drawn.
        QCOMPARE(simple ? saw.SlotSet[1].TotalLength : saw.SlotSet[1].BoltCircle, simple ? 1.5 : 16.0);
        QCOMPARE(saw.SlotSet[1].StartAngle, simple ? 6.0 : 45.0);
        QCOMPARE(DrawnSlotSets(saw), (std::vector<int>{0, 1}));
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw);
        QVERIFY2(problems.empty(), qPrintable(OutlineProblemText(problems)));
    }

    // A Quiet set 2 whose hook, its last prompt, can turn no value clear of set 1 or of its own
    // rule is told so at that prompt, in the words of the rule that refuses it, and not by a
    // limit of the total length or the start angle, asked earlier or not at all; it is not kept,
    // and set 1 is.
    void aLastPromptNoValueOfWhichClearsTheSetSaysSo_data() {
        QTest::addColumn<int>("row");
        // Each row of kNoHookClears becomes one data row, fetched by index.
        for (int i = 0; i < int(std::size(kNoHookClears)); ++i)
            QTest::newRow(kNoHookClears[i].name) << i;
    }
    void aLastPromptNoValueOfWhichClearsTheSetSaysSo() {
        QFETCH(int, row);
        const NoHookClears& r = kNoHookClears[row];
        FakePlatform fake;
        SawData saw = BlankSaw();
        QVERIFY(SquareBack24WithBore(fake, saw));
        fake.messages.shown.clear();
        fake.prompts.captions.clear();
        // Set 2 is refused at its hook, its last question. The section still returns true, keeps
        // set 1, drawn alone, and leaves set 2's slot count 0.
        QVERIFY(Play(fake, Script{{"Slots", kYes}, {"Number of Sets", N(2)}} + r.first() + r.second(), saw,
                     EnterSlotData));
        QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        QCOMPARE(fake.messages.lastText(), QString::fromLatin1(r.told));
        QCOMPARE(DrawnSlotSets(saw), std::vector<int>{0});
        QCOMPARE(saw.SlotSet[1].Number, std::int16_t(0));
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw);
        QVERIFY2(problems.empty(), qPrintable(OutlineProblemText(problems)));
    }

    // Step by step reads a choice in any case and between blanks; a name that is none of the
    // list's is refused with the list and asked again, and so is a slot style the tooth does not
    // take, so no section is ever left without its style.
    void choicesAskedStepByStepAreTakenInAnyCase() {
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            QVERIFY(Play(fake,
                         {{"Bore", kYes},
                          {"Saw Bore Style", T("Square")},
                          {"Saw Bore Style", T(" involute spline")},
                          {"Involute Manufacturer", T("Acme Spline")},
                          {"Involute Size and Style", T("7 in. 30 deg")},
                          {"Rounded Top", kYes},
                          {"Involute Spline Inside Diameter", kCancel},
                          {"Involute Spline Clearance", kCancel},
                          {"Involute Spline Fillet Radius", kCancel}},
                         saw, EnterBoreData));
            QCOMPARE(saw.Bore.BoreStyle, std::uint8_t(InvoluteSpline));
            // "7 in. 30 deg" in lower case is stored as size 3.
            QCOMPARE(saw.Bore.InvoluteSize, std::int16_t(3));
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.shown[0].text,
                     QStringLiteral("Square is not in the list. Choose one of: Round Bore, Import Bore, "
                                    "Lobe Spline, Other Bore, Involute Spline"));
            // The refusal's title is the question's caption.
            QCOMPARE(fake.messages.shown[0].title, QStringLiteral("Saw Bore Style"));
        }
        {
            // Only Outside and Inside slots are cut on a Flat Bottom tooth.
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = FlatBottom;
            // Only the message is checked; the section's result after the cancelled count is not.
            Play(fake,
                 {{"Slots", kYes},
                  {"Number of Sets", N(1)},
                  {"Slot Style", T("Quiet Slot")},
                  {"Slot Style", T("outside slot")},
                  {"Number of Slots", kCancel}},
                 saw, EnterSlotData);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            // A Quiet slot on a Flat Bottom tooth is refused with this message, and "outside slot"
            // in lower case is taken.
            QCOMPARE(
                fake.messages.shown[0].text,
                QStringLiteral(
                    "Quiet Slot not available with Double and Triple Radius and Flat Bottom Tooth Styles"));
        }
    }

    // ---- Keyways ----

    void keywaysNoOrCancelAtTheFirstQuestion() {
        CheckNoAtFirstQuestionChangesNothing("Keyways", &SawData::HasKeyways, EnterKeywayData);
    }

    void keywayAnswersAreLimited() {
        struct Case {
            double number, width, depth, radius;
            Answer start;
            int numberAfter;
            double radiusAfter, startAfter;
        };
        // Each row: 7 keyways become 4 and 300 become 4. A start of 370 is stored as 10 and -30 as
        // 330. A 0.2 radius becomes 0.11 on a depth of 0.5, and 0.05 on a depth of 0.05. A 0.05
        // radius is kept.
        const Case cases[] = {
            {7, 0.25, 0.5, 0.2, N(370), 4, 0.11, 10},
            {2, 0.25, 0.05, 0.2, N(-30), 2, 0.05, 330},
            {4, 0.25, 0.5, 0.05, kCancel, 4, 0.05, 11}, // a cancelled start angle keeps its value
            {300, 0.25, 0.5, 0.05, N(0), 4, 0.05, 0},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = StepSaw();
            saw.HasKeyways = kOff;
            // Sets starts at 0 so the check that it becomes 1 shows the section writes it.
            saw.KeywaySet[0].Sets = 0;
            QVERIFY(Play(fake,
                         {{"Keyways", kYes},
                          {"Number of Keyways", N(c.number)},
                          {"Width of Keyways", N(c.width)},
                          {"Depth of Keyways", N(c.depth)},
                          {"Inside Radius of Keyways", N(c.radius)},
                          {"Start Angle of keyways", c.start}},
                         saw, EnterKeywayData));
            const KeywaySet& k = saw.KeywaySet[0];
            QCOMPARE(saw.HasKeyways, kOn);
            QCOMPARE(k.Sets, std::uint8_t(1));
            QCOMPARE(int(k.Number), c.numberAfter);
            QCOMPARE(k.FilletRadius, c.radiusAfter);
            QCOMPARE(k.StartAngle, c.startAfter);
            QVERIFY(fake.messages.shown.empty()); // the keyway limit is silent
        }
    }

    void keywayRequiredCancelsReset() {
        const Script full = {{"Keyways", kYes},
                             {"Number of Keyways", N(2)},
                             {"Width of Keyways", N(0.25)},
                             {"Depth of Keyways", N(0.1)},
                             {"Inside Radius of Keyways", N(0.02)}};
        // Starts at 1 so the opening Keyways Yes is always answered. The start angle is left out
        // because its cancel keeps the old value and does not reset the keyways.
        CheckRequiredCancelsReset(CancelledAtEach(full, 1), EnterKeywayData, ResetKeywayInput);
    }

    // A bore or pinhole set beyond the blade (a 20 in saw without teeth) is refused where it is
    // answered, with the limit once, and asked again.
    void holesBeyondTheBladeAreAskedAgain() {
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // Only the diameter is set: a 20 in saw without teeth, whose bore and pinholes must
            // lie inside 20.
            saw.Diameter = 20;
            QVERIFY(Play(fake,
                         {{"Bore", kYes},
                          {"Saw Bore Style", T("Round Bore")},
                          {"Round Bore Diameter", N(30)},
                          {"Round Bore Diameter", N(2)}},
                         saw, EnterBoreData));
            // The bore of 30 is refused with the 20.000 limit and asked again, and 2 is taken.
            QCOMPARE(saw.Bore.BoreDiameter, 2.0);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(
                fake.messages.lastText(),
                QStringLiteral("The bore must lie inside the blade: it must reach less than 20.000 across"));
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Diameter = 20;
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(4)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(1e20)},
                          {"Bolt Circle of Pinholes", N(4)},
                          {"Start Angle of Pinholes", N(0)}},
                         saw, EnterPinholeData));
            QCOMPARE(saw.PinholeSet[0].BoltCircle, 4.0);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("Pinholes must lie inside the blade: the bolt circle "
                                    "plus the pinhole diameter must be less than 20.000"));
        }
    }

    // Holes that clash are asked again with the limit, by the rule every window uses: pinholes
    // on the bore of a variable-pitch blade told a bolt circle clear of its teeth too, pinholes
    // in the 4 in bore of a 24 in saw, or turned over a keyway of a keyed 1 in bore (between the
    // keyways they are taken), Inside slots beyond the root of the teeth of a 20 in saw (bolt
    // circle 26) or onto its pinholes, a Simple slot's hole in its gullet, a lobe spline whose
    // lobes overlap.
    void holesThatClashAreAskedAgain() {
        {
            FakePlatform fake;
            SawData saw =
                ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/vp-pinholes-cross-teeth-4in.saw")).Saw;
            // The file's pinhole sets are cleared so only the ones answered here meet its bore and
            // teeth.
            saw.PinholeSet = {};
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(8)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(1)},
                          {"Bolt Circle of Pinholes", N(1.308)},
                          {"Start Angle of Pinholes", N(0)}},
                         saw, EnterPinholeData));
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("Pinholes must lie outside the bore: the bolt circle must be more than 1.307"));
            QCOMPARE(saw.PinholeSet[0].BoltCircle, 1.308);
            const std::vector<OutlineProblem> problems = CheckSawOutline(saw);
            QVERIFY2(problems.empty(), qPrintable(OutlineProblemText(problems)));
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Diameter = 12;
            saw.HasBore = kOn;
            // A keyed 1 in round bore: two keyways 0.25 wide and 0.375 deep, starting at 90°.
            saw.Bore = BoreData{RoundBore, 1};
            saw.HasKeyways = kOn;
            KeywaySet& keys = saw.KeywaySet[0];
            keys.Sets = 1;
            keys.Number = 2;
            keys.Width = 0.25;
            keys.Depth = 0.375;
            keys.StartAngle = 90;
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(2)},
                          {"Diameter of Pinholes", N(0.25)},
                          {"Bolt Circle of Pinholes", N(1.75)},
                          {"Start Angle of Pinholes", N(90)},
                          {"Start Angle of Pinholes", N(0)}},
                         saw, EnterPinholeData));
            QCOMPARE(saw.PinholeSet[0].BoltCircle, 1.75);
            QCOMPARE(saw.PinholeSet[0].StartAngle, 0.0);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("Pinholes must lie outside the bore: the bolt circle minus the pinhole "
                                    "diameter must be more than 1.750"));
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Diameter = 24;
            saw.HasBore = kOn;
            saw.Bore = BoreData{RoundBore, 4};
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(4)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(3)},
                          {"Bolt Circle of Pinholes", N(6)},
                          {"Start Angle of Pinholes", N(0)}},
                         saw, EnterPinholeData));
            QCOMPARE(saw.PinholeSet[0].BoltCircle, 6.0);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("Pinholes must lie outside the bore: the bolt circle minus the pinhole "
                                    "diameter must be more than 4.000"));
        }
        // Four Inside slots, hole 0.375, face 1, width 0.125, the bolt circle asked twice (or,
        // taken at once, once); or the bolt circle taken where the start angle can turn the set
        // clear of the parts in its way, and the start angle asked twice.
        const auto insideTurned = [](double bolt, double refused, double taken) {
            return Script{{"Slot Style", T("Inside Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", N(0.375)},
                          {"Length of Slot Face", N(1)},
                          {"Hook Angle of Slots", N(0)},
                          {"Width of Slots", N(0.125)},
                          {"Hole Centered", kNo},
                          {"Bolt Circle", N(bolt)},
                          {"Start Angle of Slots", N(refused)},
                          {"Start Angle of Slots", N(taken)}};
        };
        const auto insideAt = [](double refused, double taken) {
            Script s{{"Slot Style", T("Inside Slot")},
                     {"Number of Slots", N(4)},
                     {"Hole Diameter of Slots", N(0.375)},
                     {"Length of Slot Face", N(1)},
                     {"Hook Angle of Slots", N(0)},
                     {"Width of Slots", N(0.125)},
                     {"Hole Centered", kNo},
                     {"Bolt Circle", N(refused)}};
            // When the refused and taken bolt circles are equal, the bolt circle is asked only
            // once.
            if (taken != refused)
                s.push_back({"Bolt Circle", N(taken)});
            s.push_back({"Start Angle of Slots", N(0)});
            return s;
        };
        // Each row: the set's script, the message's opening, the SlotSet member whose kept answer
        // is checked and its value. `pinholeOn` puts a pinhole on the set's first hole, and a
        // non-empty `first` answers an earlier set so this one is set 2.
        const struct {
            const char* name;
            Script set;
            const char* told;
            double SlotSet::*member;
            double kept;
            bool pinholeOn = false;
            Script first = {}; // a first set answered before this one, the second
        } slots_[] = {
            {"Inside", insideAt(26, 12), "Inside slots must lie inside the blade: they must reach less than ",
             &SlotSet::BoltCircle, 12},
            {"Inside onto the pinholes", insideTurned(12, 0, 45),
             "Slots must not overlap the pinholes of set 1: the start angle must be ", &SlotSet::StartAngle,
             45, true},
            {"Simple",
             {{"Slot Style", T("Simple Slot")},
              {"Number of Slots", N(4)},
              {"Hole Diameter of Slots", N(0.5)},
              {"Total Length of Slots", N(0.4)},
              {"Total Length of Slots", N(1.5)},
              {"Hook Angle of Slots", N(0)},
              {"Width of Slots", N(0.1)},
              {"Start Angle of Slots", N(0)}},
             "The slot's hole must lie below the gullet: the total length must be more than 0.500",
             &SlotSet::TotalLength,
             1.5},
            {"Inside onto the first set", insideTurned(12, 0, 45),
             "Slots must not overlap the slots of set 1: the start angle must be ", &SlotSet::StartAngle, 45,
             false, insideAt(12, 12)},
        };
        for (const auto& c : slots_) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // A 20 in, 40-tooth Square Back that can be drawn, so the slots are judged against its
            // teeth and gullets.
            saw.ToothStyle = SquareBack;
            saw.HasTooth = kOn;
            saw.Diameter = 20;
            saw.NumTeeth = 40;
            saw.HookAngle = 20;
            saw.ClearanceAngle = 10;
            saw.GulletRadius = 0.3;
            saw.GulletBackAngle = 20;
            saw.GulletDepth = 0.6;
            if (c.pinholeOn) {
                // One pinhole where a bolt circle of 12 puts the first slot's hole.
                SlotSet at{};
                at.Style = InsideSlot;
                at.Number = 4;
                at.HoleDiameter = 0.375;
                at.FaceLength = 1;
                at.Width = 0.125;
                at.BoltCircle = 12;
                // The drawn pieces of four Inside slots at bolt circle 12 and start 0. Sixteen
                // pieces are four per slot, and the fourth is the first slot's hole.
                const EntityList ground = SlotSetGround(saw, at);
                QCOMPARE(EntityCount(ground), 16);
                const DrawEntity& hole = ground[3]; // side, side, outer end, hole
                saw.HasPinholes = kOn;
                // A single 0.25 pinhole whose bolt circle is twice the hole centre's distance from
                // the saw's centre and whose start angle is that centre's angle in degrees, so it
                // lies on the hole.
                saw.PinholeSet[0] = {1,
                                     1,
                                     0.25,
                                     2 * std::hypot(hole.CenterX, hole.CenterY),
                                     std::atan2(hole.CenterY, hole.CenterX) * 180 / 3.14159265358979,
                                     {}};
            }
            // With a first set the script asks for two sets, and the kept value is read from set
            // 2.
            const bool second = !c.first.empty();
            const Script script =
                Script{{"Slots", kYes}, {"Number of Sets", N(second ? 2 : 1)}} + c.first + c.set;
            QVERIFY2(Play(fake, script, saw, EnterSlotData), c.name);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QVERIFY2(fake.messages.lastText().startsWith(QString::fromLatin1(c.told)),
                     qPrintable(fake.messages.lastText()));
            // The member pointer reads the field the row names, for example the bolt circle 12 of
            // the Inside row.
            QCOMPARE(saw.SlotSet[second ? 1 : 0].*c.member, c.kept);
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Diameter = 20;
            QVERIFY(Play(fake,
                         {{"Bore", kYes},
                          {"Saw Bore Style", T("Lobe Spline")},
                          {"Spline Outside Diameter", N(5)},
                          {"Spline Inside Diameter", N(4.46)},
                          {"Number of Lobes", N(34)},
                          {"Spline Lobe Diameter", N(0.54)},
                          {"Spline Lobe Diameter", N(0.4)}},
                         saw, EnterBoreData));
            QCOMPARE(saw.Bore.LobeDiameter, 0.4);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QVERIFY2(fake.messages.lastText().startsWith(
                         QStringLiteral("The lobes of the spline must not overlap: only up to ")),
                     qPrintable(fake.messages.lastText()));
        }
    }

    // A keyway not narrower than the bore is refused where it is answered, with the keyway
    // generator's message once, and asked again.
    void aKeywayWiderThanTheBoreIsAskedAgain() {
        FakePlatform fake;
        SawData saw = BlankSaw();
        saw.Bore.BoreStyle = RoundBore;
        saw.Bore.BoreDiameter = 2;
        // A width of 3 on a bore of 2 is refused with the keyway generator's message, and 0.5 is
        // taken.
        QVERIFY(Play(fake,
                     {{"Keyways", kYes},
                      {"Number of Keyways", N(2)},
                      {"Width of Keyways", N(3)},
                      {"Width of Keyways", N(0.5)},
                      {"Depth of Keyways", N(0.1)},
                      {"Inside Radius of Keyways", N(0.02)},
                      {"Start Angle of keyways", kCancel}},
                     saw, EnterKeywayData));
        QCOMPARE(saw.KeywaySet[0].Width, 0.5);
        QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        QCOMPARE(fake.messages.lastText(),
                 QStringLiteral("Generate Keyways. Keyway width must be less than the bore diameter."));
    }

    // Keyways answered onto the pinholes the saw draws (two of 0.25 on a bolt circle of 2.2,
    // round a 1.5 in bore) are refused where the answer makes them so, from the depth that makes
    // the set whole on, with the limit of that value once, and asked again; the answer within
    // the limit is taken.
    void keywaysOntoThePinholesAreAskedAgain() {
        const struct {
            const char* name;
            double pinholesAt;
            Script script;
            QString told;
            double KeywaySet::*member;
            double kept;
        } cases[] = {
            {"depth",
             0,
             {{"Keyways", kYes},
              {"Number of Keyways", N(2)},
              {"Width of Keyways", N(0.25)},
              {"Depth of Keyways", N(0.5)},
              {"Depth of Keyways", N(0.2)},
              {"Inside Radius of Keyways", N(0)},
              {"Start Angle of keyways", N(0)}},
             QStringLiteral("the keyway depth must be at most 0.224"),
             &KeywaySet::Depth,
             0.2},
            {"start angle",
             90,
             {{"Keyways", kYes},
              {"Number of Keyways", N(2)},
              {"Width of Keyways", N(0.25)},
              {"Depth of Keyways", N(0.5)},
              {"Inside Radius of Keyways", N(0)},
              {"Start Angle of keyways", N(90)},
              {"Start Angle of keyways", N(104)}},
             QStringLiteral("the start angle must be at most 76.000 or at least 104.000"),
             &KeywaySet::StartAngle,
             104},
        };
        for (const auto& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Diameter = 12;
            saw.HasBore = kOn;
            saw.Bore = BoreData{RoundBore, 1.5};
            saw.HasPinholes = kOn;
            // Two pinholes of 0.25 on a bolt circle of 2.2 round a 1.5 in bore, started at the
            // row's angle.
            saw.PinholeSet[0] = {1, 2, 0.25, 2.2, c.pinholesAt, {}};
            QVERIFY2(Play(fake, c.script, saw, EnterKeywayData), c.name);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("The keyways must lie clear of the pinholes: ") + c.told);
            QCOMPARE(saw.KeywaySet[0].*c.member, c.kept);
            // PinholeSetDrawingFault returns empty text: the pinholes still draw with the keyways
            // taken.
            QCOMPARE(PinholeSetDrawingFault(saw, 0), QString());
        }
    }

    // Keyways that do not fit round the bore are refused at the width with the limit once and
    // asked again; a round bore diameter the saw's keyways no longer fit round (the bore editor's
    // questions on a keyed saw) too.
    void keywaysThatDoNotFitAreAskedAgain() {
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Bore.BoreStyle = RoundBore;
            saw.Bore.BoreDiameter = 2;
            QVERIFY(Play(fake,
                         {{"Keyways", kYes},
                          {"Number of Keyways", N(4)},
                          {"Width of Keyways", N(1.5)},
                          {"Width of Keyways", N(1.4)},
                          {"Depth of Keyways", N(0.1)},
                          {"Inside Radius of Keyways", N(0.02)},
                          {"Start Angle of keyways", kCancel}},
                         saw, EnterKeywayData));
            QCOMPARE(saw.KeywaySet[0].Width, 1.4);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(
                fake.messages.lastText(),
                QStringLiteral("The keyways do not fit round the bore. Keyway width must be at most 1.414."));
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.HasKeyways = kOn;
            KeywaySet& k = saw.KeywaySet[0];
            k.Sets = 1;
            k.Number = 4;
            k.Width = 1.4;
            k.Depth = 0.1;
            saw.Diameter = 20;
            saw.Bore.BoreStyle = RoundBore;
            // The bore style is already Round Bore, so EnterBoreByStyle asks only the diameter.
            // Passing the saw lets it judge the existing keyways. 1.9 is under the 1.980 limit and
            // refused, and 2 is taken.
            QVERIFY(Play(fake, {{"Round Bore Diameter", N(1.9)}, {"Round Bore Diameter", N(2)}}, saw,
                         [](SawData& s) { return EnterBoreByStyle(s.Bore, &s); }));
            QCOMPARE(saw.Bore.BoreDiameter, 2.0);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(), QStringLiteral("The keyways do not fit round the bore. The "
                                                              "bore diameter must be at least 1.980."));
        }
    }

    // ---- Counts ----

    // A count of none answered for keyways or pinholes is the same as No: the section is
    // emptied, its flag is off and nothing more is asked.
    void aCountOfNoneIsNoFeature() {
        struct Case {
            const char* first;
            const char* count;
            Flag16 SawData::*flag;
            bool (*enter)(SawData&);
        };
        const Case cases[] = {{"Keyways", "Number of Keyways", &SawData::HasKeyways, EnterKeywayData},
                              {"PinHoles", "Number of Pinholes", &SawData::HasPinholes, EnterPinholeData}};
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // A count of 0 returns false, leaves the flag off and both sections' first sets empty,
            // and asks nothing more.
            QVERIFY(!Play(fake, {{c.first, kYes}, {c.count, N(0)}}, saw, c.enter));
            QCOMPARE(saw.*c.flag, kOff);
            QCOMPARE(saw.KeywaySet[0].Sets, std::uint8_t(0));
            QCOMPARE(saw.PinholeSet[0].Sets, std::int16_t(0));
            QVERIFY(fake.prompts.valueAnswers.empty());
        }
    }

    void negativeCountsAreRefusedAndAskedAgain() {
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.Bore.BoreStyle = RoundBore;
            saw.Bore.BoreDiameter = 2;
            QVERIFY(Play(fake,
                         {{"Keyways", kYes},
                          {"Number of Keyways", N(-2)},
                          {"Number of Keyways", N(3)},
                          {"Width of Keyways", N(0.25)},
                          {"Depth of Keyways", N(0.1)},
                          {"Inside Radius of Keyways", N(0.02)},
                          {"Start Angle of keyways", kCancel}},
                         saw, EnterKeywayData));
            QCOMPARE(saw.KeywaySet[0].Number, std::uint8_t(3));
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(), QStringLiteral("Negative value not allowed"));
        }
        {
            // Refused, then cancelled: a required cancel.
            FakePlatform fake;
            SawData saw = BlankSaw();
            // A refused count followed by a cancel is a required cancel: false, with the pinholes
            // off and empty.
            QVERIFY(!Play(
                fake, {{"PinHoles", kYes}, {"Number of Pinholes", N(-6)}, {"Number of Pinholes", kCancel}},
                saw, EnterPinholeData));
            QCOMPARE(saw.HasPinholes, kOff);
            QCOMPARE(saw.PinholeSet[0].Number, std::int16_t(0));
        }
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = SquareBack;
            QVERIFY(Play(fake,
                         {{"Slots", kYes},
                          {"Number of Sets", N(1)},
                          {"Slot Style", T("Quiet Slot")},
                          {"Number of Slots", N(-1)},
                          {"Number of Slots", N(0.4)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Total Length of Slots", N(2)},
                          {"Hook Angle of Slots", kCancel}},
                         saw, EnterSlotData));
            QCOMPARE(saw.SlotSet[0].Number, std::int16_t(0));
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
        }
    }

    void countsAboveWhatTheEditorsShowAreLowered() {
        struct Case {
            double answer;
            int stored;
            bool message;
        };
        for (const Case c :
             {Case{24, 24, false}, Case{30, 24, true}, Case{32767, 24, true}, Case{6, 6, false}}) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(c.answer)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(4)},
                          {"Start Angle of Pinholes", N(-30)}},
                         saw, EnterPinholeData));
            QCOMPARE(int(saw.PinholeSet[0].Number), c.stored);
            QCOMPARE(saw.PinholeSet[0].Sets, std::int16_t(1));
            QCOMPARE(saw.PinholeSet[0].StartAngle, 330.0);
            QCOMPARE(saw.HasPinholes, kOn);
            QCOMPARE(fake.messages.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.message)
                QCOMPARE(fake.messages.lastText(), QStringLiteral("Only up to 24 pinholes allowed"));
        }
        // Slot counts above 12 are lowered to 12 with a message.
        for (const Case c : {Case{12, 12, false}, Case{20, 12, true}, Case{1000, 12, true}}) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = SquareBack;
            QVERIFY(Play(fake,
                         {{"Slots", kYes},
                          {"Number of Sets", N(1)},
                          {"Slot Style", T("Quiet Slot")},
                          {"Number of Slots", N(c.answer)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Total Length of Slots", N(2)},
                          {"Hook Angle of Slots", N(10)}},
                         saw, EnterSlotData));
            QCOMPARE(int(saw.SlotSet[0].Number), c.stored);
            QCOMPARE(fake.messages.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.message)
                QCOMPARE(fake.messages.lastText(), QStringLiteral("Only up to 12 slots allowed"));
        }
        {
            // No more slots than teeth.
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = SquareBack;
            // With 8 teeth, 10 slots are lowered to 8, below the 12 limit, with a message that
            // names the teeth.
            saw.NumTeeth = 8;
            QVERIFY(Play(fake,
                         {{"Slots", kYes},
                          {"Number of Sets", N(1)},
                          {"Slot Style", T("Quiet Slot")},
                          {"Number of Slots", N(10)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Total Length of Slots", N(2)},
                          {"Hook Angle of Slots", N(10)}},
                         saw, EnterSlotData));
            QCOMPARE(int(saw.SlotSet[0].Number), 8);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(),
                     QStringLiteral("Only up to 8 slots allowed: no more slots than teeth"));
        }
        {
            // Beyond a 16-bit count the answer is refused with that range and asked again.
            FakePlatform fake;
            SawData saw = BlankSaw();
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(40000)},
                          {"Number of Pinholes", N(6)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(4)},
                          {"Start Angle of Pinholes", N(0)}},
                         saw, EnterPinholeData));
            QCOMPARE(int(saw.PinholeSet[0].Number), 6);
            QCOMPARE(fake.messages.shown.size(), std::size_t(1));
            QCOMPARE(fake.messages.lastText(), WholeRangeRefusal<std::int16_t>());
        }
    }

    // ---- Pinholes ----

    void pinholeAnswersAndCancels() {
        CheckNoAtFirstQuestionChangesNothing("PinHoles", &SawData::HasPinholes, EnterPinholeData);
        {
            FakePlatform fake;
            SawData saw = StepSaw();
            QVERIFY(Play(fake,
                         {{"PinHoles", kYes},
                          {"Number of Pinholes", N(8)},
                          {"Diameter of Pinholes", N(0.5)},
                          {"Bolt Circle of Pinholes", N(4)},
                          {"Start Angle of Pinholes", kCancel}},
                         saw, EnterPinholeData));
            const PinholeSet& p = saw.PinholeSet[0];
            QCOMPARE(p.Number, std::int16_t(8));
            QCOMPARE(p.Diameter, 0.5);
            QCOMPARE(p.BoltCircle, 4.0);
            // StepSaw's pinhole set 0 starts at 10, and a cancelled start angle keeps it.
            QCOMPARE(p.StartAngle, 10.0); // kept
        }
        const Script full = {{"PinHoles", kYes},
                             {"Number of Pinholes", N(8)},
                             {"Diameter of Pinholes", N(0.5)},
                             {"Bolt Circle of Pinholes", N(4)}};
        // From question 1 on: a cancelled count, diameter or bolt circle resets the pinholes. The
        // start angle is left out because its cancel keeps the old value.
        CheckRequiredCancelsReset(CancelledAtEach(full, 1), EnterPinholeData, ResetPinholeInput);
    }

    // ---- Slots ----

    void slotStylesAskTheirOwnQuestions() {
        struct Case {
            const char* name;
            Script set;
            void (*check)(const SlotSet&);
        };
        const std::vector<Case> cases = {
            {"Simple",
             {{"Slot Style", T("Simple Slot")},
              {"Number of Slots", N(6)},
              {"Hole Diameter of Slots", N(0.25)},
              {"Total Length of Slots", N(2)},
              {"Hook Angle of Slots", N(40)},
              {"Width of Slots", N(0.5)},
              {"Start Angle of Slots", N(12)}},
             [](const SlotSet& s) {
                 QCOMPARE(s.Style, std::int16_t(SimpleSlot));
                 QCOMPARE(s.TotalLength, 2.0);
                 // A Round Back with 36 teeth: the hook 40 is held to 25, and the width 0.5 on a
                 // 0.25 hole becomes 0.24.
                 QCOMPARE(s.HookAngle, 25.0);
                 QCOMPARE(s.Width, 0.24);
                 QCOMPARE(s.StartAngle, 10.0); // snapped to the 10-degree pitch of 36 teeth
             }},
            {"Quiet",
             {{"Slot Style", T("Quiet Slot")},
              {"Number of Slots", N(6)},
              {"Hole Diameter of Slots", N(0.25)},
              {"Total Length of Slots", N(2)},
              {"Hook Angle of Slots", N(-30)}},
             [](const SlotSet& s) { QCOMPARE(s.HookAngle, -25.0); }},
            {"Outside",
             {{"Slot Style", T("Outside Slot")},
              {"Number of Slots", N(6)},
              {"Hole Diameter of Slots", N(0.25)},
              {"Hook Angle of Slots", N(10)},
              {"Width of Slots", N(0.5)},
              {"Hole Centered", kNo},
              {"Bolt Circle", N(9)},
              {"Start Angle of Slots", N(12)}},
             [](const SlotSet& s) {
                 // An Outside set's width is held to the hole diameter, 0.25, and its start angle
                 // is kept.
                 QCOMPARE(s.Width, 0.25);
                 QCOMPARE(s.HoleCentered, kOff);
                 QCOMPARE(s.BoltCircle, 9.0);
                 QCOMPARE(s.StartAngle, 12.0); // not snapped
             }},
            {"Inside",
             {{"Slot Style", T("Inside Slot")},
              {"Number of Slots", N(6)},
              {"Hole Diameter of Slots", N(0.25)},
              {"Length of Slot Face", N(1.2)},
              {"Hook Angle of Slots", N(10)},
              {"Width of Slots", N(0.01)},
              {"Hole Centered", kYes},
              {"Bolt Circle", N(9)},
              {"Start Angle of Slots", N(16)}},
             [](const SlotSet& s) {
                 QCOMPARE(s.FaceLength, 1.2);
                 // An Inside width of 0.01 is raised to 0.03.
                 QCOMPARE(s.Width, 0.03);
                 QCOMPARE(s.HoleCentered, kOn);
                 QCOMPARE(s.StartAngle, 16.0);
             }},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = RoundBack;
            saw.NumTeeth = 36;
            const Script script = Script{{"Slots", kYes}, {"Number of Sets", N(1)}} + c.set;
            QVERIFY2(Play(fake, script, saw, EnterSlotData), c.name);
            QCOMPARE(saw.HasSlots, kOn);
            QCOMPARE(saw.SlotSet[0].Sets, std::int16_t(1));
            // Set 2's record carries the set count of 1 as well.
            QCOMPARE(saw.SlotSet[1].Sets, std::int16_t(1));
            QCOMPARE(saw.SlotSet[0].Number, std::int16_t(6));
            QCOMPARE(saw.SlotSet[0].HoleDiameter, 0.25);
            c.check(saw.SlotSet[0]);
        }
    }

    void slotStyleListFollowsTheToothStyle() {
        struct Case {
            std::int16_t tooth;
            const char* picture;
            int count;
        };
        // Square Back offers four slot styles with picture key SlotSimp; Double Radius offers two
        // with SlotOut.
        for (const Case c : {Case{SquareBack, "SlotSimp", 4}, Case{DoubleRadius, "SlotOut", 2}}) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = c.tooth;
            Play(fake, {{"Slots", kYes}, {"Number of Sets", N(1)}, {"Slot Style", kCancel}}, saw,
                 EnterSlotData);
            // The style question is the last value prompt asked, since it is cancelled.
            const ValuePrompt& style = fake.prompts.valuePrompts.back();
            QCOMPARE(style.pictureKey, QString::fromLatin1(c.picture));
            QCOMPARE(int(style.values.size()), c.count);
        }
    }

    void slotWidthStaysWithinTheHoleAndNeverNegative() {
        struct Case {
            const char* style;
            double hole, width, stored;
        };
        // Simple widths lie between 0.03 and the hole less 0.01: 0.5 on a 0.25 hole gives 0.24,
        // and 0.01 or -0.1 gives 0.03. The 0.03 minimum also holds on a 0.005 hole. Outside widths
        // are held to the hole itself, even below 0.03: 0.5 on a 0.02 hole gives 0.02.
        const Case cases[] = {
            {"Simple Slot", 0.25, 0.5, 0.24},   {"Simple Slot", 0.25, 0.01, 0.03},
            {"Simple Slot", 0.25, 0.2, 0.2},    {"Simple Slot", 0.005, 0.5, 0.03},
            {"Simple Slot", 0.25, -0.1, 0.03},  {"Outside Slot", 0.25, 0.5, 0.25},
            {"Outside Slot", 0.25, 0.01, 0.03}, {"Outside Slot", 0.02, 0.5, 0.02},
            {"Inside Slot", 0.25, 0.5, 0.25},
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = SquareBack;
            saw.NumTeeth = 36;
            const bool simple = QByteArray(c.style) == "Simple Slot";
            const bool inside = QByteArray(c.style) == "Inside Slot";
            Script script = {{"Slots", kYes},
                             {"Number of Sets", N(1)},
                             {"Slot Style", T(c.style)},
                             {"Number of Slots", N(4)},
                             {"Hole Diameter of Slots", N(c.hole)}};
            if (simple)
                script.push_back({"Total Length of Slots", N(2)});
            if (inside)
                script.push_back({"Length of Slot Face", N(1)});
            script = script + Script{{"Hook Angle of Slots", N(10)}, {"Width of Slots", N(c.width)}};
            // Simple sets end at the start angle and the others at the hole-centred question, each
            // cancelled, since the width is all that is checked.
            if (!simple)
                script.push_back({"Hole Centered", kYesNoCancel});
            else
                script.push_back({"Start Angle of Slots", kCancel});
            QVERIFY(Play(fake, script, saw, EnterSlotData));
            const QByteArray where = QByteArray(c.style) + " hole " + QByteArray::number(c.hole) + " width " +
                                     QByteArray::number(c.width);
            // qFuzzyCompare is used because a stored width such as 0.25 − 0.01 comes from
            // arithmetic and need not equal the literal exactly.
            QVERIFY2(qFuzzyCompare(saw.SlotSet[0].Width, c.stored), where.constData());
            QVERIFY2(saw.SlotSet[0].Width >= 0, where.constData());
        }
    }

    void slotStartAngleSnapsSimpleSetsToATooth() {
        struct Case {
            const char* style;
            int teeth;
            double start, stored;
        };
        // With 36 teeth the pitch is 10°. Simple starts snap to it, 12 to 10 and 16 to 20, with
        // 15, the half, going up to 20. Outside starts and a saw with no teeth keep 12.
        const Case cases[] = {
            {"Simple Slot", 36, 12, 10},  {"Simple Slot", 36, 16, 20}, {"Simple Slot", 36, 15, 20},
            {"Outside Slot", 36, 12, 12}, {"Simple Slot", 0, 12, 12}, // no teeth: nothing to snap to
        };
        for (const Case& c : cases) {
            FakePlatform fake;
            SawData saw = BlankSaw();
            saw.ToothStyle = SquareBack;
            saw.NumTeeth = std::int16_t(c.teeth);
            const bool simple = QByteArray(c.style) == "Simple Slot";
            Script script = {{"Slots", kYes},
                             {"Number of Sets", N(1)},
                             {"Slot Style", T(c.style)},
                             {"Number of Slots", N(4)},
                             {"Hole Diameter of Slots", N(0.3)}};
            if (simple)
                script.push_back({"Total Length of Slots", N(2)});
            script = script + Script{{"Hook Angle of Slots", N(10)}, {"Width of Slots", N(0.1)}};
            if (!simple)
                script = script + Script{{"Hole Centered", kNo}, {"Bolt Circle", N(9)}};
            script.push_back({"Start Angle of Slots", N(c.start)});
            QVERIFY(Play(fake, script, saw, EnterSlotData));
            QCOMPARE(saw.SlotSet[0].StartAngle, c.stored);
            // The no-teeth row must not divide by zero teeth into a non-finite angle.
            QVERIFY(std::isfinite(saw.SlotSet[0].StartAngle));
        }
    }

    void slotOptionalCancelEndsTheSetAndTheNextSetFollows() {
        FakePlatform fake;
        SawData saw = BlankSaw();
        saw.ToothStyle = SquareBack;
        saw.NumTeeth = 36;
        const Script script = {{"Slots", kYes},
                               {"Number of Sets", N(2)},
                               {"Slot Style", T("Simple Slot")},
                               {"Number of Slots", N(4)},
                               {"Hole Diameter of Slots", N(0.3)},
                               {"Total Length of Slots", N(2)},
                               {"Hook Angle of Slots", N(10)},
                               {"Width of Slots", N(0.1)},
                               {"Start Angle of Slots", N(0)},
                               {"Slot Style", T("Simple Slot")},
                               {"Number of Slots", N(3)},
                               {"Hole Diameter of Slots", N(0.35)},
                               {"Total Length of Slots", N(1.5)},
                               {"Hook Angle of Slots", kCancel}};
        // A cancelled hook, an optional answer, ends set 2 but keeps the set. Its style, count,
        // hole and length are stored, its unasked width stays 0, and both records keep the count
        // of 2.
        QVERIFY(Play(fake, script, saw, EnterSlotData));
        QCOMPARE(saw.SlotSet[0].Sets, std::int16_t(2));
        QCOMPARE(saw.SlotSet[1].Sets, std::int16_t(2));
        const SlotSet& second = saw.SlotSet[1];
        QCOMPARE(second.Style, std::int16_t(SimpleSlot));
        QCOMPARE(second.Number, std::int16_t(3));
        QCOMPARE(second.HoleDiameter, 0.35);
        QCOMPARE(second.TotalLength, 1.5);
        QCOMPARE(second.Width, 0.0);

        // Outside: a cancelled hole-centred answer skips the bolt circle and start angle.
        FakePlatform fake2;
        SawData outside = BlankSaw();
        outside.ToothStyle = DoubleRadius;
        // Play's caption check shows the bolt circle and start angle are not asked after the
        // hole-centred cancel.
        QVERIFY(Play(fake2,
                     {{"Slots", kYes},
                      {"Number of Sets", N(1)},
                      {"Slot Style", T("Outside Slot")},
                      {"Number of Slots", N(4)},
                      {"Hole Diameter of Slots", N(0.3)},
                      {"Hook Angle of Slots", N(5)},
                      {"Width of Slots", N(0.1)},
                      {"Hole Centered", kYesNoCancel}},
                     outside, EnterSlotData));
    }

    void slotSetCounts() {
        {
            FakePlatform fake;
            SawData saw = BlankSaw();
            // No set, no slots.
            QVERIFY(!Play(fake, {{"Slots", kYes}, {"Number of Sets", N(0)}}, saw, EnterSlotData));
            QCOMPARE(saw.HasSlots, kOff);
            QCOMPARE(saw.SlotSet[0].Sets, std::int16_t(0));
        }
        CheckNoAtFirstQuestionChangesNothing("Slots", &SawData::HasSlots, EnterSlotData);
    }

    void slotRequiredCancelsResetTheSlots() {
        const Script firstSet = {{"Slot Style", T("Inside Slot")},
                                 {"Number of Slots", N(4)},
                                 {"Hole Diameter of Slots", N(0.3)},
                                 {"Length of Slot Face", N(1)},
                                 {"Hook Angle of Slots", N(5)},
                                 {"Width of Slots", N(0.1)},
                                 {"Hole Centered", kYes},
                                 {"Bolt Circle", N(9)},
                                 {"Start Angle of Slots", N(3)}};
        const Script head = {{"Slots", kYes}, {"Number of Sets", N(2)}};
        const std::vector<Script> cases = {
            {{"Slots", kYes}, {"Number of Sets", kCancel}},
            {{"Slots", kYes}, {"Number of Sets", N(-1)}},
            head + Script{{"Slot Style", kCancel}},
            head + Script{{"Slot Style", T("Simple Slot")}, {"Number of Slots", kCancel}},
            head + Script{{"Slot Style", T("Simple Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", kCancel}},
            head + Script{{"Slot Style", T("Quiet Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Total Length of Slots", kCancel}},
            head + Script{{"Slot Style", T("Simple Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Total Length of Slots", kCancel}},
            head + Script{{"Slot Style", T("Inside Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Length of Slot Face", kCancel}},
            head + Script{{"Slot Style", T("Outside Slot")},
                          {"Number of Slots", N(4)},
                          {"Hole Diameter of Slots", N(0.3)},
                          {"Hook Angle of Slots", N(5)},
                          {"Width of Slots", N(0.1)},
                          {"Hole Centered", kYes},
                          {"Bolt Circle", kCancel}},
            head + firstSet + Script{{"Slot Style", kCancel}},
        };
        SawData start = StepSaw();
        start.HasSlots = kOff;
        // Square Back offers every slot style, so each case's style is taken.
        start.ToothStyle = SquareBack; // a tooth that takes every slot style
        CheckRequiredCancelsReset(
            cases, EnterSlotData, ResetSlotInput, start,
            [](const SawData& saw, const FakePlatform&) { QCOMPARE(saw.SlotSet[0].HoleCentered, kOn); });
    }
};

VANTREL_QTEST_MAIN(StepByStepTest)
#include "StepByStep_qtest.moc"
