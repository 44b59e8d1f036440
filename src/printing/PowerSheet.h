// The power estimates sheet: the estimate table on one portrait page, the title line with the
// feed increase, the current saw and its three estimates two sets to a column, every changed
// value marked, a note under the left column, and the file name and date at the top.
#pragma once

#include "document/PowerRow.h"
#include "platform/Printer.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace vantrel {

// One label and its value at a line of the sheet, in the job's current font: below line 50
// the label at x 1200 and the value at x 3950, y = line x 300; from line 50 on the label at
// x 6250 and the value at x 9000, y = (line - 50) x 300. A label too long for its column moves
// its value right of it.
void PrintPowerLine(PrintJob& job, const QString& label, const QString& value, double line);

// The title line "Power estimates based on increasing feedrate by <percent> percent" (14 pt),
// then the sets of the table (at most four, as many as row 0 counts) with their titles bold
// and their thirteen values regular at 12 pt, sets 2 and 3 in the right column, and the note
// under set 1. A value too long for its column goes on at its value place on the next lines,
// and the lines after it move down in both columns, so that each line stays in line with its
// partner in the other column. A line that reaches the foot of the page goes on, with its
// partner, at the top of a new page; `pageEnds`, when given, runs on each page before the next
// is started (the caller prints the header there, and on the last page itself). On paper
// narrower than the sheet's layout the whole sheet is reduced to its width (SheetJob), header
// included. The job is left at 12 pt, not bold.
void PrintPowerEstimates(PrintJob& job, std::span<const PowerRow> rows, std::int16_t percent,
                         const std::function<void()>& pageEnds = {});

// The saw file's name at (5000, 600) and the date ("mmm, d/yy") at (9500, 975), both 14 pt.
void PrintPowerHeader(PrintJob& job, const QString& title, const QDate& today);
// The same, dated by the platform's clock.
void PrintPowerHeader(PrintJob& job, const QString& title);

} // namespace vantrel
