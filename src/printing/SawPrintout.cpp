// The main window's printout in its page order.
#include "printing/SawPrintout.h"

#include "geometry/TeethEntities.h"
#include "printing/PageHeaders.h"
#include "printing/PrintCommand.h"
#include "printing/SawDrawings.h"
#include "printing/SawSheet.h"

namespace vantrel {

namespace {

// The teeth round the top of the saw and where they go on the drawing page.
struct DrawingTeeth {
    EntityList list = NewEntityList();
    ToothBand band;
};

DrawingTeeth LayOutDrawingTeeth(const SawData& saw, const PageArea& area) {
    DrawingTeeth t;
    std::vector<ToothEntityRange> teeth;
    if (isOn(saw.HasTooth)) {
        SawData copy = saw;
        GenerateToothWindow(copy, t.list, &teeth);
    }
    t.band = LayOutToothBand(t.list, teeth, saw.Diameter, saw.NumTeeth, Settings().PrintScale, area);
    return t;
}

void DrawingPage(PrintJob& job, const DrawingTeeth& teeth, const EntityList& display) {
    PrintSawDrawing(job, display);
    PrintToothShape(job, teeth.list, teeth.band);
}

// The sheet on its pages; returns the number of its last page. Every later page carries the
// continuation header.
std::int16_t Sheet(PrintJob& job, const SawData& saw, const QString& title, const CustomerInfo& customer,
                   int total) {
    PrintPageHeader(job, title, customer, 1, total);
    std::int16_t page = 1;
    PrintSawData(saw, job, page, [&](int left) {
        if (left > 1)
            PrintContinuationHeader(job, title, left, total);
    });
    if (page > 1)
        PrintContinuationHeader(job, title, page, total);
    return page;
}

} // namespace

bool PrintSawPages(PrintJob& job, const QString& pages, const SawData& saw, const EntityList& display,
                   const QString& title, const CustomerInfo& customer) {
    const bool both = pages == QLatin1String("BOTH");
    const bool drawing = both || pages == QLatin1String("SAWDRAWING");
    if (!drawing && pages != QLatin1String("SAWINFO"))
        return false;
    const PageArea area = job.pageArea();
    DrawingTeeth teeth;
    if (drawing) {
        // Asked before anything is drawn, so that No leaves nothing behind.
        teeth = LayOutDrawingTeeth(saw, area);
        if (!teeth.band.whole &&
            !AskDuringPrint(
                QStringLiteral("A whole tooth does not fit on the drawing page at this print scale.\r\n"
                               "Do you wish to continue!"),
                QStringLiteral("Saw Drawing")))
            throw PrintDeclined{};
    }
    if (both) {
        const int total = CountSawDataPages(saw, area) + 1;
        int page = Sheet(job, saw, title, customer, total);
        job.newPage();
        DrawingPage(job, teeth, display);
        ++page;
        PrintDrawingHeader(job, title, page, total);
        return true;
    }
    if (!drawing) {
        Sheet(job, saw, title, customer, CountSawDataPages(saw, area));
        return true;
    }
    PrintDrawingHeader(job, title, 1, 1);
    DrawingPage(job, teeth, display);
    return true;
}

} // namespace vantrel
