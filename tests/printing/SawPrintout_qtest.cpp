// The main window's printout on paper: real jobs written to PDF and read back, headers and
// sheet lines where they belong, the drawing page within the sheet, pages numbered as one.
#include "PdfQueues.h"
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "printing/PageHeaders.h"
#include "printing/PrintCommand.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"
#include "printing/SawDrawings.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "qtplatform/QtPrinter.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A customer with every field filled, a two-line address and a country among them, so the header
// tests can see the address joined onto one line and the country left out.
CustomerInfo Customer() {
    CustomerInfo c;
    c.CustomerName = QStringLiteral("Northern Mill Supply");
    c.Address = QStringLiteral("12 Mill Road\nUnit 4");
    c.City = QStringLiteral("Sawtown");
    c.Province = QStringLiteral("NS");
    c.Country = QStringLiteral("Canada");
    c.PostalCode = QStringLiteral("B3H 1A1");
    c.Phone = QStringLiteral("902-555-0101");
    c.Fax = QStringLiteral("902-555-0102");
    return c;
}

// Adds the entities with AddEntity in the order given, so a test can state a small drawing inline.
EntityList ListOf(std::initializer_list<DrawEntity> entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

constexpr double kPi = 3.14159265358979;

// Points along an entity on the page, for a drawing at (originX, originY) and scale s; arcs
// span as the page draws them.
std::vector<QPointF> PagePoints(const DrawEntity& e, double originX, double originY, double s) {
    // Takes 41 evenly spaced points (i runs 0 to 40, both ends included) and maps saw inches to
    // page twips: x grows right from originX, y is subtracted because the page's y runs down. At
    // origin (1440, 4700) and s 1440, the saw point (1, 1) lands at (2880, 3260).
    std::vector<QPointF> out;
    const auto at = [&](double x, double y) { out.emplace_back(originX + s * x, originY - s * y); };
    // Only lines and arcs give points; any other kind returns an empty vector.
    if (KindOf(e) == EntityKind::Line) {
        for (int i = 0; i <= 40; ++i)
            at(e.X1 + (e.X4 - e.X1) * i / 40, e.Y1 + (e.Y4 - e.Y1) * i / 40);
    } else if (KindOf(e) == EntityKind::Arc) {
        // Clamps an angle to [-360, 360] and lifts a negative one by 360, so -90 becomes 270 and
        // -400 becomes 0.
        const auto held = [](double a) { return a < 0 ? std::max(a, -360.0) + 360 : std::min(a, 360.0); };
        const double start = held(e.StartAngle);
        // The counter-clockwise span from start to end; a remainder of zero or less gets 360
        // added, so equal angles give a full turn. Start 350, end 10: fmod(-340, 360) is -340,
        // plus 360 is 20.
        double sweep = std::fmod(held(e.EndAngle) - start, 360);
        if (sweep <= 0)
            sweep += 360;
        for (int i = 0; i <= 40; ++i) {
            const double a = (start + sweep * i / 40) * kPi / 180;
            at(e.CenterX + e.Radius * std::cos(a), e.CenterY + e.Radius * std::sin(a));
        }
    }
    return out;
}

// Points along a drawn line or arc (twips, arcs counter-clockwise as seen on the page).
std::vector<QPointF> DrawnPoints(const PrintCall& c) {
    // Line values are x1, y1, x2, y2; arc values are centre x, centre y, radius, and start and end
    // angles in radians. Points come in 41 steps, as in PagePoints.
    std::vector<QPointF> out;
    const std::vector<double>& v = c.values;
    if (c.kind == PrintCall::Kind::Line) {
        for (int i = 0; i <= 40; ++i)
            out.emplace_back(v[0] + (v[2] - v[0]) * i / 40, v[1] + (v[3] - v[1]) * i / 40);
    } else if (c.kind == PrintCall::Kind::Arc) {
        // The same wrap as in PagePoints, in radians; together with the subtracted sine, a growing
        // angle turns counter-clockwise on the page.
        double sweep = std::fmod(v[4] - v[3], 2 * kPi);
        if (sweep <= 0)
            sweep += 2 * kPi;
        for (int i = 0; i <= 40; ++i) {
            const double a = v[3] + sweep * i / 40;
            out.emplace_back(v[0] + v[2] * std::cos(a), v[1] - v[2] * std::sin(a));
        }
    }
    return out;
}

// Whether a drawn line or arc passes within half a twip of a point.
bool Passes(const PrintCall& c, const QPointF& p) {
    // A line counts when the nearest point of the segment is within half a twip of p. An arc
    // counts when p lies within half a twip of its circle and also within its sweep.
    const std::vector<double>& v = c.values;
    if (c.kind == PrintCall::Kind::Line) {
        const QPointF a(v[0], v[1]), b(v[2], v[3]);
        const QPointF d = b - a;
        const double len2 = QPointF::dotProduct(d, d);
        // The projection is clamped to [0, 1] so the nearest point stays on the segment; a
        // zero-length line uses its start. From a=(0,0) to b=(10,0) with p=(5,0.3): t is 0.5, the
        // gap is 0.3, so the result is true.
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
        const QPointF q = a + t * d - p;
        return std::hypot(q.x(), q.y()) < 0.5;
    }
    if (c.kind == PrintCall::Kind::Arc) {
        // First test: p's distance from the centre must differ from the radius by at most half a
        // twip.
        if (std::abs(std::hypot(p.x() - v[0], p.y() - v[1]) - v[2]) > 0.5)
            return false;
        double sweep = std::fmod(v[4] - v[3], 2 * kPi);
        if (sweep <= 0)
            sweep += 2 * kPi;
        // p's angle, with y flipped as DrawnPoints does, and then its offset past the start
        // wrapped into [0, 2π).
        const double a = std::atan2(v[1] - p.y(), p.x() - v[0]);
        const double from = std::fmod(std::fmod(a - v[3], 2 * kPi) + 2 * kPi, 2 * kPi);
        // Half a twip expressed in radians at this radius (a radius under 1 is taken as 1), so
        // points just past either end of the arc still count.
        const double slack = 0.5 / std::max(v[2], 1.0);
        return from <= sweep + slack || from >= 2 * kPi - slack;
    }
    return false;
}

} // namespace

// dir_ is declared before queues_, and members are built in declaration order, so queues_ gets a
// path that already exists. service_ writes each job straight to a named PDF; queueService_ prints
// to the named queues of PdfQueues, whose output lands in the same directory.
class SawPrintoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;
    PdfQueues queues_{dir_.path()};
    QtPrinterService queueService_{&queues_};

    // Every PDF of the run goes into the temporary directory, which is removed with the test
    // object.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Starts a throwaway PDF job only to read its printable area; positions read back from the
    // PDFs are measured against this area.
    PageArea pageArea() {
        PrintJobSetup setup;
        setup.pdfFile = path(QStringLiteral("area.pdf"));
        return service_.beginJob(setup)->pageArea();
    }

    // Prints `pages` of the saw to a PDF file and returns its path.
    QString printToPdf(const QString& name, const QString& pages, SawData saw, const CustomerInfo& customer) {
        // The entity list is built from the same copy of the saw that is then passed to
        // PrintSawPages.
        PrintJobSetup setup;
        setup.pdfFile = path(name);
        QString error;
        auto job = service_.beginJob(setup, &error);
        if (!job)
            qWarning() << error;
        EntityList display = WholeSawList(saw);
        PrintSawPages(*job, pages, saw, display, QStringLiteral("edger24.saw"), customer);
        job->end();
        // When this variable names a directory, each PDF is also copied there. Any old file is
        // removed first, because QFile::copy does not overwrite.
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QLatin1Char('/') + name);
            QFile::copy(setup.pdfFile, dump + QLatin1Char('/') + name);
        }
        return setup.pdfFile;
    }

private slots:
    // The C locale makes numbers print with a point on any machine. The run stops at once when
    // pdftotext cannot be found.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils missing");
    }

    // Runs before every test: the settings go back to their defaults, so a print scale set by one
    // test cannot reach the next, and the power section is then turned on.
    void init() {
        Settings() = AppSettings{};
        Settings().PrintPowerReq = true;
    }

    // The sheet's first page and the drawing page of a one-page sheet, read back from the PDF.
    void bothPagesOfAOnePageSheet() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        const QString file =
            printToPdf(QStringLiteral("both.pdf"), QStringLiteral("BOTH"), FullShopSaw(), Customer());
        const PdfText pdf = ReadPdf(file);
        // "BOTH" prints the information sheet and then the drawing page; this saw's sheet fits on
        // one page, so there are two.
        QCOMPARE(pdf.pages.size(), 2);
        const PageArea area = pageArea();
        // Twips on the printable area to points on the sheet.
        const auto at = [&area](const std::optional<PdfWord>& w, double x, double y) {
            return w && std::abs(w->xMin - (area.left + x) / 20) < 3 &&
                   std::abs(w->yMin - (area.top + y) / 20) < 4;
        };
        QVERIFY(at(pdf.find(QStringLiteral("edger24.saw"), 1), 5000, 520));
        QVERIFY(at(pdf.find(QStringLiteral("Page"), 1), 9500, 1170));
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"), 1)), QStringLiteral("Page 1 of 2"));
        QVERIFY(at(pdf.find(QStringLiteral("Jan,"), 1), 9500, 845));
        // The customer block: name, the address on one line, city, phone and fax; no country.
        QVERIFY(at(pdf.find(QStringLiteral("Northern"), 1), 1200, 845));
        // The address shares its text line with the page number at 1170, so the line read back
        // starts with the address and is followed by "Page".
        QVERIFY(at(pdf.find(QStringLiteral("12"), 1), 1200, 1170));
        QVERIFY(pdf.lineAt(pdf.find(QStringLiteral("12"), 1))
                    .startsWith(QStringLiteral("12 Mill Road, Unit 4 Page")));
        QVERIFY(at(pdf.find(QStringLiteral("Sawtown,"), 1), 1200, 1430));
        QVERIFY(at(pdf.find(QStringLiteral("Phone:"), 1), 1200, 1690));
        QVERIFY(at(pdf.find(QStringLiteral("Fax:"), 1), 1200, 1950));
        // Without a page number, find searches every page.
        QVERIFY(!pdf.find(QStringLiteral("Canada")));
        // Each section where the walk put it.
        QVERIFY(at(pdf.find(QStringLiteral("Saw"), 1), 1200, 2300));
        // Each line of the sheet is looked for by its first word alone, on page 1, at the label x
        // and the y that SheetLinePlace gives for its line.
        for (const SheetLine& l : SawSheetLines(FullShopSaw(), area)) {
            const SheetPlace place = SheetLinePlace(l.line);
            const QString first = l.label.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
            bool found = false;
            for (const PdfWord& w : pdf.words)
                found = found || (w.page == 1 && w.text == first &&
                                  std::abs(w.xMin - (area.left + place.labelX) / 20) < 3 &&
                                  std::abs(w.yMin - (area.top + place.y) / 20) < 4);
            QVERIFY2(found, qPrintable(l.label));
        }
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("RPM's:"), 1)), QStringLiteral("RPM's: 3600"));
        // The drawing page: its header a little lower, the scale texts.
        QVERIFY(at(pdf.find(QStringLiteral("edger24.saw"), 2), 5000, 720));
        QVERIFY(at(pdf.find(QStringLiteral("Page"), 2), 9500, 1000));
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"), 2)), QStringLiteral("Page 2 of 2"));
        QVERIFY(at(pdf.find(QStringLiteral("Tooth"), 2), 1260, 13680));
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Tooth"), 2)), QStringLiteral("Tooth Shape: Scale 1/1"));
        SawData saw = FullShopSaw();
        // s is twips per inch of saw, so 1440 / s is the inches of saw per inch of paper; the
        // caption shows it to three decimals.
        const double s = FullSawScale(WholeSawList(saw), 1.0, area);
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Full"), 2)),
                 QStringLiteral("Full Saw: Scale 1/") + QString::number(RoundDecimals(1440 / s, 3)));
        // Every word stays on its sheet.
        for (const PdfWord& w : pdf.words)
            QVERIFY(w.xMax <= pdf.pages[0].width() && w.yMax <= pdf.pages[0].height());
    }

    // The whole saw within the page at its fitted scale, the teeth at the print scale above it.
    void theDrawingPageShowsTheSawAndTheToothAtScale() {
        FakePlatform fakes;
        // For each print scale, a single drawing page with no customer is rendered to pixels at
        // 100 dpi; px turns twips into pixels, so 1440 twips is 100 px.
        for (const double printScale : {1.0, 1.5}) {
            Settings().PrintScale = printScale;
            const QString file = printToPdf(QStringLiteral("drawing%1.pdf").arg(printScale),
                                            QStringLiteral("SAWDRAWING"), FullShopSaw(), CustomerInfo{});
            QCOMPARE(ReadPdf(file).pages.size(), 1);
            constexpr int dpi = 100;
            const QImage page = RenderPage(file, 1, dpi);
            QVERIFY(!page.isNull());
            const PageArea area = pageArea();
            const auto px = [](double twips) { return twips / 1440 * dpi; };
            // The dark box within a region of the printable area, in pixels from its corner.
            const auto box = [&](double left, double top, double right, double bottom) {
                const QPoint from(int(px(area.left + left)), int(px(area.top + top)));
                const QRect found = DarkBox(
                    page.copy(QRect(from, QPoint(int(px(area.left + right)), int(px(area.top + bottom))))));
                return found.translated(from - QPoint(int(px(area.left)), int(px(area.top))));
            };
            SawData saw = FullShopSaw();
            const EntityList list = WholeSawList(saw);
            ViewExtents e;
            GetEntityExtents(list, e);
            const double s = FullSawScale(list, printScale, area);
            // The saw's width in twips at the fitted scale; its height is taken to be the same.
            const double size = (e.MaxX - e.MinX) * s;
            // Left, top and right edges of the full saw, away from the scale texts.
            const QRect upper = box(0, 4600, area.width, 13000);
            QVERIFY(std::abs(upper.left() - px(1440)) <= 3);
            QVERIFY(std::abs(upper.top() - px(4700)) <= 3);
            QVERIFY(std::abs(upper.right() - px(1440 + size)) <= 3);
            // A narrow middle strip, 4000 to 9000 across, finds the saw's bottom without taking in
            // the captions, which begin at x 1260.
            const QRect lower = box(4000, 13000, 9000, area.height);
            QVERIFY(std::abs(lower.bottom() - px(4700 + size)) <= 3);
            QVERIFY(px(4700 + size) < px(area.height));
            // The tooth band: the top of the saw's first tooth where the print scale puts it, and
            // nothing of the band reaches the full saw.
            const QRect band = box(0, 1400, area.width, 4600);
            QVERIFY(std::abs(band.top() - px(1800)) <= 3);
            QVERIFY(band.bottom() < px(4600) - 2);
            // 4.25 inches of paper times the print scale, in twips; at 1.5 this is 9180. A 7 by 7
            // pixel patch centred there at y 1800 must hold dark pixels.
            const double toothX = 4.25 * printScale * 1440;
            QVERIFY(
                DarkBox(page.copy(QRect(int(px(area.left + toothX)) - 3, int(px(area.top + 1800)) - 3, 7, 7)))
                    .isValid());
        }
    }

    // The two scale captions under the full saw stay clear of the drawing at every print
    // scale, on every paper: nothing of the saw comes within two points of their words.
    void theScaleCaptionsStayClearOfTheSaw() {
        FakePlatform fakes;
        SawData small = ToothOnlySaw();
        small.Diameter = 4;
        small.NumTeeth = 12;
        small.GulletRadius = 0.1;
        const struct {
            const char* name;
            SawData saw;
        } saws[] = {{"24 in", FullShopSaw()}, {"20 in", ToothOnlySaw()}, {"4 in", small}};
        for (const Queue& paper : kQueues) {
            // The drawing page of each saw at each print scale, one after the other on one job.
            const QString queue = QString::fromLatin1(paper.name);
            PrintJobSetup setup;
            setup.printerName = queue;
            auto job = queueService_.beginJob(setup);
            QVERIFY(job);
            // The printable area of this queue's paper; the caption checks below are measured
            // against it.
            const PageArea area = job->pageArea();
            std::vector<QString> printed;
            for (const auto& saw : saws)
                for (const double printScale : {0.5, 1.0, 1.5}) {
                    Settings().PrintScale = printScale;
                    if (!printed.empty())
                        job->newPage();
                    SawData copy = saw.saw;
                    PrintSawPages(*job, QStringLiteral("SAWDRAWING"), copy, WholeSawList(copy),
                                  QStringLiteral("edger24.saw"), CustomerInfo{});
                    printed.push_back(QStringLiteral("%1 %2 at %3")
                                          .arg(queue, QString::fromLatin1(saw.name))
                                          .arg(printScale));
                }
            // The job is ended and released before its output file is renamed, so the file is
            // complete. Any earlier file is removed first, because QFile::rename does not replace
            // a file.
            QVERIFY(job->end());
            job.reset();
            const QString file = path(QStringLiteral("captions-%1.pdf").arg(queue));
            QFile::remove(file);
            QVERIFY(QFile::rename(queues_.file(queue), file));
            const PdfText pdf = ReadPdf(file);
            constexpr int dpi = 150;
            const QList<QImage> pages = RenderPages(file, dpi);
            // Pages are matched to the names in printed by their order, so the counts must agree.
            QCOMPARE(std::size_t(pages.size()), printed.size());
            // Converts PDF points to pixels at 150 dpi, rounded: 72 points are 150 px.
            const auto px = [](double points) { return int(std::lround(points * dpi / 72)); };
            for (int p = 1; p <= int(printed.size()); ++p) {
                const QImage& page = pages[p - 1];
                const QString& name = printed[std::size_t(p - 1)];
                // The captions: the words on the lines of their first words.
                QList<QRectF> words;
                QList<QRectF> lines;
                // A caption's line is every word on its page whose top is within 1 point of its
                // first word and which starts no more than 200 points to the right of it. words
                // collects the words of both captions.
                for (const char* first : {"Tooth", "Full"}) {
                    const auto start = pdf.find(QString::fromLatin1(first), p);
                    QVERIFY2(start, qPrintable(name + QLatin1Char(' ') + QLatin1String(first)));
                    QRectF line;
                    for (const PdfWord& w : pdf.words)
                        if (w.page == p && std::abs(w.yMin - start->yMin) < 1 &&
                            w.xMin >= start->xMin - 0.5 && w.xMin < start->xMin + 200) {
                            words.append(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)));
                            line |= words.back();
                        }
                    lines.append(line);
                }
                for (const QRectF& line : lines) {
                    // Dark pixels near the caption but not within the captions' words.
                    const QRectF near = line.adjusted(-2, -2, 2, 2);
                    int strays = 0;
                    for (int y = px(near.top()); y <= px(near.bottom()); ++y)
                        for (int x = px(near.left()); x <= px(near.right()); ++x) {
                            const QPointF at((x + 0.5) * 72 / dpi, (y + 0.5) * 72 / dpi);
                            const bool own = std::any_of(words.begin(), words.end(), [&](const QRectF& w) {
                                return w.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at);
                            });
                            if (!own && page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 160)
                                ++strays;
                        }
                    QVERIFY2(strays == 0, qPrintable(QStringLiteral("%1: %2 marks of the drawing by "
                                                                    "the caption at %3,%4")
                                                         .arg(name)
                                                         .arg(strays)
                                                         .arg(line.left())
                                                         .arg(line.top())));
                    // On the printable area, below the saw's top.
                    QVERIFY(line.bottom() <= (area.top + area.height) / 20 + 0.5);
                    QVERIFY(line.top() > (area.top + kFullSawTop) / 20);
                }
            }
        }
    }

    void aSheetOfTwoPagesCarriesTheContinuationHeaderOnItsSecond() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        SawData saw = FullShopSaw();
        // Variable pitch with variable depth adds enough lines to push the sheet onto a second
        // page, so "BOTH" prints three pages.
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 5;
        saw.General.SegmentAngle = {9, 10, 11, 9.5, 10.5, 0, 0};
        saw.General.VariableDepth = kOn;
        const QString file =
            printToPdf(QStringLiteral("three.pdf"), QStringLiteral("BOTH"), saw, CustomerInfo{});
        const PdfText pdf = ReadPdf(file);
        QCOMPARE(pdf.pages.size(), 3);
        const PageArea area = pageArea();
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"), 1)), QStringLiteral("Page 1 of 3"));
        const auto page2 = pdf.find(QStringLiteral("Page"), 2);
        // The continuation page puts its page number at 845 rather than 1170 and its title at 520.
        // The slot section continues there at 1338.
        QVERIFY(std::abs(page2->yMin - (area.top + 845) / 20) < 4);
        QCOMPARE(pdf.lineAt(page2), QStringLiteral("Page 2 of 3"));
        QVERIFY(std::abs(pdf.find(QStringLiteral("edger24.saw"), 2)->yMin - (area.top + 520) / 20) < 4);
        const auto slot = pdf.find(QStringLiteral("Slot"), 2);
        QVERIFY(slot && std::abs(slot->yMin - (area.top + 1338) / 20) < 4 &&
                std::abs(slot->xMin - (area.left + 1200) / 20) < 3);
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"), 3)), QStringLiteral("Page 3 of 3"));
        // No customer block without a name, and no date or address on later pages.
        QVERIFY(!pdf.find(QStringLiteral("Jan,"), 2));
    }

    // A name of only spaces counts as no name: the whole customer block is left out, while the
    // date still prints. The sheet alone fits on one page.
    void aBlankCustomerNameLeavesOutTheWholeBlock() {
        FakePlatform fakes;
        CustomerInfo c = Customer();
        c.CustomerName = QStringLiteral("   ");
        const PdfText pdf =
            ReadPdf(printToPdf(QStringLiteral("noname.pdf"), QStringLiteral("SAWINFO"), FullShopSaw(), c));
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY(pdf.find(QStringLiteral("Jan,")));
        for (const char* word : {"Sawtown,", "Phone:", "Fax:", "Mill"})
            QVERIFY(!pdf.find(QString::fromLatin1(word)));
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Page"))), QStringLiteral("Page 1 of 1"));
    }

    // The teeth round the top are cut exactly at the band's edges, nothing of the band is lost,
    // and at least one whole tooth with its gullet lies in the band, for fine, shop and coarse
    // saws at every print scale that leaves room for one; a coarse saw at 1.5, whose every
    // tooth is wider than the paper, is told before anything is drawn.
    void theToothBandHoldsAWholeTooth() {
        SawData fine = ToothOnlySaw();
        fine.Diameter = 10;
        fine.NumTeeth = 80;
        fine.GulletRadius = 0.06;
        SawData coarse = FullShopSaw();
        coarse.Diameter = 36;
        coarse.NumTeeth = 12;
        coarse.GulletRadius = 0.75;
        struct Case {
            const char* name;
            SawData saw;
        };
        const Case cases[] = {{"fine", fine},
                              {"shop", FullShopSaw()},
                              {"coarse", coarse},
                              {"48 in variable pitch", CoarseVariableSaw()}};
        // A new FakePlatform is made for each saw and scale, so messages and job records cannot
        // carry over between cases.
        for (const Case& c : cases)
            for (const double scale : {0.5, 0.75, 1.0, 1.25, 1.5}) {
                const QString name = QStringLiteral("%1 at %2").arg(QString::fromLatin1(c.name)).arg(scale);
                FakePlatform fakes;
                Settings().PrintScale = scale;
                SawData saw = c.saw;
                const EntityList display = WholeSawList(saw);
                auto job = fakes.printer.beginJob(PrintJobSetup{});
                const PageArea area = job->pageArea();
                // A tooth fits when its box does, at the print scale, in the band across the paper.
                SawData copy = saw;
                EntityList teeth = NewEntityList();
                std::vector<ToothEntityRange> ranges;
                // Each range gives the first and last index into teeth for one tooth. The
                // generator works on a copy of the saw.
                GenerateToothWindow(copy, teeth, &ranges);
                QVERIFY(!ranges.empty());
                // Twips per inch of saw at the print scale: 1080 at 0.75.
                const double s = scale * 1440;
                bool fits = false;
                for (const ToothEntityRange& r : ranges) {
                    EntityList one = NewEntityList();
                    for (int i = r.first; i <= r.last; ++i)
                        AddEntity(one, teeth[std::size_t(i)]);
                    ViewExtents e;
                    GetEntityExtents(one, e);
                    // A tooth fits when its extents at this scale fit the area's width and the
                    // band's height of 4550 - 1500 = 3050 twips. A tooth 2 inches tall at 1.5
                    // needs 4320 twips, so it does not fit.
                    fits =
                        fits || ((e.MaxX - e.MinX) * s <= area.width && (e.MaxY - e.MinY) * s <= 4550 - 1500);
                }
                const bool tooWide = !fits;
                // The shop saw everywhere, the 48 in saw up to 1 show a whole tooth; its teeth
                // are all too large for the band at 1.5.
                if (QLatin1String(c.name) == QLatin1String("shop") ||
                    (QLatin1String(c.name) == QLatin1String("48 in variable pitch") && scale <= 1.0))
                    QVERIFY2(fits, qPrintable(name));
                if (QLatin1String(c.name) == QLatin1String("48 in variable pitch") && scale == 1.5)
                    QVERIFY2(!fits, qPrintable(name));
                // The prompt is answered No, so PrintSawPages throws PrintDeclined. That must
                // happen exactly when no tooth fits, and then nothing may have been sent to the
                // printer.
                fakes.messages.answers = {MsgAnswer::No};
                bool declined = false;
                try {
                    PrintSawPages(*job, QStringLiteral("SAWDRAWING"), saw, display, QStringLiteral("a.saw"),
                                  CustomerInfo{});
                } catch (const PrintDeclined&) {
                    declined = true;
                }
                QVERIFY2(declined == tooWide, qPrintable(name));
                if (declined) {
                    QCOMPARE(fakes.messages.lastText(),
                             QStringLiteral(
                                 "A whole tooth does not fit on the drawing page at this print scale.\r\n"
                                 "Do you wish to continue!"));
                    QVERIFY(fakes.printer.lastJob().calls.empty());
                    continue;
                }
                // When a tooth fits, no message is shown at all.
                QVERIFY2(fakes.messages.shown.empty(), qPrintable(name));
                // The band's calls: everything above the full saw.
                std::vector<PrintCall> band;
                // The band's calls are lines and arcs that start above 4600: for a line, the
                // higher of its two ends; for an arc, its centre, since 1e9 leaves the min at the
                // centre's y.
                for (const PrintCall& call : fakes.printer.lastJob().calls)
                    if ((call.kind == PrintCall::Kind::Line || call.kind == PrintCall::Kind::Arc) &&
                        std::min(call.values[1], call.kind == PrintCall::Kind::Line ? call.values[3] : 1e9) <
                            4600)
                        band.push_back(call);
                QVERIFY2(!band.empty(), qPrintable(name));
                // The band's window. Every sampled point of every band call must lie within half a
                // twip of it, so nothing is drawn past the cut.
                const QRectF window(0, 1500, area.width, 4550 - 1500);
                for (const PrintCall& call : band)
                    for (const QPointF& p : DrawnPoints(call))
                        QVERIFY2(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p), qPrintable(name));
                // Every point of the teeth inside the band is drawn; some tooth lies wholly in it.
                const QRectF inside = window.adjusted(1, 1, -1, -1);
                bool whole = false;
                for (const ToothEntityRange& r : ranges) {
                    bool all = true;
                    for (int i = r.first; i <= r.last; ++i)
                        for (const QPointF& p :
                             PagePoints(teeth[std::size_t(i)], PrintOriginX, PrintOriginY, s)) {
                            all = all && window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p);
                            if (!inside.contains(p))
                                continue;
                            QVERIFY2(std::any_of(band.begin(), band.end(),
                                                 [&p](const PrintCall& call) { return Passes(call, p); }),
                                     qPrintable(name));
                        }
                    whole = whole || all;
                }
                QVERIFY2(whole, qPrintable(name));
            }
    }

    // Values no window could give (read from a file) run over many lines: the sheet goes on
    // over as many pages as it needs, each later page with the continuation header, its page
    // count the pages printed, and no line below the foot of the paper.
    void aSheetOfManyPagesCarriesTheContinuationHeaderOnEach() {
        FakePlatform fakes;
        SawData saw = FullShopSaw();
        // Eleven values set to 1e250 print as long numbers that run over many lines, spreading the
        // sheet over three pages or more.
        for (double* v : {&saw.Diameter, &saw.HookAngle, &saw.ClearanceAngle, &saw.GulletRadius,
                          &saw.GulletBackAngle, &saw.GulletDepth, &saw.TotalGulletArea, &saw.TipClearance,
                          &saw.Bite, &saw.AreaBelowTipRequired, &saw.General.HorsePower})
            *v = 1e250;
        auto job = fakes.printer.beginJob(PrintJobSetup{});
        QVERIFY(PrintSawPages(*job, QStringLiteral("SAWINFO"), saw, NewEntityList(), QStringLiteral("a.saw"),
                              CustomerInfo{}));
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QVERIFY(r.pages >= 3);
        // The page count from CountSawDataPages on Letter must equal the pages printed, so each
        // header's "of" number is the real total.
        QCOMPARE(int(CountSawDataPages(saw, kLetterPortrait)), r.pages);
        // Every page after the first carries the title at 5000,520 and its page text at 9500,845.
        for (int page = 2; page <= r.pages; ++page) {
            const auto on = [&](const QString& text, double x, double y) {
                for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
                    if (c.page == page && c.text == text && c.values == std::vector<double>{x, y})
                        return true;
                return false;
            };
            QVERIFY(on(QStringLiteral("a.saw"), 5000, 520));
            QVERIFY(on(PageText(page, r.pages), 9500, 845));
        }
        // Each text's y plus 266 twips stays within the Letter area's height of 15120, and its
        // right end within the width of 11520, with a twip of slack.
        for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
            QVERIFY2(c.values[1] + 266 <= 15120 &&
                         c.values[0] + PrintTextWidth(c.text.trimmed(), c.fontSize) <= 11520 + 1,
                     qPrintable(c.text));
    }

    // The header rules, on the fake printer.
    void pageHeaders() {
        FakePlatform fakes;
        struct Case {
            const char* name;
            std::function<void(CustomerInfo&)> change;
            std::vector<std::pair<const char*, double>> expected; // text and y at x 1200
            std::vector<const char*> absent;
        };
        // Each case changes the full customer and then prints the header for page 1 of 2. expected
        // gives the lines that must appear at x 1200 with their y; absent gives texts that must
        // not print.
        const Case cases[] = {
            {"name and phone",
             [](CustomerInfo& c) {
                 c = {};
                 c.CustomerName = "Mill";
                 c.Phone = "555";
             },
             {{"Mill", 845}, {"Phone: 555", 1170}},
             {"Fax: "}},
            {"city without province",
             [](CustomerInfo& c) { c.Province = ""; },
             {{"12 Mill Road, Unit 4", 1170}, {"Phone: 902-555-0101", 1430}, {"Fax: 902-555-0102", 1690}},
             {"Sawtown"}},
            {"empty postal code",
             [](CustomerInfo& c) { c.PostalCode = ""; },
             {{"Sawtown,  NS,  ", 1430}},
             {}},
            {"blank name",
             [](CustomerInfo& c) { c.CustomerName = " "; },
             {},
             {"12 Mill Road, Unit 4", "Phone: 902-555-0101", " "}},
            {"country never", [](CustomerInfo&) {}, {{"Sawtown,  NS,  B3H 1A1", 1430}}, {"Canada"}},
        };
        // Whatever the customer, the title is at 5000,520 in 14 point, the date at 9500,845, and
        // the page text, with two spaces, at 9500,1170 in 12 point.
        for (const Case& c : cases) {
            CustomerInfo customer = Customer();
            c.change(customer);
            auto job = fakes.printer.beginJob(PrintJobSetup{});
            PrintPageHeader(*job, QStringLiteral("a.saw"), customer, 1, 2, QDate(2012, 3, 7));
            const FakePrintJobRecord& r = fakes.printer.lastJob();
            for (const auto& [text, y] : c.expected) {
                const auto t = r.findText(QString::fromLatin1(text));
                QVERIFY2(t, c.name);
                QCOMPARE(t->values, (std::vector<double>{1200, y}));
            }
            for (const char* text : c.absent)
                QVERIFY2(!r.findText(QString::fromLatin1(text)), c.name);
            QCOMPARE(r.findText(QStringLiteral("a.saw"))->values, (std::vector<double>{5000, 520}));
            QCOMPARE(r.findText(QStringLiteral("a.saw"))->fontSize, 14.0);
            QCOMPARE(r.findText(QStringLiteral("Mar, 7/12"))->values, (std::vector<double>{9500, 845}));
            QCOMPARE(r.findText(QStringLiteral("Page  1 of  2"))->values, (std::vector<double>{9500, 1170}));
            QCOMPARE(r.findText(QStringLiteral("Page  1 of  2"))->fontSize, 12.0);
        }
        auto job = fakes.printer.beginJob(PrintJobSetup{});
        PrintPageHeader(*job, QStringLiteral("a.saw"), Customer(), 0, 2, QDate(2012, 3, 7));
        PrintContinuationHeader(*job, QStringLiteral("a.saw"), 0, 0);
        PrintDrawingHeader(*job, QStringLiteral("a.saw"), 3, 3);
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        // A page header for page 0 prints no page text, while the continuation header prints "Page
        // 0 of 0" at 845. The drawing header puts its page at 1000 and its title once at 720, and
        // no header text is bold.
        QVERIFY(!r.findText(QStringLiteral("Page  0 of  2")));
        QCOMPARE(r.findText(QStringLiteral("Page  0 of  0"))->values, (std::vector<double>{9500, 845}));
        QCOMPARE(r.findText(QStringLiteral("Page  3 of  3"))->values, (std::vector<double>{9500, 1000}));
        QCOMPARE(r.callsOf(PrintCall::Kind::Text).back().fontName, QStringLiteral("Times New Roman"));
        const auto titles = r.callsOf(PrintCall::Kind::Text);
        QCOMPARE(
            std::count_if(
                titles.begin(), titles.end(),
                [](const PrintCall& c) {
                    return c.text == QStringLiteral("a.saw") && c.values == std::vector<double>{5000, 720};
                }),
            1);
        QVERIFY(std::none_of(titles.begin(), titles.end(), [](const PrintCall& c) { return c.bold; }));
    }

    // The drawings' scale and origin, on the fake printer.
    void drawingScales() {
        FakePlatform fakes;
        struct Case {
            const char* name;
            double printScale;
            EntityList list;
            double scale; // twips per inch of saw
            const char* fullRatio;
            const char* toothRatio;
        };
        const EntityList small = ListOf({MakeCircle(0, 0, 2)});
        const EntityList twenty = ListOf({MakeCircle(0, 0, 10)});
        // The 20 in saw's scale is kFullSawHalfWidth over its 20 inches, times 0.99, in twips per
        // inch.
        const double s20 = kFullSawHalfWidth / 20 * 0.99 * 1440;
        const Case cases[] = {
            {"4 inch saw at 1", 1.0, small, 1440, "1", "1"},
            // Below 1 the full saw's ratio has no zero before the point; the tooth shape's has.
            {"4 inch saw at 1.5", 1.5, small, 2160, ".666", "0.666"},
            {"20 inch saw", 1.0, twenty, s20, nullptr, "1"},
            {"zero width", 0.75, ListOf({MakeLine(1, 0, 1, 5)}), 1080, "1.333", "1.333"},
        };
        for (const Case& c : cases) {
            Settings().PrintScale = c.printScale;
            auto job = fakes.printer.beginJob(PrintJobSetup{});
            PrintSawDrawing(*job, c.list);
            // At print scale 1.5 the 4 in saw gets 2160 twips per inch, a ratio of 1440/2160,
            // shown as .666. The zero-width line at 0.75 gets 1080, a ratio of 1.333.
            QVERIFY2(std::abs(FullSawScale(c.list, c.printScale, kLetterPortrait) - c.scale) < 1e-3, c.name);
            const FakePrintJobRecord& r = fakes.printer.lastJob();
            const QString full = c.fullRatio ? QString::fromLatin1(c.fullRatio)
                                             : QString::number(RoundDecimals(1440 / c.scale, 3));
            QVERIFY2(r.findText(QStringLiteral("Full Saw: Scale 1/") + full), c.name);
            // The full saw's caption is always at 1260,13968.
            QCOMPARE(r.findText(QStringLiteral("Full Saw: Scale 1/") + full)->values,
                     (std::vector<double>{1260, 13968}));
            QVERIFY2(r.findText(QStringLiteral("Tooth Shape: Scale 1/") + QString::fromLatin1(c.toothRatio)),
                     c.name);
            if (c.list.size() > 1 && KindOf(c.list[0]) == EntityKind::Circle) {
                const PrintCall circle = r.callsOf(PrintCall::Kind::Circle).at(0);
                const double w = 2 * c.list[0].Radius;
                const std::vector<double> expected{w / 2 * c.scale + 1440, w / 2 * c.scale + 4700,
                                                   c.list[0].Radius * c.scale};
                for (std::size_t i = 0; i < 3; ++i)
                    QVERIFY2(std::abs(circle.values[i] - expected[i]) <
                                 0.01, // the extents are cut to six decimals
                             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                            .arg(c.name)
                                            .arg(i)
                                            .arg(circle.values[i], 0, 'g', 17)
                                            .arg(expected[i], 0, 'g', 17)));
            }
        }
        // An empty list draws nothing but prints both texts; solids and texts never print.
        Settings().PrintScale = 1.0;
        auto job = fakes.printer.beginJob(PrintJobSetup{});
        DrawEntity solid;
        solid.Kind = "SOLID";
        // A list holding only a solid draws no lines, yet both captions still print.
        PrintSawDrawing(*job, ListOf({solid}));
        QVERIFY(fakes.printer.lastJob().callsOf(PrintCall::Kind::Line).empty());
        QCOMPARE(fakes.printer.lastJob().callsOf(PrintCall::Kind::Text).size(), std::size_t(2));

        // The tooth band: pitch 3.5 moves it 0.375 inch of saw to the left; the top of the saw
        // 1.25 inches down; what reaches below the band (4550, above the full saw) is cut
        // there, what lies off the paper is not drawn.
        for (const double pitch : {3.375, 3.5}) {
            // A diameter of pitch × 12 / π gives 12 teeth at this pitch. A pitch of 3.5 moves the
            // band left by 3.5 - 3.125 = 0.375 inch; 3.375 does not move it.
            auto band = fakes.printer.beginJob(PrintJobSetup{});
            const double top = 10;
            PrintToothShape(*band,
                            ListOf({MakeLine(0, top, 1, top - 0.5), MakeLine(0, top, 0, top - 4),
                                    MakeLine(-6, top, -5, top)}),
                            pitch * 12 / 3.14159265358979, 12);
            // Of the three lines, the one at x -6 lies off the paper and is dropped. The first
            // starts at 4.25 inches and y 1800, and drops 0.5 inch, which is 720 twips. The
            // second, 4 inches long, would reach 7560 but is cut at 4550.
            const auto lines = fakes.printer.lastJob().callsOf(PrintCall::Kind::Line);
            QCOMPARE(lines.size(), std::size_t(2));
            const double shift = pitch > 3.375 ? pitch - 3.125 : 0;
            QCOMPARE(lines[0].values,
                     (std::vector<double>{(4.25 - shift) * 1440, 1800, (5.25 - shift) * 1440, 1800 + 720}));
            const std::vector<double> cut{(4.25 - shift) * 1440, 1800, (4.25 - shift) * 1440, 4550};
            for (std::size_t i = 0; i < cut.size(); ++i)
                QVERIFY(std::abs(lines[1].values[i] - cut[i]) < 1e-6);
        }
    }
};

// Runs the test class; the moc include below supplies the code that Q_OBJECT needs.
VANTREL_QTEST_MAIN(SawPrintoutTest)
#include "SawPrintout_qtest.moc"
