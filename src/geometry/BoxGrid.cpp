// Boxes kept by the grid cells they cover.
#include "geometry/BoxGrid.h"

#include <algorithm>

namespace vantrel::outline {

BoxGrid::BoxGrid(const std::vector<Box>& boxes, double tol) : tol_(tol) {
    std::vector<double> sizes;
    for (const Box& b : boxes)
        sizes.push_back(std::max(b.maxX - b.minX, b.maxY - b.minY));
    if (!sizes.empty()) {
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2),
                         sizes.end());
        cell_ = std::max(2 * sizes[sizes.size() / 2], 100 * tol);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const std::int64_t x0 = cellOf(b.minX - tol), x1 = cellOf(b.maxX + tol);
        const std::int64_t y0 = cellOf(b.minY - tol), y1 = cellOf(b.maxY + tol);
        if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                cells_[CellKey(x, y)].push_back(static_cast<int>(i));
    }
}

} // namespace vantrel::outline
