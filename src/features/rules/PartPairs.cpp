// The table of the pairs of parts the rules keep apart, and the pair rules it was wanting.
#include "features/rules/PartPairs.h"

#include "document/EntityList.h"
#include "features/base/LimitSearch.h"
#include "features/base/RecentAnswers.h"
#include "features/room/HoleRoom.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleParts.h"
#include "features/slots/SlotLimits.h"
#include "features/teeth/TeethDrawn.h"
#include "features/teeth/TeethOutline.h"
#include "geometry/HoleRows.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

using P = PairedPart;

// Read a row as: the first part's entry asks `firstEntered`, the second's `secondEntered`; a saw
// file that brings them onto each other opens with the second left out, told by `drawing`.
constexpr JudgedPair kJudgedPairs[] = {
    {P::Teeth, P::Bore, "ToothCutFault (the root of the teeth)", "BoreEntryFault: BoreFault",
     "TeethNotDrawn"},
    {P::Teeth, P::PinholeSet, "HoleRoom (even pitch); VariablePitchTeethPart (variable pitch)",
     "PinholeSetFault", "PinholeSetDrawingFault"},
    {P::Teeth, P::SlotSet, "TeethOpenedBy: the teeth as the slots open them", "SlotSetFault",
     "SlotsCutTheTeethAway"},
    {P::Bore, P::Bore, "KeywayEntryRefusal (the keyways of both sets round the bore apart)",
     "KeywayEntryRefusal", "KeywaysCutIntoEachOther"},
    {P::Bore, P::PinholeSet, "BoreEntryFault: BorePinholesFault; KeywayEntryFault: KeywayPinholesFault",
     "PinholeSetFault", "PinholeSetDrawingFault"},
    {P::Bore, P::SlotSet, "BoreEntryFault: BoreSlotsFault; KeywayEntryFault: KeywaySlotsFault",
     "SlotSetFault (GulletSlotTooLong, Inside slots, OutsideSlotsBoreFault)", "SlotSetDrawingFault"},
    {P::PinholeSet, P::PinholeSet, "PinholeSetFault (the holes of one set apart)",
     "PinholeSetFault (the sets apart)", "PinholeSetDrawingFault"},
    {P::PinholeSet, P::SlotSet, "PinholeSetFault", "SlotSetEntryFault: SlotPinholesFault",
     "PinholeSetDrawingFault"},
    {P::SlotSet, P::SlotSet, "SlotSetFault: SlotsOfOneSetFault (the holes of one set apart)",
     "SlotSetEntryFault (the sets apart)", "SlotSetDrawingFault"},
};

// The teeth of the variable-pitch blade last asked about, by the values they are built from.
struct TeethSeen {
    std::string key;
    EntityList list = NewEntityList();
    PartPiecesPtr pieces{};
};

QString Refused() {
    return QStringLiteral("refused");
}

// The slots `k` of a ground of `per` pieces a slot whose index leaves `rest` over `every`.
EntityList EverySlot(const EntityList& ground, int per, int count, int every, int rest) {
    EntityList list = NewEntityList();
    list.reserve(static_cast<std::size_t>(per) * static_cast<std::size_t>(count / every + 1) + 2);
    for (int k = rest; k < count; k += every)
        for (int i = k * per; i < (k + 1) * per; ++i)
            AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}

// Whether slots a < b of a set of `count` are a pair the set's rule measures: slots whose
// indices differ by an odd number, or (in a set of more than three) by two over a multiple of
// four, and the pairs up to three apart across where the count starts again.
bool MeasuredPair(int a, int b, int count) {
    const int apart = b - a;
    return apart % 2 != 0 || (count > 3 && apart % 4 == 2) || (count - b) + a <= 3;
}

// Whether two pieces are the same piece.
bool SamePiece(const DrawEntity& a, const DrawEntity& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X4 == b.X4 && a.Y4 == b.Y4 && a.CenterX == b.CenterX &&
           a.CenterY == b.CenterY && a.Radius == b.Radius;
}

// Whether every piece of `list` is a number.
bool FinitePieces(const EntityList& list) {
    bool finite = true;
    ForEachEntity(list, [&](const DrawEntity& e) {
        finite = finite && std::isfinite(e.X1 + e.Y1 + e.X4 + e.Y4 + e.CenterX + e.CenterY + e.Radius +
                                         e.StartAngle + e.EndAngle);
    });
    return finite;
}

// SlotsMeetEachOtherOf measured on the whole set of `per` pieces a slot: the slots of the one
// parity against those of the other, and so on, each as a row (HoleRow).
bool SlotsMeetEachOtherWhole(const SawData& saw, const SlotSet& set, int per) {
    const EntityList ground = SlotSetGround(saw, set);
    const int count = EntityCount(ground) / per;
    if (count < 2 || count * per != EntityCount(ground))
        return false;
    // Slots that are no numbers, or that a start angle beyond what the doubles can turn put all
    // on one spot, are the outline's own fault (SlotOutlineFinite), not a meeting.
    if (!FinitePieces(ground) || SamePiece(ground[0], ground[static_cast<std::size_t>(per)]))
        return false;
    const double tolerance = OutlineTolerance();
    // Neighbours have other parities, and so have the slots two apart by their index over two;
    // the pairs across where the count starts again are measured alone.
    const auto rowsMeet = [&](int every, int a, int b) {
        return HoleRowsMeet(EverySlot(ground, per, count, every, a), EverySlot(ground, per, count, every, b),
                            tolerance);
    };
    if (rowsMeet(2, 0, 1) || (count > 3 && (rowsMeet(4, 0, 2) || rowsMeet(4, 1, 3))))
        return true;
    for (const auto& [a, b] : {std::pair{count - 1, 0}, std::pair{count - 2, 0}, std::pair{count - 1, 1},
                               std::pair{count - 3, 0}, std::pair{count - 2, 1}, std::pair{count - 1, 2}})
        if (a > b && OutlinesMeet(SlotPieces(ground, per, a), SlotPieces(ground, per, b), tolerance))
            return true;
    return false;
}

// Whether two slots of `set` meet: each slot against its neighbours and theirs, round the blade.
//
// Every slot is slot 0 turned to its tooth position (SlotToothPositions), so two pairs of slots
// that stand as many teeth apart are one pair turned, but for the rounding of each slot's points
// to the geometry's decimals. One pair of each such distance among the pairs measured is built
// and measured with the meeting reach widened and narrowed by what that rounding can move: a
// pair clear at the wider reach leaves every pair as far apart clear, a pair that meets at the
// narrower leaves every one meeting. Only where a pair falls between is the whole set measured.
bool SlotsMeetEachOtherOf(const SawData& saw, const SlotSet& set) {
    if (set.Number < 2 || set.Style == QuietSlot || set.Style == NoSlotStyle)
        return false;
    // A set is placed once the blade has a size and the value the set is placed by is given.
    const double placedBy = set.Style == SimpleSlot ? set.TotalLength : set.BoltCircle;
    if (!(saw.Diameter > 0) || !std::isfinite(saw.Diameter) || !(placedBy > 0) ||
        (set.Style != InsideSlot && !ToothDesignable(saw)))
        return false;
    SlotSet first = set;
    first.Number = 1;
    const EntityList one = SlotSetGround(saw, first);
    const int per = EntityCount(one);
    if (per == 0)
        return false;
    const double tolerance = OutlineTolerance();
    const double gap = MeetingReach(tolerance);
    // Slot 0 within a circle; no two slots stand closer round the centre than a tooth's pitch or
    // a share of the turn, so slots whose circles stand apart at that turn are clear.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    ForEachEntity(one, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            minX = std::min({minX, e.X1, e.X4}), maxX = std::max({maxX, e.X1, e.X4});
            minY = std::min({minY, e.Y1, e.Y4}), maxY = std::max({maxY, e.Y1, e.Y4});
        } else {
            const double r = std::fabs(e.Radius);
            minX = std::min(minX, e.CenterX - r), maxX = std::max(maxX, e.CenterX + r);
            minY = std::min(minY, e.CenterY - r), maxY = std::max(maxY, e.CenterY + r);
        }
    });
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    const double rho = std::hypot(maxX - minX, maxY - minY) / 2;
    const double turn = 2 * std::numbers::pi / std::max<int>({set.Number, saw.NumTeeth, 1});
    const double centre = std::hypot(cx, cy);
    if (std::isfinite(rho) && 2 * centre * std::sin(std::min(turn, std::numbers::pi) / 2) > 2 * rho + gap)
        return false;
    const int count = set.Number;
    const int teeth = saw.NumTeeth;
    if (!std::isfinite(rho) || !std::isfinite(centre) || count > teeth)
        return SlotsMeetEachOtherWhole(saw, set, per);
    // What rounding moves a pair of slots by against another pair as far apart: each of the four
    // slots' points rounded to the decimals in x and in y (a negative coordinate by up to a whole
    // unit) and turned through an angle rounded to the decimals of a degree.
    const double unit = std::pow(10.0, -std::clamp(GeometryDecimalPlaces(), 0, 15));
    const double moved =
        1.25 * (4 * std::numbers::sqrt2 * unit + 4 * (centre + rho) * std::numbers::pi / 180 * unit);
    // Teeth apart beyond which two slots stand clear, whatever their rounding.
    const double need = 2 * rho + gap + 2 * moved;
    int farthest = teeth / 2;
    if (2 * centre > need)
        farthest = std::min<int>(
            farthest,
            static_cast<int>(std::ceil(std::asin(need / (2 * centre)) * teeth / std::numbers::pi)) + 1);
    // One measured pair of each distance in teeth up to the farthest: found going on from each
    // slot as far as that, round the blade.
    const std::vector<int> at = SlotToothPositions(count, teeth);
    std::vector<std::pair<int, int>> pairOf(static_cast<std::size_t>(farthest) + 1, {-1, -1});
    for (int a = 0; a < count; ++a)
        for (int j = 1; j < count; ++j) {
            const int b = (a + j) % count;
            const int on = a + j < count
                               ? at[static_cast<std::size_t>(b)] - at[static_cast<std::size_t>(a)]
                               : at[static_cast<std::size_t>(b)] + teeth - at[static_cast<std::size_t>(a)];
            if (on > farthest)
                break;
            const int lo = std::min(a, b), hi = std::max(a, b);
            auto& pair = pairOf[static_cast<std::size_t>(on)];
            if (pair.first < 0 && MeasuredPair(lo, hi, count))
                pair = {lo, hi};
        }
    // Slots 0 and 1 first, to see the set is not all on one spot.
    std::vector<int> only{0, 1};
    for (const auto& [a, b] : pairOf)
        if (a >= 0)
            only.insert(only.end(), {a, b});
    bool alike = false;
    const EntityList some = SlotSetGround(saw, set, only, alike);
    if (!alike || EntityCount(some) != per * static_cast<int>(only.size()))
        return SlotsMeetEachOtherWhole(saw, set, per);
    if (!FinitePieces(some) || SamePiece(some[0], some[static_cast<std::size_t>(per)]))
        return false;
    // The tolerance whose meeting reach is `reach`.
    const auto toleranceFor = [&](double reach) { return tolerance * reach / gap; };
    const double wider = toleranceFor(gap + moved);
    const double narrower = gap > moved ? toleranceFor(gap - moved) : 0;
    bool between = false;
    for (std::size_t m = 2; m + 1 < only.size(); m += 2) {
        const EntityList a = SlotPieces(some, per, static_cast<int>(m));
        const EntityList b = SlotPieces(some, per, static_cast<int>(m + 1));
        if (!OutlinesMeet(a, b, wider))
            continue;
        if (narrower > 0 && OutlinesMeet(a, b, narrower))
            return true;
        between = true;
    }
    return between && SlotsMeetEachOtherWhole(saw, set, per);
}

// SlotsMeetEachOtherOf, remembered for the last few sets asked about by the values their slots
// are built from (SlotSetShapeOf): a limit search asks the set's own rule, this one among them,
// again and again, and a bore entered asks it of every set the saw draws.
bool SlotsMeetEachOther(const SawData& saw, const SlotSet& set) {
    if (set.Number < 2 || set.Style == QuietSlot || set.Style == NoSlotStyle)
        return false;
    thread_local RecentAnswers<SlotSetsDrawnFrom, bool, 8> recent;
    return recent.get(SlotSetShapeOf(saw, set), [&] { return SlotsMeetEachOtherOf(saw, set); });
}

// Whether the Outside slots of `set` meet the bore with its keyways as drawn.
bool OutsideSlotsMeetBore(const SawData& saw, const SlotSet& set) {
    const double reach = BoreRoom(saw);
    if (!(reach > 0))
        return false;
    SlotSet first = set;
    first.Number = std::min<std::int16_t>(set.Number, 1);
    const EntityList one = SlotSetGround(saw, first);
    if (EntityCount(one) == 0)
        return false;
    double inner = 0, outer = 0;
    BandOf(one, inner, outer);
    if (inner > reach + BandReach())
        return false;
    return SlotsMeetBoreAsDrawn(saw, set);
}

// The nearest values either side of the value `set` is placed by that `fits` takes, told as
// "<what> must be less than <x> or more than <y>"; "no slots of this set fit there" for none.
QString PlacedLimit(const SawData& saw, const SlotSet& set, const std::function<bool(const SlotSet&)>& fits) {
    const bool byLength = set.Style == SimpleSlot;
    double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    const double value = set.*placed;
    const double hi = std::isfinite(saw.Diameter) && saw.Diameter > 0 ? saw.Diameter : 2 * value;
    const NearestAccepted n = NearestTaken(value, 0, hi, std::max(set.HoleDiameter, 1e-3) / 8, [&](double v) {
        SlotSet s = set;
        s.*placed = v;
        return fits(s);
    });
    if (!n.below && !n.above)
        return QStringLiteral("no slots of this set fit there");
    return LessOrMore(byLength ? QStringLiteral("the total length") : QStringLiteral("the bolt circle"), n);
}

} // namespace

std::span<const JudgedPair> JudgedPairs() {
    return kJudgedPairs;
}

std::optional<HolePart> VariablePitchTeethPart(const SawData& saw, const QString& head) {
    if (!isOn(saw.General.VariablePitch) || !isOn(saw.HasTooth) || !TeethDrawn(saw))
        return std::nullopt;
    thread_local TeethSeen seen;
    const std::string key = OutlineKey(saw);
    if (seen.key != key || EntityCount(seen.list) == 0) {
        SawData copy = saw;
        copy.HasSlots = kOff;
        EntityList list = NewEntityList();
        {
            MessagesSilenced quiet;
            GenerateTeeth(copy, list, false);
        }
        PartPiecesPtr pieces = PiecesOfList(list);
        seen = {key, std::move(list), std::move(pieces)};
    }
    if (EntityCount(seen.list) == 0)
        return std::nullopt;
    HolePart part{head, OutlineNearest(seen.list), OutlineReach(seen.list),
                  [pieces = seen.pieces] { return pieces; }, seen.pieces};
    return part;
}

const QString& PinholesOnTeethHead() {
    static const QString head = QStringLiteral("Pinholes must not overlap the teeth: ");
    return head;
}

QString OutsideSlotsBoreFault(const SawData& saw, const SlotSet& set, bool named,
                              const std::function<bool(const SlotSet&)>& fits) {
    if (set.Style != OutsideSlot || !OutsideSlotsMeetBore(saw, set))
        return {};
    if (!named)
        return Refused();
    return QStringLiteral("Outside slots must lie outside the bore: ") + PlacedLimit(saw, set, fits);
}

QString SlotsOfOneSetFault(const SawData& saw, const SlotSet& set, bool named,
                           const std::function<bool(const SlotSet&)>& fits) {
    if (!SlotsMeetEachOther(saw, set))
        return {};
    if (!named)
        return Refused();
    return QStringLiteral("Slots of one set must not overlap: ") + PlacedLimit(saw, set, fits);
}

QString SlotSetPairFault(const SawData& saw, const SlotSet& set, bool named,
                         const std::function<bool(const SlotSet&)>& fits) {
    if (!SlotSetFinite(set))
        return {};
    if (QString bore = OutsideSlotsBoreFault(saw, set, named, fits); !bore.isEmpty())
        return bore;
    return SlotsOfOneSetFault(saw, set, named, fits);
}

} // namespace vantrel
