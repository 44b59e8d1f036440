// What the editors and the power windows print, each through the one print protocol: the tooth
// editor's tooth shape (or variable-pitch section) and the bore editor's bore sheet as jobs that
// the editors run with their own lock and animation, and the variable-pitch editor's segment
// and the power estimates sheet as whole commands.
#pragma once

#include "document/EntityList.h"
#include "document/PowerRow.h"
#include "document/SawData.h"
#include "printing/PrintCommand.h"

#include <span>

class QWidget;

namespace vantrel {

// The tooth editor's tooth shape on the job's pages: a variable-pitch saw prints one segment on
// landscape pages, any other saw the tooth-shape picture (with its expansion slots when its
// slot section is on) on a portrait page. False when there is no tooth to print.
bool PrintToothShapeJob(PrintJob& job, const SawData& saw);

// The variable-pitch editor's "Print Segment": one segment of the saw (the plain window of
// evenly spaced teeth for a saw without variable pitch) on landscape pages.
PrintOutcome PrintSegmentCommand(QWidget* parent, const SawData& saw);

// The bore sheet of a bore with the pinholes near the hub: its data and its drawing at the
// print scale. When the drawing is larger than the paper leaves it at the print scale, the
// user is told first what of the bore will be printed (its top, where the room is too low; its
// middle, its sides cut off, where the room is too narrow) and asked whether to go on ("Print
// Bore!"); anything but Yes throws PrintDeclined with nothing drawn. The bore and the outline
// given stay as they are.
bool PrintBoreSheetJob(PrintJob& job, const BoreData& bore, std::span<const PinholeSet> pinholes,
                       std::span<const KeywaySet> keyways, const EntityList& importBoreEntities);

// The power windows' Print: the estimates sheet of the table for the percent, on a portrait
// page, titled with the current saw file.
PrintOutcome PrintPowerCommand(QWidget* parent, std::span<const PowerRow> rows, std::int16_t percent);

// The Power Requirements window's "Print Results": the estimate table of the saw for the
// percent (as read from the list; `shown` is the whole percent the title names) is built once
// the printer is chosen and printed as above; a table that cannot be built prints nothing.
PrintOutcome PrintPowerResultsCommand(QWidget* parent, const SawData& saw, double percent,
                                      std::int16_t shown);

} // namespace vantrel
