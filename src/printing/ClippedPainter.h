// Drawing on paper within a window of the page: lines and arcs are cut exactly where they
// leave it, so a drawing never runs over the rest of the page or off the printable area.
#pragma once

#include "document/EntityList.h"
#include "printing/PrintEntityPainter.h"

namespace vantrel {

// A rectangle of the page in twips, y downwards.
struct PageWindow {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The stretch of the segment from (x1, y1) on by (dx, dy) that lies within the box of edges
// `left` <= x <= `right`, `low` <= y <= `high`, as the parts t0 to t1 of the way along (Liang and
// Barsky): false where it misses the box.
bool SegmentInBox(double x1, double y1, double dx, double dy, double left, double low, double right,
                  double high, double& t0, double& t1);

// Hands on to `out` what of each line, arc and circle lies within `window` (its edges
// included): a line shortened to its part inside, an arc or circle as the arcs it keeps. An
// entity wholly inside is handed on unchanged; one wholly outside is not drawn. Arcs span as
// `out` draws them (angles held within one turn either way, an angle below zero a turn up).
class ClippedPainter final : public EntityPainter {
public:
    ClippedPainter(PrintEntityPainter& out, const PageWindow& window);
    // The same for any painter, the drawing mapped onto the page as a PrintEntityPainter with
    // this origin and scale maps it.
    ClippedPainter(EntityPainter& out, double originX, double originY, double scale,
                   const PageWindow& window);

    void line(double x1, double y1, double x2, double y2) override;
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override;
    void circle(double centerX, double centerY, double radius) override;

private:
    // The window in drawing inches.
    bool inside(double x, double y) const;
    // Draws the arc's parts inside, from `start` degrees over `sweep` degrees (0 < sweep <= 360).
    void pieces(double cx, double cy, double r, double start, double sweep);

    EntityPainter& out_;
    double minX_, maxX_, minY_, maxY_;
    double tolerance_;
};

// Whether anything of the list, mapped onto the page with this origin and scale, lies within
// the window.
bool DrawingReaches(const EntityList& list, double originX, double originY, double scale,
                    const PageWindow& window);

// Prints the list at `scale` with its origin at (originX, originY) on the page (kept in
// PrintOriginX/Y for the text printed after it), cut at the edges of `window`.
void PrintClipped(PrintJob& job, const EntityList& list, double originX, double originY, double scale,
                  const PageWindow& window);

} // namespace vantrel
