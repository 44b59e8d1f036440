// The hand-over of a saw between the main window and the editors, with fake windows.
#include "document/Handover.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// Names of the port members in the order they are called; cleared before each check and compared
// as an exact list.
std::vector<std::string> gCalls;

// The main window as the hand-over sees it: it keeps its saw as the undo copy and takes
// TransferSaw into its own saw.
class FakeViewer final : public ViewerPort {
public:
    // The main window's own saw; undoEnabled and redoEnabled record the last SetUndoRedoEnabled
    // call.
    SawData CurrentSaw{};
    bool undoEnabled = false;
    bool redoEnabled = false;

    // Refuses a tooth with no positive diameter, fewer than 4 teeth, or neither a gullet radius
    // nor both first and second gullet radii; a refusal changes no saw, undo copy or flag.
    bool SetToothInfo() override {
        gCalls.push_back("viewer.SetToothInfo");
        if (TransferSaw.Diameter <= 0 || TransferSaw.NumTeeth < 4 ||
            !(TransferSaw.GulletRadius > 0 ||
              (TransferSaw.Gullet1stRadius > 0 && TransferSaw.Gullet2ndRadius > 0)))
            return false;
        take();
        return true;
    }
    void SetBoreInfo() override { taken("viewer.SetBoreInfo"); }
    void SetPinholeInfo() override { taken("viewer.SetPinholeInfo"); }
    void SetKeywayInfo() override { taken("viewer.SetKeywayInfo"); }
    void SetVariableInfo() override { taken("viewer.SetVariableInfo"); }
    void SetSlotInfo() override { taken("viewer.SetSlotInfo"); }
    void SetInputInfo() override { taken("viewer.SetInputInfo"); }
    void SetPowerInfo() override { taken("viewer.SetPowerInfo"); }
    void SetGeneralInfo() override { taken("viewer.SetGeneralInfo"); }
    void SetUndoRedoEnabled(bool undo, bool redo) override {
        undoEnabled = undo;
        redoEnabled = redo;
    }

private:
    // The undo copy must take CurrentSaw before it is overwritten, or the old saw would be lost;
    // SetSawChanged with this viewer then sets the flag and the undo and redo commands.
    void take() {
        UndoSaw = CurrentSaw;
        CurrentSaw = TransferSaw;
        SetSawChanged(true, *this);
    }
    // Every member but SetToothInfo takes the saw without checks.
    void taken(const char* call) {
        gCalls.push_back(call);
        take();
    }
};

// Any editor: its taking member copies TransferSaw into its own saw and notes what the
// globals held at that moment.
struct FakeEditor final : ToothEditorPort,
                          BoreEditorPort,
                          PinholeEditorPort,
                          KeywayEditorPort,
                          VariableEditorPort,
                          SlotEditorPort,
                          PowerEditorPort,
                          GeneralEditorPort,
                          PowerEstimatesPort {
    // saw is this editor's copy of TransferSaw; undoAtCall records UndoSaw at the moment of the
    // call, to show that opening an editor does not touch the undo copy.
    SawData saw{};
    SawData undoAtCall{};
    std::int16_t percent = 0;
    std::array<PowerRow, 5> rows{};

    void get(const char* call) {
        gCalls.push_back(call);
        saw = TransferSaw;
        undoAtCall = UndoSaw;
    }
    void GetTeethData() override { get("GetTeethData"); }
    void SetVariableInfo() override { get("tooth.SetVariableInfo"); }
    void GetBoreData() override { get("GetBoreData"); }
    void GetPinholeData() override { get("GetPinholeData"); }
    void GetKeywayData() override { get("GetKeywayData"); }
    void GetVariableData() override { get("GetVariableData"); }
    void GetSawSlotData() override { get("GetSawSlotData"); }
    void GetSawPowerData() override { get("GetSawPowerData"); }
    void GetSawGeneralData() override { get("GetSawGeneralData"); }
    // Records the percent and a copy of the global PowerRows as they are when the estimates
    // arrive.
    void GetPowerReq(std::int16_t p) override {
        gCalls.push_back("GetPowerReq");
        percent = p;
        rows = PowerRows;
    }
};

// Passes every check of SetToothInfo: diameter 24, 60 teeth and a gullet radius of 0.25.
SawData ASaw() {
    SawData s{};
    s.HasTooth = kOn;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.GulletRadius = 0.25;
    s.HookAngle = 20;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2;
    return s;
}

class HandoverTest : public ::testing::Test {
protected:
    // The globals outlive each test, so all are reset here; the viewer starts with ASaw so that
    // sends can be told apart from it.
    void SetUp() override {
        gCalls.clear();
        TransferSaw = {};
        UndoSaw = {};
        PowerRows = {};
        SawChanged = kOff;
        viewer.CurrentSaw = ASaw();
        RegisterViewer(&viewer);
        RegisterToothEditor(&toothEditor);
    }
    // Unregistering keeps the port functions from calling the fixture's viewer and editor after
    // they are destroyed.
    void TearDown() override {
        RegisterViewer(nullptr);
        RegisterToothEditor(nullptr);
    }

    FakeViewer viewer;
    FakeEditor toothEditor;
    FakeEditor editor;
};

struct OpenCase {
    const char* member;
    std::function<void(const SawData&, FakeEditor&)> open;
};

// A saw that is neither the main window's nor empty, to tell an untouched undo copy.
SawData MarkerSaw() {
    SawData s{};
    s.General.RPM = 4321;
    return s;
}

// Each opener copies the saw into TransferSaw and then calls exactly one taking member of the
// editor, which finds the saw there; the undo copy stays as it was.
TEST_F(HandoverTest, OpeningAnEditorFillsTransferOnlyBeforeTheEditorTakesTheSaw) {
    const OpenCase cases[] = {
        {"GetTeethData", [](const SawData& s, FakeEditor& e) { TransferToToothEditor(s, e); }},
        {"GetBoreData", [](const SawData& s, FakeEditor& e) { TransferToBoreEditor(s, e); }},
        {"GetPinholeData", [](const SawData& s, FakeEditor& e) { TransferToPinholeEditor(s, e); }},
        {"GetKeywayData", [](const SawData& s, FakeEditor& e) { TransferToKeywayEditor(s, e); }},
        {"GetSawSlotData", [](const SawData& s, FakeEditor& e) { TransferToSlotEditor(s, e); }},
        {"GetSawPowerData", [](const SawData& s, FakeEditor& e) { TransferToPowerEditor(s, e); }},
        {"GetSawGeneralData", [](const SawData& s, FakeEditor& e) { TransferToGeneralEditor(s, e); }},
        {"GetVariableData",
         [](const SawData& s, FakeEditor& e) { TransferToVariableEditor(s, e, kVariableTagViewer); }},
    };
    for (const auto& c : cases) {
        gCalls.clear();
        // The marker and an emptied TransferSaw are set per case, so a value left by the previous
        // case cannot pass the checks.
        UndoSaw = MarkerSaw();
        TransferSaw = {};
        FakeEditor e;
        c.open(viewer.CurrentSaw, e);
        EXPECT_EQ(gCalls, std::vector<std::string>{c.member});
        EXPECT_EQ(e.saw, viewer.CurrentSaw) << c.member;
        EXPECT_EQ(TransferSaw, viewer.CurrentSaw) << c.member;
        // The undo copy waits for a saw to come back.
        EXPECT_EQ(e.undoAtCall, MarkerSaw()) << c.member;
        EXPECT_EQ(UndoSaw, MarkerSaw()) << c.member;
    }
}

// Opening and editing send nothing: the main window's saw, the undo copy, the changed flag and the
// undo command all stay as they were.
TEST_F(HandoverTest, CancellingAnEditorLeavesTheSawTheUndoCopyAndTheFlag) {
    const SawData before = viewer.CurrentSaw;
    UndoSaw = MarkerSaw();
    TransferToToothEditor(viewer.CurrentSaw, editor);
    editor.saw.HookAngle = 30; // edited, then cancelled: nothing is sent
    EXPECT_EQ(viewer.CurrentSaw, before);
    EXPECT_EQ(UndoSaw, MarkerSaw());
    EXPECT_EQ(SawChanged, kOff);
    EXPECT_FALSE(viewer.undoEnabled);
}

// A send makes the old saw the undo copy, sets the flag, enables undo and disables redo.
TEST_F(HandoverTest, SendingABoreKeepsTheOldSawForUndo) {
    const SawData before = viewer.CurrentSaw;
    TransferToBoreEditor(viewer.CurrentSaw, editor);
    editor.saw.Bore.BoreDiameter = 3;
    TransferBoreToViewer(editor.saw);
    EXPECT_EQ(viewer.CurrentSaw.Bore.BoreDiameter, 3);
    EXPECT_EQ(UndoSaw, before);
    EXPECT_EQ(SawChanged, kOn);
    EXPECT_TRUE(viewer.undoEnabled);
    EXPECT_FALSE(viewer.redoEnabled);
}

TEST_F(HandoverTest, EverySendGoesThroughTransferSawToItsMember) {
    const std::pair<const char*, std::function<void(const SawData&)>> cases[] = {
        {"viewer.SetBoreInfo", TransferBoreToViewer},
        {"viewer.SetPinholeInfo", TransferPinholeToViewer},
        {"viewer.SetKeywayInfo", TransferKeywayToViewer},
        {"viewer.SetSlotInfo", TransferSlotToViewer},
        {"viewer.SetInputInfo", TransferInputToViewer},
        {"viewer.SetPowerInfo", TransferPowerToViewer},
        {"viewer.SetGeneralInfo", TransferGeneralToViewer},
        {"viewer.SetToothInfo", [](const SawData& s) { TransferToothToViewer(s); }},
    };
    int n = 0;
    for (const auto& [member, send] : cases) {
        gCalls.clear();
        SawData s = ASaw();
        // A different RPM per case, so TransferSaw and the viewer's saw cannot match a case by
        // what the previous one left.
        s.General.RPM = ++n;
        send(s);
        EXPECT_EQ(gCalls, std::vector<std::string>{member});
        EXPECT_EQ(TransferSaw, s) << member;
        EXPECT_EQ(viewer.CurrentSaw, s) << member;
    }
}

// Three teeth are refused by the viewer and nothing changes; four pass.
TEST_F(HandoverTest, ARefusedToothLeavesTheMainWindowsSaw) {
    const SawData before = viewer.CurrentSaw;
    SawData tooth = before;
    tooth.NumTeeth = 3;
    EXPECT_FALSE(TransferToothToViewer(tooth));
    EXPECT_EQ(viewer.CurrentSaw, before);
    EXPECT_EQ(SawChanged, kOff);
    tooth.NumTeeth = 4;
    EXPECT_TRUE(TransferToothToViewer(tooth));
    EXPECT_EQ(viewer.CurrentSaw.NumTeeth, 4);
}

// With no viewer registered, the tooth send reports false, other sends do nothing, and
// SetSawChanged still sets the flag.
TEST_F(HandoverTest, WithoutAMainWindowTheToothIsNotTaken) {
    RegisterViewer(nullptr);
    EXPECT_FALSE(TransferToothToViewer(ASaw()));
    TransferBoreToViewer(ASaw()); // nothing to call; no crash
    SetSawChanged(true);
    EXPECT_EQ(SawChanged, kOn);
}

// TransferVariableBack routes by tag: the tooth-shape tag reaches the tooth editor's
// SetVariableInfo and leaves the main window's saw and undo copy alone, while the viewer tag, and
// here another text, reaches the main window.
TEST_F(HandoverTest, VariablePitchAnswersToWhoeverOpenedIt) {
    // From the main window.
    TransferToVariableEditor(viewer.CurrentSaw, editor, kVariableTagViewer);
    editor.saw.General.VariablePitch = kOn;
    gCalls.clear();
    TransferVariableBack(editor.saw, kVariableTagViewer);
    EXPECT_EQ(gCalls, std::vector<std::string>{"viewer.SetVariableInfo"});
    EXPECT_EQ(viewer.CurrentSaw.General.VariablePitch, kOn);

    // From the tooth editor, whose unsent edits must not reach the undo copy.
    const SawData mainSaw = viewer.CurrentSaw;
    const SawData undo = UndoSaw;
    TransferToToothEditor(mainSaw, toothEditor);
    toothEditor.saw.HookAngle = 25; // not sent
    FakeEditor variable;
    // The variable editor starts from the tooth editor's unsent saw, so it sees HookAngle 25.
    TransferToVariableEditor(toothEditor.saw, variable, kVariableTagToothShape);
    EXPECT_EQ(UndoSaw, undo);
    EXPECT_EQ(variable.saw.HookAngle, 25);
    variable.saw.General.TeethPerSegment = 4;
    gCalls.clear();
    TransferVariableBack(variable.saw, kVariableTagToothShape);
    EXPECT_EQ(gCalls, std::vector<std::string>{"tooth.SetVariableInfo"});
    EXPECT_EQ(toothEditor.saw.General.TeethPerSegment, 4);
    EXPECT_EQ(viewer.CurrentSaw, mainSaw);
    EXPECT_EQ(UndoSaw, undo);

    // The tag is compared exactly.
    gCalls.clear();
    TransferVariableBack(variable.saw, QStringLiteral("toothshape"));
    EXPECT_EQ(gCalls, std::vector<std::string>{"viewer.SetVariableInfo"});
}

// TransferPowerEstimates copies the first four given rows into PowerRows, zeroes the fifth and
// passes them with the percent to GetPowerReq.
TEST_F(HandoverTest, PowerEstimatesKeepRowFourZero) {
    std::vector<PowerRow> rows(5);
    for (int i = 0; i < 5; ++i) {
        rows[i].RowCount = 4;
        rows[i].FeedRate = 200 + i;
        rows[i].WoodType = "Redwood";
    }
    // Made nonzero so that the check after the call shows row four was cleared.
    PowerRows[4].HorsePower = 99;
    TransferPowerEstimates(rows, 10, editor);
    EXPECT_EQ(gCalls, std::vector<std::string>{"GetPowerReq"});
    EXPECT_EQ(editor.percent, 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(editor.rows[i], rows[i]);
    EXPECT_EQ(PowerRows[4], PowerRow{});

    // Fewer rows than four: those present are copied, the rest stay zero.
    TransferPowerEstimates(std::span(rows).first(2), 5, editor);
    EXPECT_EQ(PowerRows[1], rows[1]);
    EXPECT_EQ(PowerRows[2], PowerRow{});
}

// redoEnabled is set true before each call, so the checks show that both a true and a false flag
// turn redo off; undo follows the flag.
TEST_F(HandoverTest, SawChangedMovesTheUndoAndRedoCommands) {
    viewer.redoEnabled = true;
    SetSawChanged(true);
    EXPECT_EQ(SawChanged, kOn);
    EXPECT_TRUE(viewer.undoEnabled);
    EXPECT_FALSE(viewer.redoEnabled);
    viewer.redoEnabled = true;
    SetSawChanged(false);
    EXPECT_EQ(SawChanged, kOff);
    EXPECT_FALSE(viewer.undoEnabled);
    EXPECT_FALSE(viewer.redoEnabled);
}

TEST(Pause, WaitsAQuarterSecondOnThePlatformClock) {
    vantrel::testing::FakePlatform fakes;
    // The fake clock does not wait: Pause moves its time forward 250 ms and counts one pause.
    const QDateTime start = fakes.clock.current;
    Pause();
    EXPECT_EQ(fakes.clock.pauses, 1);
    EXPECT_EQ(start.msecsTo(fakes.clock.current), 250);
}

// The system clock's pause runs pending events and returns no sooner than asked; how much
// later it returns depends on the machine.
TEST(Pause, TheSystemClockRunsEventsWhileItWaits) {
    int argc = 0;
    // The QCoreApplication gives the zero-delay timer an event loop; the timer fires only if the
    // pause runs pending events.
    QCoreApplication app(argc, nullptr);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    SystemClock clock;
    QElapsedTimer elapsed;
    elapsed.start();
    clock.pause(50);
    EXPECT_GE(elapsed.elapsed(), 50);
    EXPECT_TRUE(ran);
}

} // namespace
