// The runs pieces make where their ends meet: ends within the tolerance join, wherever the pieces
// stand in the list and whatever ends lie between them along the plane.
#include "geometry/ClosedRuns.h"

#include "geometry/EndGrid.h"
#include "geometry/OutlinePieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace vantrel::outline {
namespace {

constexpr double kTol = 1e-3;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Piece Line(double x1, double y1, double x2, double y2) {
    Piece p;
    p.kind = PieceKind::Line;
    p.a = {x1, y1};
    p.b = {x2, y2};
    p.box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return p;
}

std::vector<std::vector<int>> MembersOf(const std::vector<Run>& runs) {
    std::vector<std::vector<int>> members;
    for (const Run& r : runs)
        members.push_back(r.members);
    return members;
}

// The root of each piece's run, the pieces joined by measuring every pair of their ends at `t`
// (a piece without ends stands alone).
std::vector<int> RootsByEveryPair(const std::vector<Piece>& pieces, double t) {
    std::vector<int> root(pieces.size());
    for (std::size_t i = 0; i < root.size(); ++i)
        root[i] = static_cast<int>(i);
    const auto find = [&root](int i) {
        while (root[static_cast<std::size_t>(i)] != i)
            i = root[static_cast<std::size_t>(i)];
        return i;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (pieces[i].hasEnds() && pieces[j].hasEnds())
                for (const PlanePoint& e : {pieces[i].a, pieces[i].b})
                    for (const PlanePoint& f : {pieces[j].a, pieces[j].b})
                        if (EndsMeet(e, f, t))
                            root[static_cast<std::size_t>(find(static_cast<int>(i)))] =
                                find(static_cast<int>(j));
    for (std::size_t i = 0; i < root.size(); ++i)
        root[i] = find(static_cast<int>(i));
    return root;
}

// The runs `got` are `expected` run by run: the same members, box to the bit, openness and least
// entity.
void ExpectSameRuns(const std::vector<Run>& got, const std::vector<Run>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t r = 0; r < got.size(); ++r) {
        EXPECT_EQ(got[r].members, expected[r].members) << "run " << r;
        EXPECT_EQ(std::memcmp(&got[r].box, &expected[r].box, sizeof(Box)), 0) << "run " << r;
        EXPECT_EQ(got[r].open, expected[r].open) << "run " << r;
        EXPECT_EQ(got[r].entity, expected[r].entity) << "run " << r;
    }
}

TEST(JoinedRuns, JoinEveryPairOfEndsWithinTheToleranceAndNoOther) {
    const double t = kTol;
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<std::vector<int>> runs;
    };
    const std::vector<Case> cases = {
        // Along x an end of another run lies between the two ends that meet.
        {"an end between along x",
         {Line(0, 0, 0, 1), Line(0.5 * t, 5, 3, 5), Line(0.9 * t, 0.3 * t, 2, -1)},
         {{0, 2}, {1}}},
        {"a square listed out of order",
         {Line(1, 1, 0, 1), Line(0, 0, 1, 0), Line(0, 1, 0, 0), Line(1, 0, 1, 1)},
         {{0, 1, 2, 3}}},
        {"three ends at one joint, each off by part of the tolerance",
         {Line(-0.4 * t, 0, -5, 0), Line(0.4 * t, 0.2 * t, 5, 0), Line(0, -0.6 * t, 0, -5), Line(9, 9, 9, 8)},
         {{0, 1, 2}, {3}}},
        {"straight along one side, just within and just beyond",
         {Line(-2, 0, -1, 0), Line(-1, t, -1, 2), Line(-1 + 1.01 * t, 0, 3, 3)},
         {{0, 1}, {2}}},
        {"across, beyond the tolerance though each side is within it",
         {Line(0, 0, 1, 0), Line(1 + 0.8 * t, 0.8 * t, 2, 2)},
         {{0}, {1}}},
        {"across, within the tolerance by the distance",
         {Line(0, 0, 1, 0), Line(1 + 0.6 * t, 0.7 * t, 2, 2)},
         {{0, 1}}},
        // Ends that are not numbers meet nothing, and the ends that are still join.
        {"ends not numbers among those that meet",
         {Line(0, 0, 1, 0), Line(kNaN, 0, kNaN, 1), Line(1, 0, 1, 1), Line(kInf, 1, -kInf, 1), Line(kNaN, kNaN, 0, 0),
          Line(kInf, kInf, kInf, kInf)},
         {{0, 2, 4}, {1}, {3}, {5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MembersOf(JoinedRuns(c.pieces, kTol)), c.runs) << c.what;
}

// Pieces listed a hole at a time make the runs that measuring every pair of ends makes, run for
// run: the same members in the same order, the same box to the bit, the least entity. A ring of
// teeth listed a tooth at a time, each piece within three places of those it meets (as the hole of
// a slot that hangs on no gullet lists them), joined by ends just within the tolerance; the same
// ring broken at one joint and at two, by a hair beyond it; pieces that meet only pieces listed far
// from them; a circle or a piece that is no number among them; many small holes one after another.
TEST(JoinedRuns, PiecesListedAHoleAtATimeJoinAsEveryPairOfEndsMeasured) {
    const double t = kTol;
    // A ring of `teeth` teeth, four pieces each, every joint off by the next of `offs` (shares of
    // the tolerance, along x and y), each tooth listed as its second, first, fourth (its ends
    // the other way round) and third piece.
    const auto ring = [t](int teeth, std::vector<PlanePoint> offs) {
        const int n = 4 * teeth;
        std::vector<PlanePoint> at;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * 3.141592653589793 * k / n, r = k % 2 == 0 ? 10.0 : 10.4 + 0.1 * (k % 4);
            at.push_back({r * std::cos(angle), r * std::sin(angle)});
        }
        std::vector<Piece> pieces;
        for (int tooth = 0; tooth < teeth; ++tooth)
            for (const int k : {1, 0, 3, 2}) {
                const int from = 4 * tooth + k, to = (from + 1) % n;
                const PlanePoint off = offs[static_cast<std::size_t>(to) % offs.size()];
                Piece p = k == 3 ? Line(at[to].X + off.X * t, at[to].Y + off.Y * t, at[from].X, at[from].Y)
                                 : Line(at[from].X, at[from].Y, at[to].X + off.X * t, at[to].Y + off.Y * t);
                pieces.push_back(p);
            }
        return pieces;
    };
    const std::vector<PlanePoint> within = {{0, 0}, {0.3, 0.2}, {-0.6, 0.7}, {0.99, 0}, {0, -0.5}};
    Piece circle;
    circle.kind = PieceKind::Circle;
    circle.cx = 3;
    circle.r = 1;
    circle.box = {2, -1, 4, 1};
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::size_t runs;
    };
    std::vector<Case> cases = {
        {"a ring of teeth listed a tooth at a time", ring(60, within), 1},
        {"a ring joined by ends that are the same points", ring(20, {{0, 0}}), 1},
        {"a ring broken at one joint, by a hair beyond along x",
         [&] {
             std::vector<Piece> pieces = ring(60, {{0, 0}});
             pieces[41].b.X += 1.01 * t;
             return pieces;
         }(),
         1},
        {"a ring broken at two joints, the second beyond by the distance alone",
         [&] {
             std::vector<Piece> pieces = ring(60, {{0, 0}});
             pieces[41].b.X += 1.01 * t;
             pieces[170].a = {pieces[170].a.X + 0.8 * t, pieces[170].a.Y + 0.8 * t};
             return pieces;
         }(),
         2},
        {"a ring with one tooth listed last",
         [&] {
             std::vector<Piece> pieces = ring(30, within);
             std::rotate(pieces.begin() + 40, pieces.begin() + 44, pieces.end());
             return pieces;
         }(),
         1},
        {"a ring with a circle among its pieces",
         [&] {
             std::vector<Piece> pieces = ring(30, within);
             pieces.insert(pieces.begin() + 57, circle);
             return pieces;
         }(),
         2},
        {"a ring with a piece that is no number among its pieces",
         [&] {
             std::vector<Piece> pieces = ring(30, within);
             pieces.insert(pieces.begin() + 13, Line(kNaN, 0, 1, kNaN));
             return pieces;
         }(),
         2},
        {"holes one after another",
         [&] {
             std::vector<Piece> pieces;
             for (int h = 0; h < 12; ++h) {
                 const double x = 3.0 * h;
                 for (const Piece& p : {Line(x, 0, x + 1, 0), Line(x + 1, 1, x, 1), Line(x + 1, 0, x + 1, 1),
                                        Line(x, 1, x, 0)})
                     pieces.push_back(p);
             }
             return pieces;
         }(),
         12},
        {"a circle alone", {circle}, 1},
        {"a line alone", {Line(0, 0, 1, 1)}, 1},
        {"three lines listed backwards", {Line(2, 0, 3, 0), Line(1, 0, 2, 0), Line(0, 0, 1, 0)}, 1},
        {"nothing", {}, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entities numbered out of their order, the least among the middle pieces.
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            c.pieces[i].entity = static_cast<int>((i * 7919 + 500) % 1009);
        const std::vector<int> root = RootsByEveryPair(c.pieces, t);
        std::vector<int> runOfPiece;
        const std::vector<outline::Run> expected =
            RunsOf(c.pieces, root, std::vector<bool>(c.pieces.size(), false), runOfPiece);
        const std::vector<outline::Run> got = JoinedRuns(c.pieces, t);
        EXPECT_EQ(expected.size(), c.runs);
        ExpectSameRuns(got, expected);
    }
}

// Runs made in lists kept from earlier calls, more runs or fewer, open or closed, with other
// entities, come out as runs made afresh: nothing of the earlier runs stays.
TEST(RunsOf, RunsMadeInKeptListsAreTheRunsMadeAfresh) {
    const double t = kTol;
    const auto holes = [](int count, double y, int firstEntity) {
        std::vector<Piece> pieces;
        for (int h = 0; h < count; ++h) {
            const double x = 3.0 * h;
            for (const Piece& p : {Line(x, y, x + 1, y), Line(x + 1, y + 1, x, y + 1),
                                   Line(x + 1, y, x + 1, y + 1), Line(x, y + 1, x, y)})
                pieces.push_back(p);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            pieces[i].entity = firstEntity + static_cast<int>((i * 7919) % 1009);
        return pieces;
    };
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        // Every piece whose index is a multiple of this (0: none) is open.
        std::size_t openEvery;
    };
    const std::vector<Case> cases = {
        {"twelve holes, some open", holes(12, 0, 0), 5},
        {"three holes, far off, later entities", holes(3, 50, 2000), 0},
        {"one line", {Line(0, 0, 1, 1)}, 0},
        {"nothing", {}, 0},
        {"twelve holes again, all closed, other entities", holes(12, -7, 400), 0},
        {"five holes, every piece open", holes(5, 2, 90), 1},
    };
    std::vector<outline::Run> kept;
    std::vector<int> keptRunOfPiece, index, counts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> root = RootsByEveryPair(c.pieces, t);
        std::vector<bool> open(c.pieces.size(), false);
        for (std::size_t i = 0; c.openEvery > 0 && i < c.pieces.size(); i += c.openEvery)
            open[i] = true;
        std::vector<int> runOfPiece;
        const std::vector<outline::Run> fresh = RunsOf(c.pieces, root, open, runOfPiece);
        RunsOf(c.pieces, root, open, keptRunOfPiece, kept, index, counts);
        EXPECT_EQ(keptRunOfPiece, runOfPiece);
        ExpectSameRuns(kept, fresh);
        if (kept.size() != fresh.size())
            continue;
        for (std::size_t r = 0; r < kept.size(); ++r) {
            // (Told from the members too: fresh runs are made by the same code.)
            int least = std::numeric_limits<int>::max();
            bool anyOpen = false;
            for (const int m : kept[r].members) {
                least = std::min(least, c.pieces[static_cast<std::size_t>(m)].entity);
                anyOpen = anyOpen || open[static_cast<std::size_t>(m)];
            }
            EXPECT_EQ(kept[r].entity, least) << "run " << r;
            EXPECT_EQ(kept[r].open, anyOpen) << "run " << r;
        }
    }
}

// A long row (hundreds of ends, spread over thousands of tolerances along x) joins exactly the
// pieces whose ends meet when every pair of ends is measured: joints off along x by just under and
// just over the tolerance, ends far apart in y at one x, pieces listed out of their order.
TEST(JoinedRuns, ALongRowJoinsAsEveryPairOfEndsMeasured) {
    const double t = kTol;
    // Each joint is off along x by one of these shares of the tolerance, and in y by a little.
    const double offAlongX[] = {0, 0.3, 0.99, 1.01, 1.5, 1.99, 2.01, 2.99, 3.2};
    std::vector<Piece> pieces;
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    PlanePoint at{-2.5, 0};
    for (int i = 0; i < 300; ++i) {
        const double step = (next(2) ? 1 : -1) * (0.01 + 0.001 * next(40));
        const PlanePoint to{at.X + step, at.Y + 0.02 * (next(3) - 1.0)};
        pieces.push_back(Line(at.X, at.Y, to.X, to.Y));
        const double off = offAlongX[next(9)] * t;
        at = {to.X + (next(2) ? off : -off), to.Y + 0.1 * t * next(3)};
        // Now and then a piece far off in y, standing at the same x as the joint.
        if (next(5) == 0)
            pieces.push_back(Line(to.X, to.Y + 3, to.X + 0.5, to.Y + 3));
    }
    for (std::size_t i = 0; i + 7 < pieces.size(); i += 7)
        std::swap(pieces[i], pieces[i + 5]);
    ASSERT_GE(2 * pieces.size(), 512u);

    const std::vector<int> root = RootsByEveryPair(pieces, t);
    std::vector<std::vector<int>> expected;
    std::vector<int> runOfRoot(pieces.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int& r = runOfRoot[static_cast<std::size_t>(root[i])];
        if (r < 0) {
            r = static_cast<int>(expected.size());
            expected.emplace_back();
        }
        expected[static_cast<std::size_t>(r)].push_back(static_cast<int>(i));
    }
    ASSERT_LT(expected.size(), pieces.size());
    ASSERT_GT(expected.size(), 10u);
    EXPECT_EQ(MembersOf(JoinedRuns(pieces, t)), expected);
}

// The pairs of points that meet, each once, as measuring every pair finds them: a few points,
// and hundreds over thousands of tolerances along x (sorted by strips), with points repeated,
// points just within and just beyond the tolerance along x, and points that are no numbers.
TEST(MeetingPairs, EveryPairThatMeetsOnce) {
    const double t = kTol;
    std::uint32_t seed = 777;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const auto scattered = [&](int count) {
        const double offAlongX[] = {0, 0.5, 0.99, 1.01, 1.99, 2.01, 3};
        std::vector<PlanePoint> points;
        double x = 0;
        for (int i = 0; i < count; ++i) {
            x += offAlongX[next(7)] * t;
            points.push_back({x, 0.3 * t * next(4)});
            if (next(6) == 0)
                points.push_back(points.back()); // the same point twice
        }
        // Listed out of their order along x.
        for (std::size_t i = 0; i + 5 < points.size(); i += 5)
            std::swap(points[i], points[i + 3]);
        return points;
    };
    const struct {
        const char* name;
        std::vector<PlanePoint> points;
    } cases[] = {
        {"three at one spot and one apart", {{0, 0}, {0.5 * t, 0}, {0, 0.5 * t}, {3 * t, 0}}},
        {"a few", scattered(40)},
        {"hundreds", scattered(600)},
        {"hundreds among points that are no numbers",
         [&] {
             std::vector<PlanePoint> points = scattered(300);
             for (const PlanePoint& odd : {PlanePoint{kNaN, 0}, PlanePoint{kInf, 0}, PlanePoint{0, -kInf},
                                           PlanePoint{kNaN, kNaN}, PlanePoint{kInf, kInf}})
                 points.insert(points.begin() + 7 * static_cast<std::ptrdiff_t>(next(40)), odd);
             return points;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> expected, got;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (EndsMeet(c.points[i], c.points[j], t))
                    expected.emplace_back(static_cast<int>(i), static_cast<int>(j));
        MeetingPairs(c.points, t, got);
        for (auto& [i, j] : got)
            if (i < j)
                std::swap(i, j);
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
        EXPECT_FALSE(expected.empty());
    }
}

// Whether `at` lies inside the pieces `members`, each piece's crossings with each ray worked out
// in full: the count Encloses must give, whichever pieces it passes over unworked.
bool EnclosesWorkedOutInFull(const std::vector<Piece>& pieces, const std::vector<int>& members,
                             const PlanePoint& at, double tol) {
    const auto crossings = [&](const Piece& p, double ux, double uy, int& count) {
        const auto nearRay = [&](const PlanePoint& q) {
            const double dx = q.X - at.X, dy = q.Y - at.Y;
            return dx * ux + dy * uy > -tol && std::fabs(dx * uy - dy * ux) <= tol;
        };
        if (p.hasEnds() && (nearRay(p.a) || nearRay(p.b)))
            return false;
        if (p.kind == PieceKind::Line) {
            const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
            const double denom = ux * dy - uy * dx;
            if (denom == 0)
                return true;
            const double ax = p.a.X - at.X, ay = p.a.Y - at.Y;
            const double t = (ax * dy - ay * dx) / denom;
            const double s = (ax * uy - ay * ux) / denom;
            count += t > 0 && s >= 0 && s <= 1;
            return true;
        }
        const double fx = at.X - p.cx, fy = at.Y - p.cy;
        const double along = fx * ux + fy * uy;
        const double across = std::fabs(fx * uy - fy * ux);
        if (std::fabs(across - p.r) <= tol && -along > 0)
            return false;
        if (across >= p.r)
            return true;
        const double half = std::sqrt(p.r * p.r - across * across);
        for (const double t : {-along - half, -along + half})
            if (t > 0)
                count += OnArc(p, std::atan2(at.Y + t * uy - p.cy, at.X + t * ux - p.cx), 0);
        return true;
    };
    int count = 0;
    for (int i = 0; i < 24; ++i) {
        const double angle = 1.0 + i * 2.399963229728653;
        const double ux = std::cos(angle), uy = std::sin(angle);
        count = 0;
        bool clean = true;
        for (std::size_t k = 0; k < members.size() && clean; ++k)
            clean = crossings(pieces[static_cast<std::size_t>(members[k])], ux, uy, count);
        if (clean)
            break;
    }
    return count % 2 == 1;
}

Piece ArcPiece(double cx, double cy, double r, double start, double sweep) {
    Piece p;
    p.kind = PieceKind::Arc;
    p.cx = cx;
    p.cy = cy;
    p.r = r;
    p.start = start;
    p.sweep = sweep;
    p.a = {cx + r * std::cos(start), cy + r * std::sin(start)};
    p.b = {cx + r * std::cos(start + sweep), cy + r * std::sin(start + sweep)};
    p.box = ArcBox(p);
    return p;
}

// A point is inside a run as counting every crossing of every piece tells, where pieces lie on
// either side of the ray within rounding of the tolerance and of the margin a piece is passed over
// beyond, lines nearly along the ray and arcs whose circle the ray crosses away from the arc.
TEST(Encloses, TellsWhatCountingEveryCrossingInFullTells) {
    // Pieces about the first ray asked from `at` (1 radian), at offsets across it in steps of
    // rounding about nought, the tolerance and the margin (1e-9 of the numbers' sizes).
    const PlanePoint at{3.25, -1.5};
    const double ux = std::cos(1.0), uy = std::sin(1.0);
    const auto point = [&](double along, double off) {
        return PlanePoint{at.X + along * ux - off * uy, at.Y + along * uy + off * ux};
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<PlanePoint> points;
        double tol;
    };
    std::vector<Case> cases;
    for (const double tol : {0.0, std::numeric_limits<double>::min(), 1e-6, 1.15e-3}) {
        Case lines{"lines across and along the ray", {}, {at}, tol};
        Case arcs{"arcs whose circle the ray crosses", {}, {at}, tol};
        // Sizes of the numbers a piece near `at` is worked out from: about 20 for a line, 60 for an arc.
        for (const double size : {20.0, 60.0})
            for (const double base : {0.0, tol, tol + 1e-9 * size})
                for (int k = -12; k <= 12; ++k) {
                    const double off =
                        base + k * (base > 1e-300 ? base * 2.3e-16 : 1e-17) * (k % 3 == 0 ? 1e3 : 1);
                    // Along the ray at `off`, one end a little nearer or farther across.
                    lines.pieces.push_back(Line(point(2, off).X, point(2, off).Y,
                                                point(7, off * (1 + 1e-12)).X,
                                                point(7, off * (1 + 1e-12)).Y));
                    // Across the ray at a shallow slope, one end at `off` and the other beyond by 1e-3.
                    const PlanePoint e = point(3 + k * 0.1, off), f = point(3 + k * 0.1 + 1, -off - 1e-3);
                    lines.pieces.push_back(Line(e.X, e.Y, f.X, f.Y));
                    lines.pieces.push_back(
                        Line(e.X, e.Y, point(4 + k * 0.1, off + 1e-3).X, point(4 + k * 0.1, off + 1e-3).Y));
                    // The arc of a circle of radius 2 about a centre beside the ray, whose nearest point
                    // to the ray's line lies `off` from it: the quarter turn facing the ray, and the arcs
                    // to either side of it.
                    for (const double side : {1.0, -1.0}) {
                        const PlanePoint c = point(5 + k * 0.3, side * (off + 2));
                        const double facing = std::atan2(-side * ux, side * uy);
                        for (const double from : {facing - std::numbers::pi / 4, facing + 0.01, facing - 1.6})
                            arcs.pieces.push_back(ArcPiece(c.X, c.Y, 2, Wrap(from), std::numbers::pi / 2));
                    }
                    // Circles the ray crosses, the ray crossing the arc near its end.
                    const PlanePoint c = point(6 + k * 0.2, 0.5);
                    const double near = std::atan2(at.Y - c.Y + 0.5 * ux, at.X - c.X - 0.5 * uy);
                    arcs.pieces.push_back(ArcPiece(c.X, c.Y, 1, Wrap(near + off), 1.0));
                }
        for (const double along : {-1.0, 0.5, 2.0, 4.5, 9.0})
            for (const double off : {0.0, tol, -tol, 1e-9 * 20, 2e-3})
                for (Case* c : {&lines, &arcs})
                    c->points.push_back(point(along, off));
        cases.push_back(std::move(lines));
        cases.push_back(std::move(arcs));
        // A ring of 64 teeth about the centre: tips on radius 10, gullets on 9, joined by lines.
        Case ring{"a ring of teeth", {}, {{0, 0}, {9.5, 0}, {0, 10.000000000001}, {9.999999999, 0.1}}, tol};
        const double pitch = 2 * std::numbers::pi / 64;
        for (int i = 0; i < 64; ++i) {
            const double a = i * pitch;
            ring.pieces.push_back(ArcPiece(0, 0, 10, a, 0.5 * pitch));
            ring.pieces.push_back(Line(10 * std::cos(a + 0.5 * pitch), 10 * std::sin(a + 0.5 * pitch),
                                       9 * std::cos(a + 0.6 * pitch), 9 * std::sin(a + 0.6 * pitch)));
            ring.pieces.push_back(ArcPiece(0, 0, 9, a + 0.6 * pitch, 0.3 * pitch));
            ring.pieces.push_back(Line(9 * std::cos(a + 0.9 * pitch), 9 * std::sin(a + 0.9 * pitch),
                                       10 * std::cos(a + pitch), 10 * std::sin(a + pitch)));
            ring.points.push_back({9.5 * std::cos(a + 0.2 * pitch), 9.5 * std::sin(a + 0.2 * pitch)});
            ring.points.push_back(ring.pieces[ring.pieces.size() - 3].b);
        }
        cases.push_back(std::move(ring));
    }
    int inside = 0, asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at tolerance " << c.tol);
        std::vector<int> all(c.pieces.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        for (const PlanePoint& p : c.points) {
            // The whole row, and each piece alone (a crossing miscounted shows in its parity).
            for (std::size_t i = 0; i <= c.pieces.size(); ++i) {
                const std::vector<int> members =
                    i == c.pieces.size() ? all : std::vector<int>{static_cast<int>(i)};
                const bool expected = EnclosesWorkedOutInFull(c.pieces, members, p, c.tol);
                ASSERT_EQ(Encloses(c.pieces, members, p, c.tol), expected)
                    << "piece " << i << " of " << c.pieces.size() << ", point " << p.X << ", " << p.Y;
                inside += expected;
                ++asked;
            }
        }
    }
    // Both verdicts are asked, the crossings counted both ways.
    EXPECT_GT(inside, asked / 50);
    EXPECT_LT(inside, asked - asked / 50);
}

} // namespace
} // namespace vantrel::outline
