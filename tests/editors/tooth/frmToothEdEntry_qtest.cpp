// The tooth editor's value entry: Enter in typing mode with its rules and the walk of the focus,
// clicks in dialog mode through the scripted prompts, the seat, the tooth style choice, and the
// status and hint lines.
#include "editors/tooth/frmToothEd.h"

#include "document/EntryRules.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "painting/SawPicture.h"
#include "qtplatform/QtPlatform.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "support/WorkedExample.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Builds the saw for one entry case from the worked example of the given style, with the tooth on
// and a gullet depth of 0.5, so every case starts from a saw the editor can design and draw.
SawData EntrySaw(int style) {
    SawData s = WorkedExampleSaw(static_cast<ToothStyleCode>(style));
    s.HasTooth = kOn;
    s.GulletDepth = 0.5;
    // Styles from Double Radius on (Double Radius, Triple Radius and Flat Bottom in the name order
    // used by theStyleChangeClears) describe the gullet with up to three radii and a width, so the
    // single gullet radius is zeroed and the multi-radius values are filled in.
    if (style >= DoubleRadius) {
        s.GulletRadius = 0;
        s.Gullet1stRadius = 0.2;
        s.Gullet2ndRadius = 0.4;
        // Only Triple Radius uses a third radius, so the other two styles keep it at 0; the bottom
        // angle below is likewise set only for Flat Bottom.
        s.Gullet3rdRadius = style == TripleRadius ? 0.2 : 0;
        s.GulletWidth = 0.4;
        s.GulletBottomAngle = style == FlatBottom ? 5 : 0;
        s.GulletBackRadius = 0.2;
    }
    return s;
}

// The editor opened on a saw as the main window opens it, shown and active.
struct EntryEditor {
    // Records the messages shown, answers the queued prompts and counts clock pauses, so tests
    // check what the editor showed without opening real dialogs. Declared before ed, it is
    // destroyed after the editor.
    FakePlatform fakes;
    std::unique_ptr<frmToothEd> ed;

    // Resets the settings to their defaults so no earlier case leaks in, picks the entry mode, and
    // hands the saw over as the main window does. The window is shown and activated so that focus
    // changes and key clicks reach its boxes.
    EntryEditor(const SawData& saw, bool dialog) {
        Settings() = AppSettings{};
        Settings().ToothShapeDialog = dialog;
        ed = std::make_unique<frmToothEd>();
        TransferToToothEditor(saw, *ed);
        ed->show();
        QVERIFY(QTest::qWaitForWindowExposed(ed.get()));
        ed->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ed.get()));
    }
    // The editor itself, for reaching its boxes, captions and actions by member name.
    frmToothEd& operator*() { return *ed; }
    frmToothEd* operator->() { return ed.get(); }
    // A reference to the editor's own copy of the saw: reads show what the entry stored, and
    // writes change what the editor holds.
    SawData& saw() { return ed->ToothSaw; }

    // Finds a box or caption by object name; QObject::findChild gives nullptr when no child has
    // that name, which dialogModeEntry checks for captions.
    QLineEdit* box(const QString& name) { return ed->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) { return ed->findChild<QLabel*>(name); }

    // The user types into the box and presses Enter.
    void type(QLineEdit* box, const QString& text) {
        // The box gets the focus first so that the Return key lands where the user would have
        // typed, and leaving it later counts as leaving that box.
        focus(box);
        // setText replaces the text without key events, so only the Enter below confirms the
        // value.
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void focus(QWidget* w) {
        // QTRY_VERIFY keeps processing events until the focus has really arrived or the default
        // timeout ends, since focus changes are delivered through the event loop.
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
    }
    // The texts of all messages the fake message service recorded, in the order they were shown;
    // an empty list means the entry was silent.
    QStringList messages() const {
        QStringList texts;
        for (const ShownMessage& m : fakes.messages.shown)
            texts << m.text;
        return texts;
    }
    // The object name of the application's focus widget, or an empty string when nothing has the
    // focus, so a lost focus fails a comparison instead of crashing.
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QString();
    }
    // Samples one pixel on a fixed row at the horizontal middle of the picture: anything other
    // than black counts as a drawn tooth.
    bool drawn() {
        const QImage image = ed->picture()->image();
        return image.pixelColor(image.width() / 2, 72) != QColor(Qt::black);
    }
};

// The member of the saw behind a box.
double Member(const SawData& s, const QString& box) {
    // Maps each box's object name to the double member of the saw it edits, so data rows can name
    // a box and have the member it writes read back by pointer-to-member.
    const struct {
        const char* box;
        double SawData::*member;
    } members[] = {
        {"txtDiameter", &SawData::Diameter},
        {"txtHook", &SawData::HookAngle},
        {"txtClear", &SawData::ClearanceAngle},
        {"txtTipClearance", &SawData::TipClearance},
        {"txtSeatWidth", &SawData::SeatWidth},
        {"txtSeatHeight", &SawData::SeatHeight},
        {"txtGulletRadius", &SawData::GulletRadius},
        {"txt1stGulletRad", &SawData::Gullet1stRadius},
        {"txt2ndGulletRad", &SawData::Gullet2ndRadius},
        {"txt3rdGulletRad", &SawData::Gullet3rdRadius},
        {"txtGulletBottomAngle", &SawData::GulletBottomAngle},
        {"txtGulletWidth", &SawData::GulletWidth},
        {"txtGulletDepth", &SawData::GulletDepth},
        {"txtGulletBackAngle", &SawData::GulletBackAngle},
        {"txtGulletBackRadius", &SawData::GulletBackRadius},
    };
    // The tooth count is not a double member (tests compare it as std::int16_t), so it is handled
    // apart and returned converted to double.
    if (box == QLatin1String("txtNumTeeth"))
        return s.NumTeeth;
    // A linear search by object name; the first entry whose name matches gives the member.
    for (const auto& m : members)
        if (box == QLatin1String(m.box))
            return s.*m.member;
    // A box name with no member stops the whole run at once, so a misspelt data row cannot pass by
    // reading the wrong value.
    qFatal("no member for %s", qPrintable(box));
    return 0;
}

// The evaluator's refusal of text it cannot compute; typed entry shows it for every bad text, and
// the editor's own message kValue follows it for some boxes.
const QString kEquation = QStringLiteral("Not a valid equation!");
const QString kValue = QStringLiteral("Not a valid value");
// A count beyond the field is refused with the counts the box takes: 4 to as many as the
// drawing holds for the tooth.
const QString kBeyondTeeth = WholeRangeRefusal(4, 2730);
// Shown when a count below four is entered or a prompt is cancelled on a saw without teeth; the
// count then becomes 4.
const QString kFourTeeth =
    QStringLiteral("  Saw must have at least four teeth\nfor Vantrel to calculate tooth shape!");
// Shown when a Control Style saw gets a diameter above 100; the diameter is then held at 100, in
// typing and in dialog mode alike.
const QString kControl = QStringLiteral("Control style saw can not exceed\n        100 inches in diameter");

} // namespace

// Each private slot is one test case; a slot with a _data twin runs once for every row that twin
// adds, reading the columns with QFETCH.
class FrmToothEdEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Enter on each box in turn (the values untouched) walks the chain of the style.
    void theFocusWalksTheChainOfTheStyle_data() {
        // The style code, whether the saw has a seat, and the object names the focus is expected
        // to pass through, starting at the diameter.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("seat");
        QTest::addColumn<QStringList>("walk");
        // The end of every walk without a seat: the seat list, the tip clearance, the style list
        // and back round to the diameter, which shows the chain wraps.
        const QStringList tail{QStringLiteral("cboSeat"), QStringLiteral("txtTipClearance"),
                               QStringLiteral("cboToothStyle"), QStringLiteral("txtDiameter")};
        // With a seat the walk leaves the seat list for the seat width and height before the tip
        // clearance.
        const QStringList seatTail{QStringLiteral("cboSeat"),       QStringLiteral("txtSeatWidth"),
                                   QStringLiteral("txtSeatHeight"), QStringLiteral("txtTipClearance"),
                                   QStringLiteral("cboToothStyle"), QStringLiteral("txtDiameter")};
        // Every style begins with the diameter, the tooth count and the hook.
        const QStringList start{QStringLiteral("txtDiameter"), QStringLiteral("txtNumTeeth"),
                                QStringLiteral("txtHook")};
        // The multi-radius styles go on through the clearance, the gullet width and the first two
        // radii.
        const QStringList multi =
            start + QStringList{QStringLiteral("txtClear"), QStringLiteral("txtGulletWidth"),
                                QStringLiteral("txt1stGulletRad"), QStringLiteral("txt2ndGulletRad")};
        // The styles with a back radius end their gullet part with the back angle, the depth and
        // the back radius.
        const QStringList backTail{QStringLiteral("txtGulletBackAngle"), QStringLiteral("txtGulletDepth"),
                                   QStringLiteral("txtGulletBackRadius")};
        // Square Back has one gullet radius and no back radius, so the depth leads straight to the
        // seat list.
        QTest::newRow("Square Back") << int(SquareBack) << false
                                     << start +
                                            QStringList{QStringLiteral("txtClear"),
                                                        QStringLiteral("txtGulletRadius"),
                                                        QStringLiteral("txtGulletBackAngle"),
                                                        QStringLiteral("txtGulletDepth")} +
                                            tail;
        // The same Square Back walk with a seat, which inserts the two seat sizes.
        QTest::newRow("Square Back with a seat")
            << int(SquareBack) << true
            << start +
                   QStringList{QStringLiteral("txtClear"), QStringLiteral("txtGulletRadius"),
                               QStringLiteral("txtGulletBackAngle"), QStringLiteral("txtGulletDepth")} +
                   seatTail;
        QTest::newRow("Round Back") << int(RoundBack) << false
                                    << start +
                                           QStringList{QStringLiteral("txtClear"),
                                                       QStringLiteral("txtGulletRadius")} +
                                           backTail + tail;
        // Control Style skips the clearance box: the hook leads to the gullet radius.
        QTest::newRow("Control Style")
            << int(ControlStyle) << false
            << start +
                   QStringList{QStringLiteral("txtGulletRadius"), QStringLiteral("txtGulletBackAngle"),
                               QStringLiteral("txtGulletDepth")} +
                   tail;
        QTest::newRow("Double Radius") << int(DoubleRadius) << false << multi + backTail + tail;
        // Triple Radius adds its third radius after the second and is run with a seat, so it also
        // takes the seat sizes.
        QTest::newRow("Triple Radius")
            << int(TripleRadius) << true
            << multi + QStringList{QStringLiteral("txt3rdGulletRad")} + backTail + seatTail;
        // Flat Bottom adds its bottom angle after the second radius.
        QTest::newRow("Flat Bottom") << int(FlatBottom) << false
                                     << multi + QStringList{QStringLiteral("txtGulletBottomAngle")} +
                                            backTail + tail;
        // Without a style (laid out as Square Back) the walk stops at the depth.
        QTest::newRow("no style") << 0 << false
                                  << start + QStringList{QStringLiteral("txtClear"),
                                                         QStringLiteral("txtGulletRadius"),
                                                         QStringLiteral("txtGulletBackAngle"),
                                                         QStringLiteral("txtGulletDepth"),
                                                         QStringLiteral("txtGulletDepth")};
    }
    // Presses Enter on whatever has the focus, one press for each step after the first name,
    // recording where the focus goes; a focus that fails to move shows as a repeated name, as the
    // no-style row expects at the depth.
    void theFocusWalksTheChainOfTheStyle() {
        QFETCH(int, style);
        QFETCH(bool, seat);
        QFETCH(QStringList, walk);
        // Style 0 has no worked example of its own, so the saw takes Square Back values and then
        // gets the raw code, which leaves it without a style.
        SawData saw = EntrySaw(style == 0 ? SquareBack : style);
        saw.ToothStyle = static_cast<std::int16_t>(style);
        saw.Seat = seat ? kOn : kOff;
        // Without a seat the sizes are 0, so the seat boxes hold nothing that Enter could store.
        saw.SeatWidth = seat ? 0.05 : 0;
        saw.SeatHeight = seat ? 0.25 : 0;
        EntryEditor e(saw, false);
        // A copy taken after the handover, since the editor may have changed values while
        // designing the tooth.
        const SawData before = e.saw();
        e.focus(e->txtDiameter);
        QStringList seen{e.focused()};
        // Starts at 1 because the diameter is already recorded as the first stop.
        for (int i = 1; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            seen << e.focused();
        }
        QCOMPARE(seen, walk);
        // Enter on untouched boxes must raise no message at all.
        QCOMPARE(e.messages(), QStringList());
        // Enter on untouched boxes changed no typed value.
        for (const char* name : {"txtDiameter", "txtHook", "txtClear", "txtGulletBackAngle"})
            QCOMPARE(Member(e.saw(), QLatin1String(name)), Member(before, QLatin1String(name)));
        QCOMPARE(e.saw().NumTeeth, before.NumTeeth);
        QCOMPARE(e.saw().Seat, before.Seat);
    }

    // Each rule of typed entry: what is stored, what the box shows, which messages come.
    void typedEntryRules_data() {
        // The style, the box typed into, the text, the value expected stored (a negative number
        // means the value from before typing), the messages expected and where the focus should
        // land.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focus");
        const QStringList none;
        // clang-format off
        QTest::newRow("hook, bad text")           << int(RoundBack) << "txtHook" << "abc" << 20.0 << QStringList{kEquation, kValue} << "txtClear";
        // A refused text keeps the saw's 20 for the hook; with Control Style the focus skips the
        // clearance and goes to the gullet radius.
        QTest::newRow("hook, bad, control style") << int(ControlStyle) << "txtHook" << "abc" << 20.0 << QStringList{kEquation, kValue} << "txtGulletRadius";
        // The text is computed as an expression with the usual precedence: 10 + 2*3 = 16.
        QTest::newRow("hook, expression")         << int(RoundBack) << "txtHook" << "10+2*3" << 16.0 << none << "txtClear";
        QTest::newRow("gullet radius, bad text")  << int(RoundBack) << "txtGulletRadius" << "x" << 0.3 << QStringList{kEquation, kValue} << "txtGulletBackAngle";
        // The first radius gets the evaluator's message alone, not the editor's second one.
        QTest::newRow("1st radius, bad text")     << int(DoubleRadius) << "txt1stGulletRad" << "x" << 0.2 << QStringList{kEquation} << "txt2ndGulletRad";
        // The count keeps the whole part of what is typed: 24.9 and 24.5 give 24, and 25.5 gives
        // 25, not 26.
        QTest::newRow("teeth 24.9, whole part")   << int(RoundBack) << "txtNumTeeth" << "24.9" << 24.0 << none << "txtHook";
        QTest::newRow("teeth 24.5, whole part")   << int(RoundBack) << "txtNumTeeth" << "24.5" << 24.0 << none << "txtHook";
        QTest::newRow("teeth 25.5, whole part")   << int(RoundBack) << "txtNumTeeth" << "25.5" << 25.0 << none << "txtHook";
        // A count below four is raised to 4 with the four-teeth message.
        QTest::newRow("teeth 2")                  << int(RoundBack) << "txtNumTeeth" << "2" << 4.0 << QStringList{kFourTeeth} << "txtHook";
        // A count between the drawing's limit and the box's range is held to 2730 with a message
        // naming it; exactly 2730 is taken silently.
        QTest::newRow("teeth 3000")               << int(RoundBack) << "txtNumTeeth" << "3000" << 2730.0 << QStringList{QStringLiteral("Only up to 2730 teeth allowed")} << "txtHook";
        QTest::newRow("teeth 2730")               << int(RoundBack) << "txtNumTeeth" << "2730" << 2730.0 << none << "txtHook";
        // A count outside the range the box takes is refused: the saw keeps its 40 and the message
        // gives the range.
        QTest::newRow("teeth out of range")       << int(RoundBack) << "txtNumTeeth" << "40000" << 40.0 << QStringList{kBeyondTeeth} << "txtHook";
        QTest::newRow("teeth -70000")             << int(RoundBack) << "txtNumTeeth" << "-70000" << 40.0 << QStringList{kBeyondTeeth} << "txtHook";
        // Text that cannot be computed keeps 40 with only the evaluator's message.
        QTest::newRow("teeth, bad text")          << int(RoundBack) << "txtNumTeeth" << "abc" << 40.0 << QStringList{kEquation} << "txtHook";
        // The 100-inch limit applies to Control Style alone; Square Back takes 150 silently.
        QTest::newRow("diameter 150, control")    << int(ControlStyle) << "txtDiameter" << "150" << 100.0 << QStringList{kControl} << "txtNumTeeth";
        QTest::newRow("diameter 150, square")     << int(SquareBack) << "txtDiameter" << "150" << 150.0 << none << "txtNumTeeth";
        // A negative diameter is stored as 0 without any message.
        QTest::newRow("diameter -5")              << int(SquareBack) << "txtDiameter" << "-5" << 0.0 << none << "txtNumTeeth";
        // A division by zero is refused as not an equation, keeping the diameter of 20.
        QTest::newRow("diameter, bad text")       << int(SquareBack) << "txtDiameter" << "1/0" << 20.0 << QStringList{kEquation} << "txtNumTeeth";
        // Radii below the value the editor accepts are raised without a message, e.g. 0.01 becomes
        // 0.03; the value a second radius is raised to depends on the style.
        QTest::newRow("1st radius 0.01")          << int(DoubleRadius) << "txt1stGulletRad" << "0.01" << 0.03 << none << "txt2ndGulletRad";
        QTest::newRow("2nd radius, double")       << int(DoubleRadius) << "txt2ndGulletRad" << "0.05" << 0.1 << none << "txtGulletBackAngle";
        QTest::newRow("2nd radius, triple")       << int(TripleRadius) << "txt2ndGulletRad" << "0.2" << 0.375 << none << "txt3rdGulletRad";
        QTest::newRow("2nd radius, flat")         << int(FlatBottom) << "txt2ndGulletRad" << "0.1" << 0.125 << none << "txtGulletBottomAngle";
        QTest::newRow("3rd radius 0.05")          << int(TripleRadius) << "txt3rdGulletRad" << "0.05" << 0.1 << none << "txtGulletBackAngle";
        QTest::newRow("bottom angle, bad text")   << int(FlatBottom) << "txtGulletBottomAngle" << "?" << 5.0 << QStringList{kEquation, kValue} << "txtGulletBackAngle";
        // Depth and back radius may be reshaped by the design, so -1 asks that they match what the
        // saw held before typing.
        QTest::newRow("depth, bad text")          << int(RoundBack) << "txtGulletDepth" << "?" << -1.0 << QStringList{kEquation, kValue} << "txtGulletBackRadius";
        // After the back radius the focus goes to the seat list, the next step of the Round Back
        // chain.
        QTest::newRow("back radius, bad text")    << int(RoundBack) << "txtGulletBackRadius" << "?" << -1.0 << QStringList{kEquation} << "cboSeat";
        QTest::newRow("tip clearance")            << int(RoundBack) << "txtTipClearance" << "0.03" << 0.03 << none << "cboToothStyle";
        // The second message comes after the nine values the editor names; the radii, the width
        // and the back radius have the evaluator's message alone.
        QTest::newRow("clearance, bad text")      << int(RoundBack) << "txtClear" << "1/0" << 10.0 << QStringList{kEquation, kValue} << "txtGulletRadius";
        // The tip clearance and the back angle are among the boxes that add the editor's own
        // message after the evaluator's.
        QTest::newRow("tip clearance, bad text")  << int(RoundBack) << "txtTipClearance" << "t" << -1.0 << QStringList{kEquation, kValue} << "cboToothStyle";
        QTest::newRow("back angle, bad text")     << int(RoundBack) << "txtGulletBackAngle" << "(" << -1.0 << QStringList{kEquation, kValue} << "txtGulletDepth";
        // The gullet width and the third radius show the evaluator's message alone.
        QTest::newRow("gullet width, bad text")   << int(DoubleRadius) << "txtGulletWidth" << "w" << -1.0 << QStringList{kEquation} << "txt1stGulletRad";
        QTest::newRow("3rd radius, bad text")     << int(TripleRadius) << "txt3rdGulletRad" << "r" << -1.0 << QStringList{kEquation} << "txtGulletBackAngle";
        // clang-format on
    }
    // Types one text into one box, then checks the stored value, the messages and the focus, and
    // finally that the box displays the value the saw now holds.
    void typedEntryRules() {
        QFETCH(int, style);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);
        EntryEditor e(EntrySaw(style), false);
        // The design may change a depth or back radius: those are compared with the design's.
        const double before = Member(e.saw(), box);
        e.type(e.box(box), typed);
        // A negative expectation stands for "unchanged", so the value before typing is the one
        // compared.
        QCOMPARE(Member(e.saw(), box), stored < 0 ? before : stored);
        QCOMPARE(e.messages(), messages);
        QCOMPARE(e.focused(), focus);
        // Leaving (or the refresh) shows the stored value; the teeth as a count.
        QLineEdit* b = e.box(box);
        // The count is shown as a space and a whole number, e.g. " 24"; every other value goes
        // through FormatDisplay of the stored value, so a refused text is replaced by the old
        // value.
        const QString shown = box == QLatin1String("txtNumTeeth")
                                  ? QStringLiteral(" ") + QString::number(e.saw().NumTeeth)
                                  : FormatDisplay(Member(e.saw(), box));
        QCOMPARE(b->text(), shown);
    }

    // A count is held to what the drawing holds for the tooth as it is: seven pieces a tooth of
    // this Triple Radius fill the 16000 lines and arcs of the drawing at 2285 teeth.
    void aCountIsHeldToWhatTheDrawingHolds() {
        // A Triple Radius saw the editor can design; the count starts at 2000, under the drawing's
        // limit for this tooth.
        SawData saw = EntrySaw(TripleRadius);
        saw.Diameter = 300;
        saw.NumTeeth = 2000;
        saw.HookAngle = 10;
        saw.Gullet1stRadius = 0.03;
        saw.Gullet2ndRadius = 0.375;
        saw.Gullet3rdRadius = 0.1;
        saw.GulletWidth = 0.2;
        saw.GulletDepth = 0.2;
        saw.GulletBackRadius = 0.1;
        EntryEditor e(saw, false);
        // 2300 lies inside the box's range but above the drawing's limit, so the count is held to
        // the whole part of 16000 / 7 = 2285.7, which is 2285.
        e.type(e->txtNumTeeth, QStringLiteral("2300"));
        QCOMPARE(e.saw().NumTeeth, std::int16_t(2285));
        QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" 2285"));
        QCOMPARE(e.messages(),
                 QStringList{QStringLiteral(
                     "Only up to 2285 teeth allowed: each Triple Radius tooth is drawn with 7 lines and "
                     "arcs, and the drawing holds 16000 (Options, File Size)")});
    }

    // A box that shows what the program wrote gives back the stored value, not its display.
    void anUntouchedBoxKeepsItsStoredValue() {
        // The hook has more digits than the box shows, so a confirmed display of " 14.410" must
        // not replace 14.4096.
        SawData saw = EntrySaw(SquareBack);
        saw.HookAngle = 14.4096;
        saw.Diameter = 1500;
        saw.TipClearance = 0.03125;
        EntryEditor e(saw, false);
        QCOMPARE(e->txtHook->text(), QStringLiteral(" 14.410"));
        e.focus(e->txtHook);
        // Enter on the unchanged box keeps the stored 14.4096, not the 14.41 that the text reads.
        QTest::keyClick(e->txtHook, Qt::Key_Return);
        QCOMPARE(e.saw().HookAngle, 14.4096);
        // Enter, and leaving by Tab.
        e.focus(e->txtDiameter);
        QTest::keyClick(e->txtDiameter, Qt::Key_Return);
        QCOMPARE(e.saw().Diameter, 1500.0);
        // Focusing the tip clearance and then the hook leaves the tip clearance without Enter; its
        // value must stay exact too.
        e.focus(e->txtTipClearance);
        e.focus(e->txtHook);
        QCOMPARE(e.saw().TipClearance, 0.03125);
        QCOMPARE(e.saw().Diameter, 1500.0);
        QCOMPARE(e.messages(), QStringList());
        // Typing that is not confirmed is dropped when the box is left.
        e.focus(e->txtHook);
        e->txtHook->setText(QStringLiteral("33"));
        e.focus(e->txtClear);
        QCOMPARE(e->txtHook->text(), QStringLiteral(" 14.410"));
        QCOMPARE(e.saw().HookAngle, 14.4096);
        // The three radii, width and bottom angle keep what was typed.
        SawData flat = EntrySaw(FlatBottom);
        EntryEditor f(flat, false);
        f.focus(f->txt1stGulletRad);
        f->txt1stGulletRad->setText(QStringLiteral("0.25"));
        f.focus(f->txtGulletWidth);
        QCOMPARE(f->txt1stGulletRad->text(), QStringLiteral("0.25"));
        QCOMPARE(f.saw().Gullet1stRadius, 0.2);
    }

    // After drawing: on a saw without a diameter a typed radius keeps the text typed, which
    // stands for what the saw holds; a radius a minimum raised is shown raised at once; a drawn
    // tooth shows the designed value.
    void anAfterDrawingValueKeepsItsTextWhenNothingIsDrawn() {
        // With a diameter of 0 nothing is drawn, so no design replaces what was typed.
        SawData saw = EntrySaw(DoubleRadius);
        saw.Diameter = 0;
        EntryEditor e(saw, false);
        // "1/4" is computed as 0.25 and stored, while the box keeps the text as typed because it
        // stands for that value.
        e.type(e->txt1stGulletRad, QStringLiteral("1/4"));
        QCOMPARE(e.saw().Gullet1stRadius, 0.25);
        QCOMPARE(e->txt1stGulletRad->text(), QStringLiteral("1/4"));
        // 1/20 is 0.05, below what the second radius takes, so it is raised to 0.1 and the box
        // shows the raised value at once.
        e.type(e->txt2ndGulletRad, QStringLiteral("1/20"));
        QCOMPARE(e.saw().Gullet2ndRadius, 0.1);
        QCOMPARE(e->txt2ndGulletRad->text(), QStringLiteral(" 0.100"));
        QCOMPARE(e->txt1stGulletRad->text(), QStringLiteral("1/4"));
        // Each box must report that its text stands for the stored value, whether it shows typed
        // text or a display.
        for (ValueBox* b : e->Boxes().boxes())
            QVERIFY2(b->showsStored(), qPrintable(b->box()->objectName()));
        // A switch of the entry mode keeps a box standing for what the saw holds.
        ValueBox* first = e->Binder(QStringLiteral("txt1stGulletRad"));
        // Toggling the entry mode twice, into dialog mode and back, must leave the box standing
        // for the saw's value.
        for (int i = 0; i < 2; ++i) {
            e->action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
            QVERIFY(first->showsStored());
        }
        QCOMPARE(e.saw().Gullet1stRadius, 0.25);
        // Drawn: the box shows the designed value.
        EntryEditor d(EntrySaw(DoubleRadius), false);
        d.type(d->txt1stGulletRad, QStringLiteral("1/4"));
        QCOMPARE(d->txt1stGulletRad->text(), FormatDisplay(d.saw().Gullet1stRadius));
        QVERIFY(d.drawn());
    }

    // A change of tooth count turns variable pitch off and clears the segment angles; entering the
    // same count keeps them, whether typed or answered in a prompt.
    void theNumberOfTeethAndVariablePitch() {
        SawData saw = EntrySaw(RoundBack);
        saw.NumTeeth = 24;
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 3;
        saw.General.SegmentAngle[0] = 14;
        struct Case {
            bool typed;
            double count;
            bool pitchKept;
        };
        // Each case: typed or prompted, the count entered, and whether variable pitch should
        // survive; 24.4 in a prompt keeps the whole part 24, equal to the saw's count, so the
        // pitch stays.
        for (const Case& c : {Case{true, 24, true}, Case{true, 25, false}, Case{false, 24, true},
                              Case{false, 25, false}, Case{false, 24.4, true}}) {
            // Typing mode for typed cases, dialog mode for prompted ones.
            EntryEditor e(saw, !c.typed);
            if (c.typed) {
                e.type(e->txtNumTeeth, QString::number(c.count));
            } else {
                // The fake answers the next prompt with this number; it must be queued before the
                // click that asks.
                e.fakes.prompts.answerNumber(c.count);
                QTest::mouseClick(e->lblNumTeeth, Qt::LeftButton);
                // The count's prompt is shown with the picture keyed "NumTeeth".
                QCOMPARE(e.fakes.prompts.valuePrompts.back().pictureKey, QStringLiteral("NumTeeth"));
            }
            QCOMPARE(isOn(e.saw().General.VariablePitch), c.pitchKept);
            QCOMPARE(e.saw().General.SegmentAngle[0], c.pitchKept ? 14.0 : 0.0);
            // In every case the box shows the count the saw holds, as a space and a whole number.
            QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" ") + QString::number(e.saw().NumTeeth));
        }
        // A new saw has no teeth: a cancelled prompt brings the four-teeth message and 4.
        SawData empty = EntrySaw(RoundBack);
        // A count of 0 stands for a saw without teeth.
        empty.NumTeeth = 0;
        EntryEditor e(empty, true);
        e.fakes.prompts.answerCancel();
        // This time the box is clicked instead of the caption; the cancelled prompt still ends
        // with the four-teeth message and a count of 4.
        QTest::mouseClick(e->txtNumTeeth, Qt::LeftButton);
        QCOMPARE(e.messages(), QStringList{kFourTeeth});
        QCOMPARE(e.saw().NumTeeth, std::int16_t(4));
        QCOMPARE(e->txtNumTeeth->text(), QStringLiteral(" 4"));
    }

    // Dialog mode: a click on the caption or the box asks the value's prompt with its picture.
    void dialogModeEntry_data() {
        // The style, the box, whether its caption or the box is clicked, the answer (empty for a
        // cancelled prompt), the value expected stored, the picture key of the prompt and the
        // messages expected.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // clang-format off
        QTest::newRow("hook, caption")          << int(RoundBack) << "txtHook" << true << "15" << 15.0 << "Hook" << none;
        // A cancelled prompt keeps the hook at 20.
        QTest::newRow("hook, cancelled")        << int(RoundBack) << "txtHook" << true << "" << 20.0 << "Hook" << none;
        QTest::newRow("clearance, box")         << int(RoundBack) << "txtClear" << false << "8" << 8.0 << "ClrAngle" << none;
        QTest::newRow("tip clearance, box")     << int(RoundBack) << "txtTipClearance" << false << "0.02" << 0.02 << "TipClear" << none;
        // The two paths differ on a negative diameter: through the caption -5 is stored as
        // answered, through the box it becomes 0.
        QTest::newRow("diameter -5, caption")   << int(SquareBack) << "txtDiameter" << true << "-5" << -5.0 << "Diameter" << none;
        QTest::newRow("diameter -5, box")       << int(SquareBack) << "txtDiameter" << false << "-5" << 0.0 << "Diameter" << none;
        // The Control Style limit holds on both paths: 150 becomes 100 with the message.
        QTest::newRow("diameter 150, control")  << int(ControlStyle) << "txtDiameter" << true << "150" << 100.0 << "Diameter" << QStringList{kControl};
        QTest::newRow("diameter 150, control box") << int(ControlStyle) << "txtDiameter" << false << "150" << 100.0 << "Diameter" << QStringList{kControl};
        QTest::newRow("gullet radius, box")     << int(RoundBack) << "txtGulletRadius" << false << "0.25" << 0.25 << "GuRadius" << none;
        // The raised minimums hold in dialog mode too: 0.01 for the first radius becomes 0.03.
        QTest::newRow("1st radius, caption")    << int(DoubleRadius) << "txt1stGulletRad" << true << "0.01" << 0.03 << "Gu1stRd" << none;
        QTest::newRow("2nd radius, triple")     << int(TripleRadius) << "txt2ndGulletRad" << false << "0.2" << 0.375 << "Gu2ndRd" << none;
        // The second radius is asked with a picture that depends on the style: Gu2ndRd for Triple
        // Radius, GuDRad2 for Double Radius, GuFRad2 for Flat Bottom.
        QTest::newRow("2nd radius, double")     << int(DoubleRadius) << "txt2ndGulletRad" << true << "0.3" << 0.3 << "GuDRad2" << none;
        QTest::newRow("2nd radius, flat")       << int(FlatBottom) << "txt2ndGulletRad" << false << "0.1" << 0.125 << "GuFRad2" << none;
        QTest::newRow("3rd radius")             << int(TripleRadius) << "txt3rdGulletRad" << true << "0.05" << 0.1 << "Gu3rdRd" << none;
        QTest::newRow("bottom angle")           << int(FlatBottom) << "txtGulletBottomAngle" << true << "6" << 6.0 << "GuBotAng" << none;
        QTest::newRow("gullet width, box")      << int(DoubleRadius) << "txtGulletWidth" << false << "0.6" << 0.6 << "GuWidth" << none;
        QTest::newRow("back angle, box")        << int(RoundBack) << "txtGulletBackAngle" << false << "18" << 18.0 << "GuBkAngl" << none;
        // clang-format on
    }
    // Queues one answer or a cancel, clicks the caption or the box, and checks that exactly one
    // prompt came, with the expected picture, value and messages.
    void dialogModeEntry() {
        QFETCH(int, style);
        QFETCH(QString, box);
        QFETCH(bool, caption);
        QFETCH(QString, answer);
        QFETCH(double, stored);
        QFETCH(QString, picture);
        QFETCH(QStringList, messages);
        EntryEditor e(EntrySaw(style), true);
        // The fake answers synchronously from its queue, so the answer must be queued before the
        // click.
        if (answer.isEmpty())
            e.fakes.prompts.answerCancel();
        else
            e.fakes.prompts.answerText(answer);
        QLineEdit* b = e.box(box);
        // A caption's name is "lbl" followed by the box name without its "txt", e.g. txtHook gives
        // lblHook.
        QWidget* clicked = caption ? static_cast<QWidget*>(e.label(QStringLiteral("lbl") + box.mid(3))) : b;
        QVERIFY(clicked != nullptr);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(e.fakes.prompts.valuePrompts.size(), std::size_t(1));
        QCOMPARE(e.fakes.prompts.valuePrompts.back().pictureKey, picture);
        QCOMPARE(Member(e.saw(), box), stored);
        QCOMPARE(e.messages(), messages);
        // A cancelled prompt leaves the box as it was, so only answered rows check the display.
        if (!answer.isEmpty())
            QCOMPARE(b->text(), FormatDisplay(stored));
        // Every entry ends with a redraw (cancelled ones too).
        QCOMPARE(e.drawn(), e.saw().Diameter >= 1);
    }

    void dialogModeOnTheEdges() {
        // The gullet width caption opens nothing; typing-mode clicks open nothing.
        EntryEditor e(EntrySaw(DoubleRadius), true);
        // In dialog mode the gullet width caption asks nothing, unlike the other captions.
        QTest::mouseClick(e->lblGulletWidth, Qt::LeftButton);
        QCOMPARE(e.fakes.prompts.valuePrompts.size(), std::size_t(0));
        // After switching to typing mode a click on the hook's caption or box asks no prompt.
        e->ToggleDialogMode();
        QTest::mouseClick(e->lblHook, Qt::LeftButton);
        QTest::mouseClick(e->txtHook, Qt::LeftButton);
        QCOMPARE(e.fakes.prompts.valuePrompts.size(), std::size_t(0));
        // Through the caption or the box, the gullet radius is shown as stored, also on a saw
        // that cannot be drawn.
        SawData saw = EntrySaw(RoundBack);
        // A diameter of 0.5 is below 1, so this saw is not drawn.
        saw.Diameter = 0.5;
        EntryEditor d(saw, true);
        d.fakes.prompts.answerNumber(0.2);
        // The answer through the caption is stored and shown as the display of the stored value.
        QTest::mouseClick(d->lblGulletRadius, Qt::LeftButton);
        QCOMPARE(d.saw().GulletRadius, 0.2);
        QCOMPARE(d->txtGulletRadius->text(), QStringLiteral(" 0.200"));
        d.fakes.prompts.answerNumber(0.25);
        // The second answer goes through the box and is shown the same way.
        QTest::mouseClick(d->txtGulletRadius, Qt::LeftButton);
        QCOMPARE(d->txtGulletRadius->text(), QStringLiteral(" 0.250"));
        // The depth is shown after drawing; drawn, the box holds the designed depth.
        EntryEditor g(EntrySaw(RoundBack), true);
        g.fakes.prompts.answerNumber(0.7);
        // A drawn saw can get a deeper gullet than answered from the design, so the box must match
        // the saw's designed depth, at least 0.7.
        QTest::mouseClick(g->txtGulletDepth, Qt::LeftButton);
        QCOMPARE(g->txtGulletDepth->text(), FormatDisplay(g.saw().GulletDepth));
        QVERIFY(g.saw().GulletDepth >= 0.7);
    }

    // The seat prompt is a yes-or-no question; a yes asks the width and then the height in turn.
    void theSeatInDialogMode() {
        EntryEditor e(EntrySaw(SquareBack), true);
        // Yes: the width, then the height (also when the width is cancelled).
        e.fakes.prompts.yesNoAnswers = {true};
        e.fakes.prompts.answerCancel();
        e.fakes.prompts.answerNumber(0.3);
        QTest::mouseClick(e->txtSeat, Qt::LeftButton);
        // The three prompts came in this order, which shows that the height is asked even after
        // the width was cancelled.
        QCOMPARE(e.fakes.prompts.captions, (QStringList{QStringLiteral("Seat"), QStringLiteral("Seat Width"),
                                                        QStringLiteral("Seat Height")}));
        QCOMPARE(e.saw().Seat, kOn);
        QCOMPARE(e->txtSeat->text(), QStringLiteral("Yes"));
        // The seat list follows the prompt: index 0 is "Yes" and index 1 is "No".
        QCOMPARE(e->cboSeat->currentIndex(), 0);
        QCOMPARE(e.saw().SeatWidth, 0.0); // no default in dialog mode
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral(" 0.000"));
        QCOMPARE(e->txtSeatHeight->text(), QStringLiteral(" 0.300"));
        // After the seat prompts the focus moves to the height; QTRY_COMPARE waits for it to
        // arrive through the event loop.
        QTRY_COMPARE(e.focused(), QStringLiteral("txtSeatHeight"));
        // With a seat the sizes are asked as every value.
        e.fakes.prompts.answerNumber(0.05);
        QTest::mouseClick(e->lblSeatWidth, Qt::LeftButton);
        QCOMPARE(e.saw().SeatWidth, 0.05);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral(" 0.050"));
        // No through the caption: both sizes 0, "N/A", the focus stays.
        e.fakes.prompts.yesNoAnswers = {false};
        QTest::mouseClick(e->lblSeat, Qt::LeftButton);
        QCOMPARE(e.saw().Seat, kOff);
        QCOMPARE(e.saw().SeatWidth, 0.0);
        QCOMPARE(e.saw().SeatHeight, 0.0);
        QCOMPARE(e->txtSeat->text(), QStringLiteral("No"));
        QCOMPARE(e->cboSeat->currentIndex(), 1);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        QCOMPARE(e->txtSeatHeight->text(), QStringLiteral("N/A"));
        QCOMPARE(e.focused(), QStringLiteral("txtSeatHeight"));
        // Without a seat the sizes ask nothing; the box shows "N/A".
        const std::size_t asked = e.fakes.prompts.captions.size();
        // Text put into the box is replaced by "N/A" again once the click is handled.
        e->txtSeatHeight->setText(QStringLiteral("x"));
        QTest::mouseClick(e->txtSeatHeight, Qt::LeftButton);
        QTest::mouseClick(e->lblSeatWidth, Qt::LeftButton);
        QCOMPARE(std::size_t(e.fakes.prompts.captions.size()), asked);
        QCOMPARE(e->txtSeatHeight->text(), QStringLiteral("N/A"));
        // Cancelled: nothing changes. No through the box: the focus goes to the tip clearance.
        e.fakes.prompts.yesNoAnswers = {std::nullopt, false};
        QTest::mouseClick(e->txtSeat, Qt::LeftButton);
        QCOMPARE(e.saw().Seat, kOff);
        QTest::mouseClick(e->txtSeat, Qt::LeftButton);
        QTRY_COMPARE(e.focused(), QStringLiteral("txtTipClearance"));
        QCOMPARE(e.messages(), QStringList());
    }

    // The gullet radius and the seat height expected when "Yes" is chosen in typing mode, e.g. a
    // radius of 0.5 gives 0.34 and both 0.1 and 0 give 0.2.
    void theSeatListInTypingMode_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("height");
        QTest::newRow("radius 0.5") << 0.5 << 0.34;
        QTest::newRow("radius 0.1") << 0.1 << 0.2;
        QTest::newRow("radius 0") << 0.0 << 0.2;
        QTest::newRow("radius 0.25") << 0.25 << 0.25;
    }
    // Choosing "Yes" in the list fills in default seat sizes: the width is 0.04 for every radius
    // here, and the height depends on the radius.
    void theSeatListInTypingMode() {
        QFETCH(double, radius);
        QFETCH(double, height);
        SawData saw = EntrySaw(SquareBack);
        saw.GulletRadius = radius;
        EntryEditor e(saw, false);
        ValueBox* seat = e->Binder(QStringLiteral("txtSeat"));
        // setCurrentIndex alone does not emit activated, which QComboBox sends only for a user's
        // choice, so the test emits it to act as the user.
        e->cboSeat->setCurrentIndex(0);
        emit e->cboSeat->activated(0); // the user's choice of "Yes"
        QCOMPARE(e.saw().Seat, kOn);
        QCOMPARE(e.saw().SeatWidth, 0.04);
        QCOMPARE(e.saw().SeatHeight, height);
        QCOMPARE(e->txtSeat->text(), QStringLiteral("Yes"));
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral(" 0.040"));
        // "No", then "Yes" again: the sizes come back.
        e.saw().SeatWidth = 0.06;
        // The same choice made through the box's binder instead of the list's signal.
        seat->selectEntry(1);
        QCOMPARE(e.saw().Seat, kOff);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        QCOMPARE(e.saw().SeatWidth, 0.06);
        seat->selectEntry(0);
        QCOMPARE(e.saw().SeatWidth, 0.06);
        QCOMPARE(e.saw().SeatHeight, height);
        // Enter on "Yes" goes to the width; typed 0 stays 0 (no default for typing).
        e.focus(e->cboSeat);
        // Enter on "Yes" leads into the seat width.
        QTest::keyClick(e->cboSeat, Qt::Key_Return);
        QCOMPARE(e.focused(), QStringLiteral("txtSeatWidth"));
        // Typed entry takes 0 as it stands: the 0.04 default applies only to choosing "Yes" in the
        // list.
        e.type(e->txtSeatWidth, QStringLiteral("0"));
        QCOMPARE(e.saw().SeatWidth, 0.0);
        QCOMPARE(e.focused(), QStringLiteral("txtSeatHeight"));
        QCOMPARE(e.messages(), QStringList());
    }

    void theSeatListWithoutASeat() {
        EntryEditor e(EntrySaw(SquareBack), false);
        // Nothing chosen and Enter: "No", the focus to the tip clearance.
        e->cboSeat->setCurrentIndex(-1);
        e.focus(e->cboSeat);
        // Enter with nothing selected chooses "No" (index 1) and moves on to the tip clearance,
        // skipping the seat sizes.
        QTest::keyClick(e->cboSeat, Qt::Key_Return);
        QCOMPARE(e->cboSeat->currentIndex(), 1);
        QCOMPARE(e->txtSeat->text(), QStringLiteral("No"));
        QCOMPARE(e.focused(), QStringLiteral("txtTipClearance"));
        // Typing in a size box without a seat gives "N/A"; Enter stores nothing and stays.
        e.focus(e->txtSeatWidth);
        // Any key typed into a seat size without a seat turns the text back to "N/A".
        QTest::keyClick(e->txtSeatWidth, Qt::Key_5);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        // Even text set directly is not stored: Enter keeps the width at 0, restores "N/A" and
        // keeps the focus on the box.
        e->txtSeatWidth->setText(QStringLiteral("0.5"));
        QTest::keyClick(e->txtSeatWidth, Qt::Key_Return);
        QCOMPARE(e.saw().SeatWidth, 0.0);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        QCOMPARE(e.focused(), QStringLiteral("txtSeatWidth"));
        // Leaving shows "N/A".
        e->txtSeatWidth->setText(QStringLiteral("zz"));
        e.focus(e->txtHook);
        QCOMPARE(e->txtSeatWidth->text(), QStringLiteral("N/A"));
        QCOMPARE(e.messages(), QStringList());
    }

    // What a change of style clears, by the new style.
    void theStyleChangeClears_data() {
        // The old and new style and a string of six flags, in the order of the trailing note; '1'
        // means the value must be 0 after the change and '0' leaves it unchecked, e.g. "001111"
        // clears the back radius and all three radii.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("cleared"); // clearance, radius, back radius, 1st, 2nd, 3rd
        QTest::newRow("round to square") << int(RoundBack) << int(SquareBack) << "001111";
        QTest::newRow("square to round") << int(SquareBack) << int(RoundBack) << "000111";
        QTest::newRow("round to control") << int(RoundBack) << int(ControlStyle) << "101111";
        QTest::newRow("square to double") << int(SquareBack) << int(DoubleRadius) << "010001";
        QTest::newRow("double to triple") << int(DoubleRadius) << int(TripleRadius) << "010000";
        QTest::newRow("triple to flat") << int(TripleRadius) << int(FlatBottom) << "010001";
        // Choosing the style the saw already has clears nothing.
        QTest::newRow("same style") << int(RoundBack) << int(RoundBack) << "000000";
    }
    // Each change is made three ways: a click on the list, Enter on the list in typing mode, and a
    // prompt in dialog mode; the results must agree.
    void theStyleChangeClears() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, cleared);
        for (int path = 0; path < 3; ++path) { // list click, Enter on the list, dialog prompt
            SawData saw = EntrySaw(from);
            // A saw starting as Control Style gets a clearance of 0, as that style has no
            // clearance box.
            saw.ClearanceAngle = from == ControlStyle ? 0 : 10;
            saw.GulletRadius = 0.3;
            saw.GulletBackRadius = 0.2;
            saw.Gullet1stRadius = 0.2;
            saw.Gullet2ndRadius = 0.4;
            saw.Gullet3rdRadius = 0.2;
            saw.GulletWidth = 0.35;
            saw.GulletBottomAngle = 4;
            // Variable pitch is on at the start so the test can see it turned off by a real change
            // of style.
            saw.General.VariablePitch = kOn;
            saw.General.TeethPerSegment = 4;
            EntryEditor e(saw, path == 2);
            const SawData before = e.saw();
            // The fake clock's pause count before the change; a relayout or a prompt adds pauses.
            const int pauses = e.fakes.clock.pauses;
            // Style codes run from 1 in this order, so the code minus one indexes both this list
            // and the style list.
            const QString name = QStringList{QStringLiteral("Square Back"),   QStringLiteral("Round Back"),
                                             QStringLiteral("Control Style"), QStringLiteral("Double Radius"),
                                             QStringLiteral("Triple Radius"), QStringLiteral("Flat Bottom")}
                                     .at(to - 1);
            if (path == 2) {
                // The prompt is answered with the style's name, as a user would pick it.
                e.fakes.prompts.answerText(name);
                QTest::mouseClick(path == 2 ? static_cast<QWidget*>(e->lblToothStyle) : e->txtToothStyle,
                                  Qt::LeftButton);
                // Exactly one prompt, the tooth style's, was asked.
                QCOMPARE(e.fakes.prompts.captions, QStringList{QStringLiteral("Saw Tooth Style")});
            } else {
                e.focus(e->cboToothStyle);
                e->cboToothStyle->setCurrentIndex(to - 1);
                // Path 0 acts as a click on a list entry; path 1 presses Return on the list after
                // selecting it.
                if (path == 0)
                    emit e->cboToothStyle->activated(to - 1);
                else
                    QTest::keyClick(e->cboToothStyle, Qt::Key_Return);
            }
            const SawData& s = e.saw();
            const double SawData::*members[] = {&SawData::ClearanceAngle,   &SawData::GulletRadius,
                                                &SawData::GulletBackRadius, &SawData::Gullet1stRadius,
                                                &SawData::Gullet2ndRadius,  &SawData::Gullet3rdRadius};
            // Kept values may still be limited by the design, so only the cleared ones are
            // compared exactly.
            for (int i = 0; i < 6; ++i) {
                // The design may limit a value that stays: only the cleared ones are exact.
                if (cleared[i] == QLatin1Char('1'))
                    QCOMPARE(s.*members[i], 0.0);
            }
            QCOMPARE(s.ToothStyle, std::int16_t(to));
            // The text box, the list and the saw all show the new style.
            QCOMPARE(e->txtToothStyle->text(), name);
            QCOMPARE(e->cboToothStyle->currentIndex(), to - 1);
            QCOMPARE(s.GulletBottomAngle > 0, true); // never cleared
            QCOMPARE(s.GulletWidth > 0, true);
            const bool changed = from != to;
            // A real change of style turns variable pitch off; the same style keeps it on.
            QCOMPARE(isOn(s.General.VariablePitch), !changed);
            if (changed || path == 2)
                QVERIFY(e.fakes.clock.pauses > pauses); // the relayout or the prompt
            // Choosing the same style from the list is no change: no relayout and the clearance as
            // before.
            if (!changed && path != 2) {
                QCOMPARE(e.fakes.clock.pauses, pauses); // no relayout
                QCOMPARE(s.ClearanceAngle, before.ClearanceAngle);
            }
            // Enter on the style list ends the chain at the diameter.
            if (path == 1)
                QCOMPARE(e.focused(), QStringLiteral("txtDiameter"));
        }
    }

    void theStyleChangeRelaysTheBoxes() {
        SawData saw = EntrySaw(FlatBottom);
        EntryEditor e(saw, false);
        // Selects a style in the list and emits activated as the user's choice; the list index is
        // the style code minus one.
        auto choose = [&](int style) {
            e->cboToothStyle->setCurrentIndex(style - 1);
            emit e->cboToothStyle->activated(style - 1);
        };
        choose(DoubleRadius);
        // isVisibleTo the input frame checks whether the layout shows the box, not whether the
        // window is on screen; the bottom angle box is hidden for Double Radius.
        QVERIFY(!e->txtGulletBottomAngle->isVisibleTo(e->inputFrame()));
        choose(FlatBottom);
        QVERIFY(e->txtGulletBottomAngle->isVisibleTo(e->inputFrame()));
        // Back at Flat Bottom the bottom angle is the one the saw started with, and the third
        // radius is 0.
        QCOMPARE(e.saw().GulletBottomAngle, saw.GulletBottomAngle);
        QCOMPARE(e.saw().Gullet3rdRadius, 0.0);
        // To Double Radius from Square Back: the radii are 0, the picture stays cleared.
        EntryEditor s(EntrySaw(SquareBack), false);
        s->cboToothStyle->setCurrentIndex(DoubleRadius - 1);
        emit s->cboToothStyle->activated(DoubleRadius - 1);
        QVERIFY(s->txt1stGulletRad->isVisibleTo(s->inputFrame()));
        // Square Back's single gullet radius gives way to the first radius box.
        QVERIFY(!s->txtGulletRadius->isVisibleTo(s->inputFrame()));
        // With the new style's radii at 0 no tooth is drawn, so the picture stays black.
        QVERIFY(!s.drawn());
        // In typing mode the caption opens nothing; in dialog mode a list selection from code
        // is no choice. An answer that names no style changes nothing.
        QTest::mouseClick(s->lblToothStyle, Qt::LeftButton);
        QVERIFY(s.fakes.prompts.captions.isEmpty());
        EntryEditor d(EntrySaw(RoundBack), true);
        // A selection made from code is not a user's choice, so in dialog mode the style stays
        // Round Back.
        d->Binder(QStringLiteral("txtToothStyle"))->selectEntry(ControlStyle - 1);
        QCOMPARE(d.saw().ToothStyle, std::int16_t(RoundBack));
        // An answer that matches no style name changes nothing: same style, the clearance kept at
        // 10 and the saw still drawn.
        d.fakes.prompts.answerText(QStringLiteral("Rounded"));
        QTest::mouseClick(d->txtToothStyle, Qt::LeftButton);
        QCOMPARE(d.saw().ToothStyle, std::int16_t(RoundBack));
        QCOMPARE(d.saw().ClearanceAngle, 10.0);
        QVERIFY(d.drawn());
    }

    // The status line by mode, and the hint where a value has one.
    void statusAndHintTexts_data() {
        // The widget hovered, the status text expected in dialog and in typing mode, and the hint
        // expected: empty clears the hint line and "=" keeps what it held.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("dialogText");
        QTest::addColumn<QString>("typingText");
        QTest::addColumn<QString>("hint"); // "=" keeps the line
        // clang-format off
        QTest::newRow("diameter caption") << "lblDiameter" << "Click to activate saw diameter input box" << "Enter saw diameter value" << "";
        // The diameter's caption and box differ in their final period, so each widget has its own
        // text.
        QTest::newRow("diameter box") << "txtDiameter" << "Click to activate saw diameter input box." << "Enter saw diameter value." << "";
        QTest::newRow("teeth") << "lblNumTeeth" << "Click to activate number of teeth input box." << "Enter number of teeth." << "";
        QTest::newRow("hook") << "txtHook" << "Click to activate hook angle input box." << "Enter saw hook angle." << "Hint: Add one degree to hook if saw has a seat!";
        QTest::newRow("seat") << "lblSeat" << "Click to activate seat input box." << "Choose whether or not the saw has a seat." << "=";
        QTest::newRow("1st radius") << "txt1stGulletRad" << "Click to activate 1st gullet radius  input box." << "Enter saw 1st gullet radius." << "=";
        // The back radius box sets a hint while its caption leaves the hint line as it was.
        QTest::newRow("back radius box") << "txtGulletBackRadius" << "Click to activate gullet back radius input box." << "Enter saw gullet back radius." << "Hint: To get the largest possible radius enter a extra large value.";
        QTest::newRow("back radius caption") << "lblGulletBackRadius" << "Click to activate gullet back radius input box." << "Enter saw gullet back radius." << "=";
        // clang-format on
    }
    // For each mode a fresh editor gets a marked status and hint, then an Enter event is sent
    // straight to the widget as if the mouse moved over it.
    void statusAndHintTexts() {
        QFETCH(QString, widget);
        QFETCH(QString, dialogText);
        QFETCH(QString, typingText);
        QFETCH(QString, hint);
        for (bool dialog : {true, false}) {
            EntryEditor e(EntrySaw(DoubleRadius), dialog);
            e->SetStatus(QStringLiteral("before"));
            e->SetHint(QStringLiteral("kept"));
            QWidget* w = e->findChild<QWidget*>(widget);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w, &enter);
            QCOMPARE(e->Status(), dialog ? dialogText : typingText);
            QCOMPARE(e->Hint(), hint == QLatin1String("=") ? QStringLiteral("kept") : hint);
        }
        // The style box has a text in dialog mode; its caption and list leave the status line.
        EntryEditor d(EntrySaw(RoundBack), true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(d->txtToothStyle, &enter);
        QCOMPARE(d->Status(), QStringLiteral("Click to activate tooth style input box."));
        EntryEditor t(EntrySaw(RoundBack), false);
        t->SetStatus(QStringLiteral("before"));
        // In typing mode neither the style list nor its caption changes the status line.
        QCoreApplication::sendEvent(t->cboToothStyle, &enter);
        QCoreApplication::sendEvent(t->lblToothStyle, &enter);
        QCOMPARE(t->Status(), QStringLiteral("before"));
        // The bottom angle caption, not used by Double Radius, leaves the status line as well.
        QCoreApplication::sendEvent(t->lblGulletBottomAngle, &enter);
        QCOMPARE(t->Status(), QStringLiteral("before"));
    }

    // The mouse moving over a caption keeps the caption's status text: the move is not passed on
    // to the input frame, where it would count as the mouse over the background.
    void aMoveOverACaptionKeepsItsStatusText() {
        // The status set by entering the hook's caption is the text the moves below must not
        // replace.
        EntryEditor e(EntrySaw(DoubleRadius), true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(e->lblHook, &enter);
        const QString text = e->Status();
        QVERIFY(!text.isEmpty());
        // QTest::mouseMove moves the cursor; the move event is also sent straight to the caption
        // so its handling is exercised.
        QTest::mouseMove(e->lblHook, QPoint(3, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), e->lblHook->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(e->lblHook, &move);
        QCOMPARE(e->Status(), text);
    }

    // A message box closed with Enter gets the key press; its release then reaches the box that
    // has the focus and must not enter that box's value as well.
    void theEnterThatClosesAMessageBoxEntersNothing() {
        EntryEditor e(EntrySaw(RoundBack), false);
        // A real message service is installed so actual modal QMessageBox windows appear and the
        // Enter that closes one really reaches the application.
        QtMessageService real;
        platform().setMessages(&real);
        int boxes = 0;
        // Polls every 10 ms for a modal message box and sends it only a Return press, leaving the
        // release to reach the window behind; it stops after two boxes.
        std::function<void()> closeNext;
        closeNext = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                QTimer::singleShot(10, closeNext);
                return;
            }
            ++boxes;
            QTest::keyPress(box, Qt::Key_Return);
            if (boxes < 2)
                QTimer::singleShot(10, closeNext);
        };
        // Scheduled before the key click, because each message box runs its own event loop inside
        // that click and the timer must fire there to close it.
        QTimer::singleShot(10, closeNext);
        e.focus(e->txtHook);
        e->txtHook->setText(QStringLiteral("abc"));
        QTest::keyClick(e->txtHook, Qt::Key_Return);
        // The fakes are put back so the rest of the test records messages as before.
        platform().setMessages(&e.fakes.messages);
        // The evaluator's message, then the hook's own.
        QCOMPARE(boxes, 2);
        // The message boxes took the activation, so the editor is activated again before the focus
        // is checked.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.ed.get()));
        // The refused hook still moves the focus on to the clearance.
        QTRY_COMPARE(e.focused(), QStringLiteral("txtClear"));
        // The release of the key that closed the second message.
        e->txtClear->setText(QStringLiteral("7"));
        QTest::keyRelease(e->txtClear, Qt::Key_Return);
        QCOMPARE(e.saw().ClearanceAngle, 10.0);
        QCOMPARE(e.focused(), QStringLiteral("txtClear"));
        // The next Enter, press and release, is taken.
        QTest::keyClick(e->txtClear, Qt::Key_Return);
        QCOMPARE(e.saw().ClearanceAngle, 7.0);
        QCOMPARE(e.focused(), QStringLiteral("txtGulletRadius"));
    }
};

VANTREL_QTEST_MAIN(FrmToothEdEntryTest)
#include "frmToothEdEntry_qtest.moc"
