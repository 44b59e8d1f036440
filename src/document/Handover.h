// The hand-over of a saw between the main window and its editors: every saw passes whole
// through TransferSaw. Opening an editor only hands the saw over; the one level of undo
// (UndoSaw) is taken by the main window when it takes a saw back, so an editor that is
// cancelled leaves the saw and its undo as they were. The windows take part through the small
// ports below, which they implement.
#pragma once

#include "document/PowerRow.h"
#include "document/SawData.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace vantrel {

// The main window's members that take a saw from TransferSaw, check it, keep the saw they replace
// in UndoSaw, rebuild, redraw and mark the saw changed.
class ViewerPort {
public:
    virtual ~ViewerPort() = default;
    // Refuses (after its own message) and takes nothing when the tooth cannot be drawn.
    virtual bool SetToothInfo() = 0;
    virtual void SetBoreInfo() = 0;
    virtual void SetPinholeInfo() = 0;
    virtual void SetKeywayInfo() = 0;
    virtual void SetVariableInfo() = 0;
    virtual void SetSlotInfo() = 0;
    virtual void SetInputInfo() = 0;
    virtual void SetPowerInfo() = 0;
    virtual void SetGeneralInfo() = 0;
    // Enables or disables the Edit menu's Undo and Redo commands.
    virtual void SetUndoRedoEnabled(bool undo, bool redo) = 0;
};

// Each editor's member that copies TransferSaw whole into its own saw and fills the editor.
class ToothEditorPort {
public:
    virtual ~ToothEditorPort() = default;
    virtual void GetTeethData() = 0;
    // Takes the saw back from the variable-pitch editor it opened and redraws the tooth.
    virtual void SetVariableInfo() = 0;
};

class BoreEditorPort {
public:
    virtual ~BoreEditorPort() = default;
    virtual void GetBoreData() = 0;
};

class PinholeEditorPort {
public:
    virtual ~PinholeEditorPort() = default;
    virtual void GetPinholeData() = 0;
};

class KeywayEditorPort {
public:
    virtual ~KeywayEditorPort() = default;
    virtual void GetKeywayData() = 0;
};

class VariableEditorPort {
public:
    virtual ~VariableEditorPort() = default;
    virtual void GetVariableData() = 0;
};

class SlotEditorPort {
public:
    virtual ~SlotEditorPort() = default;
    virtual void GetSawSlotData() = 0;
};

class PowerEditorPort {
public:
    virtual ~PowerEditorPort() = default;
    virtual void GetSawPowerData() = 0;
};

class GeneralEditorPort {
public:
    virtual ~GeneralEditorPort() = default;
    virtual void GetSawGeneralData() = 0;
};

class PowerEstimatesPort {
public:
    virtual ~PowerEstimatesPort() = default;
    // Copies rows 0 to 3 of PowerRows and shows them with the feed-rate increase.
    virtual void GetPowerReq(std::int16_t percent) = 0;
};

// The saw of the latest hand-over, in either direction.
inline SawData TransferSaw{};
// The main window's saw as it was before the latest change that reached it (a saw taken back
// from a window, a new saw, a Remove command); only the main window writes it.
inline SawData UndoSaw{};
// The current cutting case and three feed-increase estimates; row 4 stays zero.
inline std::array<PowerRow, 5> PowerRows{};
// The main window's saw has changed since it was started new, opened or saved (-1 or 0).
// Only SetSawChanged writes it.
inline Flag16 SawChanged = kOff;

// The receivers of the saws sent back: the main window, and the tooth editor while it is open
// (for a variable-pitch editor opened from it). Windows register themselves and clear the
// registration (nullptr) when they close.
void RegisterViewer(ViewerPort* viewer);
ViewerPort* RegisteredViewer();
void RegisterToothEditor(ToothEditorPort* editor);

// The variable-pitch editor's tag names who opened it.
inline const QString kVariableTagToothShape = QStringLiteral("ToothShape");
inline const QString kVariableTagViewer = QStringLiteral("Viewer");

// Opening an editor: the saw goes to TransferSaw, then to the editor. UndoSaw is not touched.
void TransferToToothEditor(const SawData& saw, ToothEditorPort& editor);
void TransferToBoreEditor(const SawData& saw, BoreEditorPort& editor);
void TransferToPinholeEditor(const SawData& saw, PinholeEditorPort& editor);
void TransferToKeywayEditor(const SawData& saw, KeywayEditorPort& editor);
void TransferToSlotEditor(const SawData& saw, SlotEditorPort& editor);
void TransferToPowerEditor(const SawData& saw, PowerEditorPort& editor);
void TransferToGeneralEditor(const SawData& saw, GeneralEditorPort& editor);
// The same from the main window and from the tooth editor (tag "ToothShape"): the tooth
// editor's unsent edits go through TransferSaw only and never reach the undo copy. The tag
// names who the editor answers to (TransferVariableBack).
void TransferToVariableEditor(const SawData& saw, VariableEditorPort& editor, const QString& openerTag);

// Sending back: the saw goes to TransferSaw, then to the receiver. Without a registered
// receiver nothing more happens.
// True when the main window took the tooth; the tooth editor stays open otherwise.
bool TransferToothToViewer(const SawData& saw);
void TransferBoreToViewer(const SawData& saw);
void TransferPinholeToViewer(const SawData& saw);
void TransferKeywayToViewer(const SawData& saw);
void TransferSlotToViewer(const SawData& saw);
void TransferInputToViewer(const SawData& saw);
void TransferPowerToViewer(const SawData& saw);
void TransferGeneralToViewer(const SawData& saw);
// To the tooth editor when the tag is exactly "ToothShape", otherwise to the main window.
void TransferVariableBack(const SawData& saw, const QString& tag);

// PowerRows becomes five zero rows with rows 0 to 3 copied from `rows` (as many as it holds),
// then the estimates window shows them.
void TransferPowerEstimates(std::span<const PowerRow> rows, std::int16_t percent, PowerEstimatesPort& window);

// Sets the saw-changed flag; on, the window's Undo is enabled and Redo disabled; off, both
// are disabled. The one-argument form acts on the registered main window.
void SetSawChanged(bool flag, ViewerPort& window);
void SetSawChanged(bool flag);

} // namespace vantrel
