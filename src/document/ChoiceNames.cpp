// The name tables of the saw's coded choices.
#include "document/ChoiceNames.h"

namespace vantrel {

namespace {

// Bounds-checked lookup. Slot styles and involute sizes are numbered from 1, so their callers pass
// code - 1, while tip types are numbered from 0 and pass the code itself.
template <std::size_t N> QString NameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N)
               ? QString::fromLatin1(names[static_cast<std::size_t>(index)])
               : QString();
}

// Searches by code rather than by position, because the table is in list order and not code order;
// nullptr for a code no row holds.
const BoreStyleNameRow* BoreStyleRow(int style) {
    for (const BoreStyleNameRow& row : kBoreStyles)
        if (row.code == style)
            return &row;
    return nullptr;
}

} // namespace

QString BoreStyleName(int style) {
    const BoreStyleNameRow* row = BoreStyleRow(style);
    return row != nullptr ? QString::fromLatin1(row->name) : QString();
}

QString BoreStyleDescription(int style) {
    const BoreStyleNameRow* row = BoreStyleRow(style);
    return row != nullptr ? QString::fromLatin1(row->described) : QString();
}

QString SlotStyleName(int style) {
    return NameAt(kSlotStyleNames, style - 1);
}

// Exact, case-sensitive comparison against each style's list name; any other text, including an
// empty string, gives NoSlotStyle.
std::int16_t SlotStyleOfName(const QString& name) {
    for (std::int16_t s = SimpleSlot; s <= InsideSlot; ++s)
        if (name == SlotStyleName(s))
            return s;
    return NoSlotStyle;
}

QString InvoluteSizeName(int size) {
    return NameAt(kInvoluteSizeTexts, size - 1);
}

QString TipSizeName(double size) {
    for (const TipSizeRow& row : kTipSizes)
        if (row.size != 0 && size == row.size)
            return QString::fromLatin1(row.name);
    return QString();
}

QString TipTypeName(int type) {
    return NameAt(kTipTypeNames, type);
}

} // namespace vantrel
