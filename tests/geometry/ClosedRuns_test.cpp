// The runs pieces make where their ends meet: ends within the tolerance join, wherever the pieces
// stand in the list and whatever ends lie between them along the plane.
#include "geometry/ClosedRuns.h"

#include "geometry/EndGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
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
            for (const PlanePoint& e : {pieces[i].a, pieces[i].b})
                for (const PlanePoint& f : {pieces[j].a, pieces[j].b})
                    if (EndsMeet(e, f, t))
                        root[static_cast<std::size_t>(find(static_cast<int>(i)))] = find(static_cast<int>(j));
    std::vector<std::vector<int>> expected;
    std::vector<int> runOfRoot(pieces.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int& r = runOfRoot[static_cast<std::size_t>(find(static_cast<int>(i)))];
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

} // namespace
} // namespace vantrel::outline
