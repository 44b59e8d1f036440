// The busy and send animation over any window: where its square lies, how each frame is
// composed on the saved background, and the eighteen frames shown and taken off again.
#include "platform/Platform.h"
#include "resources/Artwork.h"
#include "support/Fakes.h"
#include "widgets/BusyAnimation.h"
#include "support/QtTestMain.h"

#include <QWidget>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A picture whose every pixel differs, so a wrong square or a wrong raster operation shows.
QImage Pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x + y) & 255));
    return image;
}

// Frame n worked out pixel by pixel: (background AND mask) XOR sprite.
QImage Expected(const QImage& background, int n) {
    const QImage sheet = SawAnimeSheet().convertToFormat(QImage::Format_RGB32);
    const QRect r = AnimeFrameRect(n);
    QImage out(background.size(), QImage::Format_RGB32);
    for (int y = 0; y < kAnimeFrameSize; ++y)
        for (int x = 0; x < kAnimeFrameSize; ++x) {
            const QRgb b = background.pixel(x, y);
            const QRgb m = sheet.pixel(r.x() + x, r.y() + y + kAnimeMaskOffset);
            const QRgb s = sheet.pixel(r.x() + x, r.y() + y);
            out.setPixel(x, y, (((b & m) ^ s) & 0xffffff) | 0xff000000);
        }
    return out;
}

} // namespace

class BusyAnimationTest : public QObject {
    Q_OBJECT
private slots:
    void theCentredSquareRoundsHalvesToEven_data() {
        QTest::addColumn<QSizeF>("inches");
        QTest::addColumn<QPoint>("spot");
        // 96 W / 2 - 39.5: whole inches land on halves.
        QTest::newRow("10 x 5 in") << QSizeF(10, 5) << QPoint(440, 200);
        QTest::newRow("4 x 3 in") << QSizeF(4, 3) << QPoint(152, 104);
        QTest::newRow("between halves") << QSizeF(4.01, 3.02) << QPoint(153, 105);
    }
    void theCentredSquareRoundsHalvesToEven() {
        QFETCH(QSizeF, inches);
        QFETCH(QPoint, spot);
        QCOMPARE(BusyAnimation::CentredSpot(inches), spot);
    }

    // At a screen scale of 2 the frames and the logo are drawn with twice the pixels, not a
    // small picture stretched: the same logical size, and as many lit pixels as the scale asks.
    void framesAndLogoAreDrawnAtThePixelRatio() {
        FakePlatform fakes;
        const auto lit = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qRed(image.pixel(x, y)) > 128 && qBlue(image.pixel(x, y)) < 100;
            return count;
        };
        BusyAnimation one(nullptr), two(nullptr);
        one.Start(1.0);
        two.Start(2.0);
        for (int n : {6, kAnimeFrames}) {
            const QImage a = one.ComposeFrame(n), b = two.ComposeFrame(n);
            QCOMPARE(b.devicePixelRatio(), 2.0);
            QCOMPARE(b.size(), a.size() * 2);
            QCOMPARE(b.deviceIndependentSize(), QSizeF(kAnimeFrameSize, kAnimeFrameSize));
            const double ratio = double(lit(b)) / lit(a);
            QVERIFY2(ratio > 3.0 && ratio < 5.0, qPrintable(QString::number(ratio)));
        }
        const QImage logo = LogoBlac(2.0);
        QCOMPARE(logo.size(), QSize(710, 456));
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(355, 228));
        QCOMPARE(LogoBlac().size(), QSize(355, 228));
    }

    void framesAreComposedOnTheSavedSquare() {
        FakePlatform fakes;
        BusyAnimation a(nullptr);
        const QImage picture = Pattern(QSize(300, 200));
        a.SaveBackground(picture, QPoint(40, 30));
        QCOMPARE(a.Background(), picture.copy(40, 30, kAnimeFrameSize, kAnimeFrameSize));
        // Without the sprite sheet the background stays as it is.
        QCOMPARE(a.ComposeFrame(5), a.Background());
        a.Start();
        QVERIFY(a.IsLoaded());
        for (int n : {1, 9, 18})
            QCOMPARE(a.ComposeFrame(n), Expected(a.Background(), n));
    }

    void playShowsEighteenFramesAtTheSpotThenStopTakesThemOff() {
        FakePlatform fakes;
        QWidget picture;
        picture.resize(400, 300);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        BusyAnimation a(&picture);
        a.SaveBackground(Pattern(QSize(400, 300)),
                         BusyAnimation::CentredSpot(QSizeF(400 / 96.0, 300 / 96.0)));
        a.Start();
        const int before = fakes.clock.pauses;
        const QDateTime start = fakes.clock.current;
        a.Play();
        QCOMPARE(fakes.clock.pauses - before, kAnimeFrames);
        QCOMPARE(start.msecsTo(fakes.clock.current), kAnimeFrames * BusyAnimation::kFrameWaitMs);
        // The last frame stays over the picture, at the spot, until Stop.
        QCOMPARE(a.ShownFrame(), a.ComposeFrame(kAnimeFrames));
        const QImage grabbed = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.copy(QRect(a.Spot(), QSize(kAnimeFrameSize, kAnimeFrameSize))),
                 a.ComposeFrame(kAnimeFrames));
        // The frame takes no mouse input away from the picture.
        QCOMPARE(picture.childAt(a.Spot() + QPoint(5, 5)), nullptr);
        a.Stop();
        QVERIFY(!a.IsLoaded());
        QVERIFY(a.ShownFrame().isNull());
        QVERIFY(picture.findChildren<QWidget*>().isEmpty());
    }

    // A message that comes up while the last frame is shown takes the frame off first; after
    // Stop the message service is the one from before.
    void aMessageTakesTheFrameOffFirst() {
        FakePlatform fakes;
        struct Watch final : MessageService {
            BusyAnimation* animation = nullptr;
            bool frameShownAtMessage = true;
            MsgAnswer show(const QString&, const QString&, MsgIcon, MsgButtons) override {
                frameShownAtMessage = !animation->ShownFrame().isNull();
                return MsgAnswer::Ok;
            }
        } watch;
        platform().setMessages(&watch);
        QWidget picture;
        picture.resize(200, 200);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        BusyAnimation a(&picture);
        watch.animation = &a;
        a.Start();
        a.Play();
        QVERIFY(!a.ShownFrame().isNull());
        ShowMessage(QStringLiteral("File x not found!"), QStringLiteral("File Not Found!"));
        QVERIFY(!watch.frameShownAtMessage);
        QVERIFY(a.ShownFrame().isNull());
        a.Stop();
        QCOMPARE(&platform().messages(), static_cast<MessageService*>(&watch));
    }
};

VANTREL_QTEST_MAIN(BusyAnimationTest)
#include "BusyAnimation_qtest.moc"
