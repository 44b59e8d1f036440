// The whole-saw export: which features are joined in which order, the header values, and an
// export that never writes a partial saw.
#include "features/export/SawExport.h"

#include "document/DxfReader.h"
#include "document/DxfWriter.h"

#include "document/DxfTestSupport.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

enum Feature { Teeth = 1, Pinholes, Keyways, Bore, Slots };

// Generators that record their calls and build `size` lines each, marked with the feature in
// X1 so the order of the joined list can be read back.
struct FakeGenerators {
    std::vector<int> calls;
    int size = 1;
    int failing = 0; // the feature whose generator fails

    SawExportGenerators generators() {
        SawExportGenerators g;
        auto make = [this](Feature f) {
            return [this, f](SawData& saw, EntityList& list) {
                calls.push_back(f);
                saw.ToothFaceLength += static_cast<int>(f); // generators store derived values into the saw
                list = NewEntityList();
                for (int i = 0; i < size; ++i)
                    AddEntity(list, MakeLine(f, i, f, i + 1));
                return f != failing;
            };
        };
        g.Teeth = make(Teeth);
        g.Pinholes = make(Pinholes);
        g.Keyways = make(Keyways);
        g.Bore = make(Bore);
        g.Slots = make(Slots);
        return g;
    }
};

// Every feature, each one the drawing takes: a tooth that can be cut, keyways narrower than
// their bore.
SawData FullSaw() {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 40;
    saw.ClearanceAngle = 10; // a land that stays inside the tip circle
    saw.GulletRadius = 0.2;
    saw.HasPinholes = kOn;
    saw.HasKeyways = kOn;
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = RoundBore;
    saw.Bore.BoreDiameter = 2;
    saw.KeywaySet[0].Sets = 1;
    saw.KeywaySet[0].Number = 2;
    saw.KeywaySet[0].Width = 0.25;
    saw.KeywaySet[0].Depth = 0.1;
    saw.HasSlots = kOn;
    return saw;
}

std::vector<int> FeaturesOf(const EntityList& list) {
    std::vector<int> features;
    ForEachEntity(list, [&](const DrawEntity& e) { features.push_back(static_cast<int>(e.X1)); });
    return features;
}

} // namespace

TEST(SawExport, JoinsTheFeaturesInOrder) {
    const struct {
        const char* name;
        void (*change)(SawData&);
        std::vector<int> joined;
        bool involuteMessage;
    } cases[] = {
        {"every feature on a round bore", [](SawData&) {}, {Teeth, Pinholes, Keyways, Slots}, false},
        {"keyways on another bore: neither",
         [](SawData& s) { s.Bore.BoreStyle = LobeSpline; },
         {Teeth, Pinholes, Slots},
         false},
        {"a bore without keyways",
         [](SawData& s) {
             s.HasKeyways = kOff;
             s.Bore.BoreStyle = ImportBore;
         },
         {Teeth, Pinholes, Bore, Slots},
         false},
        {"an involute spline is left out",
         [](SawData& s) {
             s.HasKeyways = kOff;
             s.Bore.BoreStyle = InvoluteSpline;
         },
         {Teeth, Pinholes, Slots},
         true},
        {"a variable pitch saw without its slots",
         [](SawData& s) {
             s.General.VariablePitch = kOn;
             s.General.TeethPerSegment = 4;
             s.General.SegmentAngle = {8.1, 9.9, 9, 9, 0, 0, 0};
         },
         {Teeth, Pinholes, Keyways},
         false},
        {"teeth only",
         [](SawData& s) { s.HasPinholes = s.HasKeyways = s.HasBore = s.HasSlots = kOff; },
         {Teeth},
         false},
        {"slots hang from drawn teeth: none with tooth values kept unflagged",
         [](SawData& s) { s.HasTooth = kOff; },
         {Pinholes, Keyways},
         false},
        {"no feature", [](SawData& s) { s = SawData{}; }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        FakeGenerators fakes;
        SawData saw = FullSaw();
        c.change(saw);
        EntityList list;
        ASSERT_TRUE(GenerateSawForExport(saw, list, fakes.generators()));
        EXPECT_EQ(fakes.calls, c.joined);
        EXPECT_EQ(FeaturesOf(list), c.joined);
        int sum = 0;
        for (int f : c.joined)
            sum += f;
        EXPECT_EQ(saw.ToothFaceLength, sum); // the saw itself went to every generator
        if (c.involuteMessage) {
            ASSERT_EQ(fake.messages.shown.size(), 1u);
            EXPECT_EQ(fake.messages.shown[0].text,
                      QStringLiteral("Vantrel does not currently\nexport involute splines."));
            EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("Exporting Dxf File"));
            EXPECT_EQ(fake.messages.shown[0].icon, MsgIcon::Information);
        } else {
            EXPECT_TRUE(fake.messages.shown.empty());
        }
    }
}

// The header: extent at the diameter and the view centre at 0, 0 with teeth; zeros without.
TEST(SawExport, HeaderValuesInElementZero) {
    FakePlatform fake;
    FakeGenerators fakes;
    SawData saw = FullSaw();
    saw.Diameter = 12; // the fake features (the slots' line at x = 5 reaches 5.1) lie inside it
    EntityList list;
    ASSERT_TRUE(GenerateSawForExport(saw, list, fakes.generators()));
    EXPECT_EQ(list[0].ExtentX, 12);
    EXPECT_EQ(list[0].ExtentY, 12);
    EXPECT_EQ(list[0].ViewCenterX, 0);
    EXPECT_EQ(list[0].ViewCenterY, 0);
    std::vector<DxfPair> pairs = PairsOf(WrittenText(list));
    EXPECT_EQ(pairs[9], (DxfPair{10, "12"}));  // $EXTMAX
    EXPECT_EQ(pairs[16], (DxfPair{20, "12"})); // $LIMMAX
    EXPECT_EQ(pairs[21], (DxfPair{40, "9"}));  // $VIEWSIZE

    saw.HasTooth = kOff;
    ASSERT_TRUE(GenerateSawForExport(saw, list, fakes.generators()));
    EXPECT_EQ(list[0].ExtentX, 0);
    pairs = PairsOf(WrittenText(list));
    EXPECT_EQ(pairs[21], (DxfPair{40, "0"}));
}

// A failing step, a generator the program lacks, or a join refused for capacity: false at once,
// and the export writes nothing, keeping an earlier file.
TEST(SawExport, AnyFailedStepWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saw.dxf"));
    ASSERT_TRUE(WriteAll(path, "earlier export"));
    const double capacity = CurrentMemorySize() / 8; // entities of one joined list

    const struct {
        const char* name;
        int failing;
        bool dropPinholes;
        int size;
        std::vector<int> calls;
        bool capacityMessage;
    } cases[] = {
        {"pinholes fail", Pinholes, false, 1, {Teeth, Pinholes}, false},
        {"no pinhole generator", 0, true, 1, {Teeth}, false},
        {"the joined list passes the capacity",
         0,
         false,
         static_cast<int>(capacity / 2) + 1,
         {Teeth, Pinholes},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        FakeGenerators fakes;
        fakes.failing = c.failing;
        fakes.size = c.size;
        SawExportGenerators g = fakes.generators();
        if (c.dropPinholes)
            g.Pinholes = nullptr;
        SawData saw = FullSaw();
        EXPECT_FALSE(ExportSawToDxf(saw, path, g));
        EXPECT_EQ(fakes.calls, c.calls);
        std::vector<QString> texts;
        for (const ShownMessage& m : fake.messages.shown)
            texts.push_back(m.text);
        std::vector<QString> expected;
        if (c.capacityMessage)
            expected.push_back(QStringLiteral("Increase dxf memory!"));
        expected.push_back(QStringLiteral("Unable to save saw to dxf file"));
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("Dxf Canceled"));
        EXPECT_EQ(fake.messages.shown.back().icon, MsgIcon::Information);
        EXPECT_EQ(ReadAll(path), QByteArray("earlier export"));
    }

    // Exactly at the capacity the saw is exported (its open lines written when asked to).
    FakePlatform fake;
    fake.messages.answers = {MsgAnswer::Yes};
    FakeGenerators fakes;
    fakes.size = static_cast<int>(capacity / 2);
    SawData saw = FullSaw();
    saw.HasKeyways = saw.HasBore = saw.HasSlots = kOff;
    ASSERT_TRUE(ExportSawToDxf(saw, path, fakes.generators()));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].buttons, MsgButtons::YesNoDefaultNo);
}

// An outline that cannot be cut is written only when the user says so; the question names the
// open feature and where. A closed outline is written without a question.
TEST(SawExport, AnOpenOutlineIsWrittenOnlyWhenTheUserSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saw.dxf"));
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        ASSERT_TRUE(WriteAll(path, "earlier export"));
        FakePlatform fake;
        fake.messages.answers = {answer};
        FakeGenerators fakes; // each feature a single loose line
        SawData saw = FullSaw();
        saw.HasPinholes = saw.HasKeyways = saw.HasSlots = kOff;
        EXPECT_EQ(ExportSawToDxf(saw, path, fakes.generators()), answer == MsgAnswer::Yes);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        const ShownMessage& asked = fake.messages.shown[0];
        EXPECT_EQ(asked.title, QStringLiteral("Export Dxf File"));
        EXPECT_EQ(asked.buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_TRUE(asked.text.contains(
            QStringLiteral("The teeth: an end at X 1.0000, Y 0.0000 meets no other end.")))
            << asked.text.toStdString();
        EXPECT_TRUE(asked.text.endsWith(QStringLiteral("Write the DXF file anyway?")));
        EXPECT_EQ(ReadAll(path) == QByteArray("earlier export"), answer == MsgAnswer::No);
    }
    // A closed outline goes out with nothing asked.
    FakePlatform fake;
    SawExportGenerators closed;
    closed.Teeth = [](SawData&, EntityList& list) {
        list = NewEntityList();
        AddEntity(list, MakeLine(0, 0, 1, 0));
        AddEntity(list, MakeLine(1, 0, 0, 1));
        AddEntity(list, MakeLine(0, 1, 0, 0));
        return true;
    };
    SawData teeth = FullSaw();
    teeth.HasPinholes = teeth.HasKeyways = teeth.HasBore = teeth.HasSlots = kOff;
    EXPECT_TRUE(ExportSawToDxf(teeth, path, closed));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// A piece past the rim and a fold are named in the question, and the header's extent is the
// size of what is written, not the diameter it should have kept to.
TEST(SawExport, FoldsAndPiecesPastTheRimAreNamedAndTheExtentIsTheDrawings) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saw.dxf"));
    struct Case {
        const char* name;
        std::vector<DrawEntity> teeth; // closed, on a saw of 10 in
        const char* named;
        double extent;
    };
    const Case cases[] = {
        {"a corner at 6 from the centre",
         {MakeLine(0, 0, 1, 0), MakeLine(1, 0, 0, 6), MakeLine(0, 6, 0, 0)},
         "The teeth: a piece reaches past the rim at X 0.0000, Y 6.0000 (6.0000 from the centre, the rim "
         "5.0000).",
         12},
        {"a line back along its neighbour",
         {MakeLine(0, 0, 3, 0), MakeLine(3, 0, 0, 0.001), MakeLine(0, 0.001, 0, 0)},
         "The teeth: the outline folds back on itself at X 3.0000, Y 0.0000.",
         10},
        // A tip rounded a few units of the last decimal past the rim is on it.
        {"a corner at 5.00005",
         {MakeLine(0, 0, 1, 0), MakeLine(1, 0, 0, 5.00005), MakeLine(0, 5.00005, 0, 0)},
         "",
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        fake.messages.answers = {MsgAnswer::Yes};
        SawExportGenerators g;
        g.Teeth = [&c](SawData&, EntityList& list) {
            list = NewEntityList();
            for (const DrawEntity& e : c.teeth)
                AddEntity(list, e);
            return true;
        };
        SawData saw = FullSaw();
        saw.HasPinholes = saw.HasKeyways = saw.HasBore = saw.HasSlots = kOff;
        ASSERT_TRUE(ExportSawToDxf(saw, path, g));
        ASSERT_EQ(fake.messages.shown.size(), *c.named != 0 ? 1u : 0u);
        if (*c.named != 0) {
            EXPECT_TRUE(fake.messages.shown[0].text.contains(QString::fromLatin1(c.named)))
                << fake.messages.shown[0].text.toStdString();
        }
        const QByteArray extent = QByteArray::number(c.extent);
        EXPECT_TRUE(
            ReadAll(path).contains(" 9 \r\n$EXTMAX\r\n 10 \r\n" + extent + "\r\n 20 \r\n" + extent + "\r\n"));
    }
}

// An exported saw opens in an independent reader without audit errors, and reads back.
TEST(SawExport, ExportedFileOpensInEzdxf) {
    FakePlatform fake;
    fake.messages.answers = {MsgAnswer::Yes}; // the fake features are open lines
    FakeGenerators fakes;
    fakes.size = 50;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saw.dxf"));
    SawData saw = FullSaw();
    ASSERT_TRUE(ExportSawToDxf(saw, path, fakes.generators()));
    EXPECT_EQ(fake.messages.shown.size(), 1u);

    const DxfReadResult back = ReadDxfEntities(path, 128000);
    ASSERT_EQ(back.status, DxfReadStatus::Read);
    EXPECT_EQ(EntityCount(back.entities), 200);

    const EzdxfCheck check = RunEzdxf(path);
    if (!check.available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(check.exitCode, 0) << check.lines.join('\n').toStdString();
    EXPECT_EQ(check.lines.size(), 200);
    EXPECT_EQ(check.lines.front(), QStringLiteral("LINE 1.0 0.0 1.0 1.0"));
    EXPECT_EQ(check.lines.back(), QStringLiteral("LINE 5.0 49.0 5.0 50.0"));
}

namespace {

// True when `read` holds the entities of `written` (blank elements skipped) with the values the
// file carries, equal to the 15 significant digits it writes.
::testing::AssertionResult SameDrawing(const EntityList& written, const EntityList& read) {
    std::vector<const DrawEntity*> entities;
    ForEachEntity(written, [&](const DrawEntity& e) { entities.push_back(&e); });
    if (entities.size() != static_cast<std::size_t>(EntityCount(read)))
        return ::testing::AssertionFailure()
               << entities.size() << " written, " << EntityCount(read) << " read";
    auto near = [](double a, double b) { return std::abs(a - b) <= 1e-13 * std::max(1.0, std::abs(a)); };
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const DrawEntity& w = *entities[i];
        const DrawEntity& r = read[i];
        const double a[] = {w.X1, w.Y1,      w.X2,      w.Y2,     w.X3,         w.Y3,       w.X4,
                            w.Y4, w.CenterX, w.CenterY, w.Radius, w.StartAngle, w.EndAngle, w.TextHeight};
        const double b[] = {r.X1, r.Y1,      r.X2,      r.Y2,     r.X3,         r.Y3,       r.X4,
                            r.Y4, r.CenterX, r.CenterY, r.Radius, r.StartAngle, r.EndAngle, r.TextHeight};
        bool same = KindOf(w) == KindOf(r) && w.Text == r.Text;
        for (std::size_t k = 0; k < std::size(a); ++k)
            same = same && near(a[k], b[k]);
        if (!same)
            return ::testing::AssertionFailure() << "entity " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Saws built by the program's own generators: the file reads back as the list that was built,
// and ezdxf opens it without audit errors.
TEST(SawExport, RealSawsReadBackAndPassEzdxf) {
    EntityList importedOutline;
    {
        const DxfReadResult golden =
            ReadDxfEntities(QStringLiteral(VANTREL_TEST_DATA "/dxf/every-kind.dxf"), 128000);
        ASSERT_EQ(golden.status, DxfReadStatus::Read);
        importedOutline = golden.entities;
    }
    auto pinholes = [](SawData& s) {
        s.HasPinholes = kOn;
        s.PinholeSet[0] = {1, 6, 0.375, 4, 15, {}};
    };
    const struct {
        const char* name;
        void (*make)(SawData&);
        bool open = false; // an outline made elsewhere, with loose ends: written when asked to
    } saws[] = {
        {"round bore, two keyway sets, pinholes",
         [](SawData& s) {
             s.HasKeyways = kOn;
             s.Bore.BoreStyle = RoundBore;
             s.Bore.BoreDiameter = 2;
             s.KeywaySet[0].Sets = 2;
             s.KeywaySet[0].Number = 2;
             s.KeywaySet[0].Width = 0.5;
             s.KeywaySet[0].Depth = 0.25;
             s.KeywaySet[0].FilletRadius = 0.0625;
             s.KeywaySet[1].Number = 1;
             s.KeywaySet[1].Width = 0.25;
             s.KeywaySet[1].Depth = 0.125;
             s.KeywaySet[1].StartAngle = 45;
         }},
        {"lobe spline with pinholes",
         [](SawData& s) {
             s.HasBore = kOn;
             s.Bore.BoreStyle = LobeSpline;
             s.Bore.MajorDiameter = 5;
             s.Bore.MinorDiameter = 4.5;
             s.Bore.LobeDiameter = 0.53;
             s.Bore.NumLobes = 20;
         }},
        {"imported outline with solids and texts",
         [](SawData& s) {
             s.HasBore = kOn;
             s.Bore.BoreStyle = ImportBore; // no file: the kept outline is drawn
         },
         true},
    };
    QTemporaryDir dir;
    QStringList paths;
    std::vector<int> written; // the entities each file holds, as the program reads it back
    for (const auto& c : saws) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".dxf"));
        SawData saw;
        pinholes(saw);
        c.make(saw);
        EntityList kept = importedOutline;
        const SawExportGenerators generators = DefaultSawExportGenerators(kept);

        SawData built = saw;
        EntityList list;
        ASSERT_TRUE(GenerateSawForExport(built, list, generators));
        ASSERT_GT(EntityCount(list), 6);
        if (c.open)
            fake.messages.answers = {MsgAnswer::Yes};
        ASSERT_TRUE(ExportSawToDxf(saw, path, generators));
        EXPECT_EQ(fake.messages.shown.size(), c.open ? 1u : 0u);

        const DxfReadResult back = ReadDxfEntities(path, 128000);
        ASSERT_EQ(back.status, DxfReadStatus::Read);
        EXPECT_TRUE(SameDrawing(list, back.entities));
        paths << path;
        written.push_back(EntityCount(back.entities));
    }
    const std::vector<EzdxfCheck> checks = RunEzdxf(paths);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(saws[i].name);
        if (!checks[i].available)
            GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].lines.join('\n').toStdString();
        EXPECT_EQ(checks[i].lines.size(), written[i]);
    }
}

// Slots that open into a gullet are left out with the teeth that are not drawn; Inside slots,
// closed in the plate, are written whenever the saw has slots.
TEST(SawExport, InsideSlotsNeedNoTeeth) {
    FakePlatform fake;
    SawData saw;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 36;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 15;
    saw.GulletRadius = 0.15;
    saw.HasSlots = kOn;
    SlotSet inside{};
    inside.Style = InsideSlot;
    inside.Number = 4;
    inside.HoleDiameter = 0.25;
    inside.Width = 0.125;
    inside.FaceLength = 1;
    inside.BoltCircle = 5;
    inside.StartAngle = 45; // between the Simple slots
    SlotSet simple{};
    simple.Style = SimpleSlot;
    simple.Number = 6;
    simple.HoleDiameter = 0.25;
    simple.TotalLength = 1.5;
    simple.Width = 0.1;
    saw.SlotSet[0] = simple;
    saw.SlotSet[1] = inside;
    saw.SlotSet[0].Sets = 2;
    const struct {
        const char* name;
        bool teeth;
        int slotEntities;
    } cases[] = {
        {"with teeth: both sets", true, 6 * 3 + 4 * 4},
        {"tooth values kept unflagged: the Inside set alone", false, 4 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SawData s = saw;
        s.HasTooth = c.teeth ? kOn : kOff;
        EntityList list;
        OutlineParts parts;
        ASSERT_TRUE(GenerateSawForExport(s, list, &parts));
        // Building the Inside slots designs no tooth into the saw: tooth values kept unflagged
        // stay unflagged.
        EXPECT_EQ(s.HasTooth, c.teeth ? kOn : kOff);
        EXPECT_EQ(s.SlotSet[0].StartAngle, saw.SlotSet[0].StartAngle);
        int slotEntities = 0;
        for (const OutlinePart& p : parts)
            if (p.Kind == OutlinePartKind::SlotSet)
                slotEntities += p.Count;
        EXPECT_EQ(slotEntities, c.slotEntities);
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(parts.back().Kind, OutlinePartKind::SlotSet);
        EXPECT_TRUE(fake.messages.shown.empty());
    }
}

// A whole blade from the program's tooth generator, with slots, a round bore and pinholes: the
// file holds the teeth, the header carries the diameter, and ezdxf opens it.
TEST(SawExport, WholeBladeWithTeethAndSlots) {
    FakePlatform fake;
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 36;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 15;
    saw.GulletRadius = 0.15;
    saw.GulletDepth = 0.6;
    saw.HasBore = kOn;
    saw.Bore.BoreStyle = RoundBore;
    saw.Bore.BoreDiameter = 2;
    saw.HasPinholes = kOn;
    saw.PinholeSet[0] = {1, 4, 0.375, 4, 0, {}};
    saw.HasSlots = kOn;
    saw.SlotSet[0].Style = SimpleSlot;
    saw.SlotSet[0].Sets = 1;
    saw.SlotSet[0].Number = 4;
    saw.SlotSet[0].HoleDiameter = 0.25;
    saw.SlotSet[0].TotalLength = 1.5;
    saw.SlotSet[0].Width = 0.1;

    EntityList list;
    SawData built = saw;
    ASSERT_TRUE(GenerateSawForExport(built, list));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blade.dxf"));
    ASSERT_TRUE(ExportSawToDxf(saw, path));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_GT(EntityCount(list), 36 * 3);
    EXPECT_EQ(list[0].ExtentX, 10);

    const DxfReadResult back = ReadDxfEntities(path, 128000);
    ASSERT_EQ(back.status, DxfReadStatus::Read);
    EXPECT_TRUE(SameDrawing(list, back.entities));
    EXPECT_TRUE(ReadAll(path).contains(" 9 \r\n$EXTMAX\r\n 10 \r\n10\r\n 20 \r\n10\r\n"));

    const EzdxfCheck check = RunEzdxf(path);
    if (!check.available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(check.exitCode, 0) << check.lines.join('\n').toStdString();
    EXPECT_EQ(check.lines.size(), EntityCount(back.entities));
}
