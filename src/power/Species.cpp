// The wood species table and the wood list.
#include "power/Species.h"

#include <array>

namespace vantrel {

namespace {

// Lookup order matters: SpecificGravity returns the first row whose name matches exactly, so
// spellings must stay as they are or saved names stop matching. The two header rows carry 0, which
// is the same value as an unknown name. "Oak (Southern Red)" is here but not in kList, so it still
// yields 0.52.
constexpr std::array<WoodSpecies, 48> kSpecies{{
    {"Softwoods:", 0},
    {"Cedar (Eastern Red)", 0.44},
    {"Cedar (Northern White)", 0.29},
    {"Cedar (Soutern Red)", 0.42},
    {"Cedar (Western Red)", 0.31},
    {"Cypress", 0.42},
    {"Douglas Fir (Coast)", 0.45},
    {"Douglas Fir (Rocky Mt)", 0.40},
    {"Fir (Alpine)", 0.31},
    {"Fir (California Red)", 0.37},
    {"Fir (Silver)", 0.35},
    {"Fir (White)", 0.35},
    {"Hemlock (Eastern)", 0.38},
    {"Hemlock (Mountain)", 0.43},
    {"Hemlock (Western)", 0.38},
    {"Larch", 0.51},
    {"Pine (Eastern White)", 0.34},
    {"Pine (Jack)", 0.40},
    {"Pine (Lodgepole)", 0.38},
    {"Pine (Northern White)", 0.34},
    {"Pine (Ponderosa)", 0.38},
    {"Pine (Western White)", 0.36},
    {"Redwood", 0.38},
    {"Spruce (Engelmann)", 0.32},
    {"Spruce (Red)", 0.38},
    {"Spruce (White)", 0.37},
    {"Tamarack", 0.49},
    {"Hardwoods:", 0},
    {"Alder", 0.37},
    {"Ash (White)", 0.55},
    {"Aspen", 0.35},
    {"Beech", 0.56},
    {"Birch (Yellow)", 0.55},
    {"Cherry (Black)", 0.47},
    {"Chestnut", 0.40},
    {"Cottonwood (Eastern)", 0.37},
    {"Elm (American White)", 0.46},
    {"Hickory", 0.62},
    {"Maple (Black)", 0.52},
    {"Maple (Red)", 0.49},
    {"Maple (Silver)", 0.44},
    {"Oak (Black)", 0.56},
    {"Oak (Northern Red)", 0.56},
    {"Oak (Southern Red)", 0.52},
    {"Oak (White)", 0.60},
    {"Popular", 0.40},
    {"Walnut", 0.51},
    {"Willow (Black)", 0.34},
}};

// The table's softwood rows (two with a trailing blank), a separator, and the hardwood rows
// without "Oak (Southern Red)".
constexpr std::array<std::string_view, 48> kList{
    "Softwoods:",
    "Cedar (Eastern Red)",
    "Cedar (Northern White)",
    "Cedar (Soutern Red)",
    "Cedar (Western Red)",
    "Cypress ",
    "Douglas Fir (Coast)",
    "Douglas Fir (Rocky Mt)",
    "Fir (Alpine)",
    "Fir (California Red)",
    "Fir (Silver)",
    "Fir (White)",
    "Hemlock (Eastern)",
    "Hemlock (Mountain)",
    "Hemlock (Western)",
    "Larch ",
    "Pine (Eastern White)",
    "Pine (Jack)",
    "Pine (Lodgepole)",
    "Pine (Northern White)",
    "Pine (Ponderosa)",
    "Pine (Western White)",
    "Redwood",
    "Spruce (Engelmann)",
    "Spruce (Red)",
    "Spruce (White)",
    "Tamarack",
    "",
    "Hardwoods:",
    "Alder",
    "Ash (White)",
    "Aspen",
    "Beech",
    "Birch (Yellow)",
    "Cherry (Black)",
    "Chestnut",
    "Cottonwood (Eastern)",
    "Elm (American White)",
    "Hickory",
    "Maple (Black)",
    "Maple (Red)",
    "Maple (Silver)",
    "Oak (Black)",
    "Oak (Northern Red)",
    "Oak (White)",
    "Popular",
    "Walnut",
    "Willow (Black)",
};

// Only space and the zero byte count as blanks; tabs and other whitespace are kept and would make
// a name miss. For example, "Larch\0\0" trims to "Larch".
bool IsBlank(char c) {
    return c == ' ' || c == '\0';
}

} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const WoodSpecies> WoodSpeciesTable() {
    return kSpecies;
}

// The entries differ from the table rows: "Cypress " and "Larch " keep a trailing blank, and the
// empty separator matches no row. SpecificGravity trims both ends first, so either list text still
// finds its row.
std::span<const std::string_view> WoodSpeciesList() {
    return kList;
}

// Blanks are stripped from both ends before the exact, case-sensitive scan. For example, "
// Hickory\0" becomes "Hickory" and gives 0.62. "hickory" gives 0, and an all-blank text trims to
// empty, which matches no row.
double SpecificGravity(std::string_view woodType) {
    while (!woodType.empty() && IsBlank(woodType.front()))
        woodType.remove_prefix(1);
    while (!woodType.empty() && IsBlank(woodType.back()))
        woodType.remove_suffix(1);
    for (const WoodSpecies& s : kSpecies)
        if (s.name == woodType)
            return s.gravity;
    // Callers cannot tell an unknown name from a header here, since both give 0.
    return 0.0;
}

} // namespace vantrel
