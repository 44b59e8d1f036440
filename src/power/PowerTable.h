// The power estimate table: what it takes to cut a faster feed, in three ways (more teeth, a
// faster shaft, a bigger bite), beside the saw as it is; and the lines in which the estimates
// window and the printed estimates sheet both show it.
#pragma once

#include "document/SawData.h"
#include "document/PowerRow.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

// Rows 0 to 3 hold the cases, row 4 stays zero and blank.
using PowerTable = std::array<PowerRow, 5>;
constexpr int kPowerCases = 4;

// Fills the table for a feed raised by `percent`: row 0 the saw unchanged (its horse power
// and bite as stored, its rim speed and required area computed), row 1 more teeth, row 2 a
// faster shaft, row 3 a bigger bite, each with its own horse power. A percent of 0 or less
// returns false and leaves the table as it was; a raised feed or gullet area beyond the
// floating-point range ends the build with false, the rows filled until then kept.
bool BuildPowerTable(const SawData& saw, PowerTable& rows, double percent);

// Whether an estimate row could be computed: false when the teeth (row 1), shaft speed (row 2)
// or bite (row 3) it needs lies beyond its whole-number field, which the formulas give as 0.
// Row 0 and rows outside 1 to 3 are always available.
bool EstimateAvailable(const PowerRow& row, int index);

// One line of the estimates: a label and its value text at a line number (1 to 49 the left
// column, 50 and above the right one).
struct PowerLine {
    QString label;
    QString value;
    double line = 0;
    friend bool operator==(const PowerLine&, const PowerLine&) = default;
};

// Every line of the table, set by set: a title ("Current Power Requirements", "Power
// Estimate # 1" ...) with an empty value, then thirteen values, two empty lines between sets,
// sets 2 and 3 in the right column. Values are plain number texts or display texts; a value
// an estimate changes carries "   *"; every value of a row that is not available reads " N/A".
// At most the four cases are shown, whatever count row 0 carries.
std::vector<PowerLine> PowerEstimateLines(std::span<const PowerRow> rows);

// "Power estimates based on increasing feedrate by 10 percent."
QString PowerEstimateHeading(std::int16_t percent);

// Where a line stands, in twips from the top left corner of the sheet: label x, value x, y.
struct PowerLinePlace {
    int labelX = 0;
    int valueX = 0;
    int y = 0;
    friend bool operator==(const PowerLinePlace&, const PowerLinePlace&) = default;
};
PowerLinePlace PlaceOfPowerLine(double line);

} // namespace vantrel
