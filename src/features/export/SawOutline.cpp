// Telling the user what of a saw's outline is open.
#include "features/export/SawOutline.h"

#include "document/ChoiceNames.h"
#include "platform/Platform.h"

#include <QStringList>

#include <cmath>

namespace vantrel {

namespace {

// Gives four decimals of each coordinate, so a point at 1.25, -3 reads "X 1.2500, Y -3.0000".
QString Place(const PlanePoint& p) {
    return QStringLiteral("X %1, Y %2").arg(p.X, 0, 'f', 4).arg(p.Y, 0, 'f', 4);
}

// Only the first character is raised, so "the teeth" opens a problem line as "The teeth"; an empty
// name is returned as it is.
QString Capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// Each problem becomes one sentence that opens with its part's name and, for most kinds, the point
// where the fault was found.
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
        // A crossing names two parts only when the other part differs in kind or in slot set; a
        // crossing within one part, or one with no other part recorded, reads as the outline
        // crossing itself.
        if (p.OtherPart && (p.OtherPart->Kind != p.Part.Kind || p.OtherPart->SlotSet != p.Part.SlotSet))
            return part + QStringLiteral(" and ") + OutlinePartName(*p.OtherPart) +
                   QStringLiteral(" cross at ") + at + QStringLiteral(".");
        return part + QStringLiteral(": the outline crosses itself at ") + at + QStringLiteral(".");
    case OutlineFaultKind::OffOutline:
        return part + QStringLiteral(": a cut at ") + at + QStringLiteral(" does not start on the teeth.");
    case OutlineFaultKind::Fold:
        return part + QStringLiteral(": the outline folds back on itself at ") + at + QStringLiteral(".");
    case OutlineFaultKind::PastRim:
        // The distance printed is the point's distance from the origin, the saw centre, set beside
        // the rim the problem carries, both to four decimals.
        return part + QStringLiteral(": a piece reaches past the rim at ") + at +
               QStringLiteral(" (%1 from the centre, the rim %2).")
                   .arg(std::hypot(p.Fault.At.X, p.Fault.At.Y), 0, 'f', 4)
                   .arg(p.Rim, 0, 'f', 4);
    case OutlineFaultKind::Nested:
        // With no other part recorded, the hole is nested in no other hole, so it is told as lying
        // outside the blade.
        if (!p.OtherPart)
            return part + QStringLiteral(": a hole at ") + at + QStringLiteral(" lies outside the blade.");
        return part + QStringLiteral(": a hole at ") + at + QStringLiteral(" lies inside a hole of ") +
               OutlinePartName(*p.OtherPart) + QStringLiteral(".");
    case OutlineFaultKind::SplitRun:
        return part +
               QStringLiteral(": the outline falls into separate pieces, not one closed loop round the "
                              "blade.");
    }
    // Reached only for a kind the switch does not name, which then gets the bare part name.
    return part;
}

} // namespace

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
        // A set with no style recorded is named as Quiet slots.
        const QString style =
            SlotStyleName(part.SlotStyle == NoSlotStyle ? int(QuietSlot) : int(part.SlotStyle));
        // Sets count from one for the user, so index 0 reads "slot set 1".
        return QStringLiteral("slot set %1 (%2)").arg(part.SlotSet + 1).arg(style);
    }
    }
    return {};
}

QString OutlineProblemText(const std::vector<OutlineProblem>& problems) {
    // At most three lines are shown, so five problems end with "... and 2 more.".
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
    // A list with no problems is accepted at once, without asking.
    if (problems.empty())
        return true;
    // The default button is No, so only an explicit Yes lets the caller go on.
    const MsgAnswer a = ShowMessage(OutlineProblemText(problems) + QStringLiteral("\n\n") + question, title,
                                    MsgIcon::Warning, MsgButtons::YesNoDefaultNo);
    return a == MsgAnswer::Yes;
}

} // namespace vantrel
