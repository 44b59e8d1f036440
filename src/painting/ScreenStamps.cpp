// Stamps for the screen painter: which strokes are stamped, the stamps' cells, their painting.
#include "painting/ScreenStamps.h"

#include "geometry/Trig.h"
#include "painting/DrawingThreads.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace vantrel {

namespace {

// Whole circles of a larger radius, in pixels, are stroked: a stamp's memory and copy grow with
// its area. Repeated strokes whose cells pass this side, in pixels, are stroked as well.
constexpr double kStampRadius = 24;
constexpr int kStampSide = 256;
// The stamps of one picture cover at most this many pixels (16 MB); strokes past it are stroked.
constexpr std::int64_t kStampPixels = 4'000'000;
// Positions of a whole circle's stamp within a pixel, each way. Each stamp is stroked once per
// picture: eight positions made the stamps of a file with thousands of pinholes of four sizes
// cost more than the circles they stood for, four moved edges visibly where circles overlap.
constexpr int kPhases = 5;
// An arc that runs at least this far round (degrees) is a whole circle with a seam where its ends
// meet (pinholes stop a thousandth of a degree short of a turn). Its stamps have the seam in one
// of kSeams directions: turning the arc about its centre moves only the seam, whose square pen
// ends reach a tenth of a pixel out of the stroke.
constexpr double kWholeTurn = 359;
constexpr int kSeams = 16;
// A turn in radians, as the screen painter turns its angles.
constexpr double kTurn = 2 * kPi;
// Strokes further off than this, in pixels, are stroked (the painter leaves out everything
// outside the picture): their cells' places must be whole numbers that fit.
constexpr double kFar = 1e7;

// Whether stamping a stroke drawn `copies` times pays: stroking every copy, against clearing its
// cell of `area` pixels, stroking it there once and copying the cell to every place. Microseconds
// per stroke pass, measured on a 1920 x 1080 picture: a line costs 0.6 and 0.04 a pixel of its
// length, a small arc 4 and 0.5 a pixel of its radius, a copy 0.1 and a pixel 0.00025, and
// clearing a pixel 0.0001; a pixel of the stamps' image also costs its memory, fresh the first
// time (a page of 1,024 pixels at 12 to 279 microseconds where pages are dear, 30 here), which
// counts as 0.001 more. A long line drawn twice is stroked: its cell, mostly empty, costs more
// to clear and copy twice than the line to stroke twice.
bool StampPays(double strokeCost, int copies, double area) {
    const double copy = 0.1 + 0.00025 * area, clear = 0.0011 * area;
    return copies * strokeCost > strokeCost + clear + copies * copy;
}

// A curve's centre as a whole pixel and the nearest of the kPhases positions within it each way;
// the last position rounds up to the next pixel.
struct Phase {
    double x, y;
    int ix, iy;
};
Phase NearestPhase(const ScreenCurve& c) {
    Phase p{std::floor(c.x), std::floor(c.y), 0, 0};
    p.ix = static_cast<int>(std::lround((c.x - p.x) * kPhases));
    p.iy = static_cast<int>(std::lround((c.y - p.y) * kPhases));
    if (p.ix == kPhases) {
        p.ix = 0;
        p.x += 1;
    }
    if (p.iy == kPhases) {
        p.iy = 0;
        p.y += 1;
    }
    return p;
}

// Exact numbers as keys: strokes are alike only when every number is the same.
std::uint64_t Mix(std::uint64_t h, double v) {
    h ^= v == 0 ? 0 : std::bit_cast<std::uint64_t>(v); // -0 is 0
    h *= 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}
template <std::size_t N> struct ExactHash {
    std::size_t operator()(const std::array<double, N>& a) const {
        std::uint64_t h = N;
        for (const double v : a)
            h = Mix(h, v);
        return static_cast<std::size_t>(h);
    }
};

// For every key, the first key equal to it (by every number; a key holding NaN equals none).
std::vector<int> FirstOfEach(const std::vector<std::array<double, 6>>& keys) {
    std::size_t size = 1;
    while (size < 2 * keys.size())
        size *= 2;
    std::vector<int> table(size, -1);
    std::vector<int> first(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::size_t slot = ExactHash<6>{}(keys[k]) & (size - 1);
        while (table[slot] >= 0 && keys[static_cast<std::size_t>(table[slot])] != keys[k])
            slot = (slot + 1) & (size - 1);
        if (table[slot] < 0)
            table[slot] = static_cast<int>(k);
        first[k] = table[slot];
    }
    return first;
}

// Counts repeated hashes (those met before) in an open table: most pictures repeat nothing, and
// are told apart before any stroke is compared. Hashes that collide may be taken for repeats,
// never the other way.
class RepeatCounter {
public:
    explicit RepeatCounter(std::size_t count) : table_(std::move(Kept())) {
        std::size_t size = 1;
        while (size < 2 * count)
            size *= 2;
        table_.assign(size, 0);
    }
    ~RepeatCounter() { Kept() = std::move(table_); }
    RepeatCounter(const RepeatCounter&) = delete;
    RepeatCounter& operator=(const RepeatCounter&) = delete;
    void add(std::uint64_t h) {
        h |= 1; // never 0, the empty slot
        const std::size_t mask = table_.size() - 1;
        std::size_t slot = static_cast<std::size_t>(h) & mask;
        while (table_[slot] != 0 && table_[slot] != h)
            slot = (slot + 1) & mask;
        if (table_[slot] == h)
            ++repeats_;
        else
            table_[slot] = h;
    }
    std::int64_t repeats() const { return repeats_; }

private:
    // The table of the last count, kept for the next: every picture counts, and a large one's
    // table is a megabyte of fresh memory.
    static std::vector<std::uint64_t>& Kept() {
        thread_local std::vector<std::uint64_t> kept;
        return kept;
    }
    std::vector<std::uint64_t> table_;
    std::int64_t repeats_ = 0;
};

// A stroke as a key: a line with a radius of -1 (no curve has one), or a curve.
std::array<double, 6> KeyOf(const QLineF& l) {
    return {l.x1(), l.y1(), l.x2(), l.y2(), -1, 0};
}
std::array<double, 6> KeyOf(const ScreenCurve& c) {
    return {c.x, c.y, c.r, c.start, c.sweep, c.circle ? 1.0 : 0.0};
}

} // namespace

QPainterPath CurvePath(const ScreenCurve& c) {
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

CurveStroker::CurveStroker(QPainter& painter, const QPen& pen)
    : p_(painter), pen_(pen), wide_(!pen.isCosmetic() && pen.widthF() > 1 && pen.style() == Qt::SolidLine) {}

CurveStroker::CurveStroker(QPainter& painter, const CurveStroker& counted)
    : p_(painter), pen_(counted.pen_), wide_(counted.wide_), shapes_(counted.shapes_) {}

namespace {
// An arc's shape: its radius and its sweep to a thousandth of a degree (arcs of one sweep, turned,
// differ by less once their angles are rounded; the shape's outline has the sweep of its first arc,
// under a thousandth of a pixel from any other's at the radii outlined).
std::pair<double, double> ShapeOf(const ScreenCurve& c) {
    return {c.r, std::round(c.sweep * 1000) / 1000};
}

// Whether a curve may be filled from its shape's outline; others are always stroked.
bool Fillable(const ScreenCurve& c) {
    return !c.circle && c.r <= kStampRadius && std::isfinite(c.start) && std::abs(c.x) <= kFar &&
           std::abs(c.y) <= kFar;
}
} // namespace

void CurveStroker::count(const ScreenCurve& c) {
    if (!wide_ || c.circle)
        return;
    Shape& shape = shapes_[ShapeOf(c)];
    ++shape.arcs;
    if (!shape.started && Fillable(c)) {
        shape.start = c.start;
        shape.started = true;
    }
}

void CurveStroker::draw(const ScreenCurve& c) {
    const auto shape = ShapeOf(c);
    const auto many = wide_ && Fillable(c) ? shapes_.find(shape) : shapes_.end();
    if (many == shapes_.end() || many->second.arcs < StrokeStamps::kStampFrom || !many->second.started) {
        p_.setPen(pen_);
        p_.drawPath(CurvePath(c));
        return;
    }
    const double start = many->second.start;
    auto it = outlines_.find(shape);
    if (it == outlines_.end()) {
        // The outline as the painter makes it when it strokes: curves flattened to a quarter of
        // a pixel, no dashes.
        QPainterPathStroker stroker(pen_);
        stroker.setCurveThreshold(0.25);
        // The outline of the first arc, in its own direction: the painter cuts an arc into curves
        // at the quarter turns and outlines each, so an arc laid from a quarter turn (one
        // curve for a quarter-turn sweep) comes out a little thinner than most.
        QPainterPath outline = stroker.createStroke(CurvePath(ScreenCurve{0, 0, c.r, start, c.sweep, false}));
        outline.setFillRule(Qt::WindingFill); // as a stroke is filled: where the outline folds, once
        it = outlines_.emplace(shape, std::move(outline)).first;
    }
    // The screen's y points down: turning counter-clockwise by a is turning by -a.
    QTransform turn;
    turn.translate(c.x, c.y);
    turn.rotate(start - c.start);
    p_.setPen(Qt::NoPen);
    p_.setBrush(pen_.brush());
    p_.drawPath(turn.map(it->second));
    p_.setBrush(Qt::NoBrush);
}

void AddSpeckChords(double x, double y, double r, double start, double sweep, std::vector<QLineF>& chords) {
    constexpr double kEighth = kPi / 4;
    const int n = std::max(1, static_cast<int>(std::ceil(sweep / kEighth)));
    QPointF prev(x + r * std::cos(start), y - r * std::sin(start));
    for (int i = 1; i <= n; ++i) {
        const double a = start + sweep * i / n;
        const QPointF next(x + r * std::cos(a), y - r * std::sin(a));
        chords.emplace_back(prev, next);
        prev = next;
    }
}

StrokeStamps::StrokeStamps(const std::vector<QLineF>& lines, const std::vector<ScreenCurve>& curves,
                           const std::vector<ScreenSpeck>& specks) {
    stampWholeCircles(curves);
    stampSpecks(lines.size(), specks);
    stampRepeats(lines, curves);
    pack();
}

void StrokeStamps::stampSpecks(std::size_t lines, const std::vector<ScreenSpeck>& specks) {
    // A speck's shape: its radius and its sweep to a millionth of a turn.
    using Shape = std::pair<double, double>;
    auto shape = [](const ScreenSpeck& s) { return Shape{s.arc.r, std::round(s.arc.sweep * 1e6 / kTurn)}; };
    auto usable = [](const ScreenSpeck& s) {
        return std::abs(s.arc.x) < kFar && std::abs(s.arc.y) < kFar && std::isfinite(s.arc.start) &&
               std::isfinite(s.arc.sweep) && s.arc.r < 1;
    };
    std::map<Shape, int> count;
    for (const ScreenSpeck& s : specks)
        if (usable(s))
            ++count[shape(s)];
    std::map<std::tuple<Shape, int, int, int>, int> index; // shape, phases and turn -> stamp
    std::vector<std::pair<int, ScreenCurve>> first;        // per stamp made here: its first speck
    std::vector<char> alike;
    for (std::size_t i = 0; i < specks.size(); ++i) {
        const ScreenSpeck& s = specks[i];
        if (!usable(s) || count[shape(s)] < kStampFrom)
            continue;
        const ScreenCurve& c = s.arc;
        const auto [x, y, ix, iy] = NearestPhase(c);
        // Directions a twentieth of a pixel apart at the speck's radius.
        const int turns = std::max(4, static_cast<int>(std::ceil(c.r * kTurn / 2 / 0.05)));
        const int turn = static_cast<int>(((std::lround(c.start / kTurn * turns) % turns) + turns) % turns);
        const int half = 1 + kStrokeReach; // the speck within its middle pixel, its pen's reach about it
        const ScreenCurve here{c.x - x + half, c.y - y + half, c.r, c.start, c.sweep, false};
        const auto key = std::tuple{shape(s), ix, iy, turn};
        auto it = index.find(key);
        if (it == index.end()) {
            const ScreenCurve grid{half + static_cast<double>(ix) / kPhases, half + static_cast<double>(iy) / kPhases,
                                   c.r, turn * kTurn / turns, c.sweep, false};
            Stamp stamp{false, QLineF(), grid, QRect()};
            stamp.isSpeck = true;
            const int made = add(stamp, 2 * half + 1, 2 * half + 1);
            if (made < 0)
                continue;
            it = index.emplace(key, made).first;
            first.emplace_back(made, here);
            alike.push_back(true);
        } else {
            // The stamps made here follow those made before, in order.
            const auto k = static_cast<std::size_t>(it->second - first.front().first);
            const ScreenCurve& f = first[k].second;
            if (here.x != f.x || here.y != f.y || here.start != f.start || here.sweep != f.sweep)
                alike[k] = false;
        }
        if (speckStamp_.empty()) {
            speckStamp_.assign(specks.size(), -1);
            speckAt_.resize(specks.size());
        }
        if (lineStamp_.empty()) {
            lineStamp_.assign(lines, -1);
            lineAt_.resize(lines);
        }
        speckStamp_[i] = it->second;
        speckAt_[i] = QPoint(static_cast<int>(x) - half, static_cast<int>(y) - half);
        for (int k = 0; k < s.chords; ++k)
            lineStamp_[s.firstChord + static_cast<std::size_t>(k)] = kInSpeck;
    }
    for (std::size_t k = 0; k < alike.size(); ++k)
        if (alike[k]) {
            ScreenCurve& c = stamps_[static_cast<std::size_t>(first[k].first)].curve;
            c = first[k].second;
        }
}

int StrokeStamps::add(const Stamp& stamp, int width, int height) {
    const std::int64_t area = std::int64_t{width} * height;
    if (pixels_ + area > kStampPixels)
        return -1;
    pixels_ += area;
    stamps_.push_back(stamp);
    stamps_.back().cell = QRect(0, 0, width, height);
    return static_cast<int>(stamps_.size()) - 1;
}

void StrokeStamps::stampWholeCircles(const std::vector<ScreenCurve>& curves) {
    auto whole = [](const ScreenCurve& c) {
        return c.r <= kStampRadius && std::abs(c.x) < kFar && std::abs(c.y) < kFar &&
               std::isfinite(c.start) && std::isfinite(c.sweep) && (c.circle || c.sweep >= kWholeTurn);
    };
    // A circle's shape: its kind, radius and, for an arc, its sweep to a thousandth of a degree
    // (the rounded angles of arcs of one sweep differ by less; the stamp has the sweep of the
    // first arc that needs it).
    using Shape = std::tuple<bool, double, double>;
    auto shape = [](const ScreenCurve& c) {
        return Shape{c.circle, c.r, c.circle ? 0.0 : std::round(c.sweep * 1000) / 1000};
    };
    std::map<Shape, int> count;
    for (const ScreenCurve& c : curves)
        if (whole(c))
            ++count[shape(c)];
    std::map<std::tuple<Shape, int, int, int>, int> index; // shape, phases and seam -> stamp
    // The first circle of each stamp, in its cell, and whether every other is the same: circles
    // drawn over each other many times add their smoothed edges up, and are stamped where they are.
    std::vector<ScreenCurve> first;
    std::vector<char> alike;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ScreenCurve& c = curves[i];
        if (!whole(c) || count[shape(c)] < kStampFrom)
            continue;
        const auto [x, y, ix, iy] = NearestPhase(c);
        const int seam = c.circle ? 0 : static_cast<int>(std::lround(c.start / 360 * kSeams)) % kSeams;
        // The cell: 2 half + 1 pixels square, the circle's centre in its middle pixel.
        const int half = static_cast<int>(std::ceil(c.r)) + kStrokeReach;
        const ScreenCurve here{c.x - x + half, c.y - y + half, c.r, c.start, c.sweep, c.circle};
        const auto key = std::tuple{shape(c), ix, iy, seam};
        auto it = index.find(key);
        if (it == index.end()) {
            const ScreenCurve grid{half + static_cast<double>(ix) / kPhases,
                                   half + static_cast<double>(iy) / kPhases,
                                   c.r,
                                   seam * 360.0 / kSeams,
                                   c.sweep,
                                   c.circle};
            const int stamp = add(Stamp{false, QLineF(), grid, QRect()}, 2 * half + 1, 2 * half + 1);
            if (stamp < 0)
                continue;
            it = index.emplace(key, stamp).first;
            first.push_back(here); // stamps so far are all whole circles: `stamp` indexes these
            alike.push_back(true);
        } else {
            const auto k = static_cast<std::size_t>(it->second);
            const ScreenCurve& f = first[k];
            if (here.x != f.x || here.y != f.y || here.start != f.start || here.sweep != f.sweep)
                alike[k] = false;
        }
        if (curveStamp_.empty()) {
            curveStamp_.assign(curves.size(), -1);
            curveAt_.resize(curves.size());
        }
        curveStamp_[i] = it->second;
        curveAt_[i] = QPoint(static_cast<int>(x) - half, static_cast<int>(y) - half);
    }
    for (std::size_t k = 0; k < alike.size(); ++k)
        if (alike[k])
            stamps_[k].curve = first[k];
}

void StrokeStamps::stampRepeats(const std::vector<QLineF>& lines, const std::vector<ScreenCurve>& curves) {
    // Every stroke not stamped yet as a key: a line's ends with a radius of -1 (the chords of
    // stamped specks are drawn with them), or a curve.
    std::vector<std::array<double, 6>> keys;
    std::vector<std::size_t> lineOf, curveOf; // the line of each key, then the curve of each after them
    {
        RepeatCounter counter(lines.size() + curves.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lineStamp(i) == -1)
                counter.add(ExactHash<6>{}(KeyOf(lines[i])));
        for (std::size_t i = 0; i < curves.size(); ++i)
            if (curveStamp(i) < 0)
                counter.add(ExactHash<6>{}(KeyOf(curves[i])));
        if (counter.repeats() < kStampFrom)
            return;
    }
    keys.reserve(lines.size() + curves.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lineStamp(i) == -1) {
            keys.push_back(KeyOf(lines[i]));
            lineOf.push_back(i);
        }
    const std::size_t lineKeys = lineOf.size();
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curveStamp(i) < 0) {
            keys.push_back(KeyOf(curves[i]));
            curveOf.push_back(i);
        }
    const std::vector<int> first = FirstOfEach(keys);
    std::vector<int> copies(keys.size(), 0);
    std::int64_t repeats = 0;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (++copies[static_cast<std::size_t>(first[k])] > 1)
            ++repeats;
    if (repeats < kStampFrom)
        return;
    // A stroke's cell: its bounds, widened by the stroke's reach, to whole pixels; a stroke in
    // a larger (or endless) box is stroked.
    auto cellOf = [](double left, double top, double right, double bottom, QRect& cell) {
        const double l = std::floor(left) - kStrokeReach, t = std::floor(top) - kStrokeReach;
        const double w = std::ceil(right) + kStrokeReach + 1 - l, h = std::ceil(bottom) + kStrokeReach + 1 - t;
        if (!(w <= kStampSide && h <= kStampSide && std::abs(l) < kFar && std::abs(t) < kFar))
            return false;
        cell = QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(w), static_cast<int>(h));
        return true;
    };
    constexpr int kUnmade = -1, kRefused = -2;
    std::vector<int> stampOf(keys.size(), kUnmade); // per first key of its kind
    std::vector<QPoint> placeOf(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto f = static_cast<std::size_t>(first[k]);
        if (copies[f] < 2)
            continue;
        if (stampOf[f] == kUnmade) {
            stampOf[f] = kRefused;
            QRect cell;
            if (f < lineKeys) {
                const QLineF& l = lines[lineOf[f]];
                if (cellOf(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2()), std::max(l.x1(), l.x2()),
                           std::max(l.y1(), l.y2()), cell) &&
                    StampPays(0.6 + 0.04 * l.length(), copies[f], double(cell.width()) * cell.height())) {
                    const Stamp stamp{true, l.translated(-QPointF(cell.topLeft())), ScreenCurve{}, QRect()};
                    stampOf[f] = add(stamp, cell.width(), cell.height());
                }
            } else {
                ScreenCurve c = curves[curveOf[f - lineKeys]];
                if (cellOf(c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r, cell) &&
                    StampPays(4 + 0.5 * c.r, copies[f], double(cell.width()) * cell.height())) {
                    c.x -= cell.left();
                    c.y -= cell.top();
                    stampOf[f] = add(Stamp{false, QLineF(), c, QRect()}, cell.width(), cell.height());
                }
            }
            if (stampOf[f] < 0)
                stampOf[f] = kRefused;
            placeOf[f] = cell.topLeft();
        }
        if (stampOf[f] < 0)
            continue;
        if (k < lineKeys) {
            if (lineStamp_.empty()) {
                lineStamp_.assign(lines.size(), -1);
                lineAt_.resize(lines.size());
            }
            lineStamp_[lineOf[k]] = stampOf[f];
            lineAt_[lineOf[k]] = placeOf[f];
        } else {
            const std::size_t i = curveOf[k - lineKeys];
            if (curveStamp_.empty()) {
                curveStamp_.assign(curves.size(), -1);
                curveAt_.resize(curves.size());
            }
            curveStamp_[i] = stampOf[f];
            curveAt_[i] = placeOf[f];
        }
    }
}

void StrokeStamps::pack() {
    // The cells in rows, tallest first, in an image about as wide as it is high.
    std::vector<std::size_t> order(stamps_.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stamps_[a].cell.height() > stamps_[b].cell.height();
    });
    int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(pixels_))));
    for (const Stamp& s : stamps_)
        width = std::max(width, s.cell.width());
    int x = 0, y = 0, row = 0;
    for (const std::size_t k : order) {
        QRect& cell = stamps_[k].cell;
        if (x + cell.width() > width) {
            x = 0;
            y += row;
            row = 0;
        }
        cell.moveTo(x, y);
        x += cell.width();
        row = std::max(row, cell.height());
    }
    size_ = QSize(width, y + row);
}

QImage StrokeStamps::paint(const QPen& pen, int bands) const {
    // One image serves every paint on this thread while no one else holds it: painted pictures
    // come one after another, and megabytes of fresh memory for each cost more than the strokes on
    // them. Only the cells are read, so only the part that holds them is cleared. (The parts below
    // run on the drawing threads: they reach this thread's image through the reference.)
    thread_local QImage keptHere;
    QImage& kept = keptHere;
    if (!kept.isDetached() || kept.width() < size_.width() || kept.height() < size_.height())
        kept = QImage(size_.expandedTo(kept.size()), QImage::Format_ARGB32_Premultiplied);
    // The stamps by row, and the rows in bands of about as many stamps each. The bands follow from
    // the stamps alone, so a picture comes out the same on any number of threads.
    std::vector<std::size_t> order(stamps_.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return stamps_[a].cell.top() < stamps_[b].cell.top(); });
    constexpr int kStampsPerBand = 256, kMostBands = 16;
    if (bands <= 0)
        bands = static_cast<int>(std::clamp<std::size_t>(stamps_.size() / kStampsPerBand, 1, kMostBands));
    std::vector<std::size_t> firstOf{0}; // each band's first stamp in `order`
    for (std::size_t k = 1; k < order.size(); ++k) {
        const bool newRow = stamps_[order[k]].cell.top() != stamps_[order[k - 1]].cell.top();
        if (newRow && static_cast<int>(firstOf.size()) < bands &&
            k * static_cast<std::size_t>(bands) >= order.size() * firstOf.size())
            firstOf.push_back(k);
    }
    firstOf.push_back(order.size());
    // The shapes of the curves, counted over every band: each band fills a shape from the same
    // outline. The painter counts only.
    QPainter counting;
    CurveStroker counted(counting, pen);
    for (const Stamp& s : stamps_)
        if (!s.isLine && !s.isSpeck)
            counted.count(s.curve);
    uchar* const bits = kept.bits();
    const qsizetype stride = kept.bytesPerLine();
    const int width = size_.width();
    RunParts(static_cast<int>(firstOf.size()) - 1, [&](int band) {
        const std::size_t from = firstOf[static_cast<std::size_t>(band)];
        const std::size_t to = firstOf[static_cast<std::size_t>(band) + 1];
        const int top = from == 0 ? 0 : stamps_[order[from]].cell.top();
        const int bottom = to == order.size() ? size_.height() : stamps_[order[to]].cell.top();
        if (bottom <= top)
            return;
        for (int y = top; y < bottom; ++y)
            std::memset(bits + y * stride, 0, static_cast<std::size_t>(width) * 4);
        // Each band paints the whole image, clipped to its rows: no stroke crosses a row of cells,
        // and each is painted where it would be painted in one band.
        QImage image(bits, kept.width(), kept.height(), stride, QImage::Format_ARGB32_Premultiplied);
        std::vector<std::size_t> mine(order.begin() + static_cast<std::ptrdiff_t>(from),
                                      order.begin() + static_cast<std::ptrdiff_t>(to));
        std::sort(mine.begin(), mine.end());
        QPainter q(&image);
        q.setClipRect(QRect(0, top, width, bottom - top));
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(pen);
        q.setBrush(Qt::NoBrush);
        // The lines in one call: their cells never overlap, so no two strokes meet.
        std::vector<QLineF> lines;
        CurveStroker stroker(q, counted);
        for (const std::size_t k : mine) {
            const Stamp& s = stamps_[k];
            const QPointF corner = s.cell.topLeft();
            if (s.isLine) {
                lines.push_back(s.line.translated(corner));
            } else if (s.isSpeck) {
                AddSpeckChords(s.curve.x + corner.x(), s.curve.y + corner.y(), s.curve.r, s.curve.start,
                               s.curve.sweep, lines);
            } else {
                ScreenCurve c = s.curve;
                c.x += corner.x();
                c.y += corner.y();
                stroker.draw(c);
            }
        }
        q.setPen(pen);
        if (!lines.empty())
            q.drawLines(lines.data(), static_cast<int>(lines.size()));
    });
    return kept;
}

} // namespace vantrel
