// Elements joined into sets.
#include "geometry/UnionFind.h"

#include <numeric>

namespace vantrel {

UnionFind::UnionFind(std::size_t size) : parent_(size) {
    // Each element starts as its own parent, so every element is a root of a one-member set; size
    // 3 gives 0, 1, 2.
    std::iota(parent_.begin(), parent_.end(), 0);
}

void UnionFind::reset(std::size_t size) {
    parent_.resize(size);
    std::iota(parent_.begin(), parent_.end(), 0);
}

int UnionFind::add() {
    // The old size is the new index and also its own parent, making it a root.
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
}

int UnionFind::sets() {
    int n = 0;
    // Counts roots; find also shortens paths on the way, which is why this method is not const.
    for (int i = 0; i < static_cast<int>(parent_.size()); ++i)
        n += find(i) == i ? 1 : 0;
    return n;
}

} // namespace vantrel
