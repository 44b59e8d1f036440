// The Design menu's General Information and Power Requirements commands.
#include "mainwindow/frmViewer.h"

#include "platform/Platform.h"
#include "powerwindows/frmGeneral.h"
#include "powerwindows/frmPower.h"

namespace vantrel {

// General Information opens without disabling the commands, without the busy animation and
// without the pause.
void frmViewer::mnuItemGeneral_Click() {
    OpenEditor<frmGeneral>(&TransferToGeneralEditor, EditorOpening::Plain);
}

// Power Requirements needs a designed tooth and general data with a plate thinner than the
// kerf; the first check that fails says what is missing and nothing opens.
void frmViewer::mnuItemPower_Click() {
    const SawData& s = CurrentSaw;
    const struct {
        bool passes;
        const char* text;
        const char* title;
    } checks[] = {
        {isOn(s.HasTooth), "You must design the tooth shape of your saw.", "Tooth Shape"},
        {isOn(s.HasGeneral), "You must first enter plate thickness and tip kerf under general information",
         "General Information"},
        {s.General.PlateThickness > 0, "You must first enter a plate thickness under general information",
         "Plate Thickness"},
        {s.General.PlateThickness < s.General.TipKerf,
         "You must first enter a tip kerf under general information", "Tip Kerf"},
    };
    for (const auto& c : checks) {
        if (!c.passes) {
            ShowMessage(QString::fromLatin1(c.text), QString::fromLatin1(c.title), MsgIcon::Information);
            return;
        }
    }
    OpenEditor<frmPower>(&TransferToPowerEditor);
}

} // namespace vantrel
