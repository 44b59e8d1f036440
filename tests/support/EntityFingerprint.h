// A fingerprint of an entity list to the last bit, for tests that hold outlines unchanged.
#pragma once

#include "document/EntityList.h"

#include <cstddef>
#include <cstdint>

namespace vantrel::testing {

// FNV-1a over the bytes of every entity's kind, coordinates and angles, and the count.
inline std::uint64_t EntityFingerprint(const EntityList& list) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    const std::int32_t count = list.empty() ? -1 : list[0].Count;
    mix(&count, sizeof count);
    for (const DrawEntity& e : list) {
        mix(e.Kind.bytes.data(), e.Kind.bytes.size());
        for (double v : {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
            mix(&v, sizeof v);
    }
    return h;
}

} // namespace vantrel::testing
