// The keyway, pinhole and slot set rules every window shares: when a set is complete, how many
// sets a saw counts and which of them are in use, the most holes a set holds, emptying a set and
// the counts after the editors' set commands. A count comes from the saw file and may be anything;
// the editors, the tabbed dialog and the main window read it only through these rules.
#pragma once

#include "document/EntryRules.h"
#include "document/SawData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

// The most keyways and pinholes one set holds, and what a user who asks for more is told.
constexpr int kMaxKeywaysPerSet = 4;
constexpr int kMaxPinholesPerSet = 24;
inline constexpr char kTooManyKeyways[] = "Only up to 4 keyways allowed";
inline constexpr char kTooManyPinholes[] = "Only up to 24 pinholes allowed";

// A count typed for a keyway or pinhole set, as every window answers it (TypedSetCount with the
// set's most and its message).
SetCountAnswer TypedKeywayCount(double value);
SetCountAnswer TypedPinholeCount(double value);

// A keyway set takes part when it has keyways, a width and a depth.
bool KeywaySetComplete(const KeywaySet& set);
// A pinhole set takes part when it has a diameter, at least one pinhole and a bolt circle.
bool PinholeSetComplete(const PinholeSet& set);

// Keyways are cut into a round bore only.
bool BoreTakesKeyways(const BoreData& bore);

// The number of pinhole sets in use, from the count in the first set: the count held to
// 0..4, then cut back to just after its last complete set. An incomplete set before that
// stays counted (the file keeps its layout) and is skipped where the sets are drawn. The
// editor's opening and the main window's taking back both use it.
std::int16_t PinholeSetsInUse(std::span<const PinholeSet> sets);

// The sets that are drawn, exported, listed and printed: every complete set among the sets in
// use whose values are finite, by index.
std::vector<int> DrawnPinholeSets(std::span<const PinholeSet> sets);

// The sets a slot editor shows and a record may count: one or two.
constexpr int kMaxSlotSets = 2;

// The slot sets of a record in use: SlotSet[0].Sets held to 0..2, the sets the windows enter.
// The one reading of the count that the drawing, the rules, the panel, the sheets and the
// export share, so a file's count of 3 or 4 draws, opens and lists the same two sets.
int SlotSetsInUse(const SawData& saw);

// A count from a saw held to what an editor shows: 1 to 2 keyway sets, 1 to 4 pinhole sets
// (a count of 0 or less is 1).
int ShownKeywaySets(int count);
int ShownPinholeSets(int count);

// The sets an editor fills its boxes from: each complete set among the first ones counted (the
// count in the first set, held to 0..the sets shown), also a complete set after an incomplete one.
std::vector<int> FilledKeywaySets(std::span<const KeywaySet> sets);
std::vector<int> FilledPinholeSets(std::span<const PinholeSet> sets);

// The editors' Add Set command. The count (in the first set) grows by one when the last set it
// counts is complete; when that set is not, the count stays, held to 1..the sets shown, and
// `refused` says the user is to complete it first. With every set shown nothing is added.
struct SetsAdded {
    int count = 1;
    bool refused = false;
};
SetsAdded KeywaySetsAfterAdding(std::span<const KeywaySet> sets);
SetsAdded PinholeSetsAfterAdding(std::span<const PinholeSet> sets);

// The editors' Remove Set command: the count left when the sets of `mask` (bit i for set i) go
// out of `counted` sets (a count held to the sets shown). Only the counted sets among them lower
// the count, and one set always stays.
int SetsAfterRemoving(int counted, int mask);

// Emptying a set: every value 0. The Set forms also clear its mark (Sets, in the first set the
// count); the Values forms keep it. Reserved bytes stay as read.
void EmptyKeywaySet(KeywaySet& set);
void EmptyKeywayValues(KeywaySet& set);
void EmptyPinholeSet(PinholeSet& set);
void EmptyPinholeValues(PinholeSet& set);

} // namespace vantrel
