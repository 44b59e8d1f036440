// One designed tooth as a fixed set of lines and arcs in saw coordinates.
//
// Tooth 0 has its tip at (0, Rt), Rt = (Diameter - TipClearance) / 2; its face leaves the tip
// in the direction (-sin h, -cos h) for hook angle h and its gullet lies on the +x side. The
// record also holds the neighbour's back line and clearance land, whose tip is P = 360 / N
// degrees clockwise, so copies turned round the blade fit together. Arcs run counter-clockwise
// from StartAngle to EndAngle, angles in degrees from +x.
#pragma once

#include <cstdint>

namespace vantrel {

struct ToothLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    friend bool operator==(const ToothLine&, const ToothLine&) = default;
};

struct ToothArc {
    double CenterX = 0, CenterY = 0, Radius = 0, StartAngle = 0, EndAngle = 0;
    // Only the Gullet element uses it: the total gullet area.
    double Extra = 0;
    friend bool operator==(const ToothArc&, const ToothArc&) = default;
};

struct ToothGeometry {
    std::int16_t Style = 0;   // 1..6 for a designed tooth; in an array only element 0 carries it
    ToothLine Face;           // P1 the tip, P2 the lower end of the face (start of the seat)
    ToothLine Seat;           // the seat step; both points equal without a seat
    ToothLine FaceLower;      // face below the seat down to the gullet's start
    ToothArc Gullet;          // single gullet arc (styles 1-3); Extra = total gullet area
    ToothArc Gullet1;         // first gullet arc of styles 4-6
    ToothArc Gullet2;         // second gullet arc of styles 4-6
    ToothArc Gullet3;         // third gullet arc of style 5
    ToothLine FlatBottom;     // flat bottom of style 6
    ToothLine Back;           // neighbour's back line, P1 at the gullet, P2 at the top
    ToothArc BackRadius;      // rounding between back and clearance land; Radius 0 when none
    ToothLine Clearance;      // neighbour's clearance land, P2 the neighbour's tip
    ToothArc RoundClear;      // Control Style: the arc of the tip circle in place of the land
    ToothLine LoopChamfer;    // tip loop, chamfer form
    ToothArc LoopRadius;      // tip loop, round form
    ToothLine TipCorner;      // tip loop: from the tip to the loop's point on the land
    ToothLine ClipLine;       // second piece of a line that an expansion slot cuts in two
    ToothArc ClipArc;         // second piece of an arc that an expansion slot cuts in two

    friend bool operator==(const ToothGeometry&, const ToothGeometry&) = default;
};

// Whether the tip loops are designed, turned and emitted for the build under way. False at
// start; the teeth drivers and the tooth preview set it, the design and the copies read it.
extern bool LoopsActive;

// Keeps LoopsActive as it was when the guard was made, however the scope is left: a build on a
// copy (a picture's sample teeth, a rule's trial design) sets it through the program's own
// drivers and must leave no trace.
class KeepLoopsActive {
public:
    KeepLoopsActive() : saved_(LoopsActive) {}
    ~KeepLoopsActive() { LoopsActive = saved_; }
    KeepLoopsActive(const KeepLoopsActive&) = delete;
    KeepLoopsActive& operator=(const KeepLoopsActive&) = delete;

private:
    bool saved_;
};

// Rounds every coordinate, radius and angle of the nine lines and eight arcs to n decimals
// (RoundDecimals); Extra and Style are left alone.
void RoundToothGeometry(ToothGeometry& tooth, int n);

} // namespace vantrel
