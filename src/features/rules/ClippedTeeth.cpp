// The slot-clipped blade: teeth whose gullets carry a Simple or Outside expansion slot are
// opened where the slot meets them, so the slot's side lines and the tooth outline join.
#include "features/rules/ClippedTeeth.h"

#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/rules/HoleRules.h"
#include "features/rules/OpenedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotOutside.h"
#include "features/slots/SlotPlacement.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vantrel {

namespace {

// Entries 0 .. Number + 1 for the set's tooth list; a negative Number (a damaged record) names
// no tooth.
std::size_t SlotListSize(const SlotSet& s) {
    return static_cast<std::size_t>(std::max<int>(s.Number, 0)) + 1;
}

bool ClipsTeeth(std::int16_t style) {
    return style == SimpleSlot || style == OutsideSlot;
}

// The stretches the Simple and Outside slots of both sets remove from each of the blade's `n`
// teeth (0 to n - 1), `tooth` being tooth 0 as designed.
std::vector<std::vector<OutlineCut>> ToothOpenings(SawData& saw, int n, const ToothGeometry& tooth) {
    std::vector<std::vector<OutlineCut>> opened(static_cast<std::size_t>(std::max(n, 0)));
    if (n < 1)
        return opened;
    // Simple slots stand on a tooth: their start angles are snapped first, as the slots
    // themselves are (GenerateSlots), so the teeth open where the slots are drawn whichever of
    // the two is built first.
    SnapSlotStartAngle(saw, 0);
    SnapSlotStartAngle(saw, 1);
    const int sets = SlotSetsInUse(saw);
    for (int i = 0; i < sets; ++i) {
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(i)];
        // A set that is not drawn opens no tooth.
        if (!ClipsTeeth(set.Style) || !SlotSetBuilt(saw, i))
            continue;
        std::vector<std::int16_t> slotTeeth(SlotListSize(set), 0);
        std::vector<ToothCut> cuts;
        ClipTooth(saw, tooth, slotTeeth, cuts, i);
        const int count = std::min<int>(saw.SlotSet[static_cast<std::size_t>(i)].Number,
                                        static_cast<int>(slotTeeth.size()));
        for (int j = 0; j < count; ++j) {
            const int carrier = slotTeeth[static_cast<std::size_t>(j)];
            if (carrier <= 0)
                continue;
            for (const ToothCut& c : cuts) {
                const int k = ((carrier + c.Tooth) % n + n) % n;
                opened[static_cast<std::size_t>(k)].push_back(c.Cut);
            }
        }
    }
    return opened;
}

// CalculateClippedSaw; with `shown`, only the teeth it lets through are turned, stored one
// after another from teeth[1] on. Returns the number of records filled, tooth 0 included.
int clippedSaw(SawData& saw, int n, ToothArray& teeth, const ShownTeeth* shown) {
    if (n < 1 || teeth.empty())
        return 0;
    const std::vector<std::vector<OutlineCut>> opened = ToothOpenings(saw, n, teeth[0]);

    const double tolerance = OutlineTolerance();
    const ToothGeometry tooth0 = teeth[0];
    // The whole tooth is measured once for all its turns.
    const ToothTurner plain(tooth0);
    const int last = std::min<int>(n, static_cast<int>(teeth.size()));
    const double pitch = 360.0 / n;
    double angle = 0;
    int filled = 1;
    for (int i = 1; i < last; ++i) {
        // The angle grows by one pitch per tooth, as the unclipped blade's does.
        angle += pitch;
        if (shown != nullptr && !(*shown)(angle))
            continue;
        ToothGeometry& dest = teeth[static_cast<std::size_t>(shown != nullptr ? filled : i)];
        ++filled;
        PlaceTooth(tooth0, plain, opened[static_cast<std::size_t>(i)], tolerance, angle, dest);
    }
    if (!opened[0].empty())
        OpenToothOutline(teeth[0], opened[0], tolerance);
    return shown != nullptr ? filled : last;
}

} // namespace

int OpeningsEntityChange(const SawData& saw, bool loops) {
    const int n = saw.NumTeeth;
    if (saw.HasSlots != kOn || isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth)
        return 0;
    // Tooth 0 designed, and the teeth opened, as GenerateTeeth designs and opens them.
    ClearVectorUpperState();
    const KeepLoopsActive keep;
    LoopsActive = loops && Settings().Loops;
    SawData copy = saw;
    ToothGeometry tooth0{};
    CalculateTooth(copy, tooth0);
    const std::vector<std::vector<OutlineCut>> opened = ToothOpenings(copy, n, tooth0);
    if (std::all_of(opened.begin(), opened.end(), [](const auto& cuts) { return cuts.empty(); }))
        return 0;
    // Tooth 0 and the teeth opened, opened and not, in the blade's order.
    const double tolerance = OutlineTolerance();
    ToothArray open(1, tooth0), whole(1, tooth0);
    const auto teethOpened = static_cast<std::size_t>(
        std::count_if(opened.begin(), opened.end(), [](const auto& cuts) { return !cuts.empty(); }));
    open.reserve(teethOpened + 1);
    whole.reserve(teethOpened + 1);
    if (!opened[0].empty())
        OpenToothOutline(open[0], opened[0], tolerance);
    const ToothTurner plain(tooth0);
    const double pitch = 360.0 / n;
    double angle = 0;
    for (int i = 1; i < n; ++i) {
        angle += pitch;
        const std::vector<OutlineCut>& cuts = opened[static_cast<std::size_t>(i)];
        if (cuts.empty())
            continue;
        PlaceTooth(tooth0, plain, cuts, tolerance, angle, open.emplace_back());
        PlaceTooth(tooth0, plain, {}, tolerance, angle, whole.emplace_back());
    }
    const int places = GeometryDecimalPlaces();
    RoundToothGeometry(open[0], places);
    RoundToothGeometry(whole[0], places);
    EntityList list;
    TeethToEntities(open, list, static_cast<int>(open.size()));
    const int opening = EntityCount(list);
    TeethToEntities(whole, list, static_cast<int>(whole.size()));
    return opening - EntityCount(list);
}

void CalculateClippedSaw(SawData& saw, int n, ToothArray& teeth) {
    clippedSaw(saw, n, teeth, nullptr);
}

void GenerateShownTeeth(SawData& saw, EntityList& list, const ShownView& view) {
    ClearVectorUpperState();
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth) {
        GenerateTeeth(saw, list, view.loops);
        return;
    }
    LoopsActive = view.loops && Settings().Loops;
    ToothArray teeth(static_cast<std::size_t>(n) + 1, ToothGeometry{});
    CalculateTooth(saw, teeth[0]);
    const ShownTeeth shown(teeth[0], view.halfWidth, view.lowest);
    int count = 0;
    if (saw.HasSlots == kOn) {
        count = clippedSaw(saw, n, teeth, &shown);
    } else {
        const ToothTurner tooth0(teeth[0]);
        const double pitch = 360.0 / n;
        double angle = 0;
        count = 1;
        for (int i = 1; i <= n - 1; ++i) {
            angle += pitch;
            if (shown(angle))
                tooth0.Turn(teeth[static_cast<std::size_t>(count++)], angle);
        }
    }
    // Tooth 0 rounded once more, as the whole blade's.
    RoundToothGeometry(teeth[0], GeometryDecimalPlaces());
    TeethToEntities(teeth, list, count);
}

} // namespace vantrel
