// Rows of holes round a blade (the slots of a set, the pinholes of a set, the bore with its
// keyways) made ready once to be measured against each other again and again, so that rows of
// thousands of holes are measured in passing.
#pragma once

#include "document/EntityList.h"

#include <memory>

namespace vantrel {

// A row of holes ready to be measured: its pieces and the closed runs they make, as the outline
// check takes them, each indexed by the angles it spans about the blade's centre (a piece or run
// round or over the centre spans the whole turn). Worked out once; copies share it.
class HoleRow {
public:
    HoleRow() = default;
    HoleRow(const EntityList& list, double tolerance);

    // Whether the two rows meet, as OutlinesMeet tells it of the two lists: a piece of one
    // crosses or comes within the tolerance of a piece of the other, or a run of one lies inside
    // a run of the other. Only pieces and runs that stand at the same angles about the centre,
    // their boxes touching, are measured against each other.
    bool meets(const HoleRow& other) const;

    // Whether a piece of one row crosses or comes within the tolerance of a piece of the other,
    // found both where this row asks the other's pieces and where the other asks this one's (meets
    // asks from the row of fewer pieces). True tells that meets is true of any two rows built with
    // the same tolerance from lists that begin with these rows' lists: each piece is asked only of
    // the pieces at its angles, and pieces listed after only widen the angles looked through. (A
    // run lying inside another tells nothing of such rows, its runs being others: not asked here.)
    bool crossesAskedEitherWay(const HoleRow& other) const;

    bool empty() const;

    struct Index;

private:
    std::shared_ptr<const Index> index_;
};

// HoleRow(a, tolerance).meets(HoleRow(b, tolerance)).
bool HoleRowsMeet(const EntityList& a, const EntityList& b, double tolerance);

} // namespace vantrel
