// The power estimates sheet.
#include "printing/PowerSheet.h"

#include "document/Numbers.h"
#include "platform/Platform.h"
#include "power/PowerTable.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"
#include "printing/SheetJob.h"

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

// Places the sheet's texts row by row, the two columns side by side: a row takes as many lines
// as the longer of its two sides needs, so that the columns stay in line. A row that reaches
// the foot of the page goes on at the top of the next page, in both columns.
class PowerWalk {
public:
    explicit PowerWalk(const PageArea& area)
        : width_(area.width), foot_((area.height - PrintTextHeight(kSheetPoints)) / kLineHeight) {}

    const std::vector<PowerText>& texts() const { return texts_; }
    int pages() const { return page_; }

    // The left column's and the right column's line (either may be missing) at the line
    // counter `line`, counted in the left column; a line without a value is a text of its
    // own, a value goes on at its column's value place on further lines as far as it needs.
    // Returns the counter at the row's last line.
    double row(double line, const PowerLine* left, const PowerLine* right, double points, bool bold) {
        const PowerLine* sides[2] = {left, right};
        std::vector<QString> rows[2];
        for (int s = 0; s < 2; ++s) {
            const PowerLine* l = sides[s];
            if (l == nullptr)
                continue;
            if (l->value.isEmpty()) {
                rows[s].push_back(l->label);
                continue;
            }
            const double column = s == 0 ? line : line + kRightColumn;
            const double right = s == 0 ? kLeftColumnRight : width_;
            TextRows value(l->value);
            for (bool first = true; !value.done(); first = false)
                rows[s].push_back(
                    value.take(right - (first ? ValueX(column, l->label) : PlaceOf(column).valueX)));
        }
        const std::size_t lines = std::max(rows[0].size(), rows[1].size());
        for (std::size_t i = 0; i < lines; ++i) {
            line = place(i == 0 ? line : line + 1);
            for (int s = 0; s < 2; ++s) {
                if (i >= rows[s].size())
                    continue;
                const PowerLine& l = *sides[s];
                const double at = s == 0 ? line : line + kRightColumn;
                if (l.value.isEmpty())
                    texts_.push_back({page_, at, rows[s][i], QString(), points, bold});
                else
                    texts_.push_back({page_, at, i == 0 ? l.label : QString(), rows[s][i], points, bold});
            }
        }
        return line;
    }

private:
    // The line itself, or the top of the next page when it would run past the foot (a line at
    // a page's top always stays).
    double place(double line) {
        if (line > foot_ && line > kLaterTop) {
            ++page_;
            return kLaterTop;
        }
        return line;
    }

    double width_;
    double foot_;
    int page_ = 1;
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

void PrintPowerEstimates(PrintJob& paper, std::span<const PowerRow> rows, std::int16_t percent,
                         const std::function<void()>& pageEnds) {
    SheetJob job(paper);
    PowerWalk walk(job.pageArea());
    const PowerLine title{QStringLiteral("Power estimates based on increasing feedrate by ") +
                              PlainNumberText(percent).trimmed() + QStringLiteral(" percent"),
                          QString(), 0};
    walk.row(6, &title, nullptr, kTitlePoints, false);
    // The window's sets, each its title and its lines, placed anew on the sheet's own line
    // spacing: sets 0 and 1 in the left column, 2 and 3 beside them in the right.
    std::vector<std::vector<PowerLine>> sets;
    for (const PowerLine& l : PowerEstimateLines(rows)) {
        if (IsSetTitle(l) || sets.empty())
            sets.emplace_back();
        sets.back().push_back(l);
    }
    const PowerLine note{QStringLiteral("Note: Changes have an asterisk * displayed beside the value."),
                         QString(), 0};
    double line = 8;
    for (std::size_t pair = 0; pair < 2 && pair < sets.size(); ++pair) {
        const std::vector<PowerLine>& left = sets[pair];
        const std::vector<PowerLine>* right = pair + 2 < sets.size() ? &sets[pair + 2] : nullptr;
        const std::size_t count = std::max(left.size(), right != nullptr ? right->size() : 0);
        for (std::size_t k = 0; k < count; ++k) {
            const PowerLine* l = k < left.size() ? &left[k] : nullptr;
            const PowerLine* r = right != nullptr && k < right->size() ? &(*right)[k] : nullptr;
            const bool heading = (l != nullptr && IsSetTitle(*l)) || (r != nullptr && IsSetTitle(*r));
            line = walk.row(line + (heading ? 1.3 : 1), l, r, kSheetPoints, heading);
        }
        line += 2;
        if (pair == 1)
            line = walk.row(line + 1, &note, nullptr, kSheetPoints, false);
    }

    job.setFontName(kPrintFontName);
    for (int page = 1; page <= walk.pages(); ++page) {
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

void PrintPowerHeader(PrintJob& paper, const QString& title, const QDate& today) {
    SheetJob job(paper);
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
