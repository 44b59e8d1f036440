// The rules a slot set is entered by: clear of the pinholes the saw draws and of the other slot
// sets it draws, each refusal naming the limit that clears them.
#include "features/rules/SlotSetEntry.h"

#include "features/base/FeatureMath.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/rules/EntryLimits.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PartPairs.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// The pinhole sets `saw` draws, as holes a slot set must stand clear of; none on a saw without
// pinholes or teeth to hang slots from.
std::vector<HolePart> PinholesBeforeSlots(const SawData& saw) {
    std::vector<HolePart> found;
    if (!isOn(saw.HasPinholes) || saw.NumTeeth < 1)
        return found;
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    for (const int j : DrawnPinholeSets(drawn)) {
        HolePart o =
            PinholeSetPart(drawn[static_cast<std::size_t>(j)],
                           QStringLiteral("Slots must not overlap the pinholes of set %1: ").arg(j + 1));
        found.push_back(std::move(o));
    }
    return found;
}

} // namespace

QString SlotPinholesFault(const SawData& saw, const SlotSet& set) {
    return SlotObstacleFault(saw, set, PinholesBeforeSlots(saw));
}

namespace {

// The saw a set of slot set `index` is judged on, with its slots on, and the parts the set must
// stand clear of: the pinholes it draws and its other slot sets as they are drawn, without the
// set itself. A part that gives way to the set as it was (pinholes a file brought under it) is
// still in the way of the set entered: the answer hangs on what is entered, not on what the set
// held before.
struct SlotEntry {
    SawData judged;
    std::vector<HolePart> obstacles;

    SlotEntry(const SawData& saw, int index) : judged(saw) {
        judged.HasSlots = kOn;
        if (index >= 0 && index < kSlotSetCount)
            judged.SlotSet[static_cast<std::size_t>(index)].Number = 0;
        obstacles = PinholesBeforeSlots(judged);
        for (const int j : DrawnSlotSets(judged))
            if (j != index)
                if (std::optional<HolePart> o = SlotSetPart(judged, j, SlotsHead()))
                    obstacles.push_back(std::move(*o));
    }

    // Whether SlotSetEntryFault takes `set`, found without naming a limit: 0 where it does, else
    // 1 for the parts in its way, 2 for the set's own rule.
    int refuses(const SlotSet& set) const {
        return !SlotSetClearOf(judged, set, obstacles) ? 1 : !SlotSetFits(judged, set) ? 2 : 0;
    }
};

// SlotSetEntryFault of `set` on the saw `entry` was made from, whose own rule tells `own`
// (SlotSetFault).
QString EntryFault(const SlotEntry& entry, const SlotSet& set, const QString& own) {
    if (!own.isEmpty())
        return OwnLimitTakenByAll(own, entry.judged, set, entry.obstacles);
    return SlotObstacleFault(entry.judged, set, entry.obstacles);
}

// SlotSetEntryFault of `set` on the saw `entry` was made from.
QString EntryFault(const SawData& saw, const SlotEntry& entry, const SlotSet& set) {
    return EntryFault(entry, set, SlotSetFault(saw, set));
}

} // namespace

QString SlotSetEntryFault(const SawData& saw, int index, const SlotSet& set) {
    // The set is entered into a saw that will have slots: the other sets count as they are drawn.
    return EntryFault(saw, SlotEntry(saw, index), set);
}

bool SlotSetEntryTakes(const SawData& saw, int index, const SlotSet& set) {
    return SlotSetFits(saw, set) && SlotEntry(saw, index).refuses(set) == 0;
}

SlotValueRefusal SlotSetValueFault(const SawData& saw, int index, const SlotSet& set, SlotValue asked) {
    // The entry's parts are found once, for the rule and for the search of a limit.
    const SlotEntry entry(saw, index);
    const bool gullet = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    const bool placing = asked == (gullet ? SlotValue::TotalLength : SlotValue::BoltCircle);
    // The rule's words, found where they are shown: a refusal by the parts in the way names a
    // limit of the value the set is placed by, which no other value asked shows (and finding it
    // measures the set against them at every value its search tries).
    // Of another value only the head of the set's own refusal is shown: the limit of the value it
    // is placed by, which would be searched for, is not.
    std::optional<QString> ownTold;
    const auto own = [&]() -> const QString& {
        if (!ownTold)
            ownTold = SlotSetFault(saw, set);
        return *ownTold;
    };
    const QString ownHead = placing ? QString() : SlotSetFaultHead(saw, set);
    const bool ownRefuses = placing ? !own().isEmpty() : !ownHead.isEmpty();
    std::optional<QString> told;
    const auto fault = [&]() -> const QString& {
        if (!told)
            told = EntryFault(entry, set, own());
        return *told;
    };
    // The part the set meets first, found once.
    std::optional<int> metFirst;
    const auto met = [&] {
        if (!metFirst)
            metFirst = FirstObstacleMet(entry.judged, set, entry.obstacles);
        return *metFirst;
    };
    // (A refusal of its own EntryFault keeps; without one, the set is refused where it meets a
    // part, as SlotObstacleFault tells it.)
    if (placing ? fault().isEmpty() : ownRefuses ? false : met() < 0)
        return {};
    const double hole = set.HoleDiameter > 0 ? set.HoleDiameter : 0.25;
    const double diameter = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 0;
    // Where each value is looked for: the ranges the prompts take, a length or bolt circle on the
    // blade, half a turn either way of the start angle (every place the set can be turned to).
    double SlotSet::*member = nullptr;
    double lo = 0, hi = 0, step = 0;
    QString what;
    switch (asked) {
    case SlotValue::TotalLength:
    case SlotValue::BoltCircle:
        member = asked == SlotValue::TotalLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
        hi = diameter > 0 ? diameter : 2 * set.*member;
        step = hole / 8;
        what = asked == SlotValue::TotalLength ? QStringLiteral("the total length")
                                               : QStringLiteral("the bolt circle");
        break;
    case SlotValue::HookAngle:
        member = &SlotSet::HookAngle;
        lo = -kSlotHookLimit - 1e-9;
        hi = kSlotHookLimit + 1e-9;
        step = 1;
        what = QStringLiteral("the hook angle");
        break;
    case SlotValue::Width:
        member = &SlotSet::Width;
        hi = hole + 1e-9;
        step = hole / 16;
        what = QStringLiteral("the width");
        break;
    case SlotValue::StartAngle: {
        member = &SlotSet::StartAngle;
        const double pitch = saw.NumTeeth >= 1 ? 360.0 / saw.NumTeeth : 360.0;
        lo = features::StartWithinTurn(set.StartAngle) - 180;
        hi = features::StartWithinTurn(set.StartAngle) + 180;
        step = pitch / 8;
        what = QStringLiteral("the start angle");
        break;
    }
    }
    // The rule's head: the words before the limit it names.
    const auto head = [&] {
        if (!SlotSetFits(entry.judged, set)) {
            // EntryFault keeps the head of the set's own refusal (PlacedLimitTakenBy).
            if (!placing && ownRefuses)
                return ownHead;
            const qsizetype colon = fault().indexOf(QStringLiteral(": "));
            return colon >= 0 ? fault().left(colon + 2) : fault() + QStringLiteral(": ");
        }
        return met() >= 0 ? entry.obstacles[static_cast<std::size_t>(met())].head : QString();
    };
    // Where no value of the one asked clears the set, the rule's head and that none fits: no
    // limit of a value asked at another prompt.
    const auto noneFits = [&]() -> SlotValueRefusal {
        return {head() + QStringLiteral("no slots of this set fit there"), false};
    };
    // A start angle is looked for from where the set stands: its whole turns taken off.
    const double value =
        asked == SlotValue::StartAngle ? features::StartWithinTurn(set.*member) : set.*member;
    if (!std::isfinite(value) || !(step > 0))
        return noneFits();
    // The rule names the value the set is placed by itself, where that value clears the set: a
    // limit of it named is one every rule of the entry takes. Else the limits are found as finely
    // as they are shown.
    if (placing && fault().contains(QStringLiteral(": ") + what + QStringLiteral(" must be ")))
        return {fault(), true};
    // A refusal by the parts in the way (no fault of the set's own) was found by SlotObstacleFault,
    // whose first search is the one below to the value: the same range, steps and rule at each
    // value (the entry's, on the same saw and parts) from the same value. It named no limit of the
    // value the set is placed by, so this search finds none either, and is not asked again.
    if (placing && own().isEmpty() && set.HoleDiameter > 0)
        return noneFits();
    // A value the search takes is one the set's own rule takes (SlotSetFits, asked last at each
    // value). Outside slots that meet a round bore about the centre at every start angle are
    // refused by that rule at every start angle the search could try, and so none is found: the
    // search is not made.
    if (asked == SlotValue::StartAngle && OutsideSlotsMeetBoreAtEveryStart(entry.judged, set))
        return noneFits();
    const NearestAccepted n = NearestTakenByRule(
        value, lo, hi, step,
        [&](double v) {
            SlotSet s = set;
            s.*member = v;
            return entry.refuses(s);
        },
        ShownValue);
    if (!n.below && !n.above)
        return noneFits();
    if (placing)
        return {fault(), true};
    // Else its head, and the limits of the value asked.
    return {head() + LessOrMore(what, n), true};
}

SetCountAnswer TypedSlotCount(double value, const SawData& saw, int index) {
    // Held to 12 (and to the teeth) first, whatever the set holds now, a file's count of more
    // than that typed again included; then the count held is judged.
    const SetCountAnswer answer = TypedSlotCount(value, saw);
    if (index < 0 || index >= kSlotSetCount || answer.refused || answer.count == 0)
        return answer;
    const SlotSet& was = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString fault = SlotSetEntryFault(saw, index, entered);
    if (fault.isEmpty() || fault == answer.told)
        return answer;
    return {was.Number, fault, true, answer.told};
}

QString SlotsOnPinholesFault(const SawData& drawnFrom, const SawData& saw) {
    for (const int i : DrawnSlotSets(saw))
        if (QString fault = SlotPinholesFault(drawnFrom, saw.SlotSet[static_cast<std::size_t>(i)]);
            !fault.isEmpty())
            return fault;
    return {};
}

QString SlotsSentFault(const SawData& drawnFrom, const SawData& saw) {
    if (QString fault = SlotsOnPinholesFault(drawnFrom, saw); !fault.isEmpty())
        return fault;
    return SlotsOnSlotsFault(drawnFrom, saw);
}

} // namespace vantrel
