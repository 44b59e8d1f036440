// The rule of a tooth that can be cut: each reason, and the root of the teeth against the bore.
#include "features/teeth/ToothCut.h"

#include "ClearanceNamed.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/drawing/DrawingFit.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "geometry/TeethEntities.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

SawData Blade(ToothStyleCode style) {
    SawData s = testing::WorkedExampleSaw(style);
    s.HasTooth = kOn;
    s.GulletDepth = 0.6;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.35;
    s.Gullet3rdRadius = 0.2;
    s.GulletWidth = 0.6;
    return s;
}

void VariablePitch(SawData& s, int teethPerSegment, std::initializer_list<double> angles) {
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = static_cast<std::int16_t>(teethPerSegment);
    std::copy(angles.begin(), angles.end(), s.General.SegmentAngle.begin());
}

TEST(ToothCut, EachReasonInItsOwnWords) {
    testing::FakePlatform fakes;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        ToothStyleCode style;
        std::function<void(SawData&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"a sound Square Back", SquareBack, [](SawData&) {}, ""},
        {"a sound Triple Radius", TripleRadius, [](SawData&) {}, ""},
        {"no style", SquareBack, [](SawData& s) { s.ToothStyle = 0; }, "The tooth has no style"},
        {"a style beyond the six", SquareBack, [](SawData& s) { s.ToothStyle = 7; },
         "The tooth has no style"},
        {"a value that is no number", SquareBack, [&](SawData& s) { s.HookAngle = nan; },
         "A tooth value is not a number"},
        {"no diameter", SquareBack, [](SawData& s) { s.Diameter = 0; }, "Diameter must be greater than zero"},
        {"three teeth", SquareBack, [](SawData& s) { s.NumTeeth = 3; },
         "Number of teeth must be at least four"},
        {"2730 teeth", SquareBack,
         [](SawData& s) {
             s.NumTeeth = 2730;
             s.Diameter = 480;
             s.GulletRadius = 0.15;
             s.GulletDepth = 0.3;
         },
         ""},
        {"2731 teeth", SquareBack, [](SawData& s) { s.NumTeeth = 2731; }, "Only up to 2730 teeth allowed"},
        // A single gullet radius of 0 is not made good by the hidden radii of other styles.
        {"no gullet radius", SquareBack, [](SawData& s) { s.GulletRadius = 0; },
         "Gullet radius must be greater than zero"},
        {"Double Radius without its second radius", DoubleRadius, [](SawData& s) { s.Gullet2ndRadius = 0; },
         "Gullet radius must be greater than zero"},
        // The radius that made the gullet's sums overflow is named, not one the style leaves unused.
        {"Double Radius whose second radius overflows the gullet, its unused third larger still",
         DoubleRadius,
         [](SawData& s) {
             s.Gullet2ndRadius = 1e308;
             s.Gullet3rdRadius = std::numeric_limits<double>::max();
         },
         "The 2nd Gullet Radius of 1e+308 is too large: the gullet cannot be drawn"},
        {"Triple Radius without its third radius", TripleRadius, [](SawData& s) { s.Gullet3rdRadius = -0.1; },
         "Gullet radius must be greater than zero"},
        {"Flat Bottom without its first radius", FlatBottom, [](SawData& s) { s.Gullet1stRadius = 0; },
         "Gullet radius must be greater than zero"},
        {"hook and clearance leaving the tip no angle", SquareBack,
         [](SawData& s) {
             s.HookAngle = 50;
             s.ClearanceAngle = 40;
         },
         kNoTipAngle},
        {"a tip so sharp its face and land fold", SquareBack,
         [](SawData& s) {
             s.HookAngle = 40;
             s.ClearanceAngle = 49.8;
         },
         kTipFolds},
        {"a sharp tip that can still be cut", SquareBack,
         [](SawData& s) {
             s.HookAngle = 40;
             s.ClearanceAngle = 49;
         },
         ""},
        {"a land so steep it passes under the gullet", RoundBack, [](SawData& s) { s.ClearanceAngle = 60; },
         "The clearance land passes below the whole gullet: the clearance angle must be at most 29.130"},
        {"a gullet wider than the pitch", SquareBack, [](SawData& s) { s.GulletRadius = 1; },
         kGulletDoesNotFit},
        // Its back rises past the next tip and the corner with the land stands past the rim,
        // though nothing crosses.
        {"a back past the next tip, its corner past the rim", RoundBack,
         [](SawData& s) {
             s.Diameter = 3.09;
             s.NumTeeth = 29;
             s.HookAngle = 32.3;
             s.ClearanceAngle = 54.3;
             s.GulletRadius = 0.105;
             s.GulletDepth = 0.25;
             s.GulletBackAngle = 19.2;
         },
         kGulletDoesNotFit},
        {"a seat higher than the tooth", SquareBack,
         [](SawData& s) {
             s.Seat = kOn;
             s.SeatHeight = 5;
             s.SeatWidth = 0.05;
         },
         "The gullet is shallower than the seat: the gullet depth must be at least 4.716"},
        {"a sound variable pitch", SquareBack,
         [](SawData& s) {
             VariablePitch(s, 4, {8, 10, 9, 9});
         },
         ""},
        // The even tooth's land would pass below its gullet at this clearance; the segment's own,
        // deeper teeth hold.
        {"a variable pitch whose deeper teeth hold a land the even tooth could not", SquareBack,
         [](SawData& s) {
             s.NumTeeth = 24;
             s.ClearanceAngle = 30;
             VariablePitch(s, 4, {13.5, 16.5, 14.25, 15.75});
             s.General.VariableDepth = kOn;
             s.General.SegmentDepth = {1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2};
         },
         ""},
        {"a segment tooth pressed against the next", SquareBack,
         [](SawData& s) {
             VariablePitch(s, 4, {2, 16, 9, 9});
         },
         kSegmentDoesNotFit},
        {"a segment of no teeth", SquareBack, [](SawData& s) { VariablePitch(s, 0, {}); },
         kSegmentDoesNotDivide},
        {"a segment that does not divide the teeth", SquareBack,
         [](SawData& s) {
             VariablePitch(s, 3, {8, 10, 9});
         },
         kSegmentDoesNotDivide},
        {"a segment of more teeth than one holds", SquareBack,
         [](SawData& s) {
             VariablePitch(s, 8, {9, 9, 9, 9, 9, 9, 9});
         },
         kSegmentDoesNotDivide},
    };
    for (const Case& c : cases) {
        SawData saw = Blade(c.style);
        c.change(saw);
        EXPECT_EQ(ToothCutFault(saw).toStdString(), c.fault) << c.name;
        EXPECT_EQ(ToothCanBeCut(saw), *c.fault == 0) << c.name;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A 16 in blade of 36 teeth whose clearance land, at hook 25, clearance 25 and back angle 25,
// meets the back line below the end of the gullet: drawn as it stands, the back would run back
// down the gullet's tangent, a fold, and the land would pass under the gullet.
SawData FoldingBlade(ToothStyleCode style) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = style;
    s.Diameter = 16;
    s.NumTeeth = 36;
    s.HookAngle = 25;
    s.ClearanceAngle = 25;
    s.GulletBackAngle = 25;
    s.GulletRadius = 0.1875;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = style == TripleRadius ? 0.375 : 0.1875;
    s.Gullet3rdRadius = 0.1;
    s.GulletWidth = 0.3;
    s.GulletDepth = 0.375;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2;
    return s;
}

TEST(ToothCut, ALandPassingBelowTheGulletIsRefusedNamingTheSteepestClearance) {
    testing::FakePlatform fakes;
    const QString head =
        QString::fromLatin1(kLandBelowGullet) + QStringLiteral(": the clearance angle must be at most ");
    const double shownStep = std::pow(10.0, -Settings().DisplayPlaces);
    for (const ToothStyleCode style : {SquareBack, RoundBack, DoubleRadius, TripleRadius, FlatBottom}) {
        SCOPED_TRACE(style);
        for (const double depth : {0.1875, 0.25, 0.3125, 0.375, 0.4375}) {
            SawData saw = FoldingBlade(style);
            saw.GulletDepth = depth;
            EXPECT_TRUE(ToothCutFault(saw).startsWith(head))
                << depth << ": " << ToothCutFault(saw).toStdString();
        }
        SawData saw = FoldingBlade(style);
        const QString fault = ToothCutFault(saw);
        ASSERT_TRUE(fault.startsWith(head)) << fault.toStdString();
        // The steepest clearance named, as the box shows it, keeps the land on the gullet; the
        // next step shown does not.
        const double most = fault.mid(static_cast<int>(head.size())).toDouble();
        EXPECT_GT(most, 15);
        EXPECT_LT(most, 25);
        saw.ClearanceAngle = most;
        EXPECT_TRUE(ToothCanBeCut(saw)) << ToothCutFault(saw).toStdString();
        saw.ClearanceAngle = most + shownStep;
        EXPECT_EQ(ToothCutFault(saw), fault);
        // A deeper gullet or a flatter land meets the gullet.
        SawData deeper = FoldingBlade(style);
        deeper.GulletDepth = 0.5;
        EXPECT_TRUE(ToothCanBeCut(deeper)) << ToothCutFault(deeper).toStdString();
        SawData flatter = FoldingBlade(style);
        flatter.ClearanceAngle = 20;
        EXPECT_TRUE(ToothCanBeCut(flatter)) << ToothCutFault(flatter).toStdString();
    }
    // The nearest clearance is named: the coarse blade below, its teeth accepted again far steeper
    // too (from 95.662), is told the flatter limit close by.
    SawData coarse;
    coarse.HasTooth = kOn;
    coarse.ToothStyle = SquareBack;
    coarse.Diameter = 6;
    coarse.NumTeeth = 16;
    coarse.HookAngle = -10;
    coarse.ClearanceAngle = 40;
    coarse.GulletBackAngle = 40;
    coarse.GulletRadius = 0.3;
    EXPECT_EQ(ToothCutFault(coarse).toStdString(), (head + QStringLiteral("34.376")).toStdString());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Coarse pitches whose clearance land, too flat for the pitch, runs out of the tip circle before
// it meets the back: the heel would stand past the rim.
TEST(ToothCut, ALandLeavingTheTipCircleIsRefusedNamingTheLeastClearance) {
    testing::FakePlatform fakes;
    const QString head =
        QString::fromLatin1(kLandLeavesTipCircle) + QStringLiteral(": the clearance angle must be at least ");
    const double shownStep = std::pow(10.0, -Settings().DisplayPlaces);
    auto blade = [](ToothStyleCode style, double diameter, int teeth, double clearance) {
        SawData s;
        s.HasTooth = kOn;
        s.ToothStyle = style;
        s.Diameter = diameter;
        s.NumTeeth = static_cast<std::int16_t>(teeth);
        s.HookAngle = 15;
        s.ClearanceAngle = clearance;
        s.GulletBackAngle = 20;
        s.GulletRadius = 0.5;
        s.GulletDepth = 1.5;
        return s;
    };
    // `least`, where given: the clearance the rule must name.
    struct Case {
        const char* name;
        SawData saw;
        const char* least = nullptr;
    };
    // Tips 0.125 in inside the rim: between the clearance that keeps the heel inside the rim and
    // the one named, the heel would stand past the tips.
    SawData clearOfTheTips = blade(SquareBack, 14, 8, 8);
    clearOfTheTips.TipClearance = 0.25;
    // Its lines stay inside the tips (6.99999 in from the centre); the back radius's arc reaches
    // 7.0198.
    SawData roundedHeel = blade(RoundBack, 14, 8, 12.5);
    roundedHeel.GulletBackRadius = 1;
    SawData variable = blade(SquareBack, 14, 8, 20);
    variable.General.VariablePitch = kOn;
    variable.General.TeethPerSegment = 4;
    variable.General.SegmentAngle = {35, 55, 45, 45, 0, 0, 0};
    // A shallow two-radius gullet under a flat land: the steepest lands fall below the gullet,
    // so the clearances that keep the land inside lie between the two.
    SawData shallow;
    shallow.HasTooth = kOn;
    shallow.ToothStyle = DoubleRadius;
    shallow.Diameter = 20;
    shallow.NumTeeth = 40;
    shallow.ClearanceAngle = 2;
    shallow.Gullet1stRadius = 0.2;
    shallow.Gullet2ndRadius = 0.5;
    SawData shallowBacked = shallow;
    shallowBacked.GulletBackAngle = 20;
    const Case cases[] = {
        {"Square Back, 14 in, 8 teeth, clearance 8", blade(SquareBack, 14, 8, 8)},
        {"the same at clearance 4", blade(SquareBack, 14, 8, 4)},
        {"the same at clearance 12", blade(SquareBack, 14, 8, 12)},
        {"the same with a tip clearance", clearOfTheTips, "16.404"},
        {"Round Back, 14 in, 8 teeth, clearance 12.5, back radius 1", roundedHeel},
        {"Round Back, 36 in, 24 teeth, clearance 4", blade(RoundBack, 36, 24, 4)},
        {"a variable pitch whose widest space is too wide for its land", variable},
        {"Double Radius, 20 in, 40 teeth, gullet depth 0, back angle 0", shallow},
        {"the same at back angle 20", shallowBacked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = c.saw;
        const QString fault = ToothCutFault(saw);
        ASSERT_TRUE(fault.startsWith(head)) << fault.toStdString();
        // The least clearance named, as the box shows it, keeps the land inside; a step less does not.
        const QString named = fault.mid(static_cast<int>(head.size()));
        const double least = named.section(QLatin1Char(' '), 0, 0).toDouble();
        if (c.least) {
            EXPECT_EQ(named.section(QLatin1Char(' '), 0, 0).toStdString(), c.least);
        }
        EXPECT_GT(least, saw.ClearanceAngle);
        EXPECT_EQ(named.section(QLatin1Char(' '), 1), QStringLiteral("for this pitch"));
        saw.ClearanceAngle = least;
        EXPECT_TRUE(ToothCanBeCut(saw)) << ToothCutFault(saw).toStdString();
        saw.ClearanceAngle = least - shownStep;
        EXPECT_EQ(ToothCutFault(saw), fault);
    }
    // Named as the boxes show it: the blade with a tip clearance asked at three places, then at
    // four.
    const AppSettings saved = Settings();
    Settings().DisplayPlaces = 3;
    EXPECT_EQ(ToothCutFault(clearOfTheTips).toStdString(),
              (head + QStringLiteral("16.404 for this pitch")).toStdString());
    Settings().DisplayPlaces = 4;
    EXPECT_EQ(ToothCutFault(clearOfTheTips).toStdString(),
              (head + QStringLiteral("16.4032 for this pitch")).toStdString());
    Settings() = saved;
    // Finer pitches keep the same land inside.
    EXPECT_TRUE(ToothCanBeCut(blade(SquareBack, 14, 24, 8)))
        << ToothCutFault(blade(SquareBack, 14, 24, 8)).toStdString();
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Over blades of the land styles, coarse and fine, flat and steep: a clearance the land rules
// name as a limit is accepted when entered, and a display step short of it is not; one named as
// the nearest that mends the land alone is refused there for the reason told with it; and where
// they name none, no clearance is accepted.
TEST(ToothCut, EveryClearanceNamedIsTrue) {
    testing::FakePlatform fakes;
    std::vector<SawData> blades;
    for (const ToothStyleCode style : {SquareBack, DoubleRadius, FlatBottom})
        for (const double diameter : {6.0, 20.0})
            for (const int teeth : {4, 8, 16, 40})
                for (const double hook : {-10.0, 0.0, 30.0})
                    for (const double back : {0.0, 40.0})
                        for (const double depth : {0.0, 1.5})
                            for (const double clearance : {2.0, 40.0}) {
                                SawData& s = blades.emplace_back();
                                s.HasTooth = kOn;
                                s.ToothStyle = style;
                                s.Diameter = diameter;
                                s.NumTeeth = static_cast<std::int16_t>(teeth);
                                s.HookAngle = hook;
                                s.ClearanceAngle = clearance;
                                s.GulletBackAngle = back;
                                s.GulletDepth = depth;
                                s.GulletRadius = 0.3;
                                s.Gullet1stRadius = 0.2;
                                s.Gullet2ndRadius = 0.5;
                                s.GulletWidth = 0.6;
                            }
    int limits = 0, mendsTheLand = 0, none = 0;
    for (const SawData& saw : blades) {
        const QString fault = ToothCutFault(saw);
        SCOPED_TRACE(::testing::Message()
                     << "style " << saw.ToothStyle << ", " << saw.Diameter << " in, " << saw.NumTeeth
                     << " teeth, hook " << saw.HookAngle << ", back angle " << saw.GulletBackAngle
                     << ", depth " << saw.GulletDepth << ", clearance " << saw.ClearanceAngle << ": "
                     << fault.toStdString());
        switch (testing::ExpectClearanceNamedIsTrue(saw, fault)) {
        case testing::ClearanceNamed::Limit:
            ++limits;
            break;
        case testing::ClearanceNamed::MendsTheLand:
            ++mendsTheLand;
            break;
        case testing::ClearanceNamed::None:
            ++none;
            break;
        case testing::ClearanceNamed::NotALandFault:
            break;
        }
    }
    // The table reaches every kind of answer.
    EXPECT_GT(limits, 50);
    EXPECT_GT(mendsTheLand, 0);
    EXPECT_GT(none, 2);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A segment typed to five decimals misses its share of the blade (360 / 11 degrees) by a few
// millionths of a degree, and closes at every decimal place the drawing may keep.
TEST(ToothCut, AVariablePitchClosesAtEveryDecimalPlace) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = RoundBack;
    saw.Diameter = 40;
    saw.NumTeeth = 44;
    saw.HookAngle = 20;
    saw.ClearanceAngle = 10;
    saw.GulletBackAngle = 20;
    saw.Seat = kOn;
    saw.SeatWidth = 0.0625;
    saw.SeatHeight = 0.34;
    saw.GulletRadius = 0.5;
    saw.GulletDepth = 1.1875;
    saw.GulletBackRadius = 1;
    VariablePitch(saw, 4, {7.36364, 8.18182, 9.0, 8.18182});
    saw.General.VariableDepth = kOn;
    for (int places = 4; places <= 10; ++places) {
        SCOPED_TRACE(places);
        Settings().DecimalPlaces = static_cast<std::int16_t>(places);
        EXPECT_TRUE(ToothCanBeCut(saw)) << ToothCutFault(saw).toStdString();
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 3);
        EXPECT_TRUE(problems.empty()) << OutlineProblemText(problems).toStdString();
    }
    // A segment that misses its share by a hundredth of a degree would leave a step at its
    // joins: its angles are refused, naming the share they must add up to.
    SawData off = saw;
    off.General.SegmentAngle[3] += 0.01;
    for (int places : {5, 10}) {
        Settings().DecimalPlaces = static_cast<std::int16_t>(places);
        EXPECT_EQ(ToothCutFault(off),
                  QStringLiteral("The tooth angles of a variable pitch segment must add up to 32.727"))
            << places;
    }
    Settings() = saved;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The drawing holds MemorySize / 8 lines and arcs (16000 by default): a tooth of seven pieces
// fits it 2285 times, one of six 2666 times, below the 2730 a count can hold.
TEST(ToothCut, NoMoreTeethThanTheDrawingHolds) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    SawData triple;
    triple.HasTooth = kOn;
    triple.ToothStyle = TripleRadius;
    triple.Diameter = 300;
    triple.NumTeeth = 2300;
    triple.HookAngle = 10;
    triple.ClearanceAngle = 10;
    triple.GulletBackAngle = 20;
    triple.Gullet1stRadius = 0.03;
    triple.Gullet2ndRadius = 0.375;
    triple.Gullet3rdRadius = 0.1;
    triple.GulletWidth = 0.2;
    triple.GulletDepth = 0.2;
    triple.GulletBackRadius = 0.1; // face, three arcs, back, back radius and land
    SawData seated;
    seated.HasTooth = kOn;
    seated.ToothStyle = RoundBack;
    seated.Diameter = 200;
    seated.NumTeeth = 2667;
    seated.HookAngle = 15;
    seated.ClearanceAngle = 15;
    seated.GulletBackAngle = 20;
    seated.GulletRadius = 0.05;
    seated.GulletDepth = 0.1;
    seated.Seat = kOn; // face, seat, face below it, gullet, back and land
    seated.SeatWidth = 0.01;
    seated.SeatHeight = 0.03;
    const struct {
        const char* name;
        SawData saw;
        int most;
        const char* fault;
    } cases[] = {
        {"Triple Radius, 300 in, 2300 teeth", triple, 2285,
         "Only up to 2285 teeth allowed: each Triple Radius tooth is drawn with 7 lines and arcs, and the "
         "drawing holds 16000 (Options, File Size)"},
        {"Round Back with a seat, 200 in, 2667 teeth", seated, 2666,
         "Only up to 2666 teeth allowed: each Round Back tooth is drawn with 6 lines and arcs, and the "
         "drawing holds 16000 (Options, File Size)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = c.saw;
        EXPECT_EQ(MostTeethDrawn(saw), c.most);
        EXPECT_EQ(ToothCutFault(saw), QString::fromLatin1(c.fault));
        saw.NumTeeth = static_cast<std::int16_t>(c.most);
        EXPECT_TRUE(ToothCanBeCut(saw)) << ToothCutFault(saw).toStdString();
        // A larger drawing holds them all.
        Settings().MemorySize = 256000;
        EXPECT_EQ(MostTeethDrawn(c.saw), kMaxOutlineTeeth);
        EXPECT_TRUE(ToothCanBeCut(c.saw)) << ToothCutFault(c.saw).toStdString();
        Settings() = saved;
    }
    // Before the gullet is known, the pieces the style always draws: a Triple Radius tooth at
    // least six, two more with a seat; a Square Back tooth four, 2730 at the default capacity.
    SawData sized;
    sized.ToothStyle = TripleRadius;
    sized.Diameter = 300;
    EXPECT_EQ(MostTeethDrawn(sized), 2666);
    sized.Seat = kOn;
    EXPECT_EQ(MostTeethDrawn(sized), 2000);
    sized.ToothStyle = SquareBack;
    sized.Seat = kOff;
    EXPECT_EQ(MostTeethDrawn(sized), kMaxOutlineTeeth);
    Settings() = saved;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Outlines that do not close for a cause other than the gullet's room get the cause named: a
// gullet typed shallower than the seat, whose arc the design can only lift to start at the seat's
// end, and tip loops too large for the teeth.
TEST(ToothCut, TheRealCauseOfAnOpenOutlineIsNamed) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    SawData seated;
    seated.HasTooth = kOn;
    seated.ToothStyle = SquareBack;
    seated.Diameter = 12;
    seated.NumTeeth = 80;
    seated.HookAngle = -5;
    seated.ClearanceAngle = 10;
    seated.GulletBackAngle = 20;
    seated.Seat = kOn;
    seated.SeatWidth = 0.04;
    seated.SeatHeight = 0.2;
    seated.GulletRadius = 0.0625;
    seated.GulletDepth = 0.1875;
    const QString shallow = QString::fromLatin1(kGulletShallowerThanSeat) +
                            QStringLiteral(": the gullet depth must be at least ");
    const QString fault = ToothCutFault(seated);
    ASSERT_TRUE(fault.startsWith(shallow)) << fault.toStdString();
    const double least = fault.mid(static_cast<int>(shallow.size())).toDouble();
    // The seat's end: the seat height down the face, then the seat's width across it.
    const double turn = 5 * std::numbers::pi / 180;
    EXPECT_GT(least, seated.SeatHeight * std::cos(turn) - seated.SeatWidth * std::sin(turn));
    seated.GulletDepth = least;
    EXPECT_TRUE(ToothCanBeCut(seated)) << ToothCutFault(seated).toStdString();

    // Round tip loops of an inch on a 20 in blade of 80 teeth run into the next tooth.
    SawData looped = Blade(SquareBack);
    looped.NumTeeth = 80;
    looped.GulletRadius = 0.1;
    looped.GulletDepth = 0.25;
    Settings().Loops = true;
    Settings().LoopType = 2;
    Settings().LoopSize = 1;
    EXPECT_EQ(ToothCutFault(looped),
              QString::fromLatin1(kTipLoopsRunIntoTeeth) + QStringLiteral(": loop size 1.000"));
    Settings().LoopSize = 0.0625;
    EXPECT_TRUE(ToothCanBeCut(looped)) << ToothCutFault(looped).toStdString();
    Settings() = saved;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The rule's verdict on a saw as a thread that has asked about no other saw gives it: nothing
// remembered from an earlier question can stand in for it.
QString FreshFault(const SawData& saw) {
    QString fault;
    std::thread([&] { fault = ToothCutFault(saw); }).join();
    return fault;
}

// The outline's verdict is remembered for the values it was made for: a saw that differs from
// the one asked before only in a value the teeth are drawn from gets a verdict of its own.
TEST(ToothCut, ARememberedVerdictBelongsToTheSameValuesOnly) {
    testing::FakePlatform fakes;
    SawData sound = Blade(SquareBack);
    VariablePitch(sound, 4, {8, 10, 9, 9});
    sound.General.VariableDepth = kOn;
    sound.General.SegmentDepth = {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6};
    struct Case {
        const char* name;
        std::function<void(SawData&)> change;
    };
    const Case cases[] = {
        // The third tooth's gullet reaches 5 in down, across its neighbours' gullets.
        {"one segment depth", [](SawData& s) { s.General.SegmentDepth[2] = 5; }},
        {"one segment angle", [](SawData& s) { s.General.SegmentAngle = {2, 16, 9, 9, 0, 0, 0}; }},
    };
    const std::string soundFault = FreshFault(sound).toStdString();
    EXPECT_EQ(soundFault, "");
    for (const Case& c : cases) {
        SawData other = sound;
        c.change(other);
        const std::string otherFault = FreshFault(other).toStdString();
        ASSERT_NE(otherFault, soundFault) << c.name;
        EXPECT_EQ(ToothCutFault(sound).toStdString(), soundFault) << c.name;
        EXPECT_EQ(ToothCutFault(other).toStdString(), otherFault) << c.name;
        EXPECT_EQ(ToothCutFault(sound).toStdString(), soundFault) << c.name;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(ToothCut, TheRootOfTheTeethStandsOutsideTheBore) {
    testing::FakePlatform fakes;
    SawData saw = Blade(SquareBack); // a 20 in blade, gullets 0.6 deep
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = RoundBore;
    saw.Bore.BoreDiameter = 2;
    EXPECT_TRUE(ToothCanBeCut(saw));
    EXPECT_NEAR(BoreReach(saw), 1, 1e-12);

    // A 0.5 in blade in a 1 in bore.
    SawData small = saw;
    small.Diameter = 0.5;
    small.NumTeeth = 4;
    small.GulletRadius = 0.03;
    small.GulletDepth = 0.05;
    small.ClearanceAngle = 40; // steep enough for the lands of four teeth to stay inside their tips
    small.Bore.BoreDiameter = 1;
    EXPECT_EQ(ToothCutFault(small), QStringLiteral("The teeth must stand outside the bore"));
    // Without its bore the same blade can be cut.
    small.HasBore = kOff;
    EXPECT_TRUE(ToothCanBeCut(small));

    // Keyways reach past the bore: a bore just inside the root with keyways cut past it.
    SawData keyed = saw;
    keyed.Bore.BoreDiameter = 17;
    EXPECT_TRUE(ToothCanBeCut(keyed));
    keyed.HasKeyways = kOn;
    keyed.KeywaySet[0].Sets = 1;
    keyed.KeywaySet[0].Number = 2;
    keyed.KeywaySet[0].Width = 1;
    keyed.KeywaySet[0].Depth = 1;
    // Each keyway's far corners lie 8.5 + 1 = 9.5 out and 0.5 to the side: hypot(9.5, 0.5) =
    // 9.51315 from the centre, which the drawing's five places bring to 9.51314.
    EXPECT_NEAR(BoreReach(keyed), std::hypot(9.5, 0.5), 1e-5);
    EXPECT_EQ(ToothCutFault(keyed), QStringLiteral("The teeth must stand outside the bore"));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// An imported bore reaches as far as the outline the saw holds, which was read when its file was
// chosen or the saw opened: the rule reads no file, even when the file now holds another outline.
TEST(ToothCut, AnImportedBoreReachesAsItsOutlineInMemory) {
    testing::FakePlatform fakes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hub.dxf"));
    QFile dxf(path);
    ASSERT_TRUE(dxf.open(QIODevice::WriteOnly));
    dxf.write("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n9.8\n0\nENDSEC\n0\nEOF\n");
    dxf.close();
    SawData saw = Blade(SquareBack); // a 20 in blade, its root inside 9.5 in
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = ImportBore;
    SetBoreFilePath(saw.Bore, path);
    const EntityList kept = ImportBoreEntities;
    ImportBoreEntities = NewEntityList();
    AddEntity(ImportBoreEntities, MakeCircle(0.5, 0, 1.25));
    EXPECT_NEAR(BoreReach(saw), 1.75, 1e-12);
    EXPECT_TRUE(ToothCanBeCut(saw));
    EXPECT_EQ(fakes.reads.readsOf(path), 0);
    ImportBoreEntities = kept;
}

} // namespace
} // namespace vantrel
