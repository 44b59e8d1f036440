// The main window's Pinhole Editor and Keyway Editor commands.
#include "mainwindow/frmViewer.h"

#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "features/base/FeatureSets.h"
#include "platform/Platform.h"

namespace vantrel {

void frmViewer::mnuItemPinholes_Click() {
    // Unlike the keyway command, nothing about the saw is checked first; the pinhole editor opens
    // over whatever saw is current.
    OpenEditor<frmPinholeEd>(&TransferToPinholeEditor);
}

void frmViewer::mnuItemKeyways_Click() {
    // The keyway editor opens only for a bore that BoreTakesKeyways accepts; any other bore gets
    // the message below and nothing opens.
    if (!BoreTakesKeyways(CurrentSaw.Bore)) {
        ShowMessage(QStringLiteral("Saw must have a round bore to have keyways!\n"
                                   "       Use the bore editor to set the bore."),
                    QStringLiteral("Important!"), MsgIcon::Information);
        return;
    }
    OpenEditor<frmKeywayEd>(&TransferToKeywayEditor);
}

} // namespace vantrel
