// Where the holes of a saw may lie and how many lobes a drawing can hold: the limits every window
// refuses a value by, naming the limit, and by which a saw file's holes are drawn or not.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <array>

namespace vantrel {

// The radius the bore and the pinholes stay inside: the root of the teeth when the saw has a
// tooth that can be designed, else half its diameter; no limit (infinity) before the saw has a
// diameter.
double HoleRoom(const SawData& saw);

// Why a complete pinhole set lies outside the blade ("Pinholes must lie inside the blade: the
// bolt circle plus the pinhole diameter must be less than <2 x HoleRoom>"); empty when it lies
// inside, or is not complete.
QString PinholeSetFault(const SawData& saw, const PinholeSet& set);

// The saw's pinhole sets with those outside the blade emptied: the sets that are drawn.
std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw);

// The most lobes one lobe spline's drawing holds (two arcs a lobe in one entity list), and what
// the user is told of more.
int MostLobes();
QString LobeCountFault(int lobes);

// Why `bore` cannot be drawn on the saw: a lobe count beyond MostLobes, or a bore (with the saw's
// keyways when it is round) reaching HoleRoom ("The bore must lie inside the blade: it must
// reach less than <2 x HoleRoom> across"); empty when it can.
QString BoreFault(const SawData& saw, const BoreData& bore);

} // namespace vantrel
