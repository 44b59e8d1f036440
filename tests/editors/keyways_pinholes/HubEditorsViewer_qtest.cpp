// The main window's Keyway Editor and Pinhole Editor commands: the round-bore check, and round
// trips through the editors (flags, counts, drawing, Remove menus, Undo); Cancel sends nothing.
#include "HubSaws.h"
#include "document/Handover.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "mainwindow/ViewerFixture.h"
#include "support/KeyedBlade.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Runs `act` on the editor once the main window shows it modally.
template <typename Editor> class EditorDriver : public QObject {
public:
    // Polls every 5 ms from construction, so it must be built before the command that opens the
    // editor; the timer then fires inside that editor's modal loop, which would otherwise block
    // the test forever.
    explicit EditorDriver(std::function<void(Editor&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Only a visible modal widget of exactly this editor type counts; a message box or the
            // main window leaves the timer polling.
            auto* editor = qobject_cast<Editor*>(QApplication::activeModalWidget());
            if (editor == nullptr || !editor->isVisible())
                return;
            // The timer stops before `act` runs, so `act` runs once even when the editor stays
            // open afterwards, as after a refused Send.
            timer_.stop();
            // Lets a test tell whether the editor opened at all; it stays false when a command
            // refuses to open the editor.
            seen = true;
            act_(*editor);
        });
        timer_.start();
    }
    bool seen = false;

private:
    std::function<void(Editor&)> act_;
    // Owned by the driver, so polling ends when the driver goes out of scope at the end of the
    // test.
    QTimer timer_;
};

// Puts a saw into the main window as if it were just opened: it rebuilds the drawing and the
// Remove menus, then clears the changed flag so each test starts from an unchanged saw.
void Load(ViewerFixture& f, const SawData& saw) {
    f.w().CurrentSaw = saw;
    f.w().RebuildAllEntities();
    f.w().UpdateAllRemoveMenus();
    f.w().SetSawChanged(false);
}

// Looks up a main-window action by its object name and reports whether its menu item can be
// chosen.
bool Enabled(ViewerFixture& f, const char* name) {
    return f.w().action(QString::fromLatin1(name))->isEnabled();
}

using KF = frmKeywayEd::Field;
using PF = frmPinholeEd::Field;

} // namespace

// Each test builds its own ViewerFixture; UndoSaw and Settings() are shared, so tests that check
// them reset or set them first.
class HubEditorsViewerTest : public QObject {
    Q_OBJECT
private slots:
    // One row for each bore style that is not round, plus 0 for no bore at all.
    void keywaysNeedARoundBore_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("no bore") << 0;
        QTest::newRow("import bore") << int(ImportBore);
        QTest::newRow("lobe spline") << int(LobeSpline);
        QTest::newRow("other bore") << int(OtherBore);
        QTest::newRow("involute spline") << int(InvoluteSpline);
    }
    void keywaysNeedARoundBore() {
        QFETCH(int, style);
        ViewerFixture f;
        SawData saw = HubSaw();
        saw.Bore.BoreStyle = static_cast<std::uint8_t>(style);
        Load(f, saw);
        // Emptied so the final comparison proves the refused command stored nothing for Undo.
        UndoSaw = SawData{};
        // If the editor did open, this clicks Cancel so the test fails on `seen` instead of
        // hanging.
        EditorDriver<frmKeywayEd> driver([](frmKeywayEd& ed) { ed.cmdCancel->click(); });
        f.w().action(QStringLiteral("mnuItemKeyways"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!driver.seen);
        const ShownMessage& m = f.fakes.messages.shown.back();
        QCOMPARE(m.title, QStringLiteral("Important!"));
        QCOMPARE(m.text, QStringLiteral("Saw must have a round bore to have keyways!\n"
                                        "       Use the bore editor to set the bore."));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(UndoSaw, SawData{});
        QVERIFY(!f.w().sawChanged());
    }

    void keywayRoundTrip() {
        ViewerFixture f;
        SawData saw = HubSaw();
        // Starts with one keyway set in use and the second slot empty, so adding a set fills slot
        // 1.
        saw.KeywaySet[0].Sets = 1;
        saw.KeywaySet[1] = {};
        Load(f, saw);
        QVERIFY(Enabled(f, "mnuItemClearKeyways"));
        const EntityList before = f.w().BoreEntities;
        EditorDriver<frmKeywayEd> driver([](frmKeywayEd& ed) {
            ed.AddKeywaySet();
            ed.ToggleDialogMode();
            // Boxes are addressed by set index, so `1` is the newly added second set.
            Type(ed.Box(1, KF::Number), QStringLiteral("2"));
            Type(ed.Box(1, KF::Width), QStringLiteral("0.3"));
            Type(ed.Box(1, KF::Depth), QStringLiteral("0.15"));
            ed.cmdOK->click();
        });
        // Set before each trigger in the tests that type into boxes, which they do only after
        // `ToggleDialogMode`.
        Settings().KeywayDialog = true;
        f.w().action(QStringLiteral("mnuItemKeyways"))->trigger();
        QVERIFY(driver.seen);
        const SawData& s = f.w().CurrentSaw;
        QCOMPARE(s.KeywaySet[1].Width, 0.3);
        // `Sets` is kept in slot 0 and now counts both sets.
        QCOMPARE(int(s.KeywaySet[0].Sets), 2);
        QVERIFY(isOn(s.HasKeyways));
        QVERIFY(Enabled(f, "mnuItemClearKeyways"));
        QVERIFY(f.w().sawChanged());
        QVERIFY(f.w().BoreEntities != before); // four keyways cut the bore now
        // A keyway edit must leave the pinholes as they were.
        QCOMPARE(s.PinholeSet, saw.PinholeSet);
        // Undo brings the keyways as they were.
        f.w().action(QStringLiteral("mnuItemUndo"))->trigger();
        QCOMPARE(f.w().CurrentSaw.KeywaySet[1], KeywaySet{});
        QCOMPARE(int(f.w().CurrentSaw.KeywaySet[0].Sets), 1);
    }

    void keywaysClearedTurnTheFlagOff() {
        ViewerFixture f;
        Load(f, HubSaw());
        EditorDriver<frmKeywayEd> driver([](frmKeywayEd& ed) {
            // New empties every keyway set before Send hands the result back to the main window.
            ed.action(QStringLiteral("mnuItemNew"))->trigger();
            ed.action(QStringLiteral("mnuItemSend"))->trigger();
        });
        f.w().action(QStringLiteral("mnuItemKeyways"))->trigger();
        QVERIFY(driver.seen);
        QVERIFY(!isOn(f.w().CurrentSaw.HasKeyways));
        QVERIFY(!Enabled(f, "mnuItemClearKeyways"));
    }

    void cancelSendsNothing() {
        ViewerFixture f;
        SawData saw = HubSaw();
        saw.PinholeSet[0].Sets = 9; // a count from a hostile file
        Load(f, saw);
        // Taken after Load, so it includes the stored count of 9 that neither Cancel nor Exit may
        // change.
        const SawData current = f.w().CurrentSaw;
        UndoSaw = SawData{};
        EditorDriver<frmKeywayEd> keyways([](frmKeywayEd& ed) {
            ed.action(QStringLiteral("mnuItemNew"))->trigger();
            ed.cmdCancel->click();
        });
        // Opens the keyway editor directly through its transfer function; Cancel after New must
        // report Rejected.
        QCOMPARE(f.w().OpenEditor<frmKeywayEd>(&TransferToKeywayEditor), int(QDialog::Rejected));
        QVERIFY(keyways.seen);
        EditorDriver<frmPinholeEd> pinholes([](frmPinholeEd& ed) {
            // The editor shows 4 sets, not the stored 9, the same four sets (4 + 6 + 8 + 10
            // pinholes) that pinholeRoundTrip counts.
            QCOMPARE(int(ed.WorkPinholes[0].Sets), 4);
            ed.action(QStringLiteral("mnuItemNew"))->trigger();
            // Exit after New, like Cancel, must discard the emptied sets.
            ed.action(QStringLiteral("mnuItemExit"))->trigger();
        });
        f.w().action(QStringLiteral("mnuItemPinholes"))->trigger();
        QVERIFY(pinholes.seen);
        QCOMPARE(f.w().CurrentSaw, current);
        QVERIFY(!f.w().sawChanged());
        QCOMPARE(UndoSaw, SawData{});
    }

    // An editor's Send that would fill the drawing past its room (2,283 Flat Bottom teeth and a
    // keyed bore leave 7 of the 16,000 lines, arcs and circles) is refused with the numbers, and
    // the editor stays open with its values; the main window's saw is unchanged.
    void aSendTheDrawingCannotHoldIsRefusedWithTheNumbers() {
        ViewerFixture f;
        // 2,283 teeth take 15,981 entities (7 each); with the keyed bore's 12 this leaves exactly
        // 7 for pinholes.
        SawData saw = KeyedBlade(FlatBottom, 2283);
        Load(f, saw);
        const SawData current = f.w().CurrentSaw;
        // Cleared so the size check below counts only the refusal message.
        f.fakes.messages.shown.clear();
        bool stayed = false;
        EditorDriver<frmPinholeEd> driver([&](frmPinholeEd& ed) {
            ed.ToggleDialogMode();
            Type(ed.Box(0, PF::Number), QStringLiteral("8"));
            Type(ed.Box(0, PF::Diameter), QStringLiteral("0.5"));
            Type(ed.Box(0, PF::BoltCircle), QStringLiteral("20"));
            ed.cmdOK->click();
            // Read right after OK; the editor should still be up because Send was refused.
            stayed = ed.isVisible();
            // Closes the editor so the main window's modal call returns.
            ed.cmdCancel->click();
        });
        Settings().PinholeDialog = true;
        f.w().action(QStringLiteral("mnuItemPinholes"))->trigger();
        QVERIFY(driver.seen);
        QVERIFY(stayed);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.lastText(),
                 QStringLiteral("The drawing holds 16000 lines, arcs and circles (Options, File Size); the "
                                "saw would need 16001: the teeth 15981, the pinholes 8, the bore and "
                                "keyways 12."));
        QCOMPARE(f.w().CurrentSaw, current);
        QVERIFY(!f.w().sawChanged());
        // Seven fit.
        EditorDriver<frmPinholeEd> seven([&](frmPinholeEd& ed) {
            ed.ToggleDialogMode();
            Type(ed.Box(0, PF::Number), QStringLiteral("7"));
            Type(ed.Box(0, PF::Diameter), QStringLiteral("0.5"));
            Type(ed.Box(0, PF::BoltCircle), QStringLiteral("20"));
            ed.cmdOK->click();
        });
        Settings().PinholeDialog = true;
        // 15,981 + 7 + 12 = 16,000 fits exactly, so the drawing ends up full.
        f.w().action(QStringLiteral("mnuItemPinholes"))->trigger();
        QVERIFY(seven.seen);
        QCOMPARE(f.w().CurrentSaw.PinholeSet[0].Number, std::int16_t(7));
        QCOMPARE(EntityCount(f.w().DisplayEntities), 16000);
    }

    // The pinhole editor's count reaches the main window as the editor keeps it, and both
    // count the sets in use by the same rule.
    void pinholeRoundTrip() {
        ViewerFixture f;
        Load(f, HubSaw());
        EditorDriver<frmPinholeEd> driver([](frmPinholeEd& ed) {
            ed.RemovePinholeSets(2);
            ed.ToggleDialogMode();
            Type(ed.Box(0, PF::Diameter), QStringLiteral("0.5"));
            ed.cmdOK->click();
        });
        Settings().PinholeDialog = true;
        f.w().action(QStringLiteral("mnuItemPinholes"))->trigger();
        QVERIFY(driver.seen);
        const SawData& s = f.w().CurrentSaw;
        // The count in slot 0 reaches the main window as the editor keeps it, here 3.
        QCOMPARE(int(s.PinholeSet[0].Sets), 3);
        QCOMPARE(s.PinholeSet[0].Diameter, 0.5);
        QCOMPARE(s.PinholeSet[1].BoltCircle, 5.5);
        QVERIFY(isOn(s.HasPinholes));
        QVERIFY(Enabled(f, "mnuItemClearPinholes"));
        // The three sets drawn: 4 + 8 + 10 pinholes.
        QCOMPARE(f.w().PinholeEntities[0].Count, 22);
        QVERIFY(f.w().sawChanged());
        f.w().action(QStringLiteral("mnuItemUndo"))->trigger();
        QCOMPARE(int(f.w().CurrentSaw.PinholeSet[0].Sets), 4);
        // Undo restores all four sets and redraws them: 28 pinholes.
        QCOMPARE(f.w().PinholeEntities[0].Count, 4 + 6 + 8 + 10);
    }

    void pinholesClearedTurnTheFlagOff() {
        ViewerFixture f;
        Load(f, HubSaw());
        EditorDriver<frmPinholeEd> driver([](frmPinholeEd& ed) {
            ed.ToggleDialogMode();
            // A count of 0 in the first set leaves no set in use.
            Type(ed.Box(0, PF::Number), QStringLiteral("0"));
            ed.cmdOK->click();
        });
        Settings().PinholeDialog = true;
        f.w().action(QStringLiteral("mnuItemPinholes"))->trigger();
        QVERIFY(driver.seen);
        // With no set in use, the stored count is 0, HasPinholes goes off and Clear Pinholes is
        // disabled.
        QCOMPARE(int(f.w().CurrentSaw.PinholeSet[0].Sets), 0);
        QVERIFY(!isOn(f.w().CurrentSaw.HasPinholes));
        QVERIFY(!Enabled(f, "mnuItemClearPinholes"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the .moc include that follows must come
// after it.
VANTREL_QTEST_MAIN(HubEditorsViewerTest)
#include "HubEditorsViewer_qtest.moc"
