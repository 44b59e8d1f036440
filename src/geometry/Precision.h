// The one rounding step of the geometry: every computed coordinate is cut to the
// DecimalPlaces setting, so outlines on screen, on paper and in DXF agree digit for digit.
#pragma once

namespace vantrel {

// The DecimalPlaces setting in force (5 unless the settings say otherwise).
int GeometryDecimalPlaces();

// RoundDecimals(x, n).
double RoundDecimalsTo(double x, int n);

// RoundDecimals(x, DecimalPlaces).
double RoundPlaces(double x);

} // namespace vantrel
