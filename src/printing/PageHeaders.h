// The headers of the main window's printed pages: the first page of the saw data sheet (title,
// customer's name and address, date, page), a later sheet page (title, page) and the drawing
// page (title, page, a little lower). On paper narrower than the sheets' layout each header is
// reduced with its sheet (SheetJob).
#pragma once

#include "document/Settings.h"
#include "platform/Printer.h"

#include <QDate>
#include <QString>

namespace vantrel {

// The first sheet page's header. The customer block prints only when the name is not blank:
// the name at 14 pt beside the date, then at 12 pt the address (on one row, its lines run
// together, when it fits there, else a row for each line it was typed on), the city with
// province and postal code (only when city and province are both given), phone and fax, one
// row each, every one wrapped where its row ends; the country is never printed. The block
// always ends above the sheet and always prints whole: when its rows do not fit there, the
// phone and the fax share a row, then the address's lines run together, and a block that still
// does not fit closes up to a smaller size. The page text prints only
// when page and pages are both at least 1. `today` is the date printed.
void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& customer, int page, int pages,
                     const QDate& today);
// The same, dated by the platform's clock.
void PrintPageHeader(PrintJob& job, const QString& title, const CustomerInfo& customer, int page, int pages);

void PrintContinuationHeader(PrintJob& job, const QString& title, int page, int pages);
void PrintDrawingHeader(PrintJob& job, const QString& title, int page, int pages);

} // namespace vantrel
