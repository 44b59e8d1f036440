// The limit searches found only as finely as the limit is shown: the text named is the whole
// halving's, for limits on and beside the places shown and for rules that take values on more
// than one stretch, in fewer questions.
#include "features/base/LimitSearch.h"

#include "document/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace vantrel {
namespace {

// A rule taking the values below `edge`, and those within `island` of `islandAt` (none when 0);
// `fewer`: the limit lies off the halves of the last place shown, so the search asks less.
struct RuleCase {
    const char* name;
    int places;
    double value, edge, islandAt, island;
    bool fewer;
};

class LimitsAsShown : public ::testing::Test {
protected:
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

TEST_F(LimitsAsShown, NameTheLimitTheWholeHalvingNames) {
    const RuleCase cases[] = {
        {"an edge between the places", 3, 5, 2.3456789, 0, 0, true},
        {"an edge on a half of the last place", 3, 5, 2.3455, 0, 0, false},
        {"an edge on a place", 3, 5, 2.345, 0, 0, true},
        {"an edge just below a place", 4, 5, 2.3449999999, 0, 0, true},
        {"a negative edge beside a half", 3, 5, -1.0004999, 0, 0, false},
        {"a negative edge", 3, 5, -1.00037, 0, 0, true},
        {"an edge near nought", 3, 5, 0.00049, 0, 0, true},
        {"a stretch taken again beyond the edge", 3, 5, 1.2, 3.61234, 0.0004, true},
        {"a stretch narrower than a place", 2, 5, 1.2, 3.61234, 0.0004, true},
        {"six places", 6, 5, 2.34567891234, 0, 0, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().DisplayPlaces = static_cast<std::int16_t>(c.places);
        int asked = 0;
        const std::function<bool(double)> taken = [&](double v) {
            ++asked;
            return v < c.edge || (c.island > 0 && std::fabs(v - c.islandAt) <= c.island);
        };
        asked = 0;
        const NearestAccepted whole = NearestTaken(c.value, -10, 10, 0.01, taken);
        const int wholeAsked = asked;
        asked = 0;
        const NearestAccepted shown = NearestTaken(c.value, -10, 10, 0.01, taken, ShownValue);
        const int shownAsked = asked;
        ASSERT_TRUE(whole.below.has_value());
        ASSERT_TRUE(shown.below.has_value());
        EXPECT_TRUE(taken(*shown.below));
        EXPECT_EQ(LessOrMore(QStringLiteral("it"), shown), LessOrMore(QStringLiteral("it"), whole));
        if (c.fewer)
            EXPECT_LT(shownAsked, wholeAsked);
        else
            EXPECT_LE(shownAsked, wholeAsked);
    }
}

// Halving alone: every side it returns was taken, and is shown as the whole halving's.
TEST_F(LimitsAsShown, HalvingStopsWhereBothSidesAreShownAlike) {
    Settings().DisplayPlaces = 3;
    for (const double edge : {0.1234, 0.12345, 0.1235, 0.99999, 1.0}) {
        SCOPED_TRACE(edge);
        const auto clear = [&](double v) { return v <= edge; };
        const double told = LastClearTold(0, 2, clear, ShownValue);
        EXPECT_TRUE(clear(told));
        EXPECT_EQ(ShownValue(told), ShownValue(LastClear(0, 2, clear)));
    }
}

} // namespace
} // namespace vantrel
