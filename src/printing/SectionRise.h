// The rise of a variable-pitch section's outline measured along its length, for its layout on
// pages: how low and high it runs in narrow strips, and where a join would cross it cleanly.
#pragma once

#include "document/EntityList.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace vantrel {

// A range of heights of the outline in drawing inches; empty while lo > hi.
struct Heights {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool empty() const { return lo > hi; }
    double span() const { return empty() ? 0 : hi - lo; }
    Heights& operator|=(const Heights& o) {
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
        return *this;
    }
    friend Heights operator|(Heights a, const Heights& b) { return a |= b; }
};

// A section's outline measured along its length: its extents from its own points, and in strips
// of equal width from its right end leftwards, the runs of height the outline takes in each (the
// gaps between them are open), and at which strip edges a join would cross it cleanly. A join is
// clean where, within `joinClear` either side, the outline neither turns back across the join's
// line (a tooth's tip, an arc that only grazes the line) nor runs steeper than 60 degrees to the
// horizontal (a tooth's face), so that trimmed a little either side the join still shows the
// same crossings on both its pages.
class SectionRise {
public:
    double left = 0, right = 0; // the leftmost and rightmost x of the lines and arcs
    double low = 0, high = 0;   // their lowest and highest y
    double strip = 0;           // the strips' width
    double joinClear = 0;
    std::vector<Heights> heights; // strip i lies between edge(i + 1) and edge(i)
    // The runs of strip i, lowest first: runs[first[i]] to runs[first[i + 1] - 1].
    std::vector<Heights> runs;
    std::vector<int> first;
    // The x ranges where the outline runs steeply or turns back across (a point where it turns).
    std::vector<std::pair<double, double>> turns;
    // The same ranges widened by joinClear either side, in order, none overlapping; and whether a
    // join at edge i (0 to count()) is clean.
    std::vector<std::pair<double, double>> unclean;
    std::vector<char> clean;

    bool empty() const { return heights.empty(); }
    int count() const { return static_cast<int>(heights.size()); }
    // Edge 0 is the section's right end, edge count() its left end.
    double edge(int i) const { return i >= count() ? left : right - i * strip; }
    // Whether a join at x crosses the outline cleanly.
    bool cleanAt(double x) const;
    // The heights of the strips from edge `from` leftwards to edge `to`.
    Heights over(int from, int to) const;
    // The heights of the outline between x = a and x = b, strip by strip (the strips that reach
    // into the range, so never less than the outline there); and the same as separate runs,
    // lowest first.
    Heights between(double a, double b) const;
    std::vector<Heights> runsBetween(double a, double b) const;
    void runsBetween(double a, double b, std::vector<Heights>& runs) const;

private:
    friend SectionRise MeasureRise(const EntityList&, double, double);
    // Widens the turns by the clearance into `unclean` and marks the clean edges.
    void clearJoins(double clear);
    std::pair<int, int> strips(double a, double b) const;
};

// The rise of the lines and arcs of `printed` (drawing inches), in strips `strip` wide (wider
// where a very long list would take too many).
SectionRise MeasureRise(const EntityList& printed, double strip, double joinClear);

// Whether an entity is one a section prints: a line or an arc, every value finite.
bool SectionStroke(const DrawEntity& e);

// The leftmost and rightmost x of a line or an arc in drawing inches (an arc's ends at its
// angles, and its leftmost and rightmost points where it passes 180 and 0 degrees).
std::pair<double, double> StrokeSpan(const DrawEntity& e);

// The leftmost and rightmost x of the lines and arcs of a list, and their heights, from their
// own points.
struct SectionExtents {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    Heights heights;
};
SectionExtents ExtentsOf(const EntityList& list);

} // namespace vantrel
