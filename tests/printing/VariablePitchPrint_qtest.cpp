// The variable-pitch section on landscape pages: how many pages and where each piece lands for
// the print scales, every entity of the section on some page's window, the join marks, the
// question about several pages, and the printed pages read back from PDF.
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "SectionJoins.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "geometry/TeethEntities.h"
#include "geometry/Trig.h"
#include "printing/VariablePitchPrint.h"
#include "qtplatform/QtPrinter.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Letter turned to landscape with quarter-inch margins: 10.5 x 8 inches printable.
constexpr PageArea kLandscape{15840, 12240, 360, 360, 15120, 11520};

// A row of `n` teeth-like pieces from x = right down to the left, one inch each: a line down
// the face, an arc for the gullet and a back line, in list order from right to left. A join
// crosses it cleanly where two teeth meet and at the foot of a gullet.
EntityList Section(int n, double right = 0) {
    EntityList list = NewEntityList();
    for (int i = 0; i < n; ++i) {
        const double x = right - i;
        AddEntity(list, MakeLine(x, 0, x - 0.3, -0.5));
        AddEntity(list, MakeArc(x - 0.5, -0.5, 0.2, 180, 360));
        AddEntity(list, MakeLine(x - 0.7, -0.5, x - 1, 0));
    }
    return list;
}

// A variable-pitch saw: 30 inches, 40 teeth, segments of five teeth spanning 45 degrees.
SawData PitchVariableSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 30;
    s.NumTeeth = 40;
    s.HookAngle = 18;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.375;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 5;
    s.General.SegmentAngle = {8, 9, 10, 8.5, 9.5, 0, 0};
    return s;
}

// The x range of an entity in drawing inches.
void XRange(const DrawEntity& e, double& lo, double& hi) {
    if (KindOf(e) == EntityKind::Line) {
        lo = std::min(e.X1, e.X4);
        hi = std::max(e.X1, e.X4);
        return;
    }
    EntityList one = NewEntityList();
    AddEntity(one, e);
    ViewExtents x;
    GetEntityExtents(one, x);
    lo = x.MinX;
    hi = x.MaxX;
}

// Whether the segment from a to b passes through the box.
bool Crosses(QPointF a, QPointF b, const QRectF& box) {
    for (int i = 0; i <= 400; ++i)
        if (box.contains(a + (b - a) * (i / 400.0)))
            return true;
    return false;
}

} // namespace

class VariablePitchPrintTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
    }
    void init() { Settings() = AppSettings{}; }

    // Pages and pieces by the section's length at the print scale against the printable width
    // less an inch (9.5 inches here); a piece of several keeps another inch (8.5 inches).
    void pagesAndPiecesByPrintScale_data() {
        QTest::addColumn<int>("teeth");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("pieceInches");
        QTest::newRow("9.5 in at 1: fits exactly") << 9 << 1.0 << 1 << 9.5; // and half an inch more
        QTest::newRow("12 in at 0.5: 6 in, one page") << 12 << 0.5 << 1 << 6.0;
        QTest::newRow("12 in at 1: two pages") << 12 << 1.0 << 2 << 6.0;
        QTest::newRow("12 in at 1.5: 18 in, three pages") << 12 << 1.5 << 3 << 6.0;
        QTest::newRow("17 in at 1: exactly two pieces of 8.5") << 17 << 1.0 << 2 << 8.5;
        QTest::newRow("18 in at 1: three pages") << 18 << 1.0 << 3 << 6.0;
        QTest::newRow("40 in at 1: five pages, never more than 8.5 in") << 40 << 1.0 << 5 << 8.0;
        QTest::newRow("40 in at 1.5: 60 in, eight pages") << 40 << 1.5 << 8 << 7.5;
    }
    void pagesAndPiecesByPrintScale() {
        QFETCH(int, teeth);
        QFETCH(double, scale);
        QFETCH(int, pages);
        QFETCH(double, pieceInches);
        EntityList list = Section(teeth, 3);
        if (QByteArray(QTest::currentDataTag()).startsWith("9.5"))
            AddEntity(list, MakeLine(3 - teeth, 0, 3 - teeth - 0.5, 0)); // 9.5 inches in all
        const SectionLayout l = LayOutSection(list, scale, kLandscape);
        QCOMPARE(l.pages, pages);
        QCOMPARE(l.scale, scale * 1440);
        const SectionPiece& first = l.pieces.front();
        const double piece = first.right - first.left;
        // The extents are cut to six decimals, a thousandth of a twip or so.
        QVERIFY(std::abs(piece - pieceInches * 1440) < 0.01);
        // The piece centred in the usable width with a quarter inch more on the right, and
        // one page's right end inside the clip line.
        const double centred = (15120 - 1440 - piece + 720) / 2;
        QVERIFY(std::abs(first.left - (pages == 1 ? std::min(centred, 15120 - 1440 - piece) : centred)) <
                1e-6);
        QVERIFY(std::abs(first.right - (first.left + piece)) < 1e-6);
        QCOMPARE(l.clip, 15120.0 - 1440);
        QVERIFY(first.right <= l.clip + 1e-6);
        // Every piece starts on the paper, with room for the match note left of it.
        QVERIFY(first.left >= (pages > 1 ? 1080 : 0) - 0.01);
        // The section's right end on the right join of page 1.
        QVERIFY(std::abs(first.originX + 3 * l.scale - first.right) < 0.01);
        // The section's height (0.7 inch, the gullet arcs reach lowest) centred in the band 0.25 to
        // 7.75 inches down.
        const double top = first.originY; // y = 0 is the section's top
        QVERIFY(std::abs(top - (0.25 * l.markUnit + (7.5 * l.markUnit - 0.7 * l.scale) / 2)) < 0.01);
        QVERIFY(7.75 * l.markUnit <= kLandscape.height);
        // The pages: each origin one piece right of the one before; page 1 begins with the
        // list's first entity, the last page ends with its last, and every entity is drawn.
        EntityList ends = list;
        SetArcEndPoints(ends);
        const std::vector<SectionPage> p = SectionPages(ends, l);
        QCOMPARE(int(p.size()), pages);
        QCOMPARE(p.front().entities.front(), 0);
        QCOMPARE(p.back().entities.back(), EntityCount(list) - 1);
        std::vector<bool> drawn(std::size_t(EntityCount(list)), false);
        for (std::size_t k = 0; k < p.size(); ++k) {
            for (const int i : p[k].entities)
                drawn[std::size_t(i)] = true;
            if (k > 0)
                QVERIFY(std::abs(p[k].originX - p[k - 1].originX - piece) < 0.01);
        }
        QVERIFY(std::all_of(drawn.begin(), drawn.end(), [](bool d) { return d; }));
    }

    // However the section is cut, every entity lies wholly within the windows (left to right
    // join) of the pages that draw it, so the trimmed pages put together show all of it.
    void everyEntityAppearsInSomePagesWindow() {
        FakePlatform fakes;
        for (const double scale : {0.5, 1.0, 1.5}) {
            Settings().PrintScale = scale;
            SawData saw = PitchVariableSaw();
            EntityList teeth = NewEntityList();
            GenerateToothWindow(saw, teeth);
            QVERIFY(EntityCount(teeth) > 10);
            for (const EntityList& source : {teeth, Section(40, 2)}) {
                EntityList list = source;
                SetArcEndPoints(list);
                const SectionLayout l = LayOutSection(list, scale, kLandscape);
                const std::vector<SectionPage> pages = SectionPages(list, l);
                for (int i = 0; i < EntityCount(list); ++i) {
                    const DrawEntity& e = list[static_cast<std::size_t>(i)];
                    if (!IsDrawn(e))
                        continue;
                    double lo = 0, hi = 0;
                    XRange(e, lo, hi);
                    // The parts of [lo, hi] that page windows show, gathered left to right.
                    std::vector<std::pair<double, double>> shown;
                    for (const SectionPage& p : pages)
                        if (std::find(p.entities.begin(), p.entities.end(), i) != p.entities.end()) {
                            const double a = std::max(lo, (p.left - p.originX) / l.scale);
                            const double b = std::min(hi, (p.right - p.originX) / l.scale);
                            if (b >= a)
                                shown.emplace_back(a, b);
                        }
                    std::sort(shown.begin(), shown.end());
                    double reached = lo;
                    for (const auto& [a, b] : shown)
                        if (a <= reached + 1e-4)
                            reached = std::max(reached, b);
                    QVERIFY2(reached >= hi - 1e-4,
                             qPrintable(QStringLiteral("scale %1, entity %2 of %3 shown to %4 of %5..%6")
                                            .arg(scale)
                                            .arg(i)
                                            .arg(EntityCount(list))
                                            .arg(reached)
                                            .arg(lo)
                                            .arg(hi)));
                }
            }
        }
        QVERIFY(fakes.messages.shown.empty());
    }

    void arcEndPointsAreWrittenIntoTheArcs() {
        EntityList list = NewEntityList();
        AddEntity(list, MakeArc(1, 2, 0.5, 90, 180));
        AddEntity(list, MakeLine(5, 6, 7, 8));
        AddEntity(list, MakeArc(0, 0, 2, -90, 0));
        SetArcEndPoints(list);
        QCOMPARE(list[0].X1, 1.0);
        QCOMPARE(list[0].Y1, 2.5);
        QCOMPARE(list[0].X4, 0.5);
        QCOMPARE(list[0].Y4, 2.0);
        QCOMPARE(list[1].X1, 5.0); // lines keep their points
        QCOMPARE(list[1].Y4, 8.0);
        QCOMPARE(list[2].X1, 0.0);
        QCOMPARE(list[2].Y1, RoundDecimals(-2, 5)); // the program's rounding cuts toward zero
        QCOMPARE(list[2].X4, 2.0);
    }

    // Two pages: the question first, then the join marks at the left join of page 1 (the match
    // note, a dotted line, " 1" and an arrowhead opening right) and at the right join of page 2
    // (the same without the note, the arrowhead opening left).
    void joinMarksOnBothPages() {
        FakePlatform fakes;
        fakes.messages.answers.push_back(MsgAnswer::Yes);
        PrintJobSetup setup;
        setup.orientation = PageOrientation::Landscape;
        auto job = fakes.printer.beginJob(setup);
        const EntityList list = Section(12, 3);
        QCOMPARE(PrintVariablePitch(*job, list), SectionPrint::Printed);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        const ShownMessage& asked = fakes.messages.shown.front();
        QCOMPARE(asked.title, QStringLiteral("Variable Pitch Printout."));
        QCOMPARE(asked.text,
                 QStringLiteral("To print one complete section of\r\nvariable pitch teeth requires 2 "
                                "pages.\r\nDo you wish to continue!"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QCOMPARE(r.pages, 2);
        const SectionLayout l = LayOutSection(list, 1,
                                              r.setup.orientation == PageOrientation::Landscape
                                                  ? PageArea{15840, 12240, 360, 360, 15120, 11520}
                                                  : PageArea{});
        const SectionPiece& first = l.pieces.front();
        const auto images = r.callsOf(PrintCall::Kind::Image);
        QCOMPARE(images.size(), std::size_t(1));
        QCOMPARE(images[0].page, 1);
        QCOMPARE(images[0].values, (std::vector<double>{first.left - 985, 3000, 442.5, 5902.5}));
        std::vector<PrintCall> dotted, numbers;
        for (const PrintCall& c : r.calls) {
            if (c.kind == PrintCall::Kind::Line && c.lineStyle == PrintLineStyle::Dotted)
                dotted.push_back(c);
            if (c.kind == PrintCall::Kind::Text)
                numbers.push_back(c);
        }
        QCOMPARE(dotted.size(), std::size_t(2));
        QCOMPARE(dotted[0].page, 1);
        QCOMPARE(dotted[0].values, (std::vector<double>{first.left, 0, first.left, 11520}));
        QCOMPARE(dotted[1].page, 2);
        QCOMPARE(dotted[1].values, (std::vector<double>{first.right, 0, first.right, 11520}));
        QCOMPARE(numbers.size(), std::size_t(2));
        QCOMPARE(numbers[0].text, QStringLiteral(" 1"));
        QCOMPARE(numbers[0].page, 1);
        QCOMPARE(numbers[0].values, (std::vector<double>{first.left + 0.05 * 1440, 7.5 * 1440}));
        QCOMPARE(numbers[1].text, QStringLiteral(" 1"));
        QCOMPARE(numbers[1].page, 2);
        QCOMPARE(numbers[1].values, (std::vector<double>{first.right - 0.35 * 1440, 7.5 * 1440}));
        // The arrowheads: two solid lines from the join at 7.6 inches down, 1/8 inch long.
        const auto arrowLines = [&](int page, double x) {
            int n = 0;
            for (const PrintCall& c : r.callsOf(PrintCall::Kind::Line))
                if (c.page == page && c.lineStyle == PrintLineStyle::Solid && c.values[0] == x &&
                    c.values[1] == 7.6 * 1440)
                    ++n;
            return n;
        };
        QCOMPARE(arrowLines(1, first.left), 2);
        QCOMPARE(arrowLines(2, first.right), 2);
        // No line of the section is drawn right of the clip line.
        for (const PrintCall& c : r.callsOf(PrintCall::Kind::Line))
            QVERIFY(c.values[0] <= l.clip + 1e-6 && c.values[2] <= l.clip + 1e-6);
    }

    void aSectionThatFitsAsksNothingAndHasNoMarks() {
        FakePlatform fakes;
        PrintJobSetup setup;
        setup.orientation = PageOrientation::Landscape;
        auto job = fakes.printer.beginJob(setup);
        QCOMPARE(PrintVariablePitch(*job, Section(9, 3)), SectionPrint::Printed);
        QVERIFY(fakes.messages.shown.empty());
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QCOMPARE(r.pages, 1);
        QVERIFY(r.callsOf(PrintCall::Kind::Image).empty());
        QVERIFY(r.callsOf(PrintCall::Kind::Text).empty());
        QCOMPARE(r.callsOf(PrintCall::Kind::Line).size(), std::size_t(18));
        QCOMPARE(r.callsOf(PrintCall::Kind::Arc).size(), std::size_t(9));
    }

    void decliningThePagesOrAnEmptySectionDrawsNothing() {
        FakePlatform fakes;
        fakes.messages.answers.push_back(MsgAnswer::No);
        PrintJobSetup setup;
        setup.orientation = PageOrientation::Landscape;
        auto job = fakes.printer.beginJob(setup);
        const EntityList list = Section(30, 3);
        const EntityList before = list;
        QCOMPARE(PrintVariablePitch(*job, list), SectionPrint::Declined);
        QVERIFY(fakes.messages.lastText().contains(QStringLiteral("requires 4 pages.")));
        QVERIFY(fakes.printer.lastJob().calls.empty());
        QCOMPARE(list, before);
        // Circles, solids and texts are never printed: a list of only those is empty.
        EntityList others = NewEntityList();
        AddEntity(others, MakeCircle(0, 0, 1));
        DrawEntity text;
        text.Kind = kKindText;
        AddEntity(others, text);
        QCOMPARE(PrintVariablePitch(*job, others), SectionPrint::Empty);
        QCOMPARE(PrintVariablePitch(*job, NewEntityList()), SectionPrint::Empty);
        QVERIFY(fakes.printer.lastJob().calls.empty());
    }

    // A section as high as or higher than the marks' band: in one band on the paper when it
    // fits the printable height at the print scale, else in pieces each placed up or down to
    // stand whole on its page; the question is the same either way, and what is drawn stays on
    // the printable area. The 48 in segment is taller than the paper at 1.5 on Letter and on A4.
    void aSectionTallerThanThePaperPrintsInPiecesPlacedOnTheirPages() {
        const PageArea a4{16837.8, 11905.5, 360, 360, 16117.8, 11185.5};
        for (const PageArea& area : {kLandscape, a4})
            for (const double scale : {1.0, 1.25, 1.5}) {
                const QString name = QStringLiteral("%1 wide at %2").arg(area.width).arg(scale);
                FakePlatform fakes;
                fakes.printer.portrait = {area.paperHeight, area.paperWidth, area.top,
                                          area.left,        area.height,     area.width};
                Settings().PrintScale = scale;
                SawData saw = CoarseVariableSaw();
                EntityList list = NewEntityList();
                GenerateToothWindow(saw, list);
                ViewExtents e;
                GetEntityExtents(list, e);
                const double s = scale * 1440;
                const bool taller = (e.MaxY - e.MinY) * s > area.height;
                QCOMPARE(taller, scale == 1.5);
                const SectionLayout l = LayOutSection(list, scale, area);
                QCOMPARE(l.taller, taller);
                QVERIFY(l.whole);
                // Each piece's outline on its page, clear of the top and the foot.
                EntityList ends = list;
                SetArcEndPoints(ends);
                for (const SectionPage& page : SectionPages(ends, l)) {
                    ViewExtents piece;
                    EntityList between = NewEntityList();
                    for (const int i : page.entities)
                        AddEntity(between, ends[std::size_t(i)]);
                    GetEntityExtents(between, piece);
                    if (!taller) {
                        QVERIFY2(page.originY - s * piece.MaxY >= -1e-6, qPrintable(name));
                        QVERIFY2(page.originY - s * piece.MinY <= area.height + 1e-6, qPrintable(name));
                    }
                    QVERIFY2(page.right - page.left <= area.width - 2 * 1440 + 0.01, qPrintable(name));
                }
                // Declined: the question is the one for several pages, nothing is drawn.
                PrintJobSetup setup;
                setup.orientation = PageOrientation::Landscape;
                fakes.messages.answers = {MsgAnswer::No};
                auto declined = fakes.printer.beginJob(setup);
                QCOMPARE(PrintVariablePitch(*declined, list), SectionPrint::Declined);
                QCOMPARE(
                    fakes.messages.lastText(),
                    QStringLiteral("To print one complete section of\r\nvariable pitch teeth requires ") +
                        QString::number(l.pages) + QStringLiteral(" pages.\r\nDo you wish to continue!"));
                QVERIFY(fakes.printer.lastJob().calls.empty());
                // Printed: every line on the printable area.
                fakes.messages.answers = {MsgAnswer::Yes};
                auto printed = fakes.printer.beginJob(setup);
                QCOMPARE(PrintVariablePitch(*printed, list), SectionPrint::Printed);
                for (const PrintCall& c : fakes.printer.lastJob().callsOf(PrintCall::Kind::Line))
                    for (const double y : {c.values[1], c.values[3]})
                        QVERIFY2(y >= -1e-6 && y <= area.height + 1e-6, qPrintable(name));
                for (const PrintCall& c : fakes.printer.lastJob().callsOf(PrintCall::Kind::Arc)) {
                    double sweep = std::fmod(c.values[4] - c.values[3], 2 * 3.14159265358979);
                    if (sweep <= 0)
                        sweep += 2 * 3.14159265358979;
                    for (int i = 0; i <= 20; ++i) {
                        const double a = c.values[3] + sweep * i / 20;
                        const double y = c.values[1] - c.values[2] * std::sin(a);
                        const double x = c.values[0] + c.values[2] * std::cos(a);
                        QVERIFY2(y >= -0.5 && y <= area.height + 0.5 && x >= -0.5, qPrintable(name));
                    }
                }
            }
    }

    // A rise of the outline taller than the paper holds (a face nine inches high, the paper
    // eight): the question says, before anything is printed, that the section cannot be printed
    // whole at this scale and names the largest print scale at which it can, a little below 8/9
    // for the join marks; the user may still go on.
    void aRiseTallerThanThePaperIsToldWithTheScaleThatPrintsItWhole() {
        EntityList list = Section(6, 3);
        AddEntity(list, MakeLine(-3, 0, -3, 9));
        AddEntity(list, MakeLine(-3, 9, -4, 9));
        AddEntity(list, MakeLine(-4, 9, -4, 0));
        AddEntity(list, MakeLine(-4, 0, -8, 0));
        const SectionLayout l = LayOutSection(list, 1, kLandscape);
        QVERIFY(l.taller);
        QVERIFY(!l.whole);
        QVERIFY2(l.wholeScale > 0.8 && l.wholeScale < 8.0 / 9, qPrintable(QString::number(l.wholeScale)));
        QCOMPARE(l.wholeScale, std::round(l.wholeScale * 100) / 100);
        QVERIFY(LayOutSection(list, l.wholeScale, kLandscape).whole);
        // No larger scale below the one asked lays it out whole.
        for (int k = static_cast<int>(std::lround(l.wholeScale * 100)) + 1; k < 100; ++k)
            QVERIFY2(!SectionLaysOutWhole(list, k / 100.0, kLandscape), qPrintable(QString::number(k)));
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            FakePlatform fakes;
            fakes.messages.answers = {answer};
            PrintJobSetup setup;
            setup.orientation = PageOrientation::Landscape;
            auto job = fakes.printer.beginJob(setup);
            QCOMPARE(PrintVariablePitch(*job, list),
                     answer == MsgAnswer::Yes ? SectionPrint::Printed : SectionPrint::Declined);
            QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(
                fakes.messages.lastText(),
                QStringLiteral("To print one complete section of\r\nvariable pitch teeth requires %1 "
                               "pages.\r\nThe section cannot be printed whole on this paper at this print "
                               "scale. The largest print scale at which it can is %2.\r\nDo you wish "
                               "to continue!")
                    .arg(l.pages)
                    .arg(l.wholeScale));
            if (answer == MsgAnswer::Yes)
                QCOMPARE(fakes.printer.lastJob().pages, l.pages);
            else
                QVERIFY(fakes.printer.lastJob().calls.empty());
        }
    }

    // The deep 48 in segment, taller than A4 and A5 at 1.5 and every paper at 2, on pages that
    // hold it in pieces: trimmed and laid together they make the whole section (SectionJoins.h).
    void thePiecesOfATallSectionMeetAtTheirJoins() {
        int taller = 0;
        QStringList faults;
        for (const PaperSize& paper : kPaperSizes)
            for (const double scale : {1.5, 2.0}) {
                PageArea area = paper.portrait;
                std::swap(area.width, area.height);
                EntityList list = NewEntityList();
                SawData saw = DeepVariableSaw();
                GenerateToothWindow(saw, list);
                taller += LayOutSection(list, scale, area).taller ? 1 : 0;
                faults << PrintAndCheckSection({"48 in deep", DeepVariableSaw()}, paper, scale).faults;
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(taller >= 6);
    }

    // At every print scale the arrowheads of a join stay clear of its numbers: the marks of the
    // digits, where the page read back puts them, meet neither line of either arrowhead.
    void theArrowheadsStayClearOfTheirNumbers() {
        for (const double scale : {0.5, 1.0, 1.5}) {
            FakePlatform fakes; // the question about the pages answered Yes
            Settings().PrintScale = scale;
            QtPrinterService service;
            PrintJobSetup setup;
            setup.orientation = PageOrientation::Landscape;
            setup.pdfFile = dir_.filePath(QStringLiteral("arrows-%1.pdf").arg(scale));
            auto job = service.beginJob(setup);
            QVERIFY(job);
            const PageArea area = job->pageArea();
            const EntityList list = Section(int(std::ceil(16 / scale)));
            const SectionLayout l = LayOutSection(list, scale, area);
            QVERIFY(l.pages >= 2);
            const SectionPiece& first = l.pieces.front();
            QCOMPARE(PrintVariablePitch(*job, list), SectionPrint::Printed);
            QVERIFY(job->end());
            if (const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP"); !dump.isEmpty()) {
                const QString copy = dump + QLatin1Char('/') + QFileInfo(setup.pdfFile).fileName();
                QFile::remove(copy);
                QFile::copy(setup.pdfFile, copy);
            }
            const PdfText pdf = ReadPdf(setup.pdfFile);
            QCOMPARE(int(pdf.pages.size()), l.pages);
            // The digits' marks in the print font: from their top to the line's foot.
            QFont font(QStringLiteral("Times New Roman"));
            font.setPixelSize(1000);
            font.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetricsF metrics(font);
            const double ascent = metrics.ascent() / 1000 * 12; // points
            const double digitTop =
                -metrics.tightBoundingRect(QStringLiteral("0123456789")).top() / 1000 * 12;
            const double m = l.markUnit / 20, h = 0.125 * m; // points
            for (const PdfWord& w : pdf.words) {
                // A join number on its page: at the left join of page k, k; at the right one, k - 1.
                const bool left = w.text == QString::number(w.page) && w.page < l.pages;
                const bool right = w.text == QString::number(w.page - 1);
                if (!left && !right)
                    continue;
                const double x = (area.left + (left ? first.left : first.right)) / 20;
                const double y = (area.top + 7.6 * l.markUnit) / 20;
                const double opens = left ? 1 : -1;
                const double baseline = w.yMin + ascent;
                const QRectF marks(QPointF(w.xMin, baseline - digitTop), QPointF(w.xMax, baseline));
                const QString where =
                    QStringLiteral("scale %1, page %2, number %3: %4,%5 to %6,%7; arrow at %8,%9")
                        .arg(scale)
                        .arg(w.page)
                        .arg(w.text)
                        .arg(marks.left())
                        .arg(marks.top())
                        .arg(marks.right())
                        .arg(marks.bottom())
                        .arg(x)
                        .arg(y);
                for (const double side : {-1.0, 1.0})
                    QVERIFY2(!Crosses(QPointF(x, y), QPointF(x + opens * h, y + side * h), marks),
                             qPrintable(where));
                // Beside its join, at the arrowhead's height.
                QVERIFY2(std::abs((left ? w.xMin : w.xMax) - x) < 1.5 * m, qPrintable(where));
                QVERIFY2(marks.top() < y + h && marks.bottom() > y - h, qPrintable(where));
            }
        }
    }

    // The pages on paper: each piece between its joins, the numbers and the note readable.
    void thePrintedPagesReadBack() {
        FakePlatform fakes;
        fakes.messages.answers.push_back(MsgAnswer::Yes);
        QtPrinterService service;
        PrintJobSetup setup;
        setup.orientation = PageOrientation::Landscape;
        setup.pdfFile = dir_.filePath(QStringLiteral("segment.pdf"));
        auto job = service.beginJob(setup);
        QVERIFY(job);
        const PageArea area = job->pageArea();
        SawData saw = PitchVariableSaw();
        EntityList list = NewEntityList();
        GenerateToothWindow(saw, list);
        Settings().PrintScale = 1.5;
        const SectionLayout l = LayOutSection(list, 1.5, area);
        const SectionPiece& first = l.pieces.front();
        QCOMPARE(PrintVariablePitch(*job, list), SectionPrint::Printed);
        QVERIFY(job->end());
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QStringLiteral("/segment.pdf"));
            QFile::copy(setup.pdfFile, dump + QStringLiteral("/segment.pdf"));
        }
        const PdfText pdf = ReadPdf(setup.pdfFile);
        QCOMPARE(int(pdf.pages.size()), l.pages);
        QVERIFY(pdf.pages[0].width() > pdf.pages[0].height());
        for (int page = 1; page <= l.pages; ++page) {
            // The join numbers: " k" at the left join, " k-1" at the right one.
            if (page < l.pages) {
                const auto n = pdf.find(QString::number(page), page);
                QVERIFY(n);
                QVERIFY(std::abs(n->xMin * 20 - area.left - first.left) < 300);
            }
            if (page > 1)
                QVERIFY(pdf.find(QString::number(page - 1), page));
            // The drawing lies between the left edge of the paper and the clip line, on the page.
            constexpr int dpi = 100;
            const QImage image = RenderPage(setup.pdfFile, page, dpi);
            const QRect dark = DarkBox(image);
            QVERIFY(dark.isValid());
            QVERIFY(dark.right() <= (area.left + l.clip) / 1440 * dpi + 2);
            QVERIFY(dark.bottom() <= image.height());
        }
        // The note is printed as a picture, the text stays in the image: no words but numbers.
        for (const PdfWord& w : pdf.words) {
            bool number = false;
            w.text.toInt(&number);
            QVERIFY2(number, qPrintable(w.text));
        }
    }
};

VANTREL_QTEST_MAIN(VariablePitchPrintTest)
#include "VariablePitchPrint_qtest.moc"
