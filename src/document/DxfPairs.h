// What the DXF reader and writer share: the group-code/value pair, the number forms of a DXF
// file (never through the user's locale), the line limits and the event pump of long file work.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// One group code and its value line, as a DXF file holds them.
struct DxfPair {
    std::int16_t Code = 0;
    std::string Value;

    friend bool operator==(const DxfPair&, const DxfPair&) = default;
};

// The longest code or value line the reader accepts (line end not counted). Real DXF lines are
// far shorter; the limit keeps a file without line ends (a device, a binary file) from being
// read without bound.
inline constexpr std::size_t kDxfMaxLineLength = 4096;

// The room of the pair store for a MemorySize setting: MemorySize + 1 pairs.
inline std::int64_t DxfPairCapacity(std::int64_t memorySize) {
    return memorySize + 1;
}

// A real value as the writer puts it on a value line: rounded to 15 significant digits, trailing
// zeros and a bare trailing point dropped, a point as decimal mark, a 0 before the point of
// values between -1 and 1, a minus sign only for negative values (so -0 is "0"). Very large and
// very small magnitudes take the exponent form ("1e+20", "1e-05"), which DXF readers read as the
// same value. Only finite values are meant; a non-finite one gives "0".
std::string FormatDxfNumber(double value);

// The same text written at `out`, which has room for 40 characters; the end of what was written.
char* FormatDxfNumber(double value, char* out);

// The number at the start of a value line, as the reader takes it: an optional sign, digits, an
// optional fraction after a point and an optional exponent after E or e; blanks, tabs and line
// feeds are skipped, also inside the number; reading stops at the first character that cannot
// continue the number; a text that does not begin with a number gives 0. A number too large (or
// too small) for a double gives infinity, which the reader refuses rather than store. Allocates
// nothing, unless blanks stand inside a number of more than 64 characters.
double ReadDxfNumber(std::string_view text);

// The group code on a code line: a whole number from -32768 to 32767 with any blanks or tabs
// before and after it. False for anything else (an empty line, text, a fraction).
bool ReadDxfGroupCode(std::string_view line, std::int16_t& code);

// Lets pending window events be handled during a long read or write, but no more often than
// every 20 ms and never user input, so the work runs at full speed and no command can start in
// the middle of it. Call tick() after every pair; it looks at the platform clock only every 256
// calls.
class DxfEventPump {
public:
    DxfEventPump();
    void tick() {
        if ((++calls_ & 0xFF) == 0)
            poll();
    }
    // Looks at the clock now, and handles events when 20 ms have passed since the pump was made
    // or last handled them.
    void poll();
    // How often events were handled (for tests).
    int pumps() const { return pumps_; }

    static constexpr int kIntervalMs = 20;

private:
    qint64 last_ = 0;
    std::uint32_t calls_ = 0;
    int pumps_ = 0;
};

} // namespace vantrel
