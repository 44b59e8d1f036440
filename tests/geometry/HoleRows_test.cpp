// Rows of holes round a blade measured hole by hole give the answer the whole rows give: the
// second row is turned and moved out across the first, across the start of the turn, as holes
// in holes and as one hole round the centre.
#include "geometry/HoleRows.h"

#include "geometry/OutlineCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace vantrel {
namespace {

constexpr double kRowTolerance = 1e-4;

// A radial slot with round ends, its middle `radius` from the centre at `degrees`: two sides and
// two ends, four pieces.
void AddRadialSlot(EntityList& list, double radius, double degrees, double length, double width) {
    const double t = degrees * std::numbers::pi / 180;
    const auto x = [&](double u, double v) { return u * std::cos(t) - v * std::sin(t); };
    const auto y = [&](double u, double v) { return u * std::sin(t) + v * std::cos(t); };
    const double in = radius - length / 2, out = radius + length / 2, w = width / 2;
    const double turned = std::fmod(degrees + 360, 360);
    AddEntity(list, MakeLine(x(in, -w), y(in, -w), x(out, -w), y(out, -w)));
    AddEntity(list,
              MakeArc(x(out, 0), y(out, 0), w, std::fmod(turned + 270, 360), std::fmod(turned + 90, 360)));
    AddEntity(list, MakeLine(x(out, w), y(out, w), x(in, w), y(in, w)));
    AddEntity(list,
              MakeArc(x(in, 0), y(in, 0), w, std::fmod(turned + 90, 360), std::fmod(turned + 270, 360)));
}

// A stretch of a ring about the centre from radius `r1` to `r2`, `half` degrees either side of
// `degrees`: two arcs about the centre itself (as a tooth's tip is drawn) and two radial lines.
void AddRingStretch(EntityList& list, double r1, double r2, double degrees, double half) {
    const double a = (degrees - half) * std::numbers::pi / 180, b = (degrees + half) * std::numbers::pi / 180;
    const double from = std::fmod(degrees - half + 720, 360), to = std::fmod(degrees + half + 720, 360);
    AddEntity(list, MakeArc(0, 0, r2, from, to));
    AddEntity(list, MakeLine(r2 * std::cos(b), r2 * std::sin(b), r1 * std::cos(b), r1 * std::sin(b)));
    AddEntity(list, MakeArc(0, 0, r1, from, to));
    AddEntity(list, MakeLine(r1 * std::cos(a), r1 * std::sin(a), r2 * std::cos(a), r2 * std::sin(a)));
}

// Twelve stretches of a ring `half` degrees either side of the slots' axes turned by `turn`.
EntityList RingStretches(double r1, double r2, double turn, double half) {
    EntityList list = NewEntityList();
    for (int k = 0; k < 12; ++k)
        AddRingStretch(list, r1, r2, 359.5 + turn + 30 * k, half);
    return list;
}

// Twelve slots 2 long and 0.4 wide about the circle of radius 6, the first half a degree before
// the turn's start.
EntityList SlotRow(double radius = 6, double turn = 0) {
    EntityList list = NewEntityList();
    for (int k = 0; k < 12; ++k)
        AddRadialSlot(list, radius, 359.5 + turn + 30 * k, 2, 0.4);
    return list;
}

TEST(HoleRowsMeet, AnswersAsTheWholeRowsDo) {
    const EntityList row = SlotRow();
    const struct {
        const char* name;
        std::function<EntityList(double)> row; // the second row at step `s`
        double from, to, step;
    } cases[] = {
        {"the slots turned", [](double s) { return SlotRow(6, s); }, -8, 8, 0.2},
        {"the slots moved out", [](double s) { return SlotRow(6 + s, 0.5); }, 0, 2.6, 0.05},
        {"small circles on the slots' axes, turned",
         [](double s) {
             EntityList list = NewEntityList();
             for (int k = 0; k < 12; ++k) {
                 const double t = (359.5 + s + 30 * k) * std::numbers::pi / 180;
                 AddEntity(list, MakeCircle(6 * std::cos(t), 6 * std::sin(t), 0.1));
             }
             return list;
         },
         -4, 4, 0.1},
        // Arcs about the centre span only their own sweep, the first across the turn's start;
        // a slot wholly inside a stretch meets it as the whole rows do.
        {"stretches of a ring over the slots' outer ends, turned",
         [](double s) { return RingStretches(6.9, 7.6, s, 3); }, -12, 12, 0.25},
        {"stretches of a ring round the slots, moved out",
         [](double s) { return RingStretches(3 + s, 6 + s, 0, 6); }, 0, 5, 0.05},
        {"a circle round the centre",
         [](double s) {
             EntityList list = NewEntityList();
             AddEntity(list, MakeCircle(0, 0, s));
             return list;
         },
         4.5, 7.5, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int met = 0, apart = 0;
        for (double s = c.from; s <= c.to + 1e-9; s += c.step) {
            const EntityList other = c.row(s);
            const bool whole = OutlinesMeet(row, other, kRowTolerance);
            EXPECT_EQ(HoleRowsMeet(row, other, kRowTolerance), whole) << s;
            EXPECT_EQ(HoleRowsMeet(other, row, kRowTolerance), whole) << s;
            ++(whole ? met : apart);
        }
        // The sweep crosses from meeting to apart.
        EXPECT_GT(met, 0);
        EXPECT_GT(apart, 0);
    }
    // Two single holes about the angle 0: one whose span runs from just below a turn past 0,
    // the other starting just above 0. Each asks the other across the turn's start.
    const auto holeAt = [](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        EntityList list = NewEntityList();
        AddEntity(list, MakeCircle(5 * std::cos(t), 5 * std::sin(t), 0.1));
        return list;
    };
    const EntityList before = holeAt(-0.5), after = holeAt(1.2);
    ASSERT_TRUE(OutlinesMeet(before, after, kRowTolerance));
    EXPECT_TRUE(HoleRowsMeet(before, after, kRowTolerance));
    EXPECT_TRUE(HoleRowsMeet(after, before, kRowTolerance));
    // A row kept and measured again answers as before.
    const HoleRow kept(row, kRowTolerance);
    EXPECT_TRUE(kept.meets(HoleRow(SlotRow(6, 1), kRowTolerance)));
    EXPECT_FALSE(kept.meets(HoleRow(SlotRow(6, 15), kRowTolerance)));
    EXPECT_TRUE(kept.meets(HoleRow(SlotRow(6, 1), kRowTolerance)));
}

// Two holes a gap apart that the wider tolerance bridges and the narrower does not, measured at
// each in turn: a row measured once answers at another tolerance as the whole rows do there.
TEST(HoleRowsMeet, AnswersAtEachToleranceWhateverWasMeasuredBefore) {
    const double gap = 5e-3, radius = 0.1, from = 5;
    const double t = 2 * std::asin((radius + gap / 2) / from);
    EntityList one = NewEntityList(), two = NewEntityList();
    AddEntity(one, MakeCircle(from, 0, radius));
    AddEntity(two, MakeCircle(from * std::cos(t), from * std::sin(t), radius));
    for (const double tolerance : {1e-4, 1e-2, 1e-4, 1e-2}) {
        const bool whole = OutlinesMeet(one, two, tolerance);
        EXPECT_EQ(whole, tolerance > gap) << tolerance;
        EXPECT_EQ(HoleRowsMeet(one, two, tolerance), whole) << tolerance;
        EXPECT_EQ(HoleRowsMeet(two, one, tolerance), whole) << tolerance;
    }
}

// A row measured just after a row of the same holes but for one number of one entity, or one
// entity more (a limit search builds such rows one after another): the changed piece meets the
// other row where the unchanged one did not, and each row answers as the whole rows do, measured
// one after the other and again.
TEST(HoleRowsMeet, AnswersForARowChangedInOneEntityAfterTheRowBefore) {
    // Slot 0 about the x axis is entities 0 to 3: a side from the inner end out, the outer end's
    // arc, the other side back in, the inner end's arc; then two arcs about the centre, outside
    // the slots, either side of the angle 0.
    EntityList row = SlotRow();
    AddEntity(row, MakeArc(0, 0, 8.5, 10, 20));
    AddEntity(row, MakeArc(0, 0, 8.5, 340, 350));
    // A circle on the x axis past the slots' outer ends, and one just off slot 0's outer end.
    EntityList other = NewEntityList();
    AddEntity(other, MakeCircle(8.5, 0, 0.5));
    AddEntity(other, MakeCircle(6.9, 1.2, 0.25));
    ASSERT_FALSE(OutlinesMeet(row, other, kRowTolerance));
    const struct {
        const char* name;
        std::function<void(EntityList&)> change;
    } cases[] = {
        {"a side's start moved out along x", [](EntityList& l) { l[2].X1 = 8.5; }},
        {"a side's end moved out along x", [](EntityList& l) { l[0].X4 = 8.5; }},
        {"a side's start moved up", [](EntityList& l) { l[2].Y1 = 1.25; }},
        {"a side's end moved up", [](EntityList& l) { l[0].Y4 = 1.27; }},
        {"an end's centre moved out", [](EntityList& l) { l[1].CenterX = 8; }},
        {"an end's centre moved up", [](EntityList& l) { l[1].CenterY = 1.2; }},
        {"an end's radius grown", [](EntityList& l) { l[1].Radius = 1.2; }},
        {"an arc about the centre started earlier", [](EntityList& l) { l[48].StartAngle = 355; }},
        {"an arc about the centre ended later", [](EntityList& l) { l[49].EndAngle = 5; }},
        {"an arc about the centre drawn as a circle", [](EntityList& l) { l[48].Kind = kKindCircle; }},
        {"a line more", [](EntityList& l) { AddEntity(l, MakeLine(8.3, -1, 8.3, 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList changed = row;
        c.change(changed);
        ASSERT_TRUE(OutlinesMeet(changed, other, kRowTolerance));
        for (int again = 0; again < 2; ++again) {
            EXPECT_FALSE(HoleRowsMeet(row, other, kRowTolerance));
            EXPECT_TRUE(HoleRowsMeet(changed, other, kRowTolerance));
            EXPECT_TRUE(HoleRowsMeet(other, changed, kRowTolerance));
        }
    }
}

// A row of hundreds of entities measured again after rows of a few holes have been measured since
// (as a limit search builds a slot round the whole ring of the teeth at a few of its values, with
// small slots between them), unchanged or changed in one entity so that it meets the other row
// where it did not: each row answers as the whole rows do, whatever rows were measured between.
TEST(HoleRowsMeet, AnswersForARowOfManyEntitiesAfterRowsOfFewBetween) {
    // Seventy-two slots, five degrees apart, slot 0 about the x axis (entities 0 to 3 as in
    // AddRadialSlot); a circle past slot 0's outer end, clear of it.
    EntityList large = NewEntityList();
    for (int k = 0; k < 72; ++k)
        AddRadialSlot(large, 6, 5.0 * k, 2, 0.4);
    ASSERT_GE(EntityCount(large), 256);
    EntityList other = NewEntityList();
    AddEntity(other, MakeCircle(8.5, 0, 0.5));
    ASSERT_FALSE(OutlinesMeet(large, other, kRowTolerance));
    const struct {
        const char* name;
        std::function<void(EntityList&)> change;
        bool meets;
    } cases[] = {
        {"unchanged", [](EntityList&) {}, false},
        {"a side's end moved out along x", [](EntityList& l) { l[0].X4 = 8.5; }, true},
        {"an end's radius grown", [](EntityList& l) { l[1].Radius = 1.2; }, true},
        {"the last slot's side moved onto the circle",
         [](EntityList& l) {
             l[284].Y1 = -0.2;
             l[284].X1 = 8.2;
         },
         true},
        {"a line more", [](EntityList& l) { AddEntity(l, MakeLine(8.3, -1, 8.3, 1)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList changed = large;
        c.change(changed);
        ASSERT_EQ(OutlinesMeet(changed, other, kRowTolerance), c.meets);
        for (int again = 0; again < 2; ++again) {
            EXPECT_FALSE(HoleRowsMeet(large, other, kRowTolerance));
            // Rows of one slot each, more of them than the rows kept.
            for (int k = 0; k < 5; ++k) {
                EntityList few = NewEntityList();
                AddRadialSlot(few, 6, 40.0 * k + 20 + again, 2, 0.4);
                EXPECT_EQ(HoleRowsMeet(few, other, kRowTolerance), OutlinesMeet(few, other, kRowTolerance))
                    << k;
            }
            EXPECT_EQ(HoleRowsMeet(changed, other, kRowTolerance), c.meets);
            EXPECT_EQ(HoleRowsMeet(other, changed, kRowTolerance), c.meets);
        }
    }
}

// A row of hundreds of entities changed in a few of them after the row before was measured (its
// index by angle taken from the row before's, with the pieces changed put in among the rest):
// each probe round the blade meets the changed row as the whole lists do, asked either way.
// The slots are listed out of the order of their angles, and a circle round the centre is
// listed among them (entity 164).
TEST(HoleRowsMeet, AnswersForARowOfManyEntitiesChangedInAFewAfterTheRowBefore) {
    EntityList large = NewEntityList();
    for (int k = 0; k < 72; ++k) {
        AddRadialSlot(large, 6, 5.0 * ((k * 29) % 72), 2, 0.4);
        if (k == 40)
            AddEntity(large, MakeCircle(0, 0, 3));
    }
    ASSERT_GE(EntityCount(large), 256);
    // Small circles on the ring of radius 8.5 every 2.5 degrees (clear of the slots, which end at
    // 7), and on the circle of radius 3 every 30 degrees.
    std::vector<EntityList> probes;
    for (int k = 0; k < 144; ++k) {
        const double t = 2.5 * k * std::numbers::pi / 180;
        probes.push_back(NewEntityList());
        AddEntity(probes.back(), MakeCircle(8.5 * std::cos(t), 8.5 * std::sin(t), 0.3));
    }
    for (int k = 0; k < 12; ++k) {
        const double t = (30.0 * k + 7) * std::numbers::pi / 180;
        probes.push_back(NewEntityList());
        AddEntity(probes.back(), MakeCircle(3 * std::cos(t), 3 * std::sin(t), 0.3));
    }
    const struct {
        const char* name;
        std::function<void(EntityList&)> change;
    } cases[] = {
        {"unchanged", [](EntityList&) {}},
        // Entity 100 is the first side of the slot listed 25th, at 5 * (25 * 29 % 72) = 25 degrees.
        {"a side's end moved out to the probes",
         [](EntityList& l) {
             const double t = 25 * std::numbers::pi / 180;
             l[100].X4 = 8.3 * std::cos(t);
             l[100].Y4 = 8.3 * std::sin(t);
         }},
        {"a line more, listed last, among the slots' angles",
         [](EntityList& l) { AddEntity(l, MakeLine(-8.3, -0.5, -8.3, 0.5)); }},
        {"a line more, listed last, past the slots' last angle",
         [](EntityList& l) {
             const double t = 359.6 * std::numbers::pi / 180;
             AddEntity(l, MakeLine(8 * std::cos(t), 8 * std::sin(t), 8.3 * std::cos(t), 8.3 * std::sin(t)));
         }},
        {"a line more spanning fifty degrees",
         [](EntityList& l) { AddEntity(l, MakeLine(8.5, -4, 8.5, 4)); }},
        {"a circle more round the centre", [](EntityList& l) { AddEntity(l, MakeCircle(0, 0, 8.5)); }},
        {"the last entity left out", [](EntityList& l) { l.pop_back(); }},
        {"the circle round the centre moved off it", [](EntityList& l) { l[164].CenterX = 5.5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList changed = large;
        c.change(changed);
        EXPECT_FALSE(HoleRowsMeet(large, probes.front(), kRowTolerance));
        for (std::size_t k = 0; k < probes.size(); ++k) {
            const bool meets = OutlinesMeet(changed, probes[k], kRowTolerance);
            EXPECT_EQ(HoleRowsMeet(changed, probes[k], kRowTolerance), meets) << k;
            EXPECT_EQ(HoleRowsMeet(probes[k], changed, kRowTolerance), meets) << k;
        }
    }
}

} // namespace
} // namespace vantrel
