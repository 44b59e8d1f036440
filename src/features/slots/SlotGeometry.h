// Expansion-slot outlines: the work record of one slot and the routines that build slot 0
// of a set in each slot style (Quiet, Simple, Inside; the Outside slot is in SlotOutside.h).
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <array>
#include <cstdint>

namespace vantrel {

// The outline of one slot, in saw coordinates (inches, y up, saw centre at the origin).
// Side lines run from their mouth end (X1, Y1), towards the rim, to their inner end (X2, Y2).
// A style fills only the elements it uses; the others stay as the caller's record held them
// (callers pass blank records).
struct SlotGeometry {
    ToothLine Side1;      // the only line of a Quiet slot
    ToothLine Side2;      // Simple, Outside and Inside slots
    ToothArc OuterArc;    // Inside slot: the round end towards the rim
    ToothArc HoleArc;     // the hole or round end at the inner end (every style)
    ToothArc CurlArc;     // Quiet slot: from the inner end of the cut into the hole circle
    ToothArc TailArc;     // Quiet slot: the small closing arc of the curl
    double HookAngle = 0; // Outside slot: the set's hook angle, kept for reference only

    friend bool operator==(const SlotGeometry&, const SlotGeometry&) = default;
};

// Which tooth element each side line of a slot was ended on (element 0: Side1, element 1:
// Side2); 0 when the side line met none.
using SideCuts = std::array<std::int16_t, 2>;

// Codes of the tooth elements in SideCuts.
enum SlotCutCode : std::int16_t {
    kCutNone = 0,
    kCutGullet = 1,
    kCutGullet2 = 2,
    kCutGullet3 = 3,
    kCutBack = 4,
    kCutBackRadius = 5,
    kCutClearance = 6,
    kCutRoundClear = 7,
    kCutFlatBottom = 8,
    kCutFace = 9,
    kCutSeat = 10,
    kCutFaceLower = 11,
    kCutGullet1 = 12,
};

// Places a slot angle within the tooth pitch of a saw with `teeth` teeth: `offset` becomes
// the distance (at most half a pitch) counter-clockwise from the angle to the next tooth
// position, and an angle further than half a pitch before that position is moved forward to
// exactly half a pitch before it. An angle of 0 leaves `offset` as it was; fewer than one
// tooth changes nothing.
void SlotAngleInPitch(double& angle, double& offset, std::int16_t teeth);

// Slot 0 of a Quiet set (styles 0 and 2): one cut from the bottom of the gullet circle of
// tooth 0 down to a curl round the hole.
void CalculateQuietSlot(const SlotSet& set, SlotGeometry& slot, double gulletRadius,
                        const PlanePoint& gulletCentre);

// Slot 0 of a Simple set: two side lines from the gullet circle of tooth 0 down to a round
// hole. The first points of Side1 and Side2 lie on the gullet circle.
void CalculateSimpleSlot(const SlotSet& set, SlotGeometry& slot, double gulletRadius,
                         const PlanePoint& gulletCentre);

// Slot 0 of an Inside set: a closed slot of face length FaceLength with a round end or hole
// at each end, its hole centre on the bolt circle. Writes the set's TotalLength.
void CalculateInsideSlot(SlotSet& set, SlotGeometry& slot);

// The width a slot is built with: never negative (a damaged or hand-made record may hold any
// value), 0 when it is not a number.
double SlotWidthOf(const SlotSet& set);

} // namespace vantrel
