// The main window's Slot Editor command: its two checks, and the slot editor opened on the saw
// with its result drawn, the Remove menu and Undo following it.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "editors/slots/frmRemoveSlots.h"
#include "editors/slots/frmSlotEd.h"
#include "features/rules/SlotGeneration.h"
#include "widgets/ValueBox.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The whole saw without its slots.
SawData ToothedSaw() {
    SawData s = WholeSaw();
    s.HasSlots = kOff;
    // Cleared to the default set as well, so no old slot values remain behind the off flag.
    s.SlotSet = {};
    return s;
}

// Runs `act` on the modal window of type W once it is shown; true when it was.
template <typename W> class ModalDriver : public QObject {
public:
    // Polls every 5 ms, because the window under test opens inside a blocking call; the timer
    // keeps firing in that modal loop and acts on the window once.
    explicit ModalDriver(std::function<void(W&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            // Waits while the active modal window is of another type, or not yet visible; another
            // modal window never matches.
            if (window == nullptr || !window->isVisible())
                return;
            // Stopped before acting, because the action may start a nested modal loop in which the
            // timer would fire again.
            timer_.stop();
            seen = true;
            act_(*window);
        });
        timer_.start();
    }
    bool seen = false;

private:
    std::function<void(W&)> act_;
    QTimer timer_;
};

// Focus is given and processed before selectAll, so the typed text replaces the whole box; Return
// then commits the value.
void TypeInSlots(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QAction* Item(ViewerFixture& f, const char* name) {
    return f.w().action(QString::fromLatin1(name));
}

} // namespace

class FrmViewerSlotsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the order of the checks. When a saw has no teeth and variable pitch, the teeth
    // message wins. Teeth switched on with a count of 0 also counts as no teeth.
    void checksRefuseInOrder_data() {
        QTest::addColumn<bool>("teeth");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString noTeeth = QStringLiteral("Saw must have teeth to have slots!");
        const QString variable = QStringLiteral("Slots are not available with variable pitch saws!");
        QTest::newRow("no teeth, even with variable pitch") << false << 40 << true << "Need Teeth" << noTeeth;
        QTest::newRow("no teeth") << false << 40 << false << "Need Teeth" << noTeeth;
        QTest::newRow("teeth claimed, none counted") << true << 0 << false << "Need Teeth" << noTeeth;
        QTest::newRow("variable pitch") << true << 40 << true << "Variable Pitch Detected" << variable;
    }
    void checksRefuseInOrder() {
        QFETCH(bool, teeth);
        QFETCH(int, count);
        QFETCH(bool, variable);
        QFETCH(QString, title);
        QFETCH(QString, text);
        ViewerFixture f;
        SawData saw = ToothedSaw();
        saw.HasTooth = teeth ? kOn : kOff;
        saw.NumTeeth = static_cast<std::int16_t>(count);
        saw.General.VariablePitch = variable ? kOn : kOff;
        f.w().CurrentSaw = saw;
        UndoSaw = SawData{};
        // This driver would reject an editor that opened; it must never see one.
        ModalDriver<frmSlotEd> driver([](frmSlotEd& e) { e.reject(); });
        QVERIFY(Item(f, "mnuItemSlots")->isEnabled());
        Item(f, "mnuItemSlots")->trigger();
        QVERIFY(!driver.seen);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const ShownMessage& m = f.fakes.messages.shown.back();
        QCOMPARE(m.title, title);
        QCOMPARE(m.text, text);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // A refused command takes no undo copy.
        QCOMPARE(UndoSaw, SawData{});
    }

    // A Quiet set typed in the editor and sent: the saw takes it, draws it, enables its Remove
    // command and Undo, and Undo brings the saw without slots back.
    void sentSlotsAreDrawnAndUndone() {
        ViewerFixture f;
        Settings().SlotDialog = false;
        f.w().CurrentSaw = ToothedSaw();
        f.w().RebuildAllEntities();
        // Brings the Remove menu in line with a saw without slots, so the disabled check below is
        // meaningful.
        f.w().UpdateRemoveMenus();
        const SawData before = f.w().CurrentSaw;
        QVERIFY(!Item(f, "mnuItemClearSlots")->isEnabled());
        ModalDriver<frmSlotEd> driver([](frmSlotEd& e) {
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
            // editor's handler as a user's pick would.
            QComboBox* style = e.Set(0).cboSlotStyle;
            const int quiet = style->findText(QStringLiteral("Quiet Slot"));
            style->setCurrentIndex(quiet);
            emit style->activated(quiet);
            TypeInSlots(e.Binder(0, SlotField::Number)->box(), QStringLiteral("6"));
            TypeInSlots(e.Binder(0, SlotField::Diameter)->box(), QStringLiteral("0.25"));
            // A mixed fraction: "1 1/2" is expected to come back as a TotalLength of 1.5.
            TypeInSlots(e.Binder(0, SlotField::Length)->box(), QStringLiteral("1 1/2"));
            QTest::mouseClick(e.cmdOK, Qt::LeftButton);
        });
        Item(f, "mnuItemSlots")->trigger();
        QVERIFY(driver.seen);
        // The undo copy is the saw as it was before the send.
        QCOMPARE(UndoSaw, before);
        const SawData& s = f.w().CurrentSaw;
        QCOMPARE(s.HasSlots, kOn);
        QCOMPARE(s.SlotSet[0].Style, std::int16_t(QuietSlot));
        QCOMPARE(s.SlotSet[0].Number, std::int16_t(6));
        QCOMPARE(s.SlotSet[0].TotalLength, 1.5);
        // Six slots at four drawing entities each: 6 × 4 = 24.
        QCOMPARE(EntityCount(f.w().SlotEntities), 6 * 4);
        QVERIFY(Item(f, "mnuItemClearSlots")->isEnabled());
        QVERIFY(f.w().sawChanged());
        QVERIFY(Item(f, "mnuItemUndo")->isEnabled());
        // Everything but the slots came back as it went.
        SawData rest = s;
        rest.HasSlots = before.HasSlots;
        rest.SlotSet = before.SlotSet;
        QCOMPARE(rest, before);

        // Undo restores the saw without slots, and the Remove command turns off with it.
        Item(f, "mnuItemUndo")->trigger();
        QCOMPARE(f.w().CurrentSaw, before);
        QVERIFY(!Item(f, "mnuItemClearSlots")->isEnabled());
    }

    // Two sets come back and are both drawn; the editor's count of sets is what the saw keeps.
    void twoSetsGoBackAndAreDrawn() {
        ViewerFixture f;
        Settings().SlotDialog = true;
        SawData saw = WholeSaw();
        saw.SlotSet[0].Sets = 4; // a damaged count
        saw.SlotSet[1] = saw.SlotSet[0];
        saw.SlotSet[1].StartAngle = 45; // between the first set's slots
        saw.SlotSet[2] = saw.SlotSet[1];
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        ModalDriver<frmSlotEd> driver([](frmSlotEd& e) {
            // The editor shows two sets despite the stored count of 4.
            QCOMPARE(e.SetCount(), 2);
            QVERIFY(e.Set(1).fraSlotInfo->isVisible());
            e.action(QStringLiteral("mnuItemSend"))->trigger();
        });
        Item(f, "mnuItemSlots")->trigger();
        QVERIFY(driver.seen);
        // The editor's count of sets replaces the damaged count.
        QCOMPARE(f.w().CurrentSaw.SlotSet[0].Sets, std::int16_t(2));
        // Two sets at four entities a slot, times 3 as the expected slots per set: 2 × 4 × 3 = 24.
        QCOMPARE(EntityCount(f.w().SlotEntities), 2 * 4 * 3);
    }

    void cancelLeavesTheSawAsItWas() {
        ViewerFixture f;
        f.w().CurrentSaw = WholeSaw();
        f.w().RebuildAllEntities();
        const SawData before = f.w().CurrentSaw;
        // Cleared first, so any change flag after the cancel can only come from the editor.
        f.w().SetSawChanged(false);
        UndoSaw = SawData{};
        ModalDriver<frmSlotEd> driver([](frmSlotEd& e) {
            // New empties the editor's sets; the cancel that follows must throw that away.
            e.action(QStringLiteral("mnuItemNew"))->trigger();
            QTest::mouseClick(e.cmdCancel, Qt::LeftButton);
        });
        Item(f, "mnuItemSlots")->trigger();
        QVERIFY(driver.seen);
        QCOMPARE(f.w().CurrentSaw, before);
        QCOMPARE(UndoSaw, SawData{});
        QVERIFY(!f.w().sawChanged());
    }

    // Removing every set in the editor and sending takes the slots off the saw.
    void removedSetsTakeTheSlotsOff() {
        ViewerFixture f;
        f.w().CurrentSaw = WholeSaw();
        f.w().RebuildAllEntities();
        f.w().UpdateRemoveMenus();
        QVERIFY(Item(f, "mnuItemClearSlots")->isEnabled());
        // Copied before the editor runs, so the slots it held can be searched for in the display
        // afterwards.
        const EntityList slotList = f.w().SlotEntities;
        QVERIFY(EntityCount(slotList) > 0);
        // Set up before the editor opens. The removal dialog opens from inside the editor's Remove
        // Set action, and this driver answers it while the editor's driver is still blocked in
        // that trigger.
        ModalDriver<frmRemoveSlots> removal([](frmRemoveSlots& d) {
            d.chkFirstSet->setChecked(true);
            d.chkSecondSet->setChecked(true);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        bool removalSeen = false;
        ModalDriver<frmSlotEd> driver([&](frmSlotEd& e) {
            e.action(QStringLiteral("mnuItemRemoveSet"))->trigger();
            // Read after the trigger returns, that is, after the nested removal dialog has closed.
            removalSeen = removal.seen;
            QTest::mouseClick(e.cmdOK, Qt::LeftButton);
        });
        Item(f, "mnuItemSlots")->trigger();
        QVERIFY(driver.seen);
        QVERIFY(removalSeen);
        QCOMPARE(f.w().CurrentSaw.HasSlots, kOff);
        // A saw without slots keeps a cleared set: no slots, one set.
        QCOMPARE(f.w().CurrentSaw.SlotSet[0].Number, std::int16_t(0));
        QCOMPARE(f.w().CurrentSaw.SlotSet[0].Sets, std::int16_t(1));
        QVERIFY(!Item(f, "mnuItemClearSlots")->isEnabled());
        // No slot is drawn any more.
        bool slotDrawn = false;
        // Compares each former slot entity with every displayed entity.
        ForEachEntity(slotList, [&](const DrawEntity& slot) {
            ForEachEntity(f.w().DisplayEntities,
                          [&](const DrawEntity& e) { slotDrawn = slotDrawn || e == slot; });
        });
        QVERIFY(!slotDrawn);
    }
};

VANTREL_QTEST_MAIN(FrmViewerSlotsTest)
#include "frmViewerSlots_qtest.moc"
