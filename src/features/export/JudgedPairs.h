// Which pairs of a saw's parts the rules keep apart, in one table: for each pair, the rules each
// side's entry asks, the rules that leave one of them out when a saw file is opened, and those the
// export asks besides. Every entry then asks the last word (JudgeBoreEntry and the other doors of
// EntryOutline: the export's own outline check of the saw as it will be drawn), which refuses a
// pair no row names.
#pragma once

#include <array>
#include <span>

namespace vantrel {

// The parts of a saw that the rules keep apart.
enum class PairedPart { Teeth, Bore, PinholeSet, SlotSet };

// A rule a row names, by its function: the table names each through a declaration of it, so a
// rule renamed or removed stops the table compiling.
struct JudgingRule {
    const char* name = nullptr;
};
// The rules of one cell, in the order they are asked; the unused places have no name.
using JudgingRules = std::array<JudgingRule, 4>;

// One pair the rules judge. A pair of a part with itself is two holes of one set, or two sets of
// one kind; at opening, the part named second gives way.
struct JudgedPair {
    PairedPart first;
    PairedPart second;
    JudgingRules firstEntered;  // the rules the first part's entry asks
    JudgingRules secondEntered; // the rules the second part's entry asks
    JudgingRules atOpening;     // the rules that leave one of them out when a saw file is opened
    JudgingRules atExport;      // the rules the export asks besides, before it writes the file
};

// Every pair judged, and where: each two kinds of part once, and each kind but the teeth with
// itself.
std::span<const JudgedPair> JudgedPairs();

} // namespace vantrel
