// Every window behaves as a desktop window does: the frames its windows are given, scrolling
// with the mouse wheel, and where help opens.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "editors/bore/frmBoreEd.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "editors/tooth/frmVariable.h"
#include "input/frmInputData.h"
#include "mainwindow/SawInfoPanel.h"
#include "powerwindows/frmGeneral.h"
#include "powerwindows/frmPower.h"
#include "powerwindows/frmPowerEst.h"
#include "printing/frmPrinter.h"
#include "widgets/frmCfg.h"
#include "widgets/frmHelp.h"
#include "support/QtTestMain.h"

#include <QFrame>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

using MakeWindow = std::function<std::unique_ptr<QWidget>(QWidget*)>;

template <typename W> MakeWindow Maker() {
    return [](QWidget* parent) { return std::unique_ptr<QWidget>(new W(parent)); };
}

} // namespace

Q_DECLARE_METATYPE(MakeWindow)

class DesktopWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Only the main window minimises and maximises; every other window has a title bar and a
    // close box and no other button, and says so to the window manager instead of leaving the
    // buttons to its defaults.
    void noWindowButTheMainOneMinimisesOrMaximises_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::newRow("printer") << Maker<frmPrinter>();
        QTest::newRow("printer and pages") << Maker<frmPrinterPage>();
        QTest::newRow("tooth editor") << Maker<frmToothEd>();
        QTest::newRow("bore editor") << Maker<frmBoreEd>();
        QTest::newRow("keyway editor") << Maker<frmKeywayEd>();
        QTest::newRow("pinhole editor") << Maker<frmPinholeEd>();
        QTest::newRow("slot editor") << Maker<frmSlotEd>();
        QTest::newRow("variable pitch") << Maker<frmVariable>();
        QTest::newRow("options") << Maker<frmCfg>();
        QTest::newRow("tabbed dialog") << Maker<frmInputData>();
        QTest::newRow("general information") << Maker<frmGeneral>();
        QTest::newRow("power requirements") << Maker<frmPower>();
        QTest::newRow("power estimates") << Maker<frmPowerEst>();
    }
    void noWindowButTheMainOneMinimisesOrMaximises() {
        QFETCH(MakeWindow, make);
        ViewerFixture f;
        const std::unique_ptr<QWidget> window = make(&f.w());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(window->isWindow());
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    }

    // The wheel scrolls the Saw Information panel wherever the pointer is over it, and the Power
    // Estimates table over its canvas, as their scroll bars would.
    void theWheelScrollsThePanelAndTheEstimates() {
        ViewerFixture f;
        frmViewer& w = f.w();
        EnterWholeSaw(w);
        QVERIFY(w.vscSawInfo->maximum() > 3);
        const int top = w.picSawData->y();
        Turn(*w.picSawData, -120);
        QVERIFY(w.vscSawInfo->value() > 0);
        QVERIFY(w.picSawData->y() < top);
        Turn(*w.PicSlide, 120);
        QCOMPARE(w.vscSawInfo->value(), 0);
        QCOMPARE(w.picSawData->y(), top);
        // Up at the top stays there.
        Turn(*w.picSawData, 120);
        QCOMPARE(w.vscSawInfo->value(), 0);

        frmPowerEst est(&w);
        QCOMPARE(est.CanvasTop(), 0);
        Turn(*est.picPowerEst, -120);
        QVERIFY(est.CanvasTop() < 0);
        for (int i = 0; i < 10; ++i)
            Turn(*est.picPowerEst, -120);
        QCOMPARE(est.vscPowerInfo->value(), est.vscPowerInfo->maximum());
    }

    // The tabbed dialog and the power windows have no help command: F1 there opens no help.
    void f1OpensNoHelp_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::newRow("tabbed dialog") << Maker<frmInputData>();
        QTest::newRow("power requirements") << Maker<frmPower>();
        QTest::newRow("power estimates") << Maker<frmPowerEst>();
    }
    void f1OpensNoHelp() {
        QFETCH(MakeWindow, make);
        ViewerFixture f;
        if (frmHelp* open = frmHelp::Instance())
            open->close();
        const std::unique_ptr<QWidget> window = make(&f.w());
        window->show();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCoreApplication::processEvents();
        frmHelp* help = frmHelp::Instance();
        QVERIFY(help == nullptr || !help->isVisible());
    }

    // The printer dialog's page choices stand on one line, and the variable-pitch window's rows
    // keep a margin from its edges.
    void dialogRowsStandClearOfTheirEdges() {
        ViewerFixture f;
        frmPrinterPage printer(&f.w());
        QCOMPARE(printer.optSawDrawing->y(), printer.optSawInfo->y());
        QVERIFY(printer.optSawDrawing->x() > printer.optSawInfo->geometry().right());
        frmVariable variable(&f.w());
        for (QWidget* w : variable.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden())
                continue;
            QVERIFY2(w->y() >= 4, qPrintable(w->objectName()));
            QVERIFY2(w->geometry().bottom() < variable.height() - 3, qPrintable(w->objectName()));
        }
    }

private:
    // One turn of the wheel over a widget (negative: towards the user, down the page).
    static void Turn(QWidget& over, int angle) {
        const QPointF at(over.width() / 2.0, over.height() / 2.0);
        QWheelEvent turn(at, over.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &turn);
    }
};

VANTREL_QTEST_MAIN(DesktopWindowsTest)
#include "DesktopWindows_qtest.moc"
