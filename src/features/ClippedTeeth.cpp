// The slot-clipped blade: teeth whose gullets carry a Simple or Outside expansion slot are
// opened where the slot meets them, so the slot's side lines and the tooth outline join.
#include "features/ClippedTeeth.h"

#include "document/Settings.h"
#include "features/SlotGeometry.h"
#include "features/SlotOutside.h"
#include "features/SlotPlacement.h"
#include "features/SlotToothCuts.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

// Entries 0 .. Number + 1 for the set's tooth list; a negative Number (a damaged record) names
// no tooth.
std::size_t SlotListSize(const SlotSet& s) {
    return static_cast<std::size_t>(std::max<int>(s.Number, 0)) + 1;
}

bool ClipsTeeth(std::int16_t style) {
    return style == SimpleSlot || style == OutsideSlot;
}

bool Names(const std::vector<std::int16_t>& list, int count, int tooth) {
    const int n = std::min<int>(count, static_cast<int>(list.size()));
    for (int j = 0; j < n; ++j)
        if (list[static_cast<std::size_t>(j)] == tooth)
            return true;
    return false;
}

} // namespace

void ClipTooth(SawData& saw, ToothGeometry& tooth, std::vector<std::int16_t>& slotTeeth, int setIndex) {
    if (setIndex < 0 || setIndex >= kSlotSetCount) {
        ShowMessage(QStringLiteral("Clip Tooth Error. Subscript out of range Error Number = 9"),
                    QStringLiteral("Vantrel"));
        return;
    }
    SlotSet& s = saw.SlotSet[static_cast<std::size_t>(setIndex)];
    SlotGeometry g{};
    SideCuts codes{};

    if (s.Style == SimpleSlot) {
        slotTeeth.assign(SlotListSize(s), 0);
        if (saw.ToothStyle != DoubleRadius && saw.ToothStyle != TripleRadius && s.TotalLength > 0 &&
            s.HoleDiameter > 0) {
            CalculateSimpleSlot(s, g, tooth.Gullet.Radius,
                                PlanePoint{tooth.Gullet.CenterX, tooth.Gullet.CenterY});
            GetSlotTeeth(g, s.Number, saw.NumTeeth, s.StartAngle, slotTeeth);
        }
    } else if (s.Style == OutsideSlot) {
        slotTeeth.assign(SlotListSize(s), 0);
        if (s.BoltCircle > 0 && s.HoleDiameter > 0) {
            CalculateOutsideSlot(saw, s, g, static_cast<std::int16_t>(setIndex));
            TrimToothAtOutsideSlot(saw, g, tooth, s.StartAngle, codes);
            GetSlotTeeth(g, s.Number, saw.NumTeeth, s.StartAngle, slotTeeth);
        }
    } else {
        return;
    }

    const PlanePoint c1{g.Side1.X1, g.Side1.Y1};
    const PlanePoint c2{g.Side2.X1, g.Side2.Y1};
    if (s.Style == OutsideSlot)
        OpenToothAtOutsideSlot(tooth, codes, c1, c2);
    else
        OpenToothAtSimpleSlot(tooth, saw.ToothStyle, c1, c2);
}

namespace {

// CalculateClippedSaw; with `shown`, only the teeth it lets through are turned, stored one
// after another from teeth[1] on. Returns the number of records filled, tooth 0 included.
int clippedSaw(SawData& saw, int n, ToothArray& teeth, const ShownTeeth* shown) {
    if (n < 1 || teeth.empty())
        return 0;
    ToothGeometry copyA = teeth[0];
    ToothGeometry copyB = teeth[0];
    std::vector<std::int16_t> a(SlotListSize(saw.SlotSet[0]), 0);
    std::vector<std::int16_t> b(SlotListSize(saw.SlotSet[1]), 0);

    const std::int16_t sets = saw.SlotSet[0].Sets;
    if (sets == 1 || sets == 2) {
        if (ClipsTeeth(saw.SlotSet[0].Style))
            ClipTooth(saw, copyA, a, 0);
        if (sets == 2 && ClipsTeeth(saw.SlotSet[1].Style))
            ClipTooth(saw, copyB, b, 1);
    }
    const int countA = saw.SlotSet[0].Number;
    const int countB = saw.SlotSet[1].Number;

    const int last = std::min<int>(n, static_cast<int>(teeth.size()));
    const double pitch = 360.0 / n;
    // Each of the three teeth is measured once for all its turns.
    const ToothTurner plain(teeth[0]), clippedA(copyA), clippedB(copyB);
    double angle = 0;
    int filled = 1;
    for (int i = 1; i < last; ++i) {
        // The angle grows by one pitch per tooth, as the unclipped blade's does.
        angle += pitch;
        if (shown != nullptr && !(*shown)(angle))
            continue;
        ToothGeometry& dest = teeth[static_cast<std::size_t>(shown != nullptr ? filled : i)];
        ++filled;
        const bool inA = Names(a, countA, i);
        const bool inB = Names(b, countB, i);
        if (inA)
            clippedA.Turn(dest, angle);
        if (inB)
            clippedB.Turn(dest, angle);
        if (!inA && !inB)
            plain.Turn(dest, angle);
    }
    if (Names(a, countA, saw.NumTeeth))
        teeth[0] = copyA;
    if (Names(b, countB, saw.NumTeeth))
        teeth[0] = copyB;
    return shown != nullptr ? filled : last;
}

} // namespace

void CalculateClippedSaw(SawData& saw, int n, ToothArray& teeth) {
    clippedSaw(saw, n, teeth, nullptr);
}

void GenerateShownTeeth(SawData& saw, EntityList& list, const ShownView& view) {
    ClearVectorUpperState();
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth) {
        GenerateTeeth(saw, list, view.loops);
        return;
    }
    LoopsActive = view.loops && Settings().Loops;
    ToothArray teeth(static_cast<std::size_t>(n) + 1, ToothGeometry{});
    CalculateTooth(saw, teeth[0]);
    const ShownTeeth shown(teeth[0], view.halfWidth, view.lowest);
    int count = 0;
    if (saw.HasSlots == kOn) {
        count = clippedSaw(saw, n, teeth, &shown);
    } else {
        const ToothTurner tooth0(teeth[0]);
        const double pitch = 360.0 / n;
        double angle = 0;
        count = 1;
        for (int i = 1; i <= n - 1; ++i) {
            angle += pitch;
            if (shown(angle))
                tooth0.Turn(teeth[static_cast<std::size_t>(count++)], angle);
        }
    }
    // Tooth 0 rounded once more, as the whole blade's.
    RoundToothGeometry(teeth[0], GeometryDecimalPlaces());
    TeethToEntities(teeth, list, count);
}

} // namespace vantrel
