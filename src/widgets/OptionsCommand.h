// The Options command, the same from the main window and from every editor: the Options dialog
// over the window that asked for it, the main window and the open editors redrawn after each
// Apply, and the settings saved once the dialog has closed.
#pragma once

class QWidget;

namespace vantrel {

// What Apply asks of the main window, wherever the dialog was opened from. The main window
// registers itself when it loads and unregisters when it goes.
class OptionsMainWindow {
public:
    virtual ~OptionsMainWindow() = default;
    // Redraws the picture, the layout and the information panel with the new settings.
    virtual void RedrawAfterOptions() = 0;
    // Shows the "Feeds && Speeds Program" command once a program is set.
    virtual void ShowFeedsSpeedsCommand() = 0;
};

void RegisterOptionsMainWindow(OptionsMainWindow* window);
void UnregisterOptionsMainWindow(OptionsMainWindow* window);
OptionsMainWindow* RegisteredOptionsMainWindow();

// Runs the Options dialog modally over `parent`. Each Apply redraws the registered main window
// first, then every open SettingsRedrawTarget (the editors, see frmCfg.h) in rank order. When
// the dialog has closed, whichever button closed it, the settings are saved (SaveConfigOrWarn).
void RunOptionsDialog(QWidget* parent);

// Saves the settings; when they cannot be saved, says "Unable to save config file" (title
// "Error"). True when saved.
bool SaveConfigOrWarn();

} // namespace vantrel
