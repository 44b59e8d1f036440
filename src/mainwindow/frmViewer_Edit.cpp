// The main window's saw editing: taking back what the editors and input dialogs send, removing
// one section of the saw, and the one level of undo and redo.
//
// The undo copy is taken when a change reaches the saw, never when a window opens: a cancelled
// editor, a refused send or a cancelled new saw leaves the saw and Undo as they were, and Undo
// always takes back the last change that reached the saw.
#include "mainwindow/frmViewer.h"

#include "document/EntryRules.h"
#include "document/Handover.h"
#include "document/SawFile.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreFields.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/ToothCut.h"
#include "mainwindow/Services.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/StepByStep.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace vantrel {

namespace {

QAction* Item(const frmViewer& w, const char* name) { return w.action(QString::fromLatin1(name)); }

} // namespace

void frmViewer::DisableEditCommands() {
    for (const char* name : {"mnuItemUndo", "mnuItemRedo", "mnuItemClearGeneral", "mnuItemClearTeeth",
                             "mnuItemClearBore", "mnuItemClearPinholes", "mnuItemClearKeyways",
                             "mnuItemClearSlots"}) {
        // Their state comes from the saw: all start disabled.
        Item(*this, name)->setEnabled(false);
    }
    // The toolbar's Undo and Redo show their menu items' state: one state for both.
    for (const char* key : {"tlbUndo", "tlbRedo"})
        if (QAction* b = action(QString::fromLatin1(key)))
            b->setEnabled(false);
}

void frmViewer::FitView(const ViewExtents* extents) {
    if (Settings().OpenZoomAll && extents)
        ViewAll(*extents);
    else if (Settings().OpenZoomAll)
        ViewAll();
    else
        ViewFullScale();
}

// The end of every member that takes a saw back and changes the drawing.
void frmViewer::TakeBackTail(bool newZoomBase) {
    if (newZoomBase)
        ZoomBase = ComputeZoomBase();
    UpdateSawDisplayData();
    ScrollGuard = true;
    FitView();
    SaveViewState();
    DrawViewer();
    ScrollGuard = false;
    SetSawChanged(true);
}

// ---------------------------------------------------------------------------------------------
// Taking back editor results

void frmViewer::KeepForUndo() {
    const AppSettings& cfg = Settings();
    UndoSaw = CurrentSaw;
    UndoWith.File = cfg.CurrentSawFile;
    UndoWith.Dir = cfg.CurrentSawDir;
    UndoWith.Changed = sawChanged();
    UndoWith.ImportBore = importBoreAtOpening_ ? *importBoreAtOpening_ : ImportBoreEntities;
}

void frmViewer::TakeTransferSaw() {
    KeepForUndo();
    CurrentSaw = TransferSaw;
}

bool frmViewer::SetToothInfo() {
    // The one rule of a tooth that can be cut; its reason is the refusal.
    const QString refusal = ToothCutFault(TransferSaw);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal, ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    TakeTransferSaw();
    Item(*this, "mnuItemClearTeeth")->setEnabled(true);
    RebuildAfterToothChange();
    TakeBackTail(true);
    return true;
}

void frmViewer::SetVariableInfo() {
    TakeTransferSaw();
    RebuildAfterToothChange();
    TakeBackTail(true);
}

void frmViewer::SetBoreInfo() {
    TakeTransferSaw();
    SawData& s = CurrentSaw;
    BoreData& b = s.Bore;
    if (isOn(s.HasKeyways) && !BoreTakesKeyways(b)) {
        Item(*this, "mnuItemClearKeyways")->setEnabled(false);
        ResetKeywayInput(s);
        for (int i = 0; i < 3; ++i)
            s.KeywaySet[static_cast<std::size_t>(i)].Reserved1 = 0;
    }
    auto setBore = [&](bool has) {
        s.HasBore = has ? kOn : kOff;
        Item(*this, "mnuItemClearBore")->setEnabled(has);
    };
    const bool has = BoreIsComplete(b);
    switch (b.BoreStyle) {
    case RoundBore:
        ImportBoreEntities = NewEntityList();
        setBore(has);
        s.General.OtherBoreText = "";
        b.BoreFile = "";
        break;
    case ImportBore:
        if (!has)
            ImportBoreEntities = NewEntityList();
        setBore(has);
        s.General.OtherBoreText = "";
        break;
    case LobeSpline:
        ImportBoreEntities = NewEntityList();
        setBore(has);
        s.General.OtherBoreText = "";
        b.BoreFile = "";
        break;
    case OtherBore:
        ImportBoreEntities = NewEntityList();
        setBore(has);
        b.BoreFile = "";
        break;
    case InvoluteSpline:
        ImportBoreEntities = NewEntityList();
        setBore(has);
        s.General.OtherBoreText = "";
        b.BoreFile = "";
        break;
    default:
        // No bore: the saw must not claim one.
        ImportBoreEntities = NewEntityList();
        setBore(has);
        break;
    }
    RebuildAfterBoreChange();
    TakeBackTail(false);
}

void frmViewer::SetPinholeInfo() {
    TakeTransferSaw();
    SawData& s = CurrentSaw;
    // The same count as the pinhole editor keeps; the saw has pinholes when a set is drawn.
    s.PinholeSet[0].Sets = PinholeSetsInUse(s.PinholeSet);
    const bool has = !DrawnPinholeSets(s.PinholeSet).empty();
    s.HasPinholes = has ? kOn : kOff;
    Item(*this, "mnuItemClearPinholes")->setEnabled(has);
    RebuildAfterPinholeChange();
    TakeBackTail(true);
}

void frmViewer::SetKeywayInfo() {
    TakeTransferSaw();
    SawData& s = CurrentSaw;
    if (KeywaySetComplete(s.KeywaySet[0])) {
        s.HasKeyways = kOn;
        Item(*this, "mnuItemClearKeyways")->setEnabled(true);
        s.KeywaySet[0].Sets = KeywaySetComplete(s.KeywaySet[1]) ? 2 : 1;
    } else {
        s.HasKeyways = kOff;
        Item(*this, "mnuItemClearKeyways")->setEnabled(false);
    }
    RebuildAfterBoreChange();
    TakeBackTail(false);
}

void frmViewer::SetSlotInfo() {
    TakeTransferSaw();
    FlagSlotsToSend(CurrentSaw);
    Item(*this, "mnuItemClearSlots")->setEnabled(isOn(CurrentSaw.HasSlots));
    // Slots clip the teeth, so the teeth are rebuilt with them.
    RebuildAfterToothChange();
    TakeBackTail(false);
}

void frmViewer::SetGeneralInfo() {
    TakeTransferSaw();
    Item(*this, "mnuItemClearGeneral")->setEnabled(isOn(CurrentSaw.HasGeneral));
    UpdateSawDisplayData();
    SetSawChanged(true);
}

void frmViewer::SetPowerInfo() {
    TakeTransferSaw();
    CurrentSaw.HasPower = CurrentSaw.General.HorsePower > 0 ? kOn : kOff;
    UpdateSawDisplayData();
    ScrollGuard = true;
    SaveViewState();
    ScrollGuard = false;
    SetSawChanged(true);
}

// The tabbed dialog always enters a new saw.
void frmViewer::SetInputInfo() {
    TakeNewSaw(TransferSaw);
}

// ---------------------------------------------------------------------------------------------
// Removing sections

void frmViewer::RemoveGeneralData() {
    SetSawChanged(true);
    SawData& s = CurrentSaw;
    SawGeneralData& g = s.General;
    s.HasGeneral = kOff;
    g.TipSize = 0;
    g.TipType = 0;
    g.PlateThickness = 0;
    g.TipKerf = 0;
    g.FaceBevel = 0;
    g.FaceAlternating = "";
    g.TopBevel = 0;
    g.TopAlternating = "";
    g.Tension = 0;
    g.TypeOfSaw = "";
    g.NumberOfSaws = 0;
    g.GeneralText = "";
}

void frmViewer::RemoveToothData() {
    SetSawChanged(true);
    SawData& s = CurrentSaw;
    // Beyond what a cancelled input empties: the computed values, the multi-radius gullet and
    // the variable pitch.
    ResetToothInput(s);
    s.TotalGulletArea = 0;
    s.Bite = 0;
    s.AreaBelowTipActual = 0;
    s.MinimumDepth = 0;
    s.Gullet1stRadius = 0;
    s.Gullet2ndRadius = 0;
    s.Gullet3rdRadius = 0;
    s.GulletWidth = 0;
    SawGeneralData& g = s.General;
    g.VariablePitch = 0;
    g.VariableDepth = 0;
    g.TeethPerSegment = 0;
    g.SegmentAngle.fill(0);
    g.SegmentDepth.fill(0);
}

void frmViewer::RemoveBoreData() {
    SetSawChanged(true);
    SawData& s = CurrentSaw;
    // Every bore value (beyond what a cancelled input empties: the rounded top, tooth thickness
    // and manufacturer too) and the other-bore text.
    s.HasBore = kOff;
    ClearBore(s.Bore, BoreClearing::Whole);
    s.General.OtherBoreText = "";
}

void frmViewer::RemovePinholeData() {
    SetSawChanged(true);
    ResetPinholeInput(CurrentSaw);
}

void frmViewer::RemoveKeywayData() {
    SetSawChanged(true);
    ResetKeywayInput(CurrentSaw);
}

// The refit of a Remove command: the new zoom base and the view fitted, without holding the
// scroll guard, so each changed scroll value is recorded and drawn as a scroll would be.
void frmViewer::RefitAfterRemove() {
    ZoomBase = ComputeZoomBase();
    FitView();
}

void frmViewer::mnuItemClearGeneral_Click() {
    KeepForUndo();
    RemoveGeneralData();
    UpdateSawDisplayData();
    Item(*this, "mnuItemClearGeneral")->setEnabled(false);
}

void frmViewer::mnuItemClearTeeth_Click() {
    KeepForUndo();
    RemoveToothData();
    RemoveSlotData();
    RebuildAfterToothChange();
    UpdateSawDisplayData();
    RefitAfterRemove();
    DrawViewer();
    Item(*this, "mnuItemClearTeeth")->setEnabled(false);
    Item(*this, "mnuItemClearSlots")->setEnabled(false);
}

void frmViewer::mnuItemClearBore_Click() {
    KeepForUndo();
    RemoveBoreData();
    RebuildAfterBoreChange();
    UpdateSawDisplayData();
    if (!isOn(CurrentSaw.HasTooth))
        RefitAfterRemove();
    DrawViewer();
    Item(*this, "mnuItemClearBore")->setEnabled(false);
}

void frmViewer::mnuItemClearPinholes_Click() {
    KeepForUndo();
    RemovePinholeData();
    RebuildAfterPinholeChange();
    UpdateSawDisplayData();
    if (!isOn(CurrentSaw.HasTooth))
        RefitAfterRemove();
    DrawViewer();
    Item(*this, "mnuItemClearPinholes")->setEnabled(false);
}

void frmViewer::mnuItemClearKeyways_Click() {
    KeepForUndo();
    RemoveKeywayData();
    RebuildAfterBoreChange();
    UpdateSawDisplayData();
    if (!isOn(CurrentSaw.HasTooth))
        RefitAfterRemove();
    DrawViewer();
    Item(*this, "mnuItemClearKeyways")->setEnabled(false);
}

void frmViewer::mnuItemClearSlots_Click() {
    KeepForUndo();
    RemoveSlotData();
    RebuildAllEntities();
    UpdateSawDisplayData();
    DrawViewer();
    Item(*this, "mnuItemClearSlots")->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Undo and redo

// Swaps the saw and its companions (name, folder, changed flag, imported outline) with the undo
// copy and shows it. `refitWithTeeth` tells which restored saws are refitted: Undo refits a saw
// with teeth, Redo one without. The caller sets the Undo and Redo items.
void frmViewer::SwapWithUndoSaw(bool refitWithTeeth) {
    AppSettings& cfg = Settings();
    std::swap(CurrentSaw, UndoSaw);
    std::swap(cfg.CurrentSawFile, UndoWith.File);
    std::swap(cfg.CurrentSawDir, UndoWith.Dir);
    std::swap(ImportBoreEntities, UndoWith.ImportBore);
    const bool changed = std::exchange(UndoWith.Changed, sawChanged());
    SetCaption();
    RebuildAllEntities();
    UpdateSawDisplayData();
    if (isOn(CurrentSaw.HasTooth) == refitWithTeeth) {
        ZoomBase = ComputeZoomBase();
        FitView();
    }
    DrawViewer();
    // All six: the General Information item follows the restored saw as the others do.
    UpdateAllRemoveMenus();
    // After the rebuild, which may mark the saw changed on its own.
    SetSawChanged(changed);
}

void frmViewer::mnuItemUndo_Click() {
    // The toolbar button runs this even while the menu item is disabled.
    if (!UndoAvailable)
        return;
    SwapWithUndoSaw(true);
    SetUndoRedoEnabled(false, true);
}

void frmViewer::mnuItemRedo_Click() {
    if (!RedoAvailable)
        return;
    SwapWithUndoSaw(false);
    SetUndoRedoEnabled(true, false);
}

} // namespace vantrel
