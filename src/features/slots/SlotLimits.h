// Limits on the values of a slot set that every way of entering slots applies alike: the slot
// editor, the tabbed input dialog and the step-by-step input.
#pragma once

#include "document/SawData.h"

#include <cstdint>

namespace vantrel {

// The most slots of one set an editor takes; SlotOutlineFinite builds no more than these.
constexpr std::int16_t kMaxSlotsChecked = 12;

// What an Outside slot's hole keeps between itself and the bottom of the deepest gullet, inches.
constexpr double kSlotHoleClearance = 0.03;

// The highest bolt circle an Outside set's hole of diameter `hole` fits on: the whole hole
// `kSlotHoleClearance` inside the bottom of the saw's deepest gullet (tooth 0 designed on a copy
// of the saw), and never above diameter - 2 gulletDepth. Infinite for a saw without a tooth
// outline to measure.
double HighestSlotBoltCircle(const SawData& saw, double hole);

// The lowest bolt circle an Outside set's hole of diameter `hole` is held to on a saw of
// `diameter`: diameter / 4 + hole, the hole clear of the saw's middle.
double LowestSlotBoltCircle(double diameter, double hole);

// The range an Outside set's bolt circle is held in on a saw of `diameter`: from diameter / 4 +
// hole (the hole clear of the saw's middle) up to `highest` (HighestSlotBoltCircle: the hole
// clear of the gullets); when the two cross, the lower one wins, as the slot geometry has it.
double LimitSlotBoltCircle(double boltCircle, double diameter, double hole, double highest);

// Whether that range means anything yet: the saw has a diameter and the lowest circle does not
// lie above the highest. A bolt circle typed before the saw is sized is kept as typed until then.
bool SlotBoltCircleLimitsApply(const SawData& saw, double hole);

// True when every value of the set is a finite number: a set with a value that is not (a
// damaged record) is neither built nor taken, so no NaN or infinity reaches a list or a record.
bool SlotSetFinite(const SlotSet& s);

// The largest hook angle of a slot either way, in degrees.
constexpr double kSlotHookLimit = 25.0;

// Holds a slot's hook angle within -25 to 25 degrees; an angle in that range is unchanged. A
// value that is not a number is left as it is for the caller to refuse.
void TestHookAngle(double& hook);

// Simple and Quiet slots hang from a single gullet radius: Double Radius, Triple Radius and
// Flat Bottom teeth take only Outside and Inside slots.
bool SlotStyleAllowed(int toothStyle, int slotStyle);

} // namespace vantrel
