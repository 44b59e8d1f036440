// The saw data sheet: every known value of a saw as label and value lines, two columns on the
// first page and one column on the next. One walk over the sheet's lines decides every line's
// place and every page break; printing the sheet and counting its pages are two receivers of
// that same walk, so the page count and the pages printed cannot disagree.
#pragma once

#include "document/SawData.h"
#include "platform/Printer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace vantrel {

// Positions of sheet lines. A line number below 50 is the first column of page 1, 50 up to
// below 100 the second column, 100 and above the single column of a later page (its origin at
// line 105, so the first header after a break, line 101.3, stands below the later pages'
// shorter header).
inline constexpr double kSheetLineHeight = 260;
inline constexpr double kSheetTop = 2300;

// Prints a label at the line's label column and its value at its value column, in the job's
// current font; a label that would reach into the value column moves its value right of it
// (SheetValueX). Any line below 50, negative ones included, is in the first column. Nothing is
// wrapped here: the walk hands on rows that fit.
void PrintDataLine(PrintJob& job, const QString& label, const QString& value, double line);

// The page position of a line: label x, value x and y, in twips.
struct SheetPlace {
    double labelX;
    double valueX;
    double y;
};
SheetPlace SheetLinePlace(double line);
// Where the value of a line with this label starts: its column's value x, or just right of a
// label too long to end before it.
double SheetValueX(const SheetPlace& place, const QString& label);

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

// Walks the sheet of `saw` with the current settings (PrintPowerReq, DisplayPlaces) on pages
// of `area` (as the sheet sees paper narrower than its layout: SheetArea) and returns the
// number of pages it takes. Set counts are held to the sets the
// outlines draw (four pinhole, four slot and two keyway sets). A section with no line to print
// prints no header. A value too long for its column goes on in the column on as many further
// lines as it needs (a description line the same from the label's place); each of them takes
// its own line. Besides the breaks before slot and keyway sets, no line goes below the foot of
// the page: a first-column line goes to the top of the second column instead, a later line to
// the top of a new page (line 100), so no line of the second column ever lands over the first
// page's header. Every line gets a place of its own.
int WalkSawSheet(const SawData& saw, SheetSink& sink, const PageArea& area);

// One line of the sheet as the walk places it, for checking the layout.
struct SheetLine {
    int page = 1;
    double line = 0;
    QString label;
    QString value;
    bool header = false;
    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};
std::vector<SheetLine> SawSheetLines(const SawData& saw, const PageArea& area);

// Prints the sheet on the job's pages from the top of its current page: headers 12 pt bold,
// other lines 12 pt regular (bold is off again afterwards); on paper narrower than the sheet's
// layout, the whole sheet reduced to its width (SheetJob). `page` is set to 1 and raised at
// each page the sheet starts; it prints no page headers itself: `pageEnds`, when given, runs
// on each page the sheet leaves for the next, with that page's number.
void PrintSawData(const SawData& saw, PrintJob& job, std::int16_t& page,
                  const std::function<void(int page)>& pageEnds = {});

// The number of pages PrintSawData takes for the same saw and settings on pages of `area`.
std::int16_t CountSawDataPages(const SawData& saw, const PageArea& area);

// The width in twips of a text in the sheet's 12 pt font (PrintTextWidth).
double SheetTextWidth(const QString& text);

} // namespace vantrel
