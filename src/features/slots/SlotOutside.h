// The Outside slot: slot 0 of an Outside set, and the trimming of its side lines to the
// outline of the tooth whose gullet it opens.
#pragma once

#include "document/SawData.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/ToothGeometry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Keeps the set's BoltCircle within 0.25 x Diameter + HoleDiameter and Diameter - 2 x
// GulletDepth (the minimum wins when they cross), writes a first FaceLength into the set and
// builds the slot's side lines and hole, turned by the hook angle and lifted onto the bolt
// circle, its mouth at 12 o'clock. `setIndex` is not used.
void CalculateOutsideSlot(const SawData& saw, SlotSet& set, SlotGeometry& slot, std::int16_t setIndex);

// Moves the mouth end of each side line to where the line, followed out from its inner end,
// first meets the blade's tooth outline (whichever tooth and piece of it that is) and records
// the piece's code in `sides`; a side line that meets none keeps its mouth end and its code. `startAngle` is
// the set's own start angle: one in the first half of a tooth pitch is moved to mid-pitch.
// Tooth 0 is designed afresh into `tooth`. The slot ends where CalculateOutsideSlot put it.
// `inFrame` and `cuts`, when given, receive what TrimToothAtOutsideSlot would have left: the slot
// as trimmed in the frame of tooth 0, before it is turned back, and the cuts of its mouth.
void TrimOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                     SideCuts& sides, SlotGeometry* inFrame = nullptr, std::vector<ToothCut>* cuts = nullptr);

// As TrimOutsideSlot, but the slot stays in the frame of tooth 0 (turned clockwise by its
// offset within the pitch), where the tooth clipping needs it; `cuts`, when given, receives
// the stretches of the outline the slot's mouth removes, counted from tooth 0.
void TrimToothAtOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                            SideCuts& sides, std::vector<ToothCut>* cuts = nullptr);

} // namespace vantrel
