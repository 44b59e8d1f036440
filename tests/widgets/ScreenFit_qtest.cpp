// Windows cut down to the screen: a window that fits only moves inside the usable area; a larger
// one scrolls its controls in the room there is; a window with a layout is only moved.
#include "widgets/ScreenFit.h"
#include "support/QtTestMain.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

// Each row sizes a dialog and puts it somewhere on a 640 x 360 screen whose frame adds 2 pixels
// left, right and below and 24 above. FitWindowOnScreen must then bring the whole frame onto the
// screen, and report whether it had to put the controls into a scroll area.
class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void windowsKeepTheirWholeFrameOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("layout");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits where it is") << QSize(300, 200) << QPoint(100, 50) << false << false;
        QTest::newRow("fits, above the top") << QSize(300, 200) << QPoint(100, -40) << false << false;
        QTest::newRow("fits, past the right") << QSize(300, 200) << QPoint(500, 50) << false << false;
        // 480 high plus 26 of frame is 506 rows, more than the 360 there are, so the controls must
        // scroll. Starting at -54, the window must also come down.
        QTest::newRow("too tall") << QSize(546, 480) << QPoint(48, -54) << false << true;
        // 700 wide plus 4 of frame is 704 columns, more than 640; starting at -30, the window must
        // also move right.
        QTest::newRow("too wide") << QSize(700, 200) << QPoint(-30, 50) << false << true;
        // The same place as the second row, but with a layout: the window is only moved and
        // nothing is put in a scroll area.
        QTest::newRow("laid out, above the top") << QSize(300, 200) << QPoint(100, -40) << true << false;
    }
    void windowsKeepTheirWholeFrameOnTheScreen() {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(bool, layout);
        QFETCH(bool, scrolls);
        const QRect screen(0, 0, 640, 360);
        const QMargins frame(2, 24, 2, 2);
        QDialog window;
        // Several controls, one of them hidden, the last one OK in the bottom right corner.
        QList<QPushButton*> controls;
        for (int i = 0; i < 4; ++i)
            controls << new QPushButton(QStringLiteral("Button %1").arg(i), &window);
        controls[1]->hide();
        QPushButton* ok = controls.back();
        if (layout) {
            auto* box = new QVBoxLayout(&window);
            for (QPushButton* b : controls)
                box->addWidget(b);
        } else {
            // With no layout the buttons get fixed places, so their geometry can be checked after
            // a move into a scroll area. The top three are 30 apart from y 10, and OK sits 90 from
            // the right and 30 from the bottom.
            for (int i = 0; i < 3; ++i)
                controls[i]->setGeometry(10, 10 + 30 * i, 80, 25);
            ok->setGeometry(size.width() - 90, size.height() - 30, 80, 25);
        }
        // A fixed size keeps the window from growing or shrinking on its own, so any change in
        // size comes from FitWindowOnScreen.
        window.setFixedSize(size);
        window.move(at);
        // True only when a scroll area was made, so the answer must match the row's scrolls
        // column.
        QCOMPARE(FitWindowOnScreen(window, screen, frame), scrolls);
        // The outer rectangle adds the frame to the size: 2 + 2 wide and 24 + 2 tall, so 300 x 200
        // at 100,-40 is 304 x 226 from 100,-40 before the fit.
        const QRect outer(window.pos(), window.size() + QSize(4, 26));
        QVERIFY2(screen.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(outer.x())
                                                       .arg(outer.y())
                                                       .arg(outer.width())
                                                       .arg(outer.height())));
        auto* scroll = window.findChild<QScrollArea*>();
        QCOMPARE(scroll != nullptr, scrolls);
        if (scrolls) {
            // The controls keep their places on a page of the window's size.
            QCOMPARE(scroll->widget()->size(), size);
            for (const QPushButton* b : controls)
                QCOMPARE(b->parentWidget(), scroll->widget());
            QCOMPARE(ok->geometry(), QRect(size.width() - 90, size.height() - 30, 80, 25));
            // The third button was placed at y 10 + 30 * 2 = 70.
            QCOMPARE(controls[2]->geometry(), QRect(10, 70, 80, 25));
            // Moving the controls onto the page keeps a hidden control hidden and a shown one
            // shown.
            QVERIFY(controls[1]->isHidden());
            QVERIFY(!controls[0]->isHidden());
            // The scroll area fills the window, which may now be smaller than the page.
            QCOMPARE(scroll->geometry(), window.rect());
        } else if (!layout) {
            // A window that only moved keeps the size it was fixed at.
            QCOMPARE(window.size(), size);
        }
        // Once a window.
        QVERIFY(!FitWindowOnScreen(window, screen, frame));
    }
};

VANTREL_QTEST_MAIN(ScreenFitTest)
#include "ScreenFit_qtest.moc"
