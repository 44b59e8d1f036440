// One variable-pitch section printed at the print scale on landscape pages: on one page when it
// fits, otherwise cut into equal pieces on as many pages as it needs. Every join between two
// pages carries a dotted join line, a number (12 pt, clear of the arrowhead's lines at every
// print scale) and an arrowhead on both pages, and the earlier
// page the printed note on trimming and matching the ends, so that the pages can be put
// together into one drawing: trimmed at the join and laid on the next page with the
// arrowheads together, each piece goes on into the next.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"

#include <QImage>

#include <vector>

namespace vantrel {

// Where a section lies on its pages, in twips of the printable area.
struct SectionLayout {
    int pages = 0;          // 0: the list holds no line or arc, nothing to print
    double scale = 0;       // twips of paper per inch of the drawing (the print scale)
    double piece = 0;       // one piece's length on the paper
    double left = 0;        // the left join (the piece's left end)
    double right = 0;       // the right join (the piece's right end)
    double clip = 0;        // an inch short of the printable width: nothing is drawn right of it
    double originX = 0;     // where the drawing's x = 0 lands on page 1
    double originY = 0;     // where the drawing's y = 0 lands on every page of a section the paper holds
                            // (one taller than the paper: its top at the paper's top edge)
    double markUnit = 0;    // the inch of the join marks: the print scale's, less where the page is too low
    double height = 0;      // the printable height
    bool taller = false;    // the section is taller than the printable height: the pages show bands of it
    bool joinsShown = true; // both pages of every join show where the outline crosses it; false for a
                            // section a band cannot show so on any count of pieces (a tooth standing
                            // up across every join placed there higher than the paper)
};

// The layout of the list's lines and arcs on pages of `area`: the section's length at the
// print scale against the printable width less an inch; one page when it fits, else n equal
// pieces, n the fewest that keep each piece an inch shorter still, so every piece starts on
// the paper. The section's right end lies on the right join of page 1; its height is centred
// in a band 7.5 mark inches high, a quarter inch below the top. A section taller than that
// band is moved up as far as it must to stay whole on the paper; one taller than the paper
// (the rim falls away towards the ends of a long section) is `taller`, and its pages show
// bands of it (SectionPages). Such a section is cut into more, shorter pieces, its right end
// moved a part of a piece short of page 1's right join where that helps, so that both pages of
// every join show the same of the outline there and each shows where it crosses the join
// (`joinsShown`; where no count of pieces allows that, only the same of the outline).
SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area);

// The lines and arcs a page draws (indices into the list, in list order), and its origin.
struct SectionPage {
    std::vector<int> entities;
    double originX = 0;
    double originY = 0;
    friend bool operator==(const SectionPage&, const SectionPage&) = default;
};

// The pages of a laid-out list whose arcs carry their end points (SetArcEndPoints). Each page
// draws every line and arc that reaches between its joins, so that one cut by a join is drawn
// on both pages of the join. Every page has the layout's originY, but for a section taller
// than the paper. Its pages show a band of it as high as the paper, the same band for pages
// one after the other as long as that band shows each of them half a band of its piece between
// its joins (or all of a lower piece), and every page at least a quarter inch of it: their
// pieces then meet at their joins on the paper as they stand. Such a run of pages takes the band
// that shows the least shown of its pieces as much as it can (of several, the first run the
// highest, each later run the nearest to the run before). From one run to the next the drawing
// moves up or down no more than the
// arrowheads of their join can follow on the paper (PrintVariablePitch), and the two pages of
// that join show the same of the outline where it crosses the join: each crossing whole on
// both, clear of the arrowheads' reach of the edges, or on neither. Each run is chosen so that
// every later page can still be shown so: a run ends early rather than leave a page after it
// nothing to show.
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
// clip line and at the edges of the printable area. For two or more pages, or a section taller
// than the paper, it first asks whether to go on ("Variable Pitch Printout."); anything but
// Yes draws nothing. The list is not changed. A join's arrowhead points 7.6 mark inches down
// and its number stands above it; where the drawing stands higher on one page of the join than
// on the other, that page's marks stand higher by as much, so that the arrowheads mark the
// same point of the drawing on both. The marks stay on the printable area, and where the
// outline would cross a join's number the arrowheads of that join move up or down on both pages
// together, and the number to another place beside its arrowhead, until it is clear.
SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& list);

} // namespace vantrel
