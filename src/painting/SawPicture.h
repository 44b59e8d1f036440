// The drawing picture of the main window: it shows the image that the window draws, and over
// it, while a mouse gesture or the busy animation runs, a rubber band or an animation frame.
// A widget: used on the GUI thread only, BandColour on any.
#pragma once

#include "platform/Units.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace vantrel {

// The colour a rubber band is drawn in: `wanted` itself when it stands out on `background`
// (a contrast ratio of at least 3 to 1), otherwise `wanted` mixed toward white on a dark
// background, or toward black on a light one, just far enough to stand out.
QColor BandColour(const QColor& wanted, const QColor& background);

class SawPicture final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPixelsPerInch = vantrel::kPixelsPerInch;

    explicit SawPicture(QWidget* parent = nullptr);

    // The drawing as last drawn; kept until the next drawing, so repaints need no redraw.
    const QImage& image() const { return image_; }
    void setImage(QImage image);
    // An image of `size` filled with `colour`, to draw the next picture on and give back with
    // setImage: the picture's own image, taken from it, when no one else holds a copy and it has
    // that size, or else a new one. Pictures are drawn one after another, and megabytes of fresh
    // memory for each cost more, where fresh pages are dear, than the strokes on them.
    QImage blankImage(QSize size, const QColor& colour);
    // How many drawings it has been given: the window's redraws, counted.
    int imagesSet() const { return imagesSet_; }

    // The rubber bands, in picture inches, dotted in the given colour over the drawing.
    void showPanLine(QPointF from, QPointF to, QColor colour);
    void showZoomBox(QPointF corner, QPointF opposite, QColor colour);
    void clearBand();
    bool hasBand() const { return band_ != Band::None; }

    // Width and height in inches.
    double widthInches() const { return width() / kPixelsPerInch; }
    double heightInches() const { return height() / kPixelsPerInch; }

signals:
    // Picture inches, y down, as the mouse reports them.
    void mouseDown(Qt::MouseButton button, QPointF at);
    void mouseMove(Qt::MouseButtons buttons, QPointF at);
    void mouseUp(Qt::MouseButton button, QPointF at);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Band { None, Pan, Zoom };
    QImage image_;
    int imagesSet_ = 0;
    Band band_ = Band::None;
    QPointF bandFrom_, bandTo_;
    QColor bandColour_;
};

} // namespace vantrel
