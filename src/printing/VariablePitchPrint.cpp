// The variable-pitch section print.
#include "printing/VariablePitchPrint.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "printing/ClippedPainter.h"
#include "printing/PrintCommand.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// More pages than this are not a section of a saw's teeth but a broken list.
constexpr int kMostPages = 64;
// The least room between a join's number and its arrowhead, in twips.
constexpr double kNumberGap = 20;
// How far down the join marks reach, in their inches.
constexpr double kMarksDepth = 7.85;
// Where a join's arrowhead points, in its marks' inches down the page, and where its number
// stands.
constexpr double kArrowDepth = 7.6;
constexpr double kNumberDepth = 7.5;
constexpr double kArrowReach = 0.125;

// The room kept free above and below a section on its page, in twips.
constexpr double kEdgeRoom = 40;
// How finely a section too tall for one band is measured along, in twips of the paper: its
// joins fall on the edges of strips this wide (or wider on a section so long that more than
// kMostStrips would be needed).
constexpr double kStrip = 28.8;
constexpr double kMostStrips = 40000;

bool Printed(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return k == EntityKind::Line || k == EntityKind::Arc;
}

// The band of the page, in twips down, that a join's arrowhead may point to with its lines and
// its number's line on the printable area.
std::pair<double, double> ArrowRange(const SectionLayout& l) {
    const double m = l.markUnit;
    const double number = (kArrowDepth - kNumberDepth) * m; // the number's line above the point
    const double top = std::max(kArrowReach * m, number);
    const double foot = l.height - std::max(kArrowReach * m, PrintTextHeight() - number);
    return {top, std::max(top, foot)};
}

bool Finite(const DrawEntity& e) {
    return std::isfinite(e.X1) && std::isfinite(e.Y1) && std::isfinite(e.X4) && std::isfinite(e.Y4) &&
           std::isfinite(e.CenterX) && std::isfinite(e.CenterY) && std::isfinite(e.Radius) &&
           std::isfinite(e.StartAngle) && std::isfinite(e.EndAngle);
}

// The arc's start in [0, 360) and its sweep in (0, 360].
void ArcSpan(const DrawEntity& e, double& start, double& sweep) {
    start = std::fmod(std::fmod(e.StartAngle, 360) + 360, 360);
    sweep = std::fmod(std::fmod(e.EndAngle - e.StartAngle, 360) + 360, 360);
    if (sweep == 0)
        sweep = 360;
}

// The leftmost and rightmost x of a line or an arc in drawing inches (an arc's ends at its
// angles, and its leftmost and rightmost points where it passes 180 and 0 degrees).
std::pair<double, double> XSpan(const DrawEntity& e) {
    if (KindOf(e) != EntityKind::Arc)
        return {std::min(e.X1, e.X4), std::max(e.X1, e.X4)};
    double start = 0, sweep = 0;
    ArcSpan(e, start, sweep);
    const auto x = [&e](double degrees) { return e.CenterX + e.Radius * std::cos(degrees * kPi / 180); };
    double left = std::min(x(start), x(start + sweep)), right = std::max(x(start), x(start + sweep));
    if (std::fmod(180 - start + 360, 360) <= sweep)
        left = e.CenterX - e.Radius;
    if (std::fmod(360 - start, 360) <= sweep)
        right = e.CenterX + e.Radius;
    return {left, right};
}

// Whether the segment from a to b passes through the box (Liang and Barsky).
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double edges[4][2] = {{-dx, a.x() - box.left()},
                                {dx, box.right() - a.x()},
                                {-dy, a.y() - box.top()},
                                {dy, box.bottom() - a.y()}};
    double t0 = 0, t1 = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The highest and lowest y, in drawing inches, of the lines and arcs handed on to it.
class HeightOf final : public EntityPainter {
public:
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();

    void line(double, double y1, double, double y2) override {
        const double ys[] = {y1, y2};
        take(ys);
    }
    void arc(double, double cy, double r, double startAngle, double endAngle) override {
        DrawEntity e;
        e.StartAngle = startAngle;
        e.EndAngle = endAngle;
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        // The two ends, and the top and bottom of the circle where the arc passes them.
        std::array<double, 4> ys{cy + r * std::sin(start * kPi / 180),
                                 cy + r * std::sin((start + sweep) * kPi / 180)};
        std::size_t n = 2;
        for (const double a : {90.0, 270.0})
            if (std::fmod(a - start + 360, 360) <= sweep)
                ys[n++] = cy + r * std::sin(a * kPi / 180);
        take(std::span<const double>(ys.data(), n));
    }
    void circle(double, double cy, double r) override {
        const double ys[] = {cy + r, cy - r};
        take(ys);
    }

private:
    void take(std::span<const double> ys) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const double y : ys)
            if (std::isfinite(y)) {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        if (lo > hi)
            return;
        top = std::max(top, hi);
        bottom = std::min(bottom, lo);
    }
};

// Where the top of a drawing `height` twips high goes on pages of the layout: centred in the
// marks' band when it fits there, else as high as it must to stay on the paper clear of its
// edges.
double TopOf(double height, const SectionLayout& l) {
    const double band = 7.5 * l.markUnit;
    const double top = 0.25 * l.markUnit;
    if (height <= band)
        return top + (band - height) / 2;
    return std::max(0.0, std::min(top, l.height - kEdgeRoom - height));
}

// A range of heights of the outline in drawing inches; empty while lo > hi.
struct Heights {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool empty() const { return lo > hi; }
    double span() const { return empty() ? 0 : hi - lo; }
    Heights& operator|=(const Heights& o) {
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
        return *this;
    }
};

void Draw(EntityPainter& painter, const DrawEntity& e) {
    if (KindOf(e) == EntityKind::Line)
        painter.line(e.X1, e.Y1, e.X4, e.Y4);
    else
        painter.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
}

// The heights of a section's outline in strips of the paper, counted from the section's right
// end leftwards: strip i lies between edges i + 1 and i. The joins of a taller section fall on
// these edges.
class Strips {
public:
    Strips(const EntityList& printed, const ViewExtents& e, double scale)
        : left_(e.MinX), right_(e.MaxX), width_(std::max(kStrip / scale, (e.MaxX - e.MinX) / kMostStrips)) {
        const int count = std::max(1, static_cast<int>(std::ceil((right_ - left_) / width_ - 1e-9)));
        heights_.resize(static_cast<std::size_t>(count));
        constexpr double kFar = std::numeric_limits<double>::max() / 4;
        ForEachEntity(printed, [&](const DrawEntity& d) {
            const auto [from, to] = XSpan(d);
            const int first = std::clamp(index(to), 0, count - 1);
            const int last = std::clamp(index(from), 0, count - 1);
            for (int i = first; i <= last; ++i) {
                HeightOf h;
                ClippedPainter strip(h, 0, 0, scale, {edge(i + 1) * scale, -kFar, edge(i) * scale, kFar});
                Draw(strip, d);
                if (h.top >= h.bottom)
                    heights_[static_cast<std::size_t>(i)] |= Heights{h.bottom, h.top};
            }
        });
    }

    int count() const { return static_cast<int>(heights_.size()); }
    // The x of edge i in drawing inches: edge 0 is the section's right end, edge count() its left.
    double edge(int i) const { return i >= count() ? left_ : right_ - i * width_; }
    const Heights& operator[](int i) const { return heights_[static_cast<std::size_t>(i)]; }
    // The heights of the strips that reach within `reach` inches of edge i.
    Heights near(int i, double reach) const {
        Heights h;
        const int to = std::min(count() - 1, index(edge(i) - reach));
        for (int j = std::max(0, index(edge(i) + reach)); j <= to; ++j)
            h |= (*this)[j];
        return h;
    }

private:
    // The strip that holds x (below 0 right of the section, count() or more left of it).
    int index(double x) const {
        return static_cast<int>(std::clamp(std::floor((right_ - x) / width_), -1.0, 1.0 + kMostStrips));
    }

    double left_, right_, width_;
    std::vector<Heights> heights_;
};

// A join's marks in drawing inches: the height their arrowheads point to, and the heights the
// arrowheads and the number take with the room kept round them.
struct JoinMark {
    double at = 0;
    Heights takes;
};

// The layout of a section too tall for one band: the fewest pieces, each at most as wide as a
// piece of several may be, whose outline between their joins and the marks of both joins stand
// in the printable height (clear of its edges by kEdgeRoom), found over the joins on the edges of
// the strips and the marks below or above the outline at each; of as few, the widest piece
// first from the right end. Each is placed up or down on its page, centred. Where no such pieces
// exist, because a rise of the outline is taller than the paper holds, the layout is not
// `whole`, and only that is told unless `relax` is given: then the pieces that hold such a rise
// may stand `relax` times as tall as the room, their marks wherever the paper holds them, and
// each shows its top.
void LayOutTaller(SectionLayout& l, const EntityList& printed, const ViewExtents& e, double usable,
                  double pieceRoom, double relax) {
    const double s = l.scale, m = l.markUnit;
    const Strips strips(printed, e, s);
    const int count = strips.count();
    // The marks: the arrowhead's lines reach an eighth of a mark inch up and down, the number's
    // line from a tenth above the point; across, the number stands in the arrowhead's mouth or
    // just past its open end, on the earlier page right of the join, on the later one left.
    const double up = kArrowReach * m + kNumberGap;
    const double down =
        std::max(kArrowReach * m, PrintTextHeight() - (kArrowDepth - kNumberDepth) * m) + kNumberGap;
    const double number = PrintTextWidth(QStringLiteral(" 64"));
    const double reach =
        (std::max({0.35 * m, 0.05 * m + number, kArrowReach * m + kNumberGap + number}) + kNumberGap) / s;
    const auto markAt = [&](int i, bool below, const Heights& fallback) {
        Heights nearby = strips.near(i, reach);
        if (nearby.empty())
            nearby = fallback;
        JoinMark mark;
        if (below) {
            mark.at = nearby.lo - up / s;
            mark.takes = {nearby.lo - (up + down) / s, nearby.lo};
        } else {
            mark.at = nearby.hi + down / s;
            mark.takes = {nearby.hi, nearby.hi + (up + down) / s};
        }
        return mark;
    };
    const double room = l.height - 2 * kEdgeRoom;
    const auto fits = [s](const Heights& h, double allowed) { return h.span() * s <= allowed + 1e-6; };
    const auto widthOf = [&](int b, int a) { return (strips.edge(b) - strips.edge(a)) * s; };
    const auto at = [](auto& v, int i) -> auto& {
        return v[static_cast<std::size_t>(i)];
    };
    struct Cut {
        int from = 0, to = 0;          // strips from edge `to` leftwards to edge `from`
        std::optional<JoinMark> right; // the marks of its right join
        std::optional<JoinMark> left;  // of its left join
        Heights outline;
    };
    // Each join's marks below (0) or above (1) the outline there.
    std::vector<std::array<JoinMark, 2>> marks(static_cast<std::size_t>(count));
    for (int e = 1; e < count; ++e)
        for (const int c : {0, 1})
            at(marks, e)[static_cast<std::size_t>(c)] = markAt(e, c == 0, strips[e]);
    const auto markOf = [&](int e, int c) -> const JoinMark& {
        return at(marks, e)[static_cast<std::size_t>(c)];
    };
    // A rise taller than the paper holds with a join's marks stands whole in no piece; where
    // `relaxed`, a piece that holds one may stand `relax` times as tall as the paper.
    // A rise counts as too tall where the outline within a quarter inch of the paper either side
    // of it is.
    std::vector<bool> tall(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        tall[static_cast<std::size_t>(i)] =
            strips.near(i, kTwipsPerInch / 4 / s).span() * s + up + down > room ||
            strips.near(i + 1, kTwipsPerInch / 4 / s).span() * s + up + down > room;
    const auto tooTall = [&](int i) { return bool(tall[static_cast<std::size_t>(i)]); };
    // Calls `take(a, c)` for each piece from edge b (its marks `from`, if any) to an edge a that
    // stands whole with the marks c at a (none at the left end), narrowest first.
    const auto eachPiece = [&](bool relaxed, int b, const JoinMark* from, auto&& take) {
        Heights outline;
        double allowed = room;
        bool rise = false; // marks the paper may not hold
        for (int a = b + 1; a <= count; ++a) {
            if (a > b + 1 && widthOf(b, a) > pieceRoom + 1e-6)
                return;
            outline |= strips[a - 1];
            if (relaxed && tooTall(a - 1)) {
                allowed = std::max(room, room * relax);
                rise = true;
            }
            Heights h = outline;
            if (from && !rise)
                h |= from->takes;
            const bool single = relaxed && a == b + 1;
            if (!fits(h, allowed) && !single) {
                if (relaxed)
                    continue; // a taller rise further on may allow it
                return;
            }
            if (a == count) {
                take(a, 0);
                return;
            }
            for (const int c : {0, 1}) {
                Heights with = h;
                if (!rise)
                    with |= markOf(a, c).takes;
                if (fits(with, allowed) || (single && c == 0))
                    take(a, c);
            }
        }
    };
    // The fewest pieces: fewest[e][c] from edge e to the section's left end with the marks at e
    // c, counted from the left end back; then, from the right end, of as few the widest piece
    // first.
    constexpr int kNone = std::numeric_limits<int>::max() / 2;
    const auto pack = [&](bool relaxed) {
        std::vector<Cut> cuts;
        std::vector<std::array<int, 2>> fewest(static_cast<std::size_t>(count) + 1, {kNone, kNone});
        at(fewest, count) = {0, 0};
        for (int b = count - 1; b >= 0; --b)
            for (const int c : {0, 1}) {
                if (b == 0 && c == 1)
                    continue;
                int& best = at(fewest, b)[static_cast<std::size_t>(c)];
                eachPiece(relaxed, b, b > 0 ? &markOf(b, c) : nullptr, [&](int a, int ca) {
                    best = std::min(best, 1 + at(fewest, a)[static_cast<std::size_t>(ca)]);
                });
            }
        if (fewest[0][0] > kMostPages)
            return cuts;
        for (int b = 0, c = 0; b < count;) {
            const JoinMark* from = b > 0 ? &markOf(b, c) : nullptr;
            const int wanted = at(fewest, b)[static_cast<std::size_t>(c)] - 1;
            int to = count, toMark = 0;
            eachPiece(relaxed, b, from, [&](int a, int ca) {
                if (at(fewest, a)[static_cast<std::size_t>(ca)] == wanted) {
                    to = a;
                    toMark = ca;
                }
            });
            Cut cut{to,
                    b,
                    from ? std::optional{*from} : std::nullopt,
                    to < count ? std::optional{markOf(to, toMark)} : std::nullopt,
                    {}};
            for (int i = b; i < to; ++i)
                cut.outline |= strips[i];
            cuts.push_back(cut);
            b = to;
            c = toMark;
        }
        return cuts;
    };
    // A section longer than the most pages hold cannot stand whole on them.
    std::vector<Cut> cuts;
    if ((e.MaxX - e.MinX) * s <= kMostPages * pieceRoom)
        cuts = pack(false);
    l.whole = !cuts.empty();
    if (!l.whole && !(relax > 0))
        return; // only whether it stands whole was asked
    if (cuts.empty())
        cuts = pack(true);
    if (cuts.empty()) {
        // More pages than a section of teeth takes: as many equal pieces as the most pages.
        for (int k = 0; k < kMostPages; ++k) {
            Cut cut{count * (k + 1) / kMostPages, count * k / kMostPages, std::nullopt, std::nullopt, {}};
            if (cut.from == cut.to)
                continue;
            if (!cuts.empty())
                cut.right = cuts.back().left = markAt(cut.to, true, strips[cut.to]);
            for (int i = cut.to; i < cut.from; ++i)
                cut.outline |= strips[i];
            cuts.push_back(cut);
        }
    }
    l.pages = static_cast<int>(cuts.size());
    l.pieces.clear();
    l.marks.clear();
    for (const Cut& c : cuts) {
        SectionPiece p;
        p.from = strips.edge(c.from);
        p.to = strips.edge(c.to);
        const double length = (p.to - p.from) * s;
        p.left = (usable - length + kTwipsPerInch / 2) / 2;
        if (l.pages == 1)
            p.left = std::max(0.0, std::min(p.left, usable - length));
        p.right = p.left + length;
        p.originX = p.right - p.to * s;
        Heights need = c.outline;
        for (const auto& mark : {c.right, c.left})
            if (mark)
                need |= mark->takes;
        // The drawing's height at the top of the room on the page: the piece centred; one
        // taller than the room shows its top.
        double top = need.hi + (room - need.span() * s) / 2 / s;
        if (!fits(need, room))
            top = c.outline.hi;
        p.originY = kEdgeRoom + top * s;
        l.pieces.push_back(p);
        if (c.left)
            l.marks.push_back(c.left->at);
    }
}

// The layout at a print scale, all but the scale that prints a section whole. Of a section that
// cannot be whole, only that is told, unless `relax` is given: the pieces that hold a rise too
// tall may then stand that many times as tall as the paper.
SectionLayout LayOut(const EntityList& printed, const ViewExtents& e, double printScale, const PageArea& area,
                     double relax = 0) {
    SectionLayout l;
    const double s = printScale * kTwipsPerInch;
    const double length = (e.MaxX - e.MinX) * s;
    const double height = (e.MaxY - e.MinY) * s;
    // An inch of the printable width is kept free; a piece of several keeps another inch, so
    // that its left join stands at least three quarters of an inch into the paper.
    const double usable = area.width - kTwipsPerInch;
    const double pieceRoom = std::max(usable - kTwipsPerInch, kTwipsPerInch / 2);
    l.scale = s;
    l.clip = usable;
    // The marks reach 7.85 of their inches down; on a page too low for that at the print
    // scale they close up so that they stay on the paper.
    l.markUnit = std::min(s, area.height / kMarksDepth);
    l.height = area.height;
    l.taller = height > area.height - 2 * kEdgeRoom;
    if (l.taller) {
        LayOutTaller(l, printed, e, usable, pieceRoom, relax);
        return l;
    }
    int pages = 1;
    if (length > usable + 1e-6)
        pages = static_cast<int>(std::min(std::ceil(length / pieceRoom - 1e-9), double(kMostPages)));
    l.pages = std::clamp(pages, 1, kMostPages);
    // Every page's piece alike, each page's origin a piece further right.
    const double piece = length / l.pages;
    double left = (usable - piece + kTwipsPerInch / 2) / 2;
    // One page's right end stays inside the clip line.
    if (l.pages == 1)
        left = std::max(0.0, std::min(left, usable - piece));
    const double right = left + piece;
    const double firstX = right - e.MaxX * s;
    const double originY = TopOf(height, l) + e.MaxY * s;
    for (int k = 0; k < l.pages; ++k) {
        const double originX = firstX + k * piece;
        l.pieces.push_back({(left - originX) / s, (right - originX) / s, left, right, originX, originY});
    }
    l.pieces.front().to = e.MaxX;
    l.pieces.back().from = e.MinX;
    return l;
}

// Whether the lines and arcs a page draws pass through the box, in twips of the page (an arc
// as chords of a hundredth of an inch of the paper at most).
bool OutlineMeets(const EntityList& list, const SectionPage& page, double scale, const QRectF& box) {
    const auto onPage = [&](double x, double y) {
        return QPointF(scale * x + page.originX, page.originY - scale * y);
    };
    for (const int i : page.entities) {
        const DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) == EntityKind::Line) {
            if (SegmentMeetsBox(onPage(e.X1, e.Y1), onPage(e.X4, e.Y4), box))
                return true;
            continue;
        }
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        const double r = e.Radius;
        const auto at = [&](double degrees) {
            const double a = degrees * kPi / 180;
            return onPage(e.CenterX + r * std::cos(a), e.CenterY + r * std::sin(a));
        };
        const int steps =
            static_cast<int>(std::clamp(std::ceil(scale * r * sweep * kPi / 180 / 14.4), 4.0, 4000.0));
        QPointF from = at(start);
        for (int j = 1; j <= steps; ++j) {
            const QPointF to = at(start + sweep * j / steps);
            if (SegmentMeetsBox(from, to, box))
                return true;
            from = to;
        }
    }
    return false;
}

// The lines and arcs of the list, and whether there are any.
EntityList PrintedOnly(const EntityList& list) {
    EntityList out = NewEntityList();
    ForEachEntity(list, [&out](const DrawEntity& e) {
        if (Printed(e) && Finite(e))
            AddEntity(out, e);
    });
    return out;
}

} // namespace

SectionLayout LayOutSection(const EntityList& list, double printScale, const PageArea& area) {
    const EntityList printed = PrintedOnly(list);
    if (EntityCount(printed) == 0 || !(area.width > 0) || !(area.height > 0) || !(printScale > 0) ||
        !std::isfinite(printScale))
        return {};
    ViewExtents e;
    GetEntityExtents(printed, e);
    // A list too large to measure on paper is nothing a page can show.
    if (!std::isfinite((e.MaxX - e.MinX) * printScale * kTwipsPerInch) ||
        !std::isfinite((e.MaxY - e.MinY) * printScale * kTwipsPerInch))
        return {};
    SectionLayout l = LayOut(printed, e, printScale, area);
    if (l.whole)
        return l;
    // The largest print scale, in hundredths, that prints the section whole; at this scale the
    // pieces that hold a rise too tall stand as much taller than the paper as this scale is
    // larger than that one.
    double whole = 0, broken = printScale;
    for (int i = 0; i < 12 && broken - whole > 0.002; ++i) {
        const double mid = (whole + broken) / 2;
        (LayOut(printed, e, mid, area).whole ? whole : broken) = mid;
    }
    double named = std::floor(whole * 100 + 1e-6) / 100;
    while (named > 0 && !LayOut(printed, e, named, area).whole)
        named = std::round(named * 100 - 1) / 100;
    l = LayOut(printed, e, printScale, area, whole > 0 ? printScale / whole * 1.02 : 2);
    l.whole = false;
    l.wholeScale = std::max(named, 0.0);
    return l;
}

std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout) {
    std::vector<SectionPage> pages;
    const int count = EntityCount(list);
    // A page draws every line and arc that reaches between its joins, whatever comes before or
    // after it in the list: a tooth's face that comes back over a join after its gullet is
    // drawn on both pages of that join.
    constexpr double kTouch = 0.01; // twips: an end on a join reaches it
    for (const SectionPiece& piece : layout.pieces) {
        SectionPage page;
        page.originX = piece.originX;
        page.originY = piece.originY;
        page.left = piece.left;
        page.right = piece.right;
        for (int i = 0; i < count; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (!Printed(e) || !Finite(e))
                continue;
            const auto [left, right] = XSpan(e);
            if (layout.scale * right + piece.originX >= piece.left - kTouch &&
                layout.scale * left + piece.originX <= piece.right + kTouch)
                page.entities.push_back(i);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}
void SetArcEndPoints(EntityList& list) {
    const int places = Settings().DecimalPlaces;
    const int count = EntityCount(list);
    for (int i = 0; i < count; ++i) {
        DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) != EntityKind::Arc)
            continue;
        const PlanePoint centre{e.CenterX, e.CenterY};
        // Angles below zero are taken a turn up, so every arc gets its ends.
        const auto point = [&](double angle) {
            PlanePoint p = centre;
            PolarPoint(centre, p, e.Radius, std::fmod(std::fmod(angle, 360) + 360, 360));
            return p;
        };
        if (!std::isfinite(e.StartAngle) || !std::isfinite(e.EndAngle))
            continue;
        const PlanePoint a = point(e.StartAngle);
        const PlanePoint b = point(e.EndAngle);
        e.X1 = RoundDecimals(a.X, places);
        e.Y1 = RoundDecimals(a.Y, places);
        e.X4 = RoundDecimals(b.X, places);
        e.Y4 = RoundDecimals(b.Y, places);
    }
}

QImage MatchPicture() {
    // 59 x 787 dots at 96 an inch (885 x 11805 twips), drawn four times finer.
    constexpr int k = 4;
    QImage image(59 * k, 787 * k, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QFont font(kPrintFontName);
    font.setPixelSize(18 * k);
    p.setFont(font);
    // Turned a quarter turn so that the lines read upwards along the cut edge.
    p.translate(0, image.height());
    p.rotate(-90);
    const QRect turned(0, 0, image.height(), image.width());
    p.drawText(turned, Qt::AlignCenter,
               QStringLiteral("The tooth shape is drawn in sections with numbered matching ends.\n"
                              "Trim this end and align it with the other matching end."));
    return image;
}

void PrintMatchPicture(PrintJob& job, double x) {
    static const QImage picture = MatchPicture();
    constexpr double w = 885, h = 11805, top = 3000;
    // On a page too low for it the note is reduced to end at the page's foot.
    const double r = std::clamp(job.pageArea().height / (top + h / 2), 0.0, 1.0);
    job.image(picture, x - (100 + w) * r, top * r, w / 2 * r, h / 2 * r);
}

SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& source) {
    const SectionLayout layout = LayOutSection(source, Settings().PrintScale, job.pageArea());
    if (layout.pages == 0)
        return SectionPrint::Empty;
    if (layout.pages >= 2 || !layout.whole) {
        const QString pages = QString::number(layout.pages) +
                              (layout.pages == 1 ? QStringLiteral(" page.") : QStringLiteral(" pages."));
        // Where a rise of the outline is taller than the paper holds, the question says so
        // before anything is printed, and names the scale that would print it whole.
        const QString cut =
            layout.whole ? QString()
            : layout.wholeScale > 0
                ? QStringLiteral("\r\nThe section cannot be printed whole on this paper at this print "
                                 "scale. The largest print scale at which it can is %1.")
                      .arg(QString::number(layout.wholeScale))
                : QStringLiteral("\r\nThe section cannot be printed whole on this paper at any print scale.");
        if (!AskDuringPrint(QStringLiteral("To print one complete section of\r\n"
                                           "variable pitch teeth requires ") +
                                pages + cut + QStringLiteral("\r\nDo you wish to continue!"),
                            QStringLiteral("Variable Pitch Printout.")))
            return SectionPrint::Declined;
    }
    EntityList list = source;
    SetArcEndPoints(list);
    const std::vector<SectionPage> pages = SectionPages(list, layout);
    const double m = layout.markUnit;
    const double foot = job.pageArea().height;
    const auto joinLine = [&](double x) {
        job.setLineStyle(PrintLineStyle::Dotted);
        job.line(x, 0, x, foot);
        job.setLineStyle(PrintLineStyle::Solid);
    };
    // A join's arrowhead points to `at`, twips down the page.
    const auto arrow = [&](double x, double opens, double at) {
        job.line(x, at, x + opens * kArrowReach * m, at - kArrowReach * m);
        job.line(x, at, x + opens * kArrowReach * m, at + kArrowReach * m);
    };
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    // Where a join's number at `x` beside the arrowhead pointing to `at` and opening from `join`
    // stands: its line starts a tenth of a mark inch above the point, its digits in the
    // arrowhead's mouth when it is wide enough for them (where its lines would cross them, at
    // small print scales, the number moves out past the arrowhead's open end); or out past the
    // open end at any scale, `further` on if need be; or its digits stand just above or below
    // the arrowhead.
    enum class NumberSide { Mouth, Out, Above, Below };
    const auto numberPlace = [&](double join, double x, double opens, double at, NumberSide side,
                                 double further, const QString& number) {
        const QRectF marks = PrintTextMarks(number);
        const double reach = kArrowReach * m;
        double y = at - (kArrowDepth - kNumberDepth) * m;
        if (side == NumberSide::Above)
            y = at - reach - kNumberGap - marks.bottom();
        else if (side == NumberSide::Below)
            y = at + reach + kNumberGap - marks.top();
        const QRectF clear =
            marks.translated(x, y).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
        const QPointF tip(join, at);
        if (side == NumberSide::Out || SegmentMeetsBox(tip, tip + QPointF(opens * reach, -reach), clear) ||
            SegmentMeetsBox(tip, tip + QPointF(opens * reach, reach), clear))
            x = opens > 0 ? join + reach + kNumberGap - marks.left()
                          : join - reach - kNumberGap - marks.right();
        return QPointF(x + opens * further, y);
    };
    struct NumberPlace {
        NumberSide side = NumberSide::Mouth;
        double further = 0;
    };
    const auto leftNumber = [&](const SectionPage& page, double at, NumberPlace place,
                                const QString& number) {
        return numberPlace(page.left, page.left + 0.05 * m, 1, at, place.side, place.further, number);
    };
    const auto rightNumber = [&](const SectionPage& page, double at, NumberPlace place,
                                 const QString& number) {
        return numberPlace(page.right, page.right - 0.35 * m, -1, at, place.side, place.further, number);
    };
    // Whether the outline of the page stays clear of the lines of an arrowhead at `join`
    // pointing to `at` and opening towards `opens`.
    const auto arrowClear = [&](const SectionPage& page, double join, double opens, double at) {
        const double reach = kArrowReach * m;
        const QRectF lines = QRectF(QPointF(join, at - reach), QPointF(join + opens * reach, at + reach))
                                 .normalized()
                                 .adjusted(-kNumberGap / 2, -kNumberGap / 2, kNumberGap / 2, kNumberGap / 2);
        return !OutlineMeets(list, page, layout.scale, lines);
    };
    // Where the arrowheads of the join between page k and the next point on each, and where
    // their numbers stand: 7.6 mark inches down where every page shows one band, else at the
    // point of the drawing the layout gives the join, on each page where that page shows it, so
    // that laid on each other the two arrowheads line up the pieces. Where the outline would
    // cross an arrowhead or a number there, both move up or down together, as little as keeps
    // them clear, the numbers in the arrowheads' mouths or else out past them, just above or
    // below them, or further out.
    struct JoinMarks {
        double left = 0;  // on page k, at its left join
        double right = 0; // on page k + 1, at its right join
        NumberPlace leftNumber, rightNumber;
    };
    const auto [arrowTop, arrowFoot] = ArrowRange(layout);
    const auto joinMarks = [&](std::size_t k) {
        JoinMarks at{kArrowDepth * m, kArrowDepth * m, {}, {}};
        if (k < layout.marks.size()) {
            at.left = pages[k].originY - layout.scale * layout.marks[k];
            at.right = pages[k + 1].originY - layout.scale * layout.marks[k];
        }
        const QString number = QStringLiteral(" ") + QString::number(k + 1);
        // The first place by its arrowhead where a number's line stands on the paper and its
        // digits clear of the page's outline.
        const auto clearPlace = [&](const SectionPage& page, auto&& placed) -> std::optional<NumberPlace> {
            for (const NumberPlace place :
                 {NumberPlace{NumberSide::Mouth}, NumberPlace{NumberSide::Out},
                  NumberPlace{NumberSide::Above}, NumberPlace{NumberSide::Below},
                  NumberPlace{NumberSide::Out, 0.25 * m}, NumberPlace{NumberSide::Out, 0.5 * m}}) {
                const QPointF at = placed(place);
                const QRectF line(at, QSizeF(PrintTextWidth(number), PrintTextHeight()));
                const QRectF digits = PrintTextMarks(number).translated(at).adjusted(-kNumberGap, -kNumberGap,
                                                                                     kNumberGap, kNumberGap);
                if (line.top() >= 0 && line.bottom() <= foot &&
                    !OutlineMeets(list, page, layout.scale, digits))
                    return place;
            }
            return std::nullopt;
        };
        const double stepBy = 0.05 * m;
        for (int j = 0; j * stepBy <= arrowFoot - arrowTop; ++j)
            for (const double move : {j * stepBy, -j * stepBy}) {
                const double left = at.left + move, right = at.right + move;
                if (std::min(left, right) < arrowTop || std::max(left, right) > arrowFoot)
                    continue;
                if (!arrowClear(pages[k], pages[k].left, 1, left) ||
                    !arrowClear(pages[k + 1], pages[k + 1].right, -1, right))
                    continue;
                const auto l = clearPlace(
                    pages[k], [&](NumberPlace p) { return leftNumber(pages[k], left, p, number); });
                const auto r = clearPlace(
                    pages[k + 1], [&](NumberPlace p) { return rightNumber(pages[k + 1], right, p, number); });
                if (l && r)
                    return JoinMarks{left, right, *l, *r};
            }
        // Nowhere clear on the paper on both pages alike (a piece that cannot stand whole): on
        // each page the nearest clear place on the paper, else the nearest place on it.
        const auto alone = [&](const SectionPage& page, double join, double opens, double from, auto&& placed,
                               double& point, NumberPlace& place) {
            point = std::clamp(from, arrowTop, arrowFoot);
            for (int j = 0; j * stepBy <= arrowFoot - arrowTop; ++j)
                for (const double move : {j * stepBy, -j * stepBy}) {
                    const double p = point + move;
                    if (p < arrowTop || p > arrowFoot || !arrowClear(page, join, opens, p))
                        continue;
                    if (const auto clear = clearPlace(page, [&](NumberPlace n) { return placed(p, n); })) {
                        point = p;
                        place = *clear;
                        return;
                    }
                }
        };
        alone(
            pages[k], pages[k].left, 1, at.left,
            [&](double p, NumberPlace n) { return leftNumber(pages[k], p, n, number); }, at.left,
            at.leftNumber);
        alone(
            pages[k + 1], pages[k + 1].right, -1, at.right,
            [&](double p, NumberPlace n) { return rightNumber(pages[k + 1], p, n, number); }, at.right,
            at.rightNumber);
        return at;
    };
    std::vector<JoinMarks> joins;
    for (std::size_t k = 0; k + 1 < pages.size(); ++k)
        joins.push_back(joinMarks(k));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        const QString number = QStringLiteral(" ") + QString::number(k);
        if (k > 0) {
            // The join with the page before, at this page's right.
            const double at = joins[k - 1].right;
            joinLine(page.right);
            const QPointF place = rightNumber(page, at, joins[k - 1].rightNumber, number);
            job.text(place.x(), place.y(), number);
            arrow(page.right, -1, at);
        }
        PrintOriginX = page.originX;
        PrintOriginY = page.originY;
        PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, layout.scale);
        ClippedPainter drawing(painter, {0, 0, layout.clip, foot});
        for (const int i : page.entities) {
            Draw(drawing, list[static_cast<std::size_t>(i)]);
        }
        if (k + 1 < pages.size()) {
            // The join with the next page, at this page's left, and the note on matching it.
            const double at = joins[k].left;
            const QString next = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, page.left);
            joinLine(page.left);
            const QPointF place = leftNumber(page, at, joins[k].leftNumber, next);
            job.text(place.x(), place.y(), next);
            arrow(page.left, 1, at);
            job.newPage();
        }
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
