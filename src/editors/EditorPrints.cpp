// The editors' print commands around the print jobs.
#include "editors/EditorPrints.h"

#include "document/Settings.h"
#include "editors/EditorFrame.h"
#include "platform/Platform.h"
#include "printing/BorePrint.h"
#include "printing/EditorPrints.h"

namespace vantrel {

namespace {

// Runs an editor's print with the editor's send animation and lock around the job.
PrintOutcome RunEditorPrint(EditorFrame& editor, PrintRequest request, const PrintDrawing& draw,
                            const std::function<void()>& redraw) {
    // Stays empty until the job calls `busy`; if it never does, the editor is never locked and
    // neither the closing animation nor the redraw runs.
    std::optional<EditorLock> lock;
    request.parent = &editor;
    request.documentName = Settings().CurrentSawFile;
    // The callback captures `lock` and `editor` by reference, so it may only be called while this
    // function is still running.
    request.busy = [&editor, &lock] {
        editor.SendSawAnimation();
        lock.emplace(editor);
    };
    // The drawing callback and the request, now carrying the editor as parent and the current saw
    // file as document name, go to the shared print command.
    const PrintOutcome outcome = RunPrintCommand(request, draw);
    // The closing animation plays while the editor is still locked; the lock is released before
    // `redraw`, so the redraw sees an unlocked editor.
    if (lock) {
        editor.SendSawAnimation();
        lock.reset();
        if (redraw)
            redraw();
    }
    return outcome;
}

} // namespace

PrintOutcome PrintToothShapeCommand(EditorFrame& editor, const SawData& saw,
                                    const std::function<void()>& redraw) {
    PrintRequest request;
    // A variable-pitch saw prints on landscape pages; every other saw prints on a portrait page.
    request.orientation =
        isOn(saw.General.VariablePitch) ? PageOrientation::Landscape : PageOrientation::Portrait;
    return RunEditorPrint(
        editor, request, [&saw](PrintJob& job, const QString&) { return PrintToothShapeJob(job, saw); },
        redraw);
}

std::optional<PrintOutcome> PrintBoreCommand(EditorFrame& editor, const BoreData& bore,
                                             std::span<const PinholeSet> pinholes,
                                             std::span<const KeywaySet> keyways,
                                             const EntityList& importBoreEntities,
                                             const std::function<void()>& redraw) {
    // For an unsupported style the message is shown and nullopt is returned, before any request is
    // built or print dialog opened.
    if (!BoreSheetStyle(bore.BoreStyle)) {
        ShowMessage(QStringLiteral("Available for only Lobe Spline, \nInvolute Spline, and Imported Bore"),
                    QStringLiteral("Print Bore!"));
        return std::nullopt;
    }
    PrintRequest request;
    request.orientation = PageOrientation::Portrait;
    return RunEditorPrint(
        editor, request,
        [&](PrintJob& job, const QString&) {
            // The lambda holds references to the caller's bore, spans and entity list, and ignores
            // its QString argument.
            return PrintBoreSheetJob(job, bore, pinholes, keyways, importBoreEntities);
        },
        redraw);
}

} // namespace vantrel
