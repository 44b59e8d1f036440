// Counting the separate closed runs of an outline.
#include "geometry/OutlineRuns.h"

#include <gtest/gtest.h>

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
