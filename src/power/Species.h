// The wood species a saw may cut, with their specific gravities, and the list the power
// windows offer for choosing one.
#pragma once

#include <span>
#include <string_view>

namespace vantrel {

struct WoodSpecies {
    std::string_view name;
    double gravity; // 0 for the two group headers
};

// The 48 rows in lookup order, the headers "Softwoods:" and "Hardwoods:" included. The names
// are kept letter for letter as saw files carry them ("Cedar (Soutern Red)", "Popular").
std::span<const WoodSpecies> WoodSpeciesTable();

// The specific gravity of a species: the name without leading and trailing blanks (zero bytes
// of a fixed field count as blanks), compared case-sensitively with the table in order. A
// header, the empty text and any name not in the table give 0.
double SpecificGravity(std::string_view woodType);

// The 48 entries of the wood lists: the softwoods with their header ("Cypress " and "Larch "
// end in a blank), an empty separator, then the hardwoods with their header but without
// "Oak (Southern Red)", which only a saw already carrying it reaches.
std::span<const std::string_view> WoodSpeciesList();

} // namespace vantrel
