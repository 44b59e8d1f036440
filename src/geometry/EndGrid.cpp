// The ends of an outline's pieces, kept by grid cell.
#include "geometry/EndGrid.h"

namespace vantrel {

EndGrid::EndGrid(double tolerance, std::size_t expected)
    : tolerance_(tolerance), cell_(8 * tolerance) {
    points_.reserve(expected);
    next_.reserve(expected);
    grow(expected);
}

int EndGrid::add(const PlanePoint& at) {
    const int index = static_cast<int>(points_.size());
    points_.push_back(at);
    next_.push_back(-1);
    if (2 * (used_ + 1) > cells_.size())
        grow(points_.size());
    else
        place(index);
    return index;
}

void EndGrid::place(int index) {
    const std::uint64_t key = keyOf(points_[static_cast<std::size_t>(index)]);
    Cell& cell = cells_[find(key)];
    if (cell.first < 0) {
        cell.key = key;
        ++used_;
    }
    next_[static_cast<std::size_t>(index)] = cell.first;
    cell.first = index;
}

// Room for the cells of `points` points (each point at most one cell of its own), every point
// kept so far placed again.
void EndGrid::grow(std::size_t points) {
    std::size_t size = 16;
    int bits = 4;
    while (size < 2 * points + 2) {
        size *= 2;
        ++bits;
    }
    cells_.assign(size, Cell{});
    shift_ = 64 - bits;
    used_ = 0;
    for (int i = 0; i < static_cast<int>(points_.size()); ++i)
        place(i);
}

} // namespace vantrel
