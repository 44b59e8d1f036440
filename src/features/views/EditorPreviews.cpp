// The feature editors' preview lists and fit rules.
#include "features/views/EditorPreviews.h"

#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Whole pixels, halves to even.
int EvenPixels(double pixels) {
    if (!std::isfinite(pixels))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(pixels), -1e9, 1e9));
}

bool Usable(double s) {
    return std::isfinite(s) && s > 0;
}

} // namespace

HubFitRule HubFitRuleOf(int boreStyle) {
    switch (boreStyle) {
    case ImportBore:
    case LobeSpline:
    case InvoluteSpline:
        return HubFitRule::Box;
    case NoBoreStyle:
    case RoundBore:
        return HubFitRule::Symmetric;
    default:
        return HubFitRule::None;
    }
}

PreviewFit FitHubPreview(const ViewExtents& e, HubFitRule rule, const PreviewPicture& picture) {
    PreviewFit fit;
    fit.originX = picture.scaleWidth / 2;
    fit.originY = picture.scaleHeight / 2;
    double w = 0;
    double h = 0;
    if (rule == HubFitRule::Box) {
        w = std::fabs(e.MinX - e.MaxX);
        h = std::fabs(e.MaxY - e.MinY);
    } else if (rule == HubFitRule::Symmetric) {
        w = 2 * std::max(std::fabs(e.MinX), std::fabs(e.MaxX));
        h = 2 * std::max(std::fabs(e.MinY), std::fabs(e.MaxY));
    } else {
        return fit;
    }
    double s = 0;
    if (picture.width > 0 && w > 0 && h > 0) {
        const double r = picture.height / picture.width;
        s = w * r > h ? 0.95 * picture.scaleWidth / w : 0.95 * picture.scaleHeight / h;
    }
    if (!Usable(s)) {
        fit.scale = 1;
        return fit;
    }
    fit.scale = s;
    if (rule == HubFitRule::Box) {
        // A drawing point lands at originX + s x across and originY - s y down.
        fit.originX -= s * (e.MinX + e.MaxX) / 2;
        fit.originY += s * (e.MinY + e.MaxY) / 2;
    }
    return fit;
}

PreviewFit FitSlotFullView(const ViewExtents& e, const PreviewPicture& picture) {
    PreviewFit fit;
    fit.originX = picture.scaleWidth / 2;
    fit.originY = picture.scaleHeight / 2;
    const double w = std::fabs(e.MinX - e.MaxX);
    const double s = w > 0 ? picture.scaleWidth / w * 0.99 : 0;
    fit.scale = Usable(s) && s <= 1 ? s : 1;
    return fit;
}

PreviewFit FitSlotScaleView(const ViewExtents& topBand, const PreviewPicture& picture, double displayScale) {
    PreviewFit fit;
    fit.scale = displayScale;
    fit.originX = picture.scaleWidth / 2;
    // MinY of a top band is one inch above the drawing's highest point.
    fit.originY = (topBand.MinY - 0.75) * displayScale;
    return fit;
}

PixelSpot FeatureAnimationSpot(const PreviewPicture& picture, double pictureLeft, double formWidth,
                               bool rightPicViewer, double a) {
    const double x = rightPicViewer ? 96 * (picture.width / 2 - a / 2 - pictureLeft / 2)
                                    : 96 * (picture.width / 2 - a / 2 + (formWidth - picture.width) / 2);
    const double y = 96 * (picture.height / 2 - a / 2);
    return {EvenPixels(x), EvenPixels(y)};
}

namespace {

// A lobe spline of more lobes than a drawing holds (a saw file's) is left out of a picture
// rather than told of at every redraw.
bool BoreDrawable(const BoreData& bore) {
    return bore.BoreStyle != LobeSpline || LobeCountFault(bore.NumLobes).isEmpty();
}

} // namespace

void BuildBorePreview(std::span<PinholeSet> pinholes, std::span<KeywaySet> keyways, BoreData& bore,
                      bool allPinholes, EntityList& importBore, EntityList& list) {
    EntityList p = NewEntityList();
    EntityList b = NewEntityList();
    if (allPinholes)
        GeneratePinholes(pinholes, p);
    else
        GenerateHubPinholes(pinholes, p, keyways, bore.BoreDiameter, bore.MajorDiameter);
    if (!keyways.empty() && KeywaySetComplete(keyways[0]) && BoreTakesKeyways(bore) &&
        bore.BoreDiameter > 0)
        GenerateKeyways(keyways, b, bore.BoreDiameter);
    else if (BoreDrawable(bore))
        GenerateBore(bore, b, false, importBore);
    AppendEntities(p, b);
    list = std::move(p);
}

void BuildKeywayPreview(std::span<KeywaySet> keyways, std::span<const PinholeSet> pinholes, BoreData& bore,
                        EntityList& importBore, EntityList& list) {
    EntityList k = NewEntityList();
    EntityList p = NewEntityList();
    if (!keyways.empty() && KeywaySetComplete(keyways[0]))
        GenerateKeyways(keyways, k, bore.BoreDiameter);
    else if (BoreDrawable(bore))
        GenerateBore(bore, k, false, importBore);
    GenerateHubPinholes(pinholes, p, keyways, bore.BoreDiameter, bore.MajorDiameter);
    AppendEntities(k, p);
    list = std::move(k);
}

void BuildSlotPreview(SawData& saw, EntityList& slotList, EntityList& list, const ShownView* view) {
    // Drawn as the saw Send hands over is drawn: the slots first, which settle the slot values,
    // then, from the settled values, the teeth trimmed where the slots open them (the sent
    // saw's slots flagged as the main window flags them), then the slots.
    GenerateSlots(saw, slotList);
    SawData sent = saw;
    FlagSlotsToSend(sent);
    EntityList a = NewEntityList();
    EntityList t = NewEntityList();
    if (view != nullptr)
        GenerateShownTeeth(sent, t, *view);
    else
        GenerateTeeth(sent, t, false);
    AppendEntities(a, std::move(t));
    if (isOn(sent.HasSlots))
        AppendEntities(a, slotList);
    list = std::move(a);
}

} // namespace vantrel
