// The geometry's one rounding step: every computed coordinate is cut to the DecimalPlaces
// setting, so outlines on screen, on paper and in DXF agree digit for digit.
#pragma once

namespace vantrel {

// The DecimalPlaces setting in force.
int GeometryDecimalPlaces();

// RoundDecimals(x, DecimalPlaces).
double RoundPlaces(double x);

} // namespace vantrel
