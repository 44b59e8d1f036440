// Opening the blade's tooth outline where an expansion slot meets it: the outline of a tooth as
// one run of pieces, the first place a slot's side line meets the outline of the blade, and the
// stretches of the outline that a slot's mouth removes from each tooth.
#pragma once

#include "document/SawData.h"
#include "features/slots/SlotGeometry.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

// The pieces of a designed tooth's outline in the order the outline runs, from the tooth's tip
// down its face, through the gullet and up the neighbour's back and land to the neighbour's
// tip (codes of SlotCutCode; pieces of no length or radius are left out). The style is the
// record's own. The tip loops are not pieces of the run.
std::vector<std::int16_t> ToothOutlineRun(const ToothGeometry& tooth);

// The distance from the saw centre to the nearest point of the tooth's outline run: the
// bottom of its deepest gullet.
double LowestOutlineRadius(const ToothGeometry& tooth);

// The root of the saw's teeth: LowestOutlineRadius of tooth 0 designed on a copy of the saw.
double DesignedToothRoot(const SawData& saw);

// A place on the outline of one tooth, in that tooth's own frame: piece `Piece` of its run,
// `Along` from the piece's start in the run's direction (inches on a line, degrees on an arc).
struct RunPlace {
    int Piece = 0;
    double Along = 0;
    PlanePoint At;
    friend bool operator==(const RunPlace&, const RunPlace&) = default;
};

// Where a line first meets the blade's tooth outline: on tooth `Tooth` counted from the tooth
// whose frame the line is given in (+1 the next tooth counter-clockwise), at `Place` in that
// tooth's own frame and at `At` in the frame of the line; `Code` names the piece.
struct OutlineMeeting {
    int Tooth = 0;
    std::int16_t Code = kCutNone;
    RunPlace Place;
    PlanePoint At;
};

// The first place where the straight line from `inner` through `mouth`, followed outward from
// `inner`, meets the outline of a blade of `numTeeth` copies of `tooth` (tooth 0's record,
// as designed). Nothing when it meets none.
std::optional<OutlineMeeting> FirstOutlineMeeting(const ToothGeometry& tooth, int numTeeth,
                                                  const PlanePoint& inner, const PlanePoint& mouth);

// A stretch of one tooth's outline that a slot removes, from `From` to `To` along the run;
// `FromStart` and `ToEnd` stand for the very start and end of the run (its tips).
struct OutlineCut {
    bool FromStart = false;
    bool ToEnd = false;
    RunPlace From;
    RunPlace To;
};

// The cut of one tooth, counted from the tooth of the slot.
struct ToothCut {
    int Tooth = 0;
    OutlineCut Cut;
};

// The stretches that a slot whose side lines meet the outline at `a` and `b` removes: the
// outline between the two meetings, on every tooth it passes.
std::vector<ToothCut> CutsBetween(const OutlineMeeting& a, const OutlineMeeting& b);

// Removes the stretches from `tooth` (a record as designed, in its own frame): a piece cut at
// one end is shortened, a piece cut in its middle keeps its first part in ClipLine or ClipArc,
// a piece wholly removed gets no length (a line's ends together, an arc's radius 0), and a tip
// removed takes its tip loops with it. Pieces left shorter than `tolerance` go too. False when
// the cuts would leave a piece in more parts than the record can hold (it is then unchanged).
bool OpenToothOutline(ToothGeometry& tooth, const std::vector<OutlineCut>& cuts, double tolerance);

// Ends both side lines of a slot, given in the frame of tooth 0 of the blade, where each first
// meets the tooth outline going out from its inner end (mouth ends moved), and gives the cuts
// that open the teeth between them. Codes of the pieces met go into `sides`; a side that meets
// nothing keeps its mouth end and code, and no tooth is cut.
std::vector<ToothCut> TrimSlotToOutline(const ToothGeometry& tooth, int numTeeth, SlotGeometry& slot,
                                        SideCuts& sides);

} // namespace vantrel
