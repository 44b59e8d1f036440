// The value dialog: what OK, Enter, a list pick, a double-click and a cancel give for number
// and choice captions, the picture that follows the chosen line, the status line and where the
// dialog opens.
#include "prompts/PromptDialogChecks.h"
#include "prompts/frmCDialog.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vantrel;

namespace {

// Drives the value dialog, which takes a number or a name typed in txtValue or picked from
// ListValues. It checks the answer in Tag(), the text left in the box, the messages recorded by
// the FakePlatform and the dialog's result. The caption decides the mode: "Saw Tooth Style" asks
// for a name, and "Gullet Radius" asks for a number that is evaluated as an equation. Helpers open
// the dialog, send a whole Enter and click a list line. Each _data method feeds its test body
// through columns fetched by the same names.
const QStringList kFractions{"1/8", "3/16", "1 1/2", "0.00001"};
const QStringList kToothStyles{"Square Back",   "Round Back",    "Control Style",
                               "Double Radius", "Triple Radius", "Flat Bottom"};

// Each act is one way of answering; the row column is read only by the pick and double-click acts.
enum class CAct {
    Ok,            // click OK
    EnterInBox,    // press and release Enter in the value box
    ReleaseOnly,   // a release of Enter in the box whose press went elsewhere
    PressOnly,     // Enter pressed in the box and not yet released
    EnterInList,   // press and release Enter in the list
    Pick,          // click the line `row`
    PickThenEnter, // click the line, then Enter where the focus went
    PickThenOk,    // click the line, then OK
    DoubleClick,   // double-click the line `row`
    Cancel,        // click Cancel
    Escape,        // press Escape
    CloseBox,      // the window manager closes the window
};

// The count passed is the whole list's size, so every line is shown. The dialog is made active so
// key events reach the focused widget, and it only warns if that times out.
std::unique_ptr<frmCDialog> OpenDialog(const QString& caption, const QStringList& list, const QString& key) {
    auto d = std::make_unique<frmCDialog>();
    d->SetupValueDialog("Enter it", list, static_cast<int>(list.size()), key, caption);
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d.get()))
        qWarning("value dialog not active");
    return d;
}

// Sends the press and the release to the same widget, since the dialog acts on Enter only when
// both arrive, as the PressOnly and ReleaseOnly rows show.
void Enter(QWidget* w) {
    QTest::keyPress(w, Qt::Key_Return);
    QTest::keyRelease(w, Qt::Key_Return);
}

// Clicks the centre of the item's rectangle on the list's viewport, where an item view receives
// its mouse events. With twice, the single click first chooses the line and the double-click then
// accepts it.
void ClickLine(frmCDialog& d, int row, bool twice = false) {
    QListWidgetItem* item = d.ListValues->item(row);
    QVERIFY(item != nullptr);
    const QPoint at = d.ListValues->visualItemRect(item).center();
    QTest::mouseClick(d.ListValues->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice)
        QTest::mouseDClick(d.ListValues->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

Q_DECLARE_METATYPE(CAct)

class FrmCDialogTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CAct>("act");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("open");      // still open afterwards
        QTest::addColumn<QString>("answer"); // the answer text
        QTest::addColumn<QString>("box");    // the value box afterwards
        QTest::addColumn<int>("messages");   // "Not a valid equation!" shown

        const QString number = "Gullet Radius";
        const QString choice = "Saw Tooth Style";
        // A number is asked for.
        QTest::newRow("number: OK on an empty box") << number << "" << CAct::Ok << -1 << true << ""
                                                    << "" << 0;
        QTest::newRow("number: OK on a mixed number") << number << "1 1/2" << CAct::Ok << -1 << false << "1.5"
                                                      << "1 1/2" << 0;
        QTest::newRow("number: OK on an expression") << number << "2*(3+4)" << CAct::Ok << -1 << false << "14"
                                                     << "2*(3+4)" << 0;
        // A comma is read as the decimal point: "2,5" answers "2.5".
        QTest::newRow("number: OK reads a comma as a point")
            << number << "2,5" << CAct::Ok << -1 << false << "2.5"
            << "2,5" << 0;
        // 1/3 is written with 15 significant digits, "0.333333333333333".
        QTest::newRow("number: OK keeps 15 digits")
            << number << "1/3" << CAct::Ok << -1 << false << "0.333333333333333"
            << "1/3" << 0;
        QTest::newRow("number: OK on a bad equation") << number << "abc" << CAct::Ok << -1 << true << ""
                                                      << "" << 1;
        // Unlike OK, Enter in the box also writes the value back into it, so "1 1/2" becomes "1.5"
        // there.
        QTest::newRow("number: Enter evaluates and accepts")
            << number << "1 1/2" << CAct::EnterInBox << -1 << false << "1.5"
            << "1.5" << 0;
        QTest::newRow("number: Enter on a bad equation")
            << number << "abc" << CAct::EnterInBox << -1 << true << ""
            << "" << 1;
        // An empty box on Enter is neither evaluated as 0 nor reported; nothing happens.
        QTest::newRow("number: Enter on an empty box is not a 0")
            << number << "" << CAct::EnterInBox << -1 << true << ""
            << "" << 0;
        // A press with no release, or a release whose press went to Cancel, changes nothing: the
        // dialog stays open and the box keeps "5".
        QTest::newRow("number: Enter pressed but not released")
            << number << "5" << CAct::PressOnly << -1 << true << ""
            << "5" << 0;
        QTest::newRow("number: a stray Enter release")
            << number << "5" << CAct::ReleaseOnly << -1 << true << ""
            << "5" << 0;
        // 0.00001 answers in exponent form, "1e-05", while the box keeps the plain decimal instead
        // of that written-back text.
        QTest::newRow("number: a tiny value is written out in the box")
            << number << "0.00001" << CAct::EnterInBox << -1 << false << "1e-05"
            << "0.00001" << 0;
        // A pick alone writes the line's value into the box, replacing what was typed, without
        // answering. Row 1, "3/16", becomes "0.1875".
        QTest::newRow("number: a pick of a fraction writes its value")
            << number << "typed" << CAct::Pick << 1 << true << ""
            << "0.1875" << 0;
        QTest::newRow("number: a pick, then Enter")
            << number << "" << CAct::PickThenEnter << 1 << false << "0.1875"
            << "0.1875" << 0;
        QTest::newRow("number: a pick, then OK") << number << "" << CAct::PickThenOk << 2 << false << "1.5"
                                                 << "1.5" << 0;
        // Row 3 of kFractions is 0.00001: the answer is "1e-05" while the box shows "0.00001".
        QTest::newRow("number: a tiny line picked, then Enter")
            << number << "" << CAct::PickThenEnter << 3 << false << "1e-05"
            << "0.00001" << 0;
        QTest::newRow("number: a double-click accepts the line")
            << number << "" << CAct::DoubleClick << 1 << false << "0.1875"
            << "0.1875" << 0;
        // Enter in the list with no line chosen runs OK on the box: "3/8" answers "0.375", and the
        // box is not rewritten.
        QTest::newRow("number: Enter in the list runs OK")
            << number << "3/8" << CAct::EnterInList << -1 << false << "0.375"
            << "3/8" << 0;
        // Cancel, Escape and the close box all leave Tag() empty and the box as it was.
        QTest::newRow("number: Cancel") << number << "5" << CAct::Cancel << -1 << false << ""
                                        << "5" << 0;
        QTest::newRow("number: Escape") << number << "5" << CAct::Escape << -1 << false << ""
                                        << "5" << 0;
        QTest::newRow("number: close box") << number << "5" << CAct::CloseBox << -1 << false << ""
                                           << "5" << 0;
        // A name is asked for.
        QTest::newRow("choice: OK on an empty box") << choice << "" << CAct::Ok << -1 << true << ""
                                                    << "" << 0;
        QTest::newRow("choice: OK takes the typed name")
            << choice << "Square Back" << CAct::Ok << -1 << false << "Square Back"
            << "Square Back" << 0;
        QTest::newRow("choice: OK passes an unknown name unchanged")
            << choice << " odd  one " << CAct::Ok << -1 << false << " odd  one "
            << " odd  one " << 0;
        // Enter in the box evaluates even a name as an equation, so "Square Back" fails with the
        // message and leaves the box empty.
        QTest::newRow("choice: Enter in the box evaluates the name")
            << choice << "Square Back" << CAct::EnterInBox << -1 << true << ""
            << "" << 1;
        QTest::newRow("choice: Enter on an empty box") << choice << "" << CAct::EnterInBox << -1 << true << ""
                                                       << "" << 0;
        // A pick writes the line's text unchanged, "Round Back" for row 1, and keeps the focus in
        // the list, so a later Enter there accepts it.
        QTest::newRow("choice: a pick writes the name") << choice << "" << CAct::Pick << 1 << true << ""
                                                        << "Round Back" << 0;
        QTest::newRow("choice: a pick, then Enter in the list")
            << choice << "" << CAct::PickThenEnter << 3 << false << "Double Radius"
            << "Double Radius" << 0;
        QTest::newRow("choice: a double-click accepts the name")
            << choice << "" << CAct::DoubleClick << 5 << false << "Flat Bottom"
            << "Flat Bottom" << 0;
        QTest::newRow("choice: Cancel") << choice << "Square Back" << CAct::Cancel << -1 << false << ""
                                        << "Square Back" << 0;
        QTest::newRow("choice: Escape") << choice << "x" << CAct::Escape << -1 << false << ""
                                        << "x" << 0;
        QTest::newRow("choice: close box") << choice << "x" << CAct::CloseBox << -1 << false << ""
                                           << "x" << 0;
    }

    void answers() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(CAct, act);
        QFETCH(int, row);
        QFETCH(bool, open);
        QFETCH(QString, answer);
        QFETCH(QString, box);
        QFETCH(int, messages);

        testing::FakePlatform fake;
        // The caption chooses both the list and the starting picture key, matching how the rows
        // name their mode.
        const bool choice = caption == "Saw Tooth Style";
        auto d = OpenDialog(caption, choice ? kToothStyles : kFractions, choice ? "SqrBack" : "GuRadius");
        d->txtValue->setText(typed);
        switch (act) {
        case CAct::Ok:
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            break;
        case CAct::EnterInBox:
            Enter(d->txtValue);
            break;
        case CAct::ReleaseOnly:
            // The press goes to Cancel and only the release goes to the box, so the dialog sees a
            // release without its press.
            QTest::keyPress(d->cmdCancel, Qt::Key_Return);
            QTest::keyRelease(d->txtValue, Qt::Key_Return);
            break;
        case CAct::PressOnly:
            QTest::keyPress(d->txtValue, Qt::Key_Return);
            break;
        case CAct::EnterInList:
            Enter(d->ListValues);
            break;
        case CAct::Pick:
            ClickLine(*d, row);
            break;
        case CAct::PickThenEnter: {
            ClickLine(*d, row);
            // After a pick, the focus must have moved to the box for a number but stayed in the
            // list for a name. Enter is then sent wherever the focus is.
            QWidget* focus = QApplication::focusWidget();
            QCOMPARE(focus, choice ? static_cast<QWidget*>(d->ListValues) : d->txtValue);
            Enter(focus);
            break;
        }
        case CAct::PickThenOk:
            ClickLine(*d, row);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            break;
        case CAct::DoubleClick:
            ClickLine(*d, row, true);
            break;
        case CAct::Cancel:
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            break;
        case CAct::Escape:
            QTest::keyClick(d->txtValue, Qt::Key_Escape);
            break;
        case CAct::CloseBox:
            d->close();
            break;
        }
        QCOMPARE(d->isVisible(), open);
        QCOMPARE(d->Tag(), answer);
        QCOMPARE(d->txtValue->text(), box);
        // Each failed evaluation in these rows shows exactly one "Not a valid equation!" message,
        // counted through fake.messages.
        QCOMPARE(static_cast<int>(fake.messages.shown.size()), messages);
        if (messages > 0)
            QCOMPARE(fake.messages.lastText(), QStringLiteral("Not a valid equation!"));
        // Once the dialog is closed, an answer means Accepted and an empty Tag() means Rejected.
        // Open dialogs have no result to check.
        if (!open)
            QCOMPARE(d->result(), answer.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    void aPickOnANumberPutsTheFocusInTheBox() {
        testing::FakePlatform fake;
        auto d = OpenDialog("Gullet Radius", kFractions, "GuRadius");
        d->ListValues->setFocus();
        // The arrow keys choose a line too (the list's current line is the first one once it
        // has the focus, so Down chooses the second).
        QTest::keyClick(d->ListValues, Qt::Key_Down);
        QCOMPARE(d->txtValue->text(), QStringLiteral("0.1875"));
        QVERIFY(d->txtValue->hasFocus());
        d->txtValue->setText("9");
        // Clicking the line that is already current must still rewrite the box, so the handling
        // cannot wait for the current line to change.
        ClickLine(*d, 1); // the line already chosen, chosen again
        QCOMPARE(d->txtValue->text(), QStringLiteral("0.1875"));
        d->txtValue->setText("9");
        d->SelectListLine(1); // from code, the same handling
        QCOMPARE(d->txtValue->text(), QStringLiteral("0.1875"));
        QVERIFY(d->isVisible());
    }

    // Setup shows only the first count lines: all of them when count exceeds the list (99 gives 4)
    // and none at 0. No line is selected and the box is empty. The picture key matches in any
    // letter case, and an unknown key gives an empty PictureKey().
    void theListHoldsTheCountedLinesAndNoneIsChosen() {
        testing::FakePlatform fake;
        frmCDialog d;
        d.SetupValueDialog("Enter Saw Diameter", kFractions, 2, "Diameter", "Saw Diameter");
        QCOMPARE(d.windowTitle(), QStringLiteral("Saw Diameter"));
        QCOMPARE(d.lblDisplay->text(), QStringLiteral("Enter Saw Diameter"));
        QCOMPARE(d.ListValues->count(), 2);
        QCOMPARE(d.ListValues->item(1)->text(), QStringLiteral("3/16"));
        QVERIFY(d.ListValues->selectedItems().isEmpty());
        QVERIFY(d.txtValue->text().isEmpty());
        QCOMPARE(d.PictureKey(), QStringLiteral("Diameter"));
        d.SetupValueDialog("Enter it", kFractions, 99, "NoSuchPicture", "Saw Diameter");
        QCOMPARE(d.ListValues->count(), kFractions.size());
        QCOMPARE(d.PictureKey(), QString());
        d.SetupValueDialog("Enter it", kFractions, 0, "diameter", "Saw Diameter"); // any letter case
        QCOMPARE(d.ListValues->count(), 0);
        QCOMPARE(d.PictureKey(), QStringLiteral("Diameter"));
    }

    void helpShowsTheContents() { testing::CheckHelpShowsTheContents<frmCDialog>(); }

    void noButtonIsADefault() {
        testing::FakePlatform fake;
        frmCDialog d;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->text()));
        // Enter on a focused button does nothing.
        d.SetupValueDialog("Enter it", kFractions, 4, "GuRadius", "Gullet Radius");
        d.txtValue->setText("2");
        Enter(d.cmdOK);
        QVERIFY(d.Tag().isEmpty());
    }

    // Tooth, bore and slot captions map each chosen line to its own picture; in the bore rows the
    // other names get "BoreStyl", the starting key. The spline number and number captions keep
    // their key even for a mapped name, as "Round Bore" under "Gullet Radius" shows.
    void thePictureFollowsTheChosenLine_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("pictures"); // after choosing each line in turn
        QTest::newRow("tooth styles")
            << "Saw Tooth Style"
            << "SqrBack" << kToothStyles
            << QStringList{"SqrBack", "RndBack", "GuContr", "GuDouble", "GuTriple", "GuFlatBo"};
        QTest::newRow("bore styles") << "Saw Bore Style"
                                     << "BoreStyl"
                                     << QStringList{"Round Bore",  "Lobe Spline", "Involute Spline",
                                                    "Import Bore", "Round Bore",  "Other Bore",
                                                    "Strange Bore"}
                                     << QStringList{"RounBore", "SplLobe",  "InvSpl",  "BoreStyl",
                                                    "RounBore", "BoreStyl", "BoreStyl"};
        QTest::newRow("slot styles") << "Slot Style"
                                     << "SlotSimp"
                                     << QStringList{"Quiet Slot", "Simple Slot", "Outside Slot",
                                                    "Inside Slot"}
                                     << QStringList{"SlotQuit", "SlotSimp", "SlotOut", "SlotIns"};
        QTest::newRow("spline numbers keep theirs")
            << "Saw Spline Number"
            << "SplSize" << QStringList{"#2", "#3"} << QStringList{"SplSize", "SplSize"};
        QTest::newRow("numbers keep theirs")
            << "Gullet Radius"
            << "GuRadius" << QStringList{"1/8", "Round Bore"} << QStringList{"GuRadius", "GuRadius"};
    }

    void thePictureFollowsTheChosenLine() {
        QFETCH(QString, caption);
        QFETCH(QString, start);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, pictures);
        testing::FakePlatform fake;
        auto d = OpenDialog(caption, lines, start);
        QCOMPARE(d->PictureKey(), start);
        for (int i = 0; i < lines.size(); ++i) {
            ClickLine(*d, i);
            QCOMPARE(d->PictureKey(), pictures[i]);
        }
    }

    void theStatusLineFollowsTheMouse() {
        testing::FakePlatform fake;
        auto d = OpenDialog("Gullet Radius", kFractions, "GuRadius");
        const QString mark = "unchanged";
        const QPoint middle = testing::kMiddle;
        // Hovering the buttons, the box or the list's viewport writes a hint, and the background
        // between the list and the buttons clears it. Help, the picture and the question leave the
        // marker text in place.
        testing::CheckStatusLine(
            d->lblStatus, mark,
            {
                {d->cmdOK, middle, "Click to accept value in text box."},
                {d->cmdCancel, middle, "Click to cancel."},
                {d->ListValues->viewport(), middle, "Click to select value."},
                {d->txtValue, middle, "Enter value here. Press enter to calculate."},
                {d.get(), QPoint(123, 150), ""}, // the background between the list and the buttons
                {d->cmdHelp, middle, mark},
                {d->PicDisplay, middle, mark},
                {d->lblDisplay, middle, mark},
            });
    }

    // On 1600 x 1000 the x is (1600 - 456) / 2 = 572. At ratio 0.9 the editor's top is 1000 * 0.1
    // / 2 = 50 down, so y = 50 + 23 = 73, and at ratio 1.0 it is 0 + 23. On the second screen x =
    // 1600 + (1280 - 456) / 2 = 2012. The editor's top there is 1024 * 0.1 / 2 = 51.2, and the
    // expected 74 is 51 + 23.
    void opensCentredBelowTheToothEditorsTopEdge_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("at");
        // 456 x 340 pixels. A wide screen: the tooth editor takes 0.9 of it, centred, so its top
        // is 50 pixels down, and the dialog 350 twips (23 pixels) below that.
        QTest::newRow("1600 x 1000") << QRect(0, 0, 1600, 1000) << 0.9 << QPoint(572, 73);
        QTest::newRow("1600 x 1000, whole editor") << QRect(0, 0, 1600, 1000) << 1.0 << QPoint(572, 23);
        // Not wider than 640 pixels: the tooth editor takes the whole screen.
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << 0.9 << QPoint(92, 23);
        QTest::newRow("a second screen at 1600, 0") << QRect(1600, 0, 1280, 1024) << 0.9 << QPoint(2012, 74);
    }

    void opensCentredBelowTheToothEditorsTopEdge() {
        QFETCH(QRect, screen);
        QFETCH(double, ratio);
        QFETCH(QPoint, at);
        testing::FakePlatform fake;
        fake.screen.available = screen;
        // The ratio and the screen are set before the dialog is built because construction places
        // it.
        Settings().EditorRatio = ratio;
        frmCDialog d;
        QCOMPARE(d.size(), QSize(456, 340));
        QCOMPARE(d.pos(), at);
    }
};

VANTREL_QTEST_MAIN(FrmCDialogTest)
#include "frmCDialog_qtest.moc"
