// One variable-pitch section printed at the print scale on landscape pages: on one page when it
// fits, otherwise cut into pieces on as many pages as it needs (SectionLayout.h). Every join
// between two pages carries a dotted join line, a number (12 pt) and an arrowhead on both pages,
// and the earlier page the printed note on trimming and matching the ends, so that the pages can
// be put together into one drawing: trimmed at the join and laid on the next page with the
// arrowheads together, each piece goes on into the next.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"
#include "printing/SectionLayout.h"

#include <QImage>

namespace vantrel {

// Writes every arc's start and end points (rounded to the decimal places) into X1, Y1 and X4,
// Y4; other entities are left alone.
void SetArcEndPoints(EntityList& list);

// The note printed beside a join: two lines turned to read upwards, black on white; 885 x 11805
// twips, drawn at four times 96 dots an inch.
QImage MatchPicture();
// Paints the note at half its size, its right edge 100 twips plus half its width left of x,
// its top 3000 twips down; on a page too low for that, all of it reduced to end at the page's
// foot.
void PrintMatchPicture(PrintJob& job, double x);

enum class SectionPrint {
    Printed,  // the section was drawn on its pages
    Declined, // the user did not want the pages it takes; nothing was drawn
    Empty,    // there was nothing to draw
};

// Prints the section of the list on the job (landscape pages) at the print scale as
// LayOutSection lays it out, cut at the clip line and at the edges of the printable area. For two
// or more pages, or a section that cannot be printed whole on this paper, it first asks whether
// to go on ("Variable Pitch Printout."), naming in the latter case the largest print scale that
// prints it whole; anything but Yes draws nothing. The list is not changed.
SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& list);

} // namespace vantrel
