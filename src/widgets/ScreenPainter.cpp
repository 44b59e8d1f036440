// Drawing an entity list on the screen.
#include "widgets/ScreenPainter.h"

#include "document/Numbers.h"
#include "platform/Units.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace vantrel {

namespace {
// The program's pi in every conversion between degrees and radians.
constexpr double kPiValue = 3.14159265358979;
// Arcs of a smaller radius on the screen, in pixels, are drawn as chords.
constexpr double kChordRadius = 0.5;

// Whole circles of one size are drawn from stamps once the picture holds this many: more than
// any saw the editors make (four sets of 24 pinholes). A stamp costs about one stroke and is
// made only for a position some circle takes, so stamps are never much slower than strokes.
constexpr int kStampFrom = 256;
// Larger circles, in pixels, are stroked: a stamp's memory and copy grow with its area.
constexpr double kStampRadius = 24;
// The stamps of one picture cover at most this many pixels (16 MB); circles past it are stroked.
constexpr std::int64_t kStampPixels = 4'000'000;
// Positions of a stamp within a pixel, each way.
constexpr int kPhases = 8;
// An arc that runs at least this far round (degrees) is a whole circle with a seam where its ends
// meet (pinholes stop a thousandth of a degree short of a turn). Its stamps have the seam in one
// of kSeams directions: turning the arc about its centre moves only the seam, whose square pen
// ends reach a tenth of a pixel out of the stroke.
constexpr double kWholeTurn = 359;
constexpr int kSeams = 16;
} // namespace

// The stamps of one picture: which curves are drawn from them, where, and the stamps themselves.
struct ScreenEntityPainter::Stamping {
    // A stamp's curve, its centre offset from the centre pixel of its cell in the stamp image.
    struct Stamp {
        Curve curve;
        QRect cell;
    };
    std::vector<int> of;    // per curve: its stamp, or -1 when it is stroked (empty: none stamped)
    std::vector<QPoint> at; // per curve: where its stamp's cell goes on the picture
    std::vector<Stamp> stamps;
    QSize size; // of the stamp image

    Stamping() = default;
    explicit Stamping(const std::vector<Curve>& curves);
    int stampOf(std::size_t curve) const { return of.empty() ? -1 : of[curve]; }
    // Every stamp stroked with the pen, smoothed, on a clear image.
    QImage paint(const QPen& pen) const;
};

namespace {
// The cell of a stamp of radius r is 2 half + 1 pixels square: the two-pixel stroke reaches
// r + 1 from the centre, its square ends half a pixel more, and smoothing one pixel beyond.
int HalfCell(double r) {
    return static_cast<int>(std::ceil(r)) + 3;
}
} // namespace

ScreenEntityPainter::Stamping::Stamping(const std::vector<Curve>& curves) {
    auto whole = [](const Curve& c) {
        return c.r <= kStampRadius && std::isfinite(c.start) && std::isfinite(c.sweep) &&
               (c.circle || c.sweep >= kWholeTurn);
    };
    // A circle's shape: its kind, radius and, for an arc, its sweep to a thousandth of a degree
    // (the rounded angles of arcs of one sweep differ by less; the stamp has the sweep of the
    // first arc that needs it).
    using Shape = std::tuple<bool, double, double>;
    auto shape = [](const Curve& c) {
        return Shape{c.circle, c.r, c.circle ? 0.0 : std::round(c.sweep * 1000) / 1000};
    };
    std::map<Shape, int> count;
    for (const Curve& c : curves)
        if (whole(c))
            ++count[shape(c)];
    std::map<std::tuple<Shape, int, int, int>, int> index; // shape, phases and seam -> stamp
    // The first curve of each stamp, offset from its pixel, and whether every other is the same:
    // circles drawn over each other many times add their smoothed edges up, and are stamped
    // where they are.
    std::vector<Curve> first;
    std::vector<char> alike;
    std::int64_t pixels = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        if (!whole(c) || count[shape(c)] < kStampFrom)
            continue;
        // The nearest of the positions within the pixel; the last rounds up to the next pixel.
        double x = std::floor(c.x), y = std::floor(c.y);
        int ix = static_cast<int>(std::lround((c.x - x) * kPhases));
        int iy = static_cast<int>(std::lround((c.y - y) * kPhases));
        if (ix == kPhases) {
            ix = 0;
            x += 1;
        }
        if (iy == kPhases) {
            iy = 0;
            y += 1;
        }
        const int seam = c.circle ? 0 : static_cast<int>(std::lround(c.start / 360 * kSeams)) % kSeams;
        const auto key = std::tuple{shape(c), ix, iy, seam};
        const Curve here{c.x - x, c.y - y, c.r, c.start, c.sweep, c.circle};
        const int half = HalfCell(c.r);
        auto it = index.find(key);
        if (it == index.end()) {
            const int side = 2 * half + 1;
            if (pixels + side * side > kStampPixels)
                continue;
            pixels += side * side;
            it = index.emplace(key, static_cast<int>(stamps.size())).first;
            const Curve grid{static_cast<double>(ix) / kPhases,
                             static_cast<double>(iy) / kPhases,
                             c.r,
                             seam * 360.0 / kSeams,
                             c.sweep,
                             c.circle};
            stamps.push_back(Stamp{grid, QRect(0, 0, side, side)});
            first.push_back(here);
            alike.push_back(true);
        } else {
            const Curve& f = first[static_cast<std::size_t>(it->second)];
            if (here.x != f.x || here.y != f.y || here.start != f.start || here.sweep != f.sweep)
                alike[static_cast<std::size_t>(it->second)] = false;
        }
        if (of.empty()) {
            of.assign(curves.size(), -1);
            at.resize(curves.size());
        }
        of[i] = it->second;
        at[i] = QPoint(static_cast<int>(x) - half, static_cast<int>(y) - half);
    }
    for (std::size_t k = 0; k < stamps.size(); ++k)
        if (alike[k])
            stamps[k].curve = first[k];
    // The cells in rows, largest first, in an image about as wide as it is high.
    std::vector<std::size_t> order(stamps.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stamps[a].cell.width() > stamps[b].cell.width();
    });
    const int width = std::max(order.empty() ? 0 : stamps[order[0]].cell.width(),
                               static_cast<int>(std::ceil(std::sqrt(static_cast<double>(pixels)))));
    int x = 0, y = 0, row = 0;
    for (const std::size_t k : order) {
        QRect& cell = stamps[k].cell;
        if (x + cell.width() > width) {
            x = 0;
            y += row;
            row = 0;
        }
        cell.moveTo(x, y);
        x += cell.width();
        row = std::max(row, cell.height());
    }
    size = QSize(width, y + row);
}

QImage ScreenEntityPainter::Stamping::paint(const QPen& pen) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(pen);
    q.setBrush(Qt::NoBrush);
    for (const Stamp& stamp : stamps) {
        Curve c = stamp.curve;
        const int half = stamp.cell.width() / 2;
        c.x += stamp.cell.left() + half;
        c.y += stamp.cell.top() + half;
        q.drawPath(PathOf(c));
    }
    return image;
}

QPainterPath ScreenEntityPainter::PathOf(const Curve& c) {
    QPainterPath path;
    if (c.circle) {
        path.addEllipse(QPointF(c.x, c.y), c.r, c.r);
    } else {
        const QRectF box(c.x - c.r, c.y - c.r, 2 * c.r, 2 * c.r);
        path.arcMoveTo(box, c.start);
        path.arcTo(box, c.start, c.sweep);
    }
    return path;
}

ScreenEntityPainter::ScreenEntityPainter(QPainter& painter, double originX, double originY, double k,
                                         int places, QColor edge, QColor line)
    : p_(painter), originX_(originX), originY_(originY), k_(k),
      width_(painter.device() ? painter.device()->width() : 0),
      height_(painter.device() ? painter.device()->height() : 0),
      cull_(width_ > 0 && height_ > 0 && !painter.hasClipping() && painter.transform().isIdentity()),
      places_(places), edge_(edge), line_(line) {
    p_.setBrush(Qt::NoBrush);
}

bool ScreenEntityPainter::visible(double left, double top, double right, double bottom) const {
    // The widest stroke is two pixels, smoothed over one more on each side.
    constexpr double kReach = 3;
    if (!cull_)
        return true;
    return right >= -kReach && left <= width_ + kReach && bottom >= -kReach && top <= height_ + kReach;
}

double ScreenEntityPainter::px(double x) const {
    return RoundDecimals(originX_ + k_ * x, places_) * kPixelsPerInch;
}
double ScreenEntityPainter::py(double y) const {
    return RoundDecimals(originY_ - k_ * y, places_) * kPixelsPerInch;
}

ScreenEntityPainter::~ScreenEntityPainter() {
    finish();
}

void ScreenEntityPainter::finish() {
    if (lines_.empty() && curves_.empty())
        return;
    // Stamps draw as the strokes do when the painter smooths, draws in pixels and paints over.
    const bool stamping = cull_ && p_.testRenderHint(QPainter::Antialiasing) &&
                          p_.deviceTransform().isIdentity() &&
                          p_.compositionMode() == QPainter::CompositionMode_SourceOver;
    const Stamping stamps = stamping ? Stamping(curves_) : Stamping();
    std::vector<QPainterPath> paths(curves_.size());
    for (std::size_t i = 0; i < curves_.size(); ++i)
        if (stamps.stampOf(i) < 0)
            paths[i] = PathOf(curves_[i]);
    // Both strokes, the two-pixel edge and the one-pixel line over it, are drawn as the
    // painter is set: smoothed when it antialiases.
    QPen thin(line_, 1.0);
    thin.setCosmetic(true);
    for (const QPen& pen : {QPen(edge_, 2.0), thin}) {
        const QImage stamped = stamps.stamps.empty() ? QImage() : stamps.paint(pen);
        p_.setPen(pen);
        if (!lines_.empty())
            p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        for (std::size_t i = 0; i < curves_.size(); ++i) {
            const int stamp = stamps.stampOf(i);
            if (stamp < 0)
                p_.drawPath(paths[i]);
            else
                p_.drawImage(stamps.at[i], stamped, stamps.stamps[static_cast<std::size_t>(stamp)].cell);
        }
    }
    lines_.clear();
    curves_.clear();
}

void ScreenEntityPainter::line(double x1, double y1, double x2, double y2) {
    const QPointF a(px(x1), py(y1));
    const QPointF b(px(x2), py(y2));
    if (!visible(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                 std::max(a.y(), b.y())))
        return;
    lines_.emplace_back(a, b);
}

void ScreenEntityPainter::arc(double centerX, double centerY, double radius, double startAngle,
                              double endAngle) {
    // Angles go to radians (rounded) and are held within one turn either way, as the drawing
    // has always done; an angle below zero (only an imported outline has one) is taken as the
    // same direction one turn up, which is what the drawing file meant.
    const double limit = 2 * kPiValue;
    double a0 = std::clamp(RoundDecimals(startAngle * kPiValue / 180, places_), -limit, limit);
    double a1 = std::clamp(RoundDecimals(endAngle * kPiValue / 180, places_), -limit, limit);
    if (a0 < 0)
        a0 += limit;
    if (a1 < 0)
        a1 += limit;
    double sweep = a1 - a0;
    if (sweep < 0)
        sweep += limit;
    if (sweep == 0) {
        // An arc a hair short of a whole turn (the hub pinholes stop 0.0001 degree short)
        // rounds to no sweep at all; it is drawn as the circle it stands for.
        double turn = std::fmod(endAngle - startAngle, 360.0);
        if (turn < 0)
            turn += 360;
        if (turn > 180)
            sweep = limit;
    }
    const double r = RoundDecimals(k_ * radius, places_) * kPixelsPerInch;
    if (r <= 0 || sweep <= 0)
        return;
    const double cx = px(centerX), cy = py(centerY);
    if (!visible(cx - r, cy - r, cx + r, cy + r))
        return;
    if (r < kChordRadius) {
        // An arc smaller than half a pixel is drawn as chords of at most an eighth of a turn,
        // with the lines (at most 0.04 pixel off the arc): the strokes look the same, and
        // stroking thousands of such specks as curves took most of a large blade's repaint.
        const int n = std::max(1, static_cast<int>(std::ceil(sweep / (kPiValue / 4))));
        QPointF prev(cx + r * std::cos(a0), cy - r * std::sin(a0));
        for (int i = 1; i <= n; ++i) {
            const double a = a0 + sweep * i / n;
            const QPointF next(cx + r * std::cos(a), cy - r * std::sin(a));
            lines_.emplace_back(prev, next);
            prev = next;
        }
        return;
    }
    // The picture's y points down while QPainter's angles run counter-clockwise on the
    // screen, so the saw's counter-clockwise angles pass unchanged.
    curves_.push_back(Curve{cx, cy, r, a0 * 180 / kPiValue, sweep * 180 / kPiValue, false});
}

void ScreenEntityPainter::circle(double centerX, double centerY, double radius) {
    const double r = RoundDecimals(k_ * radius, places_) * kPixelsPerInch;
    if (r <= 0)
        return;
    const double cx = px(centerX), cy = py(centerY);
    if (!visible(cx - r, cy - r, cx + r, cy + r))
        return;
    curves_.push_back(Curve{cx, cy, r, 0, 0, true});
}

} // namespace vantrel
