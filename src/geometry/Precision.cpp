// The geometry's rounding through the program's numeric policy and settings.
#include "geometry/Precision.h"

#include "document/Numbers.h"
#include "document/Settings.h"

namespace vantrel {

int GeometryDecimalPlaces() { return Settings().DecimalPlaces; }

double RoundPlaces(double x) { return RoundDecimals(x, Settings().DecimalPlaces); }

} // namespace vantrel
