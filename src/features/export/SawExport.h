// The whole saw as one entity list for DXF export, and the export itself.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/export/SawOutline.h"
#include "features/rules/SlotGeneration.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

// The generators the export joins, each building its feature of the saw into a fresh list.
// They receive the saw itself and may store derived values back into it, as when the main
// window rebuilds its lists. A generator returns false when it failed. An empty function stands
// for a generator the program does not have: a saw that needs it cannot be exported.
struct SawExportGenerators {
    using Generator = std::function<bool(SawData& saw, EntityList& list)>;
    Generator Teeth;    // the whole blade's teeth, with tip treatment as the main window draws them
    Generator Pinholes; // the pinhole sets
    Generator Keyways;  // the round bore broken by its keyways
    Generator Bore;     // the bore by its style (never called for an involute spline)
    Generator Slots;    // the expansion slots
    Generator InsideSlots; // the Inside slot sets alone, for a saw whose teeth are not drawn
    // Where the Slots and InsideSlots generators tell which sets they built (the program's own
    // generators do); without it the slots count as one part.
    std::shared_ptr<std::vector<BuiltSlotSet>> BuiltSlots;
};

// The program's own generators; an imported bore outline is drawn from, and kept in,
// `importBoreEntities` (the document's outline, ImportBoreEntities, when not given).
SawExportGenerators DefaultSawExportGenerators(EntityList& importBoreEntities);
SawExportGenerators DefaultSawExportGenerators();

// Builds the whole saw into `list`: its drawn parts (BuildDrawnParts), in their order. Teeth
// flagged but not drawn refuse the export, and so does a saw the drawing has no room for whole
// (DrawingHoldsSaw); an involute-spline bore is left out with an information message. Element
// 0 carries the header values: the extent at the saw's diameter (or twice the farthest reach of
// the list, when something stands past the rim) and the view centre at 0, 0 when the saw has
// teeth, all 0 otherwise.
// Returns false, at once, when a generator fails or a join is refused for capacity; the export
// then writes nothing rather than a partial saw.
// `parts`, when given, is replaced by where each feature's entities lie in the list.
bool GenerateSawForExport(SawData& saw, EntityList& list, const SawExportGenerators& generators,
                          OutlineParts* parts = nullptr);
bool GenerateSawForExport(SawData& saw, EntityList& list, OutlineParts* parts = nullptr);

// Builds the saw's export list as GenerateSawForExport does, on a copy of `saw` and with no
// message shown on the way; false when the export cannot build it.
bool GenerateSawForExportQuietly(const SawData& saw, EntityList& list, OutlineParts& parts);

// Builds the saw's export list on a copy, with no message shown on the way, and checks it
// (CheckExportOutline); no problems for a saw the export cannot build, which says so itself
// when it is exported.
std::vector<OutlineProblem> CheckSawOutline(const SawData& saw, std::size_t limit = 32);

// What a window does while the file is written: told true just before the writing starts and
// false once it ended (written or not); never told when no writing starts.
using ExportWriting = std::function<void(bool writing)>;

// Export Dxf File: builds the list and writes it to `path`. When the list cannot be built the
// user is told "Unable to save saw to dxf file" (title "Dxf Canceled") and no file is written;
// an outline that cannot be cut (CheckExportOutline) is written only when the user answers Yes
// to the question that says what is open; a failed write is reported by the writer. Returns
// true when the file was written.
bool ExportSawToDxf(SawData& saw, const QString& path, const SawExportGenerators& generators,
                    const ExportWriting& writing = {});

// Why slots that each pass the slot rules still leave no tooth to draw: too wide or too many
// for the teeth they open, set by set and then together; empty when the teeth keep pieces. The
// export asks it before it writes the outline.
QString SlotsCutTheTeethAway(const SawData& saw);

// What the user is told when the export list cannot be built: "Unable to save saw to dxf file",
// and why: the teeth are not drawn, the drawing has no room for the whole saw
// (PartsNotDrawnForRoom), or the slots cut every tooth away.
QString ExportRefusal(const SawData& saw);
bool ExportSawToDxf(SawData& saw, const QString& path);

} // namespace vantrel
