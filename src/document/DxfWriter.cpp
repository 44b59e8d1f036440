// The DXF writer: the list becomes the file text, made as it goes and written all or nothing.
#include "document/DxfWriter.h"

#include "document/DxfPairs.h"
#include "document/Numbers.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace vantrel {

namespace {

// Makes the file text of the pairs in a buffer of its own and hands it on in blocks.
class TextBlocks {
public:
    // The sink is held by reference, so it must outlive this object; flush calls it once for each
    // filled block.
    explicit TextBlocks(const DxfTextSink& sink) : sink_(sink) {}

    // A value of up to kRoom characters (65524) is written as one piece: reserving its length plus
    // kCodeRoom fits it, with its code line and line ends, into one block, since an empty block
    // holds exactly 65536.
    void text(std::int16_t code, std::string_view value) {
        if (value.size() > kRoom) {
            // Longer than a block (no entity value is): written a piece at a time.
            reserve(kCodeRoom);
            // The code line fits in the kCodeRoom just reserved; the long value then goes through
            // append, which hands on the block each time it fills, so the pair may span several
            // blocks.
            codeLine(code);
            append(value.data(), value.size());
            append("\r\n", 2);
            return;
        }
        // The whole pair is reserved at once so the put calls below can copy without checking
        // room.
        reserve(value.size() + kCodeRoom);
        codeLine(code);
        put(value.data(), value.size());
        put("\r\n", 2);
    }
    void number(std::int16_t code, double value) {
        // FormatDxfNumber writes at most 40 characters, so 52 characters cover the code line, the
        // number and its line end.
        reserve(kNumberRoom + kCodeRoom);
        codeLine(code);
        // FormatDxfNumber returns the end of what it wrote, which becomes the new write position.
        at_ = FormatDxfNumber(value, at_);
        put("\r\n", 2);
    }
    // Hands on what is left; false when the sink refused a block.
    bool finish() {
        // The last block is usually only partly filled, so it is handed on here; without this call
        // the end of the file would be lost.
        flush();
        return ok_;
    }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    static constexpr std::size_t kCodeRoom = 12;   // " -32768 \r\n" and the value's line end
    static constexpr std::size_t kNumberRoom = 40; // FormatDxfNumber's longest form, and more
    static constexpr std::size_t kRoom = kBlock - kCodeRoom;

    // Code 10 gives " 10 \r\n" (6 characters) and -32768 gives 10; six digits' room is enough for
    // any int16, whose longest text is "-32768".
    void codeLine(std::int16_t code) {
        *at_++ = ' ';
        at_ = std::to_chars(at_, at_ + 6, code).ptr;
        put(" \r\n", 3);
    }
    // Copies without a bounds check; every caller reserves room first.
    void put(const char* data, std::size_t n) {
        std::memcpy(at_, data, n);
        at_ += n;
    }
    // Room for n more characters in the block, handing the block on first when it lacks it.
    void reserve(std::size_t n) {
        // Flushes only when fewer than n characters remain, so small pairs pack into the same
        // block.
        if (static_cast<std::size_t>(block_.data() + block_.size() - at_) < n)
            flush();
    }
    // reserve(1) flushes only a full block, then as much as fits is copied; a 70000-character
    // value fills the rest of one block and continues in the next.
    void append(const char* data, std::size_t n) {
        while (n > 0) {
            reserve(1);
            const std::size_t room = static_cast<std::size_t>(block_.data() + block_.size() - at_);
            const std::size_t part = std::min(room, n);
            put(data, part);
            data += part;
            n -= part;
        }
    }
    // After the sink refuses one block, ok_ stays false and later blocks are dropped, but the
    // position is still reset so writing can carry on without running past the buffer.
    void flush() {
        const auto n = static_cast<qsizetype>(at_ - block_.data());
        if (n > 0 && ok_)
            ok_ = sink_(QByteArrayView(block_.data(), n));
        at_ = block_.data();
    }

    const DxfTextSink& sink_;
    std::array<char, kBlock> block_;
    // block_ is declared before at_, so it exists when at_ is set to its start.
    char* at_ = block_.data();
    bool ok_ = true;
};

// A text value may not hold a line end: it would split the pair and shift every pair after it.
std::string OneLine(std::string text) {
    // Each line end becomes a blank, so the text keeps its length and stays one value line.
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// These counts must match the pairs PutEntityPairs writes for each kind (a dotted line adds its
// linetype pair), since DxfPairCount checks the size with them.
int PairsOf(const DrawEntity& e) {
    switch (KindOf(e)) {
    case EntityKind::Line:
        return e.Dotted != 0 ? 7 : 6;
    case EntityKind::Arc:
        return 7;
    case EntityKind::Circle:
        return 5;
    case EntityKind::Solid:
        return 10;
    case EntityKind::Text:
        return 6;
    case EntityKind::None:
        return 0;
    }
    return 0;
}

// The number of pairs PutOpeningPairs writes; the closing two are the ENDSEC and EOF that
// StreamDxfText adds.
constexpr int kOpeningPairs = 68;
constexpr int kClosingPairs = 2;

// Only the fields written for each kind are checked, together with the head's extents and view
// centre used in the header; once ok is false the && skips the later checks, though every entity
// is still visited.
bool EntitiesFinite(const EntityList& list) {
    if (!list.empty()) {
        const DrawEntity& head = list.front();
        if (!AllFinite({head.ExtentX, head.ExtentY, head.ViewCenterX, head.ViewCenterY}))
            return false;
    }
    bool ok = true;
    ForEachEntity(list, [&](const DrawEntity& e) {
        switch (KindOf(e)) {
        case EntityKind::Line:
            ok = ok && AllFinite({e.X1, e.Y1, e.X4, e.Y4});
            break;
        case EntityKind::Arc:
            ok = ok && AllFinite({e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle});
            break;
        case EntityKind::Circle:
            ok = ok && AllFinite({e.CenterX, e.CenterY, e.Radius});
            break;
        case EntityKind::Solid:
            ok = ok && AllFinite({e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4});
            break;
        case EntityKind::Text:
            ok = ok && AllFinite({e.X1, e.Y1, e.TextHeight});
            break;
        case EntityKind::None:
            break;
        }
    });
    return ok;
}

// "Error " and the number with one blank before it, as the program has always shown it, then
// the file and what went wrong in words.
void ShowWriteError(int number, const QString& path, const QString& reason) {
    ShowMessage(QStringLiteral("Error  %1\r\nThe DXF file %2 could not be written: %3.")
                    .arg(number)
                    .arg(QDir::toNativeSeparators(path), reason),
                ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
}

// The 68 pairs every file opens with.
void PutOpeningPairs(const EntityList& list, TextBlocks& p) {
    // An empty list has no head, so a default-made entity supplies the header numbers.
    const DrawEntity head = list.empty() ? DrawEntity{} : list.front();
    p.text(0, "SECTION");
    p.text(2, "HEADER");
    p.text(9, "$INSBASE");
    p.text(10, "0.0000");
    p.text(20, "0.0000");
    p.text(9, "$EXTMIN");
    p.text(10, "0.0000");
    p.text(20, "0.0000");
    p.text(9, "$EXTMAX");
    p.number(10, head.ExtentX);
    p.number(20, head.ExtentY);
    p.text(9, "$LIMMIN");
    p.text(10, "0.0000");
    p.text(20, "0.0000");
    p.text(9, "$LIMMAX");
    p.number(10, head.ExtentX);
    p.number(20, head.ExtentY);
    p.text(9, "$VIEWCTR");
    p.number(10, head.ViewCenterX);
    p.number(20, head.ViewCenterY);
    p.text(9, "$VIEWSIZE");
    p.number(40, 0.75 * head.ExtentX);
    p.text(9, "$TEXTSTYLE");
    p.text(7, "STANDARD");
    p.text(9, "$CLAYER");
    p.text(8, "Default");
    p.text(0, "ENDSEC");
    p.text(0, "SECTION");
    p.text(2, "TABLES");
    p.text(0, "TABLE");
    p.text(2, "LTYPE");
    // Flag values are passed as text already padded to six characters and written as they are.
    p.text(70, "     2");
    p.text(0, "LTYPE");
    p.text(2, "CONTINUOUS");
    p.text(70, "    64");
    p.text(3, "Solid Line");
    p.text(72, "    65");
    p.text(73, "     0");
    p.text(40, "0.0");
    p.text(0, "LTYPE");
    p.text(2, "DOT");
    p.text(70, "    64");
    p.text(3, std::string(47, '.'));
    p.text(72, "    65");
    p.text(73, "     2");
    p.text(40, "0.25");
    p.text(49, "0.0");
    p.text(49, "-0.25");
    p.text(0, "ENDTAB");
    p.text(0, "TABLE");
    p.text(2, "LAYER");
    p.text(70, "     1");
    p.text(0, "LAYER");
    p.text(2, "Default");
    p.text(70, "    64");
    p.text(62, "     7");
    p.text(6, "CONTINUOUS");
    p.text(0, "ENDTAB");
    p.text(0, "TABLE");
    p.text(2, "VIEW");
    p.text(70, "     0");
    p.text(0, "ENDTAB");
    p.text(0, "ENDSEC");
    p.text(0, "SECTION");
    p.text(2, "BLOCKS");
    p.text(0, "ENDSEC");
    p.text(0, "SECTION");
    // The ENTITIES section is left open here; the entity pairs follow, and StreamDxfText closes
    // it.
    p.text(2, "ENTITIES");
}

// The pairs of one entity.
void PutEntityPairs(const DrawEntity& e, TextBlocks& p) {
    // An entity of no kind writes nothing, as PairsOf counts 0 for it.
    switch (KindOf(e)) {
    case EntityKind::Line:
        p.text(0, "LINE");
        p.text(8, "default");
        // The DOT linetype pair is the seventh pair PairsOf counts for a dotted line.
        if (e.Dotted != 0)
            p.text(6, "DOT");
        p.number(10, e.X1);
        p.number(20, e.Y1);
        p.number(11, e.X4);
        p.number(21, e.Y4);
        break;
    case EntityKind::Arc:
        p.text(0, "ARC");
        p.text(8, "default");
        p.number(10, e.CenterX);
        p.number(20, e.CenterY);
        p.number(40, e.Radius);
        p.number(50, e.StartAngle);
        p.number(51, e.EndAngle);
        break;
    case EntityKind::Circle:
        p.text(0, "CIRCLE");
        p.text(8, "default");
        p.number(10, e.CenterX);
        p.number(20, e.CenterY);
        p.number(40, e.Radius);
        break;
    case EntityKind::Solid:
        p.text(0, "SOLID");
        p.text(8, "default");
        p.number(10, e.X1);
        p.number(20, e.Y1);
        p.number(11, e.X2);
        p.number(21, e.Y2);
        p.number(12, e.X3);
        p.number(22, e.Y3);
        p.number(13, e.X4);
        p.number(23, e.Y4);
        break;
    case EntityKind::Text:
        p.text(0, "TEXT");
        p.text(8, "default");
        p.number(10, e.X1);
        p.number(20, e.Y1);
        p.number(40, e.TextHeight);
        // All 20 characters, trailing blanks included.
        p.text(1, OneLine(e.Text.str()));
        break;
    case EntityKind::None:
        break;
    }
}

} // namespace

// Maps an errno value to the program's error number; any code not listed gives kDxfErrorWrite.
int DxfErrorNumber(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDxfErrorDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return kDxfErrorPermission;
    case ENOENT:
    case ENOTDIR:
        return kDxfErrorNoFolder;
    case EISDIR:
    case EEXIST:
        return kDxfErrorAccess;
    default:
        return kDxfErrorWrite;
    }
}

// One dotted line and one circle give 70 + 7 + 5 = 82 pairs.
std::int64_t DxfPairCount(const EntityList& list) {
    std::int64_t count = kOpeningPairs + kClosingPairs;
    ForEachEntity(list, [&](const DrawEntity& e) { count += PairsOf(e); });
    return count;
}

// The size is checked before the values, so a list both too large and not finite reports TooLarge;
// a NaN or infinite memorySize is TooLarge too. With the 82 pairs above, memorySize 81 passes (82
// is not above 82) and 80 does not.
DxfBuildStatus CheckDxfList(const EntityList& list, double memorySize) {
    const std::int64_t count = DxfPairCount(list);
    if (!std::isfinite(memorySize) || static_cast<double>(count) > memorySize + 1.0)
        return DxfBuildStatus::TooLarge;
    if (!EntitiesFinite(list))
        return DxfBuildStatus::NotFinite;
    return DxfBuildStatus::Built;
}

// The whole text is made even after the sink refuses a block; the result only tells whether every
// block was taken.
bool StreamDxfText(const EntityList& list, const DxfTextSink& sink) {
    TextBlocks out(sink);
    PutOpeningPairs(list, out);
    ForEachEntity(list, [&](const DrawEntity& e) { PutEntityPairs(e, out); });
    out.text(0, "ENDSEC");
    out.text(0, "EOF");
    return out.finish();
}

bool WriteDxfFile(const EntityList& list, const QString& path) {
    // Uses the current MemorySize setting as the pair limit.
    return WriteDxfFile(list, path, CurrentMemorySize());
}

bool WriteDxfFile(const EntityList& list, const QString& path, double memorySize) {
    // A refused list returns before WriteFileMade is reached, so nothing on the disk is touched.
    switch (CheckDxfList(list, memorySize)) {
    case DxfBuildStatus::TooLarge:
        ShowMessage(QStringLiteral("File is two large"), ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
        return false;
    case DxfBuildStatus::NotFinite:
        ShowWriteError(kDxfErrorNotFinite, path,
                       QStringLiteral("a value to be written is not a finite number"));
        return false;
    case DxfBuildStatus::Built:
        break;
    }

    // The text goes to a temporary file block by block as it is made; the new file takes the
    // place of an earlier one only once it is complete and on the disk.
    DxfEventPump pump;
    FileWriteFailure failure;
    // The list is captured by reference and streamed only when WriteFileMade calls the lambda; the
    // pump's poll is handed over as the last argument.
    if (WriteFileMade(
            path, [&list](const FileBlockSink& sink) { return StreamDxfText(list, sink); }, &failure,
            [&pump] { pump.poll(); }))
        return true;
    // The failure's code is turned into the program's error number, and its reason is shown in
    // words after the path.
    ShowWriteError(DxfErrorNumber(failure.code), path, failure.reason);
    return false;
}

} // namespace vantrel
