// Rows of holes round a blade (the slots of a set, the pinholes of a set) measured against each
// other hole by hole, so that rows of thousands of holes are measured in passing.
#pragma once

#include "document/EntityList.h"

#include <optional>
#include <vector>

namespace vantrel {

// A row of holes ready to be measured: the list holds its holes one after another, `per` pieces
// each, every hole closed on its own. Each hole's box and the angles it spans about the blade's
// centre are worked out once, so that a row measured again and again (the holes a value is
// searched against) is not worked out again.
class HoleRow {
public:
    HoleRow(EntityList list, int per, double tolerance);

    // Whether the holes of the two rows meet, as OutlinesMeet tells it: a piece of one crosses or
    // comes within the tolerance of a piece of the other, or a hole of one lies inside a hole of
    // the other. A hole is measured only against the holes of the other row that stand at the
    // same angles about the centre and whose boxes touch its own. A count of pieces that does not
    // divide its row measures the two rows whole.
    bool meets(const HoleRow& other) const;

private:
    // One hole: its first piece, its box widened by the tolerance, and the angles it spans.
    struct Span {
        int first = 0;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        double from = 0;  // radians, in [0, 2 pi)
        double width = 0; // a whole turn for a hole round or over the centre
    };
    // This row's holes, each measured against the holes of `other` it may meet.
    bool meetsHoles(const HoleRow& other) const;

    EntityList list_;
    int per_ = 0;
    double tolerance_ = 0;
    // The holes (none when `per` does not divide the row): those round the centre, and the others
    // by the angle they start at, with the widest span among them.
    std::optional<std::vector<Span>> round_;
    std::vector<Span> byAngle_;
    double widest_ = 0;
};

// HoleRow(a, perA, tolerance).meets(HoleRow(b, perB, tolerance)).
bool HoleRowsMeet(const EntityList& a, int perA, const EntityList& b, int perB, double tolerance);

} // namespace vantrel
