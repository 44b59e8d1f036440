// Every printed sheet fits the paper it is printed on: each sheet of a saw whose every text is
// at its full length, printed to PDF on Letter and on A4 and read back, keeps every word and
// every mark on the printable area, and no word over another; long values go on on the next
// line, long titles are shortened in the middle.
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "qtplatform/QtPrinter.h"
#include "power/PowerTable.h"
#include "printing/EditorPrints.h"
#include "printing/PowerSheet.h"
#include "printing/PrintCommand.h"
#include "printing/PrintFit.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "printing/VariablePitchPrint.h"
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
    QLocale locale; // the PDF job takes the locale's usual paper
};

const Paper kPapers[] = {
    {"Letter", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"A4", QLocale(QLocale::English, QLocale::UnitedKingdom)},
};

// What keeps a printed file from fitting its paper: a word outside the printable area or over
// another word, a mark outside the printable area. Empty when it fits.
QStringList PaperFaults(const QString& file, const PageArea& area) {
    QStringList faults;
    const PdfText pdf = ReadPdf(file);
    if (pdf.pages.isEmpty())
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
    constexpr int dpi = 72;
    for (int page = 1; page <= pdf.pages.size(); ++page) {
        const QRect marks = DarkBox(RenderPage(file, page, dpi), 200);
        const QRectF printable(left, top, right - left, bottom - top); // 72 dpi: points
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

// Print queues that print to PDF files, each holding its own paper, with quarter-inch margins.
// The printer made from a queue starts on the other paper, as a printer made from a real
// queue starts on a paper of its own whatever the queue holds.
class PdfQueues final : public PrintQueues {
public:
    explicit PdfQueues(QString folder) : folder_(std::move(folder)) {}
    QStringList names() const override {
        return {QStringLiteral("Letter Queue"), QStringLiteral("A4 Queue")};
    }
    QString defaultName() const override { return names().front(); }
    std::unique_ptr<QPrinter> open(const QString& name) const override {
        if (!name.isEmpty() && !names().contains(name))
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file(name));
        printer->setPageSize(QPageSize(letter(name) ? QPageSize::A4 : QPageSize::Letter));
        printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        return printer;
    }
    QPageSize paper(const QString& name) const override {
        return QPageSize(letter(name) ? QPageSize::Letter : QPageSize::A4);
    }
    QString file(const QString& name) const {
        return folder_ + QLatin1Char('/') + (name.isEmpty() ? defaultName() : name) + QStringLiteral(".pdf");
    }

private:
    static bool letter(const QString& name) { return !name.startsWith(QLatin1String("A4")); }
    QString folder_;
};

} // namespace

class PaperFitTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;

    // A PDF job on the paper of the locale in force, its printable area, drawn by `draw`.
    QString print(const QString& name, PageOrientation orientation, PageArea& area,
                  const std::function<void(PrintJob&)>& draw) {
        PrintJobSetup setup;
        setup.pdfFile = dir_.filePath(name);
        setup.orientation = orientation;
        auto job = service_.beginJob(setup);
        if (!job)
            return QString();
        area = job->pageArea();
        draw(*job);
        job->end();
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QLatin1Char('/') + name);
            QFile::copy(setup.pdfFile, dump + QLatin1Char('/') + name);
        }
        return setup.pdfFile;
    }

    void verifyFits(const QString& file, const PageArea& area) {
        QVERIFY(!file.isEmpty());
        const QStringList faults = PaperFaults(file, area);
        QVERIFY2(faults.isEmpty(), qPrintable(file + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));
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
        QTest::newRow("Letter") << 0;
        QTest::newRow("A4") << 1;
    }
    // The main window's pages, the bore sheet, the power sheet, the tooth-shape picture and
    // the variable-pitch section, at the print scales a shop uses.
    void everySheetStaysOnItsPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        QLocale::setDefault(p.locale);
        FakePlatform fakes; // every question answered Yes
        PageArea area;
        for (const std::uint8_t bore :
             {std::uint8_t(InvoluteSpline), std::uint8_t(ImportBore), std::uint8_t(OtherBore)}) {
            for (const double scale : {0.5, 1.0, 1.5}) {
                Settings().PrintScale = scale;
                SawData saw = LongTextSaw(bore);
                const EntityList display = WholeSawList(saw);
                const QString file = print(
                    QStringLiteral("%1-both-%2-%3.pdf").arg(p.name).arg(bore).arg(scale),
                    PageOrientation::Portrait, area, [&](PrintJob& job) {
                        PrintSawPages(job, QStringLiteral("BOTH"), saw, display, kLongTitle, FullCustomer());
                    });
                verifyFits(file, area);
            }
            // The bore sheet, its pinholes near the hub reaching out.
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
                const QString file =
                    print(QStringLiteral("%1-bore-%2-%3.pdf").arg(p.name).arg(bore).arg(scale),
                          PageOrientation::Portrait, area, [&](PrintJob& job) {
                              PrintBoreSheetJob(job, saw.Bore, pinholes, saw.KeywaySet, NewEntityList());
                          });
                verifyFits(file, area);
            }
        }
        // The power sheet of the long wood type.
        SawData power = LongTextSaw(RoundBore);
        power.TotalGulletArea = 0.75;
        PowerTable rows;
        QVERIFY(BuildPowerTable(power, rows, 10));
        verifyFits(print(QStringLiteral("%1-power.pdf").arg(p.name), PageOrientation::Portrait, area,
                         [&](PrintJob& job) {
                             PrintPowerEstimates(job, rows, 10);
                             PrintPowerHeader(job, kLongTitle, QDate(2026, 3, 7));
                         }),
                   area);
        // The tooth-shape picture and the variable-pitch section.
        for (const double scale : {1.0, 1.5}) {
            Settings().PrintScale = scale;
            verifyFits(print(QStringLiteral("%1-tooth-%2.pdf").arg(p.name).arg(scale),
                             PageOrientation::Portrait, area,
                             [&](PrintJob& job) { PrintToothShapeJob(job, FullShopSaw()); }),
                       area);
            verifyFits(print(QStringLiteral("%1-segment-%2.pdf").arg(p.name).arg(scale),
                             PageOrientation::Landscape, area,
                             [&](PrintJob& job) { PrintToothShapeJob(job, CoarseVariableSaw()); }),
                       area);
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
        } cases[] = {{"Letter Queue", kLetterPortrait}, {"A4 Queue", kA4Portrait}, {"", kLetterPortrait}};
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
            verifyFits(file, c.paper);
            // The first column ends where the sheet's walk ends it on this paper.
            double foot = 0;
            for (const SheetLine& l : SawSheetLines(saw, c.paper))
                if (l.page == 1 && l.line < 50)
                    foot = std::max(foot, l.line);
            QVERIFY2(foot > 45, qPrintable(QString::number(foot)));
            foots.push_back(foot);
            double lowest = 0;
            for (const PdfWord& w : pdf.words)
                if (w.page == 1 && w.xMin < (c.paper.left + 6200) / 20)
                    lowest = std::max(lowest, w.yMin);
            const double expected = (c.paper.top + SheetLinePlace(foot).y) / 20;
            QVERIFY2(std::abs(lowest - expected) < 2.5,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(queue).arg(lowest).arg(expected)));
        }
        // The two papers end the column at different lines, so the foot tells them apart.
        QVERIFY2(foots[0] < foots[1], qPrintable(QStringLiteral("%1 %2").arg(foots[0]).arg(foots[1])));
    }

    // The customer block at the head of the sheet prints every word of the name and address the
    // Options take (an address of 90 characters on two lines, every member at its full length
    // in wide letters, an address of one wide word), row by row in their order, between the
    // date's line and the sheet, on Letter and on A4.
    void theWholeAddressAtTheHeadOfTheSheet() {
        for (const Paper& p : kPapers) {
            QLocale::setDefault(p.locale);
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
                    print(QStringLiteral("%1-address-%2.pdf").arg(p.name).arg(&customer - customers),
                          PageOrientation::Portrait, area, [&](PrintJob& job) {
                              PrintSawPages(job, QStringLiteral("SAWINFO"), saw, EntityList(),
                                            QStringLiteral("rip20.saw"), customer);
                          });
                verifyFits(file, area);
                const PdfText pdf = ReadPdf(file);
                const auto sheet = pdf.find(QStringLiteral("Teeth:"), 1);
                QVERIFY(sheet);
                // The block: left of the date and page texts, from the name's line to the sheet.
                QList<PdfWord> block;
                for (const PdfWord& w : pdf.words)
                    if (w.page == 1 && w.yMin >= (area.top + 845) / 20 - 1 && w.yMin < sheet->yMin - 1 &&
                        w.xMin < (area.left + 9500) / 20 - 1)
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

    // What the long texts print: every value whole, on as many lines as it needs in its
    // column, the lines after it moved down; the title shortened in the middle, its extension
    // kept.
    void longTextsGoOnOnTheNextLine() {
        for (const Paper& p : kPapers) {
            QLocale::setDefault(p.locale);
            FakePlatform fakes;
            PageArea area;
            SawData saw = LongTextSaw(InvoluteSpline);
            const EntityList display = WholeSawList(saw);
            const PdfText pdf = ReadPdf(print(QStringLiteral("%1-texts.pdf").arg(p.name),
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
