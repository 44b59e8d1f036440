// The limit searches found only as finely as the limit is shown: the text named is the whole
// halving's, for limits on and beside the places shown and for rules that take values on more
// than one stretch, in fewer questions.
#include "features/base/LimitSearch.h"

#include "document/Settings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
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

// A rule that takes only the values of a few stretches, and tells which rule refuses the values
// between them: the search names the near end of the nearest stretch on each side where it is
// wider than a few even steps, where it runs to the end of the range however far out it starts,
// and where it stands between the refusals of two rules however narrow it is.
TEST_F(LimitsAsShown, NoStretchTakenIsPassedOver) {
    struct Stretch {
        double from, to;
    };
    const struct {
        const char* name;
        double value, lo, hi;
        std::vector<Stretch> taken;
        std::vector<double> rulesChange; // where one rule's refusal gives way to the next one's
        std::optional<double> below, above;
    } cases[] = {
        {"one beside the value", 5, 0, 10, {{5.05, 6}}, {}, std::nullopt, 5.05},
        {"one wider than the steps", 5, 0, 20, {{8.0, 12}}, {}, std::nullopt, 8.0},
        {"one far out at the end of the range", 4.2, 0, 17.36, {{15.4, 17.36}}, {}, std::nullopt, 15.4},
        {"one far out at the other end", 50, 0, 100, {{0, 0.4}}, {}, 0.4, std::nullopt},
        {"a narrow one between two rules", 8.5, 0, 24, {{2.4, 2.668}}, {2.5}, 2.668, std::nullopt},
        {"narrow ones between rules on each side",
         50,
         0,
         100,
         {{20, 20.3}, {71, 71.1}},
         {20.1, 71.05},
         20.3,
         71.0},
        {"narrow ones one rule refuses either side, past the even steps",
         5,
         0,
         10,
         {{0, 3.9}, {4.28, 4.31}, {5.73, 5.78}, {6.5, 10}},
         {},
         4.31,
         5.73},
        {"a narrow one beside the last even step", 5, 0, 10, {{0, 3.9}, {4.79, 4.83}}, {}, 4.83, std::nullopt},
        {"none", 5, 0, 10, {}, {3}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RefusedBy why = [&](double v) {
            if (std::any_of(c.taken.begin(), c.taken.end(),
                            [&](const Stretch& s) { return v >= s.from && v <= s.to; }))
                return 0;
            return 1 + static_cast<int>(std::count_if(c.rulesChange.begin(), c.rulesChange.end(),
                                                      [&](double at) { return v > at; }));
        };
        const auto shown = [](const std::optional<double>& v) {
            return v ? ShownValue(*v).toStdString() : std::string("none");
        };
        const NearestAccepted n = NearestTakenByRule(c.value, c.lo, c.hi, 0.01, why, ShownValue);
        EXPECT_EQ(shown(n.below), shown(c.below));
        EXPECT_EQ(shown(n.above), shown(c.above));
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

// The words of a value cost more than many steps of halving: each side is told once for each
// place it stands at, and the halving stops where the whole one's text is reached.
TEST_F(LimitsAsShown, EachSideIsToldOnceWhereItStands) {
    Settings().DisplayPlaces = 3;
    for (const double edge : {0.1234, 0.12345, 1.0, 1.9999}) {
        SCOPED_TRACE(edge);
        int cleared = 0, toldCount = 0;
        const auto clear = [&](double v) {
            ++cleared;
            return v <= edge;
        };
        const LimitTold told = [&](double v) {
            ++toldCount;
            return ShownValue(v);
        };
        const double found = LastClearTold(0, 2, clear, told);
        EXPECT_EQ(toldCount, cleared + 2);
        EXPECT_EQ(ShownValue(found), ShownValue(LastClear(0, 2, [&](double v) { return v <= edge; })));
    }
}

// The limits a refusal names are read as the pattern (less|more) than (-?[0-9,]*\.?[0-9]+) finds
// them one after another: worked examples and every short run of the pieces a number is written
// with, read to the bit as the pattern reads them.
TEST_F(LimitsAsShown, TheLimitsNamedAreReadAsThePatternReadsThem) {
    const QRegularExpression pattern(QStringLiteral("(less|more) than (-?[0-9,]*\\.?[0-9]+)"));
    const auto byPattern = [&](const QString& told) {
        std::vector<ShownLimitNamed> named;
        const qsizetype at = told.indexOf(QStringLiteral(" must be "));
        if (at < 0)
            return named;
        const double unit = std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 0, 10));
        for (auto it = pattern.globalMatch(told, at); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double shown = m.captured(2).remove(QLatin1Char(',')).toDouble();
            const bool below = m.captured(1) == QStringLiteral("less");
            named.push_back({shown, below, below ? shown - unit : shown + unit});
        }
        return named;
    };
    const auto expectAlike = [&](const QString& told) {
        const std::vector<ShownLimitNamed> got = ShownLimitsNamed(told), want = byPattern(told);
        ASSERT_EQ(got.size(), want.size()) << told.toStdString();
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got[k].value), std::bit_cast<std::uint64_t>(want[k].value))
                << told.toStdString();
            EXPECT_EQ(got[k].below, want[k].below) << told.toStdString();
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got[k].typed), std::bit_cast<std::uint64_t>(want[k].typed))
                << told.toStdString();
        }
    };
    Settings().DisplayPlaces = 3;
    const char* const examples[] = {
        "Outside slots must lie outside the bore: the bolt circle must be more than 17.510",
        "x: the bolt circle must be less than 3.250 or more than 17.510",
        "x: the start angle must be less than -12.500 or more than 1,234.125",
        "x: the total length must be less than 0.5",
        "less than 2.5 must be more than 3",
        "x must be less than .5 or more than 12. or less than 1,2,, or more than -,",
        "x must be more than 1.5.6 and less than --3 and more than - 4 and less than x",
        "x must be moreless than 7 more than more than 8,000,000.25",
        "no limit here: less than 5",
    };
    for (const char* e : examples)
        expectAlike(QString::fromLatin1(e));
    // Every run of up to four pieces after each side's words.
    const char* const pieces[] = {"-", "1", "20", ",", ".", " ", "x", "less than "};
    std::vector<QString> runs{QString()};
    for (int length = 1; length <= 4; ++length) {
        std::vector<QString> longer;
        for (const QString& r : runs)
            if (r.count(QLatin1Char('|')) == length - 1)
                for (const char* p : pieces)
                    longer.push_back(r + QLatin1Char('|') + QString::fromLatin1(p));
        runs.insert(runs.end(), longer.begin(), longer.end());
    }
    int named = 0;
    for (QString r : runs) {
        r.remove(QLatin1Char('|'));
        for (const char* side : {"less than ", "more than "}) {
            const QString told = QStringLiteral("x must be ") + QString::fromLatin1(side) + r;
            expectAlike(told);
            named += !byPattern(told).empty();
        }
    }
    EXPECT_GT(named, 1000);
}

} // namespace
} // namespace vantrel
