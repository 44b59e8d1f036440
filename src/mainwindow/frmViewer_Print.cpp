// The main window's Print command: printer and pages chosen, then the saw data sheet, the
// drawing page or both printed as one document, with the busy animation around it.
#include "mainwindow/frmViewer.h"

#include "document/Settings.h"
#include "printing/PrintCommand.h"
#include "printing/SawPrintout.h"

#include <optional>

namespace vantrel {

void frmViewer::WirePrintCommand() {
    setCommandWired(action(QStringLiteral("mnuItemPrint")));
}

void frmViewer::mnuItemPrint_Click() {
    std::optional<CommandGuard> guard;
    PrintRequest request;
    request.parent = this;
    request.choosePages = true;
    request.orientation = PageOrientation::Portrait;
    request.documentName = Settings().CurrentSawFile;
    request.busy = [this, &guard] {
        ShowBusyAnimation();
        guard.emplace(*this);
    };
    RunPrintCommand(request, [this](PrintJob& job, const QString& pages) {
        return PrintSawPages(job, pages, CurrentSaw, DisplayEntities, Settings().CurrentSawFile,
                             Settings().Customer);
    });
    if (!guard)
        return;
    ShowBusyAnimation();
    guard.reset();
    // Hiding the animation draws the saw again: once is enough.
    HideBusyAnimation();
}

} // namespace vantrel
