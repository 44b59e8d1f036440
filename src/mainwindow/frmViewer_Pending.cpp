// Placeholders for the commands that later parts of the program supply. Each does nothing and
// its command stays unwired (disabled) until its real handler replaces the placeholder here.
#include "mainwindow/frmViewer.h"

namespace vantrel {

void frmViewer::mnuItemStepByStep_Click() {}
void frmViewer::mnuItemNewTabbed_Click() {}
void frmViewer::mnuItemOpen_Click() {}
void frmViewer::mnuItemSave_Click() {}
void frmViewer::mnuItemSaveAs_Click() {}
void frmViewer::mnuItemPrint_Click() {}
void frmViewer::mnuItemExport_Click() {}
void frmViewer::mnuItemFeedsSpeeds_Click() {}
void frmViewer::mnuItemUndo_Click() {}
void frmViewer::mnuItemRedo_Click() {}
void frmViewer::mnuItemClearGeneral_Click() {}
void frmViewer::mnuItemClearTeeth_Click() {}
void frmViewer::mnuItemClearBore_Click() {}
void frmViewer::mnuItemClearPinholes_Click() {}
void frmViewer::mnuItemClearKeyways_Click() {}
void frmViewer::mnuItemClearSlots_Click() {}
void frmViewer::mnuItemGeneral_Click() {}
void frmViewer::mnuItemToothShape_Click() {}
void frmViewer::mnuItemBore_Click() {}
void frmViewer::mnuItemPinholes_Click() {}
void frmViewer::mnuItemKeyways_Click() {}
void frmViewer::mnuItemSlots_Click() {}
void frmViewer::mnuItemPower_Click() {}
void frmViewer::mnuItemVariable_Click() {}
void frmViewer::mnuItemOptions_Click() {}
void frmViewer::mnuItemContents_Click() {}
void frmViewer::mnuItemSearch_Click() {}
void frmViewer::mnuItemTech_Click() {}
void frmViewer::mnuItemOnlineHelp_Click() {}
void frmViewer::mnuRecentFiles_Click(int) {}

// Until Save As exists nothing can be saved, so a command that asked to save stops.
bool frmViewer::SaveSawAs() {
    return false;
}

void frmViewer::AddMenuFile(const QString&, const QString&) {}

// The tabbed input dialog comes later; until then start-up goes straight to the blank saw.
void frmViewer::StartInputData() {}

// Taking back what an editor sends comes with the file commands; until then nothing is taken
// and the tooth is refused, so an editor stays open rather than losing its work.
bool frmViewer::SetToothInfo() {
    return false;
}
void frmViewer::SetBoreInfo() {}
void frmViewer::SetPinholeInfo() {}
void frmViewer::SetKeywayInfo() {}
void frmViewer::SetVariableInfo() {}
void frmViewer::SetSlotInfo() {}
void frmViewer::SetInputInfo() {}
void frmViewer::SetPowerInfo() {}
void frmViewer::SetGeneralInfo() {}

} // namespace vantrel
