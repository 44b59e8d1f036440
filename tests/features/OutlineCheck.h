// Checks shared by the feature-outline tests: end points of entities and closed outlines.
#pragma once

#include "document/EntityList.h"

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

// Every end of every line and arc meets an end of another entity within `tol`: the outline has
// no loose end. Returns an empty text, or a description of the first loose end.
inline std::string LooseEnd(const EntityList& list, double tol) {
    std::vector<EndPoint> ends;
    const int n = EntityCount(list);
    for (int i = 0; i < n; ++i)
        EndPointsOf(list[static_cast<std::size_t>(i)], i, ends);
    for (const EndPoint& p : ends) {
        double best = 1e300;
        for (const EndPoint& q : ends)
            if (q.entity != p.entity)
                best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
        if (best > tol) {
            std::ostringstream s;
            s << "entity " << p.entity << " end (" << p.x << ", " << p.y
              << ") is " << best << " from the nearest other end (tolerance " << tol << ")";
            return s.str();
        }
    }
    return {};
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
