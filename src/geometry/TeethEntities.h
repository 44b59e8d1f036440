// The tooth outline of a blade as entity lists: the whole blade, the teeth round its top, and
// the conversion of tooth records into LINE and ARC entities.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "geometry/ToothReplication.h"

#include <functional>
#include <vector>

namespace vantrel {

// The most teeth an outline is built for: twelve entities per tooth must fit a 16-bit count.
constexpr int kMaxOutlineTeeth = 2730;

// The tooth outline of the whole blade: designs tooth 0 (which writes the tooth design's
// derived values back into saw), copies it round the blade (evenly, slot-clipped or by
// variable-pitch segments; the slot clipping is `clipped`, see CalculateStandardSaw) and
// converts every tooth. Tip loops are designed and drawn when
// loops is true and the Loops setting is on (LoopsActive is left set accordingly). A blade
// without teeth, with more than kMaxOutlineTeeth teeth, or whose variable pitch cannot be
// built (after its message) gets an empty list.
void GenerateTeeth(SawData& saw, EntityList& list, bool loops, ClippedReplication clipped);
// The lines and arcs GenerateTeeth draws for an even blade of `saw`'s teeth without its slots,
// counted from tooth 0 and its first turned copy at the pitch: every turned copy is drawn with
// the pieces the first is. -1 for a variable pitch or a count the outline does not draw.
int EvenTeethEntityCount(SawData& saw, bool loops);
// The lines and arcs GenerateTeeth draws for a variable-pitch blade of `saw`'s teeth, counted
// from tooth 0 and the first segment, whose turned copies are counted by the pieces the drawing
// is sure to keep of every turn (or, where a piece lies within rounding of being left out, each
// copy turned and drawn). -1 for an even pitch, or a count or segment the outline does not draw.
int VariableTeethEntityCount(SawData& saw, bool loops);
// GenerateTeeth without slot clipping that hands `refused` the first lines and arcs, at least
// `least` of them (or all there are), before it draws the rest: when `refused` says they are
// enough to refuse the teeth, an evenly pitched blade whose turned teeth are sure to be drawn
// with the pieces of the first (none within rounding of the length or sweep the drawing leaves
// out) is drawn no further. Otherwise the list receives the whole outline, and `refused` the
// whole list when the teeth are not evenly pitched. Returns the lines and arcs of the whole
// outline; `refused` is called once.
int GenerateTeethUnless(SawData& saw, EntityList& list, bool loops, int least,
                        const std::function<bool(const EntityList&)>& refused);

// Where one tooth's entities stand in a list: elements first to last. A tooth runs from its tip
// down its face and round its gullet to the next tooth's tip, so these are one whole tooth.
struct ToothEntityRange {
    int first = 0;
    int last = -1;
    friend bool operator==(const ToothEntityRange&, const ToothEntityRange&) = default;
};

// The teeth round the top of the blade, or one variable-pitch segment about the top, for the
// printed tooth shape and segment pages. Never carries tip loops (clears LoopsActive). When
// `teeth` is given it receives each tooth's entities in list order (none for an empty list).
void GenerateToothWindow(SawData& saw, EntityList& list, std::vector<ToothEntityRange>* teeth = nullptr);

// Replace list by the entities of records 0 .. n-1 (n is limited to the records there are),
// with Count in element 0 and one blank element after the last entity. The style of record 0
// decides for every tooth. TeethToEntities emits a tooth face first, VariableTeethToEntities
// clearance first; both emit the same elements.
void TeethToEntities(const ToothArray& teeth, EntityList& list, int n);
void VariableTeethToEntities(const ToothArray& teeth, EntityList& list, int n);

// Length of the arc that angle degrees span on a circle of the given diameter, from factors
// each cut to DecimalPlaces first (so 24 in at 10 degrees gives 2.0938, not 2.0944).
double ArcLengthAtDiameter(double diameter, double angle);

} // namespace vantrel
