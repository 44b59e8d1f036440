// Checks shared by the outline tests: end points of entities and closed outlines.
#pragma once

#include "document/EntityList.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

struct EndPoint {
    double x, y;
    int entity;
};

inline void EndPointsOf(const DrawEntity& e, int index, std::vector<EndPoint>& out) {
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    switch (KindOf(e)) {
    case EntityKind::Line:
        out.push_back({e.X1, e.Y1, index});
        out.push_back({e.X4, e.Y4, index});
        break;
    case EntityKind::Arc:
        out.push_back({e.CenterX + e.Radius * std::cos(e.StartAngle * kRad),
                       e.CenterY + e.Radius * std::sin(e.StartAngle * kRad), index});
        out.push_back({e.CenterX + e.Radius * std::cos(e.EndAngle * kRad),
                       e.CenterY + e.Radius * std::sin(e.EndAngle * kRad), index});
        break;
    default:
        break;
    }
}

// The ends of every line and arc of the list, each with its entity's index plus `firstIndex`.
inline std::vector<EndPoint> EndPointsOf(const EntityList& list, int firstIndex = 0) {
    std::vector<EndPoint> ends;
    const int n = EntityCount(list);
    for (int i = 0; i < n; ++i)
        EndPointsOf(list[static_cast<std::size_t>(i)], firstIndex + i, ends);
    return ends;
}

// Every end meets exactly one end of another entity within `tol`: the outline has no loose end,
// and no end where three or more meet, as at a duplicated entity or one of no length. Returns
// an empty text, or a description of one end that fails (the leftmost).
inline std::string LooseEnd(std::vector<EndPoint> ends, double tol) {
    // Sorted by x, the ends within `tol` of one end lie in a short run about it.
    std::sort(ends.begin(), ends.end(), [](const EndPoint& a, const EndPoint& b) { return a.x < b.x; });
    const std::size_t n = ends.size();
    for (std::size_t i = 0; i < n; ++i) {
        const EndPoint& p = ends[i];
        std::vector<int> met;
        auto look = [&](const EndPoint& q) {
            if (q.entity != p.entity && std::hypot(p.x - q.x, p.y - q.y) <= tol)
                met.push_back(q.entity);
        };
        for (std::size_t j = i; j-- > 0 && p.x - ends[j].x <= tol;)
            look(ends[j]);
        for (std::size_t j = i + 1; j < n && ends[j].x - p.x <= tol; ++j)
            look(ends[j]);
        if (met.size() == 1)
            continue;
        std::ostringstream s;
        s << "entity " << p.entity << " end (" << p.x << ", " << p.y << ") ";
        if (met.empty()) {
            double nearest = 1e300;
            for (const EndPoint& q : ends)
                if (q.entity != p.entity)
                    nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
            s << "is " << nearest << " from the nearest other end";
        } else {
            s << "meets " << met.size() << " other ends, of entities";
            for (int e : met)
                s << ' ' << e;
        }
        s << " (tolerance " << tol << ")";
        return s.str();
    }
    return {};
}

inline std::string LooseEnd(const EntityList& list, double tol) {
    return LooseEnd(EndPointsOf(list), tol);
}

inline int CountKind(const EntityList& list, EntityKind kind) {
    int k = 0;
    for (int i = 0; i < EntityCount(list); ++i)
        if (KindOf(list[static_cast<std::size_t>(i)]) == kind)
            ++k;
    return k;
}

inline bool IsBlank(const DrawEntity& e) { return e == DrawEntity{}; }

} // namespace vantrel::testing
