// The tooth editor's picture as an entity list: tooth 0 designed from the editor's saw and the
// teeth to show with it, and where the blade's centre stands in the picture.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"

namespace vantrel {

// True when the saw's style has the gullet radii its design needs: Double Radius and Flat
// Bottom the first and second radius, Triple Radius all three, every other style (none
// included) the single gullet radius.
bool ToothGulletDefined(const SawData& saw);

// True when the preview can draw the saw's tooth: a diameter of at least 1, the style's gullet
// radii, and 4 to kMaxOutlineTeeth teeth.
bool ToothPreviewDrawable(const SawData& saw);

// Designs tooth 0 (which writes the design's derived values back into the saw) and replaces the
// list by the teeth to show: every tooth of a variable-pitch blade, the teeth round the top of a
// blade above 6 in with more than 6 teeth, and every tooth of a smaller blade (slot-clipped where
// the saw has slots). Tip loops are never drawn. A saw the preview cannot draw gets an empty
// list, is not designed and gives false. A variable-pitch blade whose segments cannot be built
// (its message shown) keeps its design but draws nothing. Records are sized only after the tooth
// count has passed its test, and the window of a large blade only for the teeth it shows.
bool BuildToothPreview(SawData& saw, EntityList& list);

// What a picture of the blade's top shows, in drawing inches: out to `halfWidth` either side of
// the vertical through the blade centre, and down to `lowest`.
struct PreviewView {
    double halfWidth = 0;
    double lowest = 0;
};

// BuildToothPreview for a picture that shows only `view`: of the window round the top of a large
// blade only the teeth that can reach into the view are turned and listed, each exactly as the
// whole window has it, in the window's order.
bool BuildToothPreview(SawData& saw, EntityList& list, const PreviewView& view);

// Where the tooth preview puts the blade's centre, in picture inches from the top left corner:
// across the middle of the picture (inner width `pictureWidth`), and so far down that the tips of
// the top teeth stand 0.75 in plus displayScale x TipClearance / 2 below the upper edge. Both
// rounded to `places`.
struct ToothPreviewOrigin {
    double x = 0;
    double y = 0;
};
ToothPreviewOrigin ToothPreviewCentre(double pictureWidth, double diameter, double displayScale, int places);

} // namespace vantrel
