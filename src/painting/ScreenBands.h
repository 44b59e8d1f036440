// One pass of the screen painter's strokes, all of one pen: drawn with a painter as it stands, or on
// an image in bands of rows side by side on the drawing threads.
#pragma once

#include "painting/ScreenStamps.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

class QPen;

namespace vantrel {

// A stamp's cell copied to a place on the picture, `times` times over: the cell's top-left pixel
// lands at `at`.
struct CellCopy {
    QPoint at;
    QRect cell;
    int times = 1;
};

// Adds a copy of the cell at the place to the list. A copy of the cell last copied to that place
// copies it once more instead: strokes drawn over themselves are listed once, with their count.
// `last` holds, per stamp, its last copy in the list (-1 for none).
void AddCopy(std::vector<CellCopy>& copies, std::vector<int>& last, int stamp, QPoint at, QRect cell);

// The strokes of one pass, drawn in this order: the lines, the curves stroked, then the stamps'
// cells copied over what is there. The lines are drawn in runs of consecutive lines, a call each:
// where two lines of a run overlap (the ends where an outline's lines meet) the wide pen covers
// them once, so a run is drawn alike wherever it is drawn.
struct ScreenPass {
    const std::vector<QLineF>& lines;
    const std::vector<ScreenCurve>& curves;
    const std::vector<std::size_t>& stroked; // the curves stroked, by index
    const QImage& stamps;
    const std::vector<CellCopy>& copies;
};

// Draws the pass with the pen on the painter as it stands, each curve as `counted` draws it.
void DrawPass(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass);

// Draws the pass with the pen on the image, on which no painter may be active, with the render
// hints, each curve as `counted` draws it. A pass on an image of 32-bit pixels is drawn in `bands`
// bands of rows side by side on the drawing threads (when 0: as many as suit the image, where they
// pay, for a pass of thousands of strokes spread down the picture), each band with a painter of its
// own clipped to the rows it draws on, which it shares with no band drawn beside it. Every pixel
// gets the same strokes as drawn with one painter, each smoothed alike (no band's edge cuts a line
// or curve); only strokes of two bands that meet on a pixel may be laid on in another order. So
// the picture is the one drawn with one painter to within three levels of every channel (the
// painter's rounding), and no stroke moves. A pass with a stroke of no place (not finite), and
// other images, are drawn with one painter. Returns the bands drawn. Any thread may call it but a part on the drawing threads.
int DrawPass(QImage& image, QPainter::RenderHints hints, const QPen& pen, const CurveStroker& counted,
             const ScreenPass& pass, int bands = 0);

} // namespace vantrel
