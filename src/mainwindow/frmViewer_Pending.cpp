// Placeholders for the commands that later parts of the program supply. Each does nothing and
// its command stays unwired (disabled) until its real handler replaces the placeholder here.
#include "mainwindow/frmViewer.h"

namespace vantrel {

void frmViewer::mnuItemStepByStep_Click() {}
void frmViewer::mnuItemPrint_Click() {}
void frmViewer::mnuItemToothShape_Click() {}
void frmViewer::mnuItemBore_Click() {}
void frmViewer::mnuItemPinholes_Click() {}
void frmViewer::mnuItemKeyways_Click() {}
void frmViewer::mnuItemSlots_Click() {}

} // namespace vantrel
