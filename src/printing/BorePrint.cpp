// The bore sheet and its drawing.
#include "printing/BorePrint.h"

#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/HoleRules.h"
#include "geometry/Extents.h"
#include "printing/ClippedPainter.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"

#include <vector>

namespace vantrel {

namespace {

// The gap between the data lines and the drawing below them.
constexpr double kDrawingGap = 260;

struct BoreRow {
    double line;
    QString label;
    QString value;
};

// The data lines after "Bore:", a long value going on at its value column on further lines.
std::vector<BoreRow> BoreRows(const BoreData& bore, const PageArea& area) {
    std::vector<BoreRow> rows;
    // "Bore:" at -6.7; the first line 1.2 lines below it.
    double line = -8 + 1.3 + 0.2;
    for (const SheetValue& l : BoreDataLines(bore)) {
        TextRows value(l.value);
        for (bool first = true; !value.done(); first = false) {
            line += 1;
            const SheetPlace place = SheetLinePlace(line);
            if (first)
                rows.push_back({line, l.label, value.take(area.width - SheetValueX(place, l.label))});
            else
                rows.push_back({line, QString(), value.take(area.width - place.valueX)});
        }
    }
    return rows;
}

double FootOf(const std::vector<BoreRow>& rows) {
    const double last = rows.empty() ? -8 + 1.3 : rows.back().line;
    return SheetLinePlace(last).y + PrintTextHeight(kSheetPoints);
}

} // namespace

double PrintBoreData(PrintJob& paper, const BoreData& bore) {
    SheetJob job(paper);
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(true);
    PrintDataLine(job, QStringLiteral("Bore:"), QString(), -8 + 1.3);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    const std::vector<BoreRow> rows = BoreRows(bore, job.pageArea());
    for (const BoreRow& r : rows)
        PrintDataLine(job, r.label, r.value, r.line);
    return FootOf(rows) * job.reduction();
}

double BoreDataFoot(const BoreData& bore, const PageArea& area) {
    return FootOf(BoreRows(bore, SheetArea(area))) * SheetReduction(area);
}

BoreDrawingPlace PlaceBoreDrawing(const EntityList& list, double printScale, const PageArea& area,
                                  double dataFoot) {
    BoreDrawingPlace place;
    place.scale = printScale * kTwipsPerInch;
    // The centre stays where the print scale 1 puts it: a larger scale grows the drawing
    // round it rather than moving it off the paper.
    place.originX = 4.125 * kTwipsPerInch;
    place.originY = 6.25 * kTwipsPerInch;
    const double top = dataFoot + kDrawingGap;
    place.window = {0, top, area.width, area.height};
    ViewExtents e;
    GetEntityExtents(list, e);
    if (!(e.MinX <= e.MaxX && e.MinY <= e.MaxY))
        return place; // nothing to draw
    const double s = place.scale;
    const double left = place.originX + s * e.MinX, right = place.originX + s * e.MaxX;
    const double upper = place.originY - s * e.MaxY, lower = place.originY - s * e.MinY;
    const bool wide = right - left > area.width;
    const bool tall = lower - upper > area.height - top;
    place.whole = !wide && !tall;
    place.cutSides = wide;
    place.cutFoot = tall;
    // A drawing that cannot be whole shows its top, where a spline's teeth or the keys can be
    // read at the print scale, as the drawing page shows the teeth round the top of the saw:
    // centred across the room on the middle of the drawing, its top at the top of the room.
    place.originX += wide ? area.width / 2 - (left + right) / 2 : MoveInto(left, right, 0, area.width);
    place.originY += tall ? top - upper : MoveInto(upper, lower, top, area.height);
    return place;
}

void PrintBoreDrawing(PrintJob& job, const EntityList& list, const BoreDrawingPlace& place) {
    PrintClipped(job, list, place.originX, place.originY, place.scale, place.window);
}

void PrintBoreDrawing(PrintJob& job, const EntityList& list) {
    PrintBoreDrawing(job, list, PlaceBoreDrawing(list, Settings().PrintScale, job.pageArea(), 0));
}

EntityList BoreSheetList(BoreData& bore, std::span<const PinholeSet> pinholes,
                         std::span<const KeywaySet> keyways, EntityList& importBoreEntities) {
    EntityList holes = NewEntityList();
    GenerateHubPinholes(pinholes, holes, keyways, bore.BoreDiameter, bore.MajorDiameter);
    EntityList list = NewEntityList();
    // A saw file's lobe spline of more lobes than a drawing holds is not drawn (LobeCountFault).
    if (bore.BoreStyle != LobeSpline || LobeCountFault(bore.NumLobes).isEmpty())
        GenerateBore(bore, list, false, importBoreEntities);
    // Refused when the joined list would be too long: the sheet then shows the bore alone.
    AppendEntities(list, holes);
    return list;
}

bool BoreSheetStyle(int boreStyle) {
    return boreStyle == ImportBore || boreStyle == LobeSpline || boreStyle == InvoluteSpline;
}

} // namespace vantrel
