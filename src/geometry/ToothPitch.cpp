// The tooth pitch of a saw.
#include "geometry/ToothPitch.h"

#include "document/Numbers.h"
#include "document/Settings.h"

namespace vantrel {

namespace {
// The program's pi in every formula: fifteen digits, not the full double constant.
constexpr double kPi = 3.14159265358979;
} // namespace

double ToothPitch(double diameter, std::int16_t numTeeth) {
    if (diameter == 0.0 || numTeeth == 0)
        return 0.0;
    return RoundDecimals(diameter * kPi / numTeeth, Settings().DecimalPlaces);
}

} // namespace vantrel
