// The tooth-shape picture.
#include "printing/ToothShapePrint.h"

#include "document/EntityPainter.h"
#include "document/Settings.h"
#include "geometry/Extents.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vantrel {

// Shared with CanvasPainter, which reads it on every point: DrawToothShapePicture sets both before
// it paints, so a painter draws relative to the origin of the latest DrawToothShapePicture call.
double ShapePrintOriginX = 0;
double ShapePrintOriginY = 0;

namespace {

constexpr double kCanvasWidth = 6; // inches
constexpr double kCanvasHeight = 12;

// Draws in canvas dots.
class CanvasPainter final : public EntityPainter {
public:
    CanvasPainter(QPainter& p, double scale) : p_(p), a_(scale) {}

    void line(double x1, double y1, double x2, double y2) override {
        p_.drawLine(QPointF(x(x1), y(y1)), QPointF(x(x2), y(y2)));
    }
    void arc(double cx, double cy, double r, double start, double end) override {
        if (!std::isfinite(start) || !std::isfinite(end) || !(r > 0))
            return;
        // Folds any sweep into 0..360 counter-clockwise. For example, start 350 and end 10 give
        // fmod(-340, 360) + 360 = 20 degrees; equal ends give 0, which is drawn as a full circle.
        double sweep = std::fmod(std::fmod(end - start, 360) + 360, 360);
        if (sweep == 0)
            sweep = 360;
        // QPainter takes arc angles in sixteenths of a degree.
        p_.drawArc(box(cx, cy, r), static_cast<int>(std::lround(start * 16)),
                   static_cast<int>(std::lround(sweep * 16)));
    }
    void circle(double cx, double cy, double r) override {
        if (r > 0)
            p_.drawEllipse(box(cx, cy, r));
    }

private:
    static constexpr double kDpi = kToothShapeCanvasDpi;
    double x(double sx) const { return (ShapePrintOriginX + a_ * sx) * kDpi; }
    // The minus turns saw y, which grows upwards, into canvas y, which grows downwards.
    double y(double sy) const { return (ShapePrintOriginY - a_ * sy) * kDpi; }
    // The square bounding the circle, with the radius scaled like the coordinates.
    QRectF box(double cx, double cy, double r) const {
        const double rr = a_ * r * kDpi;
        return QRectF(x(cx) - rr, y(cy) - rr, 2 * rr, 2 * rr);
    }

    QPainter& p_;
    double a_;
};

} // namespace

QImage NewToothShapeCanvas() {
    // 6 x 240 by 12 x 240 gives 1440 x 2880 dots.
    QImage canvas(static_cast<int>(kCanvasWidth * kToothShapeCanvasDpi),
                  static_cast<int>(kCanvasHeight * kToothShapeCanvasDpi), QImage::Format_Grayscale8);
    canvas.fill(Qt::white);
    return canvas;
}

void DrawToothShapePicture(QImage& canvas, const EntityList& list) {
    ViewExtents e;
    GetRightBandExtents(list, e);
    const double a = Settings().PrintScale * kToothShapeCanvasScale;
    // Puts the band's centre at 3 inches across. With a = 1 and CenterX = 10, the origin is -7, so
    // x = 10 lands at 3.
    ShapePrintOriginX = kCanvasWidth / 2 - e.CenterX * a;
    ShapePrintOriginY = kCanvasHeight / 2;
    // Clears any earlier picture before this one is drawn.
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // About the thickness of a thin printed line once the canvas is copied at three quarters.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    CanvasPainter painter(p, a);
    PaintEntities(list, painter);
}

void PrintToothShapePicture(PrintJob& job, const QImage& canvas) {
    const PageArea area = job.pageArea();
    // 1080 twips is three quarters of an inch (1440), so the page has 6480 x 12960 twips.
    const double width = kCanvasWidth * 1080, height = kCanvasHeight * 1080;
    // At (3000, 1300), moved left or up as far as paper with less room needs; what still does
    // not fit is cut off equally on both sides, so that the picture's middle stays on it.
    const double x = std::max(0.0, std::min(3000.0, area.width - width));
    // With 8000 twips of width, x = min(3000, 8000 - 6480) = 1520.
    const double y = std::max(0.0, std::min(1300.0, area.height - height));
    const double shownWidth = std::min(width, area.width - x);
    const double shownHeight = std::min(height, area.height - y);
    if (!(shownWidth > 0) || !(shownHeight > 0))
        return;
    if (shownWidth >= width && shownHeight >= height) {
        job.image(canvas, x, y, width, height);
        return;
    }
    // The centre part that fits, scaled to dots. With 5000 twips shown, w = 1440 x 5000 / 6480 =
    // 1111, and the copy starts (1440 - 1111) / 2 = 164 dots in.
    const int w = static_cast<int>(canvas.width() * shownWidth / width);
    const int h = static_cast<int>(canvas.height() * shownHeight / height);
    job.image(canvas.copy((canvas.width() - w) / 2, (canvas.height() - h) / 2, w, h), x, y, shownWidth,
              shownHeight);
}

} // namespace vantrel
