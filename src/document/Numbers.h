// The one numeric policy of the program: rounding of computed values, display text, and the
// plain number texts of settings. None of it goes through the user's locale.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace vantrel {

// Cuts x to n decimals after adding five hundredths of a unit of the last kept decimal, in
// exactly this order: values a hair below an n-decimal step move up to it, and negative values
// are biased toward zero (-2.5 at five places gives -2.49999). Geometry everywhere relies on
// these exact results. A non-finite input, or a scaled value that overflows, gives 0.
inline double RoundDecimals(double x, int n);

// True when every value is a finite number: no infinity and no NaN.
inline bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The number at the start of a text as the program writes numbers: leading blanks skipped, an
// optional sign, digits with at most one point, an optional exponent (E or e and a signed whole
// number). Reading stops at the first character that cannot continue the number; no number, or
// one out of range, gives 0.
double LeadingNumber(const QString& text);

// As LeadingNumber, but tells whether a finite number was found at all.
bool ReadLeadingNumber(const QString& text, double& value);

// A value with exactly `places` decimals (1 to 15), halves away from zero judged on the value's
// shortest decimal form, digits before the point grouped by commas, a point as decimal mark,
// a minus sign for negative values that do not round to zero. Other place counts give "".
QString FormatFixed(double value, int places);

// Display text: one blank, then the value with the DisplayPlaces setting's decimals
// (" 1,234.500" at three places); DisplayPlaces outside 1..10 shows the blank alone. The text
// form reads the number at the start of the text.
QString FormatDisplay(double value);
QString FormatDisplay(const QString& text);

// A limit as the boxes show it (FormatDisplay, without the blank), taken to the displayed
// decimals on the side that still keeps to it: down for a most, up for a least.
QString ShownLimit(double value, bool atMost);

// As FormatDisplay with one decimal more (for a list of standard values stepped by 0.0025).
QString FormatDisplayPlusOne(double value);
QString FormatDisplayPlusOne(const QString& text);

// A number as settings store it: at most 15 significant digits, a point as decimal mark,
// trailing zeros and a trailing point dropped ("1", "0.9", "0.0625").
QString ShortNumberText(double value);

// A number as the power windows and printed sheets show it plain: a leading blank for zero and
// positive values (a minus sign in its place otherwise), at most 15 significant digits, no zero
// before the point of a value below 1, no grouping (" 3600", " .125", "-2.5").
QString PlainNumberText(double value);

namespace detail {

// 10^n for the place counts in use, read from a table: every coordinate of every tooth of a
// blade is rounded, and computing the power took about a quarter of a blade outline's time.
// 10^n is exact in a double up to n = 22, so the table holds the very doubles pow gives and
// the results stay the same to the bit.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kTabledPowers = static_cast<int>(sizeof kPowersOfTen / sizeof kPowersOfTen[0]);

// 0.05 / 10^n, the bias the rounding adds, divided once here: a division is correctly rounded
// at compile time as at run time, so these are the very doubles the division gives.
inline constexpr auto kHalfUnits = [] {
    std::array<double, kTabledPowers> h{};
    for (int i = 0; i < kTabledPowers; ++i)
        h[static_cast<std::size_t>(i)] = 0.05 / kPowersOfTen[i];
    return h;
}();

// RoundDecimals for place counts outside the table.
double RoundDecimalsUntabled(double x, int n);

} // namespace detail

// Inline: the outline of a large blade rounds some hundred thousand values.
inline double RoundDecimals(double x, int n) {
    if (!std::isfinite(x))
        return 0.0;
    if (n < 0 || n >= detail::kTabledPowers)
        return detail::RoundDecimalsUntabled(x, n);
    const double p = detail::kPowersOfTen[n];
    double t = detail::kHalfUnits[static_cast<std::size_t>(n)];
    t = t + x;
    t = t * p;
    if (!std::isfinite(t))
        return 0.0;
    t = std::trunc(t);
    return t / p;
}

} // namespace vantrel
