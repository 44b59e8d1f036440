// The last word on every entry: the export's own outline check of the saw as it will be drawn.
#include "features/export/EntryOutline.h"

#include "document/EntityList.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "features/pinholes/Pinholes.h"
#include "features/room/HoleRoom.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/EntryLimits.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotGeometry.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vantrel {

EntryParts EntryParts::Teeth() {
    EntryParts p;
    p.teeth = p.bore = p.pinholes = true;
    p.slotSets.fill(true);
    return p;
}

EntryParts EntryParts::Bore() {
    EntryParts p;
    p.bore = true;
    return p;
}

EntryParts EntryParts::Pinholes() {
    EntryParts p;
    p.pinholes = true;
    return p;
}

EntryParts EntryParts::SlotSet(int index, std::int16_t style) {
    EntryParts p;
    // Simple and Outside slots open the teeth, a Quiet slot's cut starts on them: an opening that
    // leaves the teeth open is the set's.
    p.teeth = style != InsideSlot;
    if (index >= 0 && index < kSlotSetCount)
        p.slotSets[static_cast<std::size_t>(index)] = true;
    return p;
}

EntryParts EntryParts::Slots() {
    EntryParts p;
    p.teeth = true;
    p.slotSets.fill(true);
    return p;
}

bool EntryParts::touches(const OutlinePart& part) const {
    switch (part.Kind) {
    case OutlinePartKind::Teeth:
        return teeth;
    case OutlinePartKind::Pinholes:
        return pinholes;
    case OutlinePartKind::Keyways:
    case OutlinePartKind::Bore:
        return bore;
    case OutlinePartKind::Slots:
        return std::any_of(slotSets.begin(), slotSets.end(), [](bool s) { return s; });
    case OutlinePartKind::SlotSet:
        return part.SlotSet >= 0 && part.SlotSet < kSlotSetCount &&
               slotSets[static_cast<std::size_t>(part.SlotSet)];
    }
    return false;
}

namespace {

// A band round the centre of the blade, from `inner` to `outer`.
struct Band {
    double inner = std::numeric_limits<double>::infinity();
    double outer = 0;
    bool empty() const { return !(outer >= inner); }
    void add(double in, double out) {
        inner = std::min(inner, in);
        outer = std::max(outer, out);
    }
    bool reaches(double in, double out) const { return !empty() && !BandsApart({inner, outer}, {in, out}); }
};

// The band slot set `index` of `saw` lies in, found from its first slot (every slot is the first
// turned about the centre).
Band SlotSetBand(const SawData& saw, int index) {
    SlotSet first = saw.SlotSet[static_cast<std::size_t>(index)];
    first.Number = std::min<std::int16_t>(first.Number, 1);
    Band band;
    band.add(0, std::numeric_limits<double>::infinity());
    const PartPiecesPtr one = SlotSetPiecesNow(saw, first);
    if (!one->row.empty())
        band = Band{one->inner, one->outer};
    return band;
}

// The export's list of `saw` with only the parts whose bands reach the band of the holes
// `touched` (pinholes, the bore with its keyways, Inside slot sets), when that band keeps inside
// the root of the teeth and no slot that opens the teeth reaches it: no other part can meet them.
// False where the whole saw is to be built.
bool BuildAroundTheTouchedHoles(const SawData& saw, const EntryParts& touched, EntityList& list,
                                OutlineParts& parts) {
    if (touched.teeth)
        return false;
    SawData work = saw;
    Band band;
    std::array<PinholeSet, kPinholeSetCount> pinholes{};
    if (isOn(work.HasPinholes))
        pinholes = PinholeSetsToDraw(work);
    const std::vector<int> drawnPins = DrawnPinholeSets(pinholes);
    const auto pinBand = [&](int i, Band& into) {
        const PinholeSet& p = pinholes[static_cast<std::size_t>(i)];
        into.add(p.BoltCircle / 2 - p.Diameter / 2, p.BoltCircle / 2 + p.Diameter / 2);
    };
    if (touched.pinholes)
        for (const int i : drawnPins)
            pinBand(i, band);
    const bool boreDrawn = BorePart(work).has_value() && BoreDrawn(work);
    const double boreReach = boreDrawn ? BoreReach(work) : 0;
    if (touched.bore && boreDrawn)
        band.add(0, boreReach);
    // The slot sets with their values, each by its band; whether one is drawn is asked only of
    // those near enough to matter, as its rules reach to the bore and the holes.
    const int sets = isOn(work.HasSlots) ? SlotSetsInUse(work) : 0;
    std::array<Band, kSlotSetCount> setBands{};
    for (int i = 0; i < sets; ++i)
        if (SlotSetHasItsValues(work, i)) {
            setBands[static_cast<std::size_t>(i)] = SlotSetBand(work, i);
            if (touched.slotSets[static_cast<std::size_t>(i)])
                band.add(setBands[static_cast<std::size_t>(i)].inner,
                         setBands[static_cast<std::size_t>(i)].outer);
        }
    if (band.empty())
        return false;
    // The teeth stand outside the root, the deepest gullet of a variable pitch.
    const double root = RoomForTheBore(work);
    if (!std::isfinite(root) || !BandsApart({band.inner, band.outer}, {root}))
        return false;
    SlotSetsDrawn near{};
    for (int i = 0; i < sets; ++i) {
        const Band& b = setBands[static_cast<std::size_t>(i)];
        if (b.empty() || !band.reaches(b.inner, b.outer) || !SlotSetBuilt(work, i))
            continue;
        if (work.SlotSet[static_cast<std::size_t>(i)].Style != InsideSlot)
            return false;
        near[static_cast<std::size_t>(i)] = true;
    }
    std::array<PinholeSet, kPinholeSetCount> nearPins = pinholes;
    for (const int i : drawnPins) {
        Band b;
        pinBand(i, b);
        if (!band.reaches(b.inner, b.outer))
            nearPins[static_cast<std::size_t>(i)].Diameter = 0;
    }
    // The parts in the band, each as the drawing builds it, in the drawing's order; nothing else
    // of the drawing is decided again (the room it has is the entry's other rules' to judge).
    list = NewEntityList();
    parts.clear();
    MessagesSilenced quiet;
    const auto join = [&](EntityList&& piece, OutlinePart part) {
        part.First = EntityCount(list);
        part.Count = EntityCount(piece);
        if (part.Count > 0 && AppendEntities(list, piece, std::numeric_limits<double>::infinity()))
            parts.push_back(part);
    };
    EntityList pins = NewEntityList();
    GeneratePinholes(nearPins, pins);
    join(std::move(pins), {OutlinePartKind::Pinholes});
    // An involute spline is not exported, so it is not checked either.
    if (const std::optional<SawPart> bore = BorePart(work);
        bore && boreDrawn && band.reaches(0, boreReach) && work.Bore.BoreStyle != InvoluteSpline)
        join(BorePartOutline(work, *bore),
             {*bore == SawPart::Keyways ? OutlinePartKind::Keyways : OutlinePartKind::Bore});
    EntityList insideSlots = NewEntityList();
    std::vector<BuiltSlotSet> built;
    GenerateSlots(work, insideSlots, near, &built, SlotSetsBuilt::Inside);
    const int first = EntityCount(list);
    if (AppendEntities(list, insideSlots, std::numeric_limits<double>::infinity()))
        for (const BuiltSlotSet& set : built)
            parts.push_back({OutlinePartKind::SlotSet, first + set.First, set.Count, set.Index, set.Style});
    return true;
}

} // namespace

std::vector<OutlineProblem> EntryOutlineProblems(const SawData& saw, const EntryParts& touched) {
    EntityList list;
    OutlineParts parts;
    if (!BuildAroundTheTouchedHoles(saw, touched, list, parts) &&
        !GenerateSawForExportQuietly(saw, list, parts))
        return {};
    std::vector<OutlineProblem> found = CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw);
    std::erase_if(found, [&](const OutlineProblem& p) {
        return !touched.touches(p.Part) && !(p.OtherPart && touched.touches(*p.OtherPart));
    });
    return found;
}

QString EntryOutlineFault(const SawData& saw, const EntryParts& touched) {
    const std::vector<OutlineProblem> found = EntryOutlineProblems(saw, touched);
    return found.empty() ? QString() : OutlineProblemText(found);
}

namespace {

// Whether two problems are of one kind between the same parts.
bool SameKind(const OutlineProblem& a, const OutlineProblem& b) {
    const auto same = [](const OutlinePart& x, const OutlinePart& y) {
        return x.Kind == y.Kind && x.SlotSet == y.SlotSet;
    };
    return a.Fault.Kind == b.Fault.Kind && same(a.Part, b.Part) &&
           a.OtherPart.has_value() == b.OtherPart.has_value() &&
           (!a.OtherPart || same(*a.OtherPart, *b.OtherPart));
}

} // namespace

QString EntryOutlineFault(const SawData& before, const SawData& after, const EntryParts& touched) {
    std::vector<OutlineProblem> found = EntryOutlineProblems(after, touched);
    if (found.empty())
        return {};
    const std::vector<OutlineProblem> had = EntryOutlineProblems(before, touched);
    std::erase_if(found, [&](const OutlineProblem& p) {
        return std::any_of(had.begin(), had.end(), [&](const OutlineProblem& h) { return SameKind(p, h); });
    });
    return found.empty() ? QString() : OutlineProblemText(found);
}

namespace {

// The saw with `set` entered as set `index` of `sets` (whose first set counts the sets), and
// `on` raised when the set is complete.
template <typename Set, std::size_t N, typename Count>
SawData WithSet(const SawData& saw, std::array<Set, N> SawData::*sets, int index, const Set& set,
                Flag16 SawData::*on, bool complete, Count Set::*count) {
    SawData after = saw;
    if (index < 0 || index >= static_cast<int>(N))
        return after;
    const Count counted = std::max<Count>((saw.*sets)[0].*count, static_cast<Count>(index + 1));
    (after.*sets)[static_cast<std::size_t>(index)] = set;
    (after.*sets)[0].*count = counted;
    if (complete)
        after.*on = kOn;
    return after;
}

SawData WithKeyways(const SawData& saw, int index, KeywaySet set, KeywayValue entered) {
    if (entered == KeywayValue::Width || entered == KeywayValue::Depth ||
        entered == KeywayValue::FilletRadius)
        LimitKeywayFillet(set);
    return WithSet(saw, &SawData::KeywaySet, index, set, &SawData::HasKeyways, KeywaySetComplete(set),
                   &KeywaySet::Sets);
}

SawData WithPinholes(const SawData& saw, int index, const PinholeSet& set) {
    return WithSet(saw, &SawData::PinholeSet, index, set, &SawData::HasPinholes, PinholeSetComplete(set),
                   &PinholeSet::Sets);
}

SawData WithSlots(const SawData& saw, int index, const SlotSet& set) {
    return WithSet(saw, &SawData::SlotSet, index, set, &SawData::HasSlots, true, &SlotSet::Sets);
}

// Whether slot set `set` holds every value its outline is placed and drawn by: its hole, the
// total length of a Simple or Quiet slot, the bolt circle of an Outside or Inside slot (and an
// Inside slot's face length), and the width of a slot with sides, which lie on each other before.
// A set is judged on its outline once the values that can clear it have been given.
bool SlotSetOutlined(const SlotSet& set) {
    const bool sided = set.Style == SimpleSlot || set.Style == OutsideSlot || set.Style == InsideSlot;
    const bool byCircle = set.Style == OutsideSlot || set.Style == InsideSlot;
    return set.Number >= 1 && set.HoleDiameter > 0 && (byCircle ? set.BoltCircle : set.TotalLength) > 0 &&
           (set.Style != InsideSlot || set.FaceLength > 0) && (!sided || SlotWidthOf(set) > 0);
}

QString SlotSetLastWord(const SawData& saw, int index, const SlotSet& set) {
    // A variable pitch draws no slots: a set entered changes nothing the export draws.
    if (!SlotSetOutlined(set) || isOn(saw.General.VariablePitch))
        return {};
    // A set whose outline is no finite numbers is refused by the windows as no valid value.
    const SawData after = WithSlots(saw, index, set);
    if (!SlotOutlineFinite(after, index))
        return {};
    return EntryOutlineFault(saw, after, EntryParts::SlotSet(index, set.Style));
}

// The last word on `bore` entered on `saw`, whose rules took it.
QString BoreLastWord(const SawData& saw, const BoreData& bore) {
    // A bore still missing a value is not drawn.
    if (!BoreIsComplete(bore))
        return {};
    SawData after = saw;
    after.Bore = bore;
    after.HasBore = kOn;
    return EntryOutlineFault(saw, after, EntryParts::Bore());
}

// Why an entry is refused, for a limit's search: 0 where the rules and the last word take it, 1
// where the rules refuse it, 2 where only the last word does.
int RefusedByTheDoor(bool rulesTake, const std::function<QString()>& lastWord) {
    return !rulesTake ? 1 : !lastWord().isEmpty() ? 2 : 0;
}

} // namespace

QString JudgeBoreEntry(const SawData& saw, const BoreData& bore) {
    if (QString fault = BoreEntryFault(saw, bore); !fault.isEmpty()) {
        if (bore.BoreStyle != LobeSpline || !(bore.LobeDiameter > 0) || !std::isfinite(bore.LobeDiameter))
            return fault;
        // The lobe diameter named is one the bore's other rules and the last word take too.
        const RefusedBy why = [&](double lobe) {
            BoreData b = bore;
            b.LobeDiameter = lobe;
            return RefusedByTheDoor(BoreEntryFault(saw, b).isEmpty(), [&] { return BoreLastWord(saw, b); });
        };
        return NamedLimitTakenBy(fault, QStringLiteral("the lobe diameter"), 0, bore.MajorDiameter,
                                 bore.LobeDiameter / 16, why, QStringLiteral("no lobe diameter fits there"));
    }
    return BoreLastWord(saw, bore);
}

QString JudgeKeywayEntry(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered,
                         KeywayFitOver over) {
    if (QString fault = KeywayEntryFault(saw, index, set, entered, over); !fault.isEmpty()) {
        // The width, depth or fillet named is one every rule of the keyways and the last word take.
        const struct {
            const char* words;
            double KeywaySet::*member;
            double hi;
        } values[] = {{"the keyway depth", &KeywaySet::Depth, saw.Diameter},
                      {"the keyway width", &KeywaySet::Width, saw.Bore.BoreDiameter},
                      {"the fillet radius", &KeywaySet::FilletRadius, set.Width / 2}};
        for (const auto& v : values) {
            const double at = set.*v.member;
            const QString words = QString::fromLatin1(v.words);
            if (!fault.contains(words + QStringLiteral(" must be ")) || !(at > 0) || !std::isfinite(at))
                continue;
            const RefusedBy why = [&](double x) {
                KeywaySet k = set;
                k.*v.member = x;
                return RefusedByTheDoor(KeywayEntryFault(saw, index, k, entered, over).isEmpty(), [&] {
                    return EntryOutlineFault(saw, WithKeyways(saw, index, k, entered), EntryParts::Bore());
                });
            };
            return NamedLimitTakenBy(fault, words, 0, std::isfinite(v.hi) && v.hi > at ? v.hi : 2 * at, at / 16,
                                     why, QStringLiteral("no keyways of this set fit there"));
        }
        return fault;
    }
    return EntryOutlineFault(saw, WithKeyways(saw, index, set, entered), EntryParts::Bore());
}

QString JudgePinholeEntry(const SawData& saw, int index, const PinholeSet& set, PinholeValue entered) {
    if (QString fault = PinholeSetFault(saw, index, set, entered); !fault.isEmpty())
        return fault;
    return EntryOutlineFault(saw, WithPinholes(saw, index, set), EntryParts::Pinholes());
}

SetCountAnswer JudgePinholeCount(double value, const SawData& saw, int index) {
    const SetCountAnswer answer = TypedPinholeCount(value, saw, index);
    if (answer.refused || answer.count == 0 || index < 0 || index >= kPinholeSetsUsed)
        return answer;
    const PinholeSet& was = saw.PinholeSet[static_cast<std::size_t>(index)];
    PinholeSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    if (const QString fault =
            EntryOutlineFault(saw, WithPinholes(saw, index, entered), EntryParts::Pinholes());
        !fault.isEmpty())
        return {was.Number, fault, true};
    return answer;
}

namespace {

// `fault`, the rules' refusal of slot set `index` entered as `set`, with the limit it names of the
// value the set is placed by made one the last word takes too, where the rule that refuses it
// judges the slots by their own outline among the teeth or against each other. The limits of the
// rules that keep the set clear of other parts are searched against all of those already
// (OwnLimitTakenByAll); asking the whole saw's outline at each would cost a check of every tooth.
QString SlotLimitTakenByTheLastWord(const QString& fault, const SawData& saw, int index, const SlotSet& set) {
    static const QString kOutlineRules[] = {QStringLiteral("Slots must not cut across the teeth: "),
                                            QStringLiteral("Slots must run from a gullet into the plate: "),
                                            QStringLiteral("Slots of one set must not overlap: ")};
    if (std::none_of(std::begin(kOutlineRules), std::end(kOutlineRules),
                     [&](const QString& head) { return fault.startsWith(head); }))
        return fault;
    return PlacedLimitTakenBy(fault, saw, set, [&](const SlotSet& s) {
        return RefusedByTheDoor(SlotSetEntryTakes(saw, index, s), [&] { return SlotSetLastWord(saw, index, s); });
    });
}

} // namespace

QString JudgeSlotSetEntry(const SawData& saw, int index, const SlotSet& set) {
    if (QString fault = SlotSetEntryFault(saw, index, set); !fault.isEmpty())
        return SlotLimitTakenByTheLastWord(fault, saw, index, set);
    return SlotSetLastWord(saw, index, set);
}

SlotValueRefusal JudgeSlotSetValue(const SawData& saw, int index, const SlotSet& set, SlotValue asked,
                                   bool last) {
    SlotValueRefusal refusal = SlotSetValueFault(saw, index, set, asked);
    if (!last)
        return refusal;
    if (!refusal.told.isEmpty()) {
        refusal.told = SlotLimitTakenByTheLastWord(refusal.told, saw, index, set);
        return refusal;
    }
    return {SlotSetLastWord(saw, index, set), true};
}

SetCountAnswer JudgeSlotCount(double value, const SawData& saw, int index) {
    const SetCountAnswer answer = TypedSlotCount(value, saw, index);
    if (answer.refused || answer.count == 0 || index < 0 || index >= kSlotSetsUsed)
        return answer;
    const SlotSet& was = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    if (!SlotSetComplete(entered))
        return answer;
    if (const QString fault = SlotSetLastWord(saw, index, entered); !fault.isEmpty())
        return {was.Number, fault, true};
    return answer;
}

namespace {

// Why a hole part `before` draws is one `after` leaves out, or empty: each slot set, each pinhole
// set, the bore and the keyways, in the order the drawing builds them. `before` is asked about a
// part only where `after` leaves it out; a slot set's reason, with the limit it names, is made
// only for a set the entry leaves out.
QString PartLeftOut(const SawData& before, const SawData& after) {
    const auto leftOut = [](const QString& now, const auto& was) {
        return !now.isEmpty() && was().isEmpty();
    };
    if (isOn(before.HasSlots))
        for (int i = 0; i < SlotSetsInUse(before); ++i) {
            if (!SlotSetComplete(before.SlotSet[static_cast<std::size_t>(i)]))
                continue;
            if (!SlotSetDrawn(after, i) && SlotSetDrawn(before, i))
                return QStringLiteral("Slot set %1 would not be drawn: ").arg(i + 1) + SlotSetNotDrawn(after, i);
        }
    if (isOn(before.HasPinholes))
        for (const int i : DrawnPinholeSets(before.PinholeSet))
            if (const QString now = PinholeSetNotDrawn(after, i);
                leftOut(now, [&] { return PinholeSetNotDrawn(before, i); }))
                return QStringLiteral("Pinhole set %1 would not be drawn: ").arg(i + 1) + now;
    if (isOn(before.HasBore))
        if (const QString now = BoreNotDrawn(after); leftOut(now, [&] { return BoreNotDrawn(before); }))
            return QStringLiteral("The bore would not be drawn: ") + now;
    if (isOn(before.HasKeyways))
        if (const QString now = KeywaysNotDrawn(after); leftOut(now, [&] { return KeywaysNotDrawn(before); }))
            return QStringLiteral("The keyways would not be drawn: ") + now;
    return {};
}

} // namespace

QString JudgeTeethEntry(const SawData& before, const SawData& after) {
    if (QString left = PartLeftOut(before, after); !left.isEmpty())
        return left;
    return EntryOutlineFault(before, after, EntryParts::Teeth());
}

QString JudgeSlotsSent(const SawData& drawnFrom, const SawData& sent) {
    if (QString fault = SlotsSentFault(drawnFrom, sent); !fault.isEmpty())
        return fault;
    return EntryOutlineFault(sent, EntryParts::Slots());
}

QString JudgeWholeSaw(const SawData& drawnFrom, const SawData& saw) {
    if (QString fault = SlotsSentFault(drawnFrom, saw); !fault.isEmpty())
        return fault;
    return EntryOutlineFault(saw, EntryParts::Teeth());
}

QString OpeningOutlineFault(const SawData& saw) {
    const std::vector<OutlineProblem> found = EntryOutlineProblems(saw, EntryParts::Teeth());
    return found.empty() ? QString() : OutlineProblemText(found);
}

} // namespace vantrel
