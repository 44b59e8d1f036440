// Rounding, display text and plain number texts, all independent of the user's locale.
#include "document/Numbers.h"

#include "document/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vantrel {

// These are the steps of RoundDecimals, with the power and the bias computed here rather than read
// from the tables. A negative n rounds to tens, hundreds and so on.
double detail::RoundDecimalsUntabled(double x, int n) {
    const double p = std::pow(10.0, n);
    double t = 0.05 / p;
    t = t + x;
    t = t * p;
    if (!std::isfinite(t))
        return 0.0;
    t = std::trunc(t);
    return t / p;
}

bool ReadLeadingNumber(const QString& text, double& value) {
    std::string s;
    int i = 0;
    const int n = static_cast<int>(text.size());
    // Past the end, at gives 0, which is no blank, sign, digit, point or E. Every loop below
    // therefore stops at the end without a bound check of its own.
    auto at = [&](int k) { return k < n ? text.at(k).unicode() : char16_t(0); };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    if (at(i) == u'-' || at(i) == u'+') {
        if (at(i) == u'-')
            s += '-';
        ++i;
    }
    // Digits on either side of the point count, so "5." and ".5" are numbers while "-" and "."
    // alone are not.
    bool digits = false;
    while (isDigit(at(i))) {
        s += static_cast<char>(at(i++));
        digits = true;
    }
    if (at(i) == u'.') {
        s += '.';
        ++i;
        while (isDigit(at(i))) {
            s += static_cast<char>(at(i++));
            digits = true;
        }
    }
    if (!digits)
        return false;
    // An exponent belongs to the number only when at least one digit follows it.
    if (at(i) == u'E' || at(i) == u'e') {
        // k looks ahead without moving i, so in "2E+x" the E and the sign are left out and the
        // number read is 2.
        int k = i + 1;
        std::string e = "e";
        if (at(k) == u'-' || at(k) == u'+')
            e += static_cast<char>(at(k++));
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                e += static_cast<char>(at(k++));
            s += e;
        }
    }
    double v = 0.0;
    // from_chars does not take a leading '+' and never looks at the locale.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // A value too large for a double, such as "1e999", makes from_chars report out of range, and
    // the text counts as no number.
    if (r.ec != std::errc() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double LeadingNumber(const QString& text) {
    double v = 0.0;
    return ReadLeadingNumber(text, v) ? v : 0.0;
}

QString FormatFixed(double value, int places) {
    if (places < 1 || places > 15)
        return {};
    if (!std::isfinite(value))
        value = 0.0;

    // The shortest decimal form that reads back as the same double: halves are judged on
    // these digits, so 1.0005 shows as 1.001 at three places although its binary form lies
    // just below the half.
    char buf[64];
    // 1234.5 comes out as "1.2345e+03": digits "12345" and exponent 3, so four digits stand before
    // the point.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, r.ptr);
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k)
        if (sci[k] != '.')
            digits += sci[k];
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int pointPos = exponent + 1; // digits before the decimal point

    std::string intPart;
    std::string frac;
    // 0.00123 is "1.23e-03" with pointPos -2, so the integer part is 0 and the fraction is
    // "00123".
    if (pointPos <= 0) {
        intPart = "0";
        frac = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        frac = digits.substr(static_cast<std::size_t>(pointPos));
    }
    const auto keep = static_cast<std::size_t>(places);
    // Padding makes frac[keep], the first dropped digit, always exist.
    if (frac.size() < keep + 1)
        frac.append(keep + 1 - frac.size(), '0');
    // Only the first dropped digit decides. The digits are those of the absolute value, so
    // rounding goes away from zero for both signs.
    const bool roundUp = frac[keep] >= '5';
    frac.resize(keep);

    std::string all = intPart + frac;
    if (roundUp) {
        // The carry runs through integer and fraction digits together. For 9.996 at two places,
        // "999" becomes "000" and a 1 is put in front, shown as 10.00.
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0 && all[static_cast<std::size_t>(k)] == '9')
            all[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++all[static_cast<std::size_t>(k)];
        else
            all.insert(all.begin(), '1');
    }
    intPart = all.substr(0, all.size() - keep);
    frac = all.substr(all.size() - keep);
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    std::string grouped;
    const std::size_t len = intPart.size();
    // A comma goes before each digit that has a multiple of three digits after it: "1234567" gives
    // "1,234,567".
    for (std::size_t k = 0; k < len; ++k) {
        if (k > 0 && (len - k) % 3 == 0)
            grouped += ',';
        grouped += intPart[k];
    }
    // -0.0004 at three places rounds to all zeros, so it shows as 0.000 without a minus sign.
    const bool isZero = all.find_first_not_of('0') == std::string::npos;
    const std::string sign = (value < 0 && !isZero) ? "-" : "";
    return QString::fromLatin1(sign + grouped + "." + frac);
}

QString FormatDisplay(double value) {
    const int d = Settings().DisplayPlaces;
    return QLatin1Char(' ') + (d >= 1 && d <= 10 ? FormatFixed(value, d) : QString());
}

QString FormatDisplay(const QString& text) {
    return FormatDisplay(LeadingNumber(text));
}

QString ShownLimit(double value, bool atMost) {
    // The clamp only keeps the power in range. With DisplayPlaces outside 1 to 10, FormatDisplay
    // gives the blank alone, trimmed to "". At two places, 2.3456 shows as 2.34 for a most and
    // 2.35 for a least.
    const double scale = std::pow(10.0, std::clamp<int>(Settings().DisplayPlaces, 1, 10));
    const double shown = (atMost ? std::floor(value * scale) : std::ceil(value * scale)) / scale;
    return FormatDisplay(shown).trimmed();
}

QString FormatDisplayPlusOne(double value) {
    const int d = Settings().DisplayPlaces;
    return QLatin1Char(' ') + (d >= 0 && d <= 10 ? FormatFixed(value, d + 1) : QString());
}

QString FormatDisplayPlusOne(const QString& text) {
    return FormatDisplayPlusOne(LeadingNumber(text));
}

QString ShortNumberText(double value) {
    if (!std::isfinite(value))
        value = 0.0;
    char buf[64];
    // The general form with 15 significant digits drops trailing zeros and the point. It switches
    // to an exponent for very large or very small values.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (s == "-0")
        s = "0";
    return QString::fromLatin1(s);
}

QString PlainNumberText(double value) {
    QString s = ShortNumberText(value);
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    // This is checked after the sign is taken off, so -0.125 becomes "-.125".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + s;
}

} // namespace vantrel
