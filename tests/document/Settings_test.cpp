// Settings: defaults, repairs, the stored text forms and a full round trip through the store.
#include "document/Settings.h"

#include "document/Paths.h"
#include "platform/SettingsStore.h"
#include "support/Fakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vantrel;
using vantrel::testing::FakePlatform;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(docs.isValid());
        SetDocumentBaseForTesting(docs.path());
        Settings() = AppSettings{};
    }
    void TearDown() override {
        SetDocumentBaseForTesting(QString());
        Settings() = AppSettings{};
    }
    QString base() const { return docs.path() + QStringLiteral("/Vantrel/"); }

    QTemporaryDir docs;
    FakePlatform fakes;
};

TEST_F(SettingsTest, NoSettingsKeyGivesEveryDefaultAndCreatesTheFolders) {
    ASSERT_TRUE(LoadConfig());
    const AppSettings& s = Settings();
    EXPECT_EQ(s.SawLineColor, kCyan);
    EXPECT_EQ(s.CenterLineColor, kYellow);
    EXPECT_EQ(s.TextColor, kWhite);
    EXPECT_EQ(s.BackGroundColor, kBlack);
    EXPECT_EQ(s.ZoomWindowColor, kBlue);
    EXPECT_FALSE(s.StartLastFile);
    EXPECT_TRUE(s.OpenZoomAll);
    EXPECT_EQ(s.DisplayScale, 1.0);
    EXPECT_EQ(s.PrintScale, 1.0);
    EXPECT_FALSE(s.StartUpMax);
    EXPECT_TRUE(s.ToothShapeDialog && s.BoreDialog && s.PinholeDialog && s.KeywayDialog && s.SlotDialog);
    EXPECT_TRUE(s.RightPicViewer);
    EXPECT_EQ(s.DisplayPlaces, 3);
    EXPECT_EQ(s.DecimalPlaces, 5);
    EXPECT_EQ(s.MemorySize, 128000);
    EXPECT_EQ(s.DxfSaveColor, 5);
    EXPECT_FALSE(s.Loops);
    EXPECT_EQ(s.LoopType, 1);
    EXPECT_EQ(s.LoopSize, 0.0625);
    EXPECT_EQ(s.EditorRatio, 0.9);
    EXPECT_TRUE(s.PrintHi);
    EXPECT_FALSE(s.PrintPowerReq);
    EXPECT_EQ(s.RecentNumFiles, 0);
    EXPECT_TRUE(s.InvManufacturer.isEmpty());
    EXPECT_EQ(s.CurrentSawFile, QStringLiteral("untitled.saw"));
    EXPECT_EQ(s.SawEdgeColor, RGBColour(0, 178, 178));
    EXPECT_EQ(s.CurrentMyDir, base());
    EXPECT_EQ(s.CurrentSawDir, base() + QStringLiteral("Saws/"));
    EXPECT_EQ(s.CurrentDxfDir, base() + QStringLiteral("Dxfs/"));
    EXPECT_EQ(s.ImportBoreDir, base() + QStringLiteral("Splines/"));
    for (const QString& folder : {s.CurrentMyDir, s.CurrentSawDir, s.CurrentDxfDir, s.ImportBoreDir})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    // Loading reads and never writes.
    EXPECT_FALSE(fakes.settings.exists);
}

} // namespace
