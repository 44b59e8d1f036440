// The drawing picture: the kept image, the rubber bands and the animation frame over it.
#include "mainwindow/SawPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

// Qt skips erasing the background before each paint; paintEvent draws the image itself, or fills
// the widget black when there is none. Strong focus lets a click or Tab give the picture the
// keyboard.
SawPicture::SawPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // With tracking off, Qt delivers mouseMoveEvent only while a button is held, so mouseMove
    // fires only during drags.
    setMouseTracking(false);
}

// Any kept band stays and is drawn over the new image at the next paint.
void SawPicture::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

// Both ends are in inches; paintEvent scales them to pixels.
void SawPicture::showPanLine(QPointF from, QPointF to, QColor colour) {
    band_ = Band::Pan;
    bandFrom_ = from;
    bandTo_ = to;
    bandColour_ = colour;
    update();
}

// The corners are opposite corners in inches, in either order; paintEvent builds the other two
// corners from them.
void SawPicture::showZoomBox(QPointF corner, QPointF opposite, QColor colour) {
    band_ = Band::Zoom;
    bandFrom_ = corner;
    bandTo_ = opposite;
    bandColour_ = colour;
    update();
}

void SawPicture::clearBand() {
    band_ = Band::None;
    update();
}

void SawPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, image_);
    if (band_ == Band::None)
        return;
    const double ppi = kPixelsPerInch;
    // The band is kept in inches, so it scales with kPixelsPerInch; at 96 pixels per inch a point
    // at (1, 0.5) is drawn at (96, 48).
    const QPointF a = bandFrom_ * ppi;
    const QPointF b = bandTo_ * ppi;
    p.setPen(QPen(bandColour_, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (band_ == Band::Zoom) {
        // The box is closed from the two stored corners and their mixed coordinates, so a drag in
        // any direction gives the same rectangle.
        p.drawPolygon(QPolygonF({a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())}));
        return;
    }
    // The pan line with a circle and a cross at both ends, 0.12 inch each way.
    const double r = 0.12 * ppi;
    p.drawLine(a, b);
    for (const QPointF& c : {a, b}) {
        p.drawEllipse(c, r, r);
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    }
}

void SawPicture::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Positions leave the widget in inches, the unit the band methods take back.
    emit mouseDown(event->button(), event->position() / kPixelsPerInch);
}

void SawPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), event->position() / kPixelsPerInch);
}

void SawPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), event->position() / kPixelsPerInch);
}

// The widget reports only that its size changed; the owner reads the new size itself.
void SawPicture::resizeEvent(QResizeEvent*) {
    emit resized();
}

} // namespace vantrel
