// The tooth editor's picture as an entity list.
#include "features/views/ToothPreview.h"

#include "document/Numbers.h"
#include "features/rules/ClippedTeeth.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/ToothGeometry.h"
#include "geometry/ToothReplication.h"
#include "geometry/VariablePitch.h"
#include "platform/VectorState.h"

namespace vantrel {

bool ToothGulletDefined(const SawData& saw) {
    switch (saw.ToothStyle) {
    case DoubleRadius:
    case FlatBottom:
        return saw.Gullet1stRadius > 0 && saw.Gullet2ndRadius > 0;
    case TripleRadius:
        return saw.Gullet1stRadius > 0 && saw.Gullet2ndRadius > 0 && saw.Gullet3rdRadius > 0;
    default:
        return saw.GulletRadius > 0;
    }
}

bool ToothPreviewDrawable(const SawData& saw) {
    return saw.Diameter >= 1 && ToothGulletDefined(saw) && saw.NumTeeth > 3 &&
           saw.NumTeeth <= kMaxOutlineTeeth;
}

namespace {

bool buildPreview(SawData& saw, EntityList& list, const PreviewView* view) {
    // The vector state is cleared and the list replaced before the drawable test, so a saw that
    // fails the test still leaves with an empty list.
    ClearVectorUpperState();
    list = NewEntityList();
    if (!ToothPreviewDrawable(saw))
        return false;
    LoopsActive = false;
    const int n = saw.NumTeeth;
    const bool variable = isOn(saw.General.VariablePitch);
    // The window applies only to evenly pitched blades; a variable-pitch blade always gets every
    // tooth.
    const bool window = !variable && saw.Diameter > 6 && n > 6;
    // The window of teeth round the top needs records for the teeth it shows only (n / 3 + 3).
    const std::size_t records =
        window ? static_cast<std::size_t>(n / 3 + 4) : static_cast<std::size_t>(n) + 1;
    ToothArray teeth(records, ToothGeometry{});
    // Tooth 0 is designed first because each replication below builds from it.
    CalculateTooth(saw, teeth[0]);
    int shown = n;
    if (variable) {
        // On failure the list is still the empty one from above, yet true is returned.
        if (!CalculateVariableSaw(saw, n, teeth))
            return true;
    } else if (window) {
        const ShownTeeth inView =
            view != nullptr ? ShownTeeth(teeth[0], view->halfWidth, view->lowest) : ShownTeeth();
        // The window reports how many teeth it filled, and only those are listed.
        shown = CalculateToothWindow(n, teeth, inView);
    } else {
        CalculateStandardSaw(saw, n, teeth);
    }
    TeethToEntities(teeth, list, shown);
    return true;
}

} // namespace

bool BuildToothPreview(SawData& saw, EntityList& list) {
    return buildPreview(saw, list, nullptr);
}

bool BuildToothPreview(SawData& saw, EntityList& list, const PreviewView& view) {
    return buildPreview(saw, list, &view);
}

ToothPreviewOrigin ToothPreviewCentre(double pictureWidth, double diameter, double displayScale, int places) {
    // With width 8, diameter 10, scale 0.5 and 3 places, the centre is x = 4 and y = 0.5 × 10 / 2
    // + 0.75 = 3.25.
    return {RoundDecimals(pictureWidth / 2, places),
            RoundDecimals(displayScale * diameter / 2 + 0.75, places)};
}

} // namespace vantrel
