// Bounding boxes of entity lists for fitting views and printouts.
#include "geometry/Extents.h"

#include "document/Numbers.h"
#include "geometry/Trig.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kExtentDecimals = 6;

// A lower bound takes only a strictly smaller value, an upper bound a strictly larger one.
void lower(double& bound, double value) {
    if (std::isfinite(value) && value < bound)
        bound = value;
}
void raise(double& bound, double value) {
    if (std::isfinite(value) && value > bound)
        bound = value;
}

// Shifts an arc's angle so that the direction being tested falls on 0 degrees; one step
// back into range only, as the pinhole arcs (up to 540 degrees) rely on.
double shifted(double angle, double shift) {
    double a = angle + shift;
    if (a >= 360)
        a -= 360;
    return a;
}

// ArcPointX or ArcPointY of one angle, worked out on the first call only.
class ArcPoint {
public:
    ArcPoint(double (*of)(double, double), double radius, double angle) : of_(of), r_(radius), a_(angle) {}
    double operator()() {
        if (!done_) {
            v_ = of_(r_, a_);
            done_ = true;
        }
        return v_;
    }

private:
    double (*of_)(double, double);
    double r_, a_, v_ = 0;
    bool done_ = false;
};

void scanArc(const DrawEntity& e, ViewExtents& x) {
    const double cx = e.CenterX, cy = e.CenterY, r = e.Radius;
    const double s = e.StartAngle, en = e.EndAngle;
    // A point of the arc lies within |r| of its centre on each axis (the sine and cosine are
    // at most 1, and rounding keeps the order), so a side the centre +- |r| cannot move is left
    // without working out the points; each point that is needed is worked out once.
    const double reach = std::fabs(r);
    ArcPoint xs(ArcPointX, r, s), xe(ArcPointX, r, en);
    ArcPoint ys(ArcPointY, r, s), ye(ArcPointY, r, en);
    // An arc passes through a direction when, with that direction shifted to 0 degrees,
    // its start angle lies beyond its end angle.
    if (s > en) {
        raise(x.MaxX, cx + r);
    } else if (!(cx + reach <= x.MaxX)) {
        raise(x.MaxX, cx + xs());
        raise(x.MaxX, cx + xe());
    }
    if (shifted(s, 180) > shifted(en, 180)) {
        lower(x.MinX, cx - r);
    } else if (!(cx - reach >= x.MinX)) {
        lower(x.MinX, cx + xs());
        lower(x.MinX, cx + xe());
    }
    if (shifted(s, 90) > shifted(en, 90)) {
        lower(x.MinY, cy - r);
    } else if (!(cy - reach >= x.MinY)) {
        lower(x.MinY, cy + ys());
        lower(x.MinY, cy + ye());
    }
    if (shifted(s, 270) > shifted(en, 270)) {
        raise(x.MaxY, cy + r);
    } else if (!(cy + reach <= x.MaxY)) {
        raise(x.MaxY, cy + ys());
        raise(x.MaxY, cy + ye());
    }
}

void scan(const EntityList& list, ViewExtents& x, double start) {
    x = ViewExtents{start, start, -start, -start, 0, 0};
    if (list.empty())
        return;
    const long long count = list[0].Count;
    const long long last = std::min<long long>(count, static_cast<long long>(list.size()) - 1);
    for (long long i = 0; i <= last; ++i) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        const EntityKind kind = KindOf(e);
        if (kind == EntityKind::Line) {
            lower(x.MinX, e.X1);
            raise(x.MaxX, e.X1);
            lower(x.MinX, e.X4);
            raise(x.MaxX, e.X4);
            lower(x.MinY, e.Y1);
            raise(x.MaxY, e.Y1);
            lower(x.MinY, e.Y4);
            raise(x.MaxY, e.Y4);
        } else if (kind == EntityKind::Circle) {
            lower(x.MinX, e.CenterX - e.Radius);
            raise(x.MaxX, e.CenterX + e.Radius);
            lower(x.MinY, e.CenterY - e.Radius);
            raise(x.MaxY, e.CenterY + e.Radius);
        } else if (kind == EntityKind::Arc) {
            scanArc(e, x);
        }
    }
}

double cut6(double v) {
    return RoundDecimals(v, kExtentDecimals);
}

} // namespace

double ArcPointX(double radius, double angle) {
    if (angle == 0 || angle == 360)
        return radius;
    if (angle == 90 || angle == 270)
        return 0;
    if (angle == 180)
        return -radius;
    return radius * std::cos((angle * kPi) / 180);
}

double ArcPointY(double radius, double angle) {
    if (angle == 0 || angle == 180 || angle == 360)
        return 0;
    if (angle == 90)
        return radius;
    if (angle == 270)
        return -radius;
    return radius * std::sin((angle * kPi) / 180);
}

void GetEntityExtents(const EntityList& list, ViewExtents& extents) {
    ClearVectorUpperState();
    ViewExtents x;
    scan(list, x, 50);
    x.MinX = cut6(x.MinX);
    x.MaxX = cut6(x.MaxX);
    x.MinY = cut6(x.MinY);
    x.MaxY = cut6(x.MaxY);
    x.CenterX = cut6((x.MinX + x.MaxX) * 0.5);
    x.CenterY = cut6((x.MinY + x.MaxY) * 0.5);
    extents = x;
}

void GetTopBandExtents(const EntityList& list, ViewExtents& extents) {
    ClearVectorUpperState();
    ViewExtents x;
    scan(list, x, 30);
    const double top = x.MaxY;
    x.MinX = cut6(x.MinX - 0.05);
    x.MaxX = cut6(x.MaxX + 0.05);
    x.MinY = cut6(top + 1);
    x.MaxY = cut6(top - 3);
    x.CenterX = cut6((x.MinX + x.MaxX) * 0.5);
    x.CenterY = cut6((x.MinY + x.MaxY) * 0.5);
    extents = x;
}

void GetRightBandExtents(const EntityList& list, ViewExtents& extents) {
    ClearVectorUpperState();
    ViewExtents x;
    scan(list, x, 30);
    const double right = x.MaxX;
    x.MinX = right - 3;
    x.MaxX = right + 1;
    x.MinY = x.MinY - 0.5;
    x.MaxY = x.MaxY + 0.5;
    x.CenterX = (x.MinX + x.MaxX) * 0.5;
    x.CenterY = (x.MinY + x.MaxY) * 0.5;
    extents = x;
}

} // namespace vantrel
