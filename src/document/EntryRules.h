// The answers every window gives to the same typing: a typed count is its whole part, the count
// of a set is held to its most with a word to the user, a text longer than its field is refused
// with a message, and a tooth that cannot be sent says why. The editors, the tabbed dialog and
// the general and power windows all ask these rules, so one typing gets one answer.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace vantrel {

inline constexpr char kNegativeNotAllowed[] = "Negative value not allowed";

// What the user is told of a value typed for a whole-number field of lo..hi that it does not
// fit (or that is no finite number): "Not a valid value", and the range the box holds. The
// value is not taken: the field keeps what it held. Every box of every window that stores into
// an 8-, 16- or 32-bit field refuses so.
QString WholeRangeRefusal(long long lo, long long hi);
template <typename T> QString WholeRangeRefusal() {
    return WholeRangeRefusal(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

// A typed count: the whole part of the value, toward minus infinity ("24.9" gives 24), checked
// against a 16-bit field; nothing when the value is not finite or the count does not fit.
std::optional<std::int16_t> TypedCount(double value);

// The answer to a count typed for a set of at most `most` items: the whole part, toward minus
// infinity, read as a 16-bit count; above `most` it is `most` and the user is told `tooMany`;
// below 0 it is 0 and the user is told "Negative value not allowed". A value beyond the 16-bit
// count (or not finite) is refused: `refused`, told WholeRangeRefusal of the counts the box
// takes, 0 to `most`, and the set keeps its count. `told` is empty when nothing is to be said.
// A rule that then refuses the count held so keeps `held`: the words of the holding (`tooMany`),
// told on Enter before the refusal.
struct SetCountAnswer {
    int count = 0;
    QString told;
    bool refused = false;
    QString held{};
};
SetCountAnswer TypedSetCount(double value, int most, const QString& tooMany);

// True when every character is one Latin-1 byte, as the saw file's text fields store them.
bool IsLatin1Text(const QString& text);

// Why a text cannot be stored in a field of `width` Latin-1 characters that holds the `what`
// ("type of saw"): too long, or a character a saw file cannot hold; empty when it can.
QString TextFieldRefusal(const QString& text, int width, const QString& what);

} // namespace vantrel
