// Spreading the slots of one set evenly among the teeth, turning slot outlines about the saw
// centre, and turning slots into drawing entities.
#pragma once

#include "document/EntityList.h"
#include "features/slots/SlotGeometry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// The slots of one set: element 0 holds slot 0 as built for the set; the placement routines
// fill elements 0 .. N-1 with turned copies of it. Callers size it N + 1.
using SlotList = std::vector<SlotGeometry>;

// Whole tooth pitches from slot 0 to each slot i = 0 .. slots - 1 when `slots` slots share
// `teeth` teeth as evenly as whole pitches allow (each step rounded half to even). Empty for
// fewer than one slot or one tooth.
std::vector<int> SlotToothPositions(int slotList, int teeth);

// Fill slots 0 .. N-1 with slot 0 turned to StartAngle plus its tooth position; no more than
// the list holds, nothing without teeth. Each style brings arc angles into range its own way.
// A StartAngle beyond a turn places the slots with its whole turns taken off and is left as it is.
void PlaceQuietSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle);
void PlaceSimpleSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle);
// Moves a StartAngle in the first half of a tooth pitch forward to mid-pitch first.
void PlaceOutsideSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle);
void PlaceInsideSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle);
// Which parts of each slot a placement turns: the whole slot, or its hole alone, the parts the
// style would turn besides left zero (a turned part is always a number, so a slot placed either
// way is a number throughout or not alike). The hole comes out as the whole placement puts it.
enum class SlotParts { Whole, Hole };

// The slots of a set of `style` as the style's routine above places them; given `only`
// (indices 0 .. N-1), those slots alone, element m slot only[m], the list holding as many.
void PlaceSetSlots(SlotList& slotList, std::int16_t style, std::int16_t N, std::int16_t T, double& startAngle,
                   const std::vector<int>* only, SlotParts parts = SlotParts::Whole);

// The sides of an Outside slot end on its hole: Side1's inner end goes where the hole arc
// starts, Side2's where it ends, as the arc's rounded centre, radius and angles put them. Each
// turn that places the slot (into the frame of tooth 0 for the trimming, back, and onto its
// tooth) rounds every point's direction and distance from the centre on its own, and a rounded
// negative coordinate creeps toward 0: on a blade of some feet the sides stood a tenth of a
// thousandth of an inch off the hole. An end farther off than rounding moves one (a damaged
// record) stays where it is. PlaceOutsideSlots and TrimOutsideSlot end with it.
void JoinSidesToHole(SlotGeometry& slot);

// The teeth that carry the set's slots, spread as the slots themselves are placed: entries
// 0 .. N-1 of `teeth` (resized to at least N + 1) get 1 .. T, where T names tooth 0; an entry
// comes out 0, which names no tooth, only for a start angle that is no number. StartAngle may
// be moved forward as for Outside slots.
// `slot0` is not read.
void GetSlotTeeth(const SlotGeometry& slot0, std::int16_t N, std::int16_t T, double& startAngle,
                  std::vector<std::int16_t>& teeth);

// Turns the side lines and the hole of a slot about the saw centre by `angle`, which is left
// rounded in the caller's variable. OuterArc, CurlArc, TailArc and HookAngle are not touched.
void RotateSlot(SlotGeometry& slot, double& angle);

// Replaces `list` by the LINE and ARC entities of slots 0 .. N-1 of a set of the given style
// (0 to 4): Quiet 4 entities a slot, Simple 3, Outside 3, Inside 4.
void SlotsToEntities(const SlotList& slotList, EntityList& list, std::int16_t N, std::int16_t styleCode);

// Joins the entities SlotsToEntities gives onto `list` as AppendEntities would join that list
// (the same elements, heads and blanks, refused the same way), writing them in place: no list of
// the set is built and copied.
bool AppendSlotEntities(const SlotList& slotList, EntityList& list, std::int16_t N, std::int16_t styleCode);

} // namespace vantrel
