// The tooth outline of a blade as entity lists, and the conversion of tooth records into entities.
#include "geometry/TeethEntities.h"

#include "geometry/OutlineCheck.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

using namespace detail;

namespace {

constexpr int kMostEntitiesPerTooth = 12;

// Whether the line is longer than `tolerance` as PointDistance measures it. A line that runs
// twice the tolerance along x or y is (its length, however PointDistance rounds it, stays
// above it); only shorter ones are measured.
bool longerThan(const ToothLine& l, double tolerance) {
    const double dx = std::fabs(l.X2 - l.X1), dy = std::fabs(l.Y2 - l.Y1);
    // (Lengths whose square overflows measure 0, so they are measured too.)
    if (dx < 1e150 && dy < 1e150 && (dx > 2 * tolerance || dy > 2 * tolerance))
        return true;
    // Ends that coincide (a seat the tooth does not have, a piece it leaves blank; several a
    // tooth) measure 0, which no tolerance (never below 1e-6) is below.
    if (dx == 0 && dy == 0)
        return false;
    return PointDistance(PlanePoint{l.X1, l.Y1}, PlanePoint{l.X2, l.Y2}) > tolerance;
}

// Writes the entities of one conversion into a list with room for the worst case, blanking
// only the entities it writes.
class EntityWriter {
public:
    EntityWriter(EntityList& list, int teeth) : list_(list), tolerance_(OutlineTolerance()) {
        list_.clear();
        list_.reserve(static_cast<std::size_t>(teeth) * kMostEntitiesPerTooth + 1);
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
        if (longerThan(l, tolerance_))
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
        const double sweep = WrapDegrees(a.EndAngle - a.StartAngle);
        if (sweep > 0 && a.Radius * sweep * kPi / 180 <= tolerance_)
            return;
        arc(a);
    }

    int count() const { return static_cast<int>(count_); }

    // Count in element 0 and the list cut to one blank element after the last entity.
    void finish() {
        list_.emplace_back();
        list_[0].Count = static_cast<std::int32_t>(count_);
    }

private:
    DrawEntity& next() {
        ++count_;
        // Copied from a blank rather than built in place: the compiler clears a built entity
        // with a string instruction whose start-up costs more than the copy of its 200 bytes,
        // and an outline writes some ten thousand of them.
        list_.push_back(kBlank);
        return list_.back();
    }

    static const DrawEntity kBlank;

    EntityList& list_;
    double tolerance_;
    std::size_t count_ = 0;
};

const DrawEntity EntityWriter::kBlank{};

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

void convert(const ToothArray& teeth, EntityList& list, int n, bool variableOrder,
             std::vector<ToothEntityRange>* ranges = nullptr) {
    // Never more teeth than there are records.
    n = static_cast<int>(std::clamp<long long>(n, 0, static_cast<long long>(teeth.size())));
    EntityWriter out(list, n);
    if (ranges)
        ranges->clear();
    if (n > 0) {
        const Emitter emitter{out, teeth[0].Style, LoopsActiveNow(), LoopTypeSetting()};
        for (int i = 0; i < n; ++i) {
            const ToothGeometry& t = teeth[static_cast<std::size_t>(i)];
            const int first = out.count();
            if (variableOrder)
                emitter.variable(t);
            else
                emitter.standard(t);
            if (ranges && out.count() > first)
                ranges->push_back({first, out.count() - 1});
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

// GenerateTeeth of an evenly pitched blade without slot-clipped teeth, tooth by tooth: each
// tooth is turned from tooth 0 into one work record and converted at once, in the order and
// with the arithmetic of CalculateUnclippedSaw and TeethToEntities, without a record per tooth.
// Tooth 0 and the first `turns` of its turned copies; the pieces tooth 0 is drawn with.
int evenBladeToEntities(SawData& saw, EntityList& list, int turns) {
    ToothGeometry tooth0{};
    CalculateTooth(saw, tooth0);
    const int n = saw.NumTeeth;
    const int places = DecimalPlacesSetting();
    PreparedTooth prepared(tooth0);
    // The turned copies feed only the outline, which draws no arc of radius 0 (arcIfRound) and
    // no line of no length.
    prepared.leaveUndrawnPieces(places);
    // Tooth 0 is rounded once more after the others were turned from it; with the rounding's
    // bias a negative coordinate moves one unit toward zero. Kept: printed and exported
    // outlines have always carried it.
    RoundToothGeometry(tooth0, places);
    EntityWriter out(list, turns + 1);
    const Emitter emitter{out, tooth0.Style, LoopsActiveNow(), LoopTypeSetting()};
    emitter.standard(tooth0);
    const int first = out.count();
    // Every element a tooth emits is written by each turn, so the work record needs no
    // blanking between teeth; the pieces the turns leave stay blank and are never drawn.
    ToothGeometry turned{};
    const double pitch = 360.0 / n;
    double a = 0;
    for (int i = 1; i <= turns; ++i) {
        a += pitch;
        TurnPrepared(prepared, turned, a);
        emitter.standard(turned);
    }
    out.finish();
    return first;
}

} // namespace

void TeethToEntities(const ToothArray& teeth, EntityList& list, int n) {
    convert(teeth, list, n, false);
}

void VariableTeethToEntities(const ToothArray& teeth, EntityList& list, int n) {
    convert(teeth, list, n, true);
}

void GenerateTeeth(SawData& saw, EntityList& list, bool loops, ClippedReplication clipped) {
    ClearVectorUpperState();
    SetLoopsActive(loops && LoopsSetting());
    const bool even = !isOn(saw.General.VariablePitch) && !(saw.HasSlots == kOn && clipped != nullptr);
    if (even && saw.NumTeeth >= 1 && saw.NumTeeth <= kMaxOutlineTeeth) {
        evenBladeToEntities(saw, list, saw.NumTeeth - 1);
        return;
    }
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

int EvenTeethEntityCount(SawData& saw, bool loops) {
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth)
        return -1;
    ClearVectorUpperState();
    SetLoopsActive(loops && LoopsSetting());
    EntityList list;
    const int first = evenBladeToEntities(saw, list, n > 1 ? 1 : 0);
    const int turned = EntityCount(list) - first;
    return first + (n - 1) * turned;
}

void GenerateToothWindow(SawData& saw, EntityList& list, std::vector<ToothEntityRange>* ranges) {
    ClearVectorUpperState();
    SetLoopsActive(false);
    if (ranges)
        ranges->clear();
    ToothArray teeth;
    if (!designToothZero(saw, teeth)) {
        makeEmpty(list);
        return;
    }
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch)) {
        const int k = CalculateVariableSawPartial(saw, n, teeth);
        RoundToothGeometry(teeth[0], DecimalPlacesSetting());
        convert(teeth, list, k, true, ranges);
        return;
    }
    const int k = CalculateToothWindow(n, teeth);
    RoundToothGeometry(teeth[0], DecimalPlacesSetting());
    convert(teeth, list, k, false, ranges);
}

double ArcLengthAtDiameter(double diameter, double angle) {
    const int places = DecimalPlacesSetting();
    const double a = RoundDecimals(diameter * kPi, places);
    const double b = RoundDecimals(angle / 360, places);
    return RoundDecimals(a * b, places);
}

} // namespace vantrel
