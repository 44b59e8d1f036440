// Placeholders for the commands that later parts of the program supply. Each does nothing and
// its command stays unwired (disabled) until its real handler replaces the placeholder here.
#include "mainwindow/frmViewer.h"

namespace vantrel {

void frmViewer::mnuItemBore_Click() {}

} // namespace vantrel
