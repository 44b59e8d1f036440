// The drawing page: the whole saw reduced to fit the page with its two scale texts, and the
// teeth round the top of the saw at the print scale across the top of the same page.
#pragma once

#include "document/EntityList.h"
#include "geometry/TeethEntities.h"
#include "platform/Printer.h"
#include "printing/ClippedPainter.h"

#include <vector>

namespace vantrel {

// Half the width, in inches, of the area the whole saw is fitted into.
inline constexpr double kFullSawHalfWidth = 6.729;
// The full-saw drawing's top edge on the page; the tooth band stays above it.
inline constexpr double kFullSawTop = 4700;

// The scale of the full-saw drawing in twips per inch of saw: the saw's width fitted to the
// drawing area, never larger than the print scale, and small enough that the drawing stays
// on the printable area of `area` (an inch from its left, 4700 twips from its top).
double FullSawScale(const EntityList& list, double printScale, const PageArea& area);

// Draws the whole list fitted to the page (its left edge an inch from the page's left, its top
// 4700 twips from the top) and prints "Tooth Shape: Scale 1/..." (the print scale) and "Full
// Saw: Scale 1/..." (the fitted scale); the tooth shape's ratio has a zero before the point
// below 1 (RatioText), the full saw's is written plain, without it ("1/.666"). The two texts
// stand below the saw's left, moved left, or else below the saw, as far as it takes to keep
// them clear of the drawing.
void PrintSawDrawing(PrintJob& job, const EntityList& list);

// Where the teeth round the top of the saw go on the drawing page: a band across the printable
// width between the page header and the full saw, the teeth at the print scale.
struct ToothBand {
    double scale = 0;   // twips per inch of saw: the print scale
    double originX = 0; // where the saw's centre lands, in twips
    double originY = 0;
    PageWindow window; // the band; what reaches out of it is cut at its edges
    bool whole = true; // a whole tooth, gullet included, lies within the band
};

// Lays out the band. The saw's centre line stands 4.25 inches of saw from the left (moved left
// for coarse pitches), the top of the saw 1.25 inches of saw down (but no higher than the page
// header's foot and no lower than 1.25 inches of paper). When `teeth` names the list's teeth,
// the band is moved as little as it takes for one whole tooth to lie within it (the tooth
// that needs the least move, the one nearest the top on a tie); when none fits at the print
// scale, `whole` is false and the tooth nearest the top is centred across the band.
ToothBand LayOutToothBand(const EntityList& list, const std::vector<ToothEntityRange>& teeth, double diameter,
                          int toothCount, double printScale, const PageArea& area);

// Draws the list in the band, cut exactly at the band's edges.
void PrintToothShape(PrintJob& job, const EntityList& list, const ToothBand& band);
// The same for a list whose teeth are not known: the band is not moved for them.
void PrintToothShape(PrintJob& job, const EntityList& list, double diameter, int teeth);

} // namespace vantrel
