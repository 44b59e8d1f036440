// Lobe-spline bores: the worked standard spline, the four standard splines, the 11-lobe rule,
// the minor-diameter limits, and closed outlines.
#include "features/bore/LobeSpline.h"

#include "features/OutlineCheck.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::LooseEnd;

// Fills only the lobe-spline fields of a default BoreData; the lobe count is narrowed to int16, so
// the -20 case further down reaches the generator as a negative count.
BoreData Lobes(double major, double minor, double lobe, int count) {
    BoreData b;
    b.BoreStyle = LobeSpline;
    b.MajorDiameter = major;
    b.MinorDiameter = minor;
    b.LobeDiameter = lobe;
    b.NumLobes = static_cast<std::int16_t>(count);
    return b;
}

TEST(LobeSpline, WorkedStandardSpline) {
    LobeGeometry lobe;
    CalculateLobe(lobe, 5, 4.5, 0.53, 20);
    // The root arc lies on the minor circle (4.5 / 2 = 2.25). Its span is centred on 81 degrees,
    // which is 90 minus half of the 18-degree pitch (360 / 20).
    EXPECT_DOUBLE_EQ(lobe.RootArc.Radius, 2.25);
    EXPECT_DOUBLE_EQ(lobe.RootArc.StartAngle, 78.76384);
    EXPECT_DOUBLE_EQ(lobe.RootArc.EndAngle, 83.23616);
    EXPECT_DOUBLE_EQ(lobe.LobeArc.CenterX, 0);
    // The lobe centre sits on the y axis at the major radius less the lobe radius: 2.5 - 0.265 =
    // 2.235.
    EXPECT_DOUBLE_EQ(lobe.LobeArc.CenterY, 2.235);
    EXPECT_DOUBLE_EQ(lobe.LobeArc.Radius, 0.265);
    EXPECT_DOUBLE_EQ(lobe.LobeArc.StartAngle, 359.85733);   // -0.14267 raised by a turn
    EXPECT_DOUBLE_EQ(lobe.LobeArc.EndAngle, 180.14268);

    EntityList list;
    // Two arcs per lobe give Count 40. With this flag set, one more entry follows them, and it is
    // left empty.
    GenerateLobeSpline(Lobes(5, 4.5, 0.53, 20), list, true);
    ASSERT_EQ(list[0].Count, 40);
    ASSERT_EQ(list.size(), 41u);
    // Lobe 1, turned by 18 degrees: its lobe arc, then its root arc.
    EXPECT_DOUBLE_EQ(list[2].CenterX, -0.69065);
    // Both lobe-1 values come from turning (0, 2.235) by 18 degrees: x = -2.235 sin 18 and y =
    // 2.235 cos 18. Its angles are lobe 0's plus 18, so 359.85733 wraps to 17.85733.
    EXPECT_DOUBLE_EQ(list[2].CenterY, 2.12561);
    EXPECT_DOUBLE_EQ(list[2].StartAngle, 17.85733);
    EXPECT_DOUBLE_EQ(list[2].EndAngle, 198.14268);
    EXPECT_DOUBLE_EQ(list[3].StartAngle, 96.76384);
    EXPECT_DOUBLE_EQ(list[3].EndAngle, 101.23616);
    EXPECT_EQ(list[40], DrawEntity{});
}

TEST(LobeSpline, FourStandardSplinesAreClosed) {
    struct Case { double major, minor; int lobes; };
    const Case cases[] = {{5, 4.5, 20}, {6, 5.5, 25}, {7, 6.5, 30}, {8, 7.5, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.major);
        BoreData bore = Lobes(c.major, c.minor, 0.53, c.lobes);
        // Each of these standard minor diameters already lies within the limits, so it comes back
        // unchanged.
        LimitLobeMinorDiameter(bore);
        EXPECT_EQ(bore.MinorDiameter, c.minor);
        EntityList list;
        GenerateLobeSpline(bore, list, false);
        ASSERT_EQ(list[0].Count, 2 * c.lobes);
        for (int i = 0; i < 2 * c.lobes; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            EXPECT_EQ(KindOf(e), EntityKind::Arc);
            // Lobe arcs and root arcs alternate.
            EXPECT_DOUBLE_EQ(e.Radius, i % 2 == 0 ? 0.265 : c.minor / 2) << i;
        }
        // An empty string means each arc's end meets the next arc's start within 1e-4, so the
        // outline is closed.
        EXPECT_EQ(LooseEnd(list, 1e-4), "");
    }
}

TEST(LobeSpline, ElevenLobesAtLeastAndPositiveSizes) {
    struct Case { const char* name; BoreData bore; int count; };
    const Case cases[] = {
        {"ten lobes", Lobes(5, 4.5, 0.53, 10), -1},
        {"eleven lobes", Lobes(5, 4.5, 0.53, 11), 22},
        {"no major", Lobes(0, 4.5, 0.53, 20), -1},
        {"no minor", Lobes(5, 0, 0.53, 20), -1},
        {"no lobe diameter", Lobes(5, 4.5, 0, 20), -1},
        {"negative lobe count", Lobes(5, 4.5, 0.53, -20), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list = NewEntityList();
        // The preset circle with Count 1 marks the list, so a refused bore shows up as the list
        // left untouched.
        list[0] = MakeCircle(0, 0, 3);
        list[0].Count = 1;
        GenerateLobeSpline(c.bore, list, true);
        EXPECT_EQ(list[0].Count, c.count < 0 ? 1 : c.count);   // unchanged when not drawn
    }
}

TEST(LobeSpline, MinorDiameterKeptWhereLobesCrossIt) {
    struct Case { double major, minor, lobe, want; };
    const Case cases[] = {
        {5, 4.7, 0.53, 4.6025}, {5, 4.2, 0.53, 4.3375}, {5, 4.5, 0.53, 4.5},
        {5, 4.9, 0, 4.6025},    {5, 0, 0.53, 0},        {0, 4.9, 0.53, 4.9},
        // A major diameter below 0.75 lobe diameters leaves no minor circle, never a negative one.
        {0.3, 0.2, 0.53, 0},    {0.3975, 0.2, 0.53, 0},
    };
    // Several values follow from major 5 and lobe 0.53. A minor above 5 - 0.75 * 0.53 = 4.6025 is
    // lowered to it, and one below 5 - 1.25 * 0.53 = 4.3375 is raised to it. A minor of 0, or a
    // major of 0, leaves the minor as given.
    for (const Case& c : cases) {
        BoreData bore = Lobes(c.major, c.minor, c.lobe, 20);
        LimitLobeMinorDiameter(bore);
        EXPECT_DOUBLE_EQ(bore.MinorDiameter, c.want) << c.major << " " << c.minor << " " << c.lobe;
    }
}

TEST(LobeSpline, CirclesThatDoNotCrossGiveFullPitchRootArcs) {
    LobeGeometry lobe;
    CalculateLobe(lobe, 5, 5.5, 0.53, 20);   // minor above major: no crossing
    // Without a crossing, the root arc spans one whole 18-degree pitch, and the lobe arc shrinks
    // to the single angle 90.
    EXPECT_DOUBLE_EQ(lobe.RootArc.StartAngle, 72);
    EXPECT_DOUBLE_EQ(lobe.RootArc.EndAngle, 90);
    EXPECT_DOUBLE_EQ(lobe.LobeArc.StartAngle, 90);
    EXPECT_DOUBLE_EQ(lobe.LobeArc.EndAngle, 90);
}

} // namespace
} // namespace vantrel
