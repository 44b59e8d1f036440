// The editors' pictures as drawn: an entity list through the fit into the picture's image, the
// centre lines of the hub pictures, and the square kept for the send animation.
#include "editors/PreviewPainter.h"

#include "document/Settings.h"
#include "editors/EditorFrame.h"
#include "resources/Artwork.h"
#include "support/Fakes.h"
#include "widgets/BusyAnimation.h"
#include "widgets/SawPicture.h"

#include <QFrame>
#include <QWidget>
#include <QtTest>

#include <cmath>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

class HubEditor : public EditorFrame {
public:
    HubEditor()
        : EditorFrame(nullptr, EditorFrameSetup{QStringLiteral("frmBoreEd"), QStringLiteral("Bore Editor"),
                                                QStringLiteral("picViewer"), &AppSettings::BoreDialog, 1,
                                                QString(), QString(), QString(), 2}) {
        inputFrame()->resize(300, 200);
        ApplySizeRule();
    }
};

struct Fixture {
    FakePlatform fakes;
    Fixture() {
        Settings() = AppSettings{};
        Settings().BackGroundColor = kBlack;
        Settings().SawLineColor = kWhite;
        Settings().SawEdgeColor = kWhite;
        Settings().CenterLineColor = kYellow;
    }
};

bool Lit(const QImage& image, QPointF at, QRgb colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                           static_cast<int>(std::lround(at.y())) + dy);
            if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    return false;
}

EntityList ListOf(std::initializer_list<DrawEntity> entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

} // namespace

class PreviewPainterTest : public QObject {
    Q_OBJECT
private slots:
    void aListIsDrawnThroughItsFit() {
        Fixture f;
        // A circle of radius 1 and a line, at scale 0.5 about (2, 1.5) inches: y grows downward.
        const EntityList list = ListOf({MakeCircle(0, 0, 1), MakeLine(0, 1, 2, 1)});
        const QImage image = PaintPreview(list, QSize(400, 300), PreviewFit{0.5, 2, 1.5}, false);
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY(Lit(image, QPointF(2.5 * 96, 1.5 * 96), white)); // circle, right
        QVERIFY(Lit(image, QPointF(2 * 96, 1.0 * 96), white));   // circle, top, and the line's start
        QVERIFY(Lit(image, QPointF(2.5 * 96, 1.0 * 96), white)); // the line, halfway
        QVERIFY(!Lit(image, QPointF(2 * 96, 1.5 * 96), white));  // the centre stays empty
        QCOMPARE(image.pixel(5, 5) & 0xFFFFFF, 0u);              // background
        // Centre lines through the origin when asked.
        const QImage hub = PaintPreview(EntityList{}, QSize(400, 300), PreviewFit{1, 2, 1.5}, true);
        const QRgb yellow = qRgb(255, 255, 0);
        QVERIFY(Lit(hub, QPointF(2 * 96, 20), yellow));
        QVERIFY(Lit(hub, QPointF(20, 1.5 * 96), yellow) || Lit(hub, QPointF(23, 1.5 * 96), yellow));
    }

    // A round bore of diameter 4 in a picture 6 inches wide and 5 high: 4 x 5/6 is not above 4,
    // so the height rules, the scale is 0.95 x 5 / 4 = 1.1875, and the circle is drawn with a
    // radius of 2.375 picture inches about the picture's centre.
    void theHubPictureFitsARoundBore() {
        Fixture f;
        HubEditor ed;
        ed.picture()->setGeometry(0, 0, 6 * 96, 5 * 96);
        BoreData bore;
        bore.BoreStyle = RoundBore;
        const EntityList list = ListOf({MakeCircle(0, 0, 2)});
        const PreviewFit fit = DrawHubEntities(list, ed, bore);
        QCOMPARE(fit.originX, 3.0);
        QCOMPARE(fit.originY, 2.5);
        QCOMPARE(fit.scale, 1.1875);
        const QImage image = ed.picture()->image();
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY(Lit(image, QPointF(3 * 96, (2.5 - 2.375) * 96), white)); // top
        QVERIFY(Lit(image, QPointF((3 + 2.375) * 96, 2.5 * 96), white)); // right
    }

    void theAnimationSquareLiesUnderTheWindowsCentre() {
        Fixture f;
        for (bool right : {true, false}) {
            Settings().RightPicViewer = right;
            HubEditor ed;
            // A picture beside a 2 in information frame.
            const int info = 192;
            const int w = ed.body()->width() - info;
            ed.picture()->setGeometry(right ? info : 0, 0, w, 400);
            DrawKeywayEntities(EntityList{}, ed);
            SaveFeatureAnimationBackground(ed);
            const QPoint spot = ed.Animation().Spot();
            const int centre = ed.body()->width() / 2 - (right ? info : 0);
            QVERIFY2(std::abs(spot.x() + kAnimeFrameSize / 2 - centre) <= 1, right ? "right" : "left");
            QVERIFY(std::abs(spot.y() + kAnimeFrameSize / 2 - 200) <= 1);
            QCOMPARE(ed.Animation().Background(),
                     ed.picture()->image().copy(QRect(spot, QSize(kAnimeFrameSize, kAnimeFrameSize))));
        }
    }
};

QTEST_MAIN(PreviewPainterTest)
#include "PreviewPainter_qtest.moc"
