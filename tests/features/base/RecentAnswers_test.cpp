// The answers kept for the last few keys: found while kept, the oldest given up first, worked out
// again once given up.
#include "features/base/RecentAnswers.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

// Keys asked in turn of a store of three: for each, whether its answer was worked out (not kept).
TEST(RecentAnswers, KeepsTheLastKeysAndGivesUpTheOldestFirst) {
    struct Case {
        const char* name;
        std::vector<int> asked;
        std::vector<bool> worked;
    };
    const Case cases[] = {
        {"each key once", {1, 2, 3}, {true, true, true}},
        {"asked again while kept", {1, 2, 1, 2, 2}, {true, true, false, false, false}},
        {"the last place filled is looked at", {1, 2, 3, 3, 2, 1}, {true, true, true, false, false, false}},
        {"the oldest given up for a fourth", {1, 2, 3, 4, 1}, {true, true, true, true, true}},
        {"the newer kept past the fourth", {1, 2, 3, 4, 2, 3, 4}, {true, true, true, true, false, false, false}},
        {"kept by when it was worked out, not asked", {1, 2, 3, 1, 4, 1}, {true, true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        RecentAnswers<int, int, 3> recent;
        ASSERT_EQ(c.asked.size(), c.worked.size()) << c.name;
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            bool worked = false;
            const int answer = recent.get(c.asked[i], [&] {
                worked = true;
                return 10 * c.asked[i];
            });
            EXPECT_EQ(answer, 10 * c.asked[i]) << c.name << ", ask " << i;
            EXPECT_EQ(worked, c.worked[i]) << c.name << ", ask " << i;
        }
    }
}

} // namespace
} // namespace vantrel
