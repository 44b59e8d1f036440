// The main window's printout: the saw data sheet with its headers, the drawing page, or both,
// numbered as one document.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "document/Settings.h"
#include "platform/Printer.h"

#include <QString>

namespace vantrel {

// Prints by the page choice ("BOTH", "SAWINFO" or "SAWDRAWING"; anything else prints nothing
// and returns false). `display` is the whole saw as the main window draws it; the teeth round
// the top are built here from the saw (on a copy: the saw is not changed).
//   BOTH:       the sheet's pages 1..n of n + 1, then the drawing page n + 1 of n + 1;
//   SAWINFO:    the sheet's pages 1..n of n;
//   SAWDRAWING: the drawing page, 1 of 1.
// The first sheet page carries the full header with the customer block and the date, every
// later sheet page the continuation header. The pages are laid out on the job's paper. When
// the drawing page is printed and no whole tooth fits on it at the print scale, the user is
// asked first whether to go on; anything but Yes throws PrintDeclined with nothing drawn.
bool PrintSawPages(PrintJob& job, const QString& pages, const SawData& saw, const EntityList& display,
                   const QString& title, const CustomerInfo& customer);

} // namespace vantrel
