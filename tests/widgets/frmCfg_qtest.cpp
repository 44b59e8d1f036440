// The Options dialog: what it loads, how each box limits what is typed, the sliders, the
// colours, Apply, Ok and Cancel, and the redraw of the windows that are open.
#include "support/Fakes.h"
#include "widgets/frmCfg.h"
#include "widgets/frmHelp.h"
#include "support/QtTestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A window that records the redraws Apply asks of it.
class RecordingWindow : public QWidget, public SettingsRedrawTarget {
public:
    // The log is held by reference and shared by several windows, so the order in which Apply
    // redraws them can be read from one vector afterwards.
    RecordingWindow(int rank, std::vector<int>& log) : rank_(rank), log_(log) {}
    // Apply is expected to redraw open windows by this rank, lowest first.
    int SettingsRedrawRank() const override { return rank_; }
    void RedrawForSettings() override { log_.push_back(rank_); }

private:
    int rank_;
    std::vector<int>& log_;
};

// Test fixture: the fakes are built before the constructor body, so message boxes and file dialogs
// go to them for the whole test. The redraw and feeds-menu hooks only count their calls.
struct Dialog {
    FakePlatform fakes;
    std::unique_ptr<frmCfg> dlg;
    int mainRedraws = 0;
    int feedsShown = 0;

    template <typename Prepare>
    explicit Dialog(Prepare&& prepare) {
        // Settings are reset before prepare runs, so each test starts from defaults plus its own
        // changes. The dialog is made only afterwards, since it loads what is in Settings when it
        // is built.
        Settings() = AppSettings{};
        prepare(Settings());
        dlg = std::make_unique<frmCfg>();
        dlg->RedrawMainWindow = [this] { ++mainRedraws; };
        dlg->ShowFeedsSpeedsCommand = [this] { ++feedsShown; };
        // The dialog must be exposed and active before key clicks and focus changes reach its
        // boxes.
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    Dialog() : Dialog([](AppSettings&) {}) {}

    frmCfg& d() { return *dlg; }

    // Types into a box from scratch.
    void type(QLineEdit* box, const QString& text) {
        // The box's grandparent is its tab page. That page is made current first, because a box on
        // a hidden page cannot take focus.
        d().SSTab1->setCurrentWidget(box->parentWidget()->parentWidget());
        box->setFocus();
        // Selecting all and pressing Delete empties the box, so the typed text replaces what was
        // loaded rather than joining it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

} // namespace

class FrmCfgTest : public QObject {
    Q_OBJECT
private slots:
    void loadsTheSettingsWithApplyOff() {
        Dialog t([](AppSettings& s) {
            s.StartLastFile = true;
            s.OpenZoomAll = false;
            s.RightPicViewer = false;
            s.DecimalPlaces = 6;
            s.DisplayPlaces = 4;
            s.DisplayScale = 1.25;
            s.MemorySize = 256000;
            s.EditorRatio = 0.85;
            s.FeedSpeedLocation = QStringLiteral("/opt/feeds/run");
            s.PrintPowerReq = true;
            s.Customer.City = QStringLiteral("Halifax");
            s.Customer.CustomerName = QStringLiteral("Bluenose Lumber");
        });
        frmCfg& d = t.d();
        QCOMPARE(d.windowTitle(), QStringLiteral("Vantrel Options"));
        QCOMPARE(d.SSTab1->currentIndex(), 0);
        // OpenZoomAll off shows as optShowScale checked, and RightPicViewer off as optLeftView
        // checked.
        QVERIFY(d.optLastFile->isChecked());
        QVERIFY(d.optShowScale->isChecked());
        QVERIFY(d.optLeftView->isChecked());
        QCOMPARE(d.txtDecimalPlaces->text(), QStringLiteral("6"));
        QCOMPARE(d.txtDisplayPlaces->text(), QStringLiteral("4"));
        QCOMPARE(d.txtDisplayScale->text(), QStringLiteral("1.25"));
        // A capacity of 256000 puts the slider at 6 and the label at 256000 / 8 = 32000 lines,
        // arcs and circles.
        QCOMPARE(d.hscDxfMemory->value(), 6);
        QCOMPARE(d.lblDxfNumber->text(), QStringLiteral("Number of lines, arcs and circles\n32000"));
        QCOMPARE(d.hscEditorRatio->value(), 85);
        QCOMPARE(d.txtEditorRatio->text(), QStringLiteral("85"));
        QCOMPARE(d.txtFeedSpeedPath->text(), QStringLiteral("/opt/feeds/run"));
        QVERIFY(d.chkPrintPowerReq->isChecked());
        QCOMPARE(d.txtCity->text(), QStringLiteral("Halifax"));
        QCOMPARE(d.txtCustomerName->text(), QStringLiteral("Bluenose Lumber"));
        // Apply stays off until something in the dialog changes.
        QVERIFY(!d.cmdApply->isEnabled());
    }

    void okAtOnceChangesNothing() {
        Dialog t;
        const AppSettings before = Settings();
        QTest::mouseClick(t.d().cmdOK, Qt::LeftButton);
        QCOMPARE(t.d().result(), int(QDialog::Accepted));
        QVERIFY(Settings() == before);
        QCOMPARE(t.mainRedraws, 0);
    }

    void placesAreLimitedOnEnterAndOnLeaving_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("shown");
        // Decimal places are held to 4..10 and display places to 2..5. Text that is not a number
        // shows 4.
        QTest::newRow("decimal 12 enter") << "txtDecimalPlaces" << "12" << true << "10";
        QTest::newRow("decimal 3 enter") << "txtDecimalPlaces" << "3" << true << "4";
        QTest::newRow("decimal 3 leave") << "txtDecimalPlaces" << "3" << false << "4";
        QTest::newRow("decimal no number") << "txtDecimalPlaces" << "abc" << true << "4";
        QTest::newRow("decimal 7 stays") << "txtDecimalPlaces" << "7" << true << "7";
        QTest::newRow("display 1 enter") << "txtDisplayPlaces" << "1" << true << "2";
        QTest::newRow("display 6 leave") << "txtDisplayPlaces" << "6" << false << "5";
        // The scale is read as an equation and held to 0.5..1.5: 2*0.5 shows 1, 3 shows 1.5 and
        // 0.1 shows 0.5.
        QTest::newRow("scale 2*0.5") << "txtDisplayScale" << "2*0.5" << true << "1";
        QTest::newRow("scale 3") << "txtDisplayScale" << "3" << true << "1.5";
        QTest::newRow("scale 0.1") << "txtDisplayScale" << "0.1" << true << "0.5";
        QTest::newRow("scale 3 leave") << "txtDisplayScale" << "3" << false << "1.5";
        // A comma is read as the decimal point.
        QTest::newRow("print scale 1,25") << "txtPrintScale" << "1,25" << true << "1.25";
    }
    void placesAreLimitedOnEnterAndOnLeaving() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, shown);
        Dialog t;
        auto* edit = t.d().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        t.type(edit, typed);
        if (enter) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            // Moving focus to Cancel makes the box lose focus, and processEvents delivers that so
            // the box is checked on leaving.
            t.d().cmdCancel->setFocus();
            QCoreApplication::processEvents();
        }
        QCOMPARE(edit->text(), shown);
        // Enter confirms the box only: the dialog stays open.
        QVERIFY(t.d().isVisible());
        // A result of 0 means the dialog was neither accepted nor rejected.
        QCOMPARE(t.d().result(), 0);
        QVERIFY(t.d().cmdApply->isEnabled());
    }

    void aScaleThatIsNoEquationChangesNothing() {
        Dialog t;
        t.type(t.d().txtDisplayScale, QStringLiteral("2*/"));
        QTest::keyClick(t.d().txtDisplayScale, Qt::Key_Return);
        QCOMPARE(t.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        // The failed equation leaves the working scale at its default of 1 and the text as typed,
        // with a message.
        QCOMPARE(t.d().DisplayScale, 1.0);
        QCOMPARE(t.d().txtDisplayScale->text(), QStringLiteral("2*/"));
    }

    void applyHoldsThePlacesToTheirRangesWhenOkIsPressedStraightAway() {
        Dialog t;
        t.type(t.d().txtDecimalPlaces, QStringLiteral("40"));
        t.d().DisplayPlaces = 9; // as left by a box that was never confirmed
        // Pressing OK holds both values to their ranges even though neither box was confirmed: 40
        // becomes 10 and 9 becomes 5.
        t.d().cmdOK_Click();
        QCOMPARE(Settings().DecimalPlaces, std::int16_t(10));
        QCOMPARE(Settings().DisplayPlaces, std::int16_t(5));
    }

    void dxfSliderAndEditorRatio() {
        Dialog t;
        // Each step of the slider doubles the capacity: 5 gives 128000 and 7 gives 512000, with
        // the label at an eighth of it.
        t.d().hscDxfMemory->setValue(5);
        QCOMPARE(t.d().MemorySize, 128000);
        QVERIFY(t.d().lblDxfNumber->text().endsWith(QStringLiteral("\n16000")));
        t.d().hscDxfMemory->setValue(7);
        QCOMPARE(t.d().MemorySize, 512000);
        QVERIFY(t.d().lblDxfNumber->text().endsWith(QStringLiteral("\n64000")));
        // The editor ratio slider counts hundredths, so 80 gives 0.8.
        t.d().hscEditorRatio->setValue(80);
        QCOMPARE(t.d().EditorRatio, 0.8);
        QCOMPARE(t.d().txtEditorRatio->text(), QStringLiteral("80"));
        t.d().cmdApply_Click();
        QCOMPARE(Settings().MemorySize, 512000);
        QCOMPARE(Settings().EditorRatio, 0.8);
    }

    void aStoredCapacityOffTheSliderIsKept() {
        // 100000 lies between the slider's steps; the slider shows 1 and the label shows 100000 /
        // 8 = 12500.
        Dialog t([](AppSettings& s) { s.MemorySize = 100000; });
        QCOMPARE(t.d().hscDxfMemory->value(), 1);
        QVERIFY(t.d().lblDxfNumber->text().endsWith(QStringLiteral("\n12500")));
        // An unrelated change turns Apply on. Applying must then keep the stored 100000 rather
        // than the capacity the slider would give.
        t.d().optShowScale->click();
        t.d().cmdApply_Click();
        QCOMPARE(Settings().MemorySize, 100000);
    }

    void coloursChosenAndApplied() {
        Dialog t;
        std::vector<QColor> answers = {QColor(255, 0, 0), QColor(255, 0, 0)};
        std::vector<QColor> asked;
        // The colour chooser is replaced by a queue of answers that also records the colour each
        // choice started from.
        t.d().ChooseColour = [&](const QColor& start) -> std::optional<QColor> {
            asked.push_back(start);
            const QColor c = answers.front();
            answers.erase(answers.begin());
            return c;
        };
        QTest::mouseClick(t.d().lblBackColor, Qt::LeftButton); // background red
        QTest::mouseClick(t.d().lblSaw, Qt::LeftButton);       // saw outline red: the same
        QCOMPARE(asked.size(), std::size_t(2));
        // The background starts black and the saw outline starts cyan.
        QCOMPARE(asked[0], QColor(0, 0, 0));
        QCOMPARE(asked[1], QColor(0, 255, 255));
        t.d().cmdApply_Click();
        // An outline in the background colour would vanish: cyan on black instead.
        QCOMPARE(Settings().SawLineColor, kCyan);
        QCOMPARE(Settings().BackGroundColor, kBlack);
        // The saw edge was never chosen, so it keeps its default.
        QCOMPARE(Settings().SawEdgeColor, RGBColour(0, 178, 178));
        // The swatches keep what was chosen.
        QCOMPARE(t.d().lblSawColor->property("Colour").toInt(), RGBColour(255, 0, 0));
        // Apply redraws the main window once and turns itself off again.
        QCOMPARE(t.mainRedraws, 1);
        QVERIFY(!t.d().cmdApply->isEnabled());
    }

    void cancelledColourAndCancelButtonChangeNothing() {
        Dialog t;
        const AppSettings before = Settings();
        // A chooser that returns nothing is a cancelled choice, and it must not turn Apply on.
        t.d().ChooseColour = [](const QColor&) -> std::optional<QColor> { return std::nullopt; };
        QTest::mouseClick(t.d().lblZoomColor, Qt::LeftButton);
        QVERIFY(!t.d().cmdApply->isEnabled());
        t.d().optLastFile->click();
        t.type(t.d().txtCity, QStringLiteral("Moncton"));
        // Cancel drops the option and city changes that were made before it.
        QTest::mouseClick(t.d().cmdCancel, Qt::LeftButton);
        QCOMPARE(t.d().result(), int(QDialog::Rejected));
        QVERIFY(Settings() == before);
        QCOMPARE(t.mainRedraws, 0);
    }

    void rightClickOnAColourRowShowsItsHelpTopic() {
        Dialog t;
        // A right click on the centre line row opens help topic 710, whose page fragment is c710.
        QTest::mouseClick(t.d().lblCenter, Qt::RightButton);
        frmHelp* help = frmHelp::Instance();
        QVERIFY(help != nullptr);
        QCOMPARE(help->CurrentPage().fragment(), QStringLiteral("c710"));
        QVERIFY(help->txtPage->toPlainText().contains(QStringLiteral("Center line colour")));
        help->close();
    }

    void applyCopiesEveryWorkingValue() {
        Dialog t;
        t.d().optLastFile->click();
        t.d().optShowScale->click();
        t.d().optLeftView->click();
        t.d().chkPrintPowerReq->click();
        // Return confirms the print scale before OK is pressed.
        t.type(t.d().txtPrintScale, QStringLiteral("0.75"));
        QTest::keyClick(t.d().txtPrintScale, Qt::Key_Return);
        // The address is set directly because it is a multi-line box that Return would not
        // confirm.
        t.d().txtAddress->setPlainText(QStringLiteral("12 Mill Road\nUnit 4"));
        t.type(t.d().txtPostalCode, QStringLiteral("B3H 1A1"));
        t.type(t.d().txtCustomerName, QStringLiteral("Northern Mill Supply"));
        QTest::mouseClick(t.d().cmdOK, Qt::LeftButton);
        const AppSettings& s = Settings();
        QVERIFY(s.StartLastFile);
        QVERIFY(!s.OpenZoomAll);
        QVERIFY(!s.RightPicViewer);
        QVERIFY(s.PrintPowerReq);
        QCOMPARE(s.PrintScale, 0.75);
        QCOMPARE(s.Customer.Address, QStringLiteral("12 Mill Road\nUnit 4"));
        QCOMPARE(s.Customer.PostalCode, QStringLiteral("B3H 1A1"));
        QCOMPARE(s.Customer.CustomerName, QStringLiteral("Northern Mill Supply"));
        QCOMPARE(t.d().result(), int(QDialog::Accepted));
    }

    void feedsProgramBrowseAndMenuEntry() {
        Dialog t;
        // The fake file dialog answers with a padded path, and Browse keeps it without the spaces
        // at either end.
        t.fakes.files.answers.push_back(QStringLiteral("  /opt/feeds/feedcalc  "));
        QTest::mouseClick(t.d().cmdFeedSpeedBrowse, Qt::LeftButton);
        QCOMPARE(t.d().txtFeedSpeedPath->text(), QStringLiteral("/opt/feeds/feedcalc"));
        t.d().cmdApply_Click();
        QCOMPARE(Settings().FeedSpeedLocation, QStringLiteral("/opt/feeds/feedcalc"));
        // Applying a feeds program path asks the main window once to show its feeds and speeds
        // entry.
        QCOMPARE(t.feedsShown, 1);
        // A cleared path leaves the menu entry as it is.
        t.d().txtFeedSpeedPath->clear();
        t.d().cmdApply_Click();
        QCOMPARE(t.feedsShown, 1);
    }

    // The windows are made in the order 5, 1, 2, yet Apply must redraw only the shown ones and by
    // rank: 1 then 5. The hidden one is skipped.
    void applyRedrawsOnlyTheOpenWindowsInTheirOrder() {
        Dialog t;
        std::vector<int> log;
        RecordingWindow slotEditor(5, log), tooth(1, log), bore(2, log);
        slotEditor.show();
        tooth.show(); // bore stays closed
        t.d().optLeftView->click();
        t.d().cmdApply_Click();
        QCOMPARE(log, (std::vector<int>{1, 5}));
        QCOMPARE(t.mainRedraws, 1);
    }
};

VANTREL_QTEST_MAIN(FrmCfgTest)
#include "frmCfg_qtest.moc"
