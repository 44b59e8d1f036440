// Messages and questions under a real window manager on a virtual screen, through the real
// windows and the real message service: each stands over the window active when it is asked,
// its centre within that window. Run by tools/with_window_manager.sh (ctest does, when a window
// manager and a virtual screen are installed), or by hand on any X display:
//   QT_QPA_PLATFORM=xcb MessagePlacement_wmtest
#include "../mainwindow/ViewerFixture.h"
#include "../mainwindow/ViewerSaws.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "qtplatform/QtPlatform.h"
#include "support/WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Where a box stood and over what.
struct Seen {
    bool shown = false;
    QWidget* parent = nullptr;
    QRect box;
    QString text;
};

// Looks for the message box the next action brings, waits until the window manager has placed
// it, notes where it stands and closes it; any further box the same action brings (a second
// message after the first) is closed in turn, so no box is left waiting for an answer.
class BoxWatch : public QObject {
public:
    Seen seen;
    BoxWatch() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                ticks_ = 0;
                return;
            }
            // The window manager frames and places the box after it maps it.
            if (++ticks_ < 15)
                return;
            ticks_ = 0;
            if (!seen.shown)
                seen = {true, box->parentWidget() ? box->parentWidget()->window() : nullptr,
                        box->frameGeometry(), box->text()};
            box->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
    int ticks_ = 0;
};

// The box stood over `window`: parented to it, its centre within the window's frame.
void StoodOver(const Seen& seen, QWidget* window, const char* what) {
    QVERIFY2(seen.shown, what);
    const QRect frame = window->frameGeometry();
    const QByteArray where = QByteArray(what) + ": \"" + seen.text.left(40).toLatin1() + "\" at " +
                             QByteArray::number(seen.box.x()) + "," + QByteArray::number(seen.box.y()) + " " +
                             QByteArray::number(seen.box.width()) + "x" + QByteArray::number(seen.box.height()) +
                             ", window " + QByteArray::number(frame.x()) + "," + QByteArray::number(frame.y()) +
                             " " + QByteArray::number(frame.width()) + "x" + QByteArray::number(frame.height());
    QVERIFY2(seen.parent == window, where.constData());
    QVERIFY2(frame.contains(seen.box.center()), where.constData());
}

// The main window off the screen's centre, with the real message service.
struct Placed {
    ViewerFixture f;
    QtMessageService messages;
    Placed() : f([](MemorySettingsStore&) {}, QSize(760, 560)) {
        platform().setMessages(&messages);
        f.w().move(40, 60);
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w()));
        QTest::qWait(200);
    }
    frmViewer& w() { return f.w(); }
};

// A platform without file dialogs of its own: Qt's own come up.
class OwnDialogsOnly final : public DesktopFileDialogs {
public:
    bool offered() const override { return false; }
    std::optional<QString> chooseOpen(QWidget*, const FileChoice&) override { return std::nullopt; }
    std::optional<QString> chooseSave(QWidget*, const FileChoice&) override { return std::nullopt; }
};

void TypeEnter(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class MessagePlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with a window manager (tools/with_window_manager.sh)");
    }

    // The save question of New over the main window.
    void theSaveQuestionStandsOverTheMainWindow() {
        Placed p;
        p.w().SetSawChanged(true);
        BoxWatch watch;
        p.w().action(QStringLiteral("mnuItemNew"))->trigger();
        StoodOver(watch.seen, &p.w(), "save question");
    }

    // "Not a valid equation!" over the tooth editor, whose Send then says why it refuses.
    void theToothEditorsMessagesStandOverIt() {
        Placed p;
        Settings().ToothShapeDialog = false;
        Seen bad;
        Seen refusal;
        WhenShown<frmToothEd> inEditor([&](frmToothEd& ed) {
            {
                BoxWatch watch;
                TypeEnter(ed.findChild<QLineEdit*>(QStringLiteral("txtHook")), QStringLiteral("(("));
                bad = watch.seen;
            }
            {
                BoxWatch watch;
                ed.action(QStringLiteral("mnuItemSend"))->trigger();
                refusal = watch.seen;
            }
            StoodOver(bad, &ed, "bad equation");
            StoodOver(refusal, &ed, "send refused");
            ed.reject();
        });
        p.w().action(QStringLiteral("mnuItemToothShape"))->trigger();
        QVERIFY(inEditor.seen);
    }

    // "Only up to 12 slots allowed" over the slot editor.
    void theSlotEditorsLimitStandsOverIt() {
        Placed p;
        Settings().SlotDialog = false;
        SawData saw = WholeSaw();
        saw.GulletDepth = 0.6;
        TransferInputToViewer(saw);
        WhenShown<frmSlotEd> inEditor([&](frmSlotEd& ed) {
            BoxWatch watch;
            TypeEnter(ed.Set(0).txtNumber, QStringLiteral("13"));
            StoodOver(watch.seen, &ed, "slot count");
            ed.reject();
        });
        p.w().action(QStringLiteral("mnuItemSlots"))->trigger();
        QVERIFY(inEditor.seen);
    }

    // Save Saw As onto a file that is there, in Qt's own dialog: Enter in the dialog, Enter to
    // the question over it (Yes). The file is replaced, and the keyboard is back in the main
    // window as the window manager has it: Alt+F opens the File menu. Three times over: a window
    // manager that leaves the activation with the closed question does not do so every time.
    void afterTheReplaceQuestionTheKeyboardIsBackInTheMainWindow() {
        Placed p;
        OwnDialogsOnly none;
        QtFileChooser chooser(&none);
        platform().setFiles(&chooser);
        const QString folder = p.f.folder.path() + QLatin1Char('/');
        for (int round = 1; round <= 3; ++round) {
            const QString existing = folder + QStringLiteral("existing.saw");
            {
                QFile old(existing);
                QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
                old.write("an older file");
            }
            Settings().CurrentSawDir = folder;
            Settings().CurrentSawFile = QStringLiteral("existing.saw");
            int dialogs = 0;
            int questions = 0;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible() || !modal->isActiveWindow())
                    return;
                QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
                if (qobject_cast<QMessageBox*>(modal) != nullptr && questions == 0) {
                    ++questions;
                    QTimer::singleShot(0, modal, [keys] { QTest::keyClick(keys, Qt::Key_Return); });
                } else if (qobject_cast<QFileDialog*>(modal) != nullptr && dialogs == 0) {
                    ++dialogs;
                    QTimer::singleShot(0, modal, [keys] { QTest::keyClick(keys, Qt::Key_Return); });
                }
            });
            poll.start();
            p.w().action(QStringLiteral("mnuItemSaveAs"))->trigger();
            poll.stop();
            QCOMPARE(dialogs, 1);
            QCOMPARE(questions, 1);
            QVERIFY(QFileInfo(existing).size() > 100);
            const QByteArray where = "round " + QByteArray::number(round);
            QTRY_VERIFY2_WITH_TIMEOUT(QGuiApplication::focusWindow() == p.w().windowHandle(), where.constData(),
                                      3000);
            QCOMPARE(QApplication::activeWindow(), &p.w());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY2(p.w().mnuFile->isVisible(), where.constData());
            p.w().mnuFile->close();
        }
    }

    // The outline question of the export over the main window.
    void theOutlineQuestionStandsOverTheMainWindow() {
        Placed p;
        SawData saw = WholeSaw();
        // Slots whose width was never entered: their sides drawn on each other.
        saw.SlotSet[0].Width = 0;
        TransferInputToViewer(saw);
        p.f.fakes.files.answers.push_back(p.f.Path(QStringLiteral("open")));
        BoxWatch watch;
        p.w().mnuItemExport_Click();
        StoodOver(watch.seen, &p.w(), "outline question");
    }
};

QTEST_MAIN(MessagePlacementTest)
#include "MessagePlacement_wmtest.moc"
