// The print protocol every print command follows.
#include "printing/PrintCommand.h"

#include "document/Paths.h"
#include "document/Settings.h"
#include "platform/Platform.h"
#include "printing/frmPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <memory>
#include <optional>

namespace vantrel {

namespace {

// The command running now, while its busy display is up; a message stops the display first.
const PrintRequest* busyCommand = nullptr;

void StopBusy() {
    if (busyCommand == nullptr)
        return;
    // The watch is cleared before `idle` runs, so the display is stopped at most once per command,
    // however many messages follow it.
    const PrintRequest* request = busyCommand;
    busyCommand = nullptr;
    if (request->idle)
        request->idle();
}

// Ends the busy display's watch when a command ends, whichever way.
struct BusyWatch {
    // This runs on every return after the watch is made, including the early ones. The pointer to
    // the caller's request therefore never outlives the call that holds it.
    ~BusyWatch() { busyCommand = nullptr; }
};

void ReportFailure(const QString& reason) {
    // Each failure message ends with "Nothing was printed." on a new line, shown after the busy
    // display has stopped.
    StopBusy();
    ShowMessage(reason + QStringLiteral("\r\nNothing was printed."), QStringLiteral("Printing"),
                MsgIcon::None, MsgButtons::Ok);
}

// The saw's folder when a file can be written there, else the documents folder.
QString PdfFolder() {
    const QString sawFolder = Settings().CurrentSawDir;
    const QFileInfo folder(sawFolder);
    // A blank setting, a path that is not a folder, or a folder that cannot be written falls back
    // to DocumentBase().
    if (!sawFolder.trimmed().isEmpty() && folder.isDir() && folder.isWritable())
        return sawFolder;
    return DocumentBase();
}

// The PDF file to print to, or nothing when the user gave none.
std::optional<QString> AskPdfFile(const QString& documentName) {
    FileChoice choice;
    choice.title = QStringLiteral("Print to PDF File");
    choice.folder = PdfFolder();
    // The proposed name keeps everything before the document name's last point: "saw.v2.dat"
    // proposes "saw.v2.pdf".
    choice.fileName = QFileInfo(documentName).completeBaseName() + QStringLiteral(".pdf");
    choice.filter = QStringLiteral("PDF files (*.pdf)");
    std::optional<QString> file = platform().files().chooseSave(choice);
    // A closed save dialog and a name of only blanks both count as no file.
    if (!file || file->trimmed().isEmpty())
        return std::nullopt;
    // Only a name with no extension at all gets ".pdf"; "out.txt" stays as typed.
    if (QFileInfo(*file).suffix().isEmpty())
        *file += QStringLiteral(".pdf");
    return file;
}

} // namespace

bool AskDuringPrint(const QString& text, const QString& title) {
    StopBusy();
    return ShowMessage(text, title, MsgIcon::Information, MsgButtons::YesNo) == MsgAnswer::Yes;
}

QStringList PrinterChoices() {
    QStringList choices = platform().printer().printerNames();
    if (platform().printer().printsToPdf())
        choices.append(kPdfFileEntry);
    return choices;
}

PrintOutcome RunPrintCommand(const PrintRequest& request, const PrintDrawing& draw) {
    // The installed names are kept apart from the choices, so that a real printer with the PDF
    // entry's name can be told from the entry itself.
    const QStringList printers = platform().printer().printerNames();
    const QStringList choices = PrinterChoices();
    if (choices.isEmpty()) {
        ShowMessage(QStringLiteral("No windows printers available!"), QStringLiteral("No Printers!"),
                    MsgIcon::Information);
        return PrintOutcome::NoPrinters;
    }

    AppSettings& cfg = Settings();
    std::unique_ptr<frmPrinter> dialog;
    if (request.choosePages)
        dialog = std::make_unique<frmPrinterPage>(request.parent);
    else
        dialog = std::make_unique<frmPrinter>(request.parent);
    dialog->cboPrinters->addItems(choices);
    // The choices are not empty here, so front() exists. A saved index of 3 with two entries is
    // reset to 0 and that entry's name is saved.
    if (cfg.DefaultPrinter >= choices.size()) {
        cfg.DefaultPrinter = 0;
        cfg.DefaultPrinterName = choices.front();
    }
    // A saved index below 1 selects entry 0 as well.
    dialog->SelectPrinterEntry(cfg.DefaultPrinter >= 1 ? cfg.DefaultPrinter : 0);
    dialog->exec();
    const QString answer = dialog->Tag;
    const QString chosen = dialog->SelectedPrinter;
    // The page dialog answers with its page choice and the plain one with "OK"; any other Tag
    // cancels.
    const bool ok = request.choosePages
                        ? (answer == QLatin1String("BOTH") || answer == QLatin1String("SAWINFO") ||
                           answer == QLatin1String("SAWDRAWING"))
                        : answer == QLatin1String("OK");
    // The dialog is destroyed before any job begins; its Tag and chosen printer were copied out
    // first.
    dialog.reset();
    if (!ok)
        return PrintOutcome::Cancelled;

    PrintJobSetup setup;
    setup.orientation = request.orientation;
    setup.documentName = request.documentName;
    // An installed printer is one by that name; the PDF entry only when no printer is so named.
    if (chosen == kPdfFileEntry && !printers.contains(chosen)) {
        const std::optional<QString> file = AskPdfFile(request.documentName);
        if (!file)
            return PrintOutcome::Cancelled;
        setup.pdfFile = *file;
    } else {
        setup.printerName = chosen;
    }

    // The watch is made before `busyCommand` is set, so every return below clears it.
    const BusyWatch watch;
    if (request.busy) {
        request.busy();
        busyCommand = &request;
    }
    QString error;
    std::unique_ptr<PrintJob> job = platform().printer().beginJob(setup, &error);
    if (!job) {
        // `error` may stay empty when the job cannot begin; a general reason is shown then.
        ReportFailure(error.isEmpty() ? QStringLiteral("The printer could not be opened.") : error);
        return PrintOutcome::Failed;
    }
    bool drew = false;
    // Each way out of the drawing aborts the job so nothing partial is sent. A PrintDeclined ends
    // quietly; other exceptions are reported, with their text when there is one.
    try {
        drew = draw(*job, answer);
    } catch (const PrintDeclined&) {
        job->abort();
        return PrintOutcome::Cancelled;
    } catch (const std::exception& e) {
        job->abort();
        ReportFailure(QString::fromLocal8Bit(e.what()));
        return PrintOutcome::Failed;
    } catch (...) {
        job->abort();
        ReportFailure(QStringLiteral("The printout could not be drawn."));
        return PrintOutcome::Failed;
    }
    if (!drew) {
        job->abort();
        // Drawing nothing is not a failure: the message carries an information icon and no reason,
        // after the busy display stops.
        StopBusy();
        ShowMessage(QStringLiteral("Nothing was printed."), QStringLiteral("Printing"), MsgIcon::Information);
        return PrintOutcome::NothingPrinted;
    }
    if (!job->end()) {
        // The failure text is read before abort.
        const QString why = job->failure();
        job->abort();
        // An empty failure text gives "...could not be sent to X."; a text "why" gives "...to X:
        // why.". The PDF case names the file in native separators.
        const QString reason = why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why + '.';
        ReportFailure(setup.pdfFile.isEmpty()
                          ? QStringLiteral("The printout could not be sent to ") + chosen + reason
                          : QStringLiteral("The file ") + QDir::toNativeSeparators(setup.pdfFile) +
                                QStringLiteral(" could not be written") + reason);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

} // namespace vantrel
