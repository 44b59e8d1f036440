// Extents of entity lists: the box, the top band and the right band that views are fitted to.
#include "geometry/Extents.h"
#include "geometry/Trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vantrel;

namespace {

EntityList listOf(const std::vector<DrawEntity>& entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

// A far-off line whose Kind holds exactly the given characters (zero characters after them).
DrawEntity kindOnly(std::string_view kind) {
    DrawEntity e = MakeLine(100, 100, -100, -100);
    e.Kind.clear();
    std::copy(kind.begin(), kind.end(), e.Kind.bytes.begin());
    return e;
}

// Compares the box with a tolerance of one unit of the sixth decimal: the whole-list and top
// band results are cut to six decimals, which moves negative values toward zero.
void expectBox(const ViewExtents& got, double minX, double maxX, double minY, double maxY) {
    EXPECT_NEAR(got.MinX, minX, 1.1e-6);
    EXPECT_NEAR(got.MaxX, maxX, 1.1e-6);
    EXPECT_NEAR(got.MinY, minY, 1.1e-6);
    EXPECT_NEAR(got.MaxY, maxY, 1.1e-6);
}

} // namespace

TEST(Extents, EmptyListGivesTheStartValues) {
    const EntityList empty = NewEntityList();
    ViewExtents x;
    GetEntityExtents(empty, x);
    EXPECT_EQ(x.MinX, 50);
    EXPECT_EQ(x.MinY, 50);
    EXPECT_DOUBLE_EQ(x.MaxX, -49.999999); // the six-place cut moves -50 toward zero
    EXPECT_DOUBLE_EQ(x.MaxY, -49.999999);
    EXPECT_EQ(x.CenterX, 0);
    EXPECT_EQ(x.CenterY, 0);

    GetTopBandExtents(empty, x);
    expectBox(x, 29.95, -29.95, -29, -33);
    EXPECT_NEAR(x.CenterX, 0, 1.1e-6);
    // -29 and -33 are each cut to -28.999999 and -32.999999, their mean cut once more.
    EXPECT_DOUBLE_EQ(x.CenterY, -30.999998);

    GetRightBandExtents(empty, x);
    EXPECT_EQ(x, (ViewExtents{29.5, -33, -29.5, -29, -31, 0})); // nothing rounded
}

TEST(Extents, OnlyLinesArcsAndCirclesCount) {
    const EntityList list = listOf({kindOnly(kKindSolid), kindOnly(kKindText), kindOnly("LINE")});
    ViewExtents whole, empty;
    GetEntityExtents(list, whole);
    GetEntityExtents(NewEntityList(), empty);
    EXPECT_EQ(whole, empty);
}

TEST(Extents, BoxesOfSingleEntities) {
    struct Case {
        const char* name;
        std::vector<DrawEntity> entities;
        double minX, maxX, minY, maxY;
    };
    const double c05 = std::cos(0.5 * kPi / 180), s05 = std::sin(0.5 * kPi / 180);
    const std::vector<Case> cases = {
        {"line, max x from the first point", {MakeLine(10, 2, 5, 4)}, 5, 10, 2, 4},
        {"circle", {MakeCircle(4, 5, 3)}, 1, 7, 2, 8},
        {"right half arc", {MakeArc(5, 5, 2, 270, 90)}, 5, 7, 3, 7},
        {"left half arc", {MakeArc(5, 5, 2, 90, 270)}, 3, 5, 3, 7},
        {"line and top arc", {MakeLine(1, 4.5, 5, 4.5), MakeArc(3, 3, 2, 30, 150)}, 1, 5, 4, 5},
        {"arc inside one quadrant", {MakeArc(0, 0, 1, 0.5, 89.5)}, s05, c05, s05, c05},
        {"arc 0 to 360 counts as its end point", {MakeArc(2, 3, 1, 0, 360)}, 3, 3, 3, 3},
        {"arc below the x axis",
         {MakeArc(0, 0, 2, 200, 340)},
         -2 * std::cos(20 * kPi / 180),
         2 * std::cos(20 * kPi / 180),
         -2,
         -2 * std::sin(20 * kPi / 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewExtents x;
        GetEntityExtents(listOf(c.entities), x);
        expectBox(x, c.minX, c.maxX, c.minY, c.maxY);
        EXPECT_NEAR(x.CenterX, (c.minX + c.maxX) / 2, 2e-6);
        EXPECT_NEAR(x.CenterY, (c.minY + c.maxY) / 2, 2e-6);
    }
}

TEST(Extents, PinholeArcWidensByItsWholeCircleWhateverItsStart) {
    for (double start = 180; start < 540; start += 7.25) {
        SCOPED_TRACE(start);
        ViewExtents x;
        GetEntityExtents(listOf({MakeArc(3, -2, 0.5, start, start - 0.001)}), x);
        expectBox(x, 2.5, 3.5, -2.5, -1.5);
    }
}

TEST(Extents, TopAndRightBands) {
    const EntityList list = listOf({MakeLine(-2, 1, 5, 5), MakeCircle(0, 0, 1)});
    ViewExtents top;
    GetTopBandExtents(list, top);
    EXPECT_NEAR(top.MinY, 6, 1e-9); // the band's upper edge goes first
    EXPECT_NEAR(top.MaxY, 2, 1e-9);
    EXPECT_NEAR(top.CenterY, 4, 1e-9);
    EXPECT_NEAR(top.MinX, -2.05, 1.1e-6);
    EXPECT_NEAR(top.MaxX, 5.05, 1e-9);

    ViewExtents right;
    GetRightBandExtents(list, right);
    EXPECT_EQ(right.MinX, 2);
    EXPECT_EQ(right.MaxX, 6);
    EXPECT_EQ(right.CenterX, 4);
    EXPECT_EQ(right.MinY, -1.5);
    EXPECT_EQ(right.MaxY, 5.5);
}

TEST(Extents, CountBeyondTheElementsReadsOnlyWhatIsThere) {
    // A list read from DXF has no blank element after its last entity; a damaged Count
    // larger than the list must not be read past.
    EntityList list{MakeLine(0, 0, 1, 1)};
    list[0].Count = 1000;
    ViewExtents x;
    GetEntityExtents(list, x);
    expectBox(x, 0, 1, 0, 1);

    EntityList none;
    GetEntityExtents(none, x);
    EXPECT_EQ(x.MinX, 50);
}

TEST(Extents, NonFiniteCoordinatesMoveNoBound) {
    const EntityList list = listOf({MakeLine(0, 0, 1, 1), MakeLine(INFINITY, NAN, -INFINITY, 0.5)});
    ViewExtents x;
    GetEntityExtents(list, x);
    expectBox(x, 0, 1, 0, 1);
}

TEST(Extents, ArcPointsAreExactOnTheAxes) {
    struct Case {
        double angle, x, y;
    };
    for (const Case& c : std::vector<Case>{{0, 2, 0}, {90, 0, 2}, {180, -2, 0}, {270, 0, -2}, {360, 2, 0}}) {
        EXPECT_EQ(ArcPointX(2, c.angle), c.x) << c.angle;
        EXPECT_EQ(ArcPointY(2, c.angle), c.y) << c.angle;
    }
    EXPECT_NEAR(ArcPointX(2, 60), 1, 1e-12);
    EXPECT_NEAR(ArcPointY(2, 30), 1, 1e-12);
}
