// The editors' and power windows' printed sheets: the bore sheet with the bore at the print
// scale, the tooth-shape picture, and the power estimates sheet of the worked example, placed
// on a recording job and read back from real PDF files.
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "power/PowerTable.h"
#include "printing/BorePrint.h"
#include "printing/EditorPrints.h"
#include "printing/PowerSheet.h"
#include "printing/PrintCommand.h"
#include "printing/PrintText.h"
#include "printing/ToothShapePrint.h"
#include "qtplatform/QtPrinter.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <map>
#include <tuple>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

BoreData LobeBore() {
    BoreData b;
    b.BoreStyle = LobeSpline;
    b.MajorDiameter = 2.5;
    b.MinorDiameter = 2.0;
    b.LobeDiameter = 0.53;
    b.NumLobes = 12;
    return b;
}

BoreData InvoluteBore() {
    BoreData b;
    b.BoreStyle = InvoluteSpline;
    b.InvoluteFlag = 1;
    b.Manufacturer = "Acme Arbors";
    b.InvoluteSize = 4;
    b.RoundedTop = kOn;
    b.MajorDiameter = 2.75;
    b.MinorDiameter = 2.5;
    b.InvoluteClearance = 0.01;
    b.InvoluteFilletRadius = 0.02;
    return b;
}

// The worked example of the estimates: 24 inches, 60 teeth, raised by 10 percent.
SawData PowerExampleSaw() {
    SawData s;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 2;
    s.General.FeedRate = 200;
    s.General.WoodType = "Redwood";
    s.General.HorsePower = 13.14348;
    s.Bite = 0.01111;
    s.TotalGulletArea = 0.75;
    return s;
}

struct SheetPlaced {
    QString text;
    double x, y;
    bool bold;
    double size;
};

std::vector<SheetPlaced> Texts(const FakePrintJobRecord& r) {
    std::vector<SheetPlaced> out;
    for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
        if (!c.text.isEmpty()) // an empty value prints nothing to see
            out.push_back({c.text, c.values[0], c.values[1], c.bold, c.fontSize});
    return out;
}

} // namespace

Q_DECLARE_METATYPE(BoreData)

class EditorSheetsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;

    std::unique_ptr<PrintJob> pdfJob(const QString& name, PageArea* area = nullptr) {
        PrintJobSetup setup;
        setup.pdfFile = dir_.filePath(name);
        auto job = service_.beginJob(setup);
        if (job && area)
            *area = job->pageArea();
        return job;
    }
    QString finish(std::unique_ptr<PrintJob> job, const QString& name) {
        job->end();
        const QString file = dir_.filePath(name);
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QLatin1Char('/') + name);
            QFile::copy(file, dump + QLatin1Char('/') + name);
        }
        return file;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
    }
    void init() { Settings() = AppSettings{}; }

    // The data lines by style: "Bore:" bold at y 558, the lines from y 870 one line (260)
    // apart, labels at x 1200 and values at x 3950.
    void boreDataLinesByStyle_data() {
        QTest::addColumn<BoreData>("bore");
        QTest::addColumn<QStringList>("lines");
        BoreData none;
        BoreData other;
        other.BoreStyle = OtherBore;
        BoreData involuteUnset = InvoluteBore();
        involuteUnset.InvoluteFlag = 0;
        BoreData involuteNoSize = InvoluteBore();
        involuteNoSize.InvoluteSize = 0;
        involuteNoSize.RoundedTop = kOff;
        BoreData lobes = LobeBore();
        lobes.NumLobes = 25;
        BoreData imported;
        imported.BoreStyle = ImportBore;
        imported.BoreFile = "C:\\Shop\\Bores\\arbor 40.dxf";
        QTest::newRow("no bore") << none << QStringList{};
        QTest::newRow("other bore") << other << QStringList{};
        QTest::newRow("lobe spline, 25 lobes")
            << lobes
            << QStringList{"Bore Style:| Lobe Spline", "Major Diameter:| 2.500", "Minor Diameter:| 2.000",
                           "Lobe Diameter:| 0.530", "Number of Lobes:| 25"};
        QTest::newRow("imported") << imported
                                  << QStringList{"Bore Style:| Imported Bore",
                                                 "Bore Filename:| arbor 40.dxf"};
        QTest::newRow("involute, every line") << InvoluteBore()
                                              << QStringList{"Bore Style:| Involute Spline",
                                                             "Manufacturer:| Acme Arbors         ",
                                                             "Size and Style| 7 In. 37.5 Deg",
                                                             "Rounded Top:| Yes",
                                                             "Major Diameter:| 2.750",
                                                             "Minor Diameter:| 2.500",
                                                             "Clearance:| 0.010",
                                                             "Fillet Radius:| 0.020"};
        QTest::newRow("involute, not chosen") << involuteUnset << QStringList{"Bore Style:| Involute Spline"};
        QTest::newRow("involute, no size") << involuteNoSize
                                           << QStringList{"Bore Style:| Involute Spline",
                                                          "Manufacturer:| Acme Arbors         ",
                                                          "Rounded Top:| No",
                                                          "Major Diameter:| 2.750",
                                                          "Minor Diameter:| 2.500",
                                                          "Clearance:| 0.010",
                                                          "Fillet Radius:| 0.020"};
    }
    void boreDataLinesByStyle() {
        QFETCH(BoreData, bore);
        QFETCH(QStringList, lines);
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        auto job = fakes.printer.beginJob({});
        PrintBoreData(*job, bore);
        const std::vector<SheetPlaced> t = Texts(fakes.printer.lastJob());
        QVERIFY(!t.empty());
        QCOMPARE(t[0].text, QStringLiteral("Bore:"));
        QCOMPARE(t[0].x, 1200.0);
        QVERIFY(std::abs(t[0].y - 558) < 1e-6);
        QVERIFY(t[0].bold);
        QCOMPARE(t[0].size, 12.0);
        QStringList got;
        for (std::size_t i = 1; i < t.size(); i += 2) {
            const std::size_t line = (i - 1) / 2;
            QCOMPARE(t[i].x, 1200.0);
            QVERIFY(std::abs(t[i].y - (870 + 260.0 * line)) < 1e-6);
            QVERIFY(!t[i].bold);
            QVERIFY(i + 1 < t.size());
            QCOMPARE(t[i + 1].x, 3950.0);
            got << t[i].text + QLatin1Char('|') + t[i + 1].text;
        }
        QCOMPARE(got, lines);
    }

    // The drawing's centre 4.125 and 6.25 inches of paper from the left and top at every print
    // scale: a larger scale grows the drawing round it instead of moving it off the paper.
    void boreDrawingCentreStaysAtEveryPrintScale() {
        FakePlatform fakes;
        for (const double scale : {0.5, 1.0, 1.5}) {
            Settings().PrintScale = scale;
            auto job = fakes.printer.beginJob({});
            EntityList list = NewEntityList();
            AddEntity(list, MakeCircle(0, 0, 1));
            PrintBoreDrawing(*job, list);
            const auto circles = fakes.printer.lastJob().callsOf(PrintCall::Kind::Circle);
            QCOMPARE(circles.size(), std::size_t(1));
            QCOMPARE(circles[0].values, (std::vector<double>{4.125 * 1440, 6.25 * 1440, 1440 * scale}));
        }
    }

    // The bore sheet's drawing lies whole on the printable area below the data lines whenever
    // it fits there at the print scale, moved as little as it takes (an involute bore's hub
    // pinholes on A4, a lobe spline at 1.5); a drawing larger than that is told before anything
    // is drawn, and what is then printed stays in that room.
    void theBoreDrawingStaysOnThePaper() {
        BoreData involute = InvoluteBore();
        involute.InvoluteSize = 1; // 6 inches
        involute.MajorDiameter = 6;
        involute.MinorDiameter = 5.75;
        BoreData large = InvoluteBore(); // 7 inches
        PinholeSet pinholes[5]{};
        pinholes[0].Sets = 1;
        pinholes[0].Number = 6;
        pinholes[0].Diameter = 0.75;
        pinholes[0].BoltCircle = 7;
        KeywaySet keyways[4]{};
        struct Case {
            const char* name;
            BoreData bore;
            double scale;
            bool fits;
        };
        const Case cases[] = {{"involute with hub pinholes", involute, 1.0, true},
                              {"lobe spline at 1.5", LobeBore(), 1.5, true},
                              {"7 inch involute at 1.5", large, 1.5, false}};
        const PageArea a4{11905.5, 16837.8, 360, 360, 11185.5, 16117.8};
        for (const Case& c : cases)
            for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
                FakePlatform fakes;
                fakes.printer.portrait = a4;
                fakes.messages.answers = {answer};
                Settings().PrintScale = c.scale;
                auto job = fakes.printer.beginJob({});
                bool declined = false;
                try {
                    PrintBoreSheetJob(*job, c.bore, pinholes, keyways, NewEntityList());
                } catch (const PrintDeclined&) {
                    declined = true;
                }
                const FakePrintJobRecord& r = fakes.printer.lastJob();
                QCOMPARE(fakes.messages.shown.size(), std::size_t(c.fits ? 0 : 1));
                if (!c.fits) {
                    QCOMPARE(fakes.messages.lastText(),
                             QStringLiteral(
                                 "The bore drawing is larger than the paper at this print scale.\r\n"
                                 "Only the top of the bore will be printed, and its sides are cut off.\r\n"
                                 "Do you wish to continue!"));
                    QCOMPARE(fakes.messages.shown.back().title, QStringLiteral("Print Bore!"));
                }
                QCOMPARE(declined, !c.fits && answer == MsgAnswer::No);
                if (declined) {
                    QVERIFY(r.calls.empty());
                    continue;
                }
                // Below the lowest data line and on the paper.
                double dataFoot = 0;
                for (const PrintCall& t : r.callsOf(PrintCall::Kind::Text))
                    dataFoot = std::max(dataFoot, t.values[1] + 266);
                const QRectF room(0, dataFoot, a4.width, a4.height - dataFoot);
                const QRectF near = room.adjusted(-0.5, -0.5, 0.5, 0.5);
                int drawn = 0;
                for (const PrintCall& d : r.calls) {
                    const std::vector<double>& v = d.values;
                    if (d.kind == PrintCall::Kind::Circle) {
                        QVERIFY2(near.contains(QRectF(v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2])), c.name);
                        ++drawn;
                    } else if (d.kind == PrintCall::Kind::Line) {
                        QVERIFY2(near.contains(QPointF(v[0], v[1])) && near.contains(QPointF(v[2], v[3])),
                                 c.name);
                        ++drawn;
                    } else if (d.kind == PrintCall::Kind::Arc) {
                        double sweep = std::fmod(v[4] - v[3], 2 * 3.14159265358979);
                        if (sweep <= 0)
                            sweep += 2 * 3.14159265358979;
                        for (int i = 0; i <= 20; ++i) {
                            const double a = v[3] + sweep * i / 20;
                            QVERIFY2(
                                near.contains(QPointF(v[0] + v[2] * std::cos(a), v[1] - v[2] * std::sin(a))),
                                c.name);
                        }
                        ++drawn;
                    }
                }
                QVERIFY2(drawn > 6, c.name);
                if (c.bore.InvoluteSize == 1) {
                    // Every hub pinhole drawn whole: an arc all but closed.
                    int holes = 0;
                    for (const PrintCall& a : r.callsOf(PrintCall::Kind::Arc)) {
                        double sweep = std::fmod(a.values[4] - a.values[3], 2 * 3.14159265358979);
                        if (sweep <= 0)
                            sweep += 2 * 3.14159265358979;
                        holes += std::abs(a.values[2] - 0.375 * 1440 * c.scale) < 1 && sweep > 6.28 ? 1 : 0;
                    }
                    QCOMPARE(holes, 6);
                }
            }
    }

    // A bore too large for the paper at the print scale (an 8 inch involute spline at 1.5 on
    // Letter) prints the top of the bore at that scale, its sides cut off: the question says
    // so, the top of the outline stands at the top of the room below the data lines, centred
    // across it, and the outline falls away to the sides as a circle of the bore's size does
    // at that scale.
    void aBoreTooLargeForThePaperPrintsItsTop() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FakePlatform fakes;
        Settings().PrintScale = 1.5;
        BoreData bore = InvoluteBore();
        bore.InvoluteSize = 5; // 8 inches
        bore.MajorDiameter = 8;
        bore.MinorDiameter = 7.75;
        PinholeSet pinholes[5]{};
        KeywaySet keyways[4]{};
        PageArea area;
        auto job = pdfJob(QStringLiteral("large-bore.pdf"), &area);
        QVERIFY(job);
        QVERIFY(PrintBoreSheetJob(*job, bore, pinholes, keyways, NewEntityList()));
        const QString file = finish(std::move(job), QStringLiteral("large-bore.pdf"));
        QLocale::setDefault(QLocale::c());

        constexpr int dpi = 100;
        const QImage page = RenderPage(file, 1, dpi);
        QVERIFY(!page.isNull());
        const auto px = [&](double twips) { return int(std::lround(twips / 1440 * dpi)); };
        // The room below the data lines.
        const QRect room(QPoint(px(area.left), px(area.top + BoreDataFoot(bore, area))),
                         QPoint(px(area.left + area.width), px(area.top + area.height)));
        const QRect ink = DarkBox(page.copy(room)).translated(room.topLeft());
        QVERIFY(ink.isValid());
        const QString where = QStringLiteral("ink %1,%2 to %3,%4 in the room %5,%6 to %7,%8")
                                  .arg(ink.left())
                                  .arg(ink.top())
                                  .arg(ink.right())
                                  .arg(ink.bottom())
                                  .arg(room.left())
                                  .arg(room.top())
                                  .arg(room.right())
                                  .arg(room.bottom());
        // Its top a little below the top of the room, the outline cut at both sides of it.
        QVERIFY2(ink.top() - room.top() < 0.5 * dpi, qPrintable(where));
        QVERIFY2(ink.left() - room.left() <= 2 && room.right() - ink.right() <= 2, qPrintable(where));
        // The outline falls away to both sides from a top in the middle: its highest marks
        // stand about the middle, and the marks at the sides lie an inch or more lower.
        double sum = 0;
        int count = 0;
        for (int y = ink.top(); y < ink.top() + dpi / 20; ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    sum += x;
                    ++count;
                }
        QVERIFY(count > 0);
        QVERIFY2(std::abs(sum / count - room.center().x()) < 0.1 * dpi, qPrintable(where));
        for (const int x : {ink.left(), ink.right()}) {
            int y = ink.top();
            while (y <= ink.bottom() && qGray(page.pixel(x, y)) >= 128)
                ++y;
            QVERIFY2(y - ink.top() > dpi, qPrintable(where));
        }
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(fakes.messages.lastText(),
                 QStringLiteral("The bore drawing is larger than the paper at this print scale.\r\n"
                                "Only the top of the bore will be printed, and its sides are cut off.\r\n"
                                "Do you wish to continue!"));
    }

    // A bore drawing the paper cuts is told before anything prints, in words that name what the
    // page will show, and the page then shows that: on A5 at print scale 1, an imported outline
    // wider than the paper has its sides cut and prints its middle from top to foot; one taller
    // than the room below the data lines prints its top; one larger both ways its top with its
    // sides cut; one that fits is not asked about. The outline is a rectangle with its
    // diagonals.
    void theBoreQuestionNamesWhatThePageShows() {
        struct Case {
            const char* name;
            double width, height; // the outline's, in inches
            bool sides, foot;     // what the paper cuts off
            const char* told;     // what the question says of it
        };
        const Case cases[] = {
            {"wider", 6, 3, true, false,
             "The bore drawing is wider than the paper at this print scale.\r\n"
             "Only the middle of the bore will be printed; its sides are cut off."},
            {"taller", 3, 7, false, true,
             "The bore drawing is larger than the paper at this print scale.\r\n"
             "Only the top of the bore will be printed."},
            {"larger both ways", 6, 8, true, true,
             "The bore drawing is larger than the paper at this print scale.\r\n"
             "Only the top of the bore will be printed, and its sides are cut off."},
            {"fits", 4, 4, false, false, nullptr},
        };
        for (const Case& c : cases) {
            FakePlatform fakes;
            fakes.printer.portrait = kA5Portrait;
            fakes.messages.answers = {MsgAnswer::Yes};
            Settings().PrintScale = 1;
            BoreData bore;
            bore.BoreStyle = ImportBore;
            bore.BoreFile = "C:\\Bores\\hub.dxf";
            EntityList outline = NewEntityList();
            const double x = c.width / 2, y = c.height / 2;
            AddEntity(outline, MakeLine(-x, -y, x, -y));
            AddEntity(outline, MakeLine(x, -y, x, y));
            AddEntity(outline, MakeLine(x, y, -x, y));
            AddEntity(outline, MakeLine(-x, y, -x, -y));
            // Its diagonals, so that the drawing reaches every edge that cuts it.
            AddEntity(outline, MakeLine(-x, -y, x, y));
            AddEntity(outline, MakeLine(-x, y, x, -y));
            PinholeSet pinholes[5]{};
            KeywaySet keyways[4]{};
            auto job = fakes.printer.beginJob({});
            const PageArea area = job->pageArea();
            QVERIFY(PrintBoreSheetJob(*job, bore, pinholes, keyways, outline));
            if (c.told == nullptr) {
                QVERIFY2(fakes.messages.shown.empty(), c.name);
            } else {
                QVERIFY2(fakes.messages.shown.size() == 1, c.name);
                QCOMPARE(fakes.messages.lastText(),
                         QString::fromLatin1(c.told) + QStringLiteral("\r\nDo you wish to continue!"));
            }
            // The outline as drawn, at 1440 twips an inch: narrower where its sides are cut off,
            // lower where its foot is, and its top at the top of the room below the data lines
            // when it is cut.
            double left = area.width, right = 0, top = area.height, bottom = 0;
            for (const PrintCall& l : fakes.printer.lastJob().callsOf(PrintCall::Kind::Line)) {
                left = std::min({left, l.values[0], l.values[2]});
                right = std::max({right, l.values[0], l.values[2]});
                top = std::min({top, l.values[1], l.values[3]});
                bottom = std::max({bottom, l.values[1], l.values[3]});
            }
            const QString drawn = QStringLiteral("%1: drawn %2 x %3 twips from %4, %5")
                                      .arg(c.name)
                                      .arg(right - left)
                                      .arg(bottom - top)
                                      .arg(left)
                                      .arg(top);
            QVERIFY2((right - left < c.width * 1440 - 1) == c.sides, qPrintable(drawn));
            QVERIFY2((bottom - top < c.height * 1440 - 1) == c.foot, qPrintable(drawn));
            if (c.foot)
                QVERIFY2(std::abs(top - (BoreDataFoot(bore, area) + 260)) < 1, qPrintable(drawn));
        }
    }

    // On paper: the lines where they belong, and the lobe spline at full size: its measured
    // width and height match the outline's at 1440 twips an inch within a pixel at 150 dpi.
    void theBoreSheetOnPaper() {
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        PageArea area;
        auto job = pdfJob(QStringLiteral("bore.pdf"), &area);
        QVERIFY(job);
        BoreData bore = LobeBore();
        PinholeSet pinholes[5]{};
        KeywaySet keyways[4]{};
        EntityList imported = NewEntityList();
        const EntityList list = BoreSheetList(bore, pinholes, keyways, imported);
        ViewExtents e;
        GetEntityExtents(list, e);
        QVERIFY2(std::abs((e.MaxX - e.MinX) - 2.5) < 0.05, qPrintable(QString::number(e.MaxX - e.MinX)));
        PrintBoreData(*job, bore);
        PrintBoreDrawing(*job, list);
        const QString file = finish(std::move(job), QStringLiteral("bore.pdf"));
        const PdfText pdf = ReadPdf(file);
        QCOMPARE(pdf.pages.size(), 1);
        const auto at = [&](const std::optional<PdfWord>& w, double x, double y) {
            return w && std::abs(w->xMin - (area.left + x) / 20) < 3 &&
                   std::abs(w->yMin - (area.top + y) / 20) < 4;
        };
        QVERIFY(at(pdf.find(QStringLiteral("Bore:")), 1200, 558));
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Number"))), QStringLiteral("Number of Lobes: 12"));
        QVERIFY(at(pdf.find(QStringLiteral("Number")), 1200, 870 + 4 * 260));
        constexpr int dpi = 150;
        const QImage page = RenderPage(file, 1, dpi);
        const auto px = [&](double twips) { return twips / 1440 * dpi; };
        // The drawing alone: below the data lines.
        const int top = int(px(area.top + 3000));
        const QRect found = DarkBox(page.copy(0, top, page.width(), page.height() - top)).translated(0, top);
        QVERIFY(found.isValid());
        const double width = (e.MaxX - e.MinX) * dpi, height = (e.MaxY - e.MinY) * dpi;
        QVERIFY2(std::abs(found.width() - width) <= 1.5 && std::abs(found.height() - height) <= 1.5,
                 qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                                .arg(found.width())
                                .arg(found.height())
                                .arg(width)
                                .arg(height)));
        // Centred 4.125 and 6.25 inches into the printable area.
        QVERIFY(std::abs(found.center().x() - px(area.left + 4.125 * 1440)) <= 2);
        QVERIFY(std::abs(found.center().y() - px(area.top + 6.25 * 1440)) <= 2);
    }

    // The canvas: the right band's centre (1 inch inside the largest x) across the canvas's
    // middle, the saw's centre line halfway down; a second picture starts from a clear canvas.
    void theToothShapeCanvas() {
        FakePlatform fakes;
        EntityList list = NewEntityList();
        AddEntity(list, MakeLine(7.5, 0, 8, 0));
        QImage canvas = NewToothShapeCanvas();
        QCOMPARE(canvas.size(), QSize(6 * kToothShapeCanvasDpi, 12 * kToothShapeCanvasDpi));
        DrawToothShapePicture(canvas, list);
        QVERIFY(std::abs(ShapePrintOriginX - (3 - 7 * 1.334)) < 1e-9);
        QCOMPARE(ShapePrintOriginY, 6.0);
        // x = 7.5 .. 8 lands 0.667 .. 1.334 canvas inches right of the middle.
        const QRect drawn = DarkBox(canvas);
        QVERIFY(std::abs(drawn.left() - (3 + 0.5 * 1.334) * kToothShapeCanvasDpi) <= 2);
        QVERIFY(std::abs(drawn.right() - (3 + 1.334) * kToothShapeCanvasDpi) <= 2);
        QVERIFY(std::abs(drawn.center().y() - 6 * kToothShapeCanvasDpi) <= 2);
        Settings().PrintScale = 1.5;
        EntityList other = NewEntityList();
        AddEntity(other, MakeCircle(0, 0, 0.25));
        DrawToothShapePicture(canvas, other);
        QCOMPARE(DarkBox(canvas), DarkBox([&] {
                     QImage fresh = NewToothShapeCanvas();
                     DrawToothShapePicture(fresh, other);
                     return fresh;
                 }()));
        // At 1.5 the canvas scale is 2.001: the circle is 1.0005 canvas inches across.
        QVERIFY(std::abs(DarkBox(canvas).width() - 2 * 0.25 * 2.001 * kToothShapeCanvasDpi) <= 3);
    }

    // On paper: the picture covers x 3000 to 9480 and y 1300 to 14260, and the saw's rightmost
    // tooth tip stands where the print scale puts it.
    void theToothShapeOnPaper() {
        FakePlatform fakes;
        SawData saw = ToothOnlySaw();
        EntityList list = WholeSawList(saw);
        QImage canvas = NewToothShapeCanvas();
        DrawToothShapePicture(canvas, list);
        {
            auto job = fakes.printer.beginJob({});
            PrintToothShapePicture(*job, canvas);
            const auto images = fakes.printer.lastJob().callsOf(PrintCall::Kind::Image);
            QCOMPARE(images.size(), std::size_t(1));
            QCOMPARE(images[0].values, (std::vector<double>{3000, 1300, 6480, 12960}));
        }
        PageArea area;
        auto job = pdfJob(QStringLiteral("tooth.pdf"), &area);
        PrintToothShapePicture(*job, canvas);
        const QString file = finish(std::move(job), QStringLiteral("tooth.pdf"));
        QVERIFY(ReadPdf(file).words.isEmpty());
        constexpr int dpi = 100;
        const QImage page = RenderPage(file, 1, dpi);
        const auto px = [&](double twips) { return twips / 1440 * dpi; };
        const QRect drawn = DarkBox(page);
        QVERIFY(drawn.isValid());
        QVERIFY(drawn.left() >= px(area.left + 3000) - 1 && drawn.right() <= px(area.left + 9480) + 1);
        QVERIFY(drawn.top() >= px(area.top + 1300) - 1 && drawn.bottom() <= px(area.top + 14260) + 1);
        // The rightmost point of the saw: 1 inch of saw right of the picture's middle, on
        // the middle line, at 1.0005 of the print scale.
        ViewExtents e;
        GetEntityExtents(list, e);
        const double tipX = area.left + 3000 + 0.75 * 1440 * (3 + 1.334 * 1);
        QVERIFY(std::abs(drawn.right() - px(tipX)) <= 2);
        const double middle = area.top + 1300 + 0.75 * 1440 * 6;
        QVERIFY(DarkBox(page.copy(int(px(tipX)) - 8, int(px(middle)) - 40, 10, 80)).isValid());
    }

    // Print Tooth Shape draws the expansion slots of a saw whose slot section is on, and none of
    // a saw that keeps slot data with its slot section off: its page is that of the same saw
    // without slot data.
    void theToothShapeDrawsSlotsOnlyWhenTheSawHasThem() {
        FakePlatform fakes;
        SawData slotted = FullShopSaw();
        slotted.SlotSet[0].StartAngle = 90; // a slot at the right-hand edge the picture shows
        SawData off = slotted;
        off.HasSlots = kOff;
        SawData none = off;
        none.SlotSet = {};
        const auto page = [&](const SawData& saw, const QString& name) {
            auto job = pdfJob(name);
            if (!job || !PrintToothShapeJob(*job, saw))
                return QImage();
            return RenderPage(finish(std::move(job), name), 1, 72);
        };
        const QImage withSlots = page(slotted, QStringLiteral("tooth-slots.pdf"));
        const QImage slotsOff = page(off, QStringLiteral("tooth-slots-off.pdf"));
        const QImage noSlots = page(none, QStringLiteral("tooth-no-slots.pdf"));
        QVERIFY(!withSlots.isNull() && !slotsOff.isNull() && !noSlots.isNull());
        QVERIFY(withSlots != noSlots);
        QVERIFY(slotsOff == noSlots);
    }

    // The estimates sheet of the worked example on a recording job: every text where the sheet
    // puts it, in its size and weight.
    void thePowerSheetOfTheWorkedExample() {
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        PowerTable rows;
        QVERIFY(BuildPowerTable(PowerExampleSaw(), rows, 10));
        auto job = fakes.printer.beginJob({});
        PrintPowerEstimates(*job, rows, 10);
        PrintPowerHeader(*job, QStringLiteral("ripper.saw"), QDate(2026, 3, 7));
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        const auto text = [&r](double x, double y) -> std::optional<PrintCall> {
            for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
                if (std::abs(c.values[0] - x) < 1e-6 && std::abs(c.values[1] - y) < 1e-6)
                    return c;
            return std::nullopt;
        };
        const auto title = text(1200, 1800);
        QVERIFY(title);
        QCOMPARE(title->text, QStringLiteral("Power estimates based on increasing feedrate by 10 percent"));
        QCOMPARE(title->fontSize, 14.0);
        QCOMPARE(title->fontName, kPrintFontName);
        QCOMPARE(text(1200, 2790)->text, QStringLiteral("Current Power Requirements"));
        QVERIFY(text(1200, 2790)->bold);
        QCOMPARE(text(1200, 3090)->text, QStringLiteral("Diameter:"));
        QVERIFY(!text(1200, 3090)->bold);
        QCOMPARE(text(3950, 3090)->text, QStringLiteral(" 24"));
        QCOMPARE(text(1200, 7680)->text, QStringLiteral("Power Estimate # 1"));
        QCOMPARE(text(6250, 2790)->text, QStringLiteral("Power Estimate # 2"));
        QVERIFY(text(6250, 2790)->bold);
        QCOMPARE(text(6250, 4290)->text, QStringLiteral("RPM's:"));
        QCOMPARE(text(9000, 4290)->text, QStringLiteral(" 3961   *"));
        QCOMPARE(text(6250, 7680)->text, QStringLiteral("Power Estimate # 3"));
        QCOMPARE(text(1200, 12480)->text,
                 QStringLiteral("Note: Changes have an asterisk * displayed beside the value."));
        QVERIFY(!text(1200, 12480)->bold);
        QCOMPARE(text(5000, 600)->text, QStringLiteral("ripper.saw"));
        QCOMPARE(text(9500, 975)->text, QStringLiteral("Mar, 7/26"));
        QCOMPARE(text(9500, 975)->fontSize, 14.0);
        // The four sets' thirteen lines each, the last at y 11580; nothing lower than the note.
        for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
            QVERIFY(c.values[1] <= 12480);
        QCOMPARE(r.callsOf(PrintCall::Kind::Text).size(), std::size_t(1 + 4 * (1 + 13 * 2) + 1 + 2));
        QCOMPARE(text(1200, 6690)->text, QStringLiteral("Horsepower:"));
        QCOMPARE(text(6250, 11580)->text, QStringLiteral("Horsepower:"));
        QCOMPARE(r.pages, 1);
    }

    // A value too long for its column goes on on the next line of the column and the lines
    // after it move down one; a column that reaches the foot of the page goes on at the top of
    // the same column of a new page, each page with its header, no text below the foot.
    void longPowerValuesGoOnBelow() {
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        SawData saw = PowerExampleSaw();
        saw.General.WoodType = "Douglas Fir (Coast) kiln-dried";
        PowerTable rows;
        QVERIFY(BuildPowerTable(saw, rows, 10));
        {
            auto job = fakes.printer.beginJob({});
            PrintPowerEstimates(*job, rows, 10);
            const FakePrintJobRecord& r = fakes.printer.lastJob();
            const auto wood = r.findText(QStringLiteral("Type of Wood:"));
            QVERIFY(wood);
            QCOMPARE(wood->values, (std::vector<double>{1200, 10.3 * 300 + 8 * 300}));
            std::vector<QString> column;
            for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
                if (c.values[0] == 3950 &&
                    (c.values[1] == wood->values[1] || c.values[1] == wood->values[1] + 300))
                    column.push_back(c.text);
            QCOMPARE(column, (std::vector<QString>{QStringLiteral(" Douglas Fir (Coast)"),
                                                   QStringLiteral(" kiln-dried")}));
            QCOMPARE(r.findText(QStringLiteral("Bite:"))->values,
                     (std::vector<double>{1200, wood->values[1] + 600}));
            QCOMPARE(
                r.findText(QStringLiteral("Note: Changes have an asterisk * displayed beside the value."))
                    ->values[1],
                12480 + 2 * 300.0);
            QCOMPARE(r.pages, 1);
        }
        // Areas and horsepower no window could give, in every set.
        for (PowerRow& row : rows) {
            row.HorsePower = 1e250;
            row.Bite = 1e250;
        }
        auto job = fakes.printer.beginJob({});
        PrintPowerEstimates(*job, rows, 10, [&job] {
            PrintPowerHeader(*job, QStringLiteral("ripper.saw"), QDate(2026, 3, 7));
        });
        PrintPowerHeader(*job, QStringLiteral("ripper.saw"), QDate(2026, 3, 7));
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QVERIFY(r.pages > 1);
        for (int page = 1; page <= r.pages; ++page) {
            int titles = 0;
            for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
                titles += c.page == page && c.text == QStringLiteral("ripper.saw") ? 1 : 0;
            QCOMPARE(titles, 1);
        }
        std::map<std::tuple<int, double, double>, int> places;
        for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text)) {
            QVERIFY2(c.values[1] + 266 <= 15120, qPrintable(c.text));
            const auto place = std::make_tuple(c.page, c.values[0], c.values[1]);
            QVERIFY2(++places[place] == 1, qPrintable(c.text));
        }
    }

    // A wood name that goes on on a second line in one column and not in the other (on
    // Letter, the right column is the wider) moves the lines after it down in both, so that
    // every line of the left column stays in line with the same line of the right.
    void thePowerColumnsStayInLineWhenAValueWraps() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        SawData saw = PowerExampleSaw();
        saw.General.WoodType = "Douglas Fir (Rocky Mt)";
        PowerTable rows;
        QVERIFY(BuildPowerTable(saw, rows, 10));
        PageArea area;
        auto job = pdfJob(QStringLiteral("power-letter.pdf"), &area);
        QVERIFY(job);
        PrintPowerEstimates(*job, rows, 10);
        const QString file = finish(std::move(job), QStringLiteral("power-letter.pdf"));
        QLocale::setDefault(QLocale::c());
        const PdfText pdf = ReadPdf(file);
        QCOMPARE(pdf.pages.size(), 1);
        // The lines of each column: where its labels stand.
        const auto labelLines = [&](double x) {
            QList<double> ys;
            for (const PdfWord& w : pdf.words)
                if (std::abs(w.xMin - (area.left + x) / 20) < 1)
                    ys.append(std::round(w.yMin * 2) / 2);
            std::sort(ys.begin(), ys.end());
            ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
            return ys;
        };
        QList<double> left = labelLines(1200);
        // The title and the note have no partner on the right.
        left.removeAll(std::round(pdf.find(QStringLiteral("Power"))->yMin * 2) / 2);
        left.removeAll(std::round(pdf.find(QStringLiteral("Note:"))->yMin * 2) / 2);
        const QList<double> right = labelLines(6250);
        QCOMPARE(right.size(), 28); // two sets of a title and thirteen lines
        QCOMPARE(left, right);
        // The name wraps in the left column only.
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Type"))),
                 QStringLiteral("Type of Wood: Douglas Fir (Rocky Type of Wood: Douglas Fir (Rocky Mt)"));
    }

    void thePowerSheetOnPaper() {
        FakePlatform fakes;
        Settings().DisplayPlaces = 3;
        PowerTable rows;
        QVERIFY(BuildPowerTable(PowerExampleSaw(), rows, 5));
        PageArea area;
        auto job = pdfJob(QStringLiteral("power.pdf"), &area);
        PrintPowerEstimates(*job, rows, 5);
        PrintPowerHeader(*job, QStringLiteral("ripper.saw"), QDate(2026, 3, 7));
        const QString file = finish(std::move(job), QStringLiteral("power.pdf"));
        const PdfText pdf = ReadPdf(file);
        QCOMPARE(pdf.pages.size(), 1);
        const auto at = [&](const std::optional<PdfWord>& w, double x, double y) {
            return w && std::abs(w->xMin - (area.left + x) / 20) < 3 &&
                   std::abs(w->yMin - (area.top + y) / 20) < 4;
        };
        QCOMPARE(pdf.lineAt(pdf.find(QStringLiteral("Power"))),
                 QStringLiteral("Power estimates based on increasing feedrate by 5 percent"));
        QVERIFY(at(pdf.find(QStringLiteral("Power")), 1200, 1800));
        QVERIFY(at(pdf.find(QStringLiteral("Current")), 1200, 2790));
        QVERIFY(at(pdf.find(QStringLiteral("Note:")), 1200, 12480));
        QVERIFY(at(pdf.find(QStringLiteral("ripper.saw")), 5000, 600));
        QVERIFY(at(pdf.find(QStringLiteral("Mar,")), 9500, 975));
        QVERIFY(pdf.lineAt(pdf.find(QStringLiteral("Diameter:")))
                    .startsWith(QStringLiteral("Diameter: 24 Diameter:")));
        QVERIFY(pdf.lineAt(pdf.find(QStringLiteral("RPM's:"))).endsWith(QStringLiteral("RPM's: 3781 *")));
        // The right column's values stand clear of its labels, the asterisks after them.
        for (const PdfWord& w : pdf.words)
            QVERIFY(w.xMax <= pdf.pages[0].width() && w.yMax <= pdf.pages[0].height());
    }
};

VANTREL_QTEST_MAIN(EditorSheetsTest)
#include "EditorSheets_qtest.moc"
