// The limit a set's own rule names, made one that every rule asked at the same entry takes.
#pragma once

#include "document/SawData.h"
#include "features/base/LimitSearch.h"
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

// `refusal` with the limits it names of one value ("<words> must be less than <x> or more than
// <y>", or "at most <x> or at least <y>") made ones that `why`, every rule of the entry, takes:
// each typed in as shown; where `why` refuses it, the nearest value beyond it towards `lo` or `hi`
// that `why` takes, stepped out by `step`, told in the same words; where no side is left,
// `noneFits` after the refusal's head. `refusal` as it is where it names no limit of `words` or
// where every limit it names is taken.
QString NamedLimitTakenBy(const QString& refusal, const QString& words, double lo, double hi, double step,
                          const RefusedBy& why, const QString& noneFits);

} // namespace vantrel
