// The hook-angle limit shared by every way of entering slots.
#include "features/slots/SlotLimits.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(TestHookAngle, HoldsTheAngleWithinTwentyFiveDegreesEitherWay) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {40, 25},   {25.000001, 25}, {25, 25},   {12.5, 12.5}, {0, 0},
        {-25, -25}, {-25.5, -25},    {-30, -25}, {1e300, 25},
    };
    for (const Case& c : cases) {
        double hook = c.in;
        TestHookAngle(hook);
        EXPECT_EQ(hook, c.out) << c.in;
    }
}

} // namespace
} // namespace vantrel
