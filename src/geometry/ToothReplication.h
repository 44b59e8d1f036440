// Copies of the designed tooth round the blade: evenly pitched teeth and the window of teeth
// round the top of the blade.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {

// Tooth records of one blade: element 0 holds the designed tooth 0 (tip on the positive y
// axis); tooth i of an evenly pitched blade stands i * 360/N degrees counter-clockwise of it.
// Only element 0 carries the tooth style; the copies receive lines and arcs only.
using ToothArray = std::vector<ToothGeometry>;

// Dest := Source turned about the blade centre by angle degrees, every value rounded to
// DecimalPlaces; both arc angles are then brought back into 0..360 by one step. The loop
// elements are turned only while LoopsActive is set, by the LoopType setting. Dest keeps
// its own Style and every arc's Extra.
void RotateTooth(const ToothGeometry& source, ToothGeometry& dest, double angle);

namespace detail {
struct PreparedTooth;
}

// One tooth measured once for many turns: Turn(dest, angle) gives exactly what
// RotateTooth(source, dest, angle) gives, without measuring the source again.
class ToothTurner {
public:
    explicit ToothTurner(const ToothGeometry& source);
    ~ToothTurner();
    ToothTurner(const ToothTurner&) = delete;
    ToothTurner& operator=(const ToothTurner&) = delete;
    void Turn(ToothGeometry& dest, double angle) const;
    // Exactly RotateTooth(source, dest, angle), measuring only the points of `source` that are
    // not the turner's own tooth's bit for bit (a copy of it that a slot opened).
    void TurnOther(const ToothGeometry& source, ToothGeometry& dest, double angle) const;

private:
    std::unique_ptr<detail::PreparedTooth> prepared_;
};

// The slot-clipped replication of a blade with expansion slots. The expansion-slot code
// supplies it (CalculateClippedSaw, features/ClippedTeeth.h), as this layer knows no slots.
using ClippedReplication = void (*)(SawData& saw, int n, ToothArray& teeth);

// Fills teeth[1] .. teeth[n - 1] with tooth 0 turned by an angle that grows by 360/n per
// tooth (added up tooth by tooth, not formed as i * 360/n). With HasSlots on (-1) the
// slot-clipped replication `clipped` takes over (a null one leaves the slots unclipped).
// Writes only records that exist.
void CalculateStandardSaw(SawData& saw, int n, ToothArray& teeth, ClippedReplication clipped);

// The evenly pitched replication without slots; the slot-clipped replication uses it too.
void CalculateUnclippedSaw(int n, ToothArray& teeth);

// Which copies of tooth 0 a close-up of the blade's top can show: a view that reaches
// `halfWidth` inches either side of the vertical through the blade centre and no lower than
// `lowest` (drawing y, inches). A copy turned by `angle` degrees counter-clockwise is shown when
// any of its lines and arcs may reach into that view (judged generously); every copy is shown
// when the view reaches down to the centre.
class ShownTeeth {
public:
    // Every copy shown.
    ShownTeeth() = default;
    ShownTeeth(const ToothGeometry& tooth0, double halfWidth, double lowest);
    bool operator()(double angle) const;

private:
    bool all_ = true;
    double lo_ = 0, hi_ = 0; // tooth 0's directions from the centre, degrees clockwise from the top
    double half_ = 180;      // directions the view can show, either side of the top
};

// Places the teeth round the top of the blade for the close-up views: about n/6 teeth
// counter-clockwise of tooth 0 in teeth[1..L] and the rest clockwise after them. Returns the
// number of teeth now in teeth[0 .. count - 1]: n/3 + 3 (halves to even), never more than n
// and 0 for a blade without teeth.
int CalculateToothWindow(int n, ToothArray& teeth);

// The same window with only the teeth `shown` lets through: they are turned exactly as above
// and stored one after another from teeth[1] on, in the window's order. Returns the number of
// records filled, tooth 0 included.
int CalculateToothWindow(int n, ToothArray& teeth, const ShownTeeth& shown);

} // namespace vantrel
