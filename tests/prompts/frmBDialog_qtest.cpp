// The yes/no dialog: the answers of OK, Enter, Cancel, Escape and the close box, the picture
// that follows the option on the "Hole Centered" question, the status line and where it opens.
#include "prompts/PromptDialogChecks.h"
#include "prompts/frmBDialog.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace vantrel;

namespace {

// Drives the yes/no dialog through the mouse and keyboard and checks what it leaves behind. Each
// test builds its own FakePlatform before the dialog, opens the dialog with OpenDialog when focus
// or key events matter, then reads the answer from Tag(), the picture from PictureKey() and the
// hint from lblStatus. The table-driven tests pair a _data method that adds columns and rows with
// a body that fetches them by the same names. Each row's values must therefore match its columns
// in order and type.
enum class BAct {
    Ok,            // click OK
    EnterOnYes,    // press and release Enter with the focus on "Yes."
    EnterOnCancel, // press and release Enter on the Cancel button: the dialog takes it first
    ReleaseOnly,   // a release of Enter whose press went elsewhere
    Cancel,
    Escape,
    CloseBox,
};

// Shows the dialog and waits until it is the active window, because the key events QTest sends
// reach widgets through the focus. If activation times out it only warns, so a later key check
// fails instead.
std::unique_ptr<frmBDialog> OpenDialog(const QString& caption, const QString& key) {
    auto d = std::make_unique<frmBDialog>();
    d->SetupYesNoDialog("Is it so?\nClick Yes or No!", caption, key);
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d.get()))
        qWarning("yes/no dialog not active");
    return d;
}

} // namespace

// Registers BAct with the meta-type system so that QTest::addColumn<BAct> and QFETCH can carry it
// in the data table.
Q_DECLARE_METATYPE(BAct)

class FrmBDialogTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<bool>("chooseNo"); // click "No." first
        QTest::addColumn<BAct>("act");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("answer");
        // A fresh dialog starts on Yes, so the answer is "True" unless "No." was clicked first.
        // Every way of cancelling leaves Tag() empty, whichever option was chosen, and only the
        // stray release leaves the dialog open.
        QTest::newRow("OK on a fresh dialog") << false << BAct::Ok << false << "True";
        QTest::newRow("No, then OK") << true << BAct::Ok << false << "False";
        QTest::newRow("Enter on Yes") << false << BAct::EnterOnYes << false << "True";
        QTest::newRow("No, then Enter") << true << BAct::EnterOnYes << false << "False";
        // Enter whose press and release both land on Cancel still accepts the chosen option, here
        // No, giving "False" rather than cancelling.
        QTest::newRow("Enter on the Cancel button is OK") << true << BAct::EnterOnCancel << false << "False";
        // A release with no matching press leaves the dialog open and unanswered, so Enter counts
        // only as a pair.
        QTest::newRow("a stray Enter release") << false << BAct::ReleaseOnly << true << "";
        QTest::newRow("Cancel") << false << BAct::Cancel << false << "";
        QTest::newRow("No, then Cancel") << true << BAct::Cancel << false << "";
        QTest::newRow("Escape") << false << BAct::Escape << false << "";
        QTest::newRow("close box") << true << BAct::CloseBox << false << "";
    }

    void answers() {
        QFETCH(bool, chooseNo);
        QFETCH(BAct, act);
        QFETCH(bool, open);
        QFETCH(QString, answer);
        testing::FakePlatform fake;
        auto d = OpenDialog("Seat", "Seat");
        // Checks the starting option before acting, so the "True" rows test the default rather
        // than a click.
        QVERIFY(d->optYes->isChecked());
        if (chooseNo)
            QTest::mouseClick(d->optNo, Qt::LeftButton);
        switch (act) {
        case BAct::Ok:
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            break;
        case BAct::EnterOnYes:
            // Keypad Enter, sent as Key_Enter with KeypadModifier, must answer as Return does.
            QTest::keyPress(d->optYes, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyRelease(d->optYes, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case BAct::EnterOnCancel:
            QTest::keyPress(d->cmdCancel, Qt::Key_Return);
            QTest::keyRelease(d->cmdCancel, Qt::Key_Return);
            break;
        case BAct::ReleaseOnly:
            QTest::keyRelease(d->optYes, Qt::Key_Return);
            break;
        case BAct::Cancel:
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            break;
        case BAct::Escape:
            QTest::keyClick(d->optYes, Qt::Key_Escape);
            break;
        case BAct::CloseBox:
            d->close();
            break;
        }
        // Visibility shows whether the dialog closed, and Tag() holds "True", "False" or nothing
        // for a cancel.
        QCOMPARE(d->isVisible(), open);
        QCOMPARE(d->Tag(), answer);
    }

    void helpShowsTheContents() { testing::CheckHelpShowsTheContents<frmBDialog>(); }

    // QDialog presses a default button on Enter, and an autoDefault button becomes default when it
    // has the focus. With neither set, Enter reaches the dialog's own handling, which the Enter
    // rows rely on.
    void noButtonIsADefault() {
        testing::FakePlatform fake;
        frmBDialog d;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->text()));
    }

    void thePictureFollowsTheOptionOnTheHoleQuestion_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("onNo");
        QTest::addColumn<QString>("onYes");
        // Only the exact caption "Hole Centered" swaps the picture: No shows SlotNotC and Yes
        // shows SlotCent. Another caption, or the same words in another letter case, keeps the key
        // given at setup.
        QTest::newRow("hole centered") << "Hole Centered"
                                       << "SlotCent"
                                       << "SlotNotC"
                                       << "SlotCent";
        QTest::newRow("any other caption keeps it") << "Seat"
                                                    << "Seat"
                                                    << "Seat"
                                                    << "Seat";
        QTest::newRow("letter case counts") << "Hole centered"
                                            << "SlotCent"
                                            << "SlotCent"
                                            << "SlotCent";
    }

    void thePictureFollowsTheOptionOnTheHoleQuestion() {
        QFETCH(QString, caption);
        QFETCH(QString, start);
        QFETCH(QString, onNo);
        QFETCH(QString, onYes);
        testing::FakePlatform fake;
        auto d = OpenDialog(caption, start);
        QCOMPARE(d->PictureKey(), start);
        QTest::mouseClick(d->optNo, Qt::LeftButton);
        QCOMPARE(d->PictureKey(), onNo);
        QTest::mouseClick(d->optYes, Qt::LeftButton);
        QCOMPARE(d->PictureKey(), onYes);
        // The arrow keys move between the options as clicks do.
        d->optYes->setFocus();
        // Down is sent to optYes while it has the focus, so Qt's radio button handling must move
        // the check to optNo and change the picture as a click does.
        QTest::keyClick(d->optYes, Qt::Key_Down);
        QVERIFY(d->optNo->isChecked());
        QCOMPARE(d->PictureKey(), onNo);
    }

    void setupShowsTheQuestionAndPicture() {
        testing::FakePlatform fake;
        frmBDialog d;
        // The key "seat" comes back as "Seat", so the picture lookup ignores letter case. An
        // unknown key then leaves PictureKey() empty rather than keeping the earlier picture.
        d.SetupYesNoDialog("Does Saw Have a Seat?\nClick Yes or No!", "Seat", "seat");
        QCOMPARE(d.windowTitle(), QStringLiteral("Seat"));
        QCOMPARE(d.lblDisplay->text(), QStringLiteral("Does Saw Have a Seat?\nClick Yes or No!"));
        QCOMPARE(d.PictureKey(), QStringLiteral("Seat"));
        d.SetupYesNoDialog("?", "Seat", "NoSuchPicture");
        QCOMPARE(d.PictureKey(), QString());
    }

    void theStatusLineFollowsTheMouse() {
        testing::FakePlatform fake;
        auto d = OpenDialog("Seat", "Seat");
        const QString mark = "unchanged";
        const QPoint middle = testing::kMiddle;
        // Each entry hovers a widget at a point and gives the text expected on lblStatus. Entries
        // expecting mark are widgets that must leave the line as it was, and an empty text means
        // the line is cleared.
        testing::CheckStatusLine(d->lblStatus, mark,
                                 {
                                     {d->cmdOK, middle, "Click to accept value."},
                                     {d->cmdCancel, middle, "Click to cancel."},
                                     {d->optYes, middle, "Click to select Yes."},
                                     {d->optNo, middle, "Click to select No."},
                                     {d->picDisplay, middle, ""},
                                     {d.get(), QPoint(60, 200), ""}, // the background below the options
                                     {d->cmdHelp, middle, mark},
                                     {d->lblDisplay, middle, mark},
                                 });
        // A click on the question empties the line.
        d->lblStatus->setText(mark);
        QTest::mouseClick(d->lblDisplay, Qt::LeftButton);
        QCOMPARE(d->lblStatus->text(), QString());
    }

    void opensCentredBelowTheToothEditorsTopEdge_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("at");
        // 427 x 319 pixels, 500 twips (33 pixels) below the tooth editor's top edge.
        QTest::newRow("1600 x 1000") << QRect(0, 0, 1600, 1000) << QPoint(587, 83);
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QPoint(107, 33);
    }

    void opensCentredBelowTheToothEditorsTopEdge() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, at);
        testing::FakePlatform fake;
        // The dialog places itself when constructed, so the available screen area must be set
        // before the dialog exists.
        fake.screen.available = screen;
        frmBDialog d;
        QCOMPARE(d.size(), QSize(427, 319));
        QCOMPARE(d.pos(), at);
    }
};

VANTREL_QTEST_MAIN(FrmBDialogTest)
#include "frmBDialog_qtest.moc"
