// The texts every printed page shares.
#include "printing/PrintText.h"

#include "document/Numbers.h"

namespace vantrel {

double PrintOriginX = 0;
double PrintOriginY = 0;

QString PageText(int page, int pages) {
    return QStringLiteral("Page ") + PlainNumberText(page) + QStringLiteral(" of ") + PlainNumberText(pages);
}

QString PrintDateText(const QDate& date) {
    // The table is indexed by month() - 1, since QDate months run from 1 to 12.
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An invalid date prints as an empty text.
    if (!date.isValid())
        return QString();
    // The year is its last two digits padded with a zero: 2009 gives "09", so 7 March 2009 reads
    // "Mar, 7/09".
    return QString::fromLatin1(kMonths[date.month() - 1]) + QStringLiteral(", ") +
           QString::number(date.day()) + QLatin1Char('/') +
           QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString RatioText(double ratio) {
    // The plain number text without its sign blank; a caption reads "1/0.666", not "1/.666".
    QString text = PlainNumberText(ratio).trimmed();
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

} // namespace vantrel
