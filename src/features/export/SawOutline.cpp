// Checking the whole saw's outline for cutting, and telling the user what is open.
#include "features/export/SawOutline.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineRuns.h"
#include "platform/Platform.h"

#include <QStringList>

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

QString Place(const PlanePoint& p) {
    return QStringLiteral("X %1, Y %2").arg(p.X, 0, 'f', 4).arg(p.Y, 0, 'f', 4);
}

QString Capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString ProblemLine(const OutlineProblem& p) {
    const QString part = Capitalised(OutlinePartName(p.Part));
    const QString at = Place(p.Fault.At);
    switch (p.Fault.Kind) {
    case OutlineFaultKind::NotFinite:
        return part + QStringLiteral(": a piece holds a value that is no number.");
    case OutlineFaultKind::ZeroLine:
        return part + QStringLiteral(": a line of no length at ") + at + QStringLiteral(".");
    case OutlineFaultKind::ZeroArc:
        return part + QStringLiteral(": an arc of no radius or length, centre ") + at + QStringLiteral(".");
    case OutlineFaultKind::LooseEnd:
        return part + QStringLiteral(": an end at ") + at + QStringLiteral(" meets no other end.");
    case OutlineFaultKind::SharedEnd:
        return part + QStringLiteral(": more than two ends meet at ") + at + QStringLiteral(".");
    case OutlineFaultKind::Crossing:
        if (p.OtherPart && (p.OtherPart->Kind != p.Part.Kind || p.OtherPart->SlotSet != p.Part.SlotSet))
            return part + QStringLiteral(" and ") + OutlinePartName(*p.OtherPart) +
                   QStringLiteral(" cross at ") + at + QStringLiteral(".");
        return part + QStringLiteral(": the outline crosses itself at ") + at + QStringLiteral(".");
    case OutlineFaultKind::OffOutline:
        return part + QStringLiteral(": a cut at ") + at + QStringLiteral(" does not start on the teeth.");
    case OutlineFaultKind::Fold:
        return part + QStringLiteral(": the outline folds back on itself at ") + at + QStringLiteral(".");
    case OutlineFaultKind::PastRim:
        return part + QStringLiteral(": a piece reaches past the rim at ") + at +
               QStringLiteral(" (%1 from the centre, the rim %2).")
                   .arg(std::hypot(p.Fault.At.X, p.Fault.At.Y), 0, 'f', 4)
                   .arg(p.Rim, 0, 'f', 4);
    case OutlineFaultKind::Nested:
        if (!p.OtherPart)
            return part + QStringLiteral(": a hole at ") + at + QStringLiteral(" lies outside the blade.");
        return part + QStringLiteral(": a hole at ") + at + QStringLiteral(" lies inside a hole of ") +
               OutlinePartName(*p.OtherPart) + QStringLiteral(".");
    case OutlineFaultKind::SplitRun:
        return part +
               QStringLiteral(": the outline falls into separate pieces, not one closed loop round the "
                              "blade.");
    }
    return part;
}

// The teeth and the Simple and Outside slots that open them go round the blade as one closed
// run; a fault when they make more than one, at the first end of the teeth.
std::optional<OutlineFault> TeethSplit(const EntityList& list, const OutlineParts& parts, double tolerance) {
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
    if (!split || OutlineRunCount(list, run, tolerance) <= 1)
        return std::nullopt;
    return split;
}

} // namespace

std::vector<OutlineProblem> CheckExportOutline(const EntityList& list, const OutlineParts& parts,
                                               double tolerance, std::size_t limit, const SawData* saw) {
    OutlineCutEnds cuts = QuietCutEnds(list, parts);
    if (saw != nullptr && isOn(saw->HasTooth) && Settings().Loops)
        cuts.loopTipRadius = (saw->Diameter - saw->TipClearance) / 2;
    if (saw != nullptr && saw->Diameter > 0 && std::isfinite(saw->Diameter))
        cuts.rim = std::max(saw->Diameter / 2, TipLoopReach(*saw));
    // The teeth are the blade's own outline: every hole lies inside them.
    for (const OutlinePart& p : parts)
        if (p.Kind == OutlinePartKind::Teeth && p.Count > 0) {
            cuts.bladeFirst = p.First;
            cuts.bladeCount = p.Count;
        }
    std::vector<OutlineFault> faults = CheckOutline(list, tolerance, cuts, true, limit);
    if (faults.size() < limit)
        if (const std::optional<OutlineFault> split = TeethSplit(list, parts, tolerance))
            faults.push_back(*split);
    std::vector<OutlineProblem> problems;
    problems.reserve(faults.size());
    for (const OutlineFault& f : faults) {
        OutlineProblem p;
        p.Fault = f;
        p.Rim = cuts.rim;
        p.Part = PartOf(parts, f.Entity).value_or(OutlinePart{OutlinePartKind::Teeth, 0, 0});
        if (f.Other >= 0)
            p.OtherPart = PartOf(parts, f.Other);
        problems.push_back(p);
    }
    return problems;
}

QString OutlinePartName(const OutlinePart& part) {
    switch (part.Kind) {
    case OutlinePartKind::Teeth:
        return QStringLiteral("the teeth");
    case OutlinePartKind::Pinholes:
        return QStringLiteral("the pinholes");
    case OutlinePartKind::Keyways:
        return QStringLiteral("the keyways");
    case OutlinePartKind::Bore:
        return QStringLiteral("the bore");
    case OutlinePartKind::Slots:
        return QStringLiteral("the slots");
    case OutlinePartKind::SlotSet: {
        const QString style =
            SlotStyleName(part.SlotStyle == NoSlotStyle ? int(QuietSlot) : int(part.SlotStyle));
        return QStringLiteral("slot set %1 (%2)").arg(part.SlotSet + 1).arg(style);
    }
    }
    return {};
}

QString OutlineProblemText(const std::vector<OutlineProblem>& problems) {
    constexpr std::size_t kShown = 3;
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        lines << ProblemLine(problems[i]);
    if (problems.size() > kShown)
        lines << QStringLiteral("... and %1 more.").arg(problems.size() - kShown);
    return QStringLiteral("The outline cannot be cut as it is drawn:\n") + lines.join(QLatin1Char('\n'));
}

bool AcceptOutlineProblems(const std::vector<OutlineProblem>& problems, const QString& question,
                           const QString& title) {
    if (problems.empty())
        return true;
    const MsgAnswer a = ShowMessage(OutlineProblemText(problems) + QStringLiteral("\n\n") + question, title,
                                    MsgIcon::Warning, MsgButtons::YesNoDefaultNo);
    return a == MsgAnswer::Yes;
}

} // namespace vantrel
