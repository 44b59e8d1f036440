// The tooth pitch: the distance from tip to tip along the rim of the saw.
#pragma once

#include <cstdint>

namespace vantrel {

// Diameter x pi / number of teeth, rounded to the DecimalPlaces setting; 0 when either is 0.
// Negative values are computed as they stand.
double ToothPitch(double diameter, std::int16_t numTeeth);

} // namespace vantrel
