// The screen painter's arcs: one a hair short of a whole turn (as the hub pinholes are made)
// is drawn as a circle, a truly tiny arc still draws next to nothing, and an arc under half a
// pixel (drawn as chords) inks the same spot as one a little larger (drawn as a curve).
#include "painting/ScreenPainter.h"
#include "support/QtTestMain.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace vantrel;

namespace {

// Paints one arc of radius 1 in about the middle of a 200 x 200 image (1 inch = 96 pixels at
// scale 0.5) and counts the pixels that are not white.
int InkedPixels(double start, double end) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        ScreenEntityPainter painter(p, 100.0 / 96, 100.0 / 96, 0.5, 5, Qt::black, Qt::black);
        painter.arc(0, 0, 1, start, end);
        painter.finish();
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    return inked;
}

// The bounding box of the pixels an arc of the given radius (inches, at 96 pixels to the inch)
// inks, about (100, 100) of a white image, and how many it inks.
struct Ink {
    QRect box;
    int count = 0;
};
Ink SmallArc(double radius, double start, double end) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        ScreenEntityPainter painter(p, 100.0 / 96, 100.0 / 96, 1, 5, Qt::black, Qt::black);
        painter.arc(0, 0, radius, start, end);
        painter.finish();
    }
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}

} // namespace

class ScreenPainterArcsTest : public QObject {
    Q_OBJECT
private slots:
    void nearlyWholeTurns() {
        const int circle = InkedPixels(0, 360);
        QVERIFY(circle > 200);
        // 0.0001 degree short rounds to no sweep in radians at five places.
        QVERIFY(InkedPixels(180, 179.9999) > circle * 9 / 10);
        QVERIFY(InkedPixels(225, 224.9999) > circle * 9 / 10);
        QVERIFY(InkedPixels(180, 180.0001) < 10);
        QVERIFY(InkedPixels(90, 270) < circle * 6 / 10);
    }

    void arcsUnderHalfAPixel() {
        for (const auto& [start, end] : {std::pair{0.0, 90.0}, {30.0, 200.0}, {300.0, 60.0}}) {
            const Ink chords = SmallArc(0.45 / 96, start, end); // drawn as chords
            const Ink curve = SmallArc(0.55 / 96, start, end);  // drawn as a curve
            QVERIFY(chords.count > 0);
            // The same spot, give or take the one pixel the larger radius may reach.
            QVERIFY(std::abs(chords.box.left() - curve.box.left()) <= 1);
            QVERIFY(std::abs(chords.box.right() - curve.box.right()) <= 1);
            QVERIFY(std::abs(chords.box.top() - curve.box.top()) <= 1);
            QVERIFY(std::abs(chords.box.bottom() - curve.box.bottom()) <= 1);
            QVERIFY(chords.box.width() <= 5 && chords.box.height() <= 5);
        }
    }
};

VANTREL_QTEST_MAIN(ScreenPainterArcsTest)
#include "ScreenPainterArcs_qtest.moc"
