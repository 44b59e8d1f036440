// The one place that knows the pieces each hole part of a saw is drawn with, and whether two parts
// meet by the outline check's own test: a slot set as its generator draws it, with the stretches
// of the teeth its slots open, a pinhole set, the bore with its keyways as drawn. Every rule that
// keeps holes apart, and every search for the limit such a rule names, measures by it.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/HoleRoom.h"
#include "features/SlotToothCuts.h"
#include "geometry/ToothGeometry.h"

#include "geometry/HoleRows.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vantrel {

// The plate that each slot of `set` takes out of `saw`, as closed outlines, one slot after
// another with as many pieces each: the set alone, built and placed as the drawing builds it
// (start angle snapped, sides ended on the teeth), whether or not a rule leaves it out. A Simple
// or Outside slot is closed by the stretches of the teeth its mouth opens, as the clipped teeth
// are opened; an Inside slot is as drawn; a Quiet slot, a single cut, is its cut, curl, hole
// arc and tail as drawn, each there and back. Empty when the set would not be built. Two slots
// whose mouths open the same stretch of a tooth meet along it.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set);

// The stretches of the blade's teeth that the slots of a Simple or Outside set open, tooth by
// tooth (counted round the blade from tooth 0, as the clipped teeth are), and tooth 0 as designed.
struct TeethOpened {
    ToothGeometry Tooth{};
    std::map<int, std::vector<OutlineCut>> Cuts;
};
// Those of `set` on `saw`, alone; none for a set of another style or one that is not built.
TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set);

// Whether two sets' openings meet on a tooth they both open: the drawing cannot open a tooth in
// more places than its record holds, and such a tooth would be drawn whole across both mouths.
bool OpeningsMeet(const TeethOpened& a, const TeethOpened& b);

// The pinholes of `set` alone, placed as the drawing places them.
EntityList PinholeSetOutline(const PinholeSet& set);

// How near the centre and how far from it the pieces of a list come.
void BandOf(const EntityList& list, double& inner, double& outer);

// A part a hole must stand clear of: a pinhole set or a slot set, the words that name it in a
// refusal, the band round the centre it lies in, and its pieces, built the first time a hole
// reaches into the band.
struct HolePart {
    QString head;
    double inner = 0;
    double outer = 0;
    std::function<EntityList()> build;
    mutable std::optional<EntityList> outline;
    // The pieces each of its holes is drawn with, one hole after another (HoleRow); 0 when it is
    // measured whole. Its holes made ready for measuring the first time they are.
    int perHole = 0;
    mutable std::optional<HoleRow> row{};
    // For a slot set, the stretches of the teeth its slots open (another set's slots must open
    // the teeth they share so that the drawing can open them), found the first time they are
    // asked for.
    std::function<TeethOpened()> open{};
    mutable std::optional<TeethOpened> opened{};

    const HoleRow& holes() const;
    const EntityList& drawn() const;
    const TeethOpened* openings() const;
};

// Pinhole set `set` as a part, named by `head`.
HolePart PinholeSetPart(const PinholeSet& set, const QString& head);

// Slot set `index` of `saw` as a part, named by `head` (with the set's number for %1): its band
// from its first slot, its ground (SlotSetGround) built when a hole reaches into the band, the
// teeth its slots open; nothing for a set that builds no slot. `saw` must outlive the part.
std::optional<HolePart> SlotSetPart(const SawData& saw, int index, const QString& head);

// Whether the pinholes of `set` meet `part`.
bool PinholesMeet(const PinholeSet& set, const HolePart& part);

// The first of `parts` that the slots of `set`, built as `ground` (SlotSetGround), meet, hole by
// hole and by the teeth both open, or -1.
int FirstPartMet(const SawData& saw, const SlotSet& set, EntityList ground,
                 const std::vector<HolePart>& parts);

} // namespace vantrel
