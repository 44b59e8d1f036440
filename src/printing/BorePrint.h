// The bore sheet: one page with the bore's data lines at the top and the bore drawn below at
// the print scale, with the pinholes near the hub. No header.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "platform/Printer.h"

#include <span>

namespace vantrel {

// "Bore:" (12 pt bold) at line -6.7 of the sheet (y 558), then the bore's lines (12 pt) from
// line -5.5 (y 870) one line apart, in the first column: the same labels and values as the
// data sheet's bore section. No bore, an Other Bore or an unknown style print "Bore:" alone.
void PrintBoreData(PrintJob& job, const BoreData& bore);

// Draws the list at the print scale with the saw's centre 4.125 and 6.25 inches of saw from
// the page's left and top (lines, arcs and circles; nothing else).
void PrintBoreDrawing(PrintJob& job, const EntityList& list);

// The list the bore sheet draws: the bore's outline (the imported outline for an Import Bore:
// read from its file, or `importBoreEntities` when the file cannot be read) joined with the
// pinholes near the hub. Keyways are not drawn. `bore` may be rewritten as the outline
// generator does (an involute spline's corrected values).
EntityList BoreSheetList(BoreData& bore, std::span<const PinholeSet> pinholes,
                         std::span<const KeywaySet> keyways, EntityList& importBoreEntities);

// Whether the bore sheet is offered for a bore style: Import Bore, Lobe Spline, Involute Spline.
bool BoreSheetStyle(int boreStyle);

} // namespace vantrel
