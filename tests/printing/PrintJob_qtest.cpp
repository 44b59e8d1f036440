// Print jobs: real jobs written to PDF and read back with poppler's tools, the entity painter,
// and the fake printer that the print commands are tested with.
#include "printing/PrintEntityPainter.h"
#include "qtplatform/QtPrinter.h"
#include "support/ChildProcess.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A word of `pdftotext -bbox`, in points from the sheet's top left corner.
struct JobPdfWord {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct JobPdfText {
    QList<QSizeF> pages; // points
    QList<JobPdfWord> words;
};

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

JobPdfText readPdf(const QString& file) {
    JobPdfText out;
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
        R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        if (!w.captured(1).isEmpty())
            out.pages.append(QSizeF(w.captured(1).toDouble(), w.captured(2).toDouble()));
        else
            out.words.append({int(out.pages.size()), w.captured(7), w.captured(3).toDouble(),
                              w.captured(4).toDouble(), w.captured(5).toDouble(), w.captured(6).toDouble()});
    }
    return out;
}

std::optional<JobPdfWord> findWord(const JobPdfText& pdf, const QString& text) {
    for (const JobPdfWord& w : pdf.words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

// The page rendered as grey levels at `dpi`.
QImage renderPage(const QString& pdf, int page, int dpi) {
    const QString stem = pdf + QStringLiteral(".render");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    p.waitForFinished(60000);
    return QImage(stem + QStringLiteral(".pgm"));
}

// The darkest grey level in a small square round (x, y) pixels.
int darkest(const QImage& image, double x, double y, int reach = 2) {
    int least = 255;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (image.rect().contains(p))
                least = std::min(least, qGray(image.pixel(p)));
        }
    return least;
}

PrintJobSetup setupFor(const QString& printer, const QString& pdfFile,
                       PageOrientation orientation = PageOrientation::Portrait) {
    PrintJobSetup setup;
    setup.printerName = printer;
    setup.pdfFile = pdfFile;
    setup.orientation = orientation;
    setup.documentName = QStringLiteral("test");
    return setup;
}

std::unique_ptr<PrintJob> pdfJob(QtPrinterService& service, const QString& file,
                                 PageOrientation orientation = PageOrientation::Portrait) {
    QString error;
    auto job = service.beginJob(setupFor(QString(), file, orientation), &error);
    if (!job)
        qWarning() << error;
    return job;
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils missing");
    }

    // Texts land with their top left corner at the point given, in twips from the printable
    // area's corner, in the size and weight asked for, on the page they were printed on.
    void textsLandWhereTheyArePlaced() {
        const QString file = path("texts.pdf");
        auto job = pdfJob(service_, file);
        QVERIFY(job);
        const PageArea area = job->pageArea();
        QVERIFY(area.width > 10000 && area.height > 14000);
        QVERIFY(area.left > 0 && area.top > 0);

        struct Placed {
            const char* text;
            double x, y, points;
            bool bold;
            int page;
        };
        const Placed placed[] = {
            {"untitled.saw", 5000, 520, 14, false, 1}, {"Diameter:", 1200, 2300, 12, true, 1},
            {"Mar,", 9500, 845, 12, false, 1},         {"Continued", 1200, 1338, 12, false, 2},
            {"Corner", 0, 0, 8.25, false, 2},
        };
        int page = 1;
        for (const Placed& p : placed) {
            if (p.page != page) {
                QVERIFY(job->newPage());
                page = p.page;
            }
            job->setFontName(QStringLiteral("Times New Roman"));
            job->setFontSize(p.points);
            job->setFontBold(p.bold);
            job->text(p.x, p.y, QString::fromLatin1(p.text));
        }
        QVERIFY(job->end());

        const JobPdfText pdf = readPdf(file);
        QCOMPARE(pdf.pages.size(), 2);
        QVERIFY(qAbs(pdf.pages[0].width() - area.paperWidth / kTwipsPerPoint) < 0.5);
        QVERIFY(qAbs(pdf.pages[0].height() - area.paperHeight / kTwipsPerPoint) < 0.5);
        for (const Placed& p : placed) {
            const auto w = findWord(pdf, QString::fromLatin1(p.text));
            QVERIFY2(w, p.text);
            const double x = (area.left + p.x) / kTwipsPerPoint;
            const double y = (area.top + p.y) / kTwipsPerPoint;
            const QString where = QStringLiteral("%1 at %2,%3 expected %4,%5")
                                      .arg(QString::fromLatin1(p.text))
                                      .arg(w->xMin)
                                      .arg(w->yMin)
                                      .arg(x)
                                      .arg(y);
            QCOMPARE(w->page, p.page);
            QVERIFY2(qAbs(w->xMin - x) < 1.5, qPrintable(where));
            QVERIFY2(qAbs(w->yMin - y) < 2.5, qPrintable(where));
            // The line's height is the font size (the text box runs from ascent to descent).
            QVERIFY2(qAbs((w->yMax - w->yMin) - p.points * 1.15) < 0.25 * p.points, qPrintable(where));
        }
    }

    // The measured width of a text is what the page shows, so texts can be right-aligned or
    // centred; the font named Times New Roman is that font or its metric twin.
    void measuredTextMatchesThePage() {
        const QString file = path("measure.pdf");
        auto job = pdfJob(service_, file);
        QVERIFY(job);
        job->setFontName(QStringLiteral("Times New Roman"));
        job->setFontSize(12);
        const QString word = QStringLiteral("Horsepower:");
        const double width = job->textWidth(word);
        const double height = job->textHeight(word);
        QVERIFY(width > 1000 && width < 1400);
        QVERIFY(height > 240 && height < 320);
        QCOMPARE(job->textHeight(QStringLiteral("one\ntwo")), 2 * height);
        job->text(9000 - width, 3000, word); // right-aligned at x 9000
        job->text(1200, 4000, QStringLiteral("first line\nsecond"));
        QVERIFY(job->end());

        const JobPdfText pdf = readPdf(file);
        const PageArea area = job->pageArea();
        const auto w = findWord(pdf, word);
        QVERIFY(w);
        QVERIFY2(qAbs(w->xMax - (area.left + 9000) / kTwipsPerPoint) < 1.0,
                 qPrintable(QString::number(w->xMax)));
        const auto second = findWord(pdf, QStringLiteral("second"));
        QVERIFY(second);
        QVERIFY(qAbs(second->xMin - (area.left + 1200) / kTwipsPerPoint) < 1.5);
        QVERIFY(qAbs(second->yMin - (area.top + 4000 + height) / kTwipsPerPoint) < 2.5);

        const QString fonts = runTool(QStringLiteral("pdffonts"), {file});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")) ||
                     fonts.contains(QStringLiteral("TimesNewRoman")),
                 qPrintable(fonts));
    }

    // Each job has the orientation it asks for, whatever the job before it had.
    void eachJobHasItsOwnOrientation() {
        for (PageOrientation orientation :
             {PageOrientation::Landscape, PageOrientation::Portrait, PageOrientation::Landscape}) {
            const QString file =
                path(orientation == PageOrientation::Landscape ? "landscape.pdf" : "portrait.pdf");
            auto job = pdfJob(service_, file, orientation);
            QVERIFY(job);
            const PageArea area = job->pageArea();
            QCOMPARE(area.width > area.height, orientation == PageOrientation::Landscape);
            job->text(100, 100, QStringLiteral("Page"));
            QVERIFY(job->end());
            const JobPdfText pdf = readPdf(file);
            QCOMPARE(pdf.pages.size(), 1);
            QCOMPARE(pdf.pages[0].width() > pdf.pages[0].height(), orientation == PageOrientation::Landscape);
        }
        const QString file = path("landscape.pdf");
        QVERIFY(QFileInfo(file).permission(QFileDevice::ReadOther)); // a document like any other
    }

    // An entity list drawn through the painter lands where the mapping puts it: a circle of
    // one inch round the saw's centre at (3, 3) inches, a line to the right, and a quarter arc
    // that runs counter-clockwise on the page (from the right to the top).
    void entitiesDrawnOnPaperLandWhereTheMappingPutsThem() {
        const QString file = path("drawing.pdf");
        auto job = pdfJob(service_, file);
        QVERIFY(job);
        job->setLineWidth(20);
        EntityList list = NewEntityList();
        AddEntity(list, MakeCircle(0, 0, 1));
        AddEntity(list, MakeLine(1.5, 0, 2.5, 0));
        AddEntity(list, MakeArc(0, 0, 0.5, 0, 90));
        PrintEntityPainter painter(*job, 3 * 1440, 3 * 1440, 1440);
        PaintEntities(list, painter);
        job->setLineStyle(PrintLineStyle::Dotted);
        job->line(1440, 7200, 1440 * 5, 7200);
        job->setLineStyle(PrintLineStyle::Solid);
        job->setLineWidth(0); // the thinnest line still shows
        job->line(1440, 8640, 1440 * 5, 8640);
        job->setLineStyle(PrintLineStyle::Dotted);
        job->line(1440, 9360, 1440 * 5, 9360);
        QImage block(40, 20, QImage::Format_RGB32);
        block.fill(Qt::black);
        job->image(block, 1440, 10080, 2880, 1440); // scaled into 2 x 1 inches
        const PageArea area = job->pageArea();
        QVERIFY(job->end());

        const int dpi = 144;
        const QImage page = renderPage(file, 1, dpi);
        QVERIFY(!page.isNull());
        const auto at = [&](double xTwips, double yTwips) {
            return darkest(page, (area.left + xTwips) * dpi / 1440, (area.top + yTwips) * dpi / 1440);
        };
        const double c = 3 * 1440;
        QVERIFY(at(c + 1440, c) < 128);     // circle, right
        QVERIFY(at(c, c - 1440) < 128);     // circle, top
        QVERIFY(at(c - 1440, c) < 128);     // circle, left
        QVERIFY(at(c, c + 1440) < 128);     // circle, bottom
        QVERIFY(at(c, c) > 200);            // nothing at the centre
        QVERIFY(at(c + 2 * 1440, c) < 128); // the line
        const double d = 0.5 * 1440 / std::sqrt(2.0);
        QVERIFY(at(c + d, c - d) < 128); // the arc: above the centre, to the right
        QVERIFY(at(c - d, c + d) > 200); // and not below it, to the left
        QVERIFY(at(c + d, c + d) > 200);

        QVERIFY(at(1440 * 3, 8640) < 200);
        QVERIFY(at(1440 * 1.1, 10080 + 720) < 64); // the image, just inside its left edge
        QVERIFY(at(1440 * 2.9, 10080 + 720) < 64); // and its right edge
        QVERIFY(at(1440 * 3.1, 10080 + 720) > 200);
        QVERIFY(at(1440 * 2, 10080 + 1440 * 1.1) > 200); // nothing below it

        // The dotted lines, wide and thinnest, show dots and gaps along their length.
        for (const double y : {7200.0, 9360.0}) {
            int dark = 0, light = 0;
            for (double x = 1440 * 2; x < 1440 * 4; x += 1440.0 / dpi) {
                const QPoint p(int((area.left + x) * dpi / 1440), int((area.top + y) * dpi / 1440));
                (darkest(page, p.x(), p.y(), 1) < 200 ? dark : light) += 1;
            }
            QVERIFY2(dark > 40 && light > 40,
                     qPrintable(QStringLiteral("%1: %2 %3").arg(y).arg(dark).arg(light)));
        }
    }

    // An aborted job, or one dropped without ending, leaves no file, and an existing file of
    // the same name stays as it was.
    void abortedJobsLeaveNoFile() {
        const QString file = path("aborted.pdf");
        {
            auto job = pdfJob(service_, file);
            QVERIFY(job);
            job->text(1200, 1200, QStringLiteral("Never printed"));
            job->newPage();
            job->abort();
            QVERIFY(!job->end());
        }
        {
            auto job = pdfJob(service_, file);
            QVERIFY(job);
            job->text(1200, 1200, QStringLiteral("Dropped"));
        }
        QVERIFY(!QFile::exists(file));

        const QString kept = path("kept.pdf");
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier");
        }
        auto job = pdfJob(service_, kept);
        QVERIFY(job);
        job->text(0, 0, QStringLiteral("Never"));
        job->abort();
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier"));

        // Nothing of the jobs is left in the folder.
        const QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(!left.contains(QStringLiteral("aborted.pdf")), qPrintable(left.join(QLatin1Char(' '))));
        for (const QString& name : left)
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    }

    // A PDF file that runs out of room (a file size limit here, as on a full disk) is not
    // written: the job says it failed and why, and an earlier file of the name stays as it was.
    void aPdfThatRunsOutOfRoomKeepsTheEarlierFile() {
        const QString kept = path("full.pdf");
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier");
        }
        const std::optional<QByteArray> report = RunWithFileSizeLimit(4096, [&] {
            auto job = pdfJob(service_, kept);
            if (!job)
                return QByteArray("no job");
            for (int i = 0; i < 40; ++i)
                job->text(720, 300.0 * i, QStringLiteral("Line %1 of a sheet that needs room").arg(i));
            job->newPage();
            job->line(0, 0, 7200, 7200);
            return job->end() ? QByteArray("ended") : job->failure().toUtf8();
        });
        QVERIFY(report.has_value());
        QCOMPARE(*report, QByteArray("File too large"));
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier"));
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*full*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("full.pdf")});
    }

    // A PDF file that cannot be written is refused before anything is drawn, with the file and
    // the reason the saw file and the DXF export give for it (for a read-only folder, as a user
    // without the superuser's rights).
    void jobsThatCannotStartSayWhy() {
        const QString locked = dir_.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("locked")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.pdf")));
        const vantrel::testing::TestUser user = vantrel::testing::UnprivilegedUser();
        QCOMPARE(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        QCOMPARE(::chown(QFile::encodeName(locked).constData(), user.uid, user.gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
        const struct {
            QString file;
            QString reason;
        } cases[] = {
            {dir_.filePath(QStringLiteral("no/such/folder/x.pdf")),
             QStringLiteral("No such file or directory")},
            {dir_.filePath(QStringLiteral("folder.pdf")), QStringLiteral("Is a directory")},
            {locked + QStringLiteral("/x.pdf"), QStringLiteral("Permission denied")},
        };
        const std::optional<QByteArray> errors = vantrel::testing::RunUnprivileged([&] {
            QByteArray out;
            for (const auto& c : cases) {
                QString error;
                QtPrinterService service;
                out +=
                    (service.beginJob(setupFor(QString(), c.file), &error) ? QStringLiteral("begun") : error)
                        .toUtf8() +
                    '\n';
            }
            return out;
        });
        ::chmod(QFile::encodeName(locked).constData(), 0755);
        QVERIFY(errors.has_value());
        const QList<QByteArray> got = errors->split('\n');
        for (const auto& c : cases)
            QCOMPARE(QString::fromUtf8(got.value(&c - cases)),
                     QStringLiteral("Unable to write the file %1: %2.")
                         .arg(QDir::toNativeSeparators(c.file), c.reason));
        QString error;
        QVERIFY(!service_.beginJob(setupFor(QStringLiteral("No Such Printer 4711"), QString()), &error));
        QVERIFY(error.contains(QStringLiteral("No Such Printer 4711")));
    }

    // The print commands are tested with the fake: it lists the printers it is given, records
    // what a job draws, and the entity painter hands it the mapped twips.
    void fakePrinterRecordsTheJob() {
        FakePlatform fake;
        QCOMPARE(platform().printer().printerNames(), fake.printer.printers);
        fake.printer.printers.clear();
        QVERIFY(platform().printer().printerNames().isEmpty());

        auto job = platform().printer().beginJob(
            setupFor(QStringLiteral("Office Laser"), QString(), PageOrientation::Landscape));
        QVERIFY(job);
        QVERIFY(job->pageArea().width > job->pageArea().height);
        job->setFontSize(14);
        job->text(5000, 520, QStringLiteral("untitled.saw"));
        job->newPage();
        EntityList list = NewEntityList();
        AddEntity(list, MakeLine(0, 0, 1, 1));
        AddEntity(list, MakeArc(0, 0, 2, 90, -90));
        AddEntity(list, MakeCircle(1, 0, 0.5));
        AddEntity(list, MakeLine(0, 0, 0, 0)); // a point still goes to the printer
        PrintEntityPainter painter(*job, 1440, 4700, 720);
        PaintEntities(list, painter);
        QVERIFY(job->end());
        job.reset();

        const FakePrintJobRecord& r = fake.printer.lastJob();
        QCOMPARE(r.setup.orientation, PageOrientation::Landscape);
        QVERIFY(r.ended && !r.aborted);
        QCOMPARE(r.pages, 2);
        const auto title = r.findText(QStringLiteral("untitled.saw"));
        QVERIFY(title);
        QCOMPARE(title->values, (std::vector<double>{5000, 520}));
        QCOMPARE(title->fontSize, 14.0);
        QCOMPARE(title->page, 1);
        const auto lines = r.callsOf(PrintCall::Kind::Line);
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0].values, (std::vector<double>{1440, 4700, 2160, 3980}));
        QCOMPARE(lines[0].page, 2);
        const auto arcs = r.callsOf(PrintCall::Kind::Arc);
        QCOMPARE(arcs.size(), size_t(1));
        QCOMPARE(arcs[0].values[0], 1440.0);
        QCOMPARE(arcs[0].values[2], 1440.0);
        QCOMPARE(arcs[0].values[3], 90 / 180.0 * 3.141593);
        QCOMPARE(arcs[0].values[4], 2 * 3.14159265358979 - 90 / 180.0 * 3.141593); // a turn up
        const auto circles = r.callsOf(PrintCall::Kind::Circle);
        QCOMPARE(circles.size(), size_t(1));
        QCOMPARE(circles[0].values, (std::vector<double>{2160, 4700, 360}));

        // A job dropped without ending counts as aborted.
        platform().printer().beginJob(PrintJobSetup());
        QVERIFY(fake.printer.lastJob().aborted);
    }
};

VANTREL_QTEST_MAIN(PrintJobTest)
#include "PrintJob_qtest.moc"
