// Shared helpers of the tooth replication and the variable-pitch blade (not for other callers).
#pragma once

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Precision.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

namespace vantrel::detail {

// The settings that the replication reads.
int DecimalPlacesSetting();
int LoopTypeSetting();
bool LoopsSetting();
bool LoopsActiveNow();
void SetLoopsActive(bool on);

// To turn a point is to rotate it about the blade centre and round both coordinates.
void turnPoint(double& x, double& y, double angle, int places);
void turnLine(const ToothLine& source, ToothLine& dest, double angle, int places);
void turnArc(const ToothArc& source, ToothArc& dest, double angle, int places);
// Face, seat and lower face, each piece starting at the turned end of the one above it.
void turnFaceAndSeat(const ToothGeometry& source, ToothGeometry& dest, double angle, int places);
void turnLoops(const ToothGeometry& source, ToothGeometry& dest, double angle, int places);
// One step of 360 back into range for both angles of all eight arcs, then rounding.
void bringArcAnglesIntoRange(ToothGeometry& tooth, int places);

} // namespace vantrel::detail
