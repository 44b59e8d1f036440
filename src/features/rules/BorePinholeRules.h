// The rules of the bore and its keyways: a lobe spline's lobes the drawing can hold apart, the
// bore inside the blade, and the bore and keyways clear of the pinholes as drawn.
#pragma once

#include "document/SawData.h"
#include "features/bore/Keyways.h"
#include "features/rules/HoleParts.h"

#include <QString>

namespace vantrel {

// Why the bore `bore`, as drawn, would meet a pinhole set the saw draws ("The bore must lie inside
// the pinholes: it must reach less than <n> across": for a round bore the widest bore diameter
// that clears them, its keyways cut as drawn; for another bore the pinholes' innermost edge), or
// empty: the bore's side of the rule that keeps pinholes outside the bore, for the windows that
// enter a bore.
QString BorePinholesFault(const SawData& saw, const BoreData& bore);

// Why keyway set `index` (0..1), entered as `set` into `saw` (which holds the keyways as they
// were before the entry), would cut into pinholes the saw draws, the keyways cut into the round
// bore as drawn (a width, depth or fillet judged with the fillet held as the windows hold it):
// "The keyways must lie clear of the pinholes: " and the nearest values of the value `entered`
// that clear them and that the keyways' own rules take: "the keyway width must be at most <x>
// or at least <y>" (either side alone where only one clears), the same for "the keyway depth"
// and "the fillet radius"; "the start angle must be at most <a> or at least <b>", or "at least
// <a> and at most <b>" where the starts refused run round past 0 (whole degrees within the
// pitch the drawing holds a start to); or "the number of keyways must be <n>" (or "<n> or <m>",
// ...). Where no value of that kind clears them, the depth's limit; where none does, "no keyways
// of this set fit there". Empty when they stand clear: the keyways' side of the rule that keeps
// pinholes outside the bore, for the windows that enter keyways.
QString KeywayPinholesFault(const SawData& saw, int index, const KeywaySet& set,
                            KeywayValue entered = KeywayValue::Any);

} // namespace vantrel
