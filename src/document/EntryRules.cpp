// The shared answers to typed counts and texts.
#include "document/EntryRules.h"

#include "document/CheckedNumbers.h"

#include <cmath>

namespace vantrel {

QString WholeRangeRefusal(long long lo, long long hi) {
    return QStringLiteral("Not a valid value\n\nThe box holds whole numbers from %1 to %2.").arg(lo).arg(hi);
}

std::optional<std::int16_t> TypedCount(double value) {
    return CheckedInt16(value, WholeRounding::Down);
}

// The checks run in this order: a value outside the 16-bit count is refused; a count above `most`
// is held at `most`; a negative count becomes 0. With `most` 20, typing 24.9 gives {20, tooMany},
// -3.5 rounds down to -4 and gives {0, "Negative value not allowed"}, and 40000 is refused. No
// branch fills `held`.
SetCountAnswer TypedSetCount(double value, int most, const QString& tooMany) {
    const std::optional<std::int16_t> count = TypedCount(value);
    if (!count)
        return {0, WholeRangeRefusal(0, most), true};
    const int whole = *count;
    if (whole > most)
        return {most, tooMany};
    if (whole < 0)
        return {0, QString::fromLatin1(kNegativeNotAllowed)};
    return {whole, QString()};
}

// The text is tested one UTF-16 unit at a time, so a surrogate pair fails, and an empty text
// passes.
bool IsLatin1Text(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The character test comes first, so a text that is both too long and not Latin-1 gets the
// character message. After that test, size() counts exactly the stored bytes.
QString TextFieldRefusal(const QString& text, int width, const QString& what) {
    if (!IsLatin1Text(text))
        return QStringLiteral("The %1 holds a character that a saw file cannot store.").arg(what);
    if (text.size() > width)
        return QStringLiteral("The %1 can be at most %2 characters long.").arg(what).arg(width);
    return {};
}

} // namespace vantrel
