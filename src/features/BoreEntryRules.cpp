// The bore's entry rule, and the bore judged against the slots the saw draws.
#include "features/BoreEntryRules.h"

#include "document/EntityList.h"
#include "features/BoreRules.h"
#include "features/HoleParts.h"
#include "features/HoleRoom.h"
#include "features/Keyways.h"
#include "features/LimitSearch.h"
#include "features/SlotRules.h"
#include "features/SlotSetRules.h"
#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {

QString BoreSlotsFault(const SawData& saw, const BoreData& bore) {
    if (!isOn(saw.HasSlots))
        return {};
    const std::vector<int> drawn = DrawnSlotSets(saw);
    if (drawn.empty())
        return {};
    // How near the centre the slots drawn now come: a bore reaching less far stands clear.
    double inner = std::numeric_limits<double>::infinity();
    // Each drawn set is measured as a single slot (Number capped at 1), and the nearest edge over
    // all sets becomes inner.
    for (const int i : drawn) {
        SlotSet first = saw.SlotSet[static_cast<std::size_t>(i)];
        first.Number = std::min<std::int16_t>(first.Number, 1);
        double near = 0, far = 0;
        BandOf(SlotSetGround(saw, first), near, far);
        inner = std::min(inner, near);
    }
    const double gap = MeetingReach(OutlineTolerance());
    // Judges a bore on a copy of the saw with the bore switched on: a reach short of inner by more
    // than the gap clears at once, otherwise every drawn set must still pass SlotSetFits.
    auto clearWith = [&](const BoreData& b) {
        SawData work = saw;
        work.Bore = b;
        work.HasBore = kOn;
        if (BoreReach(work) < inner - gap)
            return true;
        return std::all_of(drawn.begin(), drawn.end(), [&](int i) {
            return SlotSetFits(work, work.SlotSet[static_cast<std::size_t>(i)]);
        });
    };
    if (clearWith(bore))
        return {};
    // Without a better figure, the message gives the diameter of the slots' innermost edge.
    double across = 2 * inner;
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0) {
        // Halved from a bore that clears them: one within their innermost edge.
        const double start = std::min(bore.BoreDiameter, std::max(2 * (inner - gap) - 2 * gap, 0.0));
        BoreData b = bore;
        b.BoreDiameter = start;
        if (start > 0 && clearWith(b))
            across = LastClear(start, bore.BoreDiameter, [&](double d) {
                BoreData c = bore;
                c.BoreDiameter = d;
                return clearWith(c);
            });
    }
    return QStringLiteral("The bore must lie inside the slots: it must reach less than ") + ShownValue(across) +
           QStringLiteral(" across");
}

QString BoreEntryFault(const SawData& saw, const BoreData& bore) {
    // The rules run in this order and the first fault found is the one returned; the rules after
    // it are not evaluated.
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
