// The power estimates sheet.
#include "printing/PowerSheet.h"

#include "document/Numbers.h"
#include "platform/Platform.h"
#include "power/PowerTable.h"
#include "printing/PrintText.h"

namespace vantrel {

namespace {

constexpr double kLineHeight = 300;

bool IsSetTitle(const PowerLine& l) {
    return l.value.isEmpty() && (l.label == QLatin1String("Current Power Requirements") ||
                                 l.label.startsWith(QLatin1String("Power Estimate # ")));
}

} // namespace

void PrintPowerLine(PrintJob& job, const QString& label, const QString& value, double line) {
    const bool left = line < 50;
    const double y = (left ? line : line - 50) * kLineHeight;
    job.text(left ? 1200 : 6250, y, label);
    if (!value.isEmpty())
        job.text(left ? 3950 : 9000, y, value);
}

void PrintPowerEstimates(PrintJob& job, std::span<const PowerRow> rows, std::int16_t percent) {
    job.setFontName(kPrintFontName);
    job.setFontSize(kTitlePoints);
    job.setFontBold(false);
    PrintPowerLine(job,
                   QStringLiteral("Power estimates based on increasing feedrate by ") +
                       PlainNumberText(percent).trimmed() + QStringLiteral(" percent"),
                   QString(), 6);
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
            line += 1.3;
            job.setFontSize(kSheetPoints);
            job.setFontBold(true);
            PrintPowerLine(job, l.label, QString(), line);
            job.setFontSize(kSheetPoints);
            job.setFontBold(false);
        } else {
            line += 1;
            PrintPowerLine(job, l.label, l.value, line);
        }
        const bool setEnds = k + 1 == lines.size() || IsSetTitle(lines[k + 1]);
        if (set >= 0 && setEnds) {
            line += 2;
            if (set == 1) {
                line += 1;
                PrintPowerLine(job,
                               QStringLiteral("Note: Changes have an asterisk * displayed beside the value."),
                               QString(), line);
            }
        }
    }
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
}

void PrintPowerHeader(PrintJob& job, const QString& title, const QDate& today) {
    job.setFontName(kPrintFontName);
    job.setFontSize(kTitlePoints);
    job.text(5000, 600, title);
    job.text(9500, 975, PrintDateText(today));
}

void PrintPowerHeader(PrintJob& job, const QString& title) {
    PrintPowerHeader(job, title, platform().clock().now().date());
}

} // namespace vantrel
