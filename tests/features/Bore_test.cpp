// Bore outlines by style, the imported outline that belongs to its document, and the choice of
// a DXF file to import.
#include "features/Bore.h"

#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantrel {
namespace {

// Builds a BoreData with only the style set. Every other field keeps its default, so each test
// fills in just the values its style reads.
BoreData Bore(std::uint8_t style) {
    BoreData b;
    b.BoreStyle = style;
    return b;
}

// A stored imported outline: two lines, as a saw file restores it.
EntityList StoredOutline() {
    // Starts from NewEntityList so the stored outline has the same shape that GenerateBore
    // produces. Its second line, from (1,0) to (0,1), is the entity the import test later expects
    // at index 1.
    EntityList list = NewEntityList();
    AddEntity(list, MakeLine(-1, 0, 1, 0));
    AddEntity(list, MakeLine(1, 0, 0, 1));
    return list;
}

TEST(Bore, RoundBoreIsOneCircle) {
    // A zero diameter still yields one circle, of radius 0, so a round bore never gives an empty
    // outline.
    for (double diameter : {2.0, 0.0}) {
        BoreData bore = Bore(RoundBore);
        bore.BoreDiameter = diameter;
        EntityList list, imported;
        GenerateBore(bore, list, true, imported);
        // Diameter 2 traces to a single circle at the origin with radius 1, held in slot 0 with
        // Count 1. Slot 1 stays a default DrawEntity.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].Count, 1);
        EXPECT_EQ(KindOf(list[0]), EntityKind::Circle);
        EXPECT_EQ(list[0].CenterX, 0);
        EXPECT_EQ(list[0].CenterY, 0);
        EXPECT_EQ(list[0].Radius, diameter / 2);
        EXPECT_EQ(list[1], DrawEntity{});
    }
}

TEST(Bore, StylesWithoutAnOutlineGiveAnEmptyList) {
    // Codes 0, OtherBore, 6 and 255 have no outline. The list starts filled with the stored
    // outline and must come back equal to NewEntityList, so GenerateBore resets the list rather
    // than leaving its old content.
    for (std::uint8_t style : {std::uint8_t{0}, std::uint8_t{OtherBore}, std::uint8_t{6},
                               std::uint8_t{255}}) {
        BoreData bore = Bore(style);
        bore.BoreDiameter = 3;
        EntityList list = StoredOutline();
        EntityList imported;
        GenerateBore(bore, list, true, imported);
        EXPECT_EQ(list, NewEntityList()) << int(style);
    }
}

TEST(Bore, SplineStylesUseTheirGenerators) {
    BoreData lobes = Bore(LobeSpline);
    lobes.MajorDiameter = 5;
    lobes.MinorDiameter = 4.5;
    lobes.LobeDiameter = 0.53;
    lobes.NumLobes = 20;
    EntityList list, imported;
    GenerateBore(lobes, list, false, imported);
    // Twenty lobes give a Count of 40, twice the lobe count.
    EXPECT_EQ(list[0].Count, 40);

    BoreData involute = Bore(InvoluteSpline);
    involute.InvoluteFlag = 1;
    involute.InvoluteSize = 3;
    GenerateBore(involute, list, true, imported);
    EXPECT_EQ(list[0].Count, 108);
    // MajorDiameter changes in the caller's BoreData, so GenerateBore receives the bore by
    // reference and can rewrite its sizes.
    EXPECT_DOUBLE_EQ(involute.MajorDiameter, 7.005);   // written back through the bore
    involute.InvoluteFlag = 0;
    // With the flag off, the same size gives Count 0, and the list left by the previous calls is
    // emptied.
    GenerateBore(involute, list, true, imported);
    EXPECT_EQ(list[0].Count, 0);
}

// When the bore's file cannot be opened, the outline kept with the document is drawn.
TEST(Bore, ImportedBoreWithoutItsFileDrawsTheKeptOutline) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Three paths that cannot be opened: an empty string, a missing file in an existing folder,
    // and the folder itself. Each one falls back to the kept outline.
    const QString cases[] = {QString(), folder + "/gone.dxf", folder};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        BoreData bore = Bore(ImportBore);
        SetBoreFilePath(bore, path);
        EntityList imported = StoredOutline();
        EntityList list;
        GenerateBore(bore, list, true, imported);
        EXPECT_EQ(EntityCount(list), 2);
        EXPECT_EQ(list[1], MakeLine(1, 0, 0, 1));
        EXPECT_EQ(imported, StoredOutline());   // kept as it was
    }
    BoreData bore = Bore(ImportBore);
    SetBoreFilePath(bore, folder + "/gone.dxf");
    // When the kept outline is empty too, the list ends with zero entities even though it started
    // with two.
    EntityList emptied = NewEntityList();   // a new saw: nothing kept
    EntityList list = StoredOutline();
    GenerateBore(bore, list, true, emptied);
    EXPECT_EQ(EntityCount(list), 0);
}

TEST(Bore, BoreFilePathLosesItsPadding) {
    BoreData bore;
    SetBoreFilePath(bore, "/home/saws/bores/hub 1.dxf");
    // The path is padded with spaces to a fixed 200-character field. BoreFilePath trims that
    // padding off again.
    EXPECT_EQ(bore.BoreFile.str().size(), 200u);
    EXPECT_EQ(bore.BoreFile.str().back(), ' ');
    EXPECT_EQ(BoreFilePath(bore), QStringLiteral("/home/saws/bores/hub 1.dxf"));
    EXPECT_TRUE(BoreFilePath(BoreData{}).isEmpty());   // never assigned: zero characters
}

TEST(Bore, OnlyRegularReadableFilesOpen) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bore.dxf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nEOF\n");
    f.close();
    EXPECT_TRUE(CanOpenFile(file));
    EXPECT_FALSE(CanOpenFile(dir.path()));
    EXPECT_FALSE(CanOpenFile(dir.filePath("missing.dxf")));
    EXPECT_FALSE(CanOpenFile(QString()));
    // /dev/zero can be read, yet it is refused, just as the folder is. Only the regular file that
    // was written passes.
    EXPECT_FALSE(CanOpenFile(QStringLiteral("/dev/zero")));
}

TEST(Bore, BrowseOffersDxfFilesFromTheImportFolder) {
    testing::FakePlatform fakes;
    Settings().ImportBoreDir = QStringLiteral("/home/saws/Vantrel/Splines/");
    fakes.files.answers.push_back(QStringLiteral("/home/saws/Vantrel/Splines/hub.dxf"));
    // The folder of this earlier path is ignored: the dialog opens in ImportBoreDir and offers
    // only the file name.
    QString path = QStringLiteral("/old/place/previous.dxf");
    EXPECT_TRUE(BrowseBoreDxf(path));
    EXPECT_EQ(path, QStringLiteral("/home/saws/Vantrel/Splines/hub.dxf"));
    ASSERT_EQ(fakes.files.asked.size(), 1u);
    const FileChoice& asked = fakes.files.asked[0];
    EXPECT_EQ(asked.folder, QStringLiteral("/home/saws/Vantrel/Splines/"));
    EXPECT_EQ(asked.fileName, QStringLiteral("previous.dxf"));
    EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("DXF Files (*.dxf)")));
    EXPECT_EQ(fakes.clock.pauses, 1);
    // Picking a file inside the import folder leaves the setting unchanged.
    EXPECT_EQ(Settings().ImportBoreDir, QStringLiteral("/home/saws/Vantrel/Splines/"));

    // A cancelled dialog returns false, empties the path and shows no message.
    fakes.files.answers.push_back(std::nullopt);   // cancelled
    EXPECT_FALSE(BrowseBoreDxf(path));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(fakes.messages.shown.empty());
    // Settings() is shared global state, so it is reset here to keep this test's folder out of
    // later tests.
    Settings() = AppSettings{};
}

} // namespace
} // namespace vantrel
