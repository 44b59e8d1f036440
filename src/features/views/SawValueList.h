// The saw's value list: every value the "Saw Information" panel shows and the saw data sheet
// prints, as one list of rows in sections, each row marked for the screen, the paper or both.
// The panel and the sheet render it; where they differ, the rows say so here.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vantrel {

enum class Shown : std::uint8_t {
    OnScreen = 1,
    OnPaper = 2,
    Both = 3,
};
constexpr bool OnScreen(Shown s) {
    return (static_cast<std::uint8_t>(s) & 1u) != 0;
}
constexpr bool OnPaper(Shown s) {
    return (static_cast<std::uint8_t>(s) & 2u) != 0;
}

// A header (bold), or a label and its value; a row without a value is a text of its own.
struct ValueRow {
    QString label;
    QString value;
    Shown shown = Shown::Both;
    bool header = false;
    friend bool operator==(const ValueRow&, const ValueRow&) = default;
};

enum class ValueSection {
    Teeth,
    VariablePitch,
    Bore,
    KeywaySet,
    SlotSet,
    PinholeSet,
    General,
    OtherBore,
    Power,
};

// One section, or one set of keyways, slots or pinholes, with its header rows first.
struct ValueBlock {
    ValueSection section;
    Shown shown = Shown::Both;
    std::vector<ValueRow> rows;
};

// The saw's sections in the panel's order: the teeth (also on screen alone when values are kept
// undrawn, with why), their variable pitch, the bore, each keyway set (four on screen, the two
// used on paper), each slot set, each drawn pinhole set, the general information, an Other
// Bore's description and the power requirements. What the drawing leaves out is told on screen
// under its header ("Not Drawn:").
std::vector<ValueBlock> SawValueList(const SawData& saw);

// The bore's rows after its header: the style and the style's values; none for no bore, an
// Other Bore or a style the program does not know.
std::vector<ValueRow> BoreValueRows(const BoreData& bore);

} // namespace vantrel
