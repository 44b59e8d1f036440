// The drawings the DXF benchmarks read and write, built the same way every time.
#pragma once

#include "document/EntityList.h"

namespace vantrel::bench {

// The MemorySize that makes the largest list just fit: 512,001 pairs and 64,001 entities.
inline constexpr double kLargestMemorySize = 512000;

// 21,308 solids and 42,693 arcs: 68 + 2 + 21,308 x 10 + 42,693 x 7 = 512,001 pairs, the most the
// largest setting lets a file hold.
inline EntityList LargestList() {
    EntityList list = NewEntityList();
    list.reserve(64003);
    for (int i = 0; i < 21308; ++i) {
        DrawEntity s;
        s.Kind = kKindSolid;
        s.X1 = i * 0.001;
        s.Y1 = 1.23456;
        s.X2 = s.X1 + 0.5;
        s.Y2 = 1.23456;
        s.X3 = s.X1;
        s.Y3 = 2.5;
        s.X4 = s.X2;
        s.Y4 = 2.5;
        AddEntity(list, s);
    }
    for (int i = 0; i < 42693; ++i)
        AddEntity(list, MakeArc(i * 0.01, -i * 0.02, 0.0625 + i * 1e-5, i % 360, (i + 90) % 360));
    list.front().ExtentX = list.front().ExtentY = 48;
    return list;
}

// `count` lines of assorted lengths and directions over a 48 inch square.
inline EntityList ManyLines(int count) {
    EntityList list = NewEntityList();
    list.reserve(static_cast<std::size_t>(count) + 2);
    for (int i = 0; i < count; ++i) {
        const double x = (i % 400) * 0.12 + 0.000125 * (i % 7);
        const double y = (i / 400) * 0.19 - 0.0625 * (i % 3);
        AddEntity(list, MakeLine(x, y, x + 0.1 + 0.001 * (i % 13), y - 0.05 + 0.0001 * (i % 101)));
    }
    list.front().ExtentX = list.front().ExtentY = 48;
    return list;
}

// The MemorySize a list of `count` lines needs to be read back: MemorySize / 8 entities (its
// pairs, six a line and 70 more, fit in MemorySize + 1 by then). Far above what the settings
// allow; only benchmarks use it.
inline double MemorySizeForLines(int count) {
    return 8.0 * count;
}

} // namespace vantrel::bench
