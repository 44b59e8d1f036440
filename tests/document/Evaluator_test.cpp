// The expression evaluator of the numeric entry boxes.
#include "document/Evaluator.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

using namespace vantrel;
using vantrel::testing::FakePlatform;

namespace {

struct Case {
    const char* text;
    double expected;
};

// Worked readings: "1 2" gives 12, "12 3/4" gives 12 + 0.75, " 1,234.500" gives 1234.5 while
// "2,5*4" gives 2.5 * 4, and "2(3)", "1.2.3" and "5-" give 2, 1.2 and 5.
TEST(Evaluator, ValidTexts) {
    const Case cases[] = {
        {"1 1/2", 1.5},   {"12 3/4", 12.75},   {"1  1/2", 1.5},
        {"1 1 /2", 1.5},  {"1 /2", 0.5},       {" 1 1/2", 1.5},
        {"-1 1/2", -1.5}, {"- 1 1/2", -1.5},   {"1 1/2 ", 1.5},
        {"3 / 4", 0.75},  {"1 2", 12},         {"3/8", 0.375},
        {"2,5*4", 10},    {"(1+2)*3", 9},      {"2*(3+(4-1))", 12},
        {"2(3)", 2},      {"1.2.3", 1.2},      {".5", 0.5},
        {"5.", 5},        {"5-", 5},           {"", 0},
        {"   ", 0},       {"-2*3", -6},        {"+5", 5},
        {"2*-3", -6},     {"10-0,125", 9.875}, {" 1,234.500", 1234.5},
        {"1,5", 1.5},     {"2+3*4", 14},       {"8/4/2", 1},
        {"1-2-3", -4},    {"(2)", 2},          {")1(", 0},
        {"1 1/2+1", 2.5}, {"2*1 1/2", 3},      {"2-1 1/2", 0.5},
        // A sign straight after "*", "/" or "(" belongs to the factor that follows it.
        {"6/-2", -3},     {"2/-4", -0.5},      {"2*(-3+1)", -4},
        {"2*+3", 6},      {"-2*-3", 6},        {"2*-(1+2)", -6},
        {"2*-1 1/2", -3}, {"1-2", -1},         {"2*-3+1", -5},
    };
    FakePlatform fakes;
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // Started away from every expected result, so a call that leaves it unwritten fails.
        double value = -999;
        EXPECT_TRUE(EvaluateEquation(text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
    }
    // No valid text shows a message.
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Exponents, powers, division by zero, unmatched brackets, semicolons and tabs are refused; each
// refusal shows its own message and leaves the value as it was.
TEST(Evaluator, InvalidTextsShowTheMessageAndKeepTheValue) {
    const char* cases[] = {
        "abc",    "1e3",     "(2",  "2)",   "5/",   "2/-",    "1/0", "1 1/0",
        "-1 1/0", "(1/0)+2", "1;2", "1\t2", "((1)", "3,4,5e", "2^3",
    };
    FakePlatform fakes;
    for (const char* c : cases) {
        QString text = QString::fromLatin1(c);
        double value = 42;
        EXPECT_FALSE(EvaluateEquation(text, value)) << c;
        EXPECT_EQ(value, 42) << c;
        ASSERT_FALSE(fakes.messages.shown.empty());
        EXPECT_EQ(fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        EXPECT_EQ(fakes.messages.shown.back().title, QStringLiteral("Vantrel"));
        EXPECT_EQ(fakes.messages.shown.back().buttons, MsgButtons::Ok);
    }
    // One message per refused text, no more.
    EXPECT_EQ(fakes.messages.shown.size(), std::size(cases));
}

// 79 blanks and a 7 make 80 characters and are read; one more blank makes 81, which is refused and
// leaves the value at 7, and EvaluateExpression gives no value for 81 digits.
TEST(Evaluator, LengthLimitIsEightyCharacters) {
    FakePlatform fakes;
    QString eighty = QString(79, QLatin1Char(' ')) + QLatin1Char('7');
    double value = 0;
    EXPECT_TRUE(EvaluateEquation(eighty, value));
    EXPECT_EQ(value, 7);
    QString longer = QString(80, QLatin1Char(' ')) + QLatin1Char('7');
    EXPECT_FALSE(EvaluateEquation(longer, value));
    EXPECT_EQ(value, 7);
    QString digits = QString(81, QLatin1Char('1'));
    EXPECT_FALSE(EvaluateExpression(digits).has_value());
}

// EvaluateEquation rewrites the caller's text: in " 1,234.500" the grouping comma is dropped,
// while in "2,5*4" and "abc,d" the comma becomes a point, although "abc,d" is no valid equation.
TEST(Evaluator, CallersTextGetsItsCommasSettled) {
    FakePlatform fakes;
    const std::pair<const char*, const char*> cases[] = {
        {"2,5*4", "2.5*4"},
        {" 1,234.500", " 1234.500"},
        {"abc,d", "abc.d"},
        {"1 1/2", "1 1/2"},
    };
    for (const auto& [in, out] : cases) {
        QString text = QString::fromLatin1(in);
        double value = 0;
        EvaluateEquation(text, value);
        EXPECT_EQ(text.toStdString(), out);
    }
}

// Only the first 21 commas are changed: 25 commas give 21 points followed by 4 commas.
TEST(Evaluator, CommaToPointReplacesAtMostTwentyOneCommas) {
    EXPECT_EQ(CommaToPoint(QStringLiteral("1,5,2")), QStringLiteral("1.5.2"));
    const QString many = QString(25, QLatin1Char(','));
    EXPECT_EQ(CommaToPoint(many), QString(21, QLatin1Char('.')) + QString(4, QLatin1Char(',')));
}

TEST(Evaluator, DisplayedNumbersReadBack) {
    // What FormatDisplay shows, typed back into a box, is the same number.
    const std::pair<const char*, double> cases[] = {
        {" 1,234.500", 1234.5},
        {" -0.125", -0.125},
        {" 1,000,000.000", 1e6},
        {" 2.50", 2.5},
    };
    // The leading blank, grouping commas and decimal point that FormatDisplay writes all read back
    // as the number.
    for (const auto& [shown, v] : cases)
        EXPECT_EQ(EvaluateExpression(QString::fromLatin1(shown)), v) << shown;
}

} // namespace
