// What the variable-pitch section tests share: the saws whose segments are cut over several
// pages (read from saw files or built here), the papers and print scales they are printed on,
// and the check that the printed pages, trimmed at their joins and laid on each other with the
// arrowheads together, make one drawing, the whole of the section, from pieces a shop can trim.
#pragma once

#include "PrintSaws.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "geometry/TeethEntities.h"
#include "geometry/Trig.h"
#include "printing/PrintFit.h"
#include "printing/VariablePitchPrint.h"
#include "support/Fakes.h"

#include <QLocale>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace vantrel::testing {

// The papers a shop prints on, turned for the section's landscape pages by the fake printer.
struct PaperSize {
    const char* name;
    PageArea portrait;
};
// A Letter queue whose margins differ on every side: a quarter inch left, half an inch at the
// top, three quarters right and an inch at the foot.
inline constexpr PageArea kUnevenLetterPortrait{12240, 15840, 360, 720, 10800, 13680};
inline const PaperSize kPaperSizes[] = {
    {"Letter", kLetterPortrait},   {"A4", kA4Portrait},
    {"Legal", kLegalPortrait},     {"A5", kA5Portrait},
    {"Tabloid", kTabloidPortrait}, {"uneven Letter queue", kUnevenLetterPortrait}};

inline const double kSectionScales[] = {0.5, 1, 1.25, 1.5};

// A variable-pitch saw of `teeth` teeth, `angles` a segment (the segment's angles add up to
// the segment's share of the turn).
inline SawData PitchSaw(double diameter, int teeth, const std::vector<double>& angles, double hook,
                        double clearance, double gulletRadius, double gulletDepth = 0) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.HookAngle = hook;
    s.ClearanceAngle = clearance;
    s.GulletRadius = gulletRadius;
    s.GulletDepth = gulletDepth;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = static_cast<std::int16_t>(angles.size());
    for (std::size_t i = 0; i < angles.size() && i < s.General.SegmentAngle.size(); ++i)
        s.General.SegmentAngle[i] = angles[i];
    return s;
}

// A saw file of the test data.
inline SawData SawFromFile(const char* name) {
    const SawFileRead read = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QLatin1String(name));
    if (read.Outcome != SawFileOutcome::Opened)
        qFatal("the test saw %s does not open", name);
    return read.Saw;
}

struct SectionSaw {
    const char* name;
    SawData saw;
};

// The segment of a saw, as the tooth and variable-pitch editors hand it to the print.
inline EntityList SectionList(const SawData& saw) {
    SawData copy = saw;
    EntityList list = NewEntityList();
    GenerateToothWindow(copy, list);
    return list;
}

// Saws whose segments a shop prints: a tooth lost at a join on the first (30 in), the coarse
// 48 in saw, a 72 in saw whose segment is about 18 in tall, taller than every paper, a 60 in
// saw whose end fell below the paper, and a short deep 20 in segment whose right end was cut.
inline std::vector<SectionSaw> FileSectionSaws() {
    return {{"30 in, 32 teeth, 4 a segment", SawFromFile("vp30-32T.saw")},
            {"48 in, 25 teeth, 5 a segment", SawFromFile("vp48-25T.saw")},
            {"72 in, 15 teeth, 5 a segment, tall", SawFromFile("vp72-15T-tall.saw")},
            {"60 in, 20 teeth", SawFromFile("vp60-20T.saw")},
            {"20 in, 30 teeth, deep", SawFromFile("vp20-30T-deep.saw")}};
}

// Saws whose sections were cut into slivers or laid out amiss: two 100 in saws of 16 teeth
// whose single tooth rises just under and just over what A4 holds at 1.5, a short wide 120 in
// segment laid out as a tall one, and a 30 in segment whose gullet arc grazed a join.
inline std::vector<SectionSaw> SliverSectionSaws() {
    return {{"100 in, 16 teeth, gullets 4.55 deep", SawFromFile("nUnder.saw")},
            {"100 in, 16 teeth, gullets 4.6 deep", SawFromFile("nOver.saw")},
            {"120 in, 100 teeth, 5 a segment", SawFromFile("n120w.saw")},
            {"30 in, 20 teeth, 2 a segment", SawFromFile("n30s2.saw")}};
}

// Saws from 12 to 120 in with three to five teeth a segment, steep and small hooks: among them a
// 96 in saw of 16 teeth whose single tooth rises more than A5 holds at 1.5, a 120 in segment
// about 30 in tall, and a short wide 100 in segment of 18 degrees.
inline std::vector<SectionSaw> BuiltSectionSaws() {
    return {
        {"12 in, 18 teeth, 3 a segment, hook 5", PitchSaw(12, 18, {18, 20, 22}, 5, 15, 0.25)},
        {"20 in, 24 teeth, 4 a segment, hook 30", PitchSaw(20, 24, {13, 14, 16, 17}, 30, 10, 0.35)},
        {"36 in, 30 teeth, 5 a segment, hook 10", PitchSaw(36, 30, {10, 11, 12, 13, 14}, 10, 15, 0.6)},
        {"48 in, 25 teeth, deep gullets", DeepVariableSaw()},
        {"60 in, 18 teeth, 3 a segment, hook 32", PitchSaw(60, 18, {17, 20, 23}, 32, 12, 1.2, 2.4)},
        {"72 in, 24 teeth, 4 a segment, hook 0", PitchSaw(72, 24, {13, 14, 16, 17}, 0, 15, 1, 2)},
        {"96 in, 16 teeth, 4 a segment", PitchSaw(96, 16, {20, 22, 23, 25}, 25, 15, 2, 4.5)},
        {"120 in, 12 teeth, 4 a segment, very tall", PitchSaw(120, 12, {28, 29, 31, 32}, 15, 15, 0.75, 1.5)},
        {"100 in, 100 teeth, 5 a segment, short and wide",
         PitchSaw(100, 100, {3.4, 3.5, 3.6, 3.7, 3.8}, 10, 15, 0.3)}};
}

// Saws whose single tooth rises past the paper's height near a print scale: 100 in saws of 16
// teeth with gullets 7.3, 6.2 and 5.1 in deep, one tooth of each rising past Letter's height at
// 1, 1.25 and 1.5; and short wide segments of 110 and 130 in, a band of a few inches high.
inline std::vector<SectionSaw> RiseSectionSaws() {
    return {
        {"100 in, 16 teeth, gullets 7.3 deep", PitchSaw(100, 16, {21, 22, 23, 24}, 15, 15, 1.5, 7.3)},
        {"100 in, 16 teeth, gullets 6.2 deep", PitchSaw(100, 16, {21, 22, 23, 24}, 15, 15, 1.5, 6.2)},
        {"100 in, 16 teeth, gullets 5.1 deep", PitchSaw(100, 16, {21, 22, 23, 24}, 15, 15, 1.5, 5.1)},
        {"110 in, 96 teeth, 4 a segment, short and wide", PitchSaw(110, 96, {3.5, 3.7, 3.8, 4}, 12, 15, 0.4)},
        {"130 in, 110 teeth, 5 a segment, short and wide",
         PitchSaw(130, 110, {3, 3.1, 3.3, 3.4, 3.56}, 12, 15, 0.45)}};
}

// The names of the cases of a saw on each of the papers at each of the print scales, as the join
// tables name a case.
inline QStringList Cases(const char* saw, std::initializer_list<const char*> papers,
                         std::initializer_list<double> scales) {
    QStringList names;
    for (const char* paper : papers)
        for (const double scale : scales)
            names
                << QStringLiteral("%1 on %2 at %3").arg(QLatin1String(saw), QLatin1String(paper)).arg(scale);
    return names;
}
// The papers but Tabloid: as high as Letter or lower.
inline const std::initializer_list<const char*> kLowPapers = {"Letter", "A4", "Legal", "A5",
                                                              "uneven Letter queue"};

// A point of an arc as printed (radians, counter-clockwise as seen on the page) at `t` of its
// sweep.
inline QPointF ArcPoint(const std::vector<double>& v, double t) {
    double sweep = std::fmod(v[4] - v[3], 2 * kPi);
    if (sweep <= 0)
        sweep += 2 * kPi;
    const double a = v[3] + sweep * t;
    return {v[0] + v[2] * std::cos(a), v[1] - v[2] * std::sin(a)};
}

inline double ArcSweep(const std::vector<double>& v) {
    double sweep = std::fmod(v[4] - v[3], 2 * kPi);
    return sweep <= 0 ? sweep + 2 * kPi : sweep;
}

// The piece of a page (page 1 first).
inline const SectionPiece& PieceOf(const SectionLayout& l, int page) {
    return l.pieces[static_cast<std::size_t>(page - 1)];
}

// Whether a solid line is one of an arrowhead's: it starts on a join, at the arrowhead's point,
// and runs an eighth of a mark inch across and down or up.
inline bool ArrowLine(const PrintCall& c, double join) {
    const std::vector<double>& v = c.values;
    return v[0] == join && std::abs(std::abs(v[2] - v[0]) - std::abs(v[3] - v[1])) < 1e-6;
}

// Whether a call of a page draws the section's outline: its arcs and its solid lines but the
// arrowheads'.
inline bool OutlineCall(const PrintCall& c, const SectionLayout& l) {
    if (c.kind == PrintCall::Kind::Arc)
        return true;
    if (c.kind != PrintCall::Kind::Line || c.lineStyle != PrintLineStyle::Solid)
        return false;
    const SectionPiece& p = PieceOf(l, c.page);
    return !ArrowLine(c, p.left) && !ArrowLine(c, p.right);
}

// Where the segment from a to b lies within the box, as the parts [t0, t1] of it; t0 > t1 where
// it misses the box (Liang and Barsky).
inline std::pair<double, double> SegmentInBox(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double edges[4][2] = {{-dx, a.x() - box.left()},
                                {dx, box.right() - a.x()},
                                {-dy, a.y() - box.top()},
                                {dy, box.bottom() - a.y()}};
    double t0 = 0, t1 = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return {1, 0};
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return {t0, t1};
}

// The outline a page draws as straight pieces: its lines, and its arcs as chords of at most a
// twentieth of a radian and two points.
struct PageOutline {
    std::vector<std::pair<QPointF, QPointF>> pieces;
    std::vector<const PrintCall*> calls;

    bool meets(const QRectF& box) const {
        return std::any_of(pieces.begin(), pieces.end(), [&](const auto& p) {
            const auto [t0, t1] = SegmentInBox(p.first, p.second, box);
            return t0 <= t1;
        });
    }
    // How long the outline is within the box.
    double lengthIn(const QRectF& box) const {
        double length = 0;
        for (const auto& [a, b] : pieces) {
            const auto [t0, t1] = SegmentInBox(a, b, box);
            if (t0 < t1)
                length += (t1 - t0) * std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        return length;
    }
};

inline std::vector<PageOutline> PageOutlines(const FakePrintJobRecord& r, const SectionLayout& l) {
    std::vector<PageOutline> pages(static_cast<std::size_t>(std::max(r.pages, 0)));
    for (const PrintCall& c : r.calls) {
        if (c.page < 1 || c.page > r.pages || !OutlineCall(c, l))
            continue;
        PageOutline& page = pages[static_cast<std::size_t>(c.page - 1)];
        page.calls.push_back(&c);
        const std::vector<double>& v = c.values;
        if (c.kind == PrintCall::Kind::Line) {
            page.pieces.emplace_back(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
            continue;
        }
        const double sweep = ArcSweep(v);
        const int steps =
            std::clamp(static_cast<int>(std::ceil(std::max(sweep / 0.05, v[2] * sweep / 40))), 1, 100000);
        QPointF from = ArcPoint(v, 0);
        for (int i = 1; i <= steps; ++i) {
            const QPointF to = ArcPoint(v, double(i) / steps);
            page.pieces.emplace_back(from, to);
            from = to;
        }
    }
    return pages;
}

// The length of the list's lines and arcs, in drawing inches.
inline double SectionOutlineLength(const EntityList& list) {
    double length = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line)
            length += std::hypot(e.X4 - e.X1, e.Y4 - e.Y1);
        else if (KindOf(e) == EntityKind::Arc) {
            double sweep = std::fmod(e.EndAngle - e.StartAngle, 360);
            if (sweep <= 0)
                sweep += 360;
            length += e.Radius * sweep * kPi / 180;
        }
    });
    return length;
}

// Where a page's outline crosses the vertical line at x: twips down, and how steeply it runs
// there (dy/dx on the page).
struct Crossing {
    double y = 0;
    double slope = 0;
};
inline std::vector<Crossing> Crossings(const PageOutline& outline, double x) {
    std::vector<Crossing> found;
    for (const PrintCall* c : outline.calls) {
        const std::vector<double>& v = c->values;
        if (c->kind == PrintCall::Kind::Line) {
            if (v[0] != v[2] && (v[0] - x) * (v[2] - x) <= 0) {
                const double slope = (v[3] - v[1]) / (v[2] - v[0]);
                found.push_back({v[1] + (x - v[0]) * slope, slope});
            } else if (v[0] == v[2] && v[0] == x) {
                found.push_back({v[1], std::numeric_limits<double>::infinity()});
            }
            continue;
        }
        // Where the arc's circle meets the line, when the arc runs through there.
        const double q = (x - v[0]) / v[2];
        if (std::abs(q) > 1)
            continue;
        for (const double a : {std::acos(q), -std::acos(q)})
            if (std::fmod(a - v[3] + 4 * kPi, 2 * kPi) <= ArcSweep(v) + 1e-9) {
                const double s = std::sin(a);
                found.push_back(
                    {v[1] - v[2] * s, s == 0 ? std::numeric_limits<double>::infinity() : std::cos(a) / s});
            }
    }
    // Where two lines or arcs meet on the line, the outline crosses it once.
    std::sort(found.begin(), found.end(), [](const Crossing& a, const Crossing& b) { return a.y < b.y; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Crossing& a, const Crossing& b) { return std::abs(a.y - b.y) < 1e-6; }),
                found.end());
    return found;
}

// The point of the arrowhead on the join at x of a page, down the page.
inline std::optional<double> ArrowPoint(const FakePrintJobRecord& r, int page, double x) {
    for (const PrintCall& c : r.callsOf(PrintCall::Kind::Line))
        if (c.page == page && c.lineStyle == PrintLineStyle::Solid && ArrowLine(c, x))
            return c.values[1];
    return std::nullopt;
}

// The join number printed on a page, and where.
inline std::optional<PrintCall> JoinNumber(const FakePrintJobRecord& r, int page, int join) {
    for (const PrintCall& c : r.callsOf(PrintCall::Kind::Text))
        if (c.page == page && c.text == QStringLiteral(" ") + QString::number(join))
            return c;
    return std::nullopt;
}

// The pages an independent layout of the section needs at the scale on the paper: from the
// section's right end, each piece as wide as it can be while it is at most the printable width
// less two inches and its outline rises at most the printable height less a quarter inch,
// measured over points of the outline a hundredth of an inch of paper apart. 0 where one stretch
// of the outline rises more.
inline int EstimatedPages(const EntityList& list, double scale, const PageArea& area) {
    const double s = scale * kTwipsPerInch;
    std::vector<QPointF> points;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            const int steps = std::max(1, static_cast<int>(std::hypot(e.X4 - e.X1, e.Y4 - e.Y1) * s / 14.4));
            for (int i = 0; i <= steps; ++i)
                points.emplace_back(e.X1 + (e.X4 - e.X1) * i / steps, e.Y1 + (e.Y4 - e.Y1) * i / steps);
        } else if (KindOf(e) == EntityKind::Arc) {
            double sweep = std::fmod(e.EndAngle - e.StartAngle, 360);
            if (sweep <= 0)
                sweep += 360;
            const int steps = std::max(4, static_cast<int>(e.Radius * sweep * kPi / 180 * s / 14.4));
            for (int i = 0; i <= steps; ++i) {
                const double a = (e.StartAngle + sweep * i / steps) * kPi / 180;
                points.emplace_back(e.CenterX + e.Radius * std::cos(a), e.CenterY + e.Radius * std::sin(a));
            }
        }
    });
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() > b.x(); });
    if (points.empty())
        return 0;
    const double widest = area.width - 2 * kTwipsPerInch, highest = area.height - kTwipsPerInch / 4;
    int pages = 1;
    double start = points[0].x(), lo = points[0].y(), hi = lo;
    for (const QPointF p : points) {
        const double newLo = std::min(lo, p.y()), newHi = std::max(hi, p.y());
        if ((start - p.x()) * s <= widest && (newHi - newLo) * s <= highest) {
            lo = newLo;
            hi = newHi;
            continue;
        }
        ++pages;
        start = p.x();
        lo = hi = p.y();
    }
    return pages;
}

// What a section's printed pages tell as they are laid together. `shifted` counts the joins
// at which the drawing stands higher on one page than on the other, `compared` the outline's
// crossings of a join matched on the other page.
struct SectionJoinCheck {
    QStringList faults;
    QStringList notWhole; // the cases whose layout cannot hold the whole section
    int compared = 0;
    int shifted = 0;
};

// The faults of a section printed on the fake printer: a page without drawing between its
// joins; a piece narrower than an inch; the marks of a page's two joins meeting, or one's
// crossing the other's join line; pages that, laid together, hold less or more of the outline
// than the section's own (`sectionLength`, twips; half a per cent allowed), or whose outline
// between its joins reaches the page's top or foot; a join the outline does not cross on the
// paper of both its pages, or crosses steeply (more than 70 degrees to the horizontal), or
// differently a point to either side (an arc that grazes it, a tooth that turns back over it);
// at a join, a point where one page's outline crosses it with no crossing of the other page's
// there (to half a point, the arrowheads laid on each other); a join number that does not stand
// beside its arrowhead or stands on the far side of its join (cut off with the other piece), or
// an arrowhead or number that the outline crosses; anything printed off the printable area. Of
// a layout that is not whole, the outline's length, its crossings and the page's edges are not
// checked.
inline SectionJoinCheck CheckSectionJoins(const FakePrintJobRecord& r, const SectionLayout& l,
                                          const PageArea& area, double sectionLength) {
    SectionJoinCheck check;
    QStringList& faults = check.faults;
    constexpr double kHalfPoint = 10;
    if (r.pages != l.pages || int(l.pieces.size()) != l.pages) {
        faults << QStringLiteral("%1 pages printed, %2 laid out").arg(r.pages).arg(l.pages);
        return check;
    }
    const std::vector<PageOutline> outlines = PageOutlines(r, l);
    const auto outline = [&](int page) -> const PageOutline& { return outlines[std::size_t(page - 1)]; };
    double held = 0;
    for (int page = 1; page <= r.pages; ++page) {
        const SectionPiece& p = PieceOf(l, page);
        if (!outline(page).meets(
                QRectF(QPointF(p.left + kHalfPoint, 0), QPointF(p.right - kHalfPoint, area.height))))
            faults << QStringLiteral("page %1 holds no drawing between its joins").arg(page);
        if (r.pages > 1 && p.right - p.left < kTwipsPerInch - 0.01)
            faults << QStringLiteral("page %1: a piece %2 in wide")
                          .arg(page)
                          .arg((p.right - p.left) / kTwipsPerInch);
        if (!l.whole)
            continue;
        held += outline(page).lengthIn(QRectF(QPointF(p.left, 0), QPointF(p.right, area.height)));
        for (const auto& [edge, name] :
             {std::pair{QRectF(p.left, -1, p.right - p.left, 1 + kHalfPoint), QStringLiteral("top")},
              std::pair{QRectF(p.left, area.height - kHalfPoint, p.right - p.left, 1 + kHalfPoint),
                        QStringLiteral("foot")}})
            if (outline(page).meets(edge))
                faults << QStringLiteral("page %1: the outline between its joins reaches the page's %2")
                              .arg(page)
                              .arg(name);
    }
    if (l.whole && std::abs(held - sectionLength) > 0.005 * sectionLength)
        faults << QStringLiteral("the pages hold %1 % of the outline")
                      .arg(held / sectionLength * 100, 0, 'f', 1);
    const double reach = 0.125 * l.markUnit;
    // The marks of each join on each page: its arrowhead's lines and its number's digits.
    std::vector<QRectF> leftMarks(std::size_t(r.pages) + 1), rightMarks(std::size_t(r.pages) + 1);
    for (int k = 1; k < r.pages; ++k) {
        // Join k: the left one of page k, the right one of page k + 1.
        const double leftJoin = PieceOf(l, k).left, rightJoin = PieceOf(l, k + 1).right;
        const std::optional<double> a = ArrowPoint(r, k, leftJoin);
        const std::optional<double> b = ArrowPoint(r, k + 1, rightJoin);
        const std::optional<PrintCall> na = JoinNumber(r, k, k);
        const std::optional<PrintCall> nb = JoinNumber(r, k + 1, k);
        if (!a || !b || !na || !nb) {
            faults << QStringLiteral("join %1 lacks its arrowheads or numbers").arg(k);
            continue;
        }
        check.shifted += std::abs(*b - *a) > kHalfPoint ? 1 : 0;
        for (const auto& [n, point, join, opens] :
             {std::tuple{*na, *a, leftJoin, 1.0}, std::tuple{*nb, *b, rightJoin, -1.0}}) {
            // Each number beside its arrowhead: its digits no further above or below the
            // arrowhead's point than its lines reach (and a point and a half), and within a mark
            // inch and a half across.
            const QRectF digits = PrintTextMarks(n.text).translated(n.values[0], n.values[1]);
            const double down = std::max({0.0, digits.top() - point, point - digits.bottom()});
            const double across = std::max({0.0, digits.left() - join, join - digits.right()});
            if (down > reach + 30 || across > 1.5 * l.markUnit)
                faults << QStringLiteral(
                              "page %1: join number %2 stands %3 pt from its arrowhead, %4 pt across")
                              .arg(n.page)
                              .arg(k)
                              .arg(down / 20)
                              .arg(across / 20);
            // On its own piece's side of the join, which the trimming keeps: right of a page's
            // left join, left of its right join.
            if (opens > 0 ? digits.left() < join : digits.right() > join)
                faults << QStringLiteral("page %1: join number %2 stands on the far side of its %3 join")
                              .arg(n.page)
                              .arg(k)
                              .arg(opens > 0 ? QStringLiteral("left") : QStringLiteral("right"));
            if (outline(n.page).meets(digits))
                faults << QStringLiteral("page %1: the outline crosses join number %2").arg(n.page).arg(k);
            // The arrowhead's lines, from its point to their open ends.
            const QRectF lines =
                QRectF(QPointF(join, point - reach), QPointF(join + opens * reach, point + reach))
                    .normalized();
            if (outline(n.page).meets(lines))
                faults << QStringLiteral("page %1: the outline crosses the arrowhead of join %2")
                              .arg(n.page)
                              .arg(k);
            for (const double side : {-1.0, 1.0}) {
                const auto [t0, t1] = SegmentInBox(
                    QPointF(join, point), QPointF(join + opens * reach, point + side * reach), digits);
                if (t0 <= t1) {
                    faults
                        << QStringLiteral("page %1: join number %2 lies on its arrowhead").arg(n.page).arg(k);
                    break;
                }
            }
            (opens > 0 ? leftMarks[std::size_t(k)] : rightMarks[std::size_t(k + 1)]) = lines | digits;
        }
        if (!l.whole)
            continue;
        for (const auto& [page, x, inward] :
             {std::tuple{k, leftJoin, 20.0}, std::tuple{k + 1, rightJoin, -20.0}}) {
            // The pieces are laid together by the outline where it crosses the join: both pages
            // show it there, not steeply, and the same a point into each piece, so that a join
            // trimmed a little off still meets (a point out of one piece is into the other).
            const std::vector<Crossing> at = Crossings(outline(page), x);
            if (std::none_of(at.begin(), at.end(),
                             [&](const Crossing& c) { return c.y >= 0 && c.y <= area.height; }))
                faults << QStringLiteral("join %1: page %2's outline does not cross it on the paper")
                              .arg(k)
                              .arg(page);
            if (std::any_of(at.begin(), at.end(), [](const Crossing& c) { return std::abs(c.slope) > 2.75; }))
                faults << QStringLiteral("join %1: page %2's outline crosses it steeply").arg(k).arg(page);
            if (const std::size_t in = Crossings(outline(page), x + inward).size(); in != at.size())
                faults << QStringLiteral(
                              "join %1: page %2's outline crosses it %3 times, a point into the piece %4")
                              .arg(k)
                              .arg(page)
                              .arg(at.size())
                              .arg(in);
        }
        for (const auto& [from, to, shift, fromX, toX] :
             {std::tuple{k, k + 1, *b - *a, leftJoin, rightJoin},
              std::tuple{k + 1, k, *a - *b, rightJoin, leftJoin}}) {
            const std::vector<Crossing> there = Crossings(outline(to), toX);
            for (const Crossing& c : Crossings(outline(from), fromX)) {
                // The same point of the outline on the other page, which must show it too; one
                // within half a point of a page's top or foot may be cut there.
                const double y = c.y, at = y + shift;
                const auto nearEdge = [&](double v) {
                    return std::abs(v) <= kHalfPoint || std::abs(v - area.height) <= kHalfPoint;
                };
                if (y < 0 || y > area.height || nearEdge(y) || nearEdge(at))
                    continue;
                ++check.compared;
                if (std::none_of(there.begin(), there.end(),
                                 [at](const Crossing& t) { return std::abs(t.y - at) <= kHalfPoint; }))
                    faults << QStringLiteral(
                                  "join %1: page %2's outline crosses it %3 pt down, page %4's not "
                                  "there")
                                  .arg(k)
                                  .arg(from)
                                  .arg(y / 20)
                                  .arg(to);
            }
        }
    }
    // A page's two joins' marks apart, each clear of the other join's line.
    for (int page = 2; page < r.pages; ++page) {
        const QRectF& left = leftMarks[std::size_t(page)];
        const QRectF& right = rightMarks[std::size_t(page)];
        const SectionPiece& p = PieceOf(l, page);
        if (left.isNull() || right.isNull())
            continue;
        if (left.intersects(right) || left.right() >= p.right || right.left() <= p.left)
            faults << QStringLiteral("page %1: the marks of its joins meet or cross a join").arg(page);
    }
    // On the printable area: the outline's points, the marks' lines, the note's picture and
    // the lines of the numbers (to a twentieth of a point).
    const QRectF printable = QRectF(0, 0, area.width, area.height).adjusted(-1, -1, 1, 1);
    for (const PrintCall& c : r.calls) {
        QRectF box;
        switch (c.kind) {
        case PrintCall::Kind::Line:
            box = QRectF(QPointF(c.values[0], c.values[1]), QPointF(c.values[2], c.values[3])).normalized();
            break;
        case PrintCall::Kind::Arc: {
            for (int i = 0; i <= 64; ++i)
                box = box.united(QRectF(ArcPoint(c.values, i / 64.0), QSizeF(0, 0)));
            break;
        }
        case PrintCall::Kind::Image:
            box = QRectF(c.values[0], c.values[1], c.values[2], c.values[3]);
            break;
        case PrintCall::Kind::Text: // the line the text takes, as read back from the page
            box = QRectF(c.values[0], c.values[1], PrintTextWidth(c.text), PrintTextHeight());
            break;
        default:
            continue;
        }
        if (!printable.contains(box.topLeft()) || !printable.contains(box.bottomRight()))
            faults << QStringLiteral("page %1: a mark from %2,%3 to %4,%5 pt off the printable area %6 x %7")
                          .arg(c.page)
                          .arg(box.left() / 20)
                          .arg(box.top() / 20)
                          .arg(box.right() / 20)
                          .arg(box.bottom() / 20)
                          .arg(area.width / 20)
                          .arg(area.height / 20);
    }
    if (faults.size() > 12)
        faults.erase(faults.begin() + 12, faults.end());
    return check;
}

// The page count the question about the pages names, 1 where nothing is asked; 0 where the
// question does not read as it should. A section that cannot be printed whole is named so, with
// the largest print scale that prints it whole (`named`; 0 where it says none does).
inline int AskedPages(const FakeMessages& messages, std::optional<double>& named) {
    if (messages.shown.empty())
        return 1;
    if (messages.shown.size() != 1 || messages.shown[0].title != QStringLiteral("Variable Pitch Printout."))
        return 0;
    static const QRegularExpression question(QStringLiteral(
        "^To print one complete section of\r\nvariable pitch teeth requires (\\d+) pages?\\.\r\n"
        "(?:The section cannot be printed whole on this paper at (?:this print scale\\. The largest print "
        "scale at which it can is (\\d*\\.?\\d+)|any print scale)\\.\r\n)?Do you wish to continue!$"));
    const QRegularExpressionMatch m = question.match(messages.shown[0].text);
    if (!m.hasMatch())
        return 0;
    if (m.capturedLength(2) > 0)
        named = m.captured(2).toDouble();
    else if (messages.shown[0].text.contains(QStringLiteral("any print scale")))
        named = 0;
    return m.captured(1).toInt();
}

// Prints the saw's segment at the scale on the paper through the fake printer (every question
// answered Yes) and checks its joins, its page count against the independent estimate, and the
// question; the saw, paper and scale head each fault. Where the question names the largest
// print scale that prints the section whole, the section lays out whole at that scale and at
// none of the hundredths above it up to the one asked.
inline SectionJoinCheck PrintAndCheckSection(const SectionSaw& saw, const PaperSize& paper, double scale) {
    FakePlatform fakes;
    fakes.printer.portrait = paper.portrait;
    Settings().PrintScale = scale;
    const EntityList list = SectionList(saw.saw);
    PrintJobSetup setup;
    setup.orientation = PageOrientation::Landscape;
    auto job = fakes.printer.beginJob(setup);
    const PageArea area = job->pageArea();
    const SectionLayout l = LayOutSection(list, scale, area);
    SectionJoinCheck check;
    if (PrintVariablePitch(*job, list) != SectionPrint::Printed)
        check.faults << QStringLiteral("not printed");
    else
        check = CheckSectionJoins(fakes.printer.lastJob(), l, area,
                                  SectionOutlineLength(list) * scale * kTwipsPerInch);
    std::optional<double> named;
    const int asked = AskedPages(fakes.messages, named);
    if (asked != fakes.printer.lastJob().pages)
        check.faults << QStringLiteral("%1 pages printed, the question said %2: %3")
                            .arg(fakes.printer.lastJob().pages)
                            .arg(asked)
                            .arg(fakes.messages.lastText());
    if (named.has_value() == l.whole)
        check.faults << QStringLiteral("the question does not say whether the section prints whole: %1")
                            .arg(fakes.messages.lastText());
    if (l.whole) {
        if (const int estimate = EstimatedPages(list, scale, area); l.pages > estimate + 1)
            check.faults
                << QStringLiteral("%1 pages where an independent layout takes %2").arg(l.pages).arg(estimate);
    } else {
        check.notWhole << QStringLiteral("%1 on %2 at %3").arg(saw.name, paper.name).arg(scale);
        if (named && *named > 0 && !SectionLaysOutWhole(list, *named, area))
            check.faults
                << QStringLiteral("the question names %1, at which it does not lay out whole").arg(*named);
        for (int k = static_cast<int>(std::lround(named.value_or(0) * 100)) + 1;
             named && k < scale * 100 - 1e-6; ++k)
            if (SectionLaysOutWhole(list, k / 100.0, area)) {
                check.faults << QStringLiteral("the question names %1, but it lays out whole at %2")
                                    .arg(*named)
                                    .arg(k / 100.0);
                break;
            }
    }
    for (QString& f : check.faults)
        f = QStringLiteral("%1 on %2 at %3, %4 pages: ").arg(saw.name, paper.name).arg(scale).arg(l.pages) +
            f;
    return check;
}

// The join tables' ground: each case begun from the default settings in the C locale, a row
// for each paper, and the check of a table of saws on that paper at every print scale.
class SectionJoinsCase : public QObject {
    Q_OBJECT

protected:
    // Every saw's segment printed on the row's paper at every print scale is whole on its pages
    // and meets at its joins; `shifted` counts the joins at which the drawing moves from one page
    // to the next. `notWhole` names the cases (saw on paper at scale) with a rise of the outline
    // taller than the paper holds: every other case is whole.
    static void verifyJoins(const std::vector<SectionSaw>& saws, int& shifted,
                            const QStringList& notWhole = {}) {
        QFETCH(int, paper);
        QStringList faults;
        int compared = 0;
        for (const SectionSaw& saw : saws)
            for (const double scale : kSectionScales) {
                const SectionJoinCheck check = PrintAndCheckSection(saw, kPaperSizes[paper], scale);
                faults << check.faults;
                for (const QString& c : check.notWhole)
                    if (!notWhole.contains(c))
                        faults << c + QStringLiteral(": laid out as not whole");
                const QString name =
                    QStringLiteral("%1 on %2 at %3").arg(saw.name, kPaperSizes[paper].name).arg(scale);
                if (notWhole.contains(name) && !check.notWhole.contains(name))
                    faults << name + QStringLiteral(": laid out as whole");
                compared += check.compared;
                shifted += check.shifted;
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(compared > 30, qPrintable(QString::number(compared)));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { Settings() = AppSettings{}; }
    void thePiecesMeetAtTheirJoins_data() {
        QTest::addColumn<int>("paper");
        for (const PaperSize& p : kPaperSizes)
            QTest::newRow(p.name) << int(&p - kPaperSizes);
    }
};

} // namespace vantrel::testing
