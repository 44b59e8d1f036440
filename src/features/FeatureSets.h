// How many keyway and pinhole sets a saw counts. A count comes from the saw file and may be
// anything; the editors and the main window read it only through these rules.
#pragma once

#include "document/SawData.h"

#include <cstdint>
#include <span>

namespace vantrel {

// The sets the editors show: two keyway sets and four pinhole sets.
constexpr int kKeywaySetsShown = 2;
constexpr int kPinholeSetsShown = 4;

// A pinhole set takes part when it has a diameter, at least one pinhole and a bolt circle.
bool PinholeSetComplete(const PinholeSet& set);

// The number of pinhole sets in use, from the count in the first set: the count held to
// 0..4, then every incomplete set below it cuts it to its own index, the last one visited
// winning (so complete sets after an incomplete one stay out). The editor's opening and the
// main window's taking back both use it.
std::int16_t PinholeSetsInUse(std::span<const PinholeSet> sets);

// A count from a saw held to what an editor shows: 1 to 2 keyway sets, 1 to 4 pinhole sets
// (a count of 0 or less is 1).
int ShownKeywaySets(int count);
int ShownPinholeSets(int count);

} // namespace vantrel
