// Whether the saw's teeth are drawn, and why not: below the hole rules and the drawing's room,
// which draw the slots and count the parts only with teeth that are.
#pragma once

#include "document/SawData.h"

#include <QString>

namespace vantrel {

// Whether the saw holds tooth values: its teeth are flagged, or a style, a diameter or a count
// of teeth was entered. The tabbed dialog's OK and step by step keep a tooth that cannot be
// drawn yet unflagged, for the Tooth Shape Editor to finish.
bool HoldsToothValues(const SawData& saw);

// Why the saw's teeth are not drawn (ToothCutFault, judged against the bore only when the bore
// is drawn), also for tooth values kept unflagged; empty when they are drawn or the saw holds
// no tooth values.
QString TeethNotDrawn(const SawData& saw);
inline bool TeethDrawn(const SawData& saw) {
    return isOn(saw.HasTooth) && TeethNotDrawn(saw).isEmpty();
}

// What the user is told once when tooth values are kept that cannot be drawn yet: "The tooth
// cannot be drawn yet: " and the reason (TeethNotDrawn), then, after a blank line, `kept`
// (where the values wait to be finished). Empty when the tooth can be drawn.
QString ToothNotDrawnYet(const SawData& saw, const QString& kept);

} // namespace vantrel
