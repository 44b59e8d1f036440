// Limits on the values of a slot set that every way of entering slots applies alike: the slot
// editor, the tabbed input dialog and the step-by-step input.
#pragma once

namespace vantrel {

// The largest hook angle of a slot either way, in degrees.
constexpr double kSlotHookLimit = 25.0;

// Holds a slot's hook angle within -25 to 25 degrees; an angle in that range is unchanged. A
// value that is not a number is left as it is for the caller to refuse.
void TestHookAngle(double& hook);

} // namespace vantrel
