// Counting the separate runs of an outline: the pieces joined where their ends meet.
#include "geometry/OutlineRuns.h"

#include "document/Numbers.h"
#include "geometry/Trig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace vantrel {

namespace {

struct End {
    double x, y;
    int piece;
};

// Pieces joined as their ends meet (a union of sets, each piece pointing towards its run's first).
class Runs {
public:
    int add() {
        parent_.push_back(static_cast<int>(parent_.size()));
        return parent_.back();
    }
    void join(int a, int b) { parent_[static_cast<std::size_t>(find(a))] = find(b); }
    int count() {
        int n = 0;
        for (int i = 0; i < static_cast<int>(parent_.size()); ++i)
            n += find(i) == i ? 1 : 0;
        return n;
    }

private:
    int find(int i) {
        while (parent_[static_cast<std::size_t>(i)] != i) {
            const int up = parent_[static_cast<std::size_t>(i)];
            parent_[static_cast<std::size_t>(i)] = parent_[static_cast<std::size_t>(up)];
            i = up;
        }
        return i;
    }
    std::vector<int> parent_;
};

} // namespace

int OutlineRunCount(const EntityList& list, std::span<const EntityRange> ranges, double tolerance) {
    Runs runs;
    std::vector<End> ends;
    const int n = EntityCount(list);
    for (const EntityRange& r : ranges) {
        const int last = std::min(n, r.First + std::max(r.Count, 0));
        for (int i = std::max(r.First, 0); i < last; ++i) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            switch (KindOf(e)) {
            case EntityKind::Line:
                if (!AllFinite({e.X1, e.Y1, e.X4, e.Y4}))
                    break;
                ends.push_back({e.X1, e.Y1, runs.add()});
                ends.push_back({e.X4, e.Y4, ends.back().piece});
                break;
            case EntityKind::Arc: {
                if (!AllFinite({e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle}))
                    break;
                double sweep = std::fmod(e.EndAngle - e.StartAngle, 360.0);
                if (sweep < 0)
                    sweep += 360;
                const int piece = runs.add();
                if (sweep >= kClosedSweepDegrees)
                    break;
                for (const double a : {e.StartAngle, e.EndAngle})
                    ends.push_back({e.CenterX + e.Radius * std::cos(a * kExactRadian),
                                    e.CenterY + e.Radius * std::sin(a * kExactRadian), piece});
                break;
            }
            case EntityKind::Circle:
                if (AllFinite({e.CenterX, e.CenterY, e.Radius}))
                    runs.add();
                break;
            default:
                break;
            }
        }
    }
    // Sorted by x, the ends within the tolerance of one end lie in a short stretch after it.
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size() && ends[j].x - ends[i].x <= tolerance; ++j)
            if (std::hypot(ends[j].x - ends[i].x, ends[j].y - ends[i].y) <= tolerance)
                runs.join(ends[i].piece, ends[j].piece);
    return runs.count();
}

} // namespace vantrel
