// Fitting printed texts and drawings into the room a page gives them: their width in the print
// font, rows of a text too long for its column, titles and lines shortened with an ellipsis,
// and how far a drawing moves to lie within its room.
#pragma once

#include "platform/Printer.h"
#include "printing/PrintText.h"

#include <QRectF>
#include <QString>

#include <functional>

namespace vantrel {

// The width in twips of a text in the print font at `points`, the same on every machine that
// has the font or its metric-compatible replacement (unhinted advances, as on paper). Trailing
// blanks count: callers that print a stored text whole measure it trimmed.
double PrintTextWidth(const QString& text, double points = kSheetPoints, bool bold = false);

// The height in twips of the box one line of text takes on paper (ascent and descent) at
// `points`: a line at y keeps within the page when y plus this is within it.
double PrintTextHeight(double points = kSheetPoints);

// The box of the marks a text leaves in the print font at `points`, in twips from the point at
// which PrintJob::text places it (the top left corner of its line).
QRectF PrintTextMarks(const QString& text, double points = kSheetPoints);

// Takes the first row of `rest` that fits in `room` twips and leaves the remainder in `rest`.
// A row ends at a line break, or else after the last blank, hyphen, slash, backslash,
// underscore or comma that lets it fit; a word wider than the room is cut at the last
// character that fits. A row takes at least one character unless `rest` starts with a line
// break (it is then empty), so callers that skip the blanks and line breaks between rows
// always come to an end. The row keeps its leading blanks and, when the whole rest fits, its
// trailing ones (they take no room on paper); the remainder starts where the row stopped.
QString TakeRow(QString& rest, double room, double points = kSheetPoints, bool bold = false);

// The rows of a text printed in a column, each taken for the room its line gives: the first
// row as TakeRow gives it, every further row indented by the first's leading blanks (so that a
// value written after a blank lines up under itself). The blanks and line breaks between rows
// take no row.
class TextRows {
public:
    explicit TextRows(const QString& text, double points = kSheetPoints, bool bold = false);
    // True once every row has been taken; never before the first.
    bool done() const { return !first_ && rest_.isEmpty(); }
    QString take(double room);

private:
    QString rest_;
    QString lead_;
    double points_;
    bool bold_;
    bool first_ = true;
};

// A title too wide for its room, shortened in the middle with an ellipsis; the file's
// extension (from the last point on) is kept whole. A title that fits comes back unchanged.
QString ShortenTitle(const QString& title, double room, double points, bool bold = false);

// A text too wide for its room, cut at its end with an ellipsis.
QString ShortenLine(const QString& text, double room, double points, bool bold = false);

// The largest n from low to high for which fits(n) holds, where fits holds up to some n and
// fails beyond it (a text's start grows wider with its length); low when no larger n fits,
// and when high is below low. fits(low) itself is never asked.
qsizetype LongestFitting(qsizetype low, qsizetype high, const std::function<bool(qsizetype)>& fits);

// How far a span [from, to] must move to lie within [low, high]: nothing when it does. A span
// that starts before low is moved to start at low, even when that takes its end beyond high.
inline double MoveInto(double from, double to, double low, double high) {
    if (from < low)
        return low - from;
    if (to > high)
        return high - to;
    return 0;
}

} // namespace vantrel
