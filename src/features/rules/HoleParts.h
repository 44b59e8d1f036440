// The one place that knows the pieces each hole part of a saw is drawn with, and whether two parts
// meet by the outline check's own test: a slot set as its generator draws it, with the stretches
// of the teeth its slots open, a pinhole set, the bore with its keyways as drawn. Every rule that
// keeps holes apart, and every search for the limit such a rule names, measures by it.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "document/Settings.h"
#include "features/room/HoleRoom.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/ToothGeometry.h"

#include "geometry/HoleRows.h"
#include "geometry/Trig.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

// What every part's pieces and the words of its limits follow beside the saw: the settings that
// shape its outline, the places a limit is shown to and the drawing's size.
struct PartSettings {
    OutlineSettings outline;
    std::int16_t displayPlaces = 0;
    std::int32_t memorySize = 0;
    friend bool operator==(const PartSettings&, const PartSettings&) = default;
};
PartSettings PartSettingsNow();

// What the slot sets of a saw are drawn and judged from: the saw without its pinholes and notes,
// which no slot is drawn by, the settings the outlines follow and the digest of an imported
// bore's outline. What is kept of the slot sets is kept by this, never by the whole saw.
struct SlotSetsDrawnFrom {
    SawData saw;
    PartSettings settings;
    std::uint64_t imported = 0;
    // Member by member, as the whole saw compares. The kept keys a limit search passes differ in
    // the slot sets, which lie some thousand bytes into the saw record: those are looked at first.
    // A part found unequal makes the wholes unequal, and the saws are compared whole before two
    // keys are taken as one, so the verdict is the members' own.
    friend bool operator==(const SlotSetsDrawnFrom& a, const SlotSetsDrawnFrom& b) {
        return a.saw.SlotSet == b.saw.SlotSet && a.imported == b.imported && a.settings == b.settings &&
               a.saw == b.saw;
    }
};
SlotSetsDrawnFrom SlotSetsDrawnFromOf(const SawData& saw);
// The same for `set` alone on `saw`: set 0 of one, the other sets left out.
SlotSetsDrawnFrom SlotSetDrawnFromOf(const SawData& saw, const SlotSet& set);
// What the slots of `set` alone on `saw` are shaped and placed by: SlotSetDrawnFromOf without the
// bore and the keyways, which no slot is built from. The set's pieces, and what is measured of
// them alone, are kept by this: a bore or a keyway entered is judged against them as they are.
SlotSetsDrawnFrom SlotSetShapeOf(const SawData& saw, const SlotSet& set);

// The plate that each slot of `set` takes out of `saw`, as closed outlines, one slot after
// another with as many pieces each: the set alone, built and placed as the drawing builds it
// (start angle snapped, sides ended on the teeth), whether or not a rule leaves it out. A Simple
// or Outside slot is closed by the stretches of the teeth its mouth opens, as the clipped teeth
// are opened; an Inside slot is as drawn; a Quiet slot, a single cut, is its cut, curl, hole
// arc and tail as drawn, each there and back. Empty when the set would not be built. Two slots
// whose mouths open the same stretch of a tooth meet along it.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set);
// Slots `only` of the set (indices 0 .. Number - 1, in that order) as SlotSetGround builds them,
// each slot's pieces in turn, the rest of the set not placed; empty when SlotSetGround is or an
// index is not the set's. `alike` tells whether every slot of the set opens the teeth at the
// tooth as far on from its own as slot 0 does, so that its pieces are slot 0's turned to its
// place (SlotToothPositions), as the sides and the hole always are.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only, bool& alike);
// The same, and `stretchesWithin` tells how large the numbers of the stretches closing the slots
// are before they are turned: every piece of a slot after its first three (its sides and its
// hole) is a piece whose coordinates, radius and angles all lie within that of 0, turned about the
// blade's centre where it lies (an arc's angles turned and taken within a turn). Infinite where
// the slots are not closed by stretches or a stretch holds a number that is no number.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only, bool& alike,
                         double& stretchesWithin);
// The same, but where `stretchesWithin` is finite, slot only[i] is listed with its first three
// pieces alone (its sides and its hole) unless whole[i]: the slots' pieces then lie one slot after
// another with as many pieces as that asks. `whole` has a flag for each of `only`; empty else.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only,
                         const std::vector<bool>& whole, bool& alike, double& stretchesWithin);
// The same, and `rest(slot, i)` adds to `slot`, a list of slot only[i]'s first three pieces as the
// ground lists them, the stretches that close it: the pieces SlotPieces would give of it had
// whole[i] been set, bit for bit, without the set built again; `wholePer` tells how many that is,
// the same for every slot. Empty, and 0, where the slots asked for their first pieces were listed
// whole (`stretchesWithin` not finite).
EntityList SlotSetGround(const SawData& saw, const SlotSet& set, const std::vector<int>& only,
                         const std::vector<bool>& whole, bool& alike, double& stretchesWithin,
                         std::function<void(EntityList&, std::size_t)>& rest, int& wholePer);
// `set` with its count of slots held to 1 at most: its first slot alone, as every slot of a set
// turned alike is that slot turned.
inline SlotSet FirstSlotOf(const SlotSet& set) {
    SlotSet first = set;
    first.Number = std::min<std::int16_t>(set.Number, 1);
    return first;
}
// Slot 0 of `set` alone on `saw`: SlotSetGround of the set with its count of slots held to 1 at
// most, kept for the thread's last two sets asked by what their slots are shaped and placed by
// (SlotSetShapeOf). A limit search asks it at every value it tries, for the set's own rules and
// for the band the set is measured in against the parts in its way.
std::shared_ptr<const EntityList> FirstSlotGround(const SawData& saw, const SlotSet& set);
// FirstSlotGround, but where it is not kept `settled` is first asked of the slot's own pieces (its
// sides and hole, as the ground lists them first, bit for bit) before the teeth it opens are
// worked out; where it answers true the ground is neither built nor kept, and null is returned.
std::shared_ptr<const EntityList> FirstSlotGround(const SawData& saw, const SlotSet& set,
                                                  const std::function<bool(const EntityList&)>& settled);
// `set` as its slots are built on `saw`: an Outside set with the bolt circle its build puts in
// the place of the one given (LimitSlotBoltCircle on the saw as the build designs it), so that
// every value a search tries beyond those limits is one set, built once; any other set as given.
// Every piece SlotSetGround, FirstSlotGround and SlotAloneReadOf build of the set so given is
// the piece they build of `set`, bit for bit.
SlotSet SlotSetAsBuilt(const SawData& saw, const SlotSet& set);
// The pieces of slot `k` of a ground (SlotSetGround) of `per` pieces a slot.
EntityList SlotPieces(const EntityList& ground, int per, int k);

// The box that pieces lie in, lines by their ends and every other piece by its whole circle,
// taken piece by piece in the order given (a piece that is no number leaves the box as the order
// it comes in makes it). Empty, with its least above its most, before any piece.
struct PiecesExtent {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;

    void addLine(double x1, double y1, double x4, double y4) {
        minX = std::min({minX, x1, x4}), maxX = std::max({maxX, x1, x4});
        minY = std::min({minY, y1, y4}), maxY = std::max({maxY, y1, y4});
    }
    void addCircle(double centreX, double centreY, double radius) {
        const double r = std::fabs(radius);
        minX = std::min(minX, centreX - r), maxX = std::max(maxX, centreX + r);
        minY = std::min(minY, centreY - r), maxY = std::max(maxY, centreY + r);
    }
    void add(const DrawEntity& e, EntityKind kind) {
        if (kind == EntityKind::Line)
            addLine(e.X1, e.Y1, e.X4, e.Y4);
        else
            addCircle(e.CenterX, e.CenterY, e.Radius);
    }
};

// Slot 0 of a set of one slot (`set`, its Number 1) alone on `saw`, as SlotSetGround builds it,
// read for what a measure of the slot asks first: how many pieces it has, its first three pieces
// (fewer where it has fewer) as SlotPieces lists them, and the box of all its pieces
// (PiecesExtent, in the order the ground lists them). A slot closed by the stretches of the teeth
// it opens is read without its pieces listed: one opening hundreds of teeth has a thousand
// pieces, and a limit search reads it at every value it tries. None for a set not built. `whole`
// lists every piece, as SlotSetGround does, from what was built for the rest (called on the
// thread that read the slot).
struct SlotAloneRead {
    int per = 0;
    EntityList first = NewEntityList();
    PiecesExtent box;
    std::function<std::shared_ptr<const EntityList>()> whole;
};
SlotAloneRead SlotAloneReadOf(const SawData& saw, const SlotSet& set);

// The stretches of the blade's teeth that the slots of a Simple or Outside set open, tooth by
// tooth (counted round the blade from tooth 0, as the clipped teeth are), and tooth 0 as designed.
struct TeethOpened {
    ToothGeometry Tooth{};
    std::map<int, std::vector<OutlineCut>> Cuts;
};
// Those of `set` on `saw`, alone; none for a set of another style or one that is not built.
TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set);
// The same, kept to the teeth that `among` lists: all that OpeningsMeet reads of the two.
TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set, const TeethOpened& among);

// Whether two lists of cuts are the same to the bit, a zero's sign included: a tooth opened by
// one is opened by the other.
bool SameCuts(const std::vector<OutlineCut>& x, const std::vector<OutlineCut>& y);

// Whether two sets' openings meet on a tooth they both open: the drawing cannot open a tooth in
// more places than its record holds, and such a tooth would be drawn whole across both mouths.
bool OpeningsMeet(const TeethOpened& a, const TeethOpened& b);

// The slots of one set built a few at a time, as a search over the pairs of two sets asks for
// them: what every slot hangs on (the set alone, tooth 0 as designed, the teeth the mouths open
// and the stretches they remove) is found once, where SlotSetGround and TeethOpenedBy find it
// at every call. Every answer is theirs for the same saw and set, with the same settings.
class SlotSetBuilder {
public:
    SlotSetBuilder(const SawData& saw, const SlotSet& set);
    ~SlotSetBuilder();
    SlotSetBuilder(const SlotSetBuilder&) = delete;
    SlotSetBuilder& operator=(const SlotSetBuilder&) = delete;

    // SlotSetGround(saw, set, only, alike).
    EntityList ground(const std::vector<int>& only, bool& alike) const;
    // Pieces `entities` (indices into a slot's pieces, any order) of each of slots `only`, slot
    // after slot: what SlotSetGround(saw, set, only, alike) lists there, without the rest. Empty
    // where that ground is empty or an index is not one of a slot's pieces.
    EntityList pieces(const std::vector<int>& only, const std::vector<int>& entities, bool& alike) const;
    // Whether the teeth the set opens meet those `other` opens:
    // OpeningsMeet(TeethOpenedBy(saw, set, other), other), without listing the teeth of the set.
    bool openingsMeet(const TeethOpened& other) const;

private:
    struct Prepared;
    std::unique_ptr<const Prepared> prepared_;
};

// The pinholes of `set` alone, placed as the drawing places them.
EntityList PinholeSetOutline(const PinholeSet& set);

// How far apart the bands of two parts (or their reaches from the centre, measured from the
// values they are drawn by) may lie and the parts still meet: the outline check's meeting reach,
// and what the drawing's rounding moves each piece by, with room to spare. Parts whose bands lie
// farther apart are clear without being measured.
double BandReach();

// A band round the centre of the blade that a part lies in, from `inner` to `outer`. A part
// measured by its reach from the centre lies in the band from 0 to that reach; one measured by
// how near the centre it comes, in the band from there outwards without end.
struct PartBand {
    double inner = 0;
    double outer = std::numeric_limits<double>::infinity();
};

// Whether parts lying in bands `a` and `b` are apart by their bands alone: the bands lie farther
// apart than `reach` (BandReach, or that widened by what else may move a piece), so that the parts
// are clear without being measured. Every rule that measures two parts asks this first; a value
// that is not a number is never apart.
inline bool BandsApart(const PartBand& a, const PartBand& b, double reach = BandReach()) {
    return a.inner > b.outer + reach || b.inner > a.outer + reach;
}

// The point of the line `line` nearest the centre: its foot on the line, held between its ends
// (the first end where the line has no length).
inline PlanePoint NearestToCentre(const DrawEntity& line) {
    const double dx = line.X4 - line.X1, dy = line.Y4 - line.Y1;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(-(line.X1 * dx + line.Y1 * dy) / len2, 0.0, 1.0) : 0.0;
    return {line.X1 + t * dx, line.Y1 + t * dy};
}

// How near the centre and how far from it the pieces of a list come.
void BandOf(const EntityList& list, double& inner, double& outer);

// The pieces a part of the saw is drawn with (a slot set, a pinhole set, the bore with its
// keyways), built once and indexed once (HoleRow), with the band round the centre they lie in
// and, for a Simple or Outside slot set, the stretches of the teeth its slots open. `id` names
// these pieces alone: no other pieces are ever given it, so an answer kept by the ids of the
// parts asked is never the answer of other parts.
struct PartPieces {
    std::uint64_t id = 0;
    bool kept = false; // kept for the parts of the saw asked about, not tried by a search
    HoleRow row;
    double inner = 0;
    double outer = 0;
    TeethOpened opened;
    // The bore's: how near the centre its outline comes, as the outline check finds it
    // (OutlineNearest: an arc by the stretch it sweeps); infinite for any other part.
    double nearest = std::numeric_limits<double>::infinity();
    // A pinhole set's: its circles as drawn (PinholeSetOutline), the list its row was built from;
    // null for any other part.
    std::shared_ptr<const EntityList> circles;

    PartBand band() const { return {inner, outer}; }
};
using PartPiecesPtr = std::shared_ptr<const PartPieces>;

// The pieces of `list`, indexed, as a part of their own.
PartPiecesPtr PiecesOfList(const EntityList& list, TeethOpened opened = {});

// Slot set `set` of `saw` as SlotSetGround builds it, with the teeth it opens (TeethOpenedBy),
// built now: a set tried by a search. Empty pieces for a set that is not built.
PartPiecesPtr SlotSetPiecesNow(const SawData& saw, const SlotSet& set);
// The same, but where the set's mouths cut the teeth in many places (a slot that hangs on no
// gullet opens hundreds of teeth) the teeth it opens are left out of the pieces (no cuts) and
// `later` works them out when asked, to the bit SlotSetPiecesNow's, from what the pieces were built
// from; else `later` is empty. (A part met by the pieces alone is met by the set whatever the teeth
// it opens.)
PartPiecesPtr SlotSetPiecesOpenedLater(const SawData& saw, const SlotSet& set,
                                       std::function<TeethOpened()>& later);
// The same, kept for the last few sets asked: built again only when the set's own values, the
// values of the saw it is shaped by (SlotSetShapeOf: all but its other slot sets, its pinholes,
// the bore and the keyways) or the settings the outlines follow change.
PartPiecesPtr SlotSetPieces(const SawData& saw, const SlotSet& set);
// The pinholes of `set` (PinholeSetOutline), kept in the same way.
PartPiecesPtr PinholeSetPieces(const PinholeSet& set);

// The bore with its keyways as drawn (DrawnBoreOutline), kept for the last few bores asked:
// built again only when the bore's or the keyways' values, the imported bore's outline or the
// settings the outlines follow change. Empty pieces where the bore is not drawn. Every rule that
// measures a hole against the bore asks these.
PartPiecesPtr BorePieces(const SawData& saw);
// BorePieces(saw) where `room`, BoreRoom(saw), is above 0, without whether the bore is drawn asked
// again: such a room tells it is (a search of a slot's limit asks the bore at each value it tries).
// Empty pieces where the room is not above 0.
PartPiecesPtr BorePiecesWithin(const SawData& saw, double room);

// The pieces of slot set `set` on `saw`: kept (SlotSetPieces) where the saw holds the set, else
// built now (SlotSetPiecesNow), a value tried.
PartPiecesPtr SlotSetPiecesAsked(const SawData& saw, const SlotSet& set);

// Whether the slots of `set` on `saw` (SlotSetGround) meet the bore with its keyways as drawn,
// as OutlinesMeet tells it of the two outlines: the kept bore's row asked against the set's
// (SlotSetPiecesAsked).
bool SlotsMeetBoreAsDrawn(const SawData& saw, const SlotSet& set);

// Whether two parts meet: their rows, and the teeth both open, where the drawing cannot open a
// tooth in more places than its record holds (OpeningsMeet). Remembered by the ids of the two.
bool PartsMeet(const PartPieces& a, const PartPieces& b);

// A part a hole must stand clear of: a pinhole set or a slot set, the words that name it in a
// refusal, the band round the centre it lies in, and its pieces, found the first time a hole
// reaches into the band.
struct HolePart {
    QString head;
    double inner = 0;
    double outer = 0;
    std::function<PartPiecesPtr()> build;
    mutable PartPiecesPtr pieces{};
    // A slot set's part: the set, on the saw its pieces were built from.
    std::optional<SlotSet> slotSet{};

    const PartPieces& drawn() const;
    PartBand band() const { return {inner, outer}; }
};

// Pinhole set `set` as a part, named by `head`.
HolePart PinholeSetPart(const PinholeSet& set, const QString& head);

// Slot set `index` of `saw` as a part, named by `head` (with the set's number for %1): its band
// from its first slot, its pieces (SlotSetPieces) when a hole reaches into the band; nothing for
// a set that builds no slot. `saw` must outlive the part.
std::optional<HolePart> SlotSetPart(const SawData& saw, int index, const QString& head);

// Slot set `index` of `saw` as a part named by `head` (with the set's number for %1), its band
// found from its first slot alone: every slot of a set is the first turned about the centre, so
// no slot comes nearer the centre or farther from it. Its pieces (SlotSetPieces) are built, and
// `drawn` asked, only when a hole reaches into the band; a set that `drawn` says is not drawn
// meets nothing. Nothing for a set whose first slot is not built. `saw` must outlive the part.
std::optional<HolePart> SlotSetPartByBand(const SawData& saw, int index, const QString& head,
                                          std::function<bool()> drawn);

// Whether the pinholes of `set` meet `part`.
bool PinholesMeet(const PinholeSet& set, const HolePart& part);

// The first of `parts` that the slots `asked` (SlotSetPieces or SlotSetPiecesNow) meet, or -1.
int FirstPartMet(const PartPieces& asked, const std::vector<HolePart>& parts);

} // namespace vantrel
