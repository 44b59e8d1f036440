// The tooth pitch of a saw.
#include "geometry/ToothPitch.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Trig.h"

namespace vantrel {

double ToothPitch(double diameter, std::int16_t numTeeth) {
    if (diameter == 0.0 || numTeeth == 0)
        return 0.0;
    return RoundDecimals(diameter * kPi / numTeeth, Settings().DecimalPlaces);
}

} // namespace vantrel
