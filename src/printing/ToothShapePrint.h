// The tooth-shape picture: the teeth at the right-hand edge of the saw, with its slots, drawn on
// a 6 x 12-inch canvas at 1.334 times the print scale and copied onto a portrait page at three
// quarters of its size, so that the page shows them at the print scale. No header, no text.
#pragma once

#include "document/EntityList.h"
#include "platform/Printer.h"

#include <QImage>

namespace vantrel {

// The canvas: 6 x 12 inches, white, kToothShapeCanvasDpi dots to the inch.
inline constexpr int kToothShapeCanvasDpi = 240;
inline constexpr double kToothShapeCanvasScale = 1.334;
QImage NewToothShapeCanvas();

// Where the saw point (0, 0) lands on the canvas, in canvas inches; set by DrawToothShapePicture.
extern double ShapePrintOriginX;
extern double ShapePrintOriginY;

// Clears the canvas and draws the list's lines, arcs and circles on it in black: a saw point
// (x, y) lands at (ShapePrintOriginX + a x, ShapePrintOriginY - a y) canvas inches with
// a = print scale x 1.334, the right band of the list (from 3 inches inside its largest x to 1
// outside) centred across the canvas and the saw's centre line halfway down. What falls off
// the canvas is lost.
void DrawToothShapePicture(QImage& canvas, const EntityList& list);

// Copies the whole canvas onto the page at (3000, 1300) twips, 6480 x 12960 twips; paper with
// less room takes it further left or up, and cuts off what still does not fit.
void PrintToothShapePicture(PrintJob& job, const QImage& canvas);

} // namespace vantrel
