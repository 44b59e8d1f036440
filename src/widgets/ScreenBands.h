// One pass of the screen painter's strokes, all of one pen, drawn in bands of the picture side by
// side on the drawing threads.
#pragma once

#include "widgets/ScreenStamps.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

class QPainter;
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
// copies it once more instead: strokes drawn over themselves cost one pass over their cell's
// pixels. `last` holds, per stamp, its last copy in the list (-1 for none).
void AddCopy(std::vector<CellCopy>& copies, std::vector<int>& last, int stamp, QPoint at, QRect cell);

// The strokes of one pass, drawn in this order: the lines, the curves stroked, then the stamps'
// cells copied over what is there.
struct ScreenPass {
    const std::vector<QLineF>& lines;
    const std::vector<ScreenCurve>& curves;
    const std::vector<std::size_t>& stroked; // the curves stroked, by index
    const QImage& stamps;
    const std::vector<CellCopy>& copies;
};

// Draws the pass with the pen, each curve as `counted` draws it. A picture in memory drawn as it
// stands (an image of 32-bit pixels, no clip, no transform, fully opaque, painting over) with
// thousands of strokes is drawn in `bands` bands of rows (as many as suit it when 0) side by side:
// each band draws the strokes that reach its rows, whole, on a picture of its own that starts as
// the band's rows, and its rows are copied back. Every pixel gets the strokes that reach it in the
// same order, each smoothed as on the whole picture, so the picture is the one drawn in one band,
// pixel for pixel; the cells are copied by hand, in the painter's arithmetic. A pass with a line
// or curve that reaches more than three bands, or one of no place, and other pictures, are drawn
// with the painter as it stands. Returns the bands drawn.
int DrawPass(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass,
              int bands = 0);

} // namespace vantrel
