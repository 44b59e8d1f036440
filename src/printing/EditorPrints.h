// The print commands of the editors and the power windows, each through the one print protocol:
// the tooth editor's tooth shape (or variable-pitch section), the variable-pitch editor's
// segment, the bore editor's bore sheet and the power estimates sheet.
#pragma once

#include "document/EntityList.h"
#include "document/PowerRow.h"
#include "document/SawData.h"
#include "printing/PrintCommand.h"

#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace vantrel {

class EditorFrame;

// The tooth editor's "&Print Tooth Shape", on a copy of the editor's saw: a variable-pitch saw
// prints one segment on landscape pages, any other saw the tooth-shape picture on a portrait
// page. Once a printer is chosen the send animation plays and the editor is locked; at the end
// the animation plays again, the editor is unlocked and `redraw` redraws its picture.
PrintOutcome PrintToothShapeCommand(EditorFrame& editor, const SawData& saw,
                                    const std::function<void()>& redraw);

// The variable-pitch editor's "Print Segment": one segment of the saw (the plain window of
// evenly spaced teeth for a saw without variable pitch) on landscape pages.
PrintOutcome PrintSegmentCommand(QWidget* parent, const SawData& saw);

// The bore editor's "Print Bore": the bore sheet of the editor's working bore with the pinholes
// near the hub. Refused with "Available for only Lobe Spline, / Involute Spline, and Imported
// Bore" (title "Print Bore!") for the other styles: nothing then (no dialog). Lock, animation
// and redraw as for the tooth shape.
std::optional<PrintOutcome> PrintBoreCommand(EditorFrame& editor, const BoreData& bore,
                                             std::span<const PinholeSet> pinholes,
                                             std::span<const KeywaySet> keyways,
                                             const EntityList& importBoreEntities,
                                             const std::function<void()>& redraw);

// The power windows' Print: the estimates sheet of the table for the percent, on a portrait
// page, titled with the current saw file.
PrintOutcome PrintPowerCommand(QWidget* parent, std::span<const PowerRow> rows, std::int16_t percent);

// The Power Requirements window's "Print Results": the estimate table of the saw for the
// percent (as read from the list; `shown` is the whole percent the title names) is built once
// the printer is chosen and printed as above; a table that cannot be built prints nothing.
PrintOutcome PrintPowerResultsCommand(QWidget* parent, const SawData& saw, double percent,
                                      std::int16_t shown);

} // namespace vantrel
