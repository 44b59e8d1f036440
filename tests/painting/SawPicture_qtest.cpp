// The drawing picture's blank image for the next drawing: its own image reused only when no one
// else holds it and it has the size asked for, always wholly in the colour asked for.
#include "painting/SawPicture.h"

#include "support/QtTestMain.h"

#include <QImage>
#include <QtTest>

using namespace vantrel;

namespace {

bool Filled(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

class SawPictureTest : public QObject {
    Q_OBJECT
private slots:
    void blankImageReusesOnlyAnImageNoOneElseHolds() {
        struct Case {
            const char* what;
            QSize shown, asked;
            QImage::Format format;
            bool held; // a copy of the shown image held elsewhere
            bool reused;
        };
        const Case cases[] = {
            {"the shown image, alone, of the size", {64, 48}, {64, 48}, QImage::Format_RGB32, false, true},
            {"a copy held elsewhere", {64, 48}, {64, 48}, QImage::Format_RGB32, true, false},
            {"another width", {64, 48}, {65, 48}, QImage::Format_RGB32, false, false},
            {"another height", {64, 48}, {64, 47}, QImage::Format_RGB32, false, false},
            {"another pixel layout", {64, 48}, {64, 48}, QImage::Format_ARGB32, false, false},
            {"a large picture, filled in bands", {1920, 1080}, {1920, 1080}, QImage::Format_RGB32, false, true},
            {"a large picture of another height", {1920, 1080}, {1920, 1079}, QImage::Format_RGB32, false, false},
        };
        for (const Case& c : cases) {
            SawPicture picture;
            QImage shown(c.shown, c.format);
            shown.fill(Qt::red);
            const uchar* memory = shown.constBits();
            picture.setImage(std::move(shown));
            QImage copy;
            if (c.held)
                copy = picture.image();
            const QImage blank = picture.blankImage(c.asked, QColor(1, 2, 3));
            QVERIFY2(blank.size() == c.asked, c.what);
            QVERIFY2(blank.format() == QImage::Format_RGB32, c.what);
            QVERIFY2(Filled(blank, qRgb(1, 2, 3)), c.what);
            QVERIFY2((blank.constBits() == memory) == c.reused, c.what);
            if (c.held) {
                QVERIFY2(Filled(copy, qRgb(255, 0, 0)), c.what);
                QVERIFY2(copy.constBits() == memory, c.what);
            }
        }
    }

    // A picture never drawn, or drawn at another size, gets a new image each time it is asked.
    void blankImageOfAPictureWithNone() {
        SawPicture picture;
        const QImage blank = picture.blankImage(QSize(3, 2), Qt::black);
        QCOMPARE(blank.size(), QSize(3, 2));
        QVERIFY(Filled(blank, qRgb(0, 0, 0)));
        QVERIFY(picture.image().isNull());
    }
};

VANTREL_QTEST_MAIN(SawPictureTest)
#include "SawPicture_qtest.moc"
