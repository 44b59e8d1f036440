// The runs pieces make where their ends meet: ends within the tolerance join, wherever the pieces
// stand in the list and whatever ends lie between them along the plane.
#include "geometry/ClosedRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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

} // namespace
} // namespace vantrel::outline
