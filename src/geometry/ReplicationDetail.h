// Shared helpers of the tooth replication and the variable-pitch blade (not for other callers).
#pragma once

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Precision.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <cmath>

namespace vantrel::detail {

// The settings that the replication reads.
int DecimalPlacesSetting();
int LoopTypeSetting();
bool LoopsSetting();
bool LoopsActiveNow();
void SetLoopsActive(bool on);

// To turn a point is to rotate it about the blade centre and round both coordinates.
void turnPoint(double& x, double& y, double angle, int places);

// A point as RotatePoint measures it: its direction and distance from the blade centre, both
// rounded. Turning a prepared point gives exactly what RotatePoint gives.
struct PolarForm {
    double angle = 0;
    double distance = 0;
};
PolarForm polarOf(double x, double y);
void turnPolar(const PolarForm& form, double& x, double& y, double angle, int places);

struct PreparedLine {
    PolarForm p1, p2;
};

// A tooth measured once for any number of turns (a blade turns tooth 0 up to N - 1 times).
struct PreparedTooth {
    explicit PreparedTooth(const ToothGeometry& tooth);
    // `tooth` prepared as above, each point's measure taken from `like` where the point is the
    // same bit for bit in both teeth and `like` was measured with the decimal places set now
    // (the measure reads nothing else): a tooth a slot opened keeps most pieces of the tooth
    // it was opened from.
    PreparedTooth(const ToothGeometry& tooth, const PreparedTooth& like);
    // The decimal places the points were measured with.
    int places = DecimalPlacesSetting();
    ToothGeometry source;
    PreparedLine face;
    PolarForm seatEnd, faceLowerEnd;
    PreparedLine back, flatBottom, clearance, clipLine, loopChamfer, tipCorner;
    PolarForm gullet, gullet1, gullet2, gullet3, backRadius, roundClear, loopRadius, clipArc;
    // Arcs every turn leaves unwritten, one bit each in ToothArcBit order, and whether the lines
    // with both ends at the centre are left too; none unless leaveUndrawnPieces marked some.
    unsigned leftArcs = 0;
    bool leftCentreLines = false;

    // For turned records that only an outline reads: leaves out the arcs whose turned radius
    // (the source's rounded to `places`) is not above 0, which an outline never draws, and the
    // lines a turn would give both ends 0, 0 (the pieces the tooth does not have). A record the
    // turns write into must then start blank.
    void leaveUndrawnPieces(int places);
};

// The eight arcs of a tooth, in the order the turns bring their angles into range.
enum ToothArcBit : unsigned {
    kGulletBit = 1u << 0,
    kGullet1Bit = 1u << 1,
    kGullet2Bit = 1u << 2,
    kGullet3Bit = 1u << 3,
    kBackRadiusBit = 1u << 4,
    kRoundClearBit = 1u << 5,
    kLoopRadiusBit = 1u << 6,
    kClipArcBit = 1u << 7,
};

// The extra turn of a variable-pitch tooth: its clearance land (and the start of a round
// clearance) by the nominal angle of an even pitch from the tooth before.
struct VariableTurn {
    double nominal = 0;
};

// RotateTooth of a prepared tooth; with variable, RotateToothVariable.
void TurnPrepared(const PreparedTooth& tooth, ToothGeometry& dest, double angle,
                  const VariableTurn* variable = nullptr);

// One step of 360 back into range for both angles of the eight arcs, then rounding; the arcs
// of `left` (ToothArcBit) are not touched.
void bringArcAnglesIntoRange(ToothGeometry& tooth, int places, unsigned left = 0);

} // namespace vantrel::detail
