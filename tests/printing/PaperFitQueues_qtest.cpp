// A job on a printer is laid out on the paper the printer's queue holds (Letter, A4, Legal, A5
// or Tabloid), whatever paper the printer object starts on.
#include "PaperFit.h"
#include "SectionJoins.h"
#include "printing/EditorPrints.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitQueuesTest : public PaperFitCase {
    Q_OBJECT

private slots:
    // A job on a printer is laid out on the paper the printer's queue holds, whatever paper the
    // printer object starts on: the page size is the queue's, and a sheet long enough to fill
    // its first column ends that column at the foot of that paper, every word on its printable
    // area.
    void printerJobsTakeTheQueuesPaper() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // not the PDF file's paper
        FakePlatform fakes;
        const PdfQueues queues(jobs_.folder());
        QtPrinterService service(&queues);
        QCOMPARE(service.printerNames(), queues.names());
        SawData saw = LongTextSaw(OtherBore);
        // A description of wide words, one to a line: the first column runs to the foot of the page.
        saw.General.OtherBoreText =
            QStringLiteral("WWWWWWWWWWWW ").repeated(40).left(512).trimmed().toStdString();
        const EntityList display = WholeSawList(saw);
        const struct {
            const char* queue;
            PageArea paper;
        } cases[] = {{"Letter Queue", kLetterPortrait},
                     {"A4 Queue", kA4Portrait},
                     {"", kLetterPortrait},
                     {"Legal Queue", kLegalPortrait},
                     {"A5 Queue", kA5Portrait},
                     {"Tabloid Queue", kTabloidPortrait}};
        std::vector<double> foots;
        for (const auto& c : cases) {
            const QString queue = QString::fromLatin1(c.queue);
            PrintJobSetup setup;
            setup.printerName = queue;
            auto job = service.beginJob(setup);
            QVERIFY2(job, c.queue);
            const PageArea area = job->pageArea();
            QVERIFY2(
                std::abs(area.paperWidth - c.paper.paperWidth) < 5 &&
                    std::abs(area.paperHeight - c.paper.paperHeight) < 5,
                qPrintable(
                    QStringLiteral("%1: %2 x %3").arg(queue).arg(area.paperWidth).arg(area.paperHeight)));
            QVERIFY(PrintSawPages(*job, QStringLiteral("SAWINFO"), saw, display, kLongTitle, FullCustomer()));
            QVERIFY(job->end());
            job.reset();

            const QString file = queues.file(queue);
            const Printed printed = ReadBack(file);
            const PdfText& pdf = printed.pdf;
            QVERIFY(!pdf.pages.isEmpty());
            QVERIFY(std::abs(pdf.pages[0].width() - c.paper.paperWidth / 20) < 0.5);
            QVERIFY(std::abs(pdf.pages[0].height() - c.paper.paperHeight / 20) < 0.5);
            // The job's printable area is the page printed less the queue's quarter-inch
            // margins, to a twentieth of a point: a text placed at its foot ends on the paper.
            QVERIFY2(std::abs(area.left + area.width - (pdf.pages[0].width() * 20 - 360)) < 1 &&
                         std::abs(area.top + area.height - (pdf.pages[0].height() * 20 - 360)) < 1,
                     qPrintable(QStringLiteral("%1: %2 x %3 on %4 x %5 points")
                                    .arg(queue)
                                    .arg(area.width)
                                    .arg(area.height)
                                    .arg(pdf.pages[0].width())
                                    .arg(pdf.pages[0].height())));
            jobs_.verifyFits(printed, c.paper);
            // The first column ends where the sheet's walk ends it on this paper.
            double foot = 0;
            for (const SheetLine& l : SawSheetLines(saw, c.paper))
                if (l.page == 1 && l.line < 50)
                    foot = std::max(foot, l.line);
            QVERIFY2(foot > 45, qPrintable(QString::number(foot)));
            foots.push_back(foot);
            // Paper narrower than the sheet's layout takes it reduced.
            const double f = SheetReduction(c.paper);
            double lowest = 0;
            for (const PdfWord& w : pdf.words)
                if (w.page == 1 && w.xMin < (c.paper.left + 6200 * f) / 20)
                    lowest = std::max(lowest, w.yMin);
            const double expected = (c.paper.top + SheetLinePlace(foot).y * f) / 20;
            QVERIFY2(std::abs(lowest - expected) < 2.5,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(queue).arg(lowest).arg(expected)));
        }
        // The two papers end the column at different lines, so the foot tells them apart.
        QVERIFY2(foots[0] < foots[1], qPrintable(QStringLiteral("%1 %2").arg(foots[0]).arg(foots[1])));
    }

    // A queue gives its printable area for the paper standing; a landscape job's printable area
    // is that area turned with the paper. On Letter printable from 18, 36 to 594, 774 points a
    // turned page has 738 x 576 points, and a tall section printed on it, join marks and all,
    // stays there.
    void aTurnedPageHasThePrintableAreaTurned() {
        FakePlatform fakes; // every question answered Yes
        PdfQueues queues(jobs_.folder());
        queues.margins = QMarginsF(18, 36, 18, 18);
        QtPrinterService service(&queues);
        const struct {
            PageOrientation orientation;
            PageArea area;
        } cases[] = {{PageOrientation::Portrait, {12240, 15840, 360, 720, 11520, 14760}},
                     {PageOrientation::Landscape, {15840, 12240, 360, 360, 14760, 11520}}};
        for (const auto& c : cases) {
            PrintJobSetup setup;
            setup.printerName = QStringLiteral("Letter Queue");
            setup.orientation = c.orientation;
            auto job = service.beginJob(setup);
            QVERIFY(job);
            const PageArea a = job->pageArea();
            const QString got = QStringLiteral("%1, %2: %3 x %4 pt")
                                    .arg(a.left / 20)
                                    .arg(a.top / 20)
                                    .arg(a.width / 20)
                                    .arg(a.height / 20);
            for (const auto& [value, expected] : {std::pair{a.paperWidth, c.area.paperWidth},
                                                  {a.paperHeight, c.area.paperHeight},
                                                  {a.left, c.area.left},
                                                  {a.top, c.area.top},
                                                  {a.width, c.area.width},
                                                  {a.height, c.area.height}})
                QVERIFY2(std::abs(value - expected) < 1, qPrintable(got));
            Settings().PrintScale = 1;
            QVERIFY(PrintToothShapeJob(*job, SawFromFile("vp72-15T-tall.saw")));
            QVERIFY(job->end());
            job.reset();
            jobs_.verifyFits(ReadBack(queues.file(setup.printerName)), c.area);
        }
    }
};

VANTREL_QTEST_MAIN(PaperFitQueuesTest)
#include "PaperFitQueues_qtest.moc"
