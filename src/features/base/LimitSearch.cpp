// Limit searches of the hole rules and the words they are told in.
#include "features/base/LimitSearch.h"

#include "document/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kHalvings = 48;

} // namespace

QString ShownValue(double value) {
    return FormatDisplay(PlainNumberText(value)).trimmed();
}

QString ShownAcross(double room) {
    return ShownValue(2 * room);
}

double LastClear(double lo, double hi, const std::function<bool(double)>& clear) {
    return LastClearTold(lo, hi, clear, {});
}

double LastClearTold(double lo, double hi, const std::function<bool(double)>& clear, const LimitTold& told) {
    const double fine = 1e-8 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    for (int i = 0; i < kHalvings && std::fabs(hi - lo) > fine; ++i) {
        // Each side only ever moves towards the other: whatever the halving would find from here
        // lies between them.
        if (told && told(lo) == told(hi))
            break;
        const double mid = (lo + hi) / 2;
        (clear(mid) ? lo : hi) = mid;
    }
    return lo;
}

NearestAccepted NearestTaken(double value, double lo, double hi, double step,
                             const std::function<bool(double)>& accepted, const LimitTold& told) {
    NearestAccepted found;
    constexpr int kEvenSteps = 16;
    constexpr int kDoubledSteps = 24;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(value))
        return found;
    step = std::max(step, (hi - lo) / (kEvenSteps << kDoubledSteps));
    for (const int way : {-1, 1}) {
        const double edge = way < 0 ? lo : hi;
        double refused = value;
        double out = 0;
        for (int i = 1; i <= kEvenSteps + kDoubledSteps; ++i) {
            out += i <= kEvenSteps ? step : out;
            double x = value + way * out;
            // Past the end of the range, the last value tried lies half-way to it.
            const bool past = way < 0 ? x <= lo : x >= hi;
            if (past)
                x = (refused + edge) / 2;
            if (accepted(x)) {
                (way < 0 ? found.below : found.above) = LastClearTold(x, refused, accepted, told);
                break;
            }
            if (past)
                break;
            refused = x;
        }
    }
    return found;
}

QString LessOrMore(const QString& what, const NearestAccepted& n) {
    if (n.below && n.above)
        return what + QStringLiteral(" must be less than ") + ShownValue(*n.below) +
               QStringLiteral(" or more than ") + ShownValue(*n.above);
    if (n.below)
        return what + QStringLiteral(" must be less than ") + ShownValue(*n.below);
    return what + QStringLiteral(" must be more than ") + ShownValue(*n.above);
}

QString AtMostOrLeast(const QString& what, const NearestAccepted& n) {
    QString told = what + QStringLiteral(" must be ");
    if (n.below)
        told += QStringLiteral("at most ") + ShownLimit(*n.below, true);
    if (n.below && n.above)
        told += QStringLiteral(" or ");
    if (n.above)
        told += QStringLiteral("at least ") + ShownLimit(*n.above, false);
    return told;
}

} // namespace vantrel
