// Temporary stand-ins for the document and geometry services until they land; removed then.
#pragma once

#include "document/FixedText.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace vantrel {

inline int DecimalPlacesSetting() { return 5; }

inline double RoundDecimals(double x, int n) {
    const double p = std::pow(10.0, n);
    double t = 0.05 / p;
    t = t + x;
    t = t * p;
    t = std::trunc(t);
    const double r = t / p;
    return std::isfinite(r) ? r : 0.0;
}

struct DrawEntity {
    FixedText<10> Kind{};
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    double CenterX = 0, CenterY = 0, Radius = 0, StartAngle = 0, EndAngle = 0;
    double TextHeight = 0, TextAngle = 0;
    FixedText<20> Text{};
    std::uint8_t Colour = 0;
    std::int32_t Count = 0;
    std::int16_t Reserved = 0;
    std::int16_t Dotted = 0;
    double ExtentY = 0, ExtentX = 0, ViewCenterX = 0, ViewCenterY = 0;
};

using EntityList = std::vector<DrawEntity>;

inline void AppendEntities(EntityList& dest, const EntityList& src) {
    const int n = dest.empty() ? 0 : dest[0].Count;
    const int m = src.empty() ? 0 : src[0].Count;
    dest.resize(static_cast<std::size_t>(n + m + 2));
    for (int j = 0; j <= m && j < static_cast<int>(src.size()); ++j)
        dest[static_cast<std::size_t>(n + j)] = src[static_cast<std::size_t>(j)];
    dest[0].Count = n + m;
}

struct PlanePoint {
    double X = 0;
    double Y = 0;
};

struct ToothLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct ToothArc {
    double CenterX = 0, CenterY = 0, Radius = 0, StartAngle = 0, EndAngle = 0, Extra = 0;
};

constexpr double kPi = 3.14159265358979;

inline double SinSide(double a, double b) { return std::sin(b * kPi / 180.0) * a; }
inline double CosSide(double a, double b) { return std::cos(b * kPi / 180.0) * a; }
inline double AtnDegrees(double a, double b) { return b == 0 ? 0 : std::atan(a / b) * 180.0 / kPi; }
inline double LegFromHypotenuse(double c, double a) {
    return a * a > c * c ? 0.0 : std::sqrt(c * c - a * a);
}
inline double AngleFromSides(double a, double b, double c) {
    if (b == 0 || c == 0)
        return 90.00000000000009;
    const double x = (b * b + c * c - a * a) / (2 * b * c);
    if (x >= 1 || x <= -1)
        return 0;
    return (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) * 180.0 / kPi;
}
inline double PointDistance(const PlanePoint& p, const PlanePoint& q) {
    return RoundDecimals(std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y)),
                         DecimalPlacesSetting());
}
inline double PointAngle(const PlanePoint& p, const PlanePoint& q) {
    if (q.X == p.X && q.Y > p.Y) return 90;
    if (q.X == p.X && q.Y < p.Y) return 270;
    if (q.X > p.X && q.Y == p.Y) return 0;
    if (q.X < p.X && q.Y == p.Y) return 180;
    if (q.X == p.X && q.Y == p.Y) return 0;
    const int n = DecimalPlacesSetting();
    const double t = AtnDegrees(RoundDecimals(std::fabs(p.Y - q.Y), n), RoundDecimals(std::fabs(p.X - q.X), n));
    double r;
    if (q.X > p.X) r = q.Y > p.Y ? t : 360 - t;
    else r = q.Y > p.Y ? 180 - t : 180 + t;
    return RoundDecimals(r, n);
}
inline void NormalizeAngle(double& a) {
    if (!std::isfinite(a)) { a = 0; return; }
    if (a > 360) {
        const double k = std::nearbyint((a - 180) / 360);
        a = RoundDecimals(a - 360 * k, DecimalPlacesSetting());
        if (a == 360) a = 0;
    } else if (a < 0) {
        a = std::fmod(a, 360.0) + 360;
        if (a >= 360) a -= 360;
    }
}
inline void PolarPoint(const PlanePoint& c, PlanePoint& out, double r, double a) {
    if (a < 0) return;
    if (a == 360 || a == 0) { out = {c.X + r, c.Y}; return; }
    if (a == 90) { out = {c.X, c.Y + r}; return; }
    if (a == 180) { out = {c.X - r, c.Y}; return; }
    if (a == 270) { out = {c.X, c.Y - r}; return; }
    out = {c.X + CosSide(r, a), c.Y + SinSide(r, a)};
}
inline void RotatePoint(const PlanePoint& p, PlanePoint& out, double a) {
    const PlanePoint o{};
    const double ang = PointAngle(o, p);
    const double dist = PointDistance(o, p);
    double t = ang + a;
    NormalizeAngle(t);
    PolarPoint(o, out, dist, t);
}

} // namespace vantrel

#include <QString>
namespace vantrel {
inline void ReadDxfFile(EntityList& list, const QString&) { list.assign(1, DrawEntity{}); }
inline QString ImportBoreDirSetting() { return QString(); }
} // namespace vantrel
