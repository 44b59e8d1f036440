// Printing on Qt: the installed printers through QPrinterInfo, a job on a fresh QPrinter.
#pragma once

#include "platform/Printer.h"

#include <QPageSize>

#include <memory>

class QPrinter;

namespace vantrel {

// The print queues a job can go to: the system's (QPrinterInfo), or in tests stand-ins whose
// printers write PDF files.
class PrintQueues {
public:
    virtual ~PrintQueues() = default;
    virtual QStringList names() const = 0;
    // The system's default queue, or empty when it has none.
    virtual QString defaultName() const = 0;
    // A printer on the named queue (its margins the queue's), or nothing when there is no such
    // queue. The printer's page size is not yet the queue's paper.
    virtual std::unique_ptr<QPrinter> open(const QString& name) const = 0;
    // The paper the queue holds: the page size it is set to, or an invalid size when it tells none.
    virtual QPageSize paper(const QString& name) const = 0;
};

// The system's print queues.
class SystemPrintQueues final : public PrintQueues {
public:
    QStringList names() const override;
    QString defaultName() const override;
    std::unique_ptr<QPrinter> open(const QString& name) const override;
    QPageSize paper(const QString& name) const override;
};

// A job keeps what it is given to draw and hands it to the printer (or writes the PDF file)
// only at end(), so an aborted job never reaches the printer and leaves no file. A job on a
// printer takes the paper the printer holds before anything is measured on it. A PDF file is
// made in memory and written whole (WriteFileWhole), so a failed write never leaves half a file
// in the place of an earlier one; its pages have the locale's usual paper (Letter where the
// measurements are American, else A4) with margins of a quarter inch, like a common office
// printer.
class QtPrinterService final : public PrinterService {
public:
    // `queues` (kept, not owned) stands for the system's queues when given.
    explicit QtPrinterService(const PrintQueues* queues = nullptr);

    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error = nullptr) override;

private:
    const PrintQueues& queues() const { return queues_ != nullptr ? *queues_ : system_; }

    SystemPrintQueues system_;
    const PrintQueues* queues_;
};

} // namespace vantrel
