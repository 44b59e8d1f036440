// The DXF reader: which pairs make which entities, line ends, the capacity edges, and hostile
// files refused with a message and without a crash or a hang.
#include "document/DxfReader.h"

#include "document/DxfPairs.h"
#include "document/Settings.h"

#include "DxfTestSupport.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

class DxfReaderTest : public ::testing::Test {
protected:
    QString file(const QByteArray& text, const QString& name = QStringLiteral("in.dxf")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteAll(path, text));
        return path;
    }
    DxfReadResult read(const QByteArray& text, double memorySize = 128000) {
        return ReadDxfEntities(file(text), memorySize);
    }

    FakePlatform fake;
    QTemporaryDir dir;
};

const DrawEntity& At(const DxfReadResult& r, int i) {
    return r.entities.at(static_cast<std::size_t>(i));
}

// `n` pairs: (0, LINE) followed by (8, 0) pairs, as one long entity.
QByteArray ManyPairs(int n, const char* first = "LINE") {
    QByteArray text = PairText({"0", first});
    for (int i = 1; i < n; ++i)
        text += "8\r\n0\r\n";
    return text;
}

// `n` circles of two pairs each.
QByteArray ManyCircles(int n) {
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += "0\r\nCIRCLE\r\n40\r\n1\r\n";
    return text;
}

} // namespace

TEST_F(DxfReaderTest, OneLineWithLayerAndSections) {
    const DxfReadResult r =
        read(PairText({"0",  "SECTION", "2",  "ENTITIES", "0",  "LINE", "8", "0",      "10", "1.5",
                       "20", "2",       "11", "3",        "21", "4",    "0", "ENDSEC", "0",  "EOF"}));
    ASSERT_EQ(r.status, DxfReadStatus::Read);
    ASSERT_EQ(r.entities.size(), 1u); // exactly Count elements
    EXPECT_EQ(r.entities[0].Count, 1);
    DrawEntity expected = MakeLine(1.5, 2, 3, 4);
    expected.Count = 1;
    EXPECT_EQ(At(r, 0), expected);
}

// Which pairs each kind takes, and the walk that lets names inside one entity's pairs start
// entities of their own.
TEST_F(DxfReaderTest, EntitiesTakenFromThePairs) {
    // An arc through 0 degrees keeps its angles as read; its colour is taken.
    DxfReadResult r = read(PairText(
        {"0", "ARC", "10", "1", "20", "2", "40", "0.5", "50", "350", "51", "10", "62", "3", "0", "EOF"}));
    ASSERT_EQ(r.status, DxfReadStatus::Read);
    EXPECT_EQ(KindOf(At(r, 0)), EntityKind::Arc);
    EXPECT_EQ(At(r, 0).StartAngle, 350);
    EXPECT_EQ(At(r, 0).EndAngle, 10);
    EXPECT_EQ(At(r, 0).Radius, 0.5);
    EXPECT_EQ(At(r, 0).Colour, 3);

    // Solid corners and a text with its height, angle and first 20 characters; a TEXT ignores
    // 62 and a SOLID ignores 40.
    r = read(PairText({"0",  "SOLID",
                       "10", "1",
                       "20", "2",
                       "11", "3",
                       "21", "4",
                       "12", "5",
                       "22", "6",
                       "13", "7",
                       "23", "8",
                       "40", "9",
                       "0",  "TEXT",
                       "10", "-1",
                       "20", "-2",
                       "40", "0.125",
                       "50", "45",
                       "62", "4",
                       "1",  "A text longer than twenty characters"}));
    ASSERT_EQ(r.status, DxfReadStatus::Read);
    ASSERT_EQ(EntityCount(r.entities), 2);
    const DrawEntity& s = At(r, 0);
    EXPECT_EQ(std::vector<double>({s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4}),
              std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s.TextHeight, 0);
    const DrawEntity& t = At(r, 1);
    EXPECT_EQ(t.Text.str(), "A text longer than t");
    EXPECT_EQ(t.TextHeight, 0.125);
    EXPECT_EQ(t.TextAngle, 45);
    EXPECT_EQ(t.Colour, 0);

    // A layer named ARC starts an extra ARC from the pairs after it; (0, LINE) straight before
    // (0, ARC) gives a LINE that took the arc's centre (its end stays 0, 0), then the ARC.
    r = read(PairText({"0", "LINE", "0", "ARC", "8", "ARC", "10", "4", "20", "5", "40", "1", "0", "EOF"}));
    ASSERT_EQ(EntityCount(r.entities), 3);
    EXPECT_EQ(KindOf(At(r, 0)), EntityKind::Line);
    EXPECT_EQ(At(r, 0).X1, 4);
    EXPECT_EQ(At(r, 0).Y1, 5);
    EXPECT_EQ(At(r, 0).X4, 0);
    EXPECT_EQ(KindOf(At(r, 1)), EntityKind::Arc);
    EXPECT_EQ(At(r, 1).CenterX, 4);
    EXPECT_EQ(KindOf(At(r, 2)), EntityKind::Arc);
    EXPECT_EQ(At(r, 2).Radius, 1);
    r = read(PairText({"0", "LINE", "0", "ARC", "10", "4", "20", "5", "40", "1"}));
    ASSERT_EQ(EntityCount(r.entities), 2);
    EXPECT_EQ(At(r, 0).X1, 4);
    r = read(PairText({"0", "LINE", "10", "4", "20", "5", "0", "ARC", "10", "6", "20", "7", "40", "1"}));
    ASSERT_EQ(EntityCount(r.entities), 2);
    EXPECT_EQ(At(r, 0).X1, 4);
    EXPECT_EQ(At(r, 0).X4, 0);
    EXPECT_EQ(At(r, 1).CenterY, 7); // a file ending on an entity's last pair keeps it

    // Entities inside a block are taken; other entity types and near-names are not.
    r = read(PairText({"0",  "SECTION",    "2",  "BLOCKS", "0", "BLOCK",  "0", "CIRCLE",  "10", "2",
                       "40", "1",          "0",  "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2",  "ENTITIES",
                       "0",  "LWPOLYLINE", "10", "1",      "0", "LINE ",  "0", "line",    "0",  "INSERT",
                       "0",  "ENDSEC",     "0",  "EOF"}));
    ASSERT_EQ(EntityCount(r.entities), 1);
    EXPECT_EQ(At(r, 0).CenterX, 2);
}

// The colour by layer (256), by block (0) or of a layer switched off (negative) does not lose
// the entity: it is read with colour 0.
TEST_F(DxfReaderTest, ColoursOutsideTheTableReadAsZero) {
    const struct {
        const char* value;
        int colour;
    } cases[] = {{"256", 0},   {"0", 0},   {"-7", 0},  {"300", 0},  {"1e999", 0},
                 {"255", 255}, {"2.5", 2}, {"3.5", 4}, {"  12", 12}};
    for (const auto& c : cases) {
        const DxfReadResult r = read(PairText({"0", "CIRCLE", "62", c.value, "40", "1"}));
        ASSERT_EQ(r.status, DxfReadStatus::Read) << c.value;
        EXPECT_EQ(At(r, 0).Colour, c.colour) << c.value;
        EXPECT_EQ(At(r, 0).Radius, 1) << c.value;
    }
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(DxfReaderTest, LineEndsAndBlanksAroundCodes) {
    const QByteArray lines[] = {
        PairText({"  0", "LINE", "10  ", "1", " 20 ", "2", "\t11", "3", "21", "4", "0", "EOF"}, "\r\n"),
        PairText({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "0", "EOF"}, "\n"),
        PairText({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "0", "EOF"}, "\r"),
        // A byte-order mark, no final line end, blank lines and a ^Z after the end mark.
        QByteArray("\xEF\xBB\xBF") + PairText({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4"}) +
            "0\r\nEOF",
        PairText({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "0", "EOF", "", "  ", ""}),
        PairText({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "0", "EOF", "\x1A"}),
    };
    for (const QByteArray& text : lines) {
        const DxfReadResult r = read(text);
        ASSERT_EQ(r.status, DxfReadStatus::Read) << text.toStdString();
        EXPECT_EQ(At(r, 0).X1, 1);
        EXPECT_EQ(At(r, 0).Y4, 4);
    }
    // The value line is taken whole, blanks included: " LINE" is no name.
    EXPECT_EQ(read(PairText({"0", " LINE", "10", "1"})).status, DxfReadStatus::NoEntities);
    // A CR LF split across the reader's 64 KiB blocks is one line end.
    QByteArray text;
    while (text.size() < 65536 - 200)
        text += "999\r\n" + QByteArray(50, 'x') + "\r\n";
    text += "999\r\n";
    text += QByteArray(65535 - text.size(), 'x');
    text += "\r";
    ASSERT_EQ(text.size(), 65536);
    text += "\n0\r\nCIRCLE\r\n40\r\n2\r\n";
    const DxfReadResult r = read(text);
    ASSERT_EQ(r.status, DxfReadStatus::Read);
    EXPECT_EQ(At(r, 0).Radius, 2);
}

// The store has room for MemorySize + 1 pairs and the list for MemorySize / 8 + 1 entities.
TEST_F(DxfReaderTest, CapacityEdges) {
    EXPECT_EQ(read(ManyPairs(8001), 8000).status, DxfReadStatus::Read);
    EXPECT_EQ(read(ManyPairs(8002), 8000).status, DxfReadStatus::TooManyPairs);
    const DxfReadResult fits = read(ManyCircles(1001), 8000);
    ASSERT_EQ(fits.status, DxfReadStatus::Read);
    EXPECT_EQ(EntityCount(fits.entities), 1001);
    EXPECT_EQ(read(ManyCircles(1002), 8000).status, DxfReadStatus::TooManyEntities);
    // MemorySize / 8 made whole, halves to the even number: 8004 / 8 = 1000.5 gives 1000.
    EXPECT_EQ(read(ManyCircles(1001), 8004).status, DxfReadStatus::Read);
    EXPECT_EQ(read(ManyCircles(1002), 8004).status, DxfReadStatus::TooManyEntities);
    EXPECT_EQ(read(ManyCircles(1002), 8012).status, DxfReadStatus::Read); // 1001.5 gives 1002
    // The whole file is read before the entities are judged: a fault further on in the file is
    // what the reader reports, not the entities that did not fit before it.
    EXPECT_EQ(read(ManyCircles(1002) + PairText({"ten", "1"}), 8000).status, DxfReadStatus::BadGroupCode);
    EXPECT_EQ(read(ManyCircles(1002) + ManyPairs(6000), 8000).status, DxfReadStatus::TooManyPairs);
    // A small file at the largest setting keeps no room beyond its entities.
    EXPECT_EQ(read(ManyCircles(3), 512000).entities.capacity(), 3u);
}

// What ReadDxfFile does with the list and what it tells the user, by outcome.
TEST_F(DxfReaderTest, ReadDxfFileKeepsOrEmptiesTheListAndNamesTheFile) {
    const AppSettings saved = Settings();
    Settings().MemorySize = 8000;
    EntityList previous = NewEntityList();
    AddEntity(previous, MakeCircle(0, 0, 9));
    const QString tooLarge = QStringLiteral("File is two large\nIncrease dxf file memory!");

    const struct {
        const char* name;
        QByteArray text;
        bool kept;       // the list as passed (true) or emptied (false)
        QString message; // the start of the message; empty: the file is named
    } cases[] = {
        {"pairs.dxf", ManyPairs(8002), true, tooLarge},
        {"entities.dxf", ManyCircles(1002), false, tooLarge},
        {"nothing.dxf", PairText({"0", "SECTION", "0", "EOF"}), false, {}},
        {"empty.dxf", QByteArray(), false, {}},
        {"truncated.dxf", PairText({"0", "LINE", "10"}), true, {}},
        {"code.dxf", PairText({"0", "LINE", "ten", "1"}), true, {}},
        {"blank.dxf", PairText({"0", "LINE", "", "1", "0", "EOF"}), true, {}},
        {"binary.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1A\0", 22), true, {}},
        {"huge.dxf", PairText({"0", "CIRCLE", "40", "1e999"}), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.shown.clear();
        EntityList list = previous;
        const QString path = file(c.text, QString::fromLatin1(c.name));
        EXPECT_FALSE(ReadDxfFile(list, path));
        if (c.kept) {
            EXPECT_EQ(list, previous);
        } else {
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0], DrawEntity{});
        }
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        const ShownMessage& m = fake.messages.shown[0];
        EXPECT_EQ(m.title, QStringLiteral("Vantrel"));
        if (!c.message.isEmpty())
            EXPECT_EQ(m.text, c.message);
        else
            EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
    }

    fake.messages.shown.clear();
    EntityList list = previous;
    EXPECT_TRUE(ReadDxfFile(list, file(ManyCircles(3))));
    EXPECT_EQ(EntityCount(list), 3);
    EXPECT_TRUE(fake.messages.shown.empty());
    Settings() = saved;
}

// Hostile input ends quickly with a message: a line of 100 MB, devices, pipes and folders are
// never read without bound, and a file of names without group-0 pairs stays linear.
TEST_F(DxfReaderTest, HostileFilesAreRefusedQuickly) {
    QElapsedTimer timer;
    timer.start();

    // A 100 MB line (a sparse file of zero bytes).
    const QString big = dir.filePath(QStringLiteral("line.dxf"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\r\n");
        ASSERT_TRUE(f.resize(100LL * 1024 * 1024));
    }
    DxfReadResult r = ReadDxfEntities(big, 512000);
    EXPECT_EQ(r.status, DxfReadStatus::LineTooLong);
    EXPECT_EQ(r.line, 2);
    // The longest line taken, and one more.
    EXPECT_EQ(read(PairText({"999", std::string(4096, 'x').c_str(), "0", "CIRCLE"})).status,
              DxfReadStatus::Read);
    EXPECT_EQ(read(PairText({"999", std::string(4097, 'x').c_str(), "0", "CIRCLE"})).status,
              DxfReadStatus::LineTooLong);

    EXPECT_EQ(ReadDxfEntities(QStringLiteral("/dev/zero"), 512000).status, DxfReadStatus::NotAFile);
    EXPECT_EQ(ReadDxfEntities(dir.path(), 512000).status, DxfReadStatus::NotAFile);
    EXPECT_EQ(ReadDxfEntities(dir.filePath(QStringLiteral("missing.dxf")), 512000).status,
              DxfReadStatus::CannotOpen);
    const QString fifo = dir.filePath(QStringLiteral("pipe.dxf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ReadDxfEntities(fifo, 512000).status, DxfReadStatus::NotAFile); // never blocks

    // The most entities the largest setting allows, each running to the end of the file.
    QByteArray names;
    for (int i = 0; i < 64001; ++i)
        names += "8\r\nARC\r\n";
    r = read(names, 512000);
    ASSERT_EQ(r.status, DxfReadStatus::Read);
    EXPECT_EQ(EntityCount(r.entities), 64001);
    EXPECT_LT(timer.elapsed(), 20000);
}

// Events are handled during long work, but never more often than every 20 ms of the platform
// clock, which the pump reads only every 256 pairs.
TEST(DxfEventPump, HandlesEventsAtMostEvery20Ms) {
    int argc = 1;
    char name[] = "dxf";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    vantrel::testing::FakePlatform fake;
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(0); // fires each time events are handled
    auto later = [&](int ms) { fake.clock.current = fake.clock.current.addMSecs(ms); };
    auto pairs = [](DxfEventPump& pump, int n) {
        for (int i = 0; i < n; ++i)
            pump.tick();
    };

    DxfEventPump pump;
    pairs(pump, 4 * 256); // the clock stands still
    EXPECT_EQ(pump.pumps(), 0);
    later(19);
    pairs(pump, 256);
    EXPECT_EQ(pump.pumps(), 0);
    EXPECT_EQ(fired, 0);
    later(1);
    pairs(pump, 255); // 20 ms have passed, but the clock is not looked at yet
    EXPECT_EQ(pump.pumps(), 0);
    pairs(pump, 1);
    EXPECT_EQ(pump.pumps(), 1);
    EXPECT_GE(fired, 1);
    // The next 20 ms count from the pump; a long stretch gives one pump, not a catching up.
    const int firedOnce = fired;
    later(19);
    pairs(pump, 256);
    EXPECT_EQ(pump.pumps(), 1);
    EXPECT_EQ(fired, firedOnce);
    later(1000);
    pairs(pump, 256);
    EXPECT_EQ(pump.pumps(), 2);
    pairs(pump, 256);
    EXPECT_EQ(pump.pumps(), 2);
}

namespace {

// The taking of entities exactly as the steps describe it, pair by pair, to check the reader's
// single pass against: every name starts an entity that takes the pairs after it, the first
// always, until the next pair of group code 0. Only the first `most` names start an entity;
// `tooMany` tells whether there were more, `bad` whether one of them took a number too large to
// store.
EntityList TakeNaively(const std::vector<std::pair<int, std::string>>& pairs,
                       std::size_t most = std::numeric_limits<std::size_t>::max(), bool* tooMany = nullptr,
                       bool* bad = nullptr) {
    EntityList list;
    const char* names[] = {"LINE", "ARC", "CIRCLE", "SOLID", "TEXT"};
    for (std::size_t j = 0; j < pairs.size(); ++j) {
        int kind = -1;
        for (int k = 0; k < 5; ++k)
            if (pairs[j].second == names[k])
                kind = k;
        if (kind < 0)
            continue;
        if (list.size() == most) {
            if (tooMany)
                *tooMany = true;
            break;
        }
        DrawEntity e;
        e.Kind = std::string(names[kind]);
        for (std::size_t l = j + 1; l < pairs.size(); ++l) {
            const int code = pairs[l].first;
            const std::string& v = pairs[l].second;
            const double x = ReadDxfNumber(v);
            const bool line = kind == 0, arc = kind == 1, circle = kind == 2, solid = kind == 3,
                       text = kind == 4;
            double* field = nullptr;
            if (code == 1 && text)
                e.Text = v.substr(0, 20);
            if (code == 10)
                field = line || solid || text ? &e.X1 : &e.CenterX;
            if (code == 20)
                field = line || solid || text ? &e.Y1 : &e.CenterY;
            if (code == 11 && (line || solid))
                field = line ? &e.X4 : &e.X2;
            if (code == 21 && (line || solid))
                field = line ? &e.Y4 : &e.Y2;
            if (code == 12 && solid)
                field = &e.X3;
            if (code == 22 && solid)
                field = &e.Y3;
            if (code == 13 && solid)
                field = &e.X4;
            if (code == 23 && solid)
                field = &e.Y4;
            if (code == 40 && (arc || circle))
                field = &e.Radius;
            if (code == 40 && text)
                field = &e.TextHeight;
            if (code == 50 && arc)
                field = &e.StartAngle;
            if (code == 50 && text)
                field = &e.TextAngle;
            if (code == 51 && arc)
                field = &e.EndAngle;
            if (field) {
                *field = x;
                if (bad && !std::isfinite(x))
                    *bad = true;
            }
            if (code == 62 && !text) {
                const double c = std::nearbyint(x); // halves to even
                e.Colour = c >= 0 && c <= 255 ? static_cast<std::uint8_t>(c) : 0;
            }
            if (l + 1 < pairs.size() && pairs[l + 1].first == 0)
                break;
        }
        list.push_back(e);
    }
    if (list.empty())
        list.resize(1);
    list.front().Count = static_cast<int>(pairs.empty() ? 0 : list.size());
    if (KindOf(list.front()) == EntityKind::None)
        list.front().Count = 0;
    return list;
}

} // namespace

// Random pair files, dense with names and codes that overlap, read as the steps say.
TEST_F(DxfReaderTest, SweepTakesWhatThePairByPairWalkTakes) {
    const int codes[] = {0, 0, 0, 8, 1, 10, 20, 11, 21, 12, 22, 13, 23, 40, 50, 51, 62, 30};
    const char* values[] = {"LINE", "ARC", "CIRCLE", "SOLID", "TEXT", "EOL",
                            "1.5",  "-2",  "7",      "300",   "0.25", "A long text of thirty characters",
                            "12"};
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::pair<int, std::string>> pairs;
        const int n = 1 + static_cast<int>(next(40));
        QByteArray text;
        for (int i = 0; i < n; ++i) {
            const int code = codes[next(std::size(codes))];
            const std::string value = values[next(std::size(values))];
            pairs.emplace_back(code, value);
            text += QByteArray::number(code) + "\r\n" + QByteArray::fromStdString(value) + "\r\n";
        }
        const EntityList expected = TakeNaively(pairs);
        const DxfReadResult r = read(text);
        SCOPED_TRACE(text.toStdString());
        if (EntityCount(expected) == 0) {
            EXPECT_EQ(r.status, DxfReadStatus::NoEntities);
            continue;
        }
        ASSERT_EQ(r.status, DxfReadStatus::Read);
        ASSERT_EQ(r.entities.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(r.entities[i] == expected[i]) << "entity " << i;
    }
}

// Random files with numbers too large to store, read with room for only a few entities: the
// reader fails exactly where the pair-by-pair walk does, a number too large first.
TEST_F(DxfReaderTest, FailuresOfTheTakingAreThoseOfThePairByPairWalk) {
    const int codes[] = {0, 0, 8, 10, 20, 11, 40, 50, 51, 62, 1};
    const char* values[] = {"LINE", "ARC", "CIRCLE", "SOLID", "TEXT", "1e999", "-1e999", "1.5", "2", "300"};
    std::uint32_t seed = 2024;
    auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    int outcomes[4] = {};
    for (int round = 0; round < 400; ++round) {
        std::vector<std::pair<int, std::string>> pairs;
        QByteArray text;
        const int n = 1 + static_cast<int>(next(round % 4 == 0 ? 3 : 30));
        for (int i = 0; i < n; ++i) {
            const int code = codes[next(std::size(codes))];
            const std::string value = values[next(std::size(values))];
            pairs.emplace_back(code, value);
            text += QByteArray::number(code) + "\n" + QByteArray::fromStdString(value) + "\n";
        }
        const int room = 4 + static_cast<int>(next(6)); // MemorySize 8 x room: room + 1 entities
        bool tooMany = false;
        bool bad = false;
        const EntityList expected = TakeNaively(pairs, static_cast<std::size_t>(room) + 1, &tooMany, &bad);
        const DxfReadResult r = read(text, 8.0 * room);
        SCOPED_TRACE(text.toStdString());
        if (bad) {
            EXPECT_EQ(r.status, DxfReadStatus::BadNumber);
            ++outcomes[0];
        } else if (tooMany) {
            EXPECT_EQ(r.status, DxfReadStatus::TooManyEntities);
            ++outcomes[1];
        } else if (EntityCount(expected) == 0) {
            EXPECT_EQ(r.status, DxfReadStatus::NoEntities);
            ++outcomes[2];
        } else {
            ASSERT_EQ(r.status, DxfReadStatus::Read);
            EXPECT_EQ(r.entities, expected);
            ++outcomes[3];
        }
    }
    // Every outcome came up often enough to mean something.
    for (int count : outcomes)
        EXPECT_GE(count, 20);
}
