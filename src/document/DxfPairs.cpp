// DXF number forms, group-code lines and the throttled event pump.
#include "document/DxfPairs.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vantrel {

char* FormatDxfNumber(double value, char* out) {
    if (!std::isfinite(value) || value == 0.0) {
        *out = '0';
        return out + 1;
    }
    char* const end = std::to_chars(out, out + 40, value, std::chars_format::general, 15).ptr;
    // to_chars already drops trailing zeros in the general form; a value that rounds to zero
    // at 15 digits cannot occur, but keep "-0" out all the same.
    if (end - out == 2 && out[0] == '-' && out[1] == '0') {
        *out = '0';
        return out + 1;
    }
    return end;
}

std::string FormatDxfNumber(double value) {
    char buffer[40];
    return std::string(buffer, FormatDxfNumber(value, buffer));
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
    // One scan finds where the number starts and stops. Its characters are then converted where
    // they stand, or, when blanks stand inside the number, first gathered without them; the
    // conversion never allocates for a number of ordinary length.
    const char* p = text.data();
    const char* const end = p + text.size();
    auto skip = [&] {
        while (p != end && skippable(*p))
            ++p;
    };
    skip();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
        skip();
    }
    const char* const start = p;
    const char* stop = p;       // just after the last character of the number
    std::ptrdiff_t counted = 0; // characters of the number, blanks inside it not counted
    auto take = [&] {
        ++p;
        stop = p;
        ++counted;
        skip();
    };
    bool digits = false;
    while (p != end && digit(*p)) {
        take();
        digits = true;
    }
    if (p != end && *p == '.') {
        take();
        while (p != end && digit(*p)) {
            take();
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        // An E without digits after it ends the number before the E.
        const char* const mantissaStop = stop;
        const std::ptrdiff_t mantissaCounted = counted;
        take();
        if (p != end && (*p == '+' || *p == '-'))
            take();
        bool exponentDigits = false;
        while (p != end && digit(*p)) {
            take();
            exponentDigits = true;
        }
        if (!exponentDigits) {
            stop = mantissaStop;
            counted = mantissaCounted;
        }
    }

    double value = 0.0;
    std::from_chars_result result;
    if (stop - start == counted) {
        result = std::from_chars(start, stop, value, std::chars_format::general);
    } else {
        // Blanks inside the number: gather its characters without them.
        char small[64];
        std::string large;
        char* gathered = small;
        if (counted > static_cast<std::ptrdiff_t>(sizeof small)) {
            large.resize(static_cast<std::size_t>(counted));
            gathered = large.data();
        }
        char* out = gathered;
        for (const char* c = start; c != stop; ++c)
            if (!skippable(*c))
                *out++ = *c;
        result = std::from_chars(gathered, out, value, std::chars_format::general);
    }
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

bool ReadDxfGroupCode(std::string_view line, std::int16_t& code) {
    const char* p = line.data();
    const char* end = p + line.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    while (end != p && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return false;
    int value = 0;
    for (; p != end; ++p) {
        if (!digit(*p))
            return false;
        value = value * 10 + (*p - '0');
        // Past the range already: more digits only take it further.
        if (value > -std::numeric_limits<std::int16_t>::min())
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int16_t>::max())
        return false;
    code = static_cast<std::int16_t>(value);
    return true;
}

DxfEventPump::DxfEventPump() : last_(platform().clock().steadyMilliseconds()) {}

void DxfEventPump::poll() {
    const qint64 now = platform().clock().steadyMilliseconds();
    if (now - last_ < kIntervalMs)
        return;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ++pumps_;
    last_ = platform().clock().steadyMilliseconds();
}

} // namespace vantrel
