// The Power Requirements window: what it shows on opening, how each entry box stores and
// recomputes, the species list, the percent box, View Results, OK and Cancel.
#include "powerwindows/frmPower.h"
#include "powerwindows/frmPowerEst.h"

#include "powerwindows/PowerWindowFixture.h"
#include "support/ComboFit.h"
#include "support/PowerExample.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The worked example's saw as the main window hands it over: before the power is computed.
SawData ExampleSaw() {
    // Marks tooth and general data as present and sets the actual area below the tip. It clears
    // the horsepower, so the " 13.143" seen on opening comes from the window's own computation.
    SawData s = PowerExampleSaw();
    s.HasTooth = kOn;
    s.HasGeneral = kOn;
    s.AreaBelowTipActual = 0.5;
    s.General.HorsePower = 0;
    return s;
}

// Opens frmPower over a copy of the given saw through TransferToPowerEditor. When no saw is given,
// it uses ExampleSaw.
struct PowerWindow : OpenWindow<frmPower> {
    explicit PowerWindow(const SawData& saw = ExampleSaw()) : OpenWindow(saw, TransferToPowerEditor) {}

    // Types a text into an entry box from scratch.
    void type(QLineEdit* box, const QString& text) {
        // Unlike the General editor's helper, this one does not press Backspace. The first typed
        // key replaces the selection, but an empty text leaves the old value selected, which is
        // why clearingTheFeedEmptiesItsResults presses Backspace itself.
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

class FrmPowerTest : public QObject {
    Q_OBJECT
private slots:
    // Every species name reads whole in the wood list; its frame and the frames beside it stand
    // clear of each other inside the window.
    void theWoodListShowsEveryNameWhole() {
        // Both helpers return an empty text on success and a description of the fault otherwise,
        // so the message names the problem.
        PowerWindow f;
        frmPower& w = f.w();
        QVERIFY2(CutComboEntry(*w.cboSpecificEnergy).isEmpty(),
                 qPrintable(CutComboEntry(*w.cboSpecificEnergy)));
        QVERIFY2(ComboOverlap(*w.cboSpecificEnergy).isEmpty(),
                 qPrintable(ComboOverlap(*w.cboSpecificEnergy)));
        // Every direct child must lie inside the window and must not intersect any other direct
        // child.
        const QList<QWidget*> parts = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : parts) {
            QVERIFY2(w.rect().contains(a->geometry()), qPrintable(a->objectName() + " leaves the window"));
            for (const QWidget* b : parts)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " covers " + b->objectName()));
        }
    }

    void openingShowsTheSawAndWhatFollows() {
        PowerWindow f;
        frmPower& w = f.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("Power Requirements"));
        // Centred on the usable screen (the fake's is 1600 x 1000 pixels).
        QCOMPARE(w.pos(), QPoint(800 - w.width() / 2, 500 - w.height() / 2));
        QCOMPARE(w.txtHPSawOD->text(), QStringLiteral(" 24"));
        QCOMPARE(w.txtHPNumTeeth->text(), QStringLiteral(" 60"));
        QCOMPARE(w.txtHPPlateThick->text(), QStringLiteral(" .125"));
        QCOMPARE(w.txtHPToothWidth->text(), QStringLiteral(" .1875"));
        QCOMPARE(w.txtHPGulletArea->text(), QStringLiteral(" 0.750"));
        QCOMPARE(w.txtAreaBelowTip->text(), QStringLiteral(" 0.500"));
        QCOMPARE(w.txtRPMs->text(), QStringLiteral(" 3600"));
        QCOMPARE(w.txtMaxDepth->text(), QStringLiteral(" 2"));
        QCOMPARE(w.txtFeedRate->text(), QStringLiteral(" 200"));
        QCOMPARE(w.txtBite->text(), QStringLiteral(" .01111"));
        QCOMPARE(w.cboSpecificEnergy->currentText(), QStringLiteral("Redwood"));
        QCOMPARE(w.txtToothPitch->text(), QStringLiteral(" 1.257"));
        QCOMPARE(w.txtRimSpeed->text(), QStringLiteral(" 22619"));
        QCOMPARE(w.txtSideClearance->text(), QStringLiteral(" .03125"));
        QCOMPARE(w.txtAreaBelow->text(), QStringLiteral(" 0.022"));
        QCOMPARE(w.txtHorsePower->text(), QStringLiteral(" 13.143"));
        // The stored results keep five places, while the boxes show three: 13.14348 shows as "
        // 13.143".
        QCOMPARE(w.saw().General.HorsePower, 13.14348);
        QCOMPARE(w.saw().AreaBelowTipRequired, 0.02222);
        // Every box but the three entries is locked, and the window opens in the first one.
        QVERIFY(w.txtHPSawOD->isReadOnly() && w.txtHorsePower->isReadOnly() && w.txtAreaBelow->isReadOnly());
        QVERIFY(!w.txtRPMs->isReadOnly() && !w.txtMaxDepth->isReadOnly() && !w.txtFeedRate->isReadOnly());
        QVERIFY(w.cmdPrint->isEnabled());
    }

    // Without speed, depth and feed, every result box that depends on them opens empty. The tooth
    // pitch and side clearance still show, since they do not depend on those values.
    void aSawWithoutCuttingDataOpensWithEmptyResults() {
        SawData s = ExampleSaw();
        s.General.RPM = 0;
        s.General.MaxDepthOfCut = 0;
        s.General.FeedRate = 0;
        s.Bite = 0;
        PowerWindow f(s);
        frmPower& w = f.w();
        for (QLineEdit* box : {w.txtRPMs, w.txtMaxDepth, w.txtFeedRate, w.txtBite, w.txtAreaBelow,
                               w.txtHorsePower, w.txtRimSpeed})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(w.txtToothPitch->text(), QStringLiteral(" 1.257"));
        QCOMPARE(w.txtSideClearance->text(), QStringLiteral(" .03125"));
    }

    // Columns: the typed text, Enter or leaving, the stored RPM, and the bite and rim speed texts
    // afterwards. "3,000", "3000.5" and "3000 rpm" all store 3000. Zero or no number stores 0 and
    // empties the results. As the rows show, the bite grows as the speed falls: 0.01111 × 3600 /
    // 3000 ≈ " .01333".
    void theShaftSpeedBoxStoresAndRecomputes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("rpm");
        QTest::addColumn<QString>("bite");
        QTest::addColumn<QString>("rim");
        QTest::newRow("Enter") << "3000" << true << 3000 << " .01333"
                               << " 18850";
        QTest::newRow("leaving") << "3000" << false << 3000 << " .01333"
                                 << " 18850";
        QTest::newRow("grouped") << "3,000" << true << 3000 << " .01333"
                                 << " 18850";
        QTest::newRow("half to even") << "3000.5" << true << 3000 << " .01333"
                                      << " 18850";
        QTest::newRow("leading number") << "3000 rpm" << true << 3000 << " .01333"
                                        << " 18850";
        QTest::newRow("zero") << "0" << true << 0 << ""
                              << "";
        QTest::newRow("not a number") << "abc" << true << 0 << ""
                                      << "";
        // Beyond 32 bits: the speed stays as it was.
        QTest::newRow("too big") << "99999999999" << true << 3600 << " .01111"
                                 << " 22619";
    }
    void theShaftSpeedBoxStoresAndRecomputes() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(int, rpm);
        QFETCH(QString, bite);
        QFETCH(QString, rim);
        PowerWindow f;
        frmPower& w = f.w();
        f.type(w.txtRPMs, typed);
        if (enter) {
            QTest::keyClick(w.txtRPMs, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w.txtMaxDepth);
        } else {
            // Giving the OK button the focus is the "leaving" path; the button is not clicked.
            w.cmdOK->setFocus(Qt::MouseFocusReason); // any other control
        }
        QCOMPARE(w.saw().General.RPM, rpm);
        QCOMPARE(w.txtBite->text(), bite);
        QCOMPARE(w.txtRimSpeed->text(), rim);
        // A speed of 0 also empties its own box and the horsepower box, and stores a horsepower of
        // 0.
        if (rpm == 0) {
            QVERIFY(w.txtRPMs->text().isEmpty());
            QVERIFY(w.txtHorsePower->text().isEmpty());
            QCOMPARE(w.saw().General.HorsePower, 0.0);
        }
        QVERIFY(w.isVisible());
    }

    void anUntouchedBoxKeepsEveryDigit() {
        SawData s = ExampleSaw();
        // The feed is 66.666…, more digits than the box shows.
        s.General.FeedRate = 200.0 / 3.0; // more digits than the box shows
        PowerWindow f(s);
        frmPower& w = f.w();
        w.txtFeedRate->setFocus(Qt::TabFocusReason);
        // Enter on an unchanged box keeps the stored value rather than re-reading the rounded
        // text. The bite is then worked out from 66.67.
        QTest::keyClick(w.txtFeedRate, Qt::Key_Return);
        QCOMPARE(w.saw().General.FeedRate, 200.0 / 3.0);
        QCOMPARE(w.txtBite->text(), QStringLiteral(" .0037"));
    }

    void clearingTheFeedEmptiesItsResults() {
        PowerWindow f;
        frmPower& w = f.w();
        // The empty text leaves the old feed selected, so the Backspace below is what clears it.
        f.type(w.txtFeedRate, QString());
        QTest::keyClick(w.txtFeedRate, Qt::Key_Backspace);
        QTest::keyClick(w.txtFeedRate, Qt::Key_Return);
        // Enter on the feed moves the focus to the species list.
        QCOMPARE(QApplication::focusWidget(), w.cboSpecificEnergy);
        QCOMPARE(w.saw().General.FeedRate, 0.0);
        for (QLineEdit* box : {w.txtFeedRate, w.txtBite, w.txtAreaBelow, w.txtHorsePower})
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        // Clearing the feed zeroes the stored bite and required area as well as emptying their
        // boxes.
        QCOMPARE(w.saw().Bite, 0.0);
        QCOMPARE(w.saw().AreaBelowTipRequired, 0.0);
    }

    // Doubling the depth from 2 to 4 doubles the required area, from 0.02222 to 0.04444, and about
    // doubles the power, from 13.143 to 27.405.
    void aDeeperCutRaisesTheAreaAndThePower() {
        PowerWindow f;
        frmPower& w = f.w();
        f.type(w.txtMaxDepth, QStringLiteral("4"));
        QTest::keyClick(w.txtMaxDepth, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtFeedRate);
        QCOMPARE(w.saw().General.MaxDepthOfCut, 4.0);
        QCOMPARE(w.txtMaxDepth->text(), QStringLiteral("4")); // left as typed
        QCOMPARE(w.saw().AreaBelowTipRequired, 0.04444);
        QCOMPARE(w.txtAreaBelow->text(), QStringLiteral(" 0.044"));
        // 60 x (0.04444 / 0.3) x 3600 x 0.54444 x 0.836 x 0.54545 x 1.15 x 0.003, rounded.
        QCOMPARE(w.saw().General.HorsePower, 27.40544);
        QCOMPARE(w.txtHorsePower->text(), QStringLiteral(" 27.405"));
    }

    void theEnterChainOfTheEntries() {
        PowerWindow f;
        frmPower& w = f.w();
        w.txtRPMs->setFocus(Qt::TabFocusReason);
        // Key_Enter, the keypad key, works as Return does.
        QTest::keyClick(w.txtRPMs, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), w.txtMaxDepth);
        QTest::keyClick(w.txtMaxDepth, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtFeedRate);
        QTest::keyClick(w.txtFeedRate, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cboSpecificEnergy);
        // Return on the species list wraps the focus back to the RPM box.
        QTest::keyClick(w.cboSpecificEnergy, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtRPMs);
        // Re-reading the unchanged boxes changes nothing.
        QCOMPARE(w.saw().General.HorsePower, 13.14348);
        QVERIFY(w.isVisible());
    }

    // Tab walks the fourteen boxes of the feed and speed frame from the top, then OK, Cancel,
    // the two areas, View, Print and the percent, and round to the first box again; Shift+Tab
    // walks the same round backwards. The window opens in the first box.
    void tabWalksTheWindowsOwnOrder() {
        PowerWindow f;
        frmPower& w = f.w();
        const QList<QWidget*> order{
            w.txtHPSawOD,  w.txtHPNumTeeth, w.txtHPPlateThick,   w.txtHPToothWidth,  w.txtHPGulletArea,
            w.txtRPMs,     w.txtRimSpeed,   w.txtMaxDepth,       w.txtFeedRate,      w.txtBite,
            w.cboSpecificEnergy, w.txtHorsePower, w.txtToothPitch, w.txtSideClearance, w.cmdOK,
            w.cmdCancel,   w.txtAreaBelow,  w.txtAreaBelowTip,   w.cmdView,          w.cmdPrint,
            w.cboPercent};
        QCOMPARE(QApplication::focusWidget(), w.txtHPSawOD);
        // The control the focus stands for: the percent list for its own line edit.
        auto at = [&w] {
            QWidget* focus = QApplication::focusWidget();
            return focus == w.cboPercent->lineEdit() ? w.cboPercent : focus;
        };
        auto name = [](const QWidget* c) { return c != nullptr ? c->objectName() : QStringLiteral("nothing"); };
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const bool forward = key == Qt::Key_Tab;
            for (int step = 1; step <= order.size(); ++step) {
                const qsizetype n = order.size();
                // Forward, step s expects order[s mod n]. Backward, it expects order[(n − s mod n)
                // mod n]: with n = 21, step 1 gives 20 (the percent list) and step 21 gives 0 (the
                // first box).
                const QWidget* expected = order[forward ? step % n : (n - step % n) % n];
                QTest::keyClick(QApplication::focusWidget(), key);
                QVERIFY2(at() == expected, qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                                          .arg(forward ? "Tab" : "Shift+Tab")
                                                          .arg(step)
                                                          .arg(name(at()), name(expected))));
            }
            QCOMPARE(at(), w.txtHPSawOD);
        }
    }

    // Headers and the blank separator store their text padded and leave a horsepower of 0.
    // "Cypress " is chosen with its trailing blank and gives 14.527.
    void choosingASpecies_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("power");
        QTest::newRow("header") << "Softwoods:" << 0.0;
        QTest::newRow("other header") << "Hardwoods:" << 0.0;
        QTest::newRow("separator") << "" << 0.0;
        QTest::newRow("Cypress") << "Cypress " << 14.527;
    }
    void choosingASpecies() {
        QFETCH(QString, entry);
        QFETCH(double, power);
        PowerWindow f;
        frmPower& w = f.w();
        w.SelectSpecies(w.cboSpecificEnergy->findText(entry));
        // The species text is stored padded with blanks to 30 characters.
        QCOMPARE(QString::fromLatin1(w.saw().General.WoodType.str()), entry.leftJustified(30));
        QCOMPARE(w.saw().General.HorsePower, power);
        QCOMPARE(w.txtHorsePower->text().isEmpty(), power == 0.0);
    }

    // Trailing blanks are ignored when matching, so "Cypress" finds the list's "Cypress " at entry
    // 5. A name of only blanks selects entry 27. Names not in the list select nothing.
    void theStoredSpeciesSelectsItsEntry_data() {
        QTest::addColumn<QString>("wood");
        QTest::addColumn<int>("selected");
        QTest::newRow("trailing blank in the list") << "Cypress" << 5;
        QTest::newRow("padded") << "Cypress                       " << 5;
        QTest::newRow("blanks") << "   " << 27;
        QTest::newRow("not listed") << "Oak (Southern Red)" << -1;
        QTest::newRow("unknown") << "Balsa" << -1;
    }
    void theStoredSpeciesSelectsItsEntry() {
        QFETCH(QString, wood);
        QFETCH(int, selected);
        SawData s = ExampleSaw();
        s.General.WoodType = wood.toStdString();
        PowerWindow f(s);
        QCOMPARE(f.w().cboSpecificEnergy->currentIndex(), selected);
        // Except for Cypress, the horsepower box is empty, though an Oak name may still show a
        // power.
        if (selected != 5)
            QVERIFY(f.w().txtHorsePower->text().isEmpty() || wood.startsWith(QLatin1String("Oak")));
    }

    // A fraction is cut to its whole number and " Percent" is added. Text that is no number gives
    // "0 Percent", and empty stays empty. The same rule holds on Return and on leaving.
    void thePercentBoxKeepsWholePercents_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fraction") << "12.7"
                                  << "12 Percent";
        QTest::newRow("entry") << "25 Percent"
                               << "25 Percent";
        QTest::newRow("text") << "abc"
                              << "0 Percent";
        QTest::newRow("empty") << ""
                               << "";
    }
    void thePercentBoxKeepsWholePercents() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PowerWindow f;
        frmPower& w = f.w();
        w.cboPercent->setFocus(Qt::MouseFocusReason);
        w.cboPercent->setEditText(typed);
        QTest::keyClick(w.cboPercent, Qt::Key_Return);
        QCOMPARE(w.cboPercent->currentText(), shown);
        w.cboPercent->setEditText(typed);
        w.txtRPMs->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.cboPercent->currentText(), shown);
    }

    // View Results refuses an empty percent, 0, a negative percent and any percent above 32767.
    void viewResultsWantsAPercent_data() {
        QTest::addColumn<QString>("percent");
        QTest::newRow("none") << "";
        QTest::newRow("zero") << "0 Percent";
        QTest::newRow("negative") << "-5 Percent";
        QTest::newRow("beyond 16 bits") << "40000 Percent";
    }
    void viewResultsWantsAPercent() {
        QFETCH(QString, percent);
        PowerWindow f;
        f.w().cboPercent->setEditText(percent);
        // Calls the click handler directly, so no focus change converts the text first.
        f.w().cmdView_Click();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text,
                 QStringLiteral("You must first select a percent from the above list."));
        QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Select Percent"));
        QCOMPARE(f.fakes.messages.shown[0].icon, MsgIcon::Information);
    }

    void viewResultsShowsTheEstimatesOfTheLatestEntries() {
        PowerWindow f;
        frmPower& w = f.w();
        w.cboPercent->setFocus(Qt::MouseFocusReason);
        w.cboPercent->setEditText(QStringLiteral("7.9"));
        // Leaving the percent list for View converts "7.9" to "7 Percent" before the click.
        w.cmdView->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.cboPercent->currentText(), QStringLiteral("7 Percent"));
        QString heading;
        double feed = 0;
        bool shown = false;
        // The estimates dialog runs modally, so this zero-delay timer fires inside its event loop.
        // It reads the dialog and presses its OK, so the mouse click below can return.
        QTimer::singleShot(0, [&] {
            auto* est = qobject_cast<frmPowerEst*>(QApplication::activeModalWidget());
            if (est != nullptr) {
                shown = true;
                heading = est->lblHeading->text();
                feed = est->rows()[1].FeedRate;
                est->cmdOK->click();
            }
        });
        QTest::mouseClick(w.cmdView, Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(heading, QStringLiteral("Power estimates based on increasing feedrate by 7 percent."));
        // Row 1 raises the feed by 7 percent: 200 × 1.07 = 214.
        QCOMPARE(feed, 214.0);
        QVERIFY(w.isVisible());
        QVERIFY(f.fakes.messages.shown.empty());
    }

    // Clicking OK takes the focus from the feed box, so the typed 220 is stored and the saw
    // recomputed before it is handed back once. The bite becomes 0.01222 and the required area
    // 0.02444.
    void okHandsBackTheRecomputedSaw() {
        PowerWindow f;
        f.type(f.w().txtFeedRate, QStringLiteral("220"));
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.powerTaken, 1);
        QCOMPARE(f.viewer.taken.General.FeedRate, 220.0);
        QCOMPARE(f.viewer.taken.Bite, 0.01222);
        QCOMPARE(f.viewer.taken.AreaBelowTipRequired, 0.02444);
        QCOMPARE(f.viewer.taken.General.HorsePower, f.w().saw().General.HorsePower);
        QVERIFY(f.viewer.taken.General.HorsePower > 0);
        QCOMPARE(f.w().result(), int(QDialog::Accepted));
        QVERIFY(!f.w().isVisible());
    }

    // Cancel hands nothing back and pauses the fake clock exactly once.
    void cancelHandsNothingBack() {
        PowerWindow f;
        f.type(f.w().txtFeedRate, QStringLiteral("220"));
        QTest::mouseClick(f.w().cmdCancel, Qt::LeftButton);
        QCOMPARE(f.viewer.powerTaken, 0);
        QCOMPARE(f.w().result(), int(QDialog::Rejected));
        QCOMPARE(f.fakes.clock.pauses, 1);
        QVERIFY(!f.w().isVisible());
    }

    // Return presses the focused button and Escape cancels, as Cancel does.
    void returnPressesTheFocusedButtonAndEscapeCancels() {
        {
            // Return on a focused Cancel button acts as a Cancel click, including its pause.
            PowerWindow f;
            f.w().cmdCancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.w().cmdCancel, Qt::Key_Return);
            QVERIFY(!f.w().isVisible());
            QCOMPARE(f.viewer.powerTaken, 0);
            QCOMPARE(f.fakes.clock.pauses, 1);
        }
        {
            PowerWindow f;
            // Escape pressed in an entry box closes the window as Rejected.
            QTest::keyClick(f.w().txtRPMs, Qt::Key_Escape);
            QVERIFY(!f.w().isVisible());
            QCOMPARE(f.w().result(), int(QDialog::Rejected));
            QCOMPARE(f.viewer.powerTaken, 0);
        }
        {
            PowerWindow f;
            // Return on a focused OK button hands the saw back.
            f.w().cmdOK->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.w().cmdOK, Qt::Key_Return);
            QCOMPARE(f.viewer.powerTaken, 1);
        }
    }
};

// Runs every private slot of the test class as one test each.
VANTREL_QTEST_MAIN(FrmPowerTest)
#include "frmPower_qtest.moc"
