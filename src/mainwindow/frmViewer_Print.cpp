// The main window's Print command: printer and pages chosen, then the saw data sheet, the
// drawing page or both printed as one document, with the busy animation around it.
#include "mainwindow/frmViewer.h"

#include "document/Settings.h"
#include "printing/PrintCommand.h"
#include "printing/SawPrintout.h"

#include <optional>

namespace vantrel {

void frmViewer::mnuItemPrint_Click() {
    std::optional<CommandGuard> guard;
    PrintRequest request;
    request.parent = this;
    request.choosePages = true;
    request.orientation = PageOrientation::Portrait;
    request.documentName = Settings().CurrentSawFile;
    bool busyShown = false;
    request.busy = [this, &guard, &busyShown] {
        ShowBusyAnimation();
        busyShown = true;
        guard.emplace(*this);
    };
    // No frame of the animation stays on the picture behind a message.
    request.idle = [this, &busyShown] {
        HideBusyAnimation();
        busyShown = false;
    };
    const PrintOutcome outcome = RunPrintCommand(request, [this](PrintJob& job, const QString& pages) {
        return PrintSawPages(job, pages, CurrentSaw, DisplayEntities, Settings().CurrentSawFile,
                             Settings().Customer);
    });
    if (!guard)
        return;
    // A sent printout plays the animation once more; a job that was dropped ends without it.
    if (outcome == PrintOutcome::Printed)
        ShowBusyAnimation();
    guard.reset();
    // Hiding the animation draws the saw again: once is enough. A job whose animation was
    // already taken off for a message was drawn then.
    if (outcome == PrintOutcome::Printed || busyShown)
        HideBusyAnimation();
}

} // namespace vantrel
