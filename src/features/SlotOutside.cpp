// Outside slots: their bolt circle limits, their outline and the trimming of their mouth to
// the tooth outline.
#include "features/SlotOutside.h"

#include "features/SlotPlacement.h"
#include "features/SlotShapes.h"
#include "geometry/Intersections.h"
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

    const double minimum = D * 0.25 + d;
    const double maximum = D - 2 * gd;
    // On a saw too small for both limits the minimum wins whatever the stored value; the
    // plain two-step test would let a large stored value fall to the (smaller) maximum.
    if (minimum > set.BoltCircle || minimum > maximum)
        set.BoltCircle = minimum;
    else if (maximum < set.BoltCircle)
        set.BoltCircle = maximum;

    double a = set.StartAngle;
    double offset = 0;
    SlotAngleInPitch(a, offset, saw.NumTeeth);
    // How far below the rim the untrimmed mouth sits; the offset is in degrees, and the
    // quotient is kept as the design has it (it only places the mouth before trimming).
    const double h = offset > 0 ? gd / offset : gd;
    const double rB = set.BoltCircle / 2;
    const double F = (D - set.BoltCircle) / 2 - h;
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

// The tooth elements a side line may end on, in the order they are tried, by tooth style.
const std::vector<std::int16_t>& ElementsToTry(std::int16_t toothStyle) {
    static const std::vector<std::int16_t> squareBack{kCutGullet, kCutBack, kCutClearance};
    static const std::vector<std::int16_t> roundBack{kCutGullet, kCutBackRadius, kCutBack, kCutClearance};
    static const std::vector<std::int16_t> controlStyle{kCutGullet, kCutRoundClear, kCutBack};
    static const std::vector<std::int16_t> doubleRadius{kCutGullet2, kCutBackRadius, kCutBack, kCutClearance};
    static const std::vector<std::int16_t> tripleRadius{kCutGullet2, kCutGullet3, kCutBackRadius, kCutBack,
                                                        kCutClearance};
    static const std::vector<std::int16_t> flatBottom{kCutFlatBottom, kCutGullet2, kCutBackRadius, kCutBack,
                                                      kCutClearance};
    static const std::vector<std::int16_t> none;
    switch (toothStyle) {
    case SquareBack:
        return squareBack;
    case RoundBack:
        return roundBack;
    case ControlStyle:
        return controlStyle;
    case DoubleRadius:
        return doubleRadius;
    case TripleRadius:
        return tripleRadius;
    case FlatBottom:
        return flatBottom;
    default:
        return none;
    }
}

// Tries the tooth elements of the saw's style in order and ends the side line on the first
// one it crosses. Returns the element's code, or 0 when it crosses none.
std::int16_t TrimSideLine(std::int16_t toothStyle, ToothLine& side, const ToothGeometry& tooth) {
    for (const std::int16_t code : ElementsToTry(toothStyle)) {
        PlanePoint crossing{side.X1, side.Y1};
        bool found = false;
        switch (code) {
        case kCutGullet:
            found = TestLineCircle(side, tooth.Gullet, crossing);
            break;
        case kCutGullet2:
            found = TestLineCircle(side, tooth.Gullet2, crossing);
            break;
        case kCutGullet3:
            found = TestLineCircle(side, tooth.Gullet3, crossing);
            break;
        case kCutBackRadius:
            found = TestLineCircle(side, tooth.BackRadius, crossing);
            break;
        case kCutRoundClear:
            found = TestLineCircle(side, tooth.RoundClear, crossing);
            break;
        case kCutBack:
            found = IntersectLineSegment(side, tooth.Back, crossing);
            break;
        case kCutClearance:
            found = IntersectLineSegment(side, tooth.Clearance, crossing);
            break;
        case kCutFlatBottom:
            found = IntersectLineSegment(side, tooth.FlatBottom, crossing);
            break;
        default:
            break;
        }
        if (found) {
            side.X1 = crossing.X;
            side.Y1 = crossing.Y;
            return code;
        }
    }
    return kCutNone;
}

// Steps shared by both trimming routines; returns the offset by which the slot was turned.
double TrimInToothFrame(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                        SideCuts& sides) {
    double offset = 0;
    SlotAngleInPitch(startAngle, offset, saw.NumTeeth);
    double back = 360 - offset;
    RotateSlot(slot, back);
    CalculateTooth(saw, tooth);
    if (const std::int16_t c = TrimSideLine(saw.ToothStyle, slot.Side1, tooth); c != kCutNone)
        sides[0] = c;
    if (const std::int16_t c = TrimSideLine(saw.ToothStyle, slot.Side2, tooth); c != kCutNone)
        sides[1] = c;
    return offset;
}

} // namespace

void TrimOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                     SideCuts& sides) {
    double offset = TrimInToothFrame(saw, slot, tooth, startAngle, sides);
    RotateSlot(slot, offset);
}

void TrimToothAtOutsideSlot(SawData& saw, SlotGeometry& slot, ToothGeometry& tooth, double& startAngle,
                            SideCuts& sides) {
    TrimInToothFrame(saw, slot, tooth, startAngle, sides);
}

} // namespace vantrel
