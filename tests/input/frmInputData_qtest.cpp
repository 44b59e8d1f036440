// The tabbed input dialog: OK's flags and set counts, the rows of the General, Power
// Requirements and Tooth Shape tabs, the tab switch, the suggested tooth, and a saw entered in
// the dialog going to the main window, to a file and back.
#include "InputDialogDriver.h"
#include "input/frmInputData.h"

#include "../mainwindow/ViewerFixture.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "document/EntryRules.h"
#include "features/teeth/ToothCut.h"
#include "input/InputOk.h"
#include "mainwindow/SawInfoPanel.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The second message some bad texts raise after the evaluator's own; rowsTakeTheirValues expects
// it from the hook, clearance, gullet depth, bottom angle and tip clearance boxes, and from no
// other box.
const QString kNotValidValue = QStringLiteral("Not a valid value");

// A field of the dialog's record, by the name a row of the test tables gives it.
double FieldOf(const SawData& s, const QString& name) {
    // Integer fields in the table are widened to double so that one getter type serves all fields.
    // QCOMPARE can then check them against the double "value" column of the row tables.
    const SawGeneralData& g = s.General;
    // Each getter captures the record by reference, so it reads the record at call time. The table
    // maps the text in a row's "field" column to the matching General or saw member.
    const std::pair<const char*, std::function<double()>> fields[] = {
        {"NumberOfSaws", [&] { return double(g.NumberOfSaws); }},
        {"PlateThickness", [&] { return g.PlateThickness; }},
        {"TipKerf", [&] { return g.TipKerf; }},
        {"FaceBevel", [&] { return g.FaceBevel; }},
        {"TopBevel", [&] { return g.TopBevel; }},
        {"Tension", [&] { return g.Tension; }},
        {"RPM", [&] { return double(g.RPM); }},
        {"MaxDepthOfCut", [&] { return g.MaxDepthOfCut; }},
        {"FeedRate", [&] { return g.FeedRate; }},
        {"Diameter", [&] { return s.Diameter; }},
        {"NumTeeth", [&] { return double(s.NumTeeth); }},
        {"HookAngle", [&] { return s.HookAngle; }},
        {"ClearanceAngle", [&] { return s.ClearanceAngle; }},
        {"GulletWidth", [&] { return s.GulletWidth; }},
        {"GulletRadius", [&] { return s.GulletRadius; }},
        {"Gullet1stRadius", [&] { return s.Gullet1stRadius; }},
        {"Gullet2ndRadius", [&] { return s.Gullet2ndRadius; }},
        {"Gullet3rdRadius", [&] { return s.Gullet3rdRadius; }},
        {"GulletDepth", [&] { return s.GulletDepth; }},
        {"GulletBottomAngle", [&] { return s.GulletBottomAngle; }},
        {"GulletBackAngle", [&] { return s.GulletBackAngle; }},
        {"TipClearance", [&] { return s.TipClearance; }},
    };
    // A linear search by name; the first entry whose name matches is read.
    for (const auto& [n, get] : fields)
        if (name == QLatin1String(n))
            return get();
    // A name missing from the table aborts the whole run rather than failing one row, so a
    // misspelt field column stops every later test too.
    qFatal("no field %s", qPrintable(name));
}

} // namespace

// Drives one frmInputData at a time through a Dialog fixture and a Driver. Each slot builds a
// fresh dialog, so no state carries from one slot to the next. The one exception is
// aStyleChoiceClearsOtherStylesAndShowsItsRows, which opens a second dialog for its second part.
class FrmInputDataTest : public QObject {
    Q_OBJECT
private slots:
    // ---- OK ----

    void okWorksOutFlagsAndSetCounts_data() {
        // One row per entry of the cases table below; the count of 15 must match that table, which
        // the size check further down enforces.
        QTest::addColumn<int>("row");
        for (int i = 0; i < 15; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void okWorksOutFlagsAndSetCounts() {
        // The row number picks the case, so a failure report names the case by its index; the
        // qInfo call prints its description next to it.
        QFETCH(int, row);
        using Prepare = std::function<void(SawData&)>;
        using Check = std::function<void(const SawData&)>;
        // A Square Back tooth that every row built on it changes in one value only. With all of it
        // in place, the value the row changes decides HasTooth.
        auto tooth = [](SawData& s) {
            s.ToothStyle = SquareBack;
            s.Diameter = 10;
            s.NumTeeth = 40;
            s.ClearanceAngle = 10; // the land stays inside the tip circle
            s.GulletRadius = 0.25;
        };
        // A pinhole set with all three values filled; rows use it to mark a set as complete.
        auto pin = [](PinholeSet& p) {
            p.Diameter = 0.5;
            p.Number = 4;
            p.BoltCircle = 3;
        };
        // Each case fills a default SawData, the OK rules run on it, and then the checks read the
        // flags and set counts back.
        const struct {
            const char* what;
            Prepare prepare;
            Check check;
        } cases[] = {
            {"an untouched dialog: no flag, not even the bore's", [](SawData&) {},
             [](const SawData& s) {
                 // Even with nothing entered, the bore flag stays off. All six other flags must be
                 // off, and both set counts and the bore style must stay 0.
                 QCOMPARE(s.HasBore, kOff);
                 for (Flag16 f :
                      {s.HasTooth, s.HasPinholes, s.HasSlots, s.HasKeyways, s.HasGeneral, s.HasPower})
                     QCOMPARE(f, kOff);
                 QCOMPARE(s.PinholeSet[0].Sets, 0);
                 QCOMPARE(s.SlotSet[0].Sets, 0);
                 QCOMPARE(s.Bore.BoreStyle, 0);
             }},
            {"a Double Radius tooth with both radii",
             [](SawData& s) {
                 // Both radii of the Double Radius style are present, with a diameter, 40 teeth
                 // and a clearance angle, so the tooth flag comes on.
                 s.ToothStyle = DoubleRadius;
                 s.Diameter = 10;
                 s.NumTeeth = 40;
                 s.ClearanceAngle = 10;
                 s.Gullet1stRadius = 0.1;
                 s.Gullet2ndRadius = 0.25;
             },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOn); }},
            // The geometry needs the radii of the style: a second radius alone designs nothing.
            {"a second radius without the first",
             [](SawData& s) {
                 // Only the second radius is given, and no clearance angle, so the tooth flag
                 // stays off.
                 s.ToothStyle = DoubleRadius;
                 s.Diameter = 10;
                 s.NumTeeth = 40;
                 s.Gullet2ndRadius = 0.25;
             },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            {"no tooth style", [&](SawData& s) { tooth(s), s.ToothStyle = NoToothStyle; },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            {"three teeth", [&](SawData& s) { tooth(s), s.NumTeeth = 3; },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            // The rule of a tooth that can be cut: no more teeth than can be drawn, the teeth
            // outside the bore, and a Square Back's own radius (not two hidden ones).
            {"more teeth than can be drawn", [&](SawData& s) { tooth(s), s.NumTeeth = 2731; },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            {"a blade inside its bore",
             [&](SawData& s) {
                 // The blade's diameter of 0.5 is smaller than the bore's 1, so the teeth would
                 // sit inside the bore. The bore alone still counts: HasBore comes on while
                 // HasTooth stays off.
                 tooth(s);
                 s.Diameter = 0.5;
                 s.NumTeeth = 4;
                 // The gullet radius is made smaller so that 4 teeth on a 0.5 diameter are not
                 // ruled out by the gullet alone; the bore is what the case checks.
                 s.GulletRadius = 0.03;
                 s.Bore.BoreStyle = RoundBore;
                 s.Bore.BoreDiameter = 1;
             },
             [](const SawData& s) {
                 QCOMPARE(s.HasBore, kOn);
                 QCOMPARE(s.HasTooth, kOff);
             }},
            {"hidden radii of another style",
             [&](SawData& s) {
                 // The Square Back's own gullet radius is zeroed and only the Double Radius pair
                 // is filled, so the tooth has none of its own style's radii.
                 tooth(s);
                 s.GulletRadius = 0;
                 s.Gullet1stRadius = 0.1;
                 s.Gullet2ndRadius = 0.25;
             },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            {"a Triple Radius tooth needs the third radius",
             [](SawData& s) {
                 // Two of the three Triple Radius radii are given, which is not enough for a tooth
                 // flag.
                 s.ToothStyle = TripleRadius;
                 s.Diameter = 10;
                 s.NumTeeth = 40;
                 s.Gullet1stRadius = 0.1;
                 s.Gullet2ndRadius = 0.4;
             },
             [](const SawData& s) { QCOMPARE(s.HasTooth, kOff); }},
            {"a complete slot set without a tooth",
             [](SawData& s) {
                 // A full slot set with a total length but no tooth; the slot flag stays off and
                 // the set count keeps its preset 7.
                 s.SlotSet[0].Number = 6;
                 s.SlotSet[0].HoleDiameter = 0.5;
                 s.SlotSet[0].TotalLength = 2;
                 s.SlotSet[0].Sets = 7;
             },
             [](const SawData& s) {
                 QCOMPARE(s.HasSlots, kOff);
                 QCOMPARE(s.SlotSet[0].Sets, 7); // left as it was
             }},
            {"a slot set with a face length and a tooth",
             [&](SawData& s) {
                 // A slot set that gives a face length instead of a total length, with a complete
                 // tooth, is enough to switch the slots on with one set.
                 tooth(s);
                 s.SlotSet[0].Number = 6;
                 s.SlotSet[0].HoleDiameter = 0.5;
                 s.SlotSet[0].FaceLength = 2;
             },
             [](const SawData& s) {
                 QCOMPARE(s.HasSlots, kOn);
                 QCOMPARE(s.SlotSet[0].Sets, 1);
             }},
            {"pinhole set 0 incomplete, set 1 complete", [&](SawData& s) { pin(s.PinholeSet[1]); },
             [](const SawData& s) {
                 // Only set 1 is complete, yet the checks expect the pinhole flag on and the count
                 // 2 in both set 0 and set 1.
                 QCOMPARE(s.HasPinholes, kOn);
                 QCOMPARE(s.PinholeSet[0].Sets, 2);
                 QCOMPARE(s.PinholeSet[1].Sets, 2);
             }},
            {"pinhole sets 0 and 1 complete, 2 and 3 not",
             [&](SawData& s) {
                 // Sets 0 and 1 are complete. The count 2 is expected in sets 0 and 2, while set 3
                 // keeps the 9 written here before OK.
                 pin(s.PinholeSet[0]);
                 pin(s.PinholeSet[1]);
                 s.PinholeSet[3].Sets = 9;
             },
             [](const SawData& s) {
                 QCOMPARE(s.PinholeSet[0].Sets, 2);
                 QCOMPARE(s.PinholeSet[2].Sets, 2);
                 QCOMPARE(s.PinholeSet[3].Sets, 9);
             }},
            {"keyways in a lobe-spline bore, and in a round bore",
             [](SawData& s) {
                 // A keyway in a lobe-spline bore. The round-bore variant is checked here inside
                 // prepare, because each case carries only one record.
                 s.Bore.BoreStyle = LobeSpline;
                 s.KeywaySet[0].Number = 2;
                 s.KeywaySet[0].Width = 0.5;
                 s.KeywaySet[0].Depth = 0.25;
                 // The copy is taken after the keyway values are set, so both bores hold the same
                 // keyway. The only difference between them is the bore style.
                 SawData round = s;
                 round.Bore.BoreStyle = RoundBore;
                 input::ApplyOkRules(round);
                 QCOMPARE(round.HasKeyways, kOn);
                 QCOMPARE(round.KeywaySet[0].Sets, 1);
             },
             [](const SawData& s) { QCOMPARE(s.HasKeyways, kOff); }},
            {"general data without a count of saws, and power",
             [](SawData& s) {
                 // A plate thickness without a count of saws leaves HasGeneral off. A horsepower
                 // alone switches HasPower on.
                 s.General.PlateThickness = 0.125;
                 s.General.HorsePower = 2.5;
             },
             [](const SawData& s) {
                 QCOMPARE(s.HasGeneral, kOff);
                 QCOMPARE(s.HasPower, kOn);
             }},
        };
        // Ties the table to the row count given in the _data function, so that adding a case
        // without a row, or a row without a case, fails here.
        QCOMPARE(std::size(cases), std::size_t(15));
        SawData s;
        cases[row].prepare(s);
        // The rules run on the record directly, without a dialog, so these cases check
        // input::ApplyOkRules alone.
        input::ApplyOkRules(s);
        // The description goes to the log so that a failure can be read without counting through
        // the table.
        qInfo("%s", cases[row].what);
        cases[row].check(s);
    }

    // Four separate dialogs check OK, Cancel, Escape and Return. Each block owns its own fixture,
    // so the viewer's count of taken records starts at zero in each.
    void okHandsTheEnteredSawOverAndCancelNothing() {
        {
            // OK hands the record over exactly once. The typed count of 3 switches HasGeneral on,
            // while the bore flag stays off, and the dialog closes as Accepted.
            Dialog f;
            Driver in = f.in();
            in.typeEnter("txtNumberOfSaws", QStringLiteral("3"));
            QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
            QCOMPARE(f.viewer.inputTaken, 1);
            QCOMPARE(f.viewer.taken.General.NumberOfSaws, 3);
            QCOMPARE(f.viewer.taken.HasGeneral, kOn);
            QCOMPARE(f.viewer.taken.HasBore, kOff);
            QCOMPARE(f.w().result(), int(QDialog::Accepted));
            QVERIFY(!f.w().isVisible());
        }
        {
            // The typed count is discarded: Cancel closes the dialog with nothing taken.
            Dialog f;
            f.in().typeEnter("txtNumberOfSaws", QStringLiteral("3"));
            QTest::mouseClick(f.w().cmdCancel, Qt::LeftButton);
            QCOMPARE(f.viewer.inputTaken, 0);
            QVERIFY(!f.w().isVisible());
        }
        {
            // Escape cancels as Cancel does; Return presses the focused button only.
            Dialog f;
            // Escape is sent to the OK button itself, yet it rejects, so it must not be read as a
            // press of the focused button.
            QTest::keyClick(f.w().cmdOK, Qt::Key_Escape);
            QCOMPARE(f.viewer.inputTaken, 0);
            QCOMPARE(f.w().result(), int(QDialog::Rejected));
            QVERIFY(!f.w().isVisible());
        }
        {
            Dialog f;
            // Return on the tab widget must not accept, because neither button is a default (as
            // opensEmptyOnTheGeneralTab checks).
            QTest::keyClick(f.w().InputSawData, Qt::Key_Return);
            QVERIFY(f.w().isVisible());
            // Only once OK holds the focus does Return press it and hand the record over.
            f.w().cmdOK->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.w().cmdOK, Qt::Key_Return);
            QCOMPARE(f.viewer.inputTaken, 1);
            QVERIFY(!f.w().isVisible());
        }
    }

    // The fields of set members (the Bore, Slots, Pinholes and Keyways rows) store only what
    // fits their member.
    void setMembersTakeOnlyWhatFits() {
        SawData s;
        // Field for member Number of slot set 1. The same Field object both writes and reads the
        // value.
        const input::Field slotCount = input::SetMember<&SawData::SlotSet, 1, &SlotSet::Number>();
        QVERIFY(input::SetFieldValue(slotCount, s, 6));
        QCOMPARE(s.SlotSet[1].Number, 6);
        // 40000 is refused and the stored 6 stays, as FieldValue reads back.
        QVERIFY(!input::SetFieldValue(slotCount, s, 40000));
        QCOMPARE(input::FieldValue(slotCount, s), 6.0);
        const input::Field keyways = input::SetMember<&SawData::KeywaySet, 0, &KeywaySet::Number>();
        QVERIFY(!input::SetFieldValue(keyways, s, -1)); // never wraps to 255
        QCOMPARE(s.KeywaySet[0].Number, 0);
        // The Bore field is built with the index -1. Its diameter takes 2.5, then refuses an
        // infinite value and keeps 2.5.
        const input::Field bore = input::SetMember<&SawData::Bore, -1, &BoreData::BoreDiameter>();
        QVERIFY(input::SetFieldValue(bore, s, 2.5));
        QCOMPARE(s.Bore.BoreDiameter, 2.5);
        QVERIFY(!input::SetFieldValue(bore, s, std::numeric_limits<double>::infinity()));
        QCOMPARE(s.Bore.BoreDiameter, 2.5);
    }

    // ---- The frame ----

    void closingRunsNoLeaveHandler() {
        {
            // "2x" is typed but not committed when the dialog closes. Closing must not run the
            // box's leave check, so no message may appear.
            Dialog f;
            f.in().type("txtHook", QStringLiteral("2x"));
            f.w().close();
            QCOMPARE(f.messages(), QStringList());
        }
        {
            // Taken apart while shown, with the focus in a box.
            Dialog f;
            f.in().type("txtHook", QStringLiteral("2x"));
            // Destroying the dialog while it is shown, with focus still in the box, must not raise
            // the leave message either.
            f.dlg.reset();
            QCOMPARE(f.messages(), QStringList());
        }
    }

    void opensEmptyOnTheGeneralTab() {
        // A new dialog shows seven tabs with their mnemonic captions, sits on General with the
        // count of saws focused, and holds a default record.
        Dialog f;
        QCOMPARE(f.w().windowTitle(), QStringLiteral("Input Saw Data"));
        QCOMPARE(f.w().InputSawData->count(), 7);
        const QStringList captions{"&General", "&Power Requirements", "&Tooth Shape", "&Bore",
                                   "&Slots",   "P&inholes",           "&Keyways"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f.w().InputSawData->tabText(i), captions[i]);
        QCOMPARE(f.w().InputSawData->currentIndex(), 0);
        QCOMPARE(f.in().focused(), QStringLiteral("txtNumberOfSaws"));
        // The record must equal a default-built SawData, so no field gets a starting value from
        // the dialog.
        QVERIFY(f.saw() == SawData{});
        // Neither button is default or auto-default, which is why Return in a box moves on instead
        // of accepting the dialog.
        QVERIFY(!f.w().cmdOK->isDefault() && !f.w().cmdOK->autoDefault());
        QVERIFY(!f.w().cmdCancel->isDefault() && !f.w().cmdCancel->autoDefault());
        // The Tooth Shape tab shows the rows of the form's design.
        for (const char* hidden :
             {"txt1stGulletRad", "txt2ndGulletRad", "txt3rdGulletRad", "txtGulletBottomAngle"})
            QVERIFY(f.w().control(QString::fromLatin1(hidden))->isHidden());
        // These are the Tooth Shape rows shown before any style is chosen; the radii of other
        // styles start hidden.
        for (const char* shown : {"txtGulletWidth", "txtGulletRadius", "txtGulletBackRadius"})
            QVERIFY(!f.w().control(QString::fromLatin1(shown))->isHidden());
    }

    void theTabSwitchShowsThePictureAndFocusesTheFirstControl() {
        Dialog f;
        Driver in = f.in();
        // Focusing the plate thickness box shows its picture, which the General tab has in view.
        in.go("txtPlateThick");
        QCOMPARE(f.w().pictureKey(), QStringLiteral("PlateTh"));
        // The Power Requirements tab hides the picture and focuses its first box.
        f.w().InputSawData->setCurrentIndex(1);
        QVERIFY(f.w().PicDisplay->isHidden());
        QCOMPARE(in.focused(), QStringLiteral("txtHPSawOD"));
        // The Tooth Shape tab shows the picture area again but has no picture until a control
        // chooses one; its style list takes the focus.
        f.w().InputSawData->setCurrentIndex(2);
        QVERIFY(!f.w().PicDisplay->isHidden());
        QCOMPARE(f.w().pictureKey(), QString());
        QCOMPARE(in.focused(), QStringLiteral("cboToothStyle"));
        // Returning to General focuses the count of saws and leaves no picture.
        f.w().InputSawData->setCurrentIndex(0);
        QCOMPARE(in.focused(), QStringLiteral("txtNumberOfSaws"));
        QCOMPARE(f.w().pictureKey(), QString());
        // A tab whose first control is not there keeps the focus where it is.
        f.w().InputSawData->setCurrentIndex(3);
        QVERIFY(!f.w().PicDisplay->isHidden());

        // A focus move to a control on a hidden tab brings the tab forward, and the focus lands
        // on that tab's first control.
        f.w().InputSawData->setCurrentIndex(0);
        // Asking for the gullet depth box while General is current switches to the Tooth Shape
        // tab. The focus then lands on the style list, not on the depth box asked for.
        f.w().MoveFocusTo(QStringLiteral("txtGulletDepth"));
        QCOMPARE(f.w().InputSawData->currentIndex(), 2);
        QCOMPARE(in.focused(), QStringLiteral("cboToothStyle"));
    }

    // The picture follows the focus however it moved: a tab's Alt key, Ctrl+Shift+Tab to the
    // tab before, a click on a tab or into a box (a message closing: EveryWindowValues). The Keyways tab takes the focus once a round
    // bore opens its sets.
    void thePictureFollowsTheFocus_data() {
        // Each row names the control focused first, the way the focus moves, the control expected
        // to hold the focus afterwards, and the picture key expected then.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("picture");
        const struct {
            const char* name;
            const char* from;
            const char* how; // "Alt+<key>", "Ctrl+Shift+Tab", "tab <index>", "click <control>"
            const char* focus;
            const char* picture;
        } rows[] = {
            {"Alt+I", "txtPlateThick", "Alt+I", "txtPinNumber(0)", "PinNum"},
            {"Alt+K", "txtPlateThick", "Alt+K", "txtKeyNumber(0)", "KeyNum"},
            {"Alt+S", "txtPlateThick", "Alt+S", "cboSlotStyle(0)", "Slots"},
            {"Alt+G", "txtPinDiameter(0)", "Alt+G", "txtNumberOfSaws", ""},
            {"Ctrl+Shift+Tab", "txtKeyWidth(0)", "Ctrl+Shift+Tab", "txtPinNumber(0)", "PinNum"},
            {"a click on a tab", "txtKerf", "tab 5", "txtPinNumber(0)", "PinNum"},
            {"a click into a box", "txtPinNumber(0)", "click txtPinBoltCircle(1)", "txtPinBoltCircle(1)",
             "PinBC"},
        };
        // The row's first column doubles as its name, so the log shows the kind of move.
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.from) << QString::fromLatin1(r.how)
                                  << QString::fromLatin1(r.focus) << QString::fromLatin1(r.picture);
    }
    void thePictureFollowsTheFocus() {
        QFETCH(QString, from);
        QFETCH(QString, how);
        QFETCH(QString, focus);
        QFETCH(QString, picture);
        Dialog f;
        Driver in = f.in();
        // A round bore opens the keyway sets, a tooth the slot sets.
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Round Bore"));
        in.go("cboToothStyle");
        in.choose("cboToothStyle", QStringLiteral("Square Back"));
        in.go("cboSlotStyle(0)");
        in.choose("cboSlotStyle(0)", QStringLiteral("Simple Slot"));
        // The starting control of the row is focused only after the choices, so the choices cannot
        // move the focus away from it.
        in.go(from.toLatin1().constData());
        // A picture set beforehand that no row expects. An empty expected key then shows the move
        // cleared it, not that nothing happened.
        f.w().ShowPicture(QStringLiteral("Bore"));
        QWidget* now = QApplication::focusWidget();
        if (how.startsWith(QLatin1String("Alt+"))) {
            // The last character of "Alt+I" is 'I'. Qt's letter keys carry the code of the
            // upper-case letter, so it becomes Qt::Key_I.
            QTest::keyClick(now, Qt::Key(how.back().unicode()), Qt::AltModifier);
        } else if (how == QLatin1String("Ctrl+Shift+Tab")) {
            // Qt reports Shift+Tab as Key_Backtab, so that key is sent with both modifiers.
            QTest::keyClick(now, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (how.startsWith(QLatin1String("tab "))) {
            QTabBar* bar = f.w().InputSawData->tabBar();
            // "tab 5" gives mid(4) = "5". The click goes to the middle of tab 5's rectangle, the
            // Pinholes tab.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                              bar->tabRect(how.mid(4).toInt()).center());
        } else {
            // "click txtPinBoltCircle(1)" minus its six-character "click " prefix is the control's
            // name.
            QWidget* target = f.w().control(how.mid(6));
            // The point (4, 4) lies inside the box near its corner, so the click lands in the box
            // whatever its width.
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        }
        // Focus and picture changes that the click or key queued are run before the checks read
        // them.
        QCoreApplication::processEvents();
        QCOMPARE(in.focused(), focus);
        QCOMPARE(f.w().pictureKey(), picture);
    }

    // The tab chosen before the window lost and regained activation must remain. Only the first
    // show may reset the dialog to General.
    void activationIsTheFirstShowOnly() {
        Dialog f;
        f.w().InputSawData->setCurrentIndex(2);
        QWidget other;
        other.show();
        other.activateWindow();
        // Another top-level window is activated and waited for, so the dialog's later activation
        // is a real change.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
        QCOMPARE(f.w().InputSawData->currentIndex(), 2);
        // A message from a field does not send the user back to the General tab either.
        f.in().typeEnter("txtHook", QStringLiteral("2x"));
        QCOMPARE(f.w().InputSawData->currentIndex(), 2);
    }

    void everyFieldShowsItsPicture_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        // Each control is paired with the picture key it shows when focused; an empty key means
        // the control shows no picture.
        const std::pair<const char*, const char*> rows[] = {
            {"txtNumberOfSaws", ""},
            {"cboType", ""},
            {"cboTipSize", "TipSize"},
            {"cboTipType", "TipCarb"},
            {"txtPlateThick", "PlateTh"},
            {"txtKerf", "TipKerf"},
            {"txtFaceBevel", "FacBevel"},
            {"cboFaceAlt", "FaceAlt"},
            {"txtTopBevel", "TopBevel"},
            {"cboTopAlt", "TopAlt"},
            {"txtTension", "Tension"},
            {"txtDiameter", "Diameter"},
            {"txtNumTeeth", "NumTeeth"},
            {"txtHook", "Hook"},
            {"txtClear", "ClrAngle"},
            {"txtGulletWidth", "GuWidth"},
            {"txtGulletRadius", "GuRadius"},
            {"txtGulletBackAngle", "GuBkAngl"},
            {"txtGulletDepth", "GuDepth"},
            {"txtGulletBackRadius", "GuBkRad"},
            {"cboSeat", "Seat"},
            {"txtSeatWidth", "SeatWide"},
            {"txtSeatHeight", "SeatHigh"},
            {"txtTipClearance", "TipClear"},
        };
        // Each row takes the control's name, which the log then shows.
        for (const auto& [c, p] : rows)
            QTest::newRow(c) << QString::fromLatin1(c) << QString::fromLatin1(p);
    }
    void everyFieldShowsItsPicture() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        Dialog f;
        // The focus moves to Cancel first, so focusing the row's control is a real focus change.
        f.w().cmdCancel->setFocus(Qt::MouseFocusReason);
        // A preset picture that no row expects, so rows expecting an empty key prove the old
        // picture was cleared.
        f.w().ShowPicture(QStringLiteral("Bore"));
        // The go() call focuses the row's control, which must switch the picture.
        f.in().go(control.toLatin1().constData());
        QCOMPARE(f.w().pictureKey(), picture);
        // box() gives no edit box for lists, so only text boxes are checked. Focusing one must
        // select all of its text.
        if (auto* b = f.w().box(control))
            QCOMPARE(b->selectedText(), b->text());
    }

    // ---- Rows: entry, limits, box text, mirror and Next ----

    void rowsTakeTheirValues_data() {
        // The columns are: the box, the text typed, whether Enter ends the entry or the focus
        // leaves, the record field and the value expected in it, the box's text afterwards, the
        // mirroring box on the other tab with its text, the focus after Enter, and the messages
        // raised.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mirror");
        QTest::addColumn<QString>("mirrorShown");
        QTest::addColumn<QString>("focus"); // after Enter
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("first"); // typed into the box and left before `typed`
        // Empty values for rows that have no mirror box and raise no messages.
        const QString none;
        const QStringList quiet;
        // The text of the minimum-teeth message, which rows raising the count to 4 expect.
        const QString fewTeeth =
            QStringLiteral("  Saw must have at least four teeth\r\nfor Vantrel to calculate tooth shape!");
        // The row helper has a default empty "first", so only rows that need an earlier entry pass
        // it.
        auto row = [](const char* name, const char* control, const char* typed, bool withEnter,
                      const char* field, double value, const QString& shown, const char* mirror,
                      const QString& mirrorShown, const char* focus, const QStringList& messages,
                      const char* first = "") {
            QTest::newRow(name) << QString::fromLatin1(control) << QString::fromLatin1(typed) << withEnter
                                << QString::fromLatin1(field) << value << shown << QString::fromLatin1(mirror)
                                << mirrorShown << QString::fromLatin1(focus) << messages
                                << QString::fromLatin1(first);
        };
        // General tab.
        row("saws 2.7", "txtNumberOfSaws", "2.7", true, "NumberOfSaws", 2, " 2", "", none, "cboType", quiet);
        // The mixed number "1 1/2" evaluates to 1.5 and is cut to 1.
        row("saws mixed", "txtNumberOfSaws", "1 1/2", true, "NumberOfSaws", 1, " 1", "", none, "cboType",
            quiet);
        // With Enter, -2 is stored as 0, while leaving the box with -2 stores 1, so the two ways
        // of ending an entry clamp differently.
        row("saws -2 Enter", "txtNumberOfSaws", "-2", true, "NumberOfSaws", 0, " 0", "", none, "cboType",
            quiet);
        row("saws -2 left", "txtNumberOfSaws", "-2", false, "NumberOfSaws", 1, " 1", "", none, "", quiet);
        // Beyond the field: refused with its range, the count kept.
        const QStringList beyond32{WholeRangeRefusal<std::int32_t>()};
        // 9999999999 exceeds 2147483647, the largest 32-bit value; it is refused and the count
        // stays 0.
        row("saws beyond 32 bits", "txtNumberOfSaws", "9999999999", true, "NumberOfSaws", 0, " 0", "", none,
            "cboType", beyond32);
        // One message for one Enter: the box keeps the typed text, and the leaving that follows
        // does not repeat it.
        row("saws letters", "txtNumberOfSaws", "abc", true, "NumberOfSaws", 0, "abc", "", none, "cboType",
            {kNotValidEquation});
        // The plate thickness is also shown in the Power Requirements tab's plate box, which
        // mirrors the same field.
        row("plate", "txtPlateThick", "0.125", true, "PlateThickness", 0.125, " 0.125", "txtHPPlateThick",
            " 0.125", "txtKerf", quiet);
        // Zero is written with three decimals, " 0.000", in both boxes.
        row("plate 0", "txtPlateThick", "0", true, "PlateThickness", 0, " 0.000", "txtHPPlateThick", " 0.000",
            "txtKerf", quiet);
        // With Enter, -0.05 becomes 0 and both boxes show " 0.000". Leaving with it, as in the
        // next row, stores 0 but empties both boxes.
        row("plate -0.05 Enter", "txtPlateThick", "-0.05", true, "PlateThickness", 0, " 0.000",
            "txtHPPlateThick", " 0.000", "txtKerf", quiet);
        row("plate -0.05 left", "txtPlateThick", "-0.05", false, "PlateThickness", 0, "", "txtHPPlateThick",
            "", "", quiet);
        // The kerf mirrors into the power tab's tooth width box, with the same split between Enter
        // and leaving as the plate thickness.
        row("kerf -0.1 Enter", "txtKerf", "-0.1", true, "TipKerf", 0, " 0.000", "txtHPToothWidth", " 0.000",
            "txtFaceBevel", quiet);
        row("kerf -0.1 left", "txtKerf", "-0.1", false, "TipKerf", 0, "", "txtHPToothWidth", "", "", quiet);
        // A face bevel of 0 leaves its box empty, unlike the plate thickness's " 0.000".
        row("face bevel 0", "txtFaceBevel", "0", true, "FaceBevel", 0, "", "", none, "cboFaceAlt", quiet);
        row("face bevel -3 left", "txtFaceBevel", "-3", false, "FaceBevel", 0, "", "", none, "", quiet);
        // Bevels are shown with three decimals: 12 becomes " 12.000".
        row("face bevel 12", "txtFaceBevel", "12", true, "FaceBevel", 12, " 12.000", "", none, "cboFaceAlt",
            quiet);
        row("top bevel 15", "txtTopBevel", "15", true, "TopBevel", 15, " 15.000", "", none, "cboTopAlt",
            quiet);
        row("top bevel 0 left", "txtTopBevel", "0", false, "TopBevel", 0, "", "", none, "", quiet);
        // With Enter, 7.9 is cut to 7 and shown as "7" without the leading space. Enter on the
        // tension box returns to the count of saws, closing General's loop.
        row("tension 7.9 Enter", "txtTension", "7.9", true, "Tension", 7, "7", "", none, "txtNumberOfSaws",
            quiet);
        // Leaving keeps 7.9 in both the record and the box, so the tension is cut to a whole
        // number on Enter only.
        row("tension 7.9 left", "txtTension", "7.9", false, "Tension", 7.9, "7.9", "", none, "", quiet);
        // With Enter, -3 is stored as 0 and shown as "0". Leaving, in the next row, stores 0 and
        // empties the box.
        row("tension -3 Enter", "txtTension", "-3", true, "Tension", 0, "0", "", none, "txtNumberOfSaws",
            quiet);
        row("tension -3 left", "txtTension", "-3", false, "Tension", 0, "", "", none, "", quiet);
        // Power Requirements tab: values are taken on leaving (Enter moves on, and so leaves).
        row("saw OD -10", "txtHPSawOD", "-10", false, "Diameter", 1, " 1.000", "txtDiameter", " 1.000", "",
            quiet);
        // An empty count of teeth, once left, becomes 4, the smallest count allowed, and shows in
        // both teeth boxes.
        row("teeth empty", "txtHPNumTeeth", "", false, "NumTeeth", 4, " 4", "txtNumTeeth", " 4", "", quiet);
        // 24.9 is cut to 24, and Enter moves on to the power tab's plate box.
        row("teeth 24.9", "txtHPNumTeeth", "24.9", true, "NumTeeth", 24, " 24", "txtNumTeeth", " 24",
            "txtHPPlateThick", quiet);
        row("plate -1", "txtHPPlateThick", "-1", false, "PlateThickness", 0, "", "txtPlateThick", "", "",
            quiet);
        // 0.1875 is stored exactly but shown rounded to " 0.188" in both boxes.
        row("kerf", "txtHPToothWidth", "0.1875", true, "TipKerf", 0.1875, " 0.188", "txtKerf", " 0.188",
            "txtRPMs", quiet);
        // The speed is rounded to a whole number half to even: 3600.5 gives 3600 and 3601.5 gives
        // 3602. The box keeps the typed text.
        row("speed 3600.5", "txtRPMs", "3600.5", false, "RPM", 3600, "3600.5", "", none, "", quiet);
        row("speed 3601.5", "txtRPMs", "3601.5", true, "RPM", 3602, "3601.5", "", none, "txtRimSpeed", quiet);
        // The grouped "3,600" is read as 3600, not cut at the comma.
        row("speed grouped", "txtRPMs", "3,600", false, "RPM", 3600, "3,600", "", none, "", quiet);
        // 5e10 is beyond the 32-bit range; the speed stays 0 and the box is emptied.
        row("speed beyond 32 bits", "txtRPMs", "5e10", false, "RPM", 0, "", "", none, "", beyond32);
        // Refused, the speed held before stays, and the box shows it, not the text refused.
        row("speed beyond 32 bits after 3600", "txtRPMs", "3e9", false, "RPM", 3600, " 3600", "", none, "",
            beyond32, "3600");
        // Letters left in the depth box store 0 and empty the box without any message.
        row("depth abc", "txtMaxDepth", "abc", false, "MaxDepthOfCut", 0, "", "", none, "", quiet);
        // A leading zero is dropped: "0120" is stored as 120 and shown as " 120".
        row("feed 0120", "txtFeedRate", "0120", false, "FeedRate", 120, " 120", "", none, "", quiet);
        // Tooth Shape tab.
        row("diameter empty", "txtDiameter", "", false, "Diameter", 0, " 0.000", "txtHPSawOD", " 0.000", "",
            quiet);
        // A diameter of -5 is raised to 1 and mirrored into the power tab's outside diameter box.
        row("diameter -5", "txtDiameter", "-5", true, "Diameter", 1, " 1.000", "txtHPSawOD", " 1.000",
            "txtNumTeeth", quiet);
        // 3.9 yields 4 with the minimum-teeth message, while 10.7 in the next row is cut to 10
        // without one.
        row("teeth 3.9", "txtNumTeeth", "3.9", true, "NumTeeth", 4, " 4", "txtHPNumTeeth", " 4", "txtHook",
            {fewTeeth});
        row("teeth 10.7", "txtNumTeeth", "10.7", true, "NumTeeth", 10, " 10", "txtHPNumTeeth", " 10",
            "txtHook", quiet);
        // An empty teeth box, once left, also takes 4, without a message.
        row("teeth empty left", "txtNumTeeth", "", false, "NumTeeth", 4, " 4", "txtHPNumTeeth", " 4", "",
            quiet);
        // Beyond the field: refused with the counts the box takes, 4 to what the drawing holds.
        const QStringList beyondTeeth{WholeRangeRefusal(4, 2730)};
        // 40000 gives the range refusal, then the minimum-teeth message, and the count stays 4.
        row("teeth 40000", "txtNumTeeth", "40000", true, "NumTeeth", 4, " 4", "txtHPNumTeeth", " 4",
            "txtHook", beyondTeeth + QStringList{fewTeeth});
        row("power teeth 70000 left", "txtHPNumTeeth", "70000", false, "NumTeeth", 4, " 4", "txtNumTeeth",
            " 4", "", beyondTeeth);
        // No more teeth than an outline can hold, by either box, as in every window.
        const QStringList tooMany{QStringLiteral("Only up to 2730 teeth allowed")};
        // 3000 is within range but above 2730. It is held to 2730 with the count message, in both
        // boxes.
        row("teeth 3000", "txtNumTeeth", "3000", true, "NumTeeth", 2730, " 2730", "txtHPNumTeeth", " 2730",
            "txtHook", tooMany);
        row("teeth 2731 left", "txtNumTeeth", "2731", false, "NumTeeth", 2730, " 2730", "txtHPNumTeeth",
            " 2730", "", tooMany);
        // Exactly 2730 is accepted without a message, so the limit is inclusive.
        row("teeth 2730", "txtNumTeeth", "2730", true, "NumTeeth", 2730, " 2730", "txtHPNumTeeth", " 2730",
            "txtHook", quiet);
        row("power teeth 4000 left", "txtHPNumTeeth", "4000", false, "NumTeeth", 2730, " 2730", "txtNumTeeth",
            " 2730", "", tooMany);
        // A bad text: the evaluator's message, then "Not a valid value" where the row has it (on
        // Enter in the hook, clearance, depth and tip clearance boxes, on Enter and on leaving in
        // the bottom angle box), once. The box keeps the text (the depth box shows the unchanged
        // value); the refresh that follows an Enter in the hook, clearance, gullet radius and back
        // angle boxes then rewrites a kept text whose number is not the field's ("2x" reads 2).
        const QStringList twoMessages{kNotValidEquation, kNotValidValue};
        const QStringList oneMessage{kNotValidEquation};
        // "2x" with Enter raises both messages. The refresh then rewrites the box to the stored 0
        // as " 0.000".
        row("hook 2x", "txtHook", "2x", true, "HookAngle", 0, " 0.000", "", none, "txtClear", twoMessages);
        // "x2" raises the same two messages, but the box keeps its text.
        row("hook x2", "txtHook", "x2", true, "HookAngle", 0, "x2", "", none, "txtClear", twoMessages);
        // Leaving with "2x" raises only the evaluator's message, and the box keeps its text.
        row("hook 2x left", "txtHook", "2x", false, "HookAngle", 0, "2x", "", none, "", oneMessage);
        row("clearance 2x", "txtClear", "2x", true, "ClearanceAngle", 0, " 0.000", "", none,
            "txtGulletRadius", twoMessages);
        row("clearance xyz", "txtClear", "xyz", true, "ClearanceAngle", 0, "xyz", "", none, "txtGulletRadius",
            twoMessages);
        row("clearance xyz left", "txtClear", "xyz", false, "ClearanceAngle", 0, "xyz", "", none, "",
            oneMessage);
        // The gullet radius and back angle boxes raise only the evaluator's message on Enter, yet
        // the refresh still rewrites them to " 0.000".
        row("gullet radius 2x", "txtGulletRadius", "2x", true, "GulletRadius", 0, " 0.000", "", none,
            "txtGulletBackAngle", oneMessage);
        row("back angle 2x", "txtGulletBackAngle", "2x", true, "GulletBackAngle", 0, " 0.000", "", none,
            "txtGulletDepth", oneMessage);
        // The bottom angle box keeps "2x" and raises both messages. On Enter the focus moves to
        // the back angle box.
        row("bottom angle 2x", "txtGulletBottomAngle", "2x", true, "GulletBottomAngle", 0, "2x", "", none,
            "txtGulletBackAngle", twoMessages);
        row("tip clearance 2x", "txtTipClearance", "2x", true, "TipClearance", 0, "2x", "", none,
            "cboToothStyle", twoMessages);
        row("tip clearance 2x left", "txtTipClearance", "2x", false, "TipClearance", 0, "2x", "", none, "",
            oneMessage);
        row("clearance -3", "txtClear", "-3", true, "ClearanceAngle", 0, " 0.000", "", none,
            "txtGulletRadius", quiet);
        row("gullet width -1", "txtGulletWidth", "-1", false, "GulletWidth", 0, " 0.000", "", none, "",
            quiet);
        // A third radius of 0.05 is raised to 0.1 without a message.
        row("3rd radius 0.05", "txt3rdGulletRad", "0.05", true, "Gullet3rdRadius", 0.1, " 0.100", "", none,
            "txtGulletBackAngle", quiet);
        row("depth 2x", "txtGulletDepth", "2x", true, "GulletDepth", 0, " 0.000", "", none, "cboSeat",
            twoMessages);
        // The bottom angle box raises both messages on leaving as well.
        row("bottom angle 2x left", "txtGulletBottomAngle", "2x", false, "GulletBottomAngle", 0, "2x", "",
            none, "", twoMessages);
        // The fraction 1/16 is 0.0625, shown rounded to " 0.063".
        row("tip clearance 1/16", "txtTipClearance", "1/16", true, "TipClearance", 0.0625, " 0.063", "", none,
            "cboToothStyle", quiet);
        // An empty tip clearance box stores 0 and is rewritten as " 0.000".
        row("tip clearance empty", "txtTipClearance", "", false, "TipClearance", 0, " 0.000", "", none, "",
            quiet);
    }
    void rowsTakeTheirValues() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, mirror);
        QFETCH(QString, mirrorShown);
        QFETCH(QString, focus);
        QFETCH(QStringList, messages);
        QFETCH(QString, first);
        // Each row gets a fresh dialog, so messages and record values from earlier rows cannot
        // leak in.
        Dialog f;
        Driver in = f.in();
        const QByteArray name = control.toLatin1();
        // Some of these boxes belong to gullet styles that are hidden at first, and a hidden box
        // cannot take typing or focus.
        f.w().box(control)->setVisible(true); // the gullet boxes of every style
        // The optional earlier entry, for example the 3600 held before a refused 3e9, is committed
        // by leaving before the row's own entry.
        if (!first.isEmpty())
            in.typeLeave(name.constData(), first);
        if (withEnter)
            in.typeEnter(name.constData(), typed);
        else
            in.typeLeave(name.constData(), typed);
        // The record is read through FieldOf by the name in the row, so one comparison covers
        // every field type.
        QCOMPARE(FieldOf(f.saw(), field), value);
        QCOMPARE(f.w().box(control)->text(), shown);
        if (!mirror.isEmpty())
            QCOMPARE(f.w().box(mirror)->text(), mirrorShown);
        // The focus is checked only when Enter was pressed, since leaving has no defined next box
        // in these rows.
        if (withEnter)
            QCOMPARE(in.focused(), focus);
        QCOMPARE(f.messages(), messages);
    }

    // The count is held to what the drawing holds for the style chosen: a Triple Radius tooth
    // is drawn with six lines and arcs at least, 2666 teeth in the drawing's 16000, by either box.
    void theTeethAreHeldToWhatTheDrawingHoldsForTheStyle() {
        // Triple Radius lowers the teeth limit below the 2730 of the untouched dialog.
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        in.choose("cboToothStyle", QStringLiteral("Triple Radius"));
        in.typeEnter("txtDiameter", QStringLiteral("300"));
        // The limit comes from 16000 drawing entries divided by the 6 per Triple Radius tooth:
        // 16000 / 6 = 2666.67, cut to 2666.
        const QString told =
            QStringLiteral("Only up to 2666 teeth allowed: each Triple Radius tooth is drawn with "
                           "6 lines and arcs, and the drawing holds 16000 (Options, File Size)");
        // 2700 is within the 4 to 2730 range but above the style's 2666, so it is held to 2666
        // with the longer message.
        in.typeEnter("txtNumTeeth", QStringLiteral("2700"));
        QCOMPARE(f.saw().NumTeeth, std::int16_t(2666));
        QCOMPARE(in.text("txtNumTeeth"), QStringLiteral(" 2666"));
        QCOMPARE(f.messages(), QStringList{told});
        // The power tab's teeth box applies the same style limit on leaving and repeats the same
        // message.
        in.typeLeave("txtHPNumTeeth", QStringLiteral("2700"));
        QCOMPARE(f.saw().NumTeeth, std::int16_t(2666));
        QCOMPARE(f.messages(), (QStringList{told, told}));
    }

    void untouchedBoxesKeepTheirValues() {
        Dialog f;
        Driver in = f.in();
        // Written by the program with fewer decimals than the record holds.
        in.typeEnter("txtPlateThick", QStringLiteral("1/3"));
        QCOMPARE(in.text("txtPlateThick"), QStringLiteral(" 0.333"));
        // Focusing and pressing Enter without editing, then passing through the mirror box, must
        // not reparse " 0.333". The record keeps 1/3 exactly.
        in.go("txtPlateThick");
        in.enter("txtPlateThick");
        in.go("txtHPPlateThick");
        in.leave();
        QCOMPARE(f.saw().General.PlateThickness, 1.0 / 3.0);
        // A grouped display never turns into 1.
        in.typeEnter("txtDiameter", QStringLiteral("1234.5"));
        QCOMPARE(in.text("txtDiameter"), QStringLiteral(" 1,234.500"));
        in.go("txtDiameter");
        in.leave();
        QCOMPARE(f.saw().Diameter, 1234.5);
    }

    void generalListsStoreTheirChoices() {
        Dialog f;
        Driver in = f.in();
        // The tip size list's "1/2" stores 0.5, and "None" stores 0.
        in.choose("cboTipSize", QStringLiteral("1/2"));
        QCOMPARE(f.saw().General.TipSize, 0.5);
        in.choose("cboTipSize", QStringLiteral("None"));
        QCOMPARE(f.saw().General.TipSize, 0.0);
        in.go("cboTipType");
        // Stellite is stored as tip type 2 and switches to its own picture.
        in.choose("cboTipType", QStringLiteral("Stellite"));
        QCOMPARE(f.saw().General.TipType, 2);
        QCOMPARE(f.w().pictureKey(), QStringLiteral("TipStell"));
        // Enter on the tip type list moves to the plate thickness and leaves the chosen type
        // stored.
        in.enter("cboTipType");
        QCOMPARE(in.focused(), QStringLiteral("txtPlateThick"));
        QCOMPARE(f.saw().General.TipType, 2);
        // Choosing "None" clears the picture.
        in.choose("cboTipType", QStringLiteral("None"));
        QCOMPARE(f.w().pictureKey(), QString());

        // A typed saw type is stored as typed; a key that would make it longer than its field
        // is refused with the reason, never cut silently.
        in.go("cboType");
        // The count of messages before typing, so that only the messages this typing raises are
        // compared.
        const qsizetype told = f.messages().size();
        // These 25 characters fill the saw type field exactly, so no message may appear.
        QTest::keyClicks(in.list("cboType")->lineEdit(), QStringLiteral("Double Arbor Gang Edger S"));
        QCOMPARE(f.messages().size(), told);
        // A 26th character is refused with the reason, and the text stays at 25 characters.
        QTest::keyClick(in.list("cboType")->lineEdit(), Qt::Key_A);
        QCOMPARE(f.messages().mid(told),
                 QStringList{QStringLiteral("The type of saw can be at most 25 characters long.")});
        QCOMPARE(in.list("cboType")->currentText(), QStringLiteral("Double Arbor Gang Edger S"));
        in.enter("cboType");
        // The stored type is trimmed before comparison, so any padding in the field does not
        // count.
        QCOMPARE(QString::fromLatin1(f.saw().General.TypeOfSaw.trimmed()),
                 QStringLiteral("Double Arbor Gang Edger S"));
        QCOMPARE(in.focused(), QStringLiteral("cboTipSize"));
        // The alternation is stored on leaving; the longest fills its field exactly.
        in.go("cboFaceAlt");
        // Fifteen characters, which the heading comment says fill the alternation field exactly;
        // it is compared untrimmed through str().
        in.choose("cboFaceAlt", QStringLiteral("1 Left, 4 Right"));
        QCOMPARE(QString::fromLatin1(f.saw().General.FaceAlternating.str()),
                 QStringLiteral("1 Left, 4 Right"));
        // Text set into the list's edit line is stored only when Enter moves on. Enter from the
        // top alternation goes to the tension.
        in.list("cboTopAlt")->setEditText(QStringLiteral("2 Left, 2 Right"));
        in.go("cboTopAlt");
        in.enter("cboTopAlt");
        QCOMPARE(in.focused(), QStringLiteral("txtTension"));
        QCOMPARE(QString::fromLatin1(f.saw().General.TopAlternating.trimmed()),
                 QStringLiteral("2 Left, 2 Right"));
    }

    void enterWalksEachTabsLoop() {
        Dialog f;
        Driver in = f.in();
        // Presses Enter on whichever control holds the focus, as many times as asked, and records
        // each control the focus lands on.
        auto walk = [&](const char* from, int steps) {
            QStringList seen;
            in.go(from);
            for (int i = 0; i < steps; ++i) {
                in.enter(in.focused().toLatin1().constData());
                seen << in.focused();
            }
            return seen;
        };
        // Eleven Enters go round General's ten controls and back to the count of saws.
        QCOMPARE(
            walk("txtNumberOfSaws", 11),
            QStringList({"cboType", "cboTipSize", "cboTipType", "txtPlateThick", "txtKerf", "txtFaceBevel",
                         "cboFaceAlt", "txtTopBevel", "cboTopAlt", "txtTension", "txtNumberOfSaws"}));
        // Fourteen Enters go round the Power Requirements tab, computed boxes included, and back
        // to its outside diameter box.
        QCOMPARE(walk("txtHPSawOD", 14),
                 QStringList({"txtHPNumTeeth", "txtHPPlateThick", "txtHPToothWidth", "txtRPMs", "txtRimSpeed",
                              "txtMaxDepth", "txtFeedRate", "cboSpecificEnergy", "txtBite", "txtHorsePower",
                              "txtToothPitch", "txtSideClearance", "txtAreaBelow", "txtHPSawOD"}));
        // Walking the power tab's loop leaves that tab current.
        QCOMPARE(f.w().InputSawData->currentIndex(), 1);
    }

    void toothEnterOrderFollowsTheStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("order");
        // Every style starts with the diameter, teeth and hook; the rows after these differ by
        // style.
        const QStringList head{"txtDiameter", "txtNumTeeth", "txtHook"};
        QTest::newRow("none") << QString()
                              << head + QStringList{"txtClear", "txtGulletRadius", "txtGulletBackAngle",
                                                    "txtGulletDepth", "cboSeat"};
        // Round Back adds the back radius after the depth, which the order with no style chosen
        // lacks.
        QTest::newRow("Round Back") << QStringLiteral("Round Back")
                                    << head +
                                           QStringList{
                                               "txtClear",       "txtGulletRadius",     "txtGulletBackAngle",
                                               "txtGulletDepth", "txtGulletBackRadius", "cboSeat"};
        // Control Style skips the clearance angle, which this style clears and hides.
        QTest::newRow("Control Style")
            << QStringLiteral("Control Style")
            << head + QStringList{"txtGulletRadius", "txtGulletBackAngle", "txtGulletDepth", "cboSeat"};
        // Triple Radius walks the width and all three radii. Flat Bottom replaces the third radius
        // with the bottom angle.
        QTest::newRow("Triple Radius")
            << QStringLiteral("Triple Radius")
            << head + QStringList{"txtClear",        "txtGulletWidth",      "txt1stGulletRad",
                                  "txt2ndGulletRad", "txt3rdGulletRad",     "txtGulletBackAngle",
                                  "txtGulletDepth",  "txtGulletBackRadius", "cboSeat"};
        QTest::newRow("Flat Bottom")
            << QStringLiteral("Flat Bottom")
            << head + QStringList{"txtClear",        "txtGulletWidth",       "txt1stGulletRad",
                                  "txt2ndGulletRad", "txtGulletBottomAngle", "txtGulletBackAngle",
                                  "txtGulletDepth",  "txtGulletBackRadius",  "cboSeat"};
    }
    void toothEnterOrderFollowsTheStyle() {
        QFETCH(QString, style);
        QFETCH(QStringList, order);
        Dialog f;
        Driver in = f.in();
        // The walk starts on the style list, so the first Enter moves to the diameter.
        in.go("cboToothStyle");
        if (!style.isEmpty())
            in.choose("cboToothStyle", style);
        QStringList seen;
        // Enter is pressed once for each control expected, from the focused one, and each landing
        // is collected.
        for (int i = 0; i < order.size(); ++i) {
            in.enter(in.focused().toLatin1().constData());
            seen << in.focused();
        }
        QCOMPARE(seen, order);
        // From the seat on: width, height, tip clearance and back to the style.
        in.choose("cboSeat", QStringLiteral("Yes"));
        for (const char* next : {"txtSeatWidth", "txtSeatHeight", "txtTipClearance", "cboToothStyle"}) {
            in.enter(in.focused().toLatin1().constData());
            QCOMPARE(in.focused(), QString::fromLatin1(next));
        }
    }

    // ---- Tooth style and seat ----

    void aStyleChoiceClearsOtherStylesAndShowsItsRows() {
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        // Double Radius shows its own picture. Its two radii and the width are then entered.
        in.choose("cboToothStyle", QStringLiteral("Double Radius"));
        QCOMPARE(f.saw().ToothStyle, DoubleRadius);
        QCOMPARE(f.w().pictureKey(), QStringLiteral("GuDouble"));
        in.typeEnter("txt1stGulletRad", QStringLiteral("0.1"));
        in.typeEnter("txt2ndGulletRad", QStringLiteral("0.4"));
        in.typeEnter("txtGulletWidth", QStringLiteral("0.7"));
        // Switching to Triple Radius, which shares the first two radii, keeps them and shows the
        // third radius box.
        in.choose("cboToothStyle", QStringLiteral("Triple Radius"));
        QCOMPARE(f.saw().Gullet1stRadius, 0.1);
        QCOMPARE(f.saw().Gullet2ndRadius, 0.4);
        QVERIFY(f.w().control(QStringLiteral("txt3rdGulletRad"))->isVisible());
        // Square Back clears the two radii and the back radius, and rewrites the radius box as "
        // 0.000". The hidden width keeps its 0.7.
        in.choose("cboToothStyle", QStringLiteral("Square Back"));
        QCOMPARE(f.saw().Gullet1stRadius, 0.0);
        QCOMPARE(f.saw().Gullet2ndRadius, 0.0);
        QCOMPARE(f.saw().GulletBackRadius, 0.0);
        QCOMPARE(in.text("txt1stGulletRad"), QStringLiteral(" 0.000"));
        QCOMPARE(f.saw().GulletWidth, 0.7); // hidden, kept
        QVERIFY(f.w().control(QStringLiteral("txtGulletRadius"))->isVisible());
        QVERIFY(f.w().labelOf(QStringLiteral("txtGulletRadius"))->isVisible());
        // Each hidden row's label is checked too, so no label is left without its box.
        for (const char* hidden :
             {"txt1stGulletRad", "txt2ndGulletRad", "txt3rdGulletRad", "txtGulletWidth"}) {
            QVERIFY(!f.w().control(QString::fromLatin1(hidden))->isVisible());
            QVERIFY(!f.w().labelOf(QString::fromLatin1(hidden))->isVisible());
        }

        // Control Style clears the clearance angle, which shows 0 again under Square Back.
        in.typeEnter("txtClear", QStringLiteral("8"));
        in.choose("cboToothStyle", QStringLiteral("Control Style"));
        QCOMPARE(f.saw().ClearanceAngle, 0.0);
        QCOMPARE(in.text("txtClear"), QStringLiteral(" 0.000"));
        QVERIFY(!f.w().control(QStringLiteral("txtClear"))->isVisible());
        // The Control Style diameter limit, with its message, on Enter and on leaving alike.
        const QString controlLimit =
            QStringLiteral("Control style saw can not exceed\r\n        100 inches in diameter");
        // 150 becomes 100 with the message whether the entry ends with Enter or by leaving, so the
        // message appears twice in all.
        in.typeEnter("txtDiameter", QStringLiteral("150"));
        QCOMPARE(f.saw().Diameter, 100.0);
        QCOMPARE(in.text("txtDiameter"), QStringLiteral(" 100.000"));
        QCOMPARE(f.messages(), QStringList{controlLimit});
        in.typeLeave("txtDiameter", QStringLiteral("150"));
        QCOMPARE(f.saw().Diameter, 100.0);
        QCOMPARE(in.text("txtDiameter"), QStringLiteral(" 100.000"));
        QCOMPARE(f.messages(), (QStringList{controlLimit, controlLimit}));

        // Enter on the style list with nothing chosen stores nothing and moves on.
        Dialog g;
        Driver gin = g.in();
        gin.go("cboToothStyle");
        // Enter on an empty style list leaves the style 0 and moves to the diameter.
        gin.enter("cboToothStyle");
        QCOMPARE(g.saw().ToothStyle, 0);
        QCOMPARE(gin.focused(), QStringLiteral("txtDiameter"));
        // The style list shows the chosen style's picture when it gets the focus.
        gin.choose("cboToothStyle", QStringLiteral("Flat Bottom"));
        // Leaving the style list and coming back shows the chosen Flat Bottom picture.
        gin.go("txtDiameter");
        gin.go("cboToothStyle");
        QCOMPARE(g.w().pictureKey(), QStringLiteral("GuFlatBo"));
    }

    void theSeatGetsItsDefaults_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("gulletRadius");
        QTest::addColumn<double>("height");
        // Each row gives a style, a gullet radius (0 means none is typed) and the seat height
        // expected. Radii 0.5, 0.1 and 0.25 give heights 0.34, 0.2 and 0.25; Double Radius, with
        // no radius, gives 0.2.
        QTest::newRow("radius 0.5") << QStringLiteral("Square Back") << 0.5 << 0.34;
        QTest::newRow("radius 0.1") << QStringLiteral("Square Back") << 0.1 << 0.2;
        QTest::newRow("radius 0.25") << QStringLiteral("Square Back") << 0.25 << 0.25;
        QTest::newRow("Double Radius") << QStringLiteral("Double Radius") << 0.0 << 0.2;
    }
    void theSeatGetsItsDefaults() {
        QFETCH(QString, style);
        QFETCH(double, gulletRadius);
        QFETCH(double, height);
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        in.choose("cboToothStyle", style);
        // Rows without a radius type nothing into that box.
        if (gulletRadius > 0)
            in.typeLeave("txtGulletRadius", QString::number(gulletRadius));
        // Without a seat the seat boxes answer every key with "N/A".
        in.type("txtSeatWidth", QStringLiteral("5"));
        QCOMPARE(in.text("txtSeatWidth"), QStringLiteral("N/A"));
        // Enter on that box keeps the focus in it and stores nothing.
        in.enter("txtSeatWidth");
        QCOMPARE(in.focused(), QStringLiteral("txtSeatWidth"));
        QCOMPARE(f.saw().SeatWidth, 0.0);

        in.go("cboSeat");
        // Choosing a seat sets the width to 0.04 and the height from the row, both in the record
        // and in the boxes.
        in.choose("cboSeat", QStringLiteral("Yes"));
        QCOMPARE(f.saw().Seat, kOn);
        QCOMPARE(f.saw().SeatWidth, 0.04);
        QCOMPARE(f.saw().SeatHeight, height);
        QCOMPARE(in.text("txtSeatWidth"), QStringLiteral(" 0.040"));
        // A typed width overrides the default, and Enter moves on to the height.
        in.typeEnter("txtSeatWidth", QStringLiteral("1/16"));
        QCOMPARE(f.saw().SeatWidth, 0.0625);
        QCOMPARE(in.text("txtSeatWidth"), QStringLiteral(" 0.063"));
        QCOMPARE(in.focused(), QStringLiteral("txtSeatHeight"));

        // Turning the seat off shows "N/A" in both boxes but keeps 0.0625 in the record. Turning
        // it on again shows that width once more.
        in.choose("cboSeat", QStringLiteral("No"));
        QCOMPARE(f.saw().Seat, kOff);
        QCOMPARE(in.text("txtSeatWidth"), QStringLiteral("N/A"));
        QCOMPARE(in.text("txtSeatHeight"), QStringLiteral("N/A"));
        QCOMPARE(f.saw().SeatWidth, 0.0625);
        in.choose("cboSeat", QStringLiteral("Yes"));
        QCOMPARE(in.text("txtSeatWidth"), QStringLiteral(" 0.063"));
    }

    void secondRadiusLimitFollowsTheStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("stored");
        // The same 0.05 second radius is stored as 0.1 under Double Radius and as 0.375 under
        // Triple Radius, and it stays 0.05 under Flat Bottom.
        QTest::newRow("Double Radius") << QStringLiteral("Double Radius") << 0.1;
        QTest::newRow("Triple Radius") << QStringLiteral("Triple Radius") << 0.375;
        QTest::newRow("Flat Bottom") << QStringLiteral("Flat Bottom") << 0.05;
    }
    void secondRadiusLimitFollowsTheStyle() {
        QFETCH(QString, style);
        QFETCH(double, stored);
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        in.choose("cboToothStyle", style);
        in.typeEnter("txt2ndGulletRad", QStringLiteral("0.05"));
        QCOMPARE(f.saw().Gullet2ndRadius, stored);
        // The box shows the stored value, not the typed one, formatted by FormatDisplay.
        QCOMPARE(in.text("txt2ndGulletRad"), FormatDisplay(stored));
        // A first radius of 0.01 is shown as 0.030 under each of the three styles.
        in.typeEnter("txt1stGulletRad", QStringLiteral("0.01"));
        QCOMPARE(in.text("txt1stGulletRad"), QStringLiteral(" 0.030"));
    }

    void gulletRadiusDesignsTheTooth() {
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        in.choose("cboToothStyle", QStringLiteral("Square Back"));
        // A back radius and a gullet radius entered before the diameter and the teeth: the back
        // radius is not wiped by a pitch of 0.
        in.typeEnter("txtGulletBackRadius", QStringLiteral("0.3"));
        // The gullet radius is entered before any diameter or teeth exist. The back radius typed
        // before it stays 0.3, and no message appears.
        in.typeEnter("txtGulletRadius", QStringLiteral("0.5"));
        QCOMPARE(f.saw().GulletBackRadius, 0.3);
        QCOMPARE(f.messages(), QStringList());

        // With a 24 diameter and 40 teeth, plus hook, clearance and depth, re-entering the gullet
        // radius designs the tooth.
        in.typeEnter("txtDiameter", QStringLiteral("24"));
        in.typeEnter("txtNumTeeth", QStringLiteral("40"));
        in.typeEnter("txtHook", QStringLiteral("25"));
        in.typeEnter("txtClear", QStringLiteral("10"));
        in.typeEnter("txtGulletDepth", QStringLiteral("0.2"));
        in.typeEnter("txtGulletRadius", QStringLiteral("0.5"));
        QVERIFY(isOn(f.saw().HasTooth));
        // The design deepens the gullet past the 0.2 entered, and the depth box is rewritten to
        // show the new value.
        QVERIFY(f.saw().GulletDepth > 0.2);
        QCOMPARE(in.text("txtGulletDepth"), FormatDisplay(f.saw().GulletDepth));
        // A designed tooth also has a gullet area greater than zero.
        QVERIFY(f.saw().TotalGulletArea > 0);
    }

    void refreshLeavesBlankBoxesBlank() {
        Dialog f;
        Driver in = f.in();
        // The hook's Enter refreshes the tooth boxes, yet boxes never filled must stay empty
        // rather than show " 0.000".
        in.typeEnter("txtHook", QStringLiteral("20"));
        for (const char* blank :
             {"txtGulletRadius", "txtGulletBackRadius", "txtGulletDepth", "txt2ndGulletRad"})
            QCOMPARE(in.text(blank), QString());
        // Once the back angle box holds a value, setting the record to 0 and refreshing writes "
        // 0.000" into it instead of emptying it.
        in.typeLeave("txtGulletBackAngle", QStringLiteral("0.25"));
        f.w().record().GulletBackAngle = 0;
        f.w().RefreshToothBoxes();
        QCOMPARE(in.text("txtGulletBackAngle"), QStringLiteral(" 0.000"));
    }

    // ---- Power Requirements and the suggested tooth ----

    void powerEntriesComputeAndSuggestATooth() {
        Dialog f;
        Driver in = f.in();
        // The entries are typed and left one by one, in this order.
        const std::pair<const char*, const char*> entries[] = {
            {"txtHPSawOD", "24"},          {"txtHPNumTeeth", "60"}, {"txtHPPlateThick", "0.125"},
            {"txtHPToothWidth", "0.1875"}, {"txtRPMs", "3600"},     {"txtMaxDepth", "2"},
            {"txtFeedRate", "200"},
        };
        for (const auto& [box, typed] : entries)
            in.typeLeave(box, QString::fromLatin1(typed));
        // π × 24 × 3600 / 12 is about 22619.5, shown as " 22619".
        QCOMPARE(in.text("txtRimSpeed"), QStringLiteral(" 22619"));
        // The pitch π × 24 / 60 = 1.256637, shown as "1.25663".
        QCOMPARE(in.text("txtToothPitch"), QStringLiteral("1.25663"));
        // The side clearance is (0.1875 − 0.125) / 2 = 0.03125, shown without a leading zero.
        QCOMPARE(in.text("txtSideClearance"), QStringLiteral(" .03125"));
        // The bite is 200 × 12 / (3600 × 60) = 0.011111 per tooth, and twice that is the area
        // below a depth of 2: 0.02222.
        QCOMPARE(in.text("txtBite"), QStringLiteral(" .01111"));
        QCOMPARE(in.text("txtAreaBelow"), QStringLiteral(" .02222"));
        // The horsepower stays empty until a specific energy is chosen.
        QCOMPARE(in.text("txtHorsePower"), QString());

        // The suggested Square Back tooth on the Tooth Shape tab.
        QCOMPARE(in.list("cboToothStyle")->currentText(), QStringLiteral("Square Back"));
        QCOMPARE(f.saw().ToothStyle, SquareBack);
        QCOMPARE(in.text("txtHook"), QStringLiteral(" 30.000"));
        QCOMPARE(in.text("txtClear"), QStringLiteral(" 8.000"));
        QCOMPARE(in.text("txtTipClearance"), QStringLiteral(" 0.063"));
        // The teeth box on the Tooth Shape tab shows the suggested count as " 60.000", with three
        // decimals.
        QCOMPARE(in.text("txtNumTeeth"), QStringLiteral(" 60.000"));
        QVERIFY(f.saw().GulletRadius > 0);
        QCOMPARE(in.text("txtGulletRadius"), FormatDisplay(f.saw().GulletRadius));
        QCOMPARE(in.list("cboSeat")->currentText(), QStringLiteral("No"));
        QCOMPARE(f.w().InputSawData->currentIndex(), 1); // the user stays on the power tab
        // The suggested tooth must pass the same cut rule as the OK step.
        QVERIFY(ToothCanBeCut(f.saw()));

        in.go("cboSpecificEnergy");
        // Redwood gives a horsepower, shown as FormatDisplay makes of its plain number text.
        in.choose("cboSpecificEnergy", QStringLiteral("Redwood"));
        QVERIFY(f.saw().General.HorsePower > 0);
        QCOMPARE(in.text("txtHorsePower"), FormatDisplay(PlainNumberText(f.saw().General.HorsePower)));
        // Choosing the "Softwoods:" entry clears the horsepower to 0 and empties its box.
        in.choose("cboSpecificEnergy", QStringLiteral("Softwoods:"));
        QCOMPARE(in.text("txtHorsePower"), QString());
        QCOMPARE(f.saw().General.HorsePower, 0.0);
    }

    void theSuggestedToothNeverReplacesAnEnteredOne() {
        Dialog f;
        Driver in = f.in();
        in.go("cboToothStyle");
        // A Double Radius tooth with both radii is entered before the power entries.
        in.choose("cboToothStyle", QStringLiteral("Double Radius"));
        in.typeEnter("txt1stGulletRad", QStringLiteral("0.1"));
        in.typeEnter("txt2ndGulletRad", QStringLiteral("0.4"));
        for (const auto& [box, typed] : {std::pair{"txtHPSawOD", "24"},
                                         {"txtHPNumTeeth", "60"},
                                         {"txtRPMs", "3600"},
                                         {"txtMaxDepth", "2"},
                                         {"txtFeedRate", "200"}})
            in.typeLeave(box, QString::fromLatin1(typed));
        // The power results are computed, but the entered style and radii remain. No gullet radius
        // or hook is filled in.
        QCOMPARE(in.text("txtAreaBelow"), QStringLiteral(" .02222"));
        QCOMPARE(f.saw().ToothStyle, DoubleRadius);
        QCOMPARE(in.list("cboToothStyle")->currentText(), QStringLiteral("Double Radius"));
        QCOMPARE(f.saw().Gullet1stRadius, 0.1);
        QCOMPARE(f.saw().GulletRadius, 0.0);
        QCOMPARE(f.saw().HookAngle, 0.0);

        // Without a diameter nothing is designed and the style list stays unchosen.
        Dialog g;
        Driver gin = g.in();
        // Every power entry but the diameter is given.
        for (const auto& [box, typed] : {std::pair{"txtHPNumTeeth", "60"},
                                         {"txtRPMs", "3600"},
                                         {"txtMaxDepth", "2"},
                                         {"txtFeedRate", "200"}})
            gin.typeLeave(box, QString::fromLatin1(typed));
        QCOMPARE(gin.text("txtAreaBelow"), QStringLiteral(" .02222"));
        // Without a diameter, no tooth is suggested, and the style list keeps no choice (-1).
        QCOMPARE(gin.list("cboToothStyle")->currentIndex(), -1);
        QCOMPARE(g.saw().ToothStyle, 0);
        // A required area of 0 empties its box.
        gin.typeLeave("txtMaxDepth", QStringLiteral("0"));
        QCOMPARE(gin.text("txtAreaBelow"), QString());
    }

    void aToothDiameterChangeLeavesThePowerResults() {
        Dialog f;
        Driver in = f.in();
        in.typeLeave("txtHPSawOD", QStringLiteral("24"));
        in.typeLeave("txtRPMs", QStringLiteral("3600"));
        QCOMPARE(in.text("txtRimSpeed"), QStringLiteral(" 22619"));
        // The tooth tab's diameter mirrors into the power tab's diameter box. The rim speed stays
        // 22619 and is not recomputed for 30, which would give π × 30 × 3600 / 12 ≈ 28274.
        in.typeEnter("txtDiameter", QStringLiteral("30"));
        QCOMPARE(in.text("txtHPSawOD"), QStringLiteral(" 30.000"));
        QCOMPARE(in.text("txtRimSpeed"), QStringLiteral(" 22619"));
    }
};

// ---- The main window ----

class InputDataViewerTest : public QObject {
    Q_OBJECT
private slots:
    void aSawEnteredInTheDialogIsDrawnSavedAndReopened() {
        ViewerFixture f;
        // Fixed decimal settings and the C locale make the dialog's texts and the saved file
        // independent of the machine running the test.
        Settings().DisplayPlaces = 3;
        Settings().DecimalPlaces = 5;
        QLocale::setDefault(QLocale::c());
        frmViewer& w = f.w();
        // The tabbed New item must be available for the dialog to be opened.
        QVERIFY(w.action(QStringLiteral("mnuItemNewTabbed"))->isEnabled());
        bool filled = false;
        // The dialog runs modally inside the menu action, so the entries are queued to run once
        // the event loop shows it. The flag proves that they ran.
        QTimer::singleShot(0, [&filled] {
            // The dialog is found as the active modal widget, since the main window creates it.
            auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            Driver in{*dialog};
            in.typeEnter("txtNumberOfSaws", QStringLiteral("2"));
            in.typeEnter("txtPlateThick", QStringLiteral("0.125"));
            in.typeEnter("txtKerf", QStringLiteral("0.1875"));
            in.go("cboToothStyle");
            in.choose("cboToothStyle", QStringLiteral("Round Back"));
            in.typeEnter("txtDiameter", QStringLiteral("24"));
            in.typeEnter("txtNumTeeth", QStringLiteral("36"));
            in.typeEnter("txtHook", QStringLiteral("25"));
            in.typeEnter("txtClear", QStringLiteral("12"));
            in.typeEnter("txtGulletBackAngle", QStringLiteral("5"));
            in.typeEnter("txtGulletDepth", QStringLiteral("0.6"));
            in.typeEnter("txtGulletRadius", QStringLiteral("0.4"));
            in.typeLeave("txtRPMs", QStringLiteral("3600"));
            in.typeLeave("txtMaxDepth", QStringLiteral("2"));
            in.typeLeave("txtFeedRate", QStringLiteral("200"));
            // Choosing a specific energy gives a horsepower, which makes the power flag come on.
            in.choose("cboSpecificEnergy", QStringLiteral("Redwood"));
            filled = true;
            // OK ends the modal loop, so the menu action below returns.
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        // This call returns only after the queued entries and OK have run.
        w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
        QVERIFY(filled);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        const SawData& s = w.CurrentSaw;
        QCOMPARE(s.ToothStyle, RoundBack);
        QCOMPARE(s.NumTeeth, 36);
        QCOMPARE(s.HasTooth, kOn);
        QCOMPARE(s.HasGeneral, kOn);
        QCOMPARE(s.HasPower, kOn);
        QCOMPARE(s.General.NumberOfSaws, 2);
        // The handed-over tooth is drawn, so the window holds tooth entities, and the saw counts
        // as changed but unsaved.
        QVERIFY(EntityCount(w.ToothEntities) > 0);
        QVERIFY(w.sawChanged());
        QCOMPARE(w.windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));

        const QString path = f.folder.path() + QStringLiteral("/entered.saw");
        // The fake file dialog will answer with this path when Save As asks for a name.
        f.fakes.files.answers.push_back(path);
        QVERIFY(w.SaveSawAs());
        // A copy of the record after saving, which the reopened saw must equal field for field.
        const SawData saved = w.CurrentSaw;
        // Reopening by name and folder must give back the same record and draw the tooth again.
        QVERIFY(w.OpenSawPath(QStringLiteral("entered.saw"), f.folder.path() + QStringLiteral("/")));
        QVERIFY(w.CurrentSaw == saved);
        QVERIFY(EntityCount(w.ToothEntities) > 0);
    }

    // A tooth OK cannot draw is kept for the Tooth Shape Editor: OK says once why, in the words
    // the tooth editor and step by step use, and the panel lists the teeth as not drawn, also
    // once the saw is saved and opened again. A tooth that is drawn is handed over with nothing
    // said.
    void aToothOkDoesNotDrawIsSaidOnceAndListed_data() {
        QTest::addColumn<QString>("teeth");
        QTest::addColumn<QString>("reason");
        // On a 10 diameter, 400 teeth give a pitch of π × 10 / 400 ≈ 0.079 with a gullet radius of
        // 0.15. This row expects the kGulletDoesNotFit reason; the 40-tooth row expects none.
        QTest::newRow("400 teeth on a 10 in saw") << QStringLiteral("400") << QString::fromLatin1(kGulletDoesNotFit);
        QTest::newRow("40 teeth") << QStringLiteral("40") << QString();
    }
    void aToothOkDoesNotDrawIsSaidOnceAndListed() {
        QFETCH(QString, teeth);
        QFETCH(QString, reason);
        ViewerFixture f;
        Settings().DisplayPlaces = 3;
        Settings().DecimalPlaces = 5;
        QLocale::setDefault(QLocale::c());
        frmViewer& w = f.w();
        // Only the teeth vary between rows; everything else is the same Square Back tooth with a
        // round bore of 1.
        QTimer::singleShot(0, [&teeth] {
            auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            Driver in{*dialog};
            in.go("cboToothStyle");
            in.choose("cboToothStyle", QStringLiteral("Square Back"));
            in.typeEnter("txtDiameter", QStringLiteral("10"));
            in.typeEnter("txtNumTeeth", teeth);
            in.typeEnter("txtHook", QStringLiteral("15"));
            in.typeEnter("txtClear", QStringLiteral("12"));
            in.typeEnter("txtGulletRadius", QStringLiteral("0.15"));
            in.typeEnter("txtGulletBackAngle", QStringLiteral("15"));
            in.typeEnter("txtGulletDepth", QStringLiteral("0.3"));
            in.go("cboBoreStyle");
            in.choose("cboBoreStyle", QStringLiteral("Round Bore"));
            in.typeEnter("txtBoreDia", QStringLiteral("1"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        // Messages from building the window are cleared, so that only the one OK raises is
        // counted.
        f.fakes.messages.shown.clear();
        w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Reads the value of the first "Not Drawn:" line after the "Saw Teeth:" heading in the
        // info panel. It gives "no teeth" when the heading is missing, and an empty string when
        // the heading is there but no such line follows it.
        auto listed = [](const SawData& saw) {
            QString notDrawn;
            bool header = false;
            for (const InfoLine& line : SawInfoLines(saw)) {
                header = header || line.label == QStringLiteral("Saw Teeth:");
                if (header && notDrawn.isEmpty() && line.label == QStringLiteral("Not Drawn:"))
                    notDrawn = line.value.trimmed();
            }
            return header ? notDrawn : QStringLiteral("no teeth");
        };
        // A drawable tooth is handed over with no message, its flag on and no "Not Drawn:" entry.
        if (reason.isEmpty()) {
            QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
            QCOMPARE(w.CurrentSaw.HasTooth, kOn);
            QCOMPARE(listed(w.CurrentSaw), QString());
            return;
        }
        // Exactly one message: it starts with the reason in the expected words and names the Tooth
        // Shape Editor.
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const QString told = f.fakes.messages.shown[0].text;
        QVERIFY2(told.startsWith(QStringLiteral("The tooth cannot be drawn yet: ") + reason + QLatin1Char('.')),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Tooth Shape Editor")), qPrintable(told));
        // The values stay with the saw, unflagged, and the panel says why they are not drawn.
        QCOMPARE(w.CurrentSaw.HasTooth, kOff);
        QCOMPARE(w.CurrentSaw.NumTeeth, std::int16_t(400));
        QCOMPARE(w.CurrentSaw.GulletRadius, 0.15);
        QCOMPARE(EntityCount(w.ToothEntities), 0);
        QCOMPARE(listed(w.CurrentSaw), reason);

        // The kept tooth is saved and a new saw is started, so that reopening has to read the
        // values back from the file.
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("kept.saw")));
        QVERIFY(w.SaveSawAs());
        w.mnuItemNew_Click();
        f.fakes.messages.shown.clear();
        // Opening the file says the reason once again, and the panel lists it as before.
        QVERIFY(w.OpenSawPath(QStringLiteral("kept.saw"), f.folder.path() + QStringLiteral("/")));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(f.fakes.messages.shown[0].text.contains(reason), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(listed(w.CurrentSaw), reason);
    }

    void theStartUpDialogHandsItsSawOver() {
        ViewerFixture f;
        frmViewer& w = f.w();
        // The start-up path opens the same dialog modally, so it is filled from a queued call as
        // with the menu.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            Driver in{*dialog};
            in.typeEnter("txtNumberOfSaws", QStringLiteral("5"));
            in.go("cboToothStyle");
            in.choose("cboToothStyle", QStringLiteral("Square Back"));
            in.typeEnter("txtDiameter", QStringLiteral("20"));
            in.typeEnter("txtNumTeeth", QStringLiteral("30"));
            in.typeEnter("txtClear", QStringLiteral("10"));
            in.typeEnter("txtGulletRadius", QStringLiteral("0.5"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        // The saw entered at start-up is handed over and drawn just as one entered from the menu.
        w.StartInputData();
        QCOMPARE(w.CurrentSaw.General.NumberOfSaws, 5);
        QCOMPARE(w.CurrentSaw.HasTooth, kOn);
        QVERIFY(EntityCount(w.ToothEntities) > 0);
        QVERIFY(w.sawChanged());
    }

    void cancelHandsNothingOver() {
        ViewerFixture f;
        frmViewer& w = f.w();
        // A value is typed and then discarded with Cancel.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            Driver{*dialog}.typeEnter("txtNumberOfSaws", QStringLiteral("2"));
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
        // After Cancel the current saw is still a default record, and the window does not count it
        // as changed.
        QVERIFY(w.CurrentSaw == SawData{});
        QVERIFY(!w.sawChanged());
    }
};

// Both test classes run under one main.
VANTREL_QTEST_MAIN_EACH(FrmInputDataTest, InputDataViewerTest)

#include "frmInputData_qtest.moc"
