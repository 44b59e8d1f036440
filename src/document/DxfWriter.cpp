// The DXF writer: the list becomes pairs, the pairs become the file, written all or nothing.
#include "document/DxfWriter.h"

#include "document/Numbers.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QDir>

#include <cerrno>
#include <cmath>

namespace vantrel {

namespace {

void Add(std::vector<DxfPair>& pairs, std::int16_t code, std::string value) {
    pairs.push_back(DxfPair{code, std::move(value)});
}

void AddNumber(std::vector<DxfPair>& pairs, std::int16_t code, double value) {
    Add(pairs, code, FormatDxfNumber(value));
}

// A text value may not hold a line end: it would split the pair and shift every pair after it.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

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

constexpr int kOpeningPairs = 68;
constexpr int kClosingPairs = 2;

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

int ErrorNumberOf(int code) {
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

// "Error " and the number with one blank before it, as the program has always shown it, then
// the file and what went wrong in words.
void ShowWriteError(int number, const QString& path, const QString& reason) {
    ShowMessage(QStringLiteral("Error  %1\r\nThe DXF file %2 could not be written: %3.")
                    .arg(number)
                    .arg(QDir::toNativeSeparators(path), reason),
                ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
}

} // namespace

std::vector<DxfPair> DxfOpeningPairs(const EntityList& list) {
    const DrawEntity head = list.empty() ? DrawEntity{} : list.front();
    std::vector<DxfPair> p;
    p.reserve(kOpeningPairs);
    Add(p, 0, "SECTION");
    Add(p, 2, "HEADER");
    Add(p, 9, "$INSBASE");
    Add(p, 10, "0.0000");
    Add(p, 20, "0.0000");
    Add(p, 9, "$EXTMIN");
    Add(p, 10, "0.0000");
    Add(p, 20, "0.0000");
    Add(p, 9, "$EXTMAX");
    AddNumber(p, 10, head.ExtentX);
    AddNumber(p, 20, head.ExtentY);
    Add(p, 9, "$LIMMIN");
    Add(p, 10, "0.0000");
    Add(p, 20, "0.0000");
    Add(p, 9, "$LIMMAX");
    AddNumber(p, 10, head.ExtentX);
    AddNumber(p, 20, head.ExtentY);
    Add(p, 9, "$VIEWCTR");
    AddNumber(p, 10, head.ViewCenterX);
    AddNumber(p, 20, head.ViewCenterY);
    Add(p, 9, "$VIEWSIZE");
    AddNumber(p, 40, 0.75 * head.ExtentX);
    Add(p, 9, "$TEXTSTYLE");
    Add(p, 7, "STANDARD");
    Add(p, 9, "$CLAYER");
    Add(p, 8, "Default");
    Add(p, 0, "ENDSEC");
    Add(p, 0, "SECTION");
    Add(p, 2, "TABLES");
    Add(p, 0, "TABLE");
    Add(p, 2, "LTYPE");
    Add(p, 70, "     2");
    Add(p, 0, "LTYPE");
    Add(p, 2, "CONTINUOUS");
    Add(p, 70, "    64");
    Add(p, 3, "Solid Line");
    Add(p, 72, "    65");
    Add(p, 73, "     0");
    Add(p, 40, "0.0");
    Add(p, 0, "LTYPE");
    Add(p, 2, "DOT");
    Add(p, 70, "    64");
    Add(p, 3, std::string(47, '.'));
    Add(p, 72, "    65");
    Add(p, 73, "     2");
    Add(p, 40, "0.25");
    Add(p, 49, "0.0");
    Add(p, 49, "-0.25");
    Add(p, 0, "ENDTAB");
    Add(p, 0, "TABLE");
    Add(p, 2, "LAYER");
    Add(p, 70, "     1");
    Add(p, 0, "LAYER");
    Add(p, 2, "Default");
    Add(p, 70, "    64");
    Add(p, 62, "     7");
    Add(p, 6, "CONTINUOUS");
    Add(p, 0, "ENDTAB");
    Add(p, 0, "TABLE");
    Add(p, 2, "VIEW");
    Add(p, 70, "     0");
    Add(p, 0, "ENDTAB");
    Add(p, 0, "ENDSEC");
    Add(p, 0, "SECTION");
    Add(p, 2, "BLOCKS");
    Add(p, 0, "ENDSEC");
    Add(p, 0, "SECTION");
    Add(p, 2, "ENTITIES");
    return p;
}

void AppendDxfEntityPairs(const DrawEntity& e, std::vector<DxfPair>& p) {
    switch (KindOf(e)) {
    case EntityKind::Line:
        Add(p, 0, "LINE");
        Add(p, 8, "default");
        if (e.Dotted != 0)
            Add(p, 6, "DOT");
        AddNumber(p, 10, e.X1);
        AddNumber(p, 20, e.Y1);
        AddNumber(p, 11, e.X4);
        AddNumber(p, 21, e.Y4);
        break;
    case EntityKind::Arc:
        Add(p, 0, "ARC");
        Add(p, 8, "default");
        AddNumber(p, 10, e.CenterX);
        AddNumber(p, 20, e.CenterY);
        AddNumber(p, 40, e.Radius);
        AddNumber(p, 50, e.StartAngle);
        AddNumber(p, 51, e.EndAngle);
        break;
    case EntityKind::Circle:
        Add(p, 0, "CIRCLE");
        Add(p, 8, "default");
        AddNumber(p, 10, e.CenterX);
        AddNumber(p, 20, e.CenterY);
        AddNumber(p, 40, e.Radius);
        break;
    case EntityKind::Solid:
        Add(p, 0, "SOLID");
        Add(p, 8, "default");
        AddNumber(p, 10, e.X1);
        AddNumber(p, 20, e.Y1);
        AddNumber(p, 11, e.X2);
        AddNumber(p, 21, e.Y2);
        AddNumber(p, 12, e.X3);
        AddNumber(p, 22, e.Y3);
        AddNumber(p, 13, e.X4);
        AddNumber(p, 23, e.Y4);
        break;
    case EntityKind::Text:
        Add(p, 0, "TEXT");
        Add(p, 8, "default");
        AddNumber(p, 10, e.X1);
        AddNumber(p, 20, e.Y1);
        AddNumber(p, 40, e.TextHeight);
        // All 20 characters, trailing blanks included.
        Add(p, 1, OneLine(e.Text.str()));
        break;
    case EntityKind::None:
        break;
    }
}

std::int64_t DxfPairCount(const EntityList& list) {
    std::int64_t count = kOpeningPairs + kClosingPairs;
    ForEachEntity(list, [&](const DrawEntity& e) { count += PairsOf(e); });
    return count;
}

DxfBuildStatus BuildDxfPairs(const EntityList& list, double memorySize, std::vector<DxfPair>& pairs) {
    pairs.clear();
    const std::int64_t count = DxfPairCount(list);
    if (!std::isfinite(memorySize) || static_cast<double>(count) > memorySize + 1.0)
        return DxfBuildStatus::TooLarge;
    if (!EntitiesFinite(list))
        return DxfBuildStatus::NotFinite;
    pairs = DxfOpeningPairs(list);
    pairs.reserve(static_cast<std::size_t>(count));
    DxfEventPump pump;
    ForEachEntity(list, [&](const DrawEntity& e) {
        AppendDxfEntityPairs(e, pairs);
        pump.tick();
    });
    Add(pairs, 0, "ENDSEC");
    Add(pairs, 0, "EOF");
    return DxfBuildStatus::Built;
}

QByteArray DxfFileText(const std::vector<DxfPair>& pairs) {
    qsizetype size = 0;
    for (const DxfPair& p : pairs)
        size += static_cast<qsizetype>(p.Value.size()) + 12;
    QByteArray text;
    text.reserve(size);
    DxfEventPump pump;
    for (const DxfPair& p : pairs) {
        text.append(' ');
        text.append(QByteArray::number(p.Code));
        text.append(" \r\n", 3);
        text.append(p.Value.data(), static_cast<qsizetype>(p.Value.size()));
        text.append("\r\n", 2);
        pump.tick();
    }
    return text;
}

bool WriteDxfFile(const EntityList& list, const QString& path) {
    return WriteDxfFile(list, path, CurrentMemorySize());
}

bool WriteDxfFile(const EntityList& list, const QString& path, double memorySize) {
    std::vector<DxfPair> pairs;
    switch (BuildDxfPairs(list, memorySize, pairs)) {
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
    const QByteArray text = DxfFileText(pairs);

    // The new file takes the place of an earlier one only once it is complete and on the disk.
    DxfEventPump pump;
    FileWriteFailure failure;
    if (WriteFileWhole(path, text, &failure, [&pump] { pump.poll(); }))
        return true;
    ShowWriteError(ErrorNumberOf(failure.code), path, failure.reason);
    return false;
}

} // namespace vantrel
