// The message boxes of the running program: a short message still shows its title whole, Enter
// answers a question with its default button, and every message stands over the window that is
// active when it is asked (a window manager on a virtual screen runs the same scenarios through
// the real windows: MessagePlacement_wmtest).
#include "platform/MessagePlacement.h"
#include "qtplatform/QtPlatform.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace vantrel;

class QtMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void aShortMessageKeepsItsTitleWhole_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("not a valid value") << "Vantrel"
                                           << "Not a valid value";
        QTest::newRow("no title") << ""
                                  << "Not a valid value";
        QTest::newRow("long title") << "Error OpenSawFile."
                                    << "Error Number = 53";
    }
    void aShortMessageKeepsItsTitleWhole() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        KeepTitleWhole(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QFont bold = box.font();
        bold.setBold(true);
        // The title beside room for the window buttons and the bar's icon and margins.
        const int needed = title.isEmpty() ? 0 : QFontMetrics(bold).horizontalAdvance(title) + 6 * 24;
        QVERIFY2(box.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(needed)));
        box.close();
    }

    // A reflex Enter answers a question with its default button: Yes for an ordinary question,
    // No for one whose Yes sends or writes what cannot be cut, with or without a Cancel.
    void enterAnswersTheDefaultButton_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no") << int(MsgButtons::YesNo) << int(MsgAnswer::Yes);
        QTest::newRow("yes/no, No the default") << int(MsgButtons::YesNoDefaultNo) << int(MsgAnswer::No);
        QTest::newRow("yes/no/cancel") << int(MsgButtons::YesNoCancel) << int(MsgAnswer::Yes);
        QTest::newRow("yes/no/cancel, No the default")
            << int(MsgButtons::YesNoCancelDefaultNo) << int(MsgAnswer::No);
    }
    void enterAnswersTheDefaultButton() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QtMessageService service;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start();
        const MsgAnswer a = service.show(QStringLiteral("Vantrel"), QStringLiteral("Send the saw anyway?"),
                                         MsgIcon::Warning, static_cast<MsgButtons>(buttons));
        QCOMPARE(int(a), answer);
    }

    // Every message and question is parented to the window active when it is asked and centred
    // on it: the main window, a modal dialog over it, or, when no window is active (the
    // activation has not come back yet), the window that was active last.
    void aMessageStandsOverTheWindowItIsAskedOver_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("the main window") << 0;
        QTest::newRow("a modal dialog over it") << 1;
        QTest::newRow("no window active") << 2;
        QTest::newRow("a window near the screen's corner") << 3;
    }
    void aMessageStandsOverTheWindowItIsAskedOver() {
        QFETCH(int, row);
        QtMessageService service;
        QWidget main;
        main.setWindowTitle(QStringLiteral("Vantrel"));
        main.setGeometry(row == 3 ? QRect(0, 0, 260, 160) : QRect(100, 80, 560, 400));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog dialog(&main);
        QWidget* over = &main;
        if (row == 1) {
            dialog.setGeometry(380, 300, 300, 200);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            over = &dialog;
        }
        if (row == 2)
            QApplication::setActiveWindow(nullptr);
        QPointer<QWidget> parent;
        QRect frame;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            parent = box->parentWidget();
            frame = box->frameGeometry();
            box->reject();
        });
        poll.start();
        service.show(QStringLiteral("Vantrel"), QStringLiteral("Not a valid equation!"), MsgIcon::None,
                     MsgButtons::Ok);
        QCOMPARE(parent.data(), over);
        const QRect screen = over->screen()->availableGeometry();
        const QPoint want = CentredOver(over->frameGeometry(), frame.size(), screen);
        QVERIFY2((frame.topLeft() - want).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box at %1,%2, wanted at %3,%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(want.x())
                                .arg(want.y())));
        QVERIFY(screen.contains(frame) || frame.width() > screen.width());
        if (row != 3)
            QVERIFY((frame.center() - over->frameGeometry().center()).manhattanLength() <= 2);
    }
};

VANTREL_QTEST_MAIN(QtMessagesTest)
#include "QtMessages_qtest.moc"
