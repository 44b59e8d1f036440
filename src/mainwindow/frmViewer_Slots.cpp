// The Design menu's Slot Editor command: its two checks on the saw, then the slot editor opened
// on it; Send to Viewer comes back through SetSlotInfo.
#include "mainwindow/frmViewer.h"

#include "editors/slots/frmSlotEd.h"
#include "platform/Platform.h"

namespace vantrel {

void frmViewer::mnuItemSlots_Click() {
    const SawData& s = CurrentSaw;
    // A damaged file can claim teeth and hold none: no teeth to place slots among either.
    if (!isOn(s.HasTooth) || s.NumTeeth < 1) {
        ShowMessage(QStringLiteral("Saw must have teeth to have slots!"), QStringLiteral("Need Teeth"),
                    MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (isOn(s.General.VariablePitch)) {
        ShowMessage(QStringLiteral("Slots are not available with variable pitch saws!"),
                    QStringLiteral("Variable Pitch Detected"), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    OpenEditor<frmSlotEd>(&TransferToSlotEditor);
}

} // namespace vantrel
