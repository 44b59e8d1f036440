// The three page headers of the main window's printout.
#include "printing/PageHeaders.h"

#include "platform/Platform.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

constexpr double kBlockX = 1200;
constexpr double kTitleX = 5000;
constexpr double kRightX = 9500;
constexpr double kBlockLine = 260;
// A text on the line of the date or page text ends this far before it.
constexpr double kGap = 150;

bool Given(const QString& text) {
    return !text.trimmed().isEmpty();
}

// An address typed over several lines prints as one line of the block, so the block keeps
// its one line per member and never reaches the sheet below it; so does any other member that
// holds a line break.
QString OneLine(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    QString joined = text.trimmed();
    joined.replace(breaks, QStringLiteral(", "));
    return joined;
}

// Any other member prints as stored, its line breaks (a stored setting may hold them) turned
// into separators the same way.
QString NoBreaks(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QString joined = text;
    joined.replace(breaks, QStringLiteral(", "));
    return joined;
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

// A line of the customer block, cut with an ellipsis where the paper ends.
void PrintBlockLine(PrintJob& job, double y, bool besideRight, const QString& text) {
    job.text(kBlockX, y,
             ShortenLine(text, RoomTo(job, kBlockX, besideRight), job.fontSize(), job.fontBold()));
}

} // namespace

void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& c, int page, int pages,
                     const QDate& today) {
    const QString date = PrintDateText(today);
    job.setFontName(kPrintFontName);
    PrintTitle(job, 520, false, title);
    if (Given(c.CustomerName)) {
        // The block's first two lines share theirs with the date and the page text.
        PrintBlockLine(job, 845, true, NoBreaks(c.CustomerName));
        job.setFontSize(kSheetPoints);
        double k = 4.5;
        const auto line = [&](const QString& text) {
            PrintBlockLine(job, kBlockLine * k, kBlockLine * k < 1170 + kBlockLine, text);
            k += 1;
        };
        if (Given(c.Address))
            line(OneLine(c.Address));
        if (Given(c.City) && Given(c.Province))
            line(
                NoBreaks(c.City + QStringLiteral(",  ") + c.Province + QStringLiteral(",  ") + c.PostalCode));
        if (Given(c.Phone))
            line(NoBreaks(QStringLiteral("Phone: ") + c.Phone));
        if (Given(c.Fax))
            line(NoBreaks(QStringLiteral("Fax: ") + c.Fax));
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

void PrintContinuationHeader(PrintJob& job, const QString& title, int page, int pages) {
    job.setFontName(kPrintFontName);
    PrintTitle(job, 520, false, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 845, PageText(page, pages));
}

void PrintDrawingHeader(PrintJob& job, const QString& title, int page, int pages) {
    job.setFontName(kPrintFontName);
    // The title's line reaches down into the page text's.
    PrintTitle(job, 720, true, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 1000, PageText(page, pages));
}

} // namespace vantrel
