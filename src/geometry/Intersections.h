// Where outline pieces meet: a line with an arc, a line with a segment, and the joining of
// two lines at a corner.
//
// The crossings are found the way the saved outlines were computed: directions are measured
// from the line's second point as "upward" angles (0..180, a point below counts as its
// mirror image) and intermediate values are rounded to DecimalPlaces. They are exact for a
// line running downward to its second point with the arc's centre, or both segment ends, no
// lower than that point. Flags are -1 for true and 0 for false.
#pragma once

#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <cstdint>

namespace vantrel {

// The crossing of Line with the arc (centre, radius, start and end angle of Arc). Returns -1
// when the crossing nearer to the line's second point was chosen, else 0. Miss is -1 when the
// line misses the arc (Crossing then untouched), 0 otherwise. LineAngle and CentreAngle get
// the upward angles of the line and of the centre.
std::int16_t IntersectLineCircle(const ToothLine& Line, const ToothArc& Arc, double& LineAngle,
                                 double& CentreAngle, std::int16_t& Miss, PlanePoint& Crossing);

// -1 when Line meets the arc (Crossing set), else 0.
std::int16_t TestLineCircle(const ToothLine& Line, const ToothArc& Arc, PlanePoint& Crossing);

// -1 when Line crosses Segment strictly between its ends (Crossing set), else 0.
std::int16_t IntersectLineSegment(const ToothLine& Line, const ToothLine& Segment,
                                  PlanePoint& Crossing);

// Joins two lines at a corner: slides Line2's second point along Line2 until it lies on or
// above Line1 and not right of Line1's second point, then moves Line1's first point and
// Line2's second point to the corner where the lines (directions Angle1 and Angle2) meet.
// Returns -1 when joined, 0 when the lines cannot be joined (Line1 unchanged).
std::int16_t AdjustLineEnd(ToothLine& Line1, double Angle1, ToothLine& Line2, double Angle2);

} // namespace vantrel
