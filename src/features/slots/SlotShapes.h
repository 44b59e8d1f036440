// Building blocks shared by the slot outline routines: the local frame of one slot and the
// finishing step that turns it into saw coordinates.
#pragma once

#include "features/slots/SlotGeometry.h"
#include "geometry/Trig.h"

namespace vantrel::slotshape {

ToothLine MakeSlotLine(double x1, double y1, double x2, double y2);
ToothArc MakeSlotArc(double cx, double cy, double radius, double start, double end);

// The finishing step: points are turned by t about the local origin, moved by `shift` and
// rounded; radii rounded; arc angles turned by t, rounded and brought once into 0..360.
void FinishLine(ToothLine& line, double t, const PlanePoint& shift);
void FinishArc(ToothArc& arc, double t, const PlanePoint& shift);

// The local outline of a slot with both ends closed (Inside) or with an open mouth
// (Outside, withOuterArc false): Side1's outer end at the origin, the slot running down the
// negative y axis for F, in one of three shapes by width, hole and HoleCentered.
void BuildClosedSlotShape(const SlotSet& set, SlotGeometry& slot, double F, bool withOuterArc);

// Raises a finished slot by the lift that puts its hole centre on the circle of radius rB.
void LiftOntoBoltCircle(SlotGeometry& slot, double rB, bool withOuterArc);

} // namespace vantrel::slotshape
