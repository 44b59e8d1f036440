// The editors' pictures as drawn: an entity list through the fit into the picture's image, the
// centre lines of the hub pictures, and the square kept for the send animation.
#include "editors/PreviewPainter.h"

#include "document/Settings.h"
#include "editors/EditorFrame.h"
#include "features/views/EditorPreviews.h"
#include "features/views/ToothPreview.h"
#include "painting/SawPicture.h"
#include "resources/Artwork.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "widgets/BusyAnimation.h"

#include <QFrame>
#include <QWidget>
#include <QtTest>

#include <cmath>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// An editor frame whose setup points at the bore dialog setting. It gives the painting functions a
// real picture and a body to lay out.
class HubEditor : public EditorFrame {
public:
    HubEditor()
        : EditorFrame(nullptr, EditorFrameSetup{QStringLiteral("frmBoreEd"), QStringLiteral("Bore Editor"),
                                                QStringLiteral("picViewer"), &AppSettings::BoreDialog, 1,
                                                QString(), 2}) {
        // The input frame is sized before ApplySizeRule runs, so that the rule sees a 300 x 200
        // frame rather than an unsized one.
        inputFrame()->resize(300, 200);
        ApplySizeRule();
    }
};

// Each test builds one of these first. The settings are shared, so any change made by an earlier
// test is wiped here. The colours are then fixed so pixel checks can look for white outlines and
// yellow centre lines on black.
struct PreviewFixture {
    FakePlatform fakes;
    PreviewFixture() {
        // Settings() is assigned a default AppSettings before any colour is set, so the four
        // colour lines below are the only departures from the defaults.
        Settings() = AppSettings{};
        Settings().BackGroundColor = kBlack;
        Settings().SawLineColor = kWhite;
        Settings().SawEdgeColor = kWhite;
        Settings().CenterLineColor = kYellow;
    }
};

// Finds the colour anywhere in the 3 x 3 block around the rounded point, so antialiasing or a
// one-pixel rounding shift does not fail a check. Neighbours outside the image are skipped, and
// alpha is masked off. For example, (240.4, 143.6) checks x 239 to 241 and y 143 to 145.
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

// Adds the entities in the order given to a fresh list.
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
        PreviewFixture f;
        // A circle of radius 1 and a line, at scale 0.5 about (2, 1.5) inches: y grows downward.
        const EntityList list = ListOf({MakeCircle(0, 0, 1), MakeLine(0, 1, 2, 1)});
        // The fit puts the saw origin at (2, 1.5) inches, 96 pixels to the inch, so at (192, 144)
        // pixels. The circle's radius of 1 at scale 0.5 is 48 pixels. Its right edge is at x 240
        // and its top at y 96. The line at y 1 also lands on row 96, running from x 192 to 288.
        const QImage image = PaintPreview(list, QSize(400, 300), PreviewFit{0.5, 2, 1.5}, false);
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY(Lit(image, QPointF(2.5 * 96, 1.5 * 96), white)); // circle, right
        QVERIFY(Lit(image, QPointF(2 * 96, 1.0 * 96), white));   // circle, top, and the line's start
        QVERIFY(Lit(image, QPointF(2.5 * 96, 1.0 * 96), white)); // the line, halfway
        QVERIFY(!Lit(image, QPointF(2 * 96, 1.5 * 96), white));  // the centre stays empty
        // The corner pixel must be pure black with alpha ignored, so painting fills the whole
        // image with the background first.
        QCOMPARE(image.pixel(5, 5) & 0xFFFFFF, 0u);              // background
        // Centre lines through the origin when asked.
        const QImage hub = PaintPreview(EntityList{}, QSize(400, 300), PreviewFit{1, 2, 1.5}, true);
        const QRgb yellow = qRgb(255, 255, 0);
        // The vertical centre line runs through x 192, tested near the top. The horizontal one
        // runs through y 144, and either of two nearby points is accepted on it.
        QVERIFY(Lit(hub, QPointF(2 * 96, 20), yellow));
        QVERIFY(Lit(hub, QPointF(20, 1.5 * 96), yellow) || Lit(hub, QPointF(23, 1.5 * 96), yellow));
        // Shown in a picture, drawn over the picture's last image: the same pixels whatever that
        // image held, and a copy of it held elsewhere stays as it was.
        SawPicture picture;
        // The same 400 x 300 as the direct paints, so the picture's image can be compared with
        // PaintPreview's result.
        picture.resize(400, 300);
        ShowPreview(list, picture, PreviewFit{0.5, 2, 1.5}, false);
        QCOMPARE(picture.image(), image);
        // A copy is taken before the next show. The check further down proves that the next show
        // does not paint into pixels this copy still shares.
        const QImage held = picture.image();
        ShowPreview(EntityList{}, picture, PreviewFit{1, 2, 1.5}, true);
        QCOMPARE(picture.image(), hub);
        QCOMPARE(held, image);
        // Drawing the first list over the hub image gives the first image exactly, so nothing of
        // the previous picture survives.
        ShowPreview(list, picture, PreviewFit{0.5, 2, 1.5}, false);
        QCOMPARE(picture.image(), image);
    }

    // A round bore of diameter 4 in a picture 6 inches wide and 5 high: 4 x 5/6 is not above 4,
    // so the height rules, the scale is 0.95 x 5 / 4 = 1.1875, and the circle is drawn with a
    // radius of 2.375 picture inches about the picture's centre.
    void theHubPictureFitsARoundBore() {
        PreviewFixture f;
        HubEditor ed;
        // 576 x 480 pixels is 6 x 5 inches at 96 pixels per inch.
        ed.picture()->setGeometry(0, 0, 6 * 96, 5 * 96);
        BoreData bore;
        bore.BoreStyle = RoundBore;
        const EntityList list = ListOf({MakeCircle(0, 0, 2)});
        const PreviewFit fit = DrawHubEntities(list, ed, bore);
        // The origin is the picture's centre, 6 / 2 and 5 / 2 inches.
        QCOMPARE(fit.originX, 3.0);
        QCOMPARE(fit.originY, 2.5);
        QCOMPARE(fit.scale, 1.1875);
        const QImage image = ed.picture()->image();
        const QRgb white = qRgb(255, 255, 255);
        // The top of the circle lies 2.375 inches above the centre, at y 0.125 inches, which is 12
        // pixels.
        QVERIFY(Lit(image, QPointF(3 * 96, (2.5 - 2.375) * 96), white)); // top
        QVERIFY(Lit(image, QPointF((3 + 2.375) * 96, 2.5 * 96), white)); // right
    }

    void theAnimationSquareLiesUnderTheWindowsCentre() {
        PreviewFixture f;
        for (bool right : {true, false}) {
            Settings().RightPicViewer = right;
            HubEditor ed;
            // A picture beside a 2 in information frame.
            const int info = 192;
            const int w = ed.body()->width() - info;
            ed.picture()->setGeometry(right ? info : 0, 0, w, 400);
            DrawKeywayEntities(EntityList{}, ed);
            SaveFeatureAnimationBackground(ed);
            // Spot is the square's top-left corner, so adding half of kAnimeFrameSize gives its
            // centre.
            const QPoint spot = ed.Animation().Spot();
            // The body's centre in picture coordinates. With the picture on the right, its left
            // edge at 192 is subtracted.
            const int centre = ed.body()->width() / 2 - (right ? info : 0);
            QVERIFY2(std::abs(spot.x() + kAnimeFrameSize / 2 - centre) <= 1, right ? "right" : "left");
            // The picture is 400 high, so its centre row is 200.
            QVERIFY(std::abs(spot.y() + kAnimeFrameSize / 2 - 200) <= 1);
            // The saved background must be exactly the painted pixels under the square. It is
            // therefore captured after DrawKeywayEntities has drawn.
            QCOMPARE(ed.Animation().Background(),
                     ed.picture()->image().copy(QRect(spot, QSize(kAnimeFrameSize, kAnimeFrameSize))));
        }
    }

    // The tooth picture of a large blade builds only the teeth that reach into the picture;
    // what it paints is the whole window's picture, pixel for pixel, at any size and scale.
    void theToothPictureShowsWhatTheWholeWindowShows() {
        PreviewFixture f;
        int pruned = 0;
        for (const auto& [diameter, teeth] : {std::pair{48.0, 200}, {240.0, 2730}, {20.0, 40}, {10.0, 24}}) {
            for (std::int16_t style : {SquareBack, RoundBack, ControlStyle, FlatBottom}) {
                for (double scale : {0.5, 1.0, 3.0}) {
                    for (const QSize size : {QSize(1100, 700), QSize(300, 900)}) {
                        Settings().DisplayScale = scale;
                        SawData saw;
                        // The gullet sizes below are fractions of the pitch, so every blade gets
                        // teeth in proportion. A 48 inch blade of 200 teeth has a pitch of about
                        // 0.754.
                        const double pitch = diameter * 3.14159265358979 / teeth;
                        saw.ToothStyle = style;
                        saw.Diameter = diameter;
                        saw.NumTeeth = static_cast<std::int16_t>(teeth);
                        saw.TipClearance = 0.02;
                        saw.HookAngle = 20;
                        saw.ClearanceAngle = 12;
                        saw.GulletBackAngle = 20;
                        saw.GulletRadius = 0.2 * pitch;
                        saw.GulletDepth = 0.4 * pitch;
                        saw.Gullet1stRadius = 0.06 * pitch;
                        saw.Gullet2ndRadius = 0.25 * pitch;
                        saw.GulletWidth = 0.4 * pitch;
                        saw.GulletBackRadius = 0.05 * pitch;
                        // The image size in inches, at 96 pixels per inch.
                        const double w = size.width() / 96.0, h = size.height() / 96.0;
                        const ToothPreviewOrigin c = ToothPreviewCentre(w, diameter, scale, 5);
                        PreviewView view;
                        // Half the view's width in saw inches is the farther side of the picture
                        // from the centre, plus a 2-pixel margin, divided by the scale.
                        view.halfWidth = (std::max(c.x, w - c.x) + 2.0 / 96) / scale;
                        // The lowest saw height still on screen is the picture's bottom edge below
                        // the centre, less 2 pixels, turned into saw inches.
                        view.lowest = (c.y - h - 2.0 / 96) / scale;
                        // Each build gets its own copy, so anything one build writes into the saw
                        // cannot reach the other.
                        SawData a = saw, b = saw;
                        EntityList whole, shown;
                        QVERIFY(BuildToothPreview(a, whole));
                        QVERIFY(BuildToothPreview(b, shown, view));
                        // A case counts as pruned only when the view actually dropped entities.
                        if (EntityCount(shown) < EntityCount(whole))
                            ++pruned;
                        const PreviewFit fit{scale, c.x, c.y};
                        QVERIFY2(PaintPreview(whole, size, fit, false) ==
                                     PaintPreview(shown, size, fit, false),
                                 qPrintable(QStringLiteral("%1 in, %2 teeth, style %3, scale %4, %5 x %6")
                                                .arg(diameter)
                                                .arg(teeth)
                                                .arg(style)
                                                .arg(scale)
                                                .arg(size.width())
                                                .arg(size.height())));
                    }
                }
            }
        }
        // More than ten pruned cases proves that the equal images did not come only from identical
        // lists.
        QVERIFY(pruned > 10);
    }

    // The slot editor's close-up builds only the teeth near the blade's top; the band it fits
    // and the picture it paints are the whole outline's, with and without slots.
    void theSlotCloseUpShowsWhatTheWholeOutlineShows() {
        PreviewFixture f;
        int pruned = 0;
        for (const auto& [diameter, teeth] : {std::pair{48.0, 200}, {240.0, 2730}, {24.0, 60}}) {
            // A slot style of 0 leaves the saw without slots.
            for (int slotStyle : {0, int{SimpleSlot}, int{OutsideSlot}, int{QuietSlot}}) {
                for (double scale : {0.5, 1.0}) {
                    Settings().DisplayScale = scale;
                    SawData saw;
                    const double pitch = diameter * 3.14159265358979 / teeth;
                    saw.ToothStyle = RoundBack;
                    saw.Diameter = diameter;
                    saw.NumTeeth = static_cast<std::int16_t>(teeth);
                    saw.TipClearance = 0.02;
                    saw.HookAngle = 20;
                    saw.ClearanceAngle = 12;
                    saw.GulletBackAngle = 20;
                    saw.GulletRadius = 0.2 * pitch;
                    saw.GulletDepth = 0.4 * pitch;
                    saw.GulletBackRadius = 0.05 * pitch;
                    if (slotStyle != 0) {
                        saw.HasSlots = kOn;
                        SlotSet& set = saw.SlotSet[0];
                        set.Style = static_cast<std::int16_t>(slotStyle);
                        set.Sets = 1;
                        set.Number = 8;
                        set.HoleDiameter = 0.3;
                        set.TotalLength = 0.1 * diameter;
                        set.Width = 0.1;
                        set.BoltCircle = 0.8 * diameter;
                    }
                    const PreviewPicture sizes{11, 7, 11, 7};
                    ShownView view;
                    // Half the picture's scale width in saw inches, plus an inch of margin.
                    view.halfWidth = sizes.scaleWidth / 2 / scale + 1;
                    // This runs from just above the blade's top down by the picture's height in
                    // saw inches, less an inch. For 48 inches at scale 1, 23.99 + 0.25 - 7 - 1 =
                    // 16.24.
                    view.lowest = (diameter - 0.02) / 2 + 0.25 - sizes.scaleHeight / scale - 1;
                    SawData a = saw, b = saw;
                    EntityList slotsA, slotsB, whole, shown;
                    BuildSlotPreview(a, slotsA, whole);
                    BuildSlotPreview(b, slotsB, shown, &view);
                    // The view limits only the outline, so both builds must give the same slots.
                    QVERIFY(slotsA == slotsB);
                    if (EntityCount(shown) < EntityCount(whole))
                        ++pruned;
                    ViewExtents ea, eb;
                    GetTopBandExtents(whole, ea);
                    GetTopBandExtents(shown, eb);
                    // The fit comes from each list's top-band extents. Equal origins mean the
                    // pruned outline's band is placed where the whole one's is.
                    const PreviewFit fa = FitSlotScaleView(ea, sizes, scale);
                    const PreviewFit fb = FitSlotScaleView(eb, sizes, scale);
                    QCOMPARE(fb.originY, fa.originY);
                    QCOMPARE(fb.originX, fa.originX);
                    // 1056 x 672 pixels is the 11 x 7 inch picture at 96 pixels per inch.
                    QVERIFY2(PaintPreview(whole, QSize(1056, 672), fa, false) ==
                                 PaintPreview(shown, QSize(1056, 672), fb, false),
                             qPrintable(QStringLiteral("%1 in, %2 teeth, slots %3, scale %4")
                                            .arg(diameter)
                                            .arg(teeth)
                                            .arg(slotStyle)
                                            .arg(scale)));
                }
            }
        }
        // Like the tooth test, this makes sure pruning took effect in enough cases for the
        // comparisons to mean something.
        QVERIFY(pruned > 10);
    }
};

VANTREL_QTEST_MAIN(PreviewPainterTest)
#include "PreviewPainter_qtest.moc"
