// The ends of an outline's pieces, found by the grid cell they lie in: which ends meet.
#pragma once

#include "geometry/GridCells.h"
#include "geometry/Trig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel {

// Whether two ends meet: they lie within `tolerance` of each other. (No distance is shorter than
// either side: those are measured first. Where one side is nought the distance is the other
// side, exactly; where neither passes half the tolerance the distance is under 0.71 of it, far
// beyond any rounding of hypot: the ends that meet, nearly all, are not measured.)
inline bool EndsMeet(const PlanePoint& p, const PlanePoint& q, double tolerance) {
    const double dx = std::fabs(p.X - q.X), dy = std::fabs(p.Y - q.Y);
    const double half = tolerance / 2;
    return dx <= tolerance && dy <= tolerance &&
           (dx == 0 || dy == 0 || (dx <= half && dy <= half) || std::hypot(dx, dy) <= tolerance);
}

// Points kept in cells eight tolerances wide: the points within the tolerance of a point lie in
// the cells that the square of the tolerance round it reaches into, mostly its own cell alone.
// Each point is known by the index add gave it. (A blade has tens of thousands of ends: the cells
// are kept in one open table, each holding a chain of its points through one array, so that no
// cell costs a memory block of its own, and a question looks into few of them.)
class EndGrid {
public:
    // `expected`: about how many points will be added (room is made for them).
    explicit EndGrid(double tolerance, std::size_t expected = 0);

    // Keeps `at`; its index, counted from 0 in the order added.
    int add(const PlanePoint& at);
    const PlanePoint& point(int index) const { return points_[static_cast<std::size_t>(index)]; }

    // Hands `f` the index of every point kept within the tolerance of `at` (a point kept at `at`
    // itself included), in no particular order.
    template <typename F> void near(const PlanePoint& at, F f) const {
        // The cells the square of the tolerance round `at` reaches into: one, two or four. (The
        // square is taken half as wide again, so that no rounding of its sides loses a cell.)
        const double reach = 1.5 * tolerance_;
        const std::int64_t x0 = CellOf(at.X - reach, cell_), x1 = CellOf(at.X + reach, cell_);
        const std::int64_t y0 = CellOf(at.Y - reach, cell_), y1 = CellOf(at.Y + reach, cell_);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                for (int j = firstIn(CellKey(x, y)); j >= 0; j = next_[static_cast<std::size_t>(j)]) {
                    if (EndsMeet(at, points_[static_cast<std::size_t>(j)], tolerance_))
                        f(j);
                }
    }

private:
    struct Cell {
        std::uint64_t key = 0;
        int first = -1; // the cell's last point added; -1: the slot holds no cell
    };

    std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // The slot that holds the cell of `key`, or the empty slot where it would go.
    std::size_t find(std::uint64_t key) const {
        const std::size_t mask = cells_.size() - 1;
        std::size_t s = slotOf(key);
        while (cells_[s].first >= 0 && cells_[s].key != key)
            s = (s + 1) & mask;
        return s;
    }
    int firstIn(std::uint64_t key) const { return cells_[find(key)].first; }
    std::uint64_t keyOf(const PlanePoint& at) const {
        return CellKey(CellOf(at.X, cell_), CellOf(at.Y, cell_));
    }
    void place(int index);
    void grow(std::size_t points);

    double tolerance_;
    double cell_;
    std::vector<PlanePoint> points_;
    std::vector<int> next_;   // the point added before it to the same cell, or -1
    std::vector<Cell> cells_; // a power of two of slots, at most half of them used
    int shift_ = 64;
    std::size_t used_ = 0;
};

} // namespace vantrel
