// A named limit taken by every rule of its entry.
#include "features/rules/EntryLimits.h"

#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include "document/Numbers.h"
#include "document/Settings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vantrel {

QString OwnLimitTakenByAll(const QString& own, const SawData& saw, const SlotSet& set,
                           const std::vector<HolePart>& obstacles) {
    if (obstacles.empty())
        return own;
    // Clear of the parts first: the first slot alone refuses most values a search tries. Each
    // refuses for a reason of its own, so that a stretch taken between the two is found.
    return PlacedLimitTakenBy(own, saw, set, [&](const SlotSet& s) {
        return !SlotSetClearOf(saw, s, obstacles) ? 1 : !SlotSetFits(saw, s) ? 2 : 0;
    });
}

QString NamedLimitTakenBy(const QString& refusal, const QString& words, double lo, double hi, double step,
                          const RefusedBy& why, const QString& noneFits) {
    const qsizetype at = refusal.indexOf(QStringLiteral(": ") + words + QStringLiteral(" must be "));
    if (at < 0 || !(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi))
        return refusal;
    static const QRegularExpression limit(
        QStringLiteral("(less than|more than|at most|at least) (-?[0-9,]*\\.?[0-9]+)"));
    const double unit = std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 0, 10));
    NearestAccepted n;
    bool asNamed = true, inclusive = false;
    for (auto it = limit.globalMatch(refusal, at); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString how = m.captured(1);
        const double shown = m.captured(2).remove(QLatin1Char(',')).toDouble();
        const bool below = how == QStringLiteral("less than") || how == QStringLiteral("at most");
        inclusive = how.startsWith(QStringLiteral("at "));
        // "At most" a value shown is that value typed; "less than" it, one unit of the last place
        // shown on its side.
        const double typed = inclusive ? shown : below ? shown - unit : shown + unit;
        const int whyTyped = why(typed);
        std::optional<double> side = shown;
        if (whyTyped != 0) {
            asNamed = false;
            const LimitTold told = [inclusive, below](double v) {
                return inclusive ? ShownLimit(v, below) : ShownValue(v);
            };
            side = NearestTakenFrom(typed, whyTyped, below ? lo : hi, step, why, told);
        }
        (below ? n.below : n.above) = side;
    }
    if (asNamed)
        return refusal;
    const QString head = refusal.left(at + 2);
    if (!n.below && !n.above)
        return head + noneFits;
    return head + (inclusive ? AtMostOrLeast(words, n) : LessOrMore(words, n));
}

} // namespace vantrel
