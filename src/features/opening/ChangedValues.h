// What drawing a saw changed of the values it stores: a saw file may hold values the outline
// generators correct as they draw (an Outside slot's bolt circle above the highest circle, a
// variable-pitch depth below the depth drawn, a keyway start beyond a turn). The next Save
// writes the corrected values, so opening a file names each one, old and new.
#pragma once

#include "document/SawCodec.h"
#include "document/SawData.h"

#include <QStringList>

#include <span>

namespace vantrel {

// One line for each value a user enters (the computed areas, bite and face length and the save
// marker are left out) that differs between `stored` and `drawn`, in the record's order:
// "Slot set 1 Bolt Circle: 22.750 becomes 22.337", numbers as the information panel writes
// them, with as many more places as show that the two differ. `nonFinite` are the reals the
// file held as no number, which `stored` holds as read: each is told as the file held it ("Slot
// set 1 Hole Diameter: not a number becomes 0.000"). Empty when nothing changed.
QStringList ChangedValues(const SawData& stored, const SawData& drawn,
                          std::span<const NonFiniteReal> nonFinite = {});

} // namespace vantrel
