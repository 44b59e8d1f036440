// The Options command from any window: Apply redraws the main window, then the open editors in
// their order; the settings are saved when the dialog closes, whichever button closed it.
#include "support/Fakes.h"
#include "widgets/OptionsCommand.h"
#include "widgets/frmCfg.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

constexpr int kMain = 0;

class FakeMainWindow : public OptionsMainWindow {
public:
    explicit FakeMainWindow(std::vector<int>& log) : log_(log) {}
    void RedrawAfterOptions() override { log_.push_back(kMain); }
    void ShowFeedsSpeedsCommand() override { ++feedsShown; }
    int feedsShown = 0;

private:
    std::vector<int>& log_;
};

// An editor window that records its redraws.
class FakeEditor : public QWidget, public SettingsRedrawTarget {
public:
    FakeEditor(int rank, std::vector<int>& log) : rank_(rank), log_(log) {}
    int SettingsRedrawRank() const override { return rank_; }
    void RedrawForSettings() override { log_.push_back(rank_); }

private:
    int rank_;
    std::vector<int>& log_;
};

// Runs `inDialog` on the Options dialog once it is up.
template <typename F> void WhenShown(F inDialog) {
    QTimer::singleShot(0, [inDialog] {
        auto* dlg = qobject_cast<frmCfg*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        inDialog(*dlg);
    });
}

} // namespace

class OptionsCommandTest : public QObject {
    Q_OBJECT
private slots:
    void applyFromAnEditorRedrawsTheMainWindowThenTheOpenEditors() {
        FakePlatform fakes;
        Settings() = AppSettings{};
        std::vector<int> log;
        FakeMainWindow main(log);
        RegisterOptionsMainWindow(&main);
        FakeEditor slotEditor(5, log), toothEditor(1, log), boreEditor(2, log);
        slotEditor.show();
        toothEditor.show(); // the bore editor is not open
        WhenShown([](frmCfg& dlg) {
            dlg.optLeftView->click();
            dlg.txtFeedSpeedPath->setText(QStringLiteral("/opt/feeds"));
            dlg.cmdApply_Click();
            dlg.cmdCancel_Click();
        });
        RunOptionsDialog(&slotEditor);
        QCOMPARE(log, (std::vector<int>{kMain, 1, 5}));
        QCOMPARE(main.feedsShown, 1);
        QVERIFY(!Settings().RightPicViewer);
        QCOMPARE(fakes.settings.values.value(QStringLiteral("RightPicViewer")), QStringLiteral("False"));
        UnregisterOptionsMainWindow(&main);
        QCOMPARE(RegisteredOptionsMainWindow(), nullptr);
    }

    void closingWithoutApplyRedrawsNothingButStillSaves() {
        FakePlatform fakes;
        Settings() = AppSettings{};
        fakes.settings.values.clear();
        std::vector<int> log;
        FakeEditor editor(1, log);
        editor.show();
        // No main window registered: Apply still reaches the editors.
        WhenShown([](frmCfg& dlg) { dlg.cmdOK_Click(); });
        RunOptionsDialog(&editor);
        QVERIFY(log.empty());
        QVERIFY(!fakes.settings.values.isEmpty());
        QVERIFY(fakes.messages.shown.empty());
    }
};

VANTREL_QTEST_MAIN(OptionsCommandTest)
#include "OptionsCommand_qtest.moc"
