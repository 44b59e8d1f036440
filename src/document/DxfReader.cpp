// The DXF reader: lines to pairs, and pairs straight into entities, in one pass over the file.
#include "document/DxfReader.h"

#include "document/DxfPairs.h"
#include "platform/Platform.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// Splits a device into lines ended by CR LF, LF or CR, reading it in blocks. A line longer
// than kDxfMaxLineLength is refused as soon as it is seen, so a file without line ends is never
// read further than that.
class LineReader {
public:
    enum class Result { Line, End, TooLong, Failed };

    explicit LineReader(QIODevice& device) : device_(device), buffer_(kBlock) {}

    // The next line, without its line end; valid until the next call.
    Result next(std::string_view& line) {
        carry_.clear();
        for (;;) {
            if (pos_ == end_) {
                const Result r = refill();
                if (r == Result::Failed)
                    return r;
                if (r == Result::End) {
                    if (!carry_.empty()) {
                        // The last line of a file without a final line end.
                        ++lineNumber_;
                        line = carry_;
                        return Result::Line;
                    }
                    return Result::End;
                }
            }
            const char* begin = buffer_.data() + pos_;
            const char* stop = buffer_.data() + end_;
            const char* p = begin;
            while (p != stop && *p != '\n' && *p != '\r')
                ++p;
            const std::size_t length = static_cast<std::size_t>(p - begin);
            if (p == stop) {
                if (carry_.size() + length > kDxfMaxLineLength)
                    return tooLong();
                carry_.append(begin, length);
                pos_ = end_;
                continue;
            }
            if (carry_.size() + length > kDxfMaxLineLength)
                return tooLong();
            pos_ += length + 1;
            if (*p == '\r') {
                if (pos_ < end_) {
                    if (buffer_[pos_] == '\n')
                        ++pos_;
                } else {
                    pendingCr_ = true;
                }
            }
            ++lineNumber_;
            if (carry_.empty()) {
                line = std::string_view(begin, length);
            } else {
                carry_.append(begin, length);
                line = carry_;
            }
            return Result::Line;
        }
    }

    long long lineNumber() const { return lineNumber_; }

private:
    static constexpr std::size_t kBlock = 1 << 16;

    Result tooLong() {
        ++lineNumber_;
        return Result::TooLong;
    }

    Result refill() {
        if (atEnd_)
            return Result::End;
        const qint64 got = device_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
        if (got < 0)
            return Result::Failed;
        if (got == 0) {
            atEnd_ = true;
            return Result::End;
        }
        pos_ = 0;
        end_ = static_cast<std::size_t>(got);
        // A CR at the end of the last block and an LF at the start of this one are one line end.
        if (pendingCr_ && buffer_[0] == '\n')
            pos_ = 1;
        pendingCr_ = false;
        if (pos_ == end_)
            return refill();
        return Result::Line;
    }

    QIODevice& device_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::string carry_;
    bool pendingCr_ = false;
    bool atEnd_ = false;
    long long lineNumber_ = 0;
};

// The entity names a value can hold, and the name as the list stores it.
enum Name : std::uint8_t { NoName, NameLine, NameArc, NameCircle, NameSolid, NameText };

Name NameOf(std::string_view value) {
    if (value == "LINE")
        return NameLine;
    if (value == "ARC")
        return NameArc;
    if (value == "CIRCLE")
        return NameCircle;
    if (value == "SOLID")
        return NameSolid;
    if (value == "TEXT")
        return NameText;
    return NoName;
}

std::string_view KindText(Name name) {
    switch (name) {
    case NameLine:
        return kKindLine;
    case NameArc:
        return kKindArc;
    case NameCircle:
        return kKindCircle;
    case NameSolid:
        return kKindSolid;
    case NameText:
        return kKindText;
    case NoName:
        break;
    }
    return {};
}

// The group codes any entity takes, each in its slot; every other code is ignored.
constexpr std::size_t kTakenCount = 13;

int SlotOf(std::int16_t code) {
    switch (code) {
    case 1:
        return 0;
    case 10:
        return 1;
    case 20:
        return 2;
    case 11:
        return 3;
    case 21:
        return 4;
    case 12:
        return 5;
    case 22:
        return 6;
    case 13:
        return 7;
    case 23:
        return 8;
    case 40:
        return 9;
    case 50:
        return 10;
    case 51:
        return 11;
    case 62:
        return 12;
    default:
        return -1;
    }
}

// The field of `kind` that the code in `slot` fills; nullptr when the kind ignores the code.
double* FieldOf(DrawEntity& e, Name kind, int slot) {
    switch (slot) {
    case 1:
        return kind == NameLine || kind == NameSolid || kind == NameText ? &e.X1 : &e.CenterX;
    case 2:
        return kind == NameLine || kind == NameSolid || kind == NameText ? &e.Y1 : &e.CenterY;
    case 3:
        return kind == NameLine ? &e.X4 : kind == NameSolid ? &e.X2 : nullptr;
    case 4:
        return kind == NameLine ? &e.Y4 : kind == NameSolid ? &e.Y2 : nullptr;
    case 5:
        return kind == NameSolid ? &e.X3 : nullptr;
    case 6:
        return kind == NameSolid ? &e.Y3 : nullptr;
    case 7:
        return kind == NameSolid ? &e.X4 : nullptr;
    case 8:
        return kind == NameSolid ? &e.Y4 : nullptr;
    case 9:
        return kind == NameArc || kind == NameCircle ? &e.Radius : kind == NameText ? &e.TextHeight : nullptr;
    case 10:
        return kind == NameArc ? &e.StartAngle : kind == NameText ? &e.TextAngle : nullptr;
    case 11:
        return kind == NameArc ? &e.EndAngle : nullptr;
    default:
        return nullptr;
    }
}

// Which slots each kind takes, by Name (the table of group codes by entity kind).
// clang-format off
constexpr std::array<std::array<bool, 13>, 6> kTakes = {{
    //  1     10    20    11     21     12     22     13     23     40     50     51     62
    {false, false, false, false, false, false, false, false, false, false, false, false, false},
    {false, true, true, true, true, false, false, false, false, false, false, false, true},   // LINE
    {false, true, true, false, false, false, false, false, false, true, true, true, true},    // ARC
    {false, true, true, false, false, false, false, false, false, true, false, false, true},  // CIRCLE
    {false, true, true, true, true, true, true, true, true, false, false, false, true},       // SOLID
    {true, true, true, false, false, false, false, false, false, true, true, false, false},   // TEXT
}};
// clang-format on

constexpr int kTextSlot = 0;
constexpr int kColourSlot = 12;

// The kind of an entity this reader started, from the first letter of its name.
Name NameOfEntity(const DrawEntity& e) {
    switch (e.Kind.bytes[0]) {
    case 'L':
        return NameLine;
    case 'A':
        return NameArc;
    case 'C':
        return NameCircle;
    case 'S':
        return NameSolid;
    case 'T':
        return NameText;
    default:
        return NoName;
    }
}

// The DXF colour number: the nearest whole number, halves to even; anything outside 0..255
// (by layer, by block, a layer switched off) is kept as 0.
std::uint8_t ColourOf(double value) {
    const double n = std::nearbyint(value);
    if (!(n >= 0.0 && n <= 255.0))
        return 0;
    return static_cast<std::uint8_t>(n);
}

bool IsBlank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

DxfReadResult Failure(DxfReadStatus status, long long line = 0) {
    DxfReadResult r;
    r.status = status;
    r.line = line;
    return r;
}

// Takes the entities out of the pairs as they arrive, in file order, writing each one straight
// into the result. A pair whose value is one of the five names starts an entity; the entity
// takes the pairs after it, the first always, and stops before the next pair of group code 0
// (or at the last pair). Later pairs of the same code overwrite earlier ones, so an entity's
// field holds the last value of its code in its run.
//
// The runs of entities can overlap: a name among another entity's values starts an entity of
// its own, and all of them end at the same pair of group code 0 (but for an entity started on
// the pair just before it, which takes that pair first). So the open entities are always the
// last ones of the list, and instead of giving every pair to each of them (quadratic for a
// hostile file of many names and no code 0), the taker keeps, for every code it takes, the last
// value seen and the number of entities started before it: entity q takes that value when more
// than q entities had started, and its fields are filled when it ends.
class EntityTaker {
public:
    EntityTaker(std::int64_t room, std::size_t expected) : room_(room) { list_.reserve(expected); }

    void take(std::int16_t code, std::string_view value) {
        if (code == 0)
            end(list_.size() - (lastStarted_ ? 1 : 0));
        // A value only matters to the entities still taking pairs.
        if (open_ < list_.size()) {
            const int slot = SlotOf(code);
            if (slot == kTextSlot) {
                text_ = value.substr(0, 20);
                seen_[kTextSlot] = list_.size();
            } else if (slot > 0) {
                const auto s = static_cast<std::size_t>(slot);
                number_[s] = ReadDxfNumber(value);
                seen_[s] = list_.size();
                if (slot != kColourSlot && !std::isfinite(number_[s]))
                    badSeen_[s] = list_.size();
            }
        }
        lastStarted_ = false;
        const Name name = NameOf(value);
        if (name == NoName)
            return;
        if (static_cast<std::int64_t>(list_.size()) > room_) {
            tooMany_ = true;
            return;
        }
        list_.emplace_back().Kind = KindText(name);
        lastStarted_ = true;
    }

    DxfReadResult finish() {
        end(list_.size());
        if (bad_)
            return Failure(DxfReadStatus::BadNumber);
        if (tooMany_)
            return Failure(DxfReadStatus::TooManyEntities);
        DxfReadResult result;
        if (list_.empty()) {
            result.status = DxfReadStatus::NoEntities;
            result.entities = EntityList(1);
            return result;
        }
        // A small list gives back the room it did not use; a large one keeps it rather than be
        // copied, since the room never filled was never touched.
        if (list_.size() * sizeof(DrawEntity) <= kShrinkBelow)
            list_.shrink_to_fit();
        SetEntityCount(list_, static_cast<int>(list_.size()));
        result.entities = std::move(list_);
        return result;
    }

private:
    static constexpr std::size_t kShrinkBelow = 1 << 20;

    // Ends the open entities up to index `stop`, filling their fields.
    void end(std::size_t stop) {
        for (std::size_t q = open_; q < stop; ++q)
            fill(list_[q], q);
        open_ = std::max(open_, stop);
    }

    void fill(DrawEntity& e, std::size_t q) {
        const Name kind = NameOfEntity(e);
        for (std::size_t s = 0; s < kTakenCount; ++s) {
            if (!kTakes[kind][s])
                continue;
            if (badSeen_[s] > q)
                bad_ = true;
            if (seen_[s] <= q)
                continue;
            if (s == kTextSlot) {
                e.Text = text_;
            } else if (s == kColourSlot) {
                e.Colour = ColourOf(number_[s]);
            } else if (double* field = FieldOf(e, kind, static_cast<int>(s))) {
                *field = number_[s];
            }
        }
    }

    EntityList list_;
    std::int64_t room_;
    std::size_t open_ = 0;     // the first entity still taking pairs; all after it are too
    bool lastStarted_ = false; // the last pair started an entity
    bool tooMany_ = false;
    bool bad_ = false;
    // By slot: the last value seen, the number of entities started before it, and the same
    // number for the last value too large to store.
    std::array<double, kTakenCount> number_{};
    FixedText<20> text_{};
    std::array<std::size_t, kTakenCount> seen_{};
    std::array<std::size_t, kTakenCount> badSeen_{};
};

// Reads the file pair by pair and hands every pair to the taker. A failure while reading comes
// first: it is reported even when the entities taken so far are already too many.
std::optional<DxfReadResult> ReadPairs(QIODevice& device, std::int64_t capacity, EntityTaker& taker) {
    LineReader lines(device);
    DxfEventPump pump;
    std::string_view code;
    std::string_view value;
    std::int64_t pairs = 0;
    bool first = true;
    for (;;) {
        LineReader::Result r = lines.next(code);
        if (r == LineReader::Result::End)
            return std::nullopt;
        if (r == LineReader::Result::TooLong)
            return Failure(DxfReadStatus::LineTooLong, lines.lineNumber());
        if (r == LineReader::Result::Failed)
            return Failure(DxfReadStatus::ReadFailed);
        // A text editor's byte-order mark before the first code.
        if (first && code.size() >= 3 && std::memcmp(code.data(), "\xEF\xBB\xBF", 3) == 0)
            code.remove_prefix(3);
        first = false;
        if (IsBlank(code)) {
            // Blank lines are allowed only after the last pair.
            const long long blankLine = lines.lineNumber();
            for (;;) {
                r = lines.next(code);
                if (r == LineReader::Result::End)
                    return std::nullopt;
                if (r == LineReader::Result::TooLong || r == LineReader::Result::Failed || !IsBlank(code))
                    return Failure(DxfReadStatus::BadGroupCode, blankLine);
            }
        }
        if (pairs >= capacity)
            return Failure(DxfReadStatus::TooManyPairs, lines.lineNumber());
        std::int16_t groupCode = 0;
        if (!ReadDxfGroupCode(code, groupCode))
            return Failure(DxfReadStatus::BadGroupCode, lines.lineNumber());
        const long long codeLine = lines.lineNumber();
        r = lines.next(value);
        if (r == LineReader::Result::End)
            return Failure(DxfReadStatus::MissingValue, codeLine);
        if (r == LineReader::Result::TooLong)
            return Failure(DxfReadStatus::LineTooLong, lines.lineNumber());
        if (r == LineReader::Result::Failed)
            return Failure(DxfReadStatus::ReadFailed);
        taker.take(groupCode, value);
        ++pairs;
        pump.tick();
        // Nothing after the end-of-file mark belongs to the drawing.
        if (groupCode == 0 && value == "EOF")
            return std::nullopt;
    }
}

QString ReasonText(const DxfReadResult& r) {
    const QString line = QString::number(r.line);
    switch (r.status) {
    case DxfReadStatus::Read:
    case DxfReadStatus::TooManyPairs:
    case DxfReadStatus::TooManyEntities:
        return {};
    case DxfReadStatus::NoEntities:
        return QStringLiteral("It holds no lines, arcs, circles, solids or texts.");
    case DxfReadStatus::CannotOpen:
        return QStringLiteral("The file cannot be opened.");
    case DxfReadStatus::NotAFile:
        return QStringLiteral("It is not a file.");
    case DxfReadStatus::ReadFailed:
        return QStringLiteral("The file cannot be read.");
    case DxfReadStatus::LineTooLong:
        return QStringLiteral("Line %1 is longer than %2 characters.").arg(line).arg(kDxfMaxLineLength);
    case DxfReadStatus::BadGroupCode:
        return QStringLiteral("Line %1 should hold a group code.").arg(line);
    case DxfReadStatus::MissingValue:
        return QStringLiteral("The file ends after the group code on line %1.").arg(line);
    case DxfReadStatus::BadNumber:
        return QStringLiteral("It holds a number too large to draw.");
    }
    return {};
}

} // namespace

DxfReadResult ReadDxfEntities(const QString& path, double memorySize) {
    const QFileInfo info(path);
    if (!info.exists())
        return Failure(DxfReadStatus::CannotOpen);
    // Only a regular file: a folder cannot be read, and a device or a pipe may never end or
    // may block the program on opening.
    if (!info.isFile())
        return Failure(DxfReadStatus::NotAFile);
    const std::unique_ptr<QIODevice> file = platform().reads().openForReading(path);
    if (!file)
        return Failure(DxfReadStatus::CannotOpen);

    // Far beyond any setting, but a size the whole numbers below can hold.
    const double size = std::isfinite(memorySize) && memorySize > 0 ? std::min(memorySize, 1e15) : 0.0;
    const auto capacity = DxfPairCapacity(static_cast<std::int64_t>(size));
    // MemorySize / 8 made whole: the nearest number, halves to the even one.
    const auto room = static_cast<std::int64_t>(std::nearbyint(size / 8.0));

    // The list is sized once: for every entity the room allows, but no more than the file can
    // hold (a name pair takes at least five bytes), so a small file never asks for much.
    const auto fileRoom = info.size() / 5 + 1;
    EntityTaker taker(room, static_cast<std::size_t>(std::min<std::int64_t>(room + 1, fileRoom)));
    if (auto failure = ReadPairs(*file, capacity, taker))
        return *failure;
    file->close();
    return taker.finish();
}

QString DxfReadMessage(const DxfReadResult& result, const QString& path) {
    switch (result.status) {
    case DxfReadStatus::Read:
        return {};
    case DxfReadStatus::TooManyPairs:
    case DxfReadStatus::TooManyEntities:
        return QStringLiteral("File is two large\nIncrease dxf file memory!");
    case DxfReadStatus::NoEntities:
        return QStringLiteral("Nothing to draw in dxf file\n%1\n%2").arg(path, ReasonText(result));
    default:
        return QStringLiteral("Unable to read dxf file\n%1\n%2").arg(path, ReasonText(result));
    }
}

bool ReadDxfFile(EntityList& list, const QString& path) {
    DxfReadResult result = ReadDxfEntities(path, CurrentMemorySize());
    switch (result.status) {
    case DxfReadStatus::Read:
        list = std::move(result.entities);
        return true;
    case DxfReadStatus::NoEntities:
    case DxfReadStatus::TooManyEntities:
    case DxfReadStatus::BadNumber:
        // The pairs were read, the entities could not be taken: the list ends empty.
        list = EntityList(1);
        break;
    default:
        // The pairs could not be read: the list stays as it was passed.
        break;
    }
    ShowMessage(DxfReadMessage(result, path), QStringLiteral("Vantrel"), MsgIcon::None, MsgButtons::Ok);
    return false;
}

} // namespace vantrel
