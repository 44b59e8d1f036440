// The Power Estimates window: the example table line by line at its places on the canvas,
// the heading, the scrolling, and that it hands nothing back.
#include "powerwindows/frmPowerEst.h"

#include "document/Handover.h"
#include "document/Settings.h"
#include "power/PowerTable.h"
#include "support/Fakes.h"
#include "support/PowerExample.h"
#include "support/QtTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Sets the shared display places to 3 and builds the power table from the saw and the percent. It
// then hands the table, with the percent cut to int16, to a fresh dialog and shows it.
struct EstimateWindow {
    FakePlatform fakes;
    std::unique_ptr<frmPowerEst> dlg;

    EstimateWindow(const SawData& saw, double percent) {
        // Three places give values such as " 0.750" and " 13.143".
        Settings().DisplayPlaces = 3;
        PowerTable table;
        bool built = BuildPowerTable(saw, table, percent);
        QVERIFY(built);
        dlg = std::make_unique<frmPowerEst>();
        TransferPowerEstimates(table, static_cast<std::int16_t>(percent), *dlg);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }

    // The text drawn at a place of the canvas, in twips.
    QString at(int x, int y) const {
        // Returns the first text found at exactly that place. "(nothing)" marks an empty place, so
        // a failed compare says so.
        for (const PowerCanvas::Text& t : dlg->picPowerEst->texts())
            if (t.x == x && t.y == y)
                return t.text;
        return QStringLiteral("(nothing)");
    }
};

} // namespace

class FrmPowerEstTest : public QObject {
    Q_OBJECT
private slots:
    // Lines are 240 twips apart. The left column puts labels at x 200 and values at x 2200; the
    // right column uses x 4100 and x 6100. Changed values end in "   *". With 10 percent, set 1
    // raises the feed from 200 to 220 and the teeth from 60 to 66.
    void theExampleTableLineByLine() {
        EstimateWindow f(PowerExampleSaw(), 10);
        frmPowerEst& w = *f.dlg;
        QCOMPARE(w.windowTitle(), QStringLiteral("Power Estimates"));
        QCOMPARE(w.lblHeading->text(),
                 QStringLiteral("Power estimates based on increasing feedrate by 10 percent."));
        QCOMPARE(w.lblNote->text(),
                 QStringLiteral("Note: Changes have an asterisk * displayed beside the value."));
        QVERIFY(w.cmdPrint->isEnabled());

        // Set 0 in the left column: title at line 1 (y 240), values from line 2 (y 480).
        QCOMPARE(f.at(200, 240), QStringLiteral("Current Power Requirements"));
        const char* labels[] = {"Diameter:",
                                "Number of Teeth:",
                                "Plate Thickness:",
                                "Tip Kerf:",
                                "RPM's:",
                                "Rim Speed:",
                                "Depth of Cut:",
                                "Feed Rate:",
                                "Type of Wood:",
                                "Bite:",
                                "Area Below Tip (Required):",
                                "Gullet Area:",
                                "Horsepower:"};
        // The species is drawn in its padded field, 7 letters and 23 blanks, after the leading
        // blank.
        const QString set0[] = {
            " 24",    " 60",    " .125",
            " .1875", " 3600",  " 22619",
            " 2",     " 200",   QStringLiteral(" Redwood") + QString(23, QLatin1Char(' ')),
            " 0.011", " 0.022", " 0.750",
            " 13.143"};
        // Each set has 13 lines, so value i of set 0 sits at y 480 + 240·i.
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(f.at(200, 480 + 240 * i), QString::fromLatin1(labels[i]));
            QCOMPARE(f.at(2200, 480 + 240 * i), set0[i]);
        }
        // Set 1 below it, from line 17 (y 4080).
        QCOMPARE(f.at(200, 4080), QStringLiteral("Power Estimate # 1"));
        const QString set1[] = {
            " 24",        " 66   *",  " .125",
            " .1875",     " 3600",    " 22619",
            " 2",         " 220   *", QStringLiteral(" Redwood") + QString(23, QLatin1Char(' ')),
            " 0.011",     " 0.022",   " 0.750",
            " 14.458   *"};
        for (int i = 0; i < 13; ++i)
            QCOMPARE(f.at(2200, 4320 + 240 * i), set1[i]);
        // Sets 2 and 3 in the right column, set 2 level with set 0.
        QCOMPARE(f.at(4100, 240), QStringLiteral("Power Estimate # 2"));
        // In set 2, value i sits at 240 + (i+1)·240. So 5·240 is the RPM line and 6·240 is the rim
        // speed; both are changed.
        QCOMPARE(f.at(6100, 240 + 5 * 240), QStringLiteral(" 3961   *"));
        QCOMPARE(f.at(6100, 240 + 6 * 240), QStringLiteral(" 24888   *"));
        QCOMPARE(f.at(6100, 240 + 13 * 240), QStringLiteral(" 14.461   *"));
        QCOMPARE(f.at(4100, 4080), QStringLiteral("Power Estimate # 3"));
        QCOMPARE(f.at(6100, 4080 + 10 * 240), QStringLiteral(" 0.012   *"));
        QCOMPARE(f.at(6100, 4080 + 11 * 240), QStringLiteral(" 0.024   *"));
        QCOMPARE(f.at(6100, 4080 + 12 * 240), QStringLiteral(" 0.752   *"));
        QCOMPARE(f.at(6100, 7200), QStringLiteral(" 14.518   *"));
        QCOMPARE(f.at(4100, 7200), QStringLiteral("Horsepower:"));
        // Nothing of set 0 is marked.
        for (const PowerCanvas::Text& t : w.picPowerEst->texts())
            if (t.x == 2200 && t.y < 4000)
                QVERIFY2(!t.text.contains(QLatin1Char('*')), qPrintable(t.text));
    }

    // The dialog keeps the percent it was handed and writes it into the heading.
    void aSmallPercentInTheHeading() {
        EstimateWindow f(PowerExampleSaw(), 5);
        QCOMPARE(f.dlg->lblHeading->text(),
                 QStringLiteral("Power estimates based on increasing feedrate by 5 percent."));
        QCOMPARE(f.dlg->percent(), std::int16_t(5));
    }

    // With a feed of 2000, every line of set 2 reads " N/A", while set 1 still shows its marked
    // count of teeth.
    void anUnreachableShaftSpeedIsNotAvailable() {
        SawData s = PowerExampleSaw();
        s.General.FeedRate = 2000;
        EstimateWindow f(s, 10);
        QCOMPARE(f.at(4100, 240), QStringLiteral("Power Estimate # 2"));
        for (int i = 0; i < 13; ++i)
            QCOMPARE(f.at(6100, 480 + 240 * i), QStringLiteral(" N/A"));
        QCOMPARE(f.at(2200, 4320 + 240), QStringLiteral(" 660   *"));
    }

    // CanvasTop is in twips. The picture's y is that value divided by 15, so -2880 twips is -192
    // pixels. One page step up moves the canvas back by 960 twips.
    void theScrollBarMovesTheCanvas() {
        EstimateWindow f(PowerExampleSaw(), 10);
        frmPowerEst& w = *f.dlg;
        QCOMPARE(w.CanvasTop(), 0);
        w.vscPowerInfo->setValue(w.vscPowerInfo->maximum());
        QCOMPARE(w.CanvasTop(), -2880);
        QCOMPARE(w.picPowerEst->y(), -2880 / 15);
        w.vscPowerInfo->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(w.CanvasTop(), -1920);
        w.vscPowerInfo->setValue(0);
        QCOMPARE(w.picPowerEst->y(), 0);
    }

    // PowerRows is shared state. Showing the estimates and pressing OK leaves it as it was, and
    // its fifth row stays a default PowerRow.
    void okLeavesTheSharedTableAsItWas() {
        EstimateWindow f(PowerExampleSaw(), 10);
        const auto before = PowerRows;
        QTest::mouseClick(f.dlg->cmdOK, Qt::LeftButton);
        QCOMPARE(f.dlg->result(), int(QDialog::Accepted));
        QVERIFY(PowerRows == before);
        QCOMPARE(PowerRows[4], PowerRow{});
    }
};

VANTREL_QTEST_MAIN(FrmPowerEstTest)
#include "frmPowerEst_qtest.moc"
