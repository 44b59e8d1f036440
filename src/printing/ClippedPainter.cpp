// Cutting lines and arcs at the edges of a window of the page.
#include "printing/ClippedPainter.h"

#include "document/EntityPainter.h"
#include "document/Numbers.h"
#include "geometry/Trig.h"
#include "printing/PrintText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {

namespace {

constexpr double kDegrees = 180 / kPi;

// An angle as the page painter takes it: held within one turn either way, then a turn up
// when below zero.
double Held(double degrees) {
    // For example, -30 gives 330, 400 is held at 360, and -400 is held at -360 and then turns up
    // to 0.
    const double a = std::clamp(degrees, -360.0, 360.0);
    return a < 0 ? a + 360 : a;
}

double Turned(double degrees) {
    // Wraps any angle into 0 up to but not including 360, below zero as well: -30 gives fmod -30,
    // plus 360 is 330; 720 gives 0.
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

} // namespace

ClippedPainter::ClippedPainter(PrintEntityPainter& out, const PageWindow& window)
    : ClippedPainter(out, out.originX(), out.originY(), out.scale(), window) {}

ClippedPainter::ClippedPainter(EntityPainter& out, double originX, double originY, double scale,
                               const PageWindow& window)
    : out_(out) {
    const double s = scale;
    // A hundredth of a twip: what lies on an edge is inside.
    tolerance_ = s > 0 ? 0.01 / s : 0;
    // The negated test also catches a NaN scale, which compares false with everything.
    if (!(s > 0) || !std::isfinite(s)) {
        // No scale draws nothing: the window is empty.
        minX_ = minY_ = 1;
        maxX_ = maxY_ = -1;
        return;
    }
    // Page y grows downwards and drawing y upwards, so the window's top gives maxY_: origin y
    // 5000, top 1000, scale 1440 gives 4000 / 1440, about 2.78.
    minX_ = (window.left - originX) / s;
    maxX_ = (window.right - originX) / s;
    maxY_ = (originY - window.top) / s;
    minY_ = (originY - window.bottom) / s;
}

bool SegmentInBox(double x1, double y1, double dx, double dy, double left, double low, double right,
                  double high, double& t0, double& t1) {
    // The whole segment is kept until an edge narrows it.
    t0 = 0;
    t1 = 1;
    // Each edge as p t <= q.
    const double edges[4][2] = {{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - low}, {dy, high - y1}};
    for (const auto& [p, q] : edges) {
        // Parallel to this edge: wholly outside when on its far side (q < 0), else this edge cuts
        // nothing.
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        // Where p < 0 the segment enters across this edge, raising t0; otherwise it leaves,
        // lowering t1. For x1 = 0, dx = 10, left = 2: p = -10, q = -2, t = 0.2.
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // Equal values mean the segment only touches the box, and that single point is still kept.
    return t0 <= t1;
}

bool ClippedPainter::inside(double x, double y) const {
    return x >= minX_ - tolerance_ && x <= maxX_ + tolerance_ && y >= minY_ - tolerance_ &&
           y <= maxY_ + tolerance_;
}

void ClippedPainter::line(double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // The box is widened by the tolerance, so an end lying on an edge counts as inside.
    if (!SegmentInBox(x1, y1, dx, dy, minX_ - tolerance_, minY_ - tolerance_, maxX_ + tolerance_,
                      maxY_ + tolerance_, t0, t1))
        return;
    // An uncut segment is handed on with its own numbers, untouched by the t arithmetic.
    if (t0 == 0 && t1 == 1) {
        out_.line(x1, y1, x2, y2);
        return;
    }
    // A cut end lies on the edge it was cut at, not the hundredth of a twip beyond it.
    const auto onEdge = [this](double& x, double& y) {
        x = std::clamp(x, minX_, maxX_);
        y = std::clamp(y, minY_, maxY_);
    };
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    // Only a cut end is pulled onto the edge; an uncut end stays where it was given.
    if (t0 > 0)
        onEdge(ax, ay);
    if (t1 < 1)
        onEdge(bx, by);
    out_.line(ax, ay, bx, by);
}

void ClippedPainter::arc(double centerX, double centerY, double radius, double startAngle, double endAngle) {
    if (!AllFinite({centerX, centerY, radius, startAngle, endAngle}) || !(radius > 0))
        return;
    const double start = Held(startAngle);
    const double end = Held(endAngle);
    // Equal only after holding: -360 and 0 both become 0, while 0 and 360 differ.
    if (start == end)
        return; // the page draws nothing for equal angles
    if (inside(centerX - radius, centerY - radius) && inside(centerX + radius, centerY + radius)) {
        // The caller's angles go on unheld, for `out` to hold as it does.
        out_.arc(centerX, centerY, radius, startAngle, endAngle);
        return;
    }
    // For start 350 and end 10, fmod gives -340 and the sweep becomes 20; for 0 and 360 it gives 0
    // and the sweep becomes a full 360.
    double sweep = std::fmod(end - start, 360);
    if (sweep <= 0)
        sweep += 360;
    pieces(centerX, centerY, radius, start, sweep);
}

void ClippedPainter::circle(double centerX, double centerY, double radius) {
    if (!AllFinite({centerX, centerY, radius}) || !(radius > 0))
        return;
    if (inside(centerX - radius, centerY - radius) && inside(centerX + radius, centerY + radius)) {
        out_.circle(centerX, centerY, radius);
        return;
    }
    pieces(centerX, centerY, radius, 0, 360);
}

void ClippedPainter::pieces(double cx, double cy, double r, double start, double sweep) {
    // Where the circle crosses the window's edges, as turns from the start.
    std::vector<double> cuts{0, sweep};
    const auto cut = [&](double degrees) {
        const double u = Turned(degrees - start);
        if (u > 0 && u < sweep)
            cuts.push_back(u);
    };
    for (const double x : {minX_, maxX_}) {
        // A vertical edge x meets the circle where cos θ = c, at ±acos c. For cx 0, r 2 and x 1,
        // the cuts fall at 60 and 300.
        const double c = (x - cx) / r;
        if (c >= -1 && c <= 1) {
            const double a = std::acos(c) * kDegrees;
            cut(a);
            cut(-a);
        }
    }
    for (const double y : {minY_, maxY_}) {
        // A horizontal edge meets it where sin θ = s, at asin s and 180 - asin s.
        const double s = (y - cy) / r;
        if (s >= -1 && s <= 1) {
            const double a = std::asin(s) * kDegrees;
            cut(a);
            cut(180 - a);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Runs of kept stretches, each drawn as one arc.
    double runFrom = -1;
    const auto flush = [&](double to) {
        if (runFrom < 0)
            return;
        // A full turn is drawn as 0 to 360, because Turned would make its two ends equal.
        if (to - runFrom >= 360)
            out_.arc(cx, cy, r, 0, 360);
        else
            out_.arc(cx, cy, r, Turned(start + runFrom), Turned(start + to));
        runFrom = -1;
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i], to = cuts[i + 1];
        // Skips the empty stretches left by duplicate cuts, such as an edge tangent to the circle
        // or a corner lying on it.
        if (to - from <= 1e-12)
            continue;
        // No edge crosses between two neighbouring cuts, so the stretch's midpoint tells for the
        // whole stretch.
        const double middle = (start + (from + to) / 2) / kDegrees;
        const bool kept = inside(cx + r * std::cos(middle), cy + r * std::sin(middle));
        // Neighbouring kept stretches join one run, drawn as a single arc.
        if (kept && runFrom < 0)
            runFrom = from;
        else if (!kept)
            flush(from);
    }
    flush(sweep);
}

bool DrawingReaches(const EntityList& list, double originX, double originY, double scale,
                    const PageWindow& window) {
    // Notes whether the clipping hands on anything at all.
    class Reached final : public EntityPainter {
    public:
        bool any = false;
        void line(double, double, double, double) override { any = true; }
        void arc(double, double, double, double, double) override { any = true; }
        void circle(double, double, double) override { any = true; }
    };
    Reached reached;
    // Built from origin and scale the same way as the painter-taking constructor, so its window
    // matches the one PrintClipped cuts at.
    ClippedPainter clipped(reached, originX, originY, scale, window);
    PaintEntities(list, clipped);
    return reached.any;
}

void PrintClipped(PrintJob& job, const EntityList& list, double originX, double originY, double scale,
                  const PageWindow& window) {
    PrintOriginX = originX;
    PrintOriginY = originY;
    PrintEntityPainter painter(job, originX, originY, scale);
    ClippedPainter clipped(painter, window);
    PaintEntities(list, clipped);
}

} // namespace vantrel
