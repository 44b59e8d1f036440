// The rows and effects the set tabs of the tabbed input dialog (Slots, Pinholes) share: a set's
// mark, taken with each of its values, and the number row, whose count of 0 empties the set.
#pragma once

#include "input/InputFields.h"
#include "input/frmInputData.h"

#include <array>

namespace vantrel::input {

// Set `Set` of the saw's array `Array` counts as set Set + 1 once one of its values is taken.
template <auto Array, int Set> void MarkSet(frmInputData& d) {
    (d.record().*Array)[Set].Sets = Set + 1;
}

template <auto Array, int Set> void MarkedSet(frmInputData& d, Path) {
    MarkSet<Array, Set>(d);
}

// The number row's effect: the set's mark, then a count of 0 empties the set through `Empty`.
template <auto Array, int Set, void (frmInputData::*Empty)(int)> void CountTaken(frmInputData& d, Path) {
    MarkSet<Array, Set>(d);
    if ((d.saw().*Array)[Set].Number == 0)
        (d.*Empty)(Set);
}

// The number row of set `Set` of the saw's array `Array`: the count goes through the shared
// rule `count` (held to its most, negative counts 0), whose word is told on Enter before the box
// is written; leaving holds the count silently. A text that is no valid expression empties the
// box and ends the handling; a valid one marks the set, and a count of 0 empties it through
// `Empty` and keeps the focus.
template <auto Array, int Set, void (frmInputData::*Empty)(int)>
constexpr BoxRow SetCountRow(const char* control, int tab, CountRule count, NextRule next,
                             const char* picture) {
    using SetType = std::remove_cvref_t<decltype((SawData{}.*Array)[0])>;
    return {.control = control,
            .tab = tab,
            .field = SetMember<Array, Set, &SetType::Number>(),
            .entry = Entry::Whole,
            .enter = {.text = Text::Plain, .bad = Bad::Emptied},
            .leave = {.text = Text::Plain, .bad = Bad::Emptied},
            .nextRule = next,
            .picture = picture,
            .also = CountTaken<Array, Set, Empty>,
            .flags = StopOnBad,
            .count = count};
}

} // namespace vantrel::input
