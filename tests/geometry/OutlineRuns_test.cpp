// Counting the separate closed runs of an outline.
#include "geometry/OutlineRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace vantrel {
namespace {

// A closed square of four lines with its lower left corner at (x, y).
void AddSquare(EntityList& list, double x, double y, double side = 1) {
    AddEntity(list, MakeLine(x, y, x + side, y));
    AddEntity(list, MakeLine(x + side, y, x + side, y + side));
    AddEntity(list, MakeLine(x + side, y + side, x, y + side));
    AddEntity(list, MakeLine(x, y + side, x, y));
}

int Runs(const EntityList& list, double tolerance = 1e-4) {
    const EntityRange all{0, EntityCount(list)};
    return OutlineRunCount(list, std::vector<EntityRange>{all}, tolerance);
}

TEST(OutlineRuns, CountsEachClosedRunOnce) {
    EntityList one = NewEntityList();
    AddSquare(one, 0, 0);
    EXPECT_EQ(Runs(one), 1);

    // Two squares side by side: corners within the tolerance of each other join them into one
    // run, corners farther apart do not.
    EntityList two = NewEntityList();
    AddSquare(two, 0, 0);
    AddSquare(two, 1.00005, 0);
    EXPECT_EQ(Runs(two), 1);
    two = NewEntityList();
    AddSquare(two, 0, 0);
    AddSquare(two, 1.01, 0);
    EXPECT_EQ(Runs(two), 2);

    // A circle, and an arc of all but a hair of a turn, are runs of their own.
    EntityList holes = NewEntityList();
    AddSquare(holes, 0, 0);
    AddEntity(holes, MakeCircle(5, 5, 1));
    AddEntity(holes, MakeArc(9, 9, 0.5, 0, 359.999));
    EXPECT_EQ(Runs(holes), 3);

    // A run opened by an arc: the two halves of a slot joined through it.
    EntityList slot = NewEntityList();
    AddEntity(slot, MakeLine(-1, 0, -1, 2));
    AddEntity(slot, MakeArc(0, 2, 1, 0, 180));
    AddEntity(slot, MakeLine(1, 2, 1, 0));
    AddEntity(slot, MakeArc(0, 0, 1, 180, 360));
    EXPECT_EQ(Runs(slot), 1);
}

// The sides of a regular polygon of `sides` sides round (cx, cy), each side's end moved `gap`
// along x from the next side's start.
std::vector<DrawEntity> Ring(int sides, double cx, double cy, double gap = 0) {
    std::vector<DrawEntity> ring;
    const auto corner = [&](int k) {
        const double a = 2 * std::acos(-1.0) * k / sides;
        return std::pair{cx + std::cos(a), cy + std::sin(a)};
    };
    for (int k = 0; k < sides; ++k) {
        const auto [x1, y1] = corner(k);
        const auto [x2, y2] = corner(k + 1);
        ring.push_back(MakeLine(x1, y1, x2 + gap, y2));
    }
    return ring;
}

// The count does not hang on the order the pieces are listed in: round each run, backwards, two
// runs taken in turn, or shuffled. Most lists run piece after piece round their run, and a count
// that joined such neighbours more readily than any other two pieces would show it here.
TEST(OutlineRuns, TheOrderOfThePiecesChangesNoCount) {
    constexpr double kTol = 1e-4;
    const struct Case {
        const char* what;
        std::vector<std::vector<DrawEntity>> runs;
        int expected;
    } cases[] = {
        {"one ring", {Ring(40, 0, 0)}, 1},
        {"one ring whose ends stand just inside the tolerance", {Ring(40, 0, 0, 0.9 * kTol)}, 1},
        {"one ring whose ends stand just past the tolerance", {Ring(40, 0, 0, 1.5 * kTol)}, 40},
        {"two rings apart", {Ring(30, 0, 0), Ring(30, 5, 0)}, 2},
        {"two rings that touch at a corner", {Ring(4, 0, 0), Ring(4, 2, 0)}, 1},
        {"a ring and a circle", {Ring(30, 0, 0), {MakeCircle(0, 0, 0.5)}}, 2},
        {"a ring past the reach of a blade", {Ring(40, 3e6, -2e6)}, 1},
    };
    for (const Case& c : cases) {
        std::vector<DrawEntity> pieces;
        for (const auto& run : c.runs)
            pieces.insert(pieces.end(), run.begin(), run.end());
        std::vector<std::size_t> order(pieces.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Run after run, backwards, the runs' pieces taken in turn, and shuffled.
        std::vector<std::vector<std::size_t>> orders{order, {order.rbegin(), order.rend()}};
        std::vector<std::size_t> inTurn;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            for (std::size_t r = 0, first = 0; r < c.runs.size(); first += c.runs[r].size(), ++r)
                if (k < c.runs[r].size())
                    inTurn.push_back(first + k);
        orders.push_back(inTurn);
        std::mt19937 random(7);
        for (int shuffle = 0; shuffle < 3; ++shuffle) {
            std::shuffle(order.begin(), order.end(), random);
            orders.push_back(order);
        }
        for (const std::vector<std::size_t>& o : orders) {
            EntityList list = NewEntityList();
            for (const std::size_t k : o)
                AddEntity(list, pieces[k]);
            EXPECT_EQ(Runs(list, kTol), c.expected) << c.what;
        }
    }
}

// A short list (a stretch of teeth and a slot) is counted by its ends sorted along x, a long one
// (a blade) by a grid of its ends: both count the runs the same pairs of meeting ends make. Each
// short list is counted alone and again with a ring of 80 sides far off added, which makes the
// list long and adds one run; the second square's corner stands off the first's by steps round
// the tolerance (rounding either way at the boundary), in several directions, with a comb of
// lines whose ends line up with the corner along x but meet nothing.
TEST(OutlineRuns, ShortListsCountAsLongOnes) {
    constexpr double kTol = 1e-4;
    std::vector<std::pair<double, double>> offsets;
    const double diagonal = std::sqrt(0.5);
    for (const double share : {0.5, 0.999999, 1.0, 1.000001, 1.5})
        for (const auto& [ux, uy] : std::vector<std::pair<double, double>>{
                 {1, 0}, {0, 1}, {-1, 0}, {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal}})
            offsets.emplace_back(share * kTol * ux, share * kTol * uy);
    // The boundary itself (the corner at nought: the tolerance exactly), a few roundings either way.
    for (int ulps = -3; ulps <= 3; ++ulps) {
        double d = kTol;
        for (int k = 0; k < std::abs(ulps); ++k)
            d = std::nextafter(d, ulps < 0 ? 0.0 : 1.0);
        offsets.emplace_back(d, 0);
        offsets.emplace_back(-d, 0);
        offsets.emplace_back(0, d);
    }
    const std::vector<DrawEntity> far = Ring(80, 1000, 1000);
    for (const auto& [dx, dy] : offsets)
        for (const bool comb : {false, true}) {
            EntityList list = NewEntityList();
            AddSquare(list, -1, 0);
            AddSquare(list, dx, dy);
            if (comb)
                for (int k = 0; k < 6; ++k)
                    AddEntity(list, MakeLine(dx, 3 + k, dx, 3.5 + k));
            const int alone = Runs(list, kTol);
            const double apart = std::hypot(dx, dy);
            // (Within rounding of the tolerance either count may be right: both ways must agree.)
            if (apart < 0.9 * kTol || apart > 1.1 * kTol) {
                EXPECT_EQ(alone, (apart < kTol ? 1 : 2) + (comb ? 6 : 0))
                    << dx << " " << dy << " comb " << comb;
            }
            for (const DrawEntity& e : far)
                AddEntity(list, e);
            EXPECT_EQ(Runs(list, kTol), alone + 1) << dx << " " << dy << " comb " << comb;
        }
    // An arc whose end lies past the largest number meets nothing; the rest still count.
    EntityList huge = NewEntityList();
    AddSquare(huge, 0, 0);
    AddEntity(huge, MakeArc(1.5e308, 0, 1.5e308, 0, 90));
    const int alone = Runs(huge, kTol);
    EXPECT_EQ(alone, 2);
    for (const DrawEntity& e : far)
        AddEntity(huge, e);
    EXPECT_EQ(Runs(huge, kTol), alone + 1);
}

TEST(OutlineRuns, OnlyTheRangesGivenCount) {
    EntityList list = NewEntityList();
    AddSquare(list, 0, 0);                // entities 0..3
    AddEntity(list, MakeCircle(5, 5, 1)); // 4
    AddSquare(list, 10, 0);               // 5..8
    const std::vector<EntityRange> firstAndLast{{0, 4}, {5, 4}};
    EXPECT_EQ(OutlineRunCount(list, firstAndLast, 1e-4), 2);
    const std::vector<EntityRange> none{};
    EXPECT_EQ(OutlineRunCount(list, none, 1e-4), 0);
    // Ranges past the list's end are cut to it.
    const std::vector<EntityRange> beyond{{7, 100}}; // the last two sides, which meet
    EXPECT_EQ(OutlineRunCount(list, beyond, 1e-4), 1);
}

} // namespace
} // namespace vantrel
