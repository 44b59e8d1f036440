// Variable-pitch blades: one segment of 3 to 5 teeth, each with its own pitch angle and
// gullet depth, repeated round the blade.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"
#include "geometry/ToothReplication.h"

namespace vantrel {

// The most teeth one variable-pitch segment holds.
inline constexpr int kMaxTeethPerSegment = 6;

// Builds every tooth of a variable-pitch blade from the designed tooth 0: the first segment
// stands at its own angles (saw.General.SegmentAngle), each further segment is the first one
// turned by a multiple of 360 / (n / k), and the last tooth of the last segment replaces
// tooth 0. A segment size k outside 3..6, a blade whose teeth k does not divide, or a blade
// without teeth shows "Error in function CalculateVariableSaw  Error Number <n>" and returns
// false; the records are then not a usable blade.
bool CalculateVariableSaw(SawData& saw, int n, ToothArray& teeth);

// The first segment alone as CalculateVariableSaw builds it: teeth[1 .. k] from the designed
// tooth 0 in teeth[0] (k the saw's teeth per segment; teeth holds k + 1 records at least), for
// a count of n teeth that CalculateVariableSaw builds (1 <= k <= kMaxTeethPerSegment, n % k == 0).
void BuildVariableSegment(SawData& saw, int n, ToothArray& teeth);

// Builds one segment only, turned to stand about the top of the blade (by 358 less half the
// segment's angle), in teeth[0 .. k-1]; returns k, or 0 with the same message as above.
int CalculateVariableSawPartial(SawData& saw, int n, ToothArray& teeth);

// As RotateTooth by angle, but the clearance line (and the start of a round clearance) is
// turned by nominal, the angle an even pitch would give from the tooth before. The slot
// pieces ClipLine and ClipArc are not written.
void RotateToothVariable(const ToothGeometry& source, ToothGeometry& dest, double angle, double nominal);

// Rebuilds the back-radius arc between the back line and the clearance line after a
// variable-pitch turn; Control Style (3) only ends its round clearance at the back line.
// The arc must touch the land before the next tip, the back above its start, and round the
// corner the way the lines turn; a radius that cannot be placed falls by 0.1 per pass (at most
// 102 passes) to 0, where the lines meet at their corner (below the back's start too, for the
// land to be cut into the gullet) unless that lies past the next tip.
void FitBackRadius(ToothGeometry& tooth, int style);

// out := line moved by d to the right of its direction from P1 to P2.
void OffsetLine(ToothLine& out, const ToothLine& line, double d);

// True when n teeth can be split into equal segments of 3, 4, 5, 6 or 7 teeth.
bool VariablePitchAllowed(int n);

} // namespace vantrel
