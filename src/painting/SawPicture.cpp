// The drawing picture: the kept image, the rubber bands and the animation frame over it.
#include "painting/SawPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Relative luminance of a colour on the screen (sRGB), 0 for black to 1 for white.
double Luminance(const QColor& c) {
    // Linearises one sRGB channel: straight division below the knee, else the gamma curve; 0.5
    // gives about 0.214.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// From 1 for equal luminance up to 21 for black against white, (1 + 0.05) / (0 + 0.05); the order
// of the two colours does not matter.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor BandColour(const QColor& wanted, const QColor& background) {
    constexpr double kStandsOut = 3.0;
    if (Contrast(wanted, background) >= kStandsOut)
        return wanted;
    // Toward whichever of white and black stands out more on the background.
    const QColor toward = Contrast(Qt::white, background) >= Contrast(Qt::black, background) ? QColor(Qt::white)
                                                                                            : QColor(Qt::black);
    QColor c = wanted;
    // Mixes in tenths and stops at the first step that stands out; step 10 is white or black
    // itself, the better of which stands out on any background by at least the square root of 21,
    // about 4.6.
    for (int step = 1; step <= 10 && Contrast(c, background) < kStandsOut; ++step) {
        const double t = step / 10.0;
        c = QColor::fromRgbF(static_cast<float>(wanted.redF() + (toward.redF() - wanted.redF()) * t),
                             static_cast<float>(wanted.greenF() + (toward.greenF() - wanted.greenF()) * t),
                             static_cast<float>(wanted.blueF() + (toward.blueF() - wanted.blueF()) * t));
    }
    return c;
}

SawPicture::SawPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent lays down the image or a black fill itself, so Qt skips erasing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // With tracking off, mouseMove is emitted only while a button is held.
    setMouseTracking(false);
}

void SawPicture::setImage(QImage image) {
    image_ = std::move(image);
    ++imagesSet_;
    update();
}

QImage SawPicture::blankImage(QSize size, const QColor& colour) {
    // Taking the image out leaves the widget holding no reference, so isDetached can be true; a
    // copy still held elsewhere through image() makes it false and a new image is made.
    QImage image = std::move(image_);
    // Until setImage gives one back, repaints show the black fill.
    image_ = QImage();
    if (!image.isDetached() || image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void SawPicture::showPanLine(QPointF from, QPointF to, QColor colour) {
    band_ = Band::Pan;
    bandFrom_ = from;
    bandTo_ = to;
    bandColour_ = colour;
    update();
}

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
    // On pixel centres, so the smoothed one-pixel band stays crisp where it runs straight.
    auto onPixel = [](QPointF q) { return QPointF(std::floor(q.x()) + 0.5, std::floor(q.y()) + 0.5); };
    // Bands are kept in inches; they go to pixels here and snap to pixel centres, e.g. 130.7
    // becomes 130.5.
    const QPointF a = onPixel(bandFrom_ * ppi);
    const QPointF b = onPixel(bandTo_ * ppi);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bandColour_, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (band_ == Band::Zoom) {
        // The four corners from two opposite ones, in drawing order.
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
    // Takes keyboard focus on any click, not only through Tab.
    setFocus(Qt::MouseFocusReason);
    // Positions go out in inches, the units the band methods take back.
    emit mouseDown(event->button(), event->position() / kPixelsPerInch);
}

void SawPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), event->position() / kPixelsPerInch);
}

void SawPicture::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), event->position() / kPixelsPerInch);
}

void SawPicture::resizeEvent(QResizeEvent*) {
    // Carries no size; listeners read widthInches and heightInches.
    emit resized();
}

} // namespace vantrel
