// The bore's entry rule, and the bore judged against the slots the saw draws.
#include "features/rules/BoreEntryRules.h"

#include "document/EntityList.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/room/HoleRoom.h"
#include "features/rules/BorePinholeRules.h"
#include "features/rules/BoresWay.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PartPairs.h"
#include "features/rules/SlotBuild.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// How near the centre the slots of every set in use come, drawn or not; none for a saw without
// slots or of variable pitch, which draws none. The sets drawn are among those in use, so the
// slots drawn come no nearer.
std::optional<double> EverySlotSetInner(const SawData& saw) {
    if (!isOn(saw.HasSlots) || isOn(saw.General.VariablePitch))
        return std::nullopt;
    double inner = std::numeric_limits<double>::infinity();
    for (int i = 0; i < SlotSetsInUse(saw); ++i)
        inner = std::min(inner, FirstSlotInner(saw, i));
    return inner;
}

// Whether a bore of `work` reaches less far than the slots of every set in use come, `inner`
// (EverySlotSetInner): then it is clear of the slots the saw draws, and which those are need not
// be asked.
bool WithinEverySlotSet(const std::optional<double>& inner, const SawData& work) {
    return !inner || BandsApart({0, BoreReach(work)}, {*inner});
}

bool WithinEverySlotSet(const SawData& saw, const SawData& work) {
    return WithinEverySlotSet(EverySlotSetInner(saw), work);
}

// Whether two bores are the same to the bit: a bore entered as the saw holds it.
bool SameBore(const BoreData& a, const BoreData& b) {
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    return a == b && same(a.BoreDiameter, b.BoreDiameter) && same(a.MajorDiameter, b.MajorDiameter) &&
           same(a.MinorDiameter, b.MinorDiameter) && same(a.LobeDiameter, b.LobeDiameter) &&
           same(a.InvoluteFilletRadius, b.InvoluteFilletRadius) && same(a.InvoluteClearance, b.InvoluteClearance) &&
           same(a.InvoluteToothThickness, b.InvoluteToothThickness);
}

} // namespace

QString BoreSlotsFault(const SawData& saw, const BoreData& bore) {
    if (WithinEverySlotSet(saw, WithBore(saw, bore)))
        return {};
    const BoresWay seen(saw, BoresWay::SlotSets);
    if (seen.slotSets.empty())
        return {};
    auto clearWith = [&](const BoreData& b) { return seen.slotsClearOf(WithBore(saw, b)); };
    if (clearWith(bore))
        return {};
    const double gap = MeetingReach(OutlineTolerance());
    double across = 2 * seen.slotsInner;
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0) {
        // Halved from a bore that clears them: one within their innermost edge.
        const double start = std::min(bore.BoreDiameter, std::max(2 * (seen.slotsInner - 2 * gap), 0.0));
        BoreData b = bore;
        b.BoreDiameter = start;
        if (start > 0 && clearWith(b))
            across = LastClear(start, bore.BoreDiameter, [&](double d) {
                BoreData c = bore;
                c.BoreDiameter = d;
                return clearWith(c);
            });
    }
    return QStringLiteral("The bore must lie inside the slots: it must reach less than ") +
           ShownValue(across) + QStringLiteral(" across");
}

QString KeywaySlotsFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    if (index < 0 || index >= kKeywaySetsUsed || !BoreTakesKeyways(saw.Bore) || !KeywaySetComplete(set))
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
    if (WithinEverySlotSet(saw, with(held)))
        return {};
    const BoresWay seen(saw, BoresWay::SlotSets);
    if (seen.slotSets.empty() || seen.slotsClearOf(with(held)))
        return {};
    auto taken = [&](const KeywaySet& k) {
        const SawData s = with(k);
        return KeywayEntryRefusal(s.KeywaySet, static_cast<std::size_t>(index), s.Bore.BoreDiameter)
                   .isEmpty() &&
               BoreDrawn(s) && seen.slotsClearOf(s);
    };
    const double hole = HoleRoom(saw);
    const double room = std::isfinite(hole) ? hole : 2 * (held.Width + held.Depth);
    return QStringLiteral("The keyways must lie clear of the slots: ") +
           KeywayLimitNamed(held, entered, saw.Bore.BoreDiameter, room, taken, false);
}

QString KeywayEntryFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered,
                         KeywayFitOver over) {
    if (index >= 0 && index < kKeywaySetCount && KeywayValueDecidesFit(entered)) {
        std::array<KeywaySet, kKeywaySetCount> sets = saw.KeywaySet;
        sets[static_cast<std::size_t>(index)] = set;
        const QString refusal =
            over == KeywayFitOver::EnteredSet
                ? KeywayEntryRefusal(std::span(&set, 1), 0, saw.Bore.BoreDiameter)
                : KeywayEntryRefusal(sets, static_cast<std::size_t>(index), saw.Bore.BoreDiameter);
        if (!refusal.isEmpty())
            return refusal;
    }
    if (QString fault = KeywaysInTheBladeFault(saw, index, set, entered); !fault.isEmpty())
        return fault;
    if (QString fault = KeywayPinholesFault(saw, index, set, entered); !fault.isEmpty())
        return fault;
    return KeywaySlotsFault(saw, index, set, entered);
}

QString KeywayEntryFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    return KeywayEntryFault(saw, index, set, entered, KeywayFitOver::SawSets);
}

namespace {

// The rules a bore typed in is entered by, the parts round it seen once: 0 where every rule
// takes it, else the rule that refuses it first.
enum BoreRefusal { BoreTaken, BoreOffTheBlade, KeywaysDoNotFit, BoreOnPinholes, BoreOnSlots };

// Which slot sets the saw draws (DrawnSlotSets) measures the whole blade's teeth and the sets
// against each other; it is asked only where the answer hangs on it. A set is drawn only where it
// is in use, has its values and is taken by its own rule on the saw (SlotSetBuilt), so a bore is
// clear of the slots drawn when every such set is taken on the saw with the bore in place: with
// the bore the saw holds, that saw is the saw itself, to the bit, and each is; another bore asks
// each such set's rule, and the list only where one of them refuses it.
struct BoreEntry {
    const SawData& saw;
    BoresWay way;
    std::optional<double> everySlotInner;
    mutable std::optional<BoresWay> drawnSlots;

    explicit BoreEntry(const SawData& s)
        : saw(s), way(s, BoresWay::Pinholes), everySlotInner(EverySlotSetInner(s)) {}

    SawData with(const BoreData& bore) const { return WithBore(saw, bore); }

    const BoresWay& slotWay() const {
        if (!drawnSlots)
            drawnSlots.emplace(saw, BoresWay::SlotSets);
        return *drawnSlots;
    }

    // BoresWay::slotsClearOf over the slot sets the saw draws, that list made only where the sets
    // that may be drawn do not settle it.
    bool slotsClearOf(const SawData& work) const {
        if (WithinEverySlotSet(everySlotInner, work))
            return true;
        if (drawnSlots)
            return drawnSlots->slotsClearOf(work);
        if (saw.HasBore == kOn && SameBore(work.Bore, saw.Bore))
            return true;
        bool mayBeDrawnFit = true;
        for (int i = 0; i < SlotSetsInUse(saw) && mayBeDrawnFit; ++i) {
            const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
            mayBeDrawnFit = !SlotSetHasItsValues(saw, i) || SlotSetFits(work, set) || !SlotSetFits(saw, set);
        }
        return mayBeDrawnFit || slotWay().slotsClearOf(work);
    }

    int refuses(const BoreData& bore) const {
        if (!BoreFault(saw, bore).isEmpty())
            return BoreOffTheBlade;
        if (isOn(saw.HasKeyways) && BoreTakesKeyways(bore) &&
            !KeywaySetsFit(saw.KeywaySet, bore.BoreDiameter))
            return KeywaysDoNotFit;
        const SawData work = with(bore);
        if (!way.pinholesClearOf(work))
            return BoreOnPinholes;
        if (!slotsClearOf(work))
            return BoreOnSlots;
        return BoreTaken;
    }

    // How far across a bore may reach clear of the blade's root, the pinholes and the slots.
    double across() const {
        const double room = HoleRoom(saw);
        const double least = std::isfinite(room) ? 2 * room : std::numeric_limits<double>::infinity();
        return std::min(least, 2 * std::min(way.pinholesInner, slotWay().slotsInner));
    }
};

QString BoreHead(int refusal) {
    switch (refusal) {
    case BoreOffTheBlade:
        return QStringLiteral("The bore must lie inside the blade: ");
    case BoreOnPinholes:
        return QStringLiteral("The bore must lie inside the pinholes: ");
    default:
        return QStringLiteral("The bore must lie inside the slots: ");
    }
}

QString ReachLessThan(double across) {
    return QStringLiteral("it must reach less than ") + ShownValue(across) + QStringLiteral(" across");
}

// A round bore refused, named by the nearest diameter every rule of the entry takes: the widest
// below it where it reaches too far, the narrowest above it where its keyways do not fit round it.
QString RoundBoreRefusal(const BoreEntry& entry, const BoreData& bore, int refusal) {
    const RefusedBy why = [&](double d) {
        BoreData b = bore;
        b.BoreDiameter = d;
        return entry.refuses(b);
    };
    const double d = bore.BoreDiameter;
    if (refusal != KeywaysDoNotFit) {
        if (const std::optional<double> widest = NearestTakenFrom(d, refusal, 0, d / 64, why, ShownValue))
            return BoreHead(refusal) + ReachLessThan(*widest);
        return BoreHead(refusal) + QStringLiteral("no bore fits there");
    }
    // The keyways' own words, where the narrowest bore they fit round is taken by the others.
    const QString keyed = KeyedBoreRefusal(entry.saw, bore);
    const double least = SmallestFittingBore(entry.saw.KeywaySet);
    if (!(least > 0))
        return keyed;
    const double typed = ShownLimit(least, false).remove(QLatin1Char(',')).toDouble();
    const int whyTyped = why(typed);
    if (whyTyped == BoreTaken)
        return keyed;
    const double room = HoleRoom(entry.saw);
    const double hi = std::isfinite(room) ? 2 * room : 2 * std::max(d, typed);
    if (const std::optional<double> narrowest =
            NearestTakenFrom(typed, whyTyped, hi, std::max(d, typed) / 64, why, ShownValue))
        return QString::fromLatin1(kKeywaysDoNotFit) +
               QStringLiteral(" The bore diameter must be at least ") + ShownLimit(*narrowest, false) +
               QLatin1Char('.');
    return QString::fromLatin1(kKeywaysDoNotFit) + QLatin1Char(' ') +
           BoreHead(whyTyped == KeywaysDoNotFit ? BoreOffTheBlade : whyTyped) +
           QStringLiteral("no bore fits there");
}

} // namespace

QString BoreEntryFault(const SawData& saw, const BoreData& bore) {
    // A lobe spline's own refusals name its lobes.
    if (bore.BoreStyle == LobeSpline) {
        if (QString fault = LobeCountFault(bore.NumLobes); !fault.isEmpty())
            return fault;
        if (QString fault = LobeOverlapFault(bore); !fault.isEmpty())
            return fault;
        if (QString fault = LobeArcsFault(bore); !fault.isEmpty())
            return fault;
    }
    const BoreEntry entry(saw);
    const int refusal = entry.refuses(bore);
    if (refusal == BoreTaken)
        return {};
    // The limit named is one every rule of the entry takes.
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0 && std::isfinite(bore.BoreDiameter))
        return RoundBoreRefusal(entry, bore, refusal);
    if (refusal == KeywaysDoNotFit)
        return KeyedBoreRefusal(saw, bore);
    const double across = entry.across();
    // An involute of its size reaches at least as far as with its least major diameter.
    if (const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(bore.InvoluteSize);
        bore.BoreStyle == InvoluteSpline && row) {
        BoreData least = bore;
        least.MajorDiameter = row->major;
        if (!(2 * BoreReach(entry.with(least)) < across))
            return BoreHead(refusal) + QStringLiteral("no bore of this size fits there");
    }
    return BoreHead(refusal) + ReachLessThan(across);
}

} // namespace vantrel
