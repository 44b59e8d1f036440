// The design of tooth 0: golden teeth, the back-radius passes, the depth adjustment and the
// pass guard.
#include "geometry/ToothDesign.h"

#include "document/Settings.h"
#include "geometry/GulletDesign.h"
#include "geometry/Trig.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

using namespace vantrel;

namespace {

// The Square Back tooth of the worked example: 20 inch, 40 teeth, hook 20, clearance 10,
// gullet radius 0.3, back angle 20, no seat.
SawData squareBack() { return vantrel::testing::WorkedExampleSaw(SquareBack); }

void expectLine(const ToothLine& l, double x1, double y1, double x2, double y2, const char* what) {
    EXPECT_NEAR(l.X1, x1, 1e-9) << what;
    EXPECT_NEAR(l.Y1, y1, 1e-9) << what;
    EXPECT_NEAR(l.X2, x2, 1e-9) << what;
    EXPECT_NEAR(l.Y2, y2, 1e-9) << what;
}

} // namespace

TEST(CalculateTooth, GoldenSquareBack) {
    SawData s = squareBack();
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_EQ(t.Style, SquareBack);
    expectLine(t.Face, 0, 10, -0.0513, 9.85904, "Face");
    expectLine(t.Seat, -0.0513, 9.85904, -0.0513, 9.85904, "Seat");
    expectLine(t.FaceLower, -0.0513, 9.85904, -0.0513, 9.85904, "FaceLower");
    EXPECT_EQ(t.Gullet, (ToothArc{0.2306, 9.75644, 0.3, 160, 320, t.Gullet.Extra}));
    expectLine(t.Back, 0.46041, 9.5636, 0.71078, 9.86198, "Back");
    expectLine(t.Clearance, 0.71078, 9.86198, 1.56434, 9.87688, "Clearance");
    EXPECT_NEAR(s.GulletDepth, 0.54355993, 1e-8);
    EXPECT_EQ(s.ToothFaceLength, 0.15);
    EXPECT_NEAR(s.TotalGulletArea, 0.2772, 5e-5);
    EXPECT_NEAR(s.AreaBelowTipActual, 0.145, 5e-4);
    EXPECT_EQ(t.Gullet.Extra, s.TotalGulletArea);
    EXPECT_EQ(s.HasTooth, kOn);
    EXPECT_EQ(t.BackRadius, ToothArc{});   // a Square Back has no back radius
}

TEST(CalculateTooth, GoldenRoundBack) {
    SawData s = squareBack();
    s.ToothStyle = RoundBack;
    s.GulletBackRadius = 0.1;
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_EQ(t.Style, RoundBack);
    EXPECT_EQ(t.BackRadius, (ToothArc{0.7581, 9.76279, 0.1, 91, 140, 0}));
    expectLine(t.Back, 0.46041, 9.5636, 0.68149, 9.82707, "Back");
    expectLine(t.Clearance, 0.75635, 9.86278, 1.56434, 9.87688, "Clearance");
    EXPECT_EQ(s.GulletBackRadius, 0.1);
}

TEST(CalculateTooth, BackRadiusThatNeverFitsEndsAtZero) {
    struct Case { double clearance, gulletRadius, backRadius; };
    // 0.06 fails at 0.06, 0.035 and 0.01, becomes -0.015 and then 0; 0.05 - 0.025 - 0.025 is
    // exactly 0 and ends the passes.
    const Case cases[] = {{15, 0.2, 0.06}, {15, 0.2, 0.05}};
    for (const Case& c : cases) {
        SawData s = squareBack();
        s.ToothStyle = RoundBack;
        s.ClearanceAngle = c.clearance;
        s.GulletRadius = c.gulletRadius;
        s.GulletBackRadius = c.backRadius;
        ToothGeometry t;
        CalculateTooth(s, t);
        EXPECT_EQ(s.GulletBackRadius, 0.0) << c.backRadius;
        EXPECT_EQ(t.BackRadius.Radius, 0.0) << c.backRadius;
        EXPECT_EQ(t.Back.X2, t.Clearance.X1);
        EXPECT_EQ(t.Back.Y2, t.Clearance.Y1);
        EXPECT_EQ(s.HasTooth, kOn);
    }
}

TEST(CalculateTooth, BackRadiusCappedAtOneAndAHalfPitches) {
    SawData s = squareBack();
    s.ToothStyle = RoundBack;
    s.GulletBackRadius = 50;
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_LE(s.GulletBackRadius, 1.5 * 1.57079);
    EXPECT_GE(s.GulletBackRadius, 0.0);
    // A Square Back is capped too, though it has no back-radius arc.
    SawData q = squareBack();
    q.GulletBackRadius = 50;
    CalculateTooth(q, t);
    EXPECT_EQ(q.GulletBackRadius, 1.5 * 1.57079);   // the pitch is rounded first
}

TEST(CalculateTooth, DeeperGulletLengthensTheFace) {
    SawData base = squareBack();
    ToothGeometry t0;
    CalculateTooth(base, t0);
    SawData s = squareBack();
    s.GulletDepth = base.GulletDepth + 0.1;
    ToothGeometry t;
    CalculateTooth(s, t);
    const double shift = 0.1 * std::tan(20 * kPi / 180);
    EXPECT_NEAR(t.Face.X2, t0.Face.X2 - shift, 2e-5);
    EXPECT_NEAR(t.Face.Y2, t0.Face.Y2 - 0.1, 2e-5);
    EXPECT_NEAR(t.Gullet.CenterX, t0.Gullet.CenterX - shift, 2e-5);
    EXPECT_NEAR(t.Gullet.CenterY, t0.Gullet.CenterY - 0.1, 2e-5);
    EXPECT_NEAR(s.ToothFaceLength, 0.15 + 0.1 / std::cos(20 * kPi / 180), 2e-5);
}

TEST(CalculateTooth, VariableDepthOnlyRaisesToTheMinimum) {
    SawData s = squareBack();
    s.GulletDepth = 0.9;
    s.General.VariableDepth = kOn;
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_EQ(s.GulletDepth, 0.9);
    EXPECT_NEAR(t.Gullet.CenterY, 9.75644, 1e-9);   // not moved down to 0.9
}

TEST(CalculateTooth, ClearanceLandFallingTowardToothZero) {
    SawData s = squareBack();
    s.NumTeeth = 60;   // pitch angle 6 below the clearance angle 10
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_LT(t.Clearance.Y1, t.Clearance.Y2);   // the land falls from Q toward tooth 0
    EXPECT_EQ(t.Back.X2, t.Clearance.X1);
    EXPECT_EQ(t.Back.Y2, t.Clearance.Y1);
}

TEST(CalculateTooth, OtherStyleValueDesignsFaceAndGulletOnly) {
    SawData s = squareBack();
    s.ToothStyle = 0;
    ToothGeometry t;
    t.Style = 9;
    CalculateTooth(s, t);
    EXPECT_EQ(t.Style, 9);
    EXPECT_EQ(s.HasTooth, kOn);
    EXPECT_EQ(s.ToothFaceLength, 0.15);
    EXPECT_EQ(t.Gullet.Radius, 0.3);
    EXPECT_EQ(t.Back, ToothLine{});
    EXPECT_EQ(s.GulletDepth, 0.0);
}

TEST(CalculateTooth, NoGulletRadiusBuildsOnlyTheFace) {
    SawData s = squareBack();
    s.GulletRadius = 0;
    s.GulletDepth = 0.4;
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_EQ(s.HasTooth, 0);
    EXPECT_EQ(s.ToothFaceLength, 0.0);
    EXPECT_EQ(s.GulletDepth, 0.4);
    EXPECT_EQ(t.Gullet, ToothArc{});
    expectLine(t.Face, 0, 10, 0, 10, "Face");
}

TEST(CalculateTooth, SeatToothLiftsTheGulletAlongTheSeat) {
    SawData s = squareBack();
    s.Seat = kOn;
    s.SeatHeight = 0.2;
    s.SeatWidth = 0.04;
    s.GulletDepth = 0;   // raised only to the minimum, which allows 0.95 R of lift
    ToothGeometry t;
    CalculateTooth(s, t);
    // The arc still passes through the seat's end.
    const double dist = std::hypot(t.Seat.X2 - t.Gullet.CenterX, t.Seat.Y2 - t.Gullet.CenterY);
    EXPECT_NEAR(dist, t.Gullet.Radius, 5e-5);
    EXPECT_NEAR(10 - (t.Gullet.CenterY - t.Gullet.Radius), s.GulletDepth, 5e-5);
}

TEST(CalculateTooth, ControlStyleEndsOnTheTipCircle) {
    SawData s = squareBack();
    s.ToothStyle = ControlStyle;
    ToothGeometry t;
    CalculateTooth(s, t);
    EXPECT_EQ(t.Style, ControlStyle);
    EXPECT_NEAR(std::hypot(t.Back.X2, t.Back.Y2), 10.0, 5e-5);
    EXPECT_EQ(t.RoundClear.Radius, 10.0);
    EXPECT_EQ(t.RoundClear.StartAngle, 81.0);
    EXPECT_NEAR(std::atan2(t.Back.Y2, t.Back.X2) * 180 / M_PI, t.RoundClear.EndAngle, 1e-3);
    EXPECT_GT(s.TotalGulletArea, 0.0);
}

TEST(CalculateTooth, AbsurdBladesEndQuicklyAndStayFinite) {
    struct Case { double diameter; int teeth; double backRadius; };
    const Case cases[] = {{1e7, 4, 1e7}, {20, 32767, 0.1}, {20, -5, 0.1}, {20, 0, 0.3},
                          {1e12, 5, 1e12}, {1e-6, 40, 0.1}};
    vantrel::testing::FakePlatform fakes;
    for (const Case& c : cases) {
        for (std::int16_t style = 1; style <= 6; ++style) {
            SawData s = squareBack();
            s.ToothStyle = style;
            s.Diameter = c.diameter;
            s.NumTeeth = static_cast<std::int16_t>(c.teeth);
            s.GulletBackRadius = c.backRadius;
            s.Gullet1stRadius = 0.1;
            s.Gullet2ndRadius = 0.4;
            s.Gullet3rdRadius = 0.2;
            ToothGeometry t;
            CalculateTooth(s, t);
            for (double v : {s.GulletDepth, s.GulletBackRadius, s.TotalGulletArea,
                             s.AreaBelowTipActual, s.ToothFaceLength, s.GulletWidth, t.Face.X2,
                             t.Back.X2, t.Back.Y2, t.Clearance.X1, t.Gullet.Extra})
                EXPECT_TRUE(std::isfinite(v)) << c.diameter << " " << c.teeth << " style " << style;
        }
    }
    // Only the Control Style tooth with no teeth meets a fault, and says so.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, QStringLiteral("CalcRoundClear    Error #11\nDivision by zero"));
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Vantrel"));
}

// A tooth designed again is the tooth a program designing it for the first time makes, bit for
// bit, whatever the saw's holes, bore and keyways (which no design reads) and whatever was
// designed before; a design that tells a fault tells it each time it is made.
TEST(CalculateTooth, ADesignAskedAgainIsTheOneMadeFirst) {
    vantrel::testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const bool wasActive = LoopsActive;
    struct Design {
        SawData saw;
        ToothGeometry tooth;
    };
    const auto design = [](SawData s, bool loops) {
        Design d{s, {}};
        LoopsActive = loops;
        CalculateTooth(d.saw, d.tooth);
        return d;
    };
    // The saw with other holes, another bore and other keyways.
    const auto otherHoles = [](SawData s) {
        s.HasSlots = s.HasPinholes = s.HasKeyways = s.HasBore = kOn;
        s.SlotSet[0].Style = SimpleSlot;
        s.SlotSet[0].Number = 5;
        s.SlotSet[0].TotalLength = 2;
        s.PinholeSet[0].Diameter = 0.5;
        s.KeywaySet[0].Width = 0.75;
        s.Bore.BoreDiameter = 3;
        return s;
    };
    int designs = 0;
    for (std::int16_t style = SquareBack; style <= FlatBottom; ++style)
        for (const double backRadius : {0.0, 0.1, 0.9})
            for (const bool loops : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "style " << style << ", back radius " << backRadius
                                                  << (loops ? ", loops" : ""));
                Settings() = AppSettings{};
                Settings().Loops = loops;
                Settings().LoopType = 1;
                SawData saw = squareBack();
                saw.ToothStyle = style;
                saw.GulletBackRadius = backRadius;
                saw.Gullet1stRadius = 0.1;
                saw.Gullet2ndRadius = 0.4;
                saw.Gullet3rdRadius = 0.2;
                Design first;
                std::thread([&] { first = design(saw, loops); }).join();
                // Designed here after the same teeth with other holes, and after other teeth.
                design(otherHoles(saw), loops);
                SawData deeper = saw;
                deeper.GulletDepth += 0.05;
                design(deeper, loops);
                const Design again = design(saw, loops);
                EXPECT_EQ(again.saw, first.saw);
                EXPECT_EQ(again.tooth, first.tooth);
                EXPECT_EQ(std::memcmp(&again.saw.GulletDepth, &first.saw.GulletDepth, sizeof(double)), 0);
                const Design withHoles = design(otherHoles(saw), loops);
                EXPECT_EQ(withHoles.saw, otherHoles(first.saw));
                EXPECT_EQ(withHoles.tooth, first.tooth);
                ++designs;
            }
    EXPECT_EQ(designs, 6 * 3 * 2);
    // A Control Style tooth of no teeth meets a fault: told at each design.
    SawData none = squareBack();
    none.ToothStyle = ControlStyle;
    none.NumTeeth = 0;
    fakes.messages.shown.clear();
    for (int i = 0; i < 3; ++i)
        design(none, false);
    EXPECT_EQ(fakes.messages.shown.size(), 3u);
    LoopsActive = wasActive;
    Settings() = saved;
}

// A design kept is given back only for a saw record the same in every part a design reads or
// writes: a saw that differs from the one designed before in a single field of the flags, the
// tooth section or the general section (at either end of each) is designed as a program
// designing it first would, the saw record and the tooth alike, whether asked whole or for its
// tooth alone.
TEST(CalculateTooth, ASawDifferingInOneFieldIsDesignedAnew) {
    vantrel::testing::FakePlatform fakes;
    const bool wasActive = LoopsActive;
    LoopsActive = false;
    struct Change {
        const char* field;
        void (*apply)(SawData&);
    };
    const Change changes[] = {
        {"HasGeneral", [](SawData& s) { s.HasGeneral = s.HasGeneral ? 0 : kOn; }},
        {"HasPower", [](SawData& s) { s.HasPower = s.HasPower ? 0 : kOn; }},
        {"last reserved flag byte", [](SawData& s) { s.ReservedFlags[5] ^= 1; }},
        {"ToothStyle", [](SawData& s) { s.ToothStyle = RoundBack; }},
        {"GulletDepth", [](SawData& s) { s.GulletDepth += 0.05; }},
        {"last byte of ToothReserved", [](SawData& s) { s.ToothReserved.bytes.back() ^= 1; }},
        {"General.TipSize", [](SawData& s) { s.General.TipSize += 0.01; }},
        {"last segment depth",
         [](SawData& s) {
             s.General.VariableDepth = kOn;
             s.General.SegmentDepth.back() += 0.5;
         }},
        {"last byte of OtherBoreText", [](SawData& s) { s.General.OtherBoreText.bytes.back() ^= 1; }},
    };
    SawData saw = squareBack();
    saw.GulletBackRadius = 0.1;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.field);
        SawData changed = saw;
        change.apply(changed);
        ASSERT_FALSE(changed == saw);
        SawData fresh = changed;
        ToothGeometry freshTooth{};
        std::thread([&] { CalculateTooth(fresh, freshTooth); }).join();
        SawData again = changed;
        ToothGeometry againTooth{}, alone{};
        std::thread([&] {
            SawData first = saw;
            ToothGeometry t{};
            CalculateTooth(first, t);
            CalculateTooth(again, againTooth);
            // The first saw designed again (given back as kept), then the changed one's tooth.
            first = saw;
            t = {};
            CalculateTooth(first, t);
            alone = DesignedTooth(changed);
        }).join();
        EXPECT_EQ(again, fresh);
        EXPECT_EQ(std::memcmp(&againTooth, &freshTooth, sizeof freshTooth), 0);
        EXPECT_EQ(std::memcmp(&alone, &freshTooth, sizeof freshTooth), 0);
    }
    LoopsActive = wasActive;
}

// The tooth alone read from the designs kept is the tooth CalculateTooth makes on a copy, bit
// for bit, whether the design was first made by CalculateTooth, by this read, or on a saw with
// other holes, and after other teeth; the saw asked about is left as it was, and a design that
// tells a fault tells it at each read.
TEST(CalculateTooth, TheToothAloneIsTheOneCalculateToothMakes) {
    vantrel::testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const bool wasActive = LoopsActive;
    const auto sameBytes = [](const ToothGeometry& a, const ToothGeometry& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // Made on a fresh thread: nothing kept before it.
    const auto firstMade = [](const SawData& s) {
        ToothGeometry t{};
        std::thread([&] {
            SawData work = s;
            CalculateTooth(work, t);
        }).join();
        return t;
    };
    enum class Before { Nothing, Calculated, Read, OtherHoles, OtherTeeth };
    for (std::int16_t style : {SquareBack, RoundBack, TripleRadius, FlatBottom})
        for (const double depth : {0.0, 0.4})
            for (const Before before :
                 {Before::Nothing, Before::Calculated, Before::Read, Before::OtherHoles, Before::OtherTeeth}) {
                SCOPED_TRACE(::testing::Message() << "style " << style << ", depth " << depth << ", before "
                                                  << static_cast<int>(before));
                SawData saw = squareBack();
                saw.ToothStyle = style;
                saw.GulletDepth += depth;
                saw.GulletBackRadius = 0.1;
                saw.Gullet1stRadius = 0.1;
                saw.Gullet2ndRadius = 0.4;
                saw.Gullet3rdRadius = 0.2;
                const ToothGeometry expected = firstMade(saw);
                ToothGeometry read{};
                std::thread([&] {
                    SawData other = saw;
                    ToothGeometry t{};
                    switch (before) {
                    case Before::Nothing:
                        break;
                    case Before::Calculated:
                        CalculateTooth(other, t);
                        break;
                    case Before::Read:
                        DesignedTooth(saw);
                        break;
                    case Before::OtherHoles:
                        other.HasSlots = kOn;
                        other.SlotSet[0].Style = SimpleSlot;
                        other.SlotSet[0].Number = 5;
                        DesignedTooth(other);
                        break;
                    case Before::OtherTeeth:
                        other.GulletDepth += 0.05;
                        DesignedTooth(other);
                        CalculateTooth(other, t);
                        break;
                    }
                    const SawData asked = saw;
                    read = DesignedTooth(saw);
                    EXPECT_EQ(saw, asked);
                }).join();
                EXPECT_TRUE(sameBytes(read, expected));
            }
    SawData none = squareBack();
    none.ToothStyle = ControlStyle;
    none.NumTeeth = 0;
    fakes.messages.shown.clear();
    for (int i = 0; i < 3; ++i)
        DesignedTooth(none);
    EXPECT_EQ(fakes.messages.shown.size(), 3u);
    LoopsActive = wasActive;
    Settings() = saved;
}
