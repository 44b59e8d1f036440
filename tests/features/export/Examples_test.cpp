// The example saws of examples/: the files checked in are exactly what the program's own code
// writes today, each opens with the current reader, and each draws a closed outline.
#include "ExampleSaws.h"
#include "features/ExportedOutline.h"

#include "OutlineReadBack.h"
#include "document/DxfTestSupport.h"
#include "document/DxfWriter.h"
#include "document/EntityList.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/OutlineCheck.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/ClippedTeeth.h"
#include "geometry/TeethEntities.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace vantrel;

namespace {

using vantrel::testing::ReadAll;

class ExamplesTest : public ::testing::Test {
protected:
    vantrel::testing::FakePlatform fakes;
    AppSettings saved = Settings();
    QTemporaryDir dir;
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

TEST_F(ExamplesTest, CheckedInFilesAreWhatTheGeneratorWrites) {
    ASSERT_TRUE(WriteExampleSaws(dir.path()));
    EXPECT_TRUE(fakes.messages.shown.empty());
    const QDir checkedIn(QStringLiteral(VANTREL_EXAMPLES));
    std::set<QString> expected;
    for (const ExampleSaw& e : ExampleSaws()) {
        SCOPED_TRACE(e.fileName.toStdString());
        expected.insert(e.fileName);
        const QByteArray made = ReadAll(QDir(dir.path()).filePath(e.fileName));
        ASSERT_FALSE(made.isEmpty());
        EXPECT_TRUE(ReadAll(checkedIn.filePath(e.fileName)) == made)
            << "examples/" << e.fileName.toStdString()
            << " is out of date: run make_examples examples/ from the build and check the files in";
    }
    // No saw file lies in the folder that the generator does not make.
    for (const QString& name : checkedIn.entryList({QStringLiteral("*.saw")}, QDir::Files))
        EXPECT_TRUE(expected.count(name) == 1) << name.toStdString() << " is not made by the generator";
}

TEST_F(ExamplesTest, EveryExampleOpensAndDrawsAClosedToothOutline) {
    std::set<int> styles;
    bool variablePitch = false, everyHole = false;
    for (const ExampleSaw& e : ExampleSaws()) {
        SCOPED_TRACE(e.fileName.toStdString());
        const QString path = QDir(QStringLiteral(VANTREL_EXAMPLES)).filePath(e.fileName);
        SawData read;
        EntityList bore = NewEntityList();
        ASSERT_EQ(OpenSawFile(read, path, bore), SawFileOutcome::Opened);
        EXPECT_TRUE(fakes.messages.shown.empty());
        SawData expected = e.saw;
        expected.General.SaveMarker = 2;
        EXPECT_TRUE(read == expected);

        // Drawn again, the saw keeps every value: the file holds a finished design.
        SawData drawn = read;
        EntityList teeth;
        GenerateTeeth(drawn, teeth, true);
        EXPECT_TRUE(drawn == read);
        ASSERT_GT(EntityCount(teeth), 0);
        EXPECT_EQ(vantrel::testing::LooseEnd(teeth, 5e-5), "");
        styles.insert(read.ToothStyle);
        variablePitch = variablePitch || isOn(read.General.VariablePitch);
        everyHole = everyHole || (isOn(read.HasBore) && isOn(read.HasKeyways) && isOn(read.HasPinholes) &&
                                  isOn(read.HasSlots));
    }
    EXPECT_EQ(styles, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(variablePitch);
    EXPECT_TRUE(everyHole);
}

} // namespace

using vantrel::testing::OutlineFile;
using vantrel::testing::OutlineReadBack;
using vantrel::testing::ReadOutlinesBack;

// Each example exports without a question, its outline passes the program's own check, and
// the file read back by ezdxf shows every end meeting one other: a Quiet slot is one cut, its
// mouth on the gullet and its tail in the plate.
TEST_F(ExamplesTest, EveryExampleExportsAClosedOutline) {
    std::vector<OutlineFile> files;
    for (const ExampleSaw& e : ExampleSaws()) {
        SCOPED_TRACE(e.fileName.toStdString());
        EXPECT_EQ(vantrel::testing::ExportedOutlineFault(e.saw, 32), "");
        SawData saw = e.saw;
        const QString path = QDir(dir.path()).filePath(e.fileName + QStringLiteral(".dxf"));
        ASSERT_TRUE(ExportSawToDxf(saw, path));
        EXPECT_TRUE(fakes.messages.shown.empty());
        int quiet = 0;
        for (int i = 0; i < e.saw.SlotSet[0].Sets; ++i)
            if (isOn(e.saw.HasSlots) && e.saw.SlotSet[static_cast<std::size_t>(i)].Style == QuietSlot)
                quiet += e.saw.SlotSet[static_cast<std::size_t>(i)].Number;
        files.push_back({path, QStringLiteral("loose=%1,onto=%1,shared=0,zero=0").arg(quiet)});
    }
    const OutlineReadBack back = ReadOutlinesBack(files);
    if (!back.available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(back.exitCode, 0) << back.output.toStdString();
}

namespace {

// Blades of the kinds the tooth rule now refuses, each at the limit its refusal names and as the
// generator alone draws it (what was written before the rule refused it).
SawData FoldingRoundBack() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = 16;
    s.NumTeeth = 36;
    s.HookAngle = 25;
    s.ClearanceAngle = 25;
    s.GulletBackAngle = 25;
    s.GulletRadius = 0.1875;
    s.GulletDepth = 0.375;
    return s;
}

SawData HeeledSquareBack() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 14;
    s.NumTeeth = 8;
    s.HookAngle = 15;
    s.ClearanceAngle = 8;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.5;
    s.GulletDepth = 1.5;
    return s;
}

} // namespace

// The independent reader sees what the tooth rule refuses: the back folded down each gullet and
// the heel of each tooth past the rim, in the teeth as the generator alone draws them; at the
// limits the refusals name, the same blades export clean.
TEST_F(ExamplesTest, TheReaderSeesFoldsAndHeelsThatTheToothRuleRefuses) {
    const struct {
        const char* name;
        SawData saw;
        double limit; // the clearance angle the refusal names
        const char* raw;
    } blades[] = {
        {"fold", FoldingRoundBack(), 21.454, "loose=0,shared=0,zero=0,cross=0,fold=36,past=0"},
        {"heel", HeeledSquareBack(), 16.507, "loose=0,shared=0,zero=0,cross=0,fold=0,past=16"},
    };
    std::vector<OutlineFile> files;
    for (const auto& b : blades) {
        SCOPED_TRACE(b.name);
        const QString name = QString::fromLatin1(b.name);
        SawData raw = b.saw;
        EntityList teeth;
        GenerateTeeth(raw, teeth, true);
        const QString rawPath = QDir(dir.path()).filePath(name + QStringLiteral("-raw.dxf"));
        ASSERT_TRUE(WriteDxfFile(teeth, rawPath));
        files.push_back({rawPath, QString::fromLatin1(b.raw), b.saw.Diameter / 2});

        SawData refused = b.saw;
        EXPECT_FALSE(ExportSawToDxf(refused, QDir(dir.path()).filePath(QStringLiteral("refused.dxf"))));
        SawData atLimit = b.saw;
        atLimit.ClearanceAngle = b.limit;
        const QString path = QDir(dir.path()).filePath(name + QStringLiteral("-limit.dxf"));
        ASSERT_TRUE(ExportSawToDxf(atLimit, path));
        files.push_back({path, QStringLiteral("loose=0,onto=0,shared=0,zero=0,cross=0,fold=0,past=0"),
                         b.saw.Diameter / 2});
        fakes.messages.shown.clear();
    }
    const OutlineReadBack back = ReadOutlinesBack(files);
    if (!back.available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(back.exitCode, 0) << back.output.toStdString();
}
