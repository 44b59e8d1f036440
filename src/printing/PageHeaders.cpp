// The three page headers of the main window's printout.
#include "printing/PageHeaders.h"

#include "platform/Platform.h"
#include "printing/PrintText.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

constexpr double kBlockX = 1200;
constexpr double kTitleX = 5000;
constexpr double kRightX = 9500;
constexpr double kBlockLine = 260;

bool Given(const QString& text) {
    return !text.trimmed().isEmpty();
}

// An address typed over several lines prints as one line of the block, so the block keeps
// its one line per member and never reaches the sheet below it.
QString OneLine(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    QString joined = text.trimmed();
    joined.replace(breaks, QStringLiteral(", "));
    return joined;
}

} // namespace

void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& c, int page, int pages,
                     const QDate& today) {
    const QString date = PrintDateText(today);
    job.setFontName(kPrintFontName);
    job.setFontSize(kTitlePoints);
    job.text(kTitleX, 520, title);
    if (Given(c.CustomerName)) {
        job.text(kBlockX, 845, c.CustomerName);
        job.setFontSize(kSheetPoints);
        double k = 4.5;
        if (Given(c.Address)) {
            job.text(kBlockX, kBlockLine * k, OneLine(c.Address));
            k += 1;
        }
        if (Given(c.City) && Given(c.Province)) {
            job.text(kBlockX, kBlockLine * k,
                     c.City + QStringLiteral(",  ") + c.Province + QStringLiteral(",  ") + c.PostalCode);
            k += 1;
        }
        if (Given(c.Phone)) {
            job.text(kBlockX, kBlockLine * k, QStringLiteral("Phone: ") + c.Phone);
            k += 1;
        }
        if (Given(c.Fax))
            job.text(kBlockX, kBlockLine * k, QStringLiteral("Fax: ") + c.Fax);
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
    job.setFontSize(kTitlePoints);
    job.text(kTitleX, 520, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 845, PageText(page, pages));
}

void PrintDrawingHeader(PrintJob& job, const QString& title, int page, int pages) {
    job.setFontName(kPrintFontName);
    job.setFontSize(kTitlePoints);
    job.text(kTitleX, 720, title);
    job.setFontSize(kSheetPoints);
    job.text(kRightX, 1000, PageText(page, pages));
}

} // namespace vantrel
