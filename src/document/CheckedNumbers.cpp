// Whole-number conversions with a range check, and the number read from a value box.
#include "document/CheckedNumbers.h"

#include "document/Numbers.h"

#include <cmath>
#include <limits>

namespace vantrel {

namespace {
template <typename T> std::optional<T> Checked(double value, WholeRounding rounding) {
    const double whole = RoundWhole(value, rounding);
    if (!std::isfinite(whole) || whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(whole);
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

double RoundWhole(double value, WholeRounding rounding) {
    switch (rounding) {
    case WholeRounding::HalfEven: {
        // Spelled out rather than left to the floating-point rounding mode.
        const double down = std::floor(value);
        const double diff = value - down;
        if (diff < 0.5)
            return down;
        if (diff > 0.5)
            return down + 1;
        // An exact half goes to whichever of down and down + 1 is even, and this holds for
        // negatives too: -2.5 has down -3, fmod gives -1, so the result is -2.
        return std::fmod(down, 2.0) == 0 ? down : down + 1;
    }
    case WholeRounding::Down:
        return std::floor(value);
    case WholeRounding::TowardZero:
        return std::trunc(value);
    }
    // Reached only for a value outside the three enumerators; the value then comes back unrounded.
    return value;
}

std::optional<std::uint8_t> CheckedUInt8(double value, WholeRounding rounding) {
    return Checked<std::uint8_t>(value, rounding);
}

std::optional<std::int16_t> CheckedInt16(double value, WholeRounding rounding) {
    return Checked<std::int16_t>(value, rounding);
}

std::optional<std::int32_t> CheckedInt32(double value, WholeRounding rounding) {
    return Checked<std::int32_t>(value, rounding);
}

int ClampWhole(double value, int lo, int hi) {
    // This test is needed because NaN fails both comparisons below and would reach the cast to
    // int.
    if (std::isnan(value))
        return lo;
    const double whole = RoundWhole(value, WholeRounding::HalfEven);
    // Infinities and values beyond the int range are caught by these comparisons before the cast.
    if (whole <= lo)
        return lo;
    if (whole >= hi)
        return hi;
    return static_cast<int>(whole);
}

bool ReadBoxNumber(const QString& text, double& value) {
    // Drop the thousands separators of the whole part, then read as any leading number.
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    while (i < n) {
        const QChar c = text.at(i);
        if (IsDigit(c)) {
            number += c;
            ++i;
        } else if (c == QLatin1Char(',') && !number.isEmpty() && IsDigit(number.back()) && i + 3 < n &&
                   IsDigit(text.at(i + 1)) && IsDigit(text.at(i + 2)) && IsDigit(text.at(i + 3)) &&
                   (i + 4 >= n || !IsDigit(text.at(i + 4)))) {
            // The comma is dropped only after a digit and before exactly three digits that are
            // followed by the end or a non-digit. In "1,2345" the comma stays and ends the number,
            // which reads 1.
            ++i;
        } else {
            break;
        }
    }
    // Whatever stopped the scan, whether a point, a fraction, an exponent or other text, is
    // appended unchanged, so " 1,234.500" becomes "1234.500" for the leading-number reader.
    number += QStringView(text).mid(i);
    // Zeroed first so that a failed read leaves 0 in the caller's value.
    value = 0.0;
    double v = 0.0;
    if (!ReadLeadingNumber(number, v))
        return false;
    value = v;
    return true;
}

double BoxNumber(const QString& text) {
    double v = 0.0;
    // The false result is ignored, and text without a number gives 0.
    ReadBoxNumber(text, v);
    return v;
}

} // namespace vantrel
