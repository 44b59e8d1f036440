// The tooth editor's step-by-step input and its Variable Pitch button, and a user's whole task:
// the editor opened from the main window, the tooth changed both ways, and sent back.
#include "editors/tooth/frmToothEd.h"

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "editors/tooth/frmVariable.h"
#include "features/rules/ClippedTeeth.h"
#include "mainwindow/ViewerFixture.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "support/WorkedExample.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every saw built here has its tooth turned on, the given tooth count (40 unless passed) narrowed
// to the 16-bit field, and a gullet depth of 0.5 over the worked example for the style.
SawData CommandsSaw(int style, int teeth = 40) {
    SawData s = WorkedExampleSaw(static_cast<ToothStyleCode>(style));
    s.HasTooth = kOn;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.GulletDepth = 0.5;
    return s;
}

// fakes is declared before ed, so the fake platform is built before the editor and, on destruction
// in reverse order, outlives it.
struct CommandsEditor {
    FakePlatform fakes;
    std::unique_ptr<frmToothEd> ed;

    // Settings are reset to defaults first so no earlier test's choices leak in; a failed QVERIFY
    // here records the failure and returns from the constructor.
    explicit CommandsEditor(const SawData& saw, bool dialog = true) {
        Settings() = AppSettings{};
        Settings().ToothShapeDialog = dialog;
        ed = std::make_unique<frmToothEd>();
        TransferToToothEditor(saw, *ed);
        ed->show();
        QVERIFY(QTest::qWaitForWindowExposed(ed.get()));
    }
    // Forwards to the editor so tests can write e->cmdVariable and similar.
    frmToothEd* operator->() { return ed.get(); }
    // A reference to the editor's live ToothSaw, so comparisons see every change the editor makes.
    SawData& saw() { return ed->ToothSaw; }
    // Samples one pixel at the horizontal middle, row 72, and counts anything but pure black as a
    // drawn tooth.
    bool drawn() {
        const QImage image = ed->picture()->image();
        return image.pixelColor(image.width() / 2, 72) != QColor(Qt::black);
    }
};

// Runs `act` on the modal window of type W once it shows.
template <typename W> void WhenShown(std::function<void(W&)> act) {
    // The poll is held by a shared pointer so the lambda can capture it and reschedule itself; a
    // lambda cannot otherwise name itself.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        // qobject_cast gives null when there is no modal widget or it is not a W, so polling
        // continues.
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            act(*w);
            return;
        }
        // Tries again every 10 ms until the window appears.
        QTimer::singleShot(10, *poll);
    };
    // A zero timeout runs once the event loop spins, which is inside the modal loop started by the
    // click that follows, so this must be called before that click.
    QTimer::singleShot(0, *poll);
}

// The expected texts are compared exactly, embedded newlines included, so they must match the
// editor's character for character.
const QString kNeedTeeth = QStringLiteral("Saw must be greater than ten inches in \n"
                                          "diameter and have more than ten teeth to \n"
                                          "before variable pitch can be calculated!");
const QString kSlots = QStringLiteral("Variable pitch are not available with slot saws!");
const QString kTeeth = QStringLiteral("The current number of teeth does not \n"
                                      "allow for even sized segments needed \n"
                                      "for variable pitch to be calculated!");
const QString kGullet = QStringLiteral("You must set the gullet size \n"
                                       "before variable pitch can be calculated!");

} // namespace

class FrmToothEdCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row changes one condition; an empty title means the variable-pitch editor is expected
    // to open instead of a message.
    void variablePitchRefuses_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("teeth");
        QTest::addColumn<bool>("withSlots");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("third");
        QTest::addColumn<QString>("title"); // empty: the editor opens
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("diameter 10")       << int(RoundBack) << 10.0 << 24 << false << 0.3 << 0.0 << 0.0 << "Need Teeth" << kNeedTeeth;
        // Ten teeth is refused with the same message as a ten-inch diameter.
        QTest::newRow("10 teeth")          << int(RoundBack) << 20.0 << 10 << false << 0.3 << 0.0 << 0.0 << "Need Teeth" << kNeedTeeth;
        QTest::newRow("slots")             << int(RoundBack) << 20.0 << 24 << true  << 0.3 << 0.0 << 0.0 << "Slots Detected" << kSlots;
        // 11 and 13 teeth pass the size check but get the segment-count message, while 24 teeth in
        // the other rows do not.
        QTest::newRow("11 teeth")          << int(RoundBack) << 20.0 << 11 << false << 0.3 << 0.0 << 0.0 << "Number of Teeth" << kTeeth;
        QTest::newRow("13 teeth")          << int(RoundBack) << 20.0 << 13 << false << 0.3 << 0.0 << 0.0 << "Number of Teeth" << kTeeth;
        // A square back with no gullet radius is refused.
        QTest::newRow("no gullet radius")  << int(SquareBack) << 20.0 << 24 << false << 0.0 << 0.0 << 0.0 << "Need Gullet" << kGullet;
        // A triple radius with a second radius but no third is still refused.
        QTest::newRow("triple, no third")  << int(TripleRadius) << 20.0 << 24 << false << 0.3 << 0.4 << 0.0 << "Need Gullet" << kGullet;
        // A double radius opens with GulletRadius at zero once a second radius is set.
        QTest::newRow("double, second")    << int(DoubleRadius) << 20.0 << 24 << false << 0.0 << 0.3 << 0.0 << "" << "";
        QTest::newRow("triple with third") << int(TripleRadius) << 20.0 << 24 << false << 0.0 << 0.4 << 0.2 << "" << "";
        // clang-format on
    }
    // Whatever the outcome, the editor's saw must be unchanged and the editor usable afterwards.
    void variablePitchRefuses() {
        QFETCH(int, style);
        QFETCH(double, diameter);
        QFETCH(int, teeth);
        QFETCH(bool, withSlots);
        QFETCH(double, radius);
        QFETCH(double, second);
        QFETCH(double, third);
        QFETCH(QString, title);
        QFETCH(QString, text);
        SawData saw = CommandsSaw(style, teeth);
        saw.Diameter = diameter;
        saw.HasSlots = withSlots ? kOn : kOff;
        saw.GulletRadius = radius;
        // Any row with a second radius also gets a first radius of 0.2; the others get zero.
        saw.Gullet1stRadius = second > 0 ? 0.2 : 0;
        saw.Gullet2ndRadius = second;
        saw.Gullet3rdRadius = third;
        CommandsEditor e(saw);
        const SawData before = e.saw();
        bool opened = false;
        QString tag;
        // Registered before the click, since the click blocks in the dialog's modal loop; Cancel
        // ends that loop so the click returns.
        WhenShown<frmVariable>([&](frmVariable& v) {
            opened = true;
            tag = v.Tag;
            v.cmdCancel->click();
        });
        e->cmdVariable->click();
        // The dialog opens exactly when no refusal title is expected.
        QCOMPARE(opened, title.isEmpty());
        if (title.isEmpty()) {
            QCOMPARE(tag, QStringLiteral("ToothShape"));
            QVERIFY(e.fakes.messages.shown.empty());
        } else {
            // A refusal shows exactly one informational message with only an OK button.
            QCOMPARE(e.fakes.messages.shown.size(), std::size_t(1));
            const ShownMessage& m = e.fakes.messages.shown.back();
            QCOMPARE(m.title, title);
            QCOMPARE(m.text, text);
            QCOMPARE(m.icon, MsgIcon::Information);
            QCOMPARE(m.buttons, MsgButtons::Ok);
        }
        // Refused or cancelled: the editor's saw as it was, the editor unlocked.
        QCOMPARE(e.saw(), before);
        QVERIFY(!e->IsLocked());
        QVERIFY(e->inputFrame()->isEnabled());
    }

    // OK in the variable-pitch editor brings its segments back; the main window's undo copy
    // keeps its own saw.
    void variablePitchRoundTrip() {
        CommandsEditor e(CommandsSaw(RoundBack, 24));
        const SawData undo = CommandsSaw(SquareBack, 60);
        // A saw distinct from the editor's, so the check below proves the undo copy is not
        // overwritten.
        UndoSaw = undo;
        // A marker in the hook box that would vanish if the boxes were refilled from the saw.
        e->Binder(QStringLiteral("txtHook"))->write(QStringLiteral("shown"));
        WhenShown<frmVariable>([](frmVariable& v) {
            // The dialog received the editor's 24-tooth saw.
            QVERIFY(v.Model().Saw().NumTeeth == 24);
            // Focus, new text and Return commit the first segment angle before OK.
            v.txtToothAngle[0]->setFocus();
            v.txtToothAngle[0]->setText(QStringLiteral("17"));
            QTest::keyClick(v.txtToothAngle[0], Qt::Key_Return);
            v.cmdOK->click();
        });
        // Taken before the click so the later check counts only pauses made by this round trip.
        const int pauses = e.fakes.clock.pauses;
        e->cmdVariable->click();
        const SawGeneralData& g = e.saw().General;
        QCOMPARE(g.VariablePitch, kOn);
        // The 24 teeth come back as segments of 3 teeth, with the first segment angle 17 as typed.
        QCOMPARE(g.TeethPerSegment, std::int16_t(3));
        QCOMPARE(g.SegmentAngle[0], 17.0);
        QCOMPARE(UndoSaw, undo);
        // The boxes stay as they were; the picture shows the segment.
        QCOMPARE(e->txtHook->text(), QStringLiteral("shown"));
        QVERIFY(e.drawn());
        QVERIFY(e.fakes.clock.pauses > pauses); // the send animation and the pause before the show
        QVERIFY(!e->IsLocked());

        // Cancel brings nothing back.
        const SawData now = e.saw();
        WhenShown<frmVariable>([](frmVariable& v) {
            v.txtToothAngle[0]->setText(QStringLiteral("16"));
            QTest::keyClick(v.txtToothAngle[0], Qt::Key_Return);
            v.cmdCancel->click();
        });
        e->cmdVariable->click();
        QCOMPARE(e.saw(), now);
        QCOMPARE(UndoSaw, undo);
    }

    // Cancelling at the first prompt clears the tooth but keeps the previous layout.
    void stepByStepCancelledLeavesTheEditorEmpty() {
        CommandsEditor e(CommandsSaw(DoubleRadius));
        // Cleared first so the final check shows the cancelled input did not set it.
        SawChanged = kOff;
        // Only one answer is queued: a cancel for the style prompt.
        e.fakes.prompts.answerCancel();
        e->action(QStringLiteral("mnuItemStepByStep"))->trigger();
        // Cancelling stopped the sequence after the style prompt.
        QCOMPARE(e.fakes.prompts.captions, QStringList{QStringLiteral("Saw Tooth Style")});
        QCOMPARE(e.saw().ToothStyle, std::int16_t(0));
        QCOMPARE(e.saw().Diameter, 0.0);
        QCOMPARE(e->txtDiameter->text(), QString());
        QCOMPARE(e->txtToothStyle->text(), QString());
        QVERIFY(!e.drawn());
        // The layout of before stays; the main window's saw is not marked changed.
        QVERIFY(e->txt1stGulletRad->isVisibleTo(e->inputFrame()));
        QCOMPARE(SawChanged, kOff);
    }

    // Answers are queued in the order the prompts ask for them.
    void stepByStepToTheEnd() {
        CommandsEditor e(CommandsSaw(SquareBack));
        SawChanged = kOff;
        FakePrompts& p = e.fakes.prompts;
        p.answerText(QStringLiteral("Round Back"));
        for (double v : {24.0, 36.0, 22.0, 11.0, 0.02})
            p.answerNumber(v); // diameter, teeth, hook, clearance, tip clearance
        // The single no answer; the seat boxes are checked below as No and N/A.
        p.yesNoAnswers = {false};
        p.answerCancel(); // plate thickness
        for (double v : {0.35, 0.6, 18.0, 0.25})
            p.answerNumber(v); // gullet radius, depth, back angle, back radius
        e->action(QStringLiteral("mnuItemStepByStep"))->trigger();
        // No queued answer is left over, so each one was asked for.
        QCOMPARE(p.valueAnswers.size(), std::size_t(0));
        QCOMPARE(e.saw().ToothStyle, std::int16_t(RoundBack));
        QCOMPARE(e->txtToothStyle->text(), QStringLiteral("Round Back"));
        // Round Back sits at index 1 of the style combo, and its back-radius box is shown.
        QCOMPARE(e->cboToothStyle->currentIndex(), 1);
        QVERIFY(e->txtGulletBackRadius->isVisibleTo(e->inputFrame()));
        // Decimal values show with a leading space and three decimals; the tooth count shows
        // without decimals.
        QCOMPARE(e->txtDiameter->text(), QStringLiteral(" 24.000"));
        QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" 36"));
        QCOMPARE(e->txtHook->text(), QStringLiteral(" 22.000"));
        QCOMPARE(e->txtSeat->text(), QStringLiteral("No"));
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        // The gullet bite box shows the area computed from the answers, which must be above zero.
        QCOMPARE(e->txtGulletBite->text(), FormatDisplay(e.saw().TotalGulletArea));
        QVERIFY(e.saw().TotalGulletArea > 0);
        QCOMPARE(e->txtToothFaceLength->text(), FormatDisplay(e.saw().ToothFaceLength));
        QVERIFY(e.drawn());
        QCOMPARE(SawChanged, kOff);
    }

    // A tooth that cannot be drawn yet: its answers stay in the saw and are shown, so the user
    // can finish it here and Send never hands on values the boxes hide.
    void stepByStepWithAToothThatCannotBeDrawn() {
        CommandsEditor e(CommandsSaw(SquareBack));
        FakePrompts& p = e.fakes.prompts;
        p.answerText(QStringLiteral("Square Back"));
        // Diameter 0.5 and 12 teeth, then hook, clearance and tip clearance.
        for (double v : {0.5, 12.0, 20.0, 10.0, 0.0})
            p.answerNumber(v);
        p.yesNoAnswers = {false};
        p.answerCancel(); // plate thickness
        for (double v : {0.1, 0.2, 15.0})
            p.answerNumber(v); // gullet radius, depth, back angle
        e->action(QStringLiteral("mnuItemStepByStep"))->trigger();
        // (The step-by-step input takes a half-inch blade; the picture needs an inch.)
        QCOMPARE(e.saw().Diameter, 0.5);
        // Too small to draw, yet the answers below still fill their boxes.
        QVERIFY(!e.drawn());
        QCOMPARE(e->txtDiameter->text(), QStringLiteral(" 0.500"));
        QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" 12"));
        QCOMPARE(e->txtGulletRadius->text(), QStringLiteral(" 0.100"));
    }

    // Three teeth: the user is told the tooth waits here, not sent to open the editor he is in.
    void stepByStepSaysTheToothWaitsInTheEditor() {
        CommandsEditor e(CommandsSaw(SquareBack));
        FakePrompts& p = e.fakes.prompts;
        p.answerText(QStringLiteral("Square Back"));
        // Diameter 10 and only 3 teeth, which triggers the single message below.
        for (double v : {10.0, 3.0, 20.0, 10.0, 0.0})
            p.answerNumber(v);
        p.yesNoAnswers = {false};
        p.answerCancel(); // plate thickness
        for (double v : {0.1, 0.2, 15.0})
            p.answerNumber(v); // gullet radius, depth, back angle
        e->action(QStringLiteral("mnuItemStepByStep"))->trigger();
        // Exactly one message, and it speaks of finishing the tooth here.
        QCOMPARE(e.fakes.messages.shown.size(), std::size_t(1));
        const QString text = e.fakes.messages.lastText();
        QVERIFY(text.contains(QStringLiteral("at least four")));
        QVERIFY(text.contains(QStringLiteral("finish the tooth here")));
        QVERIFY(!text.contains(QStringLiteral("Open the Tooth Shape Editor")));
        QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" 3"));
    }

    // A user's task: the editor opened on the main window's saw, the style and two values
    // changed through the prompts, three values typed, and the tooth sent.
    void aUsersWholeTask() {
        // The main window fixture with its own fake platform.
        ViewerFixture f;
        Settings().ToothShapeDialog = true;
        const SawData saw = CommandsSaw(RoundBack);
        // Rebuilding and drawing first gives the before image and the teeth to compare against.
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        f.w().DrawViewer();
        const QImage before = f.w().picViewer->image();
        const SawData opened = f.w().CurrentSaw; // with what the drawing designed into it
        const EntityList teethBefore = f.w().ToothEntities;
        // Emptied so the final check proves opening the editor set the undo copy.
        UndoSaw = SawData{};
        SawData sent;
        bool done = false;
        // Registered before the trigger below, which blocks while the editor is modal.
        WhenShown<frmToothEd>([&](frmToothEd& ed) {
            FakePrompts& p = f.fakes.prompts;
            // The editor must be active for the clicks and focus changes to reach it.
            ed.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&ed));
            // Dialog mode: the style and two radii through their prompts.
            p.answerText(QStringLiteral("Double Radius"));
            QTest::mouseClick(ed.txtToothStyle, Qt::LeftButton);
            p.answerNumber(0.15);
            // Clicking the label prompts for the first radius just as its box would.
            QTest::mouseClick(ed.lbl1stGulletRad, Qt::LeftButton);
            p.answerNumber(0.35);
            QTest::mouseClick(ed.txt2ndGulletRad, Qt::LeftButton);
            // After the style change to Double Radius the first-radius box is shown.
            QVERIFY(ed.txt1stGulletRad->isVisibleTo(ed.inputFrame()));
            // Typing mode: hook, clearance and back angle, each with Enter.
            ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
            QVERIFY(!Settings().ToothShapeDialog);
            // The clearance is typed as 6+6 and comes back as 12.
            for (auto [box, text] : {std::pair{ed.txtHook, "18"}, std::pair{ed.txtClear, "6+6"},
                                     std::pair{ed.txtGulletBackAngle, "22"}}) {
                box->setFocus();
                QTRY_VERIFY(box->hasFocus());
                box->setText(QString::fromLatin1(text));
                QTest::keyClick(box, Qt::Key_Return);
            }
            // Enter in the back-angle box moves focus on to the gullet depth box.
            QCOMPARE(QApplication::focusWidget(), ed.txtGulletDepth);
            QCOMPARE(ed.txtGulletBite->text(), FormatDisplay(ed.ToothSaw.TotalGulletArea));
            // Copied before OK, which closes the editor and hands the saw back.
            sent = ed.ToothSaw;
            done = true;
            ed.cmdOK->click();
        });
        f.w().action(QStringLiteral("mnuItemToothShape"))->trigger();
        // Proves the handler ran before the modal editor closed.
        QVERIFY(done);
        const SawData& s = f.w().CurrentSaw;
        QCOMPARE(s, sent);
        QCOMPARE(s.ToothStyle, std::int16_t(DoubleRadius));
        // The Double Radius style leaves GulletRadius at zero, using the first and second radii
        // instead.
        QCOMPARE(s.GulletRadius, 0.0);
        QCOMPARE(s.Gullet1stRadius, 0.15);
        QCOMPARE(s.Gullet2ndRadius, 0.35);
        QCOMPARE(s.HookAngle, 18.0);
        QCOMPARE(s.ClearanceAngle, 12.0);
        QCOMPARE(s.GulletBackAngle, 22.0);
        // Diameter and tooth count are untouched by the task.
        QCOMPARE(s.Diameter, 20.0);
        QCOMPARE(s.NumTeeth, std::int16_t(40));
        QVERIFY(f.w().sawChanged());
        // The undo copy is the saw the editor opened on.
        QCOMPARE(UndoSaw, opened);
        // The drawing is the new tooth's.
        SawData designed = s;
        EntityList expected = NewEntityList();
        GenerateTeeth(designed, expected, true);
        QCOMPARE(EntityCount(f.w().ToothEntities), EntityCount(expected));
        QVERIFY(expected != teethBefore);
        QVERIFY(f.w().ToothEntities == expected);
        QVERIFY(f.w().picViewer->image() != before);
    }
};

// Provides main for the test class.
VANTREL_QTEST_MAIN(FrmToothEdCommandsTest)
#include "frmToothEdCommands_qtest.moc"
