// Where a saw's holes may lie and how many lobes a drawing holds, and what of a saw file beyond
// them is not drawn.
#include "features/rules/HoleRules.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/slots/SlotToothCuts.h"
#include "features/teeth/ToothCut.h"
#include "geometry/ToothDesign.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vantrel {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// How near the centre the lines and arcs of a list come.
double NearestToCentre(const EntityList& list) {
    double nearest = std::numeric_limits<double>::infinity();
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            const double dx = e.X4 - e.X1, dy = e.Y4 - e.Y1;
            const double length2 = dx * dx + dy * dy;
            const double t = length2 > 0 ? std::clamp(-(e.X1 * dx + e.Y1 * dy) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(e.X1 + t * dx, e.Y1 + t * dy));
            return;
        }
        // The arc's ends, and the point of its circle facing the centre where the arc runs there.
        for (const double a : {e.StartAngle, e.EndAngle})
            nearest = std::min(nearest, std::hypot(e.CenterX + e.Radius * std::cos(a * kDegree),
                                                   e.CenterY + e.Radius * std::sin(a * kDegree)));
        const double facing = std::atan2(-e.CenterY, -e.CenterX) / kDegree;
        const double sweep = std::fmod(e.EndAngle - e.StartAngle + 720, 360.0);
        if (std::fmod(facing - e.StartAngle + 720, 360.0) <= sweep)
            nearest = std::min(nearest, std::fabs(std::hypot(e.CenterX, e.CenterY) - e.Radius));
    });
    return nearest;
}

class FeatureLimitsTest : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }

    // The worked example's 20 in, 40-tooth blade with a 2 in round bore.
    static SawData Blade() {
        SawData s = testing::WorkedExampleSaw(SquareBack);
        s.HasTooth = kOn;
        s.GulletDepth = 0.6;
        s.HasBore = kOn;
        s.Bore.BoreStyle = RoundBore;
        s.Bore.BoreDiameter = 2;
        return s;
    }
};

TEST_F(FeatureLimitsTest, HolesStayInsideTheRootOfTheTeethOrTheRim) {
    const SawData saw = Blade();
    // Worked by hand: the gullet circle (radius 0.3) touches the face, which leans 20 degrees
    // back from the tip at (0, 10), and its bottom lies 0.6 below the tip, so its centre stands
    // 9.7 up and (0.3 - (0.6 - 0.3) sin 20) / cos 20 = 0.21006 across. The root of the teeth is
    // that circle's point nearest the blade's centre: hypot(0.21006, 9.7) - 0.3 = 9.40227.
    const double across = (0.3 - 0.3 * std::sin(20 * kDegree)) / std::cos(20 * kDegree);
    EXPECT_NEAR(HoleRoom(saw), std::hypot(across, 9.7) - 0.3, 1e-6);
    // The root is where the teeth as drawn come nearest the centre, down to the fewest teeth
    // the teeth box takes (whose land must be steep to clear the tip circle).
    SawData four = saw;
    four.NumTeeth = 4;
    four.ClearanceAngle = 43;
    for (const SawData& teeth : {saw, four}) {
        SCOPED_TRACE(teeth.NumTeeth);
        ASSERT_EQ(ToothCutFault(teeth).toStdString(), "");
        SawData bare = teeth;
        bare.HasBore = kOff;
        EntityList drawn;
        ASSERT_TRUE(GenerateSawForExport(bare, drawn));
        EXPECT_NEAR(HoleRoom(teeth), NearestToCentre(drawn), 1e-4); // the drawing's five decimals
        EXPECT_LT(HoleRoom(teeth), 9.5);
    }
    SawData noTeeth = saw;
    noTeeth.HasTooth = kOff;
    EXPECT_DOUBLE_EQ(HoleRoom(noTeeth), 10);
    SawData unsized;
    EXPECT_TRUE(std::isinf(HoleRoom(unsized)));
}

TEST_F(FeatureLimitsTest, APinholeSetBeyondTheBladeIsNamedWithItsLimit) {
    const SawData saw = Blade();
    const double room = HoleRoom(saw);
    PinholeSet set{1, 4, 0.5, 10, 0, {}};
    EXPECT_EQ(PinholeSetFault(saw, set), QString());
    set.BoltCircle = 2 * room - 0.5; // just touching the root
    EXPECT_EQ(PinholeSetFault(saw, set),
              QStringLiteral("Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter "
                             "must be less than ") +
                  FormatDisplay(PlainNumberText(2 * room)).trimmed());
    set.BoltCircle = 1e20;
    set.Diameter = 1e20;
    EXPECT_FALSE(PinholeSetFault(saw, set).isEmpty());
    // An incomplete set is judged by nothing here.
    set.Number = 0;
    EXPECT_EQ(PinholeSetFault(saw, set), QString());

    // Only the sets inside the blade are drawn.
    SawData holes = saw;
    holes.HasPinholes = kOn;
    holes.PinholeSet[0] = {2, 4, 0.5, 10, 0, {}};
    holes.PinholeSet[1] = {0, 6, 1e20, 1e20, 0, {}};
    const auto drawn = PinholeSetsToDraw(holes);
    EXPECT_EQ(drawn[0], holes.PinholeSet[0]);
    EXPECT_EQ(drawn[1].Diameter, 0);
    EXPECT_EQ(PinholeSetNotDrawn(holes, 0), QString());
    EXPECT_FALSE(PinholeSetNotDrawn(holes, 1).isEmpty());
}

TEST_F(FeatureLimitsTest, ABoreBeyondTheBladeOrTheDrawingIsNamed) {
    SawData saw = Blade();
    EXPECT_EQ(BoreFault(saw, saw.Bore), QString());
    BoreData wide = saw.Bore;
    wide.BoreDiameter = 30; // a 30 in bore on a 20 in saw
    EXPECT_TRUE(BoreFault(saw, wide).startsWith(QStringLiteral("The bore must lie inside the blade")));

    BoreData lobes{};
    lobes.BoreStyle = LobeSpline;
    // Lobes small enough that 8000 of them stand clear of each other round the minor circle.
    lobes.MajorDiameter = 4.501;
    lobes.MinorDiameter = 4.5;
    lobes.LobeDiameter = 0.001;
    EXPECT_EQ(MostLobes(), 8000); // MemorySize 128000: 16000 entities, two a lobe
    const struct {
        std::int16_t lobes;
        const char* fault;
    } counts[] = {
        {20, ""},
        {8000, ""}, // on the limit itself
        {8001, "Only up to 8000 lobes can be drawn"},
        {32767, "Only up to 8000 lobes can be drawn"},
    };
    for (const auto& c : counts) {
        lobes.NumLobes = c.lobes;
        EXPECT_EQ(BoreFault(saw, lobes), QString::fromLatin1(c.fault)) << c.lobes;
    }
    // The largest count is drawn whole: a lobe arc and a root arc for each lobe.
    lobes.NumLobes = 8000;
    EntityList list = NewEntityList();
    EntityList imported;
    GenerateBore(lobes, list, false, imported);
    EXPECT_EQ(EntityCount(list), 16000);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A saw file holding such a bore: the bore is not drawn nor exported, the teeth are, and no
// other message than the one reason is given.
TEST_F(FeatureLimitsTest, ASawFileBoreBeyondTheBladeIsNotDrawnButItsTeethAre) {
    SawData saw = Blade();
    saw.Bore.BoreDiameter = 30;
    EXPECT_FALSE(BoreNotDrawn(saw).isEmpty());
    EXPECT_EQ(TeethNotDrawn(saw), QString());
    EXPECT_EQ(NotDrawnReasons(saw), QStringList{BoreNotDrawn(saw)});
    EntityList list;
    OutlineParts parts;
    ASSERT_TRUE(GenerateSawForExport(saw, list, &parts));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Kind, OutlinePartKind::Teeth);

    SawData lobes = Blade();
    lobes.Bore = BoreData{};
    lobes.Bore.BoreStyle = LobeSpline;
    lobes.Bore.MajorDiameter = 5;
    lobes.Bore.MinorDiameter = 4.5;
    lobes.Bore.LobeDiameter = 0.53;
    lobes.Bore.NumLobes = 32767;
    EXPECT_EQ(BoreNotDrawn(lobes), QStringLiteral("Only up to 8000 lobes can be drawn"));
    ASSERT_TRUE(GenerateSawForExport(lobes, list, &parts));
    EXPECT_EQ(parts.size(), 1u);

    // Too few lobes, or a diameter missing, leave the spline with no outline: said, not silent.
    const struct {
        const char* name;
        std::int16_t lobes;
        double minor;
        const char* reason;
    } few[] = {
        {"11 lobes are drawn", 11, 4.5, ""},
        {"10 lobes are not", 10, 4.5, kLobeSplineNotDrawable},
        {"nor a spline without its minor diameter", 20, 0, kLobeSplineNotDrawable},
    };
    for (const auto& c : few) {
        lobes.Bore.NumLobes = c.lobes;
        lobes.Bore.MinorDiameter = c.minor;
        EXPECT_EQ(BoreNotDrawn(lobes), QString::fromLatin1(c.reason)) << c.name;
        EXPECT_EQ(NotDrawnReasons(lobes).contains(QString::fromLatin1(kLobeSplineNotDrawable)), *c.reason != 0)
            << c.name;
    }
    EXPECT_TRUE(fakes.messages.shown.empty()); // no "Increase dxf memory!"
}

// Tooth values a saw keeps without its teeth flag (the tabbed dialog's OK or step by step could
// not draw them, or a saw file holds them so) are said not to be drawn, with the reason the
// tooth editor's Send gives; a saw that holds no tooth values says nothing of teeth.
TEST_F(FeatureLimitsTest, ToothValuesKeptUndrawnAreSaidNotToBeDrawn) {
    SawData entered; // the tabbed dialog's tooth of 400 teeth on a 10 in saw
    entered.ToothStyle = SquareBack;
    entered.Diameter = 10;
    entered.NumTeeth = 400;
    entered.HookAngle = 15;
    entered.ClearanceAngle = 12;
    entered.GulletRadius = 0.15;
    entered.GulletBackAngle = 15;
    entered.GulletDepth = 0.3;
    entered.HasBore = kOn;
    entered.Bore.BoreStyle = RoundBore;
    entered.Bore.BoreDiameter = 1;
    const struct {
        const char* name;
        SawData saw;
        QString reason;
    } cases[] = {
        {"no tooth values", SawData{}, {}},
        {"a tooth whose gullets do not fit", entered, QString::fromLatin1(kGulletDoesNotFit)},
        {"a style alone", [] { SawData s; s.ToothStyle = RoundBack; return s; }(),
         QStringLiteral("Diameter must be greater than zero")},
        {"a diameter and teeth without a style",
         [] {
             SawData s;
             s.Diameter = 20;
             s.NumTeeth = 40;
             return s;
         }(),
         QStringLiteral("The tooth has no style")},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(isOn(c.saw.HasTooth));
        EXPECT_EQ(TeethNotDrawn(c.saw), c.reason) << c.name;
        EXPECT_FALSE(TeethDrawn(c.saw)) << c.name;
        EXPECT_EQ(NotDrawnReasons(c.saw).contains(c.reason), !c.reason.isEmpty()) << c.name;
    }
}

// Keyways a saw file crowds round its bore are not drawn, and said so: the bore is drawn whole
// and cuts clean. Keyways that fit are drawn; keyways that cannot be cut are told by their own
// reason alone.
TEST_F(FeatureLimitsTest, KeywaysThatDoNotFitAreNotDrawn) {
    const QString crowded = QStringLiteral("The keyways do not fit round the bore. They are not drawn.");
    SawData saw = Blade();
    saw.HasKeyways = kOn;
    saw.KeywaySet[0].Sets = 2;
    for (KeywaySet* k : {&saw.KeywaySet[0], &saw.KeywaySet[1]}) {
        k->Number = 3;
        k->Width = 1.2;
        k->Depth = 0.25;
    }
    saw.KeywaySet[1].StartAngle = 101;
    SawData roomy = saw;
    roomy.KeywaySet[1].Width = 0.5;
    SawData wide = saw;
    wide.KeywaySet[1].Width = 3;
    SawData off = saw;
    off.HasKeyways = kOff;
    const struct {
        const char* name;
        const SawData& saw;
        QString reason;
        std::optional<SawPart> bore;
    } cases[] = {
        {"crowded", saw, crowded, SawPart::Bore},
        {"one a little narrower", roomy, QString(), SawPart::Keyways},
        {"one wider than the bore", wide, KeywayFault(wide.KeywaySet, 2), SawPart::Bore},
        {"switched off", off, QString(), SawPart::Bore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeywaysNotDrawn(c.saw), c.reason);
        EXPECT_EQ(NotDrawnReasons(c.saw), c.reason.isEmpty() ? QStringList{} : QStringList{c.reason});
        EXPECT_EQ(BorePart(c.saw), c.bore);
        EXPECT_TRUE(CheckSawOutline(c.saw).empty());
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

} // namespace
} // namespace vantrel
