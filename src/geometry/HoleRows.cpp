// Rows of holes measured by their index: each piece and each closed run is kept by the angles it
// spans about the centre, so that a piece is measured only against the few pieces of the other
// row at its angles.
#include "geometry/HoleRows.h"

#include "geometry/ClosedRuns.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlinePieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vantrel {

using outline::Box;
using outline::Piece;
using outline::PieceKind;
using outline::Run;

namespace {

constexpr double kHoleRowTurn = 2 * std::numbers::pi;

// x brought within half a turn of nought, as std::remainder(x, kHoleRowTurn) does. An angle
// already there is its own remainder (the quotient rounds to nought, a tie to the even nought),
// and most are: a piece's ends are measured from a direction near them.
double WithinHalfTurn(double x) {
    return std::fabs(x) <= kHoleRowTurn / 2 ? x : std::remainder(x, kHoleRowTurn);
}

// std::fmod(x, kHoleRowTurn) of an x of nought or more. (Most x asked lie within three turns of
// nought: taking a turn or two off such an x, all powers of two apart from the turn, is exact,
// and so is fmod; the call is spared.)
double TurnRemainder(double x) {
    constexpr double turn = kHoleRowTurn;
    if (x >= 0 && x < turn)
        return x;
    for (const double whole : {turn, 2 * turn})
        if (x >= whole && x <= 2 * whole) {
            const double r = x - whole;
            if (r < turn)
                return r;
        }
    return std::fmod(x, turn);
}

// What of a piece's angles about the centre does not depend on the direction they are measured
// from, worked out once for the piece and its run: whether it reaches round or over the centre,
// the directions of its ends (of an arc's centre, where the piece spans the angles its circle
// does) and how far the tolerance widens them.
struct PieceTurn {
    bool round = true;
    bool ends = true;
    double a = 0, b = 0;
    double pad = 0;
};

PieceTurn TurnOf(const Piece& p, double tol) {
    PieceTurn t;
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double len2 = dx * dx + dy * dy;
        const double u = len2 > 0 ? std::clamp(-(p.a.X * dx + p.a.Y * dy) / len2, 0.0, 1.0) : 0.0;
        const double nearest = std::hypot(p.a.X + u * dx, p.a.Y + u * dy);
        if (!(nearest > 2 * tol))
            return t;
        t = {false, true, std::atan2(p.a.Y, p.a.X), std::atan2(p.b.Y, p.b.X),
             std::asin(std::min(1.0, tol / nearest))};
        return t;
    }
    const double d = std::hypot(p.cx, p.cy);
    // An arc about the centre itself (a stretch of a tooth's tip) spans the angles between its
    // ends, the short way round: every point of it lies at its radius.
    if (d == 0 && p.kind == PieceKind::Arc && p.sweep < std::numbers::pi) {
        const double r = std::fabs(p.r);
        if (!(r > 2 * tol))
            return t;
        return {false, true, p.start, p.start + p.sweep, std::asin(std::min(1.0, tol / r))};
    }
    // Any other arc is measured as its whole circle.
    const double r = std::fabs(p.r) + tol;
    if (!(d > r))
        return t;
    const double c = std::atan2(p.cy, p.cx);
    return {false, false, c, c, std::asin(r / d)};
}

// The angles about the centre a piece spans, measured from `ref` (within half a turn either
// way), widened by the tolerance: nothing when it reaches round or over the centre.
std::optional<std::pair<double, double>> PieceAngles(const PieceTurn& t, double ref) {
    if (t.round)
        return std::nullopt;
    const double a1 = WithinHalfTurn(t.a - ref);
    if (!t.ends)
        return std::pair{a1 - t.pad, a1 + t.pad};
    const double a2 = WithinHalfTurn(t.b - ref);
    // A line that does not pass the centre spans less than half a turn, as does such an arc.
    if (std::fabs(a1 - a2) >= std::numbers::pi)
        return std::nullopt;
    return std::pair{std::min(a1, a2) - t.pad, std::max(a1, a2) + t.pad};
}

// An item of a row (a piece or a run), its box and the angles it spans: from `from` (radians, in
// [0, 2 pi)) over `width`, a whole turn for one round or over the centre.
struct Spanned {
    int item = 0;
    Box box{};
    double from = 0;
    double width = kHoleRowTurn;
};

// The angles the pieces `members` of a row (their turns in `turns`) span together, within `box`.
Spanned SpanOf(int item, const Box& box, const std::vector<PieceTurn>& turns, std::span<const int> members) {
    Spanned s{item, box};
    if (box.minX <= 0 && box.maxX >= 0 && box.minY <= 0 && box.maxY >= 0)
        return s;
    const double ref = std::atan2((box.minY + box.maxY) / 2, (box.minX + box.maxX) / 2);
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const int m : members) {
        const auto i = static_cast<std::size_t>(m);
        const auto span = PieceAngles(turns[i], ref);
        if (!span)
            return s;
        lo = std::min(lo, span->first);
        hi = std::max(hi, span->second);
    }
    if (lo <= hi && hi - lo < kHoleRowTurn) {
        s.from = TurnRemainder(ref + lo + 2 * kHoleRowTurn);
        s.width = hi - lo;
    }
    return s;
}

// Items kept by the angles they span: those round the centre, and the others by the angle they
// start at, with the widest span among them.
struct AngleIndex {
    std::vector<Spanned> round, byAngle;
    double widest = 0;

    explicit AngleIndex(std::vector<Spanned> items) : byAngle(std::move(items)) {
        const auto whole = std::partition(byAngle.begin(), byAngle.end(),
                                          [](const Spanned& s) { return s.width < kHoleRowTurn; });
        round.assign(whole, byAngle.end());
        byAngle.erase(whole, byAngle.end());
        // (The pieces of a row mostly come in the order of their angles, by the slots they belong to.)
        const auto before = [](const Spanned& p, const Spanned& q) { return p.from < q.from; };
        if (!std::is_sorted(byAngle.begin(), byAngle.end(), before))
            std::sort(byAngle.begin(), byAngle.end(), before);
        for (const Spanned& s : byAngle)
            widest = std::max(widest, s.width);
    }

    // The index of `spans` (by item) whose items were lent from the items of `lender` that
    // `itemOf` names (the item each became, or -1; the lent keep their spans): the lender's order
    // by angle is walked and merged with the spans not lent, sorted alone, instead of sorting the
    // whole row again. Ties of angle may come in another order than a sort of the whole would
    // leave them in; a look-up tells only which spans overlap, never their order.
    AngleIndex(const AngleIndex& lender, const std::vector<int>& itemOf, const std::vector<Spanned>& spans,
               const std::vector<int>& lent) {
        std::vector<Spanned> fresh;
        for (std::size_t k = 0; k < spans.size(); ++k)
            if (lent[k] < 0)
                (spans[k].width < kHoleRowTurn ? fresh : round).push_back(spans[k]);
        for (const Spanned& s : lender.round)
            if (const int k = itemOf[static_cast<std::size_t>(s.item)]; k >= 0)
                round.push_back(spans[static_cast<std::size_t>(k)]);
        const auto before = [](const Spanned& p, const Spanned& q) { return p.from < q.from; };
        std::sort(fresh.begin(), fresh.end(), before);
        byAngle.reserve(spans.size() - round.size());
        auto next = fresh.begin();
        for (const Spanned& s : lender.byAngle) {
            const int k = itemOf[static_cast<std::size_t>(s.item)];
            if (k < 0)
                continue;
            const Spanned& t = spans[static_cast<std::size_t>(k)];
            for (; next != fresh.end() && before(*next, t); ++next)
                byAngle.push_back(*next);
            byAngle.push_back(t);
        }
        byAngle.insert(byAngle.end(), next, fresh.end());
        for (const Spanned& s : byAngle)
            widest = std::max(widest, s.width);
    }

    // Where the last look-up in byAngle for a value `v` ended: the spans before `at` start below
    // `v`, so a look-up for a value no smaller starts there.
    struct Cursor {
        std::size_t at = 0;
        double v = -std::numeric_limits<double>::infinity();
    };

    // The first of byAngle that starts at `v` or after, as std::lower_bound finds it; with a
    // cursor left by a look-up for a smaller value, found by steps forward from there (items
    // asked about in the order of their angles look up next to each other).
    std::vector<Spanned>::const_iterator firstFrom(double v, Cursor* cursor) const {
        const auto below = [](const Spanned& h, double x) { return h.from < x; };
        if (!cursor || !(v >= cursor->v))
            return std::lower_bound(byAngle.begin(), byAngle.end(), v, below);
        // Every span before `lo` starts below `v`; the one at `hi`, if any, does not.
        const std::size_t n = byAngle.size();
        std::size_t lo = cursor->at, hi = lo, step = 1;
        while (hi < n && byAngle[hi].from < v) {
            lo = hi + 1;
            hi = lo + step;
            step *= 2;
        }
        const auto it =
            std::lower_bound(byAngle.begin() + static_cast<std::ptrdiff_t>(lo),
                             byAngle.begin() + static_cast<std::ptrdiff_t>(std::min(hi, n)), v, below);
        *cursor = {static_cast<std::size_t>(it - byAngle.begin()), v};
        return it;
    }

    // Hands `f` each item whose span overlaps that of `s` (some more than once); true as soon as
    // `f` does. `cursor`, if given, is kept from one question to the next.
    template <typename F> bool any(const Spanned& s, F f, Cursor* cursor = nullptr) const {
        for (const Spanned& o : round)
            if (f(o))
                return true;
        if (s.width >= kHoleRowTurn) {
            for (const Spanned& o : byAngle)
                if (f(o))
                    return true;
            return false;
        }
        // The spans that overlap this one, a turn either way included.
        for (const double turn : {-kHoleRowTurn, 0.0, kHoleRowTurn}) {
            const double from = s.from + turn, to = from + s.width;
            // (A turn either way mostly reaches past every span: nothing to look up.)
            if (byAngle.empty() || to < byAngle.front().from || byAngle.back().from < from - widest)
                continue;
            auto it = firstFrom(from - widest, turn == 0 ? cursor : nullptr);
            for (; it != byAngle.end() && it->from <= to; ++it)
                if (it->from + it->width >= from && f(*it))
                    return true;
        }
        return false;
    }

    template <typename F> bool anyItem(F f) const {
        return std::any_of(round.begin(), round.end(), f) || std::any_of(byAngle.begin(), byAngle.end(), f);
    }
};

} // namespace

struct HoleRow::Index {
    double tol = 0;
    std::vector<Piece> pieces;
    AngleIndex pieceIndex{{}};
    // The closed runs the pieces make, and the index of their spans, are worked out when first
    // asked: only rows whose pieces meet none of the other row's need them, and a limit search
    // builds the row of a set again for every value it tries, many of them found crossing another
    // by their pieces alone.
    std::vector<PieceTurn> turns;
    mutable std::once_flag runsJoined;
    mutable std::vector<Run> runs;
    mutable AngleIndex runIndex{{}};

    void joinRuns() const {
        std::call_once(runsJoined, [this] {
            runs = outline::JoinedRuns(pieces, tol);
            std::vector<Spanned> spans;
            spans.reserve(runs.size());
            for (std::size_t r = 0; r < runs.size(); ++r)
                spans.push_back(SpanOf(static_cast<int>(r), runs[r].box, turns, runs[r].members));
            runIndex = AngleIndex(std::move(spans));
        });
    }
};

namespace {

// What the piece of an entity hangs on (outline::CheckedPiece): its kind and the numbers its
// piece is drawn with, bit for bit, so that entities of one key give one piece.
struct EntityKey {
    double v[5] = {};
    std::int64_t kind = 0;
};

EntityKey KeyOf(const DrawEntity& e) {
    EntityKey key;
    const EntityKind k = KindOf(e);
    key.kind = static_cast<std::int64_t>(k);
    if (k == EntityKind::Line)
        key = {{e.X1, e.Y1, e.X4, e.Y4, 0}, key.kind};
    else if (k == EntityKind::Arc || k == EntityKind::Circle)
        key = {{e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle}, key.kind};
    return key;
}

bool SameKey(const EntityKey& p, const EntityKey& q) {
    return std::memcmp(&p, &q, sizeof(EntityKey)) == 0;
}

// A row built lately on this thread with what it was built from: the keys of its entities, and
// its pieces' turns and spans (each alone), by piece. A limit search builds the row of a set
// again for every value it tries: mostly the very row it built a try or two before, or the same
// pieces but the few the value moves.
struct BuiltRow {
    double tol = 0;
    std::uint64_t used = 0;
    std::vector<EntityKey> keys;
    std::vector<int> pieceOf; // by entity: its piece, or -1 (their turns are the index's)
    std::vector<Spanned> spans;
    std::shared_ptr<const HoleRow::Index> index;
};

// The rows kept, and one more whose room the next row is built in. The last row of many entities
// pushed out of the rows kept is kept apart besides (`large`), until another such row is pushed
// out: a limit search builds a row of a thousand pieces (a slot that hangs on no gullet, closed
// round the whole ring of the teeth) at a few of the values it tries, with tens of rows of a few
// pieces between them, and the next such row has all but a few of its pieces.
struct BuiltRows {
    std::array<BuiltRow, 3> kept;
    BuiltRow large;
    BuiltRow next;
    std::uint64_t clock = 0;
};

// Rows of at least this many entities are kept apart once pushed out of the rows kept.
constexpr std::size_t kLargeRowEntities = 256;

// Rows of at least this many pieces built with a lender take their index by angle from the
// lender's, merged with the few spans not lent, instead of sorting it anew.
constexpr std::size_t kMergedIndexPieces = 64;

// Rows of more entities are neither kept nor looked for: the rows of a whole blade's slots (ten
// thousand pieces) are built once or twice a rule, and kept they only crowd the caches.
constexpr std::size_t kMostKeptEntities = 2048;

BuiltRows& ThreadBuiltRows() {
    thread_local BuiltRows rows;
    return rows;
}

// The index of the row of the first `n` entities of `list` (its pieces' turns in it), their
// spans left in `row` when it is to be `kept`; `lender`, if any, lends the pieces of the entities
// whose keys it shares with `row`.
std::shared_ptr<const HoleRow::Index> NewIndex(const EntityList& list, std::size_t n, double tol,
                                               const BuiltRow* lender, BuiltRow& row, bool kept) {
    auto index = std::make_shared<HoleRow::Index>();
    index->tol = tol;
    row.tol = tol;
    std::vector<Piece>& pieces = index->pieces;
    // The pieces, and of each the lender's piece it is, if any.
    std::vector<int> lent;
    if (!kept) {
        pieces = outline::CheckedPieces(list, tol);
    } else {
        row.pieceOf.assign(n, -1);
        pieces.reserve(n);
        lent.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (lender && i < lender->keys.size() && SameKey(row.keys[i], lender->keys[i])) {
                const int was = lender->pieceOf[i];
                if (was < 0)
                    continue;
                pieces.push_back(lender->index->pieces[static_cast<std::size_t>(was)]);
                lent.push_back(was);
            } else {
                const std::optional<Piece> p = outline::CheckedPiece(list[i], static_cast<int>(i), tol);
                if (!p)
                    continue;
                pieces.push_back(*p);
                lent.push_back(-1);
            }
            row.pieceOf[i] = static_cast<int>(pieces.size() - 1);
        }
    }
    // (The pieces are all taken before any turn is worked out: taken each with its turn and span,
    // the rows of a whole blade ran a few hundredths slower on the same instructions.)
    const auto lentOf = [&](std::size_t k) {
        return kept && lent[k] >= 0 ? static_cast<std::size_t>(lent[k]) : n;
    };
    std::vector<PieceTurn>& turns = index->turns;
    turns.reserve(pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k)
        turns.push_back(lentOf(k) < n ? lender->index->turns[lentOf(k)] : TurnOf(pieces[k], tol));
    row.spans.clear();
    row.spans.reserve(pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const int item = static_cast<int>(k);
        if (lentOf(k) < n) {
            row.spans.push_back(lender->spans[lentOf(k)]);
            row.spans.back().item = item;
        } else {
            row.spans.push_back(SpanOf(item, pieces[k].box, turns, std::span(&item, 1)));
        }
    }
    if (kept && lender && pieces.size() >= kMergedIndexPieces) {
        // Each lent piece's item in this row, by its item in the lender's.
        std::vector<int> itemOf(lender->index->pieces.size(), -1);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (lent[k] >= 0)
                itemOf[static_cast<std::size_t>(lent[k])] = static_cast<int>(k);
        index->pieceIndex = AngleIndex(lender->index->pieceIndex, itemOf, row.spans, lent);
    } else {
        index->pieceIndex = kept ? AngleIndex(row.spans) : AngleIndex(std::move(row.spans));
    }
    row.index = index;
    return index;
}

} // namespace

HoleRow::HoleRow(const EntityList& list, double tolerance) {
    // Pieces reach as far as OutlinesMeet measures: touching, as the drawing rounds ends, is meeting.
    const double tol = tolerance > 0 ? MeetingReach(tolerance) : std::numeric_limits<double>::min();
    const auto n = static_cast<std::size_t>(std::max(EntityCount(list), 0));
    if (n > kMostKeptEntities) {
        BuiltRow row;
        index_ = NewIndex(list, n, tol, nullptr, row, false);
        return;
    }
    BuiltRows& built = ThreadBuiltRows();
    BuiltRow& row = built.next;
    row.keys.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        row.keys[i] = KeyOf(list[i]);
    // A row built before from the same keys is this row; else the one that shares the most
    // entities with it lends their pieces.
    const BuiltRow* lender = nullptr;
    std::size_t lent = 0;
    for (BuiltRow* const each : {&built.kept[0], &built.kept[1], &built.kept[2], &built.large}) {
        BuiltRow& k = *each;
        if (!k.index || k.tol != tol)
            continue;
        std::size_t same = 0;
        const std::size_t both = std::min(n, k.keys.size());
        for (std::size_t i = 0; i < both; ++i)
            same += SameKey(row.keys[i], k.keys[i]);
        if (same == n && k.keys.size() == n) {
            k.used = ++built.clock;
            index_ = k.index;
            return;
        }
        if (same > lent) {
            lender = &k;
            lent = same;
        }
    }
    index_ = NewIndex(list, n, tol, lender, row, true);
    row.used = ++built.clock;
    // The row takes the place of the one used longest ago, whose room the next row is built in.
    BuiltRow* oldest = &built.kept.front();
    for (BuiltRow& k : built.kept)
        if (k.used < oldest->used)
            oldest = &k;
    std::swap(*oldest, row);
    if (row.index && row.keys.size() >= kLargeRowEntities)
        std::swap(built.large, row);
    built.next.index.reset();
}

bool HoleRow::empty() const {
    return !index_ || index_->pieces.empty();
}

namespace {

// Whether a piece of `few` crosses or comes within `tol` of a piece of `many`, each piece of `few`
// asking the pieces of `many` at its angles (meets asks from the row of fewer pieces).
bool PiecesCross(const HoleRow::Index& few, const HoleRow::Index& many, double tol) {
    std::vector<PlanePoint> points;
    AngleIndex::Cursor cursor;
    return few.pieceIndex.anyItem([&](const Spanned& s) {
        const Piece& p = few.pieces[static_cast<std::size_t>(s.item)];
        return many.pieceIndex.any(
            s,
            [&](const Spanned& o) {
                const Piece& q = many.pieces[static_cast<std::size_t>(o.item)];
                if (outline::BoxesApart(p.box, q.box, tol))
                    return false;
                points.clear();
                outline::Intersect(p, q, tol, points);
                return !points.empty();
            },
            &cursor);
    });
}

} // namespace

bool HoleRow::crossesAskedEitherWay(const HoleRow& other) const {
    if (empty() || other.empty())
        return false;
    const double tol = std::max(index_->tol, other.index_->tol);
    return PiecesCross(*index_, *other.index_, tol) && PiecesCross(*other.index_, *index_, tol);
}

bool HoleRow::meets(const HoleRow& other) const {
    if (empty() || other.empty())
        return false;
    const Index& a = *index_;
    const Index& b = *other.index_;
    const double tol = std::max(a.tol, b.tol);
    // A piece of one crossing or touching a piece of the other: the row of fewer pieces asks.
    const Index& few = a.pieces.size() <= b.pieces.size() ? a : b;
    const Index& many = &few == &a ? b : a;
    const bool crossed = PiecesCross(few, many, tol);
    if (crossed)
        return true;
    // Clear of each other: a run of one lies wholly inside a run of the other or wholly outside.
    a.joinRuns();
    b.joinRuns();
    const auto inside = [tol](const Index& inner, const Index& outer) {
        return inner.runIndex.anyItem([&](const Spanned& s) {
            const Run& r = inner.runs[static_cast<std::size_t>(s.item)];
            const PlanePoint at = outline::PointOn(inner.pieces[static_cast<std::size_t>(r.members.front())]);
            return outer.runIndex.any(s, [&](const Spanned& o) {
                const Run& q = outer.runs[static_cast<std::size_t>(o.item)];
                return outline::BoxInside(r.box, q.box, tol) && outline::Encloses(outer.pieces, q.members, at, tol);
            });
        });
    };
    return inside(a, b) || inside(b, a);
}

bool HoleRowsMeet(const EntityList& a, const EntityList& b, double tolerance) {
    return HoleRow(a, tolerance).meets(HoleRow(b, tolerance));
}

} // namespace vantrel
