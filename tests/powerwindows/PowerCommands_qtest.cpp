// The main window's General Information and Power Requirements commands: the four refusals,
// and OK and Cancel round trips with the saw, its flags and the information panel.
#include "mainwindow/ViewerFixture.h"

#include "document/Handover.h"
#include "mainwindow/SawInfoPanel.h"
#include "powerwindows/frmGeneral.h"
#include "powerwindows/frmPower.h"
#include "support/WhenShown.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A saw that passes every check of the Power Requirements command: tooth shape and general data
// on, a 0.1875 kerf wider than the 0.125 plate, and the worked example's speed, depth, feed, bite
// and wood.
SawData PowerReadySaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    s.Bite = 0.01111;
    s.HasGeneral = kOn;
    s.General.NumberOfSaws = 1;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 2;
    s.General.FeedRate = 200;
    s.General.WoodType = "Redwood";
    return s;
}

// True when the information panel shows a bold line with this label, the way a section heading is
// drawn.
bool HasHeader(const frmViewer& w, const QString& header) {
    for (const InfoLine& l : w.picSawData->lines())
        if (l.bold && l.label == header)
            return true;
    return false;
}

} // namespace

class PowerCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per refusal; a kerf equal to the plate gets the same message and title as a missing
    // kerf.
    void powerRequirementsRefuses_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no tooth") << 0 << "You must design the tooth shape of your saw."
                                  << "Tooth Shape";
        QTest::newRow("no general data")
            << 1 << "You must first enter plate thickness and tip kerf under general information"
            << "General Information";
        QTest::newRow("no plate") << 2 << "You must first enter a plate thickness under general information"
                                  << "Plate Thickness";
        QTest::newRow("no kerf") << 3 << "You must first enter a tip kerf under general information"
                                 << "Tip Kerf";
        QTest::newRow("kerf as thick as the plate")
            << 4 << "You must first enter a tip kerf under general information"
            << "Tip Kerf";
    }
    // Each case breaks one check; the command must then show exactly one information message,
    // never open the power window and leave the undo copy at its default.
    void powerRequirementsRefuses() {
        QFETCH(int, fault);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Each run gets a fresh main window and fakes, whose message record the checks read.
        ViewerFixture f;
        SawData s = PowerReadySaw();
        switch (fault) {
        case 0:
            s.HasTooth = kOff;
            s.HasGeneral = kOff; // the first failing check speaks
            break;
        case 1:
            s.HasGeneral = kOff;
            break;
        case 2:
            s.General.PlateThickness = 0;
            break;
        case 3:
            s.General.TipKerf = 0;
            break;
        default:
            s.General.TipKerf = 0.125;
            break;
        }
        f.w().CurrentSaw = s;
        // Resetting the undo copy first makes any write to it show in the last check.
        UndoSaw = SawData{};
        // Should the window appear, it is rejected and `seen` records that it was shown.
        WhenShown<frmPower> power([](frmPower& w) { w.reject(); });
        f.w().action(QStringLiteral("mnuItemPower"))->trigger();
        QVERIFY(!power.seen);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text, text);
        QCOMPARE(f.fakes.messages.shown[0].title, title);
        QCOMPARE(f.fakes.messages.shown[0].icon, MsgIcon::Information);
        QVERIFY(UndoSaw == SawData{});
    }

    // OK takes the computed power into the saw: horse power above 0, the power flag on, area
    // 0.01111 x depth 2 = 0.02222, the saw marked changed and the panel showing the power section.
    void powerRequirementsOkTakesThePower() {
        ViewerFixture f;
        f.w().CurrentSaw = PowerReadySaw();
        f.w().CurrentSaw.General.TipKerf = 0.13; // just wider than the plate
        // Clearing the changed mark first lets the later check see that OK set it.
        f.w().SetSawChanged(false);
        WhenShown<frmPower> power([](frmPower& w) { QTest::mouseClick(w.cmdOK, Qt::LeftButton); });
        QVERIFY(f.w().action(QStringLiteral("mnuItemPower"))->isEnabled());
        f.w().action(QStringLiteral("mnuItemPower"))->trigger();
        QVERIFY(power.seen);
        QVERIFY(f.fakes.messages.shown.empty());
        QVERIFY(f.w().CurrentSaw.General.HorsePower > 0);
        QCOMPARE(f.w().CurrentSaw.HasPower, kOn);
        QCOMPARE(f.w().CurrentSaw.AreaBelowTipRequired, 0.02222);
        QVERIFY(f.w().sawChanged());
        QVERIFY(HasHeader(f.w(), QStringLiteral("Power Requirements:")));
        QVERIFY(f.fakes.clock.pauses > 0); // the busy animation and the pause before the show
        QVERIFY(f.w().action(QStringLiteral("mnuItemAll"))->isEnabled()); // commands back on
    }

    // A header species gives 0 horse power, so OK turns a power flag that was on off and the panel
    // drops the power section.
    void noPowerClearsThePowerFlag() {
        ViewerFixture f;
        f.w().CurrentSaw = PowerReadySaw();
        f.w().CurrentSaw.HasPower = kOn;
        f.w().CurrentSaw.General.WoodType = "Softwoods:";
        WhenShown<frmPower> power([](frmPower& w) { QTest::mouseClick(w.cmdOK, Qt::LeftButton); });
        f.w().action(QStringLiteral("mnuItemPower"))->trigger();
        QVERIFY(power.seen);
        QCOMPARE(f.w().CurrentSaw.General.HorsePower, 0.0);
        QCOMPARE(f.w().CurrentSaw.HasPower, kOff);
        QVERIFY(!HasHeader(f.w(), QStringLiteral("Power Requirements:")));
    }

    // A feed typed before Cancel never reaches the saw: it stays equal, unmarked, with no undo
    // copy taken.
    void powerRequirementsCancelKeepsTheSaw() {
        ViewerFixture f;
        const SawData saw = PowerReadySaw();
        f.w().CurrentSaw = saw;
        f.w().SetSawChanged(false);
        UndoSaw = SawData{};
        WhenShown<frmPower> power([](frmPower& w) {
            w.txtFeedRate->setText(QStringLiteral("500"));
            QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        });
        f.w().action(QStringLiteral("mnuItemPower"))->trigger();
        QVERIFY(power.seen);
        QVERIFY(f.w().CurrentSaw == saw);
        QVERIFY(UndoSaw == SawData{}); // the opening keeps no undo copy
        QVERIFY(!f.w().sawChanged());
    }

    // Unlike the power command, General Information opens without disabling commands or pausing;
    // OK turns the general flag on, stores the typed tension and leaves 1 saw where 0 was.
    void generalInformationOkTakesTheData() {
        ViewerFixture f;
        SawData s = PowerReadySaw();
        s.HasGeneral = kOff;
        s.General.NumberOfSaws = 0;
        f.w().CurrentSaw = s;
        f.w().SetSawChanged(false);
        // Pauses are counted from here, so only this command's pauses would show.
        const int pausesBefore = f.fakes.clock.pauses;
        bool commandsOn = false;
        WhenShown<frmGeneral> general([&](frmGeneral& w) {
            commandsOn = f.w().action(QStringLiteral("mnuItemAll"))->isEnabled();
            w.txtTension->setFocus(Qt::MouseFocusReason);
            w.txtTension->setText(QStringLiteral("25"));
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        });
        f.w().action(QStringLiteral("mnuItemGeneral"))->trigger();
        QVERIFY(general.seen);
        QVERIFY(commandsOn);                          // nothing disabled while it opened
        QCOMPARE(f.fakes.clock.pauses, pausesBefore); // no animation, no pause
        QCOMPARE(f.w().CurrentSaw.HasGeneral, kOn);
        QCOMPARE(f.w().CurrentSaw.General.NumberOfSaws, 1);
        QCOMPARE(f.w().CurrentSaw.General.Tension, 25.0);
        QVERIFY(f.w().sawChanged());
        QVERIFY(HasHeader(f.w(), QStringLiteral("General Info:")));
        QVERIFY(f.w().action(QStringLiteral("mnuItemClearGeneral"))->isEnabled());
    }

    // Cancel after a kerf edit leaves the saw, the undo copy and the changed mark as they were.
    void generalInformationCancelKeepsTheSaw() {
        ViewerFixture f;
        const SawData saw = PowerReadySaw();
        f.w().CurrentSaw = saw;
        f.w().SetSawChanged(false);
        UndoSaw = SawData{};
        WhenShown<frmGeneral> general([](frmGeneral& w) {
            w.txtKerf->setFocus(Qt::MouseFocusReason);
            w.txtKerf->setText(QStringLiteral("0.5"));
            QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
        });
        f.w().action(QStringLiteral("mnuItemGeneral"))->trigger();
        QVERIFY(general.seen);
        QVERIFY(f.w().CurrentSaw == saw);
        QVERIFY(UndoSaw == SawData{});
        QVERIFY(!f.w().sawChanged());
    }
};

// Runs the slots above as a Qt test program.
VANTREL_QTEST_MAIN(PowerCommandsTest)
#include "PowerCommands_qtest.moc"
