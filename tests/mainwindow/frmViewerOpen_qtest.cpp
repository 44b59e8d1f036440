// Opening an editor from the main window: the order of the steps, the command state while each
// runs, the busy animation and the pause, and the General Information way without them.
#include "ViewerFixture.h"

#include "document/Handover.h"
#include "widgets/BusyAnimation.h"
#include "support/QtTestMain.h"

#include <QDialog>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <stdexcept>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// What the main window looked like at each step of the opening.
struct Seen {
    bool commandsOnAtLoad = true;
    bool commandsOnAtHandOver = true;
    bool commandsOnAtShow = false;
    int pausesAtShow = -1;
    SawData handedOver{};
    bool loaded = false;
};

// An editor that records the opening and closes at once when shown.
class FakeEditor : public QDialog, public GeneralEditorPort {
public:
    FakeEditor(frmViewer* viewer, Seen& seen, FakeClock& clock)
        : QDialog(viewer), viewer_(viewer), seen_(seen), clock_(clock) {
        seen_.loaded = true;
        seen_.commandsOnAtLoad = commandsOn();
    }
    void GetSawGeneralData() override {
        seen_.commandsOnAtHandOver = commandsOn();
        seen_.handedOver = TransferSaw;
    }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        seen_.commandsOnAtShow = commandsOn();
        seen_.pausesAtShow = clock_.pauses;
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    bool commandsOn() const { return viewer_->action(QStringLiteral("mnuItemAll"))->isEnabled(); }
    frmViewer* viewer_;
    Seen& seen_;
    FakeClock& clock_;
};

// An editor made as Editor(parent), as the typed OpenEditor makes it; cancels at once.
struct TypedEditor : QDialog, GeneralEditorPort {
    explicit TypedEditor(QWidget* parent) : QDialog(parent) {}
    void GetSawGeneralData() override {
        teeth = TransferSaw.NumTeeth;
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    static inline int teeth = 0;
};

SawData SawWithTeeth(int teeth) {
    SawData saw{};
    saw.NumTeeth = static_cast<std::int16_t>(teeth);
    saw.HasTooth = kOn;
    return saw;
}

} // namespace

class FrmViewerOpenTest : public QObject {
    Q_OBJECT
private slots:
    void theTwoWaysOfOpening_data() {
        QTest::addColumn<bool>("busy");
        QTest::newRow("editor") << true;
        QTest::newRow("general information") << false;
    }

    void theTwoWaysOfOpening() {
        QFETCH(bool, busy);
        ViewerFixture f;
        f.w().CurrentSaw = SawWithTeeth(48);
        UndoSaw = SawData{};
        Seen seen;
        const int before = f.fakes.clock.pauses;
        const int result = f.w().OpenEditor(
            [&]() -> std::unique_ptr<QDialog> {
                return std::make_unique<FakeEditor>(&f.w(), seen, f.fakes.clock);
            },
            [](QDialog& editor, const SawData& saw) {
                TransferToGeneralEditor(saw, dynamic_cast<FakeEditor&>(editor));
            },
            busy ? EditorOpening::Busy : EditorOpening::Plain);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(seen.loaded);
        QCOMPARE(seen.handedOver.NumTeeth, std::int16_t(48));
        QVERIFY(UndoSaw == SawData{}); // opening keeps no undo copy: a send takes it
        QCOMPARE(seen.commandsOnAtLoad, !busy);
        QCOMPARE(seen.commandsOnAtHandOver, !busy);
        QVERIFY(seen.commandsOnAtShow);
        // Busy: eighteen animation frames and the quarter-second pause before the modal show.
        QCOMPARE(seen.pausesAtShow - before, busy ? 18 + 1 : 0);
        QVERIFY(f.w().action(QStringLiteral("mnuItemAll"))->isEnabled());
        QVERIFY(!f.w().Busy->IsLoaded());
    }

    void theTypedFormTakesTheEditorsHandOverRoutine() {
        ViewerFixture f;
        f.w().CurrentSaw = SawWithTeeth(60);
        TypedEditor::teeth = 0;
        QCOMPARE(f.w().OpenEditor<TypedEditor>(&TransferToGeneralEditor), int(QDialog::Rejected));
        QCOMPARE(TypedEditor::teeth, 60);
    }

    void commandsComeBackWhenTheHandOverFails() {
        ViewerFixture f;
        bool thrown = false;
        try {
            f.w().OpenEditor([&]() -> std::unique_ptr<QDialog> { return std::make_unique<QDialog>(&f.w()); },
                             [](QDialog&, const SawData&) { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(f.w().action(QStringLiteral("mnuItemAll"))->isEnabled());
        QVERIFY(f.w().tlbViewer->isEnabled());
    }
};

VANTREL_QTEST_MAIN(FrmViewerOpenTest)
#include "frmViewerOpen_qtest.moc"
