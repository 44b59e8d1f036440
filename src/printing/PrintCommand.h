// The one way every print command runs: the printer (and, from the main window, the pages)
// chosen in a dialog, a fresh job set to the orientation the command needs, the command's
// drawing, then the job ended, or dropped when nothing was drawn or something failed.
#pragma once

#include "platform/Printer.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vantrel {

// The last entry of every printer list: the job goes to a PDF file named when it is chosen.
inline const QString kPdfFileEntry = QStringLiteral("PDF file");

struct PrintRequest {
    QWidget* parent = nullptr;
    // The main window chooses pages as well (frmPrinterPage); every other command only the
    // printer (frmPrinter).
    bool choosePages = false;
    PageOrientation orientation = PageOrientation::Portrait;
    // The job's name in the print queue; a PDF file is proposed under this name.
    QString documentName;
    // Runs once the printer is chosen, before the job begins: the window's busy state. Whoever
    // sets it ends that state after RunPrintCommand returns.
    std::function<void()> busy;
    // Runs before the first message or question the command shows once `busy` has run: the
    // window's busy display stops (the window stays locked), so that nothing of it stays on
    // screen behind the message.
    std::function<void()> idle;
};

enum class PrintOutcome {
    Printed,        // the job was ended and sent
    NoPrinters,     // there was nothing to print on ("No Printers!")
    Cancelled,      // anything but OK in the dialog, or no PDF file named
    NothingPrinted, // the command drew nothing; the job was dropped
    Failed,         // the job could not begin or end, or the drawing failed; already reported
};

// Thrown by a drawing when the user, asked while it draws, does not want the job after all:
// the job is dropped like a cancel, with no message.
struct PrintDeclined {};

// A Yes/No question (information icon) asked while a drawing runs, before it draws anything:
// the running command's busy display stops first. True for Yes.
bool AskDuringPrint(const QString& text, const QString& title);

// Draws the job. `pages` is the page choice from the main window's dialog ("BOTH", "SAWINFO",
// "SAWDRAWING"), "OK" from the other one. Returns false when there was nothing to print.
using PrintDrawing = std::function<bool(PrintJob& job, const QString& pages)>;

// The entries of the printer list: the installed printers in the system's order, then the
// PDF file entry where the platform can write PDF files.
QStringList PrinterChoices();

// Runs the command. With no entry to offer it says "No windows printers available!" (title
// "No Printers!"). Otherwise the dialog opens with the DefaultPrinter entry selected (a saved
// index beyond the list is first repaired to entry 0); anything but OK cancels before any job
// begins. A cancelled, empty or failed job leaves no file behind, and the outcome says so. The
// user, who pressed OK, is told (title "Printing") when nothing was printed: "Nothing was
// printed." for a drawing that had nothing to print, the reason and those words for a failure.
// A PDF file is proposed in the saw's folder, or in the documents folder when that one cannot
// be written.
PrintOutcome RunPrintCommand(const PrintRequest& request, const PrintDrawing& draw);

} // namespace vantrel
