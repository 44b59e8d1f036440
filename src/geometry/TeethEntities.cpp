// The tooth outline of a blade as entity lists, and the conversion of tooth records into entities.
#include "geometry/TeethEntities.h"

#include "geometry/OutlineCheck.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

using namespace detail;

namespace {

constexpr int kMostEntitiesPerTooth = 12;

double lineLength(const ToothLine& l) {
    return PointDistance(PlanePoint{l.X1, l.Y1}, PlanePoint{l.X2, l.Y2});
}

// Writes the entities of one conversion into a list sized once for the worst case.
class EntityWriter {
public:
    EntityWriter(EntityList& list, int teeth) : list_(list), tolerance_(OutlineTolerance()) {
        list_.assign(static_cast<std::size_t>(teeth) * kMostEntitiesPerTooth + 1, DrawEntity{});
    }

    void line(const ToothLine& l) {
        DrawEntity& e = next();
        e.Kind = kKindLine;
        e.X1 = l.X1;
        e.Y1 = l.Y1;
        e.X4 = l.X2;
        e.Y4 = l.Y2;
    }
    // Pieces no longer than the outline's tolerance are not drawn: their neighbours' ends
    // meet across them (a back line the design leaves a few units of the last decimal long).
    void lineIfLong(const ToothLine& l) {
        if (lineLength(l) > tolerance_)
            line(l);
    }
    void arc(const ToothArc& a) {
        DrawEntity& e = next();
        e.Kind = kKindArc;
        e.CenterX = a.CenterX;
        e.CenterY = a.CenterY;
        e.Radius = a.Radius;
        e.StartAngle = a.StartAngle;
        e.EndAngle = a.EndAngle;
    }
    void arcIfRound(const ToothArc& a) {
        if (!(a.Radius > 0))
            return;
        double sweep = std::fmod(a.EndAngle - a.StartAngle, 360.0);
        if (sweep < 0)
            sweep += 360;
        if (sweep > 0 && a.Radius * sweep * kPi / 180 <= tolerance_)
            return;
        arc(a);
    }

    // Count in element 0 and the list cut to one blank element after the last entity.
    void finish() {
        list_.resize(count_ + 1);
        list_[0].Count = static_cast<std::int32_t>(count_);
    }

private:
    DrawEntity& next() { return list_[count_++]; }

    EntityList& list_;
    double tolerance_;
    std::size_t count_ = 0;
};

struct Emitter {
    EntityWriter& out;
    int style;
    bool loops;
    int loopType;

    void gulletGroup(const ToothGeometry& t, bool forwards) const {
        switch (style) {
        case DoubleRadius:
            if (forwards) {
                out.arcIfRound(t.Gullet1);
                out.arcIfRound(t.Gullet2);
            } else {
                out.arcIfRound(t.Gullet2);
                out.arcIfRound(t.Gullet1);
            }
            break;
        case TripleRadius:
            if (forwards) {
                out.arcIfRound(t.Gullet1);
                out.arcIfRound(t.Gullet2);
                out.arcIfRound(t.Gullet3);
            } else {
                out.arcIfRound(t.Gullet3);
                out.arcIfRound(t.Gullet2);
                out.arcIfRound(t.Gullet1);
            }
            break;
        case FlatBottom:
            if (forwards) {
                out.arcIfRound(t.Gullet1);
                out.lineIfLong(t.FlatBottom);
                out.arcIfRound(t.Gullet2);
            } else {
                out.arcIfRound(t.Gullet2);
                out.lineIfLong(t.FlatBottom);
                out.arcIfRound(t.Gullet1);
            }
            break;
        default:
            out.arcIfRound(t.Gullet);
            break;
        }
    }

    // A piece an expansion slot removed has no length or radius and is not drawn.
    void clearanceGroup(const ToothGeometry& t) const {
        if (style == ControlStyle) {
            out.arcIfRound(t.RoundClear);
            if (loops)
                out.lineIfLong(t.TipCorner);
        } else {
            out.lineIfLong(t.Clearance);
        }
    }

    void tail(const ToothGeometry& t) const {
        if (loops && loopType == 1)
            out.lineIfLong(t.LoopChamfer);
        else if (loops && loopType == 2)
            out.arcIfRound(t.LoopRadius);
        out.lineIfLong(t.ClipLine);
        out.arcIfRound(t.ClipArc);
    }

    void standard(const ToothGeometry& t) const {
        out.lineIfLong(t.Face);
        out.lineIfLong(t.Seat);
        out.lineIfLong(t.FaceLower);
        out.lineIfLong(t.Back);
        gulletGroup(t, true);
        clearanceGroup(t);
        out.arcIfRound(t.BackRadius);
        tail(t);
    }

    void variable(const ToothGeometry& t) const {
        clearanceGroup(t);
        out.arcIfRound(t.BackRadius);
        out.lineIfLong(t.Back);
        gulletGroup(t, false);
        out.lineIfLong(t.FaceLower);
        out.lineIfLong(t.Seat);
        out.lineIfLong(t.Face);
        tail(t);
    }
};

void convert(const ToothArray& teeth, EntityList& list, int n, bool variableOrder) {
    // Never more teeth than there are records.
    n = static_cast<int>(std::clamp<long long>(n, 0, static_cast<long long>(teeth.size())));
    EntityWriter out(list, n);
    if (n > 0) {
        const Emitter emitter{out, teeth[0].Style, LoopsActiveNow(), LoopTypeSetting()};
        for (int i = 0; i < n; ++i) {
            const ToothGeometry& t = teeth[static_cast<std::size_t>(i)];
            if (variableOrder)
                emitter.variable(t);
            else
                emitter.standard(t);
        }
    }
    out.finish();
}

void makeEmpty(EntityList& list) {
    list.assign(1, DrawEntity{});
    list[0].Count = 0;
}

// Designs tooth 0 (which updates the saw) into fresh records, one per tooth and one more.
// Returns false when the blade gets no outline: no teeth, or more than a list can count (the
// design then still runs, into a single record). A negative count designs nothing.
bool designToothZero(SawData& saw, ToothArray& teeth) {
    const int n = saw.NumTeeth;
    if (n < 0)
        return false;
    const bool outlined = n >= 1 && n <= kMaxOutlineTeeth;
    teeth.assign(outlined ? static_cast<std::size_t>(n) + 1 : 1, ToothGeometry{});
    CalculateTooth(saw, teeth[0]);
    return outlined;
}

} // namespace

void TeethToEntities(const ToothArray& teeth, EntityList& list, int n) {
    convert(teeth, list, n, false);
}

void VariableTeethToEntities(const ToothArray& teeth, EntityList& list, int n) {
    convert(teeth, list, n, true);
}

void GenerateTeeth(SawData& saw, EntityList& list, bool loops, ClippedReplication clipped) {
    SetLoopsActive(loops && LoopsSetting());
    ToothArray teeth;
    if (!designToothZero(saw, teeth)) {
        makeEmpty(list);
        return;
    }
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch)) {
        if (!CalculateVariableSaw(saw, n, teeth)) {
            makeEmpty(list);
            return;
        }
    } else {
        CalculateStandardSaw(saw, n, teeth, clipped);
    }
    // Tooth 0 is rounded once more after the others were turned from it; with the rounding's
    // bias a negative coordinate moves one unit toward zero. Kept: printed and exported
    // outlines have always carried it.
    RoundToothGeometry(teeth[0], DecimalPlacesSetting());
    TeethToEntities(teeth, list, n);
}

void GenerateToothWindow(SawData& saw, EntityList& list) {
    SetLoopsActive(false);
    ToothArray teeth;
    if (!designToothZero(saw, teeth)) {
        makeEmpty(list);
        return;
    }
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch)) {
        const int k = CalculateVariableSawPartial(saw, n, teeth);
        RoundToothGeometry(teeth[0], DecimalPlacesSetting());
        VariableTeethToEntities(teeth, list, k);
        return;
    }
    const int k = CalculateToothWindow(n, teeth);
    RoundToothGeometry(teeth[0], DecimalPlacesSetting());
    TeethToEntities(teeth, list, k);
}

double ArcLengthAtDiameter(double diameter, double angle) {
    const int places = DecimalPlacesSetting();
    const double a = RoundDecimals(diameter * kPi, places);
    const double b = RoundDecimals(angle / 360, places);
    return RoundDecimals(a * b, places);
}

} // namespace vantrel
