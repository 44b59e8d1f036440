// The table of the pairs of parts the rules keep apart, and the pair rules it was wanting.
#include "features/rules/PartPairs.h"

#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/base/RecentAnswers.h"
#include "features/bore/Keyways.h"
#include "features/room/HoleRoom.h"
#include "features/rules/HoleParts.h"
#include "features/rules/OpenedTeeth.h"
#include "features/rules/SawOutlineCheck.h"
#include "features/rules/SlotBuild.h"
#include "features/rules/SlotSetTurns.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotLimits.h"
#include "features/teeth/TeethDrawn.h"
#include "features/teeth/TeethOutline.h"
#include "features/teeth/ToothCut.h"
#include "geometry/HoleRows.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlinePieces.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// The teeth of the variable-pitch blade last asked about, by the values they are built from.
struct TeethSeen {
    std::string key;
    EntityList list = NewEntityList();
    PartPiecesPtr pieces{};
};

// Whether a set of `style` is placed by its total length (slots hanging from the gullets), not by
// its bolt circle.
bool PlacedByLength(std::int16_t style) {
    return style == SimpleSlot || style == QuietSlot || style == NoSlotStyle;
}

QString Refused() {
    return QStringLiteral("refused");
}

// The slots `k` of a ground of `per` pieces a slot whose index leaves `rest` over `every`.
EntityList EverySlot(const EntityList& ground, int per, int count, int every, int rest) {
    EntityList list = NewEntityList();
    list.reserve(static_cast<std::size_t>(per) * static_cast<std::size_t>(count / every + 1) + 2);
    for (int k = rest; k < count; k += every)
        for (int i = k * per; i < (k + 1) * per; ++i)
            AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}

// Whether slots a < b of a set of `count` are a pair the set's rule measures: slots whose
// indices differ by an odd number, or (in a set of more than three) by two over a multiple of
// four, and the pairs up to three apart across where the count starts again.
bool MeasuredPair(int a, int b, int count) {
    const int apart = b - a;
    return apart % 2 != 0 || (count > 3 && apart % 4 == 2) || (count - b) + a <= 3;
}

// Whether two pieces are the same piece.
bool SamePiece(const DrawEntity& a, const DrawEntity& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X4 == b.X4 && a.Y4 == b.Y4 && a.CenterX == b.CenterX &&
           a.CenterY == b.CenterY && a.Radius == b.Radius;
}

// Whether every piece of `list` is a number.
bool FinitePieces(const EntityList& list) {
    bool finite = true;
    ForEachEntity(list, [&](const DrawEntity& e) {
        finite &= std::isfinite(e.X1 + e.Y1 + e.X4 + e.Y4 + e.CenterX + e.CenterY + e.Radius + e.StartAngle +
                                e.EndAngle);
    });
    return finite;
}

// Slot 0 of `set` alone read for what the measure of the set's slots asks first
// (SlotAloneReadOf), kept as FirstSlotGround keeps the slot: a limit search asks it at each value
// it tries, and most values are answered by it and the first pieces of a few slots.
std::shared_ptr<const SlotAloneRead> FirstSlotRead(const SawData& saw, const SlotSet& set) {
    const SlotSet first = FirstSlotOf(set);
    thread_local RecentAnswers<SlotSetsDrawnFrom, std::shared_ptr<const SlotAloneRead>, 2> recent;
    return recent.get(SlotSetShapeOf(saw, first),
                      [&] { return std::make_shared<const SlotAloneRead>(SlotAloneReadOf(saw, first)); });
}

// The `per` pieces (at least one) of a slot that begins at entity `at` of `ground`, as
// SlotPieces gives a slot, copied at once rather than piece by piece: a slot opening hundreds of
// teeth has thousands of pieces.
EntityList SlotFrom(const EntityList& ground, int per, int at) {
    const auto from = ground.begin() + at;
    EntityList list(from, from + per);
    list.emplace_back();
    // Element 0 carries the list's head, blank as a new list's, with the count.
    const DrawEntity blank{};
    DrawEntity& head = list.front();
    head.ExtentY = blank.ExtentY;
    head.ExtentX = blank.ExtentX;
    head.ViewCenterX = blank.ViewCenterX;
    head.ViewCenterY = blank.ViewCenterY;
    SetEntityCount(list, per);
    return list;
}

// The pieces of slot `k` of a ground of `per` pieces a slot, read in place: entity i of the slot,
// as SlotOf would copy it, is element i.
struct SlotInGround {
    const DrawEntity* pieces = nullptr;
    int count = 0;

    SlotInGround(const EntityList& ground, int per, int k)
        : pieces(ground.data() + static_cast<std::ptrdiff_t>(k) * per), count(per) {}
    // The slot of `per` pieces that begins at entity `at` of `list`.
    SlotInGround(const DrawEntity* at, int per) : pieces(at), count(per) {}
    const DrawEntity& operator[](int i) const { return pieces[i]; }
};

// Entity `index` of a slot as the outline check's piece (outline::Checker); nothing for an entity
// that is no line, arc or circle, or is no number.
std::optional<outline::Piece> CheckedPiece(const SlotInGround& slot, int index) {
    using namespace outline;
    const DrawEntity& e = slot[index];
    const EntityKind k = KindOf(e);
    if ((k != EntityKind::Line && k != EntityKind::Arc && k != EntityKind::Circle) || !Finite(e, k))
        return std::nullopt;
    Piece p = PieceOf(e, k, index);
    if (p.kind != PieceKind::Line)
        p.box = ArcBox(p);
    return p;
}

// The first `first` pieces of a slot `a`, made ready to find whether one of them crosses or touches
// a piece of another slot `b` at both tolerances given, as OutlinesMeet finds it: two outlines with
// such a pair meet at either (the first test OutlinesMeet makes, before any about runs inside
// others). False says nothing.
class FirstPieces {
public:
    FirstPieces(const SlotInGround& a, int first, double wider, double narrower)
        : reachW_(ReachOf(wider)), reachN_(ReachOf(narrower)), farther_(std::max(reachW_, reachN_)) {
        for (int i = 0; i < std::min(first, a.count); ++i)
            if (const std::optional<outline::Piece> p = CheckedPiece(a, i);
                p && outline::LongEnough(*p, reachW_) && outline::LongEnough(*p, reachN_))
                pieces_.push_back(*p);
    }

    // Whether one of them crosses a piece of `b` from its piece `fromB` on.
    bool cross(const SlotInGround& b, int fromB = 0) const {
        using namespace outline;
        std::vector<PlanePoint> points;
        const auto meets = [&](const Piece& p, const Piece& q, double reach) {
            if (BoxesApart(p.box, q.box, reach))
                return false;
            points.clear();
            Intersect(p, q, reach, points);
            return !points.empty();
        };
        for (int j = fromB; j < b.count && !pieces_.empty(); ++j) {
            // A box round the entity holds its piece's: entities whose box stands apart from every
            // piece of `a` are passed over without their pieces made.
            const DrawEntity& e = b[j];
            const Box around = KindOf(e) == EntityKind::Line
                                   ? Box{std::min(e.X1, e.X4), std::min(e.Y1, e.Y4), std::max(e.X1, e.X4),
                                         std::max(e.Y1, e.Y4)}
                                   : Box{e.CenterX - std::fabs(e.Radius), e.CenterY - std::fabs(e.Radius),
                                         e.CenterX + std::fabs(e.Radius), e.CenterY + std::fabs(e.Radius)};
            if (std::all_of(pieces_.begin(), pieces_.end(),
                            [&](const Piece& p) { return BoxesApart(p.box, around, farther_); }))
                continue;
            const std::optional<Piece> q = CheckedPiece(b, j);
            if (!q || !LongEnough(*q, reachW_) || !LongEnough(*q, reachN_))
                continue;
            for (const Piece& p : pieces_)
                if (meets(p, *q, reachW_) && meets(p, *q, reachN_))
                    return true;
        }
        return false;
    }

private:
    static double ReachOf(double tolerance) {
        return tolerance > 0 ? MeetingReach(tolerance) : std::numeric_limits<double>::min();
    }

    double reachW_, reachN_, farther_;
    std::vector<outline::Piece> pieces_;
};

// Whether piece `e` is a number (FinitePieces) and lies nowhere as far from the saw's centre as
// `reach` in either direction, found without a branch a value.
bool FinitePieceWithin(const DrawEntity& e, double reach) {
    const bool finite =
        std::isfinite(e.X1 + e.Y1 + e.X4 + e.Y4 + e.CenterX + e.CenterY + e.Radius + e.StartAngle + e.EndAngle);
    const bool within = (std::fabs(e.X1) < reach) & (std::fabs(e.Y1) < reach) & (std::fabs(e.X4) < reach) &
                        (std::fabs(e.Y4) < reach) & (std::fabs(e.CenterX) < reach) &
                        (std::fabs(e.CenterY) < reach) & (std::fabs(e.Radius) < reach);
    return finite & within;
}

// Whether every piece of `list` is a number and none lies as far from the saw's centre as `reach`
// (FinitePieceWithin), found in one walk: a set's slots tried by a limit search hold thousands of
// pieces each.
bool FinitePiecesWithin(const EntityList& list, double reach) {
    bool all = true;
    ForEachEntity(list, [&](const DrawEntity& e) { all &= FinitePieceWithin(e, reach); });
    return all;
}

// FinitePiecesWithin of a ground of slots beginning at the entities `begins`, each of `per` pieces
// or of its first three alone, whose pieces after each slot's first three are pieces with no
// number larger than `stretchesWithin` turned about the centre (SlotSetGround).
// A turn makes no number of such a piece larger than twice that, so where that is at most a
// quarter of `reach` the turned pieces are numbers well within it, their sum of nine numbers
// too, and only the slots' first pieces are measured: a slot opening hundreds of teeth closes
// with thousands of pieces.
bool GroundPiecesWithin(const EntityList& ground, const std::vector<int>& begins, int per, double stretchesWithin,
                        double reach) {
    if (!(per > 3 && stretchesWithin <= reach / 4))
        return FinitePiecesWithin(ground, reach);
    bool all = true;
    for (const int at : begins)
        for (int i = at; i < at + 3; ++i) {
            const DrawEntity& e = ground[static_cast<std::size_t>(i)];
            if (KindOf(e) != EntityKind::None)
                all &= FinitePieceWithin(e, reach);
        }
    return all;
}

// SlotsMeetEachOtherOf measured on the whole set of `per` pieces a slot: the slots of the one
// parity against those of the other, and so on, each as a row (HoleRow).
bool SlotsMeetEachOtherWhole(const SawData& saw, const SlotSet& set, int per) {
    const EntityList ground = SlotSetGround(saw, set);
    const int count = EntityCount(ground) / per;
    if (count < 2 || count * per != EntityCount(ground))
        return false;
    // Slots that are no numbers, or that all stand on one spot, are the outline's own fault
    // (SlotOutlineFinite), not a meeting.
    if (!FinitePieces(ground) || SamePiece(ground[0], ground[static_cast<std::size_t>(per)]))
        return false;
    const double tolerance = OutlineTolerance();
    // Neighbours have other parities, and so have the slots two apart by their index over two;
    // the pairs across where the count starts again are measured alone.
    const auto rowsMeet = [&](int every, int a, int b) {
        return HoleRowsMeet(EverySlot(ground, per, count, every, a), EverySlot(ground, per, count, every, b),
                            tolerance);
    };
    if (rowsMeet(2, 0, 1) || (count > 3 && (rowsMeet(4, 0, 2) || rowsMeet(4, 1, 3))))
        return true;
    for (const auto& [a, b] : {std::pair{count - 1, 0}, std::pair{count - 2, 0}, std::pair{count - 1, 1},
                               std::pair{count - 3, 0}, std::pair{count - 2, 1}, std::pair{count - 1, 2}})
        if (a > b && OutlinesMeet(SlotPieces(ground, per, a), SlotPieces(ground, per, b), tolerance))
            return true;
    return false;
}

// How wide an angle about the saw's centre the pieces of `list` take, measured from the angle
// `towards` (radians), widened either side by the angle a reach of `margin` takes where the pieces
// come nearest the centre; a whole turn or more for pieces that come within `margin` of it. Lines
// turn one way along their length about a centre off them, so their ends bound them; an arc by
// its ends and the widest angles of its circle it runs through.
double AngleAboutTheCentre(const EntityList& list, double towards, double margin) {
    constexpr double kTurn = 2 * std::numbers::pi;
    double lo = 0, hi = 0, nearest = std::numeric_limits<double>::infinity();
    const auto seen = [&](double angle) {
        const double a = std::remainder(angle - towards, kTurn);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    };
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            const PlanePoint foot = NearestToCentre(e);
            nearest = std::min(nearest, std::hypot(foot.X, foot.Y));
            seen(std::atan2(e.Y1, e.X1));
            seen(std::atan2(e.Y4, e.X4));
        } else {
            const double d = std::hypot(e.CenterX, e.CenterY), r = std::fabs(e.Radius);
            nearest = std::min(nearest, d - r);
            if (!(d > r)) {
                lo = -kTurn;
                return;
            }
            const outline::Piece arc = outline::PieceOf(e, KindOf(e), 0);
            const bool whole = arc.kind == outline::PieceKind::Circle;
            if (!whole) {
                seen(std::atan2(arc.a.Y, arc.a.X));
                seen(std::atan2(arc.b.Y, arc.b.X));
            }
            // The circle's widest angles about the centre, where the arc runs through them: at its
            // points whose radius stands square to the line from the centre.
            const double away = std::atan2(-e.CenterY, -e.CenterX), square = std::acos(r / d);
            const double half = std::asin(r / d);
            for (const double side : {-1.0, 1.0})
                if (whole || outline::OnArc(arc, away + side * square, 1e-9))
                    seen(std::atan2(e.CenterY, e.CenterX) - side * half);
        }
    });
    // Pieces that turn more than half a turn about the centre, or come within the margin of it,
    // are told by no angle.
    if (!(nearest > margin) || !(hi - lo < std::numbers::pi))
        return kTurn;
    return hi - lo + 2 * std::asin(std::min(1.0, margin / nearest));
}

// Whether two slots of `set` meet: each slot against its neighbours and theirs, round the blade.
//
// Every slot is slot 0 turned to its tooth position (SlotToothPositions), so two pairs of slots
// that stand as many teeth apart are one pair turned, but for the rounding of each slot's points
// to the geometry's decimals. One pair of each such distance among the pairs measured is built
// and measured with the meeting reach widened and narrowed by what that rounding can move: a
// pair clear at the wider reach leaves every pair as far apart clear, a pair that meets at the
// narrower leaves every one meeting. Only where a pair falls between is the whole set measured.
bool SlotsMeetEachOtherOf(const SawData& saw, const SlotSet& set) {
    if (set.Number < 2 || set.Style == NoSlotStyle)
        return false;
    // A set is placed once the blade has a size and the value the set is placed by is given.
    const double placedBy = PlacedByLength(set.Style) ? set.TotalLength : set.BoltCircle;
    if (!(saw.Diameter > 0) || !std::isfinite(saw.Diameter) || !(placedBy > 0) ||
        (set.Style != InsideSlot && !ToothDesignable(saw)))
        return false;
    // Slot 0 is read for its box and its first pieces; its whole list is built only where the
    // angle of all its pieces is asked, past the nearest pair, from what was built for those.
    const std::shared_ptr<const SlotAloneRead> firstSlot = FirstSlotRead(saw, set);
    const int per = firstSlot->per;
    if (per == 0)
        return false;
    const double tolerance = OutlineTolerance();
    const double gap = MeetingReach(tolerance);
    // Slot 0 within a circle; no two slots stand closer round the centre than a tooth's pitch or
    // a share of the turn, so slots whose circles stand apart at that turn are clear.
    const auto [minX, minY, maxX, maxY] = firstSlot->box;
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    const double rho = std::hypot(maxX - minX, maxY - minY) / 2;
    const double turn = 2 * std::numbers::pi / std::max<int>({set.Number, saw.NumTeeth, 1});
    const double centre = std::hypot(cx, cy);
    if (std::isfinite(rho) && 2 * centre * std::sin(std::min(turn, std::numbers::pi) / 2) > 2 * rho + gap)
        return false;
    const int count = set.Number;
    const int teeth = saw.NumTeeth;
    if (!std::isfinite(rho) || !std::isfinite(centre) || count > teeth)
        return SlotsMeetEachOtherWhole(saw, set, per);
    // What rounding moves a pair of slots by against another pair as far apart: the drift of each
    // of the four slots' points.
    const double moved = 4 * SlotTurnDrift(centre + rho);
    // Teeth apart beyond which two slots stand clear, whatever their rounding.
    const double need = 2 * rho + gap + 2 * moved;
    int farthest = teeth / 2;
    if (2 * centre > need)
        farthest = std::min<int>(
            farthest,
            static_cast<int>(std::ceil(std::asin(need / (2 * centre)) * teeth / std::numbers::pi)) + 1);
    // A long slot running towards the centre (a Quiet cut, a long Simple slot) has a wide circle
    // but a narrow angle about the centre: slots turned further apart than that angle, and the
    // angle the meeting reach and the rounding take where the slot comes nearest the centre, stand
    // clear.
    const double towards = std::atan2(cy, cx), margin = gap + 2 * moved;
    const auto farthestBy = [teeth, byCircle = farthest](double span) {
        return span < std::numbers::pi
                   ? std::min<int>(byCircle, static_cast<int>(std::ceil(span * teeth / (2 * std::numbers::pi))) + 1)
                   : byCircle;
    };
    // One measured pair of each distance in teeth up to `upTo`, nearest first, with its distance:
    // found going on from each slot as far as that, round the blade. The pairs up to a distance
    // are the same pairs however far the search goes on.
    struct Pair {
        int on, a, b;
    };
    const std::vector<int> at = SlotToothPositions(count, teeth);
    const auto pairsUpTo = [&](int upTo) {
        std::vector<std::pair<int, int>> pairOf(static_cast<std::size_t>(upTo) + 1, {-1, -1});
        for (int a = 0; a < count; ++a)
            for (int j = 1; j < count; ++j) {
                const int b = (a + j) % count;
                const int on = a + j < count
                                   ? at[static_cast<std::size_t>(b)] - at[static_cast<std::size_t>(a)]
                                   : at[static_cast<std::size_t>(b)] + teeth - at[static_cast<std::size_t>(a)];
                if (on > upTo)
                    break;
                const int lo = std::min(a, b), hi = std::max(a, b);
                auto& pair = pairOf[static_cast<std::size_t>(on)];
                if (pair.first < 0 && MeasuredPair(lo, hi, count))
                    pair = {lo, hi};
            }
        std::vector<Pair> pairs;
        for (int on = 0; on <= upTo; ++on)
            if (const auto [a, b] = pairOf[static_cast<std::size_t>(on)]; a >= 0)
                pairs.push_back({on, a, b});
        return pairs;
    };
    // The tolerance whose meeting reach is `reach`.
    const auto toleranceFor = [&](double reach) { return tolerance * reach / gap; };
    const double wider = toleranceFor(gap + moved);
    const double narrower = gap > moved ? toleranceFor(gap - moved) : 0;
    // A slot's first pieces: the sides and the hole of a slot hanging from the teeth.
    constexpr int kFirstPieces = 3;
    // The slots built for a measurement (`only`), each once: where slot `k` stands among them,
    // added where it is not yet. A slot opening hundreds of teeth is thousands of pieces.
    const auto builtAt = [](std::vector<int>& only, int k) {
        const auto it = std::find(only.begin(), only.end(), k);
        if (it != only.end())
            return static_cast<int>(it - only.begin());
        only.push_back(k);
        return static_cast<int>(only.size()) - 1;
    };
    // The pair of slots standing `m` and `n` in a ground built for `only`: whether it meets at the
    // narrower reach; `between` is set where it meets at the wider alone.
    bool between = false;
    // The pair is given by the entities its slots begin at, and by what lists each whole; where
    // the first's first pieces are `known`, the pieces of the second before `fromB` are known not to
    // cross them.
    const auto pairMeets = [&](const DrawEntity* m, const DrawEntity* n, const auto& wholeA, const auto& wholeB,
                               const FirstPieces* known = nullptr, int fromB = 0) {
        // Slots that meet mostly cross at a side or the hole: so found, the whole outlines are
        // not copied out nor taken apart twice over.
        if (narrower > 0 && (known ? known->cross(SlotInGround(n, per), fromB)
                                   : FirstPieces(SlotInGround(m, per), kFirstPieces, wider, narrower)
                                         .cross(SlotInGround(n, per))))
            return true;
        const EntityList a = wholeA();
        const EntityList& b = wholeB();
        if (!OutlinesMeet(a, b, wider))
            return false;
        if (narrower > 0 && OutlinesMeet(a, b, narrower))
            return true;
        between = true;
        return false;
    };
    // A set whose slots meet mostly meets at its nearest pair: slots 0 and 1 and that pair are
    // built first, and the rest only where they leave the answer open. The pairs as far apart as
    // the slot's first pieces alone turn about the centre are pairs the whole measurement takes:
    // the angle of some of its pieces is never more than the slot's (slightly less is taken, for
    // what the angle's arithmetic may round by). Tried where there are two such pairs or more. What the whole build is
    // judged by before any pair (the slots turned copies, as many pieces each, every piece a
    // number) these four tell for all: `alike` is found from every slot's tooth whichever are
    // built, each slot is slot 0 turned and rounded, and the teeth it opens are slot 0's turned.
    // A turn keeps a point's distance from the centre, so pieces that lie well inside the
    // doubles' range stay numbers however they are turned and rounded.
    constexpr double kTurnedStayNumbers = 1e100;
    std::optional<int> nearestMeasured;
    const double least = AngleAboutTheCentre(firstSlot->first, towards, margin);
    if (const std::vector<Pair> near = pairsUpTo(farthestBy(least * (1 - 1e-9))); near.size() > 1) {
        bool alike = false;
        double stretchesWithin = 0;
        std::vector<int> only{0, 1};
        const int a = builtAt(only, near[0].a), b = builtAt(only, near[0].b);
        // Slots 0 and 1 are read for their first pieces alone (that they stand apart, that they
        // are numbers) where the stretches closing them are told small enough to stay numbers:
        // their stretches are left out. So are the slots of the pair at first: a crossing among
        // their first pieces is one among the first pieces of the one and all of the other, and
        // each is listed whole only where none is found among what was listed. Every slot of one
        // build closes with as many stretch pieces (`wholePer` in all).
        const std::vector<bool> whole(only.size(), false);
        std::function<void(EntityList&, std::size_t)> rest;
        int wholePer = 0;
        EntityList some = SlotSetGround(saw, set, only, whole, alike, stretchesWithin, rest, wholePer);
        // Where each slot begins, as listed.
        std::vector<int> begins(only.size(), 0);
        int listed = 0;
        if (std::isfinite(stretchesWithin) && stretchesWithin <= kTurnedStayNumbers / 4) {
            for (std::size_t k = 0; k < only.size(); ++k) {
                begins[k] = listed;
                listed += kFirstPieces;
            }
        } else {
            rest = nullptr;
            if (std::isfinite(stretchesWithin))
                some = SlotSetGround(saw, set, only, alike, stretchesWithin);
            for (std::size_t k = 0; k < only.size(); ++k)
                begins[k] = static_cast<int>(k) * per;
            listed = per * static_cast<int>(only.size());
        }
        if (alike && EntityCount(some) == listed && (!rest || wholePer == per) &&
            !SamePiece(some[0], some[static_cast<std::size_t>(begins[1])]) &&
            GroundPiecesWithin(some, begins, per, stretchesWithin, kTurnedStayNumbers)) {
            const DrawEntity* firstOfA = some.data() + begins[static_cast<std::size_t>(a)];
            const DrawEntity* firstOfB = some.data() + begins[static_cast<std::size_t>(b)];
            if (rest) {
                // Slot k listed whole: its first pieces as listed, then its stretches.
                const auto closed = [&](int k) {
                    EntityList slot = NewEntityList();
                    slot.reserve(static_cast<std::size_t>(per) + 1);
                    for (int i = 0; i < kFirstPieces; ++i)
                        AddEntity(slot, some[static_cast<std::size_t>(begins[static_cast<std::size_t>(k)] + i)]);
                    rest(slot, static_cast<std::size_t>(k));
                    return slot;
                };
                std::optional<FirstPieces> known;
                if (narrower > 0 &&
                    known.emplace(SlotInGround(firstOfA, kFirstPieces), kFirstPieces, wider, narrower)
                        .cross(SlotInGround(firstOfB, kFirstPieces)))
                    return true;
                const EntityList wholeB = closed(b);
                if (pairMeets(firstOfA, wholeB.data(), [&] { return closed(a); },
                              [&]() -> const EntityList& { return wholeB; }, known ? &*known : nullptr,
                              kFirstPieces))
                    return true;
            } else if (pairMeets(firstOfA, firstOfB, [&] { return SlotFrom(some, per, begins[static_cast<std::size_t>(a)]); },
                                 [&] { return SlotFrom(some, per, begins[static_cast<std::size_t>(b)]); })) {
                return true;
            }
            nearestMeasured = near[0].on;
        }
    }
    farthest = farthestBy(AngleAboutTheCentre(*firstSlot->whole(), towards, margin));
    // Slots 0 and 1 first, to see the set is not all on one spot.
    std::vector<int> only{0, 1};
    std::vector<std::pair<int, int>> pairs;
    for (const Pair& p : pairsUpTo(farthest)) {
        const int a = builtAt(only, p.a);
        pairs.emplace_back(a, builtAt(only, p.b));
    }
    // The nearest pair, measured above, is the first measured here where the angle leaves it in.
    std::size_t measured = 0;
    if (nearestMeasured && *nearestMeasured <= farthest)
        measured = 1;
    else
        between = false;
    bool alike = false;
    const EntityList some = SlotSetGround(saw, set, only, alike);
    if (!alike || EntityCount(some) != per * static_cast<int>(only.size()))
        return SlotsMeetEachOtherWhole(saw, set, per);
    if (!FinitePieces(some) || SamePiece(some[0], some[static_cast<std::size_t>(per)]))
        return false;
    for (std::size_t m = measured; m < pairs.size(); ++m)
        if (const int pa = pairs[m].first * per, pb = pairs[m].second * per;
            pairMeets(some.data() + pa, some.data() + pb, [&] { return SlotFrom(some, per, pa); },
                      [&] { return SlotFrom(some, per, pb); }))
            return true;
    return between && SlotsMeetEachOtherWhole(saw, set, per);
}

// SlotsMeetEachOtherOf, remembered for the last few sets asked about by the values their slots
// are built from (SlotSetShapeOf): a limit search asks the set's own rule, this one among them,
// again and again, and a bore entered asks it of every set the saw draws. An Outside set is
// asked as it is built (SlotSetAsBuilt): SlotsMeetEachOtherOf reads the bolt circle only to ask it
// above 0, true of both, and through the pieces SlotAloneReadOf and SlotSetGround build, the same
// for both to the bit. So every bolt circle a search tries beyond the limits the build holds it to
// is one set, measured once.
bool SlotsMeetEachOther(const SawData& saw, const SlotSet& set) {
    if (set.Number < 2 || set.Style == NoSlotStyle)
        return false;
    const SlotSet built = SlotSetAsBuilt(saw, set);
    thread_local RecentAnswers<SlotSetsDrawnFrom, bool, 8> recent;
    return recent.get(SlotSetShapeOf(saw, built), [&] { return SlotsMeetEachOtherOf(saw, built); });
}

// Whether every piece of `list` stays clearly farther from the saw's centre than `reach` (a
// finite reach of 0 or more), measured as BandOf measures how near it comes but without a square
// root: a squared distance beyond the reach's square widened by far more than the arithmetic can
// round by. True tells BandOf's nearest is beyond the reach; false tells nothing.
bool PiecesClearlyBeyond(const EntityList& list, double reach) {
    if (!(reach >= 0) || !std::isfinite(reach))
        return false;
    constexpr double kWidened = 1 + 1e-9;
    const double reach2 = reach * reach * kWidened;
    bool beyond = true;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            // BandOf's nearest point of the line.
            const PlanePoint foot = NearestToCentre(e);
            beyond &= foot.X * foot.X + foot.Y * foot.Y > reach2;
        } else {
            // The centre beyond the reach and the radius: the nearest point, the distance less the
            // radius, is beyond the reach.
            const double past = reach + e.Radius;
            beyond &= e.Radius >= 0 && e.CenterX * e.CenterX + e.CenterY * e.CenterY > past * past * kWidened;
        }
    });
    return beyond;
}

// The bore's room and pieces on the saw a limit search asks about, measured once for the search
// (BoreMeasuredOnce): every value it tries asks the bore rule again of that one record, which the
// search holds unchanged (it hands the rule another set, never another saw), under the same
// settings. Whether tip loops are drawn is compared at each ask: a build may leave it changed.
struct BoreOfTheSearch {
    const SawData* saw = nullptr;
    bool loops = false;
    std::optional<double> reach;
    PartPiecesPtr pieces;
};

thread_local BoreOfTheSearch* boreOfTheSearch = nullptr;

// The search of `saw` under way while it stands (searches may stand one inside another).
class BoreMeasuredOnce {
public:
    explicit BoreMeasuredOnce(const SawData& saw) : outer_(boreOfTheSearch) {
        search_.saw = &saw;
        search_.loops = LoopsActive;
        boreOfTheSearch = &search_;
    }
    ~BoreMeasuredOnce() { boreOfTheSearch = outer_; }
    BoreMeasuredOnce(const BoreMeasuredOnce&) = delete;
    BoreMeasuredOnce& operator=(const BoreMeasuredOnce&) = delete;

private:
    BoreOfTheSearch search_;
    BoreOfTheSearch* outer_;
};

// The search under way where it asks about `saw` as it was measured, else none.
BoreOfTheSearch* SearchOf(const SawData& saw) {
    BoreOfTheSearch* search = boreOfTheSearch;
    return search && search->saw == &saw && search->loops == LoopsActive ? search : nullptr;
}

// BoreRoom(saw), once for the search under way.
double SearchedBoreRoom(const SawData& saw) {
    BoreOfTheSearch* search = SearchOf(saw);
    if (!search)
        return BoreRoom(saw);
    if (!search->reach)
        search->reach = BoreRoom(saw);
    return *search->reach;
}

// BorePiecesWithin(saw, reach) for the reach SearchedBoreRoom gave, once for the search under way.
PartPiecesPtr SearchedBorePieces(const SawData& saw, double reach) {
    BoreOfTheSearch* search = SearchOf(saw);
    if (!search || !search->reach ||
        std::bit_cast<std::uint64_t>(*search->reach) != std::bit_cast<std::uint64_t>(reach))
        return BorePiecesWithin(saw, reach);
    if (!search->pieces)
        search->pieces = BorePiecesWithin(saw, reach);
    return search->pieces;
}

// Whether the Outside slots of `set` meet the bore with its keyways as drawn. (The proof of
// OutsideSlotsMeetBoreAtEveryStart reasons from the steps below: keep the two in step.)
bool OutsideSlotsMeetBore(const SawData& saw, const SlotSet& set) {
    const double reach = SearchedBoreRoom(saw);
    if (!(reach > 0))
        return false;
    const bool measured = set.Number <= std::max<int>(saw.NumTeeth, kMaxSlotsChecked);
    // The slot's own pieces lead its ground, the teeth it opens after them. Where they already
    // cross the bore, the whole ground is found to meet it below: being clearly beyond the reach is
    // true of a list only where it is of every piece; BandOf's band of the ground, worked out piece
    // by piece from these first, holds theirs; and the crossing is found among the ground's pieces
    // (HoleRow::crossesAskedEitherWay). So the teeth the slot opens are not worked out, which a
    // limit search would do at each value it tries.
    const auto ownCross = [&](const EntityList& own) {
        if (!measured || EntityCount(own) == 0 || PiecesClearlyBeyond(own, reach + BandReach()))
            return false;
        double inner = 0, outer = 0;
        BandOf(own, inner, outer);
        if (BandsApart({0, reach}, {inner, outer}))
            return false;
        const PartPiecesPtr bore = SearchedBorePieces(saw, reach);
        return !bore->row.empty() && bore->row.crossesAskedEitherWay(HoleRow(own, OutlineTolerance()));
    };
    const std::shared_ptr<const EntityList> firstSlot = FirstSlotGround(saw, set, ownCross);
    if (!firstSlot)
        return true;
    const EntityList& one = *firstSlot;
    if (EntityCount(one) == 0)
        return false;
    // Slots well clear of the bore's band are clear without their band measured: a limit search
    // asks it of a slot of a thousand pieces at each value it tries.
    if (PiecesClearlyBeyond(one, reach + BandReach()))
        return false;
    double inner = 0, outer = 0;
    BandOf(one, inner, outer);
    if (BandsApart({0, reach}, {inner, outer}))
        return false;
    // Every slot is the first turned about the centre, and the set's pieces hold the first's: a
    // first slot that meets the bore is a set that meets it, found without the rest of the set
    // built (a limit search asks it at each value it tries). A set too large to be built at all
    // meets nothing.
    if (measured) {
        const PartPiecesPtr bore = SearchedBorePieces(saw, reach);
        if (bore->row.empty())
            return false;
        if (bore->row.meets(HoleRow(one, OutlineTolerance())))
            return true;
        // SlotsMeetBoreAsDrawn, asked of the pieces in hand: it asks BorePieces(saw), which is
        // BorePiecesWithin(saw, BoreRoom(saw)) where that room is above 0, and so these; only
        // whether the bore is drawn is not asked again at each value a search tries.
        const PartPiecesPtr asked = SlotSetPiecesAsked(saw, set);
        return !asked->row.empty() && bore->row.meets(asked->row);
    }
    return SlotsMeetBoreAsDrawn(saw, set);
}

} // namespace

// Why the set meets the bore at every start angle, for `s`, the set with any finite start angle:
//
// SlotSetFits(saw, s) tells SlotSetFaultOf of the set unnamed (its kept answers are that
// function's). An Outside set with more slots than teeth is refused by the first of its rules;
// else the rules of gullet and Inside slots are not asked of it, and the pair rules are, s being
// finite (the set's values but the start angle are checked here, and a start angle a search tries
// is a number): OutsideSlotsBoreFault refuses s where OutsideSlotsMeetBore(saw, s) holds. That
// holds where what follows is checked:
//
// - The room BoreRoom gives is above 0, the bore's pieces within it (BorePiecesWithin) are some,
//   and they are built from DrawnBoreOutline, checked here to be one circle about the centre.
// - The set is measured (no more slots than teeth, or than kMaxSlotsChecked) and its first slot
//   builds (GroundOf: teeth and a slot; SetHasItsValues of an Outside set: a bolt circle and a hole,
//   each above 0, and finite values): FiniteSlot holds of a slot whose every number goes through
//   RoundDecimals last, which makes a number of what is none. Its ground lists the sides and the
//   hole arc first, with the stretches its mouth opens after them; where the slot's own pieces
//   already cross the bore (ownCross), OutsideSlotsMeetBore is true without the ground.
// - The hole arc, wherever the slot stands: CalculateOutsideSlot builds it in the slot's frame
//   about (x0, y0 - F), x0 = W / 2 or W - r (|x0| at most `across` below), -r <= y0 <= 0, with
//   the face length F in (0, (D - bolt) / 2]: F is that less gd / offset (gd >= 0), or that where
//   it comes to 0 or less. FinishPoint turns the centre by the hook, so that |cx| is at most
//   |x0| + (r + F) |sin t| and cy at most |x0| |sin t| (y0 - F < 0, cos t > 0), each rounded.
//   LiftOntoBoltCircle (with |cx| < rB) puts it at sqrt(rB^2 - cx^2) up where cy <= 0, 2 cy
//   farther where not, give or take its two roundings: no farther from the centre than
//   rB + 2 max(cy, 0) and the roundings. The turns after it (into the tooth's frame, out of it,
//   and onto the start angle) keep its distance from the centre but for rounding its coordinates,
//   as the radius is only rounded. Every rounding moves a coordinate by less than one and a half
//   units of the last place; `slack` holds more than all of them and the arithmetic's own.
// - So every point of the hole arc lies inside the bore's circle and its room, farther in than
//   twice the reach the rows are measured to (MeetingReach) and BandReach: PiecesClearlyBeyond
//   and BandsApart pass the slot on to HoleRow::meets. The run of the ground that holds the hole
//   arc, its pieces joined end to end within that reach, either leaves the circle's inside: then
//   a piece of it crosses the circle, or comes within the reach of it where it leaves by a joint;
//   or lies wholly inside it, a run inside the circle's run. HoleRow::meets tells both.
//
// The whole arithmetic reads nothing that hangs on the start angle.
bool OutsideSlotsMeetBoreAtEveryStart(const SawData& saw, const SlotSet& set) {
    if (set.Style != OutsideSlot || saw.NumTeeth < 1 || set.Number < 1 ||
        set.Number > std::max<int>(saw.NumTeeth, kMaxSlotsChecked) || !SlotSetFinite(set) ||
        !(set.BoltCircle > 0) || !(set.HoleDiameter > 0))
        return false;
    const int places = GeometryDecimalPlaces();
    if (places < 0 || places > 15)
        return false;
    const double reach = BoreRoom(saw);
    if (!(reach > 0) || !std::isfinite(reach) || BorePiecesWithin(saw, reach)->row.empty())
        return false;
    const EntityList bore = DrawnBoreOutline(saw);
    if (EntityCount(bore) != 1)
        return false;
    const DrawEntity& circle = bore[0];
    if (KindOf(circle) != EntityKind::Circle || circle.CenterX != 0 || circle.CenterY != 0 ||
        !(circle.Radius > 0) || !std::isfinite(circle.Radius))
        return false;
    // The first slot as CalculateOutsideSlot builds it, on the saw its set is built alone on.
    const SawData alone = SlotSetAlone(saw, FirstSlotOf(set));
    const double D = alone.Diameter;
    const double gd = alone.GulletDepth;
    const double r = set.HoleDiameter / 2;
    if (!std::isfinite(D) || !(gd >= 0) || !std::isfinite(gd))
        return false;
    const double bolt = LimitSlotBoltCircle(set.BoltCircle, D, set.HoleDiameter,
                                            HighestSlotBoltCircle(alone, set.HoleDiameter));
    const double rB = bolt / 2;
    const double longest = (D - bolt) / 2;
    if (!(rB > 0) || !(longest > 0) || !std::isfinite(longest))
        return false;
    const double W = SlotWidthOf(set);
    const double across = std::max(W / 2, std::fabs(W - r));
    const double t = -set.HookAngle * std::numbers::pi / 180;
    const double sinT = std::fabs(std::sin(t));
    if (!(std::cos(t) > 0))
        return false;
    const double unit = std::pow(10.0, -places);
    const double slack = 32 * unit + 1e-9 * (1 + D + rB);
    if (!(r > slack))
        return false;
    const double sideways = across + (r + longest) * sinT + slack;
    if (!(sideways < rB))
        return false;
    const double up = across * sinT + slack;
    const double farthest = rB + 2 * up + r + slack;
    const double clear = 2 * MeetingReach(OutlineTolerance()) + BandReach();
    return farthest + clear < std::min(circle.Radius, reach);
}

namespace {

// The pieces of `list` within a circle: its centre, and its radius (not finite for none).
struct PiecesCircle {
    PlanePoint centre;
    double radius = std::numeric_limits<double>::infinity();
};
PiecesCircle CircleOf(const EntityList& list) {
    const outline::Box box = PiecesBox(list);
    if (!(box.maxX >= box.minX) || !(box.maxY >= box.minY))
        return {};
    return {{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2},
            std::hypot(box.maxX - box.minX, box.maxY - box.minY) / 2};
}

// Whether a set of `style` opens into the gullets: its slots run from the tooth outline into the
// plate, so each slot and the teeth it opens make one outline.
bool OpensTheTeeth(std::int16_t style) {
    return style == SimpleSlot || style == QuietSlot || style == NoSlotStyle || style == OutsideSlot;
}

// A stretch of teeth as the export's outline check reads it, alone: its pieces, the tolerance, and
// what the check reads of the saw (ExportCheckReads). Compared bit for bit, so that a zero's sign
// or a NaN never stands for another stretch.
struct StretchChecked {
    EntityList teeth;
    double tolerance = 0;
    ReadOfTheSaw read;

    // Whether this is the stretch `other` read as `otherRead` with `otherTolerance`. Entities whose
    // bytes are all equal hold the same fields bit for bit; only where some byte differs (padding
    // included) are the fields compared one by one.
    bool is(const EntityList& other, double otherTolerance, const ReadOfTheSaw& otherRead) const {
        const auto same = [](double x, double y) {
            return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
        };
        const auto sameRead = [&](const std::optional<double>& x, const std::optional<double>& y) {
            return x.has_value() == y.has_value() && (!x || same(*x, *y));
        };
        if (!same(tolerance, otherTolerance) || !sameRead(read.loopTipRadius, otherRead.loopTipRadius) ||
            !sameRead(read.rim, otherRead.rim) || teeth.size() != other.size())
            return false;
        static_assert(std::is_trivially_copyable_v<DrawEntity>);
        if (teeth.empty() || std::memcmp(teeth.data(), other.data(), teeth.size() * sizeof(DrawEntity)) == 0)
            return true;
        static constexpr double DrawEntity::*kNumbers[] = {
            &DrawEntity::X1,         &DrawEntity::Y1,       &DrawEntity::X2,         &DrawEntity::Y2,
            &DrawEntity::X3,         &DrawEntity::Y3,       &DrawEntity::X4,         &DrawEntity::Y4,
            &DrawEntity::CenterX,    &DrawEntity::CenterY,  &DrawEntity::Radius,     &DrawEntity::StartAngle,
            &DrawEntity::EndAngle,   &DrawEntity::TextHeight, &DrawEntity::TextAngle, &DrawEntity::ExtentY,
            &DrawEntity::ExtentX,    &DrawEntity::ViewCenterX, &DrawEntity::ViewCenterY};
        for (std::size_t i = 0; i < teeth.size(); ++i) {
            const DrawEntity &x = teeth[i], &y = other[i];
            if (!(x.Kind == y.Kind && x.Text == y.Text && x.Colour == y.Colour && x.Count == y.Count &&
                  x.Reserved == y.Reserved && x.Dotted == y.Dotted))
                return false;
            for (const auto number : kNumbers)
                if (!same(x.*number, y.*number))
                    return false;
        }
        return true;
    }
};

// What the export's outline check finds in the stretch of teeth `whole` of `saw` alone, kept for
// the last few stretches, the oldest given up first: a limit search moves a slot a little at each
// value it tries, and mostly the same teeth stand round it. A stretch is copied only to be kept.
// The answer is the kept one, good until the thread's next call; it counts the stretch's runs
// only if asked about a split run (a slot among the teeth is mostly refused for a fault before
// the count, or measured with a stretch that makes one run).
ExportProblemsNear& StretchProblems(const EntityList& whole, const SawData& saw, double tolerance,
                                    std::size_t limit) {
    struct Kept {
        StretchChecked asked;
        ExportProblemsNear problems;
    };
    constexpr std::size_t kKept = 4;
    thread_local std::vector<Kept> kept;
    thread_local std::size_t next = 0;
    const ReadOfTheSaw read = ExportCheckReads(saw);
    for (Kept& k : kept)
        if (k.asked.is(whole, tolerance, read))
            return k.problems;
    Kept fresh{
        {whole, tolerance, read},
        ExportProblemsNear(whole, {{OutlinePartKind::Teeth, 0, EntityCount(whole)}}, tolerance, limit, &saw)};
    Kept* at = nullptr;
    if (kept.size() < kKept) {
        kept.reserve(kKept);
        at = &kept.emplace_back(std::move(fresh));
    } else {
        at = &(kept[next] = std::move(fresh));
    }
    next = (next + 1) % kKept;
    return at->problems;
}

// ToothCanBeCut of `one`, a saw holding the one set whose slots are judged among its teeth, kept for
// the last teeth asked on the thread while messages are silenced: a limit search asks it at every
// value it tries, and only the set moves. The rule looks at the tooth values, the bore with its
// keyways and the settings alone, never at a slot set, so the record is compared with its slot
// sets and their flag cleared, bit for bit, together with every setting (the loop size bit for
// bit too) and whether tip loops are drawn now. A kept verdict clears the vector state as a kept
// tooth design does. Nothing is kept for the first ask on a thread: most threads ask once, and a
// search asks dozens of times.
bool TeethOfOneSetCanBeCut(const SawData& one) {
    const MessageService* messages = platform().installedMessages();
    thread_local bool askedBefore = false;
    if (!messages || !MessagesSilenced::Silences(*messages) || !std::exchange(askedBefore, true))
        return ToothCanBeCut(one);
    struct Kept {
        SawData teeth;
        AppSettings settings;
        bool loops = false;
        bool can = false;
    };
    thread_local std::optional<Kept> kept;
    thread_local SawData teeth;
    teeth = one;
    teeth.SlotSet = {};
    teeth.HasSlots = kOff;
    if (kept && kept->loops == LoopsActive && std::memcmp(&kept->teeth, &teeth, sizeof teeth) == 0 &&
        kept->settings == Settings() &&
        std::memcmp(&kept->settings.LoopSize, &Settings().LoopSize, sizeof(double)) == 0) {
        ClearVectorUpperState();
        return kept->can;
    }
    const bool can = ToothCanBeCut(one);
    kept = Kept{teeth, Settings(), LoopsActive, can};
    return can;
}

// What the export's own outline check (CheckExportOutline) finds in slot 0 of `set` on `saw` with
// the teeth round it, each as the drawing draws it: the teeth it opens opened, the slot as its
// generator builds it. Every slot of a set is slot 0 turned a whole number of pitches, and the
// teeth with it, so what slot 0 leaves open or crosses every slot does. What the teeth round it
// leave open without the slot (the two ends of the stretch taken) is the stretch's own and
// passed over. Nothing for a set that opens no gullet or would not be built.
std::optional<OutlineFault> SlotAmongTeethFaultOf(const SawData& saw, const SlotSet& set) {
    const double placedBy = set.Style == OutsideSlot ? set.BoltCircle : set.TotalLength;
    if (!OpensTheTeeth(set.Style) || isOn(saw.General.VariablePitch) || saw.NumTeeth < 1 ||
        saw.NumTeeth > kMaxOutlineTeeth || set.Number < 1 || !(set.HoleDiameter > 0) || !(placedBy > 0) ||
        !SlotSetFinite(set) || !ToothDesignable(saw) ||
        (set.Style != OutsideSlot && !SlotStyleAllowed(saw.ToothStyle, QuietSlot)))
        return std::nullopt;
    // Sides of no width yet lie on each other: the slot is judged once its width is given.
    if ((set.Style == SimpleSlot || set.Style == OutsideSlot) && !(SlotWidthOf(set) > 0))
        return std::nullopt;
    SawData one = saw;
    one.SlotSet = {};
    one.SlotSet[0] = set;
    one.SlotSet[0].Sets = 1;
    one.SlotSet[0].Number = 1;
    one.HasSlots = kOn;
    one.HasPinholes = one.HasBore = one.HasKeyways = kOff;
    // Slots hang from teeth that are drawn.
    if (!TeethOfOneSetCanBeCut(one))
        return std::nullopt;
    MessagesSilenced quiet;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    EntityList slot = NewEntityList();
    {
        SawData built = one;
        GenerateSlots(built, slot, SlotSetsDrawn{true, false, false, false});
    }
    const PiecesCircle around = CircleOf(slot);
    if (EntityCount(slot) == 0 || !std::isfinite(around.radius))
        return std::nullopt;
    // A Quiet slot is a single cut: it opens no tooth, and the teeth round it are whole.
    TeethOpened opened = TeethOpenedBy(one, one.SlotSet[0]);
    if (set.Style != SimpleSlot && set.Style != OutsideSlot) {
        SawData designed = one;
        CalculateTooth(designed, opened.Tooth);
    }
    EntityList teeth, whole;
    GenerateTeethNear(one, opened, around.centre, around.radius, teeth, &whole);
    const int count = EntityCount(teeth);
    if (count == 0)
        return std::nullopt;
    const double tolerance = OutlineTolerance();
    constexpr std::size_t kFaults = 64;
    ExportProblemsNear& own = StretchProblems(whole, one, tolerance, kFaults);
    EntityList both = std::move(teeth);
    if (!AppendEntities(both, slot, std::numeric_limits<double>::infinity()))
        return std::nullopt;
    const OutlineParts parts{{OutlinePartKind::Teeth, 0, count},
                             {OutlinePartKind::SlotSet, count, EntityCount(slot), 0, set.Style}};
    const std::optional<OutlineProblem> found = FirstExportProblem(
        both, parts, tolerance, kFaults, &one, [&](const OutlineProblem& p) { return !own.holds(p, whole); });
    if (!found)
        return std::nullopt;
    return found->Fault;
}

// SlotAmongTeethFaultOf, remembered for the last few sets asked about by what their slots are
// shaped by (the teeth and the set alone, never the bore or the keyways): every search of a limit of
// a set's entry asks the set's own rule, this one among them, at each value it tries.
std::optional<OutlineFault> SlotAmongTeethFault(const SawData& saw, const SlotSet& set) {
    if (!OpensTheTeeth(set.Style))
        return std::nullopt;
    thread_local RecentAnswers<SlotSetsDrawnFrom, std::optional<OutlineFault>, 8> recent;
    return recent.get(SlotSetShapeOf(saw, set), [&] { return SlotAmongTeethFaultOf(saw, set); });
}

// The nearest values either side of the value `set` is placed by that `fits` takes, told as
// "<what> must be less than <x> or more than <y>"; "no slots of this set fit there" for none.
QString PlacedLimit(const SawData& saw, const SlotSet& set, const std::function<bool(const SlotSet&)>& fits) {
    const bool byLength = PlacedByLength(set.Style);
    double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    const double value = set.*placed;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    const BoreMeasuredOnce bore(saw);
    const NearestAccepted n = NearestTaken(value, 0, hi, std::max(set.HoleDiameter, 1e-3) / 8, [&](double v) {
        SlotSet s = set;
        s.*placed = v;
        return fits(s);
    });
    if (!n.below && !n.above)
        return QStringLiteral("no slots of this set fit there");
    return LessOrMore(byLength ? QStringLiteral("the total length") : QStringLiteral("the bolt circle"), n);
}

} // namespace

namespace {

// The pieces of the teeth of a variable-pitch `saw` as drawn, indexed; none where its teeth are not
// drawn. The last blade's are kept, by the values its teeth are built from.
PartPiecesPtr VariablePitchTeethPieces(const SawData& saw) {
    static const PartPiecesPtr none = PiecesOfList(NewEntityList());
    if (!TeethDrawn(saw))
        return none;
    thread_local TeethSeen seen;
    const std::string key = OutlineKey(saw);
    if (seen.key != key || !seen.pieces) {
        EntityList list = NewEntityList();
        {
            SawData copy = saw;
            copy.HasSlots = kOff;
            MessagesSilenced quiet;
            // No slots: no tooth is clipped.
            GenerateTeeth(copy, list, false, nullptr);
        }
        PartPiecesPtr pieces = PiecesOfList(list);
        seen = {key, std::move(list), std::move(pieces)};
    }
    return seen.pieces;
}

} // namespace

std::optional<HolePart> VariablePitchTeethPart(const SawData& saw, const QString& head) {
    if (!isOn(saw.General.VariablePitch) || !isOn(saw.HasTooth))
        return std::nullopt;
    // No tooth comes nearer the centre than the deepest gullet of a segment: the teeth are drawn,
    // and whether they are drawn at all asked, only for a hole that reaches that far. A part whose
    // pieces are none meets nothing.
    if (const double root = VariablePitchRoot(saw); std::isfinite(root))
        return HolePart{head, root - BandReach(), std::numeric_limits<double>::infinity(),
                        [saw] { return VariablePitchTeethPieces(saw); }};
    const PartPiecesPtr pieces = VariablePitchTeethPieces(saw);
    if (pieces->row.empty())
        return std::nullopt;
    return HolePart{head, pieces->inner, pieces->outer, [pieces] { return pieces; }, pieces};
}

const QString& PinholesOnTeethHead() {
    static const QString head = QStringLiteral("Pinholes must not overlap the teeth: ");
    return head;
}

namespace {

// The nearest values either side as the boxes show them ("at most" and "at least"), each moved on
// while the next place shown is taken too: the pieces are rounded to the decimals the geometry
// keeps, so the edge a search halves to can be ragged by a few units of the last of them.
void ShownPlacesTaken(NearestAccepted& n, const std::function<bool(double)>& taken) {
    const double unit = std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 1, 10));
    constexpr int kPlaces = 8;
    if (n.below) {
        double x = std::floor(*n.below / unit + 1e-6) * unit;
        for (int i = 0; i < kPlaces && taken(x + unit); ++i)
            x += unit;
        if (taken(x))
            n.below = x + unit * 1e-6;
    }
    if (n.above) {
        double x = std::ceil(*n.above / unit - 1e-6) * unit;
        for (int i = 0; i < kPlaces && taken(x - unit); ++i)
            x -= unit;
        if (taken(x))
            n.above = x - unit * 1e-6;
    }
}

} // namespace

QString KeywayLimitNamed(const KeywaySet& held, KeywayValue entered, double boreDiameter, double deepest,
                         const std::function<bool(const KeywaySet&)>& taken, bool toShownPlaces) {
    auto limit = [&](KeywayValue value) -> QString {
        double KeywaySet::*member = &KeywaySet::Depth;
        QString what = QStringLiteral("the keyway depth");
        double hi = deepest;
        if (value == KeywayValue::Width) {
            member = &KeywaySet::Width;
            what = QStringLiteral("the keyway width");
            hi = boreDiameter;
        } else if (value == KeywayValue::FilletRadius) {
            member = &KeywaySet::FilletRadius;
            what = QStringLiteral("the fillet radius");
            hi = held.Width / 2;
        } else if (value != KeywayValue::Depth) {
            return {};
        }
        const double v = held.*member;
        if (!std::isfinite(v) || !(v > 0))
            return {};
        const auto at = [&](double x) {
            KeywaySet k = held;
            k.*member = x;
            LimitKeywayFillet(k);
            return taken(k);
        };
        NearestAccepted n = NearestTaken(v, 0, hi, v / 16, at);
        if (toShownPlaces)
            ShownPlacesTaken(n, at);
        return n.below || n.above ? AtMostOrLeast(what, n) : QString();
    };
    QString named = limit(entered);
    if (named.isEmpty() && entered != KeywayValue::Depth)
        named = limit(KeywayValue::Depth);
    if (named.isEmpty())
        named = QStringLiteral("no keyways of this set fit there");
    return named;
}

QString KeywaysInTheBladeFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    if (index < 0 || index >= kKeywaySetsUsed || !BoreTakesKeyways(saw.Bore) || !KeywaySetComplete(set))
        return {};
    // A bore not drawn for itself is no bore the keyways take out of the drawing.
    SawData unkeyed = saw;
    unkeyed.HasKeyways = kOff;
    if (!BoreDrawn(unkeyed))
        return {};
    // Within the root of the teeth by the outline's tolerance, as the bore's own rule keeps it.
    const double room = RoomForTheBore(saw) - OutlineTolerance();
    if (!std::isfinite(room))
        return {};
    auto with = [&](const KeywaySet& k) {
        SawData s = saw;
        s.KeywaySet[static_cast<std::size_t>(index)] = k;
        s.HasKeyways = kOn;
        return s;
    };
    KeywaySet held = set;
    if (entered == KeywayValue::Width || entered == KeywayValue::Depth ||
        entered == KeywayValue::FilletRadius)
        LimitKeywayFillet(held);
    if (BoreReach(with(held)) < room)
        return {};
    // Taken: by the keyways' own rules, inside the blade, and cut into the bore as an outline
    // that can be cut.
    auto taken = [&](const KeywaySet& k) {
        const SawData s = with(k);
        return KeywayEntryRefusal(s.KeywaySet, static_cast<std::size_t>(index), s.Bore.BoreDiameter)
                   .isEmpty() &&
               BoreReach(s) < room &&
               CheckOutline(DrawnBoreOutline(s), OutlineTolerance(), {}, true, 1).empty();
    };
    return QStringLiteral("The keyways must lie inside the blade: ") +
           KeywayLimitNamed(held, entered, saw.Bore.BoreDiameter, 2 * room, taken, true);
}

namespace {

// The words each pair rule's refusal begins with, the name of the rule up to its ": ": empty where
// the rule takes `set`. Each rule tells a refusal as its head and the limit it names.
QString OutsideSlotsBoreHead(const SawData& saw, const SlotSet& set) {
    if (set.Style != OutsideSlot || !OutsideSlotsMeetBore(saw, set))
        return {};
    return QStringLiteral("Outside slots must lie outside the bore: ");
}

QString SlotsOfOneSetHead(const SawData& saw, const SlotSet& set) {
    if (!SlotsMeetEachOther(saw, set))
        return {};
    return QStringLiteral("Slots of one set must not overlap: ");
}

QString SlotsAmongTheTeethHead(const SawData& saw, const SlotSet& set) {
    const std::optional<OutlineFault> fault = SlotAmongTeethFault(saw, set);
    if (!fault)
        return {};
    const bool crossing = fault->Kind == OutlineFaultKind::Crossing ||
                          fault->Kind == OutlineFaultKind::Fold || fault->Kind == OutlineFaultKind::SharedEnd;
    return crossing ? QStringLiteral("Slots must not cut across the teeth: ")
                    : QStringLiteral("Slots must run from a gullet into the plate: ");
}

// A pair rule's refusal of `set` whose head is `head` (none where empty), told as `named` asks.
QString PairRefusal(const QString& head, const SawData& saw, const SlotSet& set, bool named,
                    const std::function<bool(const SlotSet&)>& fits) {
    if (head.isEmpty())
        return {};
    if (!named)
        return Refused();
    return head + PlacedLimit(saw, set, fits);
}

} // namespace

QString OutsideSlotsBoreFault(const SawData& saw, const SlotSet& set, bool named,
                              const std::function<bool(const SlotSet&)>& fits) {
    return PairRefusal(OutsideSlotsBoreHead(saw, set), saw, set, named, fits);
}

QString SlotsOfOneSetFault(const SawData& saw, const SlotSet& set, bool named,
                           const std::function<bool(const SlotSet&)>& fits) {
    return PairRefusal(SlotsOfOneSetHead(saw, set), saw, set, named, fits);
}

QString SlotsAmongTheTeethFault(const SawData& saw, const SlotSet& set, bool named,
                                const std::function<bool(const SlotSet&)>& fits) {
    return PairRefusal(SlotsAmongTheTeethHead(saw, set), saw, set, named, fits);
}

QString SlotSetPairFault(const SawData& saw, const SlotSet& set, bool named,
                         const std::function<bool(const SlotSet&)>& fits) {
    if (!SlotSetFinite(set))
        return {};
    if (QString bore = OutsideSlotsBoreFault(saw, set, named, fits); !bore.isEmpty())
        return bore;
    if (QString teeth = SlotsAmongTheTeethFault(saw, set, named, fits); !teeth.isEmpty())
        return teeth;
    return SlotsOfOneSetFault(saw, set, named, fits);
}

QString SlotSetPairFaultHead(const SawData& saw, const SlotSet& set) {
    if (!SlotSetFinite(set))
        return {};
    // In SlotSetPairFault's order: the first rule that refuses names the refusal.
    if (QString bore = OutsideSlotsBoreHead(saw, set); !bore.isEmpty())
        return bore;
    if (QString teeth = SlotsAmongTheTeethHead(saw, set); !teeth.isEmpty())
        return teeth;
    return SlotsOfOneSetHead(saw, set);
}

} // namespace vantrel
