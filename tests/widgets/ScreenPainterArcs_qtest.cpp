// The screen painter's arcs: one a hair short of a whole turn (as the hub pinholes are made)
// is drawn as a circle, and a truly tiny arc still draws next to nothing.
#include "widgets/ScreenPainter.h"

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
};

QTEST_MAIN(ScreenPainterArcsTest)
#include "ScreenPainterArcs_qtest.moc"
