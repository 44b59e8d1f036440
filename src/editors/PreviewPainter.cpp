// The editors' pictures drawn with the screen painter.
#include "editors/PreviewPainter.h"

#include "document/Settings.h"
#include "editors/EditorFrame.h"
#include "features/views/ToothPreview.h"
#include "geometry/Precision.h"
#include "painting/SawPicture.h"
#include "painting/ScreenPainter.h"
#include "resources/Artwork.h"
#include "widgets/BusyAnimation.h"
#include "widgets/Units.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace vantrel {

namespace {

// Converts the fit's inch positions to image pixels.
constexpr double kPpi = SawPicture::kPixelsPerInch;

QImage BlankImage(QSize size) {
    // Growing to at least 1 by 1 keeps a zero or negative size from producing a null image that
    // could not be filled or painted.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(ToQColor(Settings().BackGroundColor));
    return image;
}

// Draws the list on `image`, blank in the BackGroundColor, as PaintPreview tells.
void PaintOn(QImage& image, const EntityList& list, const PreviewFit& fit, bool centreLines) {
    const AppSettings& cfg = Settings();
    // The centre lines go down first so the entities paint over them; their QPainter ends with
    // this block, because Qt lets only one painter work on an image at a time.
    if (centreLines) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ToQColor(cfg.CenterLineColor), 1, Qt::DashDotDotLine));
        // Snapping to the pixel centre keeps the one-pixel line sharp under antialiasing: an
        // origin at 220.8 pixels is drawn at 220.5.
        const double ox = std::floor(fit.originX * kPpi) + 0.5;
        const double oy = std::floor(fit.originY * kPpi) + 0.5;
        p.drawLine(QPointF(ox, 0), QPointF(ox, image.height()));
        p.drawLine(QPointF(0, oy), QPointF(image.width(), oy));
    }
    ScreenEntityPainter screen(image, QPainter::Antialiasing, fit.originX, fit.originY, fit.scale,
                               cfg.DecimalPlaces, ToQColor(cfg.SawEdgeColor), ToQColor(cfg.SawLineColor));
    PaintEntities(list, screen);
    screen.finish();
}

PreviewFit Show(const EntityList& list, EditorFrame& editor, const PreviewFit& fit, bool centreLines) {
    // Returns the fit unchanged so each Draw function can hand back the fit it drew with.
    ShowPreview(list, *editor.picture(), fit, centreLines);
    return fit;
}

} // namespace

PreviewPicture PictureSizes(const SawPicture& picture) {
    const double w = picture.widthInches();
    const double h = picture.heightInches();
    // The inner and outer sizes are both the picture's own width and height.
    return {w, h, w, h};
}

QImage PaintPreview(const EntityList& list, QSize size, const PreviewFit& fit, bool centreLines) {
    QImage image = BlankImage(size);
    PaintOn(image, list, fit, centreLines);
    return image;
}

void ShowPreview(const EntityList& list, SawPicture& picture, const PreviewFit& fit, bool centreLines) {
    // Starts from the picture's own blank image, not BlankImage, so the result can be handed to
    // setImage.
    QImage image =
        picture.blankImage(picture.size().expandedTo(QSize(1, 1)), ToQColor(Settings().BackGroundColor));
    PaintOn(image, list, fit, centreLines);
    picture.setImage(std::move(image));
}

bool RedrawToothPreview(SawData& saw, EditorFrame& editor) {
    const AppSettings& cfg = Settings();
    SawPicture& picture = *editor.picture();
    EntityList list;
    // `c` is the blade centre's position in the picture, in picture inches.
    const ToothPreviewOrigin c =
        ToothPreviewCentre(picture.widthInches(), saw.Diameter, cfg.DisplayScale, cfg.DecimalPlaces);
    // The picture in drawing inches about the blade centre: the teeth outside it are not built.
    // A pixel more all round keeps every stroke that reaches into the picture.
    const double scale = cfg.DisplayScale;
    // The margin is taken in picture inches and, like the distances below, divided by the scale to
    // get drawing inches.
    const double margin = 2.0 / kPpi;
    PreviewView view;
    // The wider side about the centre sets the half-width: a 6-inch picture with c.x at 2 uses 4
    // inches plus the margin, which becomes about 2 drawing inches at scale 2.
    view.halfWidth = (std::max(c.x, picture.widthInches() - c.x) + margin) / scale;
    // The picture's bottom edge relative to the centre: centre at 1 inch in a 4-inch-high picture
    // gives -3 minus the margin, divided by the scale.
    view.lowest = (c.y - picture.heightInches() - margin) / scale;
    // A zero or negative scale, or a non-finite bound, builds the preview with no view limits
    // instead of culling against bad numbers.
    const bool drawn = scale > 0 && std::isfinite(view.halfWidth) && std::isfinite(view.lowest)
                           ? BuildToothPreview(saw, list, view)
                           : BuildToothPreview(saw, list);
    QImage image = picture.blankImage(picture.size().expandedTo(QSize(1, 1)), ToQColor(cfg.BackGroundColor));
    // When the tooth is not drawn, the picture stays plain background, but the animation
    // background below is still saved from it.
    if (drawn)
        PaintOn(image, list, PreviewFit{cfg.DisplayScale, c.x, c.y}, false);
    // Saved before setImage moves the image away.
    editor.SaveAnimationBackground(
        image, BusyAnimation::CentredSpot(QSizeF(picture.widthInches(), picture.heightInches())));
    picture.setImage(std::move(image));
    return drawn;
}

PreviewFit DrawHubEntities(const EntityList& list, EditorFrame& editor, const BoreData& bore) {
    ViewExtents e;
    GetEntityExtents(list, e);
    // The bore style picks the fit rule; keyways below always use the symmetric rule.
    return Show(list, editor, FitHubPreview(e, HubFitRuleOf(bore.BoreStyle), PictureSizes(*editor.picture())),
                true);
}

PreviewFit DrawKeywayEntities(const EntityList& list, EditorFrame& editor) {
    ViewExtents e;
    GetEntityExtents(list, e);
    return Show(list, editor, FitHubPreview(e, HubFitRule::Symmetric, PictureSizes(*editor.picture())), true);
}

PreviewFit DrawSlotEditorFullView(const EntityList& list, EditorFrame& editor) {
    ViewExtents e;
    GetEntityExtents(list, e);
    // Slot views draw no centre lines; the scale view fits only the top band's extents, at
    // DisplayScale.
    return Show(list, editor, FitSlotFullView(e, PictureSizes(*editor.picture())), false);
}

PreviewFit DrawSlotEditorScaleView(const EntityList& list, EditorFrame& editor) {
    ViewExtents e;
    GetTopBandExtents(list, e);
    return Show(list, editor, FitSlotScaleView(e, PictureSizes(*editor.picture()), Settings().DisplayScale),
                false);
}

void SaveFeatureAnimationBackground(EditorFrame& editor) {
    const SawPicture& picture = *editor.picture();
    // The picture's x position and the body's width are converted from pixels to inches, the units
    // FeatureAnimationSpot takes.
    const PixelSpot spot =
        FeatureAnimationSpot(PictureSizes(picture), picture.x() / kPpi, editor.body()->width() / kPpi,
                             Settings().RightPicViewer, kAnimeFrameSize / kPpi);
    editor.SaveAnimationBackground(picture.image(), QPoint(spot.x, spot.y));
}

} // namespace vantrel
