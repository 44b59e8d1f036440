// Saving and opening saw files.
#include "document/SawFile.h"

#include "document/Paths.h"
#include "document/SawCodec.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace vantrel {

// Defined here for the extern declaration in SawFile.h; SaveSawFile only reads it.
EntityList ImportBoreEntities;

namespace {

// The header and the version text each fill 25 bytes, so the record starts at byte 50.
constexpr qsizetype kTextFieldSize = 25;
constexpr qsizetype kEntityCountSize = 4;
constexpr auto kEntitySize = static_cast<qsizetype>(kDrawEntityPackedSize);
constexpr auto kRecordSize = static_cast<qsizetype>(kSawDataPackedSize);

// Pads with spaces to 25 bytes, e.g. "1.02" becomes 4 characters and 21 spaces; the text must be
// at most 25 bytes long.
QByteArray FixedField(std::string_view text) {
    QByteArray field(text.data(), static_cast<qsizetype>(text.size()));
    field.append(QByteArray(kTextFieldSize - field.size(), ' '));
    return field;
}

// Lowest byte first: 3 gives 03 00 00 00 and -1, through the unsigned cast, gives FF FF FF FF.
QByteArray LittleEndian32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((bits >> (8 * i)) & 0xFFu));
    return out;
}

// Reads the first 4 bytes, so the caller must check the size; the cast through uint8 keeps a byte
// such as 0xFF from spreading its sign bit.
std::int32_t ReadLittleEndian32(QByteArrayView bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The number a version text starts with, as the earlier versions of the program read it:
// blanks anywhere are ignored, a point is the decimal mark, and a text that does not start
// with a number gives 0.
double VersionNumber(QByteArrayView text) {
    // Blanks are removed first, so "1 .0 2" reads as 1.02.
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            s += c;
    std::size_t i = 0;
    bool negative = false;
    // from_chars takes no leading sign, so the sign is taken here and put back on the result.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
    }
    double value = 0;
    // With no digits (e.g. "abc") the range is empty, from_chars fails and 0 is returned, which
    // the caller refuses as an unreadable version.
    const auto result = std::from_chars(s.data() + start, s.data() + i, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

// A refusal as the file was damaged: the failure's number, then one plain line naming the file
// and what is wrong with it.
SawFileRead Damaged(int errorNumber, const QString& path, const QString& what) {
    SawFileRead read;
    read.Outcome = SawFileOutcome::Damaged;
    read.Message =
        QStringLiteral("Error OpenSawFile. \r\nError Number = %1\r\nThe file %2 cannot be opened: %3.")
            .arg(errorNumber)
            .arg(QDir::toNativeSeparators(path), what);
    return read;
}

// A count as a user reads it: grouped by thousands with commas, whatever the locale.
QString GroupedCount(std::int64_t n) {
    // A fixed locale, so 1234567 always shows as "1,234,567".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(n));
}

const char* const kEndsInRecord = "it ends in the middle of the saw record";
const char* const kEndsInOutline = "it ends in the middle of the imported bore outline";

QString NewerVersionText() {
    return QStringLiteral("File was saved in a newer version of this program!\r\n"
                          "Some information may not be available to the version\r\n"
                          "you are currently using!\r\n"
                          "Contact %1 for an update.")
        .arg(QLatin1String(kMakerWebSite));
}

SawFileRead UnreadableVersion(QByteArrayView versionText) {
    // Zero characters and the padding blanks are removed before the version is quoted.
    const QString version = QString::fromLatin1(versionText).remove(QChar(0)).trimmed();
    SawFileRead read;
    read.Outcome = SawFileOutcome::UnreadableVersion;
    read.Message = QStringLiteral("This saw file has the version \"%1\", which this version of the "
                                  "program can not read.")
                       .arg(version);
    return read;
}

} // namespace

bool SaveSawFile(SawData& saw, const QString& path) {
    // Set on the caller's record as well as in the bytes written, which is why `saw` is not const.
    saw.General.SaveMarker = 2;

    QByteArray bytes = FixedField(kSawFileHeader);
    bytes.append(FixedField(kSawFileVersion));
    PackSawData(saw, bytes);
    if (saw.Bore.BoreStyle == ImportBore) {
        // The outline's entities and one blank record; the first record carries the count and
        // the list's header values.
        const int count = EntityCount(ImportBoreEntities);
        // N counts the blank record too: 10 entities write N = 11 and 11 records, and an empty
        // outline writes N = 1 and only the blank record.
        bytes.append(LittleEndian32(count + 1));
        for (int i = 0; i < count; ++i) {
            // A copy, so giving the first record the count leaves ImportBoreEntities unchanged.
            DrawEntity e = ImportBoreEntities[static_cast<std::size_t>(i)];
            if (i == 0)
                e.Count = count;
            PackDrawEntity(e, bytes);
        }
        PackDrawEntity(DrawEntity{}, bytes);
    }

    // The earlier file at the path stays as it was until the new one is complete.
    FileWriteFailure failure;
    if (WriteFileWhole(path, bytes, &failure))
        return true;
    // Only a failed save shows a message here; a successful one is silent.
    ShowMessage(QStringLiteral("Error SaveSawFile. \r\nThe saw file %1 could not be saved: %2")
                    .arg(QDir::toNativeSeparators(path), failure.reason),
                ProgramTitle(), MsgIcon::Critical);
    return false;
}

SawFileRead ReadSawFile(const QString& path) {
    // A default SawFileRead: Outcome NoFile with an empty Message, so TellSawFileRead shows
    // nothing.
    if (!FileExists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Damaged(kSawFileCannotRead, path,
                       QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }

    const QByteArray header = file.read(kTextFieldSize);
    // A file shorter than the header yields fewer bytes, fails this comparison and is refused as
    // not a saw file rather than as damaged.
    if (header != FixedField(kSawFileHeader)) {
        SawFileRead read;
        read.Outcome = SawFileOutcome::NotSawFile;
        read.Message = QStringLiteral("Not a valid Tornick or Vantrel File     ");
        return read;
    }
    const QByteArray versionText = file.read(kTextFieldSize);
    if (versionText.size() != kTextFieldSize)
        return Damaged(kSawFileShortRecord, path, QLatin1String(kEndsInRecord));
    const double version = VersionNumber(versionText);
    // The parsed number and the literals are the same nearest doubles, so exact comparison works;
    // 1.03 reads as newer, while 0.9 or 1.015 is refused.
    const bool known = version == 1.0 || version == 1.01 || version == 1.02;
    const bool newer = version > 1.02;
    if (!known && !newer)
        return UnreadableVersion(versionText);

    SawData read;
    std::vector<NonFiniteReal> nonFinite;
    if (!UnpackSawData(file.read(kRecordSize), read, &nonFinite))
        return Damaged(kSawFileShortRecord, path, QLatin1String(kEndsInRecord));

    EntityList outline;
    const bool hasOutline = read.Bore.BoreStyle == ImportBore;
    if (hasOutline) {
        const QByteArray countBytes = file.read(kEntityCountSize);
        if (countBytes.size() != kEntityCountSize)
            return Damaged(kSawFileBadEntityCount, path,
                           QStringLiteral("it ends before the count of its imported bore outline"));
        // N records: the entities and one blank record, so N - 1 entities at most the capacity.
        const std::int64_t n = ReadLittleEndian32(countBytes);
        if (n < 0 || static_cast<double>(n - 1) > EntityCapacity(CurrentMemorySize()))
            return Damaged(
                kSawFileBadEntityCount, path,
                n < 0 ? QStringLiteral("its outline count is negative (%1)").arg(n)
                      : QStringLiteral("it claims %1 outline entities, more than the drawing memory holds")
                            .arg(GroupedCount(n - 1)));
        // The whole outline must be present before anything is allocated: N = 11 needs 2,101
        // bytes.
        if (n * kEntitySize > file.bytesAvailable())
            return Damaged(kSawFileShortOutline, path, QLatin1String(kEndsInOutline));
        // One element more than is read, so that with N = 0 front() still has a record to look at.
        outline.resize(static_cast<std::size_t>(n) + 1);
        for (std::int64_t i = 0; i < n; ++i) {
            if (!UnpackDrawEntity(file.read(kEntitySize), outline[static_cast<std::size_t>(i)]))
                return Damaged(kSawFileShortOutline, path, QLatin1String(kEndsInOutline));
        }
        const std::int32_t count = outline.front().Count;
        // With N = 11 the first record must count from 0 to 10 entities.
        if (count < 0 || count > n - 1) {
            // With N = 0 only a count of 0 fits: there is no first record.
            if (!(n == 0 && count == 0))
                return Damaged(kSawFileBadListCount, path,
                               QStringLiteral("its imported bore outline counts %1 entities but holds %2")
                                   .arg(GroupedCount(count), GroupedCount(std::max<std::int64_t>(n - 1, 0))));
        }
    }

    SawFileRead done;
    done.Outcome = SawFileOutcome::Opened;
    done.Saw = read;
    done.NonFinite = std::move(nonFinite);
    // Without an outline, Outline keeps its fresh empty list.
    if (hasOutline)
        done.Outline = std::move(outline);
    // The file is still opened; the message only warns.
    if (newer)
        done.Message = NewerVersionText();
    return done;
}

void TellSawFileRead(const SawFileRead& read) {
    if (!read.Message.isEmpty())
        ShowMessage(read.Message, ProgramTitle());
}

SawFileOutcome OpenSawFile(SawData& saw, const QString& path, EntityList& list) {
    SawFileRead read = ReadSawFile(path);
    TellSawFileRead(read);
    if (read.Outcome != SawFileOutcome::Opened)
        return read.Outcome;
    saw = read.Saw;
    // The caller's list changes only for an Import Bore; otherwise it keeps what it held.
    if (saw.Bore.BoreStyle == ImportBore)
        list = std::move(read.Outline);
    return SawFileOutcome::Opened;
}

} // namespace vantrel
