// Drawing an entity list on the screen.
#include "painting/ScreenPainter.h"

#include "document/Numbers.h"
#include "geometry/Trig.h"
#include "painting/ScreenBands.h"
#include "painting/ScreenStamps.h"
#include "platform/Units.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {
// Arcs of a smaller radius on the screen, in pixels, are drawn as chords.
constexpr double kChordRadius = 0.5;
} // namespace

ScreenEntityPainter::ScreenEntityPainter(QPainter& painter, double originX, double originY, double k,
                                         int places, QColor edge, QColor line)
    : p_(&painter), image_(nullptr), hints_(painter.renderHints()), lists_(std::exchange(Kept(), Lists{})),
      originX_(originX), originY_(originY), k_(k), width_(painter.device() ? painter.device()->width() : 0),
      height_(painter.device() ? painter.device()->height() : 0),
      cull_(width_ > 0 && height_ > 0 && !painter.hasClipping() && painter.transform().isIdentity()),
      stamping_(cull_ && painter.testRenderHint(QPainter::Antialiasing) &&
                painter.deviceTransform().isIdentity() &&
                painter.compositionMode() == QPainter::CompositionMode_SourceOver),
      places_(places), edge_(edge), line_(line) {
    p_->setBrush(Qt::NoBrush);
}

ScreenEntityPainter::ScreenEntityPainter(QImage& image, QPainter::RenderHints hints, double originX,
                                         double originY, double k, int places, QColor edge, QColor line)
    : p_(nullptr), image_(&image), hints_(hints), lists_(std::exchange(Kept(), Lists{})), originX_(originX),
      originY_(originY), k_(k), width_(image.width()), height_(image.height()),
      cull_(width_ > 0 && height_ > 0), stamping_(cull_ && hints.testFlag(QPainter::Antialiasing)),
      places_(places), edge_(edge), line_(line) {}

bool ScreenEntityPainter::visible(double left, double top, double right, double bottom) const {
    if (!cull_)
        return true;
    return right >= -kStrokeReach && left <= width_ + kStrokeReach && bottom >= -kStrokeReach && top <= height_ + kStrokeReach;
}

double ScreenEntityPainter::px(double x) const {
    return RoundDecimals(originX_ + k_ * x, places_) * kPixelsPerInch;
}
double ScreenEntityPainter::py(double y) const {
    return RoundDecimals(originY_ - k_ * y, places_) * kPixelsPerInch;
}

ScreenEntityPainter::Lists& ScreenEntityPainter::Kept() {
    thread_local Lists kept;
    return kept;
}

ScreenEntityPainter::~ScreenEntityPainter() {
    finish();
    Kept() = std::move(lists_);
}

void ScreenEntityPainter::finish() {
    if (lists_.lines.empty() && lists_.curves.empty()) {
        lists_.specks.clear();
        return;
    }
    const StrokeStamps stamps =
        stamping_ ? StrokeStamps(lists_.lines, lists_.curves, lists_.specks) : StrokeStamps();
    // The lines stroked, and those stamped.
    std::vector<QLineF>& stroked = lists_.stroked;
    std::vector<std::size_t>& stampedLines = lists_.stamped;
    stroked.clear();
    stampedLines.clear();
    if (!stamps.empty()) {
        for (std::size_t i = 0; i < lists_.lines.size(); ++i) {
            const int stamp = stamps.lineStamp(i);
            if (stamp >= 0)
                stampedLines.push_back(i);
            else if (stamp != StrokeStamps::kInSpeck)
                stroked.push_back(lists_.lines[i]);
        }
    }
    const std::vector<QLineF>& strokedLines = stamps.empty() ? lists_.lines : stroked;
    // Both strokes, the two-pixel edge and the one-pixel line over it, are drawn as the
    // painter is set: smoothed when it antialiases.
    std::vector<std::size_t>& strokedCurves = lists_.strokedCurves;
    strokedCurves.clear();
    for (std::size_t i = 0; i < lists_.curves.size(); ++i)
        if (stamps.curveStamp(i) < 0)
            strokedCurves.push_back(i);
    // The stamped strokes' places, laid on after the strokes stroked: a pass's strokes are all of
    // one pen, so each pixel comes out the same whatever their order (but for rounding).
    std::vector<CellCopy>& copies = lists_.copies;
    std::vector<int>& last = lists_.lastCopy;
    copies.clear();
    last.clear();
    for (const std::size_t i : stampedLines)
        AddCopy(copies, last, stamps.lineStamp(i), stamps.lineAt(i), stamps.cell(stamps.lineStamp(i)));
    for (std::size_t i = 0; i < lists_.curves.size(); ++i)
        if (const int stamp = stamps.curveStamp(i); stamp >= 0)
            AddCopy(copies, last, stamp, stamps.curveAt(i), stamps.cell(stamp));
    for (std::size_t i = 0; i < lists_.specks.size(); ++i)
        if (const int stamp = stamps.speckStamp(i); stamp >= 0)
            AddCopy(copies, last, stamp, stamps.speckAt(i), stamps.cell(stamp));
    QPen thin(line_, 1.0);
    thin.setCosmetic(true);
    for (const QPen& pen : {QPen(edge_, 2.0), thin}) {
        const QImage stamped = stamps.empty() ? QImage() : stamps.paint(pen);
        // The curves counted only: the painter that strokes them draws as this one counted.
        QPainter counting;
        CurveStroker counted(counting, pen);
        for (std::size_t i = 0; stamping_ && i < strokedCurves.size(); ++i)
            counted.count(lists_.curves[strokedCurves[i]]);
        // Each path is made as it is drawn: a path drawn keeps a converted copy of itself, and
        // thousands held at once cost more fresh memory than making them twice.
        const ScreenPass pass{strokedLines, lists_.curves, strokedCurves, stamped, copies};
        if (p_)
            DrawPass(*p_, pen, counted, pass);
        else
            DrawPass(*image_, hints_, pen, counted, pass);
    }
    lists_.lines.clear();
    lists_.curves.clear();
    lists_.specks.clear();
}

void ScreenEntityPainter::line(double x1, double y1, double x2, double y2) {
    const QPointF a(px(x1), py(y1));
    const QPointF b(px(x2), py(y2));
    if (!visible(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                 std::max(a.y(), b.y())))
        return;
    lists_.lines.emplace_back(a, b);
}

void ScreenEntityPainter::arc(double centerX, double centerY, double radius, double startAngle,
                              double endAngle) {
    // Angles go to radians (rounded) and are held within one turn either way, as the drawing
    // has always done; an angle below zero (only an imported outline has one) is taken as the
    // same direction one turn up, which is what the drawing file meant.
    const double limit = 2 * kPi;
    double a0 = std::clamp(RoundDecimals(startAngle * kPi / 180, places_), -limit, limit);
    double a1 = std::clamp(RoundDecimals(endAngle * kPi / 180, places_), -limit, limit);
    if (a0 < 0)
        a0 += limit;
    if (a1 < 0)
        a1 += limit;
    double sweep = a1 - a0;
    if (sweep < 0)
        sweep += limit;
    if (sweep == 0) {
        // An arc a hair short of a whole turn (the hub pinholes stop 0.0001 degree short)
        // rounds to no sweep at all; it is drawn as the circle it stands for.
        double turn = std::fmod(endAngle - startAngle, 360.0);
        if (turn < 0)
            turn += 360;
        if (turn > 180)
            sweep = limit;
    }
    const double r = RoundDecimals(k_ * radius, places_) * kPixelsPerInch;
    if (r <= 0 || sweep <= 0)
        return;
    const double cx = px(centerX), cy = py(centerY);
    if (!visible(cx - r, cy - r, cx + r, cy + r))
        return;
    if (r < kChordRadius) {
        // A speck: its chords are stroked with the lines, or it is stamped with others.
        const std::size_t first = lists_.lines.size();
        AddSpeckChords(cx, cy, r, a0, sweep, lists_.lines);
        lists_.specks.push_back(
            ScreenSpeck{ScreenCurve{cx, cy, r, a0, sweep, false}, first, static_cast<int>(lists_.lines.size() - first)});
        return;
    }
    // The picture's y points down while QPainter's angles run counter-clockwise on the
    // screen, so the saw's counter-clockwise angles pass unchanged.
    lists_.curves.push_back(ScreenCurve{cx, cy, r, a0 * 180 / kPi, sweep * 180 / kPi, false});
}

void ScreenEntityPainter::circle(double centerX, double centerY, double radius) {
    const double r = RoundDecimals(k_ * radius, places_) * kPixelsPerInch;
    if (r <= 0)
        return;
    const double cx = px(centerX), cy = py(centerY);
    if (!visible(cx - r, cy - r, cx + r, cy + r))
        return;
    lists_.curves.push_back(ScreenCurve{cx, cy, r, 0, 0, true});
}

} // namespace vantrel
