// The print jobs of the editors and the print commands of the variable-pitch and power windows.
#include "printing/EditorPrints.h"

#include "document/Settings.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "geometry/TeethEntities.h"
#include "platform/Platform.h"
#include "power/PowerTable.h"
#include "printing/BorePrint.h"
#include "printing/PowerSheet.h"
#include "printing/ToothShapePrint.h"
#include "printing/VariablePitchPrint.h"

namespace vantrel {

namespace {

// The segment of the saw on the job's landscape pages; declining the pages drops the job.
bool PrintSegment(PrintJob& job, SawData saw) {
    EntityList list = NewEntityList();
    GenerateToothWindow(saw, list);
    switch (PrintVariablePitch(job, list)) {
    case SectionPrint::Printed:
        return true;
    case SectionPrint::Declined:
        throw PrintDeclined{};
    case SectionPrint::Empty:
        break;
    }
    return false;
}

// The question before a bore drawing that the paper cuts: it names what the page will show.
QString BoreCutQuestion(const BoreDrawingPlace& place) {
    QString told;
    if (place.cutSides && place.cutFoot)
        told = QStringLiteral("The bore drawing is larger than the paper at this print scale.\r\n"
                              "Only the top of the bore will be printed, and its sides are cut off.");
    else if (place.cutSides)
        told = QStringLiteral("The bore drawing is wider than the paper at this print scale.\r\n"
                              "Only the middle of the bore will be printed; its sides are cut off.");
    else
        told = QStringLiteral("The bore drawing is larger than the paper at this print scale.\r\n"
                              "Only the top of the bore will be printed.");
    return told + QStringLiteral("\r\nDo you wish to continue!");
}

} // namespace

bool PrintToothShapeJob(PrintJob& job, const SawData& saw) {
    if (isOn(saw.General.VariablePitch))
        return PrintSegment(job, saw);
    SawData copy = saw;
    EntityList list = NewEntityList();
    GenerateTeeth(copy, list, false);
    if (EntityCount(list) == 0)
        return false;
    // The slots only of a saw whose slot section is on, as the main window draws them.
    if (isOn(copy.HasSlots)) {
        EntityList slotList = NewEntityList();
        GenerateSlots(copy, slotList);
        // Refused when the joined list would be too long: the teeth then print alone.
        AppendEntities(list, slotList);
    }
    QImage canvas = NewToothShapeCanvas();
    DrawToothShapePicture(canvas, list);
    PrintToothShapePicture(job, canvas);
    return true;
}

PrintOutcome PrintSegmentCommand(QWidget* parent, const SawData& saw) {
    PrintRequest request;
    request.parent = parent;
    request.orientation = PageOrientation::Landscape;
    request.documentName = Settings().CurrentSawFile;
    return RunPrintCommand(request, [&saw](PrintJob& job, const QString&) { return PrintSegment(job, saw); });
}

bool PrintBoreSheetJob(PrintJob& job, const BoreData& bore, std::span<const PinholeSet> pinholes,
                       std::span<const KeywaySet> keyways, const EntityList& importBoreEntities) {
    // The outline generator may rewrite the bore and the imported outline: the caller's own
    // stay as they are.
    BoreData working = bore;
    EntityList imported = importBoreEntities;
    const EntityList list = BoreSheetList(working, pinholes, keyways, imported);
    const PageArea area = job.pageArea();
    const BoreDrawingPlace place =
        PlaceBoreDrawing(list, Settings().PrintScale, area, BoreDataFoot(working, area));
    // Asked before anything is drawn, so that No leaves nothing behind.
    if (!place.whole && !AskDuringPrint(BoreCutQuestion(place), QStringLiteral("Print Bore!")))
        throw PrintDeclined{};
    PrintBoreData(job, working);
    PrintBoreDrawing(job, list, place);
    return true;
}

PrintOutcome PrintPowerCommand(QWidget* parent, std::span<const PowerRow> rows, std::int16_t percent) {
    PrintRequest request;
    request.parent = parent;
    request.orientation = PageOrientation::Portrait;
    request.documentName = Settings().CurrentSawFile;
    return RunPrintCommand(request, [&](PrintJob& job, const QString&) {
        const auto header = [&job] { PrintPowerHeader(job, Settings().CurrentSawFile); };
        PrintPowerEstimates(job, rows, percent, header);
        header();
        return true;
    });
}

PrintOutcome PrintPowerResultsCommand(QWidget* parent, const SawData& saw, double percent,
                                      std::int16_t shown) {
    PrintRequest request;
    request.parent = parent;
    request.orientation = PageOrientation::Portrait;
    request.documentName = Settings().CurrentSawFile;
    return RunPrintCommand(request, [&](PrintJob& job, const QString&) {
        PowerTable table;
        if (!BuildPowerTable(saw, table, percent))
            return false;
        const auto header = [&job] { PrintPowerHeader(job, Settings().CurrentSawFile); };
        PrintPowerEstimates(job, table, shown, header);
        header();
        return true;
    });
}

} // namespace vantrel
