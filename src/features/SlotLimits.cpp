/*
 * Clamps a hook angle in place to within plus or minus kSlotHookLimit.
 */
#include "features/SlotLimits.h"

namespace vantrel {

void TestHookAngle(double& hook) {
    if (hook > kSlotHookLimit)
        hook = kSlotHookLimit;
    else if (hook < -kSlotHookLimit)
        hook = -kSlotHookLimit;
}

} // namespace vantrel
