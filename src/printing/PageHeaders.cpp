// The three page headers of the main window's printout.
#include "printing/PageHeaders.h"

#include "platform/Platform.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

constexpr double kBlockX = 1200;
constexpr double kTitleX = 5000;
constexpr double kRightX = 9500;
constexpr double kBlockLine = 260;
// A text on the line of the date or page text ends this far before it.
constexpr double kGap = 150;
// The rows below the name: the first on the page text's line, the last ending a little above
// the sheet.
constexpr double kBlockTop = 1170;
constexpr double kPageTextY = 1170;
constexpr double kBlockFoot = kSheetTop - 60;
// Between the phone and the fax when they share a row.
constexpr double kShareGap = 360;
// The smallest size the block's rows close up to.
constexpr double kSmallestPoints = 6;

bool Given(const QString& text) {
    return !text.trimmed().isEmpty();
}

// A stored member prints as stored, its line breaks (a stored setting may hold them) turned
// into separators.
QString NoBreaks(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    QString joined = text;
    joined.replace(breaks, QStringLiteral(", "));
    return joined;
}

// The lines the address was typed on, blank ones left out.
QStringList TypedLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& line : text.split(breaks))
        if (Given(line))
            lines << line.trimmed();
    return lines;
}

// The room from x to the right edge of the printable area, or to the text at the right of the
// same line.
double RoomTo(const PrintJob& job, double x, bool besideRight) {
    const double right = job.pageArea().width;
    return (besideRight ? std::min(right, kRightX - kGap) : right) - x;
}

// The title at 14 pt, shortened in the middle when its line is too short for it.
void PrintTitle(PrintJob& job, double y, bool besideRight, const QString& title) {
    job.setFontSize(kTitlePoints);
    job.text(kTitleX, y, ShortenTitle(title, RoomTo(job, kTitleX, besideRight), kTitlePoints));
}

// The rows of the customer block below the name, each with its texts at their x.
struct BlockLayout {
    double points = kSheetPoints;
    double step = kBlockLine;
    std::vector<std::vector<std::pair<double, QString>>> rows;
    std::size_t addressRows = 0;

    double rowY(std::size_t row) const { return kBlockTop + step * static_cast<double>(row); }
    bool fits() const {
        return rows.empty() || rowY(rows.size() - 1) + PrintTextHeight(points) <= kBlockFoot;
    }
};

// The block's rows at `points`: every member wrapped to the room of its rows (the rows beside
// the page text end before it). The address keeps the lines it was typed on unless `joined`;
// the phone and the fax share a row when `shared` and they fit on one.
BlockLayout LayOutBlock(const PrintJob& job, const CustomerInfo& c, double points, bool joined, bool shared) {
    BlockLayout b;
    b.points = points;
    b.step = kBlockLine * points / kSheetPoints;
    const auto room = [&](double x) {
        const double y = b.rowY(b.rows.size());
        return RoomTo(job, x, y < kPageTextY + PrintTextHeight(kSheetPoints));
    };
    const auto add = [&](const QString& text) {
        TextRows rows(text, points);
        while (!rows.done())
            b.rows.push_back({{kBlockX, rows.take(room(kBlockX))}});
    };
    if (Given(c.Address))
        for (const QString& line :
             joined ? QStringList{NoBreaks(c.Address.trimmed())} : TypedLines(c.Address))
            add(line);
    b.addressRows = b.rows.size();
    if (Given(c.City) && Given(c.Province))
        add(NoBreaks(c.City + QStringLiteral(",  ") + c.Province + QStringLiteral(",  ") + c.PostalCode));
    const QString phone = NoBreaks(QStringLiteral("Phone: ") + c.Phone);
    const QString fax = NoBreaks(QStringLiteral("Fax: ") + c.Fax);
    const double phoneWidth = PrintTextWidth(phone, points);
    if (shared && Given(c.Phone) && Given(c.Fax) &&
        phoneWidth + kShareGap + PrintTextWidth(fax, points) <= room(kBlockX)) {
        b.rows.push_back({{kBlockX, phone}, {kBlockX + phoneWidth + kShareGap, fax}});
        return b;
    }
    if (Given(c.Phone))
        add(phone);
    if (Given(c.Fax))
        add(fax);
    return b;
}

// The block as the room between the date's line and the sheet holds it whole. An address that
// fits on one row takes one, its lines run together; a longer one keeps the lines it was typed
// on. When the rows do not fit, the phone and the fax share a row, then the address's lines run
// together; a block that still does not fit closes up to a smaller size.
BlockLayout FitBlock(const PrintJob& job, const CustomerInfo& c) {
    BlockLayout b = LayOutBlock(job, c, kSheetPoints, true, false);
    if (b.addressRows <= 1 && b.fits())
        return b;
    for (const auto& [joined, shared] : {std::pair{false, false}, {false, true}, {true, true}}) {
        b = LayOutBlock(job, c, kSheetPoints, joined, shared);
        if (b.fits())
            return b;
    }
    for (double points = kSheetPoints - 0.5; points >= kSmallestPoints; points -= 0.5) {
        b = LayOutBlock(job, c, points, true, true);
        if (b.fits())
            break;
    }
    return b;
}

} // namespace

void PrintPageHeader(PrintJob& paper, const QString& title, const CustomerInfo& c, int page, int pages,
                     const QDate& today) {
    SheetJob job(paper);
    const QString date = PrintDateText(today);
    job.setFontName(kPrintFontName);
    PrintTitle(job, 520, false, title);
    if (Given(c.CustomerName)) {
        // The name shares its line with the date.
        job.text(kBlockX, 845,
                 ShortenLine(NoBreaks(c.CustomerName), RoomTo(job, kBlockX, true), kTitlePoints));
        const BlockLayout block = FitBlock(job, c);
        job.setFontSize(block.points);
        for (std::size_t row = 0; row < block.rows.size(); ++row)
            for (const auto& [x, text] : block.rows[row])
                job.text(x, block.rowY(row), text);
    }
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 845, date);
    job.setFontSize(kSheetPoints);
    if (page >= 1 && pages >= 1)
        job.text(kRightX, 1170, PageText(page, pages));
}

void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& customer, int page, int pages) {
    PrintPageHeader(job, title, customer, page, pages, platform().clock().now().date());
}

void PrintContinuationHeader(PrintJob& paper, const QString& title, int page, int pages) {
    SheetJob job(paper);
    job.setFontName(kPrintFontName);
    PrintTitle(job, 520, false, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 845, PageText(page, pages));
}

void PrintDrawingHeader(PrintJob& paper, const QString& title, int page, int pages) {
    SheetJob job(paper);
    job.setFontName(kPrintFontName);
    // The title's line reaches down into the page text's.
    PrintTitle(job, 720, true, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 1000, PageText(page, pages));
}

} // namespace vantrel
