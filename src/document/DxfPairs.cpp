// DXF number forms, group-code lines and the throttled event pump.
#include "document/DxfPairs.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vantrel {

std::string FormatDxfNumber(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return "0";
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // to_chars already drops trailing zeros in the general form; a value that rounds to zero
    // at 15 digits cannot occur, but keep "-0" out all the same.
    if (text == "-0")
        return "0";
    return text;
}

namespace {
bool skippable(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool digit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

double ReadDxfNumber(std::string_view text) {
    // Collect the characters of the number without the blanks inside it, then convert once.
    std::string number;
    number.reserve(32);
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip = [&] {
        while (i < n && skippable(text[i]))
            ++i;
    };
    skip();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number.push_back('-');
        ++i;
        skip();
    }
    bool digits = false;
    while (i < n && digit(text[i])) {
        number.push_back(text[i++]);
        digits = true;
        skip();
    }
    if (i < n && text[i] == '.') {
        number.push_back('.');
        ++i;
        skip();
        while (i < n && digit(text[i])) {
            number.push_back(text[i++]);
            digits = true;
            skip();
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        std::string exponent = "e";
        ++i;
        skip();
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent.push_back(text[i]);
            ++i;
            skip();
        }
        bool exponentDigits = false;
        while (i < n && digit(text[i])) {
            exponent.push_back(text[i++]);
            exponentDigits = true;
            skip();
        }
        // An E without digits after it ends the number before the E.
        if (exponentDigits)
            number += exponent;
    }
    double value = 0.0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

bool ReadDxfGroupCode(std::string_view line, std::int16_t& code) {
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t'))
        --last;
    if (first == last)
        return false;
    const char* begin = line.data() + first;
    const char* end = line.data() + last;
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin < '0' || *begin > '9')
            return false;
    }
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return false;
    code = static_cast<std::int16_t>(value);
    return true;
}

DxfEventPump::DxfEventPump() {
    timer_.start();
}

void DxfEventPump::poll() {
    if (timer_.elapsed() < kIntervalMs)
        return;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ++pumps_;
    timer_.restart();
}

} // namespace vantrel
