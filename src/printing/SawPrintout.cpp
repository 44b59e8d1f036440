// The main window's printout in its page order.
#include "printing/SawPrintout.h"

#include "geometry/TeethEntities.h"
#include "printing/PageHeaders.h"
#include "printing/SawDrawings.h"
#include "printing/SawSheet.h"

namespace vantrel {

namespace {

void DrawingPage(PrintJob& job, const SawData& saw, const EntityList& display) {
    EntityList teeth = NewEntityList();
    if (isOn(saw.HasTooth)) {
        SawData copy = saw;
        GenerateToothWindow(copy, teeth);
    }
    PrintSawDrawing(job, display);
    PrintToothShape(job, teeth, saw.Diameter, saw.NumTeeth);
}

// The sheet on its pages; returns the number of its last page.
std::int16_t Sheet(PrintJob& job, const SawData& saw, const QString& title, const CustomerInfo& customer,
                   int total) {
    PrintPageHeader(job, title, customer, 1, total);
    std::int16_t page = 1;
    PrintSawData(saw, job, page);
    if (page > 1)
        PrintContinuationHeader(job, title, page, total);
    return page;
}

} // namespace

bool PrintSawPages(PrintJob& job, const QString& pages, const SawData& saw, const EntityList& display,
                   const QString& title, const CustomerInfo& customer) {
    if (pages == QLatin1String("BOTH")) {
        const int total = CountSawDataPages(saw) + 1;
        int page = Sheet(job, saw, title, customer, total);
        job.newPage();
        DrawingPage(job, saw, display);
        ++page;
        PrintDrawingHeader(job, title, page, total);
        return true;
    }
    if (pages == QLatin1String("SAWINFO")) {
        Sheet(job, saw, title, customer, CountSawDataPages(saw));
        return true;
    }
    if (pages == QLatin1String("SAWDRAWING")) {
        PrintDrawingHeader(job, title, 1, 1);
        DrawingPage(job, saw, display);
        return true;
    }
    return false;
}

} // namespace vantrel
