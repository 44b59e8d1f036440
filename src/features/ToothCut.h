// The one rule "this tooth can be cut", which the tooth editor's Send, step by step, the tabbed
// dialog's OK and the opening of a saw file all apply: a tooth
// style, a diameter, 4 to 2,730 teeth, every radius its style needs above 0, finite values, a tip
// with an angle of its own, the root of the teeth outside the bore, and an outline of the teeth
// that closes without crossing itself.
#pragma once

#include "document/SawData.h"

#include <QString>

namespace vantrel {

// What the user is told when the count passes what the drawing can hold.
inline constexpr char kTooManyTeeth[] = "Only up to 2730 teeth allowed";
// A hook and a clearance that leave the tip no angle of its own.
inline constexpr char kNoTipAngle[] = "Hook angle plus clearance angle must be less than 90";
// A clearance land so steep that it passes below the whole gullet of the tooth behind it.
inline constexpr char kLandBelowGullet[] = "The clearance land passes below the whole gullet";
// A variable-pitch segment of no teeth, too many, or a size that does not divide the teeth.
inline constexpr char kSegmentDoesNotDivide[] =
    "The teeth per segment must divide the number of teeth";
// A gullet (or a Control Style back) that reaches past the next tooth's tip or into it.
inline constexpr char kGulletDoesNotFit[] = "The gullet does not fit between the teeth";
// The same for a tooth of a variable-pitch segment, whose even tooth fits.
inline constexpr char kSegmentDoesNotFit[] =
    "The gullet does not fit between the teeth of the variable pitch segment";

// Whether every gullet radius the saw's tooth style draws is above 0 (the radii of other styles,
// kept in the record, do not count).
bool GulletRadiiOfStyle(const SawData& saw);

// Why the saw's teeth cannot be cut, as the message the user is shown ("Diameter must be
// greater than zero", "Number of teeth must be at least four", kTooManyTeeth, "Gullet radius must
// be greater than zero", kNoTipAngle, ..., kSegmentDoesNotDivide, "The tooth angles of a
// variable pitch segment must add up to <360 x teeth per segment / teeth>", and last, when the
// teeth as drawn leave an outline that is open, crosses itself or is not one closed run round
// the blade, kLandBelowGullet, kSegmentDoesNotFit or kGulletDoesNotFit);
// empty when they can. Looks only at the tooth values (variable pitch included), the bore (with
// its keyways) the saw has and the drawing settings (decimal places, tip loops); designs the
// teeth on a copy, and remembers the outline's verdict for the last values it was asked about.
QString ToothCutFault(const SawData& saw);

inline bool ToothCanBeCut(const SawData& saw) {
    return ToothCutFault(saw).isEmpty();
}

// The farthest any point of the saw's drawn bore (with its keyways) lies from the centre; 0
// without a bore.
double BoreReach(const SawData& saw);

} // namespace vantrel
