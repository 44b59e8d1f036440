// The teeth alone, drawn and measured as the main window draws them.
#include "features/teeth/TeethOutline.h"

#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/base/RecentAnswers.h"
#include "features/room/HoleRoom.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlineRuns.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// Every value the teeth's outline is built from and measured by, handed to `use` in turn: the
// tooth values, its counts and flags (whether the saw has teeth among them: the rim the outline
// is kept inside reaches to the tip loops only on a saw with teeth), the variable-pitch segment
// (its angles and depths, when the pitch varies) and the drawing settings. The outline's
// remembered verdicts are keyed by exactly these.
template <typename Use> void ForEachOutlineValue(const SawData& s, Use&& use) {
    for (double v : ToothValues(s))
        use(v);
    for (std::int32_t v : {std::int32_t{s.HasTooth}, std::int32_t{s.ToothStyle}, std::int32_t{s.NumTeeth},
                           std::int32_t{s.Seat}, std::int32_t{s.General.VariablePitch},
                           std::int32_t{s.General.TeethPerSegment}, std::int32_t{s.General.VariableDepth}})
        use(v);
    if (isOn(s.General.VariablePitch)) {
        for (double v : s.General.SegmentAngle)
            use(v);
        for (double v : s.General.SegmentDepth)
            use(v);
    }
    const OutlineSettings settings = CurrentOutlineSettings();
    use(settings.LoopSize);
    for (std::int32_t v : {std::int32_t{settings.DecimalPlaces}, std::int32_t{settings.Loops},
                           std::int32_t{settings.LoopType}})
        use(v);
}

// How many of the first lines and arcs of the teeth are checked on their own before the whole
// outline: a few teeth, round tooth 0.
constexpr int kFirstPieces = 96;

// Whether two pieces of a list cross as the outline check finds it, whichever of the two it tries
// first: each order is checked on a list of the two alone.
bool PiecesCross(const EntityList& list, int first, int second, double tolerance, const OutlineCutEnds& cuts) {
    for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
        EntityList two = NewEntityList();
        AddEntity(two, list[static_cast<std::size_t>(a)]);
        AddEntity(two, list[static_cast<std::size_t>(b)]);
        // (Room for the four loose ends of the two before the crossing.)
        const std::vector<OutlineFault> faults = CheckOutline(two, tolerance, cuts, true, 8);
        if (std::none_of(faults.begin(), faults.end(),
                         [](const OutlineFault& f) { return f.Kind == OutlineFaultKind::Crossing; }))
            return false;
    }
    return true;
}

// Whether the first lines and arcs of the teeth, checked alone, show a fault that the whole
// outline has as well: teeth copied round the blade mostly fail the check at every tooth, and
// the whole blade takes a hundred times longer to check. Only what the other pieces cannot take
// back counts: a piece that is not finite, of no length, or past the rim; an end that meets more
// than one other end (it meets them in the whole outline too); two pieces that leave a joint the
// same way (in the whole outline their ends meet each other alone, or one of them meets more);
// and a crossing of two pieces, checked again for either order the whole check may try them in.
// Loose ends (the other teeth meet them) and nesting tell nothing. False says nothing.
bool FirstPiecesFail(const EntityList& list, double tolerance, const OutlineCutEnds& cuts) {
    const int n = EntityCount(list);
    if (n <= kFirstPieces)
        return false;
    EntityList first(list.begin(), list.begin() + kFirstPieces);
    first.emplace_back();
    first[0].Count = kFirstPieces;
    constexpr std::size_t kFaults = 32;
    for (const OutlineFault& f : CheckOutline(first, tolerance, cuts, true, kFaults)) {
        switch (f.Kind) {
        case OutlineFaultKind::NotFinite:
        case OutlineFaultKind::ZeroLine:
        case OutlineFaultKind::ZeroArc:
        case OutlineFaultKind::PastRim:
        case OutlineFaultKind::SharedEnd:
        case OutlineFaultKind::Fold:
            return true;
        case OutlineFaultKind::Crossing:
            if (f.Entity >= 0 && f.Other >= 0 && f.Entity < kFirstPieces && f.Other < kFirstPieces &&
                PiecesCross(list, f.Entity, f.Other, tolerance, cuts))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// The teeth drawn as DrawTeeth draws them, before the outline is checked: the list, its count, and
// whether its first pieces already refused it (then the list holds no more of them than that).
struct TeethDrawing {
    OutlineCutEnds cuts;
    EntityList list;
    int entities = 0;
    bool refused = false;
};

TeethDrawing DrawTeethUnchecked(const SawData& s) {
    TeethDrawing d;
    if (Settings().Loops)
        d.cuts.loopTipRadius = (s.Diameter - s.TipClearance) / 2;
    // Nothing past the rim: a back that passes beyond the next tip can carry its corner out.
    d.cuts.rim = std::max(s.Diameter / 2, TipLoopReach(s));
    SawData copy = s;
    copy.HasSlots = kOff;
    // Teeth whose first pieces fail need no more of them drawn than their count.
    const KeepLoopsActive keep;
    MessagesSilenced quiet;
    d.entities = GenerateTeethUnless(copy, d.list, true, kFirstPieces + 1, [&](const EntityList& first) {
        return d.refused = FirstPiecesFail(first, OutlineTolerance(), d.cuts);
    });
    return d;
}

// The teeth's verdicts, kept for the whole program, not for each thread: a verdict is its key's
// alone, and the rules a window asks, each on a thread of its own, ask about the very teeth the
// opening drew (a large blade's take tens of milliseconds to draw and check).
struct KeptOutlines {
    std::mutex mutex;
    RecentAnswers<std::string, TeethOutline> recent;
};

KeptOutlines& Kept() {
    static KeptOutlines* const kept = new KeptOutlines; // never freed: threads may end after exit starts
    return *kept;
}

std::optional<TeethOutline> KeptOutline(const std::string& key) {
    KeptOutlines& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    if (const TeethOutline* known = kept.recent.find(key))
        return *known;
    return std::nullopt;
}

} // namespace

std::string OutlineKey(const SawData& s) {
    std::string key;
    ForEachOutlineValue(s,
                        [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); });
    return key;
}

bool TeethOutlineCloses(const SawData& s) {
    return DrawnTeeth(s).closes;
}

int WholeTeethEntities(const SawData& saw) {
    return DrawnTeeth(saw).entities;
}

int TeethEntitiesCounted(const SawData& saw) {
    SawData copy = saw;
    copy.HasSlots = kOff;
    int counted = -1;
    {
        const KeepLoopsActive keep;
        MessagesSilenced quiet;
        counted = EvenTeethEntityCount(copy, true);
    }
    if (counted >= 0)
        return counted;
    // Counted as drawn: the count is the drawing's before the outline is checked, so teeth whose
    // verdict is not kept are counted from their first segment (a variable pitch that builds) or
    // drawn for it, and not checked.
    const std::string key = OutlineKey(saw);
    if (const std::optional<TeethOutline> kept = KeptOutline(key))
        return kept->entities;
    thread_local RecentAnswers<std::string, int> counts;
    return counts.get(key, [&saw, &copy] {
        {
            const KeepLoopsActive keep;
            MessagesSilenced quiet;
            if (const int fromSegment = VariableTeethEntityCount(copy, true); fromSegment >= 0)
                return fromSegment;
        }
        return DrawTeethUnchecked(saw).entities;
    });
}

ToothGeometry QuietTooth(SawData& saw, std::optional<bool> loops) {
    const KeepLoopsActive keep;
    if (loops)
        LoopsActive = *loops;
    MessagesSilenced quiet;
    ToothGeometry tooth{};
    CalculateTooth(saw, tooth);
    return tooth;
}

double TipLoopReach(const SawData& saw) {
    if (!Settings().Loops || !isOn(saw.HasTooth))
        return 0;
    SawData copy = saw;
    const ToothGeometry t = QuietTooth(copy, true);
    double reach = 0;
    for (const auto& [x, y] :
         {std::pair{t.Face.X1, t.Face.Y1}, std::pair{t.Clearance.X2, t.Clearance.Y2},
          std::pair{t.LoopChamfer.X1, t.LoopChamfer.Y1}, std::pair{t.LoopChamfer.X2, t.LoopChamfer.Y2},
          std::pair{t.TipCorner.X2, t.TipCorner.Y2}})
        reach = std::max(reach, std::hypot(x, y));
    if (t.LoopRadius.Radius > 0)
        reach = std::max(reach, std::hypot(t.LoopRadius.CenterX, t.LoopRadius.CenterY) + t.LoopRadius.Radius);
    return std::isfinite(reach) ? reach : 0;
}

TeethOutline DrawTeeth(const SawData& s) {
    const TeethDrawing d = DrawTeethUnchecked(s);
    TeethOutline outline;
    outline.entities = d.entities;
    // The teeth go round the blade as one closed run, not as teeth closed each on its own.
    const EntityRange all{0, outline.entities};
    outline.closes = outline.entities > 0 && !d.refused &&
                     CheckOutline(d.list, OutlineTolerance(), d.cuts, true, 1).empty() &&
                     OutlineRunCount(d.list, std::span(&all, 1), OutlineTolerance()) == 1;
    return outline;
}

TeethOutline DrawnTeeth(const SawData& s) {
    // Drawn outside the lock: two threads asking at once at worst both draw them.
    std::string key = OutlineKey(s);
    if (std::optional<TeethOutline> known = KeptOutline(key))
        return std::move(*known);
    const TeethOutline drawn = DrawTeeth(s);
    KeptOutlines& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    if (!kept.recent.find(key))
        kept.recent.keep(std::move(key), drawn);
    return drawn;
}

} // namespace vantrel
