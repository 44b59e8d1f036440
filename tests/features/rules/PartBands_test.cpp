// The band round the centre that a part's pieces lie in: found to the bit as measuring every
// point of every piece finds it, on pieces whose ends lie an ulp apart in their distance from the
// centre, on pieces far from 1 in size, and on pieces that are no number.
#include "features/rules/HoleParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The band measured plainly: the distance of every point from the centre, each line's nearest
// point between its ends, each arc by its centre and radius.
void EveryPointBand(const EntityList& list, double& inner, double& outer) {
    inner = std::numeric_limits<double>::infinity();
    outer = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            const double dx = e.X4 - e.X1, dy = e.Y4 - e.Y1;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(-(e.X1 * dx + e.Y1 * dy) / len2, 0.0, 1.0) : 0.0;
            inner = std::min(inner, std::hypot(e.X1 + t * dx, e.Y1 + t * dy));
            outer = std::max(outer, std::hypot(e.X1, e.Y1));
            outer = std::max(outer, std::hypot(e.X4, e.Y4));
        } else {
            const double d = std::hypot(e.CenterX, e.CenterY);
            inner = std::min(inner, std::max(d - e.Radius, 0.0));
            outer = std::max(outer, d + e.Radius);
        }
    });
}

// Chords between points of a circle of `radius` about the centre `turns` times round in `steps`
// steps, the radius swelling and shrinking by `swell` (a share of it) as it goes: the points'
// distances move both bounds back and forth, many an ulp apart.
EntityList Chords(double radius, int steps, double turns, double swell) {
    EntityList list = NewEntityList();
    const auto at = [&](int k, double& x, double& y) {
        const double a = 2 * std::numbers::pi * turns * k / steps;
        const double r = radius * (1 + swell * std::sin(7 * a));
        x = r * std::cos(a);
        y = r * std::sin(a);
    };
    for (int k = 0; k < steps; ++k) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        at(k, x1, y1);
        at(k + 1, x2, y2);
        AddEntity(list, MakeLine(x1, y1, x2, y2));
    }
    return list;
}

TEST(PartBands, AreFoundAsMeasuringEveryPointFindsThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<EntityList()> pieces;
    };
    const std::vector<Case> cases = {
        {"chords of one circle, a tenth of a degree each", [] { return Chords(7.25, 3600, 1, 0); }},
        {"chords of a circle of 0.3, three times round", [] { return Chords(0.3, 1000, 3, 0); }},
        {"chords of a swelling circle", [] { return Chords(18, 2000, 1, 1e-3); }},
        {"chords swelling by an ulp's width", [] { return Chords(11, 2000, 1, 1e-15); }},
        {"chords of a circle of 1e-120", [] { return Chords(1e-120, 500, 1, 1e-2); }},
        {"chords of a circle of 1e120", [] { return Chords(1e120, 500, 1, 1e-2); }},
        {"chords of a circle of 1e-170, whose squares vanish", [] { return Chords(1e-170, 500, 1, 1e-2); }},
        {"chords of a circle of 1e170, whose squares overflow", [] { return Chords(1e170, 500, 1, 1e-2); }},
        {"lines through the centre and out",
         [] {
             EntityList list = Chords(4, 50, 1, 0);
             AddEntity(list, MakeLine(-3, 0, 5, 0));
             AddEntity(list, MakeLine(0, 0, 0, 0));
             return list;
         }},
        {"points of 1e200 and of 1e-200 among small ones",
         [] {
             EntityList list = Chords(2, 40, 1, 0);
             AddEntity(list, MakeLine(1e-200, 1e-200, 2e-200, -1e-200));
             AddEntity(list, MakeLine(1e200, 0, 1e200, 1e200));
             AddEntity(list, MakeLine(3, 3, 3.5, 3));
             return list;
         }},
        {"pieces that are no number or without end",
         [=] {
             EntityList list = Chords(5, 40, 1, 0);
             AddEntity(list, MakeLine(nan, 1, 2, 2));
             AddEntity(list, MakeLine(inf, nan, 1, 1));
             AddEntity(list, MakeLine(1, 1, 1, nan));
             return list;
         }},
        {"lines and arcs mixed",
         [] {
             EntityList list = Chords(6, 300, 1, 1e-4);
             AddEntity(list, MakeArc(6, 0, 0.5, 90, 270));
             AddEntity(list, MakeCircle(0, -5.9, 0.25));
             for (const DrawEntity& e : Chords(5.5, 300, 1, 1e-4))
                 if (KindOf(e) == EntityKind::Line)
                     AddEntity(list, e);
             return list;
         }},
    };
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EntityList list = c.pieces();
        double inner = 0, outer = 0, plainInner = 0, plainOuter = 0;
        BandOf(list, inner, outer);
        EveryPointBand(list, plainInner, plainOuter);
        EXPECT_EQ(bits(inner), bits(plainInner)) << inner << " against " << plainInner;
        EXPECT_EQ(bits(outer), bits(plainOuter)) << outer << " against " << plainOuter;
    }
}

} // namespace
} // namespace vantrel
