// The tooth pitch.
#include "geometry/ToothPitch.h"

#include "document/Settings.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(ToothPitch, DiameterTimesPiOverTeethRounded) {
    Settings() = AppSettings{};
    // Results are cut toward zero, not rounded: 24 x pi / 60 = 1.2566370... gives 1.25663, and
    // zero teeth give 0.
    const std::tuple<double, std::int16_t, double> cases[] = {
        {24, 60, 1.25663}, {0, 60, 0}, {24, 0, 0}, {-24, 60, -1.25663}, {10, 3, 10.47197},
    };
    for (const auto& [d, n, expected] : cases)
        EXPECT_DOUBLE_EQ(ToothPitch(d, n), expected) << d << " " << n;
    // Eight places keep three more digits of the same cut.
    Settings().DecimalPlaces = 8;
    EXPECT_DOUBLE_EQ(ToothPitch(24, 60), 1.25663706);
    // Reset so later tests see the default places.
    Settings() = AppSettings{};
}
