// Saw files: layout and sizes, versions, refusals of foreign and damaged files, safe saving.
#include "document/SawFile.h"

#include "document/SawCodec.h"
#include "document/Settings.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unistd.h>

using namespace vantrel;
using vantrel::testing::FakePlatform;
using vantrel::testing::KillChild;
using vantrel::testing::RunWithFileSizeLimit;
using vantrel::testing::StartChild;

namespace {

// The file's first 25 bytes. A 25-byte version field padded with blanks follows, then the
// 3,055-byte packed record, so a saw with no outline is 25 + 25 + 3,055 = 3,105 bytes.
const QByteArray kHeader("Tornick File:  Version = ");

// Pads text with blanks to the version field's 25 bytes; callers keep the text to 25 bytes or
// fewer.
QByteArray Field25(const QByteArray& text) {
    return text + QByteArray(25 - text.size(), ' ');
}

// Writes v as four little-endian bytes through its unsigned value, so -1 gives four 0xFF bytes;
// the outline count after the record has this form.
QByteArray LE32(std::int32_t v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return out;
}

// A record in which nearly every field has a distinct value (no byte above 100, so every real
// is finite), with the bore style given.
SawData Populated(std::uint8_t boreStyle) {
    // Uses the same byte pattern as the codec tests, unpacked through the codec; the bore style is
    // overwritten afterwards because it decides whether a saved file carries an outline.
    QByteArray bytes;
    for (std::size_t i = 0; i < kSawDataPackedSize; ++i)
        bytes.append(static_cast<char>(1 + (i * 37) % 100));
    SawData saw;
    EXPECT_TRUE(UnpackSawData(bytes, saw));
    saw.Bore.BoreStyle = boreStyle;
    return saw;
}

// Twelve distinct entities as the bore generator leaves them: Count 12 and a blank element after.
EntityList TwelveEntities() {
    // After the AddEntity calls, element 0 carries the Count of 12, and saving this list writes 13
    // records, the last of them blank.
    EntityList list = NewEntityList();
    for (int i = 0; i < 12; ++i)
        AddEntity(list, i % 2 ? MakeArc(i, -i, 0.5 + i, 10.0 * i, 20.0 * i) : MakeLine(i, 0, 0, i));
    // Odd values on elements 0 and 5 show that the whole entity travels, not just its coordinates.
    list[0].ExtentX = 4.5;
    list[0].ViewCenterY = -1.25;
    list[5].Dotted = 1;
    return list;
}

class SawFileTest : public ::testing::Test {
protected:
    FakePlatform fakes;
    QTemporaryDir dir;

    // Captured when the fixture is built, before SetUp changes it, so TearDown can put the shared
    // setting back.
    std::int32_t savedMemorySize = Settings().MemorySize;

    // ImportBoreEntities and Settings are shared state read by the save and open code. Each test
    // therefore starts from a cleared outline and a MemorySize of 128000, the value the capacity
    // cases are sized for.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ImportBoreEntities.clear();
        Settings().MemorySize = 128000;
    }
    void TearDown() override {
        ImportBoreEntities.clear();
        Settings().MemorySize = savedMemorySize;
    }

    QString path(const char* name = "blade.saw") const { return dir.filePath(QString::fromLatin1(name)); }

    QByteArray readAll(const QString& p) const {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void writeAll(const QString& p, const QByteArray& bytes) const {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Builds a saw file by hand from the header, the padded version and the packed record, without
    // calling SaveSawFile.
    QByteArray fileOf(const QByteArray& version, const SawData& saw) const {
        return kHeader + Field25(version) + PackSawData(saw);
    }
};

} // namespace

TEST_F(SawFileTest, SawWithoutImportedBoreIs3105BytesAndReadsBack) {
    for (const SawData& original : {SawData{}, Populated(RoundBore)}) {
        SawData saw = original;
        // SaveSawFile takes the saw by reference and sets SaveMarker to 2, so the written bytes
        // are compared against the saw as it is after the save.
        ASSERT_TRUE(SaveSawFile(saw, path()));
        EXPECT_EQ(saw.General.SaveMarker, 2);
        const QByteArray bytes = readAll(path());
        ASSERT_EQ(bytes.size(), 3105);
        EXPECT_EQ(bytes.left(25), kHeader);
        EXPECT_EQ(bytes.mid(25, 25), "1.02" + QByteArray(21, ' '));
        EXPECT_EQ(bytes.mid(50), PackSawData(saw));

        SawData back;
        EntityList list = NewEntityList();
        const EntityList listBefore = list;
        EXPECT_EQ(OpenSawFile(back, path(), list), SawFileOutcome::Opened);
        EXPECT_EQ(back, saw);
        // The list is passed in already built so that leaving it untouched can be checked.
        EXPECT_EQ(list, listBefore); // only an Import Bore replaces the list
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SawFileTest, ImportedBoreOutlineTravelsAfterTheRecord) {
    SawData saw = Populated(ImportBore);
    const EntityList outline = TwelveEntities();
    ImportBoreEntities = outline;
    ASSERT_TRUE(SaveSawFile(saw, path()));
    const QByteArray bytes = readAll(path());
    ASSERT_EQ(bytes.size(), 5592); // 3,109 + 13 x 191
    // 3105 + 4 = 3109: the four-byte count N comes right after the record and is one more than the
    // entity Count of 12.
    EXPECT_EQ(bytes.mid(3105, 4), LE32(13));
    DrawEntity first;
    ASSERT_TRUE(UnpackDrawEntity(bytes.mid(3109, 191), first));
    EXPECT_EQ(first.Count, 12);
    EXPECT_EQ(first.ExtentX, 4.5);
    // The last of the 13 records is the blank element.
    EXPECT_EQ(bytes.mid(3109 + 12 * 191), QByteArray(191, '\0'));

    ImportBoreEntities.clear();
    SawData back;
    EntityList list;
    // The reader gives N + 1 elements: the 13 stored records and a further blank one.
    ASSERT_EQ(OpenSawFile(back, path(), list), SawFileOutcome::Opened);
    EXPECT_EQ(back, saw);
    ASSERT_EQ(list.size(), 14u); // elements 0 to N, the last one blank
    for (std::size_t i = 0; i < 13; ++i)
        EXPECT_EQ(list[i], outline[i]) << i;
    EXPECT_EQ(list[13], DrawEntity{});
    // The reader returns what it read and leaves the document's outline to its caller.
    EXPECT_TRUE(ImportBoreEntities.empty());
    // ReadSawFile hands back outcome, saw and outline as values, with an empty Message for a good
    // file.
    const SawFileRead read = ReadSawFile(path());
    EXPECT_EQ(read.Outcome, SawFileOutcome::Opened);
    EXPECT_TRUE(read.Message.isEmpty());
    EXPECT_EQ(read.Saw, saw);
    EXPECT_EQ(read.Outline, list);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SawFileTest, ImportBoreWithoutOutlineStoresOneBlankRecord) {
    SawData saw;
    saw.Bore.BoreStyle = ImportBore;
    // With no outline set, an Import Bore save still writes N = 1 and one blank record, 3,300
    // bytes in all.
    ASSERT_TRUE(SaveSawFile(saw, path()));
    const QByteArray bytes = readAll(path());
    ASSERT_EQ(bytes.size(), 3109 + 191);
    EXPECT_EQ(bytes.mid(3105, 4), LE32(1));
    EXPECT_EQ(bytes.mid(3109), QByteArray(191, '\0'));
}

TEST_F(SawFileTest, SavingOverALongerFileLeavesOnlyTheNewBytes) {
    // The 9,000-byte file must be replaced as a whole, or stale bytes would follow the 3,105 new
    // ones.
    writeAll(path(), QByteArray(9000, 'x'));
    SawData saw;
    ASSERT_TRUE(SaveSawFile(saw, path()));
    EXPECT_EQ(readAll(path()).size(), 3105);
}

TEST_F(SawFileTest, FailedSaveIsReportedWithTheFileAndReason) {
    SawData saw;
    // The folder does not exist, so the save cannot create the file.
    const QString p = dir.filePath(QStringLiteral("no such folder/blade.saw"));
    EXPECT_FALSE(SaveSawFile(saw, p));
    EXPECT_FALSE(QFile::exists(p));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.lastText().startsWith(QStringLiteral("Error SaveSawFile. \r\n")));
    EXPECT_TRUE(fakes.messages.lastText().contains(QStringLiteral("blade.saw")));
    // The message is longer than the heading plus the path, so some reason text must follow the
    // file name.
    EXPECT_GT(fakes.messages.lastText().size(), QStringLiteral("Error SaveSawFile. \r\n").size() + p.size());
}

// A save that runs out of room (here a file size limit, as a full disk does) says so, names the
// file and the reason, and leaves the earlier file as it was. The small saw is written in one
// buffered write whose failure shows only when the file is flushed; the one with an imported
// outline fails in the write itself.
TEST_F(SawFileTest, SaveThatRunsOutOfRoomKeepsTheEarlierFile) {
    EntityList bigOutline = NewEntityList();
    // 200 entities take over 38,000 bytes, well past this case's 16 KiB limit, just as the
    // record-only case's 3,105 bytes exceed its 1,024.
    for (int i = 0; i < 200; ++i)
        AddEntity(bigOutline, MakeLine(i, 0, 0, i + 1));
    const struct {
        const char* name;
        std::uint8_t boreStyle;
        EntityList outline;
        qint64 limit;
    } cases[] = {
        {"record only", RoundBore, NewEntityList(), 1024},
        {"record and outline", ImportBore, bigOutline, 16 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray earlier = fileOf("1.02", Populated(RoundBore));
        writeAll(path(), earlier);
        ImportBoreEntities = c.outline;
        // The save runs under the file size limit and reports back as text: the outcome, the
        // number of messages shown, then the last message.
        const std::optional<QByteArray> report = RunWithFileSizeLimit(c.limit, [&] {
            SawData saw = Populated(c.boreStyle);
            const bool saved = SaveSawFile(saw, path());
            return QByteArray(saved ? "saved" : "refused") + '\n' +
                   QByteArray::number(static_cast<qulonglong>(fakes.messages.shown.size())) + '\n' +
                   fakes.messages.lastText().toUtf8();
        });
        ASSERT_TRUE(report.has_value());
        const QList<QByteArray> lines = report->split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "refused");
        EXPECT_EQ(lines[1], "1");
        // The message may itself hold line breaks, so it is taken as everything after the first
        // two lines and their two newline bytes rather than as lines[2].
        const QString message = QString::fromUtf8(report->mid(lines[0].size() + lines[1].size() + 2));
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path()))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("File too large"))) << message.toStdString();
        // The earlier file must be unchanged byte for byte, and no other file, hidden or not, may
        // remain in the folder.
        EXPECT_EQ(readAll(path()), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("blade.saw")});
    }
}

// Killed at any moment of a run of saves, the file is always one whole version: the first or
// the second saw, never a mix or a piece. A temporary file a killed save leaves behind goes
// with the next save.
TEST_F(SawFileTest, KilledSavesLeaveOneWholeVersion) {
    SawData small = Populated(RoundBore);
    SawData large = Populated(ImportBore);
    EntityList outline = NewEntityList();
    for (int i = 0; i < 2000; ++i)
        AddEntity(outline, MakeArc(i, -i, 0.5 + i, 10, 20));
    ImportBoreEntities = outline;
    // Each version is first saved to a file of its own so its exact bytes are known; what survives
    // each kill is compared against both.
    ASSERT_TRUE(SaveSawFile(large, path("large.saw")));
    ASSERT_TRUE(SaveSawFile(small, path("small.saw")));
    const QByteArray versions[] = {readAll(path("small.saw")), readAll(path("large.saw"))};
    QFile::remove(path("small.saw"));
    QFile::remove(path("large.saw"));
    ASSERT_TRUE(SaveSawFile(small, path()));

    // A fixed seed makes the kill delays, 500 to 4,499 microseconds, the same on every run.
    std::mt19937 random(46);
    int leftovers = 0;
    for (int round = 0; round < 25; ++round) {
        // The child alternates the two saves on the same path until killed, so the kill can land
        // at any step of either save.
        const pid_t child = StartChild([&] {
            for (;;) {
                SaveSawFile(small, path());
                SaveSawFile(large, path());
            }
        });
        ASSERT_GT(child, 0);
        ::usleep(500 + random() % 4000);
        KillChild(child);
        const QByteArray now = readAll(path());
        EXPECT_TRUE(now == versions[0] || now == versions[1])
            << "round " << round << ", " << now.size() << " bytes";
        // Temporary files a killed save left beside blade.saw are counted and recorded as a test
        // property rather than failed on.
        leftovers += QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1;

        // The next save must succeed and clear any such leftovers, leaving blade.saw alone in the
        // folder.
        ASSERT_TRUE(SaveSawFile(small, path()));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("blade.saw")})
            << "round " << round;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    RecordProperty("leftovers", leftovers);
}

TEST_F(SawFileTest, VersionRules) {
    // The fixed opening of the newer-version warning; its ending is checked separately, so the
    // text between may vary.
    const QString newer = QStringLiteral("File was saved in a newer version of this program!\r\n"
                                         "Some information may not be available to the version\r\n"
                                         "you are currently using!\r\nContact ");
    const struct {
        QByteArray version;
        SawFileOutcome outcome;
        bool newerMessage;
    } cases[] = {
        {"1.02", SawFileOutcome::Opened, false},
        {"1.01", SawFileOutcome::Opened, false},
        {"1.0", SawFileOutcome::Opened, false},
        {" 1 .0 2", SawFileOutcome::Opened, false}, // blanks are ignored
        {"1.03", SawFileOutcome::Opened, true},
        {"2", SawFileOutcome::Opened, true},
        {"0.9", SawFileOutcome::UnreadableVersion, false},
        {"1.015", SawFileOutcome::UnreadableVersion, false},
        {"V1.02", SawFileOutcome::UnreadableVersion, false},
        {"-1.02", SawFileOutcome::UnreadableVersion, false},
        {QByteArray(25, '\0'), SawFileOutcome::UnreadableVersion, false},
    };
    const SawData stored = Populated(RoundBore);
    for (const auto& c : cases) {
        fakes.messages.shown.clear();
        // left(25) keeps each version within the 25-byte field, so Field25 never pads by a
        // negative count.
        writeAll(path(), fileOf(c.version.left(25), stored));
        SawData saw;
        EntityList list;
        EXPECT_EQ(OpenSawFile(saw, path(), list), c.outcome) << c.version.constData();
        // Opened files hold the stored saw whether or not the warning appeared; versions newer
        // than 1.02 show exactly one message.
        if (c.outcome == SawFileOutcome::Opened) {
            EXPECT_EQ(saw, stored) << c.version.constData();
            EXPECT_EQ(fakes.messages.shown.size(), c.newerMessage ? 1u : 0u) << c.version.constData();
            if (c.newerMessage) {
                EXPECT_TRUE(fakes.messages.lastText().startsWith(newer));
                EXPECT_TRUE(fakes.messages.lastText().endsWith(QStringLiteral(" for an update.")));
            }
        } else {
            // A refused version leaves the saw at its default and shows one message that mentions
            // the version.
            EXPECT_EQ(saw, SawData{}) << c.version.constData();
            ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.version.constData();
            EXPECT_TRUE(fakes.messages.lastText().contains(QStringLiteral("version")));
        }
    }
}

TEST_F(SawFileTest, ForeignFilesAndMissingFiles) {
    SawData saw;
    EntityList list;
    // No file, or a folder: nothing read, nothing shown.
    EXPECT_EQ(OpenSawFile(saw, path("missing.saw"), list), SawFileOutcome::NoFile);
    // A folder path is treated like a missing file.
    EXPECT_EQ(OpenSawFile(saw, dir.path(), list), SawFileOutcome::NoFile);
    EXPECT_TRUE(fakes.messages.shown.empty());

    // The header check counts case; a file shorter than the header is no saw file either.
    QByteArray lower = fileOf("1.02", Populated(RoundBore));
    lower[0] = 't';
    // Besides the wrong-case header, a file holding only "Tornick" and an empty file, both shorter
    // than the header, are refused with the same message and title.
    for (const QByteArray& bytes : {lower, QByteArray("Tornick"), QByteArray()}) {
        fakes.messages.shown.clear();
        writeAll(path(), bytes);
        EXPECT_EQ(OpenSawFile(saw, path(), list), SawFileOutcome::NotSawFile);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.lastText(), QStringLiteral("Not a valid Tornick or Vantrel File     "));
        EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Vantrel"));
    }
    // None of the refusals wrote into saw.
    EXPECT_EQ(saw, SawData{});
}

TEST_F(SawFileTest, DamagedFilesAreRefusedWithoutReadingPastTheirEnd) {
    SawData imported;
    imported.Bore.BoreStyle = ImportBore;
    // Field25 pads "1.02" to 25 bytes, so the body is 3,105 bytes ending in an Import Bore record;
    // whatever the cases append is the count N and the records.
    const QByteArray body = fileOf("1.02", imported); // 3,105 bytes, then N and the records
    const QByteArray line = PackDrawEntity(MakeLine(0, 0, 1, 1));
    // Packs a line entity with the given Count, used as the first record, which is where the
    // file's Count lives.
    auto withCount = [&](std::int32_t count) {
        DrawEntity first = MakeLine(0, 0, 1, 1);
        first.Count = count;
        return PackDrawEntity(first);
    };
    // The message keeps its number and adds a line that names the file and says what is wrong.
    const char* const record = "it ends in the middle of the saw record";
    const char* const outline = "it ends in the middle of the imported bore outline";
    // Counts quoted in the reasons are N - 1, so 2,000,000,001 is reported as 2,000,000,000 and
    // 16,002 as 16,001. The 16,002 case carries all its records, so it is the capacity, not a
    // short file, that refuses it.
    const struct {
        const char* what;
        QByteArray bytes;
        int errorNumber;
        const char* reason;
    } cases[] = {
        {"header and part of the version", body.left(40), kSawFileShortRecord, record},
        {"no record", body.left(50), kSawFileShortRecord, record},
        {"record one byte short", body.left(3104), kSawFileShortRecord, record},
        {"no entity count", body, kSawFileBadEntityCount, "it ends before the count of its imported bore outline"},
        {"half an entity count", body + QByteArray(2, '\1'), kSawFileBadEntityCount,
         "it ends before the count of its imported bore outline"},
        {"negative count", body + LE32(-1), kSawFileBadEntityCount, "its outline count is negative (-1)"},
        {"huge count", body + LE32(2000000001), kSawFileBadEntityCount,
         "it claims 2,000,000,000 outline entities, more than the drawing memory holds"},
        {"count past the capacity", body + LE32(16002) + QByteArray(16002 * 191, '\0'), kSawFileBadEntityCount,
         "it claims 16,001 outline entities, more than the drawing memory holds"},
        {"fewer records than counted", body + LE32(3) + withCount(2) + line, kSawFileShortOutline, outline},
        {"first record counts too many", body + LE32(3) + withCount(3) + line + line, kSawFileBadListCount,
         "its imported bore outline counts 3 entities but holds 2"},
        {"first record counts below zero", body + LE32(2) + withCount(-1) + line, kSawFileBadListCount,
         "its imported bore outline counts -1 entities but holds 1"},
    };
    // Every case must fail the same way: outcome Damaged, the saw, the passed list and
    // ImportBoreEntities all left as they were, and one message in the fixed format below.
    for (const auto& c : cases) {
        fakes.messages.shown.clear();
        ImportBoreEntities = NewEntityList();
        writeAll(path(), c.bytes);
        SawData saw;
        EntityList list = NewEntityList();
        EXPECT_EQ(OpenSawFile(saw, path(), list), SawFileOutcome::Damaged) << c.what;
        EXPECT_EQ(saw, SawData{}) << c.what;
        EXPECT_EQ(list, NewEntityList()) << c.what;
        EXPECT_EQ(ImportBoreEntities, NewEntityList()) << c.what;
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(fakes.messages.lastText(),
                  QStringLiteral("Error OpenSawFile. \r\nError Number = %1\r\nThe file %2 cannot be opened: %3.")
                      .arg(c.errorNumber)
                      .arg(QDir::toNativeSeparators(path()), QLatin1String(c.reason)))
            << c.what;
    }
}

TEST_F(SawFileTest, OutlineAtExactlyTheCapacityOpens) {
    // 16,000 entities with the default MemorySize: N = 16,001 records.
    SawData saw;
    // This is the boundary beside the refused N = 16,002 case; the read must show no message and
    // leave ImportBoreEntities empty.
    saw.Bore.BoreStyle = ImportBore;
    ImportBoreEntities = NewEntityList();
    for (int i = 0; i < 16000; ++i)
        AddEntity(ImportBoreEntities, MakeLine(i, 0, i, 1));
    ASSERT_TRUE(SaveSawFile(saw, path()));
    ImportBoreEntities.clear();
    SawData back;
    EntityList list;
    EXPECT_EQ(OpenSawFile(back, path(), list), SawFileOutcome::Opened);
    EXPECT_EQ(EntityCount(list), 16000);
    EXPECT_TRUE(ImportBoreEntities.empty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SawFileTest, ZeroRecordsOpenAsAnEmptyOutline) {
    SawData imported;
    imported.Bore.BoreStyle = ImportBore;
    // A count of zero opens as an outline with no entities, with the record read intact.
    writeAll(path(), fileOf("1.02", imported) + LE32(0));
    SawData saw;
    EntityList list;
    EXPECT_EQ(OpenSawFile(saw, path(), list), SawFileOutcome::Opened);
    EXPECT_EQ(EntityCount(list), 0);
    EXPECT_EQ(saw, imported);
}
