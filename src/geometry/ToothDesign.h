// The design of tooth 0 from the tooth section of a saw record: face and seat, gullet,
// depth, back line, clearance land or round clearance, back radius and gullet areas.
//
// The design writes derived values back into the saw record it is given: the gullet depth
// raised to what the gullet needs, the limited radii and width, the back radius reduced until
// it fits, the areas, the face length and HasTooth.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

namespace vantrel {

// Designs tooth 0 into the caller's record (pass a blank one: elements the style does not
// build keep what the record held) and updates the saw record. Always ends: a back radius
// that keeps failing to fit is given up after a bounded number of passes.
void CalculateTooth(SawData& saw, ToothGeometry& tooth);

// The same design with every back radius tried in a full pass of its own. CalculateTooth gives
// the very same tooth and saw values, trying the radii after the first on the tooth as built.
void CalculateToothPassByPass(SawData& saw, ToothGeometry& tooth);

// The tooth CalculateTooth designs from a blank record on a copy of `saw`, the saw record left
// as it is: for callers that read the tooth alone (a kept design gives back only its tooth).
ToothGeometry DesignedTooth(const SawData& saw);

// Whether `a` and `b` hold the same bytes wherever a design reads and writes: the flags but for
// those of the holes, bore and keyways, the tooth section and the general section.
bool SameToothParts(const SawData& a, const SawData& b);

// Copies those parts of `from` into `to`, its holes, bore and keyways and their flags left as
// they are.
void CopyToothParts(SawData& to, const SawData& from);

// Face, Seat and FaceLower from the tip down the hook.
void StartToothFace(SawData& saw, ToothGeometry& tooth);

// Moves the built gullet up or down so that it reaches GulletDepth below the tip circle.
void AdjustGulletDepth(SawData& saw, ToothGeometry& tooth);
// The same for the given depth, moving the back line with the gullet.
void AdjustGulletDepthTo(SawData& saw, ToothGeometry& tooth, double depth);

// The neighbour's clearance land, joined with the back line, then the gullet areas. On a
// variable-pitch saw the land is left as joined: each tooth of the blade meets its own land and
// is cut with CutLandIntoGullet as the blade is built.
void CalculateClearanceLine(SawData& saw, ToothGeometry& tooth);

// Where a tooth's back line, as joined to its land, runs against the direction it was built in
// (the land falls below the back's start), the land ends where it first meets the gullet's last
// arc, the arc ends there too, the back shrinks to that point and a back radius there is
// dropped. `turned` is the angle, in degrees, that the tooth stands turned from the designed
// tooth. Returns whether the tooth was cut.
bool CutLandIntoGullet(const SawData& saw, ToothGeometry& tooth, double turned);

// Whether the designed tooth's land still falls below the start of its back: the land passes
// below the whole of the gullet's last arc, so it could not be cut into the gullet. Never for
// Control Style.
bool LandBelowGullet(const SawData& saw, const ToothGeometry& tooth);

// Closes up the pieces of a designed tooth that are too short to be cut (no longer than
// ShortestPiece()): a short face, seat or face below the seat ends where the next piece begins
// (the tip and the gullet's start stay); a back-radius arc whose touching points lie no further
// than that from the corner of the back and the land is dropped, the two meeting at the corner;
// then a short back ends where the gullet ends. The pieces' ends then meet exactly, so each
// copy of the tooth leaves no gap and no sliver. Without `withLand` the back and the land are
// left as they are (the land is to be joined again).
void CloseShortPieces(std::int16_t style, ToothGeometry& tooth, bool withLand = true);

// Upper bound on the design passes of one CalculateTooth; after it the back radius is
// given up (set to 0) and one last pass designs the tooth without it.
constexpr int kMaxToothDesignPasses = 4000;

} // namespace vantrel
