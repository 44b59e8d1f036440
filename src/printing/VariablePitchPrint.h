// One variable-pitch section printed at the print scale on landscape pages: on one page when it
// fits, otherwise cut into pieces on as many pages as it needs, each whole on its paper. Every
// join between two pages carries a dotted join line, a number (12 pt, clear of the arrowhead's
// lines at every print scale) and an arrowhead on both pages, and the earlier page the printed
// note on trimming and matching the ends, so that the pages can be put together into one
// drawing: trimmed at the join and laid on the next page with the arrowheads together, each
// piece goes on into the next.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"

#include <QImage>

#include <vector>

namespace vantrel {

// One page's piece of a section.
struct SectionPiece {
    double from = 0;    // its left end in drawing inches across: a join, or the section's left end
    double to = 0;      // its right end: a join, or the section's right end
    double left = 0;    // its left join (or end) on the page, in twips across
    double right = 0;   // its right join (or end)
    double originX = 0; // where the drawing's x = 0 lands on the page
    double originY = 0; // where the drawing's y = 0 lands on the page
};

// Where a section lies on its pages, in twips of the printable area.
struct SectionLayout {
    int pages = 0;       // 0: the list holds no line or arc, nothing to print
    double scale = 0;    // twips of paper per inch of the drawing (the print scale)
    double clip = 0;     // an inch short of the printable width: nothing is drawn right of it
    double markUnit = 0; // the inch of the join marks: the print scale's, less where the page is too low
    double height = 0;   // the printable height
    // The section is too tall to stand on the paper in one band: its pieces are as wide as the
    // outline's rise allows, each placed up or down on its page.
    bool taller = false;
    // Every piece lies whole on its page, with its join marks. Not so only where one rise of the
    // outline is taller than the paper holds at the print scale; `wholeScale` is then the
    // largest print scale (in hundredths) at which the section prints whole on this paper.
    bool whole = true;
    double wholeScale = 0;
    std::vector<SectionPiece> pieces; // page by page, from the section's right end
    // For a taller section, the drawing's height (inches) to which each join's arrowheads point
    // (join k between pages k and k + 1); otherwise empty, and they point 7.6 mark inches down.
    std::vector<double> marks;
};

// The layout of the list's lines and arcs on pages of `area`: the section's length at the
// print scale against the printable width less an inch; one page when it fits, else n equal
// pieces, n the fewest that keep each piece an inch shorter still, so every piece starts on
// the paper. The section's right end lies on the right join of page 1, inside the clip line;
// its height is centred in a band 7.5 mark inches high, a quarter inch below the top, or moved
// up as far as it must to stay whole on the paper.
// A section too tall for that (`taller`: the rim falls away towards the ends of a long
// section) is cut into pieces each as wide as it can be while its outline, with the marks of
// its joins, stands whole in the printable height: narrower where the outline climbs steeply, as
// wide as a piece of several may be where it is flat; as few pieces as that allows, of as few
// the widest first from the section's right end. Each piece is then placed up or down on its
// page so that all of it lies on the paper, and each join's arrowheads point to the same point
// of the drawing on both its pages, below or above the outline there, so that laid on each
// other they line up the pieces. Where one rise of the outline is taller than the paper holds,
// the section cannot be whole (`whole`): the pieces that hold such a rise show their tops.
SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area);

// The lines and arcs a page draws (indices into the list, in list order), its origin and its
// joins.
struct SectionPage {
    std::vector<int> entities;
    double originX = 0;
    double originY = 0;
    double left = 0;
    double right = 0;
    friend bool operator==(const SectionPage&, const SectionPage&) = default;
};

// The pages of a laid-out list whose arcs carry their end points (SetArcEndPoints). Each page
// draws every line and arc that reaches between its joins, so that one cut by a join is drawn
// on both pages of the join.
std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout);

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

// Prints the section of the list on the job (landscape pages) at the print scale, cut at the
// clip line and at the edges of the printable area. For two or more pages, or a section that
// cannot be printed whole on this paper, it first asks whether to go on ("Variable Pitch
// Printout."), naming in the latter case the largest print scale that prints it whole; anything
// but Yes draws nothing. The list is not changed. A join's arrowheads point to the same point
// of the drawing on both its pages (7.6 mark inches down where every page shows one band),
// with the number above them; the marks stay on the printable area, and where the outline
// would cross an arrowhead or a number, the arrowheads of that join move up or down on both
// pages together, and the number to another place beside its arrowhead, until they are clear.
SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& list);

} // namespace vantrel
