// The variable-pitch editor window: rows by pattern, entries in the boxes, the buttons, and
// OK and Cancel back to whoever opened it.
#include "editors/tooth/frmVariable.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/room/HoleRoom.h"
#include "resources/FieldPictures.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"
#include "support/QtTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Starts from the worked-example saw with a round back, turns teeth on and sets the count. The
// count is narrowed to int16_t, so callers pass small counts (0 to 60 here).
SawData SawWithTeeth(int teeth) {
    SawData s = WorkedExampleSaw(RoundBack);
    s.HasTooth = kOn;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    return s;
}

// A tooth editor that takes the saw back from the variable-pitch editor it opened.
struct FakeToothEditor : ToothEditorPort {
    // `taken` counts SetVariableInfo calls. `saw` copies TransferSaw at the moment of the call, so
    // a test can check what the editor handed back.
    int taken = 0;
    SawData saw{};
    void GetTeethData() override {}
    void SetVariableInfo() override {
        ++taken;
        saw = TransferSaw;
    }
};

// A main window that only counts what it is handed.
struct FakeViewer : ViewerPort {
    // `variable` counts SetVariableInfo calls, which is how the tests tell whether OK reached the
    // main window. The other overrides do nothing, and SetToothInfo always reports success.
    int variable = 0;
    bool SetToothInfo() override { return true; }
    void SetBoreInfo() override {}
    void SetPinholeInfo() override {}
    void SetKeywayInfo() override {}
    void SetVariableInfo() override { ++variable; }
    void SetSlotInfo() override {}
    void SetInputInfo() override {}
    void SetPowerInfo() override {}
    void SetGeneralInfo() override {}
    void SetUndoRedoEnabled(bool, bool) override {}
};

// The editor as a caller opens it, shown (not modally) so the test can type into it.
struct VariableEditor {
    FakePlatform fakes;
    FakeToothEditor tooth;
    FakeViewer viewer;
    std::unique_ptr<frmVariable> dlg;

    // Three display places give texts such as " 19.200", and five decimal places match the
    // RoundDecimals(..., 5) values the tests expect. Both ports are registered and Tag is set
    // before the saw is transferred in. The waits for exposure and activation are needed because
    // focus changes and key clicks only reach the boxes of an active window.
    explicit VariableEditor(const SawData& saw, const QString& tag = kVariableTagViewer) {
        Settings().DecimalPlaces = 5;
        Settings().DisplayPlaces = 3;
        RegisterViewer(&viewer);
        RegisterToothEditor(&tooth);
        dlg = std::make_unique<frmVariable>();
        dlg->Tag = tag;
        TransferToVariableEditor(saw, *dlg, tag);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    // The dialog is destroyed while the fakes are still registered. The registrations are cleared
    // afterwards so the next test never reaches these members once they are gone.
    ~VariableEditor() {
        dlg.reset();
        RegisterViewer(nullptr);
        RegisterToothEditor(nullptr);
    }

    frmVariable& d() { return *dlg; }
    // Reads the dialog's own model, so tests can check stored values at full precision rather than
    // the rounded text in the boxes.
    const VariablePitchModel& m() { return dlg->Model(); }

    // Types a text over a box's text and releases Enter in it.
    void enter(QLineEdit* box, const QString& text) {
        // Focusing first means any box being left is committed before this one is typed into.
        // selectAll makes the typed text replace the old text instead of adding to it.
        focus(box);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        // Processing events lets the focus-out and focus-in handlers run before the test goes on.
        QCoreApplication::processEvents();
    }
    void choosePattern(int index) {
        d().cboPattern->setCurrentIndex(index);
        // In Qt, setCurrentIndex does not emit activated, which only fires on a user's choice. The
        // signal is emitted by hand so the editor's pattern handler runs as it would after a
        // click.
        emit d().cboPattern->activated(index);
    }
};

// Formats a value the way the dialog shows it, so expected box texts are built the same way.
QString Shown(double v) {
    return FormatDisplay(v);
}

} // namespace

// Each private slot is one test case. A slot ending in _data feeds the same-named test one row at
// a time.
class FrmVariableTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowThePattern_data() {
        // `storedSize` 0 means the saw carries no segment. `size` is the number of rows expected
        // to be shown, and `selected` is empty when only "None" is offered.
        QTest::addColumn<int>("teeth");
        QTest::addColumn<int>("storedSize");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("size");
        QTest::newRow("14 teeth: None only") << 14 << 0 << QStringList{"None"} << QString() << 0;
        QTest::newRow("24 teeth") << 24 << 0 << QStringList{"None", " 3 Teeth", " 4 Teeth"} << " 3 Teeth"
                                  << 3;
        QTest::newRow("30 teeth") << 30 << 0 << QStringList{"None", " 3 Teeth", " 5 Teeth"} << " 3 Teeth"
                                  << 3;
        // The stored size 4 is not among the 15-tooth choices, so " 5 Teeth" is expected to be
        // selected. On 60 teeth, by contrast, the stored 4 is offered and stays selected.
        QTest::newRow("15 teeth, stored 4")
            << 15 << 4 << QStringList{"None", " 3 Teeth", " 5 Teeth"} << " 5 Teeth" << 5;
        QTest::newRow("60 teeth, stored 4")
            << 60 << 4 << QStringList{"None", " 3 Teeth", " 4 Teeth", " 5 Teeth"} << " 4 Teeth" << 4;
        QTest::newRow("no teeth") << 0 << 0 << QStringList{"None"} << QString() << 0;
    }
    void rowsFollowThePattern() {
        QFETCH(int, teeth);
        QFETCH(int, storedSize);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        QFETCH(int, size);
        SawData saw = SawWithTeeth(teeth);
        // A stored segment is given even angles, for example 360/60 = 6 degrees each, so only its
        // size differs from a plain saw.
        if (storedSize > 0) {
            saw.General.VariablePitch = kOn;
            saw.General.TeethPerSegment = static_cast<std::int16_t>(storedSize);
            saw.General.SegmentAngle.fill(360.0 / teeth);
        }
        VariableEditor e(saw);
        frmVariable& d = e.d();
        // The expected title keeps its trailing space.
        QCOMPARE(d.windowTitle(), QStringLiteral("Variable Pitch "));
        QStringList shownItems;
        for (int i = 0; i < d.cboPattern->count(); ++i)
            shownItems << d.cboPattern->itemText(i);
        QCOMPARE(shownItems, items);
        QCOMPARE(d.cboPattern->currentText(), selected);
        // With a segment of 3, rows 0 and 1 are editable, row 2 is shown read-only because it
        // takes the balancing angle, and rows 3 and 4 are hidden. The depth boxes stay disabled
        // while Variable Depth is off.
        for (int i = 0; i < 5; ++i) {
            const bool shown = i < size;
            const bool editable = i < size - 1;
            QCOMPARE(d.lblToothAngle[i]->isVisible(), shown);
            QCOMPARE(d.txtToothAngle[i]->isVisible(), shown);
            QCOMPARE(d.txtToothSpace[i]->isVisible(), shown);
            QCOMPARE(d.txtToothDepth[i]->isVisible(), shown);
            QCOMPARE(d.txtToothAngle[i]->isEnabled(), editable);
            QCOMPARE(d.txtToothAngle[i]->isReadOnly(), !editable);
            QCOMPARE(d.txtToothSpace[i]->isEnabled(), editable);
            QVERIFY(!d.txtToothDepth[i]->isEnabled()); // Variable Depth is off
            // There are only four up/down pairs, because the fifth row can only ever be the
            // read-only last row.
            if (i < 4) {
                QCOMPARE(d.cmdAngleUp[i]->isVisible(), editable);
                QCOMPARE(d.cmdAngleDown[i]->isVisible(), editable);
            }
        }
        QVERIFY(d.txtAverageAngle->isVisible());
        QVERIFY(d.cmdPrint->isEnabled());
        // The no-teeth row is skipped because 360/0 gives no even angle to compare.
        if (teeth > 0) {
            QCOMPARE(d.txtAverageAngle->text(), Shown(RoundDecimals(360.0 / teeth, 5)));
            QCOMPARE(d.txtToothAngle[0]->text(), Shown(e.m().ToothAngle[0]));
        }
    }

    // 25 teeth, a segment of five: the worked example typed into the boxes.
    void typedAnglesBalanceTheLastTooth() {
        // 360/25 = 14.4 degrees per tooth, so a five-tooth segment spans 72. Typing 19.2 in row 0
        // leaves 72 - 19.2 - 3 × 14.4 = 9.6 for the last tooth.
        SawData saw = SawWithTeeth(25);
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 5;
        saw.General.SegmentAngle.fill(14.4);
        VariableEditor e(saw);
        frmVariable& d = e.d();
        e.enter(d.txtToothAngle[0], "19.2");
        QCOMPARE(d.txtToothAngle[0]->text(), QStringLiteral(" 19.200"));
        QCOMPARE(d.txtToothAngle[4]->text(), QStringLiteral(" 9.600"));
        QCOMPARE(d.txtToothSpace[4]->text(), Shown(e.m().ToothSpace(4)));
        e.enter(d.txtToothAngle[1], "19.2");
        // After the second 19.2, the rows hold 14.4096 + 19.2 + 14.4 + 14.4 + 9.5904 = 72. At
        // three display places these show as 14.410 and 9.590.
        QCOMPARE(e.m().ToothAngle[0], 14.4096);
        QCOMPARE(d.txtToothAngle[0]->text(), QStringLiteral(" 14.410"));
        QCOMPARE(d.txtToothAngle[4]->text(), QStringLiteral(" 9.590"));

        // Leaving, or pressing Enter in, a box the user has not touched keeps 14.4096.
        e.focus(d.txtToothAngle[0]);
        // If the shown " 14.410" were read back on leaving box 0, the stored angle would become
        // 14.41. The checks below prove it stays 14.4096.
        e.focus(d.txtToothSpace[0]);
        QTest::keyClick(d.txtToothSpace[0], Qt::Key_Return);
        e.focus(d.txtToothAngle[2]);
        QCOMPARE(e.m().ToothAngle[0], 14.4096);
        QCOMPARE(e.m().ToothAngle[4], 9.5904);

        // A typed space sets the angle that spans it on the tip circle.
        e.enter(d.txtToothSpace[2], "2");
        // The angle is the typed space's share of the average space times 14.4, rounded to five
        // places. A space half the average would give 7.2 degrees.
        QCOMPARE(e.m().ToothAngle[2], RoundDecimals(2 / e.m().AverageSpace * 14.4, 5));
        QCOMPARE(d.txtToothAngle[2]->text(), Shown(e.m().ToothAngle[2]));
        QCOMPARE(d.txtToothSpace[2]->text(), Shown(e.m().ToothSpace(2)));
        QCOMPARE(d.txtToothAngle[4]->text(), Shown(e.m().ToothAngle[4]));

        // Not an expression: one message, nothing changes and the box shows the stored angle
        // again, so leaving it tells nothing more.
        const auto before = e.m().ToothAngle;
        const std::size_t told = e.fakes.messages.shown.size();
        // A division by zero is rejected as not valid.
        e.enter(d.txtToothAngle[3], "12/0");
        QCOMPARE(e.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        QCOMPARE(e.m().ToothAngle, before);
        QCOMPARE(d.txtToothAngle[3]->text(), Shown(e.m().ToothAngle[3]));
        e.focus(d.txtToothSpace[3]);
        // The message count grows by exactly one over the typing and the leaving together, so
        // moving focus away shows no second message.
        QCOMPARE(e.fakes.messages.shown.size(), told + 1);
    }

    void upAndDownStopAtTheLimits() {
        // The 24-tooth saw opens on " 3 Teeth" at 360/24 = 15 degrees each, so the segment spans
        // 45. Typing 25 is held at MaxAngle.
        VariableEditor e(SawWithTeeth(24));
        frmVariable& d = e.d();
        e.enter(d.txtToothAngle[0], "25");
        QCOMPARE(e.m().ToothAngle[0], e.m().MaxAngle);
        QTest::mouseClick(d.cmdAngleUp[0], Qt::LeftButton);
        QCOMPARE(e.m().ToothAngle[0], e.m().MaxAngle);
        // Pressing Up while at the maximum changes nothing, and the three angles still add to 45.
        QCOMPARE(e.m().ToothAngle[0] + e.m().ToothAngle[1] + e.m().ToothAngle[2], 45.0);
        QTest::mouseClick(d.cmdAngleDown[0], Qt::LeftButton);
        // Each Down step takes 0.1, and the result is rounded to five places.
        QCOMPARE(e.m().ToothAngle[0], RoundDecimals(e.m().MaxAngle - 0.1, 5));
        QCOMPARE(d.txtToothAngle[0]->text(), Shown(e.m().ToothAngle[0]));
        QCOMPARE(d.txtToothAngle[2]->text(), Shown(e.m().ToothAngle[2]));
        e.enter(d.txtToothAngle[1], "0");
        QTest::mouseClick(d.cmdAngleDown[1], Qt::LeftButton);
        QCOMPARE(e.m().ToothAngle[1], e.m().MinAngle);
        // The sum is compared with a tolerance because 0.1 steps do not add up exactly in binary
        // floating point.
        QVERIFY(qAbs(e.m().ToothAngle[0] + e.m().ToothAngle[1] + e.m().ToothAngle[2] - 45.0) < 1e-9);

        // A click on a button first takes what was typed in the box being left.
        e.focus(d.txtToothAngle[0]);
        // Nothing is committed with Enter here. Clicking Up takes the typed 13 first and then adds
        // 0.1, which gives 13.1.
        d.txtToothAngle[0]->selectAll();
        QTest::keyClicks(d.txtToothAngle[0], "13");
        QTest::mouseClick(d.cmdAngleUp[0], Qt::LeftButton);
        QCOMPARE(e.m().ToothAngle[0], 13.1);

        // Reset Values: every angle even again, without balancing.
        QTest::mouseClick(d.cmdReset, Qt::LeftButton);
        // All five boxes show 15.000 (360/24), including the two hidden rows.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(d.txtToothAngle[i]->text(), QStringLiteral(" 15.000"));
    }

    // Handed to the main window, a segment whose deeper gullet reaches a bore the blade held just
    // inside its root is refused, naming the bore and why, the editor staying open; the even depth
    // again is handed over.
    void okRefusesASegmentThatReachesTheBore() {
        SawData saw = SawWithTeeth(25);
        saw.HasBore = kOn;
        // The bore's radius is set to 0.01 inside HoleRoom, so the saw as given draws, as checked
        // on the next line.
        saw.Bore = BoreData{RoundBore, 2 * (HoleRoom(saw) - 0.01)};
        QVERIFY(NotDrawnReasons(saw).isEmpty());
        VariableEditor e(saw);
        frmVariable& d = e.d();
        // For 25 teeth, index 2 is expected to be the five-tooth pattern. variableDepthOnAndOff
        // confirms that SegmentSize becomes 5.
        e.choosePattern(2); // " 5 Teeth"
        QTest::mouseClick(d.chkVarDepth, Qt::LeftButton);
        // 100 is held at the maximum depth, which makes that tooth's gullet reach the bore.
        e.enter(d.txtToothDepth[1], "100");
        // Earlier messages are cleared so that only what OK shows is counted.
        e.fakes.messages.shown.clear();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCOMPARE(e.viewer.variable, 0);
        QVERIFY(d.isVisible());
        QCOMPARE(e.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(e.fakes.messages.lastText().startsWith(
                     QStringLiteral("The bore would not be drawn: The bore must lie inside the blade: ")),
                 qPrintable(e.fakes.messages.lastText()));
        // Unchecking restores the even depth. The second OK is handed over, and the message count
        // stays at 1.
        QTest::mouseClick(d.chkVarDepth, Qt::LeftButton);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QCOMPARE(e.viewer.variable, 1);
        QCOMPARE(e.fakes.messages.shown.size(), std::size_t(1));
    }

    void variableDepthOnAndOff() {
        VariableEditor e(SawWithTeeth(25));
        frmVariable& d = e.d();
        e.choosePattern(2); // " 5 Teeth"
        QCOMPARE(e.m().SegmentSize, 5);
        // `avg` is the depth every box shows while Variable Depth is off.
        const double avg = e.m().AverageDepth;
        QCOMPARE(d.txtAverageDepth->text(), Shown(avg));
        QTest::mouseClick(d.chkVarDepth, Qt::LeftButton);
        QVERIFY(d.chkVarDepth->isChecked());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(d.txtToothDepth[i]->isEnabled());
            QVERIFY(!d.txtToothDepth[i]->isReadOnly());
        }
        e.enter(d.txtToothAngle[0], "19.2");
        // With Variable Depth on, a tooth's depth follows its angle: 19.2/14.4 gives 4/3 of the
        // average depth.
        QCOMPARE(d.txtToothDepth[0]->text(), Shown(RoundDecimals(19.2 / 14.4 * avg, 5)));
        e.enter(d.txtToothDepth[1], "100");
        // Like angles, a typed depth above the limit is held at MaxDepth.
        QCOMPARE(e.m().ToothDepth[1], e.m().MaxDepth);
        QCOMPARE(d.txtToothDepth[1]->text(), Shown(e.m().MaxDepth));
        // The last tooth's depth can be typed too; one shallower than the gullet itself reaches
        // is held at the least depth the outline draws, and the box says so.
        e.enter(d.txtToothDepth[4], "0.01");
        QCOMPARE(e.m().ToothDepth[4], e.m().MinDepth);
        QVERIFY(e.m().MinDepth > 0.01);
        QCOMPARE(d.txtToothDepth[4]->text(), Shown(e.m().MinDepth));

        // Turning Variable Depth off puts every box back to the average depth and disables it
        // again.
        QTest::mouseClick(d.chkVarDepth, Qt::LeftButton);
        QVERIFY(!d.chkVarDepth->isChecked());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!d.txtToothDepth[i]->isEnabled());
            QCOMPARE(d.txtToothDepth[i]->text(), Shown(avg));
        }
    }

    void picturesFollowTheFocusedColumn() {
        VariableEditor e(SawWithTeeth(24));
        frmVariable& d = e.d();
        // The picture key follows the column of the focused box: Pitch for spaces, Angle for
        // angles, and GuDepth for depths.
        e.focus(d.txtToothSpace[1]);
        QCOMPARE(d.PictureKey(), QStringLiteral("Pitch"));
        e.focus(d.txtToothAngle[0]);
        QCOMPARE(d.PictureKey(), QStringLiteral("Angle"));
        // The depth boxes must be enabled before one of them can take focus, because Qt does not
        // give focus to disabled widgets.
        QTest::mouseClick(d.chkVarDepth, Qt::LeftButton);
        e.focus(d.txtToothDepth[2]);
        QCOMPARE(d.PictureKey(), QStringLiteral("GuDepth"));
        QVERIFY(!d.PicDisplay->pixmap().isNull());
        QCOMPARE(d.PicDisplay->pixmap().deviceIndependentSize().toSize(), kFieldPictureSize);
        // Focusing a box also selects its whole text.
        QCOMPARE(d.txtToothDepth[2]->selectedText(), d.txtToothDepth[2]->text());
    }

    void opensCentredOnTheScreen() {
        // The window is centred within the available screen area. On the second screen that gives
        // (100 + 74, 50 + 165) = (174, 215).
        for (const QRect& screen : {QRect(0, 0, 1600, 1000), QRect(100, 50, 800, 600)}) {
            FakePlatform fakes;
            fakes.screen.available = screen;
            frmVariable d;
            // 9,780 x 3,945 twips, and a margin of 90 above the top row.
            QCOMPARE(d.size(), QSize(652, 269));
            QCOMPARE(d.pos(),
                     screen.topLeft() + QPoint((screen.width() - 652) / 2, (screen.height() - 269) / 2));
        }
    }

    void enterAndEscapeDoNotCloseTheWindow() {
        VariableEditor e(SawWithTeeth(24));
        frmVariable& d = e.d();
        e.focus(d.cboPattern);
        // Neither Escape nor Return on the window closes it or hands anything over. Return in a
        // box only commits its text.
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        e.enter(d.txtToothAngle[0], "16");
        QVERIFY(d.isVisible());
        QCOMPARE(e.viewer.variable, 0);
    }

    void okFromTheToothEditorGoesBackToIt() {
        const SawData undo = SawWithTeeth(40);
        // UndoSaw is set to a 40-tooth saw so the test can show that opening from the tooth editor
        // does not replace it.
        UndoSaw = undo;
        VariableEditor e(SawWithTeeth(24), kVariableTagToothShape);
        QCOMPARE(UndoSaw, undo); // the tooth editor's unsent saw never becomes the undo copy
        e.enter(e.d().txtToothAngle[0], "17");
        // With the tooth-shape tag, OK goes to the tooth editor rather than the main window, and
        // the editor closes.
        QTest::mouseClick(e.d().cmdOK, Qt::LeftButton);
        QCOMPARE(e.tooth.taken, 1);
        QCOMPARE(e.viewer.variable, 0);
        QVERIFY(!e.d().isVisible());
        const SawGeneralData& g = e.tooth.saw.General;
        QCOMPARE(g.VariablePitch, kOn);
        // The segment is the default three-tooth one. Its first angle is the typed 17, and the
        // three angles still span 45.
        QCOMPARE(g.TeethPerSegment, std::int16_t(3));
        QCOMPARE(g.SegmentAngle[0], 17.0);
        QCOMPARE(g.SegmentAngle[0] + g.SegmentAngle[1] + g.SegmentAngle[2], 45.0);
        QCOMPARE(TransferSaw, e.tooth.saw);
    }

    void okFromTheMainWindowTagGoesToTheMainWindow() {
        // Fourteen teeth offer only "None", so OK hands back the even block.
        VariableEditor e(SawWithTeeth(14));
        QTest::mouseClick(e.d().cmdOK, Qt::LeftButton);
        QCOMPARE(e.viewer.variable, 1);
        QCOMPARE(e.tooth.taken, 0);
        // No segment: the even block.
        const SawGeneralData& g = TransferSaw.General;
        QCOMPARE(g.VariablePitch, kOff);
        QCOMPARE(g.TeethPerSegment, std::int16_t(0));
        // Each of the seven stored angles is 360/14 rounded to five places, which is 25.71429.
        for (double a : g.SegmentAngle)
            QCOMPARE(a, RoundDecimals(360.0 / 14, 5));
    }

    // A saw file's segment with an angle no window sets: the box shows the even angle, and OK
    // hands back a segment that adds up to its span.
    void aStoredAngleOutsideTheLimitsOpensEven() {
        // 360/40 = 9 degrees per tooth, so a four-tooth segment spans 36. The entries past the
        // segment are zero.
        SawData saw = SawWithTeeth(40);
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 4;
        saw.General.SegmentAngle = {9, 9, -1e305, 9, 0, 0, 0};
        VariableEditor e(saw);
        QCOMPARE(e.d().txtToothAngle[2]->text(), Shown(9));
        QTest::mouseClick(e.d().cmdOK, Qt::LeftButton);
        QCOMPARE(e.viewer.variable, 1);
        const SawGeneralData& g = TransferSaw.General;
        QCOMPARE(g.SegmentAngle[0] + g.SegmentAngle[1] + g.SegmentAngle[2] + g.SegmentAngle[3], 36.0);
    }

    void cancelBringsNothingBack() {
        // The close box is tried with the viewer tag and Cancel with the tooth-shape tag, after an
        // edit and a change to "None" in both cases.
        const SawData saw = SawWithTeeth(24);
        for (bool closeBox : {false, true}) {
            VariableEditor e(saw, closeBox ? kVariableTagViewer : kVariableTagToothShape);
            e.enter(e.d().txtToothAngle[0], "17");
            e.choosePattern(0);
            if (closeBox)
                e.d().close();
            else
                QTest::mouseClick(e.d().cmdCancel, Qt::LeftButton);
            QVERIFY(!e.d().isVisible());
            QCOMPARE(e.d().result(), int(QDialog::Rejected));
            QCOMPARE(e.viewer.variable, 0);
            QCOMPARE(e.tooth.taken, 0);
            // TransferSaw still equals the saw the editor was opened with, so neither the edit nor
            // the pattern change leaks out.
            QCOMPARE(TransferSaw, saw);
        }
    }
};

// Runs the test class. The generated moc file is included because the Q_OBJECT class is declared
// in this .cpp file.
VANTREL_QTEST_MAIN(FrmVariableTest)
#include "frmVariable_qtest.moc"
