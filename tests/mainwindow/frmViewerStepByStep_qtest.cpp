// The main window's Step by Step command end to end through scripted prompts: the save question
// before it, the new saw entered question by question, drawn, saved and reopened, Undo and Redo,
// and a cancel at the first question.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "features/drawing/DrawingFit.h"
#include "features/teeth/ToothCut.h"
#include "mainwindow/SawInfoPanel.h"
#include "support/PromptScript.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <algorithm>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// All six Remove commands; a whole saw enables each of them.
const char* const kRemoveItems[] = {"mnuItemClearGeneral",  "mnuItemClearTeeth",   "mnuItemClearBore",
                                    "mnuItemClearPinholes", "mnuItemClearKeyways", "mnuItemClearSlots"};

// Every question of a whole saw: a Round Back tooth with a seat, a round bore with keyways,
// pinholes and one set of Simple slots.
Script WholeSawQuestions() {
    // The order must match the order of the command's questions, because StepByStep compares the
    // captions exactly.
    return {{"Saw Tooth Style", T("Round Back")},
            {"Saw Diameter", N(16)},
            {"Number of Teeth", N(36)},
            {"Hook Angle", N(15)},
            {"Clearance Angle", N(12)},
            {"Tip Clearance", N(0.02)},
            {"Seat", kYes},
            {"Seat Width", N(0.05)},
            {"Seat Height", N(0.03)},
            {"Plate Thickness", N(0.1)},
            {"Tip Kerf", N(0.14)},
            {"Gullet Radius", N(0.25)},
            {"Gullet Depth", N(0.6)},
            {"Gullet Back Angle", N(20)},
            {"Gullet Back Radius", N(0.4)},
            {"Bore", kYes},
            {"Saw Bore Style", T("Round Bore")},
            {"Round Bore Diameter", N(2)},
            {"Keyways", kYes},
            {"Number of Keyways", N(2)},
            {"Width of Keyways", N(0.25)},
            {"Depth of Keyways", N(0.125)},
            {"Inside Radius of Keyways", N(0.03)},
            {"Start Angle of keyways", N(0)},
            {"PinHoles", kYes},
            {"Number of Pinholes", N(4)},
            {"Diameter of Pinholes", N(0.5)},
            {"Bolt Circle of Pinholes", N(4)},
            {"Start Angle of Pinholes", N(45)},
            {"Slots", kYes},
            {"Number of Sets", N(1)},
            {"Slot Style", T("Simple Slot")},
            {"Number of Slots", N(6)},
            {"Hole Diameter of Slots", N(0.25)},
            {"Total Length of Slots", N(2)},
            {"Hook Angle of Slots", N(10)},
            {"Width of Slots", N(0.125)},
            {"Start Angle of Slots", N(0)}};
}

// The tooth questions of the whole saw, with `teeth` teeth.
Script ToothQuestions(double teeth = 36) {
    // The first 15 entries, Saw Tooth Style through Gullet Back Radius, are the tooth questions;
    // entry 2 is the tooth count.
    const Script all = WholeSawQuestions();
    Script tooth(all.begin(), all.begin() + 15);
    tooth[2] = {"Number of Teeth", N(teeth)};
    return tooth;
}

// Runs Step by Step with the script's answers and checks that exactly its questions were asked.
void StepByStep(ViewerFixture& f, const Script& script) {
    // The answers are queued before the command runs; afterwards both answer queues must be empty,
    // so every scripted answer was consumed and no question was left unasked.
    Queue(f.fakes.prompts, script);
    f.w().mnuItemStepByStep_Click();
    QCOMPARE(f.fakes.prompts.captions, Captions(script));
    QVERIFY(f.fakes.prompts.valueAnswers.empty());
    QVERIFY(f.fakes.prompts.yesNoAnswers.empty());
}

} // namespace

class FrmViewerStepByStepTest : public QObject {
    Q_OBJECT
private slots:
    void commandAndButtonAreAvailable() {
        ViewerFixture f;
        QVERIFY(Enabled(f.w(), "mnuItemStepByStep"));
        QVERIFY(Enabled(f.w(), "tlbStepByStep"));
    }

    void aWholeSawIsDrawnMarkedChangedSavedAndReopened() {
        ViewerFixture f;
        // Entering a saw first makes it changed, so the save question comes before the steps; it
        // is answered No.
        EnterWholeSaw(f.w());
        const SawData before = f.w().CurrentSaw;
        f.fakes.messages.answers.push_back(MsgAnswer::No); // do not save the saw that was there
        StepByStep(f, WholeSawQuestions());

        frmViewer& w = f.w();
        const SawData& s = w.CurrentSaw;
        QCOMPARE(s.HasTooth, kOn);
        QCOMPARE(s.HasBore, kOn);
        QCOMPARE(s.HasKeyways, kOn);
        QCOMPARE(s.HasPinholes, kOn);
        QCOMPARE(s.HasSlots, kOn);
        QCOMPARE(s.HasGeneral, kOn);
        QCOMPARE(s.ToothStyle, std::int16_t(RoundBack));
        QCOMPARE(s.NumTeeth, std::int16_t(36));
        QCOMPARE(s.Bore.BoreDiameter, 2.0);
        QCOMPARE(s.PinholeSet[0].StartAngle, 45.0);
        // The saw-type text, which no question sets, comes back as 25 spaces.
        QCOMPARE(QByteArray::fromStdString(s.General.TypeOfSaw.str()), QByteArray(25, ' '));
        // Drawn: every section has its entities in the drawing.
        QVERIFY(EntityCount(w.ToothEntities) > 0);
        QVERIFY(EntityCount(w.BoreEntities) > 0);
        QVERIFY(EntityCount(w.PinholeEntities) > 0);
        QVERIFY(EntityCount(w.SlotEntities) > 0);
        // The display holds exactly the four sections' entities and nothing else.
        QCOMPARE(EntityCount(w.DisplayEntities), EntityCount(w.ToothEntities) + EntityCount(w.BoreEntities) +
                                                     EntityCount(w.PinholeEntities) +
                                                     EntityCount(w.SlotEntities));
        QVERIFY(!w.ScrollGuard);
        // Marked changed, with Undo to the saw from before.
        QVERIFY(w.sawChanged());
        QVERIFY(Enabled(w, "mnuItemUndo"));
        QVERIFY(!Enabled(w, "mnuItemRedo"));
        for (const char* item : kRemoveItems)
            QVERIFY2(Enabled(w, item), item);
        QCOMPARE(w.windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("untitled.saw"));
        // The entry itself raised no message; the one shown is the save question.
        QVERIFY(f.fakes.messages.shown.size() == 1); // the save question only

        const SawData entered = w.CurrentSaw;
        // Undo goes back to the saw from before the entry, and Redo returns the entered one.
        w.mnuItemUndo_Click();
        QVERIFY(w.CurrentSaw == before);
        QVERIFY(Enabled(w, "mnuItemRedo"));
        w.mnuItemRedo_Click();
        QVERIFY(w.CurrentSaw == entered);

        // The path that the Save As file request returns.
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("stepped.saw")));
        QVERIFY(w.SaveSawAs());
        QVERIFY(!w.sawChanged());
        // Saving marks the record with the file version; nothing else changes.
        const SawData saved = w.CurrentSaw;
        SawData expected = entered;
        // The save marker is copied over, so only that field may differ from the entered saw.
        expected.General.SaveMarker = saved.General.SaveMarker;
        QVERIFY(saved == expected);
        w.mnuItemNew_Click();
        QVERIFY(w.CurrentSaw == SawData{});
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("stepped.saw")));
        // Reopening the same path gives the saved saw, with its slots drawn again.
        w.mnuItemOpen_Click();
        QVERIFY(w.CurrentSaw == saved);
        QVERIFY(EntityCount(w.SlotEntities) > 0);
    }

    // Answered No to the save question, then cancelled at a required tooth question: the saw,
    // its name, its changed flag, Undo, the Remove items and the view are as they were.
    void aCancelledToothEntryLeavesTheSawAsItWas() {
        // A cancel at the first question, and a cancel after three answers; either must roll
        // everything back.
        const std::vector<Script> cases = {
            {{"Saw Tooth Style", kCancel}},
            {{"Saw Tooth Style", T("Square Back")},
             {"Saw Diameter", N(10)},
             {"Number of Teeth", N(40)},
             {"Hook Angle", kCancel}},
        };
        for (const Script& script : cases) {
            ViewerFixture f;
            frmViewer& w = f.w();
            EnterWholeSaw(w);
            // A name and a zoom are set, so the checks can show they survive the cancel.
            Settings().CurrentSawFile = QStringLiteral("mine.saw");
            w.ZoomPercent(50);
            const SawData before = w.CurrentSaw;
            const SawData undo = UndoSaw;
            const ViewState view = w.CurrentView;
            const int drawn = EntityCount(w.DisplayEntities);
            f.fakes.messages.answers.push_back(MsgAnswer::No);
            StepByStep(f, script);
            QVERIFY(w.CurrentSaw == before);
            QVERIFY(UndoSaw == undo);
            // Still changed, as EnterWholeSaw left it, with the same undo copy.
            QVERIFY(w.sawChanged());
            QVERIFY(Enabled(w, "mnuItemUndo"));
            QVERIFY(!Enabled(w, "mnuItemRedo"));
            for (const char* item : kRemoveItems)
                QVERIFY2(Enabled(w, item), item);
            QCOMPARE(EntityCount(w.DisplayEntities), drawn);
            QCOMPARE(Settings().CurrentSawFile, QStringLiteral("mine.saw"));
            QVERIFY(w.CurrentView == view);
            QVERIFY(!w.ScrollGuard);
        }
    }

    void theSaveQuestionComesFirst() {
        {
            // Cancel: nothing happens.
            ViewerFixture f;
            EnterWholeSaw(f.w());
            const SawData before = f.w().CurrentSaw;
            f.fakes.messages.answers.push_back(MsgAnswer::Cancel);
            StepByStep(f, {});
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Save File."));
            QVERIFY(f.w().CurrentSaw == before);
            QVERIFY(f.w().sawChanged());
        }
        {
            // Yes, but the save dialog is cancelled: the changes are kept and nothing is asked.
            ViewerFixture f;
            EnterWholeSaw(f.w());
            const SawData before = f.w().CurrentSaw;
            f.fakes.messages.answers.push_back(MsgAnswer::Yes);
            // No path: the save dialog is cancelled.
            f.fakes.files.answers.push_back(std::nullopt);
            StepByStep(f, {});
            QVERIFY(f.w().CurrentSaw == before);
            QVERIFY(f.w().sawChanged());
        }
        {
            // Yes and saved: the questions follow; cancelled, the saved saw stays under its name.
            ViewerFixture f;
            EnterWholeSaw(f.w());
            f.fakes.messages.answers.push_back(MsgAnswer::Yes);
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("kept.saw")));
            // The save ran before the questions, so the file exists even though the entry was
            // cancelled.
            StepByStep(f, {{"Saw Tooth Style", kCancel}});
            QVERIFY(QFile::exists(f.Path(QStringLiteral("kept.saw"))));
            QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
            QVERIFY(!f.w().sawChanged());
            QCOMPARE(Settings().CurrentSawFile, QStringLiteral("kept.saw"));
        }
        {
            // An unchanged saw is not asked about.
            ViewerFixture f;
            // A fresh fixture's saw is unchanged, so the questions start at once.
            StepByStep(f, {{"Saw Tooth Style", kCancel}});
            QVERIFY(f.fakes.messages.shown.empty());
        }
    }

    // On a drawing of 1,000 lines, arcs and circles (the smallest File Size), filled by the
    // teeth: slots that would overfill it are not taken, and the user is told the numbers.
    void aSectionTheDrawingCannotHoldIsNotTaken() {
        ViewerFixture f;
        // A File Size of 8000 is the one whose drawing holds 1000 entities, as the expected
        // message states.
        Settings().MemorySize = 8000;
        SawData tooth;
        tooth.HasTooth = kOn;
        tooth.ToothStyle = RoundBack;
        tooth.Diameter = 24;
        // 2000 teeth is used only to ask MostTeethDrawn, which gives the largest tooth count that
        // still fits; the teeth then fill the drawing and leave no room for the slots.
        tooth.NumTeeth = 2000;
        tooth.HookAngle = 15;
        tooth.ClearanceAngle = 12;
        tooth.TipClearance = 0.02;
        tooth.Seat = kOn;
        tooth.SeatWidth = 0.02;
        tooth.SeatHeight = 0.02;
        tooth.GulletRadius = 0.1;
        tooth.GulletDepth = 0.25;
        tooth.GulletBackAngle = 20;
        tooth.GulletBackRadius = 0.1;
        const int most = MostTeethDrawn(tooth);
        const Script script = {{"Saw Tooth Style", T("Round Back")},
                               {"Saw Diameter", N(24)},
                               {"Number of Teeth", N(most)},
                               {"Hook Angle", N(15)},
                               {"Clearance Angle", N(12)},
                               {"Tip Clearance", N(0.02)},
                               {"Seat", kYes},
                               {"Seat Width", N(0.02)},
                               {"Seat Height", N(0.02)},
                               {"Plate Thickness", N(0.1)},
                               {"Tip Kerf", N(0.14)},
                               {"Gullet Radius", N(0.1)},
                               {"Gullet Depth", N(0.25)},
                               {"Gullet Back Angle", N(20)},
                               {"Gullet Back Radius", N(0.1)},
                               {"Bore", kNo},
                               {"PinHoles", kNo},
                               {"Slots", kYes},
                               {"Number of Sets", N(1)},
                               {"Slot Style", T("Simple Slot")},
                               {"Number of Slots", N(6)},
                               {"Hole Diameter of Slots", N(0.1)},
                               {"Total Length of Slots", N(1)},
                               {"Hook Angle of Slots", N(0)},
                               {"Width of Slots", N(0.05)},
                               {"Start Angle of Slots", N(0)}};
        // The script has no keyway question, because the bore is answered No.
        StepByStep(f, script);
        const SawData& s = f.w().CurrentSaw;
        QCOMPARE(s.HasTooth, kOn);
        QCOMPARE(s.NumTeeth, std::int16_t(most));
        // The teeth are taken, but the slots that would overfill the drawing are refused.
        QCOMPARE(s.HasSlots, kOff);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        // On failure, the whole message is printed.
        QVERIFY2(f.fakes.messages.lastText().startsWith(
                     QStringLiteral("The drawing holds 1000 lines, arcs and circles (Options, File Size); the saw "
                                    "would need ")),
                 qPrintable(f.fakes.messages.lastText()));
        // Whatever was taken still fits the 1000-entity drawing.
        QVERIFY(EntityCount(f.w().DisplayEntities) <= 1000);
        Settings().MemorySize = 128000;
    }

    void sectionsTheChainSkips() {
        {
            // No bore: no keyway question; the pinholes and slots follow.
            ViewerFixture f;
            // Scripts concatenate, so the 15 tooth answers are followed by the remaining sections.
            const Script script = ToothQuestions() + Script{{"Bore", kNo}, {"PinHoles", kNo}, {"Slots", kNo}};
            StepByStep(f, script);
            QCOMPARE(f.w().CurrentSaw.HasTooth, kOn);
            QCOMPARE(f.w().CurrentSaw.HasBore, kOff);
            QCOMPARE(f.w().CurrentSaw.HasKeyways, kOff);
            QVERIFY(f.w().sawChanged());
            QVERIFY(Enabled(f.w(), "mnuItemClearTeeth"));
            QVERIFY(!Enabled(f.w(), "mnuItemClearBore"));
        }
        {
            // A bore other than round: no keyway question.
            ViewerFixture f;
            // With a bore other than round, the keyway question is not asked, so none is scripted.
            const Script script = ToothQuestions() + Script{{"Bore", kYes},
                                                            {"Saw Bore Style", T("Other Bore")},
                                                            {"PinHoles", kYesNoCancel},
                                                            {"Slots", kYesNoCancel}};
            StepByStep(f, script);
            QCOMPARE(f.w().CurrentSaw.HasBore, kOn);
            QCOMPARE(f.w().CurrentSaw.Bore.BoreStyle, std::uint8_t(OtherBore));
        }
        {
            // A tooth that cannot be drawn: kept unflagged, the user told, no slot question, and
            // the window draws no tooth.
            ViewerFixture f;
            // Three teeth cannot be drawn; "at least four" in the message below names the rule.
            const Script script = ToothQuestions(3) + Script{{"Bore", kYes},
                                                             {"Saw Bore Style", T("Round Bore")},
                                                             {"Round Bore Diameter", N(2)},
                                                             {"Keyways", kNo},
                                                             {"PinHoles", kNo}};
            StepByStep(f, script);
            const SawData& s = f.w().CurrentSaw;
            // The answers are kept (3 teeth, gullet radius 0.25), but the tooth flag is off, so
            // nothing is drawn and Remove Teeth stays disabled.
            QCOMPARE(s.HasTooth, kOff);
            QCOMPARE(s.NumTeeth, std::int16_t(3));
            QCOMPARE(s.GulletRadius, 0.25);
            QCOMPARE(s.HasBore, kOn);
            QCOMPARE(EntityCount(f.w().ToothEntities), 0);
            QVERIFY(EntityCount(f.w().BoreEntities) > 0);
            QVERIFY(!Enabled(f.w(), "mnuItemClearTeeth"));
            QVERIFY(f.w().sawChanged());
            // The only message is the tooth warning, because the saw started unchanged and asked
            // no save question.
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("at least four")));
            // The panel lists the teeth it keeps undrawn, with the reason.
            const std::vector<InfoLine> lines = SawInfoLines(s);
            const auto teeth = std::find_if(lines.begin(), lines.end(), [](const InfoLine& l) {
                return l.label == QStringLiteral("Saw Teeth:");
            });
            QVERIFY(teeth != lines.end());
            QVERIFY(std::find(teeth, lines.end(),
                              InfoLine{QStringLiteral("Not Drawn:"),
                                       QStringLiteral(" Number of teeth must be at least four"), false}) !=
                    lines.end());
        }
    }
};

VANTREL_QTEST_MAIN(FrmViewerStepByStepTest)
#include "frmViewerStepByStep_qtest.moc"
