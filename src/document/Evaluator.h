// Reads a number typed as an arithmetic expression: + - * /, brackets, mixed numbers such as
// "1 1/2", and a comma as decimal point. Every numeric entry box of the program uses it.
#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// Longest text the evaluator takes.
constexpr int kMaxEquationLength = 80;

// Evaluates `text`. On success stores the result in `value` and returns true; otherwise shows
// "Not a valid equation!" and returns false with `value` unchanged. The caller's text comes
// back with its commas settled: turned into points, or dropped as digit grouping when the text
// also holds a point (so " 1,234.500", as numbers are displayed, reads back as 1234.5).
// An empty text, or one of blanks only, is worth 0.
bool EvaluateEquation(QString& text, double& value);

// The same evaluation without a message and without touching the text; nothing when the
// text is not a valid equation.
std::optional<double> EvaluateExpression(const QString& text);

// A copy of the text with its first 21 commas, from the left, turned into points.
QString CommaToPoint(const QString& text);

} // namespace vantrel
