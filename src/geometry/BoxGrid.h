// Boxes found by the grid cells they cover: the pieces or runs of an outline that may hold a
// point or touch another, without trying every pair.
#pragma once

#include "geometry/GridCells.h"
#include "geometry/OutlinePieces.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace vantrel::outline {

// Boxes kept by the cells of a grid they cover, each grown by the tolerance. Cells are about
// twice the typical box; boxes too large for the grid are handed out for every question.
class BoxGrid {
public:
    BoxGrid(const std::vector<Box>& boxes, double tol);

    // Hands `f` the index of each box that may touch `box` (some more than once).
    template <typename F> void near(const Box& box, F f) const {
        for (const int i : large_)
            f(i);
        const std::int64_t x0 = cellOf(box.minX - tol_), x1 = cellOf(box.maxX + tol_);
        const std::int64_t y0 = cellOf(box.minY - tol_), y1 = cellOf(box.maxY + tol_);
        if (x1 - x0 >= kMostCells || y1 - y0 >= kMostCells) {
            for (const auto& [key, cell] : cells_)
                for (const int i : members(cell))
                    f(i);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                if (const auto it = cells_.find(CellKey(x, y)); it != cells_.end())
                    for (const int i : members(it->second))
                        f(i);
    }

    // Each cell with the boxes it holds, in the order they were given (`f(key, members)`), and the
    // boxes too large for the grid: every pair of boxes that may touch shares a cell, or has a
    // large one among it.
    template <typename F> void eachCell(F f) const {
        for (const auto& [key, cell] : cells_)
            f(key, members(cell));
    }
    const std::vector<int>& large() const { return large_; }
    std::int64_t cellOf(double v) const { return CellOf(v, cell_); }

private:
    static constexpr std::int64_t kMostCells = 64;
    // A cell's stretch of `members_`.
    struct Cell {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    std::span<const int> members(const Cell& cell) const { return {members_.data() + cell.first, cell.count}; }

    double tol_;
    double cell_ = 1;
    // The cells by key, each with its stretch of `members_`: a grid of tens of thousands of
    // pieces keeps its members in one array rather than a list of its own for every cell. (The
    // cells are visited in the order the map keeps them: which crossings are found first, and so
    // named, follows it.)
    std::unordered_map<std::uint64_t, Cell> cells_;
    std::vector<int> members_;
    std::vector<int> large_;
};

} // namespace vantrel::outline
