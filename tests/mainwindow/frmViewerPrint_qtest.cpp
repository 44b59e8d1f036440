// The main window's Print: the pages chosen in the dialog printed as one numbered document of
// the window's saw, the commands off and the busy animation playing while it prints.
#include "../printing/PdfReadback.h"
#include "ViewerFixture.h"
#include "ViewerSaws.h"
#include "painting/SawPicture.h"
#include "printing/frmPrinter.h"
#include "qtplatform/QtPrinter.h"
#include "support/QtTestMain.h"
#include "widgets/BusyAnimation.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The fake printer, noting whether the window's commands were off when a job began.
class WatchingPrinter final : public PrinterService {
public:
    // Holds the fake and the window by reference and forwards every call to the fake, so the job
    // still lands in f.fakes.printer.jobs, where the cases read it.
    WatchingPrinter(FakePrinterService& fake, frmViewer& window) : fake_(fake), window_(window) {}
    QStringList printerNames() const override { return fake_.printerNames(); }
    QString defaultPrinterName() const override { return fake_.defaultPrinterName(); }
    // Samples the window the moment a job begins, with a disabled Open command standing for all
    // commands off, and then lets the fake create and record the job.
    std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error) override {
        commandsOffAtBegin = !window_.action(QStringLiteral("mnuItemOpen"))->isEnabled();
        return fake_.beginJob(setup, error);
    }
    // Stays false when no job begins, as after a cancelled dialog; each new job overwrites it.
    bool commandsOffAtBegin = false;

private:
    FakePrinterService& fake_;
    frmViewer& window_;
};

// Schedules a zero-delay timer, so the lambda runs inside the print dialog's modal loop after the
// caller triggers Print; the trigger itself blocks in that dialog. A failed QVERIFY in the lambda
// records the failure and returns only from the lambda.
void Answer(const char* option) {
    QTimer::singleShot(0, [option] {
        auto* dlg = qobject_cast<frmPrinterPage*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // A null option stands for the Cancel button, so one helper drives both the printing and
        // the cancelled runs.
        if (option == nullptr) {
            dlg->cmdCancel_Click();
            return;
        }
        // The option must be a radio button's object name in frmPrinterPage; OK is clicked only
        // after the choice is made.
        dlg->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
        dlg->cmdOK_Click();
    });
}

// The fake messages, noting whether the busy animation was still on the picture when each
// message showed.
class WatchingMessages final : public MessageService {
public:
    // Forwards to the fake, so answers queued on f.fakes.messages still answer each question.
    WatchingMessages(FakeMessages& fake, frmViewer& window) : fake_(fake), window_(window) {}
    // Checks before forwarding, because the fake answers at once and the command resumes
    // afterwards; both a loaded animation and a frame still showing on the picture count as shown.
    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override {
        animationShown.push_back(window_.Busy->IsLoaded() || !window_.Busy->ShownFrame().isNull());
        return fake_.show(title, text, icon, buttons);
    }
    // One entry per message, in the order shown; its size also counts the messages.
    std::vector<bool> animationShown;

private:
    FakeMessages& fake_;
    frmViewer& window_;
};

// Prefixes each footer text with the page it was drawn on; for example, the second footer of a
// two-page job reads "2:Page  2 of  2". This checks both the wording and the placement.
std::vector<QString> PageTexts(const FakePrintJobRecord& job) {
    std::vector<QString> out;
    for (const PrintCall& c : job.callsOf(PrintCall::Kind::Text))
        if (c.text.startsWith(QStringLiteral("Page ")))
            out.push_back(QString::number(c.page) + QLatin1Char(':') + c.text);
    return out;
}

} // namespace

class ViewerPrintTest : public QObject {
    Q_OBJECT
private slots:
    void printsThePagesChosen() {
        struct Case {
            const char* option;
            int pages;
            std::vector<QString> pageTexts;
            bool sheet;
            bool drawing;
        };
        // Both pages give two pages, the sheet first; either single page is numbered "1 of 1". The
        // recorded footers keep their double spaces.
        const Case cases[] = {
            {"optBoth", 2, {"1:Page  1 of  2", "2:Page  2 of  2"}, true, true},
            {"optSawInfo", 1, {"1:Page  1 of  1"}, true, false},
            {"optSawDrawing", 1, {"1:Page  1 of  1"}, false, true},
        };
        for (const Case& c : cases) {
            ViewerFixture f;
            WatchingPrinter watching(f.fakes.printer, f.w());
            platform().setPrinter(&watching);
            // The file name becomes both the job's document name and the drawing page's header
            // text, checked below.
            Settings().CurrentSawFile = QStringLiteral("rip20.saw");
            Settings().Customer.CustomerName = QStringLiteral("Northern Mill Supply");
            f.w().CurrentSaw = WholeSaw();
            f.w().RebuildAllEntities();
            const SawData before = f.w().CurrentSaw;
            QAction* print = f.w().action(QStringLiteral("mnuItemPrint"));
            QVERIFY(print->isEnabled());
            // The busy animation's frames advance the fake clock's pause count, so any rise past
            // this baseline shows that it played.
            const int pauses = f.fakes.clock.pauses;
            // Queued before the trigger, because the trigger does not return until the dialog
            // closes.
            Answer(c.option);
            print->trigger();

            QCOMPARE(f.fakes.printer.jobs.size(), std::size_t(1));
            const FakePrintJobRecord& job = f.fakes.printer.lastJob();
            QVERIFY(job.ended && !job.aborted);
            QCOMPARE(job.pages, c.pages);
            QCOMPARE(job.setup.orientation, PageOrientation::Portrait);
            QCOMPARE(job.setup.printerName, QStringLiteral("Office Laser"));
            QCOMPARE(job.setup.documentName, QStringLiteral("rip20.saw"));
            QCOMPARE(PageTexts(job), c.pageTexts);
            // The tooth label and the customer name come only from the information sheet, so they
            // must appear exactly when the sheet is printed.
            QCOMPARE(bool(job.findText(QStringLiteral("Saw Teeth:"))), c.sheet);
            QCOMPARE(bool(job.findText(QStringLiteral("Northern Mill Supply"))), c.sheet);
            QCOMPARE(bool(job.findText(QStringLiteral("Tooth Shape: Scale 1/1"))), c.drawing);
            // Lines are drawn only for the drawing page, so their presence tracks that page alone.
            QCOMPARE(!job.callsOf(PrintCall::Kind::Line).empty(), c.drawing);
            if (c.drawing) {
                // The drawing page is the last, its header a little lower.
                const auto title = job.callsOf(PrintCall::Kind::Text);
                QVERIFY(std::any_of(title.begin(), title.end(), [&c](const PrintCall& t) {
                    return t.text == QStringLiteral("rip20.saw") && t.page == c.pages &&
                           t.values == std::vector<double>{5000, 720};
                }));
                // The first line drawn is already on the last page, so no drawing spills onto the
                // sheet page.
                QVERIFY(job.callsOf(PrintCall::Kind::Line).front().page == c.pages);
            }
            // Commands off while printing, the animation played, everything back afterwards.
            QVERIFY(watching.commandsOffAtBegin);
            QVERIFY(f.fakes.clock.pauses > pauses);
            QVERIFY(f.w().action(QStringLiteral("mnuItemOpen"))->isEnabled());
            QVERIFY(print->isEnabled());
            QVERIFY(!f.w().Busy->IsLoaded());
            // Printing neither changes the saw nor marks it changed.
            QVERIFY(f.w().CurrentSaw == before);
            QVERIFY(!f.w().sawChanged());
            platform().setPrinter(&f.fakes.printer);
        }
    }

    // After the job the window draws its saw once more, once: a large blade's repaint is a good
    // part of a print's work. A cancelled print leaves the drawing alone.
    void redrawsOnceAfterTheJob() {
        // The cast gives the braced list one element type; with a bare nullptr the two elements
        // could not be deduced as one type. The null entry cancels.
        for (const char* option : {"optBoth", static_cast<const char*>(nullptr)}) {
            ViewerFixture f;
            f.w().CurrentSaw = WholeSaw();
            f.w().RebuildAllEntities();
            // Drawn once first, so the baseline already includes the window's own draw.
            f.w().DrawViewer();
            const int before = f.w().picViewer->imagesSet();
            Answer(option);
            f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
            // One new image after a finished job, none after a cancel; for example, optBoth adds
            // exactly 1.
            QCOMPARE(f.w().picViewer->imagesSet() - before, option != nullptr ? 1 : 0);
        }
    }

    // The whole way to paper: the PDF file entry, a real job, the pages read back.
    void printsToAPdfFile() {
        ViewerFixture f;
        QtPrinterService qt;
        platform().setPrinter(&qt);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rip20.pdf"));
        // The queued answer is the path the file request returns once the PDF entry asks where to
        // write.
        f.fakes.files.answers = {file};
        Settings().CurrentSawFile = QStringLiteral("rip20.saw");
        f.w().CurrentSaw = WholeSaw();
        f.w().RebuildAllEntities();
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<frmPrinterPage*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // Chooses the entry by its text in the printer list, then accepts.
            dlg->SelectPrinterEntry(dlg->cboPrinters->findText(QStringLiteral("PDF file")));
            dlg->cmdOK_Click();
        });
        f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
        // Restored before the checks, so a failed check's early return cannot leave the real
        // service in place.
        platform().setPrinter(&f.fakes.printer);
        QVERIFY(QFile::exists(file));
        const PdfText pdf = ReadPdf(file);
        QCOMPARE(pdf.pages.size(), 2);
        // The footer line found on page 2 reads "Page 2 of 2" in the file.
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"), 2)), QStringLiteral("Page 2 of 2"));
        QVERIFY(pdf.find(QStringLiteral("Teeth:"), 1));
        QVERIFY(pdf.find(QStringLiteral("rip20.saw"), 2));
        // The rendered drawing page must contain a dark area, meaning ink was actually placed on
        // it.
        QVERIFY(DarkBox(RenderPage(file, 2, 50)).isValid());
    }

    void cancelPrintsNothingAndPlaysNoAnimation() {
        ViewerFixture f;
        f.w().CurrentSaw = WholeSaw();
        f.w().RebuildAllEntities();
        const int pauses = f.fakes.clock.pauses;
        // Cancel: no job, no pause and no message may follow.
        Answer(nullptr);
        f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
        QVERIFY(f.fakes.printer.jobs.empty());
        QCOMPARE(f.fakes.clock.pauses, pauses);
        QVERIFY(f.fakes.messages.shown.empty());
        QVERIFY(f.w().action(QStringLiteral("mnuItemOpen"))->isEnabled());
    }

    void noPrinterAtAll() {
        ViewerFixture f;
        f.fakes.printer.printers.clear();
        f.fakes.printer.pdf = false;
        // No printer and no PDF entry: the command ends at the message, and no dialog answer is
        // queued.
        f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("No windows printers available!"));
        QVERIFY(f.fakes.printer.jobs.empty());
    }

    // A message while printing, a failure's or a question's, never shows over the busy
    // animation: it has stopped before; a job that was dropped ends without the second
    // animation.
    void theBusyAnimationStopsBeforeAnyMessage() {
        struct Case {
            const char* name;
            bool endFails;
            bool coarse; // asks whether to print a tooth wider than the paper
            MsgAnswer answer;
            std::size_t messages;
        };
        // Each case expects exactly one message, whether the job ends in failure or a question is
        // answered either way.
        const Case cases[] = {{"the printer fails", true, false, MsgAnswer::Ok, 1},
                              {"a question answered No", false, true, MsgAnswer::No, 1},
                              {"a question answered Yes", false, true, MsgAnswer::Yes, 1}};
        for (const Case& c : cases) {
            ViewerFixture f;
            WatchingMessages watching(f.fakes.messages, f.w());
            platform().setMessages(&watching);
            // A failing end makes the job report an error, which is the single message in the
            // first case.
            f.fakes.printer.endSucceeds = !c.endFails;
            f.fakes.messages.answers = {c.answer};
            SawData saw = WholeSaw();
            if (c.coarse) {
                saw.Diameter = 48;
                saw.NumTeeth = 10;
                saw.GulletRadius = 1;
            }
            Settings().PrintScale = 1.5;
            f.w().CurrentSaw = saw;
            f.w().RebuildAllEntities();
            Answer("optSawDrawing");
            f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
            QCOMPARE(watching.animationShown.size(), c.messages);
            for (const bool shown : watching.animationShown)
                QVERIFY2(!shown, c.name);
            // After the command, the animation is unloaded and its last frame is gone from the
            // picture.
            QVERIFY2(!f.w().Busy->IsLoaded() && f.w().Busy->ShownFrame().isNull(), c.name);
            QVERIFY(f.w().action(QStringLiteral("mnuItemOpen"))->isEnabled());
            platform().setMessages(&f.fakes.messages);
        }
    }

    // A saw without teeth prints the drawing page with an empty tooth area.
    void aSawWithoutTeeth() {
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.HasTooth = kOff;
        // Slots go too, since slots need teeth; otherwise the saw would still carry slots to draw.
        saw.HasSlots = kOff; // slots are cut between teeth
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        Answer("optBoth");
        f.w().action(QStringLiteral("mnuItemPrint"))->trigger();
        const FakePrintJobRecord& job = f.fakes.printer.lastJob();
        // The sheet page is still printed, without its tooth lines, followed by the drawing page.
        QCOMPARE(job.pages, 2);
        QVERIFY(!job.findText(QStringLiteral("Saw Teeth:")));
        for (const PrintCall& c : job.callsOf(PrintCall::Kind::Line))
            QVERIFY(c.values[1] > 4600 && c.values[3] > 4600); // nothing in the tooth band
    }
};

VANTREL_QTEST_MAIN(ViewerPrintTest)
#include "frmViewerPrint_qtest.moc"
