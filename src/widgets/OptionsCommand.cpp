// The Options dialog for any window, and the one ending of every command that saves settings.
#include "widgets/OptionsCommand.h"

#include "document/Settings.h"
#include "platform/Platform.h"
#include "widgets/frmCfg.h"

namespace vantrel {

namespace {
// The one main window that Apply redraws; while it is null, both Apply callbacks do nothing.
OptionsMainWindow* gMainWindow = nullptr;
}

void RegisterOptionsMainWindow(OptionsMainWindow* window) {
    gMainWindow = window;
}

void UnregisterOptionsMainWindow(OptionsMainWindow* window) {
    // Only the registered window can clear the slot, so a window that goes after another one has
    // registered leaves the newer one in place.
    if (gMainWindow == window)
        gMainWindow = nullptr;
}

OptionsMainWindow* RegisteredOptionsMainWindow() {
    return gMainWindow;
}

void RunOptionsDialog(QWidget* parent) {
    {
        frmCfg dialog(parent);
        // The callbacks read gMainWindow at each Apply instead of capturing it, so they see a
        // registration that changes while the dialog is open.
        dialog.RedrawMainWindow = [] {
            if (gMainWindow != nullptr)
                gMainWindow->RedrawAfterOptions();
        };
        dialog.ShowFeedsSpeedsCommand = [] {
            if (gMainWindow != nullptr)
                gMainWindow->ShowFeedsSpeedsCommand();
        };
        dialog.exec();
    }
    // The inner scope destroys the dialog before this save runs.
    SaveConfigOrWarn();
}

bool SaveConfigOrWarn() {
    if (SaveConfig())
        return true;
    ShowMessage(QStringLiteral("Unable to save config file"), QStringLiteral("Error"));
    return false;
}

} // namespace vantrel
