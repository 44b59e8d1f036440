// Set counts of keyways and pinholes.
#include "features/FeatureSets.h"

#include <algorithm>

namespace vantrel {

bool PinholeSetComplete(const PinholeSet& set) {
    return set.Diameter > 0 && set.Number >= 1 && set.BoltCircle > 0;
}

std::int16_t PinholeSetsInUse(std::span<const PinholeSet> sets) {
    if (sets.empty())
        return 0;
    // The span's own length does not bound this count: a count of 3 over a span of two complete
    // sets returns 3.
    const int n = std::clamp<int>(sets[0].Sets, 0, kPinholeSetsShown);
    int count = n;
    for (int i = 0; i < n && i < static_cast<int>(sets.size()); ++i) {
        // For example, Sets 3 with only set 1 incomplete returns 1, and with only set 2 incomplete
        // returns 2.
        if (!PinholeSetComplete(sets[static_cast<std::size_t>(i)]))
            count = i;
    }
    return static_cast<std::int16_t>(count);
}

int ShownKeywaySets(int count) {
    return std::clamp(count, 1, kKeywaySetsShown);
}

int ShownPinholeSets(int count) {
    return std::clamp(count, 1, kPinholeSetsShown);
}

} // namespace vantrel
