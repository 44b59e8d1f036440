// What the paper tests share: a saw and a customer whose every text is at its full length, the
// papers a shop prints on, jobs printed to PDF on each paper and read back, and the checks that
// a printed file keeps to its paper: every word and every mark on the printable area, no word
// over another, every line a sheet lays out printed whole, drawing on every page of a section.
#pragma once

#include "PdfQueues.h"
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/SawData.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "printing/VariablePitchPrint.h"
#include "qtplatform/QtPrinter.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace vantrel::testing {

// A file name of 67 characters, as a shop names its saws.
inline const QString kLongTitle =
    QStringLiteral("Double-Arbor-Edger-Saw-2-Douglas-Fir-Coast-kiln-dried-60T-round.saw");

inline CustomerInfo FullCustomer() {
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
inline CustomerInfo WidestCustomer() {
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
inline QStringList Words(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The shop saw with every text field at its full length; the bore by style.
inline SawData LongTextSaw(std::uint8_t boreStyle) {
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

inline const Paper kPapers[] = {
    {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), nullptr},
    {"A4", QLocale(QLocale::English, QLocale::UnitedKingdom), nullptr},
    {"Legal", QLocale(QLocale::English, QLocale::UnitedStates), "Legal Queue"},
    {"A5", QLocale(QLocale::English, QLocale::UnitedKingdom), "A5 Queue"},
    {"Tabloid", QLocale(QLocale::English, QLocale::UnitedStates), "Tabloid Queue"},
};

// A row of test data for each paper, its index in kPapers in the column "paper".
inline void AddPaperRows() {
    QTest::addColumn<int>("paper");
    for (const Paper& p : kPapers)
        QTest::newRow(p.name) << int(&p - kPapers);
}

// The words of the printed lines of a page, each line's words left to right.
inline QList<QStringList> PrintedLines(const PdfText& pdf, int page) {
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
inline bool OnOneLine(const QList<QStringList>& lines, const QStringList& words) {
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

inline Printed ReadBack(const QString& file) {
    return {file, ReadPdf(file), RenderPages(file, 72)};
}

// What keeps a printed file from fitting its paper: a word outside the printable area or over
// another word, a mark outside the printable area. Empty when it fits.
inline QStringList PaperFaults(const Printed& printed, const PageArea& area) {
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

// Jobs printed to PDF files on the papers, in a folder of their own, and the checks on them.
class PaperJobs {
public:
    bool valid() const { return dir_.isValid(); }
    QString folder() const { return dir_.path(); }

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

    // The variable-pitch pages of a section printed from page `first` of the file on, as many
    // as its layout gives: each holds drawing between its joins, its join lines stand where the
    // layout puts them, and the pieces together are as long as the section at the print scale.
    void verifySectionPages(const Printed& printed, int first, const PageArea& area, const SawData& saw,
                            double scale) {
        const QString& file = printed.file;
        SawData copy = saw;
        EntityList list = NewEntityList();
        GenerateToothWindow(copy, list);
        ViewExtents e;
        GetEntityExtents(list, e);
        const SectionLayout l = LayOutSection(list, scale, area);
        QVERIFY2(l.pages >= 1 && first - 1 + l.pages <= int(printed.pages.size()), qPrintable(file));
        double pieces = 0;
        for (int page = 1; page <= l.pages; ++page) {
            const SectionPiece& p = l.pieces[std::size_t(page - 1)];
            pieces += p.right - p.left;
            const QImage image = printed.pages[first + page - 2].convertToFormat(QImage::Format_Grayscale8);
            // Each column's dark pixels: in all, in the page's top tenth and in its foot's.
            const int tenth = image.height() / 10;
            std::vector<int> dark(std::size_t(image.width())), top(dark.size()), foot(dark.size());
            bool drawn = false;
            const int from = int((area.left + p.left) / 20) + 3, to = int((area.left + p.right) / 20) - 3;
            for (int y = 0; y < image.height(); ++y) {
                const uchar* row = image.constScanLine(y);
                for (int x = 0; x < image.width(); ++x)
                    if (row[x] < 200) {
                        ++dark[std::size_t(x)];
                        top[std::size_t(x)] += y < tenth;
                        foot[std::size_t(x)] += y >= image.height() - tenth;
                        drawn = drawn || (x >= from && x <= to && y >= int(area.top / 20) &&
                                          y <= int((area.top + area.height) / 20));
                    }
            }
            QVERIFY2(
                drawn,
                qPrintable(QStringLiteral("%1: page %2 holds no drawing").arg(file).arg(first + page - 1)));
            if (page == 1 || page == l.pages)
                continue;
            // The dotted join lines: columns dark over a quarter of the page's height or more,
            // from its top tenth to its foot's.
            QList<int> joins;
            for (int x = 0; x < image.width(); ++x)
                if (dark[std::size_t(x)] > image.height() / 4 && top[std::size_t(x)] > 0 &&
                    foot[std::size_t(x)] > 0 && (joins.isEmpty() || x > joins.back() + 2))
                    joins << x;
            QCOMPARE(joins.size(), 2);
            for (const auto& [seen, laid] : {std::pair{joins[0], p.left}, std::pair{joins[1], p.right}})
                QVERIFY2(std::abs(seen * 20.0 - (area.left + laid)) < 3 * 20,
                         qPrintable(QStringLiteral("%1: page %2's join at %3 pt, laid out at %4 pt")
                                        .arg(file)
                                        .arg(first + page - 1)
                                        .arg(seen)
                                        .arg((area.left + laid) / 20)));
        }
        const double section = (e.MaxX - e.MinX) * scale * 1440;
        QVERIFY2(
            std::abs(pieces - section) < 0.001 * section,
            qPrintable(QStringLiteral("%1: pieces %2, the section %3").arg(file).arg(pieces).arg(section)));
    }

private:
    QTemporaryDir dir_;
    QtPrinterService service_;
    PdfQueues queues_{dir_.path()};
    QtPrinterService queueService_{&queues_};
};

// The paper tests' ground: one folder for their PDF files, each case begun from the default
// settings with the power sheet on, and the C locale back after each (a paper sets its own).
class PaperFitCase : public QObject {
    Q_OBJECT

protected:
    PaperJobs jobs_;

private slots:
    void initTestCase() { QVERIFY(jobs_.valid()); }
    void init() {
        Settings() = AppSettings{};
        Settings().PrintPowerReq = true;
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

} // namespace vantrel::testing
