// The two values that are no finite number, for the tests of what the code makes of them.
#pragma once

#include <limits>

namespace vantrel {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace vantrel
