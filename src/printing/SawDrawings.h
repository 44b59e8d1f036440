// The drawing page: the whole saw reduced to fit the page with its two scale texts, and the
// teeth round the top of the saw at the print scale across the top of the same page.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"

namespace vantrel {

// Half the width, in inches, of the area the whole saw is fitted into.
inline constexpr double kFullSawHalfWidth = 6.729;
// The full-saw drawing's top edge on the page; the tooth band stays above it.
inline constexpr double kFullSawTop = 4700;

// The scale of the full-saw drawing in twips per inch of saw: the saw's width fitted to the
// drawing area, never larger than the print scale.
double FullSawScale(const EntityList& list, double printScale);

// Draws the whole list fitted to the page (its left edge an inch from the page's left, its top
// 4700 twips from the top) and prints "Tooth Shape: Scale 1/..." and "Full Saw: Scale 1/...".
void PrintSawDrawing(PrintJob& job, const EntityList& list);

// Draws the teeth round the top of the saw at the print scale: the top of the saw 1.25 inches
// of saw below the top of the page (but no higher than the page header's foot and no lower
// than 1.25 inches of paper), its centre line 4.25 inches
// of saw from the left, moved left for coarse pitches. Only whole entities that lie within the
// page's printable width and above the full-saw drawing are drawn; nothing is cut.
void PrintToothShape(PrintJob& job, const EntityList& list, double diameter, int teeth);

} // namespace vantrel
