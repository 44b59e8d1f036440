// Holes that clash with the blade, the bore or each other: pinholes inside the bore or on one
// another, lobes that run into each other, Inside slots beyond the root of the teeth, more slots
// than teeth and slot holes in their gullets. Each is named with its limit by one rule, and a saw
// file that holds one does not draw it and says so.
#include "features/rules/HoleRules.h"

#include "ExampleSaws.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/bore/LobeSpline.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/pinholes/Pinholes.h"
#include "features/room/DrawingCapacity.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Trig.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace vantrel {
namespace {

// The limits a refusal names: the number after "less than" and after "more than", NaN where the
// words do not say it.
struct NamedLimits {
    double below = std::nan("");
    double above = std::nan("");
};

NamedLimits LimitsNamed(const QString& told) {
    NamedLimits n;
    const QRegularExpression number(QStringLiteral("(less|more) than (-?[0-9,]*\\.?[0-9]+)"));
    for (auto it = number.globalMatch(told); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double v = m.captured(2).remove(QLatin1Char(',')).toDouble();
        (m.captured(1) == QStringLiteral("less") ? n.below : n.above) = v;
    }
    return n;
}

class HoleClashes : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    EntityList importedWas = ImportBoreEntities;
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override {
        Settings() = saved;
        ImportBoreEntities = importedWas;
    }

    // A blade of `diameter` with the worked example's 40 teeth and a round bore.
    static SawData Blade(ToothStyleCode style, double diameter, double bore) {
        SawData s = testing::WorkedExampleSaw(style);
        s.HasTooth = kOn;
        s.Diameter = diameter;
        s.GulletDepth = 0.6;
        s.HasBore = kOn;
        s.Bore.BoreStyle = RoundBore;
        s.Bore.BoreDiameter = bore;
        return s;
    }

    // The 24 in Square Back of 60 teeth with a 2 in bore that two slot sets are tried on, and a
    // set of four slots of `style` (hole 0.375, width 0.125) for it: Simple slots 1.5 long,
    // Inside slots with a face of 2 on a bolt circle of 8.
    static SawData SixtyTeethFor2Sets() {
        SawData blade = Blade(SquareBack, 24, 2);
        blade.NumTeeth = 60;
        blade.HasSlots = kOn;
        return blade;
    }
    static SlotSet FourSlots(SlotStyleCode style) {
        SlotSet set{};
        set.Sets = 2;
        set.Style = style;
        set.Number = 4;
        set.HoleDiameter = 0.375;
        set.Width = 0.125;
        if (style == InsideSlot) {
            set.FaceLength = 2;
            set.BoltCircle = 8;
        } else {
            set.TotalLength = 1.5;
        }
        return set;
    }

    static double FarthestFromCentre(const EntityList& list) {
        double reach = 0;
        ForEachEntity(list, [&](const DrawEntity& e) {
            if (KindOf(e) == EntityKind::Line)
                reach = std::max({reach, std::hypot(e.X1, e.Y1), std::hypot(e.X4, e.Y4)});
            else
                reach = std::max(reach, std::hypot(e.CenterX, e.CenterY) + e.Radius);
        });
        return reach;
    }

    static bool ExportHas(SawData saw, OutlinePartKind kind) {
        EntityList list;
        OutlineParts parts;
        EXPECT_TRUE(GenerateSawForExport(saw, list, &parts));
        return std::any_of(parts.begin(), parts.end(), [&](const OutlinePart& p) {
            return p.Count > 0 &&
                   (p.Kind == kind || (kind == OutlinePartKind::Slots && p.Kind == OutlinePartKind::SlotSet));
        });
    }
};

// A 24 in Round Back with a 4 in bore: four pinholes of 0.5 on a 3 in bolt circle lie in the
// slug the bore cuts out, and pinholes centred on the bore's edge straddle it, whether the bore
// is round, a lobe spline or an imported outline.
TEST_F(HoleClashes, PinholesInsideTheBoreAreNamedAndNotDrawn) {
    BoreData lobes{};
    lobes.BoreStyle = LobeSpline;
    lobes.SplineNumber = 2; // #3: major 6
    ASSERT_TRUE(SetLobeSplineSize(lobes));
    BoreData imported{};
    imported.BoreStyle = ImportBore;
    ImportBoreEntities = NewEntityList();
    AddEntity(ImportBoreEntities, MakeCircle(0, 0, 2.5));
    // The bolt circles that put the pinholes' centres inside the bore, and on its edge (for the
    // spline its minor circle, which every lobe rises from).
    const struct {
        const char* name;
        BoreData bore;
        double reach;
        double edge;
    } bores[] = {
        {"round", BoreData{RoundBore, 4}, 2, 4},
        {"lobe spline", lobes, lobes.MajorDiameter / 2, lobes.MinorDiameter},
        {"imported", imported, 2.5, 5},
    };
    for (const auto& b : bores)
        for (const double boltCircle : {3.0, b.edge}) {
            SCOPED_TRACE(b.name);
            SCOPED_TRACE(boltCircle);
            SawData saw = Blade(RoundBack, 24, 4);
            saw.Bore = b.bore;
            ASSERT_EQ(BoreNotDrawn(saw), QString());
            EXPECT_NEAR(BoreRoom(saw), b.reach, 1e-4);
            saw.HasPinholes = kOn;
            saw.PinholeSet[0] = {1, 4, 0.5, boltCircle, 0, {}};
            const QString fault = PinholeSetFault(saw, saw.PinholeSet[0], PinholeValue::BoltCircle);
            const QString head = QStringLiteral("Pinholes must lie outside the bore: the bolt circle minus "
                                                "the pinhole diameter must be more than ");
            ASSERT_TRUE(fault.startsWith(head)) << fault.toStdString();
            // The least bolt circle that clears the bore as drawn; for the round bore and the
            // circle imported, the circle itself.
            const double least = fault.mid(head.size()).toDouble();
            if (b.bore.BoreStyle != LobeSpline) {
                EXPECT_EQ(fault, head + FormatDisplay(PlainNumberText(2 * BoreRoom(saw))).trimmed());
            }
            // The file's set is not drawn, exported or left unsaid.
            EXPECT_EQ(PinholeSetsToDraw(saw)[0].Diameter, 0);
            EXPECT_TRUE(NotDrawnReasons(saw).contains(PinholeSetFault(saw, saw.PinholeSet[0])));
            EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Pinholes));
            // The limit named, entered, is taken: the set is drawn and cuts cleanly.
            saw.PinholeSet[0].BoltCircle = least + 0.5 + 0.001;
            EXPECT_EQ(PinholeSetFault(saw, saw.PinholeSet[0]), QString());
            EXPECT_TRUE(ExportHas(saw, OutlinePartKind::Pinholes));
            EXPECT_TRUE(CheckSawOutline(saw).empty());
        }
    // A bore that is not drawn (beyond the blade) hides no pinhole.
    SawData wide = Blade(RoundBack, 24, 40);
    EXPECT_EQ(BoreRoom(wide), 0);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The bore's side of the same rule: a bore entered over pinholes the saw draws is named.
TEST_F(HoleClashes, ABoreOverThePinholesIsNamed) {
    SawData saw = Blade(RoundBack, 24, 2);
    saw.HasPinholes = kOn;
    saw.PinholeSet[0] = {1, 4, 0.5, 4, 0, {}}; // inner edge 1.75 from the centre
    const QString over = QStringLiteral("The bore must lie inside the pinholes: it must reach less than ") +
                         FormatDisplay(3.5).trimmed() + QStringLiteral(" across");
    // A bore entered while the saw's bore is switched off is judged as it will be drawn.
    for (const Flag16 hasBore : {kOn, kOff}) {
        saw.HasBore = hasBore;
        EXPECT_EQ(BorePinholesFault(saw, BoreData{RoundBore, 3.4}), QString()) << hasBore;
        EXPECT_EQ(BorePinholesFault(saw, BoreData{RoundBore, 3.5}).toStdString(), over.toStdString())
            << hasBore;
    }
    saw.HasPinholes = kOff;
    EXPECT_EQ(BorePinholesFault(saw, BoreData{RoundBore, 3.5}), QString());
}

// Pinholes of one set that run into each other: the limit named is that of the value entered,
// and the count is held to the most that fit.
TEST_F(HoleClashes, PinholesThatOverlapAreNamedByTheValueEntered) {
    const SawData saw = Blade(SquareBack, 20, 0.5);
    const double gap = OutlineTolerance();
    PinholeSet set{1, 12, 1.0, 6, 0, {}}; // centres 6 sin 15 = 1.553 apart
    EXPECT_EQ(PinholeSetFault(saw, set), QString());
    set.BoltCircle = 3; // centres 0.776 apart
    const QString head = QStringLiteral("Pinholes of one set must not overlap: ");
    auto shown = [](double v) { return FormatDisplay(PlainNumberText(v)).trimmed(); };
    const double sin15 = std::sin(3.14159265358979 / 12);
    EXPECT_EQ(PinholeSetFault(saw, set, PinholeValue::Diameter),
              head + QStringLiteral("the pinhole diameter must be less than ") + shown(3 * sin15 - gap));
    EXPECT_EQ(PinholeSetFault(saw, set), PinholeSetFault(saw, set, PinholeValue::Diameter));
    EXPECT_EQ(PinholeSetFault(saw, set, PinholeValue::BoltCircle),
              head + QStringLiteral("the bolt circle must be more than ") + shown((1 + gap) / sin15));
    EXPECT_EQ(PinholeSetFault(saw, set, PinholeValue::Number),
              head + QStringLiteral("only up to 9 pinholes of this diameter fit"));

    // The count typed is held to the most that fit, and those stand apart.
    const SetCountAnswer typed = TypedPinholeCount(12, set);
    EXPECT_EQ(typed.count, 9);
    EXPECT_EQ(typed.told, PinholeSetFault(saw, set, PinholeValue::Number));
    set.Number = 9;
    EXPECT_EQ(PinholeSetFault(saw, set), QString());
    EXPECT_EQ(TypedPinholeCount(9, set).told, QString());
    EXPECT_EQ(TypedPinholeCount(30, set).count, 9);
    // A single pinhole, and the counts an incomplete set takes, overlap nothing.
    EXPECT_EQ(TypedPinholeCount(1, PinholeSet{1, 1, 5, 3, 0, {}}).count, 1);
    EXPECT_EQ(TypedPinholeCount(24, PinholeSet{1, 0, 1, 0, 0, {}}).count, 24);

    // A file's set that overlaps is not drawn.
    SawData file = saw;
    file.HasPinholes = kOn;
    file.PinholeSet[0] = {1, 12, 1.0, 3, 0, {}};
    EXPECT_FALSE(PinholeSetNotDrawn(file, 0).isEmpty());
    EXPECT_FALSE(ExportHas(file, OutlinePartKind::Pinholes));
}

// A pinhole set must stand clear of the other sets as of its own pinholes: the report's 24 in
// Round Back, four small pinholes in the four large ones of the first set (they fall out with its
// slugs). Entered, each value is refused with a limit that, entered, is taken; a file holding
// them draws the first set only and says why; the export's check names a hole inside a hole.
TEST_F(HoleClashes, PinholesOfTwoSetsMustNotOverlap) {
    SawData saw = Blade(RoundBack, 24, 2);
    saw.HasPinholes = kOn;
    saw.PinholeSet[0] = {2, 4, 0.75, 6, 45, {}};
    saw.PinholeSet[1] = {2, 4, 0.25, 6, 45, {}};
    const QString head = QStringLiteral("Pinholes must not overlap the pinholes of set 1: ");
    // The saw before the second set's entry: that set on a bolt circle of its own.
    SawData before = saw;
    before.PinholeSet[1].BoltCircle = 4;
    ASSERT_EQ(PinholeSetFault(before, 1, before.PinholeSet[1]), QString());
    auto taken = [&](PinholeSet set) { return PinholeSetFault(before, 1, set, PinholeValue::Any).isEmpty(); };

    // The centres on the large pinholes' centres: no diameter clears them, the bolt circle does.
    const PinholeSet inside = saw.PinholeSet[1];
    for (const PinholeValue entered : {PinholeValue::BoltCircle, PinholeValue::Diameter, PinholeValue::Any}) {
        const QString fault = PinholeSetFault(before, 1, inside, entered);
        ASSERT_TRUE(fault.startsWith(head + QStringLiteral("the bolt circle must be less than ")))
            << fault.toStdString();
        const NamedLimits named = LimitsNamed(fault);
        EXPECT_NEAR(named.below, 6 - 0.75 - 0.25, 0.002);
        EXPECT_NEAR(named.above, 6 + 0.75 + 0.25, 0.002);
        for (const double b : {named.below - 0.001, named.above + 0.001}) {
            PinholeSet s = inside;
            s.BoltCircle = b;
            EXPECT_TRUE(taken(s)) << b;
        }
    }
    // Turned by 8 degrees the small pinholes cross the large ones' edges: the widest that clear.
    PinholeSet across = inside;
    across.StartAngle = 53;
    const QString narrower = PinholeSetFault(before, 1, across, PinholeValue::Diameter);
    ASSERT_TRUE(narrower.startsWith(head + QStringLiteral("the pinhole diameter must be less than ")))
        << narrower.toStdString();
    across.Diameter = LimitsNamed(narrower).below - 0.001;
    EXPECT_TRUE(taken(across));
    // A count that brings pinholes onto the other set's is refused; the set keeps its count.
    before.PinholeSet[1] = {2, 4, 0.25, 6, 0, {}};
    const SetCountAnswer count = TypedPinholeCount(8, before, 1);
    EXPECT_TRUE(count.refused);
    EXPECT_EQ(count.count, 4);
    EXPECT_TRUE(count.told.startsWith(head)) << count.told.toStdString();
    EXPECT_EQ(TypedPinholeCount(4, before, 1).told, QString());

    // The file's second set is not drawn, and is said not to be.
    const QString why = PinholeSetDrawingFault(saw, 1);
    EXPECT_TRUE(why.startsWith(head)) << why.toStdString();
    EXPECT_EQ(PinholeSetDrawingFault(saw, 0), QString());
    EXPECT_EQ(PinholeSetsToDraw(saw)[1].Diameter, 0);
    EXPECT_EQ(PinholeSetsToDraw(saw)[0], saw.PinholeSet[0]);
    EXPECT_TRUE(NotDrawnReasons(saw).contains(why));
    EntityList list;
    OutlineParts parts;
    SawData exported = saw;
    ASSERT_TRUE(GenerateSawForExport(exported, list, &parts));
    EXPECT_TRUE(CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw).empty());

    // Drawn anyway, the small pinholes lie in the large ones' slugs: the export's check says so.
    const auto pins = std::find_if(parts.begin(), parts.end(),
                                   [](const OutlinePart& p) { return p.Kind == OutlinePartKind::Pinholes; });
    ASSERT_NE(pins, parts.end());
    EXPECT_EQ(pins->Count, 4);
    const EntityList small = PinholeSetOutline(saw.PinholeSet[1]);
    const int first = EntityCount(list);
    ASSERT_TRUE(AppendEntities(list, small));
    parts.push_back({OutlinePartKind::Pinholes, first, EntityCount(small)});
    const std::vector<OutlineProblem> problems =
        CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw);
    ASSERT_EQ(problems.size(), 4u);
    for (const OutlineProblem& p : problems)
        EXPECT_EQ(p.Fault.Kind, OutlineFaultKind::Nested);
    EXPECT_TRUE(OutlineProblemText(problems).contains(QStringLiteral("lies inside a hole of the pinholes")))
        << OutlineProblemText(problems).toStdString();
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A limit named for another set keeps the set's own rule too, and names each side that clears:
// on a 24 in Square Back with a bore of 2, pinholes of 0.5 between those of 0.75 on a bolt circle
// of 2.8 are cleared by a larger bolt circle only, as a smaller one runs them into the bore; eight
// pinholes of 1.5 a sixteenth of a turn round from eight of 0.75, both on a bolt circle of 20,
// are cleared by a smaller one and by a larger one short of the root of the teeth. Past each
// limit named the set is taken, short of it refused.
TEST_F(HoleClashes, ALimitNamedForAnotherSetKeepsTheSetsOwnRule) {
    const struct {
        const char* name;
        PinholeSet first, second;
        std::vector<PinholeValue> entered;
        const char* limit;
        std::vector<std::pair<double, bool>> tried; // bolt circles, and whether each is taken
    } cases[] = {
        {"beside the bore",
         {2, 4, 0.75, 2.8, 11.25, {}},
         {2, 4, 0.5, 2.8, 0, {}},
         {PinholeValue::BoltCircle, PinholeValue::Any},
         "the bolt circle must be more than 3.871",
         {{3.870, false}, {3.872, true}}},
        {"short of the root of the teeth",
         {2, 8, 0.75, 20, 0, {}},
         {2, 8, 1.5, 20, 5.625, {}},
         {PinholeValue::BoltCircle},
         "the bolt circle must be less than 18.799 or more than 21.009",
         {{18.798, true}, {18.800, false}, {21.008, false}, {21.010, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = Blade(SquareBack, 24, 2);
        saw.HasPinholes = kOn;
        saw.PinholeSet[0] = c.first;
        saw.PinholeSet[1] = c.second;
        for (const PinholeValue entered : c.entered) {
            const QString fault = PinholeSetFault(saw, 1, c.second, entered);
            ASSERT_EQ(fault.toStdString(),
                      std::string("Pinholes must not overlap the pinholes of set 1: ") + c.limit);
            // Either side of each limit named.
            for (const auto& [b, taken] : c.tried) {
                PinholeSet s = c.second;
                s.BoltCircle = b;
                EXPECT_EQ(PinholeSetFault(saw, 1, s, entered).isEmpty(), taken) << b;
            }
        }
    }
}

// Only the sets that are drawn stand in a later set's way: a second set refused on the first is
// not drawn, so a third set that touches only the second is drawn and cuts cleanly.
TEST_F(HoleClashes, ASetThatIsNotDrawnRefusesNoLaterSet) {
    SawData saw = Blade(RoundBack, 24, 2);
    saw.HasPinholes = kOn;
    // Four pinholes of 0.5 on a bolt circle of 8, turned 6 degrees set after set: neighbours in
    // turn lie 0.419 apart (they overlap), the first and the third 0.836 (clear).
    saw.PinholeSet[0] = {3, 4, 0.5, 8, 0, {}};
    saw.PinholeSet[1] = {3, 4, 0.5, 8, 6, {}};
    saw.PinholeSet[2] = {3, 4, 0.5, 8, 12, {}};
    EXPECT_TRUE(PinholeSetDrawingFault(saw, 1).startsWith(
        QStringLiteral("Pinholes must not overlap the pinholes of set 1: ")))
        << PinholeSetDrawingFault(saw, 1).toStdString();
    EXPECT_EQ(PinholeSetDrawingFault(saw, 2), QString());
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    EXPECT_EQ(drawn[1].Diameter, 0);
    EXPECT_EQ(drawn[2], saw.PinholeSet[2]);
    EXPECT_EQ(NotDrawnReasons(saw), QStringList{PinholeSetDrawingFault(saw, 1)});
    EXPECT_TRUE(ExportHas(saw, OutlinePartKind::Pinholes));
    EXPECT_TRUE(CheckSawOutline(saw).empty()) << OutlineProblemText(CheckSawOutline(saw)).toStdString();
}

// Pinholes and slots must not overlap either: a pinhole set on the holes of four Inside slots is
// refused as it is entered, and so are the slots entered onto the pinholes, each with a limit
// that, entered, is taken; a file that holds both draws the slots and says why the pinholes are
// not drawn.
TEST_F(HoleClashes, PinholesAndSlotsMustNotOverlap) {
    SawData saw = Blade(SquareBack, 20, 2);
    saw.HasSlots = kOn;
    SlotSet& inside = saw.SlotSet[0];
    inside = SlotSet{};
    inside.Sets = 1;
    inside.Style = InsideSlot;
    inside.Number = 4;
    inside.HoleDiameter = 0.375;
    inside.Width = 0.125;
    inside.FaceLength = 1.0;
    inside.BoltCircle = 10;
    ASSERT_EQ(SlotSetFault(saw, 0), QString());
    const EntityList ground = SlotSetGround(saw, inside);
    ASSERT_EQ(EntityCount(ground), 16);
    // A pinhole on the first slot's hole.
    const DrawEntity& hole = ground[3];
    ASSERT_EQ(KindOf(hole), EntityKind::Arc);
    const double at = std::atan2(hole.CenterY, hole.CenterX) * 180 / 3.14159265358979;
    const PinholeSet onHoles{1, 4, 0.5, 2 * std::hypot(hole.CenterX, hole.CenterY), at, {}};

    const QString head = QStringLiteral("Pinholes must not overlap the slots of set 1: ");
    const QString fault = PinholeSetFault(saw, 0, onHoles, PinholeValue::BoltCircle);
    ASSERT_TRUE(fault.startsWith(head + QStringLiteral("the bolt circle must be "))) << fault.toStdString();
    const NamedLimits pinholeLimits = LimitsNamed(fault);
    for (const double b : {pinholeLimits.below - 0.001, pinholeLimits.above + 0.001}) {
        if (std::isnan(b))
            continue;
        PinholeSet moved = onHoles;
        moved.BoltCircle = b;
        EXPECT_EQ(PinholeSetFault(saw, 0, moved, PinholeValue::BoltCircle), QString()) << b;
    }

    // The slots entered onto pinholes the saw draws: the saw before the entry has none.
    SawData pinned = saw;
    pinned.HasSlots = kOff;
    pinned.HasPinholes = kOn;
    pinned.PinholeSet[0] = onHoles;
    pinned.PinholeSet[0].Sets = 1;
    ASSERT_EQ(PinholeSetDrawingFault(pinned, 0), QString());
    const QString slotHead =
        QStringLiteral("Slots must not overlap the pinholes of set 1: the bolt circle must be ");
    const QString slotFault = SlotPinholesFault(pinned, inside);
    ASSERT_TRUE(slotFault.startsWith(slotHead)) << slotFault.toStdString();
    const NamedLimits slotLimits = LimitsNamed(slotFault);
    EXPECT_FALSE(std::isnan(slotLimits.below) && std::isnan(slotLimits.above));
    for (const double b : {slotLimits.below - 0.001, slotLimits.above + 0.001}) {
        if (std::isnan(b))
            continue;
        SlotSet s = inside;
        s.BoltCircle = b;
        EXPECT_EQ(SlotSetFault(pinned, s), QString()) << b;
        EXPECT_EQ(SlotPinholesFault(pinned, s), QString()) << b;
    }

    // A file with both: the slots are drawn, the pinholes are not, and it is said why.
    pinned.HasSlots = kOn;
    const QString why = PinholeSetDrawingFault(pinned, 0);
    EXPECT_TRUE(why.startsWith(head)) << why.toStdString();
    EXPECT_TRUE(NotDrawnReasons(pinned).contains(why));
    EXPECT_TRUE(ExportHas(pinned, OutlinePartKind::Slots));
    EXPECT_FALSE(ExportHas(pinned, OutlinePartKind::Pinholes));
    EXPECT_TRUE(CheckSawOutline(pinned).empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Pinholes just outside a round bore are refused as the whole drawing measures them: touching
// within the outline check's meeting reach is meeting, whether the pinholes are entered beside
// the bore or the bore is entered beside the pinholes the saw draws.
TEST_F(HoleClashes, PinholesTouchingTheBoreAreRefusedAsTheDrawingMeasuresThem) {
    const double tol = OutlineTolerance();
    const double reach = MeetingReach(tol);
    int met = 0, clear = 0;
    for (const double gap : {-0.5 * tol, 0.5 * tol, 0.9 * reach, 1.1 * reach, 0.01}) {
        SCOPED_TRACE(::testing::Message() << "gap " << gap);
        // The pinholes entered, their inner edge `gap` outside the bore's edge.
        SawData saw = Blade(SquareBack, 20, 2);
        const PinholeSet entered{1, 4, 0.5, 2 * (1 + gap + 0.25), 0, {}};
        const bool meets = OutlinesMeet(DrawnBoreOutline(saw), PinholeSetOutline(entered), tol);
        EXPECT_EQ(PinholeSetFault(saw, 0, entered, PinholeValue::BoltCircle).isEmpty(), !meets);
        // The bore entered, its edge `gap` inside the pinholes the saw draws.
        SawData pinned = saw;
        pinned.HasPinholes = kOn;
        pinned.PinholeSet[0] = {1, 4, 0.5, 4, 0, {}};
        ASSERT_EQ(PinholeSetDrawingFault(pinned, 0), QString());
        BoreData wider = pinned.Bore;
        wider.BoreDiameter = 2 * (1.75 - gap);
        SawData bored = pinned;
        bored.Bore = wider;
        const bool boreMeets = OutlinesMeet(DrawnBoreOutline(bored), PinholeSetOutline(pinned.PinholeSet[0]), tol);
        EXPECT_EQ(BorePinholesFault(pinned, wider).isEmpty(), !boreMeets);
        (meets ? met : clear) += 1;
        (boreMeets ? met : clear) += 1;
    }
    EXPECT_GT(met, 0);
    EXPECT_GT(clear, 0);
}

// Slots whose holes come within the meeting reach of the bore are refused as the drawing measures
// them: a slot set is passed over by its reach only beyond that reach and the rounding, Inside
// slots moved out from the bore and Outside slots, straight and hooked, with the bore grown towards
// them (a set whose slots all stand beyond the bore's band by their squared distances is passed
// over only where they stand beyond that band by the band's reach).
TEST_F(HoleClashes, SlotsTouchingTheBoreAreRefusedAsTheDrawingMeasuresThem) {
    const double tol = OutlineTolerance();
    const struct {
        std::int16_t style;
        double hook;
    } rows[] = {{InsideSlot, 0}, {OutsideSlot, 0}, {OutsideSlot, 15}};
    for (const auto& row : rows) {
        int met = 0, clear = 0;
        for (const double gap : {-0.5 * tol, 0.9 * tol, 1.1 * tol, 1.2 * tol, 1.3 * tol, 2.5 * tol, 4.5 * tol, 0.01}) {
            SCOPED_TRACE(::testing::Message() << "style " << row.style << ", hook " << row.hook << ", gap "
                                              << gap / tol << " tolerances");
            // Four slots, their holes' inner edge `gap` outside the bore's edge: Inside slots about
            // a bore of 2, Outside slots on a bolt circle of 8.
            const bool inside = row.style == InsideSlot;
            SawData saw = Blade(SquareBack, 20, inside ? 2 : 2 * (4 - 0.1875 - gap));
            saw.HasSlots = kOn;
            SlotSet set{};
            set.Sets = 1;
            set.Style = row.style;
            set.Number = 4;
            set.HookAngle = row.hook;
            set.HoleDiameter = 0.375;
            set.Width = 0.125;
            if (inside)
                set.FaceLength = 1;
            set.BoltCircle = inside ? 2 * (1 + gap + 0.1875) : 8;
            saw.SlotSet[0] = set;
            const bool meets = SlotsMeetBoreAsDrawn(saw, set);
            EXPECT_EQ(SlotSetFault(saw, 0).isEmpty(), !meets);
            (meets ? met : clear) += 1;
        }
        EXPECT_GT(met, 0);
        EXPECT_GT(clear, 0);
    }
}

// A pinhole is measured against a slot set only where it reaches into the band the set's slots
// lie in, found from the first slot alone; the answer is that of the whole set drawn. Pinholes
// are put just inside, on and just outside the inner edge of the slots nearest the centre (the
// edge of the nearest slot's hole, where the slots come nearest), touching within the outline's
// meeting reach and not, for sets whose counts do not divide the teeth, sets that start past the
// last tooth, Quiet and Inside sets, a second set that gives way to the first (it stands in no
// pinhole's way) and a blade of variable pitch (its slots are not drawn). The whole measurement:
// the pinholes meet a set the saw draws, outline against outline.
TEST_F(HoleClashes, PinholesNearASlotSetAreMeasuredAgainstTheWholeSetDrawn) {
    const double tol = OutlineTolerance();
    auto set = [](std::int16_t style, std::int16_t number, double start) {
        SlotSet s{};
        s.Sets = 1;
        s.Style = style;
        s.Number = number;
        s.HoleDiameter = 0.375;
        s.Width = 0.125;
        s.StartAngle = start;
        if (style == InsideSlot || style == OutsideSlot) {
            s.BoltCircle = style == InsideSlot ? 10 : 14;
            s.FaceLength = 1;
            s.HoleCentered = kOn;
        } else {
            s.TotalLength = 2;
        }
        return s;
    };
    struct Case {
        const char* name;
        SlotSet first;
        std::optional<SlotSet> second;
        bool variablePitch = false;
    };
    const Case cases[] = {
        {"seven Simple slots on forty teeth", set(SimpleSlot, 7, 9), {}},
        {"three Outside slots from past the last tooth", set(OutsideSlot, 3, 355.5), {}},
        {"five Inside slots", set(InsideSlot, 5, 20), {}},
        {"six Quiet slots", set(QuietSlot, 6, 0), {}},
        {"a second Simple set giving way to the first", set(SimpleSlot, 4, 0), set(SimpleSlot, 3, 0)},
        {"a second set of Inside slots nearer the centre", set(SimpleSlot, 4, 0), [&] {
             SlotSet in = set(InsideSlot, 3, 40);
             in.BoltCircle = 8;
             return in;
         }()},
        {"Simple slots on a blade of variable pitch", set(SimpleSlot, 4, 0), {}, true},
    };
    int met = 0, clear = 0;
    for (const Case& c : cases) {
        SawData saw = Blade(SquareBack, 20, 2);
        saw.HasSlots = kOn;
        saw.SlotSet[0] = c.first;
        if (c.second) {
            saw.SlotSet[0].Sets = 2;
            saw.SlotSet[1] = *c.second;
        }
        if (c.variablePitch) {
            saw.General.VariablePitch = kOn;
            saw.General.TeethPerSegment = 2;
            saw.General.SegmentAngle = {8.5, 9.5, 0, 0, 0};
        }
        const std::vector<int> drawn = DrawnSlotSets(saw);
        for (int i = 0; i < SlotSetsInUse(saw); ++i) {
            // The hole arc that comes nearest the centre, and the point of it that does.
            const EntityList ground = SlotSetGround(saw, saw.SlotSet[static_cast<std::size_t>(i)]);
            ASSERT_GT(EntityCount(ground), 0) << c.name;
            double nearest = 1e9, angle = 0;
            ForEachEntity(ground, [&](const DrawEntity& e) {
                const double d = std::hypot(e.CenterX, e.CenterY);
                if (KindOf(e) != EntityKind::Line && d - e.Radius < nearest) {
                    nearest = d - e.Radius;
                    angle = std::atan2(e.CenterY, e.CenterX) * 180 / kPi;
                }
            });
            for (const double gap : {-0.01, -0.5 * tol, 0.0, 0.9 * MeetingReach(tol), 1.5 * MeetingReach(tol), 0.01}) {
                SCOPED_TRACE(::testing::Message() << c.name << ", slot set " << i + 1 << ", gap " << gap);
                const double diameter = 0.2;
                const PinholeSet pinholes{1, 1, diameter, 2 * (nearest - gap - diameter / 2), angle, {}};
                bool whole = false;
                for (const int j : drawn)
                    whole = whole || OutlinesMeet(PinholeSetOutline(pinholes),
                                                  SlotSetGround(saw, saw.SlotSet[static_cast<std::size_t>(j)]), tol);
                const QString told = PinholeSetFault(saw, 0, pinholes, PinholeValue::Diameter);
                EXPECT_EQ(told.startsWith(QStringLiteral("Pinholes must not overlap the slots of set")), whole)
                    << told.toStdString();
                (whole ? met : clear) += 1;
            }
        }
    }
    // Both answers are asked for.
    EXPECT_GT(met, 0);
    EXPECT_GT(clear, 0);
}

// The 24 in Square Back of 60 teeth with a 2 in bore, and two slot sets over each other: Inside
// slots (hole 0.375, width 0.125, face 2) on bolt circles of 8 and of 8.5 three degrees on, and
// two equal Simple sets. Entered, either set is refused with a limit that, entered, is taken and
// cuts cleanly; a count that runs a set onto the other is refused; a file holding both draws the
// first set and names the second, whose slots would cross the first's.
TEST_F(HoleClashes, SlotSetsMustNotOverlapEachOther) {
    const SawData blade = SixtyTeethFor2Sets();
    const SlotSet inside = FourSlots(InsideSlot);
    const SlotSet simple = FourSlots(SimpleSlot);
    // The limit of two Inside sets is a bolt circle; Simple slots on the same gullets are cleared
    // by no length: they must be turned.
    const struct {
        const char* name;
        SlotSet first, second;
        const char* limited; // the value the limit is named by
        double SlotSet::*member;
        int crossings; // where the second set, drawn anyway, crosses the first
        const char* named[2]; // the limits that clear set 1 of set 2, and set 2 of set 1
    } cases[] = {
        {"Inside",
         inside,
         [&] {
             SlotSet s = inside;
             s.BoltCircle = 8.5;
             s.StartAngle = 3;
             return s;
         }(),
         "the bolt circle",
         &SlotSet::BoltCircle,
         8,
         {"the bolt circle must be less than 3.172 or more than 13.474",
          "the bolt circle must be less than 2.668 or more than 13.043"}},
        // Turned either way, the slots of a set clear the other's: both ways are named.
        {"Simple",
         simple,
         simple,
         "the start angle",
         &SlotSet::StartAngle,
         -1,
         {"the start angle must be less than -3.000 or more than 3.000",
          "the start angle must be less than -3.000 or more than 3.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = blade;
        saw.SlotSet[0] = c.first;
        saw.SlotSet[1] = c.second;
        ASSERT_EQ(SlotSetFault(saw, 0), QString());
        ASSERT_EQ(SlotSetFault(saw, 1), QString());

        // Each set entered onto the other, drawn: refused, naming a limit that, entered, is taken.
        for (const int index : {1, 0}) {
            SCOPED_TRACE(index);
            const int other = 1 - index;
            const QString head =
                QStringLiteral("Slots must not overlap the slots of set %1: ").arg(other + 1) +
                QString::fromLatin1(c.limited) + QStringLiteral(" must be ");
            SawData before = saw;
            SlotSet& entered = before.SlotSet[static_cast<std::size_t>(index)];
            entered.Number = 0; // the set as it was: not yet over the other
            const SlotSet set = saw.SlotSet[static_cast<std::size_t>(index)];
            const QString fault = SlotSetEntryFault(before, index, set);
            ASSERT_TRUE(fault.startsWith(head)) << fault.toStdString();
            EXPECT_EQ(fault.mid(fault.indexOf(QStringLiteral(": ")) + 2).toStdString(), c.named[index]);
            const NamedLimits named = LimitsNamed(fault);
            ASSERT_FALSE(std::isnan(named.below) && std::isnan(named.above));
            for (const double v : {named.below - 0.001, named.above + 0.001}) {
                if (std::isnan(v))
                    continue;
                SlotSet moved = set;
                moved.*c.member = v;
                EXPECT_EQ(SlotSetEntryFault(before, index, moved), QString()) << v;
                SawData both = saw;
                both.SlotSet[static_cast<std::size_t>(index)] = moved;
                EXPECT_TRUE(NotDrawnReasons(both).isEmpty())
                    << v << NotDrawnReasons(both).join('\n').toStdString();
                EXPECT_TRUE(CheckSawOutline(both).empty())
                    << v << OutlineProblemText(CheckSawOutline(both)).toStdString();
            }
            // A count that brings the set onto the other is refused; the set keeps its count.
            entered = set;
            entered.Number = 1;
            entered.StartAngle = 30;
            ASSERT_EQ(SlotSetEntryFault(before, index, entered), QString());
            const SetCountAnswer count = TypedSlotCount(12, before, index);
            EXPECT_TRUE(count.refused);
            EXPECT_EQ(count.count, 1);
            EXPECT_TRUE(count.told.startsWith(
                QStringLiteral("Slots must not overlap the slots of set %1: ").arg(other + 1)))
                << count.told.toStdString();
            EXPECT_EQ(TypedSlotCount(2, before, index).told, QString());
        }

        // The file's second set gives way to the first: not drawn, and said not to be.
        const QString why = SlotSetDrawingFault(saw, 1);
        EXPECT_TRUE(why.startsWith(QStringLiteral("Slots must not overlap the slots of set 1: ") +
                                   QString::fromLatin1(c.limited)))
            << why.toStdString();
        EXPECT_EQ(SlotSetDrawingFault(saw, 0), QString());
        EXPECT_TRUE(NotDrawnReasons(saw).contains(why));
        // Asked again at other display places, the limits are told with those places.
        for (const int places : {5, 3, 5}) {
            SCOPED_TRACE(places);
            Settings().DisplayPlaces = static_cast<std::int16_t>(places);
            const QString told = SlotSetDrawingFault(saw, 1);
            const QRegularExpression decimals(QStringLiteral("[0-9]\\.([0-9]+)"));
            int numbers = 0;
            for (auto it = decimals.globalMatch(told); it.hasNext(); ++numbers)
                EXPECT_EQ(it.next().captured(1).size(), places) << told.toStdString();
            EXPECT_GT(numbers, 0) << told.toStdString();
        }
        Settings().DisplayPlaces = 3;
        EXPECT_EQ(SlotsOnSlotsFault(saw, saw), QString());
        SawData none = saw;
        none.SlotSet = {};
        EXPECT_EQ(SlotsOnSlotsFault(none, saw), why);
        EntityList list;
        OutlineParts parts;
        SawData exported = saw;
        ASSERT_TRUE(GenerateSawForExport(exported, list, &parts));
        std::vector<int> setsExported;
        for (const OutlinePart& p : parts)
            if (p.Kind == OutlinePartKind::SlotSet)
                setsExported.push_back(p.SlotSet);
        EXPECT_EQ(setsExported, std::vector<int>{0});
        EXPECT_TRUE(CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw).empty());
        // The drawing's room is counted with the set drawn alone: what it counts is what it draws.
        EXPECT_EQ(LoadSum(DrawingLoads(saw)), EntityCount(list));

        // Drawn anyway, the second set's slots cross the first's: the export's check says so.
        if (c.crossings < 0)
            continue;
        SawData alone = saw;
        alone.SlotSet[0].HoleDiameter = 0;
        EntityList second;
        GenerateSlots(alone, second);
        const int first = EntityCount(list);
        ASSERT_TRUE(AppendEntities(list, second));
        parts.push_back({OutlinePartKind::SlotSet, first, EntityCount(second), 1, c.second.Style});
        const std::vector<OutlineProblem> problems =
            CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw);
        EXPECT_EQ(static_cast<int>(problems.size()), c.crossings)
            << OutlineProblemText(problems).toStdString();
        for (const OutlineProblem& p : problems)
            EXPECT_EQ(p.Fault.Kind, OutlineFaultKind::Crossing);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A slot set that gives way is not drawn, and stands in no later part's way: two Inside sets on
// the 24 in blade of 60 teeth, the second three degrees round from the first and over it. Pinholes
// over the second set alone are drawn and cut cleanly; pinholes over both are named with the
// limit that clears the first alone, as if the second had no slots.
TEST_F(HoleClashes, ASlotSetThatGivesWayStandsInNoLaterPartsWay) {
    SawData saw = SixtyTeethFor2Sets();
    const SlotSet inside = FourSlots(InsideSlot);
    saw.SlotSet[0] = inside;
    saw.SlotSet[1] = inside;
    saw.SlotSet[1].BoltCircle = 8.5;
    saw.SlotSet[1].StartAngle = 3;
    ASSERT_TRUE(SlotSetGivesWay(saw, 1));
    ASSERT_EQ(DrawnSlotSets(saw), std::vector<int>{0});
    saw.HasPinholes = kOn;
    const struct {
        const char* name;
        PinholeSet pins;
        bool clear;
    } cases[] = {
        {"over the second set alone", {1, 4, 0.25, 9, 4, {}}, true},
        {"over both", {1, 4, 0.25, 8.25, 1.5, {}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData with = saw;
        with.PinholeSet[0] = c.pins;
        // The same saw with a second set of no slots.
        SawData without = with;
        without.SlotSet[1].Number = 0;
        const QString entered = PinholeSetFault(with, 0, c.pins, PinholeValue::BoltCircle);
        const QString drawing = PinholeSetDrawingFault(with, 0);
        EXPECT_EQ(entered.toStdString(),
                  PinholeSetFault(without, 0, c.pins, PinholeValue::BoltCircle).toStdString());
        EXPECT_EQ(drawing.toStdString(), PinholeSetDrawingFault(without, 0).toStdString());
        EXPECT_EQ(entered.isEmpty(), c.clear) << entered.toStdString();
        EXPECT_EQ(drawing.isEmpty(), c.clear) << drawing.toStdString();
        if (c.clear) {
            EXPECT_TRUE(CheckSawOutline(with).empty())
                << OutlineProblemText(CheckSawOutline(with)).toStdString();
        } else {
            EXPECT_TRUE(entered.startsWith(QStringLiteral("Pinholes must not overlap the slots of set 1: ")))
                << entered.toStdString();
        }
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A bore is measured against the slot sets the saw draws, and only those: two Inside sets on the
// 24 in blade of 60 teeth, the second on a smaller bolt circle, over the first (it gives way, and
// is not drawn) or turned clear of it (drawn). Bores typed from inside both sets to over the
// first: the entry takes a bore over the second set exactly where the second is not drawn, as the
// bore's rule against the drawn slots alone (BoreSlotsFault) does, the bore the saw holds among
// them.
TEST_F(HoleClashes, ABoreIsMeasuredAgainstTheSlotSetsDrawnAlone) {
    SawData saw = SixtyTeethFor2Sets();
    SlotSet inside = FourSlots(InsideSlot);
    inside.BoltCircle = 8.5;
    saw.SlotSet[0] = inside;
    saw.SlotSet[1] = inside;
    saw.SlotSet[1].BoltCircle = 8;
    // The second set's holes reach in to 3.8125, the first's to 4.0625.
    const struct {
        const char* name;
        double start;
        std::vector<int> drawn;
    } layouts[] = {
        {"the second set over the first", 3, {0}},
        {"the second set turned clear", 45, {0, 1}},
    };
    const struct {
        double bore;
        bool overSecond, overFirst;
    } bores[] = {
        {2, false, false},  {7.0, false, false}, {7.6, false, false}, {7.7, true, false},
        {7.9, true, false}, {8.1, true, false},  {8.2, true, true},   {8.4, true, true},
    };
    for (const auto& l : layouts) {
        SawData s = saw;
        s.SlotSet[1].StartAngle = l.start;
        ASSERT_EQ(DrawnSlotSets(s), l.drawn) << l.name;
        for (const auto& b : bores)
            for (const bool held : {false, true}) {
                SCOPED_TRACE(::testing::Message() << l.name << ", bore " << b.bore << (held ? " held" : ""));
                SawData judged = s;
                BoreData bore = judged.Bore;
                bore.BoreDiameter = b.bore;
                // The bore typed into a saw that holds another, or entered as the saw holds it.
                if (held)
                    judged.Bore = bore;
                const QString fault = BoreEntryFault(judged, bore);
                EXPECT_EQ(fault.isEmpty(), BoreSlotsFault(judged, bore).isEmpty()) << fault.toStdString();
                // A saw's own bore keeps every set it meets from being drawn.
                const bool meetsDrawn = !held && (b.overFirst || (b.overSecond && l.drawn.size() == 2));
                EXPECT_EQ(fault.isEmpty(), !meetsDrawn) << fault.toStdString();
                if (!fault.isEmpty()) {
                    EXPECT_TRUE(fault.startsWith(QStringLiteral("The bore must lie inside the slots: ")))
                        << fault.toStdString();
                }
            }
    }
}

// Whether a later slot set gives way is what the two sets built whole tell: swept across the
// first set by its start angle and by its length or bolt circle, for sets of each style that open
// the teeth or stand in the plate, turned copies and sets of more slots than the pairs show.
TEST_F(HoleClashes, ASetGivesWayExactlyWhereTheWholeSetsMeet) {
    const SawData blade = SixtyTeethFor2Sets();
    const SlotSet simple = FourSlots(SimpleSlot);
    SlotSet inside = simple;
    inside.Style = InsideSlot;
    inside.FaceLength = 2;
    inside.BoltCircle = 8;
    SlotSet outside = simple;
    outside.Style = OutsideSlot;
    outside.BoltCircle = 20;
    const struct {
        const char* name;
        SlotSet first, second;
        double SlotSet::*member; // swept besides the start angle
        double from, step;
    } cases[] = {
        {"Simple on Simple", simple, simple, &SlotSet::TotalLength, 1.2, 0.35},
        {"Inside on Inside", inside, inside, &SlotSet::BoltCircle, 7.6, 0.4},
        {"Outside on Simple", simple, outside, &SlotSet::BoltCircle, 19.2, 0.4},
        {"twenty Simple on Simple", [&] {
             SlotSet s = simple;
             s.Number = 20;
             return s;
         }(),
         simple, &SlotSet::TotalLength, 1.2, 0.35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int gaveWay = 0, drawn = 0;
        for (int a = 0; a <= 24; ++a)
            for (int v = 0; v < 4; ++v) {
                SawData saw = blade;
                saw.SlotSet[0] = c.first;
                saw.SlotSet[1] = c.second;
                saw.SlotSet[1].StartAngle = 0.5 * a;
                saw.SlotSet[1].*c.member = c.from + c.step * v;
                if (!SlotSetFits(saw, saw.SlotSet[0]) || !SlotSetFits(saw, saw.SlotSet[1]))
                    continue;
                const bool meet = PartsMeet(*SlotSetPiecesNow(saw, saw.SlotSet[1]),
                                            *SlotSetPiecesNow(saw, saw.SlotSet[0]));
                EXPECT_EQ(SlotSetGivesWay(saw, 1), meet)
                    << "start angle " << saw.SlotSet[1].StartAngle << ", value " << saw.SlotSet[1].*c.member;
                (meet ? gaveWay : drawn)++;
            }
        // The sweep crosses the first set: some places give way and some are drawn.
        EXPECT_GT(gaveWay, 0);
        EXPECT_GT(drawn, 0);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(HoleClashes, AQuietSlotIsMeasuredWithItsCurlAndTail) {
    SawData saw;
    for (const ExampleSaw& e : ExampleSaws())
        if (e.fileName == QStringLiteral("square-back.saw"))
            saw = e.saw;
    ASSERT_EQ(saw.Diameter, 20);
    saw.Bore.BoreDiameter = 2;
    saw.HasSlots = kOn;
    SlotSet quiet{};
    quiet.Sets = 1;
    quiet.Style = QuietSlot;
    quiet.Number = 4;
    quiet.HoleDiameter = 0.375;
    quiet.Width = 0.0625;
    quiet.TotalLength = 1.5;
    saw.SlotSet[0] = quiet;
    ASSERT_EQ(SlotSetFault(saw, 0), QString());
    // The first slot's hole and the middle of its curl, as drawn: cut, hole, tail, curl.
    SawData drawn = saw;
    EntityList drawnSlots;
    GenerateSlots(drawn, drawnSlots);
    const std::optional<DrawEntity> hole = drawnSlots[1];
    ASSERT_EQ(KindOf(*hole), EntityKind::Arc);
    const DrawEntity& curl = drawnSlots[3];
    const double middle = (curl.StartAngle + curl.EndAngle + (curl.EndAngle < curl.StartAngle ? 360 : 0)) /
                          2 * 3.14159265358979 / 180;
    const PlanePoint onCurl{curl.CenterX + curl.Radius * std::cos(middle),
                            curl.CenterY + curl.Radius * std::sin(middle)};
    const auto pinholesAt = [](double x, double y, double diameter) {
        return PinholeSet{1, 4, diameter, 2 * std::hypot(x, y), std::atan2(y, x) * 180 / 3.14159265358979,
                          {}};
    };

    const QString pinholeHead = QStringLiteral("Pinholes must not overlap the slots of set 1: ");
    const QString slotHead =
        QStringLiteral("Slots must not overlap the pinholes of set 1: the total length must be less than ");
    // The longest slots that clear the pinholes: the hole and curl above the pinholes.
    const struct {
        const char* name;
        PinholeSet pinholes;
        const char* longest;
    } cases[] = {
        {"0.3 on the holes", pinholesAt(hole->CenterX, hole->CenterY, 0.3), "1.162"},
        {"0.5 on the holes", pinholesAt(hole->CenterX, hole->CenterY, 0.5), "1.062"},
        {"0.8 on the holes", pinholesAt(hole->CenterX, hole->CenterY, 0.8), "0.912"},
        {"0.06 on the curls", pinholesAt(onCurl.X, onCurl.Y, 0.06), "1.449"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PinholeSet& pinholes = c.pinholes;
        // The pinholes entered onto the slots.
        for (const PinholeValue entered : {PinholeValue::Diameter, PinholeValue::BoltCircle}) {
            const QString fault = PinholeSetFault(saw, 0, pinholes, entered);
            ASSERT_TRUE(fault.startsWith(pinholeHead)) << fault.toStdString();
            const NamedLimits named = LimitsNamed(fault);
            for (const double v : {named.below - 0.001, named.above + 0.001}) {
                if (std::isnan(v))
                    continue;
                SawData both = saw;
                both.HasPinholes = kOn;
                both.PinholeSet[0] = pinholes;
                (fault.contains(QStringLiteral("pinhole diameter")) ? both.PinholeSet[0].Diameter
                                                                    : both.PinholeSet[0].BoltCircle) = v;
                EXPECT_EQ(PinholeSetFault(saw, 0, both.PinholeSet[0]), QString()) << v;
                EXPECT_TRUE(NotDrawnReasons(both).isEmpty()) << v;
                EXPECT_TRUE(CheckSawOutline(both).empty()) << v;
            }
        }
        // The slots entered onto the pinholes, into a saw that had none.
        SawData pinned = saw;
        pinned.HasSlots = kOff;
        pinned.SlotSet = {};
        pinned.HasPinholes = kOn;
        pinned.PinholeSet[0] = pinholes;
        const QString slotFault = SlotSetEntryFault(pinned, 0, quiet);
        EXPECT_EQ(slotFault, slotHead + QString::fromLatin1(c.longest)) << slotFault.toStdString();
        EXPECT_EQ(SlotPinholesFault(pinned, quiet), slotFault);
        // Typed a little round from its gullet, the set is drawn snapped to it, and judged there.
        for (const double typed : {1.5, 3.0}) {
            SCOPED_TRACE(typed);
            SlotSet turned = quiet;
            turned.StartAngle = typed;
            EXPECT_EQ(SlotSetEntryFault(pinned, 0, turned).toStdString(), slotFault.toStdString());
            SawData file = saw;
            file.SlotSet[0] = turned;
            for (const PinholeValue entered : {PinholeValue::Diameter, PinholeValue::BoltCircle})
                EXPECT_EQ(PinholeSetFault(file, 0, pinholes, entered).toStdString(),
                          PinholeSetFault(saw, 0, pinholes, entered).toStdString());
        }
        SlotSet shorter = quiet;
        shorter.TotalLength = LimitsNamed(slotFault).below - 0.001;
        EXPECT_EQ(SlotSetEntryFault(pinned, 0, shorter), QString());
        pinned.HasSlots = kOn;
        pinned.SlotSet[0] = shorter;
        EXPECT_TRUE(NotDrawnReasons(pinned).isEmpty());
        EXPECT_TRUE(CheckSawOutline(pinned).empty())
            << OutlineProblemText(CheckSawOutline(pinned)).toStdString();

        // A file with both draws the slots and says why the pinholes are not drawn.
        SawData file = saw;
        file.HasPinholes = kOn;
        file.PinholeSet[0] = pinholes;
        const QString why = PinholeSetDrawingFault(file, 0);
        EXPECT_TRUE(why.startsWith(pinholeHead)) << why.toStdString();
        EXPECT_TRUE(NotDrawnReasons(file).contains(why));
        EXPECT_TRUE(ExportHas(file, OutlinePartKind::Slots));
        EXPECT_FALSE(ExportHas(file, OutlinePartKind::Pinholes));
        EXPECT_TRUE(CheckSawOutline(file).empty());
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Lobe splines: the most lobes the refusal names is exactly where the outline stops closing.
TEST_F(HoleClashes, LobesThatOverlapAreRefusedWithTheMostThatFit) {
    BoreData bore{};
    bore.BoreStyle = LobeSpline;
    bore.MajorDiameter = 5;
    bore.MinorDiameter = 4.46;
    bore.LobeDiameter = 0.54;
    bore.NumLobes = 34;
    const QString fault = LobeOverlapFault(bore);
    ASSERT_TRUE(fault.startsWith(QStringLiteral("The lobes of the spline must not overlap: only up to ")))
        << fault.toStdString();
    const SawData saw = Blade(SquareBack, 20, 2);
    EXPECT_EQ(BoreFault(saw, bore), fault);
    SawData file = saw;
    file.Bore = bore;
    EXPECT_EQ(BoreNotDrawn(file), fault);

    const struct {
        double major, minor, lobe;
    } sizes[] = {{5, 4.46, 0.54}, {5, 4.6, 0.53}, {6, 5.4, 0.6}, {3, 2.5, 0.5}};
    for (const auto& z : sizes) {
        BoreData b = bore;
        b.MajorDiameter = z.major;
        b.MinorDiameter = z.minor;
        b.LobeDiameter = z.lobe;
        b.NumLobes = 11;
        const QString tooMany = [&] {
            b.NumLobes = 2000;
            return LobeOverlapFault(b);
        }();
        bool ok = false;
        const int most = tooMany.section(' ', -6, -6).toInt(&ok);
        ASSERT_TRUE(ok) << tooMany.toStdString();
        SCOPED_TRACE(most);
        b.NumLobes = static_cast<std::int16_t>(most);
        EXPECT_EQ(LobeOverlapFault(b), QString());
        EntityList lobes = NewEntityList();
        GenerateLobeSpline(b, lobes, false);
        EXPECT_TRUE(CheckOutline(lobes, OutlineTolerance()).empty());
        b.NumLobes = static_cast<std::int16_t>(most + 1);
        EXPECT_FALSE(LobeOverlapFault(b).isEmpty());
        GenerateLobeSpline(b, lobes, false);
        EXPECT_FALSE(CheckOutline(lobes, OutlineTolerance()).empty());
    }
    // The standard splines all fit.
    for (std::int16_t n = 1; n <= 4; ++n) {
        BoreData standard{};
        standard.BoreStyle = LobeSpline;
        standard.SplineNumber = n;
        ASSERT_TRUE(SetLobeSplineSize(standard));
        EXPECT_EQ(LobeOverlapFault(standard), QString()) << "spline " << n;
    }
}

// Lobe splines whose lobes miss the minor circle, cut it with an arc of no length, or run into each
// other beyond it: a lobe diameter typed after the minor circle was held leaves it out of its
// band. The file of the report (20 lobes on a major diameter of 6.556, minor 5.512, lobe 0.424)
// opens with the bore left out and named; every spline taken, across majors inside and outside
// the standard windows and minors in and out of their band, draws a bore that can be cut, and
// each lobe diameter named is taken and draws one, the one a shown place past it refused.
TEST_F(HoleClashes, LobesThatCannotBeCutAreRefusedWithTheLobeDiameterThatCuts) {
    const QString head =
        QStringLiteral("The lobes of the spline must cut into the minor circle and stand apart: ");
    const SawData file =
        ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/lobe-bore-20-lobes-major6.556-24in.saw")).Saw;
    EXPECT_TRUE(BoreNotDrawn(file).startsWith(head)) << BoreNotDrawn(file).toStdString();
    EXPECT_TRUE(NotDrawnReasons(file).contains(BoreNotDrawn(file)));
    EXPECT_TRUE(CheckSawOutline(file).empty());

    const auto lobesCut = [](const BoreData& b) {
        EntityList lobes = NewEntityList();
        GenerateLobeSpline(b, lobes, false);
        return CheckOutline(lobes, OutlineTolerance()).empty();
    };
    const SawData saw = Blade(SquareBack, 24, 2);
    int refused = 0, taken = 0;
    for (const std::int16_t lobes : {20, 25})
        for (const double major : {4.6, 5.0, 5.5, 6.0, 6.556, 7.2})
            for (const double lobe : {0.3, 0.42409, 0.53, 0.6})
                for (const double below : {0.5, 0.9, 1.25, 1.6, 2.1, 2.5}) {
                    BoreData bore{};
                    bore.BoreStyle = LobeSpline;
                    bore.MajorDiameter = major;
                    bore.MinorDiameter = major - below * lobe;
                    bore.LobeDiameter = lobe;
                    bore.NumLobes = lobes;
                    SCOPED_TRACE(::testing::Message() << lobes << " lobes, major " << major << ", minor "
                                                      << bore.MinorDiameter << ", lobe " << lobe);
                    const QString fault = BoreFault(saw, bore);
                    if (fault.isEmpty()) {
                        ++taken;
                        EXPECT_TRUE(lobesCut(bore));
                        continue;
                    }
                    if (!fault.startsWith(head))
                        continue;
                    ++refused;
                    EXPECT_FALSE(lobesCut(bore));
                    const NamedLimits named = LimitsNamed(fault);
                    for (const auto& [limit, towards] : {std::pair{named.below, -1.0}, {named.above, 1.0}}) {
                        if (std::isnan(limit))
                            continue;
                        BoreData at = bore;
                        at.LobeDiameter = limit + towards * 0.001;
                        EXPECT_EQ(BoreFault(saw, at), QString()) << "the limit applied, " << at.LobeDiameter;
                        EXPECT_TRUE(lobesCut(at));
                        at.LobeDiameter = limit - towards * 0.001;
                        EXPECT_NE(BoreFault(saw, at), QString()) << "past the limit, " << at.LobeDiameter;
                    }
                }
    EXPECT_GT(refused, 20);
    EXPECT_GT(taken, 20);
}

// Whether the bore is drawn, asked without its reason, is the reason's absence, to the bit: for
// every kind of refusal and on both sides of each boundary (the lobe diameters where the arcs stop
// cutting, the round bore whose reach meets the room left for it), within rounding of it. The
// bore's pieces asked with its room are the bore's pieces where that room is above 0.
TEST_F(HoleClashes, BoreDrawnIsItsReasonAbsent) {
    const SawData file =
        ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/lobe-bore-20-lobes-major6.556-24in.saw")).Saw;
    std::vector<std::pair<std::string, SawData>> saws;
    const auto add = [&](std::string name, const SawData& saw) { saws.emplace_back(std::move(name), saw); };
    add("the file's lobes that do not cut", file);
    SawData none = file;
    none.HasBore = none.HasKeyways = kOff;
    add("no bore", none);
    SawData lobes = file;
    lobes.Bore.NumLobes = 10;
    add("too few lobes", lobes);
    lobes.Bore.NumLobes = 32767;
    add("too many lobes", lobes);
    lobes.Bore = BoreData{};
    lobes.Bore.BoreStyle = LobeSpline;
    lobes.Bore.MajorDiameter = 5;
    lobes.Bore.MinorDiameter = 4.46;
    lobes.Bore.LobeDiameter = 0.54;
    lobes.Bore.NumLobes = 34;
    add("overlapping lobes", lobes);
    lobes.Bore.NumLobes = 20;
    add("lobes that fit", lobes);
    const NamedLimits named = LimitsNamed(BoreNotDrawn(file));
    for (const double limit : {named.below, named.above}) {
        if (std::isnan(limit))
            continue;
        for (int step = -10; step <= 10; ++step) {
            SawData near = file;
            near.Bore.LobeDiameter = limit + step * 0.0001;
            add("lobe " + std::to_string(near.Bore.LobeDiameter), near);
        }
    }
    SawData round = file;
    round.HasKeyways = kOff;
    round.Bore = BoreData{};
    round.Bore.BoreStyle = RoundBore;
    round.Bore.BoreDiameter = 0;
    add("a round bore of no diameter", round);
    round.Bore.BoreDiameter = 1;
    const double perInch = BoreReach(round);
    const double room = RoomForTheBore(round) - OutlineTolerance();
    ASSERT_GT(perInch, 0);
    double d = room / perInch;
    for (int step = 0; step < 4; ++step)
        d = std::nextafter(d, 0.0);
    for (int step = -4; step <= 4; ++step, d = std::nextafter(d, HUGE_VAL)) {
        round.Bore.BoreDiameter = d;
        add("round bore " + std::to_string(step) + " steps from reaching the room", round);
    }
    const SawData keyed =
        ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/keyed-bore-limit-names-reach-20in-bore5.saw")).Saw;
    add("a keyed bore", keyed);
    SawData keysAlone = keyed;
    keysAlone.HasBore = kOff;
    add("keyways with the bore off", keysAlone);
    keysAlone.Bore.BoreDiameter = 40;
    add("keyways with a bore off too wide for the blade", keysAlone);
    int drawn = 0, withPieces = 0;
    for (const auto& [name, saw] : saws) {
        EXPECT_EQ(BoreDrawn(saw), BoreNotDrawn(saw).isEmpty()) << name;
        const double expected = BoreNotDrawn(saw).isEmpty() ? BoreReach(saw) : 0;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(BoreRoom(saw)), std::bit_cast<std::uint64_t>(expected)) << name;
        drawn += BoreDrawn(saw);
        const double room = BoreRoom(saw);
        const PartPiecesPtr within = BorePiecesWithin(saw, room);
        if (room > 0 && !BorePieces(saw)->row.empty()) {
            EXPECT_EQ(within, BorePieces(saw)) << name;
            ++withPieces;
        } else {
            EXPECT_TRUE(within->row.empty()) << name;
        }
    }
    EXPECT_GT(withPieces, 3);
    EXPECT_GT(drawn, 3);
    EXPECT_LT(drawn, static_cast<int>(saws.size()) - 3);
}

// A 20 in Square Back, 40 teeth, with four Inside slots: a bolt circle of 26 puts them outside
// the blade. The set is named with the limit, not drawn from a file, and every bolt circle the
// rule takes keeps the slots inside the root of the teeth and outside the bore.
TEST_F(HoleClashes, InsideSlotsStayBetweenTheBoreAndTheRootOfTheTeeth) {
    SawData saw = Blade(SquareBack, 20, 2);
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set = SlotSet{};
    set.Sets = 1;
    set.Style = InsideSlot;
    set.Number = 4;
    set.HoleDiameter = 0.375;
    set.Width = 0.125;
    set.FaceLength = 1.0;
    set.BoltCircle = 26;
    const QString fault = SlotSetFault(saw, 0);
    EXPECT_EQ(fault, QStringLiteral("Inside slots must lie inside the blade: they must reach less than ") +
                         FormatDisplay(PlainNumberText(2 * HoleRoom(saw))).trimmed() +
                         QStringLiteral(" across"));
    EXPECT_EQ(SlotSetNotDrawn(saw, 0), fault);
    EXPECT_TRUE(NotDrawnReasons(saw).contains(fault));
    EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Slots));

    for (double bolt = 1; bolt < 22; bolt += 0.25) {
        set.BoltCircle = bolt;
        SawData drawn = saw;
        EntityList slotList;
        GenerateSlots(drawn, slotList);
        const QString why = SlotSetFault(saw, 0);
        if (!why.isEmpty()) {
            EXPECT_EQ(EntityCount(slotList), 0) << bolt;
            continue;
        }
        EXPECT_LT(FarthestFromCentre(slotList), HoleRoom(saw)) << bolt;
        EXPECT_TRUE(CheckSawOutline(saw).empty()) << bolt << "\n"
                                                  << OutlineProblemText(CheckSawOutline(saw)).toStdString();
    }
    set.BoltCircle = 2.2; // the holes' inner edges at 0.9 from the centre, inside the 1 in bore radius
    EXPECT_EQ(
        SlotSetFault(saw, 0),
        QStringLiteral("Inside slots must lie outside the bore: the bolt circle minus the hole diameter "
                       "must be more than ") +
            FormatDisplay(PlainNumberText(2.0)).trimmed());
    set.BoltCircle = 2.5;
    EXPECT_EQ(SlotSetFault(saw, 0), QString());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A set cannot hold more slots than the saw has teeth, nor a Simple or Quiet slot a hole that
// reaches into its gullet (the Simple slots of the report: total length 0.43555 with holes of
// 0.51792).
TEST_F(HoleClashes, SlotSetsTheTeethCannotCarryAreNamed) {
    SawData saw = Blade(SquareBack, 10, 1);
    saw.NumTeeth = 8;
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 9;
    set.HoleDiameter = 0.25;
    set.TotalLength = 1;
    set.Width = 0.1;
    const QString count = QStringLiteral("Only up to 8 slots allowed: no more slots than teeth");
    for (const std::int16_t style : {SimpleSlot, QuietSlot, OutsideSlot, InsideSlot}) {
        set.Style = style;
        EXPECT_EQ(SlotSetFault(saw, 0), count) << style;
    }
    const SetCountAnswer typed = TypedSlotCount(10, saw);
    EXPECT_EQ(typed.count, 8);
    EXPECT_EQ(typed.told, count);
    EXPECT_EQ(TypedSlotCount(8, saw).told, QString());
    EXPECT_EQ(TypedSlotCount(20, Blade(SquareBack, 20, 1)).told, QString::fromLatin1(kTooManySlots));
    set.Number = 8;
    set.Style = SimpleSlot;
    EXPECT_EQ(SlotSetFault(saw, 0), QString());

    // Worked by hand: the Simple slot's sides, 0.05 either side of its axis, meet the hole
    // sqrt(0.25^2 - 0.05^2) above its centre and leave the gullet circle (radius 0.3)
    // sqrt(0.3^2 - 0.05^2) below the gullet's centre, and must be longer than the shortest piece;
    // the Quiet slot's cut runs down to where its curl leaves it.
    const double simple = 0.25 + std::sqrt(0.25 * 0.25 - 0.05 * 0.05) - 0.3 +
                          std::sqrt(0.3 * 0.3 - 0.05 * 0.05) + ShortestPiece();
    const struct {
        std::int16_t style;
        double least;
    } gullets[] = {{SimpleSlot, simple}, {QuietSlot, 0.5 * (1 + std::sqrt(3.0)) / 2}};
    for (const auto& g : gullets) {
        set.Style = g.style;
        set.Number = 4;
        set.HoleDiameter = 0.5;
        set.TotalLength = g.least - 0.0001;
        EXPECT_EQ(
            SlotSetFault(saw, 0),
            QStringLiteral("The slot's hole must lie below the gullet: the total length must be more than ") +
                FormatDisplay(PlainNumberText(g.least)).trimmed())
            << g.style;
        set.TotalLength = g.least + 0.01;
        EXPECT_EQ(SlotSetFault(saw, 0), QString()) << g.style;
    }
}

// The report's 2.94297 in, 18-tooth Square Back with eight Simple slots whose holes (0.51792)
// are wider than the slots are long (0.43555): the export said only "Unable to save saw to dxf
// file". The set is named where it is entered; a file holding it draws and exports its teeth
// without it, and says why.
TEST_F(HoleClashes, SimpleSlotsWhoseHolesReachTheGulletAreNamedAndLeftOut) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 2.94297;
    saw.NumTeeth = 18;
    saw.HookAngle = 13.7226;
    saw.ClearanceAngle = 21.463;
    saw.GulletBackAngle = 19.4126;
    saw.TipClearance = 0.0197551;
    saw.GulletRadius = 0.0703123;
    saw.GulletDepth = 0.0878642;
    ASSERT_EQ(ToothCutFault(saw), QString());
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 8;
    set.HoleDiameter = 0.51792;
    set.TotalLength = 0.43555;
    set.Width = 0.1539;
    set.HookAngle = 11.47806;
    set.StartAngle = 20;
    const QString why =
        QStringLiteral("The slot's hole must lie below the gullet: the total length must be more than 0.471");
    EXPECT_EQ(SlotSetFault(saw, 0), why) << SlotSetFault(saw, 0).toStdString();
    EXPECT_EQ(NotDrawnReasons(saw), QStringList{why});
    EXPECT_TRUE(ExportHas(saw, OutlinePartKind::Teeth));
    EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Slots));
    EXPECT_TRUE(CheckSawOutline(saw).empty());
    // The limit named, entered, is taken, and the slots cut cleanly.
    set.TotalLength = 0.472;
    EXPECT_EQ(SlotSetFault(saw, 0), QString());
    EXPECT_TRUE(ExportHas(saw, OutlinePartKind::Slots));
    EXPECT_TRUE(CheckSawOutline(saw).empty()) << OutlineProblemText(CheckSawOutline(saw)).toStdString();
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A slot that runs into the bore or out past the saw's centre is named with the longest total
// length that keeps it clear; every length the rule takes leaves the hole clear.
TEST_F(HoleClashes, GulletSlotsEndClearOfTheBoreAndTheCentre) {
    SawData saw = Blade(SquareBack, 20, 4);
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set.Sets = 1;
    set.Number = 4;
    set.HoleDiameter = 0.5;
    set.Width = 0.2;
    for (const std::int16_t style : {SimpleSlot, QuietSlot}) {
        set.Style = style;
        set.TotalLength = 30;
        const QString fault = SlotSetFault(saw, 0);
        ASSERT_TRUE(fault.startsWith(QStringLiteral(
            "The slot must end clear of the bore and the saw's centre: the total length must be less than ")))
            << fault.toStdString();
        const double longest = fault.section(' ', -1).toDouble();
        EXPECT_NEAR(longest, HoleRoom(saw) - 2, 0.05) << style; // about the gullet's bottom to the bore
        for (const double length : {longest - 0.01, longest - 1}) {
            set.TotalLength = length;
            EXPECT_EQ(SlotSetFault(saw, 0), QString()) << style << " " << length;
            EXPECT_TRUE(CheckSawOutline(saw).empty()) << style << " " << length;
        }
        set.TotalLength = longest + 0.01;
        EXPECT_FALSE(SlotSetFault(saw, 0).isEmpty()) << style;
    }
}

// Holes between the keyways of a keyed bore, outside its round bore and clear of every keyway,
// cut cleanly: they are measured against the bore and each keyway as drawn, not against the
// circle through the keyways' corners. Turned over a keyway, each is refused, and the limit it
// names, entered, is taken.
TEST_F(HoleClashes, HolesBetweenKeywaysAreMeasuredAgainstTheKeywaysAsDrawn) {
    // A Square Back of hook 20, clearance 12 and back angle 20 with a keyed round bore.
    auto keyed = [](double diameter, std::int16_t teeth, double gulletRadius, double depth, double bore,
                    double keyWidth, double keyDepth, double keyStart) {
        SawData s = testing::WorkedExampleSaw(SquareBack);
        s.HasTooth = kOn;
        s.Diameter = diameter;
        s.NumTeeth = teeth;
        s.ClearanceAngle = 12;
        s.GulletRadius = gulletRadius;
        s.GulletDepth = depth;
        s.HasBore = kOn;
        s.Bore = BoreData{RoundBore, bore};
        s.HasKeyways = kOn;
        s.KeywaySet[0].Sets = 1;
        s.KeywaySet[0].Number = 2;
        s.KeywaySet[0].Width = keyWidth;
        s.KeywaySet[0].Depth = keyDepth;
        s.KeywaySet[0].StartAngle = keyStart;
        return s;
    };
    auto slotted = [](SawData s, std::int16_t style, double hole, double width, double length) {
        s.HasSlots = kOn;
        SlotSet& set = s.SlotSet[0];
        set.Sets = 1;
        set.Style = style;
        set.Number = 2;
        set.HoleDiameter = hole;
        set.Width = width;
        (style == InsideSlot ? set.FaceLength : set.TotalLength) = length;
        if (style == InsideSlot)
            set.BoltCircle = 1.75;
        return s;
    };
    auto pinholes = [](SawData s, std::int16_t number, double diameter, double boltCircle) {
        s.HasPinholes = kOn;
        s.PinholeSet[0] = {1, number, diameter, boltCircle, 0, {}};
        return s;
    };
    const SawData twelve = keyed(12, 40, 0.25, 0.5, 1.0, 0.25, 0.375, 90);
    const SawData hub = keyed(36, 60, 0.3, 0.6, 6.0, 1.1875, 0.625, 0);
    const struct {
        const char* name;
        SawData saw;
        double between, over; // start angles clear of the keyways and over one
    } cases[] = {
        {"pinholes", pinholes(twelve, 2, 0.25, 1.75), 0, 90},
        {"Inside slots", slotted(twelve, InsideSlot, 0.25, 0.125, 1.0), 90, 0},
        {"Simple slots",
         slotted(keyed(6, 24, 0.125, 0.4, 1.0, 0.25, 0.375, 90), SimpleSlot, 0.25, 0.0625, 1.75), 90, 0},
        {"a hub's pinholes", pinholes(hub, 4, 1.0, 7.5), 45, 0},
        // Pinholes nearer the centre than the bottoms of deep keyways, yet outside the bore.
        {"pinholes among deep keyways", pinholes(keyed(12, 40, 0.25, 0.5, 2.0, 0.25, 1.0, 90), 2, 0.3, 3.0),
         0, 90},
    };
    // The rule of each kind of hole, and the value that takes its limit (one display unit past it).
    auto fault = [](const SawData& s) {
        return isOn(s.HasSlots) ? SlotSetFault(s, 0)
                                : PinholeSetFault(s, 0, s.PinholeSet[0], PinholeValue::BoltCircle);
    };
    auto startOf = [](SawData& s) -> double& {
        return isOn(s.HasSlots) ? s.SlotSet[0].StartAngle : s.PinholeSet[0].StartAngle;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutlinePartKind kind =
            isOn(c.saw.HasSlots) ? OutlinePartKind::Slots : OutlinePartKind::Pinholes;
        SawData saw = c.saw;
        startOf(saw) = c.between;
        EXPECT_EQ(fault(saw), QString());
        EXPECT_TRUE(NotDrawnReasons(saw).isEmpty()) << NotDrawnReasons(saw).join('\n').toStdString();
        EXPECT_TRUE(ExportHas(saw, kind));
        EXPECT_TRUE(CheckSawOutline(saw).empty()) << OutlineProblemText(CheckSawOutline(saw)).toStdString();

        startOf(saw) = c.over;
        const QString over = fault(saw);
        ASSERT_FALSE(over.isEmpty());
        EXPECT_FALSE(ExportHas(saw, kind));
        const double limit = over.section(' ', -1).toDouble();
        if (over.startsWith(QStringLiteral("The slot must end clear of the bore")))
            saw.SlotSet[0].TotalLength = limit - 0.001;
        else if (over.startsWith(QStringLiteral("Inside slots must lie outside the bore")))
            saw.SlotSet[0].BoltCircle = limit + saw.SlotSet[0].HoleDiameter + 0.001;
        else if (over.startsWith(QStringLiteral("Pinholes must lie outside the bore")))
            saw.PinholeSet[0].BoltCircle = limit + saw.PinholeSet[0].Diameter + 0.001;
        else
            ADD_FAILURE() << over.toStdString();
        EXPECT_EQ(fault(saw), QString()) << over.toStdString();
        EXPECT_TRUE(ExportHas(saw, kind));
        EXPECT_TRUE(CheckSawOutline(saw).empty()) << OutlineProblemText(CheckSawOutline(saw)).toStdString();
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The keyways' side of the rule: keyways entered onto pinholes the saw draws are refused with the
// nearest values of the value entered that clear them (the depth's where none does), and each
// value named, entered, is taken and cuts cleanly. A 12 in blade with a 1.5 in round bore; the
// pinholes of 0.25 lie on a bolt circle of 2.2, 0.975 from the centre at their nearest.
TEST_F(HoleClashes, KeywaysEnteredOntoPinholesAreRefusedWithTheLimitOfTheValueEntered) {
    auto pinholed = [](std::int16_t number, double boltCircle, double start) {
        SawData s = Blade(SquareBack, 12, 1.5);
        s.HasPinholes = kOn;
        s.PinholeSet[0] = {1, number, 0.25, boltCircle, start, {}};
        return s;
    };
    auto keyway = [](std::uint8_t number, double width, double depth, double fillet, double start) {
        KeywaySet k{};
        k.Sets = 1;
        k.Number = number;
        k.Width = width;
        k.Depth = depth;
        k.FilletRadius = fillet;
        k.StartAngle = start;
        return k;
    };
    auto keyed = [](SawData s, const KeywaySet& first) {
        s.HasKeyways = kOn;
        s.KeywaySet[0] = first;
        return s;
    };
    const SawData onTheAxis = pinholed(2, 2.2, 90); // pinholes at 90 and 270
    const KeywaySet issued = keyway(2, 0.25, 0.5, 0, 90);
    // A pinhole 17 degrees round from a keyway at 0 whose corner (1, 0.25) it covers by 0.012.
    const SawData corner = pinholed(1, 2 * std::hypot(1.08, 0.33), std::atan2(0.33, 1.08) * 180 / kPi);
    const QString depthLimit = QStringLiteral("the keyway depth must be at most 0.224");
    const struct {
        const char* name;
        SawData before;
        int index;
        KeywaySet entered;
        KeywayValue value;
        QString limit; // after the head
    } cases[] = {
        // The keyways on the pinholes' centre lines: only the depth, and turning them, clear them.
        {"depth", onTheAxis, 0, issued, KeywayValue::Depth, depthLimit},
        {"width", onTheAxis, 0, issued, KeywayValue::Width, depthLimit},
        {"fillet", onTheAxis, 0, issued, KeywayValue::FilletRadius, depthLimit},
        {"number", onTheAxis, 0, issued, KeywayValue::Number, depthLimit},
        {"any", onTheAxis, 0, issued, KeywayValue::Any, depthLimit},
        {"start angle", onTheAxis, 0, issued, KeywayValue::StartAngle,
         QStringLiteral("the start angle must be at most 76.000 or at least 104.000")},
        // Start angles are named within the pitch the drawing holds them to (0 to 180 for two
        // keyways), where every window keeps them: turned back past 0, the keyways clear the
        // pinholes at 171 (as at -9).
        {"start angle near 0", pinholed(2, 2.2, 5), 0, keyway(2, 0.25, 0.5, 0, 5), KeywayValue::StartAngle,
         QStringLiteral("the start angle must be at least 19.000 and at most 171.000")},
        // A second set turned onto a pinhole, the first set's keyway clear of it.
        {"second set's start angle", keyed(pinholed(1, 2.2, 90), keyway(1, 0.25, 0.5, 0, 0)), 1,
         keyway(1, 0.25, 0.5, 0, 90), KeywayValue::StartAngle,
         QStringLiteral("the start angle must be at most 76.000 or at least 104.000")},
        // Keyways at 45 and 225 widened over a pinhole at 90.
        {"wide", pinholed(1, 2.2, 90), 0, keyway(2, 1.4, 0.5, 0, 45), KeywayValue::Width,
         QStringLiteral("the keyway width must be at most 1.305")},
        // A second keyway brought round onto a pinhole: one keyway clears it, and so do three.
        {"count", pinholed(1, 2.2, 180), 0, keyway(2, 0.25, 0.5, 0, 0), KeywayValue::Number,
         QStringLiteral("the number of keyways must be 1 or 3")},
        // Three keyways reach a pinhole at 120 that one, two and four miss: every count is offered.
        {"count up to four", pinholed(1, 2.2, 120), 0, keyway(3, 0.25, 0.5, 0, 0), KeywayValue::Number,
         QStringLiteral("the number of keyways must be 1, 2 or 4")},
        // A square corner on a pinhole that a fillet rounds clear of it.
        {"square corner", corner, 0, keyway(1, 0.5, 0.25, 0, 0), KeywayValue::FilletRadius,
         QStringLiteral("the fillet radius must be at least 0.029")},
        {"corner's depth", corner, 0, keyway(1, 0.5, 0.25, 0, 0), KeywayValue::Depth,
         QStringLiteral("the keyway depth must be at most 0.233")},
    };
    const QString head = QStringLiteral("The keyways must lie clear of the pinholes: ");
    const QRegularExpression named(
        QStringLiteral("at (most|least) (-?[0-9.]+)|must be ([0-9]+)|or ([0-9]+)$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(PinholeSetDrawingFault(c.before, 0), QString());
        EXPECT_EQ(KeywayPinholesFault(c.before, c.index, c.entered, c.value).toStdString(),
                  (head + c.limit).toStdString());
        // Every value named, entered, is taken, and the saw it makes cuts cleanly with its pinholes.
        for (auto it = named.globalMatch(c.limit); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double v = m.captured(m.lastCapturedIndex()).toDouble();
            const QString what = c.limit.section(QStringLiteral(" must"), 0, 0);
            auto with = [&](double value) {
                KeywaySet k = c.entered;
                if (what.endsWith(QStringLiteral("number of keyways")))
                    k.Number = static_cast<std::uint8_t>(value);
                else if (what.endsWith(QStringLiteral("start angle")))
                    k.StartAngle = value;
                else if (what.endsWith(QStringLiteral("fillet radius")))
                    k.FilletRadius = value;
                else if (what.endsWith(QStringLiteral("width")))
                    k.Width = value;
                else
                    k.Depth = value;
                return k;
            };
            SCOPED_TRACE(v);
            const KeywaySet k = with(v);
            EXPECT_EQ(KeywayPinholesFault(c.before, c.index, k, c.value).toStdString(), "");
            // A little past a most or a least, refused again: the limit is the nearest.
            if (!m.captured(1).isEmpty()) {
                const double past = (what.endsWith(QStringLiteral("angle")) ? 1 : 0.002) *
                                    (m.captured(1) == QStringLiteral("most") ? 1 : -1);
                EXPECT_NE(KeywayPinholesFault(c.before, c.index, with(v + past), c.value), QString());
            }
            SawData taken = c.before;
            taken.HasKeyways = kOn;
            taken.KeywaySet[static_cast<std::size_t>(c.index)] = k;
            EXPECT_EQ(KeywayEntryRefusal(taken.KeywaySet, static_cast<std::size_t>(c.index), 1.5), QString());
            EXPECT_TRUE(NotDrawnReasons(taken).isEmpty()) << NotDrawnReasons(taken).join('\n').toStdString();
            EXPECT_TRUE(ExportHas(taken, OutlinePartKind::Keyways));
            EXPECT_TRUE(ExportHas(taken, OutlinePartKind::Pinholes));
            EXPECT_TRUE(CheckSawOutline(taken).empty())
                << OutlineProblemText(CheckSawOutline(taken)).toStdString();
        }
    }

    // Without pinholes drawn there is nothing to refuse.
    SawData bare = onTheAxis;
    bare.HasPinholes = kOff;
    EXPECT_EQ(KeywayPinholesFault(bare, 0, issued, KeywayValue::Depth), QString());
    // A saw file that holds them draws the keyways and names the pinholes it leaves out.
    const SawData file = keyed(onTheAxis, issued);
    const QString why = PinholeSetDrawingFault(file, 0);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Pinholes must lie outside the bore: "))) << why.toStdString();
    EXPECT_EQ(NotDrawnReasons(file), QStringList{why});
    EXPECT_TRUE(ExportHas(file, OutlinePartKind::Keyways));
    EXPECT_FALSE(ExportHas(file, OutlinePartKind::Pinholes));
    EXPECT_TRUE(CheckSawOutline(file).empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The least total length of a Simple slot follows where its sides leave the gullet and meet the
// hole: a narrow slot's hole must clear the gullet, a wide slot's sides meet the hole high up and
// may hang from the gullet by less than the hole. Either side of the limit named: refused, then
// taken and cut cleanly.
TEST_F(HoleClashes, ASimpleSlotsLeastLengthFollowsItsSides) {
    SawData saw = Blade(SquareBack, 20, 2);
    saw.ClearanceAngle = 12;
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 4;
    set.HoleDiameter = 0.25;
    const QString head =
        QStringLiteral("The slot's hole must lie below the gullet: the total length must be more than ");
    const struct {
        double width;
        std::vector<double> taken;
        double refused;
    } cases[] = {
        {0.24, {0.14, 0.15, 0.18, 0.2, 0.24}, 0.13},
        {0.0625, {0.245, 0.3}, 0.244},
        {0.03, {0.25}, 0.248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        set.Width = c.width;
        for (const double length : c.taken) {
            set.TotalLength = length;
            EXPECT_EQ(SlotSetFault(saw, 0), QString()) << length;
            EXPECT_TRUE(CheckSawOutline(saw).empty())
                << length << "\n"
                << OutlineProblemText(CheckSawOutline(saw)).toStdString();
        }
        set.TotalLength = c.refused;
        const QString fault = SlotSetFault(saw, 0);
        ASSERT_TRUE(fault.startsWith(head)) << fault.toStdString();
        EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Slots));
        const double least = fault.mid(head.size()).toDouble();
        set.TotalLength = least + 0.001;
        EXPECT_EQ(SlotSetFault(saw, 0), QString());
        EXPECT_TRUE(CheckSawOutline(saw).empty());
        set.TotalLength = least - 0.001;
        EXPECT_EQ(SlotSetFault(saw, 0), fault);
    }
}

// Slots that open every tooth (a slot a tooth, as wide as the pitch) meet each other where their
// mouths take the teeth between them: the set's own rule refuses them, and the saw is drawn and
// exported without them, naming why.
TEST_F(HoleClashes, SlotsThatCutEveryToothAwayMeetEachOther) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 9;
    saw.HookAngle = 4;
    saw.ClearanceAngle = 15;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 1.0821;
    saw.GulletDepth = 1.7104;
    saw.HasSlots = kOn;
    SlotSet& set = saw.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 9;
    set.HoleDiameter = 2.8623;
    set.Width = 2.1181;
    set.TotalLength = 4.2935;
    ASSERT_EQ(ToothCutFault(saw), QString());
    const QString fault = SlotSetFault(saw, 0);
    EXPECT_TRUE(fault.startsWith(QStringLiteral("Slots of one set must not overlap: ")))
        << fault.toStdString();
    EXPECT_TRUE(NotDrawnReasons(saw).contains(fault));
    SawData exported = saw;
    EntityList list;
    EXPECT_TRUE(GenerateSawForExport(exported, list));
    EXPECT_TRUE(CheckSawOutline(saw).empty());
}

} // namespace
} // namespace vantrel
