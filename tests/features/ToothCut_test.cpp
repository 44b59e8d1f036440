// The rule of a tooth that can be cut: each reason, and the root of the teeth against the bore.
#include "features/ToothCut.h"

#include "document/SawFile.h"
#include "features/Bore.h"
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
#include <string>
#include <thread>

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
        {"a land so steep it passes under the gullet", RoundBack, [](SawData& s) { s.ClearanceAngle = 60; },
         kLandBelowGullet},
        {"a gullet wider than the pitch", SquareBack, [](SawData& s) { s.GulletRadius = 1; }, kGulletDoesNotFit},
        {"a seat higher than the tooth", SquareBack,
         [](SawData& s) {
             s.Seat = kOn;
             s.SeatHeight = 5;
             s.SeatWidth = 0.05;
         },
         kGulletDoesNotFit},
        {"a sound variable pitch", SquareBack, [](SawData& s) { VariablePitch(s, 4, {8, 10, 9, 9}); }, ""},
        {"a segment tooth pressed against the next", SquareBack,
         [](SawData& s) { VariablePitch(s, 4, {2, 16, 9, 9}); }, kSegmentDoesNotFit},
        {"a segment of no teeth", SquareBack, [](SawData& s) { VariablePitch(s, 0, {}); }, kSegmentDoesNotDivide},
        {"a segment that does not divide the teeth", SquareBack,
         [](SawData& s) { VariablePitch(s, 3, {8, 10, 9}); }, kSegmentDoesNotDivide},
        {"a segment of more teeth than one holds", SquareBack,
         [](SawData& s) { VariablePitch(s, 8, {9, 9, 9, 9, 9, 9, 9}); }, kSegmentDoesNotDivide},
    };
    for (const Case& c : cases) {
        SawData saw = Blade(c.style);
        c.change(saw);
        EXPECT_EQ(ToothCutFault(saw), QString::fromLatin1(c.fault)) << c.name;
        EXPECT_EQ(ToothCanBeCut(saw), *c.fault == 0) << c.name;
    }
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
