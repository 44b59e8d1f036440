// The tooth outline of a blade as entity lists, and the conversion of tooth records into entities.
#include "geometry/TeethEntities.h"

#include "geometry/OutlineCheck.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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
    // A finished list taken up again for more entities, with room for `teeth` teeth in all.
    void reopen(int teeth) {
        list_.pop_back();
        list_.reserve(static_cast<std::size_t>(teeth) * kMostEntitiesPerTooth + 1);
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
// The turns may be made a few at a time: the list is finished after each step and taken up again.
class EvenBlade {
public:
    // Tooth 0 designed on `saw` and drawn, with room for `room` turned copies.
    EvenBlade(SawData& saw, EntityList& list, int room)
        : tooth0_(designed(saw)), n_(saw.NumTeeth), places_(DecimalPlacesSetting()), prepared_(tooth0_),
          out_(list, room + 1), emitter_{out_, tooth0_.Style, LoopsActiveNow(), LoopTypeSetting()},
          pitch_(360.0 / n_) {
        // The turned copies feed only the outline, which draws no arc of radius 0 (arcIfRound) and
        // no line of no length.
        prepared_.leaveUndrawnPieces(places_);
        // Tooth 0 is rounded once more after the others were turned from it; with the rounding's
        // bias a negative coordinate moves one unit toward zero. Kept: printed and exported
        // outlines have always carried it.
        RoundToothGeometry(tooth0_, places_);
        emitter_.standard(tooth0_);
        first_ = out_.count();
        out_.finish();
    }

    // Lines and arcs of tooth 0.
    int first() const { return first_; }
    int count() const { return out_.count(); }
    int turns() const { return turns_; }

    // Turns and draws the copies up to the `last`-th, and finishes the list again.
    void turnTo(int last) {
        out_.reopen(last + 1);
        // Every element a tooth emits is written by each turn, so the work record needs no
        // blanking between teeth; the pieces the turns leave stay blank and are never drawn.
        for (; turns_ < last; ++turns_) {
            a_ += pitch_;
            TurnPrepared(prepared_, turned_, a_);
            emitter_.standard(turned_);
        }
        out_.finish();
    }

    // The lines and arcs every turned copy is drawn with, when no piece the drawing reads lies
    // within rounding of the length (lines) or sweep (arcs) below which it is left out; else -1.
    int piecesOfEveryTurn() const;

private:
    static ToothGeometry designed(SawData& saw) {
        ToothGeometry t{};
        CalculateTooth(saw, t);
        return t;
    }

    ToothGeometry tooth0_;
    int n_;
    int places_;
    PreparedTooth prepared_;
    EntityWriter out_;
    Emitter emitter_;
    double pitch_;
    double a_ = 0;
    int turns_ = 0;
    int first_ = 0;
    ToothGeometry turned_{};
};

// What a piece of every turned copy does in the drawing: drawn by all, left out by all, or
// within rounding of the limit, when the copies may differ.
enum class Drawn { Always, Never, Unsure };

// A line turned from the prepared ends `p` and `q`. Each turned end is the exact turn of its
// polar form moved by at most two roundings of `unit`: the direction's (by up to `unit` degrees)
// and the coordinates'. The drawing keeps a line whose ends lie over twice the tolerance apart
// along x or y, which a line of length L does at every turn when L / sqrt 2 exceeds that and the
// moves of both ends; a line both of whose ends are one polar form turns to no length every time.
Drawn lineAtEveryTurn(const PolarForm& p, const PolarForm& q, double unit, double tolerance) {
    if (std::memcmp(&p, &q, sizeof p) == 0 || (p.distance == 0.0 && q.distance == 0.0))
        return Drawn::Never;
    for (const double v : {p.angle, p.distance, q.angle, q.distance})
        if (!std::isfinite(v) || std::fabs(v) > 1e5)
            return Drawn::Unsure;
    // (Measured by the cosine rule: the length is the same at every turn.)
    const double between = (p.angle - q.angle) * kPi / 180;
    const double length = std::sqrt(std::max(
        0.0, p.distance * p.distance + q.distance * q.distance - 2 * p.distance * q.distance * std::cos(between)));
    const double reach = std::max(p.distance, q.distance);
    // (1.05 units a rounding with its bias, a little for the sines of angles up to two turns.)
    const double move = 1.05 * unit * (1 + reach * kPi / 180) + 1e-12 * (1 + reach);
    return length / std::sqrt(2.0) > 1.5 * (2 * tolerance + 2 * move) ? Drawn::Always : Drawn::Unsure;
}

// An arc of the copies: its radius is the source's rounded, the same for every copy; each of
// its angles is the source's plus the turn, rounded and brought into range (two roundings), so
// its sweep moves by up to four of them.
Drawn arcAtEveryTurn(const ToothArc& source, bool left, int places, double unit, double tolerance) {
    if (left)
        return Drawn::Never;
    const double radius = RoundDecimals(source.Radius, places);
    if (!(radius > 0))
        return Drawn::Never;
    if (!std::isfinite(source.StartAngle) || !std::isfinite(source.EndAngle) || std::fabs(source.StartAngle) > 1e4 ||
        std::fabs(source.EndAngle) > 1e4 || radius > 1e5)
        return Drawn::Unsure;
    const double sweep = WrapDegrees(source.EndAngle - source.StartAngle);
    const double move = 4.2 * unit + 1e-9;
    if (!(sweep > move && sweep < 360 - move))
        return Drawn::Unsure;
    const double least = radius * (sweep - move) * kPi / 180, most = radius * (sweep + move) * kPi / 180;
    if (least > tolerance * (1 + 1e-9))
        return Drawn::Always;
    if (most < tolerance * (1 - 1e-9))
        return Drawn::Never;
    return Drawn::Unsure;
}

// The lines and arcs `emitter` draws of every copy of the prepared tooth turned by an angle of
// 0 to 360 (the even blade's turns, a variable pitch's turns of a segment) and rounded to
// `places`, when no piece the drawing reads lies within rounding of the length (lines) or
// sweep (arcs) below which it is left out; else -1. The copies are turned into blank records and
// drawn by an Emitter of `style`, `loops` and `loopType`.
int piecesOfEveryTurn(const PreparedTooth& p, int style, bool loops, int loopType, int places) {
    if (places < 0 || places > 10)
        return -1;
    const double unit = std::pow(10.0, -places);
    const double tolerance = OutlineTolerance();
    const ToothGeometry& s = p.source;
    // A record whose pieces stand for what every copy does: a long line or a round arc where
    // the copies draw the piece, a blank one where none does. The doubtful pieces are drawn
    // once and left out once: the emitter read none of them when both count alike.
    const auto standIn = [&](bool doubtfulDrawn, bool& doubt) {
        doubt = false;
        ToothGeometry t{};
        t.Style = static_cast<std::int16_t>(style);
        // The loop pieces are turned only for the loops drawn (TurnPrepared); else left blank.
        const bool chamfer = loops && loopType == 1;
        const bool roundLoop = loops && loopType == 2;
        const auto line = [&](ToothLine& l, const PolarForm& from, const PolarForm& to, bool turned = true) {
            const Drawn d = turned ? lineAtEveryTurn(from, to, unit, tolerance) : Drawn::Never;
            doubt = doubt || d == Drawn::Unsure;
            if (d == Drawn::Always || (d == Drawn::Unsure && doubtfulDrawn))
                l = ToothLine{0, 0, 1e6 * tolerance, 0};
        };
        line(t.Face, p.face.p1, p.face.p2);
        line(t.Seat, p.face.p2, p.seatEnd);
        line(t.FaceLower, p.seatEnd, p.faceLowerEnd);
        line(t.Back, p.back.p1, p.back.p2);
        line(t.FlatBottom, p.flatBottom.p1, p.flatBottom.p2);
        line(t.Clearance, p.clearance.p1, p.clearance.p2);
        line(t.ClipLine, p.clipLine.p1, p.clipLine.p2);
        line(t.LoopChamfer, p.loopChamfer.p1, p.loopChamfer.p2, chamfer);
        line(t.TipCorner, p.tipCorner.p1, p.tipCorner.p2, chamfer || roundLoop);
        unsigned bit = 1;
        for (const auto& [from, to] : {std::pair{&s.Gullet, &t.Gullet}, std::pair{&s.Gullet1, &t.Gullet1},
                                       std::pair{&s.Gullet2, &t.Gullet2}, std::pair{&s.Gullet3, &t.Gullet3},
                                       std::pair{&s.BackRadius, &t.BackRadius},
                                       std::pair{&s.RoundClear, &t.RoundClear},
                                       std::pair{&s.LoopRadius, &t.LoopRadius}, std::pair{&s.ClipArc, &t.ClipArc}}) {
            const bool turned = to != &t.LoopRadius || roundLoop;
            const Drawn d = turned ? arcAtEveryTurn(*from, (p.leftArcs & bit) != 0, places, unit, tolerance)
                                   : Drawn::Never;
            bit <<= 1;
            doubt = doubt || d == Drawn::Unsure;
            if (d == Drawn::Always || (d == Drawn::Unsure && doubtfulDrawn))
                *to = ToothArc{0, 0, 1e6 * tolerance, 0, 90};
        }
        return t;
    };
    const auto counted = [&](const ToothGeometry& t) {
        EntityList scratch;
        EntityWriter out(scratch, 1);
        const Emitter emitter{out, style, loops, loopType};
        emitter.standard(t);
        return out.count();
    };
    bool doubt = false;
    const int drawn = counted(standIn(true, doubt));
    if (doubt && counted(standIn(false, doubt)) != drawn)
        return -1;
    return drawn;
}

int EvenBlade::piecesOfEveryTurn() const {
    return vantrel::piecesOfEveryTurn(prepared_, emitter_.style, emitter_.loops, emitter_.loopType, places_);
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
        EvenBlade blade(saw, list, saw.NumTeeth - 1);
        blade.turnTo(saw.NumTeeth - 1);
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
    EvenBlade blade(saw, list, n > 1 ? 1 : 0);
    blade.turnTo(n > 1 ? 1 : 0);
    const int turned = blade.count() - blade.first();
    return blade.first() + (n - 1) * turned;
}

int VariableTeethEntityCount(SawData& saw, bool loops) {
    const int n = saw.NumTeeth;
    const int k = saw.General.TeethPerSegment;
    // Only blades whose segments CalculateVariableSaw builds without a message.
    if (!isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth || k < 1 ||
        k > kMaxTeethPerSegment || n % k != 0)
        return -1;
    ClearVectorUpperState();
    SetLoopsActive(loops && LoopsSetting());
    // Tooth 0 and the first segment as GenerateTeeth designs and builds them.
    ToothArray teeth(static_cast<std::size_t>(k) + 1, ToothGeometry{});
    CalculateTooth(saw, teeth[0]);
    BuildVariableSegment(saw, n, teeth);
    const int places = DecimalPlacesSetting();
    const int segments = n / k;
    // The room of the whole drawing is taken all the same, as GenerateTeeth takes it: handed back
    // untouched it costs no pages, and the allocator keeps blocks of that size for later lists
    // as it did after the whole drawing (see GenerateTeethUnless).
    EntityList list;
    list.reserve(static_cast<std::size_t>(n) * kMostEntitiesPerTooth + 1);
    const int style = teeth[0].Style, loopType = LoopTypeSetting();
    const bool loopsDrawn = LoopsActiveNow();
    const auto drawn = [&](const ToothGeometry& t) {
        EntityWriter out(list, 1);
        const Emitter emitter{out, style, loopsDrawn, loopType};
        emitter.standard(t);
        return out.count();
    };
    // Drawn are records 0 .. n-1: tooth 0 (on a blade of more than one segment the last tooth
    // of the last segment turned into its record, over the design), rounded once more; the
    // first segment; the first segment turned by each further segment's angle.
    ToothGeometry zero = teeth[0];
    const auto turnOf = [&](int j) { return RoundDecimals(360.0 * j / segments, places); };
    if (segments > 1)
        TurnPrepared(PreparedTooth(teeth[static_cast<std::size_t>(k)]), zero, turnOf(segments - 1));
    RoundToothGeometry(zero, places);
    int count = drawn(zero);
    for (int m = 1; m <= std::min(k, n - 1); ++m)
        count += drawn(teeth[static_cast<std::size_t>(m)]);
    for (int m = 1; m <= k && segments > 1; ++m) {
        const PreparedTooth source(teeth[static_cast<std::size_t>(m)]);
        // The last tooth of the last segment is tooth 0's, counted above.
        const int turns = m == k ? segments - 2 : segments - 1;
        const auto turned = [&](int j) {
            ToothGeometry t{};
            TurnPrepared(source, t, turnOf(j));
            return drawn(t);
        };
        // The copies are plain turns of the segment tooth (its land is not turned apart, as it
        // was when the segment was built) by angles within 0..360 into blank records, as the
        // even blade's are of tooth 0: piecesOfEveryTurn's bounds hold for them. Copies all
        // drawn with the same pieces by those bounds, and the first of them drawn with those,
        // count alike; else each copy is turned and drawn.
        const int each = turns > 0 ? piecesOfEveryTurn(source, style, loopsDrawn, loopType, places) : -1;
        if (each >= 0 && turned(1) == each) {
            count += turns * each;
            continue;
        }
        for (int j = 1; j <= turns; ++j)
            count += turned(j);
    }
    return count;
}

int GenerateTeethUnless(SawData& saw, EntityList& list, bool loops, int least,
                        const std::function<bool(const EntityList&)>& refused) {
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth) {
        GenerateTeeth(saw, list, loops, nullptr);
        refused(list);
        return EntityCount(list);
    }
    ClearVectorUpperState();
    SetLoopsActive(loops && LoopsSetting());
    // A few teeth at a time: the first teeth of a blade that is refused are all it draws. The
    // room for the whole blade is taken at once all the same, as the whole drawing takes it:
    // handed back untouched, it costs no pages, and the allocator then keeps blocks of that size
    // for the rules' later lists rather than mapping fresh pages for each (without it, a limit
    // search over a count of teeth took twice as long in page faults on its slot pieces).
    constexpr int kTurnsAtATime = 8;
    EvenBlade blade(saw, list, n - 1);
    while (blade.count() < least && blade.turns() < n - 1) {
        const int last = std::min(n - 1, blade.turns() + kTurnsAtATime);
        blade.turnTo(last);
    }
    if (refused(list) && blade.turns() < n - 1) {
        // Turned copies all drawn with the pieces of the first give the whole count.
        const int each = blade.turns() >= 1 ? blade.piecesOfEveryTurn() : -1;
        if (each >= 0 && blade.count() - blade.first() == blade.turns() * each)
            return blade.first() + (n - 1) * each;
    }
    blade.turnTo(n - 1);
    return blade.count();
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
