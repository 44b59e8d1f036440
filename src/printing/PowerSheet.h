// The power estimates sheet: the estimate table on one portrait page, the title line with the
// feed increase, the current saw and its three estimates two sets to a column, every changed
// value marked, a note under the left column, and the file name and date at the top.
#pragma once

#include "document/PowerRow.h"
#include "platform/Printer.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <span>

namespace vantrel {

// One label and its value at a line of the sheet, in the job's current font: below line 50
// the label at x 1200 and the value at x 3950, y = line x 300; from line 50 on the label at
// x 6250 and the value at x 9000, y = (line - 50) x 300.
void PrintPowerLine(PrintJob& job, const QString& label, const QString& value, double line);

// The title line "Power estimates based on increasing feedrate by <percent> percent" (14 pt),
// then the sets of the table (at most four, as many as row 0 counts) with their titles bold
// and their thirteen values regular at 12 pt, sets 2 and 3 in the right column, and the note
// under set 1. The job is left at 12 pt, not bold. Starts no page.
void PrintPowerEstimates(PrintJob& job, std::span<const PowerRow> rows, std::int16_t percent);

// The saw file's name at (5000, 600) and the date ("mmm, d/yy") at (9500, 975), both 14 pt.
void PrintPowerHeader(PrintJob& job, const QString& title, const QDate& today);
// The same, dated by the platform's clock.
void PrintPowerHeader(PrintJob& job, const QString& title);

} // namespace vantrel
