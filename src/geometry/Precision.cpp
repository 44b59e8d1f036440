// Stand-in for the document core's rounding and settings until they are in place.
#include "geometry/Precision.h"

#include <cmath>

namespace vantrel {

namespace {
int g_decimalPlaces = 5;

double RoundDecimalsStandIn(double x, int n) {
    const double p = std::pow(10.0, n);
    double t = 0.05 / p;
    t = t + x;
    t = t * p;
    t = std::trunc(t);
    const double r = t / p;
    return std::isfinite(r) ? r : 0.0;
}
} // namespace

double RoundDecimalsTo(double x, int n) { return RoundDecimalsStandIn(x, n); }

int GeometryDecimalPlaces() { return g_decimalPlaces; }

double RoundPlaces(double x) { return RoundDecimalsStandIn(x, g_decimalPlaces); }

} // namespace vantrel
