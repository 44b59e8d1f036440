// The tooth editor's commands that hand its saw to other input: "Ne&w Step by Step" and the
// "Variable Pitch" button.
#include "editors/tooth/frmToothEd.h"

#include "editors/tooth/frmVariable.h"
#include "geometry/VariablePitch.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "prompts/StepByStep.h"

#include <memory>

namespace vantrel {

void frmToothEd::NewStepByStep() {
    NewTooth();
    InputData();
}

void frmToothEd::InputData() {
    // The input works on the editor's copy only; nothing here marks the main window's saw.
    if (!EnterToothData(ToothSaw, ToothEntryPlace::ToothEditor))
        return;
    const bool drawn = RedrawToothPreview();
    // The answers are shown also when the tooth cannot be drawn yet: the user finishes it here,
    // and the boxes never hide values that Send would hand on.
    DisplayToothData();
    if (drawn)
        UpdateToothInfoBoxes();
}

void frmToothEd::OpenVariablePitch() {
    const SawData& s = ToothSaw;
    auto refuse = [](const QString& title, const QString& text) {
        ShowMessage(text, title, MsgIcon::Information, MsgButtons::Ok);
    };
    if (!(s.Diameter > 10 && s.NumTeeth > 10)) {
        refuse(QStringLiteral("Need Teeth"), QStringLiteral("Saw must be greater than ten inches in \n"
                                                            "diameter and have more than ten teeth to \n"
                                                            "before variable pitch can be calculated!"));
        return;
    }
    if (isOn(s.HasSlots)) {
        refuse(QStringLiteral("Slots Detected"),
               QStringLiteral("Variable pitch are not available with slot saws!"));
        return;
    }
    if (!VariablePitchAllowed(s.NumTeeth)) {
        refuse(QStringLiteral("Number of Teeth"), QStringLiteral("The current number of teeth does not \n"
                                                                 "allow for even sized segments needed \n"
                                                                 "for variable pitch to be calculated!"));
        return;
    }
    if (!((s.GulletRadius > 0 || s.Gullet2ndRadius > 0) &&
          (s.ToothStyle != TripleRadius || s.Gullet3rdRadius > 0))) {
        refuse(QStringLiteral("Need Gullet"), QStringLiteral("You must set the gullet size \n"
                                                             "before variable pitch can be calculated!"));
        return;
    }

    std::unique_ptr<frmVariable> variable;
    {
        EditorLock lock(*this);
        variable = std::make_unique<frmVariable>(this);
        variable->Tag = kVariableTagToothShape;
        // Fills the hand-over copy only: the main window's undo copy keeps its own saw.
        TransferToVariableEditor(ToothSaw, *variable, variable->Tag);
        SendSawAnimation();
        RedrawToothPreview();
    }
    Pause();
    // OK hands the saw back to this editor's SetVariableInfo.
    RegisterToothEditor(this);
    variable->exec();
}

} // namespace vantrel
