// The cutting-power arithmetic of a saw: rim speed, bite per tooth, side clearance, the area
// below the tip that one tooth must carry away, horse power for a wood species, and the two
// inverse formulas of the feed-increase estimates. All are pure functions of their arguments.
//
// Units: lengths in inches, feed rate and rim speed in feet per minute, shaft speed in
// revolutions per minute, areas in square inches, power in horse power per saw. "Rounded"
// below means RoundDecimals with the DecimalPlaces setting. A zero guard returns 0 when any of
// the named arguments is exactly 0; negative values pass it and are computed. An arithmetic
// overflow inside a formula returns 0; the *Checked forms tell an overflow apart (nullopt).
#pragma once

#include "geometry/ToothPitch.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

// Diameter / 12 x pi x shaft speed, to the nearest whole FPM (halves to even), not rounded to
// places. Guard: diameter, shaft speed. Beyond the 32-bit range: 0.
std::int32_t RimSpeed(double diameter, std::int32_t rpm);

// Feed x 12 / (shaft speed x teeth), rounded; the product is a 32-bit whole number. Guard:
// feed, shaft speed, teeth. A product beyond the 32-bit range: 0 (nullopt when checked).
double BitePerTooth(double feedRate, std::int32_t rpm, std::int16_t numTeeth);
std::optional<double> BitePerToothChecked(double feedRate, std::int32_t rpm, std::int16_t numTeeth);

// (Tip kerf - plate thickness) / 2, rounded; negative when the plate is thicker than the
// kerf. Guard: plate thickness, tip kerf.
double SideClearance(double plateThickness, double tipKerf);

// Depth of cut x bite, rounded. No guard (0 whenever either is 0).
double RequiredAreaBelowTip(double bite, double depthOfCut);

// Depth x bite + 0.5, rounded. Guard: bite, depth.
double BiteDepthFactor(double bite, double depthOfCut);
// Gravity x 2.2, rounded. Guard: gravity.
double WoodFactor(double specificGravity);
// Kerf / 0.34375, rounded. Guard: kerf.
double KerfFactor(double tipKerf);

// Horse power per saw: teeth x area x shaft speed x BiteDepthFactor x WoodFactor x KerfFactor
// x 1.15 x 0.003, multiplied left to right and rounded. The bite is recomputed from feed,
// shaft speed and teeth. Callers pass the required area below the tip divided by 0.3. Guard:
// the species' gravity, kerf, area, teeth, feed, depth, shaft speed.
double HorsePower(std::string_view woodType, double tipKerf, double area, std::int16_t numTeeth,
                  double feedRate, double depthOfCut, std::int32_t rpm);

// Teeth that carry a feed at a shaft speed and bite: feed x 12 / (shaft speed x bite) to the
// nearest whole number, halves up. Guard: feed, bite, shaft speed. Outside the 16-bit range: 0.
std::int16_t TeethForFeed(double feedRate, std::int32_t rpm, double bite);
std::optional<std::int16_t> TeethForFeedChecked(double feedRate, std::int32_t rpm, double bite);

// Shaft speed that carries a feed with a number of teeth and bite: feed x 12 / (teeth x bite)
// + 0.5, to the nearest whole number with halves to even, so the quotient is in effect raised
// to the next whole number. Guard: feed, bite, teeth. A result outside the 16-bit range: 0.
std::int32_t RpmForFeed(double feedRate, std::int16_t numTeeth, double bite);
std::optional<std::int32_t> RpmForFeedChecked(double feedRate, std::int16_t numTeeth, double bite);

} // namespace vantrel
