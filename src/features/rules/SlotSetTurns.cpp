// Two slot sets measured against each other by one pair of slots of each tooth distance.
#include "features/rules/SlotSetTurns.h"

#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/base/RecentAnswers.h"
#include "features/rules/SlotBuild.h"
#include "features/slots/SlotPlacement.h"
#include "geometry/ClosedRuns.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlinePieces.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

using outline::Piece;

// Pairs of slots a set pair is judged on: beyond these many tooth distances the whole sets are
// measured (slots so large against the pitch are few; those that open the tips of a fine pitch
// reach some fifty to ninety).
constexpr int kMostDistances = 128;

// The angles about the centre a slot's pieces span (arcs taken as whole circles, but for an arc
// about a point nearer than its radius, as a tooth's tip is about the blade's centre: that one
// by its own angles, widened by what its centre lying off the blade's can turn its points), about
// the direction `mid`, `half` either way, and how near the centre they come; nothing for a slot
// round or over the centre, or pieces that are no numbers.
struct Span {
    double mid = 0, half = 0, inner = 0, outer = 0;
};
std::optional<Span> SpanOf(const EntityList& list) {
    if (EntityCount(list) == 0)
        return std::nullopt;
    const DrawEntity& e0 = list[0];
    const double ref =
        KindOf(e0) == EntityKind::Line ? std::atan2(e0.Y1, e0.X1) : std::atan2(e0.CenterY, e0.CenterX);
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    double inner = 0, outer = 0;
    BandOf(list, inner, outer);
    // BandOf takes an arc about a point nearer than its radius to reach the centre: its points
    // come no nearer than its radius less that point's distance, and the other pieces are
    // measured as BandOf measures them.
    double innerOwn = std::numeric_limits<double>::infinity();
    bool round = false;
    const auto angle = [&](double x, double y) { return outline::HalfTurnRemainder(std::atan2(y, x) - ref); };
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            const PlanePoint foot = NearestToCentre(e);
            innerOwn = std::min(innerOwn, std::hypot(foot.X, foot.Y));
            const double a1 = angle(e.X1, e.Y1), a2 = angle(e.X4, e.Y4);
            if (std::fabs(a1 - a2) >= std::numbers::pi / 2)
                round = true;
            lo = std::min({lo, a1, a2}), hi = std::max({hi, a1, a2});
            return;
        }
        const double d = std::hypot(e.CenterX, e.CenterY), r = std::fabs(e.Radius);
        if (KindOf(e) == EntityKind::Arc && e.Radius > 0 && d < r) {
            // Its points lie within asin(d / r) of the directions its own angles name, taken
            // from its start counter-clockwise as the outline check takes them.
            const double turn = (e.EndAngle - e.StartAngle) * std::numbers::pi / 180;
            const double sweep = turn - 2 * std::numbers::pi * std::floor(turn / (2 * std::numbers::pi));
            const double from = outline::HalfTurnRemainder(e.StartAngle * std::numbers::pi / 180 - ref);
            const double off = std::asin(d / r);
            if (!(sweep > 0) || !(sweep < std::numbers::pi / 2) || !std::isfinite(from)) {
                round = true;
                return;
            }
            lo = std::min(lo, from - off), hi = std::max(hi, from + sweep + off);
            innerOwn = std::min(innerOwn, r - d);
            return;
        }
        innerOwn = std::min(innerOwn, std::max(d - e.Radius, 0.0));
        if (!(d > r)) {
            round = true;
            return;
        }
        const double c = angle(e.CenterX, e.CenterY), w = std::asin(r / d);
        lo = std::min(lo, c - w), hi = std::max(hi, c + w);
    });
    inner = innerOwn;
    if (round || !(inner > 0) || !std::isfinite(inner) || !std::isfinite(outer) || !(lo <= hi) ||
        hi - lo >= std::numbers::pi / 2)
        return std::nullopt;
    return Span{ref + (lo + hi) / 2, (hi - lo) / 2, inner, outer};
}

// Whether piece `entity` of a slot of `set` with `per` pieces is a stretch of a tooth it opens:
// those follow the sides and the hole of a Simple or Outside slot (a slot of four pieces may be
// closed straight across instead, and is taken as rounded throughout).
bool Opened(const SlotSet& set, int per, int entity) {
    return (set.Style == SimpleSlot || set.Style == OutsideSlot) && per > 4 && entity >= 3;
}

// Whether rounding leaves the pieces of `slot` as the outline check takes them (`pieces`, taken
// at `reach`): no piece within
// `slack` of being too short to be taken, no two ends within `slack` of the reach at which they
// are one end.
bool TakenAlike(const EntityList& slot, const std::vector<Piece>& pieces, double reach, double slack) {
    if (reach - slack <= 0)
        return false;
    if (outline::CheckedPieces(slot, reach - slack).size() != pieces.size() ||
        outline::CheckedPieces(slot, reach + slack).size() != pieces.size())
        return false;
    // The ends in order across: two ends farther apart across than twice the reach and the slack
    // are farther apart than both, and so are all the ends after them (an end that is no number
    // is never within the slack of the reach).
    std::vector<std::pair<PlanePoint, std::size_t>> ends;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].hasEnds())
            for (const PlanePoint& end : {pieces[i].a, pieces[i].b})
                if (std::isfinite(end.X) && std::isfinite(end.Y))
                    ends.emplace_back(end, i);
    std::sort(ends.begin(), ends.end(), [](const auto& x, const auto& y) { return x.first.X < y.first.X; });
    const double across = 2 * (reach + slack);
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size() && ends[j].first.X - ends[i].first.X <= across; ++j)
            if (ends[i].second != ends[j].second &&
                std::fabs(outline::Distance(ends[i].first, ends[j].first) - reach) <= slack)
                return false;
    return true;
}

// A slot of the other set of a measured pair as the outline check takes it at a reach: its
// pieces, the runs they make, and whether rounding by a slack leaves them so (TakenAlike, for the
// last slack asked). A limit search measures the same slots of the other set at every value it
// tries; they are kept for the last few slots by what their pieces are taken from: the kind of
// each entity and the numbers its piece is drawn with, bit for bit, and the reach.
struct TakenSlot {
    std::vector<Piece> pieces;
    std::vector<outline::Run> runs;
    double slack = std::numeric_limits<double>::quiet_NaN();
    bool alike = false;
};

struct TakenSlotKey {
    std::vector<std::array<std::uint64_t, 6>> entities;
    std::uint64_t reach = 0;
    bool operator==(const TakenSlotKey&) const = default;
};

TakenSlotKey TakenSlotKeyOf(const EntityList& slot, double reach) {
    TakenSlotKey key;
    key.reach = std::bit_cast<std::uint64_t>(reach);
    const int n = EntityCount(slot);
    key.entities.reserve(static_cast<std::size_t>(std::max(n, 0)));
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int i = 0; i < n; ++i) {
        const DrawEntity& e = slot[static_cast<std::size_t>(i)];
        const EntityKind kind = KindOf(e);
        std::array<std::uint64_t, 6> k{static_cast<std::uint64_t>(kind), 0, 0, 0, 0, 0};
        if (kind == EntityKind::Line)
            k = {k[0], bits(e.X1), bits(e.Y1), bits(e.X4), bits(e.Y4), 0};
        else if (kind == EntityKind::Arc || kind == EntityKind::Circle)
            k = {k[0],           bits(e.CenterX),    bits(e.CenterY),
                 bits(e.Radius), bits(e.StartAngle), bits(e.EndAngle)};
        key.entities.push_back(k);
    }
    return key;
}

std::shared_ptr<TakenSlot> KeptTakenSlot(const EntityList& slot, double reach) {
    thread_local RecentAnswers<TakenSlotKey, std::shared_ptr<TakenSlot>, 8> kept;
    return kept.get(TakenSlotKeyOf(slot, reach), [&] {
        auto taken = std::make_shared<TakenSlot>();
        taken->pieces = outline::CheckedPieces(slot, reach);
        taken->runs = outline::JoinedRuns(taken->pieces, reach);
        return taken;
    });
}

// TakenAlike of a kept slot, for `slack`.
bool TakenSlotAlike(TakenSlot& taken, const EntityList& slot, double reach, double slack) {
    if (std::bit_cast<std::uint64_t>(taken.slack) != std::bit_cast<std::uint64_t>(slack)) {
        taken.alike = TakenAlike(slot, taken.pieces, reach, slack);
        taken.slack = slack;
    }
    return taken.alike;
}

// Slots `only` of `set` on `saw` as SlotSetGround builds them, and whether every slot of the set
// is slot 0 turned: kept for the last few asked by what the set's slots are shaped and placed by
// (SlotSetShapeOf). The other set of a pair is the same for every value a limit search tries.
// (The span of the slots listed, SpanOf, is kept with them once asked.)
struct KeptGround {
    EntityList ground;
    bool alike = false;
    std::optional<std::optional<Span>> span;

    const std::optional<Span>& spanOf() {
        if (!span)
            span = SpanOf(ground);
        return *span;
    }
};
std::shared_ptr<KeptGround> KeptSlotGround(const SawData& saw, const SlotSet& set,
                                           const std::vector<int>& only) {
    // (The slots asked are compared first: a search keeps the other set's first slot and the few
    // it measures, of one saw, whose records are compared only where the slots are the same.)
    struct Asked {
        std::vector<int> only;
        SlotSetsDrawnFrom shape;
        bool operator==(const Asked&) const = default;
    };
    thread_local RecentAnswers<Asked, std::shared_ptr<KeptGround>, 8> kept;
    return kept.get(Asked{only, SlotSetShapeOf(saw, set)}, [&] {
        auto b = std::make_shared<KeptGround>();
        b->ground = SlotSetGround(saw, set, only, b->alike);
        return b;
    });
}

// Piece `at` of `list` as the outline check takes it, named as piece `i` of its whole set; nothing
// for a piece that is not a number.
std::optional<Piece> PieceNamed(const EntityList& list, int at, int i) {
    const DrawEntity& e = list[static_cast<std::size_t>(at)];
    const EntityKind kind = KindOf(e);
    if (!outline::Finite(e, kind))
        return std::nullopt;
    Piece p = outline::PieceOf(e, kind, i);
    if (p.kind != outline::PieceKind::Line)
        p.box = outline::ArcBox(p);
    return p;
}

// The piece of a Simple or Outside slot that is its hole (SlotSetGround's piece 2).
constexpr int kHolePiece = 2;

// The holes of slots `only` of `set` on `saw`, one arc a slot, as SlotSetGround lists them:
// the set built alone as it builds it, with tooth 0 designed alike, and of each slot only its
// hole turned into place (the sides are two thirds of the turning, and the search of a doubted
// hole reads none of them). Empty where the set's slots are not built.
EntityList HolesOf(const SawData& saw, const SlotSet& set, const std::vector<int>& only) {
    EntityList list = NewEntityList();
    MessagesSilenced quiet;
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    SawData alone = SlotSetAlone(saw, set);
    ToothGeometry tooth{};
    CalculateTooth(alone, tooth);
    SlotList built;
    if (!BuildSlotList(alone, 0, tooth, built, &only, SlotParts::Hole))
        return list;
    // Written in place, the blank elements after them.
    list.assign(only.size() + 2, DrawEntity{});
    for (std::size_t m = 0; m < only.size(); ++m) {
        const ToothArc& h = built[m].HoleArc;
        list[m] = MakeArc(h.CenterX, h.CenterY, h.Radius, h.StartAngle, h.EndAngle);
    }
    SetEntityCount(list, static_cast<int>(only.size()));
    return list;
}

// Piece `entity` of every slot of `other` (SlotSetGround of the whole set, `per` pieces a slot:
// slot j's as piece j * per + entity), as PieceNamed takes it: kept while the pieces
// `otherPieces` name are the other set of a search, for every value it tries measures the same
// pieces of it. Nothing where the whole set would not be built.
const std::vector<std::optional<Piece>>* KeptPiecesOf(const SawData& saw, const SlotSet& other,
                                                      const PartPieces& otherPieces, int per, int entity) {
    struct Kept {
        int entity = 0;
        bool built = false;
        std::vector<std::optional<Piece>> pieces;
    };
    thread_local std::uint64_t keptFor = 0;
    thread_local std::vector<Kept> kept;
    if (otherPieces.id == 0 || keptFor != otherPieces.id) {
        kept.clear();
        keptFor = otherPieces.id;
    }
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.entity == entity; });
    if (found == kept.end()) {
        Kept k;
        k.entity = entity;
        const SlotSetBuilder build(saw, other);
        std::vector<int> all(static_cast<std::size_t>(std::max<int>(other.Number, 0)));
        for (std::size_t j = 0; j < all.size(); ++j)
            all[j] = static_cast<int>(j);
        bool alike = false;
        const EntityList list = build.pieces(all, {entity}, alike);
        k.built = !all.empty() && EntityCount(list) == static_cast<int>(all.size());
        if (k.built)
            for (int j = 0; j < static_cast<int>(all.size()); ++j)
                k.pieces.push_back(PieceNamed(list, j, j * per + entity));
        found = kept.insert(kept.end(), std::move(k));
    }
    return found->built ? &found->pieces : nullptr;
}

// The tooth distances d (0 .. teeth - 1, in order) at which `turnedBy(d)`, the least turn either
// way between the two slots' middles once one is turned by d teeth, is at most `within`: found
// among the few distances near where the middles line up (`apart`, the angle from the turned
// slot's middle to the other's), each asked as a full sweep would ask it.
template <typename TurnedBy>
std::vector<int> DistancesWithin(int teeth, double apart, double within, const TurnedBy& turnedBy) {
    std::vector<int> found;
    const double perTooth = 2 * std::numbers::pi / teeth;
    // Two teeth to spare either side for the rounding of the turns.
    const double spread = within / perTooth + 2;
    if (!(2 * (2 * spread + 1) < teeth)) {
        for (int d = 0; d < teeth; ++d)
            if (turnedBy(d) <= within)
                found.push_back(d);
        return found;
    }
    std::vector<int> near;
    for (const double at : {apart, -apart}) {
        const double centre = outline::HalfTurnRemainder(at) / perTooth;
        const long lo = std::lround(std::floor(centre - spread)), hi = std::lround(std::ceil(centre + spread));
        for (long d = lo; d <= hi; ++d)
            near.push_back(static_cast<int>(((d % teeth) + teeth) % teeth));
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (const int d : near)
        if (turnedBy(d) <= within)
            found.push_back(d);
    return found;
}

} // namespace

double SlotTurnDrift(double reach) {
    // (A limit search asks it at every value it tries: the power of ten is read from a table.)
    static const std::array<double, 16> kUnits = [] {
        std::array<double, 16> units{};
        for (std::size_t p = 0; p < units.size(); ++p)
            units[p] = std::pow(10.0, -static_cast<int>(p));
        return units;
    }();
    const double unit = kUnits[static_cast<std::size_t>(std::clamp(GeometryDecimalPlaces(), 0, 15))];
    return 1.25 * (std::numbers::sqrt2 * unit + std::fabs(reach) * std::numbers::pi / 180 * unit);
}

TurnedPairs SlotSetsMeetByTurns(const SawData& saw, const SlotSet& set, const SlotSet& other,
                                const PartPieces& otherPieces) {
    // (The slots of a variable-pitch blade are built at the even pitch, on tooth 0 as designed,
    // as everywhere else: they are turned copies as well.)
    const int teeth = saw.NumTeeth;
    if (teeth < 1 || !(saw.Diameter > 0) || !std::isfinite(saw.Diameter))
        return TurnedPairs::Unsure;
    for (const SlotSet* s : {&set, &other})
        if ((s->Style != SimpleSlot && s->Style != OutsideSlot && s->Style != InsideSlot) || s->Number < 1 ||
            s->Number > teeth)
            return TurnedPairs::Unsure;
    // The first slot of each, and whether every slot of each is it turned.
    const SlotSetBuilder buildA(saw, set);
    bool alike = false;
    const EntityList a0 = buildA.ground({0}, alike);
    if (!alike)
        return TurnedPairs::Unsure;
    const std::shared_ptr<KeptGround> keptB0 = KeptSlotGround(saw, other, {0});
    if (!keptB0->alike)
        return TurnedPairs::Unsure;
    const EntityList& b0 = keptB0->ground;
    const int perA = EntityCount(a0), perB = EntityCount(b0);
    const std::optional<Span> sa = SpanOf(a0), sb = keptB0->spanOf();
    if (perA == 0 || perB == 0 || !sa || !sb)
        return TurnedPairs::Unsure;
    const double tolerance = OutlineTolerance();
    const double reach = MeetingReach(tolerance);
    const double drift = SlotTurnDrift(std::max(sa->outer, sb->outer));
    // A pair against another as far apart: each of the four slots rounded on its own.
    const double moved = 4 * drift;
    // The stretches of the teeth are one stretch turned exactly: only the doubles' own rounding.
    const double turnedOnly = 1e-9 * std::max(1.0, std::max(sa->outer, sb->outer));
    // The tooth distances at which a slot of `other` can come within the reach of a slot of `set`:
    // slot k stands at its tooth position from slot 0 (SlotToothPositions), and two points that
    // near stand no farther apart round the centre than the reach, seen from the nearer.
    const double near = std::min(sa->inner, sb->inner);
    const double apart = reach + moved;
    if (!(near > apart))
        return TurnedPairs::Unsure;
    const double within = sa->half + sb->half + 2 * std::asin(apart / near);
    const std::vector<int> distances =
        DistancesWithin(teeth, sa->mid - sb->mid, within, [&](int d) {
            const double t = 2 * std::numbers::pi * d / teeth;
            // (Either way round: the nearer of the two turns decides.)
            const double turned = outline::HalfTurnRemainder(sb->mid + t - sa->mid);
            const double back = outline::HalfTurnRemainder(sb->mid - t - sa->mid);
            return std::min(std::fabs(turned), std::fabs(back));
        });
    if (static_cast<int>(distances.size()) > kMostDistances)
        return TurnedPairs::Unsure;
    // One pair of slots for each distance that some pair stands at.
    const std::vector<int> atA = SlotToothPositions(set.Number, teeth),
                           atB = SlotToothPositions(other.Number, teeth);
    std::vector<int> slotAt(static_cast<std::size_t>(teeth), -1);
    for (std::size_t j = 0; j < atB.size(); ++j) {
        if (atB[j] < 0 || atB[j] >= teeth)
            return TurnedPairs::Unsure;
        slotAt[static_cast<std::size_t>(atB[j])] = static_cast<int>(j);
    }
    std::vector<int> onlyA, onlyB;
    for (const int d : distances)
        for (std::size_t k = 0; k < atA.size(); ++k) {
            if (atA[k] < 0 || atA[k] >= teeth)
                return TurnedPairs::Unsure;
            if (const int j = slotAt[static_cast<std::size_t>((atA[k] + d) % teeth)]; j >= 0) {
                onlyA.push_back(static_cast<int>(k));
                onlyB.push_back(j);
                break;
            }
        }
    // The pieces of each measured pair that come within the reach widened by what rounding moves
    // them: those pieces of every pair as far apart are measured.
    struct Doubt {
        int distance = 0, a = 0, b = 0;
    };
    std::vector<Doubt> doubts;
    if (!onlyA.empty()) {
        const EntityList someA = buildA.ground(onlyA, alike);
        if (!alike || EntityCount(someA) != perA * static_cast<int>(onlyA.size()))
            return TurnedPairs::Unsure;
        const std::shared_ptr<KeptGround> keptSomeB = KeptSlotGround(saw, other, onlyB);
        const EntityList& someB = keptSomeB->ground;
        if (!keptSomeB->alike || EntityCount(someB) != perB * static_cast<int>(onlyB.size()))
            return TurnedPairs::Unsure;
        // Each pair is two slots of the sets as drawn: where one meets, the sets meet, whatever
        // the others leave unsure. So every pair is measured for meeting before any is measured for
        // what rounding may change (which the pairs before a pair that meets were, in vain).
        struct TakenPair {
            EntityList a;
            std::vector<Piece> pa;
            std::vector<outline::Run> runsA;
            EntityList b;
            std::shared_ptr<TakenSlot> takenB;
        };
        std::vector<TakenPair> pairs(onlyA.size());
        for (std::size_t m = 0; m < onlyA.size(); ++m) {
            TakenPair& t = pairs[m];
            t.a = SlotPieces(someA, perA, static_cast<int>(m));
            t.b = SlotPieces(someB, perB, static_cast<int>(m));
            t.pa = outline::CheckedPieces(t.a, reach);
            t.runsA = outline::JoinedRuns(t.pa, reach);
            t.takenB = KeptTakenSlot(t.b, reach);
            if (outline::FewPiecesMeet(t.pa, t.runsA, t.takenB->pieces, t.takenB->runs, reach))
                return TurnedPairs::Meet;
        }
        std::vector<PlanePoint> points;
        for (int m = 0; m < static_cast<int>(onlyA.size()); ++m) {
            const TakenPair& t = pairs[static_cast<std::size_t>(m)];
            const EntityList& a = t.a;
            const EntityList& b = t.b;
            const std::vector<Piece>& pa = t.pa;
            const std::vector<outline::Run>& runsA = t.runsA;
            const std::shared_ptr<TakenSlot>& takenB = t.takenB;
            const std::vector<Piece>& pb = takenB->pieces;
            const std::vector<outline::Run>& runsB = takenB->runs;
            // Every pair as far apart takes the same pieces and makes one run of each slot, as
            // this one does, where rounding cannot change which pieces are taken and which ends
            // are one.
            if (!TakenAlike(a, pa, reach, 2 * drift) || !TakenSlotAlike(*takenB, b, reach, 2 * drift))
                return TurnedPairs::Unsure;
            if (runsA.size() != 1 || runsB.size() != 1)
                return TurnedPairs::Unsure;
            const int distance = (atB[static_cast<std::size_t>(onlyB[static_cast<std::size_t>(m)])] -
                                  atA[static_cast<std::size_t>(onlyA[static_cast<std::size_t>(m)])] + teeth) %
                                 teeth;
            std::vector<bool> nearA(pa.size(), false), nearB(pb.size(), false);
            for (std::size_t i = 0; i < pa.size(); ++i)
                for (std::size_t j = 0; j < pb.size(); ++j) {
                    const Piece& p = pa[i];
                    const Piece& q = pb[j];
                    const bool exact = Opened(set, perA, p.entity) && Opened(other, perB, q.entity);
                    const double wider = reach + (exact ? turnedOnly : moved);
                    if (outline::BoxesApart(p.box, q.box, wider))
                        continue;
                    points.clear();
                    outline::Intersect(p, q, wider, points);
                    if (!points.empty()) {
                        doubts.push_back({distance, p.entity, q.entity});
                        nearA[i] = nearB[j] = true;
                    }
                }
            // A piece of each slot stands farther from the other than rounding moves it: in every
            // pair as far apart it stays outside the other slot, as here, so neither slot lies
            // inside the other.
            const auto someFar = [](const std::vector<bool>& marked) {
                return std::find(marked.begin(), marked.end(), false) != marked.end();
            };
            if (!someFar(nearA) || !someFar(nearB))
                return TurnedPairs::Unsure;
        }
    }
    if (!doubts.empty()) {
        // Those pieces of every pair at those distances: of `set`, only the slots that stand at
        // one of those distances from a slot of `other` are built, and of them only the pieces
        // doubted (a slot's pieces do not hang on which others are built with it, and a set builds
        // all its slots or none); of `other`, the pieces doubted of every slot.
        std::vector<int> builtA;
        std::vector<int> rowOfA(atA.size(), -1);
        for (const Doubt& doubt : doubts)
            for (std::size_t k = 0; k < atA.size(); ++k)
                if (slotAt[static_cast<std::size_t>((atA[k] + doubt.distance) % teeth)] >= 0)
                    rowOfA[k] = 0;
        for (std::size_t k = 0; k < atA.size(); ++k)
            if (rowOfA[k] >= 0) {
                rowOfA[k] = static_cast<int>(builtA.size());
                builtA.push_back(static_cast<int>(k));
            }
        std::vector<int> doubtedA;
        for (const Doubt& doubt : doubts)
            doubtedA.push_back(doubt.a);
        std::sort(doubtedA.begin(), doubtedA.end());
        doubtedA.erase(std::unique(doubtedA.begin(), doubtedA.end()), doubtedA.end());
        const bool holesAlone = (set.Style == SimpleSlot || set.Style == OutsideSlot) &&
                                doubtedA == std::vector<int>{kHolePiece} && perA > kHolePiece;
        const EntityList someOfA =
            holesAlone ? HolesOf(saw, set, builtA) : buildA.pieces(builtA, doubtedA, alike);
        if (EntityCount(someOfA) != static_cast<int>(doubtedA.size() * builtA.size()))
            return TurnedPairs::Unsure;
        std::vector<PlanePoint> points;
        for (const Doubt& doubt : doubts) {
            const int column = static_cast<int>(
                std::lower_bound(doubtedA.begin(), doubtedA.end(), doubt.a) - doubtedA.begin());
            const std::vector<std::optional<Piece>>* piecesB =
                KeptPiecesOf(saw, other, otherPieces, perB, doubt.b);
            if (!piecesB)
                return TurnedPairs::Unsure;
            for (std::size_t k = 0; k < atA.size(); ++k) {
                const int j = slotAt[static_cast<std::size_t>((atA[k] + doubt.distance) % teeth)];
                if (j < 0)
                    continue;
                const std::optional<Piece> p =
                    PieceNamed(someOfA, rowOfA[k] * static_cast<int>(doubtedA.size()) + column,
                               static_cast<int>(k) * perA + doubt.a);
                const std::optional<Piece>& q = (*piecesB)[static_cast<std::size_t>(j)];
                if (!p || !q)
                    return TurnedPairs::Unsure;
                if (outline::BoxesApart(p->box, q->box, reach))
                    continue;
                points.clear();
                outline::Intersect(*p, *q, reach, points);
                if (!points.empty())
                    return TurnedPairs::Meet;
            }
        }
    }
    // The teeth both sets open, as the whole sets open them.
    if (!otherPieces.opened.Cuts.empty() && buildA.openingsMeet(otherPieces.opened))
        return TurnedPairs::Meet;
    return TurnedPairs::Clear;
}

namespace {

// A pinhole as SlotSidesSurelyCross measures it: its centre, radius and direction from the blade's
// centre, and how far from the centre the centre lies.
struct PinholeCircle {
    double x = 0, y = 0, r = 0, angle = 0, centre = 0;
};

// The circles of a pinhole set's pieces (PartPieces::circles) that the outline check takes as
// whole circles at the meeting reach `meetingReach`: circles, and arcs all but closed whose gap the
// check covers. Kept for the last few pieces asked by their id and the reach: a search asks the
// same pinholes at every value it tries.
std::shared_ptr<const std::vector<PinholeCircle>> PinholeCirclesOf(const PartPieces& pinholes,
                                                                   double meetingReach) {
    struct Asked {
        std::uint64_t id = 0;
        std::uint64_t reach = 0;
        bool operator==(const Asked&) const = default;
    };
    const auto work = [&] {
        auto found = std::make_shared<std::vector<PinholeCircle>>();
        const EntityList& circles = *pinholes.circles;
        const int n = EntityCount(circles);
        for (int i = 0; i < n; ++i) {
            const DrawEntity& circle = circles[static_cast<std::size_t>(i)];
            const EntityKind kind = KindOf(circle);
            if ((kind != EntityKind::Circle && kind != EntityKind::Arc) || !outline::Finite(circle, kind))
                continue;
            // (A circle of no more than the meeting reach is passed over by the outline check.)
            const double r = circle.Radius;
            if (!(r > 2 * meetingReach))
                continue;
            // A pinhole is drawn as an arc all but closed: the outline check takes an arc a
            // tolerance longer at each end (as far round as the tolerance over the radius), which
            // covers the gap twice over where it is at most that, so a side crossing the circle
            // there meets it too.
            if (kind == EntityKind::Arc) {
                const double gap = 360 - std::fmod(circle.EndAngle - circle.StartAngle + 720, 360.0);
                if (!(gap > 0) || !(gap * std::numbers::pi / 180 * r <= meetingReach))
                    continue;
            }
            found->push_back({circle.CenterX, circle.CenterY, r, std::atan2(circle.CenterY, circle.CenterX),
                              std::hypot(circle.CenterX, circle.CenterY)});
        }
        return std::shared_ptr<const std::vector<PinholeCircle>>(std::move(found));
    };
    if (pinholes.id == 0)
        return work();
    thread_local RecentAnswers<Asked, std::shared_ptr<const std::vector<PinholeCircle>>, 4> kept;
    return kept.get({pinholes.id, std::bit_cast<std::uint64_t>(meetingReach)}, work);
}

// The slots of a set of `number` slots on `teeth` teeth as SlotSidesSurelyCross turns them: the
// cosine and sine of each slot's turn from the first (its tooth position's pitches). Kept by the
// two counts they are worked out from.
struct SlotTurns {
    std::vector<std::pair<double, double>> turn;
};
std::shared_ptr<const SlotTurns> SlotTurnsOf(int number, int teeth) {
    thread_local RecentAnswers<std::pair<int, int>, std::shared_ptr<const SlotTurns>, 2> kept;
    return kept.get({number, teeth}, [&] {
        auto turns = std::make_shared<SlotTurns>();
        for (const int position : SlotToothPositions(number, teeth)) {
            const double t = 2 * std::numbers::pi * position / teeth;
            turns->turn.emplace_back(std::cos(t), std::sin(t));
        }
        return std::shared_ptr<const SlotTurns>(std::move(turns));
    });
}

} // namespace

bool SlotSidesSurelyCross(const SawData& saw, const SlotSet& set, const EntityList& first,
                          const std::vector<HolePart>& parts) {
    // Every slot of a Simple or Outside set of no more slots than teeth is placed by turning the
    // set's slot zero to its tooth position from the start angle (SlotToothPositions), the turn
    // rounded to the decimals of a degree and the points after it (the sides' inner ends joined
    // to the hole as rounded): each point lies within SlotTurnDrift(reach) of slot zero turned
    // exactly, the first slot's as well, so slot k's within twice that of the first slot turned
    // exactly by its position's pitches. The first slot alone is the set's first: slot zero does
    // not hang on the count, nor does the first turn. Such a set of a first slot built is built
    // whole: its count is within the teeth, every turn of a finite slot zero finite.
    const int teeth = saw.NumTeeth;
    if (teeth < 1 || (set.Style != SimpleSlot && set.Style != OutsideSlot) || set.Number < 1 ||
        set.Number > teeth || EntityCount(first) < 2)
        return false;
    const DrawEntity* sides[2] = {&first[0], &first[1]};
    for (const DrawEntity* e : sides)
        if (KindOf(*e) != EntityKind::Line || !outline::Finite(*e, EntityKind::Line))
            return false;
    // How near the centre and how far from it the sides come (a line comes nearest at its foot,
    // farthest at an end): every point of every slot's sides lies within the reach, but for the
    // drift, and a circle that comes no nearer the band than the doubt holds no point of a side.
    // (Squares summed plainly lie within a few roundings of the true squares: the reach and the
    // doubt below spare a millionth of a millionth and more.)
    double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
    for (const DrawEntity* e : sides) {
        const PlanePoint foot = NearestToCentre(*e);
        nearest = std::min(nearest, foot.X * foot.X + foot.Y * foot.Y);
        farthest = std::max({farthest, e->X1 * e->X1 + e->Y1 * e->Y1, e->X4 * e->X4 + e->Y4 * e->Y4});
    }
    nearest = std::sqrt(nearest) * (1 - 1e-12), farthest = std::sqrt(farthest) * (1 + 1e-12);
    const double reach = farthest;
    // The doubt: twice the drift, and the doubles' own rounding of the exact turns and distances
    // (a few units in the last place of the reach's square) many times over.
    const double doubt = 2 * SlotTurnDrift(reach) + 1e-9 * std::max(1.0, reach);
    const double meetingReach = MeetingReach(OutlineTolerance());
    // Each side is measured only where every slot's is long enough to be taken as a piece (no
    // longer than the meeting reach, a piece is passed over), however the slot is rounded.
    for (const DrawEntity* e : sides)
        if (!(std::sqrt((e->X4 - e->X1) * (e->X4 - e->X1) + (e->Y4 - e->Y1) * (e->Y4 - e->Y1)) >
              meetingReach + 2 * doubt))
            return false;
    const double bandReach = BandReach();
    const std::shared_ptr<const SlotTurns> turns = SlotTurnsOf(set.Number, teeth);
    // Whether a side of slot k surely crosses circle c.
    const auto crosses = [&](const PinholeCircle& c, int k) {
        const auto [cosine, sine] = turns->turn[static_cast<std::size_t>(k)];
        // The circle's centre turned back by the slot's turn: the first slot's sides measured
        // against it stand as slot k's against the circle, but for the doubt.
        const double x = cosine * c.x + sine * c.y;
        const double y = cosine * c.y - sine * c.x;
        for (const DrawEntity* e : sides) {
            const double ax = e->X1 - x, ay = e->Y1 - y, bx = e->X4 - x, by = e->Y4 - y;
            const double dx = bx - ax, dy = by - ay;
            const double len2 = dx * dx + dy * dy;
            const double u = len2 > 0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0.0;
            const double nx = ax + u * dx, ny = ay + u * dy;
            const double in = c.r - doubt, out = c.r + doubt;
            // A point of the side lies inside the circle, an end outside it, both by the doubt:
            // slot k's side, each point within the doubt of these, passes into the circle and
            // out of it. The row of the whole set hands the circle that side (the angles and
            // the box a piece is indexed by hold every point of it), and a line that runs into
            // a circle from outside it crosses it: the outline check finds where.
            if (nx * nx + ny * ny < in * in && std::max(ax * ax + ay * ay, bx * bx + by * by) > out * out)
                return true;
        }
        return false;
    };
    // The circle round the middle of the sides' box through the farthest end holds both sides; turned
    // to each slot, a circle farther from it than the two radii and the doubt is clear of slot k's.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const DrawEntity* e : sides) {
        minX = std::min({minX, e->X1, e->X4}), maxX = std::max({maxX, e->X1, e->X4});
        minY = std::min({minY, e->Y1, e->Y4}), maxY = std::max({maxY, e->Y1, e->Y4});
    }
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    double around = 0;
    for (const DrawEntity* e : sides)
        for (const PlanePoint end : {PlanePoint{e->X1, e->Y1}, PlanePoint{e->X4, e->Y4}})
            around = std::max(around, (end.X - midX) * (end.X - midX) + (end.Y - midY) * (end.Y - midY));
    around = std::sqrt(around) * (1 + 1e-12);
    const int turned = static_cast<int>(turns->turn.size());
    thread_local std::vector<PlanePoint> mids;
    mids.resize(static_cast<std::size_t>(turned));
    for (int k = 0; k < turned; ++k) {
        const auto [cosine, sine] = turns->turn[static_cast<std::size_t>(k)];
        mids[static_cast<std::size_t>(k)] = {cosine * midX - sine * midY, sine * midX + cosine * midY};
    }
    for (const HolePart& part : parts) {
        if (part.inner > farthest + doubt || part.outer < nearest - doubt)
            continue;
        const PartPieces& pinholes = part.drawn();
        if (!pinholes.circles)
            continue;
        for (const PinholeCircle& c : *PinholeCirclesOf(pinholes, meetingReach)) {
            // The point where a side crosses the circle lies within the part's band and the set's,
            // so that neither FirstPartMet nor PartsMeet passes the part over by their bands.
            if (!(c.r > doubt) || c.centre - c.r > farthest + doubt || c.centre + c.r < nearest - doubt ||
                !(part.inner <= c.centre - c.r + bandReach - doubt &&
                  c.centre + c.r <= part.outer + bandReach - doubt))
                continue;
            const double apart = around + c.r + 2 * doubt;
            for (int k = 0; k < turned; ++k) {
                const double dx = c.x - mids[static_cast<std::size_t>(k)].X;
                const double dy = c.y - mids[static_cast<std::size_t>(k)].Y;
                if (dx * dx + dy * dy > apart * apart)
                    continue;
                if (crosses(c, k))
                    return true;
            }
        }
    }
    return false;
}

} // namespace vantrel
