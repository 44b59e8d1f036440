// Numbers on their way into a saw's fields: whole-number conversions that report a value out
// of the field's range instead of wrapping, and the number read from a value box.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

// How a value becomes whole before it is range-checked: halves to the even neighbour (12.5
// gives 12, 13.5 gives 14), down toward minus infinity, or toward zero.
enum class WholeRounding { HalfEven, Down, TowardZero };

double RoundWhole(double value, WholeRounding rounding = WholeRounding::HalfEven);

// The value made whole and checked against the field: nothing when it is not finite or does
// not fit (0..255, -32768..32767, -2147483648..2147483647). The check comes after the rounding,
// so 32767.4 fits a 16-bit field and 32767.5 does not.
std::optional<std::uint8_t> CheckedUInt8(double value, WholeRounding rounding = WholeRounding::HalfEven);
std::optional<std::int16_t> CheckedInt16(double value, WholeRounding rounding = WholeRounding::HalfEven);
std::optional<std::int32_t> CheckedInt32(double value, WholeRounding rounding = WholeRounding::HalfEven);

// The value made whole (halves to even) and held to lo..hi, for settings and fields that take
// the nearest allowed value instead of refusing one; a value that is not a number gives lo.
int ClampWhole(double value, int lo, int hi);

// The number a value box holds, read as the program reads typed numbers: leading blanks
// skipped, an optional sign, digits with at most one point and an optional exponent, the rest
// ignored. Between digits before the point, a comma followed by exactly three digits is a
// thousands separator ("3,600" reads 3600, " 1,234.500" reads 1234.5); any other comma ends
// the number ("3,6" reads 3). False, and 0, when the text holds no number or an infinite one.
bool ReadBoxNumber(const QString& text, double& value);
double BoxNumber(const QString& text);

} // namespace vantrel
