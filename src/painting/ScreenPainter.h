// The screen's painter of entity lists: the main window's drawing and the editors' previews.
#pragma once

#include "document/EntityPainter.h"
#include "painting/ScreenBands.h"
#include "painting/ScreenStamps.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace vantrel {

// Draws on a QPainter whose unit is the pixel, with the main window's view: a drawing point
// (x, y) lands at (originX + k x, originY - k y) picture inches, 96 pixels to the inch. Every
// coordinate, radius and angle passes through RoundDecimals with `places` decimals first,
// as the rest of the geometry does. The outline is stroked twice: 2 pixels wide in the edge
// colour, then 1 pixel wide in the line colour over it, which gives it a soft edge; both are
// smoothed when the painter antialiases. The strokes
// are gathered and drawn when the painter finishes (or is destroyed), every edge stroke before
// every line stroke, so that no edge covers a neighbouring entity's line. An arc smaller than
// half a pixel is stroked as short chords with the lines.
//
// A picture with hundreds of small whole circles of one size, or hundreds of strokes drawn over
// themselves (a file may hold thousands of pinholes or slots on top of each other), or hundreds of
// arcs under half a pixel of one size (the teeth of a large blade seen whole), draws them from
// stamps (StrokeStamps): it looks the same, and other pictures are stroked one by one. Hundreds of
// small arcs of one size turned every way (slots) have their edge stroke's outline made once
// (CurveStroker).
//
// A painter made on an image draws on it with painters of its own, set by the render hints: a
// picture of thousands of strokes in bands of rows side by side on the drawing threads (DrawPass),
// to within three levels of every channel of the picture drawn with one painter. No other painter
// may be active on the image until the painter has finished.
//
// Threads: a painter is made, used and destroyed on one thread, which may be any thread (it never
// touches a widget) but a part on the drawing threads. The memory kept from one picture for the
// next is the thread's own; the stamps and the bands are drawn side by side on the drawing threads
// (RunParts), and `finish` returns when they are done.
class ScreenEntityPainter final : public EntityPainter {
public:
    // Draws with the painter as it stands, in one.
    ScreenEntityPainter(QPainter& painter, double originX, double originY, double k, int places, QColor edge,
                        QColor line);
    // Draws on the image, with the render hints.
    ScreenEntityPainter(QImage& image, QPainter::RenderHints hints, double originX, double originY, double k,
                        int places, QColor edge, QColor line);
    ~ScreenEntityPainter() override;
    void finish();
    void line(double x1, double y1, double x2, double y2) override;
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override;
    void circle(double centerX, double centerY, double radius) override;

private:
    double px(double x) const; // drawing x to picture pixels
    double py(double y) const;
    // Whether a stroke within the given pixel box can reach the picture; one that cannot is
    // left out (most of a large blade's outline lies outside a close-up).
    bool visible(double left, double top, double right, double bottom) const;
    // The gathered strokes and the lists that sort them. Their memory passes from each painter to
    // the next on the same thread (pictures are painted one after another, and a large picture's
    // lists are a megabyte of fresh memory each time).
    struct Lists {
        std::vector<QLineF> lines;
        std::vector<ScreenCurve> curves; // gathered as plain numbers: no call into the GUI
                                         // library happens while the list is walked
        std::vector<ScreenSpeck> specks; // arcs under half a pixel, whose chords are among the lines
        std::vector<QLineF> stroked;     // the lines stroked when some are stamped
        std::vector<std::size_t> stamped;
        std::vector<std::size_t> strokedCurves;
        std::vector<CellCopy> copies; // the stamped strokes' places
        std::vector<int> lastCopy;
    };
    static Lists& Kept();
    QPainter* p_;   // the painter drawn with, or
    QImage* image_; // the image drawn on
    QPainter::RenderHints hints_;
    Lists lists_;
    double originX_, originY_, k_;
    double width_, height_; // the picture, in pixels
    bool cull_;             // strokes outside the picture are left out (no clip, no transform)
    bool stamping_;         // stamps draw as the strokes do (smoothed, in pixels, painting over)
    int places_;
    QColor edge_, line_;
};

} // namespace vantrel
