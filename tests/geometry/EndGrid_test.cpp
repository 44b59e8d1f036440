// Which ends of an outline meet: the grid hands over every point within the tolerance of a
// point and no other, wherever the points lie against its cells.
#include "geometry/EndGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace vantrel {
namespace {

// A lattice of points a little under half the tolerance apart (so that neighbours lie inside the
// tolerance and some two or three steps apart lie just in or just out of it), laid round a corner
// of the grid's cells (multiples of eight tolerances), off the corners and far from the centre.
TEST(EndGrid, HandsOverExactlyThePointsWithinTheTolerance) {
    const double tol = 1e-4;
    for (const double origin : {0.0, 5 * 8 * tol, -3.2e-3 + 0.3 * tol, 12345.678901, -2.5e7}) {
        SCOPED_TRACE(origin);
        EndGrid grid(tol);
        std::vector<PlanePoint> points;
        for (int i = -7; i <= 7; ++i)
            for (int j = -7; j <= 7; ++j) {
                points.push_back({origin + i * 0.45 * tol, origin + j * 0.35 * tol});
                EXPECT_EQ(grid.add(points.back()), static_cast<int>(points.size()) - 1);
            }
        int pairs = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const PlanePoint& at = points[k];
            std::set<int> found;
            grid.near(at, [&](int j) { EXPECT_TRUE(found.insert(j).second) << "handed over twice: " << j; });
            std::set<int> within;
            for (std::size_t j = 0; j < points.size(); ++j)
                if (std::hypot(at.X - points[j].X, at.Y - points[j].Y) <= tol)
                    within.insert(static_cast<int>(j));
            EXPECT_EQ(found, within) << "point " << k;
            pairs += static_cast<int>(within.size());
        }
        EXPECT_GT(pairs, static_cast<int>(5 * points.size())); // the lattice is dense enough to say
    }
}

// Points just inside and just outside the tolerance in every direction round a point, the
// diagonals (where both sides are well over half the tolerance) among them: each is handed over
// exactly when its distance is within the tolerance.
TEST(EndGrid, MeetsAtTheToleranceInEveryDirection) {
    const double tol = 1e-4;
    for (const double origin : {0.0, 3.9 * tol, 12345.678901}) {
        for (const double reach : {0.5, 0.99, 0.999999, 1.000001, 1.01}) {
            for (int k = 0; k < 48; ++k) {
                const double angle = k * 7.5 * std::numbers::pi / 180;
                const PlanePoint at{origin, -origin};
                const PlanePoint q{at.X + reach * tol * std::cos(angle),
                                   at.Y + reach * tol * std::sin(angle)};
                EndGrid grid(tol);
                grid.add(q);
                bool found = false;
                grid.near(at, [&](int) { found = true; });
                const double dx = std::fabs(at.X - q.X), dy = std::fabs(at.Y - q.Y);
                EXPECT_EQ(found, std::hypot(dx, dy) <= tol)
                    << "origin " << origin << ", reach " << reach << ", direction " << k * 7.5 << " degrees";
            }
        }
    }
}

} // namespace
} // namespace vantrel
