// The bore's entry rule, and the bore judged against the slots the saw draws.
#include "features/rules/BoreEntryRules.h"

#include "document/EntityList.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/bore/Keyways.h"
#include "features/room/HoleRoom.h"
#include "features/rules/BorePinholeRules.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {

namespace {

// How near the centre the slots the saw draws come, and those sets; none without slots.
struct SlotsSeen {
    std::vector<int> drawn;
    double inner = std::numeric_limits<double>::infinity();
    explicit SlotsSeen(const SawData& saw) {
        if (!isOn(saw.HasSlots))
            return;
        drawn = DrawnSlotSets(saw);
        for (const int i : drawn)
            inner = std::min(inner, FirstSlotInner(saw, i));
    }
    // How near the centre the first slot of set `index` comes: every slot of a set is the first
    // turned about the centre.
    static double FirstSlotInner(const SawData& saw, int index) {
        SlotSet first = saw.SlotSet[static_cast<std::size_t>(index)];
        first.Number = std::min<std::int16_t>(first.Number, 1);
        double near = 0, far = 0;
        BandOf(SlotSetGround(saw, first), near, far);
        return near;
    }
    // Whether a bore of `work` reaches less far than the slots of every set in use come, drawn
    // or not: then it is clear of the slots the saw draws, and which those are need not be asked.
    // A saw without slots or of variable pitch draws none.
    static bool WithinEverySet(const SawData& saw, const SawData& work) {
        if (!isOn(saw.HasSlots) || isOn(saw.General.VariablePitch))
            return true;
        double inner = std::numeric_limits<double>::infinity();
        for (int i = 0; i < SlotSetsInUse(saw); ++i)
            inner = std::min(inner, FirstSlotInner(saw, i));
        return BoreReach(work) < inner - BandReach();
    }
    // Whether every set stays taken by its own rule on `work`, whose bore reaches less far than
    // the slots come or is measured against them as drawn.
    bool clear(const SawData& work) const {
        if (BoreReach(work) < inner - BandReach())
            return true;
        return std::all_of(drawn.begin(), drawn.end(), [&](int i) {
            return SlotSetFits(work, work.SlotSet[static_cast<std::size_t>(i)]);
        });
    }
};

} // namespace

QString BoreSlotsFault(const SawData& saw, const BoreData& bore) {
    {
        SawData work = saw;
        work.Bore = bore;
        work.HasBore = kOn;
        if (SlotsSeen::WithinEverySet(saw, work))
            return {};
    }
    const SlotsSeen seen(saw);
    if (seen.drawn.empty())
        return {};
    auto clearWith = [&](const BoreData& b) {
        SawData work = saw;
        work.Bore = b;
        work.HasBore = kOn;
        return seen.clear(work);
    };
    if (clearWith(bore))
        return {};
    const double gap = MeetingReach(OutlineTolerance());
    double across = 2 * seen.inner;
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0) {
        // Halved from a bore that clears them: one within their innermost edge.
        const double start = std::min(bore.BoreDiameter, std::max(2 * (seen.inner - 2 * gap), 0.0));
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
    if (SlotsSeen::WithinEverySet(saw, with(held)))
        return {};
    const SlotsSeen seen(saw);
    if (seen.drawn.empty() || seen.clear(with(held)))
        return {};
    auto taken = [&](const KeywaySet& k) {
        const SawData s = with(k);
        return KeywayEntryRefusal(s.KeywaySet, static_cast<std::size_t>(index), s.Bore.BoreDiameter)
                   .isEmpty() &&
               BoreNotDrawn(s).isEmpty() && seen.clear(s);
    };
    const double hole = HoleRoom(saw);
    const double room = std::isfinite(hole) ? hole : 2 * (held.Width + held.Depth);
    auto limit = [&](KeywayValue value) -> QString {
        double KeywaySet::*member = &KeywaySet::Depth;
        QString what = QStringLiteral("the keyway depth");
        double hi = room;
        if (value == KeywayValue::Width) {
            member = &KeywaySet::Width;
            what = QStringLiteral("the keyway width");
            hi = saw.Bore.BoreDiameter;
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
        const NearestAccepted n = NearestTaken(v, 0, hi, v / 16, [&](double x) {
            KeywaySet k = held;
            k.*member = x;
            LimitKeywayFillet(k);
            return taken(k);
        });
        return n.below || n.above ? AtMostOrLeast(what, n) : QString();
    };
    QString named = limit(entered);
    if (named.isEmpty() && entered != KeywayValue::Depth)
        named = limit(KeywayValue::Depth);
    if (named.isEmpty())
        named = QStringLiteral("no keyways of this set fit there");
    return QStringLiteral("The keyways must lie clear of the slots: ") + named;
}

QString KeywayEntryFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    if (QString fault = KeywayPinholesFault(saw, index, set, entered); !fault.isEmpty())
        return fault;
    return KeywaySlotsFault(saw, index, set, entered);
}

QString BoreEntryFault(const SawData& saw, const BoreData& bore) {
    QString fault = BoreFault(saw, bore);
    if (fault.isEmpty())
        fault = KeyedBoreRefusal(saw, bore);
    if (fault.isEmpty())
        fault = BorePinholesFault(saw, bore);
    if (fault.isEmpty())
        fault = BoreSlotsFault(saw, bore);
    return fault;
}

} // namespace vantrel
