// The square cells of a grid laid over the drawing plane, by which the outline checks find the
// pieces and ends near each other without trying every pair.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantrel {

// The cell of a coordinate on a grid of `size`; coordinates far beyond any blade share the
// outermost cells rather than overflow.
inline std::int64_t CellOf(double v, double size) {
    constexpr double kFar = 1e12;
    return static_cast<std::int64_t>(std::floor(std::clamp(v / size, -kFar, kFar)));
}

// One grid cell's key: both cell numbers packed whole (cells stay within 32 bits for any
// drawing the program makes; farther ones only share a bucket).
inline std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

} // namespace vantrel
