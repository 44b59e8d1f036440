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
#include <cmath>
#include <limits>
#include <optional>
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

bool Printed(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return k == EntityKind::Line || k == EntityKind::Arc;
}

// The band of the page, in twips down, that a join's arrowhead may point to with its lines and
// its number's digits on the printable area.
std::pair<double, double> ArrowRange(const SectionLayout& l) {
    const double m = l.markUnit;
    const QRectF digits = PrintTextMarks(QStringLiteral(" 0123456789"));
    const double number = (kArrowDepth - kNumberDepth) * m; // the number's line above the point
    const double top = std::max(kArrowReach * m, number - digits.top());
    const double foot = l.height - std::max(kArrowReach * m, digits.bottom() - number);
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

// The leftmost and rightmost x of a line or an arc in drawing inches (an arc's ends as
// SetArcEndPoints left them, and its leftmost and rightmost points where it passes 180 and 0
// degrees).
std::pair<double, double> XSpan(const DrawEntity& e) {
    double left = std::min(e.X1, e.X4), right = std::max(e.X1, e.X4);
    if (KindOf(e) == EntityKind::Arc) {
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        if (std::fmod(180 - start + 360, 360) <= sweep)
            left = std::min(left, e.CenterX - e.Radius);
        if (std::fmod(360 - start, 360) <= sweep)
            right = std::max(right, e.CenterX + e.Radius);
    }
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
        take(y1);
        take(y2);
    }
    void arc(double, double cy, double r, double startAngle, double endAngle) override {
        DrawEntity e;
        e.StartAngle = startAngle;
        e.EndAngle = endAngle;
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        take(cy + r * std::sin(start * kPi / 180));
        take(cy + r * std::sin((start + sweep) * kPi / 180));
        for (const double a : {90.0, 270.0})
            if (std::fmod(a - start + 360, 360) <= sweep)
                take(cy + r * std::sin(a * kPi / 180));
    }
    void circle(double, double cy, double r) override {
        take(cy + r);
        take(cy - r);
    }

private:
    void take(double y) {
        if (std::isfinite(y)) {
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    }
};

// Where the top of a drawing `height` twips high goes on pages of the layout: centred in the
// marks' band when it fits there, else as high as it must to stay on the paper, else at the
// paper's top edge.
double TopOf(double height, const SectionLayout& l) {
    const double band = 7.5 * l.markUnit;
    const double top = 0.25 * l.markUnit;
    if (height <= band)
        return top + (band - height) / 2;
    if (height <= l.height)
        return std::min(top, l.height - height);
    return 0;
}

// The lowest and highest y, in drawing inches, of the lines and arcs between the joins of the
// page whose origin across is `originX`; none when nothing lies there.
std::optional<std::pair<double, double>> PieceHeight(const EntityList& list, const SectionLayout& l,
                                                     double originX) {
    HeightOf piece;
    ClippedPainter between(
        piece, originX, 0, l.scale,
        {l.left, -std::numeric_limits<double>::max() / 4, l.right, std::numeric_limits<double>::max() / 4});
    ForEachEntity(list, [&between](const DrawEntity& e) {
        if (!Printed(e) || !Finite(e))
            return;
        if (KindOf(e) == EntityKind::Line)
            between.line(e.X1, e.Y1, e.X4, e.Y4);
        else
            between.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
    });
    if (!(piece.top >= piece.bottom))
        return std::nullopt;
    return std::pair{piece.bottom, piece.top};
}

// The foot of the band, from `low` to `high`, that shows the least shown of the pieces as
// much as it can; of several such, the one nearest `wanted`. A band whose foot is b shows a
// piece from lo to hi as much as min(hi, b + band) - max(lo, b), the least of four lines in
// b (of slopes 0, -1 and +1); the least shown is the least of all their lines, so it is
// largest where two of them of different slopes meet, or at an end.
double BandFoot(const std::vector<std::pair<double, double>>& pieces, double band, double low, double high,
                double wanted, double tolerance) {
    const auto least = [&](double b) {
        double m = std::numeric_limits<double>::infinity();
        for (const auto& [lo, hi] : pieces)
            m = std::min({m, hi - lo, band, hi - b, b + band - lo});
        return m;
    };
    std::vector<double> levels{band}, falls, rises; // slope 0; -1 (hi - b); +1 (b - (lo - band))
    for (const auto& [lo, hi] : pieces) {
        levels.push_back(hi - lo);
        falls.push_back(hi);
        rises.push_back(lo - band);
    }
    std::vector<double> places{low, high};
    for (const double f : falls) {
        for (const double r : rises)
            places.push_back((f + r) / 2);
        for (const double c : levels)
            places.push_back(f - c);
    }
    for (const double r : rises)
        for (const double c : levels)
            places.push_back(r + c);
    double most = -std::numeric_limits<double>::infinity();
    for (const double b : places)
        if (b >= low && b <= high)
            most = std::max(most, least(b));
    // The places that show as much lie together (the least shown rises and then falls).
    double from = high, to = low;
    for (const double b : places)
        if (b >= low && b <= high && least(b) >= most - tolerance) {
            from = std::min(from, b);
            to = std::max(to, b);
        }
    return std::clamp(wanted, from, to);
}

// Where the drawing's y = 0 lands on each page of a section taller than the paper, whose
// pieces between their joins have the heights given. The paper shows a band of the section as
// high as the printable height. Pages one after the other share a band as long as one band
// shows each of them a quarter inch of its piece (or all of a lower one); the page that no
// such band shares with the pages before it starts the next run. A run's band shows the least
// shown of its pieces as much as it can; of several such bands, the first run takes the
// highest, which keeps the teeth's tips, and each later one the nearest to the run before.
// From one run to the next the drawing moves up or down no more than a join's arrowhead can
// follow on the paper, so that the same point of the join stands on both pages: a run that
// would have to move further ends sooner.
std::vector<double> TallerOrigins(const std::vector<std::optional<std::pair<double, double>>>& pieces,
                                  const SectionLayout& l) {
    const double band = l.height / l.scale;
    const double quarter = kTwipsPerInch / 4 / l.scale;
    const auto [arrowTop, arrowFoot] = ArrowRange(l);
    const double most = (arrowFoot - arrowTop) / l.scale;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    using Feet = std::pair<double, double>;
    // The part of `own` that `reach` allows; where they do not meet, the point of `reach`
    // nearest to `own`.
    const auto meet = [](Feet own, Feet reach) {
        const double lo = std::max(own.first, reach.first), hi = std::min(own.second, reach.second);
        if (lo <= hi)
            return Feet{lo, hi};
        const double nearest = own.second < reach.first ? reach.first : reach.second;
        return Feet{nearest, nearest};
    };
    const auto reach = [most](Feet f) { return Feet{f.first - most, f.second + most}; };
    // The feet each page may take: a band that shows its piece its share, from which the pages
    // before and after it can be reached, each by a move the arrowheads follow.
    const std::size_t n = pieces.size();
    std::vector<Feet> feet(n, Feet{-kNone, kNone});
    for (std::size_t k = 0; k < n; ++k)
        if (pieces[k]) {
            const auto [lo, hi] = *pieces[k];
            const double share = std::min(hi - lo, quarter);
            feet[k] = {lo + share - band, hi - share};
        }
    for (std::size_t k = 1; k < n; ++k)
        feet[k] = meet(feet[k], reach(feet[k - 1]));
    for (std::size_t k = n; k-- > 1;)
        feet[k - 1] = meet(feet[k - 1], reach(feet[k]));
    std::vector<double> origins;
    std::optional<double> before;
    std::size_t k = 0;
    while (k < n) {
        // The band's foot, b, shows each piece of the run its share for b from low to high.
        std::vector<Feet> run;
        double low = before ? *before - most : -kNone, high = before ? *before + most : kNone, top = -kNone;
        std::size_t end = k;
        for (; end < n; ++end) {
            if (std::max(feet[end].first, low) > std::min(feet[end].second, high) && end > k)
                break; // no band of this run shows this piece too
            const Feet f = meet(feet[end], {low, high});
            low = f.first;
            high = f.second;
            if (pieces[end]) {
                run.push_back(*pieces[end]);
                top = std::max(top, pieces[end]->second);
            }
        }
        double foot = before ? *before : 0;
        if (!run.empty())
            foot = BandFoot(run, band, low, high, before ? *before : top - band, 0.01 / l.scale);
        else if (std::isfinite(low) || std::isfinite(high))
            foot = std::clamp(foot, low, high);
        before = foot;
        origins.insert(origins.end(), end - k, (foot + band) * l.scale);
        k = end;
    }
    return origins;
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
    SectionLayout l;
    const EntityList printed = PrintedOnly(list);
    if (EntityCount(printed) == 0 || !(area.width > 0) || !(area.height > 0))
        return l;
    ViewExtents e;
    GetEntityExtents(printed, e);
    const double s = printScale * kTwipsPerInch;
    const double length = (e.MaxX - e.MinX) * s;
    const double height = (e.MaxY - e.MinY) * s;
    // An inch of the printable width is kept free; a piece of several keeps another inch, so
    // that its left join stands at least three quarters of an inch into the paper.
    const double usable = area.width - kTwipsPerInch;
    const double pieceRoom = std::max(usable - kTwipsPerInch, kTwipsPerInch / 2);
    int pages = 1;
    if (length > usable + 1e-6)
        pages = static_cast<int>(std::ceil(length / pieceRoom - 1e-9));
    l.pages = std::clamp(pages, 1, kMostPages);
    l.scale = s;
    l.piece = length / l.pages;
    l.left = (usable - l.piece + kTwipsPerInch / 2) / 2;
    l.right = l.left + l.piece;
    l.clip = usable;
    l.originX = l.right - e.MaxX * s;
    // The marks reach 7.75 of their inches down; on a page too low for that at the print
    // scale they close up so that they stay on the paper.
    l.markUnit = std::min(s, area.height / kMarksDepth);
    l.height = area.height;
    l.taller = height > area.height;
    l.originY = TopOf(height, l) + e.MaxY * s;
    return l;
}

std::vector<SectionPage> SectionPages(const EntityList& list, const SectionLayout& layout) {
    std::vector<SectionPage> pages;
    const int count = EntityCount(list);
    // A page draws every line and arc that reaches between its joins, whatever comes before or
    // after it in the list: a tooth's face that comes back over a join after its gullet is
    // drawn on both pages of that join.
    constexpr double kTouch = 0.01; // twips: an end on a join reaches it
    double origin = layout.originX;
    for (int k = 1; k <= layout.pages; ++k) {
        SectionPage page;
        page.originX = origin;
        page.originY = layout.originY;
        for (int i = 0; i < count; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (!Printed(e) || !Finite(e))
                continue;
            const auto [left, right] = XSpan(e);
            if (layout.scale * right + origin >= layout.left - kTouch &&
                layout.scale * left + origin <= layout.right + kTouch)
                page.entities.push_back(i);
        }
        pages.push_back(std::move(page));
        origin += layout.piece;
    }
    if (layout.taller) {
        std::vector<std::optional<std::pair<double, double>>> pieces;
        for (const SectionPage& page : pages)
            pieces.push_back(PieceHeight(list, layout, page.originX));
        const std::vector<double> origins = TallerOrigins(pieces, layout);
        for (std::size_t k = 0; k < pages.size(); ++k)
            pages[k].originY = origins[k];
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
    if (layout.pages >= 2 || layout.taller) {
        const QString pages = QString::number(layout.pages) +
                              (layout.pages == 1 ? QStringLiteral(" page") : QStringLiteral(" pages"));
        const QString tall =
            layout.taller
                ? QStringLiteral(",\r\nand the section is taller than the paper at this print scale.")
                : QStringLiteral(".");
        if (!AskDuringPrint(QStringLiteral("To print one complete section of\r\n"
                                           "variable pitch teeth requires ") +
                                pages + tall + QStringLiteral("\r\nDo you wish to continue!"),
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
    // A join's arrowhead points to `at`, twips down the page, its number above it.
    const auto arrow = [&](double x, double opens, double at) {
        job.line(x, at, x + opens * kArrowReach * m, at - kArrowReach * m);
        job.line(x, at, x + opens * kArrowReach * m, at + kArrowReach * m);
    };
    // A join's number at `x` beside the arrowhead opening from `join`: its digits stand in the
    // arrowhead's mouth when it is wide enough for them; where its lines would cross them (at
    // small print scales) the number moves out past the arrowhead's open end.
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    // Where a join's number at `x` beside the arrowhead pointing to `at` and opening from `join`
    // stands.
    const auto numberPlace = [&](double join, double x, double opens, double at, const QString& number) {
        const double y = at - (kArrowDepth - kNumberDepth) * m;
        const QRectF marks = PrintTextMarks(number);
        const QRectF clear =
            marks.translated(x, y).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
        const QPointF tip(join, at);
        const double reach = kArrowReach * m;
        if (SegmentMeetsBox(tip, tip + QPointF(opens * reach, -reach), clear) ||
            SegmentMeetsBox(tip, tip + QPointF(opens * reach, reach), clear))
            x = opens > 0 ? join + reach + kNumberGap - marks.left()
                          : join - reach - kNumberGap - marks.right();
        return QPointF(x, y);
    };
    const auto leftNumber = [&](double at, const QString& number) {
        return numberPlace(layout.left, layout.left + 0.05 * m, 1, at, number);
    };
    const auto rightNumber = [&](double at, const QString& number) {
        return numberPlace(layout.right, layout.right - 0.35 * m, -1, at, number);
    };
    // Where the arrowheads of the join between page k and the next point on each. Where the
    // drawing stands higher on one page than on the other (a section taller than the paper),
    // that page's arrowhead stands higher by as much, so that laid on each other the two
    // arrowheads line up the pieces: the lower one at its place, or both lower where the
    // higher one would leave the paper. Where the outline would cross a number there, both
    // move up or down together, as little as keeps the numbers clear.
    const auto [arrowTop, arrowFoot] = ArrowRange(layout);
    const auto arrowPoints = [&](std::size_t k) {
        const double step = pages[k + 1].originY - pages[k].originY;
        const double higher = std::max(kArrowDepth * m - std::abs(step), arrowTop);
        const double lower = std::min(higher + std::abs(step), arrowFoot);
        const std::pair<double, double> at = step >= 0 ? std::pair{higher, lower} : std::pair{lower, higher};
        const QString number = QStringLiteral(" ") + QString::number(k + 1);
        const auto clear = [&](double left, double right) {
            const auto box = [&](QPointF place) {
                return PrintTextMarks(number).translated(place).adjusted(-kNumberGap, -kNumberGap, kNumberGap,
                                                                         kNumberGap);
            };
            return !OutlineMeets(list, pages[k], layout.scale, box(leftNumber(left, number))) &&
                   !OutlineMeets(list, pages[k + 1], layout.scale, box(rightNumber(right, number)));
        };
        const double stepBy = 0.05 * m;
        for (int j = 0; j * stepBy <= arrowFoot - arrowTop; ++j)
            for (const double move : {j * stepBy, -j * stepBy}) {
                const double left = at.first + move, right = at.second + move;
                if (std::min(left, right) >= arrowTop && std::max(left, right) <= arrowFoot &&
                    clear(left, right))
                    return std::pair{left, right};
            }
        return at;
    };
    std::vector<std::pair<double, double>> arrows;
    for (std::size_t k = 0; k + 1 < pages.size(); ++k)
        arrows.push_back(arrowPoints(k));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        const QString number = QStringLiteral(" ") + QString::number(k);
        if (k > 0) {
            // The join with the page before, at this page's right.
            const double at = arrows[k - 1].second;
            joinLine(layout.right);
            const QPointF place = rightNumber(at, number);
            job.text(place.x(), place.y(), number);
            arrow(layout.right, -1, at);
        }
        PrintOriginX = page.originX;
        PrintOriginY = page.originY;
        PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, layout.scale);
        ClippedPainter drawing(painter, {0, 0, layout.clip, foot});
        for (const int i : page.entities) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (KindOf(e) == EntityKind::Line)
                drawing.line(e.X1, e.Y1, e.X4, e.Y4);
            else
                drawing.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
        }
        if (k + 1 < pages.size()) {
            // The join with the next page, at this page's left, and the note on matching it.
            const double at = arrows[k].first;
            const QString next = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, layout.left);
            joinLine(layout.left);
            const QPointF place = leftNumber(at, next);
            job.text(place.x(), place.y(), next);
            arrow(layout.left, 1, at);
            job.newPage();
        }
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
