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
// How far a join's marks may stand above their place, in their inches: their number then
// starts at the page's top edge.
constexpr double kMostMarkLift = 7.5;

bool Printed(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return k == EntityKind::Line || k == EntityKind::Arc;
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

// The leftmost x of a line or an arc in drawing inches (an arc's ends as SetArcEndPoints left
// them, and its leftmost point where it passes 180 degrees).
double LeftmostX(const DrawEntity& e) {
    double x = std::min(e.X1, e.X4);
    if (KindOf(e) == EntityKind::Arc) {
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        const double to180 = std::fmod(180 - start + 360, 360);
        if (to180 <= sweep)
            x = std::min(x, e.CenterX - e.Radius);
    }
    return x;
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
// From one run to the next the drawing moves up or down no more than a join's marks can
// follow on the paper.
std::vector<double> TallerOrigins(const std::vector<std::optional<std::pair<double, double>>>& pieces,
                                  const SectionLayout& l) {
    const double band = l.height / l.scale;
    const double quarter = kTwipsPerInch / 4 / l.scale;
    const double most = kMostMarkLift * l.markUnit / l.scale;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<double> origins;
    std::optional<double> before;
    std::size_t k = 0;
    while (k < pieces.size()) {
        // The band's foot, b, shows each piece of the run its share for b from low to high.
        std::vector<std::pair<double, double>> run;
        double low = -kNone, high = kNone, top = -kNone;
        std::size_t end = k;
        for (; end < pieces.size(); ++end) {
            if (!pieces[end])
                continue; // nothing between its joins: any band will do
            const auto [lo, hi] = *pieces[end];
            const double share = std::min(hi - lo, quarter);
            const double l2 = std::max(low, lo + share - band), h2 = std::min(high, hi - share);
            if (l2 > h2 && !run.empty())
                break;
            run.emplace_back(lo, hi);
            low = l2;
            high = h2;
            top = std::max(top, hi);
        }
        double foot = before ? *before : 0;
        if (!run.empty())
            foot = BandFoot(run, band, low, high, before ? *before : top - band, 0.01 / l.scale);
        if (before)
            foot = std::clamp(foot, *before - most, *before + most);
        before = foot;
        origins.insert(origins.end(), end - k, (foot + band) * l.scale);
        k = end;
    }
    return origins;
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
    int first = 0;
    double origin = layout.originX;
    for (int k = 1; k <= layout.pages; ++k) {
        int last = count - 1;
        if (k < layout.pages) {
            for (int i = first; i < count; ++i) {
                const DrawEntity& e = list[static_cast<std::size_t>(i)];
                if (Printed(e) && Finite(e) && layout.scale * LeftmostX(e) + origin < layout.left) {
                    last = i;
                    break;
                }
            }
        }
        pages.push_back({first, last, origin, layout.originY});
        first = std::min(last, count - 1);
        first = std::max(first, 0);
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
    // A join's arrowhead and number stand `lift` above their place. Where the drawing moves
    // from one page to the next (a section taller than the paper), the marks of their join
    // move with it, so that the arrowheads laid on each other line up the pieces.
    const auto arrow = [&](double x, double opens, double lift) {
        const double y = 7.6 * m - lift;
        job.line(x, y, x + opens * 0.125 * m, y - 0.125 * m);
        job.line(x, y, x + opens * 0.125 * m, y + 0.125 * m);
    };
    // A join's number at `x` beside the arrowhead opening from `join`: its digits stand in the
    // arrowhead's mouth when it is wide enough for them; where its lines would cross them (at
    // small print scales) the number moves out past the arrowhead's open end.
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    const auto joinNumber = [&](double join, double x, double opens, double lift, const QString& number) {
        const double y = 7.5 * m - lift;
        const QRectF marks = PrintTextMarks(number);
        const QRectF clear =
            marks.translated(x, y).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
        const QPointF tip(join, 7.6 * m - lift);
        const double reach = 0.125 * m;
        if (SegmentMeetsBox(tip, tip + QPointF(opens * reach, -reach), clear) ||
            SegmentMeetsBox(tip, tip + QPointF(opens * reach, reach), clear))
            x = opens > 0 ? join + reach + kNumberGap - marks.left()
                          : join - reach - kNumberGap - marks.right();
        job.text(x, y, number);
    };
    // How far the marks of the join between page k and the next stand above their place on
    // each: on the page whose drawing lies higher, by as much as it does.
    const auto lifts = [&](std::size_t k) {
        const double step =
            std::clamp(pages[k + 1].originY - pages[k].originY, -kMostMarkLift * m, kMostMarkLift * m);
        return std::pair{std::max(step, 0.0), std::max(-step, 0.0)};
    };
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        const QString number = QStringLiteral(" ") + QString::number(k);
        if (k > 0) {
            // The join with the page before, at this page's right.
            const double lift = lifts(k - 1).second;
            joinLine(layout.right);
            joinNumber(layout.right, layout.right - 0.35 * m, -1, lift, number);
            arrow(layout.right, -1, lift);
        }
        PrintOriginX = page.originX;
        PrintOriginY = page.originY;
        PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, layout.scale);
        ClippedPainter drawing(painter, {0, 0, layout.clip, foot});
        for (int i = page.first; i <= page.last; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (!Printed(e))
                continue;
            if (KindOf(e) == EntityKind::Line)
                drawing.line(e.X1, e.Y1, e.X4, e.Y4);
            else
                drawing.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
        }
        if (k + 1 < pages.size()) {
            // The join with the next page, at this page's left, and the note on matching it.
            const double lift = lifts(k).first;
            const QString next = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, layout.left);
            joinLine(layout.left);
            joinNumber(layout.left, layout.left + 0.05 * m, 1, lift, next);
            arrow(layout.left, 1, lift);
            job.newPage();
        }
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
