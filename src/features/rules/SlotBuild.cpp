// Building the slot sets a saw is told to draw and joining their entities into one list.
#include "features/rules/SlotBuild.h"

#include "document/Settings.h"
#include "features/base/FeatureMath.h"
#include "features/base/FeatureSets.h"
#include "features/base/RecentAnswers.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotLimits.h"
#include "features/slots/SlotOutside.h"
#include "features/slots/SlotPlacement.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

namespace vantrel {

namespace {

bool ValidIndex(std::int16_t index) {
    return index >= 0 && index < kSlotSetCount;
}

// The number of sets to build: the sets in use.
int SetCount(const SawData& saw) {
    return SlotSetsInUse(saw);
}

bool FiniteLine(const ToothLine& l) {
    return std::isfinite(l.X1) && std::isfinite(l.Y1) && std::isfinite(l.X2) && std::isfinite(l.Y2);
}

bool FiniteArc(const ToothArc& a) {
    return std::isfinite(a.CenterX) && std::isfinite(a.CenterY) && std::isfinite(a.Radius) &&
           std::isfinite(a.StartAngle) && std::isfinite(a.EndAngle);
}

bool FiniteSlot(const SlotGeometry& g) {
    return FiniteLine(g.Side1) && FiniteLine(g.Side2) && FiniteArc(g.OuterArc) && FiniteArc(g.HoleArc) &&
           FiniteArc(g.CurlArc) && FiniteArc(g.TailArc);
}

double Side1Length(const SlotGeometry& g) {
    return PointDistance(PlanePoint{g.Side1.X1, g.Side1.Y1}, PlanePoint{g.Side1.X2, g.Side1.Y2});
}

// Quiet and Simple slots hang from the single gullet arc; Double Radius, Triple Radius and Flat
// Bottom teeth have none (a Flat Bottom set would otherwise be placed about the saw centre, from
// an arc the tooth never designed).
bool GulletStyle(const SawData& saw) {
    return saw.ToothStyle != DoubleRadius && saw.ToothStyle != TripleRadius && saw.ToothStyle != FlatBottom;
}

bool Takes(SlotSetsBuilt which, std::int16_t style) {
    return which == SlotSetsBuilt::All || style == InsideSlot;
}

// Whether `set` holds a style and every value its slots are built from. Not judged by the set
// rules.
bool SetHasItsValues(const SawData& saw, const SlotSet& set) {
    if (set.Number < 0 || set.Style < NoSlotStyle || set.Style > InsideSlot || !SlotSetFinite(set))
        return false;
    const bool hole = set.HoleDiameter > 0;
    switch (set.Style) {
    case NoSlotStyle:
    case QuietSlot:
    case SimpleSlot:
        return GulletStyle(saw) && set.TotalLength > 0 && hole;
    case OutsideSlot:
        return set.BoltCircle > 0 && hole;
    case InsideSlot:
        return set.FaceLength > 0 && hole;
    default:
        return false;
    }
}

// The bytes of a value, so that values are told apart as the arithmetic sees them (a zero's sign
// included), never by what == makes of them.
template <typename T> std::array<unsigned char, sizeof(T)> BytesOf(const T& value) {
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// Slot 0 of a Simple set with its sides ended on the teeth, the codes of the pieces they met and
// the stretches its mouth removes (TrimSlotToOutline).
struct TrimmedSimpleSlot {
    SlotGeometry slot;
    SideCuts sides{};
    std::vector<ToothCut> cuts;
};

// What the trimmed slot 0 of a Simple set is built from: the set's hole, length, width and hook,
// the tooth it hangs from and opens, the count of teeth and the decimals it is rounded to.
struct SimpleSlotAsked {
    std::array<std::array<unsigned char, sizeof(double)>, 4> set;
    std::array<unsigned char, sizeof(ToothGeometry)> tooth;
    int numTeeth = 0;
    int places = 0;
    friend bool operator==(const SimpleSlotAsked&, const SimpleSlotAsked&) = default;
};

// The first slot of a Simple set, built and trimmed once for the thread's last few asked: a limit
// search builds it again for the slots it places and for the mouths they open, several times for
// each value it tries.
std::shared_ptr<const TrimmedSimpleSlot> SimpleSlotZero(const SlotSet& set, const ToothGeometry& tooth,
                                                        int numTeeth) {
    thread_local RecentAnswers<SimpleSlotAsked, std::shared_ptr<const TrimmedSimpleSlot>, 4> kept;
    SimpleSlotAsked asked{{BytesOf(set.HoleDiameter), BytesOf(set.TotalLength), BytesOf(set.Width),
                           BytesOf(set.HookAngle)},
                          BytesOf(tooth),
                          numTeeth,
                          GeometryDecimalPlaces()};
    return kept.get(std::move(asked), [&] {
        auto built = std::make_shared<TrimmedSimpleSlot>();
        CalculateSimpleSlot(set, built->slot, tooth.Gullet.Radius,
                            PlanePoint{tooth.Gullet.CenterX, tooth.Gullet.CenterY});
        built->cuts = TrimSlotToOutline(tooth, numTeeth, built->slot, built->sides);
        return std::shared_ptr<const TrimmedSimpleSlot>(std::move(built));
    });
}

// Which of the two builds of an Outside set's first slot: as BuildSlotList places it (turned
// back onto its place), or as ClipTooth trims the teeth with it (in the frame of tooth 0).
enum class OutsideBuild { Placed, Clipping };

// Whether two saw records are equal to the bit wherever the build of an Outside set's slot 0 reads
// them besides the set itself: the flags but for those of the holes, bore and keyways, the tooth
// section and the general section, the parts a tooth design reads (it reads no hole, bore or
// keyway, nor their flags, as its own kept designs hold). The slot is worked out from the set, the
// diameter, gullet depth, count and style of the teeth and the designed tooth (CalculateOutsideSlot
// with HighestSlotBoltCircle, TrimOutsideSlot, TrimToothAtOutsideSlot): the other holes of the
// saw, and whether they are drawn, never enter it.
bool SameWhereTheBuildReads(const SawData& a, const SawData& b) {
    return SameToothParts(a, b);
}

// Into `saw`, what a build of slot 0 of its Outside set `index` leaves in `built`, the record that
// build was made in, where that build read what `saw` holds (SameWhereTheBuildReads, the set's
// record alike): the parts it reads, which the tooth's design writes, and the set, whose bolt
// circle, face length and start angle it corrects. The build writes nothing else, so `saw` is then
// as the build made in it would leave it: its holes, bore and keyways and their flags as they are.
void TakeWhatTheBuildWrote(SawData& saw, const SawData& built, std::size_t index) {
    CopyToothParts(saw, built);
    saw.SlotSet[index] = built.SlotSet[index];
}

// Everything slot 0 of Outside set `index` is built from: the saw record where the build reads it
// (SameWhereTheBuildReads) and the set but for its count of slots, which neither the slot's build
// nor the tooth's design reads, the tooth record given, the slot record it is built into, the
// build, whether tip loops are designed and the settings the tooth is rounded and looped by. So
// the bore rule's build of a set and the teeth rule's, made on the saw with its bore and
// keyways taken off, are one build.
struct OutsideSlotAsked {
    SawData saw;
    ToothGeometry tooth;
    SlotGeometry slot;
    int index = 0;
    OutsideBuild build = OutsideBuild::Placed;
    bool loops = false;
    OutlineSettings settings;

    // Bit for bit, so that a slot given back is the one the build would make again; the records
    // are read where they stand (`saw` with the set's count already taken out), not copied.
    // The set's own record, bytes the saw's comparison reads too, is compared first: the values a
    // search tries differ there, most builds it asks are of a set no kept build was made of, and the
    // tooth record would be read whole before the saw.
    bool asks(const SawData& s, const ToothGeometry& t, const SlotGeometry& g, int i, OutsideBuild b, bool l,
              const OutlineSettings& o) const {
        const std::size_t at = static_cast<std::size_t>(i);
        return index == i && build == b && loops == l && at < s.SlotSet.size() &&
               std::memcmp(&saw.SlotSet[at], &s.SlotSet[at], sizeof s.SlotSet[at]) == 0 && settings == o &&
               std::memcmp(&settings.LoopSize, &o.LoopSize, sizeof o.LoopSize) == 0 &&
               std::memcmp(&slot, &g, sizeof g) == 0 && std::memcmp(&tooth, &t, sizeof t) == 0 &&
               SameWhereTheBuildReads(saw, s);
    }
};

// What the build left: the saw record (the set's bolt circle, face length and start angle
// corrected, the tooth designed into it), the tooth record, slot 0 and the cuts of its mouth. A
// placed build also keeps its slot as trimmed in the frame of tooth 0, before it was turned back,
// and the cuts of its mouth: what a clipping build of the same slot leaves.
struct OutsideSlotBuilt {
    SawData saw;
    ToothGeometry tooth;
    SlotGeometry slot;
    std::vector<ToothCut> cuts;
    bool framed = false;
    SlotGeometry inFrame;
    std::vector<ToothCut> frameCuts;
};

// A build kept on a thread, with what it was asked.
struct KeptOutsideSlot {
    std::unique_ptr<const OutsideSlotAsked> asked;
    std::shared_ptr<const OutsideSlotBuilt> built;
};

// Whether `placed` asked a placed build of the slot `clipping` asks a clipping build of: all but
// the tooth record given and the build the same, to the bit, where the builds read it.
bool SameSlotAsked(const OutsideSlotAsked& placed, const OutsideSlotAsked& clipping) {
    return placed.build == OutsideBuild::Placed && placed.index == clipping.index &&
           placed.loops == clipping.loops && placed.settings == clipping.settings &&
           std::memcmp(&placed.settings.LoopSize, &clipping.settings.LoopSize,
                       sizeof placed.settings.LoopSize) == 0 &&
           std::memcmp(&placed.slot, &clipping.slot, sizeof placed.slot) == 0 &&
           std::memcmp(&placed.saw.SlotSet[static_cast<std::size_t>(placed.index)],
                       &clipping.saw.SlotSet[static_cast<std::size_t>(placed.index)],
                       sizeof placed.saw.SlotSet[0]) == 0 &&
           SameWhereTheBuildReads(placed.saw, clipping.saw);
}

// The clipping build of slot 0 of Outside set `index` of `saw` as a kept placed build of the same
// slot left it, or null. The two builds differ only in the tooth record they are given, which
// the build reads only through the tooth's design (CalculateOutsideSlot and the turn into the
// frame of tooth 0 read the saw and the set alone, and the design the saw but its holes). So
// where the clipping build's own design of its tooth gives the tooth record and the saw outside
// its holes of the placed build to the bit, it designs, turns and trims as the placed build did:
// its saw is the placed build's (the holes as the same correction left them; a design writes no
// hole, as a kept design given back never does), its slot the placed build's slot in the frame of
// tooth 0, and its cuts those of that slot's mouth.
std::shared_ptr<const OutsideSlotBuilt> ClippedAsPlaced(const std::array<KeptOutsideSlot, 4>& kept,
                                                        const OutsideSlotAsked& asked, const SawData& saw,
                                                        const ToothGeometry& tooth) {
    const KeptOutsideSlot* placed = nullptr;
    for (const KeptOutsideSlot& k : kept)
        if (k.asked && k.built->framed && SameSlotAsked(*k.asked, asked)) {
            placed = &k;
            break;
        }
    if (!placed)
        return nullptr;
    const OutsideSlotBuilt& p = *placed->built;
    SawData designed = saw;
    ToothGeometry t = tooth;
    CalculateTooth(designed, t);
    if (std::memcmp(&t, &p.tooth, sizeof t) != 0 || !SameWhereTheBuildReads(designed, p.saw))
        return nullptr;
    auto b = std::make_shared<OutsideSlotBuilt>();
    b->saw = p.saw;
    b->tooth = p.tooth;
    b->slot = p.inFrame;
    b->cuts = p.frameCuts;
    return b;
}

// Builds slot 0 of Outside set `index` into `slot` as `build` asks, correcting `saw` and
// designing `tooth` as the build does. While messages are silenced (the rules' builds), the
// builds of the thread's last few sets are kept: a limit search builds the same first slot for
// the first slot alone, for the whole set and for the mouths it opens, for every value it tries.
// A build that shows its messages is made afresh each time.
void BuildOutsideSlotZero(SawData& saw, int index, ToothGeometry& tooth, SlotGeometry& slot, OutsideBuild build,
                          std::vector<ToothCut>* cuts) {
    const auto buildNow = [&](SawData& s, ToothGeometry& t, SlotGeometry& g, std::vector<ToothCut>* c) {
        SlotSet& set = s.SlotSet[static_cast<std::size_t>(index)];
        SideCuts sides{};
        CalculateOutsideSlot(s, set, g, static_cast<std::int16_t>(index));
        if (build == OutsideBuild::Placed)
            TrimOutsideSlot(s, g, t, set.StartAngle, sides);
        else
            TrimToothAtOutsideSlot(s, g, t, set.StartAngle, sides, c);
    };
    const MessageService* messages = platform().installedMessages();
    if (!messages || !MessagesSilenced::Silences(*messages)) {
        buildNow(saw, tooth, slot, cuts);
        return;
    }
    // The last few builds, the oldest given up first. (A key is a few kilobytes: each is looked
    // for by reading the records in place rather than by a copy made to be compared.)
    thread_local std::array<KeptOutsideSlot, 4> kept;
    thread_local std::size_t oldest = 0;
    std::int16_t& count = saw.SlotSet[static_cast<std::size_t>(index)].Number;
    const std::int16_t number = count;
    const bool loops = LoopsActive;
    const OutlineSettings settings = CurrentOutlineSettings();
    count = 0;
    std::shared_ptr<const OutsideSlotBuilt> built;
    for (const KeptOutsideSlot& k : kept)
        if (k.asked && k.asked->asks(saw, tooth, slot, index, build, loops, settings)) {
            built = k.built;
            break;
        }
    if (!built) {
        // The records are copied straight into the kept ones, each once: a kept build made whole
        // and then written over costs a saw record more at every value a search tries.
        std::unique_ptr<const OutsideSlotAsked> asked(
            new OutsideSlotAsked{saw, tooth, slot, index, build, loops, settings});
        count = number;
        if (build == OutsideBuild::Clipping)
            built = ClippedAsPlaced(kept, *asked, saw, tooth);
        if (!built) {
            // Built in the caller's records, then kept as they were left: the same build as on
            // copies of them, without copying them back.
            const bool framed = build == OutsideBuild::Placed;
            SlotGeometry inFrame{};
            std::vector<ToothCut> mouth, frameCuts;
            if (framed) {
                SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
                SideCuts sides{};
                CalculateOutsideSlot(saw, set, slot, static_cast<std::int16_t>(index));
                TrimOutsideSlot(saw, slot, tooth, set.StartAngle, sides, &inFrame, &frameCuts);
            } else {
                buildNow(saw, tooth, slot, &mouth);
            }
            std::shared_ptr<const OutsideSlotBuilt> b(new OutsideSlotBuilt{
                saw, tooth, slot, std::move(mouth), framed, inFrame, std::move(frameCuts)});
            count = number;
            if (cuts)
                *cuts = b->cuts;
            kept[oldest] = {std::move(asked), std::move(b)};
            oldest = (oldest + 1) % kept.size();
            return;
        }
        kept[oldest] = {std::move(asked), built};
        oldest = (oldest + 1) % kept.size();
    }
    TakeWhatTheBuildWrote(saw, built->saw, static_cast<std::size_t>(index));
    count = number;
    tooth = built->tooth;
    slot = built->slot;
    if (cuts)
        *cuts = built->cuts;
}

} // namespace

bool BuildSlotList(SawData& saw, int i, ToothGeometry& tooth, SlotList& slotList,
                   const std::vector<int>* only, SlotParts parts) {
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
    if (!SetHasItsValues(saw, set))
        return false;
    const std::int16_t N = set.Number;
    const std::int16_t T = saw.NumTeeth;

    slotList.assign((only ? std::max<std::size_t>(only->size(), 1) : static_cast<std::size_t>(N)) + 1,
                    SlotGeometry{});
    const PlanePoint gulletCentre{tooth.Gullet.CenterX, tooth.Gullet.CenterY};
    switch (set.Style) {
    case SimpleSlot:
        // The sides end where they meet the tooth outline, as the clipped teeth are opened.
        slotList[0] = SimpleSlotZero(set, tooth, T)->slot;
        break;
    case OutsideSlot:
        BuildOutsideSlotZero(saw, i, tooth, slotList[0], OutsideBuild::Placed, nullptr);
        break;
    case InsideSlot:
        CalculateInsideSlot(set, slotList[0]);
        break;
    default: // styles 0 and 2
        CalculateQuietSlot(set, slotList[0], tooth.Gullet.Radius, gulletCentre);
        break;
    }
    PlaceSetSlots(slotList, set.Style, N, T, set.StartAngle, only, parts);
    if (!std::all_of(slotList.begin(), slotList.end(), FiniteSlot))
        return false;
    if (set.Style == OutsideSlot && !only && parts == SlotParts::Whole)
        set.FaceLength = Side1Length(slotList[0]);
    return true;
}

bool SlotSetHasItsValues(const SawData& saw, int index) {
    if (!ValidIndex(static_cast<std::int16_t>(index)) || index >= SetCount(saw) || saw.NumTeeth < 1)
        return false;
    return SetHasItsValues(saw, saw.SlotSet[static_cast<std::size_t>(index)]);
}

namespace {

// Builds set i and joins its entities onto `list`; false when the set is not built or joined.
bool BuildSet(SawData& saw, int i, ToothGeometry& tooth, EntityList& list) {
    if (!SlotSetHasItsValues(saw, i))
        return false;
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
    // A count from a file that no entity list could hold is refused before anything is sized
    // for it, with the message the join would give.
    if (double(SlotEntitiesPerSlot(set.Style)) * set.Number > EntityCapacity(CurrentMemorySize())) {
        ShowMessage(QStringLiteral("Increase dxf memory!"), ProgramTitle());
        return false;
    }
    SlotList slotList;
    if (!BuildSlotList(saw, i, tooth, slotList))
        return false;
    return AppendSlotEntities(slotList, list, set.Number, set.Style);
}

} // namespace

int SlotEntitiesPerSlot(std::int16_t style) {
    switch (style) {
    case SimpleSlot:
    case OutsideSlot:
        return 3; // two sides and the hole
    case InsideSlot:
        return 4; // two sides, the hole and the outer round end
    default:
        return 4; // Quiet: the cut, the hole, the tail and the curl
    }
}

double SnappedSlotStart(std::int16_t style, double start, int teeth) {
    if (teeth < 1 || (style != NoSlotStyle && style != SimpleSlot && style != QuietSlot))
        return start;
    const double p = 360.0 / teeth;
    // Snapped where the slots stand: a start beyond a turn with its whole turns taken off. One
    // that already stands on a tooth there is left as it is kept.
    const double within = features::StartWithinTurn(start);
    const double snapped = std::floor((p / 2 + within) / p) * p;
    if (std::isfinite(snapped) && (features::PlacedFromKeptStart(start) || snapped != within))
        return snapped;
    return start;
}

void SnapSlotStartAngle(SawData& saw, std::int16_t index) {
    if (!ValidIndex(index) || saw.NumTeeth < 1)
        return;
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    set.StartAngle = SnappedSlotStart(set.Style, set.StartAngle, saw.NumTeeth);
}

SawData SlotSetAlone(const SawData& saw, const SlotSet& set) {
    SawData alone = saw;
    alone.SlotSet = {};
    alone.SlotSet[0] = set;
    alone.SlotSet[0].Sets = 1;
    alone.HasSlots = kOn;
    SnapSlotStartAngle(alone, 0);
    return alone;
}

void CalculateSlotFaceLength(SawData& saw, std::int16_t index) {
    if (!ValidIndex(index) || saw.NumTeeth < 1)
        return;
    ToothGeometry tooth{};
    CalculateTooth(saw, tooth);
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    if (!(set.BoltCircle > 0) || !(set.HoleDiameter > 0) || !SlotSetFinite(set))
        return;
    SlotGeometry slot{};
    SideCuts cuts{};
    CalculateOutsideSlot(saw, set, slot, index);
    TrimOutsideSlot(saw, slot, tooth, set.StartAngle, cuts);
    if (FiniteSlot(slot))
        set.FaceLength = Side1Length(slot);
}

int SlotEntityCount(const SawData& saw, const SlotSetsDrawn& drawn, SlotSetsBuilt which) {
    std::int64_t count = 0;
    for (int i = 0; i < SetCount(saw); ++i) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        if (Takes(which, set.Style) && drawn[static_cast<std::size_t>(i)] && SlotSetHasItsValues(saw, i))
            count += std::int64_t{set.Number} * SlotEntitiesPerSlot(set.Style);
    }
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void GenerateSlots(SawData& saw, EntityList& list, const SlotSetsDrawn& drawn,
                   std::vector<BuiltSlotSet>* built, SlotSetsBuilt which) {
    if (built)
        built->clear();
    ClearVectorUpperState();
    // The Inside sets alone hang from no tooth: nothing is designed into the saw for them (a
    // tooth design flags the saw's teeth), and the other sets are left as they are.
    const bool all = which == SlotSetsBuilt::All;
    if (all) {
        SnapSlotStartAngle(saw, 0);
        SnapSlotStartAngle(saw, 1);
    }
    ClearEntityList(list);
    if (saw.NumTeeth < 1)
        return;

    ToothGeometry tooth{};
    if (all)
        CalculateTooth(saw, tooth);

    const int sets = SetCount(saw);
    for (int i = 0; i < sets; ++i) {
        if (!drawn[static_cast<std::size_t>(i)] ||
            !Takes(which, saw.SlotSet[static_cast<std::size_t>(i)].Style))
            continue;
        const int first = EntityCount(list);
        if (BuildSet(saw, i, tooth, list) && built)
            built->push_back(
                {i, saw.SlotSet[static_cast<std::size_t>(i)].Style, first, EntityCount(list) - first});
    }
}

void ClipTooth(SawData& saw, const ToothGeometry& tooth, std::vector<std::int16_t>& slotTeeth,
               std::vector<ToothCut>& cuts, int setIndex) {
    cuts.clear();
    if (setIndex < 0 || setIndex >= kSlotSetCount) {
        ShowMessage(QStringLiteral("Clip Tooth Error. Subscript out of range Error Number = 9"),
                    ProgramTitle());
        return;
    }
    SlotSet& s = saw.SlotSet[static_cast<std::size_t>(setIndex)];
    SlotGeometry g{};

    if (s.Style == SimpleSlot) {
        slotTeeth.assign(static_cast<std::size_t>(std::max<int>(s.Number, 0)) + 1, 0);
        if (saw.ToothStyle != DoubleRadius && saw.ToothStyle != TripleRadius &&
            saw.ToothStyle != FlatBottom && s.TotalLength > 0 && s.HoleDiameter > 0) {
            const std::shared_ptr<const TrimmedSimpleSlot> zero = SimpleSlotZero(s, tooth, saw.NumTeeth);
            GetSlotTeeth(zero->slot, s.Number, saw.NumTeeth, s.StartAngle, slotTeeth);
            cuts = zero->cuts;
        }
    } else if (s.Style == OutsideSlot) {
        slotTeeth.assign(static_cast<std::size_t>(std::max<int>(s.Number, 0)) + 1, 0);
        if (s.BoltCircle > 0 && s.HoleDiameter > 0) {
            ToothGeometry work{};
            BuildOutsideSlotZero(saw, setIndex, work, g, OutsideBuild::Clipping, &cuts);
            GetSlotTeeth(g, s.Number, saw.NumTeeth, s.StartAngle, slotTeeth);
        }
    }
}

} // namespace vantrel
