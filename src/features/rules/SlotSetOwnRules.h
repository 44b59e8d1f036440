// The rules of a slot set that the slot editor, the tabbed input dialog and the step-by-step
// input share: the width and bolt-circle limits, when a set counts as present, the number of
// sets a record may show, the emptying of a set, and whether a set's values give an outline.
// The hook-angle limit, TestHookAngle, lives with the other entry limits in SlotLimits.h.
#pragma once

#include "document/ChoiceNames.h"
#include "document/EntryRules.h"
#include "document/SawData.h"
#include "features/base/FeatureSets.h"
#include "features/slots/SlotLimits.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vantrel {

inline constexpr char kTooManySlots[] = "Only up to 12 slots allowed";
// A count typed for a slot set, as every window answers it (TypedSetCount with 12 and
// kTooManySlots).
SetCountAnswer TypedSlotCount(double value);
// The same on a saw with teeth: no more slots in a set than the saw has teeth (slots beyond one a
// tooth would stand on one another), told "Only up to <n> slots allowed: no more slots than
// teeth" when the teeth are fewer than 12.
SetCountAnswer TypedSlotCount(double value, const SawData& saw);
// The thinnest Simple, Outside or Inside slot, inches: two sides that can be cut apart.
constexpr double kMinClosedSlotWidth = 0.03;

// The width a set of `style` takes for `width` with a hole of `hole`, tested in this order:
// Simple, Outside and Inside: wider than the hole gives the hole, else below 0.03 gives 0.03
// (so a hole under 0.03 gives the hole). Quiet and unset slots have no width limit.
double LimitSlotWidth(std::int16_t style, double width, double hole);

// After a new hole diameter: a Simple, Outside or Inside set wider than its hole takes the
// hole's width. True when the width changed.
bool CapSlotWidthToHole(SlotSet& set);

// A set is present, and complete enough to add a second set after it or to give the saw its
// slots, when it has a hole, at least one slot and a total or a face length.
bool SlotSetComplete(const SlotSet& set);

// Flags the slots of a saw the slot editor hands over: on when the first set is complete. The
// main window flags the saw it takes back so, and the editor's preview draws the saw so.
void FlagSlotsToSend(SawData& saw);

// The number of sets a record shows, held to 1..2 (0, negative or too many from a file).
std::int16_t ShownSlotSetCount(const SawData& saw);

// Empties a set's style, number of slots and its seven values (hook and start angles, hole
// diameter, bolt circle, width, total and face lengths); its count of sets, hole centring and
// reserved fields stay. Every emptying of a slot set (the editor's, step by step's reset, the
// main window's Remove Slots) starts from it.
void ClearSlotSetValues(SlotSet& set);

// Which of the three ways of emptying a set ClearSlotSetRecord took.
enum class SlotClearing {
    EmptiedFirst,  // set 0 of one set emptied; count 1
    MovedSecondUp, // set 0 of two: set 1 moved into set 0 and emptied (its Sets 0); count 1
    EmptiedSecond, // set 1 emptied (its Sets 1); count 1
};
// Empties set `index` (0 or 1) of the record as the slot editor does: the style, number, hole
// centring and the seven values are zeroed; the reserved fields are kept. Nothing for any other
// index.
std::optional<SlotClearing> ClearSlotSetRecord(SawData& saw, int index);

// Why slot set `set` cannot be drawn on `saw`, judged on what the set holds (a value still 0 is
// judged by nothing); empty when it can:
// - more slots than the saw has teeth ("Only up to <n> slots allowed: no more slots than teeth");
// - a Simple or Quiet slot whose hole reaches into its gullet ("The slot's hole must lie below
//   the gullet: the total length must be more than <x>": a Simple slot's sides must run down
//   from the tooth outline to the hole, a Quiet slot's cut from the gullet to its curl), or into
//   the bore or a keyway as drawn, or past the saw's centre ("The slot must end clear of the bore
//   and the saw's centre: the total length must be less than <x>");
// - an Inside slot beyond the root of the teeth ("Inside slots must lie inside the blade: they
//   must reach less than <2 x HoleRoom> across") or meeting the bore or a keyway as drawn
//   ("Inside slots must lie outside the bore: the bolt circle minus the hole diameter must be
//   more than <x>", x of the least bolt circle that clears them).
// Every window refuses a value by it; the drawing leaves out a set a saw file holds so.
QString SlotSetFault(const SawData& saw, const SlotSet& set);
// Set `index` (0..3) of the saw; empty for any other index.
QString SlotSetFault(const SawData& saw, int index);
// The words SlotSetFault(saw, set) begins with, up to and including its first ": " (the whole
// refusal and ": " where it has none), found without the limits of the pair rules searched for
// (what a window shows before a limit of another value); empty where SlotSetFault is.
QString SlotSetFaultHead(const SawData& saw, const SlotSet& set);

// `refusal`, a refusal of slot set `set` on `saw` whose words name a limit of the value the set is
// placed by (": the total length must be " for a Simple or Quiet slot, ": the bolt circle must be "
// for an Outside or Inside slot), told so that the limit named is one taken where `refusedBy`
// (0 for a set taken, else a number for the rule that refuses it) takes it: as it is where each
// limit, typed in as shown, is taken; else the same head with the nearest values beyond the
// limits named that are (the values before them the refusal's own rule refuses), or "no slots of
// this set fit there" where none is. Any other refusal as it is. SlotSetFault's limits are so
// told by SlotSetFits: a limit one own rule names is one the others take.
QString PlacedLimitTakenBy(const QString& refusal, const SawData& saw, const SlotSet& set,
                           const std::function<int(const SlotSet&)>& refusedBy);
// Whether SlotSetFault takes `set`, found without naming a limit: what a search for the limit of
// another rule asks at each step.
bool SlotSetFits(const SawData& saw, const SlotSet& set);

// Slot style names: SlotStyleName and SlotStyleOfName (document/ChoiceNames).

// Which slot styles a tooth style takes: SlotStyleAllowed (features/slots/SlotLimits).
// What the user is told when a slot style is not allowed: "<style> not available with Double
// and Triple Radius and Flat Bottom Tooth Styles".
QString SlotStyleRefusal(int slotStyle);

// True when slot set 0 or 1 holds a style or a value and its style is one the tooth style does
// not allow. A set with no style counts as a Quiet slot, as it is laid out and drawn. The slot
// editor, when it takes a saw, and the tabbed dialog empty such sets.
bool SlotSetDisallowed(const SawData& saw, int index);

// False when set `index` (0 or 1) has the values to be built but they give an outline (or a
// corrected value) that is not finite: a value the editors refuse. A set that would not be
// built at all, or a saw without teeth, counts as finite.
bool SlotOutlineFinite(const SawData& saw, int index);

} // namespace vantrel
