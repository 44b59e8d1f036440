// The main window's Tooth Shape Editor command.
#include "mainwindow/frmViewer.h"

#include "editors/tooth/frmToothEd.h"

namespace vantrel {

void frmViewer::mnuItemToothShape_Click() {
    OpenEditor<frmToothEd>(&TransferToToothEditor);
}

} // namespace vantrel
