// Bore outlines by style, the imported outline that belongs to its document, and the choice of
// a DXF file to import.
#include "features/bore/Bore.h"

#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantrel {
namespace {

BoreData Bore(std::uint8_t style) {
    BoreData b;
    b.BoreStyle = style;
    return b;
}

// A stored imported outline: two lines, as a saw file restores it.
EntityList StoredOutline() {
    EntityList list = NewEntityList();
    AddEntity(list, MakeLine(-1, 0, 1, 0));
    AddEntity(list, MakeLine(1, 0, 0, 1));
    return list;
}

// A round bore is one circle; one of no diameter, or of a negative one a dialog answer keeps, is
// no circle at all (BoreNotDrawn names it).
TEST(Bore, RoundBoreIsOneCircle) {
    for (double diameter : {2.0, 0.001, 0.0, -0.001, -2.0}) {
        BoreData bore = Bore(RoundBore);
        bore.BoreDiameter = diameter;
        EntityList list, imported;
        GenerateBore(bore, list, true, imported);
        if (diameter <= 0) {
            EXPECT_EQ(EntityCount(list), 0) << diameter;
            continue;
        }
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
    EXPECT_EQ(list[0].Count, 40);

    BoreData involute = Bore(InvoluteSpline);
    involute.InvoluteFlag = 1;
    involute.InvoluteSize = 3;
    GenerateBore(involute, list, true, imported);
    EXPECT_EQ(list[0].Count, 108);
    EXPECT_DOUBLE_EQ(involute.MajorDiameter, 7.005);   // written back through the bore
    involute.InvoluteFlag = 0;
    GenerateBore(involute, list, true, imported);
    EXPECT_EQ(list[0].Count, 0);
}

// When the bore's file cannot be opened, the outline kept with the document is drawn.
TEST(Bore, ImportedBoreWithoutItsFileDrawsTheKeptOutline) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString cases[] = {QString(), folder + "/gone.dxf", folder};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        BoreData bore = Bore(ImportBore);
        SetBoreFilePath(bore, path);
        EntityList imported = StoredOutline();
        EntityList list;
        ReadImportedBore(bore, imported);
        GenerateBore(bore, list, true, imported);
        EXPECT_EQ(EntityCount(list), 2);
        EXPECT_EQ(list[1], MakeLine(1, 0, 0, 1));
        EXPECT_EQ(imported, StoredOutline());   // kept as it was
    }
    BoreData bore = Bore(ImportBore);
    SetBoreFilePath(bore, folder + "/gone.dxf");
    EntityList emptied = NewEntityList();   // a new saw: nothing kept
    EntityList list = StoredOutline();
    ReadImportedBore(bore, emptied);
    GenerateBore(bore, list, true, emptied);
    EXPECT_EQ(EntityCount(list), 0);
}

QString WriteDxf(const QTemporaryDir& dir, const char* name, const char* entities) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("0\r\nSECTION\r\n2\r\nENTITIES\r\n");
        f.write(entities);
        f.write("0\r\nENDSEC\r\n0\r\nEOF\r\n");
    }
    return path;
}

constexpr const char* kOneCircle = "0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n40\r\n1.5\r\n";
constexpr const char* kTwoLines =
    "0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"
    "0\r\nLINE\r\n10\r\n1\r\n20\r\n0\r\n11\r\n0\r\n21\r\n1\r\n";

TEST(Bore, ImportedBoreIsReadAndKeptWithItsDocument) {
    testing::FakePlatform fakes;
    QTemporaryDir dir;
    BoreData bore = Bore(ImportBore);
    SetBoreFilePath(bore, WriteDxf(dir, "hub.dxf", kOneCircle));
    EntityList document;   // the list kept with the saw (saved after its record)
    EntityList list;
    ReadImportedBore(bore, document);
    GenerateBore(bore, list, true, document);
    ASSERT_EQ(EntityCount(list), 1);
    EXPECT_EQ(KindOf(list[0]), EntityKind::Circle);
    EXPECT_EQ(list[0].Radius, 1.5);
    ASSERT_EQ(EntityCount(document), 1);
    EXPECT_EQ(document[0].Radius, 1.5);
    EXPECT_EQ(document[1], DrawEntity{});
    // Drawing it again reads no file: the outline is the one read.
    GenerateBore(bore, list, true, document);
    EXPECT_EQ(EntityCount(list), 1);
    EXPECT_EQ(fakes.reads.readsOf(BoreFilePath(bore)), 1);

    // An editor previews another file with a list of its own: the document's stays.
    BoreData edited = bore;
    SetBoreFilePath(edited, WriteDxf(dir, "other.dxf", kTwoLines));
    EntityList previewKept = document;
    EntityList preview;
    ReadImportedBore(edited, previewKept);
    GenerateBore(edited, preview, false, previewKept);
    EXPECT_EQ(EntityCount(preview), 2);
    EXPECT_EQ(EntityCount(previewKept), 2);
    EXPECT_EQ(EntityCount(document), 1);

    // Once the file is gone, the outline read before is drawn.
    ASSERT_TRUE(QFile::remove(BoreFilePath(bore)));
    ReadImportedBore(bore, document);
    GenerateBore(bore, list, true, document);
    ASSERT_EQ(EntityCount(list), 1);
    EXPECT_EQ(list[0].Radius, 1.5);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// A file that is there but holds no outline must not wipe the outline saved with the saw.
TEST(Bore, UnreadableFileKeepsTheSavedOutline) {
    QTemporaryDir dir;
    const char* contents[] = {"this is no drawing", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n"};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        testing::FakePlatform fakes;
        const QString path = dir.filePath("broken.dxf");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        BoreData bore = Bore(ImportBore);
        SetBoreFilePath(bore, path);
        EntityList kept = StoredOutline();
        EntityList list;
        ReadImportedBore(bore, kept);
        GenerateBore(bore, list, true, kept);
        EXPECT_EQ(kept, StoredOutline());
        EXPECT_EQ(EntityCount(list), 2);
        EXPECT_EQ(fakes.messages.shown.size(), 1u);   // the reader says what is wrong
    }
}

TEST(Bore, BoreFilePathLosesItsPadding) {
    BoreData bore;
    SetBoreFilePath(bore, "/home/saws/bores/hub 1.dxf");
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
    EXPECT_FALSE(CanOpenFile(QStringLiteral("/dev/zero")));
}

TEST(Bore, BrowseOffersDxfFilesFromTheImportFolder) {
    testing::FakePlatform fakes;
    Settings().ImportBoreDir = QStringLiteral("/home/saws/Vantrel/Splines/");
    fakes.files.answers.push_back(QStringLiteral("/home/saws/Vantrel/Splines/hub.dxf"));
    QString path = QStringLiteral("/old/place/previous.dxf");
    EXPECT_TRUE(BrowseBoreDxf(path));
    EXPECT_EQ(path, QStringLiteral("/home/saws/Vantrel/Splines/hub.dxf"));
    ASSERT_EQ(fakes.files.asked.size(), 1u);
    const FileChoice& asked = fakes.files.asked[0];
    EXPECT_EQ(asked.folder, QStringLiteral("/home/saws/Vantrel/Splines/"));
    EXPECT_EQ(asked.fileName, QStringLiteral("previous.dxf"));
    EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("DXF Files (*.dxf)")));
    EXPECT_EQ(fakes.clock.pauses, 1);
    EXPECT_EQ(Settings().ImportBoreDir, QStringLiteral("/home/saws/Vantrel/Splines/"));

    fakes.files.answers.push_back(std::nullopt);   // cancelled
    EXPECT_FALSE(BrowseBoreDxf(path));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = AppSettings{};
}

} // namespace
} // namespace vantrel
