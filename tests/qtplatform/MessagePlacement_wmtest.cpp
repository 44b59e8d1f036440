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
