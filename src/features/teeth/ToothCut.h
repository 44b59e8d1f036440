// The one rule "this tooth can be cut", which the tooth editor's Send, step by step, the tabbed
// dialog's OK and the opening of a saw file all apply: a tooth style, a diameter, from 4 teeth to
// as many as the drawing holds, every radius its style needs above 0, finite values, a tip with an
// angle of its own, the root of the teeth outside the bore, a land that meets the gullet and stays
// inside the tip circle, and an outline of the teeth that closes without crossing or folding and
// keeps inside the rim.
#pragma once

#include "document/SawData.h"
#include "features/room/HoleRoom.h"
#include "features/teeth/TeethOutline.h"

#include <QString>

namespace vantrel {

// What the user is told when the count passes what the drawing can hold.
inline constexpr char kTooManyTeeth[] = "Only up to 2730 teeth allowed";
// A hook and a clearance that leave the tip no angle of its own.
inline constexpr char kNoTipAngle[] = "Hook angle plus clearance angle must be less than 90";
// A tip so sharp that its face and the land meeting it leave it the same way: a fold.
inline constexpr char kTipFolds[] =
    "Hook angle plus clearance angle must be less than 89.5: a sharper tip folds back on itself";
// A clearance land so steep that it passes below the whole gullet of the tooth behind it.
inline constexpr char kLandBelowGullet[] = "The clearance land passes below the whole gullet";
// A clearance land so flat for the pitch that it runs out of the tip circle before it meets the
// back: its heel would stand past the rim.
inline constexpr char kLandLeavesTipCircle[] = "The clearance land leaves the tip circle";
// A gullet typed no deeper than the seat: its arc can only start at the seat's end.
inline constexpr char kGulletShallowerThanSeat[] = "The gullet is shallower than the seat";
// Tip loops too large for the teeth: they run into the outline.
inline constexpr char kTipLoopsRunIntoTeeth[] = "The tip loops run into the outline of the teeth";
// A variable-pitch segment of no teeth, too many, or a size that does not divide the teeth.
inline constexpr char kSegmentDoesNotDivide[] = "The teeth per segment must divide the number of teeth";
// A gullet (or a Control Style back) that reaches past the next tooth's tip or into it.
inline constexpr char kGulletDoesNotFit[] = "The gullet does not fit between the teeth";
// The same for a tooth of a variable-pitch segment, whose even tooth fits.
inline constexpr char kSegmentDoesNotFit[] =
    "The gullet does not fit between the teeth of the variable pitch segment";

// The lines and arcs one tooth of the saw is drawn with: tooth 0 designed on a copy when its
// gullet is known, else the face, gullet, back and land (or round clearance) its style always
// draws, with the seat, back radius and tip loops it has.
int ToothPieces(const SawData& saw);

// The most teeth of `pieces` lines and arcs each that a drawing of the teeth alone holds
// (MemorySize / 8 of them), never more than kMaxOutlineTeeth; and what a count above it is
// refused with: kTooManyTeeth at kMaxOutlineTeeth, else TeethLimitText.
int MostTeethFor(int pieces);
QString TooManyTeethFor(const SawData& saw, int pieces);

// Why the saw's teeth cannot be cut, as the message the user is shown ("Diameter must be
// greater than zero", "Number of teeth must be at least four", kTooManyTeeth or TooManyTeethFor,
// "Gullet radius must be greater than zero", kNoTipAngle, ..., kSegmentDoesNotDivide, "The tooth
// angles of a variable pitch segment must add up to <360 x teeth per segment / teeth>",
// kLandBelowGullet or kLandLeavesTipCircle, and last, when the teeth as drawn leave an outline that
// is open, crosses or folds, stands past the rim or is not one closed run round the blade,
// kGulletShallowerThanSeat with the least depth, kTipLoopsRunIntoTeeth, kSegmentDoesNotFit or
// kGulletDoesNotFit); empty when they can. A land fault names the clearance, as the boxes show it,
// nearest the one typed at which this rule accepts the teeth ("must be at least" or "at most"),
// with no other value changed; where none is found, the nearest at which the land holds and why
// the teeth are refused there, or that no clearance brings the land onto the gullet or inside the
// tip circle. Looks only at the tooth values (variable pitch included), the bore (with its
// keyways) the saw has and the drawing settings (decimal places, tip loops, drawing capacity,
// display places for the values named); designs the teeth on copies, and remembers the outline's
// verdict and the land's limit for the last values it was asked about.
QString ToothCutFault(const SawData& saw);

inline bool ToothCanBeCut(const SawData& saw) {
    return ToothCutFault(saw).isEmpty();
}

} // namespace vantrel
