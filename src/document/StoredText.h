// A stored text field read as text: whole, or without its blanks at either end. The zero bytes
// of a field never assigned read as blanks.
#pragma once

#include "document/FixedText.h"

#include <QString>

namespace vantrel {

// A stored text field whole, as it stands (trailing blanks kept); zero padding reads as blanks.
template <std::size_t N> QString StoredText(const FixedText<N>& field) {
    QString s = QString::fromLatin1(field.bytes.data(), static_cast<qsizetype>(N));
    s.replace(QChar(u'\0'), QChar(u' '));
    return s;
}

// A stored text field without its blanks (and zero padding) at either end.
template <std::size_t N> QString TrimmedText(const FixedText<N>& field) {
    return StoredText(field).trimmed();
}

} // namespace vantrel
