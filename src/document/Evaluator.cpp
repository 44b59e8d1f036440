// A small recursive-descent reader of typed arithmetic.
//
// A sign at the start of a sum works by subtraction from 0: an operand that is not a number
// counts as 0 and is not consumed, so "-2*3" reads as 0 - 2*3. A sign straight after "*" or
// "/" belongs to the factor that follows it, so "2*-3" is -6 and "6/-2" is -3. What follows the
// point where the sum stops ("2(3)", "1.2.3") is ignored. A division by zero, which includes
// dividing by a missing operand ("5/", "2/-"), makes the text invalid.
#include "document/Evaluator.h"

#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

class Parser {
public:
    explicit Parser(std::string_view codes) : codes_(codes) {}

    double sum() {
        double r = product();
        while (at() == '+' || at() == '-') {
            const char op = codes_[pos_++];
            const double rhs = product();
            r = op == '+' ? r + rhs : r - rhs;
        }
        return r;
    }

    bool failed() const { return failed_; }

private:
    char at() const { return pos_ < codes_.size() ? codes_[pos_] : '\0'; }

    double product() {
        double r = factor();
        while (at() == '*' || at() == '/') {
            const char op = codes_[pos_++];
            const double rhs = signedFactor();
            if (op == '*') {
                r *= rhs;
            } else if (rhs == 0.0) {
                failed_ = true;
                return 0.0;
            } else {
                r /= rhs;
            }
        }
        return r;
    }

    // A factor after "*" or "/", which may carry its own sign.
    double signedFactor() {
        if (at() == '-') {
            ++pos_;
            return 0.0 - factor();
        }
        if (at() == '+')
            ++pos_;
        return factor();
    }

    double factor() {
        if (at() == '(') {
            Parser inner(bracketedPart());
            const double r = inner.sum();
            failed_ = failed_ || inner.failed();
            return r;
        }
        const std::size_t start = pos_;
        while (isDigit(at()))
            ++pos_;
        if (at() == '.') {
            ++pos_;
            while (isDigit(at()))
                ++pos_;
        }
        double v = 0.0;
        const std::string_view number = codes_.substr(start, pos_ - start);
        if (!number.empty() && number != ".")
            std::from_chars(number.data(), number.data() + number.size(), v);
        return v;
    }

    // What stands between this "(" and its matching ")", leaving the position after the ")";
    // an unmatched "(" takes the rest of the text.
    std::string_view bracketedPart() {
        ++pos_;
        const std::size_t start = pos_;
        int depth = 0;
        while (pos_ < codes_.size()) {
            const char c = codes_[pos_];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth == 0) {
                    ++pos_;
                    return codes_.substr(start, pos_ - 1 - start);
                }
                --depth;
            }
            ++pos_;
        }
        return codes_.substr(start);
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view codes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Commas: digit grouping when the text also holds a point, otherwise decimal points.
QString SettleCommas(const QString& text) {
    QString t = text;
    if (t.contains(QLatin1Char('.')))
        t.remove(QLatin1Char(','));
    else
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

// A mixed number is a whole number, blanks, a numerator, "/" and a denominator (blanks are
// also allowed around the "/"). Each one in the text is rewritten as a bracketed sum, so that
// "1 1/2" reads as 1.5, "-1 1/2" as -(1+1/2) and "2*1 1/2" as 3, before the blanks go.
QString MixedNumbersAsSums(const QString& text) {
    static const QRegularExpression mixed(
        QStringLiteral("(?<![0-9.])([0-9]+) +([0-9]+) */ *([0-9]+)(?![0-9.])"));
    QString t = text;
    t.replace(mixed, QStringLiteral("(\\1+\\2/\\3)"));
    return t;
}

// Only digits, ".", "+", "-", "*", "/", "(" and ")" (the codes from "(" to "9" but ",") may
// stand in an expression, and the brackets must balance in the end.
bool IsValidEquation(const std::string& codes) {
    int depth = 0;
    for (const char c : codes) {
        if (c < '(' || c > '9' || c == ',')
            return false;
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
    }
    return depth == 0;
}

} // namespace

QString CommaToPoint(const QString& text) {
    QString t = text;
    for (int tries = 0; tries < 21; ++tries) {
        const qsizetype i = t.indexOf(QLatin1Char(','));
        if (i < 0)
            break;
        t[i] = QLatin1Char('.');
    }
    return t;
}

std::optional<double> EvaluateExpression(const QString& typed) {
    if (typed.size() > kMaxEquationLength)
        return std::nullopt;
    const QString text = MixedNumbersAsSums(SettleCommas(typed));
    std::string codes;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        if (c.unicode() > 0x7F)
            return std::nullopt;
        codes += static_cast<char>(c.unicode());
    }
    if (!IsValidEquation(codes))
        return std::nullopt;
    Parser parser(codes);
    const double v = parser.sum();
    if (parser.failed() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool EvaluateEquation(QString& text, double& value) {
    const std::optional<double> v = EvaluateExpression(text);
    text = SettleCommas(text);
    if (!v) {
        ShowMessage(QStringLiteral("Not a valid equation!"), ProgramTitle());
        return false;
    }
    value = *v;
    return true;
}

} // namespace vantrel
