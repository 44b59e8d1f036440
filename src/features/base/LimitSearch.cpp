// Limit searches of the hole rules and the words they are told in.
#include "features/base/LimitSearch.h"

#include "document/Numbers.h"
#include "document/Settings.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kHalvings = 48;

// NearestTaken's steps: even for the first few, then doubled; and the halvings towards the edge
// of the range after the last.
constexpr int kEvenSteps = 16;
constexpr int kDoubledSteps = 24;
constexpr int kEdgeHalvings = 6;
// Where the nearest value taken lies past the even steps, the values the doubled steps leapt over
// on the way there are asked again, in steps of at most two even steps and no more than this many
// of them: a stretch taken between two values one rule refuses (slots slipping between the holes
// of one ring) is found where it is wider than those steps.
constexpr int kEvenStepsSpan = 2;
constexpr int kPassedOverSteps = 32;

} // namespace

QString ShownValue(double value) {
    return FormatDisplay(PlainNumberText(value)).trimmed();
}

QString ShownAcross(double room) {
    return ShownValue(2 * room);
}

namespace {

// Whether `told` shows the two sides of a halving alike, each side's words found once for each
// place it stands at: a halving moves one side a step, and the words of a value shown cost more
// than the arithmetic of many steps. (What a value is told as hangs on the value alone.)
class ToldSides {
public:
    explicit ToldSides(const LimitTold& told) : told_(told) {}
    bool alike(double a, double b) {
        if (!told_)
            return false;
        if (!a_)
            a_ = told_(a);
        if (!b_)
            b_ = told_(b);
        return *a_ == *b_;
    }
    void movedA() { a_.reset(); }
    void movedB() { b_.reset(); }

private:
    const LimitTold& told_;
    std::optional<QString> a_, b_;
};

} // namespace

double LastClear(double lo, double hi, const std::function<bool(double)>& clear) {
    return LastClearTold(lo, hi, clear, {});
}

double LastClearTold(double lo, double hi, const std::function<bool(double)>& clear, const LimitTold& told) {
    const double fine = 1e-8 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    ToldSides sides(told);
    for (int i = 0; i < kHalvings && std::fabs(hi - lo) > fine; ++i) {
        // Each side only ever moves towards the other: whatever the halving would find from here
        // lies between them.
        if (sides.alike(lo, hi))
            break;
        const double mid = (lo + hi) / 2;
        if (clear(mid)) {
            lo = mid;
            sides.movedA();
        } else {
            hi = mid;
            sides.movedB();
        }
    }
    return lo;
}

namespace {

// Where the refusal of values changes from one rule (`whyA`, at `a`) to another (at `b`), a stretch
// of values taken may stand between the two: found by halving towards where the first rule's
// refusal ends, until the two sides are told alike. The nearest value taken there, or nothing.
std::optional<double> TakenWhereRefusalChanges(double a, int whyA, double b, const RefusedBy& why,
                                               const LimitTold& told) {
    const auto taken = [&](double v) { return why(v) == 0; };
    const double fine = 1e-8 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
    ToldSides sides(told);
    for (int i = 0; i < kHalvings && std::fabs(b - a) > fine; ++i) {
        if (sides.alike(a, b))
            break;
        const double mid = (a + b) / 2;
        const int whyMid = why(mid);
        if (whyMid == 0)
            return LastClearTold(mid, a, taken, told);
        if (whyMid == whyA) {
            a = mid;
            sides.movedA();
        } else {
            b = mid;
            sides.movedB();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> NearestTakenFrom(double from, int whyFrom, double edge, double step,
                                       const RefusedBy& why, const LimitTold& told) {
    if (!std::isfinite(from) || !std::isfinite(edge) || from == edge || !(step > 0))
        return std::nullopt;
    const int way = edge < from ? -1 : 1;
    step = std::max(step, std::fabs(edge - from) / (kEvenSteps << kDoubledSteps));
    const auto taken = [&](double v) { return why(v) == 0; };
    double refused = from;
    int whyRefused = whyFrom;
    // The value `x` asked: the nearest taken at or before it, where one is found.
    const auto asked = [&](double x) -> std::optional<double> {
        const int whyX = why(x);
        if (whyX == 0)
            return LastClearTold(x, refused, taken, told);
        if (whyRefused > 0 && whyX != whyRefused)
            if (const std::optional<double> t = TakenWhereRefusalChanges(refused, whyRefused, x, why, told))
                return t;
        refused = x;
        whyRefused = whyX;
        return std::nullopt;
    };
    // The last of the even steps refused, and why: where the value found lies beyond it, the
    // values the doubled steps leapt over are asked again from there, nearest first.
    double evenEnd = from;
    int whyEvenEnd = whyFrom;
    const auto found = [&](double t) -> std::optional<double> {
        const double span = std::fabs(t - evenEnd);
        if (span <= kEvenStepsSpan * step)
            return t;
        const int steps = std::min(kPassedOverSteps, static_cast<int>(std::ceil(span / (kEvenStepsSpan * step))));
        const double by = (t - evenEnd) / steps;
        refused = evenEnd;
        whyRefused = whyEvenEnd;
        for (int i = 1; i < steps; ++i)
            if (const std::optional<double> nearer = asked(evenEnd + i * by))
                return nearer;
        return t;
    };
    double out = 0;
    for (int i = 1; i <= kEvenSteps + kDoubledSteps; ++i) {
        out += i <= kEvenSteps ? step : out;
        const double x = from + way * out;
        if (way < 0 ? x <= edge : x >= edge)
            break;
        if (const std::optional<double> t = asked(x))
            return found(*t);
        if (i <= kEvenSteps) {
            evenEnd = refused;
            whyEvenEnd = whyRefused;
        }
    }
    // Past the last step, the values left before the edge are halved towards it: a stretch taken
    // that runs up to the edge is found however far out it starts.
    for (int i = 0; i < kEdgeHalvings; ++i)
        if (const std::optional<double> t = asked((refused + edge) / 2))
            return found(*t);
    return std::nullopt;
}

NearestAccepted NearestTakenByRule(double value, double lo, double hi, double step, const RefusedBy& why,
                                   const LimitTold& told) {
    NearestAccepted found;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(value))
        return found;
    step = std::max(step, (hi - lo) / (kEvenSteps << kDoubledSteps));
    // Why the value itself is refused, so that a change of rule is seen from the first step.
    const int whyValue = why(value);
    found.below = NearestTakenFrom(value, whyValue, lo, step, why, told);
    found.above = NearestTakenFrom(value, whyValue, hi, step, why, told);
    return found;
}

NearestAccepted NearestTaken(double value, double lo, double hi, double step,
                             const std::function<bool(double)>& accepted, const LimitTold& told) {
    NearestAccepted found;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(value))
        return found;
    step = std::max(step, (hi - lo) / (kEvenSteps << kDoubledSteps));
    // One rule: the value is taken as refused, and nothing asked of it.
    const RefusedBy why = [&](double v) { return accepted(v) ? 0 : 1; };
    found.below = NearestTakenFrom(value, 1, lo, step, why, told);
    found.above = NearestTakenFrom(value, 1, hi, step, why, told);
    return found;
}

QString LessOrMore(const QString& what, const NearestAccepted& n) {
    if (n.below && n.above)
        return what + QStringLiteral(" must be less than ") + ShownValue(*n.below) +
               QStringLiteral(" or more than ") + ShownValue(*n.above);
    if (n.below)
        return what + QStringLiteral(" must be less than ") + ShownValue(*n.below);
    return what + QStringLiteral(" must be more than ") + ShownValue(*n.above);
}

std::vector<ShownLimitNamed> ShownLimitsNamed(const QString& told) {
    std::vector<ShownLimitNamed> named;
    const qsizetype at = told.indexOf(QStringLiteral(" must be "));
    if (at < 0)
        return named;
    const double unit = std::pow(10.0, -std::clamp<int>(Settings().DisplayPlaces, 0, 10));
    // Each "less than <x>" or "more than <x>" from there on, one after another, as the pattern
    // (less|more) than (-?[0-9,]*\.?[0-9]+) finds them (read by hand: the pattern was built for
    // the one refusal a rule names, and building it cost more than the rest of the naming). Its
    // number is an optional minus, digits and commas, and either a point with the digits after it
    // or, where no digit follows a point, the digits and commas up to the last digit; none where
    // there is no digit at all, and the search goes on from the next place.
    const qsizetype size = told.size();
    const auto digit = [&](qsizetype i) {
        return i < size && told[i] >= QLatin1Char('0') && told[i] <= QLatin1Char('9');
    };
    const auto grouped = [&](qsizetype i) { return digit(i) || (i < size && told[i] == QLatin1Char(',')); };
    static const QString less = QStringLiteral("less than "), more = QStringLiteral("more than ");
    for (qsizetype p = at; p < size;) {
        const QStringView rest = QStringView(told).mid(p);
        const bool below = rest.startsWith(less);
        if (!below && !rest.startsWith(more)) {
            ++p;
            continue;
        }
        const qsizetype start = p + less.size();
        const qsizetype sign = start < size && told[start] == QLatin1Char('-') ? start + 1 : start;
        qsizetype run = sign;
        while (grouped(run))
            ++run;
        qsizetype end = -1;
        if (run < size && told[run] == QLatin1Char('.') && digit(run + 1)) {
            end = run + 1;
            while (digit(end))
                ++end;
        } else {
            for (qsizetype r = run; r > sign && end < 0; --r)
                if (digit(r - 1))
                    end = r;
        }
        if (end < 0) {
            ++p;
            continue;
        }
        const double shown = told.mid(start, end - start).remove(QLatin1Char(',')).toDouble();
        named.push_back({shown, below, below ? shown - unit : shown + unit});
        p = end;
    }
    return named;
}

QString AtMostOrLeast(const QString& what, const NearestAccepted& n) {
    QString told = what + QStringLiteral(" must be ");
    if (n.below)
        told += QStringLiteral("at most ") + ShownLimit(*n.below, true);
    if (n.below && n.above)
        told += QStringLiteral(" or ");
    if (n.above)
        told += QStringLiteral("at least ") + ShownLimit(*n.above, false);
    return told;
}

} // namespace vantrel
