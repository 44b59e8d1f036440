// Drawing the editors' pictures: an entity list through the screen painter into a picture's
// image, with the fit of the picture, and the saving of the square the send animation plays on.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/views/EditorPreviews.h"

#include <QImage>
#include <QSize>

namespace vantrel {

class EditorFrame;
class SawPicture;

// The picture's inner and outer sizes in inches (96 pixels to the inch).
PreviewPicture PictureSizes(const SawPicture& picture);

// A picture image of `size` pixels in the BackGroundColor with the list drawn by `fit` (each
// outline 2 pixels in the saw edge colour under 1 pixel in the saw line colour); with
// centreLines, dash-dot-dot lines in the CenterLineColor through the fit's origin first.
QImage PaintPreview(const EntityList& list, QSize size, const PreviewFit& fit, bool centreLines);
// The same drawn into the picture's next image (SawPicture::blankImage) and shown.
void ShowPreview(const EntityList& list, SawPicture& picture, const PreviewFit& fit, bool centreLines);

// The tooth editor's picture: designs the editor's saw (the design writes back into it), draws
// the teeth to show into the picture at DisplayScale with the blade's centre placed by
// ToothPreviewCentre, or clears the picture when the tooth cannot be drawn, and saves the
// square under the picture's centre for the send animation in either case. True when drawn.
bool RedrawToothPreview(SawData& saw, EditorFrame& editor);

// The feature editors' drawings into the editor's picture; each returns the fit it drew with
// (the picture position of the saw centre is its origin).
PreviewFit DrawHubEntities(const EntityList& list, EditorFrame& editor, const BoreData& bore);
PreviewFit DrawKeywayEntities(const EntityList& list, EditorFrame& editor);
PreviewFit DrawSlotEditorFullView(const EntityList& list, EditorFrame& editor);
PreviewFit DrawSlotEditorScaleView(const EntityList& list, EditorFrame& editor);

// Saves the square of the feature editor's picture under the window's horizontal centre, at
// the picture's mid-height, as the send animation's background (RightPicViewer decides which
// side the picture stands on).
void SaveFeatureAnimationBackground(EditorFrame& editor);

} // namespace vantrel
