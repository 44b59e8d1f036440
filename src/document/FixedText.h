// A text field of fixed width held as 8-bit (Latin-1) bytes, as it stands in a saw file.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Assigning pads a shorter text with blanks and cuts a longer one; a field never
// assigned holds zero bytes. Characters are single Latin-1 bytes.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    static constexpr std::size_t size() { return N; }

    void assign(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        std::copy_n(text.begin(), n, bytes.begin());
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n), bytes.end(), ' ');
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void clear() { bytes.fill('\0'); }

    // All N characters, padding included.
    std::string str() const { return std::string(bytes.begin(), bytes.end()); }

    // The text without trailing blanks and zero characters.
    std::string trimmed() const {
        std::size_t end = N;
        while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\0'))
            --end;
        return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    }

    bool isEmpty() const { return trimmed().empty(); }

    friend bool operator==(const FixedText&, const FixedText&) = default;
};

} // namespace vantrel
