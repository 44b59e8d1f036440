// The limit a set's own rule names, made one that every rule asked at the same entry takes.
#pragma once

#include "document/SawData.h"
#include "features/rules/HoleParts.h"

#include <QString>

#include <vector>

namespace vantrel {

// `own`, the refusal of slot set `set` by its own rule (SlotSetFault) on `saw`, when it names a
// limit of the value the set is placed by (the total length of a Simple or Quiet slot, the bolt
// circle of an Outside or Inside slot) that runs the set into one of `obstacles` (the holes the
// entry judges it against): the same words with the nearest values that the set's own rule takes
// clear of them all, or "no slots of this set fit there" where none is (PlacedLimitTakenBy). `own`
// as it is otherwise.
QString OwnLimitTakenByAll(const QString& own, const SawData& saw, const SlotSet& set,
                           const std::vector<HolePart>& obstacles);

} // namespace vantrel
