// The numbered catalogue of standard values that the value prompts and the slot-style boxes offer.
#pragma once

#include <QStringList>

#include <cstdint>

namespace vantrel {

// Writes list `number` of the catalogue into elements 0 to n - 1 of `list` and sets `count` to
// n. Elements after n - 1 are kept; a list too short for the entries is lengthened. A number
// that names no list (below 1, above 40, or 6, 14, 30, 37) writes nothing and keeps `count`.
// Decimal entries follow the DisplayPlaces setting at the time of the call.
void FillValueList(QStringList& list, std::int16_t& count, int number);

// The entries of list `number` alone; empty for a number that names no list.
QStringList StandardValueList(int number);

// True when `number` names a list of the catalogue.
bool IsValueList(int number);

// The slot-style list offered for a tooth style: 16 for styles 1 to 3, 27 for styles 4 to 6,
// 0 (no list) for any other style.
int SlotStyleListFor(int toothStyle);

} // namespace vantrel
