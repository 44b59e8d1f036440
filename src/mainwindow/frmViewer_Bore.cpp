// The main window's Bore Editor command.
#include "mainwindow/frmViewer.h"

#include "editors/bore/frmBoreEd.h"

namespace vantrel {

void frmViewer::mnuItemBore_Click() {
    OpenEditor<frmBoreEd>(&TransferToBoreEditor);
}

} // namespace vantrel
