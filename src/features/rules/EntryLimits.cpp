// A named limit taken by every rule of its entry.
#include "features/rules/EntryLimits.h"

#include "features/base/LimitSearch.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Whether two searches found the same values, as the boxes show them.
bool ShownAlike(const NearestAccepted& a, const NearestAccepted& b) {
    const auto same = [](const std::optional<double>& x, const std::optional<double>& y) {
        return x.has_value() == y.has_value() && (!x || ShownValue(*x) == ShownValue(*y));
    };
    return same(a.below, b.below) && same(a.above, b.above);
}

} // namespace

QString OwnLimitTakenByAll(const QString& own, const SawData& saw, const SlotSet& set,
                           const std::vector<HolePart>& obstacles) {
    if (own.isEmpty() || obstacles.empty() || !std::isfinite(set.HoleDiameter) || !(set.HoleDiameter > 0))
        return own;
    const bool byLength = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    const QString words = byLength ? QStringLiteral("the total length") : QStringLiteral("the bolt circle");
    const int at = own.indexOf(QStringLiteral(": ") + words + QStringLiteral(" must be "));
    if (at < 0)
        return own;
    double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    const double value = set.*placed;
    if (!std::isfinite(value))
        return own;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    const double step = set.HoleDiameter / 8;
    auto with = [&](double v) {
        SlotSet s = set;
        s.*placed = v;
        return s;
    };
    // Both limits are compared and named as they are shown: each is found only as finely.
    const NearestAccepted alone = NearestTaken(
        value, 0, hi, step, [&](double v) { return SlotSetFits(saw, with(v)); }, ShownValue);
    const NearestAccepted all = NearestTaken(
        value, 0, hi, step,
        [&](double v) {
            const SlotSet s = with(v);
            return SlotSetFits(saw, s) && SlotSetClearOf(saw, s, obstacles);
        },
        ShownValue);
    if (ShownAlike(alone, all))
        return own;
    const QString head = own.left(at + 2);
    if (!all.below && !all.above)
        return head + QStringLiteral("no slots of this set fit there");
    return head + LessOrMore(words, all);
}

} // namespace vantrel
