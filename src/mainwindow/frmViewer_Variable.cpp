// The Design menu's Variable Pitch command: its checks on the saw, then the variable-pitch
// editor opened on it; OK comes back through SetVariableInfo.
#include "mainwindow/frmViewer.h"

#include "editors/tooth/frmVariable.h"
#include "geometry/VariablePitch.h"
#include "platform/Platform.h"

#include <memory>

namespace vantrel {

void frmViewer::mnuItemVariable_Click() {
    const SawData& s = CurrentSaw;
    auto refuse = [](const QString& text, const QString& title) {
        ShowMessage(text, title, MsgIcon::Information, MsgButtons::Ok);
    };
    if (isOn(s.HasSlots)) {
        refuse(QStringLiteral("Variable pitch are not available with slot saws!"),
               QStringLiteral("Slots Detected"));
        return;
    }
    if (!isOn(s.HasTooth)) {
        refuse(QStringLiteral("Saw must have teeth to before variable pitch can be calculated!"),
               QStringLiteral("Need Teeth"));
        return;
    }
    // No teeth at all divides into no segments either (a damaged file can say it has teeth).
    if (s.NumTeeth <= 0 || !VariablePitchAllowed(s.NumTeeth)) {
        refuse(QStringLiteral("The current number of teeth does not \n"
                              "allow for even sized segments needed \n"
                              "for variable pitch to be calculated!"),
               QStringLiteral("Number of Teeth"));
        return;
    }
    OpenEditor(
        [this] {
            auto editor = std::make_unique<frmVariable>(this);
            editor->Tag = kVariableTagViewer;
            return std::unique_ptr<QDialog>(std::move(editor));
        },
        [](QDialog& editor, const SawData& saw) {
            auto& variable = static_cast<frmVariable&>(editor);
            TransferToVariableEditor(saw, variable, variable.Tag);
        });
}

} // namespace vantrel
