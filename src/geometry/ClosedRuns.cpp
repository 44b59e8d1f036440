// Closed runs of an outline's pieces and whether a point lies inside one.
#include "geometry/ClosedRuns.h"

#include "geometry/EndGrid.h"
#include "geometry/UnionFind.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace vantrel::outline {

namespace {

// Adds to `count` the places where the ray from `from` along (ux, uy) crosses piece p. False
// when the ray passes within `tol` of one of the piece's ends or grazes it: the count there would
// depend on rounding, and the caller tries another direction.
//
// Most pieces of a long run lie wholly to one side of the ray's line; where one lies so far to
// one side that rounding cannot bring it nearer than the tolerance, nothing of it is worked out
// beyond that (a line's two divisions, an arc's root and arc tangent), and what is told is what
// working it out tells. `size` sums the sizes of the numbers a piece's question is worked out
// from (the point's and the piece's coordinates, an arc's centre and radius): each number worked
// out lies within a few dozen roundings of `size` (below 1e-14 of it) of its true value. A piece
// is passed over only where it lies, as worked out, more than the tolerance and 1e-9 of `size` to
// one side, a hundred thousand times that. A line: its ends' side numbers `ca` and `cb` are the
// ones nearRay reads, beyond the tolerance; s is `ca` over a denominator within 1e-14 of `size` of
// ca - cb, which for a `cb` of the same sign as `ca` and beyond 1e-9 of `size` makes s below
// nought or above one by far more than a rounding: never counted. An arc (still asked first
// whether it grazes the ray, as before): its box holds it to within a rounding of `size`; a
// crossing counted lies on the ray's line, at the arc's radius and at an angle OnArc takes as the
// arc's, each to within 1e-14 of `size` (for a radius above 1e-6 of `size`: a root taken near a
// tangent moves the point along the line, not off the circle), so that a point of the arc would
// lie that near the ray's line, not beyond the box's 1e-9. Sizes so large or so small that a
// rounding is no longer that share of them are never passed over.
bool RayCrossings(const Piece& p, const PlanePoint& from, double ux, double uy, double tol, int& count) {
    constexpr double kMargin = 1e-9, kLeast = 1e-100, kMost = 1e100;
    const auto beyond = [&](double side, double size) {
        return size > kLeast && size < kMost && std::fabs(side) > std::max(tol, 0.0) + kMargin * size;
    };
    auto nearRay = [&](const PlanePoint& q) {
        const double dx = q.X - from.X, dy = q.Y - from.Y;
        return dx * ux + dy * uy > -tol && std::fabs(dx * uy - dy * ux) <= tol;
    };
    if (p.kind == PieceKind::Line) {
        const double ax = p.a.X - from.X, ay = p.a.Y - from.Y;
        const double bx = p.b.X - from.X, by = p.b.Y - from.Y;
        const double ca = ax * uy - ay * ux, cb = bx * uy - by * ux;
        if ((ca > 0) == (cb > 0)) {
            const double size = std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by);
            if (beyond(ca, size) && beyond(cb, size))
                return true;
        }
    }
    if (p.hasEnds() && (nearRay(p.a) || nearRay(p.b)))
        return false;
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double denom = ux * dy - uy * dx;
        if (denom == 0)
            return true; // parallel, and clear of both ends: no crossing
        const double ax = p.a.X - from.X, ay = p.a.Y - from.Y;
        const double t = (ax * dy - ay * dx) / denom;
        const double s = (ax * uy - ay * ux) / denom;
        if (t > 0 && s >= 0 && s <= 1)
            ++count;
        return true;
    }
    const double fx = from.X - p.cx, fy = from.Y - p.cy;
    const double along = fx * ux + fy * uy;
    const double across = std::fabs(fx * uy - fy * ux); // the ray's line from the centre
    if (std::fabs(across - p.r) <= tol && -along > 0)
        return false;
    if (across >= p.r)
        return true;
    if (p.kind == PieceKind::Arc) {
        const Box& b = p.box;
        const double size = std::fabs(from.X) + std::fabs(from.Y) + std::fabs(b.minX) + std::fabs(b.maxX) +
                            std::fabs(b.minY) + std::fabs(b.maxY) + std::fabs(p.cx) + std::fabs(p.cy) + p.r;
        const double mx = (b.minX + b.maxX) / 2 - from.X, my = (b.minY + b.maxY) / 2 - from.Y;
        const double reach = (b.maxX - b.minX) / 2 * std::fabs(uy) + (b.maxY - b.minY) / 2 * std::fabs(ux);
        const double side = std::fabs(mx * uy - my * ux) - reach;
        if (p.r > 1e-6 * size && side > 0 && beyond(side, size))
            return true;
    }
    const double half = std::sqrt(p.r * p.r - across * across);
    for (const double t : {-along - half, -along + half}) {
        if (!(t > 0))
            continue;
        const double x = from.X + t * ux - p.cx, y = from.Y + t * uy - p.cy;
        if (OnArc(p, std::atan2(y, x), 0))
            ++count;
    }
    return true;
}

} // namespace

bool Encloses(const std::vector<Piece>& pieces, const std::vector<int>& members, const PlanePoint& at,
              double tol) {
    // Each direction is the one before turned by the golden angle, from a start that is no simple
    // share of the turn: no two directions stand a whole number of some share of the turn apart,
    // as a blade's teeth repeat (the joints of 64 teeth repeat every 5.625 degrees, so that rays
    // from the centre at multiples of that pass through a joint one and all).
    constexpr double kFirst = 1.0;
    constexpr double kGolden = 2.399963229728653;
    constexpr int kDirections = 24;
    int count = 0;
    for (int i = 0; i < kDirections; ++i) {
        const double angle = kFirst + i * kGolden;
        const double ux = std::cos(angle), uy = std::sin(angle);
        count = 0;
        bool clean = true;
        for (std::size_t k = 0; k < members.size() && clean; ++k)
            clean = RayCrossings(pieces[static_cast<std::size_t>(members[k])], at, ux, uy, tol, count);
        if (clean)
            break;
    }
    return count % 2 == 1;
}

std::vector<Run> RunsOf(const std::vector<Piece>& pieces, const std::vector<int>& rootOf,
                        const std::vector<bool>& openPiece, std::vector<int>& runOfPiece) {
    std::vector<Run> runs;
    std::vector<int> index, counts;
    RunsOf(pieces, rootOf, openPiece, runOfPiece, runs, index, counts);
    return runs;
}

void RunsOf(const std::vector<Piece>& pieces, const std::vector<int>& rootOf,
            const std::vector<bool>& openPiece, std::vector<int>& runOfPiece, std::vector<Run>& runs,
            std::vector<int>& index, std::vector<int>& counts) {
    index.assign(pieces.size(), -1);
    runOfPiece.assign(pieces.size(), -1);
    // Each run's members counted first, so that each list of members is made once.
    counts.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int& r = index[static_cast<std::size_t>(rootOf[i])];
        if (r < 0) {
            r = static_cast<int>(counts.size());
            counts.push_back(0);
        }
        ++counts[static_cast<std::size_t>(r)];
        runOfPiece[i] = r;
    }
    // (Runs kept from an earlier call keep their lists of members, emptied.)
    runs.resize(counts.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        runs[r].members.clear();
        runs[r].members.reserve(static_cast<std::size_t>(counts[r]));
    }
    std::size_t made = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int r = runOfPiece[i];
        const Piece& p = pieces[i];
        Run& run = runs[static_cast<std::size_t>(r)];
        if (r == static_cast<int>(made)) {
            run.box = p.box;
            run.open = false;
            run.entity = p.entity;
            ++made;
        }
        run.members.push_back(static_cast<int>(i));
        run.open = run.open || openPiece[i];
        run.box = {std::min(run.box.minX, p.box.minX), std::min(run.box.minY, p.box.minY),
                   std::max(run.box.maxX, p.box.maxX), std::max(run.box.maxY, p.box.maxY)};
        run.entity = std::min(run.entity, p.entity);
    }
}

std::vector<Box> BoxesOf(const std::vector<Run>& runs) {
    std::vector<Box> boxes;
    BoxesOf(runs, boxes);
    return boxes;
}

void BoxesOf(const std::vector<Run>& runs, std::vector<Box>& boxes) {
    boxes.clear();
    boxes.reserve(runs.size());
    for (const Run& r : runs)
        boxes.push_back(r.box);
}

namespace {

// A point to be matched, with what it stands for (a piece, or its place in a list).
struct MatchedEnd {
    PlanePoint at;
    int tag;
    std::uint32_t cell = 0;
};

// Hands `meet` the tags of each pair of `ends` that meet (EndsMeet at `tol`), once, the later
// of the two in the order the ends are put in first; `ends` are all finite, within [lowX, highX]
// along x, and are left in another order.
template <typename Meet>
void ForEachMeeting(std::vector<MatchedEnd>& ends, double lowX, double highX, double tol, Meet meet) {
    // The ends sorted along x: the ends within `tol` of one lie next to it, within `tol` along x
    // (a hole's joints stand apart, so each end looks at a few neighbours, no grid is built).
    // Meeting is the same both ways, so each pair is measured once, from the later end.
    const std::size_t n = ends.size();
    // A row of thousands of ends, sorted again for every slot a limit search tries, is sorted by
    // the strip one tolerance wide along x each end lies in, a byte of the strip's number at a
    // time: ends within the tolerance of each other along x lie at most two strips apart (what
    // rounding does to a strip's number is a small share of a strip), so each end looks back over
    // the ends two strips before its own, and the same ends meet as by the ends' own order.
    const double perStrip = 1 / tol;
    const double lastStrip = (highX - lowX) * perStrip;
    constexpr std::size_t kStripSorted = 128;
    if (n >= kStripSorted && lastStrip < double{1 << 24}) {
        const int bytes = (std::bit_width(static_cast<std::uint32_t>(lastStrip)) + 7) / 8;
        for (MatchedEnd& e : ends)
            e.cell = static_cast<std::uint32_t>((e.at.X - lowX) * perStrip);
        std::vector<MatchedEnd> other(n);
        for (int b = 0; b < bytes; ++b) {
            std::size_t at[257] = {};
            for (const MatchedEnd& e : ends)
                ++at[((e.cell >> (8 * b)) & 255) + 1];
            for (int d = 0; d < 256; ++d)
                at[d + 1] += at[d];
            for (const MatchedEnd& e : ends)
                other[at[(e.cell >> (8 * b)) & 255]++] = e;
            ends.swap(other);
        }
        for (std::size_t k = 1; k < n; ++k) {
            const MatchedEnd& e = ends[k];
            for (std::size_t j = k; j-- > 0;) {
                const MatchedEnd& q = ends[j];
                if (e.cell - q.cell > 2)
                    break;
                if (EndsMeet(e.at, q.at, tol))
                    meet(e.tag, q.tag);
            }
        }
    } else {
        std::sort(ends.begin(), ends.end(),
                  [](const MatchedEnd& p, const MatchedEnd& q) { return p.at.X < q.at.X; });
        for (std::size_t k = 1; k < n; ++k) {
            const MatchedEnd& e = ends[k];
            // (Along sorted x the difference only grows looking back: the first too far ends it.)
            for (std::size_t j = k; j-- > 0;) {
                const MatchedEnd& q = ends[j];
                if (!(std::fabs(e.at.X - q.at.X) <= tol))
                    break;
                if (EndsMeet(e.at, q.at, tol))
                    meet(e.tag, q.tag);
            }
        }
    }
}

} // namespace

void MeetingPairs(const std::vector<PlanePoint>& points, double tol, std::vector<std::pair<int, int>>& pairs) {
    std::vector<MatchedEnd> ends;
    ends.reserve(points.size());
    // A point that is not a number meets no point (every comparison with it is false), and would
    // leave the sort without an order: it is left out.
    double lowX = std::numeric_limits<double>::infinity(), highX = -lowX;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PlanePoint& e = points[i];
        if (std::isfinite(e.X) && std::isfinite(e.Y)) {
            ends.push_back({e, static_cast<int>(i)});
            lowX = std::min(lowX, e.X);
            highX = std::max(highX, e.X);
        }
    }
    ForEachMeeting(ends, lowX, highX, tol, [&pairs](int e, int q) { pairs.emplace_back(e, q); });
}

namespace {

// Whether some end of `p` meets some end of `q` (EndsMeet at `tol`), both pieces having ends.
bool PiecesJoin(const Piece& p, const Piece& q, double tol) {
    // (Most ends asked lie farther apart along x than the tolerance, as EndsMeet first asks.)
    const auto meet = [tol](const PlanePoint& e, const PlanePoint& f) {
        return std::fabs(e.X - f.X) <= tol && EndsMeet(e, f, tol);
    };
    return p.hasEnds() && q.hasEnds() &&
           (meet(p.b, q.a) || meet(p.b, q.b) || meet(p.a, q.a) || meet(p.a, q.b));
}

// The single run of `pieces`, as JoinedRuns makes it, where the pieces are found joined into one
// by ends that meet, each piece measured against the few listed just before it (kNear). Nothing
// where they are not so found joined (they may still make one run, or many), found out as soon
// as the pieces taken so far make more than kMostRuns runs, or more than one for longer than
// kNear pieces.
//
// JoinedRuns joins every two pieces that have ends meeting (ForEachMeeting hands every pair of
// ends that meet: they lie within the tolerance along x, which it looks over either way it sorts;
// an end that is no number meets none, here as there). Every pair joined here is
// such a pair, so pieces joined here are in one run there; all joined, they make its only run,
// and RunsOf of a single root makes that run as below: every piece a member in the order
// listed, the box grown over them in that order, not open, the least entity. (A slot that hangs
// on no gullet closes round the whole ring of the teeth its mouth opens, a thousand pieces listed
// a tooth at a time, each within two or three places of the pieces it meets: sorting their ends
// was most of measuring such a slot against a part.)
std::optional<std::vector<Run>> OneRunAsListed(const std::vector<Piece>& pieces, double tol) {
    constexpr std::size_t kNear = 4;
    constexpr int kMostRuns = 8;
    if (pieces.empty())
        return std::nullopt;
    UnionFind joined(pieces.size());
    int count = 0;
    std::size_t apart = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].hasEnds())
            return std::nullopt;
        // (Pieces already in one run need not be measured, nor any more once every piece before
        // this one and it are. A run joined to another takes the root listed first, so that the
        // root of a run of many pieces stays where it is.)
        const bool oneBefore = count == 1;
        ++count;
        int here = static_cast<int>(i);
        for (std::size_t j = i; j-- > i - std::min(i, kNear);) {
            const int there = joined.find(static_cast<int>(j));
            if (here != there && PiecesJoin(pieces[j], pieces[i], tol)) {
                joined.join(std::max(here, there), std::min(here, there));
                here = std::min(here, there);
                if (--count == 1 && oneBefore)
                    break;
            }
        }
        // (Pieces that make more than one run for longer than the pieces looked back over are
        // mostly holes listed one after another: they are left to the sorted ends at once.)
        apart = count > 1 ? apart + 1 : 0;
        if (count > kMostRuns || apart > kNear)
            return std::nullopt;
    }
    if (count != 1)
        return std::nullopt;
    Run run{{}, pieces.front().box, false, pieces.front().entity};
    run.members.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        run.members.push_back(static_cast<int>(i));
        run.box = {std::min(run.box.minX, p.box.minX), std::min(run.box.minY, p.box.minY),
                   std::max(run.box.maxX, p.box.maxX), std::max(run.box.maxY, p.box.maxY)};
        run.entity = std::min(run.entity, p.entity);
    }
    std::vector<Run> runs;
    runs.push_back(std::move(run));
    return runs;
}

} // namespace

std::vector<Run> JoinedRuns(const std::vector<Piece>& pieces, double tol) {
    if (std::optional<std::vector<Run>> one = OneRunAsListed(pieces, tol))
        return std::move(*one);
    std::vector<MatchedEnd> ends;
    ends.reserve(2 * pieces.size());
    // (Ends that are no numbers are left out, as MeetingPairs leaves them.)
    double lowX = std::numeric_limits<double>::infinity(), highX = -lowX;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].hasEnds())
            for (const PlanePoint& e : {pieces[i].a, pieces[i].b})
                if (std::isfinite(e.X) && std::isfinite(e.Y)) {
                    ends.push_back({e, static_cast<int>(i)});
                    lowX = std::min(lowX, e.X);
                    highX = std::max(highX, e.X);
                }
    UnionFind runs(pieces.size());
    ForEachMeeting(ends, lowX, highX, tol, [&runs](int e, int q) { runs.join(e, q); });
    std::vector<int> root(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        root[i] = runs.find(static_cast<int>(i));
    std::vector<int> runOfPiece;
    return RunsOf(pieces, root, std::vector<bool>(pieces.size(), false), runOfPiece);
}

bool FewPiecesMeet(const std::vector<Piece>& pa, const std::vector<Run>& runsA, const std::vector<Piece>& pb,
                   const std::vector<Run>& runsB, double tol) {
    if (pa.empty() || pb.empty())
        return false;
    std::vector<PlanePoint> points;
    for (const Piece& p : pa)
        for (const Piece& q : pb) {
            if (BoxesApart(p.box, q.box, tol))
                continue;
            points.clear();
            Intersect(p, q, tol, points);
            if (!points.empty())
                return true;
        }
    const auto inside = [&](const std::vector<Piece>& innerPieces, const std::vector<Run>& inner,
                            const std::vector<Piece>& outerPieces, const std::vector<Run>& outer) {
        for (const Run& r : inner) {
            const PlanePoint at = PointOn(innerPieces[static_cast<std::size_t>(r.members.front())]);
            for (const Run& o : outer)
                if (BoxInside(r.box, o.box, tol) && Encloses(outerPieces, o.members, at, tol))
                    return true;
        }
        return false;
    };
    return inside(pa, runsA, pb, runsB) || inside(pb, runsB, pa, runsA);
}

} // namespace vantrel::outline
