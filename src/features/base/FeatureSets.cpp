// The keyway and pinhole set rules.
#include "features/base/FeatureSets.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vantrel {

SetCountAnswer TypedKeywayCount(double value) {
    return TypedSetCount(value, kMaxKeywaysPerSet, QString::fromLatin1(kTooManyKeyways));
}

SetCountAnswer TypedPinholeCount(double value) {
    return TypedSetCount(value, kMaxPinholesPerSet, QString::fromLatin1(kTooManyPinholes));
}

namespace {

// Reads the count in the first set, held to 0..the lesser of the sets shown and the sets given,
// and returns the index of each complete set among them, so gaps are kept: a count of 3 with 2
// shown checks sets 0 and 1, and if only set 1 is complete the result is {1}.
template <typename Set, typename Complete>
std::vector<int> FilledSets(std::span<const Set> sets, int shown, Complete complete) {
    std::vector<int> filled;
    if (sets.empty())
        return filled;
    const int n = std::clamp<int>(sets[0].Sets, 0, std::min<int>(shown, static_cast<int>(sets.size())));
    for (int s = 0; s < n; ++s)
        if (complete(sets[static_cast<std::size_t>(s)]))
            filled.push_back(s);
    return filled;
}

// The held count names the last set checked: a count of 1 with 2 shown checks set 0 and gives 2 if
// it is complete; a count of 0 also checks set 0 and gives 1; a count of 2 or more is held to 2
// and nothing is checked.
template <typename Set, typename Complete>
SetsAdded SetsAfterAdding(std::span<const Set> sets, int shown, Complete complete) {
    if (sets.empty())
        return {};
    const int count = sets[0].Sets;
    SetsAdded added{std::clamp(count, 1, shown), false};
    if (count < shown) {
        if (complete(sets[static_cast<std::size_t>(added.count - 1)]))
            added.count = std::max(count, 0) + 1;
        else
            added.refused = true;
    }
    return added;
}

// The mark is saved before `empty` runs and written back after it, since the Set forms clear it.
template <typename Set> void EmptyKeepingMark(Set& set, void (*empty)(Set&)) {
    const auto mark = set.Sets;
    empty(set);
    set.Sets = mark;
}

} // namespace

bool KeywaySetComplete(const KeywaySet& set) {
    return set.Number != 0 && set.Width > 0 && set.Depth > 0;
}

bool PinholeSetComplete(const PinholeSet& set) {
    return set.Diameter > 0 && set.Number >= 1 && set.BoltCircle > 0;
}

bool BoreTakesKeyways(const BoreData& bore) {
    return bore.BoreStyle == RoundBore;
}

// The count becomes one past the last complete set among those counted: with Sets 3 and sets 0 and
// 2 complete it stays 3, while with only set 0 complete it drops to 1.
std::int16_t PinholeSetsInUse(std::span<const PinholeSet> sets) {
    if (sets.empty())
        return 0;
    const int n =
        std::min<int>(std::clamp<int>(sets[0].Sets, 0, kPinholeSetsUsed), static_cast<int>(sets.size()));
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (PinholeSetComplete(sets[static_cast<std::size_t>(i)]))
            count = i + 1;
    return static_cast<std::int16_t>(count);
}

int SlotSetsInUse(const SawData& saw) {
    return std::clamp<int>(saw.SlotSet[0].Sets, 0, kMaxSlotSets);
}

std::vector<int> DrawnPinholeSets(std::span<const PinholeSet> sets) {
    std::vector<int> drawn;
    const int n = PinholeSetsInUse(sets);
    for (int i = 0; i < n; ++i) {
        const PinholeSet& s = sets[static_cast<std::size_t>(i)];
        // A value that is no finite number (a damaged file) draws nothing.
        if (PinholeSetComplete(s) && std::isfinite(s.Diameter) && std::isfinite(s.BoltCircle) &&
            std::isfinite(s.StartAngle))
            drawn.push_back(i);
    }
    return drawn;
}

int ShownKeywaySets(int count) {
    return std::clamp(count, 1, kKeywaySetsUsed);
}

int ShownPinholeSets(int count) {
    return std::clamp(count, 1, kPinholeSetsUsed);
}

std::vector<int> FilledKeywaySets(std::span<const KeywaySet> sets) {
    return FilledSets(sets, kKeywaySetsUsed, KeywaySetComplete);
}

std::vector<int> FilledPinholeSets(std::span<const PinholeSet> sets) {
    return FilledSets(sets, kPinholeSetsUsed, PinholeSetComplete);
}

SetsAdded KeywaySetsAfterAdding(std::span<const KeywaySet> sets) {
    return SetsAfterAdding(sets, kKeywaySetsUsed, KeywaySetComplete);
}

SetsAdded PinholeSetsAfterAdding(std::span<const PinholeSet> sets) {
    return SetsAfterAdding(sets, kPinholeSetsUsed, PinholeSetComplete);
}

// Holding `counted` to 30 keeps the shift within an unsigned int, and masking with the low n bits
// drops removals of sets past the count: counted 3 with mask 0b1010 removes one set and leaves 2.
int SetsAfterRemoving(int counted, int mask) {
    const int n = std::clamp(counted, 0, 30);
    const int removed = std::popcount(static_cast<unsigned>(mask) & ((1u << n) - 1));
    return std::max(1, n - removed);
}

// A default-made set replaces every value, with only the reserved fields copied across so they
// survive as read.
void EmptyKeywaySet(KeywaySet& set) {
    KeywaySet empty;
    empty.Reserved1 = set.Reserved1;
    empty.Reserved2 = set.Reserved2;
    empty.Reserved2Text = set.Reserved2Text;
    set = empty;
}

void EmptyPinholeSet(PinholeSet& set) {
    PinholeSet empty;
    empty.Reserved = set.Reserved;
    set = empty;
}

void EmptyKeywayValues(KeywaySet& set) {
    EmptyKeepingMark(set, EmptyKeywaySet);
}

void EmptyPinholeValues(PinholeSet& set) {
    EmptyKeepingMark(set, EmptyPinholeSet);
}

} // namespace vantrel
