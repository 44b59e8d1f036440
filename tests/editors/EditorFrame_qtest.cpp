// The editor frame and the value-box binder that every feature editor is built on: the two input
// modes, Enter on key release, the leave guard, the stored value of an untouched box, status and
// hint texts, the lock, menus and shortcuts, the size rule and minimising with the main window.
#include "editors/EditorFrame.h"

#include "document/Settings.h"
#include "painting/SawPicture.h"
#include "platform/Screen.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "widgets/BusyAnimation.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A small editor on the frame: two values and a choice, with counters for its hooks.
class TestEditor : public EditorFrame {
public:
    // The setup points the frame at AppSettings::BoreDialog, so that flag chooses dialog mode
    // (true) or typing mode for this editor, and the mode menu writes it back.
    explicit TestEditor(QWidget* parent = nullptr)
        : EditorFrame(parent, EditorFrameSetup{QStringLiteral("frmTestEd"), QStringLiteral("Test Editor"),
                                               QStringLiteral("picViewer"), &AppSettings::BoreDialog, 3,
                                               QStringLiteral(" Test Editor"), 2}) {
        // The input frame is sized before ApplySizeRule. The layout test checks that it keeps 400
        // x 100.
        inputFrame()->resize(400, 100);
        lblA = new QLabel(QStringLiteral("A:"), inputFrame());
        lblA->setGeometry(5, 5, 60, 20);
        txtA = new QLineEdit(inputFrame());
        txtA->setObjectName(QStringLiteral("txtA"));
        txtA->setGeometry(70, 5, 80, 20);
        lblB = new QLabel(QStringLiteral("B:"), inputFrame());
        lblB->setGeometry(5, 30, 60, 20);
        txtB = new QLineEdit(inputFrame());
        txtB->setGeometry(70, 30, 80, 20);
        txtC = new QLineEdit(inputFrame());
        txtC->setGeometry(200, 5, 80, 20);
        cboC = new QComboBox(inputFrame());
        // The combo box lies exactly over txtC. The mode switch shows one of the two and hides the
        // other.
        cboC->setGeometry(200, 5, 80, 20);
        cboC->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
        // Each ValueBox ties a caption label and an edit to the frame's Boxes(). Box c has no
        // caption and gets cboC as its choice list.
        a = new ValueBox(Boxes(), lblA, txtA);
        b = new ValueBox(Boxes(), lblB, txtB);
        c = new ValueBox(Boxes(), nullptr, txtC);
        c->setChoice(cboC);
        ApplySizeRule();
    }
    QLabel* lblA;
    QLineEdit* txtA;
    QLabel* lblB;
    QLineEdit* txtB;
    QLineEdit* txtC;
    QComboBox* cboC;
    ValueBox* a;
    ValueBox* b;
    ValueBox* c;
    // Counters for the overridden hooks. The tests read them to see how often the frame called
    // each one.
    int modeChanges = 0;
    int redraws = 0;
    int refreshes = 0;
    bool ready = true;
    // handOver can be replaced per case, so the send test can accept, refuse or throw.
    std::function<bool()> handOver = [] { return true; };
    using EditorFrame::Arrange;

protected:
    void ModeChanged() override { ++modeChanges; }
    void RedrawPreview() override { ++redraws; }
    void RefreshBoxes() override { ++refreshes; }
    // An empty text means ready to send. Any other text is shown as a message, and the send stops
    // there.
    QString SendRefusal() const override { return ready ? QString() : QStringLiteral("Not yet"); }
    bool HandOver() override { return handOver(); }
};

// fakes is built before the constructor body runs; the body then resets the settings and chooses
// the mode, dialog when dialogMode is true.
struct FrameFixture {
    FakePlatform fakes;
    FrameFixture(bool dialogMode) {
        Settings() = AppSettings{};
        Settings().BoreDialog = dialogMode;
    }
};

// Only the release is sent, with no press first. This is the release the Enter handling has to
// tell apart from one that follows its own press.
void ReleaseEnter(QWidget* w) {
    QTest::keyRelease(w, Qt::Key_Return);
}

} // namespace

class EditorFrameTest : public QObject {
    Q_OBJECT
private slots:
    void aBoxTheProgramWroteKeepsTheStoredValue() {
        FrameFixture f(false);
        TestEditor ed;
        struct Case {
            double value;
            QString shown;
        };
        // Three display places lose digits and group thousands; the stored value stays.
        for (const Case& c :
             {Case{14.4096, QStringLiteral(" 14.410")}, Case{1500, QStringLiteral(" 1,500.000")},
              Case{-0.0004, QStringLiteral(" 0.000")}}) {
            // The text is rounded to three places with thousands grouped, while number() still
            // returns the exact value written. For example, 14.4096 shows as " 14.410" yet reads
            // back 14.4096, because untouched() stays true.
            ed.a->writeValue(c.value);
            QCOMPARE(ed.txtA->text(), c.shown);
            QVERIFY(ed.a->untouched());
            QCOMPARE(ed.a->number(), c.value);
            QVERIFY(ed.a->shows(c.value));
        }
        // Typed text is read as typed.
        ed.txtA->setText(QStringLiteral("2.5"));
        // Any edit of the text marks the box as touched, after which number() parses the text
        // itself.
        QVERIFY(!ed.a->untouched());
        QCOMPARE(ed.a->number(), 2.5);
        // A text without a number reads 0; a count is led by one blank.
        ed.a->write(QStringLiteral("N/A"));
        QCOMPARE(ed.a->number(), 0.0);
        ed.a->writeCount(24);
        QCOMPARE(ed.txtA->text(), QStringLiteral(" 24"));
        QCOMPARE(ed.a->number(), 24.0);
        // A negative count has no leading blank; its minus sign takes that place.
        ed.a->writeCount(-3);
        QCOMPARE(ed.txtA->text(), QStringLiteral("-3"));
    }

    void anEnteredValueIsEvaluatedOnlyWhenTyped() {
        FrameFixture f(false);
        TestEditor ed;
        ed.a->writeValue(14.4096);
        // An untouched box returns its stored value without evaluating the text, so no message
        // appears.
        QCOMPARE(ed.a->typedValue(), std::optional<double>(14.4096));
        QVERIFY(f.fakes.messages.shown.empty());
        // An expression like "1 1/2 * 2" evaluates to 1.5 * 2 = 3.
        ed.txtA->setText(QStringLiteral("1 1/2 * 2"));
        QCOMPARE(ed.a->typedValue(), std::optional<double>(3.0));
        // Division by zero gives no value, and the failure is reported through the message fake.
        ed.txtA->setText(QStringLiteral("2/0"));
        QCOMPARE(ed.a->typedValue(), std::nullopt);
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        // Leaving without Enter puts back what the program wrote, value and all.
        ed.a->restore();
        QCOMPARE(ed.txtA->text(), QStringLiteral(" 14.410"));
        QCOMPARE(ed.a->number(), 14.4096);
    }

    // Enter acts on its release, once per press that reached the box: a lone release (the key
    // that closed a message box) and the auto-repeat do nothing. In dialog mode the key opens
    // the value's prompt instead, as Space does.
    // Typing mode: Enter acts on its release, after its press reached the box. Dialog mode:
    // neither Enter nor Space opens the prompt (a click does); a box that takes its shown value
    // again on Enter does so on the same release.
    void enterActsOnKeyReleaseAfterItsPress() {
        for (bool dialog : {false, true}) {
            FrameFixture f(dialog);
            TestEditor ed;
            int entered = 0;
            int prompted = 0;
            ed.a->enter = [&] { ++entered; };
            ed.a->prompt = [&] { ++prompted; };
            // A press alone triggers nothing in either mode.
            QTest::keyPress(ed.txtA, Qt::Key_Return);
            QCOMPARE(entered + prompted, 0);
            // The last argument marks the event as an auto-repeat release, which is ignored.
            QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(ed.txtA, &repeat);
            QCOMPARE(entered + prompted, 0);
            // This is the first genuine release after a press: it enters once in typing mode and
            // does nothing in dialog mode.
            ReleaseEnter(ed.txtA);
            QCOMPARE(entered, dialog ? 0 : 1);
            // A second release with no new press, a Key_Enter release with no press, and an
            // ordinary letter all leave the count unchanged.
            ReleaseEnter(ed.txtA);
            QTest::keyRelease(ed.txtA, Qt::Key_Enter);
            QTest::keyClick(ed.txtA, Qt::Key_A);
            QCOMPARE(entered, dialog ? 0 : 1);
            // The press went to another box: its release here is no Enter of this box.
            QTest::keyPress(ed.txtB, Qt::Key_Return);
            ReleaseEnter(ed.txtA);
            QCOMPARE(entered, dialog ? 0 : 1);
            // A keypad Enter click (press and release) counts as Enter in typing mode, making two.
            // Space adds nothing, and no prompt opens in either mode.
            QTest::keyClick(ed.txtA, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(ed.txtA, Qt::Key_Space);
            QCOMPARE(entered, dialog ? 0 : 2);
            QCOMPARE(prompted, 0);
            if (!dialog)
                continue;
            // With enterInDialogMode set, Return enters even in dialog mode, so entered goes from
            // 0 to 1 while Space still opens no prompt.
            ed.a->enterInDialogMode = true;
            QTest::keyClick(ed.txtA, Qt::Key_Return);
            QTest::keyClick(ed.txtA, Qt::Key_Space);
            QCOMPARE(entered, 1);
            QCOMPARE(prompted, 0);
        }
    }

    void aClickPromptsInDialogModeOnly() {
        struct Case {
            bool dialog;
            bool captionClicks;
            int fromCaption;
            int fromBox;
        };
        // The three cases cover: dialog mode where caption clicks prompt (caption and box each
        // prompt once), dialog mode without caption clicks (only the box prompts), and typing mode
        // (neither prompts).
        for (const Case& c : {Case{true, true, 1, 1}, Case{true, false, 0, 1}, Case{false, true, 0, 0}}) {
            FrameFixture f(c.dialog);
            TestEditor ed;
            // The window must be shown and exposed before the simulated clicks can reach its
            // widgets.
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            int prompts = 0;
            ed.a->prompt = [&] { ++prompts; };
            ed.a->captionClicks = c.captionClicks;
            QTest::mouseClick(ed.lblA, Qt::LeftButton);
            QCOMPARE(prompts, c.fromCaption);
            QTest::mouseClick(ed.txtA, Qt::LeftButton);
            QCOMPARE(prompts, c.fromCaption + c.fromBox);
            // Locked, nothing opens.
            ed.LockEditor();
            QTest::mouseClick(ed.txtA, Qt::LeftButton);
            QCOMPARE(prompts, c.fromCaption + c.fromBox);
            ed.UnlockEditor();
        }
    }

    void typingModeSelectsTheWholeTextOnFocus() {
        FrameFixture f(false);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.a->writeValue(12.5);
        ed.txtB->setFocus();
        ed.txtA->setFocus(Qt::TabFocusReason);
        // QTRY_COMPARE keeps processing events until the whole text is selected, so the selection
        // may arrive after the focus change itself.
        QTRY_COMPARE(ed.txtA->selectedText(), ed.txtA->text());
    }

    // A text that is no valid expression is told once per entry: its Enter tells it, and leaving
    // the box afterwards, even with the same text typed in again, tells nothing more; the next
    // Enter is an entry of its own and tells it again, as does leaving with another bad text.
    void aBadTextIsToldOnceAndNotAgainWhenTheBoxIsLeft() {
        FrameFixture f(false);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        // The stored value of 5 is what the box puts back after a bad entry, which is why the text
        // returns to " 5.000".
        ed.a->stored = [] { return std::optional<double>(5.0); };
        ed.a->writeValue(5);
        // As the windows take a value: evaluated on Enter and on leaving, when typed.
        ed.a->enter = [&] { ed.a->typedValue(); };
        ed.a->leave = [&] { ed.a->typedValue(); };
        // The number of messages shown so far, which is how often a bad text has been reported.
        const auto told = [&] { return static_cast<int>(f.fakes.messages.shown.size()); };
        // Selecting all and then typing replaces the text, so the box counts as typed and is
        // evaluated.
        const auto typeIntoA = [&](const QString& text) {
            ed.txtA->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(ed.txtA->hasFocus());
            ed.txtA->selectAll();
            QTest::keyClicks(ed.txtA, text);
        };
        const auto leaveA = [&] {
            ed.txtB->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(ed.txtB->hasFocus());
        };
        const auto enterInA = [&] { QTest::keyClick(ed.txtA, Qt::Key_Return); };

        typeIntoA(QStringLiteral("((1"));
        enterInA();
        QCOMPARE(told(), 1);
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        QCOMPARE(ed.txtA->text(), QStringLiteral(" 5.000"));
        leaveA();
        QCOMPARE(told(), 1);
        typeIntoA(QStringLiteral("((1"));
        leaveA();
        QCOMPARE(told(), 1);
        typeIntoA(QStringLiteral("((1"));
        enterInA();
        QCOMPARE(told(), 2);
        // A different bad text reported when leaving raises the count to three.
        typeIntoA(QStringLiteral("((2"));
        leaveA();
        QCOMPARE(told(), 3);
    }

    void leavingRunsTheLeaveHandlerButNeverWithinOne() {
        FrameFixture f(false);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        int leftA = 0;
        int leftB = 0;
        // The handler moves the focus twice. Both moves happen inside the handler, so they must
        // start no further leave handling.
        ed.a->leave = [&] {
            ++leftA;
            // A handler that moves the focus on (or shows a message) does not run B's handler
            // nor its own again.
            ed.txtB->setFocus(Qt::OtherFocusReason);
            ed.txtA->setFocus(Qt::OtherFocusReason);
        };
        ed.b->leave = [&] { ++leftB; };
        ed.txtA->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(ed.txtA->hasFocus());
        // A tab to B is a real leave of A: A's handler runs once, and B's never runs during it.
        ed.txtB->setFocus(Qt::TabFocusReason);
        QCOMPARE(leftA, 1);
        QCOMPARE(leftB, 0);
        // Focus lost to another window or a popup is not a leave.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QFocusEvent window(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(ed.txtB, &popup);
        QCoreApplication::sendEvent(ed.txtB, &window);
        QCOMPARE(leftB, 0);
        QCoreApplication::sendEvent(ed.txtB, &tab);
        QCOMPARE(leftB, 1);
        // Dialog mode rewrites a box left as well.
        Settings().BoreDialog = true;
        QCoreApplication::sendEvent(ed.txtB, &tab);
        QCOMPARE(leftB, 2);
    }

    void statusAndHintFollowTheMode() {
        FrameFixture f(true);
        TestEditor ed;
        // The three texts are the dialog-mode status, the typing-mode status and the hint. A
        // std::nullopt hint keeps the hint line as it was, while an empty QString empties it.
        ed.a->setCaptionTexts(
            {QStringLiteral("Click A"), QStringLiteral("Enter A"), QStringLiteral("Hint A")});
        ed.a->setBoxTexts({QStringLiteral("Click A."), QStringLiteral("Enter A."), std::nullopt});
        ed.b->setTexts({QStringLiteral("Click B."), QStringLiteral("Enter B."), QString()});
        QEvent enter(QEvent::Enter);
        // In dialog mode, entering the caption shows its first text as the status.
        QCoreApplication::sendEvent(ed.lblA, &enter);
        QCOMPARE(ed.Status(), QStringLiteral("Click A"));
        QCOMPARE(ed.Hint(), QStringLiteral("Hint A"));
        // No hint: the hint line keeps its text.
        QCoreApplication::sendEvent(ed.txtA, &enter);
        QCOMPARE(ed.Status(), QStringLiteral("Click A."));
        QCOMPARE(ed.Hint(), QStringLiteral("Hint A"));
        // This switches to typing mode, so the box now shows its second text.
        ed.ToggleDialogMode();
        QCoreApplication::sendEvent(ed.txtA, &enter);
        QCOMPARE(ed.Status(), QStringLiteral("Enter A."));
        // An empty hint empties the line.
        QCoreApplication::sendEvent(ed.txtB, &enter);
        QCOMPARE(ed.Hint(), QString());
        // Without texts (C) both lines stay.
        QCoreApplication::sendEvent(ed.txtC, &enter);
        QCOMPARE(ed.Status(), QStringLiteral("Enter B."));
        // The background empties both; the status line itself only the status.
        ed.SetHint(QStringLiteral("h"));
        // A mouse move over the status line clears only the status. A move over the input frame
        // background clears both the status and the hint.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(ed.statusLine(), &move);
        QCOMPARE(ed.Status(), QString());
        QCOMPARE(ed.Hint(), QStringLiteral("h"));
        ed.SetStatus(QStringLiteral("s"));
        QCoreApplication::sendEvent(ed.inputFrame(), &move);
        QCOMPARE(ed.Status(), QString());
        QCOMPARE(ed.Hint(), QString());
    }

    void theModeSwitchFlipsTheSettingAndReselects() {
        FrameFixture f(true);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        // The check mark on the mode command mirrors BoreDialog, which the fixture set to true.
        QAction* mode = ed.action(QStringLiteral("mnuItemDialogBoxes"));
        QVERIFY(mode->isChecked());
        ed.a->writeValue(3.25);
        ed.txtA->setFocus();
        QTRY_VERIFY(ed.txtA->hasFocus());
        // Triggering the command flips the setting and the check mark, calls ModeChanged once and
        // selects the whole text of the focused box, as typing mode does on focus.
        mode->trigger();
        QVERIFY(!Settings().BoreDialog);
        QVERIFY(!mode->isChecked());
        QCOMPARE(ed.modeChanges, 1);
        QCOMPARE(ed.txtA->selectedText(), ed.txtA->text());
        // The choice shows its list in typing mode and its box in dialog mode.
        QVERIFY(ed.cboC->isVisibleTo(ed.inputFrame()) && !ed.txtC->isVisibleTo(ed.inputFrame()));
        // Back in dialog mode, no text is selected and the cursor sits at the start.
        mode->trigger();
        QVERIFY(Settings().BoreDialog);
        QCOMPARE(ed.modeChanges, 2);
        QVERIFY(!ed.txtA->hasSelectedText());
        QCOMPARE(ed.txtA->cursorPosition(), 0);
        QVERIFY(!ed.cboC->isVisibleTo(ed.inputFrame()) && ed.txtC->isVisibleTo(ed.inputFrame()));
    }

    void choosingFromCodeRunsTheHandlerShowingDoesNot() {
        FrameFixture f(false);
        TestEditor ed;
        QList<int> chosen;
        ed.c->choose = [&](int i) { chosen << i; };
        // selectEntry runs the choose handler on every call, even when the index is already
        // selected.
        ed.c->selectEntry(1);
        ed.c->selectEntry(1);
        QCOMPARE(chosen, (QList<int>{1, 1}));
        // showEntry sets both the combo and the box text without calling choose.
        ed.c->showEntry(0, QStringLiteral("Yes"));
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(ed.cboC->currentIndex(), 0);
        QCOMPARE(ed.txtC->text(), QStringLiteral("Yes"));
    }

    void theLockDisablesInputAndAlwaysComesOff() {
        FrameFixture f(true);
        TestEditor ed;
        // These commands are disabled while locked; the staying list (Exit and Help) stays
        // enabled.
        const QStringList lockable = {"mnuItemNew",         "mnuItemStepByStep", "mnuItemSend",
                                      "mnuItemDialogBoxes", "mnuItemOptions",    "mnuItemSplash",
                                      "mnuItemAbout"};
        const QStringList staying = {"mnuItemExit", "mnuItemContents", "mnuItemSearch", "mnuItemTech"};
        try {
            // Two guards are stacked. The exception unwinds both, and afterwards the editor must
            // be unlocked, with its input, commands and arrow cursor back.
            EditorLock lock(ed);
            EditorLock nested(ed);
            QVERIFY(!ed.inputFrame()->isEnabled());
            for (const QString& n : lockable)
                QVERIFY2(!ed.action(n)->isEnabled(), qPrintable(n));
            for (const QString& n : staying)
                QVERIFY2(ed.action(n)->isEnabled(), qPrintable(n));
            // The cursor shows the wait shape for as long as the editor is locked.
            QCOMPARE(ed.cursor().shape(), Qt::WaitCursor);
            throw std::runtime_error("failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!ed.IsLocked());
        QVERIFY(ed.inputFrame()->isEnabled());
        for (const QString& n : lockable)
            QVERIFY2(ed.action(n)->isEnabled(), qPrintable(n));
        QCOMPARE(ed.cursor().shape(), Qt::ArrowCursor);
    }

    void sendLocksAnimatesAndClosesOnlyWhenTaken() {
        struct Case {
            const char* what;
            bool ready;
            int handOver; // 0 refused, 1 accepted, 2 throws
            bool closed;
            int messages;
            int frames;
        };
        // When not ready, only the refusal message appears and the hand-over never runs. Every
        // ready case plays 18 animation frames. Only an accepted hand-over closes the editor, and
        // a throwing one leaves it open with one error message.
        const Case cases[] = {
            {"not ready", false, 1, false, 1, 0},
            {"accepted", true, 1, true, 0, 18},
            {"refused", true, 0, false, 0, 18},
            {"main window failed", true, 2, false, 1, 18},
        };
        for (const Case& c : cases) {
            FrameFixture f(true);
            TestEditor ed;
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.ready = c.ready;
            bool lockedDuringHandOver = false;
            ed.handOver = [&] {
                // This records whether the editor is locked and its input disabled while the
                // hand-over is running.
                lockedDuringHandOver = ed.IsLocked() && !ed.inputFrame()->isEnabled();
                if (c.handOver == 2)
                    throw std::runtime_error("no room");
                return c.handOver == 1;
            };
            // Baseline for the fake clock, which counts one pause per animation frame and one for
            // the delay after closing.
            const int pauses = f.fakes.clock.pauses;
            ed.SendToViewer();
            QVERIFY2(lockedDuringHandOver == c.ready, c.what);
            QVERIFY2(!ed.IsLocked(), c.what);
            QVERIFY2(ed.inputFrame()->isEnabled(), c.what);
            QCOMPARE(ed.isVisible(), !c.closed);
            // An editor that stays open keeps Rejected as its result.
            QCOMPARE(ed.result(), c.closed ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(int(f.fakes.messages.shown.size()), c.messages);
            // Eighteen frames, and the quarter second after closing.
            QCOMPARE(f.fakes.clock.pauses - pauses, c.frames + (c.closed ? 1 : 0));
            // After the send, the animation shows no frame.
            QVERIFY(ed.Animation().ShownFrame().isNull());
            if (!c.ready)
                QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("Not yet"));
            else if (c.messages > 0)
                QVERIFY(f.fakes.messages.lastText().endsWith(
                    QStringLiteral("\nno room\nSub Program mnuItemSend")));
        }
    }

    void exitAndKeysThatDoNotClose() {
        FrameFixture f(true);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        // Neither Escape nor Return closes the editor; it can only be closed through its commands.
        QTest::keyClick(&ed, Qt::Key_Escape);
        QTest::keyClick(&ed, Qt::Key_Return);
        QVERIFY(ed.isVisible());
        const int pauses = f.fakes.clock.pauses;
        ed.action(QStringLiteral("mnuItemExit"))->trigger();
        QVERIFY(!ed.isVisible());
        QCOMPARE(ed.result(), int(QDialog::Rejected));
        // Exit hides the editor with result Rejected after one pause.
        QCOMPARE(f.fakes.clock.pauses - pauses, 1);
    }

    void theMenusInOrder() {
        FrameFixture f(true);
        TestEditor ed;
        QStringList captions;
        // The menus are read in the order File, View, Tools, Help, with "-" standing for a
        // separator.
        for (QMenu* m : {ed.fileMenu(), ed.viewMenu(), ed.toolsMenu(), ed.helpMenu()})
            for (QAction* a : m->actions())
                captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"&New", "Ne&w Step by Step", "Send to &Viewer", "-", "E&xit",
                                        "Dialog Boxes", "&Options", "&Contents", "&Search For Help On...",
                                        "Obtain Technical Help...", "Splash", "-", "&About"}));
        QCOMPARE(ed.action(QStringLiteral("mnuItemSend"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+V")));
        // An editor's own entry goes before Exit.
        QAction* extra =
            ed.addCommand(ed.fileMenu(), QStringLiteral("mnuItemExtra"), QStringLiteral("Extra"), true);
        // Index 3 places the new command after Send and ahead of the separator before Exit.
        QCOMPARE(ed.fileMenu()->actions().indexOf(extra), 3);
        QVERIFY(extra->isEnabled());
        // One added while the editor is locked waits for the unlocking, as the others do.
        ed.LockEditor();
        // A lockable command added while the editor is locked starts disabled and is re-enabled
        // with the others on unlock.
        QAction* late =
            ed.addCommand(ed.fileMenu(), QStringLiteral("mnuItemLate"), QStringLiteral("Late"), true);
        QVERIFY(!late->isEnabled());
        ed.UnlockEditor();
        QVERIFY(late->isEnabled());
    }

    void theSizeRuleOnTwoScreens_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("window");
        // 0.9 of 1600 x 1000 is 1440 x 900, centred at ((1600 - 1440) / 2, (1000 - 900) / 2),
        // which is (80, 50). On a 640-wide screen the ratio is ignored and the editor fills the
        // whole screen.
        QTest::newRow("1600 x 1000 at 0.9") << QRect(0, 0, 1600, 1000) << 0.9 << QRect(80, 50, 1440, 900);
        QTest::newRow("640 wide: the whole screen") << QRect(0, 0, 640, 480) << 0.8 << QRect(0, 0, 640, 480);
    }
    void theSizeRuleOnTwoScreens() {
        QFETCH(QRect, screen);
        QFETCH(double, ratio);
        QFETCH(QRect, window);
        FrameFixture f(true);
        // The available screen area and the ratio are set before the editor is built and centred.
        f.fakes.screen.available = screen;
        Settings().EditorRatio = ratio;
        TestEditor ed;
        ed.CentreOnScreen();
        QCOMPARE(ed.EditorSize(), window.size());
        QCOMPARE(ed.size(), window.size());
        QCOMPARE(ed.pos(), window.topLeft());
    }

    void theSizeIsKeptAndThePictureStandsAboveTheFrame() {
        FrameFixture f(true);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const QSize size = ed.EditorSize();
        QCOMPARE(size, QSize(1440, 900)); // the fake screen: 1600 x 1000
        // The attempt to resize to half is undone, because the editor keeps its rule size.
        ed.resize(size / 2);
        QCOMPARE(ed.size(), size);
        const QRect body = ed.body()->rect();
        const QRect frame = ed.inputFrame()->geometry();
        QCOMPARE(frame.size(), QSize(400, 100));
        // 0.025 in under the frame, centred across; the picture reaches 0.05 in under its top.
        QCOMPARE(frame.top(), int(std::lround(body.height() - 100 - 2.4)));
        QCOMPARE(frame.left(), int(std::lround(body.width() / 2.0 - 200)));
        const QRect picture = ed.picture()->geometry();
        QCOMPARE(picture.topLeft(), QPoint(0, 2));
        QCOMPARE(picture.width(), body.width());
        QCOMPARE(picture.height(), int(std::lround(body.height() - 100 - 2.4 + 4.8)));
        QCOMPARE(ed.statusLine()->geometry().bottom(), picture.height() - 1);
        // The hint line is as wide as the picture minus 312 pixels and minus 9.6 (0.1 in).
        QCOMPARE(ed.hintLine()->geometry().width(), int(std::lround(picture.width() - 312 - 9.6)));
    }

    void minimisingTakesTheMainWindowAlong() {
        FrameFixture f(true);
        QMainWindow viewer;
        // The main window starts maximised, so restoring the editor must bring it back maximised,
        // not just shown.
        viewer.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        TestEditor ed(&viewer);
        ed.show();
        // Minimising the editor minimises its parent main window; restoring the editor restores
        // it.
        ed.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(viewer.isMinimized());
        ed.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(viewer.windowState() & Qt::WindowMaximized);
        // After the restore, the editor is still at its rule size.
        QCOMPARE(ed.size(), ed.EditorSize());
    }

    void optionsApplyRedrawsAnOpenEditor() {
        FrameFixture f(true);
        TestEditor ed;
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const int redraws = ed.redraws;
        // Applying the settings redraws each open editor's preview once. RefreshBoxes has run once
        // by this point, and this editor reports a redraw rank of 3.
        RedrawOpenWindowsForSettings();
        QCOMPARE(ed.redraws, redraws + 1);
        QCOMPARE(ed.refreshes, 1);
        QCOMPARE(ed.SettingsRedrawRank(), 3);
    }
};

// The macro supplies the test program's main function for this class.
VANTREL_QTEST_MAIN(EditorFrameTest)
#include "EditorFrame_qtest.moc"
