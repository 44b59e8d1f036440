// What the bore, pinhole, keyway and slot editors show in their pictures: the entity lists built
// from an editor's own records, and the rules that fit a list into a picture. Pure functions;
// the editors draw the result with the screen painter.
#pragma once

#include "features/rules/ClippedTeeth.h"

#include "document/EntityList.h"
#include "document/SawData.h"
#include "geometry/Extents.h"

#include <span>

namespace vantrel {

// A picture's sizes in its own inches: inner (drawable) and outer width and height.
struct PreviewPicture {
    double scaleWidth = 0;
    double scaleHeight = 0;
    double width = 0;
    double height = 0;
};

// How a list is drawn into a picture: a drawing point (x, y) lands at
// (originX + scale x, originY - scale y) picture inches.
struct PreviewFit {
    double scale = 1;
    double originX = 0;
    double originY = 0;
    friend bool operator==(const PreviewFit&, const PreviewFit&) = default;
};

// How a hub picture measures its drawing: by its box (imported, lobe-spline and involute
// bores), symmetric about the saw centre (no bore, round bore, and always the keyway picture),
// or not at all (other bore and unknown styles: scale 1).
enum class HubFitRule { Box, Symmetric, None };
HubFitRule HubFitRuleOf(int boreStyle);

// The hub pictures (bore, pinhole and keyway editors): the drawing's extent fills 0.95 of the
// picture across or down, whichever is tighter. By the box rule the box's centre lies at the
// picture's centre, so an outline off the saw centre or reaching further one way than the
// other is shown whole; otherwise the saw centre does. A scale that cannot be computed (no
// rule, a zero extent or picture) or is not above 0 is 1, with the saw centre at the centre.
PreviewFit FitHubPreview(const ViewExtents& extents, HubFitRule rule, const PreviewPicture& picture);

// The slot editor's whole saw: 0.99 of the picture's width across the drawing, never above 1
// (and 1 when it cannot be computed); the saw centre at the picture's centre.
PreviewFit FitSlotFullView(const ViewExtents& extents, const PreviewPicture& picture);

// The slot editor's top band at DisplayScale (band from GetTopBandExtents): the saw centre across
// the middle, and the highest point of the saw 0.25 x displayScale in below the upper edge.
PreviewFit FitSlotScaleView(const ViewExtents& topBand, const PreviewPicture& picture, double displayScale);

// The pixel square (96 to the inch, halves to even) over which a feature editor plays its send
// animation: under the horizontal centre of the editor window, at the picture's mid-height.
// pictureLeft is the picture's left edge and formWidth the window's inner width, both inches; a
// is the square's side in inches. With the picture on the right the window's centre is
// pictureLeft + width / 2 from the window's left, on the left (formWidth - width) / 2 further.
struct PixelSpot {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelSpot&, const PixelSpot&) = default;
};
PixelSpot FeatureAnimationSpot(const PreviewPicture& picture, double pictureLeft, double formWidth,
                               bool rightPicViewer, double a);

// The bore and pinhole editors' list: the pinholes (all valid sets, or only the sets near the
// hub), then the bore: a round bore cut by its keyways when set 0 is complete, the bore is round
// and its diameter above 0, otherwise the bore outline of its style. importBore is the editor's
// own copy of an imported outline. The generators may correct the records they are given.
void BuildBorePreview(std::span<PinholeSet> pinholes, std::span<KeywaySet> keyways, BoreData& bore,
                      bool allPinholes, EntityList& importBore, EntityList& list);

// The keyway editor's list: the keyway outline as soon as set 0 is complete (whatever the bore),
// otherwise the bore outline, then the pinholes near the hub.
void BuildKeywayPreview(std::span<KeywaySet> keyways, std::span<const PinholeSet> pinholes, BoreData& bore,
                        EntityList& importBore, EntityList& list);

// The slot editor's list, the saw that Send hands over as the main window draws it: every tooth
// of the saw (no tip loops), trimmed where the slots open them, then the slots. The slot
// generation refills the editor's own slot list and may correct the slot sets first. With a
// view, only the teeth that can show in it (GenerateShownTeeth), for a close-up of the blade's
// top.
void BuildSlotPreview(SawData& saw, EntityList& slotList, EntityList& list, const ShownView* view = nullptr);

} // namespace vantrel
