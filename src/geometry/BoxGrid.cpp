// Boxes kept by the grid cells they cover.
#include "geometry/BoxGrid.h"

#include <algorithm>

namespace vantrel::outline {

BoxGrid::BoxGrid(const std::vector<Box>& boxes, double tol)
    : tol_(tol) {
    std::vector<double> sizes;
    sizes.reserve(boxes.size());
    for (const Box& b : boxes)
        sizes.push_back(std::max(b.maxX - b.minX, b.maxY - b.minY));
    if (!sizes.empty()) {
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2),
                         sizes.end());
        cell_ = std::max(2 * sizes[sizes.size() / 2], 100 * tol);
    }
    // Each box's cells, or none for a box too large for the grid (`f(key)` for each).
    const auto eachCovered = [&](const Box& b, auto f) {
        const std::int64_t x0 = cellOf(b.minX - tol), x1 = cellOf(b.maxX + tol);
        const std::int64_t y0 = cellOf(b.minY - tol), y1 = cellOf(b.maxY + tol);
        if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells)
            return false;
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                f(CellKey(x, y));
        return true;
    };
    // How many boxes each cell holds; then each cell's stretch of the one array of members, in
    // the order the cells are visited, filled box by box. (The cells' counts live in the map:
    // a large array grown as the cells are met would be laid, time and again, onto pages the
    // system has yet to hand out.)
    std::size_t places = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!eachCovered(boxes[i], [&](std::uint64_t key) {
                ++cells_[key].count;
                ++places;
            }))
            large_.push_back(static_cast<int>(i));
    std::uint32_t first = 0;
    for (auto& [key, cell] : cells_) {
        cell.first = first;
        first += cell.count;
        cell.count = 0;
    }
    members_.resize(places);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        eachCovered(boxes[i], [&](std::uint64_t key) {
            Cell& cell = cells_.find(key)->second;
            members_[cell.first + cell.count++] = static_cast<int>(i);
        });
}

} // namespace vantrel::outline
