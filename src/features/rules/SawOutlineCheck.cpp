// Checking a saw's outline for cutting, each fault found in the feature it lies in.
#include "features/rules/SawOutlineCheck.h"

#include "document/Settings.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineRuns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

namespace {

// Entities per slot of a Quiet set, and where its cut starts and stops among them: the side
// line's first point on the gullet, the tail arc's end in the plate.
constexpr int kQuietEntities = 4;
constexpr int kQuietLine = 0;
constexpr int kQuietTail = 2;

bool IsQuietSet(const OutlinePart& part) {
    return part.Kind == OutlinePartKind::SlotSet &&
           (part.SlotStyle == QuietSlot || part.SlotStyle == NoSlotStyle);
}

PlanePoint ArcEnd(const DrawEntity& e) {
    const double a = e.EndAngle * std::numbers::pi / 180;
    return {e.CenterX + e.Radius * std::cos(a), e.CenterY + e.Radius * std::sin(a)};
}

OutlineCutEnds QuietCutEnds(const EntityList& list, const OutlineParts& parts) {
    OutlineCutEnds cuts;
    const int n = EntityCount(list);
    for (const OutlinePart& part : parts) {
        if (!IsQuietSet(part))
            continue;
        for (int k = 0; k + kQuietEntities <= part.Count; k += kQuietEntities) {
            const int line = part.First + k + kQuietLine, tail = part.First + k + kQuietTail;
            if (tail >= n)
                break;
            const DrawEntity& l = list[static_cast<std::size_t>(line)];
            const DrawEntity& t = list[static_cast<std::size_t>(tail)];
            if (KindOf(l) == EntityKind::Line)
                cuts.ontoOutline.push_back({l.X1, l.Y1});
            if (KindOf(t) == EntityKind::Arc)
                cuts.free.push_back(ArcEnd(t));
        }
    }
    return cuts;
}

std::optional<OutlinePart> PartOf(const OutlineParts& parts, int entity) {
    for (const OutlinePart& p : parts)
        if (entity >= p.First && entity < p.First + p.Count)
            return p;
    return std::nullopt;
}

// The teeth and the Simple and Outside slots that open them go round the blade as one closed
// run; a fault when they make more than one, at the first end of the teeth. The runs are counted
// only where `worth` takes that fault (a fault it would pass over needs no count).
std::optional<OutlineFault> TeethSplit(const EntityList& list, const OutlineParts& parts, double tolerance,
                                       const std::function<bool(const OutlineFault&)>& worth) {
    std::vector<EntityRange> run;
    std::optional<OutlineFault> split;
    for (const OutlinePart& p : parts) {
        if (p.Kind == OutlinePartKind::Teeth && p.Count > 0) {
            run.push_back({p.First, p.Count});
            const DrawEntity& first = list[static_cast<std::size_t>(p.First)];
            split = OutlineFault{OutlineFaultKind::SplitRun, p.First, -1, {first.X1, first.Y1}};
            if (KindOf(first) == EntityKind::Arc)
                split->At = {first.CenterX, first.CenterY};
        }
        if (p.Kind == OutlinePartKind::SlotSet && (p.SlotStyle == SimpleSlot || p.SlotStyle == OutsideSlot))
            run.push_back({p.First, p.Count});
    }
    if (!split || (worth && !worth(*split)) || OutlineRunCount(list, run, tolerance) <= 1)
        return std::nullopt;
    return split;
}

} // namespace

ReadOfTheSaw ExportCheckReads(const SawData& saw) {
    ReadOfTheSaw read;
    if (isOn(saw.HasTooth) && Settings().Loops)
        read.loopTipRadius = (saw.Diameter - saw.TipClearance) / 2;
    if (saw.Diameter > 0 && std::isfinite(saw.Diameter))
        read.rim = std::max(saw.Diameter / 2, TipLoopReach(saw));
    return read;
}

namespace {

// Fault `f` of a list whose features lie where `parts` says, held to `rim`.
OutlineProblem ProblemOf(const OutlineParts& parts, double rim, const OutlineFault& f) {
    OutlineProblem p;
    p.Fault = f;
    p.Rim = rim;
    p.Part = PartOf(parts, f.Entity).value_or(OutlinePart{OutlinePartKind::Teeth, 0, 0});
    if (f.Other >= 0)
        p.OtherPart = PartOf(parts, f.Other);
    return p;
}

// CheckExportOutline's problems in its order, handed one at a time to `each` until it says
// stop; the teeth's run count (the last problem) is only done where every fault before it was
// handed on, and where `worth`, if given, takes the problem a split would be (`each` is handed
// what `worth` passes over to no effect: the caller that gives `worth` keeps only what it takes).
void EachExportProblem(const EntityList& list, const OutlineParts& parts, double tolerance, std::size_t limit,
                       const SawData* saw, const std::function<bool(const OutlineProblem&)>& each,
                       const std::function<bool(const OutlineProblem&)>& worth = nullptr) {
    OutlineCutEnds cuts = QuietCutEnds(list, parts);
    if (saw != nullptr) {
        const ReadOfTheSaw read = ExportCheckReads(*saw);
        if (read.loopTipRadius)
            cuts.loopTipRadius = *read.loopTipRadius;
        if (read.rim)
            cuts.rim = *read.rim;
    }
    // The teeth are the blade's own outline: every hole lies inside them.
    for (const OutlinePart& p : parts)
        if (p.Kind == OutlinePartKind::Teeth && p.Count > 0) {
            cuts.bladeFirst = p.First;
            cuts.bladeCount = p.Count;
        }
    const auto problem = [&](const OutlineFault& f) { return ProblemOf(parts, cuts.rim, f); };
    const std::vector<OutlineFault> faults = CheckOutline(list, tolerance, cuts, true, limit);
    for (const OutlineFault& f : faults)
        if (!each(problem(f)))
            return;
    if (faults.size() < limit) {
        std::function<bool(const OutlineFault&)> worthCounting;
        if (worth)
            worthCounting = [&](const OutlineFault& f) { return worth(problem(f)); };
        if (const std::optional<OutlineFault> split = TeethSplit(list, parts, tolerance, worthCounting))
            each(problem(*split));
    }
}

} // namespace

std::vector<OutlineProblem> CheckExportOutline(const EntityList& list, const OutlineParts& parts,
                                               double tolerance, std::size_t limit, const SawData* saw) {
    std::vector<OutlineProblem> problems;
    EachExportProblem(list, parts, tolerance, limit, saw, [&](const OutlineProblem& p) {
        problems.push_back(p);
        return true;
    });
    return problems;
}

ExportProblemsNear::ExportProblemsNear(const EntityList& list, const OutlineParts& parts, double tolerance,
                                       std::size_t limit, const SawData* saw)
    : parts_(parts), tolerance_(tolerance) {
    // Every problem but the run count's, which is passed over untold and uncounted.
    EachExportProblem(
        list, parts, tolerance, limit, saw,
        [&](const OutlineProblem& p) {
            before_.push_back(p);
            return true;
        },
        [](const OutlineProblem&) { return false; });
    splitLooked_ = before_.size() < limit;
}

bool ExportProblemsNear::holds(const OutlineProblem& p, const EntityList& list) {
    const auto near = [&](const OutlineFault& f) {
        return f.Kind == p.Fault.Kind &&
               std::hypot(f.At.X - p.Fault.At.X, f.At.Y - p.Fault.At.Y) <= tolerance_;
    };
    if (std::any_of(before_.begin(), before_.end(), [&](const OutlineProblem& o) { return near(o.Fault); }))
        return true;
    if (p.Fault.Kind != OutlineFaultKind::SplitRun || !splitLooked_ || split_ == false)
        return false;
    // The split's place is told before the runs are counted (TeethSplit asks `worth` first), and
    // it is the place CheckExportOutline tells: where it is not near, the count cannot matter.
    bool placed = false;
    if (split_) {
        TeethSplit(list, parts_, tolerance_, [&](const OutlineFault& f) {
            placed = near(f);
            return false;
        });
        return placed;
    }
    const bool split = TeethSplit(list, parts_, tolerance_, [&](const OutlineFault& f) {
                           return placed = near(f);
                       }).has_value();
    if (placed)
        split_ = split;
    return split;
}

std::optional<OutlineProblem> FirstExportProblem(const EntityList& list, const OutlineParts& parts,
                                                 double tolerance, std::size_t limit, const SawData* saw,
                                                 const std::function<bool(const OutlineProblem&)>& wanted) {
    std::optional<OutlineProblem> first;
    // (A split the caller does not want is not looked for: it is the last problem.)
    EachExportProblem(
        list, parts, tolerance, limit, saw,
        [&](const OutlineProblem& p) {
            if (wanted(p))
                first = p;
            return !first;
        },
        wanted);
    return first;
}

} // namespace vantrel
