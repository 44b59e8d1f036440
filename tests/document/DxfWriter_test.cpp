// The DXF writer: the exact file form, the capacity of the pair store, all-or-nothing writing,
// and an independent reader (ezdxf) opening what we write.
#include "document/DxfReader.h"
#include "document/DxfWriter.h"

#include "DxfTestSupport.h"
#include "platform/FileWrite.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const QString kData = QStringLiteral(VANTREL_TEST_DATA "/dxf");

// A list of `lines` lines and `circles` circles, in the form the generators leave.
EntityList LinesAndCircles(int lines, int circles) {
    EntityList list = NewEntityList();
    for (int i = 0; i < lines; ++i)
        AddEntity(list, MakeLine(i, 0, i, 1));
    for (int i = 0; i < circles; ++i)
        AddEntity(list, MakeCircle(i, 0, 0.5));
    return list;
}

} // namespace

TEST(DxfNumbers, WrittenInTheGeneralFormWithAPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {2, "2"},
        {-3, "-3"},
        {7.5, "7.5"},
        {10, "10"},
        {0.1 + 0.2, "0.3"}, // 15 significant digits
        {1.0 / 3.0, "0.333333333333333"},
        {-2.49999, "-2.49999"},
        {123456.78901, "123456.78901"},
        {1e20, "1e+20"}, // very large: exponent form
        {1e-5, "1e-05"}, // very small: exponent form
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDxfNumber(c.value), c.text) << c.value;
    // Whatever the user's locale says about decimal marks.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        EXPECT_EQ(FormatDxfNumber(-0.25), "-0.25");
        EXPECT_EQ(ReadDxfNumber("1.5"), 1.5);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DxfNumbers, ReadAsTheNumberAtTheStartOfTheValue) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},      {"  -2", -2},     {"+4", 4},
        {"1 2 . 5", 12.5}, // blanks inside the number are skipped
        {"\t3\t", 3},      {".5", 0.5},      {"-.25", -0.25},
        {"1e3", 1000},     {"2.5E-1", 0.25}, {"2.5e", 2.5}, // an E without digits ends the number
        {"7abc", 7},       {"abc", 0},       {"", 0},
        {"-", 0},          {"1,5", 1}, // a comma is no decimal mark in a file
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDxfNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(ReadDxfNumber("1e999")));
    EXPECT_EQ(ReadDxfNumber("- 2 . 5 e - 1"), -0.25);
    // Numbers far longer than any file writes, with and without blanks inside, read exactly.
    EXPECT_EQ(ReadDxfNumber("0." + std::string(80, '0') + "15"), 1.5e-81);
    std::string digits;
    std::string spaced;
    for (int i = 0; i < 60; ++i) {
        digits += static_cast<char>('1' + i % 9);
        spaced += digits.back();
        spaced += i % 2 ? " " : "\t";
    }
    const auto exactly = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    EXPECT_EQ(ReadDxfNumber(digits + ".5"), exactly(digits + ".5"));
    EXPECT_EQ(ReadDxfNumber(spaced + ".5"), exactly(digits + ".5"));
    EXPECT_EQ(ReadDxfNumber(digits.substr(0, 20) + " 5"), exactly(digits.substr(0, 20) + "5"));
}

TEST(DxfNumbers, GroupCodeLines) {
    const struct {
        const char* line;
        bool ok;
        int code;
    } cases[] = {
        {"0", true, 0},           {"  0", true, 0},       {" 10 ", true, 10}, {"\t20\t", true, 20},
        {"-32768", true, -32768}, {"32767", true, 32767}, {"+5", true, 5},    {"32768", false, 0},
        {"", false, 0},           {"   ", false, 0},      {"abc", false, 0},  {"1.5", false, 0},
        {"5 5", false, 0},        {"+-5", false, 0},      {"10x", false, 0},
    };
    for (const auto& c : cases) {
        std::int16_t code = 99;
        EXPECT_EQ(ReadDxfGroupCode(c.line, code), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(code, c.code) << c.line;
        }
    }
}

// The whole file of a small list, byte for byte: the 68 opening pairs with the header values,
// every entity kind (a dotted line among them) and the closing pairs.
TEST(DxfWriter, GoldenFileOfEveryEntityKind) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("every-kind.dxf"));
    ASSERT_TRUE(WriteDxfFile(EveryKindList(), path));
    EXPECT_TRUE(fake.messages.shown.empty());
    const QByteArray golden = ReadAll(kData + QStringLiteral("/every-kind.dxf"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadAll(path), golden);
}

TEST(DxfWriter, GoldenFileReadsBackAsWritten) {
    FakePlatform fake;
    const EntityList written = EveryKindList();
    const DxfReadResult read = ReadDxfEntities(kData + QStringLiteral("/every-kind.dxf"), 128000);
    ASSERT_EQ(read.status, DxfReadStatus::Read);
    ASSERT_EQ(EntityCount(read.entities), EntityCount(written));
    ASSERT_EQ(read.entities.size(), static_cast<std::size_t>(EntityCount(written)));
    for (int i = 0; i < EntityCount(written); ++i) {
        // Everything but what the file does not carry: the text angle, the dotted flag and
        // the list head.
        DrawEntity expected = written[static_cast<std::size_t>(i)];
        expected.TextAngle = 0;
        expected.Dotted = 0;
        expected.Count = read.entities[static_cast<std::size_t>(i)].Count;
        expected.ExtentX = expected.ExtentY = 0;
        EXPECT_EQ(read.entities[static_cast<std::size_t>(i)], expected) << "entity " << i;
    }
}

TEST(DxfWriter, ArcIsFourteenLines) {
    EntityList list = NewEntityList();
    AddEntity(list, MakeArc(0, 5, 0.25, 90, 180));
    const QByteArray text = WrittenText(list);
    const std::vector<DxfPair> pairs = PairsOf(text);
    ASSERT_EQ(pairs.size(), 68u + 7u + 2u);
    const std::vector<DxfPair> arc(pairs.begin() + 68, pairs.begin() + 75);
    const std::vector<DxfPair> expected = {{0, "ARC"},   {8, "default"}, {10, "0"},  {20, "5"},
                                           {40, "0.25"}, {50, "90"},     {51, "180"}};
    EXPECT_EQ(arc, expected);
    EXPECT_TRUE(text.contains(" 0 \r\nARC\r\n 8 \r\ndefault\r\n 10 \r\n0\r\n 20 \r\n5\r\n"
                              " 40 \r\n0.25\r\n 50 \r\n90\r\n 51 \r\n180\r\n 0 \r\nENDSEC\r\n"));
}

TEST(DxfWriter, EmptyListAndBlankElementsWriteOnlyTheFixedPairs) {
    EntityList list = NewEntityList();
    std::vector<DxfPair> pairs = PairsOf(WrittenText(list));
    ASSERT_EQ(pairs.size(), 70u);
    EXPECT_EQ(pairs[9], (DxfPair{10, "0"}));  // $EXTMAX of a list without header values
    EXPECT_EQ(pairs[21], (DxfPair{40, "0"})); // $VIEWSIZE
    EXPECT_EQ(pairs[67], (DxfPair{2, "ENTITIES"}));
    EXPECT_EQ(pairs[68], (DxfPair{0, "ENDSEC"}));
    EXPECT_EQ(pairs[69], (DxfPair{0, "EOF"}));

    // A blank element inside the list (a generator's left-out entity) writes nothing.
    list = LinesAndCircles(2, 0);
    list[0].Kind.clear();
    pairs = PairsOf(WrittenText(list));
    EXPECT_EQ(pairs.size(), 70u + 6u);
    EXPECT_EQ(DxfPairCount(list), 76);
}

// The store holds MemorySize + 1 pairs: with 8000, a file of 8001 pairs is written and one of
// 8002 is refused before the file at the path is touched.
TEST(DxfWriter, PairCapacityEdge) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edge.dxf"));
    const EntityList fits = LinesAndCircles(1321, 1); // 70 + 1321 x 6 + 5 = 8001 pairs
    const EntityList over = LinesAndCircles(1322, 0); // 70 + 1322 x 6 = 8002 pairs
    ASSERT_EQ(DxfPairCount(fits), 8001);
    ASSERT_EQ(DxfPairCount(over), 8002);

    ASSERT_TRUE(WriteDxfFile(fits, path, 8000));
    EXPECT_TRUE(fake.messages.shown.empty());
    const QByteArray before = ReadAll(path);
    EXPECT_EQ(before.count('\n'), 2 * 8001);

    EXPECT_FALSE(WriteDxfFile(over, path, 8000));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, QStringLiteral("File is two large"));
    EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("Vantrel"));
    EXPECT_EQ(fake.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(ReadAll(path), before);
}

TEST(DxfWriter, FailuresKeepTheEarlierFile) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.dxf"));
    ASSERT_TRUE(WriteAll(path, "earlier drawing"));

    // A value that is no number is never written.
    EntityList list = LinesAndCircles(3, 0);
    list[1].Y4 = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(WriteDxfFile(list, path, 128000));
    EXPECT_EQ(fake.messages.lastText(),
              QStringLiteral("Error  %1\r\nThe DXF file %2 could not be written: a value "
                             "to be written is not a finite number.")
                  .arg(kDxfErrorNotFinite)
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(ReadAll(path), QByteArray("earlier drawing"));

    // A folder in the way, or a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dxf")));
    EXPECT_FALSE(WriteDxfFile(LinesAndCircles(1, 0), dir.filePath(QStringLiteral("folder.dxf")), 128000));
    EXPECT_TRUE(fake.messages.lastText().startsWith(QStringLiteral("Error  %1\r\n").arg(kDxfErrorAccess)));
    EXPECT_TRUE(fake.messages.lastText().endsWith(
        QStringLiteral("folder.dxf could not be written: Is a directory.")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.dxf"))).isDir());
    const QString nowhere = dir.filePath(QStringLiteral("no/such/x.dxf"));
    EXPECT_FALSE(WriteDxfFile(LinesAndCircles(1, 0), nowhere, 128000));
    EXPECT_EQ(fake.messages.lastText(),
              QStringLiteral("Error  %1\r\nThe DXF file %2 could not be written: No such file or directory.")
                  .arg(kDxfErrorNoFolder)
                  .arg(QDir::toNativeSeparators(nowhere)));
    EXPECT_EQ(fake.messages.shown.size(), 3u);

    // A successful write replaces the earlier file whole.
    ASSERT_TRUE(WriteDxfFile(LinesAndCircles(1, 0), path, 128000));
    EXPECT_TRUE(ReadAll(path).startsWith(" 0 \r\nSECTION\r\n"));
}

// The number the message gives for each way a write fails: a full disk (the tests reach it only
// through a file size limit) among them.
TEST(DxfWriter, ErrorNumbersOfFailedWrites) {
    const struct {
        int code;
        int shown;
    } cases[] = {
        {ENOSPC, 61}, {EDQUOT, 61},  {EFBIG, 61},  {EACCES, 70}, {EPERM, 70}, {EROFS, 70},
        {ENOENT, 76}, {ENOTDIR, 76}, {EISDIR, 75}, {EEXIST, 75}, {EIO, 57},   {ENAMETOOLONG, 57},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DxfErrorNumber(c.code), c.shown) << SystemErrorText(c.code).toStdString();
}

// An export that runs out of room (a file size limit here, as on a full disk) says so, naming the
// file and the reason, and leaves the earlier drawing as it was: whether the room ends in a
// file of one short block, in the short last block of a longer one, or in a whole block.
TEST(DxfWriter, ExportThatRunsOutOfRoomKeepsTheEarlierDrawing) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.dxf"));
    const auto sizeOf = [](const EntityList& list) { return WrittenText(list).size(); };
    int lines = 1800;
    while (sizeOf(LinesAndCircles(lines, 0)) % 65536 < 2000 ||
           sizeOf(LinesAndCircles(lines, 0)) % 65536 > 12000)
        lines += 10;
    const EntityList longer = LinesAndCircles(lines, 0);
    const qsizetype longerSize = sizeOf(longer);
    const struct {
        const char* name;
        EntityList list;
        qint64 limit;
    } cases[] = {
        {"one short block", LinesAndCircles(125, 3), 4096},
        {"in the short last block", longer, longerSize - 1000},
        {"in a whole block", longer, 70000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAll(path, "earlier drawing"));
        const std::optional<QByteArray> report = RunWithFileSizeLimit(c.limit, [&] {
            const bool written = WriteDxfFile(c.list, path, 512000);
            return QByteArray(written ? "written" : "refused") + '\n' +
                   QByteArray::number(static_cast<qulonglong>(fake.messages.shown.size())) + '\n' +
                   fake.messages.lastText().toUtf8();
        });
        ASSERT_TRUE(report.has_value());
        const QList<QByteArray> head = report->split('\n');
        ASSERT_GE(head.size(), 3);
        EXPECT_EQ(head[0], "refused");
        EXPECT_EQ(head[1], "1");
        const QString message = QString::fromUtf8(report->mid(head[0].size() + head[1].size() + 2));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error  %1\r\n").arg(kDxfErrorDiskFull)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("File too large"))) << message.toStdString();
        EXPECT_EQ(ReadAll(path), QByteArray("earlier drawing"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("target.dxf")});
    }
}

TEST(DxfWriter, TextStaysOnOneLine) {
    EntityList list = NewEntityList();
    DrawEntity text;
    text.Kind = kKindText;
    text.Text = std::string("two\r\nlines");
    AddEntity(list, text);
    const std::vector<DxfPair> pairs = PairsOf(WrittenText(list));
    ASSERT_EQ(pairs.size(), 70u + 6u);
    EXPECT_EQ(pairs[68 + 5], (DxfPair{1, "two  lines          "}));
}

// The text is pair after pair, each code line " code " and each line ended by CR LF, as many
// pairs as the list takes, whatever block boundary a pair falls on; a sink that refuses a block
// stops the writing there.
TEST(DxfWriter, StreamedTextIsWholePairsInBlocks) {
    EntityList numbers = NewEntityList();
    AddEntity(numbers, MakeLine(-0.0, 1e20, 1e-5, -2.49999));
    AddEntity(numbers, MakeArc(0.1 + 0.2, 1.0 / 3.0, 123456.78901, -90, 359.99999));
    numbers.front().ExtentX = 48.000001;
    numbers.front().ViewCenterY = -7.5;
    const struct {
        const char* name;
        EntityList list;
    } cases[] = {
        {"every kind", EveryKindList()},
        {"no entities", NewEntityList()},
        {"numbers of every form", numbers},
        {"many blocks", LinesAndCircles(20000, 7001)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray streamed;
        qsizetype largest = 0;
        ASSERT_TRUE(StreamDxfText(c.list, [&](QByteArrayView block) {
            streamed.append(block);
            largest = std::max(largest, block.size());
            return true;
        }));
        const std::vector<DxfPair> pairs = PairsOf(streamed);
        EXPECT_EQ(std::int64_t(pairs.size()), DxfPairCount(c.list));
        QByteArray rebuilt;
        for (const DxfPair& p : pairs)
            rebuilt +=
                ' ' + QByteArray::number(p.Code) + " \r\n" + QByteArray::fromStdString(p.Value) + "\r\n";
        EXPECT_EQ(streamed, rebuilt);
        EXPECT_TRUE(streamed.endsWith(" 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n"));
        EXPECT_LE(largest, qsizetype{1} << 16);
    }
    int blocks = 0;
    EXPECT_FALSE(StreamDxfText(LinesAndCircles(20000, 0), [&](QByteArrayView) { return ++blocks < 2; }));
    EXPECT_EQ(blocks, 2);
}

// An independent reader opens what we write, finds no fault, and sees our entities.
TEST(DxfWriter, EzdxfOpensAndAuditsTheFile) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("check.dxf"));
    ASSERT_TRUE(WriteDxfFile(EveryKindList(), path, 128000));
    const EzdxfCheck check = RunEzdxf(path);
    if (!check.available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(check.exitCode, 0) << check.lines.join('\n').toStdString();
    const QStringList expected = {
        "LINE 1.5 2.0 3.0 -4.25",
        "LINE -0.5 0.125 10.0 0.0 DOT",
        "ARC 0.0 5.0 0.25 90.0 180.0",
        "CIRCLE 0.0 0.0 0.8125",
        "SOLID 1.0 1.0 2.0 1.0 1.0 2.0 2.5 2.00001",
        "TEXT -1.25 3.0 0.1875 'Bore 2 1/2          '",
    };
    EXPECT_EQ(check.lines, expected);
}
