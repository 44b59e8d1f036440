// Teeth cut open by Simple and Outside slots: the split table, the clipped replication, and
// the joined outline of teeth and slots.
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/OutlineCheck.h"
#include "features/SlotTestSupport.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleParts.h"
#include "features/rules/OpenedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

using testing::PointsMeet;

// A Square Back record whose pieces form one run from the tip (0, 10) down the face, round the
// gullet and up the back to the land, which ends at the neighbour's tip (2, 10).
ToothGeometry RunTooth() {
    ToothGeometry t;
    t.Style = SquareBack;
    t.Face = {0, 10, 0, 9};
    t.Seat = {0, 9, 0, 9};
    t.FaceLower = {0, 9, 0, 9};
    t.Gullet = {0.5, 9, 0.5, 180, 360, 7};
    t.Back = {1, 9, 1.5, 9.8};
    t.Clearance = {1.5, 9.8, 2, 10};
    return t;
}

TEST(ToothOutlineRun, RunsFromTheTipToTheNeighboursTipByStyle) {
    struct Case {
        std::int16_t style;
        std::vector<std::int16_t> run;
    };
    const Case cases[] = {
        {SquareBack,
         {kCutFace, kCutSeat, kCutFaceLower, kCutGullet, kCutBack, kCutBackRadius, kCutClearance}},
        {ControlStyle, {kCutFace, kCutSeat, kCutFaceLower, kCutGullet, kCutBack, kCutRoundClear}},
        {DoubleRadius,
         {kCutFace, kCutSeat, kCutFaceLower, kCutGullet1, kCutGullet2, kCutBack, kCutBackRadius,
          kCutClearance}},
        {TripleRadius,
         {kCutFace, kCutSeat, kCutFaceLower, kCutGullet1, kCutGullet2, kCutGullet3, kCutBack, kCutBackRadius,
          kCutClearance}},
        {FlatBottom,
         {kCutFace, kCutSeat, kCutFaceLower, kCutGullet1, kCutFlatBottom, kCutGullet2, kCutBack,
          kCutBackRadius, kCutClearance}},
    };
    for (const Case& c : cases) {
        ToothGeometry t;
        t.Style = c.style;
        // Every piece given some extent, so none is left out.
        for (ToothLine* l : {&t.Face, &t.Seat, &t.FaceLower, &t.FlatBottom, &t.Back, &t.Clearance})
            *l = {0, 0, 1, 1};
        for (ToothArc* a : {&t.Gullet, &t.Gullet1, &t.Gullet2, &t.Gullet3, &t.BackRadius, &t.RoundClear})
            *a = {0, 0, 1, 0, 90, 0};
        EXPECT_EQ(ToothOutlineRun(t), c.run) << "style " << c.style;
    }
    // Pieces without length or radius (no seat, no back radius) are not in the run.
    EXPECT_EQ(ToothOutlineRun(RunTooth()),
              (std::vector<std::int16_t>{kCutFace, kCutGullet, kCutBack, kCutClearance}));
}

TEST(FirstOutlineMeeting, FindsTheFirstPieceGoingOutAndItsTooth) {
    // Four teeth: the neighbours stand a quarter turn away, out of these rays' way.
    const ToothGeometry t = RunTooth();
    // A ray up the gullet's middle meets the bottom of the gullet arc.
    auto m = FirstOutlineMeeting(t, 4, PlanePoint{0.5, 7}, PlanePoint{0.5, 8});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Tooth, 0);
    EXPECT_EQ(m->Code, kCutGullet);
    EXPECT_TRUE(PointsMeet(m->At, PlanePoint{0.5, 8.5}));
    // A mouth placed beyond the outline is brought back to it.
    m = FirstOutlineMeeting(t, 4, PlanePoint{0.5, 7}, PlanePoint{0.5, 12});
    ASSERT_TRUE(m);
    EXPECT_TRUE(PointsMeet(m->At, PlanePoint{0.5, 8.5}));
    // Up the back line and up the land.
    m = FirstOutlineMeeting(t, 4, PlanePoint{1.25, 7}, PlanePoint{1.25, 8});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Code, kCutBack);
    EXPECT_TRUE(PointsMeet(m->At, PlanePoint{1.25, 9.4}));
    m = FirstOutlineMeeting(t, 4, PlanePoint{1.75, 7}, PlanePoint{1.75, 8});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Code, kCutClearance);
    EXPECT_TRUE(PointsMeet(m->At, PlanePoint{1.75, 9.9}));
}

// The first meeting of a ray with a blade of RunTooth's teeth found the long way: every piece of
// every tooth tried. Gives the distance out from `inner` and the tooth, or nothing.
std::optional<std::pair<double, int>> FirstMeetingOfEveryTooth(int numTeeth, const PlanePoint& inner,
                                                               const PlanePoint& u, double graze) {
    struct Line {
        double x1, y1, x2, y2;
    };
    const Line lines[] = {{0, 10, 0, 9}, {1, 9, 1.5, 9.8}, {1.5, 9.8, 2, 10}};
    std::optional<std::pair<double, int>> best;
    const auto take = [&](double s, int tooth) {
        if (s > 0 && (!best || s < best->first))
            best = std::pair{s, tooth};
    };
    for (int j = 0; j < numTeeth; ++j) {
        const double turn = -j * 2 * std::numbers::pi / numTeeth;
        const auto own = [&](const PlanePoint& p) {
            return PlanePoint{p.X * std::cos(turn) - p.Y * std::sin(turn), p.X * std::sin(turn) + p.Y * std::cos(turn)};
        };
        const PlanePoint o = own(inner), d = own(u);
        for (const Line& l : lines) {
            const double rx = l.x2 - l.x1, ry = l.y2 - l.y1, den = d.X * ry - d.Y * rx;
            const double t = ((l.x1 - o.X) * d.Y - (l.y1 - o.Y) * d.X) / den;
            if (den != 0 && t >= 0 && t <= 1)
                take(((l.x1 - o.X) * ry - (l.y1 - o.Y) * rx) / den, j);
        }
        // The gullet: the lower half of the circle of radius 0.5 about (0.5, 9); a ray passing
        // within `graze` of it touches it at its nearest point.
        const double fx = o.X - 0.5, fy = o.Y - 9, b = fx * d.X + fy * d.Y;
        const double disc = b * b - (fx * fx + fy * fy - 0.25);
        const double near = std::sqrt(std::max(0.0, fx * fx + fy * fy - b * b));
        const double root = disc < 0 ? (near <= 0.5 + graze ? 0 : -1) : std::sqrt(disc);
        for (const double s : {-b - root, -b + root})
            if (root >= 0 && o.Y + s * d.Y <= 9)
                take(s, j);
    }
    return best;
}

TEST(FirstOutlineMeeting, MeetsTheToothTheWholeBladeWouldGiveForRaysAcrossManyTeeth) {
    // Rays from inside the gullets' circle and from among the teeth, out at slants from along the
    // radius to nearly along the tips, each way round: the long ones pass under many teeth,
    // graze gullet bottoms or slip out between tips. The search must give the tooth and place
    // that trying every piece of every tooth gives.
    const ToothGeometry t = RunTooth();
    const int numTeeth = 32;
    const double graze = OutlineTolerance();
    // Joints within three tolerances take the meeting, and the points are rounded.
    const double close = 4 * graze + 1e-4;
    int met = 0;
    for (const double radius : {8.0, 8.45, 9.2}) {
        for (double at = -20; at <= 20; at += 2.5) {
            for (double slant = -88; slant <= 88; slant += 4) {
                const double a = at * std::numbers::pi / 180, out = (at + slant) * std::numbers::pi / 180;
                const PlanePoint inner{-radius * std::sin(a), radius * std::cos(a)};
                const PlanePoint u{-std::sin(out), std::cos(out)};
                const PlanePoint mouth{inner.X + u.X, inner.Y + u.Y};
                const auto want = FirstMeetingOfEveryTooth(numTeeth, inner, u, graze);
                const auto got = FirstOutlineMeeting(t, numTeeth, inner, mouth);
                const std::string ray = "radius " + std::to_string(radius) + " at " + std::to_string(at) +
                                        " slant " + std::to_string(slant);
                ASSERT_EQ(got.has_value(), want.has_value()) << ray;
                if (!want)
                    continue;
                ++met;
                EXPECT_EQ(((got->Tooth % numTeeth) + numTeeth) % numTeeth, want->second) << ray;
                EXPECT_NEAR(std::hypot(got->At.X - inner.X, got->At.Y - inner.Y), want->first, close) << ray;
            }
        }
    }
    EXPECT_GT(met, 500);
}

TEST(FirstOutlineMeeting, MeetsTheNearerToothWhereAnotherToothsRoomIsReachedFirst) {
    // Sides nearly along the radius from among the teeth: they reach the room of one tooth (its
    // run out to the neighbour's tip) before the room of the tooth they meet first, and meet the
    // outline of the first only farther along.
    const ToothGeometry t = RunTooth();
    const int numTeeth = 32;
    const double graze = OutlineTolerance();
    const double close = 4 * graze + 1e-4;
    const struct {
        double radius, at, slant;
    } rays[] = {{8.3, 0.5, -3}, {8.7, -11, -2}, {8.7, 11.5, -2}};
    for (const auto& r : rays) {
        const double a = r.at * std::numbers::pi / 180, out = (r.at + r.slant) * std::numbers::pi / 180;
        const PlanePoint inner{-r.radius * std::sin(a), r.radius * std::cos(a)};
        const PlanePoint u{-std::sin(out), std::cos(out)};
        const auto want = FirstMeetingOfEveryTooth(numTeeth, inner, u, graze);
        const auto got = FirstOutlineMeeting(t, numTeeth, inner, PlanePoint{inner.X + u.X, inner.Y + u.Y});
        const std::string ray = "radius " + std::to_string(r.radius) + " at " + std::to_string(r.at);
        ASSERT_TRUE(want && got) << ray;
        EXPECT_EQ(((got->Tooth % numTeeth) + numTeeth) % numTeeth, want->second) << ray;
        EXPECT_NEAR(std::hypot(got->At.X - inner.X, got->At.Y - inner.Y), want->first, close) << ray;
    }
}

// The bytes of a meeting or of none, so that two are told alike only to the bit.
std::vector<unsigned char> MeetingBytes(const std::optional<OutlineMeeting>& m) {
    if (!m)
        return {};
    std::vector<unsigned char> bytes;
    const auto add = [&](const auto& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), b, b + sizeof v);
    };
    add(m->Tooth);
    add(m->Code);
    add(m->Place.Piece);
    add(m->Place.Along);
    add(m->Place.At.X);
    add(m->Place.At.Y);
    add(m->At.X);
    add(m->At.Y);
    return bytes;
}

TEST(FirstOutlineMeeting, GivesEachToothAndToleranceTheMeetingsAFreshThreadGives) {
    // What a search reads of a tooth whatever the ray is kept for the thread's last tooth: asked
    // in turn of teeth that differ in an arc, in a line and in having no arc at all (no graze),
    // at two tolerances, each answer must be the one a thread that asked nothing before gives.
    ToothGeometry deeper = RunTooth();
    deeper.Gullet.CenterY = 8.9;
    deeper.Gullet.Radius = 0.6;
    deeper.Back = {1.1, 8.9, 1.5, 9.8};
    ToothGeometry leaner = RunTooth();
    leaner.Clearance = {1.5, 9.8, 2, 10.05};
    ToothGeometry straight = RunTooth();
    straight.Gullet = {};
    straight.Seat = {0, 9, 1, 9};
    const ToothGeometry teeth[] = {RunTooth(), deeper, leaner, straight, RunTooth()};
    const struct {
        double radius, at, slant;
    } rays[] = {{8.0, 0, 0}, {8.45, -7.5, 30}, {9.2, 5, -60}, {8.3, 0.5, -3}, {8.7, 11.5, -2}};
    const int placesWas = Settings().DecimalPlaces;
    int met = 0;
    for (const int places : {4, 6}) {
        Settings().DecimalPlaces = places;
        for (const ToothGeometry& t : teeth) {
            for (const auto& r : rays) {
                const double a = r.at * std::numbers::pi / 180, out = (r.at + r.slant) * std::numbers::pi / 180;
                const PlanePoint inner{-r.radius * std::sin(a), r.radius * std::cos(a)};
                const PlanePoint mouth{inner.X - std::sin(out), inner.Y + std::cos(out)};
                const auto got = FirstOutlineMeeting(t, 32, inner, mouth);
                std::optional<OutlineMeeting> fresh;
                std::thread([&] { fresh = FirstOutlineMeeting(t, 32, inner, mouth); }).join();
                met += got.has_value();
                EXPECT_EQ(MeetingBytes(got), MeetingBytes(fresh))
                    << "places " << places << " tooth " << (&t - teeth) << " ray at " << r.at;
            }
        }
    }
    Settings().DecimalPlaces = placesWas;
    EXPECT_GT(met, 20);
}

TEST(OpenToothOutline, CutsSplitsAndRemovesAlongTheRun) {
    const ToothGeometry t0 = RunTooth();
    const double tol = 1e-4;
    // Pieces of the run: 0 the face, 1 the gullet, 2 the back, 3 the land.
    auto place = [&](int piece, const PlanePoint& p) {
        RunPlace r;
        r.Piece = piece;
        r.At = p;
        // Along the run: inches on a line, degrees on an arc from its start.
        const std::vector<std::int16_t> run = ToothOutlineRun(t0);
        if (run[static_cast<std::size_t>(piece)] == kCutGullet)
            r.Along = PointAngle(PlanePoint{0.5, 9}, p) - 180;
        else if (run[static_cast<std::size_t>(piece)] == kCutBack)
            r.Along = std::hypot(p.X - 1, p.Y - 9);
        else if (run[static_cast<std::size_t>(piece)] == kCutFace)
            r.Along = 10 - p.Y;
        return r;
    };
    const PlanePoint g1{0.5 - 0.5 * std::sqrt(0.5), 9 - 0.5 * std::sqrt(0.5)}; // 225 degrees
    const PlanePoint g2{0.5 + 0.5 * std::sqrt(0.5), 9 - 0.5 * std::sqrt(0.5)}; // 315 degrees
    const PlanePoint b{1.25, 9.4};

    // Both sides on the gullet: it is split, its first part kept in ClipArc.
    ToothGeometry split = t0;
    ASSERT_TRUE(OpenToothOutline(split, {OutlineCut{false, false, place(1, g1), place(1, g2)}}, tol));
    EXPECT_DOUBLE_EQ(split.ClipArc.StartAngle, 180);
    EXPECT_DOUBLE_EQ(split.ClipArc.EndAngle, 225);
    EXPECT_DOUBLE_EQ(split.Gullet.StartAngle, 315);
    EXPECT_DOUBLE_EQ(split.Gullet.EndAngle, 360);
    EXPECT_EQ(split.Back, t0.Back);

    // From the gullet to the back: the gullet ends at the cut, the back starts at the other.
    ToothGeometry across = t0;
    ASSERT_TRUE(OpenToothOutline(across, {OutlineCut{false, false, place(1, g1), place(2, b)}}, tol));
    EXPECT_DOUBLE_EQ(across.Gullet.EndAngle, 225);
    EXPECT_EQ(across.Back, (ToothLine{1.25, 9.4, 1.5, 9.8}));
    EXPECT_EQ(across.ClipArc, ToothArc{});

    // From the face to the back: the whole gullet between them goes.
    ToothGeometry wide = t0;
    ASSERT_TRUE(OpenToothOutline(wide, {OutlineCut{false, false, place(0, {0, 9.5}), place(2, b)}}, tol));
    EXPECT_EQ(wide.Face, (ToothLine{0, 10, 0, 9.5}));
    EXPECT_EQ(wide.Gullet.Radius, 0);

    // A cut through the tip removes what lies before it, tip loops included; one to the end of
    // the run removes the land.
    ToothGeometry tip = t0;
    tip.LoopRadius = {0, 10, 0.1, 0, 90, 0};
    ASSERT_TRUE(OpenToothOutline(tip, {OutlineCut{true, false, {}, place(0, {0, 9.5})}}, tol));
    EXPECT_EQ(tip.Face, (ToothLine{0, 9.5, 0, 9}));
    EXPECT_EQ(tip.LoopRadius.Radius, 0);
    ToothGeometry land = t0;
    ASSERT_TRUE(OpenToothOutline(land, {OutlineCut{false, true, place(2, b), {}}}, tol));
    EXPECT_EQ(land.Back, (ToothLine{1, 9, 1.25, 9.4}));
    EXPECT_EQ(land.Clearance.X1, land.Clearance.X2);
    EXPECT_EQ(land.Clearance.Y1, land.Clearance.Y2);

    // Two cuts that each split the same line leave three parts: more than the record holds.
    ToothGeometry three = t0;
    const std::vector<OutlineCut> twice{OutlineCut{false, false, place(0, {0, 9.8}), place(0, {0, 9.7})},
                                        OutlineCut{false, false, place(0, {0, 9.4}), place(0, {0, 9.3})}};
    EXPECT_FALSE(OpenToothOutline(three, twice, tol));
    EXPECT_EQ(three, t0);
}

// Two slot sets open the teeth they both reach in the same few ways, tooth after tooth: a way
// that cannot open a tooth is found wherever it stands among them, however like the ways before.
TEST(OpeningsMeet, AWayNoToothOpensIsFoundAmongTheWaysThatOpenOne) {
    const auto onFace = [](double y) {
        RunPlace r;
        r.Piece = 0;
        r.Along = 10 - y;
        r.At = {0, y};
        return r;
    };
    const auto faceCut = [&](double from, double to) { return OutlineCut{false, false, onFace(from), onFace(to)}; };
    // Each tooth is cut by the first set at `high`; the second set's cut beside it splits the face
    // in three, which the record cannot hold.
    const OutlineCut high = faceCut(9.8, 9.7), low = faceCut(9.4, 9.3);
    // High's points, low's stretch along the run.
    OutlineCut lowAlong = high;
    lowAlong.From.Along = low.From.Along;
    lowAlong.To.Along = low.To.Along;
    constexpr int kTeeth = 60;
    TeethOpened first;
    first.Tooth = RunTooth();
    for (int k = 0; k < kTeeth; ++k)
        first.Cuts[k] = {high};
    // Cuts that open a tooth beside `high`, one way for each tooth k, more ways than are kept.
    const auto overlapping = [&](int k) { return faceCut(9.8, 9.7 - 0.001 * (k % 40)); };
    const struct {
        const char* name;
        std::function<OutlineCut(int)> cutOf;
        bool meet;
    } cases[] = {
        {"the same cut on every tooth", [&](int) { return high; }, false},
        {"another cut on the last tooth", [&](int k) { return k == kTeeth - 1 ? low : high; }, true},
        {"a cut on the last tooth that differs along the run alone",
         [&](int k) { return k == kTeeth - 1 ? lowAlong : high; },
         true},
        {"forty ways, then the first of them again", overlapping, false},
        {"forty ways, the first of them again, then another cut",
         [&](int k) { return k == kTeeth - 1 ? low : overlapping(k); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeethOpened second;
        second.Tooth = first.Tooth;
        for (int k = 0; k < kTeeth; ++k)
            second.Cuts[k] = {c.cutOf(k)};
        EXPECT_EQ(OpeningsMeet(first, second), c.meet);
        EXPECT_EQ(OpeningsMeet(second, first), c.meet);
    }
}

TEST(CutsBetween, RemovesTheOutlineBetweenTwoMeetingsOnEveryToothItPasses) {
    OutlineMeeting a, b;
    a.Tooth = 0;
    a.Place = {1, 20, {}};
    b.Tooth = 0;
    b.Place = {2, 0.1, {}};
    std::vector<ToothCut> cuts = CutsBetween(b, a); // either order
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].Tooth, 0);
    EXPECT_EQ(cuts[0].Cut.From, a.Place);
    EXPECT_EQ(cuts[0].Cut.To, b.Place);

    // From tooth 1 (counter-clockwise, before along the outline) over tooth 0 to tooth -1.
    a.Tooth = 1;
    b.Tooth = -1;
    cuts = CutsBetween(a, b);
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0].Tooth, 1);
    EXPECT_TRUE(cuts[0].Cut.ToEnd);
    EXPECT_FALSE(cuts[0].Cut.FromStart);
    EXPECT_EQ(cuts[1].Tooth, 0);
    EXPECT_TRUE(cuts[1].Cut.FromStart && cuts[1].Cut.ToEnd);
    EXPECT_EQ(cuts[2].Tooth, -1);
    EXPECT_TRUE(cuts[2].Cut.FromStart);
    EXPECT_EQ(cuts[2].Cut.To, b.Place);
}

// The worked example's 20 inch, 40 tooth blade, with teeth and the gullet radii the
// multi-radius styles need.
SawData Blade(std::int16_t toothStyle) {
    SawData s = ::vantrel::testing::WorkedExampleSaw(static_cast<ToothStyleCode>(toothStyle));
    s.HasTooth = kOn;
    s.GulletBackRadius = 0.1;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.4;
    s.Gullet3rdRadius = 0.2;
    return s;
}

SlotSet Simple(std::int16_t number, double start) {
    SlotSet s;
    s.Style = SimpleSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.TotalLength = 2;
    s.Width = 0.125;
    s.StartAngle = start;
    return s;
}

// A wide slot has a hole as wide, as every window holds it: a slot wider than its hole crosses
// the teeth it opens.
SlotSet Outside(std::int16_t number, double start, double width = 0.125) {
    SlotSet s;
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = std::max(0.25, width);
    s.Width = width;
    s.BoltCircle = 14;
    s.StartAngle = start;
    s.HoleCentered = kOn;
    return s;
}

// A Quiet set and an Inside set, placed as the Simple ones.
SlotSet QuietSlots(std::int16_t number = 5) {
    SlotSet set = Simple(number, 9);
    set.Style = QuietSlot;
    return set;
}

SlotSet InsideSlots(std::int16_t number = 6) {
    SlotSet set = Simple(number, 3);
    set.Style = InsideSlot;
    set.FaceLength = 1;
    set.BoltCircle = 14;
    return set;
}

// On 120 teeth, mouths three teeth wide remove whole teeth, and their tip loops where drawn.
void FineTeeth(SawData& saw) {
    saw.NumTeeth = 120;
}

void FineTeethWithLoops(SawData& saw) {
    FineTeeth(saw);
    Settings().Loops = true;
}

// A Square Back blade carrying `set` as its set, made ready by `setUp` where one is given.
SawData BladeWith(const SlotSet& set, const std::function<void(SawData&)>& setUp) {
    SawData saw = Blade(SquareBack);
    saw.SlotSet[0] = set;
    if (setUp)
        setUp(saw);
    return saw;
}

TEST(ClipTooth, ABadSetIndexIsReportedAndChangesNothing) {
    ::vantrel::testing::FakePlatform platform;
    SawData saw = Blade(SquareBack);
    const ToothGeometry t = RunTooth();
    std::vector<std::int16_t> list{5};
    std::vector<ToothCut> cuts{ToothCut{}};
    ClipTooth(saw, t, list, cuts, 4);
    EXPECT_EQ(list, std::vector<std::int16_t>{5});
    EXPECT_TRUE(cuts.empty());
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text,
              QStringLiteral("Clip Tooth Error. Subscript out of range Error Number = 9"));
}

TEST(ClipTooth, QuietAndInsideSetsClipNothing) {
    for (const std::int16_t style : {NoSlotStyle, QuietSlot, InsideSlot}) {
        SawData saw = Blade(SquareBack);
        saw.SlotSet[0] = Simple(4, 0);
        saw.SlotSet[0].Style = style;
        std::vector<std::int16_t> list;
        std::vector<ToothCut> cuts;
        ClipTooth(saw, RunTooth(), list, cuts, 0);
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(cuts.empty());
    }
}

TEST(ClipTooth, ASimpleSlotOnAToothWithoutASingleGulletNamesNoTooth) {
    for (const std::int16_t style : {DoubleRadius, TripleRadius, FlatBottom}) {
        SawData saw = Blade(style);
        saw.SlotSet[0] = Simple(4, 0);
        ToothGeometry t{};
        CalculateTooth(saw, t);
        std::vector<std::int16_t> list;
        std::vector<ToothCut> cuts;
        ClipTooth(saw, t, list, cuts, 0);
        EXPECT_EQ(list, std::vector<std::int16_t>(5, 0)) << style;
        EXPECT_TRUE(cuts.empty());
    }
}

TEST(ClipTooth, ListsTheTeethThatCarryTheSlotsAndTheCutsOfTheirMouths) {
    SawData saw = Blade(SquareBack);
    saw.SlotSet[0] = Simple(4, 0);
    ToothGeometry t{};
    CalculateTooth(saw, t);
    std::vector<std::int16_t> list;
    std::vector<ToothCut> cuts;
    ClipTooth(saw, t, list, cuts, 0);
    EXPECT_EQ(list, (std::vector<std::int16_t>{40, 10, 20, 30, 0}));
    // A Simple slot opens the gullet of its own tooth.
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].Tooth, 0);
    EXPECT_EQ(ToothOutlineRun(t)[static_cast<std::size_t>(cuts[0].Cut.From.Piece)], kCutGullet);
    EXPECT_EQ(cuts[0].Cut.From.Piece, cuts[0].Cut.To.Piece);

    SawData outside = Blade(SquareBack);
    outside.SlotSet[0] = Outside(4, 2); // moved to mid-pitch, 4.5
    ToothGeometry u{};
    CalculateTooth(outside, u);
    ClipTooth(outside, u, list, cuts, 0);
    EXPECT_EQ(outside.SlotSet[0].StartAngle, 4.5);
    EXPECT_EQ(list, (std::vector<std::int16_t>{1, 11, 21, 31, 0}));
    EXPECT_FALSE(cuts.empty());
}

// What set 0 of a saw builds to, as the rules build it: the saw as the build corrects it, its
// slots placed, the teeth carrying them, the
// cuts of their mouths, the start angle the clipping leaves and tooth 0 opened by its own cuts.
struct SetBuilt {
    bool built = false;
    SawData corrected;
    SlotList placed;
    std::vector<std::int16_t> carriers;
    std::vector<ToothCut> cuts;
    double start = 0;
    bool opens = false;
    ToothGeometry opened;
};

// The set placed (as the drawing builds it, from the designed tooth) and its teeth clipped, in
// that order or, `clipFirst`, the other way round.
SetBuilt BuildOfSetZero(SawData saw, bool clipFirst = false) {
    SetBuilt b;
    ToothGeometry tooth{};
    CalculateTooth(saw, tooth);
    const ToothGeometry designed = tooth;
    SawData placedSaw = saw;
    if (clipFirst)
        ClipTooth(saw, designed, b.carriers, b.cuts, 0);
    b.built = BuildSlotList(placedSaw, 0, tooth, b.placed);
    b.corrected = placedSaw;
    if (!clipFirst)
        ClipTooth(saw, designed, b.carriers, b.cuts, 0);
    b.start = saw.SlotSet[0].StartAngle;
    std::vector<OutlineCut> own;
    for (const ToothCut& c : b.cuts)
        if (c.Tooth == 0)
            own.push_back(c.Cut);
    b.opened = designed;
    b.opens = OpenToothOutline(b.opened, own, OutlineTolerance());
    return b;
}

void ExpectSameBuild(const SetBuilt& a, const SetBuilt& b, const std::string& what) {
    EXPECT_EQ(a.built, b.built) << what;
    EXPECT_TRUE(a.corrected == b.corrected) << what;
    EXPECT_TRUE(a.placed == b.placed) << what;
    EXPECT_EQ(a.carriers, b.carriers) << what;
    EXPECT_EQ(a.start, b.start) << what;
    EXPECT_EQ(a.opens, b.opens) << what;
    EXPECT_TRUE(a.opened == b.opened) << what;
    ASSERT_EQ(a.cuts.size(), b.cuts.size()) << what;
    for (std::size_t k = 0; k < a.cuts.size(); ++k) {
        const OutlineCut &x = a.cuts[k].Cut, &y = b.cuts[k].Cut;
        EXPECT_EQ(a.cuts[k].Tooth, b.cuts[k].Tooth) << what;
        EXPECT_TRUE(x.FromStart == y.FromStart && x.ToEnd == y.ToEnd && x.From == y.From && x.To == y.To)
            << what << ", cut " << k;
    }
}

// A slot's first build, its carrying teeth and its opened tooth are kept for a thread's last few
// sets, an Outside set's first slot only between the rules' builds, which show no messages: a set
// built after another, differing in one value its slots or its tooth are built from, builds as it
// does on a thread that built nothing before.
TEST(BuildSlotList, ASetBuiltAfterAnotherBuildsAsOnAFreshThread) {
    const AppSettings saved = Settings();
    const struct {
        const char* what;
        bool outside; // an Outside set, built with messages silenced; else a Simple one
        std::function<void(SawData&)> change;
    } cases[] = {
        {"hole", false, [](SawData& s) { s.SlotSet[0].HoleDiameter = 0.3; }},
        {"length", false, [](SawData& s) { s.SlotSet[0].TotalLength = 2.5; }},
        {"width", false, [](SawData& s) { s.SlotSet[0].Width = 0.2; }},
        {"hook", false, [](SawData& s) { s.SlotSet[0].HookAngle = 12; }},
        {"start", false, [](SawData& s) { s.SlotSet[0].StartAngle = 27; }},
        {"count", false, [](SawData& s) { s.SlotSet[0].Number = 6; }},
        {"teeth", false, [](SawData& s) { s.NumTeeth = 36; }},
        {"tooth", false, [](SawData& s) { s.ToothStyle = RoundBack; }},
        {"decimals", false, [](SawData&) { Settings().DecimalPlaces = 3; }},
        {"outside start", false, [](SawData& s) { s.SlotSet[0] = Outside(4, 2); }},
        {"outside bolt circle", true, [](SawData& s) { s.SlotSet[0].BoltCircle = 13.5; }},
        {"outside hole", true, [](SawData& s) { s.SlotSet[0].HoleDiameter = 0.3; }},
        {"outside width", true, [](SawData& s) { s.SlotSet[0].Width = 0.2; }},
        {"outside hook", true, [](SawData& s) { s.SlotSet[0].HookAngle = 12; }},
        {"outside start", true, [](SawData& s) { s.SlotSet[0].StartAngle = 27; }},
        {"outside hole centred", true, [](SawData& s) { s.SlotSet[0].HoleCentered = 0; }},
        {"outside count", true, [](SawData& s) { s.SlotSet[0].Number = 6; }},
        {"outside teeth", true, [](SawData& s) { s.NumTeeth = 36; }},
        {"outside tooth", true, [](SawData& s) { s.ToothStyle = RoundBack; }},
        {"outside diameter", true, [](SawData& s) { s.Diameter = 19; }},
        {"outside decimals", true, [](SawData&) { Settings().DecimalPlaces = 3; }},
    };
    for (const auto& c : cases) {
        std::optional<MessagesSilenced> quiet;
        if (c.outside)
            quiet.emplace();
        SawData base = Blade(SquareBack);
        base.SlotSet[0] = c.outside ? Outside(4, 9) : Simple(4, 9);
        base.SlotSet[0].HookAngle = 5;
        SawData changed = base;
        const SetBuilt before = BuildOfSetZero(base);
        c.change(changed);
        const SetBuilt after = BuildOfSetZero(changed);
        SetBuilt fresh;
        std::thread([&] { fresh = BuildOfSetZero(changed); }).join();
        ExpectSameBuild(after, fresh, c.what);
        EXPECT_TRUE(before.built && after.built) << c.what;
        Settings() = saved;
    }
}

// The clipping build of an Outside set's first slot, asked with a tooth record of its own, is
// taken from the placed build of the same slot between the rules' builds where its tooth is
// designed the same. Whichever is asked first, and after whichever slot was built before on the
// thread, each gives to the bit what a build that shows its messages (made afresh each time)
// gives: the slot placed, the saw corrected, the teeth carrying the slots and the cuts of the mouth.
TEST(BuildSlotList, AnOutsideSlotsClippingBuildIsTakenFromItsPlacedBuild) {
    const AppSettings saved = Settings();
    const struct {
        const char* what;
        SlotSet set;
        std::function<void(SawData&)> setUp;
        std::int16_t places; // the decimal places, 0 for the settings' own
    } cases[] = {
        {"start on a tooth", Outside(4, 9), nullptr, 0},
        {"start moved to mid-pitch", Outside(4, 2), nullptr, 0},
        {"the same slot a pitch on", Outside(4, 2 + 360.0 / 40), nullptr, 0},
        {"another place in the pitch", Outside(4, 5), nullptr, 0},
        {"wide", Outside(7, 20, 0.2), nullptr, 0},
        {"three decimals", Outside(4, 9), nullptr, 3},
        {"the same slot, another tooth hook", Outside(4, 9), [](SawData& s) { s.HookAngle += 4; }, 0},
        {"the same slot, a deeper gullet", Outside(4, 9), [](SawData& s) { s.GulletDepth += 0.05; }, 0},
        {"the same slot, a wider gullet", Outside(4, 9), [](SawData& s) { s.GulletRadius *= 1.3; }, 0},
        {"the same slot, another clearance", Outside(4, 9), [](SawData& s) { s.ClearanceAngle += 5; }, 0},
        {"the same slot, another gullet back", Outside(4, 9), [](SawData& s) { s.GulletBackAngle += 5; }, 0},
        {"tooth with no outline trimmed", Outside(4, 9), [](SawData& s) { s.ToothStyle = RoundBack; }, 0},
        {"start on a tooth again", Outside(4, 9), nullptr, 0},
    };
    // Every case built, placed first and then clipped first, on the thread that asks.
    const auto buildAll = [&] {
        std::vector<SetBuilt> built;
        for (const bool clipFirst : {false, true})
            for (const auto& c : cases) {
                if (c.places)
                    Settings().DecimalPlaces = c.places;
                built.push_back(BuildOfSetZero(BladeWith(c.set, c.setUp), clipFirst));
                Settings() = saved;
            }
        return built;
    };
    const std::vector<SetBuilt> shown = buildAll();
    std::vector<SetBuilt> kept;
    std::thread([&] {
        MessagesSilenced quiet;
        kept = buildAll();
    }).join();
    ASSERT_EQ(kept.size(), shown.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::string what =
            std::string(cases[k % std::size(cases)].what) +
            (k < std::size(cases) ? ", placed first" : ", clipped first");
        EXPECT_TRUE(shown[k].built) << what;
        ExpectSameBuild(kept[k], shown[k], what);
        ASSERT_FALSE(shown[k].placed.empty()) << what;
        EXPECT_EQ(std::memcmp(&kept[k].placed[0], &shown[k].placed[0], sizeof(SlotGeometry)), 0) << what;
    }
}

// An Outside set's first slot built between the rules' builds on one saw is given back where the
// same set is built on a saw that differs from it only in its other holes, its bore and keyways
// and whether they are drawn (the bore rule's saw and the teeth rule's, which has them taken off):
// built right after it, placed first and clipped first, each gives to the bit what a build that
// shows its messages gives, the saw's own holes kept as they were; and the first saw's own build
// after the other's does too.
TEST(BuildSlotList, AnOutsideSlotBuiltOnOneSawIsGivenToASawOfOtherHoles) {
    const struct {
        const char* what;
        std::function<void(SawData&)> holes;
    } cases[] = {
        {"the bore off", [](SawData& s) { s.HasBore = kOff; }},
        {"another bore", [](SawData& s) { s.Bore.BoreDiameter += 0.5; }},
        {"keyways",
         [](SawData& s) {
             s.HasKeyways = kOn;
             s.KeywaySet[0].Sets = 1;
             s.KeywaySet[0].Number = 2;
             s.KeywaySet[0].Width = 0.25;
             s.KeywaySet[0].Depth = 0.125;
         }},
        {"pinholes",
         [](SawData& s) {
             s.HasPinholes = kOn;
             s.PinholeSet[0] = PinholeSet{1, 4, 0.5, 6, 0, {}};
         }},
        {"a second slot set",
         [](SawData& s) {
             s.SlotSet[1] = Outside(3, 20);
             s.SlotSet[0].Sets = 2;
             s.SlotSet[1].Sets = 2;
         }},
        {"every hole off", [](SawData& s) { s.HasBore = s.HasKeyways = s.HasPinholes = kOff; }},
    };
    for (const SlotSet& set : {Outside(4, 9), Outside(4, 2), Outside(7, 20, 0.2)}) {
        SawData first = Blade(SquareBack);
        first.SlotSet[0] = set;
        first.HasBore = kOn;
        first.Bore.BoreDiameter = 2;
        for (const auto& c : cases) {
            SawData other = first;
            c.holes(other);
            for (const bool clipFirst : {false, true}) {
                const std::string what =
                    std::string(c.what) + (clipFirst ? ", clipped first" : ", placed first");
                const SetBuilt shownOther = BuildOfSetZero(other, clipFirst);
                const SetBuilt shownFirst = BuildOfSetZero(first, clipFirst);
                SetBuilt keptOther, keptFirst;
                std::thread([&] {
                    MessagesSilenced quiet;
                    BuildOfSetZero(first, clipFirst);
                    keptOther = BuildOfSetZero(other, clipFirst);
                    keptFirst = BuildOfSetZero(first, clipFirst);
                }).join();
                EXPECT_TRUE(shownOther.built) << what;
                ExpectSameBuild(keptOther, shownOther, what);
                ExpectSameBuild(keptFirst, shownFirst, what + ", the first saw again");
                ASSERT_FALSE(shownOther.placed.empty()) << what;
                EXPECT_EQ(std::memcmp(&keptOther.placed[0], &shownOther.placed[0], sizeof(SlotGeometry)), 0)
                    << what;
            }
        }
    }
}

// A set placed for its holes alone, as a search reads a doubted hole of every slot, builds or
// fails as the whole placement does, leaves the saw as it does (the start angle corrected), and
// puts every hole where the whole placement puts it, to the bit; only the face length an Outside
// set measures on its whole placed slot is not measured.
TEST(BuildSlotList, TheHolesPlacedAloneAreTheWholePlacementsHoles) {
    const SlotSet quiet = QuietSlots(), inside = InsideSlots();
    SlotSet noHole = Simple(4, 9);
    noHole.HoleDiameter = 0;
    const struct {
        const char* what;
        SlotSet set;
        std::optional<std::vector<int>> only;
        bool builds;
    } cases[] = {
        {"simple", Simple(4, 9), std::nullopt, true},
        {"simple, some slots out of order", Simple(40, 0), std::vector<int>{39, 0, 17, 18}, true},
        {"simple, start beyond a turn", Simple(7, 725.5), std::vector<int>{6, 1}, true},
        {"simple, start below zero", Simple(3, -40), std::nullopt, true},
        {"outside, start moved to mid-pitch", Outside(4, 2), std::vector<int>{1, 3}, true},
        {"outside, whole set", Outside(7, 20, 0.2), std::nullopt, true},
        {"quiet", quiet, std::vector<int>{4, 2}, true},
        {"inside", inside, std::nullopt, true},
        {"no hole", noHole, std::vector<int>{0}, false},
    };
    for (const auto& c : cases) {
        SawData saw = Blade(SquareBack);
        saw.SlotSet[0] = c.set;
        ToothGeometry designed{};
        CalculateTooth(saw, designed);
        const std::vector<int>* only = c.only ? &*c.only : nullptr;
        SawData wholeSaw = saw, holeSaw = saw;
        ToothGeometry wholeTooth = designed, holeTooth = designed;
        SlotList whole, holes;
        const bool builtWhole = BuildSlotList(wholeSaw, 0, wholeTooth, whole, only);
        const bool builtHoles = BuildSlotList(holeSaw, 0, holeTooth, holes, only, SlotParts::Hole);
        EXPECT_EQ(builtWhole, c.builds) << c.what;
        EXPECT_EQ(builtHoles, builtWhole) << c.what;
        EXPECT_EQ(holeSaw.SlotSet[0].StartAngle, wholeSaw.SlotSet[0].StartAngle) << c.what;
        holeSaw.SlotSet[0].FaceLength = wholeSaw.SlotSet[0].FaceLength;
        EXPECT_TRUE(holeSaw == wholeSaw) << c.what;
        if (!builtWhole)
            continue;
        const std::size_t placed = only ? only->size() : static_cast<std::size_t>(c.set.Number);
        ASSERT_GE(holes.size(), placed) << c.what;
        ASSERT_GE(whole.size(), placed) << c.what;
        for (std::size_t m = 0; m < placed; ++m)
            EXPECT_EQ(std::memcmp(&holes[m].HoleArc, &whole[m].HoleArc, sizeof(ToothArc)), 0)
                << c.what << ", slot " << (only ? (*only)[m] : static_cast<int>(m));
    }
}

// The stretches a set's mouths remove are kept for the thread's last designed tooth: a set's
// ground built after another's, differing in one value its slots, its tooth or the outline's
// settings are built from, is the ground a thread that built nothing before builds.
TEST(SlotSetGround, ASetBuiltAfterAnotherIsBuiltAsOnAFreshThread) {
    const AppSettings saved = Settings();
    // Mouths three teeth wide on FineTeeth.
    const SlotSet wide = Outside(4, 9, 1.75);
    const struct {
        const char* what;
        SlotSet set;
        std::function<void(SawData&)> setUp; // both builds
        std::function<void(SawData&)> change;
    } cases[] = {
        {"length", Simple(4, 9), nullptr, [](SawData& s) { s.SlotSet[0].TotalLength = 2.5; }},
        {"start", Simple(4, 9), nullptr, [](SawData& s) { s.SlotSet[0].StartAngle = 27; }},
        {"hook", Simple(4, 9), nullptr, [](SawData& s) { s.SlotSet[0].HookAngle = 12; }},
        {"gullet", Simple(4, 9), nullptr, [](SawData& s) { s.GulletRadius *= 1.2; }},
        {"teeth", Simple(4, 9), nullptr, [](SawData& s) { s.NumTeeth = 36; }},
        {"decimals", Simple(4, 9), nullptr, [](SawData&) { Settings().DecimalPlaces = 3; }},
        {"wide, bolt circle", wide, FineTeeth, [](SawData& s) { s.SlotSet[0].BoltCircle = 13.5; }},
        {"wide, tip loops drawn", wide, FineTeeth, [](SawData&) { Settings().Loops = true; }},
        {"wide, gullet", wide, FineTeeth, [](SawData& s) { s.GulletRadius *= 1.2; }},
        {"wide, tip loops of the other kind", wide, FineTeethWithLoops, [](SawData&) { Settings().LoopType = 2; }},
        {"wide, larger tip loops", wide, FineTeethWithLoops, [](SawData&) { Settings().LoopSize = 0.1; }},
    };
    for (const auto& c : cases) {
        SawData base = BladeWith(c.set, c.setUp);
        const EntityList before = SlotSetGround(base, base.SlotSet[0]);
        SawData changed = base;
        c.change(changed);
        const EntityList after = SlotSetGround(changed, changed.SlotSet[0]);
        EntityList fresh;
        std::thread([&] { fresh = SlotSetGround(changed, changed.SlotSet[0]); }).join();
        EXPECT_GT(EntityCount(before), 0) << c.what;
        EXPECT_FALSE(after == before) << c.what << ": the change moves no piece";
        EXPECT_TRUE(after == fresh) << c.what;
        Settings() = saved;
    }
}

// Whether two pieces are of one kind and drawn by the same numbers, to the bit.
bool SameDrawnPiece(const DrawEntity& a, const DrawEntity& b) {
    const auto numbers = [](const DrawEntity& e) {
        return std::vector<double>{e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle};
    };
    const std::vector<double> x = numbers(a), y = numbers(b);
    return KindOf(a) == KindOf(b) && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
}

// The slots asked alone come with the size of the stretches closing them: the same pieces as
// without it, finite exactly for slots closed by the teeth's stretches, and large enough that
// every piece after a slot's first three, turned to its tooth, stays within twice it (a caller
// judges the turned pieces by it without measuring them). Slots asked for their first pieces
// alone get just those where the size is told, and every piece where it is not; the slots asked
// whole are as the whole ground has them.
TEST(SlotSetGround, TellsHowLargeTheStretchesClosingTheSlotsAre) {
    const AppSettings saved = Settings();
    const SlotSet quiet = QuietSlots(), inside = InsideSlots();
    const struct {
        const char* what;
        SlotSet set;
        std::vector<int> only;
        std::vector<bool> whole; // for the slots asked for their first pieces alone
        std::function<void(SawData&)> setUp;
        bool byStretches;
    } cases[] = {
        {"simple", Simple(4, 9), {0, 1, 3}, {false, true, false}, nullptr, true},
        {"outside", Outside(4, 2), {0, 1, 2, 3}, {false, false, true, true}, nullptr, true},
        {"outside, wide mouths over whole teeth", Outside(4, 9, 1.75), {0, 1, 3}, {true, false, true}, FineTeeth, true},
        {"outside, wide mouths with tip loops", Outside(4, 9, 1.75), {2, 0}, {false, true}, FineTeethWithLoops, true},
        {"quiet", quiet, {0, 1}, {false, true}, nullptr, false},
        {"inside", inside, {0, 1, 5}, {true, false, false}, nullptr, false},
    };
    for (const auto& c : cases) {
        MessagesSilenced quiet;
        SawData saw = BladeWith(c.set, c.setUp);
        bool alike = false, alikeToo = false;
        double within = 0;
        const EntityList plain = SlotSetGround(saw, saw.SlotSet[0], c.only, alike);
        const EntityList ground = SlotSetGround(saw, saw.SlotSet[0], c.only, alikeToo, within);
        EXPECT_TRUE(plain == ground) << c.what;
        EXPECT_EQ(alike, alikeToo) << c.what;
        ASSERT_GT(EntityCount(ground), 0) << c.what;
        EXPECT_EQ(std::isfinite(within), c.byStretches) << c.what << ": " << within;
        bool alikeShort = !alike;
        double withinShort = 0;
        const EntityList shortened = SlotSetGround(saw, saw.SlotSet[0], c.only, c.whole, alikeShort, withinShort);
        EXPECT_EQ(alikeShort, alike) << c.what;
        EXPECT_EQ(withinShort, within) << c.what;
        const int per = EntityCount(ground) / static_cast<int>(c.only.size());
        // Slot after slot, each as the whole ground has it or its first three pieces.
        EntityList expected = NewEntityList();
        for (std::size_t k = 0; k < c.only.size(); ++k) {
            const int take = c.whole[k] || !std::isfinite(within) ? per : 3;
            for (int i = 0; i < take; ++i)
                AddEntity(expected, ground[k * static_cast<std::size_t>(per) + static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(EntityCount(shortened), EntityCount(expected)) << c.what;
        for (int i = 0; i < EntityCount(expected); ++i)
            EXPECT_TRUE(SameDrawnPiece(shortened[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]))
                << c.what << ", piece " << i;
        // The slots left short, asked whole afterwards, are the whole ground's, to the bit.
        std::function<void(EntityList&, std::size_t)> rest;
        bool alikeRest = !alike;
        double withinRest = 0;
        int wholePer = -1;
        const EntityList kept =
            SlotSetGround(saw, saw.SlotSet[0], c.only, c.whole, alikeRest, withinRest, rest, wholePer);
        EXPECT_TRUE(kept == shortened) << c.what;
        EXPECT_EQ(wholePer, std::isfinite(within) ? per : 0) << c.what;
        EXPECT_EQ(alikeRest, alike) << c.what;
        EXPECT_EQ(withinRest, within) << c.what;
        EXPECT_EQ(static_cast<bool>(rest), std::isfinite(within)) << c.what;
        for (std::size_t k = 0, at = 0; rest && k < c.only.size(); at += c.whole[k] ? per : 3, ++k)
            if (!c.whole[k]) {
                EntityList slot = NewEntityList();
                for (std::size_t i = at; i < at + 3; ++i)
                    AddEntity(slot, kept[i]);
                rest(slot, k);
                EXPECT_TRUE(slot == SlotPieces(ground, per, static_cast<int>(k))) << c.what << ", slot " << k;
            }
        if (!std::isfinite(within))
            continue;
        ASSERT_GT(per, 3) << c.what;
        const double twice = 2 * within * (1 + 1e-12);
        for (int i = 0; i < EntityCount(ground); ++i) {
            if (i % per < 3)
                continue;
            const DrawEntity& e = ground[static_cast<std::size_t>(i)];
            const EntityKind kind = KindOf(e);
            for (const double v : {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius})
                EXPECT_LE(std::fabs(v), twice) << c.what << ", piece " << i;
            // An arc's angles are turned and taken within a turn; other pieces keep theirs.
            for (const double v : {e.StartAngle, e.EndAngle})
                EXPECT_LE(std::fabs(v), kind == EntityKind::Arc ? 360.0 : twice) << c.what << ", piece " << i;
        }
        Settings() = saved;
    }
}

// A slot of a set of one read without its pieces listed is the slot its ground lists, read: as
// many pieces, the first three the same, and the box of every piece (lines by their ends, other
// pieces by their whole circles) the same to the bit. Slots closed by the stretches of the teeth
// they open are read from the stretches turned; the rest, and a set not built, from the ground.
TEST(SlotAloneRead, IsTheSlotItsGroundListsRead) {
    const AppSettings saved = Settings();
    const SlotSet quiet = QuietSlots(1), inside = InsideSlots(1), none = Simple(0, 9);
    const struct {
        const char* what;
        SlotSet set;
        std::function<void(SawData&)> setUp;
        bool built;
    } cases[] = {
        {"simple", Simple(1, 9), nullptr, true},
        {"outside", Outside(1, 2), nullptr, true},
        {"outside, wide mouth over whole teeth", Outside(1, 9, 1.75), FineTeeth, true},
        {"outside, wide mouth with tip loops", Outside(1, 9, 1.75), FineTeethWithLoops, true},
        {"a set of four, read from its ground", Outside(4, 9, 1.75), FineTeeth, true},
        {"quiet", quiet, nullptr, true},
        {"inside", inside, nullptr, true},
        {"no slot", none, nullptr, false},
    };
    for (const auto& c : cases) {
        MessagesSilenced quiet;
        SawData saw = BladeWith(c.set, c.setUp);
        const EntityList ground = SlotSetGround(saw, saw.SlotSet[0]);
        const SlotAloneRead read = SlotAloneReadOf(saw, saw.SlotSet[0]);
        Settings() = saved;
        EXPECT_EQ(EntityCount(ground) > 0, c.built) << c.what;
        ASSERT_EQ(read.per, EntityCount(ground)) << c.what;
        ASSERT_TRUE(read.whole) << c.what;
        EXPECT_TRUE(*read.whole() == ground) << c.what;
        const int first = std::min(read.per, 3);
        ASSERT_EQ(EntityCount(read.first), first) << c.what;
        for (int i = 0; i < first; ++i)
            EXPECT_TRUE(SameDrawnPiece(read.first[static_cast<std::size_t>(i)], ground[static_cast<std::size_t>(i)]))
                << c.what << ", piece " << i;
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        const auto take = [&](double x, double y) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        };
        ForEachEntity(ground, [&](const DrawEntity& e) {
            if (KindOf(e) == EntityKind::Line) {
                take(e.X1, e.Y1);
                take(e.X4, e.Y4);
            } else {
                const double r = std::fabs(e.Radius);
                take(e.CenterX - r, e.CenterY - r);
                take(e.CenterX + r, e.CenterY + r);
            }
        });
        const double box[] = {read.box.minX, read.box.minY, read.box.maxX, read.box.maxY};
        const double expected[] = {minX, minY, maxX, maxY};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(box[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << c.what << ", bound " << i << ": " << box[i] << " against " << expected[i];
    }
}

// The blade's tooth outline as the main window builds it.
EntityList BladeTeeth(SawData& saw) {
    EntityList list;
    GenerateTeeth(saw, list, false);
    return list;
}

int ToothEntityCount(SawData saw) {
    return EntityCount(BladeTeeth(saw));
}

TEST(CalculateClippedSaw, OnlyTheTeethThatCarryASlotChange) {
    SawData plain = Blade(SquareBack);
    const int unclipped = ToothEntityCount(plain);

    SawData quiet = plain;
    quiet.HasSlots = kOn;
    quiet.SlotSet[0] = Simple(4, 0);
    quiet.SlotSet[0].Style = QuietSlot;
    EXPECT_GT(unclipped, 0);
    EXPECT_EQ(BladeTeeth(plain), BladeTeeth(quiet));

    // A Simple set of four splits four gullets: one more arc each.
    SawData simple = plain;
    simple.HasSlots = kOn;
    simple.SlotSet[0] = Simple(4, 0);
    EXPECT_EQ(ToothEntityCount(simple), unclipped + 4);

    // Only set 1 clips (set 0 is Quiet): set 1's teeth, between set 0's, are cut, the rest are
    // plain copies.
    SawData second = quiet;
    second.SlotSet[0].Sets = 2;
    second.SlotSet[1] = Simple(2, 45);
    EXPECT_EQ(ToothEntityCount(second), unclipped + 2);

    // The same set without HasSlots clips nothing.
    SawData off = simple;
    off.HasSlots = kOff;
    EXPECT_EQ(ToothEntityCount(off), unclipped);
}

TEST(CalculateClippedSaw, ToothZeroIsCutUnturnedByTheSetDrawnNotByOneLyingOnIt) {
    SawData saw = Blade(SquareBack);
    saw.HasSlots = kOn;
    saw.SlotSet[0] = Simple(1, 0);
    saw.SlotSet[0].Sets = 2;
    saw.SlotSet[1] = Simple(1, 0);
    saw.SlotSet[1].Width = 0.2;

    ToothArray teeth(41);
    CalculateTooth(saw, teeth[0]);
    const ToothGeometry designed = teeth[0];
    CalculateStandardSaw(saw, 40, teeth);
    // The first set's slot opens tooth 0's gullet in place. The second set's wider slot lies on
    // it: that set gives way, is not drawn and opens nothing (its opening would hold the
    // narrower one and leave the first slot's sides loose).
    ToothGeometry expected = designed;
    std::vector<std::int16_t> list;
    std::vector<ToothCut> cuts;
    ClipTooth(saw, designed, list, cuts, 0);
    ASSERT_EQ(cuts.size(), 1u);
    ASSERT_TRUE(OpenToothOutline(expected, {cuts[0].Cut}, 1e-4));
    EXPECT_EQ(teeth[0], expected);
    EXPECT_NE(teeth[0].ClipArc, ToothArc{});
    EXPECT_EQ(teeth[1].ClipArc.Radius, 0);
}

// Teeth and slots together form one outline: every end of every entity meets exactly one end
// of another one, so the slot mouths sit exactly in the openings of the clipped teeth.
void ExpectJoined(const EntityList& teeth, const EntityList& slotEntities, const char* what) {
    std::vector<testing::EndPoint> ends = testing::EndPointsOf(teeth);
    const std::vector<testing::EndPoint> slotEnds = testing::EndPointsOf(slotEntities, EntityCount(teeth));
    ends.insert(ends.end(), slotEnds.begin(), slotEnds.end());
    EXPECT_EQ(testing::LooseEnd(ends, 5e-5), "") << what;
}

TEST(ClippedOutline, SlotMouthsMeetTheOpenedTeeth) {
    // A Simple set whose start angle is not yet on a tooth (a file's) opens the teeth where its
    // slots are drawn, also when the teeth are built first: on 67 teeth the start angle 40.0183
    // is moved to a hair below mid-pitch, which the snapping of the slots takes to the other
    // tooth. A start more than a turn below 0 opens the teeth its slots stand on, a whole number
    // of turns on.
    for (const std::int16_t style : {SquareBack, RoundBack, ControlStyle})
        for (const auto& [count, start] :
             {std::pair{40, 0.0}, {40, 4.4}, {40, 13.6}, {67, 40.0183}, {40, -400.0}, {67, -1e6}}) {
            SCOPED_TRACE(::testing::Message() << "tooth style " << style << " start " << start);
            SawData saw = Blade(style);
            saw.NumTeeth = static_cast<std::int16_t>(count);
            saw.HasSlots = kOn;
            saw.SlotSet[0] = Simple(4, start);
            EntityList slotEntities;
            const EntityList teeth = BladeTeeth(saw);
            GenerateSlots(saw, slotEntities);
            EXPECT_GT(EntityCount(slotEntities), 0) << "drawn";
            ExpectJoined(teeth, slotEntities, "simple");
        }
    for (std::int16_t style = SquareBack; style <= FlatBottom; ++style)
        for (const double start : {4.5, 6.0, 8.0}) {
            SawData saw = Blade(style);
            saw.HasSlots = kOn;
            saw.SlotSet[0] = Outside(3, start);
            EntityList slotEntities;
            GenerateSlots(saw, slotEntities);
            const EntityList teeth = BladeTeeth(saw);
            SCOPED_TRACE(::testing::Message() << "tooth style " << style << " start " << start);
            ExpectJoined(teeth, slotEntities, "outside");
        }
}

// The drawing's room counts the teeth slots open as they are drawn: the teeth's load, counted one
// tooth of each kind the slots open, is the count of the teeth GenerateTeeth draws opened, and
// what the openings change is what the whole blade drawn opened and unopened tells. For Simple and
// Outside sets, one set and two, slots on tooth 0 and off it, slots wide enough to open a
// neighbour, counts that do not divide the teeth, slots past the place the count starts again,
// sets of different counts opening the same teeth, with tip loops and without.
TEST(ClippedOutline, TheDrawingsRoomCountsTheOpenedTeethAsDrawn) {
    ::vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    struct Case {
        const char* what;
        std::int16_t style;
        SlotSet first;
        std::optional<SlotSet> second;
    };
    SlotSet wider = Simple(1, 0);
    wider.Width = 0.2;
    const Case cases[] = {
        {"Simple slots, one on tooth 0", SquareBack, Simple(4, 0), {}},
        {"Simple slots off tooth 0", RoundBack, Simple(4, 13.6), {}},
        {"Simple slots on a Control tooth", ControlStyle, Simple(5, 4.4), {}},
        {"Outside slots between the teeth", SquareBack, Outside(3, 4.5), {}},
        {"wide Outside slots", FlatBottom, Outside(3, 6.0, 0.6), {}},
        {"two Simple sets on tooth 0", SquareBack, Simple(1, 0), wider},
        {"a Simple set and an Outside set", RoundBack, Simple(2, 0), Outside(2, 40.5)},
        {"seven Simple slots on forty teeth", SquareBack, Simple(7, 9), {}},
        {"three Outside slots from past the last tooth", RoundBack, Outside(3, 355.5), {}},
        {"wide Outside slots past the last tooth, opening tooth 0", FlatBottom, Outside(3, 357.0, 0.6), {}},
        {"a set of seven giving way to a set of three on the same tooth", SquareBack, Simple(3, 0), Simple(7, 0)},
        {"Simple slots of four and Outside slots of two, some on the same teeth", SquareBack, Simple(4, 9),
         Outside(2, 4.5)},
    };
    for (const bool loops : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (loops ? ", tip loops" : ""));
            Settings().Loops = loops;
            SawData saw = Blade(c.style);
            saw.HasSlots = kOn;
            saw.SlotSet[0] = c.first;
            if (c.second) {
                saw.SlotSet[0].Sets = 2;
                saw.SlotSet[1] = *c.second;
            }
            auto drawnTeeth = [](SawData s) {
                const KeepLoopsActive keep;
                EntityList list;
                GenerateTeeth(s, list, true);
                return EntityCount(list);
            };
            SawData unopened = saw;
            unopened.SlotSet = {};
            const int drawn = drawnTeeth(saw);
            ASSERT_NE(drawn, drawnTeeth(unopened)) << "no tooth opened";
            {
                const KeepLoopsActive keep;
                EXPECT_EQ(OpeningsEntityChange(saw, true), drawn - drawnTeeth(unopened));
            }
            const std::vector<PartLoad> loads = DrawingLoads(saw);
            const auto teeth = std::find_if(loads.begin(), loads.end(),
                                            [](const PartLoad& l) { return l.Part == SawPart::Teeth; });
            ASSERT_NE(teeth, loads.end());
            EXPECT_EQ(teeth->Entities, drawn);
        }
    Settings() = saved;
}

// The same on the reported blades of thousands of slots, at their own counts of teeth and at
// counts the slots do not divide, where the sets' slots fall on the teeth unevenly.
TEST(ClippedOutline, OpeningsOfThousandsOfSlotsAreCountedAsDrawn) {
    ::vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings().MemorySize = 512000;
    struct Case {
        const char* file;
        int teeth; // 0: the file's own
    };
    const Case cases[] = {
        {"two-simple-sets-1365-48in.saw", 0},       {"two-simple-sets-1365-48in.saw", 1999},
        {"simple-and-outside-1365-48in.saw", 0},    {"simple-and-outside-1365-48in.saw", 2001},
        {"two-simple-sets-36in-1440T.saw", 0},      {"two-simple-sets-36in-1440T.saw", 2730},
        {"two-simple-sets-36in-1440T.saw", 1439},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " at " << c.teeth << " teeth");
        SawData saw = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(c.file)).Saw;
        if (c.teeth > 0)
            saw.NumTeeth = static_cast<std::int16_t>(c.teeth);
        const KeepLoopsActive keep;
        auto drawnTeeth = [](SawData s) {
            EntityList list;
            GenerateTeeth(s, list, true);
            return EntityCount(list);
        };
        SawData unopened = saw;
        unopened.SlotSet = {};
        const int change = drawnTeeth(saw) - drawnTeeth(unopened);
        ASSERT_NE(change, 0) << "no tooth opened";
        EXPECT_EQ(OpeningsEntityChange(saw, true), change);
        const std::vector<PartLoad> loads = DrawingLoads(saw);
        const auto teeth = std::find_if(loads.begin(), loads.end(),
                                        [](const PartLoad& l) { return l.Part == SawPart::Teeth; });
        ASSERT_NE(teeth, loads.end());
        EXPECT_EQ(teeth->Entities, drawnTeeth(saw));
    }
    Settings() = saved;
}

// The teeth about one place are the whole blade's there: each piece given is the blade's piece as
// the whole blade draws it, opened by the slot, every piece of the blade within reach is given,
// and the teeth far off are not. A tooth whose tip land is an arc about the blade's centre (as
// on the 1,440 teeth of the reported 36 in blade) stands within reach by its pieces, not by the
// whole circle of its land.
TEST(GenerateTeethNear, GivesTheBladesTeethWithinReachAndNoMore) {
    ::vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings().Loops = false;
    struct Case {
        const char* name;
        SawData saw;
        double reach;
        // The place asked about is the slot's first point turned this far about the blade's
        // centre: across the half turn, where directions wrap from one side to the other.
        double turn = 0;
        // Whether the reach leaves most of the blade out.
        bool few = true;
    };
    SawData reported =
        ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/two-simple-sets-36in-1440T.saw")).Saw;
    const auto withSet = [](SawData saw, const SlotSet& set) {
        saw.SlotSet = {};
        saw.SlotSet[0] = set;
        saw.SlotSet[0].Sets = 1;
        saw.SlotSet[0].Number = 1;
        saw.HasSlots = kOn;
        saw.HasPinholes = saw.HasBore = saw.HasKeyways = kOff;
        return saw;
    };
    const auto many = [](SawData saw) {
        saw.NumTeeth = 200;
        return saw;
    };
    const Case cases[] = {
        {"reported 36 in, 1,440 teeth", withSet(reported, reported.SlotSet[0]), 1.0},
        {"square back, simple", withSet(many(Blade(SquareBack)), Simple(4, 0)), 0.8},
        {"round back, outside", withSet(many(Blade(RoundBack)), Outside(3, 4.5)), 0.8},
        {"square back, simple off tooth 0", withSet(many(Blade(SquareBack)), Simple(4, 13.6)), 0.5},
        {"triple radius, outside", withSet(many(Blade(TripleRadius)), Outside(3, 8.0)), 0.5},
        {"flat bottom, outside", withSet(many(Blade(FlatBottom)), Outside(3, 6.0)), 0.5},
        {"reported 36 in, asked across the half turn", withSet(reported, reported.SlotSet[0]), 1.0, 180.0},
        {"reported 36 in, asked a quarter turn back", withSet(reported, reported.SlotSet[0]), 1.0, -90.0},
        {"round back, asked a third of a pitch past tooth 1",
         withSet(many(Blade(RoundBack)), Outside(3, 4.5)), 0.8, 1.8 * 4 / 3},
        {"square back, asked just short of the half turn", withSet(many(Blade(SquareBack)), Simple(4, 0)),
         0.8, 179.9},
        {"round back, asked a little past the half turn", withSet(many(Blade(RoundBack)), Outside(3, 4.5)),
         0.8, -179.95},
        {"square back, reach over the whole blade", withSet(many(Blade(SquareBack)), Simple(4, 0)), 40.0,
         90.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = c.saw;
        EntityList slot;
        {
            SawData built = saw;
            GenerateSlots(built, slot, SlotSetsDrawn{true, false, false, false});
        }
        ASSERT_GT(EntityCount(slot), 0);
        const double turn = c.turn * kPi / 180;
        const PlanePoint near{slot[0].X1 * std::cos(turn) - slot[0].Y1 * std::sin(turn),
                              slot[0].X1 * std::sin(turn) + slot[0].Y1 * std::cos(turn)};
        const TeethOpened opened = TeethOpenedBy(saw, saw.SlotSet[0]);
        EntityList some, unopened;
        GenerateTeethNear(saw, opened, near, c.reach, some, &unopened);
        ASSERT_GT(EntityCount(some), 0);
        {
            // The same teeth with none opened, as a call with no stretch removed gives them.
            TeethOpened none;
            none.Tooth = opened.Tooth;
            EntityList alone, plain;
            GenerateTeethNear(saw, opened, near, c.reach, alone);
            GenerateTeethNear(saw, none, near, c.reach, plain);
            EXPECT_TRUE(alone == some) << "the teeth opened change when the unopened are asked for too";
            EXPECT_TRUE(plain == unopened) << "the unopened teeth are not those of a call with none opened";
        }
        const EntityList whole = BladeTeeth(saw);
        // A list's first piece also carries the list's count.
        const auto piecesOf = [](const EntityList& list) {
            std::vector<DrawEntity> pieces(list.begin(), list.end());
            for (DrawEntity& e : pieces)
                e.Count = 0, e.ExtentX = e.ExtentY = e.ViewCenterX = e.ViewCenterY = 0;
            return pieces;
        };
        const std::vector<DrawEntity> around = piecesOf(some), blade = piecesOf(whole);
        for (std::size_t i = 0; i < around.size(); ++i)
            EXPECT_NE(std::find(blade.begin(), blade.end(), around[i]), blade.end()) << "piece " << i << " is not the blade's";
        int within = 0;
        for (std::size_t i = 0; i < blade.size(); ++i) {
            const DrawEntity& e = blade[i];
            if (outline::DistanceTo(outline::PieceOf(e, KindOf(e), 0), near) > c.reach)
                continue;
            ++within;
            EXPECT_NE(std::find(around.begin(), around.end(), e), around.end()) << "blade's piece " << i << " left out";
        }
        EXPECT_GT(within, 0);
        if (c.few)
            EXPECT_LT(around.size(), blade.size() / 4) << "teeth far off given";
        else
            EXPECT_EQ(around.size(), blade.size()) << "teeth within reach left out";
    }
    Settings() = saved;
}

// Teeth about a slot asked after others in one thread are those a fresh thread gives: the tooth,
// the settings its pieces are drawn and rounded by, the blade's count, the reach asked and where
// the slot cuts the same teeth each change what is given, unopened teeth included.
TEST(GenerateTeethNear, TeethAskedAfterOthersAreAsOnAFreshThread) {
    ::vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings().Loops = false;
    const auto withSet = [](const SlotSet& set, const std::function<void(SawData&)>& setUp) {
        SawData saw = BladeWith(set, setUp);
        saw.SlotSet[0].Number = 1;
        saw.HasPinholes = saw.HasBore = saw.HasKeyways = kOff;
        return saw;
    };
    struct Asked {
        EntityList some, unopened;
    };
    const auto ask = [](const SawData& saw, double reach) {
        EntityList slot;
        {
            SawData built = saw;
            GenerateSlots(built, slot, SlotSetsDrawn{true, false, false, false});
        }
        Asked a;
        if (EntityCount(slot) == 0)
            return a;
        const TeethOpened opened = TeethOpenedBy(saw, saw.SlotSet[0]);
        GenerateTeethNear(saw, opened, {slot[0].X1, slot[0].Y1}, reach, a.some, &a.unopened);
        return a;
    };
    const SlotSet wide = Outside(4, 9, 1.75);
    const struct {
        const char* what;
        SlotSet set;
        std::function<void(SawData&)> setUp; // both asks
        std::function<void(SawData&)> change;
        double reach = 0.5, reachAfter = 0.5;
    } cases[] = {
        {"the same asked again", wide, FineTeeth, [](SawData&) {}},
        {"bolt circle", wide, FineTeeth, [](SawData& s) { s.SlotSet[0].BoltCircle = 13.5; }},
        {"gullet", wide, FineTeeth, [](SawData& s) { s.GulletRadius *= 1.2; }},
        {"hook", Simple(4, 9), nullptr, [](SawData& s) { s.HookAngle += 3; }},
        {"teeth", Simple(4, 9), nullptr, [](SawData& s) { s.NumTeeth = 36; }},
        {"decimals", Simple(4, 9), nullptr, [](SawData&) { Settings().DecimalPlaces = 3; }},
        {"reach", wide, FineTeeth, [](SawData&) {}, 0.5, 2.0},
        // The same copies round the slot, cut elsewhere.
        {"start, every tooth within reach", Simple(4, 9), nullptr,
         [](SawData& s) { s.SlotSet[0].StartAngle = 27; }, 40.0, 40.0},
        {"slot hook, every tooth within reach", Outside(4, 9), nullptr,
         [](SawData& s) { s.SlotSet[0].HookAngle += 4; }, 40.0, 40.0},
        {"tip loops drawn", wide, FineTeeth, [](SawData&) { Settings().Loops = true; }},
        {"tip loops of the other kind", wide, FineTeethWithLoops, [](SawData&) { Settings().LoopType = 2; }},
        {"larger tip loops", wide, FineTeethWithLoops, [](SawData&) { Settings().LoopSize = 0.1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SawData base = withSet(c.set, c.setUp);
        const Asked before = ask(base, c.reach);
        ASSERT_GT(EntityCount(before.some), 0);
        SawData changed = base;
        c.change(changed);
        const Asked after = ask(changed, c.reachAfter);
        Asked fresh;
        std::thread([&] { fresh = ask(changed, c.reachAfter); }).join();
        EXPECT_TRUE(after.some == fresh.some);
        EXPECT_TRUE(after.unopened == fresh.unopened);
        Settings() = saved;
        Settings().Loops = false;
    }
    Settings() = saved;
}

} // namespace
} // namespace vantrel
