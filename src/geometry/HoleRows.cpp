// Rows of holes measured hole by hole: each hole's box and the angles it spans about the centre
// pick the few holes of the other row it may meet.
#include "geometry/HoleRows.h"

#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

constexpr double kHoleRowTurn = 2 * std::numbers::pi;
constexpr double kHoleRowFar = std::numeric_limits<double>::infinity();

// One hole of a row: its pieces, its box widened by the tolerance, and the angles it spans about
// the centre (from, in [0, 2pi), and width; a whole turn for a hole round or over the centre).
struct HoleSpan {
    int first = 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double from = 0;
    double width = kHoleRowTurn;
    bool round() const { return width >= kHoleRowTurn; }
};

// The angles about the centre a piece spans, measured from `ref` (within half a turn either
// way), widened by the tolerance: nothing when it reaches round or over the centre.
std::optional<std::pair<double, double>> PieceAngles(const DrawEntity& e, double ref, double tol) {
    const auto from = [ref](double x, double y) {
        return std::remainder(std::atan2(y, x) - ref, kHoleRowTurn);
    };
    if (KindOf(e) == EntityKind::Line) {
        const double dx = e.X4 - e.X1, dy = e.Y4 - e.Y1;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(-(e.X1 * dx + e.Y1 * dy) / len2, 0.0, 1.0) : 0.0;
        const double nearest = std::hypot(e.X1 + t * dx, e.Y1 + t * dy);
        if (!(nearest > 2 * tol))
            return std::nullopt;
        const double a1 = from(e.X1, e.Y1), a2 = from(e.X4, e.Y4);
        // A line that does not pass the centre spans less than half a turn.
        if (std::fabs(a1 - a2) >= std::numbers::pi)
            return std::nullopt;
        const double pad = std::asin(std::min(1.0, tol / nearest));
        return std::pair{std::min(a1, a2) - pad, std::max(a1, a2) + pad};
    }
    // An arc is measured as its whole circle.
    const double d = std::hypot(e.CenterX, e.CenterY);
    const double r = std::fabs(e.Radius) + tol;
    if (!(d > r))
        return std::nullopt;
    const double c = from(e.CenterX, e.CenterY);
    const double w = std::asin(r / d);
    return std::pair{c - w, c + w};
}

// The holes of a row of `per` pieces each; nothing when `per` does not divide the row or a piece
// is no finite number.
std::optional<std::vector<HoleSpan>> HoleSpans(const EntityList& list, int per, double tol) {
    const int count = EntityCount(list);
    if (per < 1 || count % per != 0)
        return std::nullopt;
    std::vector<HoleSpan> holes;
    holes.reserve(static_cast<std::size_t>(count / per));
    for (int first = 0; first < count; first += per) {
        HoleSpan h;
        h.first = first;
        h.minX = h.minY = kHoleRowFar;
        h.maxX = h.maxY = -kHoleRowFar;
        for (int k = first; k < first + per; ++k) {
            const DrawEntity& e = list[static_cast<std::size_t>(k)];
            if (KindOf(e) == EntityKind::None)
                continue;
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (KindOf(e) == EntityKind::Line) {
                x0 = std::min(e.X1, e.X4), x1 = std::max(e.X1, e.X4);
                y0 = std::min(e.Y1, e.Y4), y1 = std::max(e.Y1, e.Y4);
            } else {
                x0 = e.CenterX - std::fabs(e.Radius), x1 = e.CenterX + std::fabs(e.Radius);
                y0 = e.CenterY - std::fabs(e.Radius), y1 = e.CenterY + std::fabs(e.Radius);
            }
            if (!std::isfinite(x0 + x1 + y0 + y1))
                return std::nullopt;
            h.minX = std::min(h.minX, x0 - tol), h.maxX = std::max(h.maxX, x1 + tol);
            h.minY = std::min(h.minY, y0 - tol), h.maxY = std::max(h.maxY, y1 + tol);
        }
        // A hole whose box holds the centre may reach round it.
        const bool overCentre = h.minX <= 0 && h.maxX >= 0 && h.minY <= 0 && h.maxY >= 0;
        if (!overCentre) {
            const double ref = std::atan2((h.minY + h.maxY) / 2, (h.minX + h.maxX) / 2);
            double lo = kHoleRowFar, hi = -kHoleRowFar;
            bool round = false;
            for (int k = first; k < first + per && !round; ++k) {
                if (KindOf(list[static_cast<std::size_t>(k)]) == EntityKind::None)
                    continue;
                const auto span = PieceAngles(list[static_cast<std::size_t>(k)], ref, tol);
                round = !span;
                if (span) {
                    lo = std::min(lo, span->first);
                    hi = std::max(hi, span->second);
                }
            }
            if (!round && lo <= hi && hi - lo < kHoleRowTurn) {
                h.from = std::fmod(ref + lo + 2 * kHoleRowTurn, kHoleRowTurn);
                h.width = hi - lo;
            }
        }
        holes.push_back(h);
    }
    return holes;
}

bool BoxesMeet(const HoleSpan& p, const HoleSpan& q) {
    return !(p.maxX < q.minX || q.maxX < p.minX || p.maxY < q.minY || q.maxY < p.minY);
}

EntityList PiecesOf(const EntityList& list, int first, int per) {
    EntityList out = NewEntityList();
    for (int k = first; k < first + per; ++k)
        AddEntity(out, list[static_cast<std::size_t>(k)]);
    return out;
}

} // namespace

bool HoleRowsMeet(const EntityList& a, int perA, const EntityList& b, int perB, double tolerance) {
    if (EntityCount(a) == 0 || EntityCount(b) == 0)
        return false;
    const double tol = tolerance > 0 ? tolerance : 0;
    const std::optional<std::vector<HoleSpan>> holesA = HoleSpans(a, perA, tol);
    std::optional<std::vector<HoleSpan>> holesB = HoleSpans(b, perB, tol);
    if (!holesA || !holesB)
        return OutlinesMeet(a, b, tolerance);

    // The other row's holes by the angle they start at; those round the centre stand apart.
    std::vector<HoleSpan> round;
    std::vector<HoleSpan>& byAngle = *holesB;
    std::erase_if(byAngle, [&](const HoleSpan& h) {
        if (h.round())
            round.push_back(h);
        return h.round();
    });
    std::sort(byAngle.begin(), byAngle.end(),
              [](const HoleSpan& p, const HoleSpan& q) { return p.from < q.from; });
    double widest = 0;
    for (const HoleSpan& h : byAngle)
        widest = std::max(widest, h.width);

    std::vector<int> near;
    for (const HoleSpan& hole : *holesA) {
        near.clear();
        const auto take = [&](const HoleSpan& other) {
            if (BoxesMeet(hole, other))
                near.push_back(other.first);
        };
        for (const HoleSpan& other : round)
            take(other);
        if (hole.round()) {
            for (const HoleSpan& other : byAngle)
                take(other);
        } else {
            // The spans that overlap this one, a turn either way included.
            for (const double turn : {-kHoleRowTurn, 0.0, kHoleRowTurn}) {
                const double from = hole.from + turn, to = from + hole.width;
                auto it = std::lower_bound(byAngle.begin(), byAngle.end(), from - widest,
                                           [](const HoleSpan& h, double v) { return h.from < v; });
                for (; it != byAngle.end() && it->from <= to; ++it)
                    if (it->from + it->width >= from)
                        take(*it);
            }
        }
        if (near.empty())
            continue;
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        EntityList others = NewEntityList();
        for (const int first : near)
            for (int k = first; k < first + perB; ++k)
                AddEntity(others, b[static_cast<std::size_t>(k)]);
        if (OutlinesMeet(PiecesOf(a, hole.first, perA), others, tolerance))
            return true;
    }
    return false;
}

} // namespace vantrel
