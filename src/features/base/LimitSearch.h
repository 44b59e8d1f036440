// The searches by which a hole rule names a limit: the nearest values either side that a rule
// takes, found in a bounded number of steps, and the words and digits the limits are told in.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// A value as the boxes show it, without the blanks before it.
QString ShownValue(double value);
// Twice a radius, as "it must reach less than <x> across" tells it.
QString ShownAcross(double room);

// The value between `lo` and `hi` (either way round) where `clear` stops taking them, `clear(lo)`
// true and `clear(hi)` false, found by halving: the side it returns is always one `clear` took.
// Halving stops once the two sides stand closer than a hundredth of the last decimal the
// geometry keeps at its finest (or than the doubles can tell apart): no limit named is shown
// finer.
double LastClear(double lo, double hi, const std::function<bool(double)>& clear);

// How a search's limit is told, where it is told as a value shown: every value between two it
// shows alike it must show so too (it rounds in order, as ShownValue does).
using LimitTold = std::function<QString(double)>;

// LastClear, stopped as soon as `told` shows both sides alike: the value the whole halving would
// find lies between them, so it is told the same, and the values left untried are saved.
double LastClearTold(double lo, double hi, const std::function<bool(double)>& clear, const LimitTold& told);

// The nearest values either side of a value that a rule takes (NearestTaken).
struct NearestAccepted {
    std::optional<double> below, above;
};

// Why a rule refuses a value: 0 where it takes it, else a number for the rule (or the part in the
// way) that refuses it, the same for every value that one refuses.
using RefusedBy = std::function<int(double)>;

// NearestTaken told why each value is refused: where the refusal passes from one rule to another
// between two values asked, the values between are halved towards where the first rule's refusal
// ends, so that a stretch taken between two rules is found however narrow it is (down to two
// values told alike). A stretch taken between two values the same rule refuses is found where it
// is wider than the step there.
NearestAccepted NearestTakenByRule(double value, double lo, double hi, double step, const RefusedBy& why,
                                   const LimitTold& told = {});

// One side of NearestTaken: the nearest value from `from` (refused, for `whyFrom`; 0 where that
// is not known) towards `edge`, the edge itself left out, that `why` takes; nothing where none is
// found.
std::optional<double> NearestTakenFrom(double from, int whyFrom, double edge, double step,
                                       const RefusedBy& why, const LimitTold& told = {});

// The nearest values either side of `value`, within (lo, hi), that `accepted` takes: stepped
// out from the value by `step`, then halved back to where the refusal ends. Each side is a value
// `accepted` took, or nothing where none was found. The steps are even near the value and double
// after, so that a search asks a bounded number of values however far the range reaches; past the
// last step the values left are halved towards the end of the range, so that a stretch taken up
// to it is found however far out it starts.
// With `told`, each side is found only as far as it is told (LastClearTold): for a limit that is
// only ever named as `told` shows it.
NearestAccepted NearestTaken(double value, double lo, double hi, double step,
                             const std::function<bool(double)>& accepted, const LimitTold& told = {});

// "<what> must be less than <below> or more than <above>" (either side alone where only one was
// found), the values as the boxes show them.
QString LessOrMore(const QString& what, const NearestAccepted& n);

// One limit a refusal names after " must be " ("less than <x>" or "more than <x>", as LessOrMore
// tells them): the value as shown, its side, and the value typed in to take it: one unit of the
// last decimal shown on its side.
struct ShownLimitNamed {
    double value = 0;
    bool below = true;
    double typed = 0;
};
std::vector<ShownLimitNamed> ShownLimitsNamed(const QString& told);

// "<what> must be at most <below> or at least <above>", each taken to the shown decimals on its
// own side (ShownLimit).
QString AtMostOrLeast(const QString& what, const NearestAccepted& n);

} // namespace vantrel
