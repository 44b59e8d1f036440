// The General Information editor: how it shows a saw, the entry rules of each box and list,
// the Enter chain, OK and Cancel.
#include "powerwindows/frmGeneral.h"

#include "document/EntryRules.h"
#include "powerwindows/PowerWindowFixture.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every value here matches an entry of its list, so the window opens with each control filled. For
// example, tip size 0.375 shows as "3/8" and tip type 1 shows as "Carbide". Members not set here
// keep their SawData defaults.
SawData GeneralSaw() {
    SawData s;
    SawGeneralData& g = s.General;
    g.NumberOfSaws = 4;
    g.TypeOfSaw = "Edger Saw";
    g.TipSize = 0.375;
    g.TipType = 1;
    g.PlateThickness = 0.125;
    g.TipKerf = 0.1875;
    g.FaceBevel = 10;
    g.FaceAlternating = "1 Left, 1 Right";
    g.TopBevel = 15;
    g.TopAlternating = "2 Left, 1 Right";
    g.Tension = 12.5;
    return s;
}

// Opens frmGeneral over a copy of the given saw through TransferToGeneralEditor. When no saw is
// given, it uses GeneralSaw.
struct GeneralWindow : OpenWindow<frmGeneral> {
    explicit GeneralWindow(const SawData& saw = GeneralSaw()) : OpenWindow(saw, TransferToGeneralEditor) {}

    // Reads the General block of the window's own working saw. Tests can see what each control has
    // stored before OK or Cancel decides whether it goes back.
    const SawGeneralData& g() const { return dlg->saw().General; }

    // Types as a user would, so the box's own key handling runs. Select-all plus Backspace empties
    // the box first; without it the keys would join the shown value, turning " 4" into " 42".
    void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Leaves the focused control with the mouse, for a control that takes no part.
    void leave() { dlg->cmdCancel->setFocus(Qt::MouseFocusReason); }
};

} // namespace

class FrmGeneralTest : public QObject {
    Q_OBJECT
private slots:
    // Number boxes show a leading blank and no zero before the point, so 0.125 reads " .125". Each
    // list selects the entry of the stored value: "Edger Saw" is entry 0 of the type list and "2
    // Left, 1 Right" is entry 1 of the top alternation list.
    void opensWithTheSawsValues() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("General Information"));
        QCOMPARE(w.txtNumberOfSaws->text(), QStringLiteral(" 4"));
        QCOMPARE(w.cboType->currentIndex(), 0);
        QCOMPARE(w.cboTipSize->currentText(), QStringLiteral("3/8"));
        QCOMPARE(w.cboTipType->currentText(), QStringLiteral("Carbide"));
        QCOMPARE(w.txtPlateThick->text(), QStringLiteral(" .125"));
        QCOMPARE(w.txtKerf->text(), QStringLiteral(" .1875"));
        QCOMPARE(w.txtFaceBevel->text(), QStringLiteral(" 10"));
        QCOMPARE(w.cboFaceAlt->currentIndex(), 0);
        QCOMPARE(w.txtTopBevel->text(), QStringLiteral(" 15"));
        QCOMPARE(w.cboTopAlt->currentIndex(), 1);
        QCOMPARE(w.txtTension->text(), QStringLiteral(" 12.5"));
        // The window opens in its first box, which shows no picture.
        QCOMPARE(QApplication::focusWidget(), w.txtNumberOfSaws);
        QCOMPARE(w.pictureKey(), QString());
    }

    // Builds the dialog by hand over a shown parent window, so minimising and restoring can be
    // checked on a real parent. The fakes object stays alive for the whole test.
    void minimisingTakesTheMainWindowAlong() {
        FakePlatform fakes;
        QWidget viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        frmGeneral dlg(&viewer);
        // The values must be transferred before show(), just as the fixture does.
        TransferToGeneralEditor(SawData{}, dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setWindowState(Qt::WindowMinimized);
        QVERIFY(viewer.isMinimized());
        dlg.setWindowState(Qt::WindowNoState);
        QVERIFY(!viewer.isMinimized());
    }

    // None of these values is an entry of its list. Pick-only lists select nothing (index -1) for
    // tip size 0.3 and tip type 7. Lists that take typing show the text itself, with leading
    // blanks dropped. Zero-valued number boxes open empty.
    void oddValuesOpenAsTheyAre() {
        SawData s;
        s.General.TipSize = 0.3;
        s.General.FaceAlternating = "2 Left, 2 Right";
        s.General.TypeOfSaw = "  Gang Saw";
        s.General.TipType = 7;
        GeneralWindow f(s);
        frmGeneral& w = f.w();
        QCOMPARE(w.cboTipSize->currentIndex(), -1);
        QCOMPARE(w.cboTipType->currentIndex(), -1);
        QCOMPARE(w.cboFaceAlt->currentText(), QStringLiteral("2 Left, 2 Right"));
        QCOMPARE(w.cboType->currentText(), QStringLiteral("Gang Saw"));
        QCOMPARE(w.cboTopAlt->currentText(), QString());
        QCOMPARE(w.txtNumberOfSaws->text(), QStringLiteral(" 1")); // no saws shows one
        for (QLineEdit* box : {w.txtPlateThick, w.txtKerf, w.txtFaceBevel, w.txtTopBevel, w.txtTension})
            QVERIFY(box->text().isEmpty());
        // Leaving the typed lists stores their texts back; the odd tip size stays.
        w.cboFaceAlt->setFocus(Qt::MouseFocusReason);
        w.cboType->setFocus(Qt::MouseFocusReason);
        f.leave();
        QCOMPARE(f.g().FaceAlternating.str(), std::string("2 Left, 2 Right"));
        QCOMPARE(f.g().TypeOfSaw.trimmed(), std::string("Gang Saw"));
        // A pick-only list with nothing chosen writes nothing back, so 0.3 and 7 survive.
        QCOMPARE(f.g().TipSize, 0.3);
        QCOMPARE(f.g().TipType, std::int16_t(7));
        // The saw came in with 0 saws, yet the window's copy now holds 1.
        QCOMPARE(f.g().NumberOfSaws, 1);
    }

    // Columns: the box's object name, the text typed, whether Enter confirms it (otherwise the
    // focus leaves), the value stored, and the text shown afterwards. A fraction such as "1/8" is
    // worked out to 0.125. A zero or negative value is stored as 0 and empties the box. A count of
    // 0 becomes 1.
    void numberBoxesKeepOnlyPositiveValues_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plate") << "txtPlateThick"
                               << "1/8" << true << 0.125 << " 0.125";
        QTest::newRow("plate zero") << "txtPlateThick"
                                    << "0" << true << 0.0 << "";
        QTest::newRow("kerf negative") << "txtKerf"
                                       << "-0.2" << false << 0.0 << "";
        QTest::newRow("kerf empty") << "txtKerf"
                                    << "" << true << 0.0 << "";
        QTest::newRow("face bevel Enter") << "txtFaceBevel"
                                          << "15" << true << 15.0 << " 15.000";
        QTest::newRow("face bevel left") << "txtFaceBevel"
                                         << "15" << false << 15.0 << " 15.000";
        QTest::newRow("top bevel") << "txtTopBevel"
                                   << "7 1/2" << false << 7.5 << " 7.500";
        QTest::newRow("top bevel zero") << "txtTopBevel"
                                        << "0" << false << 0.0 << "";
        // Tension differs between the two paths: Enter stores the whole part (12.7 gives 12, shown
        // " 12"), while leaving stores 12.7 and shows " 12.7".
        QTest::newRow("tension Enter") << "txtTension"
                                       << "12.7" << true << 12.0 << " 12";
        QTest::newRow("tension left") << "txtTension"
                                      << "12.7" << false << 12.7 << " 12.7";
        QTest::newRow("tension negative") << "txtTension"
                                          << "-3" << true << 0.0 << "";
        // The count of saws drops the fraction on either path, so 2.9 gives 2.
        QTest::newRow("saws Enter") << "txtNumberOfSaws"
                                    << "2.9" << true << 2.0 << " 2";
        QTest::newRow("saws left") << "txtNumberOfSaws"
                                   << "2.9" << false << 2.0 << " 2";
        QTest::newRow("saws zero") << "txtNumberOfSaws"
                                   << "0" << true << 1.0 << " 1";
        QTest::newRow("saws empty") << "txtNumberOfSaws"
                                    << "" << false << 1.0 << " 1";
        // 5000000000 is above 2147483647, the largest 32-bit int. The count stays at the saw's 4
        // and one range message is shown.
        QTest::newRow("saws beyond 32 bits") << "txtNumberOfSaws"
                                             << "5000000000" << true << 4.0 << " 4";
    }
    void numberBoxesKeepOnlyPositiveValues() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        GeneralWindow f;
        auto* b = f.w().findChild<QLineEdit*>(box);
        QVERIFY(b != nullptr);
        f.type(b, typed);
        if (enter)
            QTest::keyClick(b, Qt::Key_Return);
        else
            f.leave();
        // Whichever way the entry was confirmed, the focus has left the box.
        QVERIFY(QApplication::focusWidget() != b);
        const SawGeneralData& g = f.g();
        // Picks the member written by the box under test. The count is widened to double so one
        // column serves every row.
        const double value = box == QLatin1String("txtPlateThick")  ? g.PlateThickness
                             : box == QLatin1String("txtKerf")      ? g.TipKerf
                             : box == QLatin1String("txtFaceBevel") ? g.FaceBevel
                             : box == QLatin1String("txtTopBevel")  ? g.TopBevel
                             : box == QLatin1String("txtTension")   ? g.Tension
                                                                    : double(g.NumberOfSaws);
        QCOMPARE(value, stored);
        QCOMPARE(b->text(), shown);
        // A count beyond the field is refused with its range; nothing else is said.
        if (typed == QLatin1String("5000000000")) {
            // This row is the only one where a message appears.
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(), WholeRangeRefusal<std::int32_t>());
        } else {
            QVERIFY(f.fakes.messages.shown.empty());
        }
    }

    void enterShowsThePlainFormUntilTheFocusMoves() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        // Enter stores and moves on; the box shows the display form once it is left.
        f.type(w.txtTopBevel, QStringLiteral("20"));
        QTest::keyClick(w.txtTopBevel, Qt::Key_Return);
        // Enter stores the value and moves the focus to the next control of the chain, here the
        // top alternation list.
        QCOMPARE(QApplication::focusWidget(), w.cboTopAlt);
        QCOMPARE(w.txtTopBevel->text(), QStringLiteral(" 20.000"));
        // Coming back and leaving without typing keeps the value to the last digit.
        f.type(w.txtKerf, QStringLiteral("0.18755"));
        f.leave();
        // Leaving shows three places, so 0.18755 reads " 0.188".
        QCOMPARE(w.txtKerf->text(), QStringLiteral(" 0.188"));
        // Coming back and pressing Enter without typing must not re-read " 0.188". The stored
        // 0.18755 keeps its last digit.
        w.txtKerf->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w.txtKerf, Qt::Key_Return);
        QCOMPARE(f.g().TipKerf, 0.18755);
    }

    // A text that is no number, typed into each of the eleven entries and confirmed with Enter.
    // A number box tells it once ("Not a valid equation!"); the value stays and the box keeps
    // the text as typed, also once the focus has moved on, unless the limit then applies (a
    // value of 0 is held as 0 and its box emptied; the count of saws is at least 1). A list
    // that takes typing stores the text; a pick-only list finds no entry and keeps its choice.
    void aBadTextInEachEntry_data() {
        // "zeroed" names the member set to 0 before the window opens. "held" is the stored value
        // as text, "shown" is the control's text afterwards, "next" is the object name focused
        // after Enter, and "told" says whether the one message appears.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("zeroed"); // a member the saw holds as 0
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("told");
        // "3e9" counts as no number here, just like "abc", "1/" and "((1", so the plate thickness
        // keeps 0.125.
        const struct {
            const char* name;
            const char* control;
            const char* zeroed;
            const char* typed;
            const char* held;
            const char* shown;
            const char* next;
            bool told;
        } rows[] = {
            {"saws", "txtNumberOfSaws", "", "abc", "4", "abc", "cboType", true},
            {"saws of 0", "txtNumberOfSaws", "NumberOfSaws", "abc", "1", "abc", "cboType", true},
            {"type of saw", "cboType", "", "abc", "abc", "abc", "cboTipSize", false},
            {"tip size", "cboTipSize", "", "abc", "0.375", "3/8", "cboTipType", false},
            {"type of tips", "cboTipType", "", "abc", "1", "Carbide", "txtPlateThick", false},
            {"plate", "txtPlateThick", "", "abc", "0.125", "abc", "txtKerf", true},
            {"plate 3e9", "txtPlateThick", "", "3e9", "0.125", "3e9", "txtKerf", true},
            {"plate of 0", "txtPlateThick", "PlateThickness", "abc", "0", "", "txtKerf", true},
            {"kerf", "txtKerf", "", "1/", "0.1875", "1/", "txtFaceBevel", true},
            {"face bevel", "txtFaceBevel", "", "((1", "10", "((1", "cboFaceAlt", true},
            {"face bevel of 0", "txtFaceBevel", "FaceBevel", "((1", "0", "", "cboFaceAlt", true},
            {"face alternation", "cboFaceAlt", "", "abc", "abc", "abc", "txtTopBevel", false},
            {"top bevel", "txtTopBevel", "", "x", "15", "x", "cboTopAlt", true},
            {"top alternation", "cboTopAlt", "", "abc", "abc", "abc", "txtTension", false},
            {"tension", "txtTension", "", "abc", "12.5", "abc", "txtNumberOfSaws", true},
            {"tension of 0", "txtTension", "Tension", "abc", "0", "", "txtNumberOfSaws", true},
        };
        // Each const char* becomes a QString when it is streamed into its column.
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.control << r.zeroed << r.typed << r.held << r.shown << r.next << r.told;
    }
    void aBadTextInEachEntry() {
        QFETCH(QString, control);
        QFETCH(QString, zeroed);
        QFETCH(QString, typed);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(bool, told);
        SawData saw = GeneralSaw();
        SawGeneralData& zero = saw.General;
        // Only the member named by "zeroed" is cleared, so the other rows open with GeneralSaw's
        // values.
        if (zeroed == QLatin1String("NumberOfSaws"))
            zero.NumberOfSaws = 0;
        else if (zeroed == QLatin1String("PlateThickness"))
            zero.PlateThickness = 0;
        else if (zeroed == QLatin1String("FaceBevel"))
            zero.FaceBevel = 0;
        else if (zeroed == QLatin1String("Tension"))
            zero.Tension = 0;
        GeneralWindow f(saw);
        frmGeneral& w = f.w();
        auto* entry = w.findChild<QWidget*>(control);
        QVERIFY(entry != nullptr);
        auto* list = qobject_cast<QComboBox*>(entry);
        // A list that takes typing is typed into through its line edit. A pick-only list has none,
        // so the keys go to the combo box itself, where they only search its entries.
        QLineEdit* edit = list != nullptr ? list->lineEdit() : qobject_cast<QLineEdit*>(entry);
        entry->setFocus(Qt::MouseFocusReason);
        if (edit != nullptr) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(edit != nullptr ? static_cast<QWidget*>(edit) : entry, typed);
        QTest::keyClick(edit != nullptr ? static_cast<QWidget*>(edit) : entry, Qt::Key_Return);
        // Even a bad text lets Enter move on along the chain.
        QCOMPARE(QApplication::focusWidget()->objectName(), next);

        const SawGeneralData& g = f.g();
        // Reads the member belonging to the control as text. Text members are trimmed and numbers
        // printed plainly, so 0.375 reads "0.375".
        const QString holds = control == QLatin1String("txtNumberOfSaws") ? QString::number(g.NumberOfSaws)
                              : control == QLatin1String("cboType") ? QString::fromLatin1(g.TypeOfSaw.trimmed())
                              : control == QLatin1String("cboTipSize") ? QString::number(g.TipSize)
                              : control == QLatin1String("cboTipType") ? QString::number(g.TipType)
                              : control == QLatin1String("txtPlateThick") ? QString::number(g.PlateThickness)
                              : control == QLatin1String("txtKerf") ? QString::number(g.TipKerf)
                              : control == QLatin1String("txtFaceBevel") ? QString::number(g.FaceBevel)
                              : control == QLatin1String("cboFaceAlt")
                                  ? QString::fromLatin1(g.FaceAlternating.trimmed())
                              : control == QLatin1String("txtTopBevel") ? QString::number(g.TopBevel)
                              : control == QLatin1String("cboTopAlt")
                                  ? QString::fromLatin1(g.TopAlternating.trimmed())
                                  : QString::number(g.Tension);
        QCOMPARE(holds, held);
        // A list is judged by its current text and a box by its line edit's text.
        const QString text = list != nullptr ? list->currentText() : edit->text();
        QCOMPARE(text, shown);
        // Only number boxes give the message. Lists never do.
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(told ? 1 : 0));
        if (told)
            QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        // Coming back and leaving again tells nothing more and changes nothing.
        entry->setFocus(Qt::TabFocusReason);
        // Tabbing in and then out runs the leave handling a second time, which is what the next
        // two checks depend on.
        w.cmdCancel->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(told ? 1 : 0));
        QCOMPARE(list != nullptr ? list->currentText() : edit->text(), shown);
    }

    // The chain covers all eleven entries in window order. The last one, tension, leads back to
    // the count of saws.
    void theEnterChainRunsRoundTheWindow() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        const QList<QWidget*> chain{w.txtNumberOfSaws, w.cboType,   w.cboTipSize,   w.cboTipType,
                                    w.txtPlateThick,   w.txtKerf,   w.txtFaceBevel, w.cboFaceAlt,
                                    w.txtTopBevel,     w.cboTopAlt, w.txtTension,   w.txtNumberOfSaws};
        w.txtNumberOfSaws->setFocus(Qt::TabFocusReason);
        // Eleven Enter presses make a full round, so the focus ends where it started.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w.txtNumberOfSaws);
        // A whole round leaves the values as they were, the tension cut to its whole part.
        QCOMPARE(f.g().NumberOfSaws, 4);
        QCOMPARE(f.g().PlateThickness, 0.125);
        QCOMPARE(f.g().FaceBevel, 10.0);
        QCOMPARE(f.g().Tension, 12.5);
        QCOMPARE(f.g().TypeOfSaw.trimmed(), std::string("Edger Saw"));
        // Enter only moves the focus. It never closes the window.
        QVERIFY(w.isVisible());
    }

    void theListsStoreTheirChoice() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        // setCurrentIndex does not emit activated, so the test emits it as a user's pick would.
        // Entry 5 stores 0.5 and entry 0 stores 0.
        w.cboTipSize->setCurrentIndex(5);
        emit w.cboTipSize->activated(5);
        QCOMPARE(f.g().TipSize, 0.5);
        w.cboTipSize->setCurrentIndex(0);
        emit w.cboTipSize->activated(0);
        QCOMPARE(f.g().TipSize, 0.0);

        // The tip type stores the entry index as is. Entry 0 shows no picture, entry 2 shows
        // "TipStell" and entry 1 shows "TipCarb".
        const std::pair<int, const char*> tipTypes[] = {{0, ""}, {2, "TipStell"}, {1, "TipCarb"}};
        for (const auto& [index, picture] : tipTypes) {
            w.cboTipType->setCurrentIndex(index);
            emit w.cboTipType->activated(index);
            QCOMPARE(f.g().TipType, std::int16_t(index));
            QCOMPARE(w.pictureKey(), QString::fromLatin1(picture));
        }
        // Focusing a list shows the picture for its current choice, which is entry 1, left by the
        // loop above.
        w.cboTipType->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.pictureKey(), QStringLiteral("TipCarb"));
        w.cboFaceAlt->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.pictureKey(), QStringLiteral("FaceAlt"));
        w.cboType->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.pictureKey(), QString());

        // Entry 6 of the top alternation list stores its text "1 Left, 4 Right".
        w.cboTopAlt->setCurrentIndex(6);
        emit w.cboTopAlt->activated(6);
        QCOMPARE(f.g().TopAlternating.str(), std::string("1 Left, 4 Right"));
    }

    // Each box shows its own picture when it takes the focus. The count of saws shows none.
    void eachBoxShowsItsPicture() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        const std::pair<QWidget*, const char*> rows[] = {
            {w.txtPlateThick, "PlateTh"}, {w.txtKerf, "TipKerf"},    {w.txtFaceBevel, "FacBevel"},
            {w.txtTopBevel, "TopBevel"},  {w.txtTension, "Tension"}, {w.cboTipSize, "TipSize"},
            {w.cboTopAlt, "TopAlt"},      {w.txtNumberOfSaws, ""}};
        for (const auto& [control, key] : rows) {
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(w.pictureKey(), QString::fromLatin1(key));
            // A picture is loaded exactly when the key is not empty.
            QCOMPARE(w.PicDisplay->pixmap().isNull(), *key == '\0');
        }
    }

    // The line edit accepts characters only up to the field's length. Here that keeps exactly the
    // first 15, "1 Left, 1 Right", and the same text is stored on leaving.
    void aTypedTextLongerThanItsFieldIsRefused() {
        GeneralWindow f;
        frmGeneral& w = f.w();
        w.cboFaceAlt->setFocus(Qt::MouseFocusReason);
        w.cboFaceAlt->lineEdit()->selectAll();
        QTest::keyClicks(w.cboFaceAlt->lineEdit(), QStringLiteral("1 Left, 1 Right and more"));
        QCOMPARE(w.cboFaceAlt->currentText(), QStringLiteral("1 Left, 1 Right"));
        f.leave();
        QCOMPARE(f.g().FaceAlternating.str(), std::string("1 Left, 1 Right"));
    }

    // Of the whole saw, only Diameter is set. OK hands the saw back exactly once with HasGeneral
    // set to kOn. Diameter, which this window does not edit, comes back unchanged, and the count
    // of saws comes back as 1.
    void okSetsTheGeneralFlagAndHandsTheSawBack() {
        SawData s;
        s.Diameter = 24;
        GeneralWindow f(s);
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.generalTaken, 1);
        QCOMPARE(f.viewer.taken.HasGeneral, kOn);
        QCOMPARE(f.viewer.taken.General.NumberOfSaws, 1);
        QCOMPARE(f.viewer.taken.Diameter, 24.0);
        QCOMPARE(f.w().result(), int(QDialog::Accepted));
    }

    // A typed but unconfirmed tension tests that neither the close box nor Cancel stores or hands
    // back anything. Both end as Rejected.
    void cancelAndTheCloseBoxHandNothingBack() {
        for (bool closeBox : {false, true}) {
            GeneralWindow f;
            f.type(f.w().txtTension, QStringLiteral("20"));
            if (closeBox)
                f.w().close();
            else
                QTest::mouseClick(f.w().cmdCancel, Qt::LeftButton);
            QCOMPARE(f.viewer.generalTaken, 0);
            QCOMPARE(f.w().result(), int(QDialog::Rejected));
        }
    }

    // Escape cancels as Cancel does; nothing goes back.
    void escapeCancels() {
        GeneralWindow f;
        f.w().txtKerf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.w().txtKerf, Qt::Key_Escape);
        QVERIFY(!f.w().isVisible());
        QCOMPARE(f.w().result(), int(QDialog::Rejected));
        QCOMPARE(f.viewer.generalTaken, 0);
    }
};

// Runs every private slot of the test class as one test each.
VANTREL_QTEST_MAIN(FrmGeneralTest)
#include "frmGeneral_qtest.moc"
