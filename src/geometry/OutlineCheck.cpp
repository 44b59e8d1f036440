// The cut check of entity lists: ends that meet, pieces of some length, and no crossings.
#include "geometry/OutlineCheck.h"

#include "document/Settings.h"
#include "geometry/BoxGrid.h"
#include "geometry/ClosedRuns.h"
#include "geometry/EndGrid.h"
#include "geometry/OutlinePieces.h"
#include "geometry/UnionFind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace vantrel {

double OutlineTolerance(int decimalPlaces) {
    // Read from a table of its value at each number of places told apart: a limit search asks it
    // for every tooth it writes, thousands of times, and the power of ten cost about as much as
    // the tooth's pieces.
    static const std::array<double, 16> kByPlaces = [] {
        std::array<double, 16> byPlaces{};
        for (std::size_t p = 0; p < byPlaces.size(); ++p)
            byPlaces[p] = std::max(10 * std::pow(10.0, -static_cast<int>(p)), 1e-6);
        return byPlaces;
    }();
    return kByPlaces[static_cast<std::size_t>(std::clamp(decimalPlaces, 0, 15))];
}

double OutlineTolerance() {
    return OutlineTolerance(Settings().DecimalPlaces);
}

double ShortestPiece() {
    return 2 * OutlineTolerance();
}

namespace outline {

namespace {

// Half a degree (kFoldDegrees): the tooth rule keeps every tip blunter, and the direction of a
// piece the design keeps (at least two tolerances long) is known far better.
constexpr double kFoldAngle = kFoldDegrees * kExactRadian;

// How near a crossing may lie to where a cut starts on the outline, in tolerances, and be that
// start.
constexpr double kExcusedReach = 20;

// The direction a piece leaves one of its ends in (Leaving), as a vector: along a line, or an
// arc's radius there turned a right angle, forwards at its start and back at its end. None for
// an arc too small beside its distance from the centre for its ends to show its radius's
// direction to far within a fold's angle.
std::optional<PlanePoint> LeavingVector(const Piece& p, bool atStart) {
    const PlanePoint& end = atStart ? p.a : p.b;
    if (p.kind == PieceKind::Line) {
        const PlanePoint& other = atStart ? p.b : p.a;
        return PlanePoint{other.X - end.X, other.Y - end.Y};
    }
    if (!(p.r > 1e-9 * (std::fabs(p.cx) + std::fabs(p.cy))))
        return std::nullopt;
    const double rx = end.X - p.cx, ry = end.Y - p.cy;
    return atStart ? PlanePoint{-ry, rx} : PlanePoint{ry, -rx};
}

// Whether two pieces leave the end they share at twice a fold's angle apart or more, told
// without the angles themselves: such a joint is no fold. (The vectors give the angle to within
// a millionth of a degree; twice the fold's angle leaves far more room than that.)
bool LeaveFarApart(const Piece& p, bool pStart, const Piece& q, bool qStart) {
    static const double kCosTwiceFold = std::cos(2 * kFoldAngle);
    const std::optional<PlanePoint> u = LeavingVector(p, pStart), v = LeavingVector(q, qStart);
    if (!u || !v)
        return false;
    const double dot = u->X * v->X + u->Y * v->Y;
    const double norms = std::sqrt((u->X * u->X + u->Y * u->Y) * (v->X * v->X + v->Y * v->Y));
    return norms > 0 && std::isfinite(norms) && dot < norms * kCosTwiceFold;
}

// Whether both ends of line `q` lie on one side of line `p`'s line, farther from it than
// `clear`: with `clear` four tolerances, the two lines, each taken the tolerance longer and wider,
// do not meet, and Intersect finds no point. (Among slots set close round a blade, the boxes of
// neighbouring sides overlap by the dozen where the sides lie slanted.)
inline bool EndsClearOfLine(const Piece& p, const Piece& q, double clear) {
    const double rx = p.b.X - p.a.X, ry = p.b.Y - p.a.Y;
    const double ca = rx * (q.a.Y - p.a.Y) - ry * (q.a.X - p.a.X);
    const double cb = rx * (q.b.Y - p.a.Y) - ry * (q.b.X - p.a.X);
    const double reach = clear * std::sqrt(rx * rx + ry * ry);
    return (ca > reach && cb > reach) || (ca < -reach && cb < -reach);
}

// Lists of up to this many pieces find the pairs that may cross by a sweep of their boxes along
// the longer side of the list in one stretch: among a stretch of small teeth a slot's long sides
// would cover hundreds of strips (or a grid's cells) each, which costs more than the pairs.
// Longer lists, a whole blade, sweep each strip across the other side on its own: swept in one
// stretch, every piece would be measured against all the pieces that share its stretch of the
// sweep on the far side of the blade.
constexpr std::size_t kOneStripPieces = 1024;
// At most this many strips a piece, on the whole, for a list to be swept strip by strip.
constexpr std::uint64_t kMostStripPlaces = 32;

// A piece of a strip of the sweep (Checker::sweptCrossings): where its box starts along the sweep.
struct SweptPiece {
    double low;
    int piece;
};

// An end of a piece, as checkEnds matches them.
struct PieceEnd {
    PlanePoint at;
    int piece;
    bool start;
};

// Fewer ends than this checkEnds sorts itself; MeetingPairs sorts a longer list by strips.
constexpr std::size_t kEndsSortedHere = 128;

// An end as checkEnds sorts a short list of them: where it lies, and its place in the list.
struct SortedEnd {
    PlanePoint at;
    int end;
};

// What the sweep works in, kept from one check to the next: a blade's lists, freed after every
// check, gave their pages back to the system, and laying them out fresh again cost more than the
// sweep. A thread takes a room from those kept and gives it back when it ends, for the next
// thread (the rules are asked on threads of their own), so the pages stay laid out.
struct SweepRoom {
    std::vector<double> sizes;
    std::vector<SweptPiece> members;
    std::vector<std::uint32_t> firstStrip, lastStrip, stripStart, filled;
    // The lists checkEnds matches the ends by, and checkNesting follows the runs by: a limit
    // search checks a few dozen pieces at every value it tries, and laying the lists out afresh
    // cost as much as the checks.
    std::vector<PieceEnd> ends;
    std::vector<int> meetCount, lastMet;
    std::vector<PlanePoint> at;
    std::vector<std::pair<int, int>> pairs;
    std::vector<SortedEnd> sorted;
    std::vector<int> root, runOfPiece, seen;
    std::vector<bool> ofBlade;
    std::vector<Run> runs;
    std::vector<int> runIndex, runCounts;
    std::vector<std::pair<int, int>> crossing;
    std::vector<Box> runBoxes;
    // The pieces, faults, runs and open ends of a check (Checker::layOutIn).
    std::vector<Piece> pieces;
    std::vector<OutlineFault> faults;
    UnionFind joined;
    std::vector<bool> openEnd;
};

class SweepRooms {
public:
    std::unique_ptr<SweepRoom> take() {
        const std::lock_guard lock(mutex_);
        if (free_.empty())
            return std::make_unique<SweepRoom>();
        std::unique_ptr<SweepRoom> room = std::move(free_.back());
        free_.pop_back();
        return room;
    }
    void giveBack(std::unique_ptr<SweepRoom> room) {
        const std::lock_guard lock(mutex_);
        free_.push_back(std::move(room));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<SweepRoom>> free_;
};

SweepRooms& KeptSweepRooms() {
    static SweepRooms* const rooms = new SweepRooms; // never freed: threads may end after exit starts
    return *rooms;
}

SweepRoom& KeptSweepRoom() {
    struct Held {
        std::unique_ptr<SweepRoom> room = KeptSweepRooms().take();
        ~Held() { KeptSweepRooms().giveBack(std::move(room)); }
    };
    thread_local Held held;
    return *held.room;
}

class Checker {
public:
    Checker(double tol, const OutlineCutEnds& cuts, std::size_t limit)
        : tol_(tol), cuts_(cuts), limit_(limit) {
        if (cuts.ontoOutline.empty())
            return;
        cutStarts_.emplace(tol, cuts.ontoOutline.size());
        cutStartsReach_.emplace(kExcusedReach * tol, cuts.ontoOutline.size());
        for (const PlanePoint& c : cuts.ontoOutline) {
            cutStarts_->add(c);
            cutStartsReach_->add(c);
        }
    }

    void take(const EntityList& list) {
        const int n = EntityCount(list);
        pieces_.reserve(pieces_.size() + static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n && !full(); ++i)
            takeOne(list[static_cast<std::size_t>(i)], i);
    }

    // The check's pieces, faults, runs and open ends laid out in the lists of `room` until giveBack.
    void layOutIn(SweepRoom& room) {
        pieces_.swap(room.pieces);
        pieces_.clear();
        faults_.swap(room.faults);
        faults_.clear();
        std::swap(runs_, room.joined);
        runs_.reset(0);
        openEnd_.swap(room.openEnd);
    }
    void giveBack(SweepRoom& room) {
        pieces_.swap(room.pieces);
        faults_.swap(room.faults);
        std::swap(runs_, room.joined);
        openEnd_.swap(room.openEnd);
    }

    void checkEnds();
    void checkCrossings();
    void checkRim();
    void checkNesting();

    const std::vector<Piece>& pieces() const { return pieces_; }
    std::vector<Piece> takePieces() { return std::move(pieces_); }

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
    bool liesOnAnother(const PlanePoint& q, int self) const;
    // The pieces' boxes by grid cell, made the first time they are asked for: the pieces a cut
    // starts on, and the pairs that may cross, are found through it.
    const BoxGrid& boxGrid() const;
    bool excused(const Piece& p, const Piece& q, const PlanePoint& x) const;
    void tryPair(int i, int j, std::vector<PlanePoint>& points);
    void tryNearPair(int i, int j, std::vector<PlanePoint>& points);
    void gridCrossings();
    bool sweptCrossings();
    double medianSize() const;
    std::vector<bool> largeForGrid(double cell) const;

    double tol_;
    const OutlineCutEnds& cuts_;
    // The starts of the cuts, kept by grid cell: within the tolerance, and within the reach a
    // crossing is excused by (none made for a list with no such cut); the pieces' boxes by grid
    // cell (boxGrid).
    std::optional<EndGrid> cutStarts_;
    std::optional<EndGrid> cutStartsReach_;
    mutable std::optional<BoxGrid> boxes_;
    std::size_t limit_;
    std::vector<Piece> pieces_;
    std::vector<OutlineFault> faults_;
    // The runs the pieces make where their ends meet, and the pieces with an end that meets no
    // other end or more than one: their runs are not closed.
    UnionFind runs_;
    std::vector<bool> openEnd_;
    // How far from each other's line the ends of two lines lie where the lines cannot meet
    // (EndsClearOfLine): four tolerances, and a billionth of the farthest coordinate of any
    // piece, far more than the rounding of the products that measure it.
    double clearOfLine_ = 0;
    // The pieces found crossing, by index: the runs they join have no inside to speak of.
    std::vector<std::pair<int, int>> crossed_;
};

void Checker::takeOne(const DrawEntity& e, int index) {
    const EntityKind k = KindOf(e);
    if (k != EntityKind::Line && k != EntityKind::Arc && k != EntityKind::Circle)
        return;
    if (!Finite(e, k)) {
        fault(OutlineFaultKind::NotFinite, index, {});
        return;
    }
    Piece p = PieceOf(e, k, index);
    const bool line = p.kind == PieceKind::Line;
    if (!LongEnough(p, tol_)) {
        if (line)
            fault(OutlineFaultKind::ZeroLine, index, p.a);
        else
            fault(OutlineFaultKind::ZeroArc, index, PlanePoint{p.cx, p.cy});
        return;
    }
    if (!line)
        p.box = ArcBox(p);
    pieces_.push_back(p);
}

} // namespace

std::optional<Piece> CheckedPiece(const DrawEntity& e, int index, double tol) {
    // (As Checker::takeOne takes it, less the faults.)
    const EntityKind k = KindOf(e);
    if ((k != EntityKind::Line && k != EntityKind::Arc && k != EntityKind::Circle) || !Finite(e, k))
        return std::nullopt;
    Piece p = PieceOf(e, k, index);
    if (!LongEnough(p, tol))
        return std::nullopt;
    if (p.kind != PieceKind::Line)
        p.box = ArcBox(p);
    return p;
}

std::vector<Piece> CheckedPieces(const EntityList& list, double tol) {
    if (!(tol > 0))
        tol = std::numeric_limits<double>::min();
    const int n = EntityCount(list);
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        if (const std::optional<Piece> p = CheckedPiece(list[static_cast<std::size_t>(i)], i, tol))
            pieces.push_back(*p);
    return pieces;
}

namespace {

// The ends that meet are found by the ends sorted along x (MeetingPairs), each end then told
// how many others it meets: one for a joint.
void Checker::checkEnds() {
    using End = PieceEnd;
    SweepRoom& room = KeptSweepRoom();
    std::vector<End>& ends = room.ends;
    ends.clear();
    ends.reserve(2 * pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].hasEnds()) {
            ends.push_back({pieces_[i].a, static_cast<int>(i), true});
            ends.push_back({pieces_[i].b, static_cast<int>(i), false});
        }
    // How many other ends each end meets, and the last one it meets.
    std::vector<int>& meetCount = room.meetCount;
    std::vector<int>& lastMet = room.lastMet;
    meetCount.assign(ends.size(), 0);
    lastMet.assign(ends.size(), -1);
    const auto meet = [&](int i, int j) {
        ++meetCount[static_cast<std::size_t>(i)];
        lastMet[static_cast<std::size_t>(i)] = j;
        ++meetCount[static_cast<std::size_t>(j)];
        lastMet[static_cast<std::size_t>(j)] = i;
    };
    if (ends.size() < kEndsSortedHere) {
        // The ends of a stretch of teeth and a slot, matched as MeetingPairs matches so short a
        // list: the finite ends sorted along x, each looking back while the difference along x
        // (which only grows looking back) stays within the tolerance. Done here in a kept list,
        // each pair counted as it is found, with no copy of the points and no list of pairs: the
        // same pairs in the same order.
        std::vector<SortedEnd>& sorted = room.sorted;
        sorted.clear();
        for (std::size_t k = 0; k < ends.size(); ++k)
            if (std::isfinite(ends[k].at.X) && std::isfinite(ends[k].at.Y))
                sorted.push_back({ends[k].at, static_cast<int>(k)});
        std::sort(sorted.begin(), sorted.end(),
                  [](const SortedEnd& p, const SortedEnd& q) { return p.at.X < q.at.X; });
        for (std::size_t k = 1; k < sorted.size(); ++k)
            for (std::size_t j = k; j-- > 0;) {
                if (!(std::fabs(sorted[k].at.X - sorted[j].at.X) <= tol_))
                    break;
                if (EndsMeet(sorted[k].at, sorted[j].at, tol_))
                    meet(sorted[k].end, sorted[j].end);
            }
    } else {
        std::vector<PlanePoint>& at = room.at;
        at.clear();
        at.reserve(ends.size());
        for (const End& e : ends)
            at.push_back(e.at);
        std::vector<std::pair<int, int>>& pairs = room.pairs;
        pairs.clear();
        MeetingPairs(at, tol_, pairs);
        for (const auto& [i, j] : pairs)
            meet(i, j);
    }

    runs_.reset(pieces_.size());
    openEnd_.assign(pieces_.size(), false);
    std::vector<bool> freeUsed(cuts_.free.size(), false);
    // (None made where no cut stops in the plate: no end would be found in it.)
    std::optional<EndGrid> freeEnds;
    if (!cuts_.free.empty())
        freeEnds.emplace(tol_, cuts_.free.size());
    for (const PlanePoint& f : cuts_.free)
        freeEnds->add(f);
    for (std::size_t i = 0; i < ends.size() && !full(); ++i) {
        const End& e = ends[i];
        const int meets = meetCount[i];
        const int met = lastMet[i];
        const int entity = pieces_[static_cast<std::size_t>(e.piece)].entity;
        // (Most lists have no cut that starts on the outline: their ends are not looked up.)
        bool onto = false;
        if (!cuts_.ontoOutline.empty())
            cutStarts_->near(e.at, [&](int) { onto = true; });
        if (meets != 1)
            openEnd_[static_cast<std::size_t>(e.piece)] = true;
        if (onto) {
            openEnd_[static_cast<std::size_t>(e.piece)] = true;
            if (!liesOnAnother(e.at, e.piece))
                fault(OutlineFaultKind::OffOutline, entity, e.at);
            continue;
        }
        if (meets == 1) {
            // Each joint once, from its first end.
            const End& o = ends[static_cast<std::size_t>(met)];
            runs_.join(e.piece, o.piece);
            if (met > static_cast<int>(i) && o.piece != e.piece) {
                const Piece& p = pieces_[static_cast<std::size_t>(e.piece)];
                const Piece& q = pieces_[static_cast<std::size_t>(o.piece)];
                if (!LeaveFarApart(p, e.start, q, o.start) &&
                    Between(Leaving(p, e.start), Leaving(q, o.start)) < kFoldAngle)
                    fault(OutlineFaultKind::Fold, std::min(p.entity, q.entity), e.at,
                          std::max(p.entity, q.entity));
            }
            continue;
        }
        if (meets == 0) {
            // The first free end of a cut there that no end took yet.
            int excusedFree = -1;
            if (freeEnds)
                freeEnds->near(e.at, [&](int f) {
                    if (!freeUsed[static_cast<std::size_t>(f)] && (excusedFree < 0 || f < excusedFree))
                        excusedFree = f;
                });
            if (excusedFree >= 0)
                freeUsed[static_cast<std::size_t>(excusedFree)] = true;
            if (excusedFree < 0)
                fault(OutlineFaultKind::LooseEnd, entity, e.at);
        } else {
            fault(OutlineFaultKind::SharedEnd, entity, e.at);
        }
    }
}

void Checker::checkRim() {
    if (!(cuts_.rim > 0))
        return;
    // A piece whose ends (a line's) or whole circle (an arc's) lie well inside the rim cannot
    // reach past it: it is not measured. (Well inside: by a billionth of the rim, far beyond any
    // rounding of the measures.)
    const double within = (cuts_.rim + tol_) * (1 - 1e-9);
    for (const Piece& p : pieces_) {
        if (full())
            return;
        const double reach =
            p.kind == PieceKind::Line
                ? std::sqrt(std::max(p.a.X * p.a.X + p.a.Y * p.a.Y, p.b.X * p.b.X + p.b.Y * p.b.Y))
                : std::sqrt(p.cx * p.cx + p.cy * p.cy) + p.r;
        if (reach < within)
            continue;
        const PlanePoint far = Farthest(p);
        if (std::hypot(far.X, far.Y) > cuts_.rim + tol_)
            fault(OutlineFaultKind::PastRim, p.entity, far);
    }
}

const BoxGrid& Checker::boxGrid() const {
    if (!boxes_) {
        std::vector<Box> boxes;
        boxes.reserve(pieces_.size());
        for (const Piece& p : pieces_)
            boxes.push_back(p.box);
        boxes_.emplace(boxes, tol_);
    }
    return *boxes_;
}

bool Checker::liesOnAnother(const PlanePoint& q, int self) const {
    bool lies = false;
    boxGrid().near(Box{q.X, q.Y, q.X, q.Y}, [&](int i) {
        if (lies || i == self)
            return;
        const Box& b = pieces_[static_cast<std::size_t>(i)].box;
        if (q.X < b.minX - tol_ || q.X > b.maxX + tol_ || q.Y < b.minY - tol_ || q.Y > b.maxY + tol_)
            return;
        lies = DistanceTo(pieces_[static_cast<std::size_t>(i)], q) <= tol_;
    });
    return lies;
}

// A meeting point of two pieces that is no fault: near an end where the two pieces join (a
// joint seen through rounding; near a tangent joint the curves stay within the tolerance over a
// longer stretch, hence the square-root term), or where a cut starts on the outline.
bool Checker::excused(const Piece& p, const Piece& q, const PlanePoint& x) const {
    if (p.hasEnds() && q.hasEnds()) {
        const auto near = [&] {
            const double pr = p.kind == PieceKind::Line ? 0 : p.r, qr = q.kind == PieceKind::Line ? 0 : q.r;
            const double r = std::max(pr, qr);
            return 20 * tol_ + 2 * std::sqrt(2 * r * tol_);
        };
        // (Two ends lie within the tolerance where EndsMeet says so: it measures only ends near
        // enough along both sides, and most pairs of ends asked here lie far apart.)
        for (const PlanePoint& e : {p.a, p.b})
            for (const PlanePoint& f : {q.a, q.b})
                if (EndsMeet(e, f, tol_) && Distance(e, x) <= near())
                    return true;
    }
    bool start = false;
    if (!cuts_.ontoOutline.empty())
        cutStartsReach_->near(x, [&](int) { start = true; });
    if (start)
        return true;
    if (cuts_.loopTipRadius > 0 && std::fabs(std::hypot(x.X, x.Y) - cuts_.loopTipRadius) <= 20 * tol_)
        return true;
    return false;
}

// The pieces `i` and `j`, tried in that order, where their boxes grown by the tolerance meet: a
// fault at the first point they meet at that is no joint or cut start.
void Checker::tryPair(int i, int j, std::vector<PlanePoint>& points) {
    if (!BoxesApart(pieces_[static_cast<std::size_t>(i)].box, pieces_[static_cast<std::size_t>(j)].box, tol_))
        tryNearPair(i, j, points);
}

// The pieces `i` and `j` as tryPair, where their boxes are known to meet.
void Checker::tryNearPair(int i, int j, std::vector<PlanePoint>& points) {
    const Piece& p = pieces_[static_cast<std::size_t>(i)];
    const Piece& q = pieces_[static_cast<std::size_t>(j)];
    if (p.kind == PieceKind::Line && q.kind == PieceKind::Line &&
        (EndsClearOfLine(p, q, clearOfLine_) || EndsClearOfLine(q, p, clearOfLine_)))
        return;
    points.clear();
    Intersect(p, q, tol_, points);
    for (const PlanePoint& x : points)
        if (!excused(p, q, x)) {
            fault(OutlineFaultKind::Crossing, std::min(p.entity, q.entity), x, std::max(p.entity, q.entity));
            crossed_.emplace_back(i, j);
            return;
        }
}

void Checker::checkCrossings() {
    if (pieces_.size() < 2 || full())
        return;
    double far = 0;
    for (const Piece& p : pieces_)
        far = std::max({far, std::fabs(p.box.minX), std::fabs(p.box.maxX), std::fabs(p.box.minY),
                        std::fabs(p.box.maxY)});
    clearOfLine_ = 4 * tol_ + 1e-9 * far;
    if (!boxes_) {
        const std::size_t before = faults_.size();
        if (sweptCrossings())
            return;
        faults_.resize(before);
        crossed_.clear();
    }
    gridCrossings();
}

// The longer side of the median piece's box.
double Checker::medianSize() const {
    std::vector<double>& sizes = KeptSweepRoom().sizes;
    sizes.clear();
    for (const Piece& p : pieces_)
        sizes.push_back(std::max(p.box.maxX - p.box.minX, p.box.maxY - p.box.minY));
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return *middle;
}

// The pieces the grid (BoxGrid) keeps out of its cells, as it measures them: cells of side `cell`
// (twice the median box's longer side and at least 100 tolerances), and a box reaching over 64 of
// them across or up is too large. The grid tries such a piece first in each of its pairs.
std::vector<bool> Checker::largeForGrid(double cell) const {
    constexpr std::int64_t kMostCells = 64;
    std::vector<bool> large(pieces_.size(), false);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Box& b = pieces_[i].box;
        large[i] = CellOf(b.maxX + tol_, cell) - CellOf(b.minX - tol_, cell) >= kMostCells ||
                   CellOf(b.maxY + tol_, cell) - CellOf(b.minY - tol_, cell) >= kMostCells;
    }
    return large;
}

// The pairs the grid would try, each once and with its pieces in the grid's order, found by
// sweeping the boxes along the longer side of the list, strip by strip across the other side:
// the same crossings are found, only in another order. That order shows only among the crossings
// of one entity (the faults are sorted by entity alone) or once the limit cuts the search short;
// false there, with the faults found left for the grid to find again in its own order.
bool Checker::sweptCrossings() {
    const std::size_t before = faults_.size();
    const std::size_t n = pieces_.size();
    Box all = pieces_.front().box;
    for (const Piece& p : pieces_) {
        all.minX = std::min(all.minX, p.box.minX);
        all.maxX = std::max(all.maxX, p.box.maxX);
        all.minY = std::min(all.minY, p.box.minY);
        all.maxY = std::max(all.maxY, p.box.maxY);
    }
    const bool alongX = all.maxX - all.minX >= all.maxY - all.minY;
    const auto low = [alongX](const Box& b) { return alongX ? b.minX : b.minY; };
    const auto high = [alongX](const Box& b) { return alongX ? b.maxX : b.maxY; };
    const auto lowAcross = [alongX](const Box& b) { return alongX ? b.minY : b.minX; };
    const auto highAcross = [alongX](const Box& b) { return alongX ? b.maxY : b.maxX; };
    const double median = medianSize();
    const std::vector<bool> large = largeForGrid(std::max(2 * median, 100 * tol_));

    // The strips across the sweep, each with the pieces whose padded boxes reach into it, in the
    // order of the sweep; one strip for a short list. Of a long one there are about half the
    // square root of its count of pieces, never narrower than two median pieces: on a whole blade
    // narrower strips lay each piece into more of them, and wider ones sweep more of the rim
    // together. A pair is tried in the strip where the later of its two boxes starts: both reach
    // into it wherever the boxes meet.
    SweepRoom& room = KeptSweepRoom();
    std::vector<SweptPiece>& members = room.members;
    std::vector<std::uint32_t>& firstStrip = room.firstStrip;
    std::vector<std::uint32_t>& stripStart = room.stripStart;
    members.clear();
    const bool oneStrip = n <= kOneStripPieces;
    if (!oneStrip) {
        const double width =
            std::max({2 * median, 4 * tol_,
                      (highAcross(all) - lowAcross(all)) * 2 / std::sqrt(static_cast<double>(n))});
        const std::int64_t origin = CellOf(lowAcross(all) - tol_, width);
        const auto stripOf = [&](double v) { return static_cast<std::uint32_t>(CellOf(v, width) - origin); };
        std::vector<std::uint32_t>& lastStrip = room.lastStrip;
        lastStrip.resize(n);
        firstStrip.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            firstStrip[i] = stripOf(lowAcross(pieces_[i].box) - tol_);
            lastStrip[i] = stripOf(highAcross(pieces_[i].box) + tol_);
        }
        // Many long pieces across a list of short ones would each be laid into strips by the
        // thousand: the grid, which tries them against every piece, takes such a list.
        std::uint64_t places = 0;
        for (std::size_t i = 0; i < n; ++i)
            places += lastStrip[i] - firstStrip[i] + 1;
        if (places > kMostStripPlaces * n)
            return false;
        stripStart.assign(static_cast<std::size_t>(stripOf(highAcross(all) + tol_)) + 2, 0);
        for (std::size_t i = 0; i < n; ++i)
            for (std::uint32_t s = firstStrip[i]; s <= lastStrip[i]; ++s)
                ++stripStart[s + 1];
        for (std::size_t s = 1; s < stripStart.size(); ++s)
            stripStart[s] += stripStart[s - 1];
        members.resize(stripStart.back());
        std::vector<std::uint32_t>& filled = room.filled;
        filled.assign(stripStart.begin(), stripStart.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            for (std::uint32_t s = firstStrip[i]; s <= lastStrip[i]; ++s)
                members[filled[s]++] = {low(pieces_[i].box), static_cast<int>(i)};
    } else {
        stripStart.assign({0, static_cast<std::uint32_t>(n)});
        for (std::size_t i = 0; i < n; ++i)
            members.push_back({low(pieces_[i].box), static_cast<int>(i)});
    }
    // Each strip in the order of the sweep, boxes that start together in the order of the pieces.
    for (std::size_t s = 0; s + 1 < stripStart.size(); ++s)
        std::sort(members.begin() + stripStart[s], members.begin() + stripStart[s + 1],
                  [](const SweptPiece& a, const SweptPiece& b) {
                      return a.low < b.low || (a.low == b.low && a.piece < b.piece);
                  });

    std::vector<PlanePoint> points;
    for (std::size_t s = 0; s + 1 < stripStart.size() && !full(); ++s) {
        const std::size_t end = stripStart[s + 1];
        for (std::size_t a = stripStart[s]; a < end && !full(); ++a) {
            const int i = members[a].piece;
            // The boxes after it start no earlier: apart once one starts past its end.
            const Box& p = pieces_[static_cast<std::size_t>(i)].box;
            const double reach = high(p) + tol_;
            for (std::size_t b = a + 1; b < end && !full(); ++b) {
                if (reach < members[b].low)
                    break;
                // Its box starts no earlier than this one's, so not before this one ends, grown
                // by the tolerance: the boxes meet where they meet across.
                const int j = members[b].piece;
                const Box& q = pieces_[static_cast<std::size_t>(j)].box;
                if (highAcross(p) + tol_ < lowAcross(q) || highAcross(q) + tol_ < lowAcross(p))
                    continue;
                if (!oneStrip && std::max(firstStrip[static_cast<std::size_t>(i)],
                                          firstStrip[static_cast<std::size_t>(j)]) != s)
                    continue;
                int first = std::min(i, j), second = std::max(i, j);
                if (large[static_cast<std::size_t>(second)] && !large[static_cast<std::size_t>(first)])
                    std::swap(first, second);
                tryNearPair(first, second, points);
            }
        }
    }

    if (full())
        return false;
    std::vector<int> entities;
    for (std::size_t f = before; f < faults_.size(); ++f)
        entities.push_back(faults_[f].Entity);
    std::sort(entities.begin(), entities.end());
    return std::adjacent_find(entities.begin(), entities.end()) == entities.end();
}

// Pairs of pieces are found through a grid whose cells are about twice the typical piece;
// pieces too large for it are tried against every piece.
void Checker::gridCrossings() {
    const BoxGrid& grid = boxGrid();
    const auto cellOf = [&grid](double v) { return grid.cellOf(v); };
    const std::vector<int>& large = grid.large();

    std::vector<PlanePoint> points;
    const auto tryPair = [&](int i, int j) { Checker::tryPair(i, j, points); };

    // A pair sharing several cells is tried in one of them only: the cell of the corner where
    // their padded boxes start to overlap, the later of the two cells each box starts in, across
    // and up. So in a cell only a pair with a box starting in its column and one (the same or the
    // other) starting in its row is tried: a long piece that merely passes through a crowded cell
    // is paired there only with the pieces that start in it, not with every other passer-by.
    std::vector<std::int64_t> startX(pieces_.size()), startY(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        startX[i] = cellOf(pieces_[i].box.minX - tol_);
        startY[i] = cellOf(pieces_[i].box.minY - tol_);
    }
    // Positions in the cell's list of the members starting in its column, in its row, in both.
    std::vector<std::size_t> inColumn, inRow, inCorner;
    std::vector<unsigned char> starts;
    grid.eachCell([&](std::uint64_t cellKey, std::span<const int> members) {
        if (full())
            return;
        const auto column = static_cast<std::uint32_t>(cellKey >> 32);
        const auto row = static_cast<std::uint32_t>(cellKey);
        constexpr unsigned char kColumn = 1, kRow = 2;
        inColumn.clear();
        inRow.clear();
        inCorner.clear();
        starts.assign(members.size(), 0);
        for (std::size_t a = 0; a < members.size(); ++a) {
            const std::size_t m = static_cast<std::size_t>(members[a]);
            unsigned char& s = starts[a];
            if (static_cast<std::uint32_t>(startX[m]) == column) {
                s |= kColumn;
                inColumn.push_back(a);
            }
            if (static_cast<std::uint32_t>(startY[m]) == row) {
                s |= kRow;
                inRow.push_back(a);
            }
            if (s == (kColumn | kRow))
                inCorner.push_back(a);
        }
        if (inColumn.empty() || inRow.empty())
            return;
        const auto pair = [&](std::size_t a, std::size_t b) {
            if (members[a] == members[b])
                return;
            const std::size_t i = static_cast<std::size_t>(members[a]);
            const std::size_t j = static_cast<std::size_t>(members[b]);
            const Piece& p = pieces_[i];
            const Piece& q = pieces_[j];
            // Pieces whose padded boxes stand apart are no pair.
            if (p.box.maxX + tol_ < q.box.minX || q.box.maxX + tol_ < p.box.minX ||
                p.box.maxY + tol_ < q.box.minY || q.box.maxY + tol_ < p.box.minY)
                return;
            if (CellKey(std::max(startX[i], startX[j]), std::max(startY[i], startY[j])) != cellKey)
                return;
            tryPair(members[a], members[b]);
        };
        // The pairs in the order of the cell's list, first member then second.
        const auto after = [&](std::size_t a, const std::vector<std::size_t>& among) {
            for (auto it = std::upper_bound(among.begin(), among.end(), a); it != among.end() && !full(); ++it)
                pair(a, *it);
        };
        for (std::size_t a = 0; a < members.size() && !full(); ++a)
            switch (starts[a]) {
            case kColumn | kRow:
                for (std::size_t b = a + 1; b < members.size() && !full(); ++b)
                    pair(a, b);
                break;
            case kColumn:
                after(a, inRow);
                break;
            case kRow:
                after(a, inColumn);
                break;
            default:
                after(a, inCorner);
                break;
            }
    });
    std::vector<bool> isLarge(pieces_.size(), false);
    for (const int i : large)
        isLarge[static_cast<std::size_t>(i)] = true;
    for (const int l : large)
        for (std::size_t j = 0; j < pieces_.size() && !full(); ++j)
            if (static_cast<int>(j) != l && !(isLarge[j] && static_cast<int>(j) < l))
                tryPair(l, static_cast<int>(j));
}

} // namespace

// Each closed run is tried against the closed runs whose box holds it: one inside another that
// is not the blade's falls out with that one's slug; with the blade's outline known, every
// other run lies inside it.
void Checker::checkNesting() {
    if (full() || pieces_.size() < 2 || runs_.size() != pieces_.size())
        return;
    SweepRoom& room = KeptSweepRoom();
    std::vector<int>& root = room.root;
    std::vector<int>& runOfPiece = room.runOfPiece;
    root.resize(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        root[i] = runs_.find(static_cast<int>(i));
    std::vector<Run>& runs = room.runs;
    RunsOf(pieces_, root, openEnd_, runOfPiece, runs, room.runIndex, room.runCounts);
    // The pairs of runs found crossing, sorted to be looked up.
    std::vector<std::pair<int, int>>& crossing = room.crossing;
    crossing.clear();
    for (const auto& [p, q] : crossed_) {
        const int a = runOfPiece[static_cast<std::size_t>(p)];
        const int b = runOfPiece[static_cast<std::size_t>(q)];
        crossing.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(crossing.begin(), crossing.end());
    auto cross = [&](std::size_t a, std::size_t b) {
        return std::binary_search(
            crossing.begin(), crossing.end(),
            std::pair<int, int>{static_cast<int>(std::min(a, b)), static_cast<int>(std::max(a, b))});
    };
    // The runs of the blade's own outline, and the one the holes lie in.
    int blade = -1;
    std::vector<bool>& ofBlade = room.ofBlade;
    ofBlade.assign(runs.size(), false);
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
    // The runs' boxes by grid cell, made when a run first looks for a run round it: among the
    // teeth most runs are open or the blade's, and none does.
    std::optional<BoxGrid> grid;
    std::vector<int>& seen = room.seen;
    seen.assign(runs.size(), -1);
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
        if (!grid) {
            BoxesOf(runs, room.runBoxes);
            grid.emplace(room.runBoxes, tol_);
        }
        grid->near(inner.box, [&](int m) {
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

} // namespace outline

double MeetingReach(double tolerance) {
    // Two ends, each moved by up to half a decimal in x and in y: 2 x 0.71 of a tenth.
    return tolerance * 1.15;
}

namespace {

// Below this many pairs of pieces, two outlines are measured against each other pair by pair
// (FewPiecesMeet): a grid of their boxes costs more than the pairs it would spare.
constexpr std::size_t kFewPiecePairs = 1024;

} // namespace

bool OutlinesMeet(const EntityList& a, const EntityList& b, double tolerance) {
    using namespace outline;
    const double tol = tolerance > 0 ? MeetingReach(tolerance) : std::numeric_limits<double>::min();
    const OutlineCutEnds none;
    Checker ca(tol, none, std::numeric_limits<std::size_t>::max());
    Checker cb(tol, none, std::numeric_limits<std::size_t>::max());
    ca.take(a);
    cb.take(b);
    const std::vector<Piece>& pa = ca.pieces();
    const std::vector<Piece>& pb = cb.pieces();
    if (pa.empty() || pb.empty())
        return false;
    // Two slots, a handful of pieces each: measured pair by pair.
    if (pa.size() * pb.size() <= kFewPiecePairs)
        return FewPiecesMeet(pa, JoinedRuns(pa, tol), pb, JoinedRuns(pb, tol), tol);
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
            Intersect(p, q, tol, points);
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
    using namespace outline;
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

double OutlineNearest(const EntityList& list) {
    using namespace outline;
    double nearest = std::numeric_limits<double>::infinity();
    ForEachEntity(list, [&](const DrawEntity& e) {
        const EntityKind k = KindOf(e);
        if ((k == EntityKind::Line || k == EntityKind::Arc || k == EntityKind::Circle) && Finite(e, k))
            nearest = std::min(nearest, NearestToCentre(PieceOf(e, k, 0)));
    });
    return nearest;
}

std::vector<OutlineFault> CheckOutline(const EntityList& list, double tolerance, const OutlineCutEnds& cuts,
                                       bool crossings, std::size_t limit) {
    using outline::Checker;
    Checker checker(tolerance > 0 ? tolerance : std::numeric_limits<double>::min(), cuts,
                    std::max<std::size_t>(limit, 1));
    outline::SweepRoom& room = outline::KeptSweepRoom();
    checker.layOutIn(room);
    checker.take(list);
    checker.checkEnds();
    checker.checkRim();
    if (crossings) {
        checker.checkCrossings();
        checker.checkNesting();
    }
    std::vector<OutlineFault> faults = checker.result();
    checker.giveBack(room);
    return faults;
}

} // namespace vantrel
