// Outside slots: their bolt circle limits, their outline and the trimming of their mouth to
// the tooth outline.
#include "features/slots/SlotOutside.h"

#include "features/base/FeatureMath.h"
#include "features/slots/SlotLimits.h"
#include "features/slots/SlotPlacement.h"
#include "features/slots/SlotShapes.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"

#include <vector>

namespace vantrel {

using namespace slotshape;

void CalculateOutsideSlot(const SawData& saw, SlotSet& set, SlotGeometry& slot, std::int16_t /*setIndex*/) {
    const double D = saw.Diameter;
    const double gd = saw.GulletDepth;
    const double d = set.HoleDiameter;

    // The hole stays clear of the saw's middle and wholly inside the bottom of the gullets.
    // On a saw too small for both limits the minimum wins whatever the stored value.
    set.BoltCircle = LimitSlotBoltCircle(set.BoltCircle, D, d, HighestSlotBoltCircle(saw, d));

    double a = features::StartWithinTurn(set.StartAngle);
    double offset = 0;
    SlotAngleInPitch(a, offset, saw.NumTeeth);
    // How far below the rim the untrimmed mouth sits; the offset is in degrees, and the
    // quotient is kept as the design has it (it only places the mouth before trimming).
    const double h = offset > 0 ? gd / offset : gd;
    const double rB = set.BoltCircle / 2;
    double F = (D - set.BoltCircle) / 2 - h;
    // The side must run from the mouth down to the hole; a depth that passes the rim (a small
    // offset divides it) would turn it round. The trimming finds the mouth on the outline anyway.
    if (!(F > 0))
        F = (D - set.BoltCircle) / 2;
    set.FaceLength = F;
    slot.HookAngle = set.HookAngle;

    BuildClosedSlotShape(set, slot, F, false);

    const double t = -set.HookAngle;
    const PlanePoint none{};
    FinishLine(slot.Side1, t, none);
    FinishLine(slot.Side2, t, none);
    FinishArc(slot.HoleArc, t, none);
    LiftOntoBoltCircle(slot, rB, false);
}

namespace {

// Steps shared by both trimming routines; returns the offset by which the slot was turned.
double TrimInToothFrame(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                        SideCuts& sides, std::vector<ToothCut>* cuts) {
    // The slot stands at the start taken round by whole turns, as PlaceOutsideSlots places it.
    double start = features::StartWithinTurn(startAngle);
    double offset = 0;
    SlotAngleInPitch(start, offset, saw.NumTeeth);
    if (features::PlacedFromKeptStart(startAngle))
        startAngle = start;
    double back = 360 - offset;
    RotateSlot(slot, back);
    CalculateTooth(saw, tooth);
    std::vector<ToothCut> opened;
    if (saw.ToothStyle >= SquareBack && saw.ToothStyle <= FlatBottom)
        opened = TrimSlotToOutline(tooth, saw.NumTeeth, slot, sides);
    if (cuts)
        *cuts = std::move(opened);
    return offset;
}

} // namespace

void TrimOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                     SideCuts& sides, SlotGeometry* inFrame, std::vector<ToothCut>* cuts) {
    // (The cuts asked for change nothing the trimming works out.)
    double offset = TrimInToothFrame(saw, slot, tooth, startAngle, sides, cuts);
    if (inFrame)
        *inFrame = slot;
    RotateSlot(slot, offset);
    JoinSidesToHole(slot);
}

void TrimToothAtOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                            SideCuts& sides, std::vector<ToothCut>* cuts) {
    TrimInToothFrame(saw, slot, tooth, startAngle, sides, cuts);
}

} // namespace vantrel
