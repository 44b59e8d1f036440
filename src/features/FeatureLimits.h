// Where the holes of a saw may lie and how many lobes a drawing can hold: the limits every window
// refuses a value by, naming the limit, and by which a saw file's holes are drawn or not.
#pragma once

#include "document/EntryRules.h"
#include "document/SawData.h"

#include <QString>

#include <array>

namespace vantrel {

// The radius the bore and the pinholes stay inside: the root of the teeth when the saw has a
// tooth that can be designed, else half its diameter; no limit (infinity) before the saw has a
// diameter.
double HoleRoom(const SawData& saw);

// The radius the pinholes and Inside slots stay outside: the farthest reach of the bore the saw
// draws (with its keyways, BoreReach); 0 without a bore, or with one that is not drawn.
double BoreRoom(const SawData& saw);

// The value of a pinhole set being entered, so that a refusal names the limit of that value.
enum class PinholeValue { Any, Number, Diameter, BoltCircle };

// Why a complete pinhole set cannot be drawn, or empty when it can (or is not complete): it lies
// outside the blade ("Pinholes must lie inside the blade: the bolt circle plus the pinhole
// diameter must be less than <2 x HoleRoom>"), inside the bore ("Pinholes must lie outside the
// bore: the bolt circle minus the pinhole diameter must be more than <2 x BoreRoom>"), or its
// pinholes overlap one another ("Pinholes of one set must not overlap: " and the limit of the
// value `entered`: the pinhole diameter, the bolt circle or the number of pinholes).
QString PinholeSetFault(const SawData& saw, const PinholeSet& set, PinholeValue entered = PinholeValue::Any);

// A count typed for pinhole set `set` (TypedPinholeCount), then held to the most pinholes of the
// set's diameter that fit round its bolt circle without overlapping, told with PinholeSetFault's
// words for the number.
SetCountAnswer TypedPinholeCount(double value, const PinholeSet& set);

// The saw's pinhole sets with those outside the blade emptied: the sets that are drawn.
std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw);

// The most lobes one lobe spline's drawing holds (two arcs a lobe in one entity list), and what
// the user is told of more.
int MostLobes();
QString LobeCountFault(int lobes);

// Why the lobes of a lobe spline that can be drawn run into each other ("The lobes of the spline
// must not overlap: only up to <n> lobes of this size fit"): the minor circle keeps no arc
// between two lobes. Empty when they stand apart, or when the spline draws nothing.
QString LobeOverlapFault(const BoreData& bore);

// Why `bore` cannot be drawn on the saw: a lobe count beyond MostLobes, lobes that overlap, or a
// bore (with the saw's keyways when it is round) reaching HoleRoom ("The bore must lie inside
// the blade: it must reach less than <2 x HoleRoom> across"); empty when it can.
QString BoreFault(const SawData& saw, const BoreData& bore);

// Why the bore `bore` would swallow a pinhole set the saw draws ("The bore must lie inside the
// pinholes: it must reach less than <n> across"), or empty: the bore's side of the rule that
// keeps pinholes outside the bore, for the windows that enter a bore.
QString BorePinholesFault(const SawData& saw, const BoreData& bore);

} // namespace vantrel
