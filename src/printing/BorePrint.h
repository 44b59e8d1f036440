// The bore sheet: one page with the bore's data lines at the top and the bore drawn below at
// the print scale, with the pinholes near the hub. No header.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "platform/Printer.h"
#include "printing/ClippedPainter.h"

#include <span>

namespace vantrel {

// "Bore:" (12 pt bold) at line -6.7 of the sheet (y 558), then the bore's lines (12 pt) from
// line -5.5 (y 870) one line apart, in the first column: the same labels and values as the
// data sheet's bore section. No bore, an Other Bore or an unknown style print "Bore:" alone.
// A value too long for the page goes on at its value column on the next lines, each a line of
// its own. On paper narrower than the sheet's layout the lines are reduced to its width
// (SheetJob). Returns the y below the last line, in twips of the paper.
double PrintBoreData(PrintJob& job, const BoreData& bore);
// The y below the last line PrintBoreData prints on paper of `area`, without printing.
double BoreDataFoot(const BoreData& bore, const PageArea& area);

// Where the bore drawing goes on its page.
struct BoreDrawingPlace {
    double scale = 0;   // twips per inch of saw: the print scale
    double originX = 0; // where the saw's centre lands, in twips
    double originY = 0;
    PageWindow window;     // the room below the data lines: what reaches out of it is cut at its edges
    bool whole = true;     // the whole drawing lies within the window
    bool cutSides = false; // wider than the window: its sides are cut off
    bool cutFoot = false;  // taller than the window: its foot is cut off
};

// The saw's centre 4.125 and 6.25 inches of paper from the page's left and top, whatever the
// print scale, moved as little as it takes for the drawing to lie whole on the printable area
// below `dataFoot`. A drawing larger than that room at the print scale is not `whole` and
// shows its top: wider than the room, it is centred across it and its sides are cut off;
// taller, its top stands at the top of the room and the rest is cut at the room's foot.
BoreDrawingPlace PlaceBoreDrawing(const EntityList& list, double printScale, const PageArea& area,
                                  double dataFoot);

// Draws the list (lines, arcs and circles; nothing else) at its place, cut at the edges of
// its window.
void PrintBoreDrawing(PrintJob& job, const EntityList& list, const BoreDrawingPlace& place);
// The same placed below no data lines.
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
