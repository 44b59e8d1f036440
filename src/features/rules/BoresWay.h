// What stands in the way of a bore entered on a saw: the pinholes and the slots it draws, seen
// once, each with its innermost edge. The bore's rules against the pinholes and against the slots
// both ask it.
#pragma once

#include "document/SawData.h"
#include "features/rules/HoleParts.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vantrel {

// The saw with `bore` in place of its own, drawn.
SawData WithBore(const SawData& saw, const BoreData& bore);

// How near the centre the first slot of set `index` of `saw` comes: every slot of a set is the
// first turned about the centre, so no slot comes nearer.
double FirstSlotInner(const SawData& saw, int index);

// What stands in the way of a bore entered on a saw, seen once: the pinhole sets and the slot sets
// the saw draws, each kind with how near the centre it comes (its innermost edge; infinite where
// the saw draws none of it). A bore whose reach lies apart from an edge by their bands
// (BandsApart) stands clear of that kind without being measured against it.
struct BoresWay {
    // Which kinds are seen: which slot sets the saw draws is worth asking only where the slots
    // are in question (DrawnSlotSets judges the teeth and the sets against each other).
    enum Seen { Pinholes = 1, SlotSets = 2, Both = Pinholes | SlotSets };

    // The pinhole sets the saw draws, their pieces (PinholeSetPieces).
    std::vector<PartPiecesPtr> pinholes;
    double pinholesInner = std::numeric_limits<double>::infinity();
    // The slot sets the saw draws (DrawnSlotSets), by index.
    std::vector<int> slotSets;
    double slotsInner = std::numeric_limits<double>::infinity();

    explicit BoresWay(const SawData& saw, Seen seen = Both);

    // How near the centre anything in the bore's way comes.
    double inner() const { return std::min(pinholesInner, slotsInner); }

    // Whether the bore of `work` (a saw with the bore in place, WithBore), drawn with its
    // keyways, stands clear of the pinholes.
    bool pinholesClearOf(const SawData& work) const;
    // Whether every slot set stays taken by its own rule (SlotSetFits) on `work`, whose bore
    // reaches less far than the slots come or is measured against them as drawn.
    bool slotsClearOf(const SawData& work) const;
};

} // namespace vantrel
