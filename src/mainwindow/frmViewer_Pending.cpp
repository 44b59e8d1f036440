// Placeholders for the commands that later parts of the program supply. Each does nothing and
// its command stays unwired (disabled) until its real handler replaces the placeholder here.
#include "mainwindow/frmViewer.h"

namespace vantrel {

// The tabbed input dialog comes later; until then start-up goes straight to the blank saw.
void frmViewer::StartInputData() {}

} // namespace vantrel
