// Reading a DXF drawing into an entity list: every LINE, ARC, CIRCLE, SOLID and TEXT entity of
// the file, wherever it stands. Used to import a bore outline drawn in a CAD program.
#pragma once

#include "document/EntityList.h"

#include <QString>

namespace vantrel {

enum class DxfReadStatus {
    Read,            // at least one entity
    NoEntities,      // read as DXF, but no entity of the five kinds in it
    CannotOpen,      // no such file, no access
    NotAFile,        // a folder, a device, a pipe
    ReadFailed,      // the system failed while reading
    LineTooLong,     // a code or value line longer than kDxfMaxLineLength
    BadGroupCode,    // a code line that is not a whole number from -32768 to 32767
    MissingValue,    // the file ends after a code line
    BadNumber,       // an entity's number too large for the program
    TooManyPairs,    // more pairs than MemorySize + 1
    TooManyEntities, // more entities than MemorySize / 8 + 1
};

struct DxfReadResult {
    DxfReadStatus status = DxfReadStatus::Read;
    // The 1-based line of the file where a line-level failure was found; 0 otherwise.
    long long line = 0;
    // With Read: exactly Count elements, no blank element after the last entity.
    // With NoEntities: the empty list (Count 0 in a blank element 0). Otherwise empty.
    EntityList entities;
};

// Reads the file at `path` as group-code/value pairs and takes the entities out of them, with
// room for `memorySize` + 1 pairs and for `memorySize` / 8 + 1 entities (the latter rounded to
// a whole number, halves to even). Shows nothing.
//
// Lines may end in CR LF, LF or CR. A code line holds a whole number with any blanks around it;
// the value line is taken whole. Reading ends at the end of the file or after the pair
// (0, EOF); blank lines after the last pair are ignored. A pair whose value is exactly LINE,
// ARC, CIRCLE, SOLID or TEXT starts an entity, whatever its group code, and the entity takes
// the pairs after it up to the next pair of group code 0 (the first one always). A colour
// (62) outside 0..255 (256 "by layer", 0 "by block", negative for a layer switched off) is
// read as 0.
DxfReadResult ReadDxfEntities(const QString& path, double memorySize);

// The message the user is shown for a result other than Read (empty for Read).
QString DxfReadMessage(const DxfReadResult& result, const QString& path);

// Replaces `list` with the entities of the DXF file at `path`, using the MemorySize setting.
// On a failure it tells the user (the too-large message, or one that names the file) and
// leaves the list as passed when the pairs could not be read, or empty when the entities could
// not be taken. Returns true when the list holds at least one entity.
bool ReadDxfFile(EntityList& list, const QString& path);

} // namespace vantrel
