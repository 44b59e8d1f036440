// The names of the saw's coded choices, one table per enumeration: the code the record holds
// and the name the lists, boxes, prompts, the panel and the sheets show. The tooth styles have
// theirs in document/ToothStyles.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vantrel {

// The names of a table's rows, in the same order.
template <class Row, std::size_t N>
constexpr std::array<const char*, N> NamesOfRows(const std::array<Row, N>& rows) {
    std::array<const char*, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = rows[i].name;
    return names;
}

// ---- Bore styles ----

struct BoreStyleNameRow {
    std::uint8_t code;
    const char* name;      // as the style lists, boxes and prompts show it
    const char* described; // as the panel and the sheets show it ("Imported Bore"); Other Bore
                           // is described by its own text alone
};
// In the order the style lists offer them.
inline constexpr std::array<BoreStyleNameRow, 5> kBoreStyles = {{
    {RoundBore, "Round Bore", "Round Bore"},
    {LobeSpline, "Lobe Spline", "Lobe Spline"},
    {InvoluteSpline, "Involute Spline", "Involute Spline"},
    {ImportBore, "Import Bore", "Imported Bore"},
    {OtherBore, "Other Bore", ""},
}};
// The names alone, in the same order.
inline constexpr std::array<const char*, kBoreStyles.size()> kBoreStyleListNames = NamesOfRows(kBoreStyles);
// The style's name as the list shows it, and as the panel and sheets describe it; empty for no
// style or an unknown one.
QString BoreStyleName(int style);
QString BoreStyleDescription(int style);

// ---- Slot styles ----

// Styles 1 to 4 (Simple, Quiet, Outside, Inside); 0 is no style.
inline constexpr std::array<const char*, 4> kSlotStyleNames = {"Simple Slot", "Quiet Slot", "Outside Slot",
                                                               "Inside Slot"};
// Slot style names, as the lists and boxes show them ("Simple Slot" ... "Inside Slot"); empty
// for 0 and codes outside 1..4. SlotStyleOfName gives 0 for any other text.
QString SlotStyleName(int style);
std::int16_t SlotStyleOfName(const QString& name);

// ---- Involute spline sizes ----

// The sizes 1 to 6 as the size lists show them.
inline constexpr std::array<const char*, 6> kInvoluteSizeTexts = {
    "6 In. 30 Deg", "6 In. 37.5 Deg", "7 In. 30 Deg", "7 In. 37.5 Deg", "8 In. 30 Deg", "8 In. 37.5 Deg"};
// The text of size 1 to 6; empty for any other size.
QString InvoluteSizeName(int size);

// ---- Tip sizes ----

struct TipSizeRow {
    double size; // SawGeneralData.TipSize, inches
    const char* name;
};
// The sizes the tip-size lists offer, in their order.
inline constexpr std::array<TipSizeRow, 8> kTipSizes = {{
    {0, "None"},
    {0.25, "1/4"},
    {0.3125, "5/16"},
    {0.375, "3/8"},
    {0.4375, "7/16"},
    {0.5, "1/2"},
    {0.625, "5/8"},
    {0.75, "3/4"},
}};
inline constexpr std::array<const char*, kTipSizes.size()> kTipSizeNames = NamesOfRows(kTipSizes);
// The name of a size the list offers other than none, compared exactly ("1/4" for 0.25);
// empty for 0 and any other value.
QString TipSizeName(double size);

// ---- Tip types ----

// Types 0 (none), 1 and 2.
inline constexpr std::array<const char*, 3> kTipTypeNames = {"None", "Carbide", "Stellite"};
// The name of type 0 to 2; empty for any other code.
QString TipTypeName(int type);

} // namespace vantrel
