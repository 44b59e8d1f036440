// The headers of the main window's printed pages: the first page of the saw data sheet (title,
// customer's name and address, date, page), a later sheet page (title, page) and the drawing
// page (title, page, a little lower).
#pragma once

#include "document/Settings.h"
#include "platform/Printer.h"

#include <QDate>
#include <QString>

namespace vantrel {

// The first sheet page's header. The customer block prints only when the name is not blank:
// the name at 14 pt, then the address (its own line breaks joined into one line), the city
// with province and postal code (only when city and province are both given), phone and fax,
// one line each; the country is never printed. The page text prints only when page and pages
// are both at least 1. `today` is the date printed.
void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& customer, int page, int pages,
                     const QDate& today);
// The same, dated by the platform's clock.
void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& customer, int page, int pages);

void PrintContinuationHeader(PrintJob& job, const QString& title, int page, int pages);
void PrintDrawingHeader(PrintJob& job, const QString& title, int page, int pages);

} // namespace vantrel
