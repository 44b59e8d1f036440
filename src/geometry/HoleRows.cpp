// Rows of holes measured hole by hole: each hole's box and the angles it spans about the centre
// pick the few holes of the other row it may meet.
#include "geometry/HoleRows.h"

#include "geometry/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace vantrel {

namespace {

constexpr double kHoleRowTurn = 2 * std::numbers::pi;
constexpr double kHoleRowFar = std::numeric_limits<double>::infinity();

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

EntityList PiecesOf(const EntityList& list, int first, int per) {
    EntityList out = NewEntityList();
    for (int k = first; k < first + per; ++k)
        AddEntity(out, list[static_cast<std::size_t>(k)]);
    return out;
}

} // namespace

HoleRow::HoleRow(EntityList list, int per, double tolerance)
    : list_(std::move(list)), per_(per), tolerance_(tolerance > 0 ? tolerance : 0) {
    const int count = EntityCount(list_);
    if (per_ < 1 || count % per_ != 0)
        return;
    // The boxes reach as far as OutlinesMeet measures.
    const double tol = MeetingReach(tolerance_);
    std::vector<Span> round;
    for (int first = 0; first < count; first += per_) {
        Span h;
        h.first = first;
        h.width = kHoleRowTurn;
        h.minX = h.minY = kHoleRowFar;
        h.maxX = h.maxY = -kHoleRowFar;
        for (int k = first; k < first + per_; ++k) {
            const DrawEntity& e = list_[static_cast<std::size_t>(k)];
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
            // A piece that is no finite number: the row is measured whole.
            if (!std::isfinite(x0 + x1 + y0 + y1))
                return;
            h.minX = std::min(h.minX, x0 - tol), h.maxX = std::max(h.maxX, x1 + tol);
            h.minY = std::min(h.minY, y0 - tol), h.maxY = std::max(h.maxY, y1 + tol);
        }
        // A hole whose box holds the centre may reach round it.
        const bool overCentre = h.minX <= 0 && h.maxX >= 0 && h.minY <= 0 && h.maxY >= 0;
        if (!overCentre) {
            const double ref = std::atan2((h.minY + h.maxY) / 2, (h.minX + h.maxX) / 2);
            double lo = kHoleRowFar, hi = -kHoleRowFar;
            bool roundIt = false;
            for (int k = first; k < first + per_ && !roundIt; ++k) {
                if (KindOf(list_[static_cast<std::size_t>(k)]) == EntityKind::None)
                    continue;
                const auto span = PieceAngles(list_[static_cast<std::size_t>(k)], ref, tol);
                roundIt = !span;
                if (span) {
                    lo = std::min(lo, span->first);
                    hi = std::max(hi, span->second);
                }
            }
            if (!roundIt && lo <= hi && hi - lo < kHoleRowTurn) {
                h.from = std::fmod(ref + lo + 2 * kHoleRowTurn, kHoleRowTurn);
                h.width = hi - lo;
            }
        }
        if (h.width >= kHoleRowTurn)
            round.push_back(h);
        else
            byAngle_.push_back(h);
    }
    std::sort(byAngle_.begin(), byAngle_.end(), [](const Span& p, const Span& q) { return p.from < q.from; });
    for (const Span& h : byAngle_)
        widest_ = std::max(widest_, h.width);
    round_ = std::move(round);
}

bool HoleRow::meets(const HoleRow& other) const {
    if (EntityCount(list_) == 0 || EntityCount(other.list_) == 0)
        return false;
    if (!round_ || !other.round_)
        return OutlinesMeet(list_, other.list_, std::max(tolerance_, other.tolerance_));
    // The row of fewer holes asks the other.
    const auto holes = [](const HoleRow& r) { return r.round_->size() + r.byAngle_.size(); };
    return holes(*this) <= holes(other) ? meetsHoles(other) : other.meetsHoles(*this);
}

bool HoleRow::meetsHoles(const HoleRow& other) const {
    const double tolerance = std::max(tolerance_, other.tolerance_);
    std::vector<int> near;
    const auto measure = [&](const Span& hole) {
        near.clear();
        const auto take = [&](const Span& o) {
            if (!(hole.maxX < o.minX || o.maxX < hole.minX || hole.maxY < o.minY || o.maxY < hole.minY))
                near.push_back(o.first);
        };
        for (const Span& o : *other.round_)
            take(o);
        if (hole.width >= kHoleRowTurn) {
            for (const Span& o : other.byAngle_)
                take(o);
        } else {
            // The spans that overlap this one, a turn either way included.
            for (const double turn : {-kHoleRowTurn, 0.0, kHoleRowTurn}) {
                const double from = hole.from + turn, to = from + hole.width;
                auto it = std::lower_bound(other.byAngle_.begin(), other.byAngle_.end(), from - other.widest_,
                                           [](const Span& h, double v) { return h.from < v; });
                for (; it != other.byAngle_.end() && it->from <= to; ++it)
                    if (it->from + it->width >= from)
                        take(*it);
            }
        }
        if (near.empty())
            return false;
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        EntityList others = NewEntityList();
        for (const int first : near)
            for (int k = first; k < first + other.per_; ++k)
                AddEntity(others, other.list_[static_cast<std::size_t>(k)]);
        return OutlinesMeet(PiecesOf(list_, hole.first, per_), others, tolerance);
    };
    return std::any_of(round_->begin(), round_->end(), measure) ||
           std::any_of(byAngle_.begin(), byAngle_.end(), measure);
}

bool HoleRowsMeet(const EntityList& a, int perA, const EntityList& b, int perB, double tolerance) {
    return HoleRow(a, perA, tolerance).meets(HoleRow(b, perB, tolerance));
}

} // namespace vantrel
