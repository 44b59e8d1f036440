// The boxes of an outline found by the grid cells they cover: every box that may touch a box
// asked about is handed over, and every pair of boxes that may touch meets in a cell (or has a
// box too large for the grid among it), each cell listing its boxes once, in the order given.
#include "geometry/BoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace vantrel::outline {
namespace {

bool Touch(const Box& a, const Box& b, double tol) {
    return !(a.maxX + tol < b.minX || b.maxX + tol < a.minX || a.maxY + tol < b.minY || b.maxY + tol < a.minY);
}

// Boxes laid as an outline's pieces lie: many of about one size in a ring (so that cells hold
// several and most boxes cover more than one cell), some far smaller and some spanning the whole
// ring (too large for the grid), round a centre that may lie far from the origin.
std::vector<Box> RingOfBoxes(double cx, double cy, double radius, int count, double size, int large) {
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * 3.141592653589793 * i / count;
        const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
        const double s = i % 7 == 3 ? size / 50 : size * (0.5 + 0.1 * (i % 5));
        boxes.push_back({x - s / 2, y - s / 3, x + s / 2, y + s / 3});
        if (large > 0 && i % (count / large) == 0)
            boxes.push_back({cx - radius, cy - radius / 2, cx + radius, cy + radius / 2});
    }
    return boxes;
}

TEST(BoxGrid, HandsOverEveryBoxThatMayTouchAndPairsThemInACell) {
    const double tol = 1e-4;
    const struct {
        const char* layout;
        std::vector<Box> boxes;
        bool large; // some box too large for the grid
    } cases[] = {
        {"one box", {{0, 0, 1, 1}}, false},
        {"boxes meeting at the tolerance", {{0, 0, 1, 1}, {1 + 0.9 * tol, 0, 2, 1}, {2 + 1.1 * tol, 0, 3, 1}}, false},
        {"a ring of pieces round the centre", RingOfBoxes(0, 0, 12, 900, 0.2, 0), false},
        {"a ring with boxes across it", RingOfBoxes(0, 0, 12, 600, 0.1, 3), true},
        {"a ring far from the origin", RingOfBoxes(-5e4, 3e5, 7, 500, 0.1, 2), true},
        {"a point and a line of boxes",
         {{0, 0, 0, 0}, {-3, -1e-3, 3, 1e-3}, {0.5, 0.5, 0.6, 0.6}, {-0.2, -0.2, 0, 0}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::vector<Box>& boxes = c.boxes;
        const BoxGrid grid(boxes, tol);
        const std::set<int> large(grid.large().begin(), grid.large().end());
        EXPECT_EQ(!large.empty(), c.large);

        // Each box of a cell once, in the order given; the boxes of the cells and the large
        // ones are all the boxes.
        std::set<int> seen(large.begin(), large.end());
        std::set<std::uint64_t> keys;
        std::map<int, std::set<std::uint64_t>> cellsOf;
        grid.eachCell([&](std::uint64_t key, std::span<const int> members) {
            EXPECT_TRUE(keys.insert(key).second) << "cell visited twice";
            EXPECT_FALSE(members.empty());
            EXPECT_TRUE(std::is_sorted(members.begin(), members.end()));
            EXPECT_EQ(std::adjacent_find(members.begin(), members.end()), members.end());
            for (const int m : members) {
                ASSERT_GE(m, 0);
                ASSERT_LT(m, static_cast<int>(boxes.size()));
                EXPECT_EQ(large.count(m), 0u) << "a large box in a cell";
                seen.insert(m);
                cellsOf[m].insert(key);
            }
        });
        EXPECT_EQ(seen.size(), boxes.size());

        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Every box that may touch box i is handed over for it.
            std::set<int> handed;
            grid.near(boxes[i], [&](int j) { handed.insert(j); });
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                if (!Touch(boxes[i], boxes[j], tol))
                    continue;
                EXPECT_EQ(handed.count(static_cast<int>(j)), 1u) << "box " << j << " not handed for box " << i;
                // And the two share a cell, unless one is too large for the grid.
                if (j <= i || large.count(static_cast<int>(i)) || large.count(static_cast<int>(j)))
                    continue;
                const std::set<std::uint64_t>& a = cellsOf[static_cast<int>(i)];
                const std::set<std::uint64_t>& b = cellsOf[static_cast<int>(j)];
                EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](std::uint64_t k) { return b.count(k) > 0; }))
                    << "boxes " << i << " and " << j << " share no cell";
            }
        }
    }
}

} // namespace
} // namespace vantrel::outline
