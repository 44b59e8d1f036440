// A whole saw entered, edited, sent and saved with the keyboard alone, through the real
// windows: the main window's menus and shortcuts, the tabbed dialog and the editors in typing
// mode, which the keyboard turns on from dialog mode. Every step is a key event sent where the keyboard
// sends it: to the open menu, else to the control with the focus.
#include "ViewerFixture.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "editors/tooth/frmToothEd.h"
#include "input/frmInputData.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Where the keyboard sends a key: the open menu, else the control with the focus, else the
// active window.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, modifiers);
}

// Types text, one key a character.
void TypeKeys(const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(KeyTarget(), c.toLatin1());
}

// Types text over the focused box's text, as a user does after the box selected it, and
// presses Enter.
void TypeEnter(const QString& text) {
    TypeKeys(text);
    Key(Qt::Key_Return);
}

QString FocusName() {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f->objectName() : QString();
}

// Presses Tab until the control of that name has the focus (a user looking at the window).
void TabTo(const QString& name) {
    for (int i = 0; i < 60 && FocusName() != name; ++i)
        Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), name);
}

// The modal window on top is a T (shown, and active: the offscreen platform gives the
// activation back to a window only when asked, as a window manager would on its own).
template <typename T> bool Active() {
    auto* w = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (w == nullptr || !w->isVisible())
        return false;
    if (!w->isActiveWindow()) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }
    return w->isActiveWindow();
}

// The keys of a whole session, each step run once its window is the active one. A step may
// open a modal window and so not return before that window closes: the next steps run from
// fresh timers meanwhile. A step never starts while a step begun in the same window is still
// running (a command that asked a prompt and now takes its answer, a send that plays its
// animation): it waits for the user's last keys there to have done all they do, however slow
// the machine.
class Script {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void add(std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(ready), std::move(act)});
    }
    void start() {
        QTimer::singleShot(5, &context_, [this] { poll(); });
    }
    bool finished() const { return steps_.empty() && running_.empty(); }

private:
    void poll() {
        if (steps_.empty())
            return;
        QWidget* const here = QApplication::activeModalWidget();
        const bool busyHere = !running_.empty() && running_.back() == here;
        if (busyHere || !steps_.front().ready()) {
            QTimer::singleShot(5, &context_, [this] { poll(); });
            return;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        QTimer::singleShot(5, &context_, [this] { poll(); });
        running_.push_back(here);
        step.act();
        running_.pop_back();
    }

    std::deque<Step> steps_;
    // The modal window (none: the main window) each running step began in, innermost last.
    std::vector<QWidget*> running_;
    // The polls' timers go with the script.
    QObject context_;
};

struct Session {
    ViewerFixture f;
    Script script;
    explicit Session(bool dialogMode)
        : f([dialogMode](MemorySettingsStore& store) {
              const QString mode = dialogMode ? QStringLiteral("True") : QStringLiteral("False");
              store.exists = true;
              store.values[QStringLiteral("ToothShapeDialog")] = mode;
              store.values[QStringLiteral("BoreDialog")] = mode;
          }) {
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    }
    // Once no dialog is open the main window is active again (the window manager gives the
    // activation back; the offscreen platform does not).
    void onMain(std::function<void()> act) {
        script.add([] { return QApplication::activeModalWidget() == nullptr; },
                   [this, act = std::move(act)] {
                       if (!f.w().isActiveWindow()) {
                           f.w().activateWindow();
                           QApplication::setActiveWindow(&f.w());
                       }
                       act();
                   });
    }
    void run() {
        script.start();
        QTRY_VERIFY_WITH_TIMEOUT(script.finished(), 30000);
    }
    // File > Save Saw As, to a file of the test's folder; what it wrote.
    SawData saveAs(const QString& name) {
        const QString path = f.Path(name);
        f.fakes.files.answers.push_back(path);
        SawData read;
        onMain([] {
            Key(Qt::Key_F, Qt::AltModifier);
            Key(Qt::Key_A);
        });
        run();
        EntityList bore = NewEntityList();
        [&] { QCOMPARE(OpenSawFile(read, path, bore), SawFileOutcome::Opened); }();
        return read;
    }
};

} // namespace

class KeyboardAloneTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Typing mode: File > New Saw > Tabbed Dialog Box by its Alt keys, the values typed and
    // walked by Enter, tabs switched by Ctrl+Tab and Alt keys, OK by its Alt key; the tooth
    // editor by its shortcut, a value changed, Send by OK's Alt key; Save As by the menu.
    void typingMode() {
        Session s(false);
        s.onMain([] {
            Key(Qt::Key_F, Qt::AltModifier);
            Key(Qt::Key_N);
            Key(Qt::Key_T);
        });
        s.script.add(Active<frmInputData>, [] {
            QCOMPARE(FocusName(), QStringLiteral("txtNumberOfSaws"));
            TypeEnter(QStringLiteral("2"));
            QCOMPARE(FocusName(), QStringLiteral("cboType"));
            // Ctrl+Tab twice: General, Power Requirements, Tooth Shape.
            Key(Qt::Key_Tab, Qt::ControlModifier);
            Key(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(FocusName(), QStringLiteral("cboToothStyle"));
            Key(Qt::Key_Down); // Square Back
            Key(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("txtDiameter"));
            for (const char* v : {"20", "40", "20", "10", "0.3", "20"})
                TypeEnter(QString::fromLatin1(v));
            // The Bore tab by its Alt key; a round bore of 3 in.
            Key(Qt::Key_B, Qt::AltModifier);
            QCOMPARE(FocusName(), QStringLiteral("cboBoreStyle"));
            Key(Qt::Key_Down);
            Key(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("txtBoreDia"));
            TypeEnter(QStringLiteral("3"));
            Key(Qt::Key_O, Qt::AltModifier);
        });
        s.run();
        const SawData& entered = s.f.w().CurrentSaw;
        QCOMPARE(entered.ToothStyle, std::int16_t(SquareBack));
        QCOMPARE(entered.Diameter, 20.0);
        QCOMPARE(entered.NumTeeth, std::int16_t(40));
        QCOMPARE(entered.GulletRadius, 0.3);
        QCOMPARE(entered.Bore.BoreDiameter, 3.0);
        QCOMPARE(entered.General.NumberOfSaws, 2);

        s.onMain([] { Key(Qt::Key_T, Qt::ControlModifier); });
        s.script.add(Active<frmToothEd>, [] {
            QCOMPARE(FocusName(), QStringLiteral("cboToothStyle"));
            Key(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("txtDiameter"));
            Key(Qt::Key_Return);
            Key(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("txtHook"));
            TypeEnter(QStringLiteral("22"));
            Key(Qt::Key_O, Qt::AltModifier);
        });
        s.run();
        QCOMPARE(s.f.w().CurrentSaw.HookAngle, 22.0);

        const SawData saved = s.saveAs(QStringLiteral("typed.saw"));
        QCOMPARE(saved.HookAngle, 22.0);
        QCOMPARE(saved.Diameter, 20.0);
        QCOMPARE(saved.Bore.BoreDiameter, 3.0);
    }

    // Dialog mode, the default, takes its values by the mouse: Return and Space on a focused
    // locked box open no prompt. The keyboard alone turns View > Dialog Boxes off and types the
    // values; Return on the focused OK button sends.
    void dialogModeGoesOverToTypingMode() {
        Session s(true);
        s.onMain([] { Key(Qt::Key_T, Qt::ControlModifier); });
        s.script.add(Active<frmToothEd>, [&s] {
            QCOMPARE(FocusName(), QStringLiteral("txtToothStyle"));
            Key(Qt::Key_Return);
            Key(Qt::Key_Space);
            TabTo(QStringLiteral("txtDiameter"));
            Key(Qt::Key_Return);
            Key(Qt::Key_Space);
            QCOMPARE(s.f.fakes.prompts.captions, QStringList());
            QCOMPARE(FocusName(), QStringLiteral("txtDiameter"));
            // View > Dialog Boxes by the keys: typing mode.
            Key(Qt::Key_V, Qt::AltModifier);
            Key(Qt::Key_Return);
            QVERIFY(!Settings().ToothShapeDialog);
            TabTo(QStringLiteral("cboToothStyle"));
            Key(Qt::Key_Down); // Square Back
            Key(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("txtDiameter"));
            for (const char* v : {"20", "40", "20", "10", "0.3", "20"})
                TypeEnter(QString::fromLatin1(v));
            TabTo(QStringLiteral("cmdOK"));
            Key(Qt::Key_Return);
        });
        s.run();
        const SawData& sent = s.f.w().CurrentSaw;
        QCOMPARE(sent.ToothStyle, std::int16_t(SquareBack));
        QCOMPARE(sent.Diameter, 20.0);
        QCOMPARE(sent.NumTeeth, std::int16_t(40));
        QCOMPARE(sent.HookAngle, 20.0);
        QCOMPARE(sent.GulletRadius, 0.3);
        QCOMPARE(s.f.fakes.prompts.captions, QStringList());
    }

    // Ctrl+Tab and Ctrl+PageDown switch the tabbed dialog's tabs from a list too, and never
    // change the list; Escape cancels the dialog as Cancel does.
    void tabsSwitchFromAnyControl() {
        Session s(false);
        int bore = -1;
        s.onMain([] {
            Key(Qt::Key_F, Qt::AltModifier);
            Key(Qt::Key_N);
            Key(Qt::Key_T);
        });
        s.script.add(Active<frmInputData>, [&bore] {
            auto* d = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            Key(Qt::Key_B, Qt::AltModifier);
            QCOMPARE(d->InputSawData->currentIndex(), 3);
            Key(Qt::Key_Down);
            bore = d->list(QStringLiteral("cboBoreStyle"))->currentIndex();
            Key(Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(d->InputSawData->currentIndex(), 4);
            QCOMPARE(d->list(QStringLiteral("cboBoreStyle"))->currentIndex(), bore);
            Key(Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(d->InputSawData->currentIndex(), 3);
            QCOMPARE(FocusName(), QStringLiteral("cboBoreStyle"));
            Key(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(d->InputSawData->currentIndex(), 4);
            QCOMPARE(d->list(QStringLiteral("cboBoreStyle"))->currentIndex(), bore);
            Key(Qt::Key_Escape);
        });
        s.run();
        QVERIFY(bore >= 0);
        QCOMPARE(s.f.w().CurrentSaw.HasBore, kOff);
    }
};

VANTREL_QTEST_MAIN(KeyboardAloneTest)
#include "KeyboardAlone_qtest.moc"
