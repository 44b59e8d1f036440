// The table of the pairs of parts the rules keep apart, naming the rules themselves.
#include "features/export/JudgedPairs.h"

#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/room/HoleRoom.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/BorePinholeRules.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PartPairs.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "features/teeth/ToothCut.h"

namespace vantrel {

namespace {

// A rule named by its function: the declaration in the lambda does not compile once no function
// of that name is declared, whatever its overloads.
#define JUDGED_BY(rule) JudgingRule{(static_cast<void>([] { using ::vantrel::rule; }), #rule)}

using P = PairedPart;

constexpr JudgedPair kJudgedPairs[] = {
    // The root of the teeth, the deepest gullet of a variable pitch, holds the bore (BoreEntryFault
    // asks BoreFault, which asks RoomForTheBore) and the keyways (KeywayEntryFault asks
    // KeywaysInTheBladeFault).
    {P::Teeth, P::Bore,
     {JUDGED_BY(ToothCutFault), JUDGED_BY(VariablePitchRoot)},
     {JUDGED_BY(BoreEntryFault), JUDGED_BY(BoreFault), JUDGED_BY(KeywayEntryFault),
      JUDGED_BY(KeywaysInTheBladeFault)},
     {JUDGED_BY(BoreNotDrawn), JUDGED_BY(BoreFault)},
     {}},
    // HoleRoom on an even pitch, VariablePitchTeethPart on a variable pitch; JudgeTeethEntry tells
    // the sets a tooth entry leaves out.
    {P::Teeth, P::PinholeSet,
     {JUDGED_BY(HoleRoom), JUDGED_BY(VariablePitchTeethPart), JUDGED_BY(JudgeTeethEntry)},
     {JUDGED_BY(PinholeSetFault)},
     {JUDGED_BY(PinholeSetDrawingFault)},
     {}},
    // The teeth as the slots open them; SlotsAmongTheTeethFault measures a slot and the teeth round
    // it as drawn. Slots that each pass can still cut every tooth away together: the export says so.
    {P::Teeth, P::SlotSet,
     {JUDGED_BY(TeethOpenedBy), JUDGED_BY(JudgeTeethEntry)},
     {JUDGED_BY(SlotSetFault), JUDGED_BY(SlotsAmongTheTeethFault)},
     {JUDGED_BY(SlotSetDrawingFault), JUDGED_BY(SlotsAmongTheTeethFault)},
     {JUDGED_BY(SlotsCutTheTeethAway)}},
    // The keyways of both sets round the bore apart; a lobe spline's own outline (BoreFault asks
    // LobeOverlapFault and LobeArcsFault).
    {P::Bore, P::Bore,
     {JUDGED_BY(KeywayEntryRefusal), JUDGED_BY(BoreFault), JUDGED_BY(LobeOverlapFault), JUDGED_BY(LobeArcsFault)},
     {JUDGED_BY(KeywayEntryRefusal)},
     {JUDGED_BY(KeywaysNotDrawn), JUDGED_BY(BoreNotDrawn), JUDGED_BY(LobeArcsFault)},
     {}},
    {P::Bore, P::PinholeSet,
     {JUDGED_BY(BoreEntryFault), JUDGED_BY(BorePinholesFault), JUDGED_BY(KeywayEntryFault),
      JUDGED_BY(KeywayPinholesFault)},
     {JUDGED_BY(PinholeSetFault)},
     {JUDGED_BY(PinholeSetDrawingFault)},
     {}},
    // SlotSetFault holds a gullet slot inside the root and Inside slots clear of the bore itself,
    // and asks OutsideSlotsBoreFault for the Outside slots.
    {P::Bore, P::SlotSet,
     {JUDGED_BY(BoreEntryFault), JUDGED_BY(BoreSlotsFault), JUDGED_BY(KeywayEntryFault),
      JUDGED_BY(KeywaySlotsFault)},
     {JUDGED_BY(SlotSetFault), JUDGED_BY(OutsideSlotsBoreFault)},
     {JUDGED_BY(SlotSetDrawingFault)},
     {}},
    // PinholeSetFault keeps the holes of one set apart, and the sets apart.
    {P::PinholeSet, P::PinholeSet,
     {JUDGED_BY(PinholeSetFault)},
     {JUDGED_BY(PinholeSetFault)},
     {JUDGED_BY(PinholeSetDrawingFault)},
     {}},
    {P::PinholeSet, P::SlotSet,
     {JUDGED_BY(PinholeSetFault)},
     {JUDGED_BY(SlotSetEntryFault), JUDGED_BY(SlotPinholesFault)},
     {JUDGED_BY(PinholeSetDrawingFault)},
     {}},
    // SlotsOfOneSetFault keeps the slots of one set apart, Quiet cuts too; SlotSetEntryFault the
    // sets.
    {P::SlotSet, P::SlotSet,
     {JUDGED_BY(SlotSetFault), JUDGED_BY(SlotsOfOneSetFault)},
     {JUDGED_BY(SlotSetEntryFault)},
     {JUDGED_BY(SlotSetDrawingFault), JUDGED_BY(SlotsOfOneSetFault)},
     {}},
};

#undef JUDGED_BY

} // namespace

std::span<const JudgedPair> JudgedPairs() {
    return kJudgedPairs;
}

} // namespace vantrel
