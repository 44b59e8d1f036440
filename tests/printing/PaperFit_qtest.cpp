// The main window's printout fits the paper it is printed on: each page of a saw whose every
// text is at its full length, printed to PDF on Letter, A4, Legal, A5 and Tabloid and read
// back, keeps every word and every mark on the printable area, and no word over another; long
// values go on on the next line, long titles are shortened in the middle; paper narrower than
// the sheet's layout takes the whole layout reduced, drawings at their scale.
#include "PaperFit.h"
#include "printing/PrintFit.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitTest : public PaperFitCase {
    Q_OBJECT

private slots:
    void theMainWindowsPagesStayOnTheirPaper_data() { AddPaperRows(); }
    // The main window's pages of a saw with each kind of bore at the print scales a shop uses,
    // one printout after the other in one file: on the paper, every line of the sheet printed
    // whole with its value beside its label.
    void theMainWindowsPagesStayOnTheirPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        FakePlatform fakes; // every question answered Yes
        PageArea area;
        constexpr std::uint8_t kBores[] = {InvoluteSpline, ImportBore, OtherBore};
        // The main window's pages of each bore at each print scale, one printout after the
        // other in one file (read back at once), and the sheet lines each lays out. The sheet
        // does not change with the print scale: each bore's sheet is printed once, with its
        // drawing page at 1, and its drawing page alone at the other scales.
        std::vector<std::pair<int, QStringList>> lines;
        const QString both = jobs_.print(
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
                        const bool sheet = scale == 1.0;
                        PrintSawPages(job, sheet ? QStringLiteral("BOTH") : QStringLiteral("SAWDRAWING"), saw,
                                      display, kLongTitle, FullCustomer());
                        if (!sheet) {
                            ++pages;
                            continue;
                        }
                        for (const SheetLine& l : SawSheetLines(saw, job.pageArea()))
                            lines.push_back({pages + l.page, Words(l.label + QLatin1Char(' ') + l.value)});
                        pages += CountSawDataPages(saw, job.pageArea()) + 1;
                    }
            });
        const Printed printed = ReadBack(both);
        jobs_.verifyFits(printed, area);
        jobs_.verifyLinesPrinted(printed, lines);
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
            const PdfText pdf = ReadPdf(jobs_.print(p, QStringLiteral("%1-texts.pdf").arg(p.name),
                                                    PageOrientation::Portrait, area, [&](PrintJob& job) {
                                                        PrintSawPages(job, QStringLiteral("SAWINFO"), saw,
                                                                      display, kLongTitle, FullCustomer());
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
