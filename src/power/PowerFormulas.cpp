// The cutting-power formulas.
#include "power/PowerFormulas.h"

#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Trig.h"
#include "power/Species.h"

#include <cmath>

namespace vantrel {

namespace {

// The DecimalPlaces setting is read at every call, so a changed setting applies to the next
// formula computed.
double Rounded(double x) {
    return RoundDecimals(x, Settings().DecimalPlaces);
}

} // namespace

// For example, a 12-inch saw at 3000 RPM gives 12 / 12 × π × 3000 ≈ 9424.78, which becomes 9425. A
// result the 32-bit check rejects becomes 0.
std::int32_t RimSpeed(double diameter, std::int32_t rpm) {
    if (diameter == 0.0 || rpm == 0)
        return 0;
    return CheckedInt32(diameter / 12.0 * kPi * rpm).value_or(0);
}

std::optional<double> BitePerToothChecked(double feedRate, std::int32_t rpm, std::int16_t numTeeth) {
    // A zero argument returns 0 rather than nullopt, so the checked form still counts it as
    // computed.
    if (feedRate == 0.0 || rpm == 0 || numTeeth == 0)
        return 0.0;
    // The product is formed in 64 bits so it cannot overflow before the range check. For example,
    // feed 100, RPM 3000 and 40 teeth give 1200 / 120000 = 0.01.
    const std::int64_t product = static_cast<std::int64_t>(rpm) * numTeeth;
    if (!CheckedInt32(static_cast<double>(product)))
        return std::nullopt;
    return Rounded(feedRate * 12.0 / static_cast<double>(product));
}

double BitePerTooth(double feedRate, std::int32_t rpm, std::int16_t numTeeth) {
    return BitePerToothChecked(feedRate, rpm, numTeeth).value_or(0.0);
}

double SideClearance(double plateThickness, double tipKerf) {
    if (plateThickness == 0.0 || tipKerf == 0.0)
        return 0.0;
    return Rounded((tipKerf - plateThickness) / 2.0);
}

double RequiredAreaBelowTip(double bite, double depthOfCut) {
    return Rounded(depthOfCut * bite);
}

double BiteDepthFactor(double bite, double depthOfCut) {
    if (bite == 0.0 || depthOfCut == 0.0)
        return 0.0;
    return Rounded(depthOfCut * bite + 0.5);
}

double WoodFactor(double specificGravity) {
    if (specificGravity == 0.0)
        return 0.0;
    return Rounded(specificGravity * 2.2);
}

double KerfFactor(double tipKerf) {
    if (tipKerf == 0.0)
        return 0.0;
    // A kerf of 0.34375 gives a factor of exactly 1.
    return Rounded(tipKerf / 0.34375);
}

double HorsePower(std::string_view woodType, double tipKerf, double area, std::int16_t numTeeth,
                  double feedRate, double depthOfCut, std::int32_t rpm) {
    const double gravity = SpecificGravity(woodType);
    // Every argument is checked here as well, because a zero bite from BitePerTooth would
    // otherwise give a factor of 0.5 and a nonzero result.
    if (gravity == 0.0 || tipKerf == 0.0 || area == 0.0 || numTeeth == 0 || feedRate == 0.0 ||
        depthOfCut == 0.0 || rpm == 0)
        return 0.0;
    const double bite = BitePerTooth(feedRate, rpm, numTeeth);
    const double f1 = BiteDepthFactor(bite, depthOfCut);
    const double f2 = WoodFactor(gravity);
    const double f3 = KerfFactor(tipKerf);
    const double p = numTeeth * area * rpm * f1 * f2 * f3 * 1.15 * 0.003;
    return Rounded(p); // a product beyond the double range rounds to 0
}

std::optional<std::int16_t> TeethForFeedChecked(double feedRate, std::int32_t rpm, double bite) {
    if (feedRate == 0.0 || bite == 0.0 || rpm == 0)
        return std::int16_t{0};
    // Adding 0.5 and rounding down rounds halves up. For example, feed 110, RPM 3000 and bite 0.01
    // give 1320 / 30 = 44; 44 + 0.5 = 44.5, which rounds down to 44.
    return CheckedInt16(feedRate * 12.0 / (rpm * bite) + 0.5, WholeRounding::Down);
}

std::int16_t TeethForFeed(double feedRate, std::int32_t rpm, double bite) {
    return TeethForFeedChecked(feedRate, rpm, bite).value_or(0);
}

std::optional<std::int32_t> RpmForFeedChecked(double feedRate, std::int16_t numTeeth, double bite) {
    if (feedRate == 0.0 || bite == 0.0 || numTeeth == 0)
        return 0;
    // The shaft speed is held to the 16-bit range even though an int32 is returned. For example, a
    // quotient of 3300.2 gives 3300.7, which becomes 3301; anything above 32767 gives nullopt.
    const auto whole = CheckedInt16(feedRate * 12.0 / (numTeeth * bite) + 0.5);
    if (!whole)
        return std::nullopt;
    return std::int32_t{*whole};
}

std::int32_t RpmForFeed(double feedRate, std::int16_t numTeeth, double bite) {
    return RpmForFeedChecked(feedRate, numTeeth, bite).value_or(0);
}

} // namespace vantrel
