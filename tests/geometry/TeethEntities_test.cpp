// Tooth records to entity lists: which elements each style emits, in which order, and the
// list's shape (Count in element 0, one blank element after the last entity).
#include "geometry/TeethEntities.h"

#include "document/Settings.h"
#include "geometry/OutlineCheck.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// Every element of the record gets its own number, stored as a line's X1 or an arc's centre x,
// and a non-zero length or radius, so that each entity tells which element it came from.
const std::vector<std::string> kNames = {"",           "Face",      "Seat",       "FaceLower",   "Gullet",
                                         "Gullet1",    "Gullet2",   "Gullet3",    "FlatBottom",  "Back",
                                         "BackRadius", "Clearance", "RoundClear", "LoopChamfer", "LoopRadius",
                                         "TipCorner",  "ClipLine",  "ClipArc"};

ToothLine markedLine(int id) {
    return ToothLine{double(id), 0, double(id), 1};
}
ToothArc markedArc(int id) {
    return ToothArc{double(id), 0, 1, 0, 90, 0};
}

ToothGeometry fullTooth(int style) {
    ToothGeometry t;
    t.Style = static_cast<std::int16_t>(style);
    t.Face = markedLine(1);
    t.Seat = markedLine(2);
    t.FaceLower = markedLine(3);
    t.Gullet = markedArc(4);
    t.Gullet1 = markedArc(5);
    t.Gullet2 = markedArc(6);
    t.Gullet3 = markedArc(7);
    t.FlatBottom = markedLine(8);
    t.Back = markedLine(9);
    t.BackRadius = markedArc(10);
    t.Clearance = markedLine(11);
    t.RoundClear = markedArc(12);
    t.LoopChamfer = markedLine(13);
    t.LoopRadius = markedArc(14);
    t.TipCorner = markedLine(15);
    t.ClipLine = markedLine(16);
    t.ClipArc = markedArc(17);
    return t;
}

// The element names of the list's entities, in order, after checking the list's shape.
std::vector<std::string> namesOf(const EntityList& list) {
    std::vector<std::string> names;
    EXPECT_FALSE(list.empty());
    if (list.empty())
        return names;
    const int count = list[0].Count;
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count) + 1);
    EXPECT_EQ(list.back(), DrawEntity{}) << "the closing element is blank";
    for (int i = 0; i < count; ++i) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        const EntityKind kind = KindOf(e);
        EXPECT_TRUE(kind == EntityKind::Line || kind == EntityKind::Arc);
        const double id = kind == EntityKind::Line ? e.X1 : e.CenterX;
        names.push_back(id >= 1 && id < kNames.size() ? kNames[static_cast<std::size_t>(id)] : "blank");
    }
    return names;
}

using Names = std::vector<std::string>;

struct LoopState {
    bool active = LoopsActive;
    std::int16_t type = Settings().LoopType;
    ~LoopState() {
        LoopsActive = active;
        Settings().LoopType = type;
    }
};

// Drawing settings that change which pieces a tooth is drawn with: decimal places, and tip loops
// off, chamfered, round or of no kind known.
struct Drawing {
    int places;
    bool loops;
    std::int16_t loopType;
};
const Drawing kDrawings[] = {{5, false, 1}, {5, true, 1}, {5, true, 2},
                             {5, true, 0},  {3, true, 1}, {8, false, 1}};

// Sets `d`'s drawing settings; returns the outline tolerance they draw by over the one at five places.
double DrawWith(const Drawing& d) {
    Settings().DecimalPlaces = d.places;
    Settings().Loops = d.loops;
    Settings().LoopType = d.loopType;
    return OutlineTolerance(d.places) / OutlineTolerance(5);
}

} // namespace

TEST(TeethToEntities, NoTeethGiveOneBlankElement) {
    EntityList list(5, MakeLine(1, 2, 3, 4));
    TeethToEntities(ToothArray(3), list, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], DrawEntity{});
}

TEST(TeethToEntities, ElementsAndOrderByStyle) {
    LoopState restore;
    LoopsActive = false;
    struct Case {
        const char* name;
        ToothGeometry tooth;
        Names standard, variable;
    };
    ToothGeometry roundBack = fullTooth(RoundBack);
    roundBack.Seat = ToothLine{1, 0, 1, 0};
    roundBack.FaceLower = ToothLine{};
    roundBack.ClipLine = ToothLine{};
    roundBack.ClipArc = ToothArc{};
    ToothGeometry control = roundBack;
    control.Style = ControlStyle;
    control.BackRadius.Radius = 0;
    ToothGeometry triple = fullTooth(TripleRadius);
    triple.Gullet3.Radius = 0;
    ToothGeometry flat = fullTooth(FlatBottom);
    flat.FlatBottom = ToothLine{8, 1, 8, 1};
    flat.Gullet2.Radius = 0;
    ToothGeometry odd = roundBack;
    odd.Style = 9;
    ToothGeometry doubleRadius = fullTooth(DoubleRadius);
    doubleRadius.Gullet2.Radius = 0; // an arc of no radius (cut away by a slot) is not drawn
    const std::vector<Case> cases = {
        {"round back, no seat",
         roundBack,
         {"Face", "Back", "Gullet", "Clearance", "BackRadius"},
         {"Clearance", "BackRadius", "Back", "Gullet", "Face"}},
        {"control style",
         control,
         {"Face", "Back", "Gullet", "RoundClear"},
         {"RoundClear", "Back", "Gullet", "Face"}},
        {"style outside 1..6",
         odd,
         {"Face", "Back", "Gullet", "Clearance", "BackRadius"},
         {"Clearance", "BackRadius", "Back", "Gullet", "Face"}},
        {"triple radius without a third arc",
         triple,
         {"Face", "Seat", "FaceLower", "Back", "Gullet1", "Gullet2", "Clearance", "BackRadius", "ClipLine",
          "ClipArc"},
         {"Clearance", "BackRadius", "Back", "Gullet2", "Gullet1", "FaceLower", "Seat", "Face", "ClipLine",
          "ClipArc"}},
        {"flat bottom reduced to its first arc",
         flat,
         {"Face", "Seat", "FaceLower", "Back", "Gullet1", "Clearance", "BackRadius", "ClipLine", "ClipArc"},
         {"Clearance", "BackRadius", "Back", "Gullet1", "FaceLower", "Seat", "Face", "ClipLine", "ClipArc"}},
        {"double radius without its second arc",
         doubleRadius,
         {"Face", "Seat", "FaceLower", "Back", "Gullet1", "Clearance", "BackRadius", "ClipLine", "ClipArc"},
         {"Clearance", "BackRadius", "Back", "Gullet1", "FaceLower", "Seat", "Face", "ClipLine", "ClipArc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        TeethToEntities(ToothArray{c.tooth}, list, 1);
        EXPECT_EQ(namesOf(list), c.standard);
        VariableTeethToEntities(ToothArray{c.tooth}, list, 1);
        EXPECT_EQ(namesOf(list), c.variable);
    }
}

TEST(TeethToEntities, PiecesOfNoLengthOrRadiusAreNotDrawn) {
    LoopState restore;
    // Loops on too: a tooth whose tip a slot cut away has loop pieces of no size.
    LoopsActive = true;
    for (const int type : {1, 2})
        for (const int style : {0, 1, 3, 4, 5, 6}) {
            SCOPED_TRACE(::testing::Message() << "style " << style << " loop type " << type);
            Settings().LoopType = static_cast<std::int16_t>(type);
            ToothGeometry blank;
            blank.Style = static_cast<std::int16_t>(style);
            EntityList list;
            TeethToEntities(ToothArray{blank}, list, 1);
            EXPECT_EQ(list[0].Count, 0);
            VariableTeethToEntities(ToothArray{blank}, list, 1);
            EXPECT_EQ(list[0].Count, 0);
        }
}

// A piece no longer than the outline's tolerance (a back line the design leaves a few units of
// the last decimal long) is not drawn; its neighbours' ends meet across it.
TEST(TeethToEntities, PiecesWithinTheToleranceAreNotDrawn) {
    LoopState restore;
    LoopsActive = false;
    ToothGeometry t = fullTooth(RoundBack);
    t.Back = ToothLine{9, 1, 9.00004, 1.00002};
    t.BackRadius = ToothArc{10, 0, 1, 0, 0.005, 0}; // 0.0001 in long
    EntityList list;
    TeethToEntities(ToothArray{t}, list, 1);
    const Names names = namesOf(list);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Back"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "BackRadius"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Face"), 1);
}

TEST(TeethToEntities, LoopsOnFillTwelveEntitiesPerTooth) {
    LoopState restore;
    LoopsActive = true;
    for (const int type : {1, 2}) {
        Settings().LoopType = static_cast<std::int16_t>(type);
        for (const int style : {TripleRadius, FlatBottom}) {
            SCOPED_TRACE(::testing::Message() << "style " << style << " loop type " << type);
            const int n = 25;
            ToothArray teeth(static_cast<std::size_t>(n), fullTooth(style));
            EntityList list;
            TeethToEntities(teeth, list, n);
            EXPECT_EQ(list[0].Count, n * 12);
            const Names names = namesOf(list);
            EXPECT_EQ(names[9], type == 1 ? "LoopChamfer" : "LoopRadius");
        }
    }
    // Control Style gets its tip corner whatever the loop type; no loop element beyond 1 and 2.
    Settings().LoopType = 3;
    ToothGeometry control = fullTooth(ControlStyle);
    EntityList list;
    TeethToEntities(ToothArray{control}, list, 1);
    EXPECT_EQ(namesOf(list), (Names{"Face", "Seat", "FaceLower", "Back", "Gullet", "RoundClear", "TipCorner",
                                    "BackRadius", "ClipLine", "ClipArc"}));
}

TEST(TeethToEntities, StyleOfRecordZeroDecidesForEveryTooth) {
    LoopState restore;
    LoopsActive = false;
    ToothArray teeth{fullTooth(SquareBack), fullTooth(FlatBottom)};
    teeth[1].Style = 0; // copies never carry the style
    EntityList list;
    TeethToEntities(teeth, list, 2);
    const Names names = namesOf(list);
    ASSERT_EQ(names.size(), 18u);
    EXPECT_EQ(names[13], "Gullet");
}

TEST(TeethToEntities, NeverReadsPastTheRecords) {
    EntityList list;
    TeethToEntities(ToothArray(2, fullTooth(SquareBack)), list, 40);
    EXPECT_EQ(list[0].Count, 2 * 9);
    TeethToEntities(ToothArray(2, fullTooth(SquareBack)), list, -4);
    EXPECT_EQ(list.size(), 1u);
}

TEST(ArcLengthAtDiameter, EachFactorIsRoundedFirst) {
    EXPECT_DOUBLE_EQ(ArcLengthAtDiameter(10, 36), 3.14159);
    EXPECT_DOUBLE_EQ(ArcLengthAtDiameter(24, 10), 2.0938); // 75.39822 x 0.02777, not 2.0944
}

// A blade drawn a few teeth at a time hands on the whole outline's first pieces, and for teeth it
// draws no further gives the whole outline's count: across values that shrink a piece of every
// tooth through the length or sweep below which the drawing leaves it out (where the turned
// copies may round either way), at several decimal places, with tip loops of either kind, of
// none (a loop type the drawing does not know), and without.
TEST(GenerateTeethUnless, FirstPiecesAndCountAreTheWholeOutlines) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    // The short pieces' values are given at five places (a tolerance of 0.0001 in) and scaled
    // with the tolerance at the others.
    const struct Sweep {
        const char* what;
        ToothStyleCode style;
        int teeth;
        double SawData::*value;
        double from, to;
        bool byTolerance;
    } sweeps[] = {
        {"seat width, 200 Square Back teeth", SquareBack, 200, &SawData::SeatWidth, 0, 0.0006, true},
        {"seat height, 200 Square Back teeth", SquareBack, 200, &SawData::SeatHeight, 0, 0.0006, true},
        {"gullet back radius, 150 Round Back teeth", RoundBack, 150, &SawData::GulletBackRadius, 0, 0.002, true},
        {"gullet width, 120 Flat Bottom teeth", FlatBottom, 120, &SawData::GulletWidth, 0, 0.0006, true},
        {"gullet radius, 300 Square Back teeth (gullets run into the teeth)", SquareBack, 300,
         &SawData::GulletRadius, 0.05, 1.5, false},
        {"gullet radius, 90 Control Style teeth", ControlStyle, 90, &SawData::GulletRadius, 0.05, 1.5, false},
    };
    constexpr int kSteps = 24;
    constexpr int kLeast = 97;
    for (const Drawing& d : kDrawings) {
        const double scale = DrawWith(d);
        for (const Sweep& w : sweeps) {
            int shortened = 0;
            for (int k = 0; k <= kSteps; ++k) {
                SawData s = vantrel::testing::WorkedExampleSaw(w.style);
                s.HasTooth = kOn;
                s.GulletDepth = 0.6;
                s.NumTeeth = static_cast<std::int16_t>(w.teeth);
                s.Seat = kOn;
                s.SeatWidth = s.SeatHeight = 0.05;
                if (w.style == FlatBottom)
                    s.GulletWidth = 0.2;
                s.*w.value = (w.from + (w.to - w.from) * k / kSteps) * (w.byTolerance ? scale : 1);
                SCOPED_TRACE(::testing::Message() << w.what << " at " << s.*w.value << ", " << d.places
                                                  << " places" << (d.loops ? ", loops of type " : "")
                                                  << (d.loops ? std::to_string(d.loopType) : ""));
                SawData forWhole = s;
                EntityList whole;
                GenerateTeeth(forWhole, whole, true, nullptr);
                const int count = EntityCount(whole);
                for (const bool refuse : {true, false}) {
                    SawData forFirst = s;
                    EntityList list;
                    int handed = -1;
                    const int given = GenerateTeethUnless(forFirst, list, true, kLeast, [&](const EntityList& first) {
                        handed = EntityCount(first);
                        // (Element 0 carries the count as well.)
                        DrawEntity head = first[0];
                        head.Count = count;
                        EXPECT_TRUE(head == whole[0] &&
                                    std::equal(first.begin() + 1, first.begin() + handed, whole.begin() + 1));
                        return refuse;
                    });
                    EXPECT_EQ(given, count);
                    EXPECT_GE(handed, std::min(kLeast, count));
                    EXPECT_EQ(forFirst, forWhole) << "the design writes the same values into the saw";
                    if (!refuse)
                        EXPECT_EQ(list, whole);
                    else
                        shortened += EntityCount(list) < count ? 1 : 0;
                }
            }
            // Most blades refused by their first pieces are drawn no further.
            EXPECT_GT(shortened, kSteps / 2) << w.what << ", " << d.places << " places";
        }
    }
    Settings() = saved;
}

// A variable pitch counted from tooth 0 and its first segment gives the whole outline's count, and
// the design writes the same values into the saw: segments of one to six teeth (one of them the
// whole blade), each tooth style, the segment's own depths and not, across values that shrink a
// piece of every tooth through the length or sweep below which the drawing leaves it out (where
// turned copies of one segment tooth may round either way), at several decimal places, with tip
// loops of either kind, of none (a loop type the drawing does not know), and without; blades of
// two thousand teeth, the most a drawing may be asked for; and tip loops whose size passes through
// the length below which the drawing leaves a piece out, where copies of one segment tooth are
// drawn with different pieces. Blades whose segment teeth differ are among them too.
TEST(VariableTeethEntityCount, IsTheWholeOutlinesCount) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    const struct Segment {
        int teeth, perSegment;
        std::vector<double> angles;
        bool ownDepths;
    } segments[] = {
        {36, 3, {9, 10, 11}, false},
        {48, 4, {7, 8, 7.5, 7.5}, true},
        {60, 5, {5.5, 6, 6.5, 5.5, 6.5}, false},
        {36, 6, {12, 12, 12, 12, 12}, true},
        {24, 1, {15}, false},
        {4, 4, {80, 100, 90, 90}, true},
        {300, 3, {1.1, 1.2, 1.3}, false},
    };
    const struct Sweep {
        ToothStyleCode style;
        double SawData::*value;
        double from, to;
        bool byTolerance;
    } sweeps[] = {
        {SquareBack, &SawData::SeatWidth, 0, 0.0006, true},
        {RoundBack, &SawData::GulletBackRadius, 0, 0.002, true},
        {ControlStyle, &SawData::GulletRadius, 0.05, 1.5, false},
        {DoubleRadius, &SawData::SeatHeight, 0, 0.0006, true},
        {TripleRadius, &SawData::SeatWidth, 0, 0.0006, true},
        {FlatBottom, &SawData::GulletWidth, 0, 0.0006, true},
    };
    constexpr int kSteps = 12;
    int copiesDiffer = 0, teethDiffer = 0, counted = 0;
    const auto check = [&](const SawData& s, const Segment& g) {
        SawData forWhole = s, forCount = s;
        EntityList whole;
        GenerateTeeth(forWhole, whole, true, nullptr);
        const int count = EntityCount(whole);
        EXPECT_EQ(VariableTeethEntityCount(forCount, true), count);
        EXPECT_EQ(forCount, forWhole) << "the design writes the same values into the saw";
        counted += count > 0 ? 1 : 0;
        // The pieces each tooth is drawn with (loops as the whole drawing left them set), by segment tooth.
        SawData built = s;
        ToothArray teeth(static_cast<std::size_t>(g.teeth) + 1);
        CalculateTooth(built, teeth[0]);
        if (!CalculateVariableSaw(built, g.teeth, teeth))
            return;
        std::vector<std::set<int>> pieces(static_cast<std::size_t>(g.perSegment));
        std::set<int> all;
        for (int i = 1; i < g.teeth; ++i) {
            ToothArray one{teeth[static_cast<std::size_t>(i)]};
            one[0].Style = teeth[0].Style;
            EntityList list;
            TeethToEntities(one, list, 1);
            pieces[static_cast<std::size_t>((i - 1) % g.perSegment)].insert(EntityCount(list));
            all.insert(EntityCount(list));
        }
        copiesDiffer +=
            std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.size() > 1; }) ? 1 : 0;
        teethDiffer += all.size() > 1 ? 1 : 0;
    };
    const auto bladeOf = [](ToothStyleCode style, const Segment& g) {
        SawData s = vantrel::testing::WorkedExampleSaw(style);
        s.HasTooth = kOn;
        s.GulletDepth = 0.6;
        s.Seat = kOn;
        s.SeatWidth = s.SeatHeight = 0.05;
        if (style == FlatBottom)
            s.GulletWidth = 0.2;
        s.NumTeeth = static_cast<std::int16_t>(g.teeth);
        s.General.VariablePitch = kOn;
        s.General.TeethPerSegment = static_cast<std::int16_t>(g.perSegment);
        s.General.VariableDepth = g.ownDepths ? kOn : kOff;
        for (std::size_t i = 0; i < g.angles.size(); ++i) {
            s.General.SegmentAngle[i] = g.angles[i];
            s.General.SegmentDepth[i] = 0.5 + 0.1 * double(i);
        }
        return s;
    };
    for (const Drawing& d : kDrawings) {
        const double scale = DrawWith(d);
        for (const Sweep& w : sweeps) {
            for (const Segment& g : segments) {
                for (int k = 0; k <= kSteps; ++k) {
                    SawData s = bladeOf(w.style, g);
                    s.*w.value = (w.from + (w.to - w.from) * k / kSteps) * (w.byTolerance ? scale : 1);
                    SCOPED_TRACE(
                        ::testing::Message()
                        << "style " << w.style << ", " << g.teeth << " teeth in segments of " << g.perSegment
                        << ", value " << s.*w.value << ", " << d.places << " places"
                        << (d.loops ? ", loops of type " + std::to_string(d.loopType) : std::string()));
                    check(s, g);
                }
            }
            const Segment most{2000, 5, {0.18, 0.17, 0.19, 0.18, 0.18}, true};
            SCOPED_TRACE(::testing::Message()
                         << "style " << w.style << ", 2000 teeth, " << d.places << " places");
            check(bladeOf(w.style, most), most);
        }
    }
    for (const std::int16_t type : {1, 2}) {
        Settings().DecimalPlaces = 5;
        Settings().Loops = true;
        Settings().LoopType = type;
        for (int k = 0; k <= 16; ++k) {
            Settings().LoopSize = 0.00006 + 0.000005 * k;
            for (const Segment& g : segments) {
                SCOPED_TRACE(::testing::Message()
                             << "loop " << Settings().LoopSize << " type " << type << ", " << g.teeth);
                check(bladeOf(SquareBack, g), g);
            }
        }
    }
    EXPECT_GT(counted, 1000);
    EXPECT_GT(copiesDiffer, 0);
    EXPECT_GT(teethDiffer, 0);
    Settings() = saved;
}
