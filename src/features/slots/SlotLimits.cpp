// Limits of a slot set's values that every way of entering slots applies alike.
#include "features/slots/SlotLimits.h"

#include "document/Numbers.h"
#include "features/slots/SlotToothCuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

// Clamps symmetrically: 30 becomes 25 and -40 becomes -25; NaN fails both comparisons and passes
// through.
void TestHookAngle(double& hook) {
    if (hook > kSlotHookLimit)
        hook = kSlotHookLimit;
    else if (hook < -kSlotHookLimit)
        hook = -kSlotHookLimit;
}

double HighestSlotBoltCircle(const SawData& saw, double hole) {
    // The starting bound is the diameter less a gullet depth on each side: diameter 10, depth 0.5
    // gives 9.
    double highest = saw.Diameter - 2 * saw.GulletDepth;
    if (saw.NumTeeth >= 1 && saw.ToothStyle >= SquareBack && saw.ToothStyle <= FlatBottom) {
        const double bottom = DesignedToothRoot(saw);
        // Only a finite root tightens the bound: root 4.5 with hole 0.5 gives 2 × (4.5 - 0.25 -
        // 0.03) = 8.44.
        if (std::isfinite(bottom))
            highest = std::min(highest, 2 * (bottom - hole / 2 - kSlotHoleClearance));
    }
    // A NaN bound becomes infinity, so it caps nothing.
    return std::isnan(highest) ? std::numeric_limits<double>::infinity() : highest;
}

double LowestSlotBoltCircle(double diameter, double hole) {
    // Diameter 10 with hole 0.5 gives 2.5 + 0.5 = 3.
    return 0.25 * diameter + hole;
}

double LimitSlotBoltCircle(double boltCircle, double diameter, double hole, double highest) {
    const double lowest = LowestSlotBoltCircle(diameter, hole);
    // The lower bound is tested first, so it wins even when the upper bound lies below it.
    if (boltCircle < lowest)
        return lowest;
    // With lowest 3 and highest 2.5, a circle of 4 comes back as 3.
    if (boltCircle > highest)
        return std::max(highest, lowest);
    return boltCircle;
}

bool SlotBoltCircleLimitsApply(const SawData& saw, double hole) {
    return saw.Diameter > 0 && HighestSlotBoltCircle(saw, hole) >= LowestSlotBoltCircle(saw.Diameter, hole);
}

bool SlotSetFinite(const SlotSet& s) {
    return AllFinite(
        {s.HookAngle, s.HoleDiameter, s.BoltCircle, s.StartAngle, s.Width, s.TotalLength, s.FaceLength});
}

bool SlotStyleAllowed(int toothStyle, int slotStyle) {
    const bool sideGullets =
        toothStyle == DoubleRadius || toothStyle == TripleRadius || toothStyle == FlatBottom;
    // Only the combination of a side-gullet tooth with a Simple or Quiet slot is refused.
    return !(sideGullets && (slotStyle == SimpleSlot || slotStyle == QuietSlot));
}

} // namespace vantrel
