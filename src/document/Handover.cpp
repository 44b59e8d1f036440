// Copies of the saw between windows, the undo copy and the saw-changed flag.
#include "document/Handover.h"

namespace vantrel {

namespace {
// Both pointers stay null until a window registers itself. Every send-back tests them, so with
// nothing registered a send-back only replaces TransferSaw.
ViewerPort* gViewer = nullptr;
ToothEditorPort* gToothEditor = nullptr;

// Opening hands the saw over and nothing more: the undo copy waits for a saw to come back.
void Open(const SawData& saw) {
    TransferSaw = saw;
}
} // namespace

void RegisterViewer(ViewerPort* viewer) {
    gViewer = viewer;
}
ViewerPort* RegisteredViewer() {
    return gViewer;
}
void RegisterToothEditor(ToothEditorPort* editor) {
    gToothEditor = editor;
}

void TransferToToothEditor(const SawData& saw, ToothEditorPort& editor) {
    // TransferSaw is filled before GetTeethData because the editor copies its saw from there. In
    // the other order the editor would fill from the previous hand-over's saw. The other openers
    // below keep the same order.
    Open(saw);
    editor.GetTeethData();
}

void TransferToBoreEditor(const SawData& saw, BoreEditorPort& editor) {
    Open(saw);
    editor.GetBoreData();
}

void TransferToPinholeEditor(const SawData& saw, PinholeEditorPort& editor) {
    Open(saw);
    editor.GetPinholeData();
}

void TransferToKeywayEditor(const SawData& saw, KeywayEditorPort& editor) {
    Open(saw);
    editor.GetKeywayData();
}

void TransferToSlotEditor(const SawData& saw, SlotEditorPort& editor) {
    Open(saw);
    editor.GetSawSlotData();
}

void TransferToPowerEditor(const SawData& saw, PowerEditorPort& editor) {
    Open(saw);
    editor.GetSawPowerData();
}

void TransferToGeneralEditor(const SawData& saw, GeneralEditorPort& editor) {
    Open(saw);
    editor.GetSawGeneralData();
}

void TransferToVariableEditor(const SawData& saw, VariableEditorPort& editor,
                              [[maybe_unused]] const QString& openerTag) {
    Open(saw);
    editor.GetVariableData();
}

bool TransferToothToViewer(const SawData& saw) {
    TransferSaw = saw;
    // TransferSaw is replaced even when the tooth is refused. When no main window is registered,
    // the && skips SetToothInfo and the result is false.
    return gViewer != nullptr && gViewer->SetToothInfo();
}

void TransferBoreToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetBoreInfo();
}

void TransferPinholeToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetPinholeInfo();
}

void TransferKeywayToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetKeywayInfo();
}

void TransferSlotToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetSlotInfo();
}

void TransferInputToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetInputInfo();
}

void TransferPowerToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetPowerInfo();
}

void TransferGeneralToViewer(const SawData& saw) {
    TransferSaw = saw;
    if (gViewer)
        gViewer->SetGeneralInfo();
}

void TransferVariableBack(const SawData& saw, const QString& tag) {
    TransferSaw = saw;
    // The comparison is exact and case-sensitive. A ToothShape tag with no registered tooth editor
    // calls nobody, and it does not fall back to the main window.
    if (tag == kVariableTagToothShape) {
        if (gToothEditor)
            gToothEditor->SetVariableInfo();
    } else if (gViewer) {
        gViewer->SetVariableInfo();
    }
}

void TransferPowerEstimates(std::span<const PowerRow> rows, std::int16_t percent,
                            PowerEstimatesPort& window) {
    // All five rows are zeroed first, so any row the input lacks stays zero: two input rows leave
    // rows 2 to 4 zero. The loop stops at four, so a fifth input row is dropped.
    PowerRows = {};
    for (std::size_t i = 0; i < 4 && i < rows.size(); ++i)
        PowerRows[i] = rows[i];
    // Called last because the estimates window reads PowerRows.
    window.GetPowerReq(percent);
}

void SetSawChanged(bool flag, ViewerPort& window) {
    window.SetUndoRedoEnabled(flag, false);
    SawChanged = flag ? kOn : kOff;
}

void SetSawChanged(bool flag) {
    // Without a registered main window only the flag changes, and no menu is touched.
    if (gViewer)
        SetSawChanged(flag, *gViewer);
    else
        SawChanged = flag ? kOn : kOff;
}

} // namespace vantrel
