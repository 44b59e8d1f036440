// Printing on Qt: the installed printers through QPrinterInfo, a job on a fresh QPrinter.
#pragma once

#include "platform/Printer.h"

namespace vantrel {

// A job keeps what it is given to draw and hands it to the printer (or writes the PDF file)
// only at end(), so an aborted job never reaches the printer and leaves no file. A PDF file is
// made in memory and written whole (WriteFileWhole), so a failed write never leaves half a file
// in the place of an earlier one; its pages have the locale's usual paper (Letter where the
// measurements are American, else A4) with margins of a quarter inch, like a common office
// printer.
class QtPrinterService final : public PrinterService {
public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error = nullptr) override;
};

} // namespace vantrel
