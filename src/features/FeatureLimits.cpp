// The limits of a saw's holes and of a lobe spline's drawing.
#include "features/FeatureLimits.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/Bore.h"
#include "features/DrawnParts.h"
#include "features/FeatureSets.h"
#include "features/HoleParts.h"
#include "features/Keyways.h"
#include "features/LobeSpline.h"
#include "features/NotDrawn.h"
#include "features/Pinholes.h"
#include "features/RecentAnswers.h"
#include "features/SlotGeneration.h"
#include "features/SlotRules.h"
#include "features/SlotToothCuts.h"
#include "features/ToothCut.h"
#include "geometry/HoleRows.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

QString Across(double room) {
    return FormatDisplay(PlainNumberText(2 * room)).trimmed();
}

QString Shown(double value) {
    return FormatDisplay(PlainNumberText(value)).trimmed();
}

} // namespace

double HoleRoom(const SawData& saw) {
    if (!(saw.Diameter > 0) || !std::isfinite(saw.Diameter))
        return std::numeric_limits<double>::infinity();
    if (isOn(saw.HasTooth) && saw.NumTeeth >= 4 && ToothDesignable(saw)) {
        const double root = DesignedToothRoot(saw);
        if (std::isfinite(root) && root > 0)
            return root;
    }
    return saw.Diameter / 2;
}

double BoreRoom(const SawData& saw) {
    if (!BoreNotDrawn(saw).isEmpty())
        return 0;
    return BoreReach(saw);
}

EntityList DrawnBoreOutline(const SawData& saw) {
    EntityList list = NewEntityList();
    const std::optional<SawPart> part = BorePart(saw);
    if (!part || !BoreNotDrawn(saw).isEmpty())
        return list;
    return BorePartOutline(saw, *part);
}

EntityList PinholeSetOutline(const PinholeSet& set) {
    std::array<PinholeSet, 1> alone{set};
    alone[0].Sets = 1;
    EntityList list = NewEntityList();
    MessagesSilenced quiet;
    GeneratePinholes(alone, list);
    return list;
}

namespace {

constexpr int kHalvings = 48;

// The narrowest pinhole a diameter limit may name: one the outline can cut (a radius well above
// its tolerance) and the boxes can show (one unit of the last decimal shown).
double LeastShownDiameter() {
    return std::max(4 * OutlineTolerance(),
                    std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 0, 10)));
}

// The value between `lo` and `hi` (either way round) where `clear` stops taking them, `clear(lo)`
// true and `clear(hi)` false, found by halving: the side it returns is always one `clear` took.
// Halving stops once the two sides stand closer than a hundredth of the last decimal the
// geometry keeps at its finest (or than the doubles can tell apart): no limit named is shown
// finer.
double LastClear(double lo, double hi, const std::function<bool(double)>& clear) {
    const double fine = 1e-8 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    for (int i = 0; i < kHalvings && std::fabs(hi - lo) > fine; ++i) {
        const double mid = (lo + hi) / 2;
        (clear(mid) ? lo : hi) = mid;
    }
    return lo;
}

// What a pinhole set is measured against on a saw, seen once: the room inside the blade, and
// the bore's drawn outline with how far it reaches from the centre (nothing farther out can meet
// it) and, for a bore drawn round the centre (every style but an imported outline), how far out
// it is solid all round (every pinhole nearer the centre lies in its slug). Only the pinholes
// between the two are measured against the outline. Without a bore drawn, a pinhole over the
// centre is refused.
struct BoreSeen {
    double room = 0;
    EntityList outline;
    double reach = 0;
    double solid = 0;
    explicit BoreSeen(const SawData& saw)
        : room(HoleRoom(saw)), outline(DrawnBoreOutline(saw)), reach(BoreRoom(saw)) {
        const double nearest = OutlineNearest(outline);
        if (saw.Bore.BoreStyle != ImportBore && std::isfinite(nearest))
            solid = nearest;
    }

    bool met(const PinholeSet& set) const {
        const double inner = set.BoltCircle / 2 - set.Diameter / 2;
        if (EntityCount(outline) == 0)
            return !(inner > reach);
        const double gap = OutlineTolerance();
        if (inner > reach + gap)
            return false;
        if (set.BoltCircle / 2 + set.Diameter / 2 < solid - gap)
            return true;
        return OutlinesMeet(outline, PinholeSetOutline(set), gap);
    }
};

// The bore's refusal, naming the least bolt circle minus pinhole diameter that clears the bore
// along the value entered: for a diameter the widest pinholes that clear on this bolt circle,
// else (or when no diameter does: a centre inside the bore) the least bolt circle that clears.
QString OutsideTheBore(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore) {
    auto clearAt = [&](double bolt, double diameter) {
        PinholeSet s = set;
        s.BoltCircle = bolt;
        s.Diameter = diameter;
        return !bore.met(s);
    };
    double across = 2 * bore.reach;
    const double tiny = LeastShownDiameter();
    if (entered == PinholeValue::Diameter && tiny < set.Diameter && clearAt(set.BoltCircle, tiny)) {
        const double widest =
            LastClear(tiny, set.Diameter, [&](double d) { return clearAt(set.BoltCircle, d); });
        across = set.BoltCircle - widest;
    } else {
        double hi = 2 * (bore.reach + set.Diameter / 2) + 4 * OutlineTolerance();
        for (int i = 0; i < 8 && !clearAt(hi, set.Diameter); ++i)
            hi *= 2;
        if (clearAt(hi, set.Diameter)) {
            // The least clear bolt circle: halved from the clear side towards the refused one.
            const double least =
                LastClear(hi, set.BoltCircle, [&](double b) { return clearAt(b, set.Diameter); });
            across = least - set.Diameter;
        }
    }
    return QStringLiteral(
               "Pinholes must lie outside the bore: the bolt circle minus the pinhole diameter must "
               "be more than ") +
           Shown(across);
}

// Whether the pinholes of a set stand apart by more than the outline's tolerance (a set of one
// pinhole, or an incomplete one, always does).
bool PinholesApart(const PinholeSet& set) {
    if (set.Number < 2 || !(set.Diameter > 0) || !(set.BoltCircle > 0))
        return true;
    return set.Diameter + OutlineTolerance() < set.BoltCircle * std::sin(kPi / set.Number);
}

// Why the pinholes of a set with more than one pinhole run into each other, naming the limit of
// the value entered; empty when they stand apart by more than the outline's tolerance.
QString PinholeOverlap(const PinholeSet& set, PinholeValue entered) {
    if (PinholesApart(set))
        return {};
    const double gap = OutlineTolerance();
    const double half = kPi / set.Number;
    // The distance between the centres of two neighbouring pinholes.
    const double between = set.BoltCircle * std::sin(half);
    const QString head = QStringLiteral("Pinholes of one set must not overlap: ");
    switch (entered) {
    case PinholeValue::BoltCircle:
        return head + QStringLiteral("the bolt circle must be more than ") +
               Shown((set.Diameter + gap) / std::sin(half));
    case PinholeValue::Number: {
        const double ratio = (set.Diameter + gap) / set.BoltCircle;
        const int fit = ratio < 1 ? static_cast<int>(std::ceil(kPi / std::asin(ratio))) - 1 : 1;
        return head + QStringLiteral("only up to %1 pinholes of this diameter fit").arg(std::max(fit, 1));
    }
    default:
        return head + QStringLiteral("the pinhole diameter must be less than ") + Shown(between - gap);
    }
}

// Which part of its own rule a set breaks, first first: the blade, the bore (whose slug takes
// pinholes inside it along), or its pinholes' room apart. A search asks this alone: the limit a
// refusal names is a search of its own.
enum class OwnBreach { None, Blade, Bore, Overlap };

OwnBreach OwnBreachOf(const PinholeSet& set, const BoreSeen& bore) {
    if (!PinholeSetComplete(set))
        return OwnBreach::None;
    if (!(set.BoltCircle / 2 + set.Diameter / 2 < bore.room))
        return OwnBreach::Blade;
    if (bore.met(set))
        return OwnBreach::Bore;
    return PinholesApart(set) ? OwnBreach::None : OwnBreach::Overlap;
}

// The fault of a set on its own, the blade and the bore seen once.
QString OwnFault(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore) {
    switch (OwnBreachOf(set, bore)) {
    case OwnBreach::Blade:
        return QStringLiteral(
                   "Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter must "
                   "be less than ") +
               Across(bore.room);
    case OwnBreach::Bore:
        return OutsideTheBore(set, entered, bore);
    case OwnBreach::Overlap:
        return PinholeOverlap(set, entered);
    default:
        return {};
    }
}

// How near the centre and how far from it the pieces of a list come.
void BandOf(const EntityList& list, double& inner, double& outer) {
    inner = std::numeric_limits<double>::infinity();
    outer = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            // A line's nearest point to the centre may lie between its ends.
            const double dx = e.X4 - e.X1, dy = e.Y4 - e.Y1;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(-(e.X1 * dx + e.Y1 * dy) / len2, 0.0, 1.0) : 0.0;
            inner = std::min(inner, std::hypot(e.X1 + t * dx, e.Y1 + t * dy));
            outer = std::max({outer, std::hypot(e.X1, e.Y1), std::hypot(e.X4, e.Y4)});
        } else {
            const double d = std::hypot(e.CenterX, e.CenterY);
            inner = std::min(inner, std::max(d - e.Radius, 0.0));
            outer = std::max(outer, d + e.Radius);
        }
    });
}

// A hole a pinhole set must stand clear of: another set's pinholes or a slot set's ground, the
// words that name it, the band round the centre it lies in, and its outline, built the first
// time a set reaches into the band.
struct Obstacle {
    QString head;
    double inner = 0;
    double outer = 0;
    std::function<EntityList()> build;
    mutable std::optional<EntityList> outline;
    // The pieces each of its holes is drawn with, one hole after another (HoleRow); 0 when it is
    // measured whole. Its holes made ready for measuring the first time they are.
    int perHole = 0;
    mutable std::optional<HoleRow> row{};
    // For a slot set, the stretches of the teeth its slots open: another set's slots must open
    // the teeth they share so that the drawing can open them.
    std::optional<TeethOpened> opened{};

    const HoleRow& holes() const {
        if (!row)
            row.emplace(drawn(), perHole, OutlineTolerance());
        return *row;
    }

    const EntityList& drawn() const {
        if (!outline)
            outline = build();
        return *outline;
    }
};

bool Meets(const PinholeSet& set, const Obstacle& o) {
    const double gap = OutlineTolerance();
    if (set.BoltCircle / 2 - set.Diameter / 2 > o.outer + gap ||
        set.BoltCircle / 2 + set.Diameter / 2 < o.inner - gap)
        return false;
    return OutlinesMeet(o.drawn(), PinholeSetOutline(set), gap);
}

// The slot sets the saw draws for their shape, by index: every set when the teeth are drawn, the
// Inside sets alone when not, each unless a rule of its own leaves it out or it gives way to a set
// before it (SlotSetGivesWay); none on a saw without slots or of variable pitch. The drawing's
// room is not asked: it is measured with the pinholes these leave, so asking it here would go
// round.
std::vector<int> DrawnSlotSets(const SawData& saw) {
    std::vector<int> drawn;
    if (isOn(saw.General.VariablePitch) || !isOn(saw.HasSlots))
        return drawn;
    const bool teeth = TeethDrawn(saw);
    const int sets = std::clamp<int>(saw.SlotSet[0].Sets, 0, kSlotSetCount);
    for (int i = 0; i < sets; ++i)
        if ((teeth || saw.SlotSet[static_cast<std::size_t>(i)].Style == InsideSlot) &&
            SlotSetFits(saw, saw.SlotSet[static_cast<std::size_t>(i)]) && !SlotSetGivesWay(saw, i))
            drawn.push_back(i);
    return drawn;
}

// Those sets as obstacles. Every slot of a set is its first turned about the centre, so the first
// alone gives the set's band.
std::vector<Obstacle> DrawnSlotObstacles(const SawData& saw) {
    std::vector<Obstacle> found;
    for (const int i : DrawnSlotSets(saw)) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        SlotSet first = set;
        first.Number = std::min<std::int16_t>(set.Number, 1);
        const EntityList one = SlotSetGround(saw, first);
        if (EntityCount(one) == 0)
            continue;
        Obstacle o{QStringLiteral("Pinholes must not overlap the slots of set %1: ").arg(i + 1), 0, 0,
                   [&saw, set] { return SlotSetGround(saw, set); }, std::nullopt};
        BandOf(one, o.inner, o.outer);
        found.push_back(std::move(o));
    }
    return found;
}

Obstacle PinholeObstacle(const PinholeSet& set, int index) {
    return {QStringLiteral("Pinholes must not overlap the pinholes of set %1: ").arg(index + 1),
            set.BoltCircle / 2 - set.Diameter / 2, set.BoltCircle / 2 + set.Diameter / 2,
            [set] { return PinholeSetOutline(set); }, std::nullopt};
}

// The nearest values either side of `value`, within (lo, hi), that `accepted` takes: stepped
// out from the value, then halved back to where the refusal ends. Each side is a value `accepted`
// took, or nothing where none was found. The steps are even near the value and double after, so
// that a search asks a bounded number of values however far the range reaches: at most
// kEvenSteps + kDoubledSteps a side, and the halvings of LastClear.
struct NearestAccepted {
    std::optional<double> below, above;
};

NearestAccepted NearestTaken(double value, double lo, double hi, double step,
                             const std::function<bool(double)>& accepted) {
    NearestAccepted found;
    constexpr int kEvenSteps = 16;
    constexpr int kDoubledSteps = 24;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(value))
        return found;
    step = std::max(step, (hi - lo) / (kEvenSteps << kDoubledSteps));
    for (const int way : {-1, 1}) {
        const double edge = way < 0 ? lo : hi;
        double refused = value;
        double out = 0;
        for (int i = 1; i <= kEvenSteps + kDoubledSteps; ++i) {
            out += i <= kEvenSteps ? step : out;
            double x = value + way * out;
            // Past the end of the range, the last value tried lies half-way to it.
            const bool past = way < 0 ? x <= lo : x >= hi;
            if (past)
                x = (refused + edge) / 2;
            if (accepted(x)) {
                (way < 0 ? found.below : found.above) = LastClear(x, refused, accepted);
                break;
            }
            if (past)
                break;
            refused = x;
        }
    }
    return found;
}

QString LessOrMore(const QString& what, const NearestAccepted& n) {
    if (n.below && n.above)
        return what + QStringLiteral(" must be less than ") + Shown(*n.below) +
               QStringLiteral(" or more than ") + Shown(*n.above);
    if (n.below)
        return what + QStringLiteral(" must be less than ") + Shown(*n.below);
    return what + QStringLiteral(" must be more than ") + Shown(*n.above);
}

// The limit that clears a pinhole set refused for an obstacle, along the value entered: the
// widest pinholes that are taken, else the nearest bolt circles that are.
QString PinholeLimit(const PinholeSet& set, PinholeValue entered, double room,
                     const std::function<bool(const PinholeSet&)>& accepted) {
    auto withDiameter = [&](double d) {
        PinholeSet s = set;
        s.Diameter = d;
        return accepted(s);
    };
    auto withBolt = [&](double b) {
        PinholeSet s = set;
        s.BoltCircle = b;
        return accepted(s);
    };
    const double tiny = LeastShownDiameter();
    const bool diameterClears = tiny < set.Diameter && withDiameter(tiny);
    if (entered != PinholeValue::BoltCircle && diameterClears)
        return QStringLiteral("the pinhole diameter must be less than ") +
               Shown(LastClear(tiny, set.Diameter, withDiameter));
    const double hi = std::isfinite(room) ? 2 * room : 4 * (set.BoltCircle + set.Diameter);
    const NearestAccepted bolt = NearestTaken(set.BoltCircle, 0, hi, set.Diameter / 8, withBolt);
    if (bolt.below || bolt.above)
        return LessOrMore(QStringLiteral("the bolt circle"), bolt);
    if (diameterClears)
        return QStringLiteral("the pinhole diameter must be less than ") +
               Shown(LastClear(tiny, set.Diameter, withDiameter));
    return QStringLiteral("no pinholes of this set fit there");
}

// A set's fault against obstacles, after its own fault: the first obstacle met, with the limit
// that clears every one of them (and keeps the set's own rule).
QString ObstacleFault(const PinholeSet& set, PinholeValue entered, const BoreSeen& bore,
                      const std::vector<Obstacle>& obstacles) {
    const auto met =
        std::find_if(obstacles.begin(), obstacles.end(), [&](const Obstacle& o) { return Meets(set, o); });
    if (met == obstacles.end())
        return {};
    // The obstacles first: most are passed by their bands alone, the bore's outline is not.
    const auto accepted = [&](const PinholeSet& s) {
        return std::none_of(obstacles.begin(), obstacles.end(),
                            [&](const Obstacle& o) { return Meets(s, o); }) &&
               OwnBreachOf(s, bore) == OwnBreach::None;
    };
    return met->head + PinholeLimit(set, entered, bore.room, accepted);
}

// Why each pinhole set in use is not drawn, in one pass: each set in turn against its own rule,
// the slots drawn and the sets before it that are drawn.
std::array<QString, kPinholeSetCount> DrawingFaults(const SawData& saw) {
    std::array<QString, kPinholeSetCount> faults;
    const std::vector<int> inUse = DrawnPinholeSets(saw.PinholeSet);
    if (inUse.empty())
        return faults;
    const BoreSeen bore(saw);
    std::vector<Obstacle> before = DrawnSlotObstacles(saw);
    for (const int j : inUse) {
        const PinholeSet& set = saw.PinholeSet[static_cast<std::size_t>(j)];
        QString& fault = faults[static_cast<std::size_t>(j)];
        fault = OwnFault(set, PinholeValue::Any, bore);
        if (fault.isEmpty())
            fault = ObstacleFault(set, PinholeValue::Any, bore, before);
        if (fault.isEmpty())
            before.push_back(PinholeObstacle(set, j));
    }
    return faults;
}

} // namespace

QString PinholeSetFault(const SawData& saw, const PinholeSet& set, PinholeValue entered) {
    if (!PinholeSetComplete(set))
        return {};
    return OwnFault(set, entered, BoreSeen(saw));
}

QString PinholeSetFault(const SawData& saw, int index, const PinholeSet& set, PinholeValue entered) {
    if (!PinholeSetComplete(set))
        return {};
    const BoreSeen bore(saw);
    if (QString own = OwnFault(set, entered, bore); !own.isEmpty())
        return own;
    std::vector<Obstacle> obstacles;
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    for (const int j : DrawnPinholeSets(drawn))
        if (j != index)
            obstacles.push_back(PinholeObstacle(drawn[static_cast<std::size_t>(j)], j));
    for (Obstacle& o : DrawnSlotObstacles(saw))
        obstacles.push_back(std::move(o));
    return ObstacleFault(set, entered, bore, obstacles);
}

SetCountAnswer TypedPinholeCount(double value, const PinholeSet& set) {
    SetCountAnswer answer = TypedPinholeCount(value);
    if (answer.refused)
        return answer;
    PinholeSet entered = set;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString overlap = PinholeOverlap(entered, PinholeValue::Number);
    if (overlap.isEmpty())
        return answer;
    // The words name the most that fit; the count is held to it.
    for (int n = answer.count - 1; n >= 1; --n) {
        entered.Number = static_cast<std::int16_t>(n);
        if (PinholeOverlap(entered, PinholeValue::Number).isEmpty())
            return {n, overlap};
    }
    return {1, overlap};
}

SetCountAnswer TypedPinholeCount(double value, const SawData& saw, int index) {
    if (index < 0 || index >= kPinholeSetsUsed)
        return TypedPinholeCount(value);
    const PinholeSet& was = saw.PinholeSet[static_cast<std::size_t>(index)];
    const SetCountAnswer answer = TypedPinholeCount(value, was);
    if (answer.refused || answer.count == 0)
        return answer;
    PinholeSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString fault = PinholeSetFault(saw, index, entered, PinholeValue::Number);
    if (fault.isEmpty() || fault == answer.told)
        return answer;
    return {was.Number, fault, true};
}

QString PinholeSetDrawingFault(const SawData& saw, int index) {
    if (index < 0 || index >= kPinholeSetCount)
        return {};
    return DrawingFaults(saw)[static_cast<std::size_t>(index)];
}

std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw) {
    std::array<PinholeSet, kPinholeSetCount> sets = saw.PinholeSet;
    const std::array<QString, kPinholeSetCount> faults = DrawingFaults(saw);
    const std::vector<int> inUse = DrawnPinholeSets(saw.PinholeSet);
    for (int i = 0; i < kPinholeSetCount; ++i) {
        // A set beyond those in use is not drawn either way; it is judged on its own.
        const bool used = std::find(inUse.begin(), inUse.end(), i) != inUse.end();
        PinholeSet& set = sets[static_cast<std::size_t>(i)];
        if (!(used ? faults[static_cast<std::size_t>(i)] : PinholeSetFault(saw, set)).isEmpty())
            set.Diameter = 0;
    }
    return sets;
}

namespace {

// How many of the record's slot sets the drawing builds in turn (SlotSet[0].Sets, held to the
// record's sets).
int SlotSetsCounted(const SawData& saw) {
    return std::clamp<int>(saw.SlotSet[0].Sets, 0, kSlotSetCount);
}

// The pieces each slot of `set` is measured with in its ground (SlotSetGround), one slot after
// another; 0 when the ground is not so divided.
int PiecesPerSlot(const SlotSet& set, const EntityList& ground) {
    const int count = EntityCount(ground);
    return set.Number > 0 && count % set.Number == 0 ? count / set.Number : 0;
}

// The first of `obstacles` that the slots of `set`, built as `ground` (SlotSetGround), meet, or -1.
int FirstObstacleMet(const SawData& saw, const SlotSet& set, EntityList ground,
                     const std::vector<Obstacle>& obstacles) {
    if (EntityCount(ground) == 0 || obstacles.empty())
        return -1;
    std::optional<TeethOpened> opened;
    double inner = 0, outer = 0;
    BandOf(ground, inner, outer);
    const double gap = OutlineTolerance();
    std::optional<HoleRow> holes;
    for (std::size_t k = 0; k < obstacles.size(); ++k) {
        const Obstacle& o = obstacles[k];
        if (o.inner > outer + gap || o.outer < inner - gap)
            continue;
        if (!holes) {
            const int per = PiecesPerSlot(set, ground);
            holes.emplace(std::move(ground), per, gap);
        }
        if (holes->meets(o.holes()))
            return static_cast<int>(k);
        if (o.opened && !o.opened->Cuts.empty()) {
            if (!opened)
                opened = TeethOpenedBy(saw, set);
            if (OpeningsMeet(*opened, *o.opened))
                return static_cast<int>(k);
        }
    }
    return -1;
}

// Slot set `index` of `saw` as a hole another slot set must stand clear of, named by `head` (with
// the set's number for %1): its band from its first slot, its ground built when a set reaches
// into the band; nothing for a set that builds no slot.
std::optional<Obstacle> SlotSetObstacle(const SawData& saw, int index, const QString& head) {
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet first = set;
    first.Number = std::min<std::int16_t>(set.Number, 1);
    const EntityList one = SlotSetGround(saw, first);
    if (EntityCount(one) == 0)
        return std::nullopt;
    Obstacle o{head.arg(index + 1), 0, 0, [&saw, set] { return SlotSetGround(saw, set); }, std::nullopt};
    BandOf(one, o.inner, o.outer);
    o.perHole = EntityCount(one);
    o.opened = TeethOpenedBy(saw, set);
    return o;
}

const QString& SlotsHead() {
    static const QString head = QStringLiteral("Slots must not overlap the slots of set %1: ");
    return head;
}

// The pinhole sets `saw` draws, as holes a slot set must stand clear of; none on a saw without
// pinholes or teeth to hang slots from.
std::vector<Obstacle> PinholesBeforeSlots(const SawData& saw) {
    std::vector<Obstacle> found;
    if (!isOn(saw.HasPinholes) || saw.NumTeeth < 1)
        return found;
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    for (const int j : DrawnPinholeSets(drawn)) {
        Obstacle o = PinholeObstacle(drawn[static_cast<std::size_t>(j)], j);
        o.head = QStringLiteral("Slots must not overlap the pinholes of set %1: ").arg(j + 1);
        o.perHole = 1; // a pinhole is one circle
        found.push_back(std::move(o));
    }
    return found;
}

// Why slot set `set` on `saw` runs into one of `obstacles`: the first it meets, then a limit that
// clears every one of them and keeps the set's own rule (SlotSetFault), along the value the set is
// placed by: the total length of a Simple or Quiet slot, the bolt circle of an Outside or Inside
// slot; where none of those clears them (slots hanging from the gullets another set's slots hang
// from), along the start angle. Empty when it meets none.
QString SlotObstacleFault(const SawData& saw, const SlotSet& set, const std::vector<Obstacle>& obstacles) {
    if (obstacles.empty())
        return {};
    const int met = FirstObstacleMet(saw, set, SlotSetGround(saw, set), obstacles);
    if (met < 0)
        return {};
    const QString& head = obstacles[static_cast<std::size_t>(met)].head;
    const bool gullet = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    double SlotSet::*const placed = gullet ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    auto acceptedWith = [&](double SlotSet::*member) {
        return [&, member](double v) {
            SlotSet s = set;
            s.*member = v;
            // The first slot alone is measured first: most values a search tries are refused by it.
            SlotSet first = s;
            first.Number = std::min<std::int16_t>(s.Number, 1);
            return FirstObstacleMet(saw, first, SlotSetGround(saw, first), obstacles) < 0 &&
                   SlotSetFits(saw, s) &&
                   FirstObstacleMet(saw, s, SlotSetGround(saw, s), obstacles) < 0;
        };
    };
    const double value = set.*placed;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    if (const NearestAccepted n = NearestTaken(value, 0, hi, set.HoleDiameter / 8, acceptedWith(placed));
        n.below || n.above)
        return head +
               LessOrMore(gullet ? QStringLiteral("the total length") : QStringLiteral("the bolt circle"), n);
    // Half a turn either way holds every place the set can be turned to.
    const double start = set.StartAngle;
    const double pitch = saw.NumTeeth >= 1 ? 360.0 / saw.NumTeeth : 360.0;
    if (const NearestAccepted n =
            NearestTaken(start, start - 180, start + 180, pitch / 8, acceptedWith(&SlotSet::StartAngle));
        n.below || n.above)
        return head + LessOrMore(QStringLiteral("the start angle"), n);
    return head + QStringLiteral("no slots of this set fit there");
}

// What the slot rules' answers about a saw hang on: the saw and the settings its outlines and
// words follow; `index` is the set asked about (-1 for all of them). A saw whose bore is imported
// hangs on the outline read from its file as well, and is not remembered.
struct SlotRulesAsked {
    SawData saw;
    int index = 0;
    std::int16_t decimalPlaces = 0, displayPlaces = 0, loopType = 0;
    std::int32_t memorySize = 0;
    bool loops = false;
    double loopSize = 0;
    friend bool operator==(const SlotRulesAsked&, const SlotRulesAsked&) = default;
};

SlotRulesAsked AskedOf(const SawData& saw, int index) {
    const AppSettings& cfg = Settings();
    return {saw,          index,          cfg.DecimalPlaces, cfg.DisplayPlaces,
            cfg.LoopType, cfg.MemorySize, cfg.Loops,         cfg.LoopSize};
}

bool Remembered(const SawData& saw) {
    return saw.Bore.BoreStyle != ImportBore;
}

// For each slot set the drawing builds in turn, the set before it that it gives way to: the first
// drawn set its slots meet, or -1. Only sets that are drawn for their shape count (every set when
// the teeth are drawn, the Inside sets alone when not), each without a fault of its own
// (SlotSetFault); a set that gives way stands in no later set's way.
std::array<int, kSlotSetCount> SlotSetsGivingWayOf(const SawData& saw) {
    std::array<int, kSlotSetCount> way;
    way.fill(-1);
    const int sets = SlotSetsCounted(saw);
    if (sets < 2)
        return way;
    const bool teeth = TeethDrawn(saw);
    std::vector<Obstacle> before;
    std::vector<int> beforeIndex;
    for (int i = 0; i < sets; ++i) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        if ((!teeth && set.Style != InsideSlot) || !SlotSetFits(saw, set))
            continue;
        if (i > 0 && !before.empty()) {
            const int met = FirstObstacleMet(saw, set, SlotSetGround(saw, set), before);
            if (met >= 0) {
                way[static_cast<std::size_t>(i)] = beforeIndex[static_cast<std::size_t>(met)];
                continue;
            }
        }
        if (i + 1 < sets)
            if (std::optional<Obstacle> o = SlotSetObstacle(saw, i, SlotsHead())) {
                before.push_back(std::move(*o));
                beforeIndex.push_back(i);
            }
    }
    return way;
}

// SlotSetsGivingWayOf, remembered for the last few saws asked about: every count of what the
// drawing holds asks it of each set, and a set of thousands of slots is measured in milliseconds.
std::array<int, kSlotSetCount> SlotSetsGivingWay(const SawData& saw) {
    if (SlotSetsCounted(saw) < 2) {
        std::array<int, kSlotSetCount> none;
        none.fill(-1);
        return none;
    }
    if (!Remembered(saw))
        return SlotSetsGivingWayOf(saw);
    thread_local RecentAnswers<SlotRulesAsked, std::array<int, kSlotSetCount>> recent;
    return recent.get(AskedOf(saw, -1), [&] { return SlotSetsGivingWayOf(saw); });
}

QString SlotSetDrawingFaultOf(const SawData& saw, int index) {
    if (QString own = SlotSetFault(saw, index); !own.isEmpty())
        return own;
    const std::array<int, kSlotSetCount> way = SlotSetsGivingWay(saw);
    if (way[static_cast<std::size_t>(index)] < 0)
        return {};
    // Measured against every set before it that is drawn, as it is refused where it is entered.
    const bool teeth = TeethDrawn(saw);
    std::vector<Obstacle> before;
    for (int j = 0; j < index; ++j) {
        const SlotSet& earlier = saw.SlotSet[static_cast<std::size_t>(j)];
        if (way[static_cast<std::size_t>(j)] >= 0 || (!teeth && earlier.Style != InsideSlot) ||
            !SlotSetFits(saw, earlier))
            continue;
        if (std::optional<Obstacle> o = SlotSetObstacle(saw, j, SlotsHead()))
            before.push_back(std::move(*o));
    }
    return SlotObstacleFault(saw, saw.SlotSet[static_cast<std::size_t>(index)], before);
}

} // namespace

bool SlotSetGivesWay(const SawData& saw, int index) {
    if (index < 1 || index >= SlotSetsCounted(saw))
        return false;
    return SlotSetsGivingWay(saw)[static_cast<std::size_t>(index)] >= 0;
}

QString SlotSetDrawingFault(const SawData& saw, int index) {
    if (index < 0 || index >= kSlotSetCount)
        return {};
    // The opening, the panel and the sheets ask in turn, and naming the limit of a set of
    // thousands of slots measures it hundreds of times.
    if (!Remembered(saw))
        return SlotSetDrawingFaultOf(saw, index);
    thread_local RecentAnswers<SlotRulesAsked, QString> recent;
    return recent.get(AskedOf(saw, index), [&] { return SlotSetDrawingFaultOf(saw, index); });
}

QString SlotPinholesFault(const SawData& saw, const SlotSet& set) {
    return SlotObstacleFault(saw, set, PinholesBeforeSlots(saw));
}

QString SlotSetEntryFault(const SawData& saw, int index, const SlotSet& set) {
    if (QString fault = SlotSetFault(saw, set); !fault.isEmpty())
        return fault;
    // The set is entered into a saw that will have slots: the other sets count as they are drawn.
    SawData judged = saw;
    judged.HasSlots = kOn;
    std::vector<Obstacle> obstacles = PinholesBeforeSlots(judged);
    for (const int j : DrawnSlotSets(judged))
        if (j != index)
            if (std::optional<Obstacle> o = SlotSetObstacle(judged, j, SlotsHead()))
                obstacles.push_back(std::move(*o));
    return SlotObstacleFault(judged, set, obstacles);
}

SetCountAnswer TypedSlotCount(double value, const SawData& saw, int index) {
    const SetCountAnswer answer = TypedSlotCount(value, saw);
    if (index < 0 || index >= kSlotSetCount || answer.refused || answer.count == 0)
        return answer;
    const SlotSet& was = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString fault = SlotSetEntryFault(saw, index, entered);
    if (fault.isEmpty() || fault == answer.told)
        return answer;
    return {was.Number, fault, true};
}

QString SlotsOnPinholesFault(const SawData& drawnFrom, const SawData& saw) {
    for (const int i : DrawnSlotSets(saw))
        if (QString fault = SlotPinholesFault(drawnFrom, saw.SlotSet[static_cast<std::size_t>(i)]);
            !fault.isEmpty())
            return fault;
    return {};
}

QString SlotsOnSlotsFault(const SawData& drawnFrom, const SawData& saw) {
    const std::array<int, kSlotSetCount> way = SlotSetsGivingWay(saw);
    for (int i = 0; i < kSlotSetCount; ++i) {
        const int j = way[static_cast<std::size_t>(i)];
        if (j < 0)
            continue;
        const auto same = [&](int k) {
            return drawnFrom.SlotSet[static_cast<std::size_t>(k)] == saw.SlotSet[static_cast<std::size_t>(k)];
        };
        if (!(SlotSetsCounted(drawnFrom) == SlotSetsCounted(saw) && same(i) && same(j)))
            return SlotSetDrawingFault(saw, i);
    }
    return {};
}

int MostLobes() {
    return static_cast<int>(EntityCapacity(CurrentMemorySize()) / 2);
}

QString LobeCountFault(int lobes) {
    if (lobes <= MostLobes())
        return {};
    return QStringLiteral("Only up to %1 lobes can be drawn").arg(MostLobes());
}

QString LobeOverlapFault(const BoreData& bore) {
    if (bore.BoreStyle != LobeSpline || !LobeSplineDrawable(bore))
        return {};
    // The lobe meets the minor circle `alpha` degrees either side of its centre line, as the
    // outline is built; what is left of the pitch is the minor circle's arc between two lobes,
    // which must be longer than the shortest piece the outline keeps.
    const double lobeRadius = bore.LobeDiameter / 2;
    const double minorRadius = bore.MinorDiameter / 2;
    const double alpha =
        RoundPlaces(AngleFromSides(lobeRadius, (bore.MajorDiameter - bore.LobeDiameter) / 2, minorRadius));
    const double least = 2 * alpha + RadiansToDegrees(ShortestPiece() / minorRadius);
    if (360.0 / bore.NumLobes > least)
        return {};
    const int fit = least > 0 ? static_cast<int>(std::ceil(360.0 / least)) - 1 : 0;
    return QStringLiteral("The lobes of the spline must not overlap: only up to %1 lobes of this size fit")
        .arg(std::max(fit, 0));
}

QString BoreFault(const SawData& saw, const BoreData& bore) {
    if (bore.BoreStyle == LobeSpline) {
        if (QString fault = LobeCountFault(bore.NumLobes); !fault.isEmpty())
            return fault;
        if (QString fault = LobeOverlapFault(bore); !fault.isEmpty())
            return fault;
    }
    SawData work = saw;
    work.Bore = bore;
    work.HasBore = kOn;
    const double room = HoleRoom(saw);
    if (BoreReach(work) < room)
        return {};
    return QStringLiteral("The bore must lie inside the blade: it must reach less than ") + Across(room) +
           QStringLiteral(" across");
}

QString BorePinholesFault(const SawData& saw, const BoreData& bore) {
    if (!isOn(saw.HasPinholes))
        return {};
    // The pinhole sets drawn now, and the innermost edge of them.
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    EntityList pinholes = NewEntityList();
    double inner = std::numeric_limits<double>::infinity();
    for (const int i : DrawnPinholeSets(drawn)) {
        const PinholeSet& set = drawn[static_cast<std::size_t>(i)];
        inner = std::min(inner, set.BoltCircle / 2 - set.Diameter / 2);
        AppendEntities(pinholes, PinholeSetOutline(set));
    }
    if (!std::isfinite(inner))
        return {};
    auto clearWith = [&](const BoreData& b) {
        SawData work = saw;
        work.Bore = b;
        work.HasBore = kOn;
        if (BoreReach(work) < inner - OutlineTolerance())
            return true;
        return !OutlinesMeet(DrawnBoreOutline(work), pinholes, OutlineTolerance());
    };
    if (clearWith(bore))
        return {};
    double across = 2 * inner;
    // A round bore is entered by its diameter: the widest that clears them, its keyways cut as
    // drawn (between the keyways, the round bore's own edge decides it).
    if (bore.BoreStyle == RoundBore && bore.BoreDiameter > 0)
        across = LastClear(0, bore.BoreDiameter, [&](double d) {
            BoreData b = bore;
            b.BoreDiameter = d;
            return clearWith(b);
        });
    return QStringLiteral("The bore must lie inside the pinholes: it must reach less than ") + Shown(across) +
           QStringLiteral(" across");
}

namespace {

// The pinholes a saw draws, seen once, and keyway set `index` of the saw tried with other values
// against them: whether the keyways, cut into the round bore as drawn, stand clear of them, and
// whether the windows take such a set at all.
struct KeyedBoreTrial {
    SawData work;
    int index = 0;
    EntityList pinholes = NewEntityList();
    double inner = std::numeric_limits<double>::infinity();

    KeyedBoreTrial(const SawData& saw, int setIndex) : work(saw), index(setIndex) {
        if (!isOn(saw.HasPinholes))
            return;
        const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
        for (const int i : DrawnPinholeSets(drawn)) {
            const PinholeSet& set = drawn[static_cast<std::size_t>(i)];
            inner = std::min(inner, set.BoltCircle / 2 - set.Diameter / 2);
            AppendEntities(pinholes, PinholeSetOutline(set));
        }
    }

    bool anyPinholes() const { return std::isfinite(inner); }

    // The saw with the set in its place: keyways drawn once the set is complete.
    SawData with(const KeywaySet& k) const {
        SawData s = work;
        s.KeywaySet[static_cast<std::size_t>(index)] = k;
        if (KeywaySetComplete(k))
            s.HasKeyways = kOn;
        return s;
    }

    bool clear(const KeywaySet& k) const {
        const EntityList outline = DrawnBoreOutline(with(k));
        if (EntityCount(outline) == 0)
            return true;
        double near = 0, far = 0;
        BandOf(outline, near, far);
        const double gap = OutlineTolerance();
        return far < inner - gap || !OutlinesMeet(outline, pinholes, gap);
    }

    // A set the windows take: narrower than the bore, fitting round it beside the other set, the
    // bore drawn with it, and clear of the pinholes.
    bool taken(const KeywaySet& k) const {
        const double bore = work.Bore.BoreDiameter;
        if (KeywaySetComplete(k) && !KeywayWidthFits(k.Width, bore))
            return false;
        const SawData s = with(k);
        if (k.Number != 0 && !KeywaySetsFit(s.KeywaySet, bore))
            return false;
        return BoreNotDrawn(s).isEmpty() && clear(k);
    }
};

// The nearest values either side, in the words of the keyway rules: a most below, a least above,
// each taken to the shown decimals on its own side.
QString AtMostOrLeast(const QString& what, const NearestAccepted& n) {
    QString told = what + QStringLiteral(" must be ");
    if (n.below)
        told += QStringLiteral("at most ") + ShownLimit(*n.below, true);
    if (n.below && n.above)
        told += QStringLiteral(" or ");
    if (n.above)
        told += QStringLiteral("at least ") + ShownLimit(*n.above, false);
    return told;
}

// The start angles of keyway set `k` nearest its own either way round that `taken` takes. The
// keyways sit on whole degrees, and the drawing holds a start within one pitch (0 to 180 for two
// keyways), where the windows keep it: the starts are named there, as whole degrees, "at most
// <b> or at least <a>", or "at least <a> and at most <b>" where the starts refused run round
// past 0. Empty where none is taken.
QString KeywayStartLimit(const KeywaySet& k, const std::function<bool(double)>& taken) {
    const double pitch = 360.0 / std::max<int>(k.Number, 1);
    const int starts = static_cast<int>(std::ceil(pitch)); // whole starts 0 .. starts - 1
    const double within = std::fmod(std::nearbyint(k.StartAngle), pitch);
    if (!std::isfinite(within))
        return {};
    const int at = static_cast<int>(std::nearbyint(within < 0 ? within + pitch : within)) % starts;
    std::optional<int> below, above;
    for (const int way : {-1, 1})
        for (int i = 1; i < starts; ++i) {
            const int x = ((at + way * i) % starts + starts) % starts;
            if (taken(x)) {
                (way < 0 ? below : above) = x;
                break;
            }
        }
    if (!below || !above)
        return {};
    const auto shown = [](int v) { return ShownLimit(v, true); };
    const QString head = QStringLiteral("the start angle must be ");
    if (*below == *above)
        return head + shown(*below);
    if (*below < at && at < *above)
        return head + QStringLiteral("at most ") + shown(*below) + QStringLiteral(" or at least ") +
               shown(*above);
    return head + QStringLiteral("at least ") + shown(*above) + QStringLiteral(" and at most ") +
           shown(*below);
}

// The limit of one value of keyway set `k` that takes the set (KeyedBoreTrial::taken), or empty
// where no value of that kind does.
QString KeywayValueLimit(const KeywaySet& k, KeywayValue value, const KeyedBoreTrial& trial) {
    auto along = [&](double KeywaySet::*member, bool held) {
        return [&trial, k, member, held](double v) {
            KeywaySet s = k;
            s.*member = v;
            if (held)
                LimitKeywayFillet(s);
            return trial.taken(s);
        };
    };
    const double hole = HoleRoom(trial.work);
    const double room = std::isfinite(hole) ? hole : 2 * (k.Width + k.Depth);
    NearestAccepted n;
    QString what;
    switch (value) {
    case KeywayValue::Number: {
        QStringList counts;
        for (int c = 1; c <= kMaxKeywaysPerSet; ++c) {
            KeywaySet s = k;
            s.Number = static_cast<std::uint8_t>(c);
            if (c != k.Number && trial.taken(s))
                counts << QString::number(c);
        }
        if (counts.isEmpty())
            return {};
        const QString last = counts.takeLast();
        return QStringLiteral("the number of keyways must be ") +
               (counts.isEmpty() ? last : counts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last);
    }
    case KeywayValue::StartAngle:
        return KeywayStartLimit(k, along(&KeywaySet::StartAngle, false));
    case KeywayValue::Width:
        n = NearestTaken(k.Width, 0, trial.work.Bore.BoreDiameter, k.Width / 16,
                         along(&KeywaySet::Width, true));
        what = QStringLiteral("the keyway width");
        break;
    case KeywayValue::FilletRadius: {
        // A fillet beyond the keyway's own hold is held to it: none past it is tried.
        KeywaySet widest = k;
        widest.FilletRadius = room;
        LimitKeywayFillet(widest);
        const double step = std::max(widest.FilletRadius, k.FilletRadius) / 16;
        n = NearestTaken(k.FilletRadius, -step / 2, widest.FilletRadius + step / 2, step,
                         along(&KeywaySet::FilletRadius, true));
        what = QStringLiteral("the fillet radius");
        break;
    }
    case KeywayValue::Depth:
        n = NearestTaken(k.Depth, 0, room, k.Depth / 16, along(&KeywaySet::Depth, true));
        what = QStringLiteral("the keyway depth");
        break;
    default:
        return {};
    }
    if (!n.below && !n.above)
        return {};
    return AtMostOrLeast(what, n);
}

} // namespace

QString KeywayPinholesFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered) {
    if (index < 0 || index >= kKeywaySetsUsed || !BoreTakesKeyways(saw.Bore) || !KeywaySetComplete(set))
        return {};
    const KeyedBoreTrial trial(saw, index);
    if (!trial.anyPinholes())
        return {};
    // A width, depth or fillet entered is held as every window holds it before it is drawn.
    KeywaySet held = set;
    if (entered == KeywayValue::Width || entered == KeywayValue::Depth ||
        entered == KeywayValue::FilletRadius)
        LimitKeywayFillet(held);
    if (trial.clear(held))
        return {};
    QString limit = KeywayValueLimit(held, entered, trial);
    if (limit.isEmpty() && entered != KeywayValue::Depth)
        limit = KeywayValueLimit(held, KeywayValue::Depth, trial);
    if (limit.isEmpty())
        limit = QStringLiteral("no keyways of this set fit there");
    return QStringLiteral("The keyways must lie clear of the pinholes: ") + limit;
}

} // namespace vantrel
