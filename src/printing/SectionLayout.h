// Where a variable-pitch section goes on its landscape pages, step by step: the outline's rise
// measured along the section, the joins chosen, each piece placed on its page and each join's
// marks placed on its two pages. Printing draws what the layout decides.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"
#include "printing/SectionRise.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace vantrel {

// How a join's marks stand round the point their arrowheads point to, in twips of the page from
// that point (y down). On the join's earlier page they stand right of its left join, the
// arrowhead opening right; on the later page left of its right join, opening left. Each page's
// number stands a tenth of a mark inch above the point, in the arrowhead's mouth where its digits
// clear the arrowhead's lines, else just past the arrowhead's open end. The boxes hold the marks
// of every number a section can have, with a little room round them.
struct JoinMarkShape {
    double unit = 0;          // the marks' inch
    QRectF earlier;           // what the outline must keep clear of on the earlier page
    QRectF later;             // on the later page
    double top = 0, foot = 0; // how far up and down the marks reach, their numbers' lines included
    // The least width of a piece that keeps the marks of its two joins apart and each clear of
    // the other join's line.
    double apart() const { return earlier.right() - later.left(); }
};
JoinMarkShape MarkShape(double unit);
// Where the line of a join's number starts, from its arrowhead's point.
QPointF NumberPlace(const JoinMarkShape& shape, bool earlier, const QString& number);

// What the pieces of a section keep to, in twips of the paper.
struct PieceRules {
    double scale = 0; // twips per drawing inch
    double least = 0; // the narrowest piece
    double most = 0;  // the widest piece of several
    double alone = 0; // the longest section on one page
    double room = 0;  // the height a piece and its joins' marks may take; 0: one band holds all
    JoinMarkShape marks;
};

// The rules of the pieces at a print scale on the paper: a piece at least an inch wide and wide
// enough to keep its joins' marks apart; a section on one page at most the printable width less
// an inch, a piece of several an inch less again, so that its left join stands at least three
// quarters of an inch into the paper; the room the printable height less a little at the top and
// foot, unless the section stands in one `band`. The marks close up on a page too low for their
// 7.85 inches at the print scale.
PieceRules SectionPieceRules(double printScale, const PageArea& area, bool band);

// The joins of a section, from its right end leftwards.
struct SectionCuts {
    std::vector<double> joins;    // where each stands across, drawing inches
    std::vector<double> pointsTo; // the height of the drawing its arrowheads point to; empty in one band
    bool clean = true;            // every join crosses the outline cleanly
    bool fits = true;             // every piece stands in the room with its joins' marks
    bool whole() const { return clean && fits; }
};

// The joins of the fewest pieces that each stand whole in the room with their joins' marks (of
// as few, each join as near as it may stand to where equal pieces would meet), every piece at
// least `least` wide and, where there are several, at most `most`; every join clean, its
// arrowheads pointing below or above the outline there or into an open gap of it, wherever its
// marks keep clear of the outline on both pages. In one band (no room asked) equal pieces where
// each join between them is clean. Where no such pieces exist, nothing unless `anyway`: then the
// pieces that keep the fewest joins unclean, and of those the least height over the room, the
// fewest pages and the most even.
std::optional<SectionCuts> ChooseJoins(const SectionRise& rise, const PieceRules& rules, bool anyway);

// One page's piece of a section.
struct SectionPiece {
    double from = 0;    // its left end in drawing inches across: a join, or the section's left end
    double to = 0;      // its right end: a join, or the section's right end
    double left = 0;    // its left join (or end) on the page, in twips across
    double right = 0;   // its right join (or end)
    double originX = 0; // where the drawing's x = 0 lands on the page
    double originY = 0; // where the drawing's y = 0 lands on the page
};

// Each piece on its page: across, centred in the usable width with a quarter inch more on its
// right, the section's right end on page 1's right join (a section on one page moved left as far
// as keeps its right end inside the usable width); up or down, in one band the section's own
// height centred in the marks' band (7.5 mark inches from a quarter inch down), moved up as far
// as it must to stay on the paper, and otherwise each piece with its joins' marks centred in the
// room, one taller than the room showing its top.
std::vector<SectionPiece> PlacePieces(const SectionRise& rise, const SectionCuts& cuts,
                                      const PieceRules& rules, const PageArea& area, bool band);

// Where a join's marks stand on its two pages.
struct SectionJoin {
    double x = 0;          // across, drawing inches
    double earlierY = 0;   // twips down: the arrowhead's point on the earlier page, at its left join
    double laterY = 0;     // on the later page, at its right join
    QPointF earlierNumber; // where the number's line starts on the earlier page
    QPointF laterNumber;   // on the later page
};

// The marks of each join on the printable height of its pages, clear of the outline there: in one
// band 7.6 mark inches down where that is clear, else just below or above the outline or in an open
// gap of it, the same on both pages; otherwise at the point of the drawing the joins were chosen
// with. Where that point is off a page (a piece taller than the room), that page's marks stand
// where the page shows them, clear of the outline if they can. False where some join's marks could
// not stand clear and on the paper of both pages.
bool PlaceMarks(const SectionRise& rise, const SectionCuts& cuts, const std::vector<SectionPiece>& pieces,
                const PieceRules& rules, const PageArea& area, std::vector<SectionJoin>& joins);

// Where a section lies on its pages, in twips of the printable area.
struct SectionLayout {
    int pages = 0;       // 0: the list holds no line or arc, nothing to print
    double scale = 0;    // twips of paper per inch of the drawing (the print scale)
    double clip = 0;     // an inch short of the printable width: nothing is drawn right of it
    double markUnit = 0; // the inch of the join marks: the print scale's, less where the page is too low
    double height = 0;   // the printable height
    // The section does not stand in one band on its pages: each piece is placed up or down on
    // its own, and the pieces are as wide as the outline's rise allows.
    bool taller = false;
    // Every piece lies whole on its page with its join marks, and every join crosses the outline
    // cleanly. Where not, `wholeScale` is the largest print scale (in hundredths, below the one
    // asked) at which the section lays out whole on this paper; 0 where none does.
    bool whole = true;
    double wholeScale = 0;
    std::vector<SectionPiece> pieces; // page by page, from the section's right end
    std::vector<SectionJoin> joins;   // join k between pages k + 1 and k + 2
};

// The layout of the list's lines and arcs on landscape pages of `area` at the print scale. A
// section that stands in one band goes on one page when it is no longer than the printable width
// less an inch, else n equal pieces, n the fewest that keep each an inch shorter still (joins moved
// off where the outline would not cross them cleanly). One taller than that is cut into the fewest
// pieces that each stand whole with their marks, unequal where the outline's rise asks it.
SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area);

// Whether the section lays out whole at the print scale on this paper (LayOutSection's `whole`,
// with less work).
bool SectionLaysOutWhole(const EntityList& list, double printScale, const PageArea& area);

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

// The pages of a laid-out list. Each page draws every line and arc that reaches between its
// joins, so that one cut by a join is drawn on both pages of the join.
std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout);

} // namespace vantrel
