// The rules that keep the slot sets clear of each other: which set gives way to which, why a set
// is not drawn, and the limit that clears a set of the holes in its way.
#include "features/rules/SlotSetsApart.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/base/FeatureMath.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/base/RecentAnswers.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetTurns.h"
#include "features/teeth/TeethDrawn.h"
#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// How many of the record's slot sets the drawing builds in turn: the sets in use.
int SlotSetsCounted(const SawData& saw) {
    return SlotSetsInUse(saw);
}

// Whether a set stands among those drawn for their shape, before the sets are measured against
// each other: every set when the teeth are drawn, the Inside sets alone when not, each without a
// fault of its own.
bool DrawnForItsShape(const SawData& saw, const SlotSet& set, bool teeth) {
    return (teeth || set.Style == InsideSlot) && SlotSetFits(saw, set);
}

} // namespace

const QString& SlotsHead() {
    static const QString head = QStringLiteral("Slots must not overlap the slots of set %1: ");
    return head;
}

namespace {

// SlotObstacleFault of `set`, built as `asked`, once it is known to meet `obstacles[met]`.
QString SlotObstacleLimit(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles,
                          int met) {
    const QString& head = obstacles[static_cast<std::size_t>(met)].head;
    const bool gullet = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    double SlotSet::*const placed = gullet ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    auto refusedWith = [&](double SlotSet::*member) {
        return RefusedBy([&, member](double v) {
            SlotSet s = set;
            s.*member = v;
            // Clear of the parts first: the first slot alone refuses most values a search tries.
            // Each refuses for a reason of its own, so that a stretch taken between the two is found.
            return !SlotSetClearOf(saw, s, obstacles) ? 1 : !SlotSetFits(saw, s) ? 2 : 0;
        });
    };
    const double value = set.*placed;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    // Each limit is found only as finely as it is shown.
    if (const NearestAccepted n =
            NearestTakenByRule(value, 0, hi, set.HoleDiameter / 8, refusedWith(placed), ShownValue);
        n.below || n.above)
        return head +
               LessOrMore(gullet ? QStringLiteral("the total length") : QStringLiteral("the bolt circle"), n);
    // Half a turn either way holds every place the set can be turned to, from where it stands.
    const double start = features::StartWithinTurn(set.StartAngle);
    const double pitch = saw.NumTeeth >= 1 ? 360.0 / saw.NumTeeth : 360.0;
    if (const NearestAccepted n = NearestTakenByRule(start, start - 180, start + 180, pitch / 8,
                                                     refusedWith(&SlotSet::StartAngle), ShownValue);
        n.below || n.above)
        return head + LessOrMore(QStringLiteral("the start angle"), n);
    return head + QStringLiteral("no slots of this set fit there");
}

// What a refusal of a slot set for the parts in its way hangs on: the set's pieces and theirs,
// each by its id (PartPieces), the words that name them, and the places the limit is shown to;
// and the saw the set is drawn from, bore and keyways included, as its own rule that the limit
// search asks judges it against them.
struct ObstaclesAsked {
    SlotSetsDrawnFrom from;
    std::vector<std::pair<std::uint64_t, QString>> obstacles;
    friend bool operator==(const ObstaclesAsked&, const ObstaclesAsked&) = default;
};

} // namespace

QString SlotObstacleFault(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles) {
    if (obstacles.empty() || SlotSetBandClearOf(saw, set, obstacles))
        return {};
    const int met = FirstObstacleMet(saw, set, obstacles);
    if (met < 0)
        return {};
    // Naming the limit of a set of thousands of slots measures it many times; the opening, the
    // panel and the sheets ask in turn. (What the set is drawn from is what its pieces are built
    // from.)
    ObstaclesAsked key{SlotSetDrawnFromOf(saw, set), {}};
    for (const HolePart& o : obstacles)
        key.obstacles.emplace_back(o.drawn().id, o.head);
    thread_local RecentAnswers<ObstaclesAsked, QString, 8> recent;
    return recent.get(std::move(key), [&] { return SlotObstacleLimit(saw, set, obstacles, met); });
}

namespace {

// Whether every one of `parts` is built and opens no tooth (pinholes): a set measured against them
// meets them by its pieces alone (PartsMeet), without the teeth it opens listed.
bool OpenNoTeeth(const std::vector<HolePart>& parts) {
    return std::all_of(parts.begin(), parts.end(),
                       [](const HolePart& o) { return o.pieces && o.pieces->opened.Cuts.empty(); });
}

// Slot set `set` of `saw` as SlotSetPiecesNow builds it, without the teeth it opens where `parts`
// open none.
PartPiecesPtr PiecesAgainst(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& parts) {
    return OpenNoTeeth(parts) ? PiecesOfList(SlotSetGround(saw, set)) : SlotSetPiecesNow(saw, set);
}

} // namespace

// Slot 0 of the whole set is built alone (SlotSetGround of {0}), and the parts are measured
// against its band, only where the set's slots are turned copies of slot 0 (`alike`). Then every
// slot is slot 0 turned exactly about the centre, its sides and hole rounded after the turn (each
// point by at most SlotTurnDrift of slot 0's reach, slot 0's own as well: twice that between
// two slots), its stretches of the teeth turned without rounding, and a mouth closed straight
// across runs between the ends of its sides. So no point of the set lies nearer the centre than
// slot 0's band less twice the drift, nor farther than its outer edge and twice the drift, and a
// part farther from that band than BandReach, twice the drift and a millionth of a millionth of
// the reach (for the arithmetic of the bands) lies farther than BandReach from the whole set's
// band. A set of a thousand slots clear of the pinholes by its band is so told without being built.
bool SlotSetBandClearOf(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles) {
    // (A Quiet slot's curl and tail, and more slots than teeth, are not placed as turned copies.)
    if ((set.Style != SimpleSlot && set.Style != OutsideSlot && set.Style != InsideSlot) || set.Number < 1 ||
        set.Number > saw.NumTeeth)
        return false;
    bool alike = false;
    const EntityList first = SlotSetGround(saw, set, {0}, alike);
    if (!alike || EntityCount(first) == 0)
        return false;
    double inner = 0, outer = 0;
    BandOf(first, inner, outer);
    if (!std::isfinite(inner) || !std::isfinite(outer))
        return false;
    const double reach = BandReach() + 2 * SlotTurnDrift(outer) + 1e-12 * (1 + outer);
    return std::all_of(obstacles.begin(), obstacles.end(),
                       [&](const HolePart& o) { return BandsApart(o.band(), {inner, outer}, reach); });
}

int FirstObstacleMet(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles) {
    if (obstacles.empty())
        return -1;
    // The band every slot lies in: the first slot's, widened by what rounding moves a slot (every
    // slot is the first turned about the centre). A part farther from it than the reach is farther
    // from the set built whole.
    const std::shared_ptr<const EntityList> ground = FirstSlotGround(saw, set);
    const EntityList& one = *ground;
    PartBand oneBand;
    BandOf(one, oneBand.inner, oneBand.outer);
    const double drift = SlotTurnDrift(oneBand.outer);
    PartPiecesPtr whole;
    const double reach = BandReach();
    for (std::size_t k = 0; k < obstacles.size(); ++k) {
        const HolePart& o = obstacles[k];
        if (EntityCount(one) > 0 && BandsApart(o.band(), oneBand, reach + drift))
            continue;
        // (Two slots that meet are both built, so the set's pieces are not none, nor farther from
        // the other set's band than the reach; pairs clear of each other leave the whole sets so.)
        // A set already built whole is measured so.
        if (o.slotSet && !whole) {
            const TurnedPairs pairs = SlotSetsMeetByTurns(saw, set, *o.slotSet, o.drawn());
            if (pairs == TurnedPairs::Meet)
                return static_cast<int>(k);
            if (pairs == TurnedPairs::Clear)
                continue;
        }
        if (!whole)
            whole = SlotSetPieces(saw, set);
        if (whole->row.empty())
            return -1;
        if (!BandsApart(o.band(), whole->band(), reach) && PartsMeet(*whole, o.drawn()))
            return static_cast<int>(k);
    }
    return -1;
}

bool SlotSetClearOf(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles) {
    if (obstacles.empty())
        return true;
    // The band every slot lies in: the first slot's, widened by what rounding moves a slot.
    const SlotSet first = FirstSlotOf(set);
    // (The first slot's ground is the one the set's own rules read next at the same value.) The
    // teeth it opens are worked out only where a part that opens teeth too is not met by its
    // pieces: a slot that hangs on no gullet opens hundreds of them.
    std::function<TeethOpened()> openedLater;
    std::shared_ptr<const EntityList> firstGround;
    if (OpenNoTeeth(obstacles)) {
        // A side of some slot that surely crosses a pinhole refuses the set before a slot is
        // measured: the whole set meets the pinhole, and the pinhole lies in the band every slot
        // lies in, so each way below refuses it too. (A search of the start angle built the whole
        // set at every value it tried.) The sides are asked before the teeth the first slot opens
        // are worked out: they are the first two of its pieces, bit for bit, either way.
        // (What the question reads is held by one pointer, which the function keeps in place.)
        struct SidesAsked {
            const SawData& saw;
            const SlotSet& set;
            const std::vector<HolePart>& obstacles;
            bool asked = false;
            bool cross(const EntityList& own) const { return SlotSidesSurelyCross(saw, set, own, obstacles); }
        } sides{saw, set, obstacles};
        firstGround = FirstSlotGround(saw, set, [s = &sides](const EntityList& own) {
            s->asked = true;
            return s->cross(own);
        });
        if (!firstGround || (!sides.asked && sides.cross(*firstGround)))
            return false;
    }
    const PartPiecesPtr one =
        firstGround ? PiecesOfList(*firstGround) : SlotSetPiecesOpenedLater(saw, first, openedLater);
    if (one->row.empty())
        return FirstPartMet(*SlotSetPiecesNow(saw, set), obstacles) < 0;
    // A slot of the set that meets a part is refused without the rest of the set: FirstPartMet of
    // the first slot with the teeth it opens, which meets a part where its pieces do (PartsMeet)
    // or, past the same test of their bands, where both open a tooth in the same place.
    std::optional<TeethOpened> opened;
    const double near = BandReach();
    for (const HolePart& o : obstacles) {
        if (BandsApart(o.band(), one->band(), near))
            continue;
        const PartPieces& theirs = o.drawn();
        if (PartsMeet(*one, theirs))
            return false;
        if (!openedLater || theirs.opened.Cuts.empty() || theirs.row.empty() ||
            BandsApart(one->band(), theirs.band()))
            continue;
        if (!opened)
            opened = openedLater();
        if (!opened->Cuts.empty() && OpeningsMeet(*opened, theirs.opened))
            return false;
    }
    const double drift = SlotTurnDrift(one->outer);
    const double reach = BandReach() + drift;
    // The parts left to the whole set: copied apart only once one is passed over.
    std::vector<HolePart> rest;
    bool all = true;
    for (std::size_t k = 0; k < obstacles.size(); ++k) {
        const HolePart& o = obstacles[k];
        bool passed = BandsApart(o.band(), one->band(), reach);
        if (!passed && o.slotSet)
            switch (SlotSetsMeetByTurns(saw, set, *o.slotSet, o.drawn())) {
            case TurnedPairs::Meet:
                return false;
            case TurnedPairs::Clear:
                passed = true;
                break;
            case TurnedPairs::Unsure:
                break;
            }
        if (passed && all) {
            rest.assign(obstacles.begin(), obstacles.begin() + static_cast<std::ptrdiff_t>(k));
            all = false;
        } else if (!passed && !all) {
            rest.push_back(o);
        }
    }
    const std::vector<HolePart>& asked = all ? obstacles : rest;
    return asked.empty() || FirstPartMet(*PiecesAgainst(saw, set, asked), asked) < 0;
}

namespace {

// A set drawn before the one asked about, as a set's slots are measured against it: its first slot
// (every slot is the first turned about the centre), and its pieces built whole only where the
// pairs of slots cannot tell (or where its first slot has none).
struct EarlierSet {
    int index = -1;
    SlotSet set;
    PartPiecesPtr first;
    mutable PartPiecesPtr whole;

    const PartPieces& built(const SawData& saw) const {
        if (!whole)
            whole = SlotSetPieces(saw, set);
        return *whole;
    }
};

// Slot set `index` of `saw` as a set the later sets are measured against; nothing for a set whose
// pieces are none (SlotSetPieces), as SlotSetPart tells it.
std::optional<EarlierSet> EarlierSetOf(const SawData& saw, int index) {
    EarlierSet e;
    e.index = index;
    e.set = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet first = e.set;
    first.Number = std::min<std::int16_t>(first.Number, 1);
    e.first = SlotSetPiecesNow(saw, first);
    if (e.first->row.empty() && e.built(saw).row.empty())
        return std::nullopt;
    return e;
}

// The first of `earlier` whose slots those of `set` meet, or -1: as FirstPartMet tells it of the
// sets built whole (SlotSetPieces), PartsMeet of each pair in turn. The bands of the first slots
// widened by what rounding moves a slot, then one pair of slots of each tooth distance
// (SlotSetsMeetByTurns), answer most pairs of sets without building either whole: a saw of a
// thousand slots a set is asked this for every saw a rule draws.
int FirstEarlierSetMet(const SawData& saw, const SlotSet& set, const std::vector<EarlierSet>& earlier) {
    const SlotSet firstOf = FirstSlotOf(set);
    const PartPiecesPtr one = SlotSetPiecesNow(saw, firstOf);
    PartPiecesPtr whole;
    const auto built = [&]() -> const PartPieces& {
        if (!whole)
            whole = SlotSetPieces(saw, set);
        return *whole;
    };
    if (one->row.empty() && built().row.empty())
        return -1;
    for (std::size_t k = 0; k < earlier.size(); ++k) {
        const EarlierSet& o = earlier[k];
        if (!one->row.empty() && !o.first->row.empty()) {
            const double drift = SlotTurnDrift(std::max(one->outer, o.first->outer));
            if (BandsApart(o.first->band(), one->band(), BandReach() + 2 * drift))
                continue;
            if (!o.whole) {
                // The earlier set's openings of the teeth are all its pieces are asked for.
                PartPieces opened;
                opened.opened = TeethOpenedBy(saw, o.set);
                // (Where the pairs tell, they tell what the sets built whole would: two sets that
                // meet both build slots, so the earlier one stands in the way as SlotSetPart has it.)
                const TurnedPairs pairs = SlotSetsMeetByTurns(saw, set, o.set, opened);
                if (pairs == TurnedPairs::Clear)
                    continue;
                if (pairs == TurnedPairs::Meet)
                    return static_cast<int>(k);
            }
        }
        if (PartsMeet(built(), o.built(saw)))
            return static_cast<int>(k);
    }
    return -1;
}

// For each slot set the drawing builds in turn, the set before it that it gives way to: the first
// drawn set its slots meet, or -1. Only sets that are drawn for their shape count (every set when
// the teeth are drawn, the Inside sets alone when not), each without a fault of its own
// (SlotSetFault); a set that gives way stands in no later set's way.
std::array<int, kSlotSetCount> SlotSetsGivingWayOf(const SawData& saw) {
    std::array<int, kSlotSetCount> way;
    way.fill(-1);
    const int sets = SlotSetsCounted(saw);
    if (sets < 2)
        return way;
    const bool teeth = TeethDrawn(saw);
    std::vector<EarlierSet> before;
    for (int i = 0; i < sets; ++i) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        if (!DrawnForItsShape(saw, set, teeth))
            continue;
        if (i > 0 && !before.empty()) {
            const int met = FirstEarlierSetMet(saw, set, before);
            if (met >= 0) {
                way[static_cast<std::size_t>(i)] = before[static_cast<std::size_t>(met)].index;
                continue;
            }
        }
        if (i + 1 < sets)
            if (std::optional<EarlierSet> e = EarlierSetOf(saw, i))
                before.push_back(std::move(*e));
    }
    return way;
}

// SlotSetsGivingWayOf, asked of each set by every rule that wants the sets drawn and by every
// count of what the drawing holds: kept by what the slot sets are drawn from, so that a pinhole,
// bore or keyway value asked about does not measure the sets against each other again.
std::array<int, kSlotSetCount> SlotSetsGivingWay(const SawData& saw) {
    if (SlotSetsCounted(saw) < 2)
        return SlotSetsGivingWayOf(saw);
    thread_local RecentAnswers<SlotSetsDrawnFrom, std::array<int, kSlotSetCount>, 4> kept;
    return kept.get(SlotSetsDrawnFromOf(saw), [&] { return SlotSetsGivingWayOf(saw); });
}

QString SlotSetDrawingFaultOf(const SawData& saw, int index) {
    if (QString own = SlotSetFault(saw, index); !own.isEmpty())
        return own;
    const std::array<int, kSlotSetCount> way = SlotSetsGivingWay(saw);
    if (way[static_cast<std::size_t>(index)] < 0)
        return {};
    // Measured against every set before it that is drawn, as it is refused where it is entered.
    const bool teeth = TeethDrawn(saw);
    std::vector<HolePart> before;
    for (int j = 0; j < index; ++j) {
        const SlotSet& earlier = saw.SlotSet[static_cast<std::size_t>(j)];
        if (way[static_cast<std::size_t>(j)] >= 0 || !DrawnForItsShape(saw, earlier, teeth))
            continue;
        if (std::optional<HolePart> o = SlotSetPart(saw, j, SlotsHead()))
            before.push_back(std::move(*o));
    }
    return SlotObstacleFault(saw, saw.SlotSet[static_cast<std::size_t>(index)], before);
}

} // namespace

std::vector<int> DrawnSlotSets(const SawData& saw) {
    std::vector<int> drawn;
    if (isOn(saw.General.VariablePitch) || !isOn(saw.HasSlots))
        return drawn;
    const bool teeth = TeethDrawn(saw);
    const int sets = SlotSetsCounted(saw);
    for (int i = 0; i < sets; ++i)
        if ((teeth || saw.SlotSet[static_cast<std::size_t>(i)].Style == InsideSlot) && SlotSetBuilt(saw, i))
            drawn.push_back(i);
    return drawn;
}

bool SlotSetBuilt(const SawData& saw, int index) {
    if (!SlotSetHasItsValues(saw, index))
        return false;
    // A set no window takes (a saw file's) is not drawn, nor one that runs into a set before it;
    // the main window says why.
    return SlotSetFits(saw, saw.SlotSet[static_cast<std::size_t>(index)]) && !SlotSetGivesWay(saw, index);
}

SlotSetsDrawn SlotSetsToDraw(const SawData& saw) {
    SlotSetsDrawn drawn{};
    for (int i = 0; i < kSlotSetCount; ++i)
        drawn[static_cast<std::size_t>(i)] = SlotSetBuilt(saw, i);
    return drawn;
}

bool SlotSetGivesWay(const SawData& saw, int index) {
    if (index < 1 || index >= SlotSetsCounted(saw))
        return false;
    return SlotSetsGivingWay(saw)[static_cast<std::size_t>(index)] >= 0;
}

QString SlotSetDrawingFault(const SawData& saw, int index) {
    if (index < 0 || index >= kSlotSetCount)
        return {};
    return SlotSetDrawingFaultOf(saw, index);
}

QString SlotsOnSlotsFault(const SawData& drawnFrom, const SawData& saw) {
    const std::array<int, kSlotSetCount> way = SlotSetsGivingWay(saw);
    for (int i = 0; i < kSlotSetCount; ++i) {
        const int j = way[static_cast<std::size_t>(i)];
        if (j < 0)
            continue;
        const auto same = [&](int k) {
            return drawnFrom.SlotSet[static_cast<std::size_t>(k)] == saw.SlotSet[static_cast<std::size_t>(k)];
        };
        if (!(SlotSetsCounted(drawnFrom) == SlotSetsCounted(saw) && same(i) && same(j)))
            return SlotSetDrawingFault(saw, i);
    }
    return {};
}

} // namespace vantrel
