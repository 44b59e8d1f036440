// The last word on every entry: after the rules of an entry take a value, the export's own outline
// check of the saw as it will be drawn with the value in place; what it finds in the parts the value
// touches is refused there, naming the parts that meet. Every window enters the bore, the keyways,
// the pinholes, the slots and the teeth through the doors below, so a pair of parts no rule judges
// is still refused where it is entered, and a saw the windows take exports without a question.
#pragma once

#include "document/EntryRules.h"
#include "document/SawData.h"
#include "features/export/SawOutline.h"
#include "features/rules/BorePinholeRules.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetEntry.h"

#include <QString>

#include <array>
#include <vector>

namespace vantrel {

// The parts of a saw a value entered touches, as the outline check names them.
struct EntryParts {
    bool teeth = false;
    bool bore = false; // the bore with its keyways
    bool pinholes = false;
    std::array<bool, kSlotSetCount> slotSets{};

    static EntryParts Teeth();    // the teeth and everything they carry: every part
    static EntryParts Bore();     // the bore and its keyways
    static EntryParts Pinholes(); // the pinhole sets
    // One slot set, and the teeth its slots open (all but Inside slots, which stand in the plate).
    static EntryParts SlotSet(int index, std::int16_t style = NoSlotStyle);
    static EntryParts Slots(); // every slot set, and the teeth they open
    bool touches(const OutlinePart& part) const;
};

// What the outline check finds of `saw` as it will be drawn (the export's list, built on a copy
// with no message shown) in the parts `touched`: each problem whose part, or the part it meets, is
// one of them. None for a saw the export cannot build, which says so where it is exported. Holes
// that keep inside the root of the teeth (pinholes, the bore with its keyways, Inside slots) are
// checked with the parts whose bands round the centre reach theirs, the rest of the saw not
// built: no other part can meet them.
std::vector<OutlineProblem> EntryOutlineProblems(const SawData& saw, const EntryParts& touched);

// EntryOutlineProblems told as the export tells them ("The outline cannot be cut as it is drawn:"
// and a line for each of the first few, naming the parts that meet and where); empty when none.
QString EntryOutlineFault(const SawData& saw, const EntryParts& touched);
// The same for an entry that turned `before` into `after`: only what the entry brings, the
// problems of a kind and between parts that `before` does not have already (a saw file's, which
// is mended value by value).
QString EntryOutlineFault(const SawData& before, const SawData& after, const EntryParts& touched);

// The doors every window enters a value by: the entry's rules, then the last word on the saw with
// the value in place (EntryOutlineFault). Each takes the saw as it was before the entry, as its
// rule does.
// The bore (BoreEntryFault).
QString JudgeBoreEntry(const SawData& saw, const BoreData& bore);
// Keyway set `index` (KeywayEntryFault, its fit judged over the keyways `over` names), a width,
// depth or fillet held as the windows hold it.
QString JudgeKeywayEntry(const SawData& saw, int index, const KeywaySet& set,
                         KeywayValue entered = KeywayValue::Any, KeywayFitOver over = KeywayFitOver::SawSets);
// Pinhole set `index` (PinholeSetFault), and a count typed for it (TypedPinholeCount).
QString JudgePinholeEntry(const SawData& saw, int index, const PinholeSet& set,
                          PinholeValue entered = PinholeValue::Any);
SetCountAnswer JudgePinholeCount(double value, const SawData& saw, int index);
// Slot set `index` (SlotSetEntryFault), named by the value a prompt asks (SlotSetValueFault: the
// last word only at the `last` prompt of the set, once every value it is asked for has been
// given), and a count typed for it (TypedSlotCount).
QString JudgeSlotSetEntry(const SawData& saw, int index, const SlotSet& set);
SlotValueRefusal JudgeSlotSetValue(const SawData& saw, int index, const SlotSet& set, SlotValue asked,
                                   bool last);
SetCountAnswer JudgeSlotCount(double value, const SawData& saw, int index);
// The teeth of `after`, entered on `before`, past the tooth's own rule (ToothCutFault, which each
// window asks as it always has): the teeth carry every part, so each hole part `before` draws that
// `after` leaves out for its rules is refused, named with why ("Slot set 1 would not be drawn: "
// and its reason), then the last word on every part.
QString JudgeTeethEntry(const SawData& before, const SawData& after);
// The slots of a saw sent on from the slot editor, `drawnFrom` the saw it took (SlotsSentFault),
// then the last word on its slots.
QString JudgeSlotsSent(const SawData& drawnFrom, const SawData& sent);
// A whole saw handed on (the tabbed dialog's OK), `drawnFrom` the saw as it stood before its slots
// were entered (SlotsSentFault): the last word on every part.
QString JudgeWholeSaw(const SawData& drawnFrom, const SawData& saw);

// What the opening of a saw file says before it draws, after what its rules leave out
// (NotDrawnReasons): the outline check's problems of the saw as it will be drawn, told as the
// export tells them, where a pair of parts no rule judges still meets; empty when it cuts clean.
QString OpeningOutlineFault(const SawData& saw);

} // namespace vantrel
