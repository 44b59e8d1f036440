// The print protocol and its dialogs: the printer list with its PDF file entry, the default
// printer's repair, the dialogs' answers, and no file left behind by a job that did not print.
#include "document/Paths.h"
#include "document/Settings.h"
#include "printing/PrintCommand.h"
#include "printing/frmPrinter.h"
#include "qtplatform/QtPrinter.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Runs `inDialog` on the printer dialog once it is up, and records what it showed.
struct DialogSeen {
    // Stays false unless the timer found the dialog, so a test can tell that the dialog never
    // appeared from a dialog that gave no answer.
    bool shown = false;
    QString caption;
    QStringList entries;
    // Index of the printer list's current entry when the dialog came up, or -1 if it never did.
    int selected = -1;
    QString selectedPrinter;
};

// Must be called before the command that opens the modal dialog. The zero-delay shot fires once an
// event loop runs, which is the dialog's own loop, so activeModalWidget is the dialog by then.
// `seen` is captured by reference and must outlive that loop; each call arms a single shot and
// serves one dialog.
template <typename F> void WhenShown(DialogSeen& seen, F inDialog) {
    QTimer::singleShot(0, [&seen, inDialog] {
        auto* dlg = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        seen.shown = true;
        // The caption, entries and selection are recorded before `inDialog` acts, so they show the
        // dialog as it opened.
        seen.caption = dlg->windowTitle();
        for (int i = 0; i < dlg->cboPrinters->count(); ++i)
            seen.entries << dlg->cboPrinters->itemText(i);
        seen.selected = dlg->cboPrinters->currentIndex();
        seen.selectedPrinter = dlg->SelectedPrinter;
        inDialog(*dlg);
    });
}

// Clicks the button, so the answer goes through the button's signal just as a user's click would.
void PressOk(frmPrinter& dlg) {
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
}

// Jobs on real PDF files, with the system's printers taken away: the list holds only the PDF
// file entry.
class PdfOnlyService final : public PrinterService {
public:
    // No system printers and no default, so the list holds only the PDF file entry; jobs still go
    // to the real Qt service, which writes real files.
    QStringList printerNames() const override { return {}; }
    QString defaultPrinterName() const override { return {}; }
    std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error) override {
        return qt_.beginJob(setup, error);
    }

private:
    QtPrinterService qt_;
};

// The drawing every job gets unless a case needs another: it records the pages string it was
// handed, writes one word and returns true, meaning something was printed.
PrintDrawing Draws(QString* pagesSeen = nullptr) {
    return [pagesSeen](PrintJob& job, const QString& pages) {
        if (pagesSeen)
            *pagesSeen = pages;
        job.text(1000, 1000, QStringLiteral("printed"));
        return true;
    };
}

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the shared settings before each test, so a default printer or saw folder stored by
    // one test cannot steer the next.
    void init() { Settings() = AppSettings{}; }

    void okPrintsOnThePreselectedPrinterInTheCommandsOrientation() {
        FakePlatform fakes;
        // The fake list is Office Laser, Workshop Printer, then the PDF entry, so a stored 1
        // preselects Workshop Printer.
        Settings().DefaultPrinter = 1;
        DialogSeen seen;
        WhenShown(seen, PressOk);
        int busy = 0;
        PrintRequest request;
        request.orientation = PageOrientation::Landscape;
        request.documentName = QStringLiteral("edger.saw");
        request.busy = [&] { ++busy; };
        QString pages;
        QCOMPARE(RunPrintCommand(request, Draws(&pages)), PrintOutcome::Printed);
        QCOMPARE(seen.caption, QStringLiteral("Choose Printer"));
        QCOMPARE(seen.entries, (QStringList{QStringLiteral("Office Laser"),
                                            QStringLiteral("Workshop Printer"), QStringLiteral("PDF file")}));
        QCOMPARE(seen.selected, 1);
        QCOMPARE(seen.selectedPrinter, QStringLiteral("Workshop Printer"));
        // Without a pages dialog the drawing is handed "OK" as its pages.
        QCOMPARE(pages, QStringLiteral("OK"));
        // The busy callback runs once, after OK and before the job.
        QCOMPARE(busy, 1);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        const FakePrintJobRecord& job = fakes.printer.lastJob();
        QCOMPARE(job.setup.printerName, QStringLiteral("Workshop Printer"));
        QVERIFY(job.setup.pdfFile.isEmpty());
        QCOMPARE(job.setup.orientation, PageOrientation::Landscape);
        QCOMPARE(job.setup.documentName, QStringLiteral("edger.saw"));
        QVERIFY(job.ended && !job.aborted);
        QVERIFY(fakes.messages.shown.empty());
        QCOMPARE(Settings().DefaultPrinter, std::int16_t(1)); // the box was not ticked
    }

    // Anything but OK cancels before a job begins: Cancel, the close box, Escape.
    void anythingButOkCancels() {
        // Each answer is tried with both dialogs, eight runs in all, each on a fresh fake
        // platform.
        const std::function<void(frmPrinter&)> answers[] = {
            [](frmPrinter& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); },
            [](frmPrinter& d) { d.close(); },
            [](frmPrinter& d) { QTest::keyClick(&d, Qt::Key_Escape); },
            // Enter on a button that is not the default does not close the dialog by itself.
            [](frmPrinter& d) {
                // Return is pressed on the printer list; the dialog stays up, since OK is not a
                // default button, and Cancel is then invoked directly to end it.
                QTest::keyClick(d.cboPrinters, Qt::Key_Return);
                QVERIFY(d.isVisible());
                d.cmdCancel_Click();
            },
        };
        for (const auto& answer : answers) {
            for (const bool pagesDialog : {false, true}) {
                FakePlatform fakes;
                DialogSeen seen;
                WhenShown(seen, answer);
                bool busy = false;
                PrintRequest request;
                request.choosePages = pagesDialog;
                request.busy = [&] { busy = true; };
                // Cancelled before any job: no job is recorded and busy is never called.
                QCOMPARE(RunPrintCommand(request, Draws()), PrintOutcome::Cancelled);
                QVERIFY(seen.shown);
                QVERIFY(fakes.printer.jobs.empty());
                QVERIFY(!busy);
                QVERIFY(fakes.messages.shown.empty());
            }
        }
    }

    void thePagesDialogAnswersItsPageChoice() {
        struct Case {
            const char* name;
            std::function<void(frmPrinterPage&)> choose;
            const char* pages;
        };
        // Each case ends with OK; the pages string the drawing receives must match the option left
        // checked, with Both checked when the dialog opens.
        const Case cases[] = {
            {"untouched", [](frmPrinterPage&) {}, "BOTH"},
            {"saw information", [](frmPrinterPage& d) { d.optSawInfo->click(); }, "SAWINFO"},
            {"saw drawing", [](frmPrinterPage& d) { d.optSawDrawing->click(); }, "SAWDRAWING"},
            {"information, then both again",
             [](frmPrinterPage& d) {
                 d.optSawInfo->click();
                 d.optBoth->click();
             },
             "BOTH"},
        };
        for (const Case& c : cases) {
            FakePlatform fakes;
            DialogSeen seen;
            WhenShown(seen, [&c](frmPrinter& d) {
                // With choosePages set the command opens the pages dialog, so the cast to
                // frmPrinterPage holds.
                auto& page = static_cast<frmPrinterPage&>(d);
                QVERIFY(page.optBoth->isChecked());
                QCOMPARE(page.Frame1->title(), QStringLiteral("Pages:"));
                c.choose(page);
                PressOk(d);
                // After OK the dialog's Tag holds the chosen pages, the same string the drawing is
                // handed.
                QCOMPARE(d.Tag, QString::fromLatin1(c.pages));
            });
            PrintRequest request;
            request.choosePages = true;
            QString pages;
            QCOMPARE(RunPrintCommand(request, Draws(&pages)), PrintOutcome::Printed);
            QCOMPARE(seen.caption, QStringLiteral("Choose Printer and Pages"));
            QCOMPARE(pages, QString::fromLatin1(c.pages));
        }
    }

    // Tab runs through the controls in the order they stand on the screen: the printer list,
    // the default-printer box, the Pages choice (one stop, its chosen option), OK and Cancel,
    // then round again; Shift+Tab runs the other way. The dialog opens with the focus on the
    // printer list, and from then on the focused control shows its focus (the style draws it
    // as for the keyboard), also after a click.
    void tabRunsInScreenOrderWithTheFocusShown() {
        struct Case {
            const char* name;
            bool pagesDialog;
            std::function<void(frmPrinter&)> choose; // what the user does first
            QStringList ring;                        // the Tab stops from the printer list on
            const char* pages;                       // the Pages chosen
        };
        // Casts the dialog to the pages dialog; used only by cases whose pagesDialog is true.
        const auto page = [](frmPrinter& d) -> frmPrinterPage& { return static_cast<frmPrinterPage&>(d); };
        const Case cases[] = {
            {"printer",
             false,
             [](frmPrinter&) {},
             {"cboPrinters", "chkSavePrinter", "cmdOK", "cmdCancel"},
             ""},
            {"printer and pages",
             true,
             [](frmPrinter&) {},
             {"cboPrinters", "chkSavePrinter", "optBoth", "cmdOK", "cmdCancel"},
             "BOTH"},
            {"saw drawing clicked",
             true,
             [&](frmPrinter& d) { QTest::mouseClick(page(d).optSawDrawing, Qt::LeftButton); },
             {"cboPrinters", "chkSavePrinter", "optSawDrawing", "cmdOK", "cmdCancel"},
             "SAWDRAWING"},
            {"saw information by the arrow key",
             true,
             [](frmPrinter&) {
                 // Two Tabs from the printer list reach the Pages choice (cboPrinters,
                 // chkSavePrinter, optBoth); Down then moves the choice to optSawInfo, which is
                 // where the ring starts.
                 for (int i = 0; i < 2; ++i)
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
             },
             {"cboPrinters", "chkSavePrinter", "optSawInfo", "cmdOK", "cmdCancel"},
             "SAWINFO"},
        };
        for (const Case& c : cases) {
            FakePlatform fakes;
            DialogSeen seen;
            QString opened, start, pages;
            QStringList forth, back, unseen;
            WhenShown(seen, [&](frmPrinter& d) {
                // The dialog is made the active window so the focus widget is set and the style
                // reports keyboard focus.
                d.activateWindow();
                QApplication::setActiveWindow(&d);
                // Gives the focused control's name, and adds it to `unseen` when its style state
                // lacks either the focus flag or the keyboard-focus flag, meaning its focus would
                // not be drawn.
                const auto focus = [&unseen] {
                    QWidget* w = QApplication::focusWidget();
                    if (w == nullptr)
                        return QStringLiteral("(none)");
                    QStyleOption o;
                    o.initFrom(w);
                    if (!(o.state & QStyle::State_HasFocus) || !(o.state & QStyle::State_KeyboardFocusChange))
                        unseen << w->objectName();
                    return w->objectName();
                };
                // The focus as the dialog opened, before the case's first action.
                opened = focus();
                c.choose(d);
                start = focus();
                // As many Tabs as the ring has stops, so the last one returns to `start`;
                // Shift+Tab then goes round the other way.
                for (int i = 0; i < c.ring.size(); ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    forth << focus();
                }
                for (int i = 0; i < c.ring.size(); ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                    back << focus();
                }
                // Read before Cancel, while the dialog is still up.
                if (c.pagesDialog)
                    pages = page(d).Pages;
                d.cmdCancel_Click();
            });
            PrintRequest request;
            request.choosePages = c.pagesDialog;
            QCOMPARE(RunPrintCommand(request, Draws()), PrintOutcome::Cancelled);
            QVERIFY2(seen.shown, c.name);
            QCOMPARE(opened, QStringLiteral("cboPrinters"));
            QCOMPARE(pages, QString::fromLatin1(c.pages));
            // Round the ring from wherever the user's first action left the focus, and back.
            const qsizetype at = c.ring.indexOf(start);
            QVERIFY2(at >= 0, qPrintable(start));
            // The ring rotated to begin at `start`. With start optSawInfo (index 2 of 5), from is
            // optSawInfo, cmdOK, cmdCancel, cboPrinters, chkSavePrinter; Tab visits cmdOK through
            // optSawInfo, and Shift+Tab visits chkSavePrinter, cboPrinters, cmdCancel, cmdOK,
            // optSawInfo, which is `from` reversed.
            const QStringList from = c.ring.mid(at) + c.ring.mid(0, at);
            QCOMPARE(forth, from.mid(1) + from.mid(0, 1));
            QCOMPARE(back, QStringList(from.rbegin(), from.rend()));
            QVERIFY2(unseen.isEmpty(), qPrintable(QString::fromLatin1(c.name) + QLatin1String(": ") +
                                                  unseen.join(QLatin1Char(' '))));
        }
    }

    void theDefaultPrinter() {
        struct Case {
            const char* name;
            QStringList printers;
            std::int16_t stored;
            bool tick;  // "Save as default printer"
            int choose; // entry chosen before OK, -1: none
            bool ok;
            int preselected;
            std::int16_t after;
            const char* afterName;
        };
        // The stored index past the list is repaired to 0 with its name, even on Cancel; -1 is
        // kept, with entry 0 preselected and no name stored; a tick with OK stores the chosen
        // index and name; a tick with Cancel leaves the stored 1 and no name.
        const Case cases[] = {
            // One printer and its PDF entry: index 3 is repaired before the dialog, even on Cancel.
            {"saved index past the list", {"Office Laser"}, 3, false, -1, false, 0, 0, "Office Laser"},
            {"negative index", {"Office Laser", "Workshop Printer"}, -1, false, -1, true, 0, -1, ""},
            {"ticked on the third entry",
             {"Office Laser", "Workshop Printer", "Plotter"},
             0,
             true,
             2,
             true,
             0,
             2,
             "Plotter"},
            {"ticked but cancelled", {"Office Laser", "Workshop Printer"}, 1, true, 0, false, 1, 1, ""},
        };
        for (const Case& c : cases) {
            FakePlatform fakes;
            fakes.printer.printers = c.printers;
            Settings().DefaultPrinter = c.stored;
            DialogSeen seen;
            WhenShown(seen, [&c](frmPrinter& d) {
                if (c.choose >= 0)
                    d.SelectPrinterEntry(c.choose);
                d.chkSavePrinter->setChecked(c.tick);
                // OK goes through the button and Cancel through the handler, so the tick is saved
                // only by the OK path.
                c.ok ? PressOk(d) : d.cmdCancel_Click();
            });
            // The outcome is not compared here; each case is judged by the stored settings and the
            // job's printer.
            RunPrintCommand(PrintRequest{}, Draws());
            QVERIFY2(seen.shown, c.name);
            QCOMPARE(seen.selected, c.preselected);
            QCOMPARE(Settings().DefaultPrinter, c.after);
            QCOMPARE(Settings().DefaultPrinterName, QString::fromLatin1(c.afterName));
            // The job's printer is the entry chosen, else the preselected one; QStringList::value
            // gives an empty string for an index outside the list.
            if (c.ok)
                QCOMPARE(fakes.printer.lastJob().setup.printerName,
                         c.printers.value(c.choose >= 0 ? c.choose : c.preselected));
        }
    }

    void anEmptyListSaysThereAreNoPrinters() {
        FakePlatform fakes;
        // With no printer and no PDF entry the command stops before any dialog, shows one
        // information message and begins no job.
        fakes.printer.printers.clear();
        fakes.printer.pdf = false;
        QCOMPARE(RunPrintCommand(PrintRequest{}, Draws()), PrintOutcome::NoPrinters);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(fakes.messages.shown[0].title, QStringLiteral("No Printers!"));
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("No windows printers available!"));
        QCOMPARE(fakes.messages.shown[0].icon, MsgIcon::Information);
        QVERIFY(fakes.printer.jobs.empty());
        // Without a print queue the PDF file entry is still there.
        fakes.printer.pdf = true;
        // Turning the PDF entry back on makes it the only choice.
        QCOMPARE(PrinterChoices(), QStringList{kPdfFileEntry});
    }

    // The PDF file entry asks for a file; the job goes there, and only a job that printed leaves
    // a file.
    void thePdfFileEntry() {
        FakePlatform fakes;
        PdfOnlyService pdfOnly;
        // Replaces the fake printer service, so files are really written to the temporary folder.
        platform().setPrinter(&pdfOnly);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        struct Case {
            const char* name;
            std::optional<QString> answer; // the file chooser's answer
            PrintDrawing draw;
            PrintOutcome outcome;
            bool fileLeft;
            bool message;
        };
        // Draws something but returns false, which counts as nothing printed: the partial file
        // must not be left behind.
        const auto nothing = [](PrintJob& job, const QString&) {
            job.text(0, 0, QStringLiteral("half"));
            return false;
        };
        // Throws while drawing; the exception text leads the message, followed by the standard
        // closing line.
        const auto throws = [](PrintJob& job, const QString&) -> bool {
            job.text(0, 0, QStringLiteral("half"));
            throw std::runtime_error("The printer ran out of paper.");
        };
        const Case cases[] = {
            {"no file named", std::nullopt, Draws(), PrintOutcome::Cancelled, false, false},
            {"nothing to print", file, nothing, PrintOutcome::NothingPrinted, false, true},
            {"a failure while drawing", file, throws, PrintOutcome::Failed, false, true},
            {"printed, named without suffix", dir.filePath(QStringLiteral("sheet")), Draws(),
             PrintOutcome::Printed, true, false},
        };
        for (const Case& c : cases) {
            // Messages are cleared and one chooser answer is queued for each run.
            fakes.messages.shown.clear();
            fakes.files.answers = {c.answer};
            DialogSeen seen;
            WhenShown(seen, PressOk);
            PrintRequest request;
            request.documentName = QStringLiteral("edger24.saw");
            QCOMPARE(RunPrintCommand(request, c.draw), c.outcome);
            QCOMPARE(seen.entries, QStringList{kPdfFileEntry});
            // The proposed file name is the document's name with its .saw suffix replaced by .pdf.
            QCOMPARE(fakes.files.asked.back().fileName, QStringLiteral("edger24.pdf"));
            QVERIFY2(QFile::exists(file) == c.fileLeft, c.name);
            QCOMPARE(fakes.messages.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.message) {
                QCOMPARE(fakes.messages.shown[0].title, QStringLiteral("Printing"));
                QCOMPARE(fakes.messages.shown[0].text,
                         c.outcome == PrintOutcome::Failed
                             ? QStringLiteral("The printer ran out of paper.\r\nNothing was printed.")
                             : QStringLiteral("Nothing was printed."));
            }
            // At most the one printed file remains; failed and empty jobs leave no temporary file
            // either.
            QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() <= 1); // no temporary file left
        }

        // A file that cannot be written when the job ends is named with the reason.
        const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
        const auto blocks = [&](PrintJob& job, const QString&) {
            job.text(0, 0, QStringLiteral("printed"));
            // Returns true only if the folder was made, so the job counts as printed and the
            // failure comes only when the file is written as the job ends.
            return QDir().mkdir(blocked); // a folder comes in the file's way
        };
        fakes.messages.shown.clear();
        fakes.files.answers = {blocked};
        DialogSeen seen;
        WhenShown(seen, PressOk);
        QCOMPARE(RunPrintCommand(PrintRequest{}, blocks), PrintOutcome::Failed);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(fakes.messages.lastText(),
                 QStringLiteral("The file %1 could not be written: Is a directory.\r\n"
                                "Nothing was printed.")
                     .arg(QDir::toNativeSeparators(blocked)));
        // The directory that blocked the file is left in place.
        QVERIFY(QFileInfo(blocked).isDir());
    }

    // The PDF file is proposed in the saw's folder when a file can be written there, else in
    // the documents folder (a saw opened from a folder since removed, or a folder text from
    // another machine).
    void thePdfFileIsProposedWhereItCanBeWritten() {
        FakePlatform fakes;
        PdfOnlyService pdfOnly;
        platform().setPrinter(&pdfOnly);
        QTemporaryDir saws;
        const QString sawFolder = saws.path() + QStringLiteral("/");
        // An existing saw folder is proposed as it is; a removed subfolder, a path from another
        // machine and an empty folder all fall back to the documents folder.
        const struct {
            QString folder;
            QString proposed;
        } cases[] = {
            {sawFolder, sawFolder},
            {saws.filePath(QStringLiteral("gone/")), DocumentBase()},
            {QStringLiteral("C:\\Shop\\Saws\\"), DocumentBase()},
            {QString(), DocumentBase()},
        };
        for (const auto& c : cases) {
            Settings().CurrentSawDir = c.folder;
            // The chooser declines each time, so every run ends Cancelled once the proposed folder
            // has been recorded.
            fakes.files.answers = {std::nullopt};
            DialogSeen seen;
            WhenShown(seen, PressOk);
            QCOMPARE(RunPrintCommand(PrintRequest{}, Draws()), PrintOutcome::Cancelled);
            QCOMPARE(fakes.files.asked.back().folder, c.proposed);
        }
        // The documents folder used as the fallback exists as a directory after the runs.
        QVERIFY(QFileInfo(DocumentBase()).isDir());
    }

    void aJobThatCannotBeginOrEndSaysNothingWasPrinted() {
        FakePlatform fakes;
        DialogSeen seen;
        // A job that cannot begin gives the "not available" message; a job whose end fails gives a
        // message naming the printer.
        fakes.printer.failBegin = true;
        WhenShown(seen, PressOk);
        QCOMPARE(RunPrintCommand(PrintRequest{}, Draws()), PrintOutcome::Failed);
        QCOMPARE(fakes.messages.lastText(),
                 QStringLiteral("The printer is not available.\r\nNothing was printed."));
        fakes.printer.failBegin = false;
        fakes.printer.endSucceeds = false;
        // Armed again because each WhenShown serves only one dialog.
        WhenShown(seen, PressOk);
        QCOMPARE(RunPrintCommand(PrintRequest{}, Draws()), PrintOutcome::Failed);
        QVERIFY(fakes.messages.lastText().endsWith(QStringLiteral("Nothing was printed.")));
        QVERIFY(fakes.messages.lastText().contains(QStringLiteral("Office Laser")));
    }

    // The expected sizes are twips at 15 per pixel: 4485 by 2790 gives 299 by 186, and 1740 gives
    // the 116 of the plain dialog; the position is centred in a 1600 by 1000 screen.
    void theDialogsLookAsTheyShould() {
        FakePlatform fakes;
        frmPrinterPage page;
        // 4485 x 2790 twips, wider only where the font in use needs it; centred on the screen.
        QCOMPARE(page.height(), 186);
        QVERIFY(page.width() >= 299 && page.width() < 360);
        QCOMPARE(page.pos(), QPoint((1600 - page.width()) / 2, (1000 - 186) / 2));
        // Every caption is whole and inside, and the options of one row do not meet.
        for (QWidget* w : std::initializer_list<QWidget*>{page.chkSavePrinter, page.optBoth, page.optSawInfo,
                                                          page.optSawDrawing}) {
            QVERIFY(w->width() >= w->sizeHint().width());
            // The widget's box lies fully inside its parent, so no caption is clipped.
            QVERIFY(w->parentWidget()->rect().contains(w->geometry()));
        }
        QVERIFY(page.optSawInfo->geometry().right() < page.optSawDrawing->x());
        QCOMPARE(page.optSawDrawing->text(), QStringLiteral("Saw Drawing"));
        QCOMPARE(page.chkSavePrinter->text(), QStringLiteral("Save as default printer"));
        QVERIFY(!page.chkSavePrinter->isChecked());
        // OK is neither default nor auto-default, which is why Return on the printer list does not
        // close the dialog.
        QVERIFY(!page.cmdOK->autoDefault() && !page.cmdOK->isDefault());
        QCOMPARE(page.Pages, QStringLiteral("BOTH"));
        frmPrinter printer;
        QCOMPARE(printer.size(), QSize(299, 116));
        QCOMPARE(printer.cboPrinters->isEditable(), false);
    }
};

// Provides the test program's entry point for this class.
VANTREL_QTEST_MAIN(PrintCommandTest)
#include "PrintCommand_qtest.moc"
