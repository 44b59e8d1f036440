// The geometry's rounding through the program's numeric policy and settings.
#include "geometry/Precision.h"

#include "document/Numbers.h"
#include "document/Settings.h"

namespace vantrel {

namespace {

// Settings() hands out the one record it holds at every call: the reference is taken once, so
// that the ten thousand roundings of a slot set's build read the setting without a call each.
const AppSettings& SettingsHeld() {
    static const AppSettings& settings = Settings();
    return settings;
}

} // namespace

int GeometryDecimalPlaces() {
    return SettingsHeld().DecimalPlaces;
}

double RoundPlaces(double x) {
    return RoundDecimals(x, SettingsHeld().DecimalPlaces);
}

} // namespace vantrel
