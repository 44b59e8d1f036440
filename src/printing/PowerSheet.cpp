// The power estimates sheet.
#include "printing/PowerSheet.h"

#include "document/Numbers.h"
#include "platform/Platform.h"
#include "power/PowerTable.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

constexpr double kLineHeight = 300;
constexpr double kRightColumn = 50;
// The left column's values end a little before the right column's labels.
constexpr double kLeftColumnRight = 6250 - 150;
// Where a column goes on on a later page: below the header.
constexpr double kLaterTop = 6;

bool IsSetTitle(const PowerLine& l) {
    return l.value.isEmpty() && (l.label == QLatin1String("Current Power Requirements") ||
                                 l.label.startsWith(QLatin1String("Power Estimate # ")));
}

struct Place {
    double labelX;
    double valueX;
};

Place PlaceOf(double line) {
    return line < kRightColumn ? Place{1200, 3950} : Place{6250, 9000};
}

double ValueX(double line, const QString& label) {
    const Place p = PlaceOf(line);
    return std::max(p.valueX, p.labelX + PrintTextWidth(label) + 60);
}

// One text of the sheet, placed.
struct PowerText {
    int page;
    double line;
    QString label;
    QString value;
    double points;
    bool bold;
};

// Places the sheet's texts column by column: a column that reaches the foot of the page goes
// on at the top of the same column of the next page.
class PowerWalk {
public:
    explicit PowerWalk(const PageArea& area)
        : width_(area.width), foot_((area.height - PrintTextHeight(kSheetPoints)) / kLineHeight) {}

    const std::vector<PowerText>& texts() const { return texts_; }

    // A text without a value; returns its line.
    double text(double line, const QString& label, double points, bool bold) {
        line = place(line);
        texts_.push_back({page(line), line, label, QString(), points, bold});
        return line;
    }
    // A label and its value, the value going on at its column's value place on further lines
    // as far as it needs; returns the counter at its last line.
    double line(double line, const QString& label, const QString& value) {
        TextRows rows(value);
        for (bool first = true; !rows.done(); first = false) {
            line = place(first ? line : line + 1);
            const double right = line < kRightColumn ? kLeftColumnRight : width_;
            const double x = first ? ValueX(line, label) : PlaceOf(line).valueX;
            texts_.push_back(
                {page(line), line, first ? label : QString(), rows.take(right - x), kSheetPoints, false});
        }
        return line;
    }

private:
    int& page(double line) { return pages_[line < kRightColumn ? 0 : 1]; }
    // The line itself, or the top of its column on the next page when it would run past the
    // foot (a line at a page's top always stays).
    double place(double line) {
        const double column = line < kRightColumn ? 0 : kRightColumn;
        if (line - column > foot_ && line - column > kLaterTop) {
            ++page(line);
            return column + kLaterTop;
        }
        return line;
    }

    double width_;
    double foot_;
    int pages_[2] = {1, 1};
    std::vector<PowerText> texts_;
};

} // namespace

void PrintPowerLine(PrintJob& job, const QString& label, const QString& value, double line) {
    const bool left = line < kRightColumn;
    const double y = (left ? line : line - kRightColumn) * kLineHeight;
    job.text(PlaceOf(line).labelX, y, label);
    if (!value.isEmpty())
        job.text(label.isEmpty() ? PlaceOf(line).valueX : ValueX(line, label), y, value);
}

void PrintPowerEstimates(PrintJob& job, std::span<const PowerRow> rows, std::int16_t percent,
                         const std::function<void()>& pageEnds) {
    PowerWalk walk(job.pageArea());
    walk.text(6,
              QStringLiteral("Power estimates based on increasing feedrate by ") +
                  PlainNumberText(percent).trimmed() + QStringLiteral(" percent"),
              kTitlePoints, false);
    // The window's lines, set by set, placed anew on the sheet's own line spacing.
    double line = 8;
    int set = -1;
    const std::vector<PowerLine> lines = PowerEstimateLines(rows);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const PowerLine& l = lines[k];
        if (IsSetTitle(l)) {
            ++set;
            if (set == 2)
                line = 58;
            line = walk.text(line + 1.3, l.label, kSheetPoints, true);
        } else {
            line = walk.line(line + 1, l.label, l.value);
        }
        const bool setEnds = k + 1 == lines.size() || IsSetTitle(lines[k + 1]);
        if (set >= 0 && setEnds) {
            line += 2;
            if (set == 1) {
                line = walk.text(
                    line + 1, QStringLiteral("Note: Changes have an asterisk * displayed beside the value."),
                    kSheetPoints, false);
            }
        }
    }

    job.setFontName(kPrintFontName);
    int page = 1;
    int last = 1;
    for (const PowerText& t : walk.texts())
        last = std::max(last, t.page);
    for (; page <= last; ++page) {
        if (page > 1) {
            if (pageEnds)
                pageEnds();
            job.newPage();
        }
        for (const PowerText& t : walk.texts()) {
            if (t.page != page)
                continue;
            job.setFontSize(t.points);
            job.setFontBold(t.bold);
            PrintPowerLine(job, t.label, t.value, t.line);
        }
    }
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
}

void PrintPowerHeader(PrintJob& job, const QString& title, const QDate& today) {
    job.setFontName(kPrintFontName);
    job.setFontSize(kTitlePoints);
    // A title too long for its line is shortened in the middle.
    job.text(5000, 600, ShortenTitle(title, job.pageArea().width - 5000, kTitlePoints));
    job.text(9500, 975, PrintDateText(today));
}

void PrintPowerHeader(PrintJob& job, const QString& title) {
    PrintPowerHeader(job, title, platform().clock().now().date());
}

} // namespace vantrel
