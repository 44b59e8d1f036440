// Counting the separate runs of an outline: the pieces joined where their ends meet.
#include "geometry/OutlineRuns.h"

#include "document/Numbers.h"
#include "geometry/EndGrid.h"
#include "geometry/Trig.h"
#include "geometry/UnionFind.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {

int OutlineRunCount(const EntityList& list, std::span<const EntityRange> ranges, double tolerance) {
    // A tolerance of no size joins the ends that coincide.
    const double tol = tolerance > 0 ? tolerance : std::numeric_limits<double>::min();
    const int n = EntityCount(list);
    std::size_t most = 0; // ends: two a piece at most
    for (const EntityRange& r : ranges)
        most += 2 * static_cast<std::size_t>(std::clamp(std::min(n, r.First + std::max(r.Count, 0)) -
                                                            std::max(r.First, 0),
                                                        0, n));
    UnionFind runs;
    EndGrid ends(tol, most);
    std::vector<int> pieceOfEnd;
    pieceOfEnd.reserve(most);
    const auto addEnd = [&](double x, double y, int piece) {
        ends.add(PlanePoint{x, y});
        pieceOfEnd.push_back(piece);
    };
    for (const EntityRange& r : ranges) {
        const int last = std::min(n, r.First + std::max(r.Count, 0));
        for (int i = std::max(r.First, 0); i < last; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            switch (KindOf(e)) {
            case EntityKind::Line:
                if (!AllFinite({e.X1, e.Y1, e.X4, e.Y4}))
                    break;
                addEnd(e.X1, e.Y1, runs.add());
                addEnd(e.X4, e.Y4, pieceOfEnd.back());
                break;
            case EntityKind::Arc: {
                if (!AllFinite({e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle}))
                    break;
                double sweep = std::fmod(e.EndAngle - e.StartAngle, 360.0);
                if (sweep < 0)
                    sweep += 360;
                const int piece = runs.add();
                if (sweep >= kClosedSweepDegrees)
                    break;
                for (const double a : {e.StartAngle, e.EndAngle})
                    addEnd(e.CenterX + e.Radius * std::cos(a * kExactRadian),
                           e.CenterY + e.Radius * std::sin(a * kExactRadian), piece);
                break;
            }
            case EntityKind::Circle:
                if (AllFinite({e.CenterX, e.CenterY, e.Radius}))
                    runs.add();
                break;
            default:
                break;
            }
        }
    }
    for (std::size_t k = 0; k < pieceOfEnd.size(); ++k)
        ends.near(ends.point(static_cast<int>(k)),
                  [&](int j) { runs.join(pieceOfEnd[k], pieceOfEnd[static_cast<std::size_t>(j)]); });
    return runs.sets();
}

} // namespace vantrel
