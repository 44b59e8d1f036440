// The steps of a variable-pitch section's layout, each on outlines made to show it: the rise
// measured from the outline's own points and where a join would cross it cleanly, the joins of
// the fewest pieces a shop can trim, each piece placed on its page, and each join's marks placed
// clear of the outline at the same point of the drawing on both its pages.
#include "PrintSaws.h"
#include "document/Settings.h"
#include "printing/PrintFit.h"
#include "printing/SectionLayout.h"
#include "support/QtTestMain.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace vantrel;

namespace {

// Letter turned to landscape with quarter-inch margins: 10.5 x 8 inches printable.
constexpr PageArea kTurnedLetter{15840, 12240, 360, 360, 15120, 11520};
constexpr double kInch = 1440;

EntityList Outline(std::initializer_list<DrawEntity> entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

// A row of shallow teeth from x = 0 leftwards, `pitch` apart, standing at `y`: a back rising a
// fifth of the pitch, then a face down a quarter of it at 45 degrees.
EntityList ShallowTeeth(int teeth, double pitch, double y) {
    EntityList list = NewEntityList();
    for (int i = 0; i < teeth; ++i) {
        const double x = -i * pitch;
        const double h = pitch / 5;
        AddEntity(list, MakeLine(x, y, x - pitch + h, y + h));
        AddEntity(list, MakeLine(x - pitch + h, y + h, x - pitch, y));
    }
    return list;
}

// A straight slope from x = 0 leftwards over `length` inches, rising `rise` inches.
EntityList Slope(double length, double rise) {
    return Outline({MakeLine(0, 0, -length, rise)});
}

} // namespace

class SectionLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { Settings() = AppSettings{}; }

    // The rise is measured from the outline's own points: a short band of teeth round the top of
    // a 120 in saw, 60 in above its centre, is an inch and a bit high, not ten; strip by strip
    // it follows a sloping line and an arc's foot, and keeps the gap between two strands open.
    void theRiseIsMeasuredFromTheOutlinesOwnPoints() {
        const EntityList band = ShallowTeeth(6, 4, 60);
        const SectionRise rise = MeasureRise(band, 0.04, 0.05);
        QCOMPARE(rise.low, 60.0);
        QVERIFY(std::abs(rise.high - 60.8) < 1e-9);
        QCOMPARE(rise.right, 0.0);
        QCOMPARE(rise.left, -24.0);
        // It stands in one band on the paper, in equal pieces.
        const SectionLayout l = LayOutSection(band, 1, kTurnedLetter);
        QVERIFY(!l.taller);
        QVERIFY(l.whole);
        QCOMPARE(l.pages, 3);
        for (const SectionPiece& p : l.pieces)
            QVERIFY2(std::abs(p.right - p.left - 8 * kInch) < 1e-6,
                     qPrintable(QString::number(p.right - p.left)));
        // Strip by strip: a line from (0, 0) to (-2, 1), an arc whose foot is at (-3, -0.5), and
        // a line above the arc's foot.
        const EntityList strands =
            Outline({MakeLine(0, 0, -2, 1), MakeArc(-3, 0, 0.5, 180, 360), MakeLine(-2.5, 1, -3.5, 1)});
        const SectionRise r = MeasureRise(strands, 0.1, 0.05);
        const Heights first = r.over(0, 1); // from x = 0 to -0.1
        QVERIFY(std::abs(first.lo - 0) < 1e-9 && std::abs(first.hi - 0.05) < 1e-9);
        const Heights foot = r.between(-3.05, -2.95);
        QVERIFY2(std::abs(foot.lo - -0.5) < 1e-9 && std::abs(foot.hi - 1) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(foot.lo).arg(foot.hi)));
        const std::vector<Heights> runs = r.runsBetween(-3.05, -2.95);
        QCOMPARE(runs.size(), std::size_t(2));
        QVERIFY(runs[0].hi < -0.45 && runs[1].lo == 1);
    }

    // A join is clean where the outline crosses it plainly: on a tooth's back and at the foot of
    // its gullet; not along a steep face, at a tip where the outline turns back, where an arc
    // runs steeply or only grazes the join's line, nor within the clearance of any of them.
    void aJoinIsCleanOnlyWhereTheOutlineCrossesItPlainly_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("clean");
        QTest::newRow("on a flat") << -1.0 << true;
        QTest::newRow("along a steep face") << -2.05 << false;
        QTest::newRow("within the clearance of the face") << -1.96 << false;
        QTest::newRow("past the clearance of the face") << -1.9 << true;
        QTest::newRow("at the gullet's foot") << -2.5 << true;
        QTest::newRow("where the gullet's arc runs steeply") << -2.85 << false;
        QTest::newRow("on a back") << -4.0 << true;
        QTest::newRow("at a tip that turns back") << -5.02 << false;
        QTest::newRow("under the tip, along its overhanging face") << -4.85 << false;
        QTest::newRow("at the top of a bump") << -7.0 << true;
        QTest::newRow("where an arc grazes the line") << -6.52 << false;
        QTest::newRow("a little past the grazing") << -6.65 << true;
    }
    void aJoinIsCleanOnlyWhereTheOutlineCrossesItPlainly() {
        QFETCH(double, x);
        QFETCH(bool, clean);
        // From the right: a flat, a steep face down to a gullet's arc, a back up to a tip, a face
        // that overhangs back under the tip, a flat, and a bump whose arc stands on the flat.
        const EntityList list =
            Outline({MakeLine(0, 0, -2, 0), MakeLine(-2, 0, -2.1, -1), MakeArc(-2.5, -1, 0.4, 180, 360),
                     MakeLine(-2.9, -1, -5, 0), MakeLine(-5, 0, -4.7, -0.6), MakeLine(-4.7, -0.6, -6.5, -0.6),
                     MakeArc(-7, -0.6, 0.5, 0, 180), MakeLine(-7.5, -0.6, -9, -0.6)});
        const SectionRise rise = MeasureRise(list, 0.04, 0.05);
        QCOMPARE(rise.cleanAt(x), clean);
    }

    // The fewest pieces, each at least an inch and none a sliver: a slope 17.3 in long and 8.65
    // in high, too high for one band, takes three pieces of the 8.5 in a piece may be, and the
    // three are about as wide as each other rather than two of 8.5 in and one of 0.3.
    void theJoinsCutTheFewestEvenPieces() {
        const EntityList slope = Slope(17.3, 8.65);
        const SectionRise rise = MeasureRise(slope, 0.04, 0.05);
        const PieceRules rules = SectionPieceRules(1, kTurnedLetter, false);
        const std::optional<SectionCuts> cuts = ChooseJoins(rise, rules, false);
        QVERIFY(cuts);
        QVERIFY(cuts->whole());
        QCOMPARE(cuts->joins.size(), std::size_t(2));
        std::vector<double> ends{rise.right};
        ends.insert(ends.end(), cuts->joins.begin(), cuts->joins.end());
        ends.push_back(rise.left);
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            const double width = (ends[k] - ends[k + 1]) * rules.scale;
            QVERIFY2(std::abs(width - 17.3 / 3 * kInch) <= 0.04 * kInch, qPrintable(QString::number(width)));
        }
        // Each join's arrowheads point beside the slope, below or above it.
        QCOMPARE(cuts->pointsTo.size(), cuts->joins.size());
        for (std::size_t k = 0; k < cuts->joins.size(); ++k) {
            const double y = -cuts->joins[k] / 2; // the slope's height there
            QVERIFY(std::abs(cuts->pointsTo[k] - y) > 0.1);
        }
        // In one band (no room asked) a section that is not too long for the paper keeps equal
        // pieces where their joins are clean.
        const EntityList flat = ShallowTeeth(5, 3.46, 0);
        const SectionRise low = MeasureRise(flat, 0.04, 0.05);
        const std::optional<SectionCuts> even =
            ChooseJoins(low, SectionPieceRules(1, kTurnedLetter, true), false);
        QVERIFY(even);
        QCOMPARE(even->joins.size(), std::size_t(2));
        QVERIFY(std::abs(even->joins[0] - low.left / 3) < 1e-9);
        QVERIFY(std::abs(even->joins[1] - low.left * 2 / 3) < 1e-9);
    }

    // A join of equal pieces that would stand on a steep face moves off it, as little as keeps
    // the pieces even: teeth whose faces stand where the two equal pieces of a 16 in row meet.
    void anEqualJoinOnASteepFaceMovesOffIt() {
        EntityList list = NewEntityList();
        for (int i = 0; i < 4; ++i) {
            const double x = -4.0 * i;
            AddEntity(list, MakeLine(x, 0, x - 0.05, -1));     // a steep face down
            AddEntity(list, MakeLine(x - 0.05, -1, x - 4, 0)); // a back up to the next tip
        }
        const SectionRise rise = MeasureRise(list, 0.04, 0.05);
        QVERIFY(!rise.cleanAt(-8.0));
        const std::optional<SectionCuts> cuts =
            ChooseJoins(rise, SectionPieceRules(1, kTurnedLetter, true), false);
        QVERIFY(cuts);
        QVERIFY(cuts->whole());
        QCOMPARE(cuts->joins.size(), std::size_t(1));
        const double join = cuts->joins[0];
        QVERIFY(rise.cleanAt(join));
        QVERIFY2(std::abs(join - -8.0) < 0.2, qPrintable(QString::number(join)));
    }

    // A rise taller than the paper holds: no whole pieces, unless asked for anyway; those keep
    // every piece at least an inch wide and tell that they do not fit.
    void aRiseTallerThanThePaperHasNoWholePieces() {
        const EntityList list =
            Outline({MakeLine(0, 0, -3, 0), MakeLine(-3, 0, -5, 9), MakeLine(-5, 9, -9, 9)});
        const SectionRise rise = MeasureRise(list, 0.04, 0.05);
        const PieceRules rules = SectionPieceRules(1, kTurnedLetter, false);
        QVERIFY(!ChooseJoins(rise, rules, false));
        const std::optional<SectionCuts> anyway = ChooseJoins(rise, rules, true);
        QVERIFY(anyway);
        QVERIFY(!anyway->fits);
        double right = rise.right;
        for (const double join : anyway->joins) {
            QVERIFY((right - join) * rules.scale >= kInch - 1e-6);
            right = join;
        }
        QVERIFY((right - rise.left) * rules.scale >= kInch - 1e-6);
    }

    // Each piece on its page: a section on one page is placed a quarter inch right of the middle
    // of the usable width, or moved left to keep its right end inside it; the pieces of a taller
    // section each stand on the paper with their joins' marks, the section's right end on page
    // 1's right join and each piece going on where the one before stops.
    void eachPieceStandsOnItsPage_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("left");
        const double usable = kTurnedLetter.width - kInch;
        QTest::newRow("6 in: centred a quarter inch right") << 6.0 << (usable - 6 * kInch + 720) / 2;
        QTest::newRow("9.4 in: its right end on the usable width's") << 9.4 << usable - 9.4 * kInch;
    }
    void eachPieceStandsOnItsPage() {
        QFETCH(double, length);
        QFETCH(double, left);
        const EntityList alone = Outline({MakeLine(0, 0, -length, 0.5)});
        const SectionLayout one = LayOutSection(alone, 1, kTurnedLetter);
        QCOMPARE(one.pages, 1);
        QVERIFY(std::abs(one.pieces[0].left - left) < 1e-6);
        QVERIFY(one.pieces[0].right <= one.clip + 1e-6);

        const EntityList slope = Slope(30, 15);
        const SectionRise rise = MeasureRise(slope, 0.04, 0.05);
        const PieceRules rules = SectionPieceRules(1, kTurnedLetter, false);
        const std::optional<SectionCuts> cuts = ChooseJoins(rise, rules, false);
        QVERIFY(cuts);
        const std::vector<SectionPiece> pieces = PlacePieces(rise, *cuts, rules, kTurnedLetter, false);
        QCOMPARE(pieces.size(), cuts->joins.size() + 1);
        QVERIFY(std::abs(pieces[0].originX + rise.right * rules.scale - pieces[0].right) < 1e-6);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const SectionPiece& p = pieces[k];
            if (k > 0)
                QCOMPARE(p.to, pieces[k - 1].from);
            // The slope's ends in the piece, and the marks of its joins, on the paper.
            for (const double x : {p.from, p.to}) {
                const double y = p.originY - rules.scale * (-x / 2);
                QVERIFY2(y >= 0 && y <= kTurnedLetter.height, qPrintable(QString::number(y)));
            }
            for (const std::size_t j : {k - 1, k})
                if (j < cuts->pointsTo.size()) {
                    const double y = p.originY - rules.scale * cuts->pointsTo[j];
                    QVERIFY(y + rules.marks.top >= 0 && y + rules.marks.foot <= kTurnedLetter.height);
                }
        }
        // The pieces stand at different heights on their pages.
        QVERIFY(pieces.front().originY != pieces.back().originY);
    }

    // Each join's marks clear of the outline and on the paper: in one band 7.6 mark inches down
    // where the outline leaves that clear, the same on both pages; on pieces placed each on its
    // own, at the same point of the drawing on both pages.
    void theMarksStandClearOfTheOutlineOnBothPages_data() {
        QTest::addColumn<int>("teeth");
        QTest::addColumn<double>("printScale");
        QTest::addColumn<bool>("band");
        // Teeth 12 in apart with steep faces 7.5 in deep and long backs; a slope 15 in high.
        QTest::newRow("deep teeth at 0.5, in one band") << 4 << 0.5 << true;
        QTest::newRow("deep teeth at 1, in one band") << 4 << 1.0 << true;
        QTest::newRow("a slope too high for one band") << 0 << 1.0 << false;
    }
    void theMarksStandClearOfTheOutlineOnBothPages() {
        QFETCH(int, teeth);
        QFETCH(double, printScale);
        QFETCH(bool, band);
        EntityList list = Slope(30, 15);
        if (teeth > 0) {
            list = NewEntityList();
            for (int i = 0; i < teeth; ++i) {
                const double x = -12.0 * i;
                AddEntity(list, MakeLine(x, 0, x - 2, -7.5));
                AddEntity(list, MakeLine(x - 2, -7.5, x - 12, 0));
            }
        }
        const SectionLayout l = LayOutSection(list, printScale, kTurnedLetter);
        QVERIFY(l.whole);
        QCOMPARE(l.taller, !band);
        QVERIFY(l.pages >= 2);
        QCOMPARE(l.joins.size(), std::size_t(l.pages - 1));
        const JoinMarkShape shape = MarkShape(l.markUnit);
        for (std::size_t k = 0; k < l.joins.size(); ++k) {
            const SectionJoin& j = l.joins[k];
            const SectionPiece& earlier = l.pieces[k];
            const SectionPiece& later = l.pieces[k + 1];
            QVERIFY(std::abs((earlier.originY - j.earlierY) - (later.originY - j.laterY)) < 1e-6);
            if (band)
                QCOMPARE(j.earlierY, 7.6 * l.markUnit);
            // The outline, sampled, stays out of the marks on both pages, and the marks on the
            // paper.
            for (const auto& [piece, y, x, box] :
                 {std::tuple{earlier, j.earlierY, earlier.left, shape.earlier},
                  std::tuple{later, j.laterY, later.right, shape.later}}) {
                const QRectF marks = box.translated(x, y);
                QVERIFY(y + shape.top >= 0 && y + shape.foot <= kTurnedLetter.height);
                ForEachEntity(list, [&](const DrawEntity& e) {
                    for (int i = 0; i <= 2000; ++i) {
                        const double px = e.X1 + (e.X4 - e.X1) * i / 2000,
                                     py = e.Y1 + (e.Y4 - e.Y1) * i / 2000;
                        const QPointF on(piece.originX + l.scale * px, piece.originY - l.scale * py);
                        QVERIFY2(!marks.contains(on), qPrintable(QStringLiteral("join %1").arg(k + 1)));
                    }
                });
            }
        }
    }

    // Every number a join can have stands beside its arrowhead at every mark inch the print
    // scales give: its digits clear of the arrowhead's lines, on its own piece's side of the
    // join, and within the room the layout keeps for the marks.
    void everyJoinNumberStandsBesideItsArrowhead() {
        for (const double unit : {0.5 * kInch, 0.75 * kInch, kInch, 1.25 * kInch, 1.5 * kInch}) {
            const JoinMarkShape shape = MarkShape(unit);
            const double r = 0.125 * unit;
            for (int k = 1; k < 64; ++k) {
                const QString number = QStringLiteral(" ") + QString::number(k);
                for (const bool earlier : {true, false}) {
                    const QRectF digits =
                        PrintTextMarks(number).translated(NumberPlace(shape, earlier, number));
                    const double opens = earlier ? 1 : -1;
                    const QString where =
                        QStringLiteral("unit %1, %2 on the %3 page")
                            .arg(unit)
                            .arg(number)
                            .arg(earlier ? QStringLiteral("earlier") : QStringLiteral("later"));
                    for (int i = 0; i <= 100; ++i)
                        for (const double side : {-1.0, 1.0})
                            QVERIFY2(!digits.contains(QPointF(opens * r * i / 100, side * r * i / 100)),
                                     qPrintable(where));
                    QVERIFY2(earlier ? digits.left() > 0 : digits.right() < 0, qPrintable(where));
                    QVERIFY2((earlier ? shape.earlier : shape.later).contains(digits), qPrintable(where));
                }
            }
            QVERIFY(shape.apart() < kInch);
        }
    }
};

VANTREL_QTEST_MAIN(SectionLayoutTest)
#include "SectionLayout_qtest.moc"
