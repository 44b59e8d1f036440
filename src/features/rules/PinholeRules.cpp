// The rules of the pinholes: each set inside the blade, outside the bore and its keyways as
// drawn, its pinholes apart, and clear of the other sets and of the slots the saw draws.
#include "features/rules/PinholeRules.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/room/HoleRoom.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PartPairs.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Trig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// One unit of the last decimal the boxes show.
double ShownUnit() {
    return std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 0, 10));
}

// The narrowest pinhole a diameter limit may name: one the outline can cut (a radius well above
// its tolerance) and the boxes can show (one unit of the last decimal shown).
double LeastShownDiameter() {
    return std::max(4 * OutlineTolerance(), ShownUnit());
}

// What a pinhole set is measured against on a saw, seen once: the room inside the blade, and
// the bore as drawn (the kept part, BorePieces) with how far it reaches from the centre (nothing
// farther out can meet it) and, for a bore drawn round the centre (every style but an imported
// outline), how far out it is solid all round (every pinhole nearer the centre lies in its slug).
// Only the pinholes between the two are measured against the bore. Without a bore drawn, a
// pinhole over the centre is refused.
struct BoreSeen {
    double room = 0;
    PartPiecesPtr bore;
    double reach = 0;
    double solid = 0;
    explicit BoreSeen(const SawData& saw) : room(HoleRoom(saw)), bore(BorePieces(saw)), reach(BoreRoom(saw)) {
        if (saw.Bore.BoreStyle != ImportBore && std::isfinite(bore->nearest))
            solid = bore->nearest;
    }

    bool met(const PinholeSet& set) const {
        const double inner = set.BoltCircle / 2 - set.Diameter / 2;
        if (bore->row.empty())
            return !(inner > reach);
        if (BandsApart({0, reach}, {inner}))
            return false;
        if (set.BoltCircle / 2 + set.Diameter / 2 < solid - OutlineTolerance())
            return true;
        return bore->row.meets(PiecesOfList(PinholeSetOutline(set))->row);
    }
};

// A refusal of a set by its own rule: its words, the value whose limit they name, and the set
// with that limit as the boxes show it typed in, one shown unit on the side taken.
struct OwnRefusal {
    QString text;
    PinholeValue moved = PinholeValue::Any;
    PinholeSet applied;
};

// A limit as the boxes show it, one shown unit towards the side taken: below it, or above it.
double TypedAt(double limit, bool below) {
    const double shown = ShownValue(limit).remove(QLatin1Char(',')).toDouble();
    return below ? shown - ShownUnit() : shown + ShownUnit();
}

// The set with `member` set to `v`.
PinholeSet With(const PinholeSet& set, double PinholeSet::*member, double v) {
    PinholeSet s = set;
    s.*member = v;
    return s;
}

// The bore's refusal, naming the least bolt circle minus pinhole diameter that clears the bore
// along the value entered: for a diameter the widest pinholes that clear on this bolt circle,
// else (or when no diameter does: a centre inside the bore) the least bolt circle that clears.
OwnRefusal OutsideTheBore(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore) {
    auto clearAt = [&](double bolt, double diameter) {
        PinholeSet s = set;
        s.BoltCircle = bolt;
        s.Diameter = diameter;
        return !bore.met(s);
    };
    double across = 2 * bore.reach;
    bool byDiameter = false;
    const double tiny = LeastShownDiameter();
    if (entered == PinholeValue::Diameter && tiny < set.Diameter && clearAt(set.BoltCircle, tiny)) {
        const double widest =
            LastClear(tiny, set.Diameter, [&](double d) { return clearAt(set.BoltCircle, d); });
        across = set.BoltCircle - widest;
        byDiameter = true;
    } else {
        double hi = 2 * (bore.reach + set.Diameter / 2) + 4 * OutlineTolerance();
        for (int i = 0; i < 8 && !clearAt(hi, set.Diameter); ++i)
            hi *= 2;
        if (clearAt(hi, set.Diameter)) {
            // The least clear bolt circle: halved from the clear side towards the refused one.
            const double least =
                LastClear(hi, set.BoltCircle, [&](double b) { return clearAt(b, set.Diameter); });
            across = least - set.Diameter;
        }
    }
    const double typed = TypedAt(across, false);
    return {QStringLiteral("Pinholes must lie outside the bore: the bolt circle minus the pinhole diameter "
                           "must be more than ") +
                ShownValue(across),
            byDiameter ? PinholeValue::Diameter : PinholeValue::BoltCircle,
            byDiameter ? With(set, &PinholeSet::Diameter, set.BoltCircle - typed)
                       : With(set, &PinholeSet::BoltCircle, typed + set.Diameter)};
}

// Whether the pinholes of a set stand apart by more than the outline's tolerance (a set of one
// pinhole, or an incomplete one, always does).
bool PinholesApart(const PinholeSet& set) {
    if (set.Number < 2 || !(set.Diameter > 0) || !(set.BoltCircle > 0))
        return true;
    return set.Diameter + OutlineTolerance() < set.BoltCircle * std::sin(kPi / set.Number);
}

// Why the pinholes of a set with more than one pinhole run into each other, naming the limit of
// the value entered, with that limit typed in; no text when they stand apart by more than the
// outline's tolerance.
OwnRefusal PinholeOverlap(const PinholeSet& set, PinholeValue entered) {
    if (PinholesApart(set))
        return {};
    const double gap = OutlineTolerance();
    const double half = kPi / set.Number;
    const QString head = QStringLiteral("Pinholes of one set must not overlap: ");
    switch (entered) {
    case PinholeValue::BoltCircle: {
        const double least = (set.Diameter + gap) / std::sin(half);
        return {head + QStringLiteral("the bolt circle must be more than ") + ShownValue(least), entered,
                With(set, &PinholeSet::BoltCircle, TypedAt(least, false))};
    }
    case PinholeValue::Number: {
        const double ratio = (set.Diameter + gap) / set.BoltCircle;
        const int fit = ratio < 1 ? static_cast<int>(std::ceil(kPi / std::asin(ratio))) - 1 : 1;
        return {head + QStringLiteral("only up to %1 pinholes of this diameter fit").arg(std::max(fit, 1)),
                entered, set};
    }
    default: {
        // The distance between the centres of two neighbouring pinholes, less the tolerance.
        const double widest = set.BoltCircle * std::sin(half) - gap;
        return {head + QStringLiteral("the pinhole diameter must be less than ") + ShownValue(widest),
                PinholeValue::Diameter, With(set, &PinholeSet::Diameter, TypedAt(widest, true))};
    }
    }
}

// Which part of its own rule a set breaks, first first: the blade, the bore (whose slug takes
// pinholes inside it along), or its pinholes' room apart. A search asks this alone: the limit a
// refusal names is a search of its own.
enum class OwnBreach { None, Blade, Bore, Overlap };

OwnBreach OwnBreachOf(const PinholeSet& set, const BoreSeen& bore) {
    if (!PinholeSetComplete(set))
        return OwnBreach::None;
    if (!(set.BoltCircle / 2 + set.Diameter / 2 < bore.room))
        return OwnBreach::Blade;
    if (bore.met(set))
        return OwnBreach::Bore;
    return PinholesApart(set) ? OwnBreach::None : OwnBreach::Overlap;
}

// The refusal of a set by its own rule, the blade and the bore seen once; no text when it is
// taken.
OwnRefusal OwnFault(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore) {
    switch (OwnBreachOf(set, bore)) {
    case OwnBreach::Blade: {
        const bool byDiameter = entered == PinholeValue::Diameter;
        const double typed = TypedAt(2 * bore.room, true);
        return {
            QStringLiteral("Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter "
                           "must be less than ") +
                ShownAcross(bore.room),
            byDiameter ? PinholeValue::Diameter : PinholeValue::BoltCircle,
            byDiameter ? With(set, &PinholeSet::Diameter, typed - set.BoltCircle)
                       : With(set, &PinholeSet::BoltCircle, typed - set.Diameter)};
    }
    case OwnBreach::Bore:
        return OutsideTheBore(set, entered, bore);
    case OwnBreach::Overlap:
        return PinholeOverlap(set, entered);
    default:
        return {};
    }
}

// The slot sets the saw draws as parts. Every slot of a set is its first turned about the
// centre, so the first alone gives the set's band; which sets are drawn (DrawnSlotSets, which
// measures the teeth and the sets against each other) is asked only once a pinhole reaches into
// a set's band, and a set that is not drawn meets nothing. `saw` must outlive the parts.
std::vector<HolePart> DrawnSlotParts(const SawData& saw) {
    std::vector<HolePart> found;
    if (isOn(saw.General.VariablePitch) || !isOn(saw.HasSlots))
        return found;
    auto sets = std::make_shared<std::optional<std::vector<int>>>();
    for (int i = 0; i < SlotSetsInUse(saw); ++i) {
        auto drawn = [&saw, sets, i] {
            if (!*sets)
                *sets = DrawnSlotSets(saw);
            return std::find((*sets)->begin(), (*sets)->end(), i) != (*sets)->end();
        };
        if (std::optional<HolePart> o = SlotSetPartByBand(
                saw, i, QStringLiteral("Pinholes must not overlap the slots of set %1: "), drawn))
            found.push_back(std::move(*o));
    }
    return found;
}

HolePart PinholesPart(const PinholeSet& set, int index) {
    return PinholeSetPart(
        set, QStringLiteral("Pinholes must not overlap the pinholes of set %1: ").arg(index + 1));
}

// Whether a rule takes a pinhole set: 0 where it does, else a number for what refuses it.
using SetTaken = std::function<int(const PinholeSet&)>;

// The widest pinholes on the set's bolt circle that `accepted` takes, told as a limit; none when
// not even the narrowest a limit may name is taken.
std::optional<QString> DiameterLimit(const PinholeSet& set, const SetTaken& accepted) {
    const auto withDiameter = [&](double d) { return accepted(With(set, &PinholeSet::Diameter, d)) == 0; };
    const double tiny = LeastShownDiameter();
    if (!(tiny < set.Diameter && withDiameter(tiny)))
        return std::nullopt;
    return QStringLiteral("the pinhole diameter must be less than ") +
           ShownValue(LastClear(tiny, set.Diameter, withDiameter));
}

// The nearest bolt circles either side that `accepted` takes, within the blade's `room`, told as
// a limit; none when neither side has one.
std::optional<QString> BoltCircleLimit(const PinholeSet& set, double room, const SetTaken& accepted) {
    const double hi = std::isfinite(room) ? 2 * room : 4 * (set.BoltCircle + set.Diameter);
    const NearestAccepted bolt = NearestTakenByRule(set.BoltCircle, 0, hi, set.Diameter / 8, [&](double b) {
        return accepted(With(set, &PinholeSet::BoltCircle, b));
    });
    if (!bolt.below && !bolt.above)
        return std::nullopt;
    return LessOrMore(QStringLiteral("the bolt circle"), bolt);
}

// The limit that clears a pinhole set refused for an obstacle, along the value entered: the
// widest pinholes that are taken, else the nearest bolt circles that are (a bolt circle entered:
// the bolt circles first).
QString PinholeLimit(const PinholeSet& set, PinholeValue entered, double room, const SetTaken& accepted) {
    const bool byBolt = entered == PinholeValue::BoltCircle;
    if (!byBolt)
        if (std::optional<QString> d = DiameterLimit(set, accepted))
            return *d;
    if (std::optional<QString> b = BoltCircleLimit(set, room, accepted))
        return *b;
    if (byBolt)
        if (std::optional<QString> d = DiameterLimit(set, accepted))
            return *d;
    return QStringLiteral("no pinholes of this set fit there");
}

// Whether a set is taken by its own rule and clears every one of `obstacles`: 0 where it is, else
// 1 + the index of the first obstacle it meets, or past those the part of its own rule it breaks.
// The obstacles first: most are passed by their bands alone, the bore's outline is not.
int RefusedByAll(const PinholeSet& set, const BoreSeen& bore, const std::vector<HolePart>& obstacles) {
    const auto met = std::find_if(obstacles.begin(), obstacles.end(),
                                  [&](const HolePart& o) { return PinholesMeet(set, o); });
    if (met != obstacles.end())
        return 1 + static_cast<int>(met - obstacles.begin());
    const OwnBreach own = OwnBreachOf(set, bore);
    return own == OwnBreach::None ? 0 : 1 + static_cast<int>(obstacles.size()) + static_cast<int>(own);
}

bool TakenByAll(const PinholeSet& set, const BoreSeen& bore, const std::vector<HolePart>& obstacles) {
    return RefusedByAll(set, bore, obstacles) == 0;
}

// A set's fault against obstacles, after its own fault: the first obstacle met, with the limit
// that clears every one of them (and keeps the set's own rule).
QString ObstacleFault(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore,
                      const std::vector<HolePart>& obstacles) {
    const auto met = std::find_if(obstacles.begin(), obstacles.end(),
                                  [&](const HolePart& o) { return PinholesMeet(set, o); });
    if (met == obstacles.end())
        return {};
    return met->head + PinholeLimit(set, entered, bore.room,
                                    [&](const PinholeSet& s) { return RefusedByAll(s, bore, obstacles); });
}

// The refusal of a set by its own rule, told so that the limit it names is one every rule of the
// entry takes: as it is where the set with that limit typed in is taken by its own rule and clears
// `obstacles`, else the same words with the nearest values of the value moved that are, or "no
// pinholes of this set fit there" where none is. A count is held by its own rule alone.
QString OwnLimitTakenByAll(const OwnRefusal& own, const PinholeSet& set, const BoreSeen& bore,
                           const std::vector<HolePart>& obstacles) {
    const PinholeSet& applied = own.applied;
    if (own.moved == PinholeValue::Number ||
        (PinholeSetComplete(applied) && TakenByAll(applied, bore, obstacles)))
        return own.text;
    const QString head = own.text.left(own.text.indexOf(QStringLiteral(": ")) + 2);
    const auto takenByAll = [&](const PinholeSet& s) { return RefusedByAll(s, bore, obstacles); };
    const std::optional<QString> limit = own.moved == PinholeValue::Diameter
                                             ? DiameterLimit(set, takenByAll)
                                             : BoltCircleLimit(set, bore.room, takenByAll);
    return head + limit.value_or(QStringLiteral("no pinholes of this set fit there"));
}

// Why each pinhole set in use is not drawn, in one pass: each set in turn against its own rule,
// the slots drawn and the sets before it that are drawn.
std::array<QString, kPinholeSetCount> DrawingFaults(const SawData& saw) {
    std::array<QString, kPinholeSetCount> faults;
    const std::vector<int> inUse = DrawnPinholeSets(saw.PinholeSet);
    if (inUse.empty())
        return faults;
    const BoreSeen bore(saw);
    std::vector<HolePart> before = DrawnSlotParts(saw);
    if (std::optional<HolePart> teeth = VariablePitchTeethPart(saw, PinholesOnTeethHead()))
        before.push_back(std::move(*teeth));
    for (const int j : inUse) {
        const PinholeSet& set = saw.PinholeSet[static_cast<std::size_t>(j)];
        QString& fault = faults[static_cast<std::size_t>(j)];
        if (const OwnRefusal own = OwnFault(set, PinholeValue::Any, bore); !own.text.isEmpty())
            fault = OwnLimitTakenByAll(own, set, bore, before);
        else
            fault = ObstacleFault(set, PinholeValue::Any, bore, before);
        if (fault.isEmpty())
            before.push_back(PinholesPart(set, j));
    }
    return faults;
}

} // namespace

QString PinholeSetFault(const SawData& saw, const PinholeSet& set, PinholeValue entered) {
    if (!PinholeSetComplete(set))
        return {};
    return OwnFault(set, entered, BoreSeen(saw)).text;
}

QString PinholeSetFault(const SawData& saw, int index, const PinholeSet& set, PinholeValue entered) {
    if (!PinholeSetComplete(set))
        return {};
    const BoreSeen bore(saw);
    std::vector<HolePart> obstacles;
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    for (const int j : DrawnPinholeSets(drawn))
        if (j != index)
            obstacles.push_back(PinholesPart(drawn[static_cast<std::size_t>(j)], j));
    for (HolePart& o : DrawnSlotParts(saw))
        obstacles.push_back(std::move(o));
    if (std::optional<HolePart> teeth = VariablePitchTeethPart(saw, PinholesOnTeethHead()))
        obstacles.push_back(std::move(*teeth));
    if (const OwnRefusal own = OwnFault(set, entered, bore); !own.text.isEmpty())
        return OwnLimitTakenByAll(own, set, bore, obstacles);
    return ObstacleFault(set, entered, bore, obstacles);
}

SetCountAnswer TypedPinholeCount(double value, const PinholeSet& set) {
    SetCountAnswer answer = TypedPinholeCount(value);
    if (answer.refused)
        return answer;
    PinholeSet entered = set;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString overlap = PinholeOverlap(entered, PinholeValue::Number).text;
    if (overlap.isEmpty())
        return answer;
    // The words name the most that fit; the count is held to it.
    for (int n = answer.count - 1; n >= 1; --n) {
        entered.Number = static_cast<std::int16_t>(n);
        if (PinholeOverlap(entered, PinholeValue::Number).text.isEmpty())
            return {n, overlap};
    }
    return {1, overlap};
}

SetCountAnswer TypedPinholeCount(double value, const SawData& saw, int index) {
    if (index < 0 || index >= kPinholeSetsUsed)
        return TypedPinholeCount(value);
    const PinholeSet& was = saw.PinholeSet[static_cast<std::size_t>(index)];
    const SetCountAnswer answer = TypedPinholeCount(value, was);
    if (answer.refused || answer.count == 0)
        return answer;
    PinholeSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString fault = PinholeSetFault(saw, index, entered, PinholeValue::Number);
    if (fault.isEmpty() || fault == answer.told)
        return answer;
    return {was.Number, fault, true};
}

QString PinholeSetDrawingFault(const SawData& saw, int index) {
    if (index < 0 || index >= kPinholeSetCount)
        return {};
    return DrawingFaults(saw)[static_cast<std::size_t>(index)];
}

std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw) {
    std::array<PinholeSet, kPinholeSetCount> sets = saw.PinholeSet;
    const std::array<QString, kPinholeSetCount> faults = DrawingFaults(saw);
    const std::vector<int> inUse = DrawnPinholeSets(saw.PinholeSet);
    for (int i = 0; i < kPinholeSetCount; ++i) {
        // A set beyond those in use is not drawn either way; it is judged on its own.
        const bool used = std::find(inUse.begin(), inUse.end(), i) != inUse.end();
        PinholeSet& set = sets[static_cast<std::size_t>(i)];
        if (!(used ? faults[static_cast<std::size_t>(i)] : PinholeSetFault(saw, set)).isEmpty())
            set.Diameter = 0;
    }
    return sets;
}

} // namespace vantrel
