// Every printed sheet fits the paper it is printed on: each sheet of a saw whose every text is
// at its full length, printed to PDF on Letter, A4, Legal, A5 and Tabloid and read back, keeps
// every word and every mark on the printable area, and no word over another; long values go on
// on the next line, long titles are shortened in the middle; paper narrower than a sheet's
// layout takes the whole layout reduced, drawings at their scale.
#include "PdfQueues.h"
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "power/PowerTable.h"
#include "printing/EditorPrints.h"
#include "printing/PowerSheet.h"
#include "printing/PrintCommand.h"
#include "printing/PrintFit.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"
#include "printing/VariablePitchPrint.h"
#include "qtplatform/QtPrinter.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A file name of 67 characters, as a shop names its saws.
const QString kLongTitle =
    QStringLiteral("Double-Arbor-Edger-Saw-2-Douglas-Fir-Coast-kiln-dried-60T-round.saw");

CustomerInfo FullCustomer() {
    CustomerInfo c;
    c.CustomerName = QStringLiteral("Northwestern Sawmill Supply and Machine Works Ltd."); // 50, the most
    // 90 characters, the most the Options take, on two lines.
    c.Address = QStringLiteral(
        "Unit 14, 2250 Industrial Parkway North\nBuilding C, Loading Dock 3, Attn: Saw Filing Room 2");
    c.City = QStringLiteral("Port Coquitlam South"); // 20
    c.Province = QStringLiteral("Newfoundland NL");  // 15
    c.PostalCode = QStringLiteral("B3H 1A1-0042");   // 12
    c.Phone = QStringLiteral("+1 (902) 555-0101 x1");
    c.Fax = QStringLiteral("+1 (902) 555-0102 x2");
    return c;
}

// Every member at its full length in the widest letters.
CustomerInfo WidestCustomer() {
    const auto wide = [](const char* text, int length) {
        const QString t = QString::fromLatin1(text);
        return t.repeated(length / t.size() + 1).left(length).trimmed();
    };
    CustomerInfo c;
    c.CustomerName = wide("WMW Northwestern Sawmill Supply and Machine Works ", 50);
    c.Address = wide("WWMM WMWM MWWM ", 44) + QLatin1Char('\n') + wide("MWMW WWMM ", 45);
    c.City = wide("WMW Port Coquitlam ", 20);
    c.Province = wide("MWM Newfoundland", 15);
    c.PostalCode = wide("WMW 1A1-0042", 12);
    c.Phone = wide("+1 (902) 555-0101 x1", 20);
    c.Fax = wide("+1 (902) 555-0102 x2", 20);
    return c;
}

// A text's words with their commas dropped, for comparing texts however they are broken into rows.
QStringList Words(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The shop saw with every text field at its full length; the bore by style.
SawData LongTextSaw(std::uint8_t boreStyle) {
    SawData s = FullShopSaw();
    s.General.TypeOfSaw = "Double Arbor Edger Saw #2";     // 25
    s.General.WoodType = "Douglas Fir (Coast) kiln-dried"; // 30
    s.General.FaceAlternating = "Left-Right-Flat";         // 15
    s.General.TopAlternating = "Alternate Top 5";          // 15
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 4;
    s.General.SegmentAngle = {9, 10, 11, 10, 0, 0, 0};
    s.Bore.BoreStyle = boreStyle;
    s.Bore.InvoluteFlag = 1;
    s.Bore.InvoluteSize = 4;
    s.Bore.MajorDiameter = 2.75;
    s.Bore.MinorDiameter = 2.5;
    s.Bore.Manufacturer = "Northwest Spline Co."; // 20
    QString path = QStringLiteral("C:\\Shop Drawings\\Bores\\");
    path += QStringLiteral("double-arbor-edger-involute-spline-outline-").repeated(4);
    path = path.left(196) + QStringLiteral(".dxf"); // 200
    s.Bore.BoreFile = path.toStdString();
    s.General.OtherBoreText =
        QStringLiteral("Special bore for the double arbor edger, with two drive pins at 180 degrees and a "
                       "keyway cut to the customer's sample; match the old saw. ")
            .repeated(4)
            .left(512)
            .toStdString();
    return s;
}

struct Paper {
    const char* name;
    QLocale locale;    // a PDF file takes the locale's usual paper
    const char* queue; // or, when given, a print queue's
};

const Paper kPapers[] = {
    {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), nullptr},
    {"A4", QLocale(QLocale::English, QLocale::UnitedKingdom), nullptr},
    {"Legal", QLocale(QLocale::English, QLocale::UnitedStates), "Legal Queue"},
    {"A5", QLocale(QLocale::English, QLocale::UnitedKingdom), "A5 Queue"},
    {"Tabloid", QLocale(QLocale::English, QLocale::UnitedStates), "Tabloid Queue"},
};

// The words of the printed lines of a page, each line's words left to right.
QList<QStringList> PrintedLines(const PdfText& pdf, int page) {
    QList<PdfWord> on;
    for (const PdfWord& w : pdf.words)
        if (w.page == page)
            on.append(w);
    std::sort(on.begin(), on.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
    });
    QList<QStringList> lines;
    double y = -1000;
    for (const PdfWord& w : on) {
        if (std::abs(w.yMin - y) > 1)
            lines.append(QStringList());
        y = w.yMin;
        lines.back() << Words(w.text);
    }
    return lines;
}

// Whether `words` stand one after the other in one of the lines.
bool OnOneLine(const QList<QStringList>& lines, const QStringList& words) {
    for (const QStringList& line : lines)
        for (qsizetype i = 0; i + words.size() <= line.size(); ++i)
            if (line.mid(i, words.size()) == words)
                return true;
    return false;
}

// A printed file read back: its words, and its pages at a pixel to the point.
struct Printed {
    QString file;
    PdfText pdf;
    QList<QImage> pages;
};

Printed ReadBack(const QString& file) {
    return {file, ReadPdf(file), RenderPages(file, 72)};
}

// What keeps a printed file from fitting its paper: a word outside the printable area or over
// another word, a mark outside the printable area. Empty when it fits.
QStringList PaperFaults(const Printed& printed, const PageArea& area) {
    QStringList faults;
    const PdfText& pdf = printed.pdf;
    if (pdf.pages.isEmpty() || printed.pages.size() != pdf.pages.size())
        return {QStringLiteral("no pages")};
    // In points from the sheet's corner; a twentieth of a point for rounding.
    const double left = area.left / 20, top = area.top / 20;
    const double right = (area.left + area.width) / 20, bottom = (area.top + area.height) / 20;
    constexpr double e = 0.05;
    for (const PdfWord& w : pdf.words)
        if (w.xMin < left - e || w.xMax > right + e || w.yMin < top - e || w.yMax > bottom + e)
            faults << QStringLiteral("page %1: \"%2\" at %3..%4, %5..%6 is off the printable area")
                          .arg(w.page)
                          .arg(w.text)
                          .arg(w.xMin)
                          .arg(w.xMax)
                          .arg(w.yMin)
                          .arg(w.yMax);
    // The boxes of neighbouring 12 pt lines, 13 points apart, share the 0.3 points by which
    // the font's box (ascent and descent) is taller than that: more is two words over each other.
    for (qsizetype i = 0; i < pdf.words.size(); ++i)
        for (qsizetype j = i + 1; j < pdf.words.size(); ++j) {
            const PdfWord& a = pdf.words[i];
            const PdfWord& b = pdf.words[j];
            if (a.page == b.page && std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.1 &&
                std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.5)
                faults << QStringLiteral("page %1: \"%2\" over \"%3\"").arg(a.page).arg(a.text, b.text);
        }
    for (int page = 1; page <= pdf.pages.size(); ++page) {
        const QRect marks = DarkBox(printed.pages[page - 1], 200);
        const QRectF printable(left, top, right - left, bottom - top); // a pixel to the point
        if (marks.isValid() && !printable.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(marks)))
            faults << QStringLiteral("page %1: marks from %2,%3 to %4,%5 off the printable area")
                          .arg(page)
                          .arg(marks.left())
                          .arg(marks.top())
                          .arg(marks.right())
                          .arg(marks.bottom());
    }
    return faults;
}

} // namespace

class PaperFitTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;
    PdfQueues queues_{dir_.path()};
    QtPrinterService queueService_{&queues_};

    // A job on the paper, drawn by `draw`, written to the PDF file `name`; its printable area.
    QString print(const Paper& paper, const QString& name, PageOrientation orientation, PageArea& area,
                  const std::function<void(PrintJob&)>& draw) {
        QLocale::setDefault(paper.locale);
        PrintJobSetup setup;
        const QString file = dir_.filePath(name);
        if (paper.queue != nullptr)
            setup.printerName = QString::fromLatin1(paper.queue);
        else
            setup.pdfFile = file;
        setup.orientation = orientation;
        auto job = (paper.queue != nullptr ? queueService_ : service_).beginJob(setup);
        if (!job)
            return QString();
        area = job->pageArea();
        draw(*job);
        job->end();
        job.reset();
        if (paper.queue != nullptr) {
            QFile::remove(file);
            QFile::rename(queues_.file(setup.printerName), file);
        }
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QLatin1Char('/') + name);
            QFile::copy(file, dump + QLatin1Char('/') + name);
        }
        return file;
    }

    void verifyFits(const Printed& printed, const PageArea& area) {
        QVERIFY(!printed.file.isEmpty());
        const QStringList faults = PaperFaults(printed, area);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(printed.file + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
    }
    void verifyFits(const QString& file, const PageArea& area) { verifyFits(ReadBack(file), area); }

    // Every line a sheet lays out stands on the printed page whole, its value beside its label.
    void verifyLinesPrinted(const Printed& printed, const std::vector<std::pair<int, QStringList>>& lines) {
        QStringList missing;
        std::map<int, QList<QStringList>> pages;
        for (const auto& [page, words] : lines) {
            if (!pages.contains(page))
                pages[page] = PrintedLines(printed.pdf, page);
            if (!OnOneLine(pages[page], words))
                missing << QStringLiteral("page %1: %2").arg(page).arg(words.join(QLatin1Char(' ')));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(printed.file + QStringLiteral(":\n") + missing.join(QLatin1Char('\n'))));
    }

    // The variable-pitch pages: each holds drawing between its joins, and the pieces together
    // are as long as the section at the print scale.
    void verifySectionPages(const Printed& printed, const PageArea& area, const SawData& saw, double scale) {
        const QString& file = printed.file;
        SawData copy = saw;
        EntityList list = NewEntityList();
        GenerateToothWindow(copy, list);
        ViewExtents e;
        GetEntityExtents(list, e);
        const SectionLayout l = LayOutSection(list, scale, area);
        QCOMPARE(int(printed.pages.size()), l.pages);
        for (int page = 1; page <= l.pages; ++page) {
            const QImage& image = printed.pages[page - 1];
            const QRect window(
                QPoint(int((area.left + l.left) / 20) + 3, int(area.top / 20)),
                QPoint(int((area.left + l.right) / 20) - 3, int((area.top + 7.4 * l.markUnit) / 20)));
            QVERIFY2(DarkBox(image.copy(window), 200).isValid(),
                     qPrintable(QStringLiteral("%1: page %2 holds no drawing").arg(file).arg(page)));
            if (page == 1 || page == l.pages)
                continue;
            // The dotted join lines: columns dark over a quarter of the page's height or more,
            // from its top tenth to its foot's.
            QList<int> joins;
            const int tenth = image.height() / 10;
            for (int x = 0; x < image.width(); ++x) {
                int dark = 0, top = 0, foot = 0;
                for (int y = 0; y < image.height(); ++y) {
                    const bool d = qGray(image.pixel(x, y)) < 200;
                    dark += d;
                    top += d && y < tenth;
                    foot += d && y >= image.height() - tenth;
                }
                if (dark > image.height() / 4 && top > 0 && foot > 0 &&
                    (joins.isEmpty() || x > joins.back() + 2))
                    joins << x;
            }
            QCOMPARE(joins.size(), 2);
            const double pieces = (joins[1] - joins[0]) * 20.0 * l.pages;
            const double section = (e.MaxX - e.MinX) * scale * 1440;
            QVERIFY2(std::abs(pieces - section) < 0.01 * section,
                     qPrintable(
                         QStringLiteral("%1: pieces %2, the section %3").arg(file).arg(pieces).arg(section)));
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void init() {
        Settings() = AppSettings{};
        Settings().PrintPowerReq = true;
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everySheetStaysOnItsPaper_data() {
        QTest::addColumn<int>("paper");
        for (const Paper& p : kPapers)
            QTest::newRow(p.name) << int(&p - kPapers);
    }
    // The main window's pages, the bore sheet, the power sheet, the tooth-shape picture and
    // the variable-pitch section, at the print scales a shop uses: on the paper, every line of
    // a sheet printed whole with its value beside its label, the power sheet on one page, and
    // the variable-pitch section at the print scale with drawing on each of its pages.
    void everySheetStaysOnItsPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        FakePlatform fakes; // every question answered Yes
        PageArea area;
        constexpr std::uint8_t kBores[] = {InvoluteSpline, ImportBore, OtherBore};
        // The main window's pages of each bore at each print scale, one printout after the
        // other in one file (read back at once), and the sheet lines each lays out.
        std::vector<std::pair<int, QStringList>> lines;
        const QString both = print(
            p, QStringLiteral("%1-both.pdf").arg(p.name), PageOrientation::Portrait, area,
            [&](PrintJob& job) {
                int pages = 0;
                for (const std::uint8_t bore : kBores)
                    for (const double scale : {0.5, 1.0, 1.5}) {
                        Settings().PrintScale = scale;
                        SawData saw = LongTextSaw(bore);
                        const EntityList display = WholeSawList(saw);
                        if (pages > 0)
                            job.newPage();
                        PrintSawPages(job, QStringLiteral("BOTH"), saw, display, kLongTitle, FullCustomer());
                        for (const SheetLine& l : SawSheetLines(saw, job.pageArea()))
                            lines.push_back({pages + l.page, Words(l.label + QLatin1Char(' ') + l.value)});
                        pages += CountSawDataPages(saw, job.pageArea()) + 1;
                    }
            });
        const Printed printed = ReadBack(both);
        verifyFits(printed, area);
        verifyLinesPrinted(printed, lines);
        // The bore sheet of each bore, its pinholes near the hub reaching out.
        verifyFits(
            print(p, QStringLiteral("%1-bore.pdf").arg(p.name), PageOrientation::Portrait, area,
                  [&](PrintJob& job) {
                      bool first = true;
                      for (const std::uint8_t bore : kBores)
                          for (const double scale : {1.0, 1.5}) {
                              Settings().PrintScale = scale;
                              SawData saw = LongTextSaw(bore == OtherBore ? std::uint8_t(LobeSpline) : bore);
                              PinholeSet pinholes[5]{};
                              pinholes[0].Sets = 1;
                              pinholes[0].Number = 6;
                              pinholes[0].Diameter = 0.625;
                              pinholes[0].BoltCircle = 4.25;
                              saw.Bore.LobeDiameter = 0.5;
                              saw.Bore.NumLobes = 8;
                              if (!first)
                                  job.newPage();
                              first = false;
                              PrintBoreSheetJob(job, saw.Bore, pinholes, saw.KeywaySet, NewEntityList());
                          }
                  }),
            area);
        // The power sheet of the long wood type.
        SawData power = LongTextSaw(RoundBore);
        power.TotalGulletArea = 0.75;
        PowerTable rows;
        QVERIFY(BuildPowerTable(power, rows, 10));
        const QString powerFile = print(p, QStringLiteral("%1-power.pdf").arg(p.name),
                                        PageOrientation::Portrait, area, [&](PrintJob& job) {
                                            PrintPowerEstimates(job, rows, 10);
                                            PrintPowerHeader(job, kLongTitle, QDate(2026, 3, 7));
                                        });
        const Printed powerSheet = ReadBack(powerFile);
        verifyFits(powerSheet, area);
        QCOMPARE(powerSheet.pdf.pages.size(), 1);
        // Each label with the start of its value (a long value goes on below).
        std::vector<std::pair<int, QStringList>> powerLines;
        for (const PowerLine& l : PowerEstimateLines(rows))
            powerLines.push_back({1, Words(l.label) + Words(l.value).mid(0, 1)});
        verifyLinesPrinted(powerSheet, powerLines);
        // The tooth-shape picture at each print scale, and the variable-pitch section.
        verifyFits(print(p, QStringLiteral("%1-tooth.pdf").arg(p.name), PageOrientation::Portrait, area,
                         [&](PrintJob& job) {
                             for (const double scale : {1.0, 1.5}) {
                                 Settings().PrintScale = scale;
                                 if (scale > 1)
                                     job.newPage();
                                 PrintToothShapeJob(job, FullShopSaw());
                             }
                         }),
                   area);
        for (const double scale : {1.0, 1.5}) {
            Settings().PrintScale = scale;
            const QString segment = print(
                p, QStringLiteral("%1-segment-%2.pdf").arg(p.name).arg(scale), PageOrientation::Landscape,
                area, [&](PrintJob& job) { PrintToothShapeJob(job, CoarseVariableSaw()); });
            const Printed pages = ReadBack(segment);
            verifyFits(pages, area);
            verifySectionPages(pages, area, CoarseVariableSaw(), scale);
        }
    }

    // A job on a printer is laid out on the paper the printer's queue holds, whatever paper the
    // printer object starts on: the page size is the queue's, and a sheet long enough to fill
    // its first column ends that column at the foot of that paper, every word on its printable
    // area.
    void printerJobsTakeTheQueuesPaper() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // not the PDF file's paper
        FakePlatform fakes;
        const PdfQueues queues(dir_.path());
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
            const PdfText pdf = ReadPdf(file);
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
            verifyFits(file, c.paper);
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

    // The customer block at the head of the sheet prints every word of the name and address the
    // Options take (an address of 90 characters on two lines, every member at its full length
    // in wide letters, an address of one wide word), row by row in their order, between the
    // date's line and the sheet, on every paper.
    void theWholeAddressAtTheHeadOfTheSheet() {
        for (const Paper& p : kPapers) {
            FakePlatform fakes;
            // An address of one word as wide as the Options take: its rows are cut where the
            // paper ends.
            CustomerInfo oneWord = WidestCustomer();
            oneWord.Address = QStringLiteral("W").repeated(90);
            const CustomerInfo customers[] = {FullCustomer(), WidestCustomer(), oneWord};
            for (const CustomerInfo& customer : customers) {
                PageArea area;
                const SawData saw = ToothOnlySaw();
                const QString file =
                    print(p, QStringLiteral("%1-address-%2.pdf").arg(p.name).arg(&customer - customers),
                          PageOrientation::Portrait, area, [&](PrintJob& job) {
                              PrintSawPages(job, QStringLiteral("SAWINFO"), saw, EntityList(),
                                            QStringLiteral("rip20.saw"), customer);
                          });
                verifyFits(file, area);
                const PdfText pdf = ReadPdf(file);
                const auto sheet = pdf.find(QStringLiteral("Teeth:"), 1);
                QVERIFY(sheet);
                // The block: left of the date and page texts, from the name's line to the sheet
                // (the layout's places, reduced on paper narrower than it).
                const double f = SheetReduction(area);
                QList<PdfWord> block;
                for (const PdfWord& w : pdf.words)
                    if (w.page == 1 && w.yMin >= (area.top + 845 * f) / 20 - 1 && w.yMin < sheet->yMin - 1 &&
                        w.xMin < (area.left + 9500 * f) / 20 - 1)
                        block.append(w);
                std::sort(block.begin(), block.end(), [](const PdfWord& a, const PdfWord& b) {
                    return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
                });
                QStringList printed;
                double foot = 0;
                for (const PdfWord& w : block) {
                    printed << Words(w.text);
                    foot = std::max(foot, w.yMax);
                }
                const QStringList expected =
                    Words(customer.CustomerName + ' ' + customer.Address + ' ' + customer.City + ' ' +
                          customer.Province + ' ' + customer.PostalCode + QStringLiteral(" Phone: ") +
                          customer.Phone + QStringLiteral(" Fax: ") + customer.Fax);
                // Every character in its order, wherever the rows break.
                QCOMPARE(printed.join(QString()), expected.join(QString()));
                QVERIFY2(foot <= sheet->yMin,
                         qPrintable(QStringLiteral("%1: the block reaches %2, the sheet starts at %3")
                                        .arg(p.name)
                                        .arg(foot)
                                        .arg(sheet->yMin)));
            }
        }
    }

    // Rows: broken after a blank, hyphen or comma where the room ends, a word wider than the
    // room cut where it must be, line breaks kept; together they give back the text.
    void rowsOfALongText() {
        struct Case {
            const char* text;
            const char* room; // the room is as wide as this text
            QStringList rows;
        };
        const Case cases[] = {
            {" Douglas Fir (Coast) kiln-dried",
             " Douglas Fir (Coast) kiln-",
             {" Douglas Fir (Coast) kiln-", "dried"}},
            {" Douglas Fir (Coast) kiln-dried",
             " Douglas Fir (Coast) ki",
             {" Douglas Fir (Coast)", "kiln-dried"}},
            {" Double Arbor Edger Saw #2", " Double Arbor Edger Sa", {" Double Arbor Edger", "Saw #2"}},
            {" 1,000,000,000,000.000", " 1,000,000,00", {" 1,000,000,", "000,000.000"}},
            {"Special\nbore", "Special bore", {"Special", "bore"}},
            {"arbor-less", "arb", {"arb", "or-", "les", "s"}},
            {" Redwood                       ", " Redwood", {" Redwood                       "}},
        };
        for (const Case& c : cases) {
            const double room = PrintTextWidth(QString::fromLatin1(c.room));
            TextRows rows(QString::fromLatin1(c.text));
            QStringList got;
            while (!rows.done() && got.size() < 20)
                got << rows.take(room);
            QStringList expected = c.rows;
            // Further rows line up under the first's text: its leading blank starts them too.
            for (qsizetype i = 1; i < expected.size(); ++i)
                if (QString::fromLatin1(c.text).startsWith(QLatin1Char(' ')))
                    expected[i].prepend(QLatin1Char(' '));
            QCOMPARE(got, expected);
            for (const QString& row : got)
                QVERIFY2(PrintTextWidth(row.trimmed()) <= room, c.text);
        }
    }

    // The one search behind the rows and the shortened titles: the boundary found at either end
    // of the range and inside it, nothing asked outside the range or at its least length (which
    // is taken when nothing longer fits), and an empty range answering its least length.
    void longestFittingFindsTheBoundary() {
        struct Case {
            qsizetype low, high, limit, expected;
        };
        const Case cases[] = {
            {0, 10, -1, 0}, {0, 10, 0, 0}, {0, 10, 1, 1}, {0, 10, 9, 9}, {0, 10, 10, 10},     {0, 10, 50, 10},
            {0, 0, 5, 0},   {0, -1, 5, 0}, {3, 4, 2, 3},  {3, 4, 4, 4},  {0, 1000, 617, 617}, {7, 8, 7, 7},
        };
        for (const Case& c : cases) {
            int asked = 0;
            bool outside = false;
            const qsizetype got = LongestFitting(c.low, c.high, [&](qsizetype n) {
                ++asked;
                outside = outside || n <= c.low || n > c.high;
                return n <= c.limit;
            });
            const QByteArray row = QByteArray::number(c.low) + ".." + QByteArray::number(c.high) + " up to " +
                                   QByteArray::number(c.limit);
            QVERIFY2(got == c.expected, row + " gave " + QByteArray::number(got));
            QVERIFY2(!outside, row);
            QVERIFY2(asked <= 11, row); // halving 1000 lengths
        }
    }

    // Titles shortened in the middle, keeping the extension; lines cut at their end.
    void shortenedTitles() {
        const double room = PrintTextWidth(QStringLiteral("Double-Arbor-Edger-Saw-2"), kTitlePoints);
        const QString title = ShortenTitle(kLongTitle, room, kTitlePoints);
        QVERIFY(PrintTextWidth(title, kTitlePoints) <= room);
        QVERIFY(title.endsWith(QStringLiteral("round.saw")));
        QVERIFY(title.startsWith(QStringLiteral("Double-")));
        QCOMPARE(title.count(QChar(0x2026)), 1);
        QCOMPARE(ShortenTitle(QStringLiteral("rip20.saw"), room, kTitlePoints), QStringLiteral("rip20.saw"));
        // A name without an extension, and one whose extension alone is too long.
        QVERIFY(ShortenTitle(QStringLiteral("untitled-").repeated(9), room, kTitlePoints)
                    .contains(QChar(0x2026)));
        const QString odd =
            ShortenTitle(QStringLiteral("a.") + QStringLiteral("x").repeated(80), room, kTitlePoints);
        QVERIFY(PrintTextWidth(odd, kTitlePoints) <= room);
        const QString line = ShortenLine(QStringLiteral("Unit 14, 2250 Industrial Parkway North"),
                                         PrintTextWidth(QStringLiteral("Unit 14, 2250")), kSheetPoints);
        QVERIFY(line.startsWith(QStringLiteral("Unit 14,")));
        QVERIFY(line.endsWith(QChar(0x2026)));
    }

    // What the long texts print on Letter and A4: every value whole, on as many lines as it
    // needs in its column, the lines after it moved down; the title shortened in the middle, its
    // extension kept.
    void longTextsGoOnOnTheNextLine() {
        for (const Paper& p : {kPapers[0], kPapers[1]}) {
            FakePlatform fakes;
            PageArea area;
            SawData saw = LongTextSaw(InvoluteSpline);
            const EntityList display = WholeSawList(saw);
            const PdfText pdf = ReadPdf(print(p, QStringLiteral("%1-texts.pdf").arg(p.name),
                                              PageOrientation::Portrait, area, [&](PrintJob& job) {
                                                  PrintSawPages(job, QStringLiteral("SAWINFO"), saw, display,
                                                                kLongTitle, FullCustomer());
                                              }));
            // The wood type and the type of saw whole, in the value column of the second
            // column, on two lines; the next label one line further down.
            std::vector<PdfWord> values;
            for (const PdfWord& w : pdf.words)
                if (w.page == 1 && w.xMin >= (area.left + 9000) / 20 - 0.5)
                    values.push_back(w);
            std::sort(values.begin(), values.end(), [](const PdfWord& a, const PdfWord& b) {
                return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
            });
            for (const auto& [value, next] :
                 {std::pair{QStringLiteral("DoubleArborEdgerSaw#2"), "Tip"},
                  std::pair{QStringLiteral("DouglasFir(Coast)kiln-dried"), "Bite:"}}) {
                double firstY = -1, lastY = -1;
                for (std::size_t i = 0; i < values.size() && firstY < 0; ++i) {
                    QString joined;
                    for (std::size_t j = i; j < values.size() && joined.size() < value.size(); ++j) {
                        joined += values[j].text;
                        if (joined == value) {
                            firstY = values[i].yMin;
                            lastY = values[j].yMin;
                        }
                    }
                }
                QVERIFY2(firstY >= 0, qPrintable(QString::fromLatin1(p.name) + QLatin1Char(' ') + value));
                QVERIFY2(std::abs(lastY - firstY - 13) < 0.5,
                         qPrintable(QString::fromLatin1(p.name) + value));
                bool below = false;
                for (const PdfWord& w : pdf.words)
                    below =
                        below || (w.text == QLatin1String(next) && std::abs(w.yMin - (lastY + 13)) < 0.5 &&
                                  w.xMin < (area.left + 6300) / 20);
                QVERIFY2(below, next);
            }
            // The title: its start and its end with the extension, an ellipsis between.
            const auto title = pdf.find(
                QStringLiteral("Double-Arbor-Edger-Saw-2-Douglas-Fir-Coast-kiln-dried-60T-round.saw"));
            if (!title) {
                bool shortened = false;
                for (const PdfWord& w : pdf.words)
                    shortened = shortened || (w.text.startsWith(QStringLiteral("Double-Arbor")) &&
                                              w.text.contains(QChar(0x2026)) &&
                                              w.text.endsWith(QStringLiteral("-round.saw")));
                QVERIFY2(shortened, p.name);
            }
        }
    }
};

VANTREL_QTEST_MAIN(PaperFitTest)
#include "PaperFit_qtest.moc"
