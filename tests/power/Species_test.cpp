// The wood species: every gravity, the lookup's trimming and case, and the wood list.
#include "power/Species.h"

#include "power/PowerFormulas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vantrel;

// The table holds 48 rows in this order, the softwood and hardwood header rows among them with
// gravity 0; names are compared exactly as stored.
TEST(Species, EveryRowGivesItsGravity) {
    const std::pair<const char*, double> expected[] = {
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
    };
    // Matching the size first keeps the index below within the table.
    ASSERT_EQ(WoodSpeciesTable().size(), std::size(expected));
    std::size_t i = 0;
    for (const auto& [name, gravity] : expected) {
        EXPECT_EQ(WoodSpeciesTable()[i++].name, name);
        EXPECT_EQ(SpecificGravity(name), gravity) << name;
        // Each species' wood factor is its gravity x 2.2 to five places.
        EXPECT_NEAR(WoodFactor(gravity), gravity * 2.2, 0.00001) << name;
    }
}

// The lookup drops leading and trailing blanks and trailing NUL characters but keeps case, so
// "cypress" finds nothing; a name not stored, an empty name or one of only blanks gives gravity 0.
TEST(Species, LookupTrimsBlanksButNotCase) {
    const std::pair<std::string, double> cases[] = {
        {"Cypress ", 0.42},
        {" Cypress", 0.42},
        {"cypress", 0},
        {"Cedar (Southern Red)", 0},
        {"", 0},
        {"   ", 0},
        {"Redwood" + std::string(23, ' '), 0.38},  // as a 30-character field holds it
        {"Redwood" + std::string(23, '\0'), 0.38}, // a field never filled with blanks
        {"Red wood", 0},
    };
    for (const auto& [name, gravity] : cases)
        EXPECT_EQ(SpecificGravity(name), gravity) << "'" << name << "'";
}

// The list keeps the table's first 27 rows at the same places, puts an empty separator at 27
// before "Hardwoods:", and leaves out "Oak (Southern Red)", so 48 - 1 + 1 = 48 entries; some
// entries end in one blank.
TEST(Species, TheListHoldsTheTableWithASeparatorAndWithoutOneOak) {
    const auto list = WoodSpeciesList();
    ASSERT_EQ(list.size(), 48u);
    EXPECT_EQ(list[5], "Cypress ");
    EXPECT_EQ(list[15], "Larch ");
    EXPECT_EQ(list[27], "");
    EXPECT_EQ(list[28], "Hardwoods:");
    std::set<std::string_view> listed(list.begin(), list.end());
    EXPECT_EQ(listed.count("Oak (Southern Red)"), 0u);
    // Every entry but the separator finds its row; every row but one oak is listed.
    for (std::string_view entry : list) {
        // The separator has no row of its own.
        if (entry.empty())
            continue;
        bool found = false;
        for (const WoodSpecies& s : WoodSpeciesTable())
            found = found || s.name == (entry.back() == ' ' ? entry.substr(0, entry.size() - 1) : entry);
        EXPECT_TRUE(found) << entry;
    }
}
