// The step-by-step input of a saw: one section after another asked question by question through
// the prompt routines, with defaults for optional answers and a reset of the section when a
// required answer is cancelled. The main window's new saw runs the five sections in turn; the
// tooth and slot editors run their own section again on their private copy.
//
// Each routine works on the saw it is given and nothing else: the resets empty their section of
// that saw only and never mark the main window's saw changed. Whoever holds the saw decides
// that (the main window marks its new saw changed once the chain has run).
#pragma once

#include "document/SawData.h"

#include <QString>

#include <cstdint>

namespace vantrel {

// The most holes of one set that the editors can show and edit (keyways and pinholes: in
// features/FeatureSets.h).
constexpr int kMaxSlotsPerSet = 12;

// Where the tooth questions are asked: in the main window's new saw, or inside the tooth editor
// (whose boxes then keep the answers).
enum class ToothEntryPlace { MainWindow, ToothEditor };

// The tooth section and the plate thickness and tip kerf. False when one of the four required
// answers (style, diameter, number of teeth, hook angle) was cancelled: the tooth section has
// then been reset. True otherwise; HasTooth is then set only when the tooth can be drawn
// (ToothDrawable) - for any other tooth the user is told what is missing and where the answers
// are kept to be finished: with the saw for the tooth editor, or in the open tooth editor.
bool EnterToothData(SawData& saw, ToothEntryPlace place = ToothEntryPlace::MainWindow);

// The bore. False when the saw has no bore (No or a cancel at the first question, nothing
// changed) or a required answer was cancelled (the bore section has been reset).
bool EnterBoreData(SawData& saw);
// The bore style as step by step asks it (the bore editor's step-by-step entry too): a style
// named in any case and between blanks is taken, any other answer is told and asked again.
// False when the user cancelled.
bool EnterBoreStyleStepByStep(std::uint8_t& boreStyle);
// The questions that follow an answered bore style (the bore editor's step-by-step entry asks
// its own style first): false after a cancelled required answer, nothing reset. With `saw`, a
// bore diameter or number of lobes that cannot be drawn on it is refused and asked again.
bool EnterBoreByStyle(BoreData& bore, const SawData* saw = nullptr);
// Keyway set 0. False for No or a cancel at the first question, or after a reset.
bool EnterKeywayData(SawData& saw);
// Pinhole set 0. False for No or a cancel at the first question, or after a reset.
bool EnterPinholeData(SawData& saw);
// Up to two slot sets. False for No or a cancel at the first question, for 0 sets, or after a
// reset (0 sets resets too: a saw never claims slots it has no set of).
bool EnterSlotData(SawData& saw);

// Empty their section of `saw` after a cancelled required answer, flag included.
// Tooth: style, diameter, number of teeth, tip clearance, seat with its width and height, hook
// and clearance angles, gullet radius, depth, back angle, back radius and bottom angle; the
// radii and width of the multi-radius styles, the computed values and the general section stay.
void ResetToothInput(SawData& saw);
// Bore: style, diameter, file (blank), spline number, major, minor and lobe diameters, number of
// lobes, involute flag, size, clearance and fillet radius; the rounded top, tooth thickness,
// manufacturer and the other-bore text stay.
void ResetBoreInput(SawData& saw);
// Keyway sets 0 to 2 (set 3 stays).
void ResetKeywayInput(SawData& saw);
// Pinhole sets 0 to 3 (set 4 stays).
void ResetPinholeInput(SawData& saw);
// Every slot set but its hole-centred flag.
void ResetSlotInput(SawData& saw);

// Why the saw's tooth cannot be drawn yet (the rule of a tooth that can be cut, ToothCutFault,
// as a sentence); empty when it can.
QString ToothNotDrawableReason(const SawData& saw);
inline bool ToothDrawable(const SawData& saw) {
    return ToothNotDrawableReason(saw).isEmpty();
}

} // namespace vantrel
