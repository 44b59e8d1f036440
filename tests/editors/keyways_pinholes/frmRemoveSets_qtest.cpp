// The set-removal dialogs: the mask of the ticked sets on OK, 0 on Cancel and Escape, a fresh
// dialog on every use, and the editors' Remove Set commands going through them.
#include "editors/keyways_pinholes/frmRemoveSets.h"

#include "HubSaws.h"
#include "document/Handover.h"
#include "document/Settings.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Runs `act` on the removal dialog once it is shown modally.
class DialogDriver : public QObject {
public:
    // Opening a modal dialog blocks the test inside the dialog's own event loop, so the driver
    // polls on a 5 ms timer that keeps firing inside that loop. Make the driver before the call
    // that shows the dialog. On each tick it looks for a visible removal dialog as the active
    // modal widget and acts on the first one it finds.
    explicit DialogDriver(std::function<void(frmRemoveSets&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<frmRemoveSets*>(QApplication::activeModalWidget());
            // Ticks that come before the dialog is shown, or while some other modal widget is
            // active, return at once, so polling simply goes on until the dialog appears.
            if (dialog == nullptr || !dialog->isVisible())
                return;
            // The timer stops before `act` runs, so each driver acts on one dialog at most;
            // `answers` and `freshOnEveryUse` rely on this when they expect `seen` to be exactly 1
            // after one question.
            timer_.stop();
            ++seen;
            act_(*dialog);
        });
        timer_.start();
    }
    // Counts the dialogs acted on: 0 if no dialog was ever found, 1 after a normal run.
    int seen = 0;

private:
    std::function<void(frmRemoveSets&)> act_;
    QTimer timer_;
};

// Collects the dialog's boxes in set order and skips null ones. The keyway dialog has no third box
// (see `texts`), so it yields two boxes and the pinhole dialog yields four; index i is always the
// box for set i + 1.
QList<QCheckBox*> Boxes(frmRemoveSets& d) {
    QList<QCheckBox*> boxes;
    for (QCheckBox* c : {d.chkFirstSet, d.chkSecondSet, d.chkThirdSet, d.chkFourthSet})
        if (c != nullptr)
            boxes.append(c);
    return boxes;
}

// Bit i of `mask` ticks box i and clears every other box. For example, mask 10 (binary 1010) ticks
// the second and fourth boxes. Bits past the last box are ignored.
void Tick(frmRemoveSets& d, int mask) {
    const QList<QCheckBox*> boxes = Boxes(d);
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked((mask & (1 << i)) != 0);
}

} // namespace

class FrmRemoveSetsTest : public QObject {
    Q_OBJECT
private slots:
    // OK is neither default nor auto-default, which is why pressing Return in `answers` leaves the
    // dialog open.
    void texts() {
        frmRemoveKeyways k;
        QCOMPARE(k.windowTitle(), QStringLiteral("Keyways to Remove "));
        QCOMPARE(k.lblDisplay->text(),
                 QStringLiteral("Check the sets of keyways you wish to remove and click OK."));
        QCOMPARE(k.chkSecondSet->text(), QStringLiteral("Remove Second Set of Keyways"));
        QVERIFY(k.chkThirdSet == nullptr);
        frmRemovePinholes p;
        QCOMPARE(p.windowTitle(), QStringLiteral("Pinholes to Remove "));
        QCOMPARE(p.lblDisplay->text(),
                 QStringLiteral("Check the sets of pinholes you wish to remove and click OK."));
        QCOMPARE(p.chkFourthSet->text(), QStringLiteral("Remove Fourth Set of Pinholes"));
        QVERIFY(!p.cmdOK->isDefault() && !p.cmdOK->autoDefault());
    }

    // OK answers the ticked sets for every combination; Cancel and Escape answer 0 whatever is
    // ticked; Enter closes nothing.
    void answers() {
        // Sets 2 runs the keyway dialog over masks 0..3, and sets 4 runs the pinhole dialog over
        // masks 0..15. Each mask is closed in three ways, so there are 3 × (4 + 16) = 60 questions
        // in all.
        FakePlatform fakes;
        for (int sets : {2, 4}) {
            for (int mask = 0; mask < (1 << sets); ++mask) {
                for (const char* way : {"ok", "cancel", "escape"}) {
                    const QString how = QString::fromLatin1(way);
                    // A new driver is made for each question. It captures `mask` and `how` by
                    // reference, which holds because Ask returns before either loop variable moves
                    // on.
                    DialogDriver driver([&](frmRemoveSets& d) {
                        Tick(d, mask);
                        // Return is pressed before the closing action, and the dialog must still
                        // be visible afterwards.
                        QTest::keyClick(&d, Qt::Key_Return);
                        QVERIFY(d.isVisible());
                        if (how == QStringLiteral("ok"))
                            d.cmdOK->click();
                        else if (how == QStringLiteral("cancel"))
                            d.cmdCancel->click();
                        else
                            QTest::keyClick(&d, Qt::Key_Escape);
                    });
                    // Ask is static, takes a null parent here, and blocks in the dialog's modal
                    // loop until the driver closes it.
                    const int answer =
                        sets == 2 ? frmRemoveKeyways::Ask(nullptr) : frmRemovePinholes::Ask(nullptr);
                    QCOMPARE(driver.seen, 1);
                    // Only OK gives back the ticked mask; Cancel and Escape give 0 even with boxes
                    // ticked.
                    QCOMPARE(answer, how == QStringLiteral("ok") ? mask : 0);
                }
            }
        }
    }

    // Tag starts as " 0": a blank, then the mask in decimal. Ticking the second and fourth sets
    // gives 2 + 8 = 10, written " 10", and Mask() returns the same number.
    void tagHoldsTheMaskAfterABlank() {
        frmRemovePinholes d;
        QCOMPARE(d.Tag, QStringLiteral(" 0"));
        d.chkSecondSet->setChecked(true);
        d.chkFourthSet->setChecked(true);
        // cmdOK_Click is called directly on a dialog that was never shown; it still writes Tag.
        d.cmdOK_Click();
        QCOMPARE(d.Tag, QStringLiteral(" 10"));
        QCOMPARE(d.Mask(), 10);
    }

    // Each question starts with every box unticked.
    void freshOnEveryUse() {
        FakePlatform fakes;
        bool untickedAtStart = true;
        // The lambda notes whether any box started ticked, then ticks all four (mask 15) and
        // presses OK. If Ask reused one dialog, the second question would open with all four
        // ticked and the flag would turn false.
        auto act = [&](frmRemoveSets& d) {
            for (QCheckBox* c : Boxes(d))
                untickedAtStart = untickedAtStart && !c->isChecked();
            Tick(d, 15);
            d.cmdOK->click();
        };
        {
            DialogDriver first(act);
            QCOMPARE(frmRemovePinholes::Ask(nullptr), 15);
        }
        {
            DialogDriver second(act);
            QCOMPARE(frmRemovePinholes::Ask(nullptr), 15);
        }
        QVERIFY(untickedAtStart);
    }

    // The editors' Remove Set commands ask the dialog and apply its mask, redrawing either way.
    void editorsRemoveThroughTheDialog() {
        FakePlatform fakes;
        // Settings go back to their defaults so state left by earlier tests cannot change how the
        // editors behave.
        Settings() = AppSettings{};
        {
            frmKeywayEd ed;
            TransferToKeywayEditor(HubSaw(), ed);
            ed.show();
            int before = ed.PreviewRedraws();
            {
                // Mask 1 removes only the first set. The checks that follow, on width 0.25 and on
                // frame 1 being hidden, depend on the values HubSaw carries.
                DialogDriver driver([](frmRemoveSets& d) {
                    Tick(d, 1);
                    d.cmdOK->click();
                });
                ed.action(QStringLiteral("mnuItemRemoveSet"))->trigger();
            }
            QCOMPARE(ed.WorkKeyways[0].Width, 0.25);
            QVERIFY(!ed.SetFrame(1)->isVisible());
            // Removing a set must redraw the preview at least once.
            QVERIFY(ed.PreviewRedraws() > before);
            before = ed.PreviewRedraws();
            {
                // Escape after ticking both sets gives 0, so the keyways stay as they were. Even
                // so, the command redraws exactly once.
                DialogDriver driver([](frmRemoveSets& d) {
                    Tick(d, 3);
                    QTest::keyClick(&d, Qt::Key_Escape);
                });
                ed.action(QStringLiteral("mnuItemRemoveSet"))->trigger();
            }
            QCOMPARE(ed.WorkKeyways[0].Width, 0.25);
            QCOMPARE(ed.PreviewRedraws(), before + 1);
        }
        {
            frmPinholeEd ed;
            TransferToPinholeEditor(HubSaw(), ed);
            ed.show();
            // Mask 10 removes the second and fourth pinhole sets. The expected count of 2 and bolt
            // circle 5.5 come from HubSaw's values.
            DialogDriver driver([](frmRemoveSets& d) {
                Tick(d, 10);
                d.cmdOK->click();
            });
            ed.action(QStringLiteral("mnuItemRemoveSet"))->trigger();
            QCOMPARE(ed.WorkPinholes[0].Sets, std::int16_t(2));
            QCOMPARE(ed.WorkPinholes[1].BoltCircle, 5.5);
        }
    }
};

VANTREL_QTEST_MAIN(FrmRemoveSetsTest)
#include "frmRemoveSets_qtest.moc"
