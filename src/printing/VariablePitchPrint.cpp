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

namespace vantrel {

namespace {

// More pages than this are not a section of a saw's teeth but a broken list.
constexpr int kMostPages = 64;
// The least room between a join's number and its arrowhead, in twips.
constexpr double kNumberGap = 20;
// How far down the join marks reach, in their inches.
constexpr double kMarksDepth = 7.85;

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
        double originY = layout.originY;
        if (layout.taller) {
            // The piece between the joins, whatever of it the page draws.
            HeightOf piece;
            ClippedPainter between(piece, origin, 0, layout.scale,
                                   {layout.left, -std::numeric_limits<double>::max() / 4, layout.right,
                                    std::numeric_limits<double>::max() / 4});
            for (int i = first; i <= last; ++i) {
                const DrawEntity& e = list[static_cast<std::size_t>(i)];
                if (!Printed(e) || !Finite(e))
                    continue;
                if (KindOf(e) == EntityKind::Line)
                    between.line(e.X1, e.Y1, e.X4, e.Y4);
                else
                    between.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
            }
            if (piece.top >= piece.bottom)
                originY = TopOf((piece.top - piece.bottom) * layout.scale, layout) + piece.top * layout.scale;
        }
        pages.push_back({first, last, origin, originY});
        first = std::min(last, count - 1);
        first = std::max(first, 0);
        origin += layout.piece;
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
    const auto arrow = [&](double x, double opens) {
        job.line(x, 7.6 * m, x + opens * 0.125 * m, (7.6 - 0.125) * m);
        job.line(x, 7.6 * m, x + opens * 0.125 * m, (7.6 + 0.125) * m);
    };
    // A join's number at `x` beside the arrowhead opening from `join`: its digits stand in the
    // arrowhead's mouth when it is wide enough for them; where its lines would cross them (at
    // small print scales) the number moves out past the arrowhead's open end.
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    const auto joinNumber = [&](double join, double x, double opens, const QString& number) {
        const QRectF marks = PrintTextMarks(number);
        const QRectF clear =
            marks.translated(x, 7.5 * m).adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
        const QPointF tip(join, 7.6 * m);
        const double reach = 0.125 * m;
        if (SegmentMeetsBox(tip, tip + QPointF(opens * reach, -reach), clear) ||
            SegmentMeetsBox(tip, tip + QPointF(opens * reach, reach), clear))
            x = opens > 0 ? join + reach + kNumberGap - marks.left()
                          : join - reach - kNumberGap - marks.right();
        job.text(x, 7.5 * m, number);
    };
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        const QString number = QStringLiteral(" ") + QString::number(k);
        if (k > 0) {
            // The join with the page before, at this page's right.
            joinLine(layout.right);
            joinNumber(layout.right, layout.right - 0.35 * m, -1, number);
            arrow(layout.right, -1);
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
            const QString next = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, layout.left);
            joinLine(layout.left);
            joinNumber(layout.left, layout.left + 0.05 * m, 1, next);
            arrow(layout.left, 1);
            job.newPage();
        }
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
