// The rules that keep the slot sets clear of each other: which set gives way to which, why a set
// is not drawn, and the limit that clears a set of the holes in its way.
#include "features/SlotSetRules.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/HoleParts.h"
#include "features/LimitSearch.h"
#include "features/RecentAnswers.h"
#include "features/SlotRules.h"
#include "features/TeethDrawn.h"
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

} // namespace

const QString& SlotsHead() {
    static const QString head = QStringLiteral("Slots must not overlap the slots of set %1: ");
    return head;
}

QString SlotObstacleFault(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles) {
    if (obstacles.empty())
        return {};
    const int met = FirstPartMet(saw, set, SlotSetGround(saw, set), obstacles);
    if (met < 0)
        return {};
    const QString& head = obstacles[static_cast<std::size_t>(met)].head;
    const bool gullet = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    double SlotSet::*const placed = gullet ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    auto acceptedWith = [&](double SlotSet::*member) {
        return [&, member](double v) {
            SlotSet s = set;
            s.*member = v;
            // The first slot alone is measured first: most values a search tries are refused by it.
            SlotSet first = s;
            first.Number = std::min<std::int16_t>(s.Number, 1);
            return FirstPartMet(saw, first, SlotSetGround(saw, first), obstacles) < 0 &&
                   SlotSetFits(saw, s) && FirstPartMet(saw, s, SlotSetGround(saw, s), obstacles) < 0;
        };
    };
    const double value = set.*placed;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    if (const NearestAccepted n = NearestTaken(value, 0, hi, set.HoleDiameter / 8, acceptedWith(placed));
        n.below || n.above)
        return head +
               LessOrMore(gullet ? QStringLiteral("the total length") : QStringLiteral("the bolt circle"), n);
    // Half a turn either way holds every place the set can be turned to.
    const double start = set.StartAngle;
    const double pitch = saw.NumTeeth >= 1 ? 360.0 / saw.NumTeeth : 360.0;
    if (const NearestAccepted n =
            NearestTaken(start, start - 180, start + 180, pitch / 8, acceptedWith(&SlotSet::StartAngle));
        n.below || n.above)
        return head + LessOrMore(QStringLiteral("the start angle"), n);
    return head + QStringLiteral("no slots of this set fit there");
}

namespace {

// What the slot rules' answers about a saw hang on: the saw and the settings its outlines and
// words follow; `index` is the set asked about (-1 for all of them). A saw whose bore is imported
// hangs on the outline read from its file as well, and is not remembered.
struct SlotRulesAsked {
    SawData saw;
    int index = 0;
    std::int16_t decimalPlaces = 0, displayPlaces = 0, loopType = 0;
    std::int32_t memorySize = 0;
    bool loops = false;
    double loopSize = 0;
    friend bool operator==(const SlotRulesAsked&, const SlotRulesAsked&) = default;
};

SlotRulesAsked AskedOf(const SawData& saw, int index) {
    const AppSettings& cfg = Settings();
    return {saw,          index,          cfg.DecimalPlaces, cfg.DisplayPlaces,
            cfg.LoopType, cfg.MemorySize, cfg.Loops,         cfg.LoopSize};
}

bool Remembered(const SawData& saw) {
    return saw.Bore.BoreStyle != ImportBore;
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
    std::vector<HolePart> before;
    std::vector<int> beforeIndex;
    for (int i = 0; i < sets; ++i) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        if ((!teeth && set.Style != InsideSlot) || !SlotSetFits(saw, set))
            continue;
        if (i > 0 && !before.empty()) {
            const int met = FirstPartMet(saw, set, SlotSetGround(saw, set), before);
            if (met >= 0) {
                way[static_cast<std::size_t>(i)] = beforeIndex[static_cast<std::size_t>(met)];
                continue;
            }
        }
        if (i + 1 < sets)
            if (std::optional<HolePart> o = SlotSetPart(saw, i, SlotsHead())) {
                before.push_back(std::move(*o));
                beforeIndex.push_back(i);
            }
    }
    return way;
}

// SlotSetsGivingWayOf, remembered for the last few saws asked about: every count of what the
// drawing holds asks it of each set, and a set of thousands of slots is measured in milliseconds.
std::array<int, kSlotSetCount> SlotSetsGivingWay(const SawData& saw) {
    if (SlotSetsCounted(saw) < 2) {
        std::array<int, kSlotSetCount> none;
        none.fill(-1);
        return none;
    }
    if (!Remembered(saw))
        return SlotSetsGivingWayOf(saw);
    thread_local RecentAnswers<SlotRulesAsked, std::array<int, kSlotSetCount>> recent;
    return recent.get(AskedOf(saw, -1), [&] { return SlotSetsGivingWayOf(saw); });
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
        if (way[static_cast<std::size_t>(j)] >= 0 || (!teeth && earlier.Style != InsideSlot) ||
            !SlotSetFits(saw, earlier))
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
        if ((teeth || saw.SlotSet[static_cast<std::size_t>(i)].Style == InsideSlot) &&
            SlotSetFits(saw, saw.SlotSet[static_cast<std::size_t>(i)]) && !SlotSetGivesWay(saw, i))
            drawn.push_back(i);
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
    // The opening, the panel and the sheets ask in turn, and naming the limit of a set of
    // thousands of slots measures it hundreds of times.
    if (!Remembered(saw))
        return SlotSetDrawingFaultOf(saw, index);
    thread_local RecentAnswers<SlotRulesAsked, QString> recent;
    return recent.get(AskedOf(saw, index), [&] { return SlotSetDrawingFaultOf(saw, index); });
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
