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

namespace {

// How many pieces on from each piece its ends are first looked for among: a tooth is drawn with
// at most twelve pieces in the order they run, and the next tooth's face follows its last.
constexpr int kNearbyPieces = 16;

// Ends beyond this from the centre, or a tolerance below the least here, are left to the grid
// alone: within them, the square the grid looks into round an end holds every end that meets it,
// with room for any rounding.
constexpr double kNearbyReach = 1e6;
constexpr double kNearbyLeastTolerance = 1e-9;

// Up to this many ends are matched by their order along x; more, a blade's, by a grid.
constexpr std::size_t kSortedEnds = 128;

// Whether the pieces join into one run through ends that meet among the next few pieces of
// each: most outlines are drawn piece after piece round their run, so that this settles the
// count without the grid. Ends it does not look at can only join more; false says nothing.
// `firstEnd` holds each piece's first end in `ends` (its second follows), or -1 for a piece
// without ends.
bool OneRunNearby(const std::vector<PlanePoint>& ends, const std::vector<int>& firstEnd, double tol) {
    const int pieces = static_cast<int>(firstEnd.size());
    if (pieces < 2 || !(tol >= kNearbyLeastTolerance))
        return false;
    for (const PlanePoint& e : ends)
        if (!(std::fabs(e.X) <= kNearbyReach && std::fabs(e.Y) <= kNearbyReach))
            return false;
    UnionFind runs(static_cast<std::size_t>(pieces));
    // Each end meets one other end where the outline is whole: a piece stops looking once both
    // its ends were met.
    std::vector<unsigned char> met(static_cast<std::size_t>(pieces), 0);
    for (int k = 0; k < pieces; ++k) {
        const int a = firstEnd[static_cast<std::size_t>(k)];
        if (a < 0)
            return false;
        const int last = std::min(pieces - 1, k + kNearbyPieces);
        for (int j = k + 1; j <= last && met[static_cast<std::size_t>(k)] < 2; ++j) {
            const int b = firstEnd[static_cast<std::size_t>(j)];
            if (b < 0)
                return false;
            int meets = 0;
            for (int u = a; u < a + 2; ++u)
                for (int v = b; v < b + 2; ++v)
                    meets += EndsMeet(ends[static_cast<std::size_t>(u)], ends[static_cast<std::size_t>(v)], tol);
            if (meets > 0) {
                runs.join(k, j);
                met[static_cast<std::size_t>(k)] += static_cast<unsigned char>(meets);
                met[static_cast<std::size_t>(j)] += static_cast<unsigned char>(meets);
            }
        }
    }
    return runs.sets() == 1;
}

// The number of runs the pieces make, as OutlineRunCount counts them, from each piece's first end
// in `ends` (-1 for a piece without ends; its second end follows).
//
// The count hangs on which pieces are joined, not on the order they are joined in: the pairs
// of ends that meet (EndsMeet) settle it. A few dozen ends (a stretch of teeth and a slot) are
// matched along x, with no grid to lay out and no look among neighbours first (the lists
// counted here mostly make more than one run, which that look cannot tell): an end that is no
// number meets none and is left out; along sorted x the difference only grows looking back
// (each subtraction rounds the same way as the numbers lie), so every end within the
// tolerance along x, as every end it meets is, lies between it and the first end looked back
// at that is farther.
int SortedRunCount(const std::vector<PlanePoint>& ends, const std::vector<int>& firstEnd, double tol) {
    struct SortedEnd {
        PlanePoint at;
        int piece;
    };
    std::vector<SortedEnd> sorted;
    sorted.reserve(ends.size());
    for (std::size_t p = 0; p < firstEnd.size(); ++p)
        if (const int a = firstEnd[p]; a >= 0)
            for (const PlanePoint& e :
                 {ends[static_cast<std::size_t>(a)], ends[static_cast<std::size_t>(a) + 1]})
                if (std::isfinite(e.X) && std::isfinite(e.Y))
                    sorted.push_back({e, static_cast<int>(p)});
    std::sort(sorted.begin(), sorted.end(),
              [](const SortedEnd& p, const SortedEnd& q) { return p.at.X < q.at.X; });
    UnionFind runs(firstEnd.size());
    for (std::size_t k = 1; k < sorted.size(); ++k)
        for (std::size_t j = k; j-- > 0;) {
            if (!(sorted[k].at.X - sorted[j].at.X <= tol))
                break;
            if (EndsMeet(sorted[k].at, sorted[j].at, tol))
                runs.join(sorted[k].piece, sorted[j].piece);
        }
    return runs.sets();
}

} // namespace

int OutlineRunCount(const EntityList& list, std::span<const EntityRange> ranges, double tolerance) {
    // A tolerance of no size joins the ends that coincide.
    const double tol = tolerance > 0 ? tolerance : std::numeric_limits<double>::min();
    const int n = EntityCount(list);
    std::size_t most = 0; // ends: two a piece at most
    for (const EntityRange& r : ranges)
        most += 2 * static_cast<std::size_t>(std::clamp(std::min(n, r.First + std::max(r.Count, 0)) -
                                                            std::max(r.First, 0),
                                                        0, n));
    // Each piece's ends, in the order of the list, and the first of them for each piece.
    std::vector<PlanePoint> ends;
    ends.reserve(most);
    std::vector<int> firstEnd;
    firstEnd.reserve(most / 2);
    const auto addPiece = [&]() {
        firstEnd.push_back(-1);
        return static_cast<int>(firstEnd.size()) - 1;
    };
    const auto addEnds = [&](const PlanePoint& p, const PlanePoint& q, int piece) {
        firstEnd[static_cast<std::size_t>(piece)] = static_cast<int>(ends.size());
        ends.push_back(p);
        ends.push_back(q);
    };
    for (const EntityRange& r : ranges) {
        const int last = std::min(n, r.First + std::max(r.Count, 0));
        for (int i = std::max(r.First, 0); i < last; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            switch (KindOf(e)) {
            case EntityKind::Line:
                if (!AllFinite({e.X1, e.Y1, e.X4, e.Y4}))
                    break;
                addEnds(PlanePoint{e.X1, e.Y1}, PlanePoint{e.X4, e.Y4}, addPiece());
                break;
            case EntityKind::Arc: {
                if (!AllFinite({e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle}))
                    break;
                double sweep = std::fmod(e.EndAngle - e.StartAngle, 360.0);
                if (sweep < 0)
                    sweep += 360;
                const int piece = addPiece();
                if (sweep >= kClosedSweepDegrees)
                    break;
                addEnds(PlanePoint{e.CenterX + e.Radius * std::cos(e.StartAngle * kExactRadian),
                                   e.CenterY + e.Radius * std::sin(e.StartAngle * kExactRadian)},
                        PlanePoint{e.CenterX + e.Radius * std::cos(e.EndAngle * kExactRadian),
                                   e.CenterY + e.Radius * std::sin(e.EndAngle * kExactRadian)},
                        piece);
                break;
            }
            case EntityKind::Circle:
                if (AllFinite({e.CenterX, e.CenterY, e.Radius}))
                    addPiece();
                break;
            default:
                break;
            }
        }
    }
    if (ends.size() <= kSortedEnds)
        return SortedRunCount(ends, firstEnd, tol);
    if (OneRunNearby(ends, firstEnd, tol))
        return 1;
    std::vector<int> pieceOfEnd(ends.size());
    for (std::size_t p = 0; p < firstEnd.size(); ++p)
        if (const int a = firstEnd[p]; a >= 0)
            pieceOfEnd[static_cast<std::size_t>(a)] = pieceOfEnd[static_cast<std::size_t>(a) + 1] = static_cast<int>(p);
    UnionFind runs(firstEnd.size());
    EndGrid grid(tol, ends.size());
    for (const PlanePoint& e : ends)
        grid.add(e);
    for (std::size_t k = 0; k < ends.size(); ++k)
        grid.near(ends[k], [&](int j) { runs.join(pieceOfEnd[k], pieceOfEnd[static_cast<std::size_t>(j)]); });
    return runs.sets();
}

} // namespace vantrel
