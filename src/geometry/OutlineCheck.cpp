// The cut check of entity lists: ends that meet, pieces of some length, and no crossings.
#include "geometry/OutlineCheck.h"

#include "document/Settings.h"
#include "geometry/OutlineRuns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>

namespace vantrel {

double OutlineTolerance(int decimalPlaces) {
    const int places = std::clamp(decimalPlaces, 0, 15);
    return std::max(10 * std::pow(10.0, -places), 1e-6);
}

double OutlineTolerance() {
    return OutlineTolerance(Settings().DecimalPlaces);
}

double ShortestPiece() {
    return 2 * OutlineTolerance();
}

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kClosedSweep = kClosedSweepDegrees * kExactRadian;
// Half a degree (kFoldDegrees): the tooth rule keeps every tip blunter, and the direction of a
// piece the design keeps (at least two tolerances long) is known far better.
constexpr double kFoldAngle = kFoldDegrees * kExactRadian;

enum class PieceKind { Line, Arc, Circle };

struct Box {
    double minX, minY, maxX, maxY;
};

struct Piece {
    int entity = 0;
    PieceKind kind = PieceKind::Line;
    PlanePoint a, b; // a line's ends, an arc's start and end points
    double cx = 0, cy = 0, r = 0;
    double start = 0, sweep = 0; // radians, start in [0, 2pi), sweep in (0, 2pi]
    Box box{};
    bool hasEnds() const { return kind != PieceKind::Circle; }
};

double Distance(const PlanePoint& p, const PlanePoint& q) {
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

// The direction (radians) in which a piece leaves one of its ends into itself.
double Leaving(const Piece& p, bool atStart) {
    if (p.kind == PieceKind::Line) {
        const PlanePoint& from = atStart ? p.a : p.b;
        const PlanePoint& to = atStart ? p.b : p.a;
        return std::atan2(to.Y - from.Y, to.X - from.X);
    }
    // An arc runs counter-clockwise: at its start it turns a right angle on from the radius,
    // at its end it leaves backwards, a right angle back.
    return atStart ? p.start + kTwoPi / 4 : p.start + p.sweep - kTwoPi / 4;
}

// The angle between two directions, 0 to pi.
double Between(double a, double b) {
    return std::fabs(std::remainder(a - b, kTwoPi));
}

bool Finite(const DrawEntity& e, EntityKind k) {
    if (k == EntityKind::Line)
        return std::isfinite(e.X1) && std::isfinite(e.Y1) && std::isfinite(e.X4) && std::isfinite(e.Y4);
    bool ok = std::isfinite(e.CenterX) && std::isfinite(e.CenterY) && std::isfinite(e.Radius);
    if (k == EntityKind::Arc)
        ok = ok && std::isfinite(e.StartAngle) && std::isfinite(e.EndAngle);
    return ok;
}

double Wrap(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Whether the direction `angle` (radians) lies on the arc, `slack` radians either side.
bool OnArc(const Piece& p, double angle, double slack) {
    if (p.kind == PieceKind::Circle)
        return true;
    const double d = Wrap(angle - p.start);
    return d <= p.sweep + slack || d >= kTwoPi - slack;
}

Box ArcBox(const Piece& p) {
    Box b{std::min(p.a.X, p.b.X), std::min(p.a.Y, p.b.Y), std::max(p.a.X, p.b.X), std::max(p.a.Y, p.b.Y)};
    const double axes[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        if (p.kind == PieceKind::Circle || OnArc(p, i * kTwoPi / 4, 0)) {
            const double x = p.cx + p.r * axes[i][0], y = p.cy + p.r * axes[i][1];
            b.minX = std::min(b.minX, x);
            b.maxX = std::max(b.maxX, x);
            b.minY = std::min(b.minY, y);
            b.maxY = std::max(b.maxY, y);
        }
    }
    return b;
}

// The point of a piece farthest from the centre of the blade.
PlanePoint Farthest(const Piece& p) {
    const PlanePoint far = std::hypot(p.a.X, p.a.Y) >= std::hypot(p.b.X, p.b.Y) ? p.a : p.b;
    if (p.kind == PieceKind::Line)
        return far;
    // An arc reaches farthest where it crosses the ray from the centre through its own centre.
    const double away = std::atan2(p.cy, p.cx);
    if (p.kind == PieceKind::Circle || OnArc(p, away, 0))
        return {p.cx + p.r * std::cos(away), p.cy + p.r * std::sin(away)};
    return far;
}

// The cell of a coordinate on a grid of `size`; coordinates far beyond any blade share the
// outermost cells rather than overflow.
std::int64_t CellOf(double v, double size) {
    constexpr double kFar = 1e12;
    return static_cast<std::int64_t>(std::floor(std::clamp(v / size, -kFar, kFar)));
}

// One grid cell's key: both cell numbers packed whole (cells stay within 32 bits for any
// drawing the program makes; farther ones only share a bucket).
std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The piece a finite LINE, ARC or CIRCLE draws; a line's box is set, an arc's is left to ArcBox.
Piece PieceOf(const DrawEntity& e, EntityKind k, int index) {
    Piece p;
    p.entity = index;
    if (k == EntityKind::Line) {
        p.kind = PieceKind::Line;
        p.a = {e.X1, e.Y1};
        p.b = {e.X4, e.Y4};
        p.box = {std::min(e.X1, e.X4), std::min(e.Y1, e.Y4), std::max(e.X1, e.X4), std::max(e.Y1, e.Y4)};
        return p;
    }
    p.cx = e.CenterX;
    p.cy = e.CenterY;
    p.r = e.Radius;
    if (k == EntityKind::Circle) {
        p.kind = PieceKind::Circle;
        p.sweep = kTwoPi;
        // A point of the circle (its point at angle 0) stands for its ends, so that its box is
        // its own and not stretched to the blade's centre.
        p.a = p.b = {p.cx + p.r, p.cy};
        return p;
    }
    const double turn = (e.EndAngle - e.StartAngle) * kExactRadian;
    p.start = Wrap(e.StartAngle * kExactRadian);
    p.sweep = Wrap(turn);
    // An end angle a whole number of turns past the start is a full circle.
    if (p.sweep == 0 && turn != 0)
        p.sweep = kTwoPi;
    p.kind = p.sweep >= kClosedSweep ? PieceKind::Circle : PieceKind::Arc;
    p.a = {p.cx + p.r * std::cos(p.start), p.cy + p.r * std::sin(p.start)};
    p.b = {p.cx + p.r * std::cos(p.start + p.sweep), p.cy + p.r * std::sin(p.start + p.sweep)};
    return p;
}

class Checker {
public:
    Checker(double tol, const OutlineCutEnds& cuts, std::size_t limit)
        : tol_(tol), cuts_(cuts), limit_(limit) {}

    void take(const EntityList& list) {
        const int n = EntityCount(list);
        for (int i = 0; i < n && !full(); ++i)
            takeOne(list[static_cast<std::size_t>(i)], i);
    }

    void checkEnds();
    void checkCrossings();
    void checkRim();
    void checkNesting();

    const std::vector<Piece>& pieces() const { return pieces_; }
    void intersect(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const;

    std::vector<OutlineFault> result() {
        std::stable_sort(faults_.begin(), faults_.end(),
                         [](const OutlineFault& x, const OutlineFault& y) { return x.Entity < y.Entity; });
        return faults_;
    }

private:
    bool full() const { return faults_.size() >= limit_; }
    void fault(OutlineFaultKind k, int entity, const PlanePoint& at, int other = -1) {
        if (!full())
            faults_.push_back({k, entity, other, at});
    }
    void takeOne(const DrawEntity& e, int index);
    double distanceTo(const Piece& p, const PlanePoint& q) const;
    bool liesOnAnother(const PlanePoint& q, int self) const;
    int runOf(int piece);
    void join(int a, int b) { runParent_[static_cast<std::size_t>(runOf(a))] = runOf(b); }
    void lineLine(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const;
    void lineArc(const Piece& line, const Piece& arc, std::vector<PlanePoint>& out) const;
    void arcArc(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const;
    bool excused(const Piece& p, const Piece& q, const PlanePoint& x) const;

    double tol_;
    const OutlineCutEnds& cuts_;
    std::size_t limit_;
    std::vector<Piece> pieces_;
    std::vector<OutlineFault> faults_;
    // The runs the pieces make where their ends meet (a union of sets), and the pieces with an
    // end that meets no other end or more than one: their runs are not closed.
    std::vector<int> runParent_;
    std::vector<bool> openEnd_;
    // The pieces found crossing, by index: the runs they join have no inside to speak of.
    std::vector<std::pair<int, int>> crossed_;
};

int Checker::runOf(int piece) {
    auto at = [this](int i) -> int& { return runParent_[static_cast<std::size_t>(i)]; };
    while (at(piece) != piece) {
        at(piece) = at(at(piece));
        piece = at(piece);
    }
    return piece;
}

void Checker::takeOne(const DrawEntity& e, int index) {
    const EntityKind k = KindOf(e);
    if (k != EntityKind::Line && k != EntityKind::Arc && k != EntityKind::Circle)
        return;
    if (!Finite(e, k)) {
        fault(OutlineFaultKind::NotFinite, index, {});
        return;
    }
    Piece p = PieceOf(e, k, index);
    if (p.kind == PieceKind::Line) {
        if (Distance(p.a, p.b) <= tol_) {
            fault(OutlineFaultKind::ZeroLine, index, p.a);
            return;
        }
        pieces_.push_back(p);
        return;
    }
    if (!(p.r > tol_) || p.r * p.sweep <= tol_) {
        fault(OutlineFaultKind::ZeroArc, index, PlanePoint{p.cx, p.cy});
        return;
    }
    p.box = ArcBox(p);
    pieces_.push_back(p);
}

// Ends are matched through a grid of cells one tolerance wide: two ends that meet lie in
// neighbouring cells.
void Checker::checkEnds() {
    struct End {
        PlanePoint at;
        int piece;
        bool start;
    };
    std::vector<End> ends;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].hasEnds()) {
            ends.push_back({pieces_[i].a, static_cast<int>(i), true});
            ends.push_back({pieces_[i].b, static_cast<int>(i), false});
        }
    auto cellOf = [this](double v) { return CellOf(v, tol_); };
    auto key = CellKey;
    std::unordered_map<std::uint64_t, std::vector<int>> grid;
    grid.reserve(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i)
        grid[key(cellOf(ends[i].at.X), cellOf(ends[i].at.Y))].push_back(static_cast<int>(i));

    runParent_.resize(pieces_.size());
    std::iota(runParent_.begin(), runParent_.end(), 0);
    openEnd_.assign(pieces_.size(), false);
    std::vector<bool> freeUsed(cuts_.free.size(), false);
    for (std::size_t i = 0; i < ends.size() && !full(); ++i) {
        const End& e = ends[i];
        const std::int64_t cx = cellOf(e.at.X), cy = cellOf(e.at.Y);
        int meets = 0;
        int met = -1;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = grid.find(key(cx + dx, cy + dy));
                if (it == grid.end())
                    continue;
                for (const int j : it->second)
                    if (j != static_cast<int>(i) &&
                        Distance(e.at, ends[static_cast<std::size_t>(j)].at) <= tol_) {
                        ++meets;
                        met = j;
                    }
            }
        const int entity = pieces_[static_cast<std::size_t>(e.piece)].entity;
        const auto onto = std::find_if(cuts_.ontoOutline.begin(), cuts_.ontoOutline.end(),
                                       [&](const PlanePoint& p) { return Distance(p, e.at) <= tol_; });
        if (meets != 1)
            openEnd_[static_cast<std::size_t>(e.piece)] = true;
        if (onto != cuts_.ontoOutline.end()) {
            openEnd_[static_cast<std::size_t>(e.piece)] = true;
            if (!liesOnAnother(e.at, e.piece))
                fault(OutlineFaultKind::OffOutline, entity, e.at);
            continue;
        }
        if (meets == 1) {
            // Each joint once, from its first end.
            const End& o = ends[static_cast<std::size_t>(met)];
            join(e.piece, o.piece);
            if (met > static_cast<int>(i) && o.piece != e.piece) {
                const Piece& p = pieces_[static_cast<std::size_t>(e.piece)];
                const Piece& q = pieces_[static_cast<std::size_t>(o.piece)];
                if (Between(Leaving(p, e.start), Leaving(q, o.start)) < kFoldAngle)
                    fault(OutlineFaultKind::Fold, std::min(p.entity, q.entity), e.at,
                          std::max(p.entity, q.entity));
            }
            continue;
        }
        if (meets == 0) {
            bool excusedFree = false;
            for (std::size_t f = 0; f < cuts_.free.size() && !excusedFree; ++f)
                if (!freeUsed[f] && Distance(cuts_.free[f], e.at) <= tol_)
                    freeUsed[f] = excusedFree = true;
            if (!excusedFree)
                fault(OutlineFaultKind::LooseEnd, entity, e.at);
        } else {
            fault(OutlineFaultKind::SharedEnd, entity, e.at);
        }
    }
}

void Checker::checkRim() {
    if (!(cuts_.rim > 0))
        return;
    for (const Piece& p : pieces_) {
        if (full())
            return;
        const PlanePoint far = Farthest(p);
        if (std::hypot(far.X, far.Y) > cuts_.rim + tol_)
            fault(OutlineFaultKind::PastRim, p.entity, far);
    }
}

double Checker::distanceTo(const Piece& p, const PlanePoint& q) const {
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double len2 = dx * dx + dy * dy;
        const double t = std::clamp(((q.X - p.a.X) * dx + (q.Y - p.a.Y) * dy) / len2, 0.0, 1.0);
        return Distance(q, PlanePoint{p.a.X + t * dx, p.a.Y + t * dy});
    }
    const double angle = std::atan2(q.Y - p.cy, q.X - p.cx);
    if (OnArc(p, angle, 0))
        return std::fabs(Distance(q, PlanePoint{p.cx, p.cy}) - p.r);
    return std::min(Distance(q, p.a), Distance(q, p.b));
}

bool Checker::liesOnAnother(const PlanePoint& q, int self) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (static_cast<int>(i) == self)
            continue;
        const Box& b = pieces_[i].box;
        if (q.X < b.minX - tol_ || q.X > b.maxX + tol_ || q.Y < b.minY - tol_ || q.Y > b.maxY + tol_)
            continue;
        if (distanceTo(pieces_[i], q) <= tol_)
            return true;
    }
    return false;
}

void Checker::lineLine(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const {
    const double rx = p.b.X - p.a.X, ry = p.b.Y - p.a.Y;
    const double sx = q.b.X - q.a.X, sy = q.b.Y - q.a.Y;
    const double lr = std::hypot(rx, ry), ls = std::hypot(sx, sy);
    const double denom = rx * sy - ry * sx;
    const double qpx = q.a.X - p.a.X, qpy = q.a.Y - p.a.Y;
    if (std::fabs(denom) <= 1e-12 * lr * ls) {
        // Parallel: they overlap when they lie on one line and share more than the tolerance.
        if (std::fabs(qpx * ry - qpy * rx) / lr > tol_)
            return;
        const double u0 = (qpx * rx + qpy * ry) / lr;
        const double u1 = ((q.b.X - p.a.X) * rx + (q.b.Y - p.a.Y) * ry) / lr;
        const double lo = std::max(0.0, std::min(u0, u1)), hi = std::min(lr, std::max(u0, u1));
        if (hi - lo > tol_) {
            const double m = (lo + hi) / 2 / lr;
            out.push_back({p.a.X + m * rx, p.a.Y + m * ry});
        }
        return;
    }
    const double t = (qpx * sy - qpy * sx) / denom;
    const double u = (qpx * ry - qpy * rx) / denom;
    const double et = tol_ / lr, eu = tol_ / ls;
    if (t >= -et && t <= 1 + et && u >= -eu && u <= 1 + eu)
        out.push_back({p.a.X + t * rx, p.a.Y + t * ry});
}

void Checker::lineArc(const Piece& line, const Piece& arc, std::vector<PlanePoint>& out) const {
    const double dx = line.b.X - line.a.X, dy = line.b.Y - line.a.Y;
    const double len = std::hypot(dx, dy);
    const double fx = line.a.X - arc.cx, fy = line.a.Y - arc.cy;
    const double a = dx * dx + dy * dy;
    const double b = 2 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - arc.r * arc.r;
    double disc = b * b - 4 * a * c;
    // A line that passes within the tolerance of the circle touches it.
    const double reach = (arc.r + tol_) * (arc.r + tol_) - arc.r * arc.r;
    if (disc < -4 * a * reach)
        return;
    disc = std::max(disc, 0.0);
    const double root = std::sqrt(disc);
    const double et = tol_ / len, slack = tol_ / arc.r;
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (t < -et || t > 1 + et)
            continue;
        const PlanePoint x{line.a.X + t * dx, line.a.Y + t * dy};
        if (OnArc(arc, std::atan2(x.Y - arc.cy, x.X - arc.cx), slack))
            out.push_back(x);
        if (root == 0)
            break;
    }
}

void Checker::arcArc(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const {
    const double dx = q.cx - p.cx, dy = q.cy - p.cy;
    const double d = std::hypot(dx, dy);
    if (d <= tol_ && std::fabs(p.r - q.r) <= tol_) {
        // One circle: the arcs overlap when either runs into the other by more than the tolerance.
        const double slack = -tol_ / p.r;
        for (const Piece* s : {&p, &q}) {
            const Piece& o = s == &p ? q : p;
            const double mid = s->start + s->sweep / 2;
            if (OnArc(o, mid, slack) || OnArc(o, s->start + tol_ / p.r * 2, slack) ||
                OnArc(o, s->start + s->sweep - tol_ / p.r * 2, slack)) {
                out.push_back({p.cx + p.r * std::cos(mid), p.cy + p.r * std::sin(mid)});
                return;
            }
        }
        return;
    }
    if (d <= tol_ || d > p.r + q.r + tol_ || d < std::fabs(p.r - q.r) - tol_)
        return;
    const double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, p.r * p.r - a * a));
    const double mx = p.cx + a * dx / d, my = p.cy + a * dy / d;
    const double sp = tol_ / p.r, sq = tol_ / q.r;
    for (const double sign : {1.0, -1.0}) {
        const PlanePoint x{mx - sign * h * dy / d, my + sign * h * dx / d};
        if (OnArc(p, std::atan2(x.Y - p.cy, x.X - p.cx), sp) &&
            OnArc(q, std::atan2(x.Y - q.cy, x.X - q.cx), sq))
            out.push_back(x);
        if (h == 0)
            break;
    }
}

void Checker::intersect(const Piece& p, const Piece& q, std::vector<PlanePoint>& out) const {
    if (p.kind == PieceKind::Line && q.kind == PieceKind::Line)
        lineLine(p, q, out);
    else if (p.kind == PieceKind::Line)
        lineArc(p, q, out);
    else if (q.kind == PieceKind::Line)
        lineArc(q, p, out);
    else
        arcArc(p, q, out);
}

// A meeting point of two pieces that is no fault: near an end where the two pieces join (a
// joint seen through rounding; near a tangent joint the curves stay within the tolerance over a
// longer stretch, hence the square-root term), or where a cut starts on the outline.
bool Checker::excused(const Piece& p, const Piece& q, const PlanePoint& x) const {
    const double bend =
        2 * std::sqrt(2 * std::max(p.kind == PieceKind::Line ? 0 : p.r, q.kind == PieceKind::Line ? 0 : q.r) *
                      tol_);
    const double near = 20 * tol_ + bend;
    if (p.hasEnds() && q.hasEnds()) {
        for (const PlanePoint& e : {p.a, p.b})
            for (const PlanePoint& f : {q.a, q.b})
                if (Distance(e, f) <= tol_ && Distance(e, x) <= near)
                    return true;
    }
    for (const PlanePoint& c : cuts_.ontoOutline)
        if (Distance(c, x) <= 20 * tol_)
            return true;
    if (cuts_.loopTipRadius > 0 && std::fabs(std::hypot(x.X, x.Y) - cuts_.loopTipRadius) <= 20 * tol_)
        return true;
    return false;
}

// Pairs of pieces are found through a grid whose cells are about twice the typical piece;
// pieces too large for it are tried against every piece.
void Checker::checkCrossings() {
    if (pieces_.size() < 2 || full())
        return;
    std::vector<double> sizes;
    sizes.reserve(pieces_.size());
    for (const Piece& p : pieces_)
        sizes.push_back(std::max(p.box.maxX - p.box.minX, p.box.maxY - p.box.minY));
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2),
                     sizes.end());
    const double cell = std::max(2 * sizes[sizes.size() / 2], 100 * tol_);
    constexpr std::int64_t kMostCells = 64;

    auto cellOf = [cell](double v) { return CellOf(v, cell); };
    auto key = CellKey;
    std::unordered_map<std::uint64_t, std::vector<int>> grid;
    std::vector<int> large;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Box& b = pieces_[i].box;
        const std::int64_t x0 = cellOf(b.minX - tol_), x1 = cellOf(b.maxX + tol_);
        const std::int64_t y0 = cellOf(b.minY - tol_), y1 = cellOf(b.maxY + tol_);
        if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
            large.push_back(static_cast<int>(i));
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                grid[key(x, y)].push_back(static_cast<int>(i));
    }

    std::vector<PlanePoint> points;
    auto tryPair = [&](int i, int j) {
        const Piece& p = pieces_[static_cast<std::size_t>(i)];
        const Piece& q = pieces_[static_cast<std::size_t>(j)];
        if (p.box.maxX + tol_ < q.box.minX || q.box.maxX + tol_ < p.box.minX ||
            p.box.maxY + tol_ < q.box.minY || q.box.maxY + tol_ < p.box.minY)
            return;
        points.clear();
        intersect(p, q, points);
        for (const PlanePoint& x : points)
            if (!excused(p, q, x)) {
                fault(OutlineFaultKind::Crossing, std::min(p.entity, q.entity), x,
                      std::max(p.entity, q.entity));
                crossed_.emplace_back(i, j);
                return;
            }
    };

    for (const auto& [cellKey, members] : grid) {
        for (std::size_t a = 0; a < members.size() && !full(); ++a)
            for (std::size_t b = a + 1; b < members.size() && !full(); ++b) {
                if (members[a] == members[b])
                    continue;
                const Piece& p = pieces_[static_cast<std::size_t>(members[a])];
                const Piece& q = pieces_[static_cast<std::size_t>(members[b])];
                // A pair sharing several cells is tried in one of them only: the cell of the
                // corner where their padded boxes start to overlap.
                const double ox = std::max(p.box.minX, q.box.minX) - tol_;
                const double oy = std::max(p.box.minY, q.box.minY) - tol_;
                if (key(cellOf(ox), cellOf(oy)) != cellKey)
                    continue;
                tryPair(members[a], members[b]);
            }
    }
    std::vector<bool> isLarge(pieces_.size(), false);
    for (const int i : large)
        isLarge[static_cast<std::size_t>(i)] = true;
    for (const int l : large)
        for (std::size_t j = 0; j < pieces_.size() && !full(); ++j)
            if (static_cast<int>(j) != l && !(isLarge[j] && static_cast<int>(j) < l))
                tryPair(l, static_cast<int>(j));
}

namespace {

// Adds to `count` the places where the ray from `from` along (ux, uy) crosses piece p. False
// when the ray passes within `tol` of one of the piece's ends or grazes it: the count there would
// depend on rounding, and the caller tries another direction.
bool RayCrossings(const Piece& p, const PlanePoint& from, double ux, double uy, double tol, int& count) {
    auto nearRay = [&](const PlanePoint& q) {
        const double dx = q.X - from.X, dy = q.Y - from.Y;
        return dx * ux + dy * uy > -tol && std::fabs(dx * uy - dy * ux) <= tol;
    };
    if (p.hasEnds() && (nearRay(p.a) || nearRay(p.b)))
        return false;
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double denom = ux * dy - uy * dx;
        if (denom == 0)
            return true; // parallel, and clear of both ends: no crossing
        const double ax = p.a.X - from.X, ay = p.a.Y - from.Y;
        const double t = (ax * dy - ay * dx) / denom;
        const double s = (ax * uy - ay * ux) / denom;
        if (t > 0 && s >= 0 && s <= 1)
            ++count;
        return true;
    }
    const double fx = from.X - p.cx, fy = from.Y - p.cy;
    const double along = fx * ux + fy * uy;
    const double across = std::fabs(fx * uy - fy * ux); // the ray's line from the centre
    if (std::fabs(across - p.r) <= tol && -along > 0)
        return false;
    if (across >= p.r)
        return true;
    const double half = std::sqrt(p.r * p.r - across * across);
    for (const double t : {-along - half, -along + half}) {
        if (!(t > 0))
            continue;
        const double x = from.X + t * ux - p.cx, y = from.Y + t * uy - p.cy;
        if (OnArc(p, std::atan2(y, x), 0))
            ++count;
    }
    return true;
}

// Whether `at` lies inside the closed run of `pieces` numbered `members`: a ray from it crosses
// them an odd number of times. Directions whose ray passes through a joint or grazes an arc are
// passed over for the next.
bool Encloses(const std::vector<Piece>& pieces, const std::vector<int>& members, const PlanePoint& at,
              double tol) {
    static constexpr double kDirections[] = {0.3927, 1.9635, 2.7489, 4.1233, 5.3014, 0.8836, 3.5343, 5.8905};
    int count = 0;
    for (const double angle : kDirections) {
        const double ux = std::cos(angle), uy = std::sin(angle);
        count = 0;
        bool clean = true;
        for (std::size_t k = 0; k < members.size() && clean; ++k)
            clean = RayCrossings(pieces[static_cast<std::size_t>(members[k])], at, ux, uy, tol, count);
        if (clean)
            break;
    }
    return count % 2 == 1;
}

// A point on a piece: its start, or a circle's point at angle 0.
PlanePoint PointOn(const Piece& p) {
    return p.hasEnds() ? p.a : PlanePoint{p.cx + p.r, p.cy};
}

bool BoxInside(const Box& inner, const Box& outer, double tol) {
    return inner.minX >= outer.minX - tol && inner.maxX <= outer.maxX + tol &&
           inner.minY >= outer.minY - tol && inner.maxY <= outer.maxY + tol;
}

bool BoxesApart(const Box& p, const Box& q, double tol) {
    return p.maxX + tol < q.minX || q.maxX + tol < p.minX || p.maxY + tol < q.minY || q.maxY + tol < p.minY;
}

// The distance from the centre of the blade to the nearest point of a piece.
double NearestToCentre(const Piece& p) {
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double t = std::clamp(-(p.a.X * dx + p.a.Y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.a.X + t * dx, p.a.Y + t * dy);
    }
    const double toward = std::atan2(-p.cy, -p.cx);
    const double d = std::hypot(p.cx, p.cy);
    if (p.kind == PieceKind::Circle || OnArc(p, toward, 0))
        return std::fabs(d - p.r);
    return std::min(std::hypot(p.a.X, p.a.Y), std::hypot(p.b.X, p.b.Y));
}

// Boxes found by the cells of a grid they cover: the boxes that may hold a point, or that may
// touch another box. Cells are about twice the typical box; boxes too large for the grid are
// handed out for every question.
class BoxGrid {
public:
    BoxGrid(const std::vector<Box>& boxes, double tol) : tol_(tol) {
        std::vector<double> sizes;
        for (const Box& b : boxes)
            sizes.push_back(std::max(b.maxX - b.minX, b.maxY - b.minY));
        if (!sizes.empty()) {
            std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2),
                             sizes.end());
            cell_ = std::max(2 * sizes[sizes.size() / 2], 100 * tol);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            const std::int64_t x0 = cellOf(b.minX - tol), x1 = cellOf(b.maxX + tol);
            const std::int64_t y0 = cellOf(b.minY - tol), y1 = cellOf(b.maxY + tol);
            if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
                large_.push_back(static_cast<int>(i));
                continue;
            }
            for (std::int64_t x = x0; x <= x1; ++x)
                for (std::int64_t y = y0; y <= y1; ++y)
                    cells_[CellKey(x, y)].push_back(static_cast<int>(i));
        }
    }

    // Hands `f` each box that may touch `box` (some more than once).
    template <typename F> void near(const Box& box, F f) const {
        for (const int i : large_)
            f(i);
        const std::int64_t x0 = cellOf(box.minX - tol_), x1 = cellOf(box.maxX + tol_);
        const std::int64_t y0 = cellOf(box.minY - tol_), y1 = cellOf(box.maxY + tol_);
        if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
            for (const auto& [key, members] : cells_)
                for (const int i : members)
                    f(i);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                if (const auto it = cells_.find(CellKey(x, y)); it != cells_.end())
                    for (const int i : it->second)
                        f(i);
    }

private:
    static constexpr std::int64_t kMostCells = 64;
    std::int64_t cellOf(double v) const { return CellOf(v, cell_); }
    double tol_;
    double cell_ = 1;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> large_;
};

// The runs pieces make where their ends meet: their members, the box round them, the first
// entity, and whether an end meets no other end or more than one (an open run, which bounds
// nothing).
struct Run {
    std::vector<int> members;
    Box box{};
    bool open = false;
    int entity = 0;
};

std::vector<Run> RunsOf(const std::vector<Piece>& pieces, const std::vector<int>& rootOf,
                        const std::vector<bool>& openPiece, std::vector<int>& runOfPiece) {
    std::vector<Run> runs;
    std::vector<int> index(pieces.size(), -1);
    runOfPiece.assign(pieces.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int& r = index[static_cast<std::size_t>(rootOf[i])];
        const Piece& p = pieces[i];
        if (r < 0) {
            r = static_cast<int>(runs.size());
            runs.push_back({{}, p.box, false, p.entity});
        }
        Run& run = runs[static_cast<std::size_t>(r)];
        run.members.push_back(static_cast<int>(i));
        run.open = run.open || openPiece[i];
        run.box = {std::min(run.box.minX, p.box.minX), std::min(run.box.minY, p.box.minY),
                   std::max(run.box.maxX, p.box.maxX), std::max(run.box.maxY, p.box.maxY)};
        run.entity = std::min(run.entity, p.entity);
        runOfPiece[i] = r;
    }
    return runs;
}

std::vector<Box> BoxesOf(const std::vector<Run>& runs) {
    std::vector<Box> boxes;
    boxes.reserve(runs.size());
    for (const Run& r : runs)
        boxes.push_back(r.box);
    return boxes;
}

// The runs of pieces joined at ends within `tol` of each other, for outlines already known to
// close (the holes a rule measures): every end is taken to meet.
std::vector<Run> JoinedRuns(const std::vector<Piece>& pieces, double tol) {
    std::vector<int> parent(pieces.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](int i) {
        auto at = [&](int k) -> int& { return parent[static_cast<std::size_t>(k)]; };
        while (at(i) != i) {
            at(i) = at(at(i));
            i = at(i);
        }
        return i;
    };
    std::unordered_map<std::uint64_t, std::vector<std::pair<PlanePoint, int>>> ends;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].hasEnds())
            for (const PlanePoint& e : {pieces[i].a, pieces[i].b})
                ends[CellKey(CellOf(e.X, tol), CellOf(e.Y, tol))].emplace_back(e, static_cast<int>(i));
    for (const auto& [key, here] : ends)
        for (const auto& [e, i] : here) {
            const std::int64_t cx = CellOf(e.X, tol), cy = CellOf(e.Y, tol);
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                for (std::int64_t dy = -1; dy <= 1; ++dy)
                    if (const auto it = ends.find(CellKey(cx + dx, cy + dy)); it != ends.end())
                        for (const auto& [f, j] : it->second)
                            if (Distance(e, f) <= tol)
                                parent[static_cast<std::size_t>(find(i))] = find(j);
        }
    std::vector<int> root(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        root[i] = find(static_cast<int>(i));
    std::vector<int> runOfPiece;
    return RunsOf(pieces, root, std::vector<bool>(pieces.size(), false), runOfPiece);
}

} // namespace

// Each closed run is tried against the closed runs whose box holds it: one inside another that
// is not the blade's falls out with that one's slug; with the blade's outline known, every
// other run lies inside it.
void Checker::checkNesting() {
    if (full() || pieces_.size() < 2 || runParent_.size() != pieces_.size())
        return;
    std::vector<int> root(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        root[i] = runOf(static_cast<int>(i));
    std::vector<int> runOfPiece;
    const std::vector<Run> runs = RunsOf(pieces_, root, openEnd_, runOfPiece);
    std::set<std::pair<int, int>> crossing;
    for (const auto& [p, q] : crossed_) {
        const int a = runOfPiece[static_cast<std::size_t>(p)];
        const int b = runOfPiece[static_cast<std::size_t>(q)];
        crossing.insert({std::min(a, b), std::max(a, b)});
    }
    auto cross = [&](std::size_t a, std::size_t b) {
        return crossing.count({static_cast<int>(std::min(a, b)), static_cast<int>(std::max(a, b))}) > 0;
    };
    // The runs of the blade's own outline, and the one the holes lie in.
    int blade = -1;
    std::vector<bool> ofBlade(runs.size(), false);
    for (std::size_t r = 0; r < runs.size() && cuts_.bladeCount > 0; ++r)
        for (const int m : runs[r].members) {
            const int entity = pieces_[static_cast<std::size_t>(m)].entity;
            if (entity < cuts_.bladeFirst || entity >= cuts_.bladeFirst + cuts_.bladeCount)
                continue;
            ofBlade[r] = true;
            if (entity == cuts_.bladeFirst && !runs[r].open)
                blade = static_cast<int>(r);
        }
    // Runs within the disc the blade's outline leaves clear round the centre share the centre's
    // side of it: one ray from the centre answers for all of them.
    double clearRound = 0;
    bool centreInside = false;
    if (blade >= 0) {
        const Run& b = runs[static_cast<std::size_t>(blade)];
        clearRound = std::numeric_limits<double>::infinity();
        for (const int m : b.members)
            clearRound = std::min(clearRound, NearestToCentre(pieces_[static_cast<std::size_t>(m)]));
        centreInside = clearRound > tol_ && Encloses(pieces_, b.members, PlanePoint{0, 0}, tol_);
    }
    const BoxGrid grid(BoxesOf(runs), tol_);
    std::vector<int> seen(runs.size(), -1);
    for (std::size_t l = 0; l < runs.size() && !full(); ++l) {
        const Run& inner = runs[l];
        if (inner.open || ofBlade[l] || (blade >= 0 && cross(l, static_cast<std::size_t>(blade))))
            continue;
        const PlanePoint at = PointOn(pieces_[static_cast<std::size_t>(inner.members.front())]);
        if (blade >= 0) {
            const Box& b = inner.box;
            const double reach = std::hypot(std::max(std::fabs(b.minX), std::fabs(b.maxX)),
                                            std::max(std::fabs(b.minY), std::fabs(b.maxY)));
            const bool inBlade = reach < clearRound - tol_
                                     ? centreInside
                                     : Encloses(pieces_, runs[static_cast<std::size_t>(blade)].members, at, tol_);
            if (!inBlade) {
                fault(OutlineFaultKind::Nested, inner.entity, at);
                continue;
            }
        }
        int outerFound = -1;
        grid.near(inner.box, [&](int m) {
            const std::size_t o = static_cast<std::size_t>(m);
            if (outerFound >= 0 || seen[o] == static_cast<int>(l))
                return;
            seen[o] = static_cast<int>(l);
            const Run& outer = runs[o];
            if (o == l || outer.open || ofBlade[o] || cross(l, o) || !BoxInside(inner.box, outer.box, tol_))
                return;
            if (Encloses(pieces_, outer.members, at, tol_))
                outerFound = m;
        });
        if (outerFound >= 0)
            fault(OutlineFaultKind::Nested, inner.entity, at, runs[static_cast<std::size_t>(outerFound)].entity);
    }
}

} // namespace

bool OutlinesMeet(const EntityList& a, const EntityList& b, double tolerance) {
    const double tol = tolerance > 0 ? tolerance : std::numeric_limits<double>::min();
    const OutlineCutEnds none;
    Checker ca(tol, none, std::numeric_limits<std::size_t>::max());
    Checker cb(tol, none, std::numeric_limits<std::size_t>::max());
    ca.take(a);
    cb.take(b);
    const std::vector<Piece>& pa = ca.pieces();
    const std::vector<Piece>& pb = cb.pieces();
    if (pa.empty() || pb.empty())
        return false;
    // A piece of one crossing or touching a piece of the other.
    std::vector<Box> boxesB;
    boxesB.reserve(pb.size());
    for (const Piece& q : pb)
        boxesB.push_back(q.box);
    const BoxGrid piecesB(boxesB, tol);
    std::vector<PlanePoint> points;
    bool met = false;
    for (const Piece& p : pa) {
        piecesB.near(p.box, [&](int j) {
            const Piece& q = pb[static_cast<std::size_t>(j)];
            if (met || BoxesApart(p.box, q.box, tol))
                return;
            points.clear();
            ca.intersect(p, q, points);
            met = !points.empty();
        });
        if (met)
            return true;
    }
    // Clear of each other: a run of one lies wholly inside a run of the other or wholly outside.
    const std::vector<Run> runsA = JoinedRuns(pa, tol), runsB = JoinedRuns(pb, tol);
    auto inside = [&](const std::vector<Piece>& innerPieces, const std::vector<Run>& inner,
                      const std::vector<Piece>& outerPieces, const std::vector<Run>& outer) {
        const BoxGrid grid(BoxesOf(outer), tol);
        for (const Run& r : inner) {
            const PlanePoint at = PointOn(innerPieces[static_cast<std::size_t>(r.members.front())]);
            bool found = false;
            grid.near(r.box, [&](int m) {
                const Run& o = outer[static_cast<std::size_t>(m)];
                found = found || (BoxInside(r.box, o.box, tol) && Encloses(outerPieces, o.members, at, tol));
            });
            if (found)
                return true;
        }
        return false;
    };
    return inside(pa, runsA, pb, runsB) || inside(pb, runsB, pa, runsA);
}

double OutlineReach(const EntityList& list) {
    double reach = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        const EntityKind k = KindOf(e);
        if ((k != EntityKind::Line && k != EntityKind::Arc && k != EntityKind::Circle) || !Finite(e, k))
            return;
        const PlanePoint far = Farthest(PieceOf(e, k, 0));
        reach = std::max(reach, std::hypot(far.X, far.Y));
    });
    return std::isfinite(reach) ? reach : 0;
}

std::vector<OutlineFault> CheckOutline(const EntityList& list, double tolerance, const OutlineCutEnds& cuts,
                                       bool crossings, std::size_t limit) {
    Checker checker(tolerance > 0 ? tolerance : std::numeric_limits<double>::min(), cuts,
                    std::max<std::size_t>(limit, 1));
    checker.take(list);
    checker.checkEnds();
    checker.checkRim();
    if (crossings) {
        checker.checkCrossings();
        checker.checkNesting();
    }
    return checker.result();
}

} // namespace vantrel
