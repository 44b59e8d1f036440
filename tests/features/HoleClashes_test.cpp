// Holes that clash with the blade, the bore or each other: pinholes inside the bore or on one
// another, lobes that run into each other, Inside slots beyond the root of the teeth, more slots
// than teeth and slot holes in their gullets. Each is named with its limit by one rule, and a saw
// file that holds one does not draw it and says so.
#include "features/FeatureLimits.h"

#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/BoreSplines.h"
#include "features/FeatureSets.h"
#include "features/LobeSpline.h"
#include "features/NotDrawn.h"
#include "features/Pinholes.h"
#include "features/SawExport.h"
#include "features/SawOutline.h"
#include "features/SlotGeneration.h"
#include "features/SlotRules.h"
#include "features/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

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
// slug the bore cuts out, whether the bore is round, a lobe spline or an imported outline.
TEST_F(HoleClashes, PinholesInsideTheBoreAreNamedAndNotDrawn) {
    BoreData lobes{};
    lobes.BoreStyle = LobeSpline;
    lobes.SplineNumber = 2; // #3: major 6
    ASSERT_TRUE(SetLobeSplineSize(lobes));
    BoreData imported{};
    imported.BoreStyle = ImportBore;
    ImportBoreEntities = NewEntityList();
    AddEntity(ImportBoreEntities, MakeCircle(0, 0, 2.5));
    const struct {
        const char* name;
        BoreData bore;
        double reach;
    } bores[] = {
        {"round", BoreData{RoundBore, 4}, 2},
        {"lobe spline", lobes, lobes.MajorDiameter / 2},
        {"imported", imported, 2.5},
    };
    for (const auto& b : bores) {
        SCOPED_TRACE(b.name);
        SawData saw = Blade(RoundBack, 24, 4);
        saw.Bore = b.bore;
        ASSERT_EQ(BoreNotDrawn(saw), QString());
        EXPECT_NEAR(BoreRoom(saw), b.reach, 1e-4);
        saw.HasPinholes = kOn;
        saw.PinholeSet[0] = {1, 4, 0.5, 3, 0, {}};
        const QString fault = PinholeSetFault(saw, saw.PinholeSet[0]);
        EXPECT_EQ(fault,
                  QStringLiteral("Pinholes must lie outside the bore: the bolt circle minus the pinhole "
                                 "diameter must be more than ") +
                      FormatDisplay(PlainNumberText(2 * BoreRoom(saw))).trimmed());
        // The file's set is not drawn, exported or left unsaid.
        EXPECT_EQ(PinholeSetsToDraw(saw)[0].Diameter, 0);
        EXPECT_TRUE(NotDrawnReasons(saw).contains(fault));
        EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Pinholes));
        // Just outside the bore's reach the set is drawn.
        saw.PinholeSet[0].BoltCircle = 2 * BoreRoom(saw) + 0.5 + 0.01;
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
    EXPECT_EQ(BorePinholesFault(saw, BoreData{RoundBore, 3.4}), QString());
    EXPECT_EQ(BorePinholesFault(saw, BoreData{RoundBore, 3.5}),
              QStringLiteral("The bore must lie inside the pinholes: it must reach less than ") +
                  FormatDisplay(3.5).trimmed() + QStringLiteral(" across"));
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

    const struct {
        std::int16_t style;
        double least;
    } gullets[] = {{SimpleSlot, 0.5}, {QuietSlot, 0.5 * (1 + std::sqrt(3.0)) / 2}};
    for (const auto& g : gullets) {
        set.Style = g.style;
        set.Number = 4;
        set.HoleDiameter = 0.5;
        set.TotalLength = g.least;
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
        QStringLiteral("The slot's hole must lie below the gullet: the total length must be more than 0.518");
    EXPECT_EQ(SlotSetFault(saw, 0), why);
    EXPECT_EQ(NotDrawnReasons(saw), QStringList{why});
    EXPECT_TRUE(ExportHas(saw, OutlinePartKind::Teeth));
    EXPECT_FALSE(ExportHas(saw, OutlinePartKind::Slots));
    EXPECT_TRUE(CheckSawOutline(saw).empty());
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

// Slots that pass every rule yet open every tooth (a slot a tooth, as wide as the pitch): the
// export is refused with that reason, not with a bare "Unable to save saw to dxf file".
TEST_F(HoleClashes, SlotsThatCutEveryToothAwayAreNamedAtExport) {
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
    ASSERT_EQ(SlotSetFault(saw, 0), QString());
    SawData exported = saw;
    EntityList list;
    ASSERT_FALSE(GenerateSawForExport(exported, list));
    EXPECT_EQ(ExportRefusal(saw),
              QStringLiteral("Unable to save saw to dxf file\n\nThe slots of slot set 1 cut "
                             "every tooth away: they are too wide or too many for the teeth."));
}

} // namespace
} // namespace vantrel
