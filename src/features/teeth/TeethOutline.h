// The teeth alone, drawn as the main window draws them: whether their outline closes, how many
// lines and arcs they take, and how far their tip loops reach, remembered for the last few saws.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

#include <optional>
#include <string>

namespace vantrel {

// The key the teeth's remembered verdicts are kept by: the bytes of every value their outline is
// built from and measured by (the tooth values, counts and flags, whether the saw has teeth, the
// variable-pitch segment when the pitch varies, and the drawing settings).
std::string OutlineKey(const SawData& saw);

// The teeth alone, drawn as the main window draws them (tip loops as set): whether their outline
// closes without crossing itself and keeps inside the rim (never for teeth that draw nothing,
// such as a variable-pitch segment that does not divide the blade), and how many lines and arcs
// they are drawn with.
struct TeethOutline {
    bool closes = false;
    int entities = 0;
};

// The teeth of `saw` drawn and measured now, and as remembered for the last few saws asked about:
// a window asks about the saw as opened and as drawn (a gullet depth raised to its least, say) in
// turn, and designing a large blade again costs milliseconds.
TeethOutline DrawTeeth(const SawData& saw);
TeethOutline DrawnTeeth(const SawData& saw);

// Whether the teeth alone, drawn with their tip loops as set, close round the blade as one run
// without crossing themselves and keep inside the rim.
bool TeethOutlineCloses(const SawData& saw);

// The lines and arcs the saw's teeth are drawn with, whole (not opened by slots), tip loops as
// set; remembered with the outline's verdict (ToothCutFault).
int WholeTeethEntities(const SawData& saw);
// The same count, found from tooth 0 and one turned copy at the pitch, without drawing every
// tooth (EvenTeethEntityCount); counted as drawn for a variable pitch.
int TeethEntitiesCounted(const SawData& saw);

// Tooth 0 designed on `saw` (which keeps the values the design stores into it) with no message
// shown: with its tip loops when `loops` says so, else as they are currently drawn.
ToothGeometry QuietTooth(SawData& saw, std::optional<bool> loops = std::nullopt);

// How far from the centre the tip loops of the saw's teeth reach, as the Loops setting draws
// them (they stand past the tips on purpose); 0 when no loops are drawn.
double TipLoopReach(const SawData& saw);

} // namespace vantrel
