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

// The most a set's count takes and what a user who types more is told.
struct CountLimit {
    double most;
    const char* tooMany;
};

// The number row of set `Set` of the saw's array `Array`: a whole count held to 0..most. On
// Enter a count beyond the most is answered with `tooMany` and a negative one with "Negative
// value not allowed", both before the box is written; leaving holds the count silently. The
// count saturates in its member, so every typed count meets the limits. A text that is no valid
// expression empties the box and ends the handling; a valid one marks the set, and a count of 0
// empties it through `Empty` and keeps the focus.
template <auto Array, int Set, void (frmInputData::*Empty)(int)>
constexpr BoxRow SetCountRow(const char* control, int tab, CountLimit count, NextRule next,
                             const char* picture) {
    // The same two limits on both paths; only Enter tells the user.
    const auto limits = [&count](bool told) {
        const MsgIcon icon = told ? MsgIcon::Information : MsgIcon::None;
        return std::array<Limit, 2>{{{.test = Test::Above,
                                      .bound = count.most,
                                      .value = count.most,
                                      .show = Show::Rewrite,
                                      .message = told ? count.tooMany : nullptr,
                                      .icon = icon},
                                     {.test = Test::Below,
                                      .value = 0,
                                      .show = Show::Rewrite,
                                      .message = told ? "Negative value not allowed" : nullptr,
                                      .icon = icon}}};
    };
    using SetType = std::remove_cvref_t<decltype((SawData{}.*Array)[0])>;
    return {.control = control,
            .tab = tab,
            .field = SaturatedSetMember<Array, Set, &SetType::Number>(),
            .entry = Entry::Whole,
            .enter = {.text = Text::Plain, .bad = Bad::Emptied, .limits = limits(true)},
            .leave = {.text = Text::Plain, .bad = Bad::Emptied, .limits = limits(false)},
            .nextRule = next,
            .picture = picture,
            .also = CountTaken<Array, Set, Empty>,
            .flags = StopOnBad | LimitsFirstOnEnter};
}

} // namespace vantrel::input
