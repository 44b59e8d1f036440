// The bore sheet and its drawing.
#include "printing/BorePrint.h"

#include "document/Settings.h"
#include "features/Bore.h"
#include "features/FeatureLimits.h"
#include "features/Pinholes.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintText.h"
#include "printing/SawSheet.h"

namespace vantrel {

void PrintBoreData(PrintJob& job, const BoreData& bore) {
    double line = -8;
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(true);
    line += 1.3;
    PrintDataLine(job, QStringLiteral("Bore:"), QString(), line);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    line += 0.2;
    for (const SheetValue& l : BoreDataLines(bore)) {
        line += 1;
        PrintDataLine(job, l.label, l.value, line);
    }
}

void PrintBoreDrawing(PrintJob& job, const EntityList& list) {
    const double s = Settings().PrintScale * kTwipsPerInch;
    PrintOriginX = 4.125 * s;
    PrintOriginY = 6.25 * s;
    PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, s);
    PaintEntities(list, painter);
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
