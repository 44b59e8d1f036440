// Elements joined into sets, each set named by one of its members: the runs the pieces of an
// outline make where their ends meet.
#pragma once

#include <cstddef>
#include <vector>

namespace vantrel {

// A union of sets over the elements 0 .. size() - 1, each starting in a set of its own. find
// names an element's set by one member of it, the same member for every element of the set until
// the set is joined to another; join(a, b) puts a's set into b's.
class UnionFind {
public:
    explicit UnionFind(std::size_t size = 0);

    // Back to `size` elements, each in a set of its own, as UnionFind(size) makes them (the list
    // is kept: a check that makes its sets afresh every time does not lay it out again).
    void reset(std::size_t size);

    // A new element, in a set of its own; its index.
    int add();
    std::size_t size() const { return parent_.size(); }

    int find(int element) {
        // Each element passed on the way is pointed at its grandparent, halving the path.
        while (at(element) != element) {
            at(element) = at(at(element));
            element = at(element);
        }
        return element;
    }
    void join(int a, int b) { at(find(a)) = find(b); }

    // The number of sets.
    int sets();

private:
    int& at(int element) { return parent_[static_cast<std::size_t>(element)]; }
    std::vector<int> parent_;
};

} // namespace vantrel
