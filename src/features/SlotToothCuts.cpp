// Cutting tooth elements at the mouth of an expansion slot.
#include "features/SlotToothCuts.h"

namespace vantrel {

namespace {

// The angle of p as seen from the arc's centre, in whatever units PointAngle gives, so it can be
// stored directly as a start or end angle of that arc.
double AngleOn(const ToothArc& arc, const PlanePoint& p) {
    return PointAngle(PlanePoint{arc.CenterX, arc.CenterY}, p);
}

// Maps a cut code to its arc member. It returns nullptr for the line codes and for unknown codes,
// so callers that dereference the result must pass an arc code.
ToothArc* ArcOf(ToothGeometry& t, std::int16_t code) {
    switch (code) {
    case kCutGullet:
        return &t.Gullet;
    case kCutGullet2:
        return &t.Gullet2;
    case kCutGullet3:
        return &t.Gullet3;
    case kCutBackRadius:
        return &t.BackRadius;
    case kCutRoundClear:
        return &t.RoundClear;
    default:
        return nullptr;
    }
}

// The line counterpart of ArcOf: kCutBack, kCutClearance and kCutFlatBottom give their line, and
// any other code gives nullptr.
ToothLine* LineOf(ToothGeometry& t, std::int16_t code) {
    switch (code) {
    case kCutBack:
        return &t.Back;
    case kCutClearance:
        return &t.Clearance;
    case kCutFlatBottom:
        return &t.FlatBottom;
    default:
        return nullptr;
    }
}

void SetP1(ToothLine& l, const PlanePoint& p) {
    l.X1 = p.X;
    l.Y1 = p.Y;
}
void SetP2(ToothLine& l, const PlanePoint& p) {
    l.X2 = p.X;
    l.Y2 = p.Y;
}

// Both side lines end on one element: it is split in two, the first piece (up to C1) kept in
// ClipArc or ClipLine and the element itself going on from C2.
void SplitElement(ToothGeometry& t, std::int16_t c, const PlanePoint& c1, const PlanePoint& c2) {
    // For the gullet arcs the clipped piece keeps the arc's start and ends at c1, and the gullet
    // itself resumes from c2.
    if (c == kCutGullet || c == kCutGullet2 || c == kCutGullet3) {
        ToothArc& arc = *ArcOf(t, c);
        t.ClipArc = arc;
        t.ClipArc.EndAngle = AngleOn(arc, c1);
        arc.StartAngle = AngleOn(arc, c2);
    } else if (c == kCutBackRadius || c == kCutRoundClear) {
        ToothArc& arc = *ArcOf(t, c);
        t.ClipArc = arc;
        t.ClipArc.StartAngle = AngleOn(arc, c1);
        arc.EndAngle = AngleOn(arc, c2);
    } else if (ToothLine* line = LineOf(t, c)) {
        t.ClipLine = *line;
        SetP2(t.ClipLine, c1);
        SetP1(*line, c2);
    }
}

// The side lines end on different elements: each is cut back at its crossing.
void CutFirstElement(ToothGeometry& t, std::int16_t c, const PlanePoint& p) {
    // Cuts back the element Side1 ends on. Gullets and round clear lose their end, and the back
    // radius loses its start. kCutClearance has no case here, so that element is left whole.
    switch (c) {
    case kCutGullet:
    case kCutGullet2:
    case kCutGullet3:
    case kCutRoundClear: {
        ToothArc& arc = *ArcOf(t, c);
        arc.EndAngle = AngleOn(arc, p);
        break;
    }
    case kCutBackRadius:
        t.BackRadius.StartAngle = AngleOn(t.BackRadius, p);
        break;
    case kCutBack:
        SetP2(t.Back, p);
        break;
    case kCutFlatBottom:
        SetP2(t.FlatBottom, p);
        break;
    default:
        break;
    }
}

// Cuts back the element Side2 ends on. kCutGullet and kCutFlatBottom have no case here, so those
// elements are left unchanged.
void CutSecondElement(ToothGeometry& t, std::int16_t c, const PlanePoint& p) {
    switch (c) {
    case kCutGullet2:
    case kCutGullet3: {
        ToothArc& arc = *ArcOf(t, c);
        arc.StartAngle = AngleOn(arc, p);
        break;
    }
    case kCutBack:
        SetP1(t.Back, p);
        break;
    case kCutBackRadius:
    case kCutRoundClear: {
        ToothArc& arc = *ArcOf(t, c);
        arc.EndAngle = AngleOn(arc, p);
        break;
    }
    case kCutClearance:
        SetP1(t.Clearance, p);
        break;
    default:
        break;
    }
}

// The elements that lie along the outline between the two cut elements disappear: an arc by
// a zero radius, the back line by collapsing it onto its upper end.
void RemoveBetween(ToothGeometry& t, std::int16_t c1, std::int16_t c2) {
    bool back = false, backRadius = false, gullet2 = false, gullet3 = false;
    // If the second cut lands on the clearance or the round clear, the opening reaches past the
    // back radius, so the back and the back radius both go. For example, kCutGullet with
    // kCutClearance removes both, while kCutGullet with kCutBackRadius removes only the back.
    const bool toLand = c2 == kCutClearance || c2 == kCutRoundClear;
    switch (c1) {
    case kCutGullet:
    case kCutGullet3:
        back = c2 == kCutBackRadius || toLand;
        backRadius = toLand;
        break;
    case kCutGullet2:
        gullet3 = c2 == kCutBack || c2 == kCutBackRadius || toLand;
        back = c2 == kCutBackRadius || toLand;
        backRadius = toLand;
        break;
    case kCutBack:
        backRadius = c2 == kCutClearance;
        break;
    case kCutFlatBottom:
        gullet2 = c2 == kCutBack || c2 == kCutBackRadius || c2 == kCutClearance;
        back = c2 == kCutBackRadius || c2 == kCutClearance;
        backRadius = c2 == kCutClearance;
        break;
    default:
        break;
    }
    // Moves the first point onto the second, so the back line draws with zero length.
    if (back) {
        t.Back.X1 = t.Back.X2;
        t.Back.Y1 = t.Back.Y2;
    }
    if (backRadius)
        t.BackRadius.Radius = 0;
    if (gullet2)
        t.Gullet2.Radius = 0;
    if (gullet3)
        t.Gullet3.Radius = 0;
}

} // namespace

void OpenToothAtOutsideSlot(ToothGeometry& tooth, const SideCuts& codes, const PlanePoint& c1,
                            const PlanePoint& c2) {
    // If both sides end on the same element, that element is split. Otherwise each element is cut
    // first, and the elements between the two are removed afterwards.
    if (codes[0] == codes[1]) {
        SplitElement(tooth, codes[0], c1, c2);
        return;
    }
    CutFirstElement(tooth, codes[0], c1);
    CutSecondElement(tooth, codes[1], c2);
    RemoveBetween(tooth, codes[0], codes[1]);
}

void OpenToothAtSimpleSlot(ToothGeometry& tooth, std::int16_t toothStyle, const PlanePoint& c1,
                           const PlanePoint& c2) {
    // FlatBottom and any unknown style fall through to the default case, so the tooth is left
    // unchanged for them.
    switch (toothStyle) {
    case SquareBack:
    case RoundBack:
    case ControlStyle:
        SplitElement(tooth, kCutGullet, c1, c2);
        break;
    case DoubleRadius:
    case TripleRadius:
        SplitElement(tooth, kCutGullet2, c1, c2);
        break;
    default:
        break;
    }
}

} // namespace vantrel
