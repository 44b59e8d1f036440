// What the tabbed input dialog's OK works out before it hands the saw over: the section flags
// and the counts of the slot, keyway and pinhole sets, from the values entered.
#pragma once

#include "document/SawData.h"

#include <QString>

namespace vantrel::input {

// Sets HasGeneral (only on: a count of saws above 0), HasTooth, HasBore (by the main window's
// rule for the bore style), HasPower and, by the
// set-count rule, HasSlots (only with a tooth), HasKeyways (only in a round bore) and
// HasPinholes with the sets' counts. Refuses nothing itself (OkRefusal does, before it). Slot
// sets of a style the tooth does not allow are removed first (SettleSlotSets).
void ApplyOkRules(SawData& saw);

// The saw as OK would hand it over (a copy with ApplyOkRules): what a value entered on a tab is
// judged against, so that the holes entered on the other tabs count as they will.
SawData AsOkTakesIt(const SawData& saw);

// Why OK cannot hand the saw over (JudgeWholeSaw, on the saw as OK takes it): slots that a style
// or hole centring chosen after their values runs into pinholes the saw draws without them, or
// into the slots of the set before them, or a saw whose outline cannot be cut; empty otherwise.
// Every value box refuses the rest where it is typed.
QString OkRefusal(const SawData& saw);

// Why an entry that turned `before` into `after` is refused: the saw as OK takes it fits the
// drawing before and not after (DrawingTooSmall names the numbers); empty otherwise.
QString RoomRefusal(const SawData& before, const SawData& after);

// The tooth-count limit and its text (MostTeethDrawn, TooManyTeethText) on the saw as OK takes
// it, so that the bore and holes entered on the other tabs count as they will.
int MostTeethAsOkTakesIt(const SawData& saw);
QString TooManyTeethAsOkTakesIt(const SawData& saw);

} // namespace vantrel::input
