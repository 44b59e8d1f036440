// Writing an entity list as a text DXF drawing for CAD and cutting programs: a short header,
// tables with two linetypes and one layer, an empty blocks section, the entities, the end mark.
#pragma once

#include "document/EntityList.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

namespace vantrel {

// The number of pairs the whole file of `list` takes: the 68 every file opens with, up to the
// start of the ENTITIES section, the pairs of each entity, (0, ENDSEC) and (0, EOF).
std::int64_t DxfPairCount(const EntityList& list);

enum class DxfBuildStatus { Built, TooLarge, NotFinite };

// Whether the file of `list` can be written: TooLarge when it takes more than `memorySize` + 1
// pairs; NotFinite when a value to be written is infinite or not a number (never written as a
// number a CAD program would take).
DxfBuildStatus CheckDxfList(const EntityList& list, double memorySize);

// Takes the text of a file as it is made, a block at a time; answers false to stop the writing.
using DxfTextSink = std::function<bool(QByteArrayView block)>;

// The text of the file of `list`, made straight from the list and handed to the sink in blocks
// of at most 64 KiB: the opening pairs (the extent and view centre taken from element 0), the
// entities of elements 0 to Count - 1 in list order, (0, ENDSEC) and (0, EOF). Each code line
// holds the code with one blank before and after it, each value line the value exactly, every
// line ended by CR LF. For a list that CheckDxfList passes. False when the sink stopped it.
bool StreamDxfText(const EntityList& list, const DxfTextSink& sink);

// Writes `list` as a DXF file at `path` with the MemorySize setting. The file is replaced only
// when it has been written whole: a failure leaves any earlier file at the path as it was. On
// failure the user is told ("File is two large", or "Error " with the number of the failure,
// the file and the reason in words) and false is returned.
bool WriteDxfFile(const EntityList& list, const QString& path);

// As WriteDxfFile with the capacity given.
bool WriteDxfFile(const EntityList& list, const QString& path, double memorySize);

// The numbers the "Error " message gives for the failures of the writer.
inline constexpr int kDxfErrorNotFinite = 6;   // a value that is no finite number
inline constexpr int kDxfErrorDiskFull = 61;   // no room left on the disk
inline constexpr int kDxfErrorPermission = 70; // no permission to write there
inline constexpr int kDxfErrorAccess = 75;     // the file cannot be created
inline constexpr int kDxfErrorNoFolder = 76;   // the folder does not exist
inline constexpr int kDxfErrorWrite = 57;      // a write failed

// The number the "Error " message gives for a write that failed with the system error `code`.
int DxfErrorNumber(int code);

} // namespace vantrel
