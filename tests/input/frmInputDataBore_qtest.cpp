// The Bore and Keyways tabs of the tabbed input dialog: the style choice and the rows each
// style shows, the standard lobe and involute splines shared with the bore editor, the
// manufacturer list, the imported file, the description, the keyway sets and their limits,
// and OK's bore flag.
#include "features/export/SawExport.h"
#include "input/frmInputData.h"
#include "input/InputDialogDriver.h"

#include "../mainwindow/ViewerFixture.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/bore/BoreSplines.h"
#include "features/export/SawOutline.h"
#include "features/rules/HoleRules.h"
#include "input/InputOk.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The shared driver, with the bore and keyway steps these tests repeat.
struct BoreDriver : Driver {
    // A round bore with both keyway sets open.
    void roundBore(const QString& diameter) {
        // Focusing the style list first brings the Bore tab forward and gives the list the focus,
        // as a user's click would, before the entry is chosen and the diameter is typed and
        // committed with Enter.
        go("cboBoreStyle");
        choose("cboBoreStyle", QStringLiteral("Round Bore"));
        typeEnter("txtBoreDia", diameter);
    }
    // Each of the five boxes of one set is typed and committed with Enter in this order, so every
    // value passes the dialog's checks as it arrives; the depth comes before the radius because
    // the fillet is limited by width and depth.
    void keyway(int set, const QString& number, const QString& width, const QString& depth,
                const QString& radius, const QString& angle) {
        // The set index becomes the suffix of each control name, so set 1 addresses
        // "txtKeyNumber(1)", "txtKeyWidth(1)" and so on.
        const QByteArray n = QByteArray::number(set);
        // The concatenated QByteArray is a temporary that lives to the end of the full expression,
        // so its constData stays valid for the whole typeEnter call.
        typeEnter(("txtKeyNumber(" + n + ")").constData(), number);
        typeEnter(("txtKeyWidth(" + n + ")").constData(), width);
        typeEnter(("txtKeyDepth(" + n + ")").constData(), depth);
        typeEnter(("txtKeyRadius(" + n + ")").constData(), radius);
        typeEnter(("txtKeyStartAngle(" + n + ")").constData(), angle);
    }
};

// Adds bore accessors to the shared fixture; its in() hides Dialog::in so the tests get the bore
// steps as well.
struct BoreDialog : Dialog {
    const BoreData& bore() const { return dlg->saw().Bore; }
    // The inner braces initialise the Driver base of the aggregate BoreDriver, which has no
    // members of its own, binding its dialog reference.
    BoreDriver in() { return BoreDriver{{*dlg}}; }
    // isHidden reads the control's own hidden flag, so a row counts as shown even while its tab
    // page is not the current one; isVisible would depend on the page.
    bool shown(const char* name) const { return !dlg->control(QString::fromLatin1(name))->isHidden(); }
};

// Expected box texts are built the way the boxes format stored numbers, so a comparison holds for
// whatever places Dialog sets (three here, as in " 2.000").
QString F(double v) {
    return FormatDisplay(PlainNumberText(v));
}

// Every control whose visibility follows the bore style; the style test checks each one against
// the row's visible list, so a control added to a style must be added here too.
const char* const kStyleControls[] = {"txtBoreDia",   "txtFileName", "cmdImportBore",   "cboSplineNum",
                                      "txtSplineOD",  "txtLobeDia",  "txtNumLobes",     "cboManufacturer",
                                      "cboSizeStyle", "txtGearOD",   "txtFilletRadius", "txtOther"};

} // namespace

// Each slot builds a fresh BoreDialog, so no entry, message or focus carries over from one test or
// data row to the next.
class BoreTabTest : public QObject {
    Q_OBJECT
private slots:
    // ---- Style choice ----

    void aStyleChoiceShowsItsRowsAndOpensOrClosesTheKeyways_data() {
        // The style text as listed, the code it stores in BoreStyle, the picture key shown once
        // chosen, and the style controls that must be shown.
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("visible");
        // By these rows the stored codes are Round 1, Import 2, Lobe 3, Other 4 and Involute 5;
        // Import and Other share the picture "BoreStyl".
        QTest::newRow("round") << "Round Bore" << 1 << "RounBore" << QStringList{"txtBoreDia"};
        QTest::newRow("lobe") << "Lobe Spline" << 3 << "SplLobe"
                              << QStringList{"cboSplineNum", "txtSplineOD", "txtLobeDia", "txtNumLobes"};
        QTest::newRow("involute") << "Involute Spline" << 5 << "InvSpl"
                                  << QStringList{"cboManufacturer", "cboSizeStyle", "txtGearOD",
                                                 "txtFilletRadius"};
        QTest::newRow("import") << "Import Bore" << 2 << "BoreStyl"
                                << QStringList{"txtFileName", "cmdImportBore"};
        QTest::newRow("other") << "Other Bore" << 4 << "BoreStyl" << QStringList{"txtOther"};
    }
    void aStyleChoiceShowsItsRowsAndOpensOrClosesTheKeyways() {
        QFETCH(QString, style);
        QFETCH(int, code);
        QFETCH(QString, picture);
        QFETCH(QStringList, visible);
        // The fixture shows and activates the dialog before any step, since the driver's focus
        // changes only reach the active window.
        BoreDialog f;
        BoreDriver in = f.in();
        // Before any choice: the style list alone, the keyways closed.
        QVERIFY(f.shown("cboBoreStyle"));
        // QVERIFY2 names the failing control, so a wrongly shown row is reported by its name.
        for (const char* c : kStyleControls)
            QVERIFY2(!f.shown(c), c);
        QVERIFY(!f.w().control(QStringLiteral("fraKeywayInfo(0)"))->isEnabled());

        // A round bore with two filled keyway sets gives the later choice something to keep or to
        // empty.
        in.roundBore(QStringLiteral("2.5"));
        in.keyway(0, "2", "0.5", "0.25", "0.1", "90");
        in.keyway(1, "1", "0.5", "0.25", "0", "0");
        QCOMPARE(f.saw().KeywaySet[0].Number, 2);
        // The tab leaves Sets at 0; OK fills it later, as the keyway walk test shows with 2 for
        // two sets.
        QCOMPARE(f.saw().KeywaySet[0].Sets, 0); // the tab writes no mark

        // The list is focused again because the keyway entries moved the focus and the Keyways tab
        // forward.
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", style);
        // The stored code follows the chosen text, per the data table.
        QCOMPARE(int(f.bore().BoreStyle), code);
        // Choosing the stored style again runs no choice and shows no picture of its own.
        if (code != RoundBore)
            QCOMPARE(f.w().pictureKey(), picture);
        // Exactly the listed rows are shown; every other style control must stay hidden.
        for (const char* c : kStyleControls)
            QCOMPARE(f.shown(c), visible.contains(QLatin1String(c)));
        // The manufacturer is entered through the editable list, so its plain box stays hidden for
        // every style.
        QVERIFY(!f.shown("txtManufacturer"));
        // Only a round bore opens the keyway frames, so the expectations below split on it.
        const bool round = code == RoundBore;
        QCOMPARE(f.w().control(QStringLiteral("fraKeywayInfo(0)"))->isEnabled(), round);
        QCOMPARE(f.w().control(QStringLiteral("fraKeywayInfo(1)"))->isEnabled(), round);
        // Round Bore again keeps what was entered; any other style empties bore and keyways.
        QCOMPARE(f.bore().BoreDiameter, round ? 2.5 : 0.0);
        // The diameter box is emptied along with the stored diameter when another style is chosen.
        QCOMPARE(in.text("txtBoreDia").isEmpty(), !round);
        // For a non-round style both sets are emptied, not only the first: the second set's width
        // and box are checked too.
        QCOMPARE(f.saw().KeywaySet[0].Number, round ? 2 : 0);
        QCOMPARE(f.saw().KeywaySet[1].Width, round ? 0.5 : 0.0);
        QCOMPARE(in.text("txtKeyWidth(1)").isEmpty(), !round);
        // InvoluteFlag is 1 only for the involute style and reset to 0 by every other.
        QCOMPARE(f.bore().InvoluteFlag, code == InvoluteSpline ? 1 : 0);
        // Going back to Round Bore reopens the frames but restores nothing: the earlier clearing
        // stands, so set 0's count reads 0.
        if (!round) {
            // Round Bore once more opens the sets empty.
            in.choose("cboBoreStyle", QStringLiteral("Round Bore"));
            QVERIFY(f.w().control(QStringLiteral("fraKeywayInfo(1)"))->isEnabled());
            QCOMPARE(f.saw().KeywaySet[0].Number, 0);
        }
    }

    // A bore diameter beyond the blade (a 20 in saw without teeth) is refused where it is typed,
    // with the limit once; the bore keeps its diameter.
    void aBoreBeyondTheBladeIsRefused() {
        // The saw's diameter is set straight on the record, with no teeth, so the whole 20 is the
        // limit the message names.
        BoreDialog f;
        BoreDriver in = f.in();
        // Writing the record directly skips the General tab's own checks, leaving only the bore
        // limit in play.
        f.w().record().Diameter = 20;
        in.roundBore(QStringLiteral("2"));
        // Earlier setup messages are dropped so that only the refusal is counted.
        f.fakes.messages.shown.clear();
        // 30 is not less than 20, so it is refused on Enter and the stored 2 stays.
        in.typeEnter("txtBoreDia", QStringLiteral("30"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral(
                     "The bore must lie inside the blade: it must reach less than 20.000 across")});
        QCOMPARE(f.bore().BoreDiameter, 2.0);
        // The box is rewritten with the kept value in display form, not left showing the refused
        // text.
        QCOMPARE(in.text("txtBoreDia"), QStringLiteral(" 2.000"));
        // 19 lies under 20 and is taken without a second message, so the message count stays at
        // one.
        in.typeEnter("txtBoreDia", QStringLiteral("19"));
        QCOMPARE(f.bore().BoreDiameter, 19.0);
        QCOMPARE(f.messages().size(), 1);
    }

    // An involute spline is judged as the round bore is (a 6.2 in saw without teeth): a size
    // whose own diameters reach past the blade is not chosen, told once that no bore of that size
    // fits; the bore and the size list keep the size before. (The involute's diameters are the
    // size's, locked.)
    void anInvoluteSizeBeyondTheBladeIsRefused() {
        BoreDialog f;
        BoreDriver in = f.in();
        // With a 6.2 blade the 6 in size fits while the 7 in size's own diameters reach past it.
        f.w().record().Diameter = 6.2;
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Involute Spline"));
        in.choose("cboSizeStyle", QStringLiteral("6 In. 30 Deg"));
        // On failure the messages are printed one per line to show what was told.
        QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(QLatin1Char('\n'))));
        // The whole BoreData is copied so the refusal can be checked field by field with ==.
        const BoreData sized = f.bore();
        // The "6 In. 30 Deg" entry is stored as InvoluteSize 1.
        QCOMPARE(sized.InvoluteSize, std::int16_t(1));
        in.choose("cboSizeStyle", QStringLiteral("7 In. 30 Deg"));
        QCOMPARE(f.messages(), QStringList{QStringLiteral(
                                   "The bore must lie inside the blade: no bore of this size fits there")});
        // Every field of the bore, not just the size, must be as it was before the refused choice.
        QVERIFY(f.bore() == sized);
        QCOMPARE(in.list("cboSizeStyle")->currentText(), QStringLiteral("6 In. 30 Deg"));
        // The gear diameter box still shows the kept size's major diameter, formatted as
        // displayed.
        QCOMPARE(in.text("txtGearOD"), F(sized.MajorDiameter));
    }

    // A keyway width not narrower than the bore is refused where it is typed, with the keyway
    // generator's message once; the set keeps its width.
    void aKeywayWiderThanTheBoreIsRefused() {
        // A 2 in round bore with one filled set gives a width limit below 2.
        BoreDialog f;
        BoreDriver in = f.in();
        in.roundBore(QStringLiteral("2"));
        in.keyway(0, "2", "0.5", "0.25", "0.1", "90");
        f.fakes.messages.shown.clear();
        // 3 is not narrower than the 2 in bore, so the keyway rule refuses it.
        in.typeEnter("txtKeyWidth(0)", QStringLiteral("3"));
        QCOMPARE(f.messages(), QStringList{QStringLiteral(
                                   "Generate Keyways. Keyway width must be less than the bore diameter.")});
        QCOMPARE(f.saw().KeywaySet[0].Width, 0.5);
        // The box is rewritten with the kept 0.5 in display form.
        QCOMPARE(in.text("txtKeyWidth(0)"), QStringLiteral(" 0.500"));
        // 1.5 is narrower than the bore and is taken with no further message.
        in.typeEnter("txtKeyWidth(0)", QStringLiteral("1.5"));
        QCOMPARE(f.saw().KeywaySet[0].Width, 1.5);
        QCOMPARE(f.messages().size(), 1);
    }

    // A count, width or depth on the Keyways tab, or a bore diameter, that leaves the keyways
    // (2 x 1.2 and 2 x 0.5 in a 2 in bore) not fitting round the bore is refused where it is
    // typed, on Enter or on leaving, with the limit once; the saw keeps its value and the box
    // shows it.
    void keywaysThatDoNotFitAreRefused_data() {
        // The box typed into, the text typed, the single message expected, and the text the box
        // must show after the refusal.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Every row's message starts with this sentence and ends with the limit of the value
        // typed.
        const QString head = QStringLiteral("The keyways do not fit round the bore.");
        // Set 0 holds two keyways 1.2 wide; widening set 1's two to 1.9 is refused with a limit of
        // 1.600 and the box keeps 0.500.
        QTest::newRow("a second set too wide") << "txtKeyWidth(1)"
                                               << "1.9" << head + " Keyway width must be at most 1.600."
                                               << " 0.500";
        // Four keyways of 1.2 in set 0 do not fit; a count box shows its kept value as an integer,
        // " 2".
        QTest::newRow("more keyways than fit") << "txtKeyNumber(0)"
                                               << "4" << head + " Keyway width must be at most 1.015."
                                               << " 2";
        // Shrinking the 2 in bore to 1.25 is refused because the keyways need at least 1.300.
        QTest::newRow("a bore too small for them")
            << "txtBoreDia"
            << "1.25" << head + " The bore diameter must be at least 1.300."
            << " 2.000";
    }
    void keywaysThatDoNotFitAreRefused() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Each row runs twice with a fresh dialog, committing once by Enter and once by moving the
        // focus away.
        for (const bool onLeaving : {false, true}) {
            BoreDialog f;
            BoreDriver in = f.in();
            in.roundBore(QStringLiteral("2"));
            in.keyway(0, "2", "1.2", "0.25", "0.1", "0");
            in.keyway(1, "2", "0.5", "0.25", "0.1", "90");
            // The saw is copied after setup so the refusal can be shown to change neither keyway
            // set nor the bore.
            const SawData before = f.saw();
            f.fakes.messages.shown.clear();
            const QByteArray name = control.toLatin1();
            if (onLeaving)
                in.typeLeave(name.constData(), typed);
            else
                in.typeEnter(name.constData(), typed);
            QCOMPARE(f.messages(), QStringList{message});
            // The whole array of keyway sets is compared, so the other set is checked untouched
            // too.
            QCOMPARE(f.saw().KeywaySet, before.KeywaySet);
            QCOMPARE(f.bore().BoreDiameter, before.Bore.BoreDiameter);
            QCOMPARE(in.text(name.constData()), shown);
            // Leaving the box that was rewritten must not run the check again, so the message
            // count stays at one.
            in.leave();
            QCOMPARE(f.messages().size(), 1);
        }
    }

    // A count, width, depth, fillet or start angle on the Keyways tab that runs the keyways onto
    // the pinholes entered (of 0.25 on a bolt circle of 2.2 at 90 and 270, or one over the corner
    // of a keyway at 0) is refused, on Enter or on leaving, with the limit of that value once; the
    // saw keeps its value and the box shows it. The limit named, entered, is taken, and OK hands
    // on a saw that draws its pinholes and cuts cleanly.
    void keywaysOntoThePinholesAreRefused_data() {
        // True places one pinhole over the corner of a keyway at 0 instead of two pinholes on the
        // 2.2 bolt circle.
        QTest::addColumn<bool>("corner");
        QTest::addColumn<QStringList>("keyway"); // number, width, depth, fillet, start angle
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("limitTyped");
        // Two 0.25 keyways at 90 point at the pinholes at 90 and 270; deepening them to 0.5 is
        // refused with a limit of 0.224.
        QTest::newRow("depth") << false << QStringList{"2", "0.25", "0.2", "0", "90"} << "txtKeyDepth(0)"
                               << "0.5"
                               << "the keyway depth must be at most 0.224"
                               << " 0.200"
                               << "0.224";
        // Two keyways at 45 sit between the pinholes; widening them to 1.4 is refused with a limit
        // of 1.305.
        QTest::newRow("width") << false << QStringList{"2", "0.25", "0.5", "0", "45"} << "txtKeyWidth(0)"
                               << "1.4"
                               << "the keyway width must be at most 1.305"
                               << " 0.250"
                               << "1.305";
        // Keyways at 0 run clear; turning them to 90 would put them on the pinholes, so the angle
        // must stay at or below 76 or at or above 104.
        QTest::newRow("start angle") << false << QStringList{"2", "0.25", "0.5", "0", "0"}
                                     << "txtKeyStartAngle(0)"
                                     << "90"
                                     << "the start angle must be at most 76.000 or at least 104.000"
                                     << " 0.000"
                                     << "76";
        // A single keyway at 0 is clear; four would reach the pinholes at 90 and 270, so the count
        // must be 1, 2 or 3 and 2 is entered as the limit.
        QTest::newRow("number") << false << QStringList{"1", "0.25", "0.5", "0", "0"} << "txtKeyNumber(0)"
                                << "4"
                                << "the number of keyways must be 1, 2 or 3"
                                << " 1"
                                << "2";
        // With the corner pinhole, a square corner (fillet 0) would run onto it, so the fillet
        // must be at least 0.029.
        QTest::newRow("fillet") << true << QStringList{"1", "0.5", "0.25", "0.1", "90"} << "txtKeyRadius(0)"
                                << "0"
                                << "the fillet radius must be at least 0.029"
                                << " 0.100"
                                << "0.029";
    }
    void keywaysOntoThePinholesAreRefused() {
        QFETCH(bool, corner);
        QFETCH(QStringList, keyway);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, limit);
        QFETCH(QString, shown);
        QFETCH(QString, limitTyped);
        // The control's Latin-1 name is built once and used in both passes.
        const QByteArray name = control.toLatin1();
        for (const bool onLeaving : {false, true}) {
            BoreDialog f;
            BoreDriver in = f.in();
            // A 12 in blade leaves room for the bore and keyways, so only the pinholes limit them.
            f.w().record().Diameter = 12;
            // The corner's pinhole: centred at (1.08, 0.33) as a keyway at 0 lies.
            const double cornerBolt = 2 * std::hypot(1.08, 0.33);
            // atan2 gives radians; multiplying by 180 over pi turns them into the degrees the
            // pinhole set stores.
            const double cornerAt = std::atan2(0.33, 1.08) * 180 / 3.14159265358979;
            // The pinhole set is written on the record before the bore exists, so the keyways are
            // checked against it as they are entered.
            f.w().record().PinholeSet[0] = corner ? PinholeSet{1, 1, 0.25, cornerBolt, cornerAt, {}}
                                                  : PinholeSet{1, 2, 0.25, 2.2, 90, {}};
            // A 1.5 bore puts the keyway bottoms near the pinholes on the 2.2 circle.
            in.roundBore(QStringLiteral("1.5"));
            // The keyway over the corner is made away from it and turned onto it once its fillet
            // clears it.
            if (corner)
                in.typeEnter("txtKeyStartAngle(0)", QStringLiteral("90"));
            // The row's five keyway values are entered in the driver's order.
            in.keyway(0, keyway[0], keyway[1], keyway[2], keyway[3], keyway[4]);
            // Turning back to 0 is allowed only because the fillet entered in the step before
            // clears the corner pinhole.
            if (corner)
                in.typeEnter("txtKeyStartAngle(0)", QStringLiteral("0"));
            // The setup must raise no message, so the single message later is the refusal itself.
            QCOMPARE(f.messages(), QStringList());
            // Copied after setup so the refusal can be shown to keep every keyway set.
            const SawData before = f.saw();
            if (onLeaving)
                in.typeLeave(name.constData(), typed);
            else
                in.typeEnter(name.constData(), typed);
            // Each row's limit follows a shared prefix naming the pinholes.
            QCOMPARE(f.messages(),
                     QStringList{QStringLiteral("The keyways must lie clear of the pinholes: ") + limit});
            // The refused value leaves every keyway set as it was.
            QCOMPARE(f.saw().KeywaySet, before.KeywaySet);
            // The box shows the kept value again, in display form.
            QCOMPARE(in.text(name.constData()), shown);
            // Leaving the rewritten box must not repeat the refusal.
            in.leave();
            QCOMPARE(f.messages().size(), 1);
            // The limit named is inclusive: entering it exactly is taken with no new message.
            in.typeEnter(name.constData(), limitTyped);
            QCOMPARE(f.messages().size(), 1);

            // Set 0 really changed, so the OK check below runs on the limit value, not on the
            // setup.
            QVERIFY(f.saw().KeywaySet[0] != before.KeywaySet[0]);
            // OK tells only that the saw has no tooth yet.
            QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
            // One click on OK hands the saw over once.
            QCOMPARE(f.viewer.inputTaken, 1);
            // The hand-over carries the keyway set just taken.
            QCOMPARE(f.viewer.taken.KeywaySet[0], f.saw().KeywaySet[0]);
            // An empty fault text means pinhole set 0 of the handed saw can be drawn.
            QCOMPARE(PinholeSetDrawingFault(f.viewer.taken, 0), QString());
            // An empty list from the outline check means the handed saw cuts cleanly.
            QVERIFY(CheckSawOutline(f.viewer.taken).empty());
            // The only pinhole message is the earlier refusal; OK adds none about pinholes.
            QCOMPARE(f.messages().filter(QStringLiteral("pinholes")).size(), 1);
        }
    }

    // A second set without its depth takes no part: the depth that makes it whole is refused when
    // its keyways do not fit; emptying a set is always taken.
    void aDepthThatCrowdsTheKeywaysIsRefused() {
        // A 2 in bore with set 0 holding two 1.2 keyways leaves the second set room for at most
        // 1.600.
        BoreDialog f;
        BoreDriver in = f.in();
        in.roundBore(QStringLiteral("2"));
        in.keyway(0, "2", "1.2", "0.25", "0.1", "0");
        // Set 1 gets a count and a width but no depth yet, so it takes no part and its 1.9 width
        // is not checked.
        in.typeEnter("txtKeyNumber(1)", QStringLiteral("2"));
        in.typeEnter("txtKeyWidth(1)", QStringLiteral("1.9"));
        QVERIFY(f.messages().isEmpty());
        // The depth makes set 1 whole, the fit check runs and refuses it with the same 1.600 width
        // limit.
        in.typeEnter("txtKeyDepth(1)", QStringLiteral("0.25"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral(
                     "The keyways do not fit round the bore. Keyway width must be at most 1.600.")});
        // The refused depth is not stored, so set 1 stays without a depth.
        QCOMPARE(f.saw().KeywaySet[1].Depth, 0.0);
        // A count of 0 empties the set and is taken even though the keyways did not fit.
        in.typeEnter("txtKeyNumber(1)", QStringLiteral("0"));
        QCOMPARE(f.saw().KeywaySet[1].Number, 0);
        // Emptying the set tells nothing, so the refusal stays the only message.
        QCOMPARE(f.messages().size(), 1);
    }

    // Which control Enter on the style list moves to, for each style.
    void enterOnTheStyleListMovesByStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("next");
        QTest::newRow("round") << "Round Bore"
                               << "txtBoreDia";
        QTest::newRow("lobe") << "Lobe Spline"
                              << "cboSplineNum";
        // For Involute, Import and Other, Enter on the style list keeps the focus there.
        QTest::newRow("involute") << "Involute Spline"
                                  << "cboBoreStyle";
        QTest::newRow("import") << "Import Bore"
                                << "cboBoreStyle";
        QTest::newRow("other") << "Other Bore"
                               << "cboBoreStyle";
    }
    // The style is chosen with the list focused, then Enter is pressed on it.
    void enterOnTheStyleListMovesByStyle() {
        QFETCH(QString, style);
        QFETCH(QString, next);
        BoreDialog f;
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", style);
        in.enter("cboBoreStyle");
        QCOMPARE(in.focused(), next);
    }

    // ---- Rows ----

    void roundAndLobeRowsTakeTheirValues_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("message");
        QTest::newRow("diameter") << "Round Bore"
                                  << "txtBoreDia"
                                  << "2.5" << 2.5 << " 2.500"
                                  << "cboBoreStyle"
                                  << "";
        QTest::newRow("mixed number") << "Round Bore"
                                      << "txtBoreDia"
                                      << "1 1/2" << 1.5 << " 1.500"
                                      << "cboBoreStyle"
                                      << "";
        // A negative diameter is stored and shown as 0 without a message.
        QTest::newRow("negative, no message") << "Round Bore"
                                              << "txtBoreDia"
                                              << "-1" << 0.0 << " 0.000"
                                              << "cboBoreStyle"
                                              << "";
        // A text that is no number is told once; the stored diameter stays 0 and the box shows it.
        QTest::newRow("bad expression rewritten") << "Round Bore"
                                                  << "txtBoreDia"
                                                  << "((2" << 0.0 << " 0.000"
                                                  << "cboBoreStyle"
                                                  << "Not a valid equation!";
        // The lobe boxes are read-only: Enter in an empty one stores 0 and shows it.
        QTest::newRow("empty lobe diameter") << "Lobe Spline"
                                             << "txtLobeDia"
                                             << "" << 0.0 << " 0.000"
                                             << "txtNumLobes"
                                             << "";
        // The number of lobes is shown as an integer, " 0", and Enter here returns to the style
        // list.
        QTest::newRow("empty number of lobes") << "Lobe Spline"
                                               << "txtNumLobes"
                                               << "" << 0.0 << " 0"
                                               << "cboBoreStyle"
                                               << "";
    }
    // The style is chosen first so the row's control is shown, then the row is committed with
    // Enter.
    void roundAndLobeRowsTakeTheirValues() {
        QFETCH(QString, style);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(QString, message);
        BoreDialog f;
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", style);
        const QByteArray name = control.toLatin1();
        // A read-only box cannot be typed into, so it is only focused before Enter.
        if (in.box(name.constData())->isReadOnly())
            in.go(name.constData());
        else
            in.type(name.constData(), typed);
        in.enter(name.constData());
        const BoreData& b = f.bore();
        // Each row's stored value is read from the field its control writes.
        const double value = control == QLatin1String("txtBoreDia")   ? b.BoreDiameter
                             : control == QLatin1String("txtLobeDia") ? b.LobeDiameter
                                                                      : double(b.NumLobes);
        QCOMPARE(value, stored);
        QCOMPARE(in.text(name.constData()), shown);
        QCOMPARE(in.focused(), next);
        // An empty message column means no message at all.
        QCOMPARE(f.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // The picture key each row's control brings up when it takes the focus.
    void everyRowShowsItsPicture_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        QTest::newRow("style") << "Round Bore"
                               << "cboBoreStyle"
                               << "BoreStyl";
        QTest::newRow("diameter") << "Round Bore"
                                  << "txtBoreDia"
                                  << "BoreDia";
        QTest::newRow("spline number") << "Lobe Spline"
                                       << "cboSplineNum"
                                       << "SplSize";
        QTest::newRow("lobe major") << "Lobe Spline"
                                    << "txtSplineOD"
                                    << "SplMajDi";
        QTest::newRow("lobe minor") << "Lobe Spline"
                                    << "txtSplineID"
                                    << "SplMinDi";
        QTest::newRow("lobe diameter") << "Lobe Spline"
                                       << "txtLobeDia"
                                       << "LobeDia";
        QTest::newRow("lobes") << "Lobe Spline"
                               << "txtNumLobes"
                               << "SpNumLob";
        QTest::newRow("rounded top") << "Involute Spline"
                                     << "cboTopRounded"
                                     << "RoundTop";
        QTest::newRow("gear major") << "Involute Spline"
                                    << "txtGearOD"
                                    << "InvOD";
        QTest::newRow("gear minor") << "Involute Spline"
                                    << "txtGearID"
                                    << "InvID";
        QTest::newRow("clearance") << "Involute Spline"
                                   << "txtClearance"
                                   << "Clearanc";
        QTest::newRow("fillet") << "Involute Spline"
                                << "txtFilletRadius"
                                << "FilletRa";
        QTest::newRow("keyways") << "Round Bore"
                                 << "txtKeyNumber(1)"
                                 << "KeyNum";
        QTest::newRow("key width") << "Round Bore"
                                   << "txtKeyWidth(0)"
                                   << "KeyWidth";
        QTest::newRow("key depth") << "Round Bore"
                                   << "txtKeyDepth(1)"
                                   << "KeyDepth";
        QTest::newRow("key fillet") << "Round Bore"
                                    << "txtKeyRadius(0)"
                                    << "KeyFilet";
        QTest::newRow("key angle") << "Round Bore"
                                   << "txtKeyStartAngle(1)"
                                   << "KeyStAng";
    }
    // The style is chosen so the row's control is shown before it is focused.
    void everyRowShowsItsPicture() {
        QFETCH(QString, style);
        QFETCH(QString, control);
        QFETCH(QString, picture);
        BoreDialog f;
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", style);
        in.leave(); // from a control of no row: the picture is the row's own
        // The picture follows the focus into the control, since the driver focuses it as a mouse
        // click would.
        in.go(control.toLatin1().constData());
        QCOMPARE(f.w().pictureKey(), picture);
        QCOMPARE(in.focused(), control);
    }

    // ---- Standard splines, the same tables as the bore editor's ----

    void aSplineNumberFillsTheStandardLobeSizes() {
        // Each of the four standard spline numbers is checked against the table shared with the
        // bore editor, with a fresh dialog per number.
        for (int n = 1; n <= 4; ++n) {
            BoreDialog f;
            BoreDriver in = f.in();
            in.go("cboBoreStyle");
            in.choose("cboBoreStyle", QStringLiteral("Lobe Spline"));
            // The same table row the bore editor reads gives the expected sizes.
            const std::optional<LobeSplineRow> row = LobeSplineOf(n);
            QVERIFY(row.has_value());
            in.go("cboSplineNum");
            // The list entry is picked by its text in the table, so list and table must agree.
            in.choose("cboSplineNum", QString::fromLatin1(row->listText));
            const BoreData& b = f.bore();
            QCOMPARE(int(b.SplineNumber), n);
            QCOMPARE(b.MajorDiameter, row->major);
            QCOMPARE(b.MinorDiameter, row->minor);
            QCOMPARE(b.LobeDiameter, row->lobe);
            QCOMPARE(int(b.NumLobes), row->lobes);
            QCOMPARE(in.text("txtSplineOD"), F(row->major));
            QCOMPARE(in.text("txtSplineID"), F(row->minor));
            QCOMPARE(in.text("txtLobeDia"), F(row->lobe));
            QCOMPARE(in.text("txtNumLobes"), QString::number(row->lobes)); // no leading blank
            // Enter on the spline number moves on to the major diameter box.
            in.enter("cboSplineNum");
            QCOMPARE(in.focused(), QStringLiteral("txtSplineOD"));
            // The lobe chain: major, minor, lobe diameter, lobes, back to the style list; the
            // read-only boxes keep the standard values.
            for (const char* next : {"txtSplineID", "txtLobeDia", "txtNumLobes", "cboBoreStyle"}) {
                // Enter is pressed on whatever now has the focus, walking the chain one box at a
                // time.
                in.enter(in.focused().toLatin1().constData());
                QCOMPARE(in.focused(), QString::fromLatin1(next));
            }
            // The walk through the read-only boxes leaves the standard values as they were.
            QCOMPARE(b.MajorDiameter, row->major);
            QCOMPARE(b.MinorDiameter, row->minor);
            QCOMPARE(int(b.NumLobes), row->lobes);
            QVERIFY(f.messages().isEmpty());
        }
    }

    void aSizeChoiceFillsTheStandardInvoluteValues() {
        // Set after the dialog is built and before the involute style is chosen, and again on each
        // pass, so the manufacturer list's first item is the one name.
        Settings().InvManufacturer = {QStringLiteral("Acme")};
        for (int size = 1; size <= 6; ++size) {
            BoreDialog f;
            Settings().InvManufacturer = {QStringLiteral("Acme")};
            BoreDriver in = f.in();
            in.go("cboBoreStyle");
            in.choose("cboBoreStyle", QStringLiteral("Involute Spline"));
            QCOMPARE(in.list("cboManufacturer")->itemText(0), QStringLiteral("Acme"));
            // The shared involute table row gives the list text and the expected diameters.
            const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(size);
            in.choose("cboSizeStyle", QString::fromLatin1(row->text));
            // The expected bore is built by the same size routine on a copy, so dialog and shared
            // table must agree field for field.
            BoreData expected = f.bore();
            expected.InvoluteSize = static_cast<std::int16_t>(size);
            QVERIFY(SetInvoluteSplineSize(expected));
            QVERIFY(f.bore() == expected);
            QCOMPARE(in.text("txtGearOD"), F(row->major));
            QCOMPARE(in.text("txtGearID"), F(row->minor));
            // A chosen size shows a clearance of 0.003, no fillet and no rounded top.
            QCOMPARE(in.text("txtClearance"), F(0.003));
            QCOMPARE(in.text("txtFilletRadius"), F(0));
            QCOMPARE(in.list("cboTopRounded")->currentText(), QStringLiteral("No"));
            // Enter walks the read-only boxes back to the style list; the values stay in limits.
            in.go("txtGearOD");
            for (const char* next : {"txtGearID", "txtClearance", "txtFilletRadius", "cboBoreStyle"}) {
                in.enter(in.focused().toLatin1().constData());
                QCOMPARE(in.focused(), QString::fromLatin1(next));
            }
            QVERIFY(f.bore() == expected);
        }
    }

    void theManufacturerListGrowsOnceAndKeepsTheLastName() {
        BoreDialog f;
        // The names are set out of order; after one name is added the settings hold them sorted.
        Settings().InvManufacturer = {QStringLiteral("Bolt"), QStringLiteral("Acme")};
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Involute Spline"));
        QComboBox* list = in.list("cboManufacturer");
        QCOMPARE(list->count(), 2);
        // No manufacturer is selected until one is typed or picked.
        QCOMPARE(list->currentIndex(), -1);
        list->setFocus();
        // Typing into the list's line edit writes the bore's name at once, padded with blanks to
        // its 20 characters.
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Zeta"));
        QCOMPARE(QString::fromLatin1(f.bore().Manufacturer.str()), QStringLiteral("Zeta").leftJustified(20));
        // Enter adds the new name to the settings in sorted order and moves on to the size list.
        in.enter("cboManufacturer");
        QCOMPARE(Settings().InvManufacturer,
                 (QStringList{QStringLiteral("Acme"), QStringLiteral("Bolt"), QStringLiteral("Zeta")}));
        QCOMPARE(list->itemText(2), QStringLiteral("Zeta"));
        QCOMPARE(list->currentText(), QStringLiteral("Zeta"));
        QCOMPARE(in.focused(), QStringLiteral("cboSizeStyle"));
        // The same name in capitals with blanks around it adds nothing.
        list->setFocus();
        list->lineEdit()->selectAll();
        // The match ignores case and surrounding blanks, so " ZETA " adds no fourth name.
        QTest::keyClicks(list->lineEdit(), QStringLiteral(" ZETA "));
        in.enter("cboManufacturer");
        QCOMPARE(Settings().InvManufacturer.size(), 3);
        // Deleting the text keeps the last name; a name longer than the field cannot be typed.
        list->lineEdit()->clear();
        QCOMPARE(QString::fromLatin1(f.bore().Manufacturer.trimmed()).trimmed().toUpper(),
                 QStringLiteral("ZETA"));
        // Only 20 of the 25 characters typed are taken, the length of the stored field.
        QTest::keyClicks(list->lineEdit(), QString(25, QLatin1Char('m')));
        QCOMPARE(list->currentText().size(), 20);
        QCOMPARE(f.bore().Manufacturer.str(), std::string(20, 'm'));
    }

    void clearingTheBoreKeepsTheDescriptionAndRoundedTop() {
        BoreDialog f;
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Other Bore"));
        // The description is written into the box directly, without typing.
        f.w().txtOther->setPlainText(QStringLiteral("Hex hub, 2 in. across flats"));
        in.choose("cboBoreStyle", QStringLiteral("Involute Spline"));
        in.choose("cboSizeStyle", QStringLiteral("7 In. 30 Deg"));
        // Rounded top is set to Yes so its survival of the clearing can be checked.
        in.choose("cboTopRounded", QStringLiteral("Yes"));
        QCOMPARE(f.bore().RoundedTop, kOn);
        // ClearBoreData empties the bore's values and boxes but leaves the description and the
        // rounded-top list.
        f.w().ClearBoreData();
        // The bore either equals a default BoreData or at least has no manufacturer left.
        QVERIFY(f.bore() == BoreData{} || f.bore().Manufacturer.isEmpty());
        QCOMPARE(int(f.bore().BoreStyle), 0);
        QCOMPARE(f.bore().InvoluteSize, 0);
        QCOMPARE(f.bore().MajorDiameter, 0.0);
        QCOMPARE(f.saw().HasBore, kOff);
        for (const char* b : {"txtGearOD", "txtGearID", "txtClearance", "txtFilletRadius", "txtManufacturer"})
            QVERIFY2(in.text(b).isEmpty(), b);
        QCOMPARE(in.list("cboSizeStyle")->currentIndex(), -1);
        // The rounded-top list keeps Yes although the stored bore was cleared.
        QCOMPARE(in.list("cboTopRounded")->currentText(), QStringLiteral("Yes"));
        QCOMPARE(f.w().txtOther->toPlainText(), QStringLiteral("Hex hub, 2 in. across flats"));
        // The description lives in General, not in the bore, so clearing the bore leaves it.
        QCOMPARE(QString::fromLatin1(f.saw().General.OtherBoreText.trimmed()),
                 QStringLiteral("Hex hub, 2 in. across flats"));
    }

    // ---- Imported file ----

    void theImportedFileIsNamedOrRefused() {
        // The file chooser is faked: it answers from a queue and records each time it is asked.
        BoreDialog f;
        BoreDriver in = f.in();
        // With no style there is no file to choose: no chooser, nothing kept.
        f.fakes.files.answers.push_back(QStringLiteral("/srv/hubs/early.dxf"));
        f.w().cmdImportBore_Click();
        QVERIFY(f.fakes.files.asked.empty());
        QVERIFY(f.bore().BoreFile.trimmed().empty());
        // The unused answer is dropped so the next click finds an empty queue and so cancels.
        f.fakes.files.answers.clear();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Import Bore"));
        // The chooser must open in this remembered folder.
        Settings().ImportBoreDir = QStringLiteral("/srv/bores/");
        // Cancelled: nothing changes, nothing is shown.
        f.w().cmdImportBore_Click();
        QCOMPARE(f.fakes.files.asked.size(), std::size_t(1));
        // The first request starts in the remembered folder.
        QCOMPARE(f.fakes.files.asked[0].folder, QStringLiteral("/srv/bores/"));
        QVERIFY(f.bore().BoreFile.isEmpty());
        QVERIFY(f.messages().isEmpty());
        // Chosen: the full path stored, the name shown, the folder remembered.
        f.fakes.files.answers.push_back(QStringLiteral("/srv/hubs/hub.dxf"));
        // A queued path acts as the user's choice.
        f.w().cmdImportBore_Click();
        QCOMPARE(QString::fromLatin1(f.bore().BoreFile.trimmed()), QStringLiteral("/srv/hubs/hub.dxf"));
        QCOMPARE(in.text("txtFileName"), QStringLiteral("hub.dxf"));
        // The folder of the chosen file, with its trailing slash, becomes the remembered one.
        QCOMPARE(Settings().ImportBoreDir, QStringLiteral("/srv/hubs/"));
        // A path longer than the field is refused with a message, never cut.
        const QString longPath =
            QStringLiteral("/srv/") + QString(200, QLatin1Char('d')) + QStringLiteral("/x.dxf");
        f.fakes.files.answers.push_back(longPath);
        f.w().cmdImportBore_Click();
        // The chooser is offered the current file's name.
        QCOMPARE(f.fakes.files.asked.back().fileName, QStringLiteral("hub.dxf"));
        QCOMPARE(f.messages().size(), 1);
        // The message states the 200-character limit; the stored path and the shown name stay as
        // they were.
        QVERIFY(f.messages()[0].contains(QStringLiteral("200 characters")));
        QCOMPARE(QString::fromLatin1(f.bore().BoreFile.trimmed()), QStringLiteral("/srv/hubs/hub.dxf"));
        QCOMPARE(in.text("txtFileName"), QStringLiteral("hub.dxf"));
    }

    // ---- Description ----

    void theDescriptionIsStoredAndALongerOneRefused() {
        BoreDialog f;
        BoreDriver in = f.in();
        in.go("cboBoreStyle");
        in.choose("cboBoreStyle", QStringLiteral("Other Bore"));
        QPlainTextEdit* other = f.w().txtOther;
        other->setFocus();
        QTest::keyClicks(other, QStringLiteral("Keyed hub"));
        QCOMPARE(QString::fromLatin1(f.saw().General.OtherBoreText.trimmed()), QStringLiteral("Keyed hub"));
        // Exactly 512 characters fill the field and are taken without a message.
        other->setPlainText(QString(512, QLatin1Char('x')));
        QCOMPARE(f.saw().General.OtherBoreText.str(), std::string(512, 'x'));
        QVERIFY(f.messages().isEmpty());
        other->moveCursor(QTextCursor::End);
        // One more character is refused: the message is shown and both box and field keep the 512.
        QTest::keyClicks(other, QStringLiteral("y"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("The description can be at most 512 characters long.")});
        QCOMPARE(other->toPlainText(), QString(512, QLatin1Char('x')));
        QCOMPARE(f.saw().General.OtherBoreText.str(), std::string(512, 'x'));
        // OK hands it over with an Other Bore only, as the main window keeps it.
        SawData round = f.saw();
        round.Bore.BoreStyle = RoundBore;
        input::ApplyOkRules(round);
        QVERIFY(round.General.OtherBoreText.isEmpty());
        // With Other Bore still chosen, OK hands the 512 characters over whole.
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.taken.General.OtherBoreText.str(), std::string(512, 'x'));
    }

    // ---- OK ----

    void okFlagsTheBoreByTheMainWindowsRule_data() {
        // The style chosen, the value that completes it, and whether OK must flag the saw as
        // having a bore.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hasBore");
        QTest::newRow("untouched") << ""
                                   << "" << false;
        QTest::newRow("round without a diameter") << "Round Bore"
                                                  << "" << false;
        QTest::newRow("round") << "Round Bore"
                               << "2.5" << true;
        QTest::newRow("lobe without a number") << "Lobe Spline"
                                               << "" << false;
        // The lobe value is a spline list entry's text.
        QTest::newRow("lobe") << "Lobe Spline"
                              << "#3" << true;
        QTest::newRow("involute without a size") << "Involute Spline"
                                                 << "" << false;
        QTest::newRow("involute") << "Involute Spline"
                                  << "6 In. 30 Deg" << true;
        QTest::newRow("import without a file") << "Import Bore"
                                               << "" << false;
        QTest::newRow("import") << "Import Bore"
                                << "/srv/hub.dxf" << true;
        // Other Bore counts as a bore even with no description.
        QTest::newRow("other") << "Other Bore"
                               << "" << true;
    }
    void okFlagsTheBoreByTheMainWindowsRule() {
        QFETCH(QString, style);
        QFETCH(QString, value);
        QFETCH(bool, hasBore);
        BoreDialog f;
        BoreDriver in = f.in();
        // The untouched row chooses no style at all.
        if (!style.isEmpty()) {
            in.go("cboBoreStyle");
            in.choose("cboBoreStyle", style);
        }
        if (!value.isEmpty()) {
            if (style == QLatin1String("Round Bore"))
                in.typeEnter("txtBoreDia", value);
            else if (style == QLatin1String("Lobe Spline"))
                in.choose("cboSplineNum", value);
            else if (style == QLatin1String("Involute Spline"))
                in.choose("cboSizeStyle", value);
            else {
                // For Import Bore the value is the file chooser's answer.
                f.fakes.files.answers.push_back(value);
                f.w().cmdImportBore_Click();
            }
        }
        // OK hands the saw over once; HasBore is checked on what was handed.
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.inputTaken, 1);
        QCOMPARE(f.viewer.taken.HasBore, hasBore ? kOn : kOff);
    }

    // ---- Keyways ----

    void theKeywayCountIsHeldBeforeItsByte_data() {
        // The count typed, whether it is committed with Enter or by leaving, the count stored, the
        // box text, the message and where the focus ends.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A count above 4 is stored as 4 with a message, and Enter moves on to the width.
        QTest::newRow("5") << "5" << true << 4 << " 4"
                           << "Only up to 4 keyways allowed"
                           << "txtKeyWidth(1)";
        // 300 is held at 4 too, before it is stored.
        QTest::newRow("300") << "300" << true << 4 << " 4"
                             << "Only up to 4 keyways allowed"
                             << "txtKeyWidth(1)";
        // 2.7 is stored as 2, not rounded up, with no message.
        QTest::newRow("2.7") << "2.7" << true << 2 << " 2"
                             << ""
                             << "txtKeyWidth(1)";
        // A negative count on Enter stores 0, tells once and keeps the focus on the box.
        QTest::newRow("-1") << "-1" << true << 0 << ""
                            << "Negative value not allowed"
                            << "txtKeyNumber(1)";
        // Leaving with -1 stores 0 without a message.
        QTest::newRow("-1 left, no message") << "-1" << false << 0 << ""
                                             << ""
                                             << "cmdCancel";
        // Leaving with 300 stores 4 without a message.
        QTest::newRow("300 left, no message") << "300" << false << 4 << " 4"
                                              << ""
                                              << "cmdCancel";
        // A count of 0 keeps the focus on the count box.
        QTest::newRow("0") << "0" << true << 0 << ""
                           << ""
                           << "txtKeyNumber(1)";
        QTest::newRow("empty, left") << "" << false << 0 << ""
                                     << ""
                                     << "cmdCancel";
        // Told once; the box is emptied and keeps the focus.
        QTest::newRow("bad") << "((2" << true << 3 << ""
                             << "Not a valid equation!"
                             << "txtKeyNumber(1)";
    }
    void theKeywayCountIsHeldBeforeItsByte() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(int, number);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        BoreDialog f;
        BoreDriver in = f.in();
        // A 3 in bore leaves room for three 0.5 keyways.
        in.roundBore(QStringLiteral("3"));
        // Set 1 is filled with three keyways at 45 before each row's count is typed.
        in.keyway(1, "3", "0.5", "0.25", "0.1", "45");
        // Setup messages are dropped so only the row's message is compared.
        f.fakes.messages.shown.clear();
        if (enter)
            in.typeEnter("txtKeyNumber(1)", typed);
        else
            in.typeLeave("txtKeyNumber(1)", typed);
        // A reference into the saw, so later reads see the values after the entry.
        const KeywaySet& k = f.saw().KeywaySet[1];
        QCOMPARE(int(k.Number), number);
        QCOMPARE(in.text("txtKeyNumber(1)"), shown);
        QCOMPARE(f.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(in.focused(), focus);
        // A count of 0 empties the whole set; a bad text leaves the set as it was.
        const bool emptied = number == 0;
        QCOMPARE(k.Width, emptied ? 0.0 : 0.5);
        QCOMPARE(k.StartAngle, emptied ? 0.0 : 45.0);
        QCOMPARE(in.text("txtKeyDepth(1)").isEmpty(), emptied);
        // Set 0 was never filled and stays empty whatever set 1 receives.
        QCOMPARE(f.saw().KeywaySet[0].Number, 0);
    }

    // Width, depth and radius typed, and the fillet radius stored.
    void theKeywayFilletStaysInsideTheKeyway_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<double>("fillet");
        // Half of 0.25 is 0.125 and the stored 0.11 leaves a gap of 0.015, under the 0.5 depth.
        QTest::newRow("half the width less the gap") << "0.25"
                                                     << "0.5"
                                                     << "0.2" << 0.11;
        // Half of 0.5 less 0.015 is 0.235, but the depth of 0.1 is smaller and caps the radius.
        QTest::newRow("the depth") << "0.5"
                                   << "0.1"
                                   << "0.2" << 0.1;
        // A radius within both limits is stored as typed.
        QTest::newRow("unchanged") << "0.5"
                                   << "0.5"
                                   << "0" << 0.0;
        // With no depth yet the radius is held at 0.
        QTest::newRow("entered before the depth") << "0.5"
                                                  << ""
                                                  << "0.2" << 0.0;
        // Below twice the gap the first limit is negative; the radius stops at 0.
        QTest::newRow("narrow") << "0.02"
                                << "0.5"
                                << "0" << 0.0;
        // With no width the radius is held at 0.
        QTest::newRow("no width") << ""
                                  << "0.5"
                                  << "0.1" << 0.0;
        // A negative radius is stored as 0.
        QTest::newRow("negative") << "0.5"
                                  << "0.5"
                                  << "-0.1" << 0.0;
    }
    void theKeywayFilletStaysInsideTheKeyway() {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QString, radius);
        QFETCH(double, fillet);
        BoreDialog f;
        BoreDriver in = f.in();
        in.roundBore(QStringLiteral("3"));
        // Set 0 gets two keyways before the row's width.
        in.typeEnter("txtKeyNumber(0)", QStringLiteral("2"));
        in.typeEnter("txtKeyWidth(0)", width);
        QCOMPARE(in.text("txtKeyRadius(0)"), F(0)); // the width writes the radius box
        in.typeEnter("txtKeyDepth(0)", depth);
        in.typeEnter("txtKeyRadius(0)", radius);
        const KeywaySet& k = f.saw().KeywaySet[0];
        // 0.11 is reached by subtraction, so the stored value is compared within a tolerance.
        QVERIFY(qAbs(k.FilletRadius - fillet) < 1e-12);
        QVERIFY(k.FilletRadius >= 0);
        // The box shows the stored, limited radius, not the text typed.
        QCOMPARE(in.text("txtKeyRadius(0)"), F(k.FilletRadius));
        // Enter on the radius moves on to the start angle.
        QCOMPARE(in.focused(), QStringLiteral("txtKeyStartAngle(0)"));
        // A smaller depth later pulls the radius in again.
        in.typeEnter("txtKeyDepth(0)", QStringLiteral("0.05"));
        QVERIFY(k.FilletRadius <= 0.05 && k.FilletRadius >= 0);
        QCOMPARE(in.text("txtKeyRadius(0)"), F(k.FilletRadius));
    }

    void keywayBoxesEmptyOnABadTextAndWalkBothSets() {
        BoreDialog f;
        BoreDriver in = f.in();
        // Closed until a round bore is chosen: the tab's first box cannot take the focus.
        f.w().InputSawData->setCurrentIndex(6);
        QVERIFY(in.focused() != QStringLiteral("txtKeyNumber(0)"));
        in.roundBore(QStringLiteral("3"));
        // Leaving the tab and coming back lets the page, now open, give its first box the focus.
        f.w().InputSawData->setCurrentIndex(0);
        f.w().InputSawData->setCurrentIndex(6);
        QCOMPARE(in.focused(), QStringLiteral("txtKeyNumber(0)"));
        // A start angle of 400 is stored as typed, not brought under 360.
        in.keyway(0, "2", "0.5", "0.25", "0.1", "400");
        QCOMPARE(f.saw().KeywaySet[0].StartAngle, 400.0);
        // Enter on set 0's last box moves to set 1's count.
        QCOMPARE(in.focused(), QStringLiteral("txtKeyNumber(1)"));
        in.keyway(1, "1", "0.375", "0.2", "0", "10");
        // Enter on set 1's last box wraps back to set 0's count.
        QCOMPARE(in.focused(), QStringLiteral("txtKeyNumber(0)"));
        // A bad width: told once, the box emptied with the focus kept, the value kept, the radius
        // still limited.
        f.fakes.messages.shown.clear();
        // A width that is no number is told once, emptied, and keeps the focus.
        in.typeEnter("txtKeyWidth(1)", QStringLiteral("((0.5"));
        QCOMPARE(in.focused(), QStringLiteral("txtKeyWidth(1)"));
        QCOMPARE(in.text("txtKeyWidth(1)"), QString());
        QCOMPARE(f.saw().KeywaySet[1].Width, 0.375);
        // The radius box still shows the limited radius, 0 here.
        QCOMPARE(in.text("txtKeyRadius(1)"), F(0));
        // Leaving the emptied box takes nothing (no width of 0) and tells nothing more.
        in.typeEnter("txtKeyDepth(1)", QStringLiteral("0.2"));
        QCOMPARE(f.saw().KeywaySet[1].Width, 0.375);
        QCOMPARE(in.text("txtKeyWidth(1)"), QString());
        QCOMPARE(f.messages(), QStringList{QStringLiteral("Not a valid equation!")});
        // A bad fillet radius: emptied, and no limit rewrites it.
        in.typeEnter("txtKeyRadius(1)", QStringLiteral("(1"));
        QCOMPARE(in.text("txtKeyRadius(1)"), QString());
        QCOMPARE(in.focused(), QStringLiteral("txtKeyRadius(1)"));
        // OK counts both sets in a round bore.
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        // OK marks keyways present for a round bore and counts the two filled sets in set 0's
        // Sets.
        QCOMPARE(f.viewer.taken.HasKeyways, kOn);
        QCOMPARE(f.viewer.taken.KeywaySet[0].Sets, 2);
        QCOMPARE(f.viewer.taken.KeywaySet[1].Number, 1);
    }
};

class BoreTabViewerTest : public QObject {
    Q_OBJECT
private slots:
    // A round bore with keyways and a described bore, entered in the dialog, reach the main
    // window, the file and back.
    void enteredBoresReachTheMainWindowAndTheFile() {
        // One pass enters a round bore with keyways and the other an Other Bore with a
        // description.
        for (const bool other : {false, true}) {
            // ViewerFixture builds the main window, not a Dialog, so the display settings are set
            // here as Dialog does.
            ViewerFixture f;
            Settings().DisplayPlaces = 3;
            Settings().DecimalPlaces = 5;
            QLocale::setDefault(QLocale::c());
            frmViewer& w = f.w();
            // Queued with a zero delay, the filling runs once the modal dialog opened by the menu
            // action below is showing, while that action is still blocked.
            QTimer::singleShot(0, [other] {
                auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                // The driver works on the modal dialog found as the active modal widget.
                BoreDriver in{{*dialog}};
                // Tooth data is entered first so the saw has a blade of 20 with 30 teeth for the
                // bore to sit in.
                in.typeEnter("txtNumberOfSaws", QStringLiteral("1"));
                in.go("cboToothStyle");
                in.choose("cboToothStyle", QStringLiteral("Square Back"));
                in.typeEnter("txtDiameter", QStringLiteral("20"));
                in.typeEnter("txtNumTeeth", QStringLiteral("30"));
                in.typeEnter("txtGulletRadius", QStringLiteral("0.5"));
                if (other) {
                    in.go("cboBoreStyle");
                    in.choose("cboBoreStyle", QStringLiteral("Other Bore"));
                    dialog->txtOther->setFocus();
                    // The description is typed key by key, as a user would.
                    QTest::keyClicks(dialog->txtOther, QStringLiteral("Pressed hub, 4 bolts"));
                } else {
                    in.roundBore(QStringLiteral("2.5"));
                    in.keyway(0, "2", "0.5", "0.25", "0.1", "90");
                }
                // OK closes the dialog and lets the menu action return.
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            });
            // Triggering the tabbed new-saw item opens the input dialog; the queued filling runs
            // inside it.
            w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
            // After OK no modal dialog may remain.
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            // A reference to the main window's current saw, as the dialog's OK left it.
            const SawData& s = w.CurrentSaw;
            QCOMPARE(s.HasBore, kOn);
            if (other) {
                QCOMPARE(QString::fromLatin1(s.General.OtherBoreText.trimmed()),
                         QStringLiteral("Pressed hub, 4 bolts"));
                QCOMPARE(s.HasKeyways, kOff);
            } else {
                QCOMPARE(s.Bore.BoreDiameter, 2.5);
                QCOMPARE(s.HasKeyways, kOn);
                QCOMPARE(s.KeywaySet[0].Number, 2);
                QCOMPARE(s.KeywaySet[0].FilletRadius, 0.1);
                // The keyed round bore produces drawn bore entities.
                QVERIFY(EntityCount(w.BoreEntities) > 0);
                // Drawn as the same saw taken through the bore and keyway hand-overs.
                const int drawn = EntityCount(w.BoreEntities);
                // Passing the saw through the bore and keyway hand-overs again must draw the same
                // number of entities.
                TransferSaw = s;
                w.SetBoreInfo();
                TransferSaw = w.CurrentSaw;
                w.SetKeywayInfo();
                QCOMPARE(EntityCount(w.BoreEntities), drawn);
            }
            // The save dialog is faked; the queued path is its answer.
            const QString path = f.folder.path() + QStringLiteral("/bore.saw");
            f.fakes.files.answers.push_back(path);
            QVERIFY(w.SaveSawAs());
            const SawData saved = w.CurrentSaw;
            // Reopening the saved file by name and folder must give back the saved saw exactly.
            QVERIFY(w.OpenSawPath(QStringLiteral("bore.saw"), f.folder.path() + QStringLiteral("/")));
            QVERIFY(w.CurrentSaw == saved);
            if (other)
                QCOMPARE(QString::fromLatin1(w.CurrentSaw.General.OtherBoreText.trimmed()),
                         QStringLiteral("Pressed hub, 4 bolts"));
        }
    }
};

// Both test classes are handed to the shared test main.
VANTREL_QTEST_MAIN_EACH(BoreTabTest, BoreTabViewerTest)

#include "frmInputDataBore_qtest.moc"
