// The table of the pairs of parts the rules keep apart, and the pair rules it was wanting.
#include "features/PartPairs.h"

#include "document/EntityList.h"
#include "features/ClippedTeeth.h"
#include "features/HoleRoom.h"
#include "features/LimitSearch.h"
#include "features/SlotLimits.h"
#include "features/TeethDrawn.h"
#include "features/TeethOutline.h"
#include "geometry/HoleRows.h"
#include "geometry/OutlineCheck.h"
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

// The pieces of slot `k` in a ground of `per` pieces a slot.
EntityList SlotPieces(const EntityList& ground, int per, int k) {
    EntityList list = NewEntityList();
    for (int i = k * per; i < (k + 1) * per; ++i)
        AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}

// The slots `k` of a ground of `per` pieces a slot whose index leaves `rest` over `every`.
EntityList EverySlot(const EntityList& ground, int per, int count, int every, int rest) {
    EntityList list = NewEntityList();
    for (int k = rest; k < count; k += every)
        for (int i = k * per; i < (k + 1) * per; ++i)
            AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}

// Whether two slots of `set` meet: each slot against its neighbours and theirs, round the blade.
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
    const double gap = MeetingReach(OutlineTolerance());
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
    if (std::isfinite(rho) &&
        2 * std::hypot(cx, cy) * std::sin(std::min(turn, std::numbers::pi) / 2) > 2 * rho + gap)
        return false;
    const EntityList ground = SlotSetGround(saw, set);
    const int count = EntityCount(ground) / per;
    if (count < 2 || count * per != EntityCount(ground))
        return false;
    // Slots that are no numbers, or that a start angle beyond what the doubles can turn put all
    // on one spot, are the outline's own fault (SlotOutlineFinite), not a meeting.
    bool finite = true;
    ForEachEntity(ground, [&](const DrawEntity& e) {
        finite = finite && std::isfinite(e.X1 + e.Y1 + e.X4 + e.Y4 + e.CenterX + e.CenterY + e.Radius +
                                         e.StartAngle + e.EndAngle);
    });
    const auto same = [](const DrawEntity& a, const DrawEntity& b) {
        return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X4 == b.X4 && a.Y4 == b.Y4 && a.CenterX == b.CenterX &&
               a.CenterY == b.CenterY && a.Radius == b.Radius;
    };
    if (!finite || same(ground[0], ground[static_cast<std::size_t>(per)]))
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

// SlotsMeetEachOtherOf, remembered for the last few sets asked about by the values their slots
// are built from: a limit search asks the set's own rule, this one among them, again and again.
bool SlotsMeetEachOther(const SawData& saw, const SlotSet& set) {
    if (set.Number < 2 || set.Style == QuietSlot || set.Style == NoSlotStyle)
        return false;
    std::string key = OutlineKey(saw);
    key.append(reinterpret_cast<const char*>(&set.Style), sizeof set.Style);
    key.append(reinterpret_cast<const char*>(&set.Number), sizeof set.Number);
    for (const double v : {set.HookAngle, set.HoleDiameter, set.BoltCircle, set.StartAngle, set.Width,
                           set.TotalLength, set.FaceLength})
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&set.HoleCentered), sizeof set.HoleCentered);
    thread_local std::vector<std::pair<std::string, bool>> recent;
    for (const auto& [k, met] : recent)
        if (k == key)
            return met;
    const bool met = SlotsMeetEachOtherOf(saw, set);
    if (recent.size() >= 8)
        recent.erase(recent.begin());
    recent.emplace_back(std::move(key), met);
    return met;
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
    const double tolerance = OutlineTolerance();
    if (inner > reach + MeetingReach(tolerance))
        return false;
    return OutlinesMeet(DrawnBoreOutline(saw), SlotSetGround(saw, set), tolerance);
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
