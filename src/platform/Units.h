// Twips, pixels and inches, and the rounding used wherever a layout turns lengths into pixels.
// Windows are laid out at 96 pixels per inch whatever the screen: 15 twips to a pixel.
#pragma once

#include <cmath>

namespace vantrel {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixel = 15.0;
constexpr double kPixelsPerInch = kTwipsPerInch / kTwipsPerPixel;

// Halves to the even neighbour, as the program's whole-number conversions round.
inline double RoundHalfEven(double x) {
    return std::nearbyint(x);
}

// A length as whole pixels, halves away from zero (the layouts' rounding).
inline int RoundPixels(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

inline int TwipsToPixels(double twips) {
    return RoundPixels(twips / kTwipsPerPixel);
}
inline int InchesToPixels(double inches) {
    return RoundPixels(inches * kPixelsPerInch);
}
inline double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline double TwipsToInches(double twips) {
    return twips / kTwipsPerInch;
}

} // namespace vantrel
