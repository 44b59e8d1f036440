// The one rule "this tooth can be cut", which the tooth editor's Send, step by step, the tabbed
// dialog's OK and the opening of a saw file all apply: a tooth style, a diameter, 4 to 2,730
// teeth, every radius its style needs above 0, finite values, and the root of the teeth outside
// the bore.
#pragma once

#include "document/SawData.h"

#include <QString>

namespace vantrel {

// What the user is told when the count passes what the drawing can hold.
inline constexpr char kTooManyTeeth[] = "Only up to 2730 teeth allowed";

// Why the saw's teeth cannot be cut, as the message the user is shown ("Diameter must be
// greater than zero", "Number of teeth must be at least four", kTooManyTeeth, "Gullet radius must
// be greater than zero", ...); empty when they can. Looks only at the tooth values and the bore
// (with its keyways) the saw has; designs tooth 0 on a copy to find the root.
QString ToothCutFault(const SawData& saw);

inline bool ToothCanBeCut(const SawData& saw) {
    return ToothCutFault(saw).isEmpty();
}

// The farthest any point of the saw's drawn bore (with its keyways) lies from the centre; 0
// without a bore.
double BoreReach(const SawData& saw);

} // namespace vantrel
