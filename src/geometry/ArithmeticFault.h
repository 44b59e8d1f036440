// Arithmetic that must stop a routine and be reported, as some gullet routines do: a value
// that is not a number, or a division by zero, raises the fault with its classic number.
#pragma once

#include <cmath>

namespace vantrel::detail {

struct ArithmeticFault {
    int number;
    const char* description;
};

inline double checked(double v) {
    if (!std::isfinite(v)) throw ArithmeticFault{6, "Overflow"};
    return v;
}

inline double checkedDiv(double a, double b) {
    if (b == 0.0) throw ArithmeticFault{11, "Division by zero"};
    return checked(a / b);
}

// A statement that may fail and is skipped when it does: v, or the previous value.
inline double orKeep(double v, double previous) { return std::isfinite(v) ? v : previous; }

// An arc angle brought into 0..360 once: above 360 loses 360, below 0 gains 360.
inline double normalizedOnce(double a) {
    if (a > 360.0) return a - 360.0;
    if (a < 0.0) return a + 360.0;
    return a;
}

} // namespace vantrel::detail
