// The saws of the report on slots of fine pitch, holes the blade never gets, holes that clash,
// keyways rounded across their width, teeth in separate pieces and an export refused without a
// reason: each exported through the program's own export and read back by the independent
// outline reader. What the program draws of them can be cut; what it cannot draw it says.
#include "OutlineReadBack.h"
#include "document/DxfReader.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/opening/FileValues.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vantrel {
namespace {

using testing::OutlineFile;
using testing::OutlineReadBack;
using testing::ReadOutlinesBack;

SawData WorkedBlade(ToothStyleCode style, double diameter, int teeth) {
    SawData s = testing::WorkedExampleSaw(style);
    s.HasTooth = kOn;
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.GulletDepth = 0.6;
    return s;
}

SawData FinePitchSlotted() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 24;
    s.NumTeeth = 360;
    s.HookAngle = 15;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.03125;
    s.GulletDepth = 0.09375;
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 1;
    set.HoleDiameter = 0.25;
    set.Width = 0.0625;
    set.TotalLength = 1.5;
    set.StartAngle = 90;
    return s;
}

SawData InsideSlotsOffTheBlade() {
    SawData s = WorkedBlade(SquareBack, 20, 40);
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Sets = 1;
    set.Style = InsideSlot;
    set.Number = 4;
    set.HoleDiameter = 0.375;
    set.Width = 0.125;
    set.FaceLength = 1;
    set.BoltCircle = 26;
    return s;
}

SawData PinholesInTheBore() {
    SawData s = WorkedBlade(RoundBack, 24, 40);
    s.HasBore = kOn;
    s.Bore = BoreData{RoundBore, 4};
    s.HasPinholes = kOn;
    s.PinholeSet[0] = {1, 4, 0.5, 3, 0, {}};
    return s;
}

SawData OverlappingLobes() {
    SawData s = WorkedBlade(SquareBack, 20, 40);
    s.HasBore = kOn;
    s.Bore.BoreStyle = LobeSpline;
    s.Bore.MajorDiameter = 5;
    s.Bore.MinorDiameter = 4.46;
    s.Bore.LobeDiameter = 0.54;
    s.Bore.NumLobes = 34;
    return s;
}

SawData OverlappingPinholes() {
    SawData s = WorkedBlade(SquareBack, 20, 40);
    s.HasPinholes = kOn;
    s.PinholeSet[0] = {1, 12, 1, 3, 0, {}};
    return s;
}

SawData MoreSlotsThanTeeth() {
    SawData s = WorkedBlade(SquareBack, 14, 8);
    s.ClearanceAngle = 25; // a land that stays inside the tip circle at this coarse pitch
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 12;
    set.HoleDiameter = 0.375;
    set.Width = 0.125;
    set.TotalLength = 1.5;
    return s;
}

SawData KeywayRoundedAcross() {
    SawData s = WorkedBlade(SquareBack, 20, 40);
    s.HasBore = kOn;
    s.Bore = BoreData{RoundBore, 2};
    s.HasKeyways = kOn;
    s.KeywaySet[0].Sets = 1;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.5;
    s.KeywaySet[0].Depth = 0.25;
    s.KeywaySet[0].FilletRadius = 0.25;
    return s;
}

SawData ShortSimpleSlots() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 2.94297;
    s.NumTeeth = 18;
    s.HookAngle = 13.7226;
    s.ClearanceAngle = 21.463;
    s.GulletBackAngle = 19.4126;
    s.TipClearance = 0.0197551;
    s.GulletRadius = 0.0703123;
    s.GulletDepth = 0.0878642;
    s.HasSlots = kOn;
    SlotSet& set = s.SlotSet[0];
    set.Sets = 1;
    set.Style = SimpleSlot;
    set.Number = 8;
    set.HoleDiameter = 0.51792;
    set.TotalLength = 0.43555;
    set.Width = 0.1539;
    set.HookAngle = 11.47806;
    set.StartAngle = 20;
    return s;
}

struct Reported {
    const char* name;
    std::function<SawData()> saw;
    bool allDrawn; // false: the opening names what is not drawn, and the file leaves it out
};

class ReportedSawsExport : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    QTemporaryDir dir;
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }

    // Writes `saw` as `name`.dxf in the test's folder, which must ask no question, and adds the
    // file to those read back.
    void WriteWithNoQuestion(SawData saw, const QString& name, std::vector<OutlineFile>& files) {
        fakes.messages.shown.clear();
        const QString path = QDir(dir.path()).filePath(name + QStringLiteral(".dxf"));
        ASSERT_TRUE(ExportSawToDxf(saw, path));
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.lastText().toStdString();
        files.push_back({path});
    }

    // The files read back have no open end, no piece of no length and no crossing.
    static void ExpectReadBackClean(const std::vector<OutlineFile>& files) {
        const OutlineReadBack back = ReadOutlinesBack(files);
        if (!back.available)
            GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(back.exitCode, 0) << back.output.toStdString();
    }
};

// Each is written with no question, and the file read back has no open end, no piece of no
// length and no crossing.
TEST_F(ReportedSawsExport, WhatIsDrawnIsWrittenAndCanBeCut) {
    const Reported cases[] = {
        {"slots on 360 teeth", FinePitchSlotted, true},
        {"Inside slots on a bolt circle of 26", InsideSlotsOffTheBlade, false},
        {"pinholes inside the bore", PinholesInTheBore, false},
        {"lobes that overlap", OverlappingLobes, false},
        {"pinholes that overlap", OverlappingPinholes, false},
        {"more slots than teeth", MoreSlotsThanTeeth, false},
        {"keyways filleted across their width", KeywayRoundedAcross, true},
        {"Simple slots shorter than their holes", ShortSimpleSlots, false},
    };
    std::vector<OutlineFile> files;
    for (const Reported& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = c.saw();
        EXPECT_EQ(NotDrawnReasons(saw).isEmpty(), c.allDrawn)
            << NotDrawnReasons(saw).join('\n').toStdString();
        WriteWithNoQuestion(saw, QString::fromLatin1(c.name), files);
    }
    ExpectReadBackClean(files);
}

// The saw files of the pairs the windows took and the export refused (an Outside slot's hole in
// the next gullet, a Quiet cut through the back of a tooth, a keyway across the teeth of a
// variable pitch, a lobe spline whose lobes miss its minor circle, Outside slots out in the
// gullets of a five-tooth blade): each opens, its values held as the windows hold them, naming
// what it leaves out and nothing more to cut, and is written with no question; the file read back
// has no open end, no piece of no length and no crossing.
TEST_F(ReportedSawsExport, SawFilesOfPairsOnceTakenOpenNamingWhatIsLeftOutAndExportClean) {
    std::vector<OutlineFile> files;
    for (const char* name : {"outside-slots-cross-teeth-4.2in-8T.saw", "quiet-slots-cross-teeth-13in-15T.saw",
                             "keyway-cross-vp-teeth-20.8in-16T.saw", "lobe-bore-20-lobes-major6.556-24in.saw",
                             "outside-slots-loose-ends-5.7in-5T.saw"}) {
        SCOPED_TRACE(name);
        const SawFileRead read =
            ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(name));
        ASSERT_EQ(read.Outcome, SawFileOutcome::Opened);
        SawData saw = read.Saw;
        HoldFileValues(saw);
        EXPECT_FALSE(NotDrawnReasons(saw).isEmpty()) << "names what it leaves out";
        EXPECT_EQ(OpeningOutlineFault(saw), QString());
        WriteWithNoQuestion(saw, QString::fromLatin1(name), files);
    }
    ExpectReadBackClean(files);
}

// Teeth of a one-tooth segment at 0 degrees are refused with the reason, and nothing is written.
TEST_F(ReportedSawsExport, TeethInSeparatePiecesAreRefusedWithTheReason) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 1.7286;
    saw.NumTeeth = 4;
    saw.HookAngle = 29.472;
    saw.ClearanceAngle = 60;
    saw.TipClearance = 0.2;
    saw.GulletRadius = 0.1;
    saw.GulletDepth = 0.5;
    saw.GulletBackAngle = 37.859;
    saw.GulletBackRadius = 0.024;
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 1;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("one-tooth-segments.dxf"));
    EXPECT_FALSE(ExportSawToDxf(saw, path));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages.lastText(),
        QStringLiteral("Unable to save saw to dxf file\n\nThe teeth are not drawn: The tooth angles of a "
                       "variable pitch segment must add up to 90.000"));
}

} // namespace
} // namespace vantrel
