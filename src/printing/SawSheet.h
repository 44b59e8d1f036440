// The saw data sheet: every known value of a saw as label and value lines, two columns on the
// first page and one column on the next. One walk over the sheet's lines decides every line's
// place and every page break; printing the sheet and counting its pages are two receivers of
// that same walk, so the page count and the pages printed cannot disagree.
#pragma once

#include "document/SawData.h"
#include "platform/Printer.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vantrel {

// Positions of sheet lines. A line number below 50 is the first column of page 1, 50 up to
// below 100 the second column, 100 and above the single column of a later page (its origin at
// line 105, so the first header after a break, line 101.3, stands below the later pages'
// shorter header).
inline constexpr double kSheetLineHeight = 260;
inline constexpr double kSheetTop = 2300;

// Prints a label at the line's label column and its value at its value column, in the job's
// current font; a label that would reach into the value column moves its value right of it.
// Any line below 50, negative ones included, is in the first column.
void PrintDataLine(PrintJob& job, const QString& label, const QString& value, double line);

// The page position of a line: label x, value x and y, in twips.
struct SheetPlace {
    double labelX;
    double valueX;
    double y;
};
SheetPlace SheetLinePlace(double line);

// A label and its value as a sheet prints them.
struct SheetValue {
    QString label;
    QString value;
    friend bool operator==(const SheetValue&, const SheetValue&) = default;
};

// The lines of a bore after its "Bore:" header, as the data sheet and the bore sheet print
// them: the style line and the style's values; none for no bore, an Other Bore or a style
// the program does not know.
std::vector<SheetValue> BoreDataLines(const BoreData& bore);

// Receives the walk's lines in order.
class SheetSink {
public:
    virtual ~SheetSink() = default;
    // The sheet goes on on a new page (the walk then continues at line 100).
    virtual void newPage() = 0;
    // A section or set header (bold), a label without a value.
    virtual void header(double line, const QString& label) = 0;
    virtual void line(double line, const QString& label, const QString& value) = 0;
};

// Walks the sheet of `saw` with the current settings (PrintPowerReq, DisplayPlaces) and returns
// the number of pages it takes. Set counts are held to the sets the outlines draw (four
// pinhole, four slot and two keyway sets). Besides the breaks before slot and keyway sets, no
// line goes below line 48.3 of a column (Letter paper's foot): a first-column line goes to the
// top of the second column instead, a later line to the top of a new page (line 100), so no
// line of the second column ever lands over the first page's header.
int WalkSawSheet(const SawData& saw, SheetSink& sink);

// One line of the sheet as the walk places it, for checking the layout.
struct SheetLine {
    int page = 1;
    double line = 0;
    QString label;
    QString value;
    bool header = false;
    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};
std::vector<SheetLine> SawSheetLines(const SawData& saw);

// Prints the sheet from the top of the job's current page: headers 12 pt bold, other lines
// 12 pt regular (bold is off again afterwards). `page` is set to 1 and raised at each page the
// sheet starts; it prints no page headers.
void PrintSawData(const SawData& saw, PrintJob& job, std::int16_t& page);

// The number of pages PrintSawData takes for the same saw and settings.
std::int16_t CountSawDataPages(const SawData& saw);
inline void CountSawDataPages(const SawData& saw, std::int16_t& pages) {
    pages = CountSawDataPages(saw);
}

// The width in twips of a text in the sheet's 12 pt font, the same on every machine that has
// the font or its metric-compatible replacement. The walk wraps long descriptions with it.
double SheetTextWidth(const QString& text);

} // namespace vantrel
