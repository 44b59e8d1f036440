// The Qt prompt service: the value and yes/no dialogs run modally and answer through the seam.
#include "prompts/QtPrompts.h"

#include "platform/Platform.h"
#include "prompts/StepByStep.h"
#include "support/Fakes.h"
#include "widgets/frmHelp.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

using namespace vantrel;

namespace {

// Runs `act` on the dialog once it is shown.
void WhenShown(std::function<void(QDialog*)> act) {
    // QTimer::singleShot with a zero delay only queues the call. It runs when an event loop next
    // turns, here the one the modal dialog's exec starts. So WhenShown must be called before the
    // blocking Run… or Enter… call, and the action then finds that dialog as the active modal
    // widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // QVERIFY returns from the function it sits in when it fails, which the void lambda
        // allows; the failure is recorded for the test that queued it.
        QVERIFY(dialog != nullptr);
        act(dialog);
    });
}

// Matches the whole button text, mnemonic ampersand included ("&OK", not "OK"). Returns nullptr
// when no button has that text.
QPushButton* Button(QDialog* d, const QString& text) {
    for (auto* b : d->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT
private slots:
    // Help in the value and the yes/no dialog shows the help's contents, also while a new saw is
    // asked for step by step.
    void helpShowsTheContentsDuringStepByStep() {
        // The real QtPromptService replaces the fake prompts, so the step-by-step sections open
        // real modal dialogs.
        testing::FakePlatform fake;
        QtPromptService dialogs;
        platform().setPrompts(&dialogs);
        QStringList pages;
        // Runs inside each dialog: presses Help, records the help window's page or an empty string
        // when none is visible, closes the help window and cancels, so each Enter… call returns
        // false.
        const auto helpThenCancel = [&pages](QDialog* d) {
            Button(d, "&Help")->click();
            frmHelp* help = frmHelp::Instance();
            pages << (help != nullptr && help->isVisible() ? help->CurrentPage().toString() : QString());
            if (help != nullptr)
                help->close();
            Button(d, "&Cancel")->click();
        };
        SawData saw;
        // A queued action serves only the next dialog, so it is queued again before the second
        // section.
        WhenShown(helpThenCancel);
        QVERIFY(!EnterToothData(saw)); // the value dialog: the tooth style
        WhenShown(helpThenCancel);
        QVERIFY(!EnterBoreData(saw)); // the yes/no dialog: a bore or not
        // Puts the fake prompts back so platform() no longer refers to `dialogs`, which is
        // destroyed at the end of this scope.
        platform().setPrompts(&fake.prompts);
        const QString contents = HelpTopicUrl(0).toString();
        QCOMPARE(pages, (QStringList{contents, contents}));
    }

    void numberAnswersAreEvaluated() {
        testing::FakePlatform fake;
        WhenShown([](QDialog* d) {
            auto* box = d->findChild<QLineEdit*>();
            // OK on an empty box and on "abc" both keep the dialog open, and the refused text is
            // cleared. Only "1 1/2" closes it; it is returned as "1.5".
            Button(d, "&OK")->click(); // empty: stays open
            QVERIFY(d->isVisible());
            box->setText("abc");
            Button(d, "&OK")->click(); // not an equation: box emptied, stays open
            QVERIFY(d->isVisible());
            QVERIFY(box->text().isEmpty());
            box->setText("1 1/2");
            Button(d, "&OK")->click();
        });
        const auto answer =
            RunValueDialog({"Enter Saw Diameter", {"10", "3/16"}, "Diameter", "Saw Diameter"}, nullptr);
        QCOMPARE(answer, std::optional<QString>("1.5"));
        QCOMPARE(fake.messages.lastText(), QStringLiteral("Not a valid equation!"));
    }

    void aListPickOfAFractionWritesItsValue() {
        testing::FakePlatform fake;
        WhenShown([](QDialog* d) {
            // Row 1 is "3/16"; picking it writes its decimal value, 0.1875, into the box, and that
            // text becomes the answer.
            d->findChild<QListWidget*>()->setCurrentRow(1);
            QCOMPARE(d->findChild<QLineEdit*>()->text(), QStringLiteral("0.1875"));
            Button(d, "&OK")->click();
        });
        QCOMPARE(
            RunValueDialog({"Enter Gullet Radius!", {"1/8", "3/16"}, "GuRadius", "Gullet Radius"}, nullptr),
            std::optional<QString>("0.1875"));
    }

    void choiceAnswersAreTheNameAndCancelIsNothing() {
        testing::FakePlatform fake;
        WhenShown([](QDialog* d) {
            d->findChild<QLineEdit*>()->setText("Square Back");
            Button(d, "&OK")->click();
        });
        QCOMPARE(RunValueDialog({"Enter Saw Tooth Style", {}, "SqrBack", "Saw Tooth Style"}, nullptr),
                 std::optional<QString>("Square Back"));
        // Cancel gives an empty optional, not an empty string.
        WhenShown([](QDialog* d) { Button(d, "&Cancel")->click(); });
        QVERIFY(!RunValueDialog({"Enter Saw Diameter", {}, "Diameter", "Saw Diameter"}, nullptr).has_value());
    }

    void yesNoStartsOnYes() {
        testing::FakePlatform fake;
        fake.screen.available = QRect(0, 0, 1600, 1000);
        WhenShown([](QDialog* d) {
            // Centred across the screen, 500 twips below the tooth editor's top edge (50 at 0.9).
            QVERIFY(std::abs(2 * d->x() + d->width() - 1600) <= 1);
            QCOMPARE(d->y(), 50 + 33);
            // OK with no radio clicked returns true, which shows that Yes is the starting choice.
            Button(d, "&OK")->click();
        });
        QCOMPARE(RunYesNoDialog({"Does Saw Have a Seat?\nClick Yes or No!", "Seat", "Seat"}, nullptr),
                 std::optional<bool>(true));
        WhenShown([](QDialog* d) {
            for (auto* r : d->findChildren<QRadioButton*>()) {
                if (r->text() == "No.")
                    r->click();
            }
            Button(d, "&OK")->click();
        });
        QCOMPARE(RunYesNoDialog({"Is the hole centered in the slot?", "Hole Centered", "SlotCent"}, nullptr),
                 std::optional<bool>(false));
        WhenShown([](QDialog* d) { Button(d, "&Cancel")->click(); });
        QVERIFY(!RunYesNoDialog({"Seat?", "Seat", "Seat"}, nullptr).has_value());
    }
};

VANTREL_QTEST_MAIN(QtPromptsTest)
#include "QtPrompts_qtest.moc"
