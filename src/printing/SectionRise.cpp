// The rise of a variable-pitch section's outline along its length.
#include "printing/SectionRise.h"

#include "geometry/Trig.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {

namespace {

// More strips than this are not a section of a saw's teeth: a longer list is measured in wider
// strips.
constexpr double kMostStrips = 4000;
// The steepest the outline may run where a join crosses it, in degrees to the horizontal.
constexpr double kSteepest = 60;

// The arc's start in [0, 360) and its sweep in (0, 360].
void ArcSpan(const DrawEntity& e, double& start, double& sweep) {
    start = std::fmod(std::fmod(e.StartAngle, 360) + 360, 360);
    sweep = std::fmod(std::fmod(e.EndAngle - e.StartAngle, 360) + 360, 360);
    if (sweep == 0)
        sweep = 360;
}

double Cos(double degrees) {
    return std::cos(degrees * kPi / 180);
}
double Sin(double degrees) {
    return std::sin(degrees * kPi / 180);
}

// Whether the angle lies on the arc from `start` over `sweep` degrees.
bool OnArc(double angle, double start, double sweep) {
    return std::fmod(std::fmod(angle - start, 360) + 360, 360) <= sweep + 1e-9;
}

// The heights of a line or an arc between x = a and x = b (a <= b): the line's at the ends of
// its part there; the arc's at its ends, where it meets x = a and x = b, and at its top and
// bottom, each where it lies between the two.
Heights HeightsWithin(const DrawEntity& e, double a, double b) {
    Heights h;
    const auto take = [&h](double y) {
        h.lo = std::min(h.lo, y);
        h.hi = std::max(h.hi, y);
    };
    if (KindOf(e) == EntityKind::Line) {
        const double from = std::max(a, std::min(e.X1, e.X4)), to = std::min(b, std::max(e.X1, e.X4));
        if (from > to)
            return h;
        if (e.X1 == e.X4) {
            take(e.Y1);
            take(e.Y4);
            return h;
        }
        const auto y = [&e](double x) { return e.Y1 + (x - e.X1) / (e.X4 - e.X1) * (e.Y4 - e.Y1); };
        take(y(from));
        take(y(to));
        return h;
    }
    double start = 0, sweep = 0;
    ArcSpan(e, start, sweep);
    const double r = e.Radius;
    std::array<double, 8> angles{start, start + sweep, 90, 270};
    std::size_t n = 4;
    if (r > 0)
        for (const double x : {a, b}) {
            const double q = (x - e.CenterX) / r;
            if (std::abs(q) <= 1) {
                const double t = std::acos(q) * 180 / kPi;
                angles[n++] = t;
                angles[n++] = 360 - t;
            }
        }
    const double near = 1e-9 * std::max(1.0, std::abs(r));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = angles[i];
        if (!OnArc(t, start, sweep))
            continue;
        const double x = e.CenterX + r * Cos(t);
        if (x >= a - near && x <= b + near)
            take(e.CenterY + r * Sin(t));
    }
    return h;
}

// The ends of the lines and arcs, each with the way the outline leaves it across (+1 right, -1
// left, 0 straight up or down).
struct End {
    double x = 0, y = 0;
    int way = 0;
};

int Way(double dx) {
    return dx > 1e-9 ? 1 : dx < -1e-9 ? -1 : 0;
}

// The x ranges where a join would not cross the outline cleanly, before any clearance: steep
// lines and the steep parts of arcs, and the points where the outline turns back across, stops or
// branches.
std::vector<std::pair<double, double>> TurnRanges(const EntityList& printed) {
    std::vector<std::pair<double, double>> turns;
    std::vector<End> ends;
    const double steep = std::tan(kSteepest * kPi / 180);
    const double flat = 90 - kSteepest; // an arc runs steeper within this of 0 and 180 degrees
    ForEachEntity(printed, [&](const DrawEntity& e) {
        if (!SectionStroke(e))
            return;
        if (KindOf(e) == EntityKind::Line) {
            if (std::abs(e.Y4 - e.Y1) > steep * std::abs(e.X4 - e.X1))
                turns.emplace_back(std::min(e.X1, e.X4), std::max(e.X1, e.X4));
            ends.push_back({e.X1, e.Y1, Way(e.X4 - e.X1)});
            ends.push_back({e.X4, e.Y4, Way(e.X1 - e.X4)});
            return;
        }
        double start = 0, sweep = 0;
        ArcSpan(e, start, sweep);
        const double r = e.Radius;
        const auto x = [&](double t) { return e.CenterX + r * Cos(t); };
        for (const double side : {0.0, 180.0})
            for (const double turn : {0.0, 360.0, 720.0}) {
                const double from = std::max(start, side + turn - flat);
                const double to = std::min(start + sweep, side + turn + flat);
                if (from > to)
                    continue;
                double lo = std::min(x(from), x(to)), hi = std::max(x(from), x(to));
                if (side + turn >= from && side + turn <= to)
                    (side == 0 ? hi : lo) = x(side);
                turns.emplace_back(lo, hi);
            }
        // Leaving its start the arc runs counter-clockwise, leaving its end clockwise.
        const double end = start + sweep;
        ends.push_back({x(start), e.CenterY + r * Sin(start), Way(-Sin(start) * r)});
        ends.push_back({x(end), e.CenterY + r * Sin(end), Way(Sin(end) * r)});
    });
    // An end the outline goes on through, one way in and the other out, is clean.
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
    constexpr double kSame = 1e-4;
    std::vector<char> taken(ends.size(), 0);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (taken[i])
            continue;
        int right = 0, left = 0, straight = 0;
        for (std::size_t j = i; j < ends.size() && ends[j].x - ends[i].x <= kSame; ++j) {
            if (taken[j] || std::abs(ends[j].y - ends[i].y) > kSame)
                continue;
            taken[j] = 1;
            (ends[j].way > 0 ? right : ends[j].way < 0 ? left : straight) += 1;
        }
        if (right != 1 || left != 1 || straight != 0)
            turns.emplace_back(ends[i].x, ends[i].x);
    }
    std::sort(turns.begin(), turns.end());
    return turns;
}

} // namespace

bool SectionStroke(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return (k == EntityKind::Line || k == EntityKind::Arc) && std::isfinite(e.X1) && std::isfinite(e.Y1) &&
           std::isfinite(e.X4) && std::isfinite(e.Y4) && std::isfinite(e.CenterX) &&
           std::isfinite(e.CenterY) && std::isfinite(e.Radius) && std::isfinite(e.StartAngle) &&
           std::isfinite(e.EndAngle);
}

std::pair<double, double> StrokeSpan(const DrawEntity& e) {
    if (KindOf(e) != EntityKind::Arc)
        return {std::min(e.X1, e.X4), std::max(e.X1, e.X4)};
    double start = 0, sweep = 0;
    ArcSpan(e, start, sweep);
    const auto x = [&e](double degrees) { return e.CenterX + e.Radius * Cos(degrees); };
    double left = std::min(x(start), x(start + sweep)), right = std::max(x(start), x(start + sweep));
    if (OnArc(180, start, sweep))
        left = e.CenterX - e.Radius;
    if (OnArc(0, start, sweep))
        right = e.CenterX + e.Radius;
    return {left, right};
}

SectionExtents ExtentsOf(const EntityList& list) {
    SectionExtents x;
    ForEachEntity(list, [&x](const DrawEntity& e) {
        if (!SectionStroke(e))
            return;
        const auto [from, to] = StrokeSpan(e);
        x.left = std::min(x.left, from);
        x.right = std::max(x.right, to);
        x.heights |= HeightsWithin(e, from, to);
    });
    return x;
}

void SectionRise::clearJoins(double clear) {
    joinClear = clear;
    unclean.clear();
    for (const auto& [from, to] : turns) {
        if (!unclean.empty() && from - clear <= unclean.back().second)
            unclean.back().second = std::max(unclean.back().second, to + clear);
        else
            unclean.emplace_back(from - clear, to + clear);
    }
    clean.assign(static_cast<std::size_t>(count()) + 1, 0);
    for (int i = 0; i <= count(); ++i)
        clean[static_cast<std::size_t>(i)] = cleanAt(edge(i)) ? 1 : 0;
}

bool SectionRise::cleanAt(double x) const {
    const auto after =
        std::upper_bound(unclean.begin(), unclean.end(), x,
                         [](double v, const std::pair<double, double>& r) { return v < r.first; });
    return after == unclean.begin() || x > std::prev(after)->second;
}

Heights SectionRise::over(int from, int to) const {
    Heights h;
    for (int i = std::max(0, from); i < std::min(to, count()); ++i)
        h |= heights[static_cast<std::size_t>(i)];
    return h;
}

std::pair<int, int> SectionRise::strips(double a, double b) const {
    if (empty() || !(strip > 0) || a > b)
        return {0, 0};
    constexpr double kOnEdge = 1e-9;
    const double first = std::floor((right - std::min(b, right)) / strip + kOnEdge);
    const double last = std::ceil((right - std::max(a, left)) / strip - kOnEdge);
    return {static_cast<int>(std::clamp(first, 0.0, double(count()))),
            static_cast<int>(std::clamp(last, 0.0, double(count())))};
}

Heights SectionRise::between(double a, double b) const {
    const auto [from, to] = strips(a, b);
    return over(from, to);
}

std::vector<Heights> SectionRise::runsBetween(double a, double b) const {
    std::vector<Heights> runs;
    runsBetween(a, b, runs);
    return runs;
}

void SectionRise::runsBetween(double a, double b, std::vector<Heights>& out) const {
    out.clear();
    const auto [from, to] = strips(a, b);
    if (from >= to)
        return;
    out.assign(runs.begin() + first[static_cast<std::size_t>(from)],
               runs.begin() + first[static_cast<std::size_t>(to)]);
    std::sort(out.begin(), out.end(), [](const Heights& p, const Heights& q) { return p.lo < q.lo; });
    std::size_t merged = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (merged > 0 && out[i].lo <= out[merged - 1].hi)
            out[merged - 1] |= out[i];
        else
            out[merged++] = out[i];
    }
    out.resize(merged);
}

SectionRise MeasureRise(const EntityList& printed, double strip, double joinClear) {
    SectionRise rise;
    const SectionExtents extents = ExtentsOf(printed);
    const double left = extents.left, right = extents.right;
    const Heights all = extents.heights;
    if (all.empty() || !(strip > 0) || !std::isfinite(right - left) || !std::isfinite(all.span()))
        return rise;
    rise.left = left;
    rise.right = right;
    rise.low = all.lo;
    rise.high = all.hi;
    rise.strip = std::max(strip, (right - left) / kMostStrips);
    const int count = std::max(1, static_cast<int>(std::ceil((right - left) / rise.strip - 1e-9)));
    rise.heights.resize(static_cast<std::size_t>(count));
    const auto index = [&](double x) {
        return static_cast<int>(std::clamp(std::floor((right - x) / rise.strip), 0.0, double(count - 1)));
    };
    // Each line's and arc's heights in each strip it reaches, then each strip's runs.
    std::vector<std::pair<int, Heights>> parts;
    ForEachEntity(printed, [&](const DrawEntity& e) {
        if (!SectionStroke(e))
            return;
        const auto [from, to] = StrokeSpan(e);
        for (int i = index(to); i <= index(from); ++i) {
            const Heights h = HeightsWithin(e, rise.edge(i + 1), rise.edge(i));
            if (h.empty())
                continue;
            rise.heights[static_cast<std::size_t>(i)] |= h;
            parts.emplace_back(i, h);
        }
    });
    std::sort(parts.begin(), parts.end(), [](const auto& p, const auto& q) {
        return p.first < q.first || (p.first == q.first && p.second.lo < q.second.lo);
    });
    rise.first.assign(static_cast<std::size_t>(count) + 1, 0);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const auto& [i, h] = parts[j];
        if (j > 0 && parts[j - 1].first == i && h.lo <= rise.runs.back().hi)
            rise.runs.back() |= h;
        else
            rise.runs.push_back(h);
        rise.first[static_cast<std::size_t>(i) + 1] = static_cast<int>(rise.runs.size());
    }
    for (std::size_t i = 1; i < rise.first.size(); ++i)
        rise.first[i] = std::max(rise.first[i], rise.first[i - 1]);
    rise.turns = TurnRanges(printed);
    rise.clearJoins(joinClear);
    return rise;
}

} // namespace vantrel
