// The settings the geometry reads, above all its one rounding step: every computed coordinate
// is cut to the DecimalPlaces setting, so outlines on screen, on paper and in DXF agree.
#pragma once

namespace vantrel {

// The DecimalPlaces setting in force (5 unless the settings say otherwise).
int GeometryDecimalPlaces();

// RoundDecimals(x, n).
double RoundDecimalsTo(double x, int n);

// RoundDecimals(x, DecimalPlaces).
double RoundPlaces(double x);

// The tooth pitch D * pi / N rounded, 0 when D or N is 0.
double GeometryToothPitch(double diameter, int numTeeth);

// The tip-loop settings: LoopType (1 chamfer, 2 round, other none) and LoopSize in inches.
int GeometryLoopType();
double GeometryLoopSize();

} // namespace vantrel
