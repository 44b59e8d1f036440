// The shared rules of slot sets.
#include "features/rules/SlotSetOwnRules.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "features/base/ImportedOutline.h"
#include "features/base/LimitSearch.h"
#include "features/base/RecentAnswers.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PartPairs.h"
#include "features/rules/SlotBuild.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/ToothDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

SetCountAnswer TypedSlotCount(double value) {
    return TypedSetCount(value, kMaxSlotsChecked, QString::fromLatin1(kTooManySlots));
}

namespace {

// What a rule asked only whether it takes a set says of one it refuses.
QString RefusedUnnamed() {
    return QStringLiteral("refused");
}

QString TooManySlotsForTeeth(int teeth) {
    return QStringLiteral("Only up to %1 slots allowed: no more slots than teeth").arg(teeth);
}

// Whether the tooth of `saw` can be designed with one gullet arc a Simple or Quiet slot hangs
// from.
bool HangsFromGullet(const SawData& saw) {
    return saw.Diameter > 0 && saw.NumTeeth >= 1 && saw.GulletRadius > 0 && saw.ToothStyle >= SquareBack &&
           SlotStyleAllowed(saw.ToothStyle, QuietSlot);
}

// The shortest total length that keeps the hole of a Simple slot below its gullet: the sides must
// run down from where they leave the tooth outline to where they meet the hole, each longer than
// the shortest piece the outline keeps. The sides' mouths stay where they are as the slot grows,
// and their hole ends go down with the length, so slot 0 is built once deep in the plate and its
// shorter side measured. Without a tooth, the sides leave the gullet circle of the saw's radius.
double ShortestSimpleLength(const SawData& saw, const SlotSet& set) {
    const double d = set.HoleDiameter;
    const double half = SlotWidthOf(set) / 2;
    // Where the sides meet the hole, above its centre; where they meet the gullet circle, below
    // the gullet's centre.
    const double onHole = LegFromHypotenuse(d / 2, half);
    const double g = saw.GulletRadius > 0 ? saw.GulletRadius : 0;
    double least = d / 2 + onHole - g + LegFromHypotenuse(g, half);
    if (HangsFromGullet(saw)) {
        SawData work = saw;
        ToothGeometry tooth{};
        CalculateTooth(work, tooth);
        SlotSet deep = set;
        deep.TotalLength = d / 2 + onHole + std::min(d + tooth.Gullet.Radius, saw.Diameter / 4);
        SlotGeometry slot{};
        SideCuts cuts{};
        CalculateSimpleSlot(deep, slot, tooth.Gullet.Radius,
                            PlanePoint{tooth.Gullet.CenterX, tooth.Gullet.CenterY});
        TrimSlotToOutline(tooth, saw.NumTeeth, slot, cuts);
        const auto length = [](const ToothLine& l) { return std::hypot(l.X1 - l.X2, l.Y1 - l.Y2); };
        const double side = std::min(length(slot.Side1), length(slot.Side2));
        if (std::isfinite(side) && cuts[0] != kCutNone && cuts[1] != kCutNone)
            least = deep.TotalLength - side;
    }
    return least + ShortestPiece();
}

// The shortest total length that keeps the hole of a Simple or Quiet slot below its gullet: for a
// Simple slot ShortestSimpleLength, for a Quiet slot its cut still running down from the gullet
// to where its curl leaves it (a diameter times (1 + sqrt 3) / 2).
double ShortestTotalLength(const SawData& saw, const SlotSet& set) {
    const double d = set.HoleDiameter;
    return set.Style == SimpleSlot ? ShortestSimpleLength(saw, set) : d * (1 + std::sqrt(3.0)) / 2;
}

// How near the saw centre the hole of a Simple or Quiet slot of `set` comes when its total length
// is `length`, built as the drawing builds slot 0 from the gullet of `tooth`.
double GulletSlotInnerEnd(const SlotSet& set, const ToothGeometry& tooth, double length) {
    SlotSet work = set;
    work.TotalLength = length;
    SlotGeometry slot{};
    const PlanePoint gulletCentre{tooth.Gullet.CenterX, tooth.Gullet.CenterY};
    if (set.Style == SimpleSlot)
        CalculateSimpleSlot(work, slot, tooth.Gullet.Radius, gulletCentre);
    else
        CalculateQuietSlot(work, slot, tooth.Gullet.Radius, gulletCentre);
    // A hole whose centre has passed the saw's centre (the slot runs out the other side) comes
    // nearer than any distance.
    const double along = slot.HoleArc.CenterX * gulletCentre.X + slot.HoleArc.CenterY * gulletCentre.Y;
    if (!(along > 0))
        return -std::numeric_limits<double>::infinity();
    return std::hypot(slot.HoleArc.CenterX, slot.HoleArc.CenterY) - std::fabs(slot.HoleArc.Radius);
}

// Whether the slots of `set` meet the bore as drawn (`bore`, reaching `reach` from the centre),
// each slot measured as the drawing builds and places it; `inner` is how near the centre the
// slots come, so that slots farther out are clear at once.
bool SlotsMeetBore(const SawData& saw, const SlotSet& set, const PartPieces& bore, double reach,
                   double inner) {
    if (bore.row.empty() || BandsApart({0, reach}, {inner}))
        return false;
    const PartPiecesPtr asked = SlotSetPiecesAsked(saw, set);
    // Slots that cannot be built yet (no teeth to place them by) are held to the bore's reach.
    if (asked->row.empty())
        return !(inner > reach);
    return bore.row.meets(asked->row);
}

// Why a Simple or Quiet slot runs into the bore (or a keyway) as drawn, or past the saw's centre,
// with the longest total length that keeps it clear; empty when it is clear, or when the saw has
// no gullet to hang it from.
QString GulletSlotTooLong(const SawData& saw, const SlotSet& set, bool named) {
    if (!HangsFromGullet(saw) || !SlotSetFinite(set))
        return {};
    SawData work = saw;
    ToothGeometry tooth{};
    CalculateTooth(work, tooth);
    const double reach = BoreRoom(saw);
    const PartPiecesPtr bore = BorePiecesWithin(saw, reach);
    auto fits = [&](double length) {
        const double inner = GulletSlotInnerEnd(set, tooth, length);
        if (!(inner > 0))
            return false;
        SlotSet s = set;
        s.TotalLength = length;
        return !SlotsMeetBore(saw, s, *bore, reach, inner);
    };
    if (std::isnan(GulletSlotInnerEnd(set, tooth, set.TotalLength)) || fits(set.TotalLength))
        return {};
    if (!named)
        return RefusedUnnamed();
    // The hole comes nearer the centre as the slot grows: the longest that fits, by halving.
    double lo = 0, hi = set.TotalLength;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return QStringLiteral(
               "The slot must end clear of the bore and the saw's centre: the total length must be "
               "less than ") +
           ShownValue(hi);
}

// How far from the saw centre an Inside slot reaches, built as the drawing builds it.
double InsideSlotReach(const SlotSet& set) {
    SlotSet work = set;
    SlotGeometry slot{};
    CalculateInsideSlot(work, slot);
    double reach = 0;
    for (const ToothLine& l : {slot.Side1, slot.Side2})
        reach = std::max({reach, std::hypot(l.X1, l.Y1), std::hypot(l.X2, l.Y2)});
    for (const ToothArc& a : {slot.HoleArc, slot.OuterArc})
        reach = std::max(reach, std::hypot(a.CenterX, a.CenterY) + std::fabs(a.Radius));
    return reach;
}

} // namespace

SetCountAnswer TypedSlotCount(double value, const SawData& saw) {
    const SetCountAnswer answer = TypedSlotCount(value);
    if (saw.NumTeeth >= 1 && answer.count > saw.NumTeeth)
        return {saw.NumTeeth, TooManySlotsForTeeth(saw.NumTeeth)};
    return answer;
}

namespace {

// Whether one of the pair rules SlotSetPairFault asks refuses `set`, found without naming a limit.
// Whether the set is taken does not hang on the order they are asked in, so the rule that refused
// the last set asked on this thread is asked first: the values a limit search tries are mostly
// refused by one rule, and the others may each build the whole set.
bool PairRulesRefuse(const SawData& saw, const SlotSet& set) {
    if (!SlotSetFinite(set))
        return false;
    using PairRule = QString (*)(const SawData&, const SlotSet&, bool, const std::function<bool(const SlotSet&)>&);
    static constexpr PairRule kRules[] = {OutsideSlotsBoreFault, SlotsAmongTheTeethFault, SlotsOfOneSetFault};
    constexpr int kCount = static_cast<int>(std::size(kRules));
    thread_local int refusedLast = 0;
    // Unnamed refusals ask no limit: nothing asks `fits`.
    const std::function<bool(const SlotSet&)> fits;
    for (int i = 0; i < kCount; ++i) {
        const int rule = (refusedLast + i) % kCount;
        if (!kRules[rule](saw, set, false, fits).isEmpty()) {
            refusedLast = rule;
            return true;
        }
    }
    return false;
}

// SlotSetFits on `saw`, for a search that asks it of set after set on that one saw (FitsOnTheSaw).
std::function<bool(const SlotSet&)> FitsOn(const SawData& saw);

// How SlotSetFaultOf tells a refusal: by RefusedUnnamed alone; as SlotSetFault tells it but for the
// pair rules, told by their heads alone (SlotSetPairFaultHead); or with every limit it names.
enum class Told { Unnamed, PairHeads, Named };

// SlotSetFault, with the limits it names searched for as `told` asks.
QString SlotSetFaultOf(const SawData& saw, const SlotSet& set, Told told) {
    const bool named = told != Told::Unnamed;
    if (saw.NumTeeth >= 1 && set.Number > saw.NumTeeth)
        return TooManySlotsForTeeth(saw.NumTeeth);
    const bool gulletSlot = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    if (gulletSlot && set.HoleDiameter > 0 && set.TotalLength > 0 && std::isfinite(set.HoleDiameter) &&
        std::isfinite(set.Width)) {
        const double shortest = ShortestTotalLength(saw, set);
        if (!(set.TotalLength > shortest))
            return QStringLiteral(
                       "The slot's hole must lie below the gullet: the total length must be more than ") +
                   ShownValue(shortest);
    }
    if (gulletSlot && set.HoleDiameter > 0 && set.TotalLength > 0)
        if (QString tooLong = GulletSlotTooLong(saw, set, named); !tooLong.isEmpty())
            return tooLong;
    if (set.Style == InsideSlot && set.Number >= 1 && set.HoleDiameter > 0 && set.FaceLength > 0 &&
        set.BoltCircle > 0 && SlotSetFinite(set)) {
        const double room = HoleRoom(saw);
        if (!(InsideSlotReach(set) < room))
            return QStringLiteral("Inside slots must lie inside the blade: they must reach less than ") +
                   ShownAcross(room) + QStringLiteral(" across");
        const double reach = BoreRoom(saw);
        const PartPiecesPtr bore = BorePiecesWithin(saw, reach);
        // The hole is the slot's nearest part to the centre: nothing of it comes nearer than the
        // hole's inner edge.
        auto meets = [&](double boltCircle) {
            SlotSet s = set;
            s.BoltCircle = boltCircle;
            const double inner = boltCircle / 2 - s.HoleDiameter / 2;
            return bore->row.empty() ? !(inner > reach) : SlotsMeetBore(saw, s, *bore, reach, inner);
        };
        if (meets(set.BoltCircle)) {
            if (!named)
                return RefusedUnnamed();
            // The least bolt circle that clears the bore, halved towards it from a clear one.
            double lo = set.BoltCircle;
            double hi = 2 * (reach + set.HoleDiameter / 2) + 4 * OutlineTolerance();
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (meets(mid) ? lo : hi) = mid;
            }
            return QStringLiteral("Inside slots must lie outside the bore: the bolt circle minus the hole "
                                  "diameter must be more than ") +
                   ShownValue(hi - set.HoleDiameter);
        }
    }
    // The pairs the rules above leave: Outside slots and the bore, the slots of the set together.
    if (!named)
        return PairRulesRefuse(saw, set) ? RefusedUnnamed() : QString();
    if (told == Told::PairHeads)
        return SlotSetPairFaultHead(saw, set);
    return SlotSetPairFault(saw, set, named, FitsOn(saw));
}

} // namespace

QString SlotSetFault(const SawData& saw, const SlotSet& set) {
    return PlacedLimitTakenBy(SlotSetFaultOf(saw, set, Told::Named), saw, set,
                              [fits = FitsOn(saw)](const SlotSet& s) { return fits(s) ? 0 : 1; });
}

QString SlotSetFaultHead(const SawData& saw, const SlotSet& set) {
    // SlotSetFault's refusal is SlotSetFaultOf's, or that refusal cut after the ": " before the
    // limit it names and told on (PlacedLimitTakenBy): its first ": " stays where it was. Only the
    // pair rules' words are the head and a searched limit, and their heads hold no other ": ".
    const QString refusal = SlotSetFaultOf(saw, set, Told::PairHeads);
    if (refusal.isEmpty())
        return refusal;
    const qsizetype colon = refusal.indexOf(QStringLiteral(": "));
    return colon >= 0 ? refusal.left(colon + 2) : refusal + QStringLiteral(": ");
}

QString PlacedLimitTakenBy(const QString& refusal, const SawData& saw, const SlotSet& set,
                           const std::function<int(const SlotSet&)>& refusedBy) {
    if (refusal.isEmpty() || !std::isfinite(set.HoleDiameter) || !(set.HoleDiameter > 0))
        return refusal;
    const bool byLength = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
    const QString words = byLength ? QStringLiteral("the total length") : QStringLiteral("the bolt circle");
    const qsizetype at = refusal.indexOf(QStringLiteral(": ") + words + QStringLiteral(" must be "));
    if (at < 0)
        return refusal;
    double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    const double value = set.*placed;
    if (!std::isfinite(value))
        return refusal;
    const RefusedBy why = [&](double v) {
        SlotSet s = set;
        s.*placed = v;
        return refusedBy(s);
    };
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    // Each limit named, typed in as shown: where it is refused, the nearest value beyond it that is
    // taken, found only as finely as it is shown. The values before it the refusal's own rule
    // refuses.
    NearestAccepted n;
    bool asNamed = true;
    for (const ShownLimitNamed& limit : ShownLimitsNamed(refusal.mid(at))) {
        const int whyTyped = why(limit.typed);
        std::optional<double> side = limit.value;
        if (whyTyped != 0) {
            asNamed = false;
            side = NearestTakenFrom(limit.typed, whyTyped, limit.below ? 0 : hi, set.HoleDiameter / 8, why,
                                    ShownValue);
        }
        (limit.below ? n.below : n.above) = side;
    }
    if (asNamed)
        return refusal;
    const QString head = refusal.left(at + 2);
    if (!n.below && !n.above)
        return head + QStringLiteral("no slots of this set fit there");
    return head + LessOrMore(words, n);
}

namespace {

// A set as SlotSetFits keeps it. Equal exactly where the sets are (SlotSet's ==, member by
// member), but the numbers a limit search tries are looked at first: the kept sets of one search
// differ in one of them, and the members before them in the record (the reserved bytes among them)
// need not be read for each kept set it passes. A member found unequal makes the sets unequal, and
// the sets are compared whole before two keys are taken as one, so the verdict is SlotSet's.
struct SetAsked {
    SlotSet set;
    friend bool operator==(const SetAsked& a, const SetAsked& b) {
        const SlotSet& x = a.set;
        const SlotSet& y = b.set;
        return x.BoltCircle == y.BoltCircle && x.StartAngle == y.StartAngle && x.Width == y.Width &&
               x.TotalLength == y.TotalLength && x.FaceLength == y.FaceLength &&
               x.HoleDiameter == y.HoleDiameter && x.HookAngle == y.HookAngle && x.Number == y.Number &&
               x == y;
    }
};

// `set` as SlotSetFits judges it: an Outside set whose bolt circle lies above 0 but below the
// lowest its slots are built on (LowestSlotBoltCircle, finite, of a hole above 0) is judged on that
// lowest circle. Its slots are built the same on either: every build of an Outside slot begins by
// holding the set's bolt circle in its range (CalculateOutsideSlot, LimitSlotBoltCircle), which
// gives that lowest circle for any circle below it, and nothing else the set's own rules ask of
// the set reads its bolt circle, but to test that it is above 0 and a number (both true of the
// two circles) and to key answers kept for the circle asked (each the answer for that circle) or
// to choose between two ways to the same pieces (SlotSetPiecesAsked). So the verdict is the same,
// and a limit search that steps down through the circles below it asks the rules once for all.
//
// A Simple, Quiet or unstyled set is judged at its start angle snapped to its tooth: every way its
// own rules build its slots snaps it first (SlotSetAlone, and GenerateSlots for the slot among the
// teeth), and nothing else they read of the set is its start angle but the check that it is a
// number, which a snapped number passes as the number did. So the starts a search tries within one
// tooth's pitch, most of the values it halves towards a limit, ask one set.
SlotSet JudgedAs(const SawData& saw, const SlotSet& set) {
    SlotSet judged = set;
    judged.StartAngle = SnappedSlotStart(set.Style, set.StartAngle, saw.NumTeeth);
    if (set.Style != OutsideSlot || !(set.HoleDiameter > 0) || !(set.BoltCircle > 0))
        return judged;
    const double lowest = LowestSlotBoltCircle(saw.Diameter, set.HoleDiameter);
    if (std::isfinite(lowest) && set.BoltCircle < lowest)
        judged.BoltCircle = lowest;
    return judged;
}

// SlotSetFits keeps its answers in two halves (SlotSetFits): the sets asked of a saw, kept for the
// last few saws by the saw with an empty set 0 (SlotSetDrawnFromOf), and the answers for each set
// asked of it.
using SetsAsked = RecentAnswers<SetAsked, bool, 64>;

std::shared_ptr<SetsAsked> SetsAskedOf(const SawData& saw) {
    thread_local RecentAnswers<SlotSetsDrawnFrom, std::shared_ptr<SetsAsked>, 4> kept;
    return kept.get(SlotSetDrawnFromOf(saw, SlotSet{}), [] { return std::make_shared<SetsAsked>(); });
}

// SlotSetFits of `set` on `saw`, whose sets asked are `asked`.
bool FitsAmong(SetsAsked& asked, const SawData& saw, const SlotSet& set) {
    const SlotSet judged = JudgedAs(saw, set);
    SetAsked alone{judged};
    alone.set.Sets = 1;
    return asked.get(alone, [&] { return SlotSetFaultOf(saw, judged, Told::Unnamed).isEmpty(); });
}

// SlotSetFits on `saw`, its sets asked found at the first set asked and held for the sets after:
// a limit search asks the rules of one saw at every value it tries, and the saw's half of the key
// is a saw record made and compared at each. The held sets are those of the saw as it was then
// (bit for bit), with the imported bore outline and the settings of then: where any of these has
// changed since, the set is asked as SlotSetFits asks it. The same bits of the saw make the same
// key, so the sets held are those SlotSetFits would find, or an earlier copy of them it no longer
// keeps, whose answers are as good.
std::function<bool(const SlotSet&)> FitsOn(const SawData& saw) {
    struct Held {
        std::shared_ptr<SetsAsked> asked;
        std::shared_ptr<const SawData> saw;
        PartSettings settings;
        std::uint64_t imported = 0;
    };
    return [&saw, held = std::optional<Held>()](const SlotSet& set) mutable {
        if (!held) {
            held = Held{SetsAskedOf(saw), std::make_shared<const SawData>(saw), PartSettingsNow(),
                        ImportedOutlineDigest(saw)};
        } else if (std::memcmp(held->saw.get(), &saw, sizeof saw) != 0 ||
                   !(held->settings == PartSettingsNow()) || held->imported != ImportedOutlineDigest(saw)) {
            return SlotSetFits(saw, set);
        }
        return FitsAmong(*held->asked, saw, set);
    };
}

} // namespace

bool SlotSetFits(const SawData& saw, const SlotSet& set) {
    // Asked of each set by every rule that wants the sets drawn, several times over for one
    // question; the answer hangs on the set alone on the saw, never on the pinholes or the other
    // sets, and is kept by exactly that (SlotSetDrawnFromOf), told in two halves: the saw with an
    // empty set 0, and the set as set 0. Both halves compare member by member, as the whole does,
    // so the two are equal exactly where the wholes are. A search of the limit a refusal names
    // asks one saw with many sets, and a window that tells that limit again for the entry's other
    // rules asks the same sets over: the last sets of the last few saws are kept.
    return FitsAmong(*SetsAskedOf(saw), saw, set);
}

QString SlotSetFault(const SawData& saw, int index) {
    if (index < 0 || index >= kSlotSetCount)
        return {};
    return SlotSetFault(saw, saw.SlotSet[static_cast<std::size_t>(index)]);
}

double LimitSlotWidth(std::int16_t style, double width, double hole) {
    switch (style) {
    case SimpleSlot:
    case OutsideSlot:
    case InsideSlot:
        if (width > hole)
            return hole;
        return width < kMinClosedSlotWidth ? kMinClosedSlotWidth : width;
    default:
        return width;
    }
}

bool CapSlotWidthToHole(SlotSet& set) {
    const bool sided = set.Style == SimpleSlot || set.Style == OutsideSlot || set.Style == InsideSlot;
    if (!sided || !(set.Width > set.HoleDiameter))
        return false;
    set.Width = set.HoleDiameter;
    return true;
}

void FlagSlotsToSend(SawData& saw) {
    saw.HasSlots = SlotSetComplete(saw.SlotSet[0]) ? kOn : kOff;
}

bool SlotSetComplete(const SlotSet& set) {
    return set.HoleDiameter > 0 && set.Number >= 1 && (set.TotalLength > 0 || set.FaceLength > 0);
}

std::int16_t ShownSlotSetCount(const SawData& saw) {
    return static_cast<std::int16_t>(std::max(SlotSetsInUse(saw), 1));
}

void ClearSlotSetValues(SlotSet& s) {
    s.Style = NoSlotStyle;
    s.Number = 0;
    s.HookAngle = 0;
    s.HoleDiameter = 0;
    s.BoltCircle = 0;
    s.StartAngle = 0;
    s.Width = 0;
    s.TotalLength = 0;
    s.FaceLength = 0;
}

namespace {

void EmptySet(SlotSet& s, std::int16_t sets) {
    ClearSlotSetValues(s);
    s.Sets = sets;
    s.HoleCentered = 0;
}

} // namespace

std::optional<SlotClearing> ClearSlotSetRecord(SawData& saw, int index) {
    SlotSet& first = saw.SlotSet[0];
    SlotSet& second = saw.SlotSet[1];
    if (index == 1) {
        EmptySet(second, 1);
        first.Sets = 1;
        return SlotClearing::EmptiedSecond;
    }
    if (index != 0)
        return std::nullopt;
    if (first.Sets >= 2) {
        first.Style = second.Style;
        first.Number = second.Number;
        first.HookAngle = second.HookAngle;
        first.HoleDiameter = second.HoleDiameter;
        first.BoltCircle = second.BoltCircle;
        first.StartAngle = second.StartAngle;
        first.Width = second.Width;
        first.TotalLength = second.TotalLength;
        first.HoleCentered = second.HoleCentered;
        first.FaceLength = second.FaceLength;
        first.Sets = 1;
        EmptySet(second, 0);
        return SlotClearing::MovedSecondUp;
    }
    EmptySet(first, 1);
    return SlotClearing::EmptiedFirst;
}

QString SlotStyleRefusal(int slotStyle) {
    return SlotStyleName(slotStyle) +
           QStringLiteral(" not available with Double and Triple Radius and Flat Bottom Tooth Styles");
}

namespace {

bool SetHoldsSomething(const SlotSet& s) {
    for (const double v :
         {s.HookAngle, s.HoleDiameter, s.BoltCircle, s.StartAngle, s.Width, s.TotalLength, s.FaceLength})
        if (v != 0)
            return true;
    return s.Style != NoSlotStyle || s.Number != 0 || s.HoleCentered != 0;
}

} // namespace

bool SlotSetDisallowed(const SawData& saw, int index) {
    if (index < 0 || index >= kMaxSlotSets)
        return false;
    const SlotSet& s = saw.SlotSet[static_cast<std::size_t>(index)];
    const int drawnAs = s.Style == NoSlotStyle ? int{QuietSlot} : int{s.Style};
    return !SlotStyleAllowed(saw.ToothStyle, drawnAs) && SetHoldsSomething(s);
}

namespace {

bool Finite(const DrawEntity& e) {
    return AllFinite({e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle});
}

// Whether the slot generation builds the set (the tests it makes before building).
bool Buildable(const SawData& saw, const SlotSet& s) {
    if (saw.NumTeeth < 1 || s.Number < 1 || !(s.HoleDiameter > 0))
        return false;
    // A set the drawing leaves out for its fault (SlotSetFault) is judged by that.
    if (!SlotSetFits(saw, s))
        return false;
    switch (s.Style) {
    case NoSlotStyle:
    case SimpleSlot:
    case QuietSlot:
        return SlotStyleAllowed(saw.ToothStyle, QuietSlot) && s.TotalLength > 0;
    case OutsideSlot:
        return s.BoltCircle > 0;
    case InsideSlot:
        return s.FaceLength > 0;
    default:
        return false;
    }
}

} // namespace

bool SlotOutlineFinite(const SawData& saw, int index) {
    if (index < 0 || index >= kMaxSlotSets)
        return true;
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    if (!SlotSetFinite(set))
        return false;
    if (!Buildable(saw, set))
        return true;
    // The set alone, built as the drawing builds it; only as many slots as an editor allows, so
    // a count from a damaged file sizes nothing large here.
    SawData alone = saw;
    alone.SlotSet = {};
    alone.SlotSet[0] = set;
    alone.SlotSet[0].Sets = 1;
    alone.SlotSet[0].Number = std::min<std::int16_t>(set.Number, kMaxSlotsChecked);
    EntityList list = NewEntityList();
    // Its own rules were asked above (Buildable), and it is the only set.
    GenerateSlots(alone, list, SlotSetsDrawn{true});
    if (EntityCount(list) == 0 || !SlotSetFinite(alone.SlotSet[0]))
        return false;
    bool finite = true;
    ForEachEntity(list, [&finite](const DrawEntity& e) { finite = finite && Finite(e); });
    return finite;
}

} // namespace vantrel
