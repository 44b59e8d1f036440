// The main window's display lists, its view navigation, the mouse gestures on the drawing and
// what the drawing puts on the screen.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Numbers.h"
#include "support/QtTestMain.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <cmath>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Element 0's kind tag and a distinguishing coordinate, to follow lists through a join.
DrawEntity Marker(double x) {
    return MakeLine(x, 0, x, 1);
}

std::vector<double> MarkersOf(const EntityList& list) {
    std::vector<double> out;
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line)
            out.push_back(e.X1);
        else
            out.push_back(-1); // anything regenerated
    });
    return out;
}

bool Near(QRgb a, QColor b, int tolerance = 60) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) <=
           tolerance;
}

// True when some pixel within one pixel of (x, y) is near the colour.
bool DrawnNear(const QImage& img, int x, int y, QColor c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.valid(x + dx, y + dy) && Near(img.pixel(x + dx, y + dy), c))
                return true;
    return false;
}

} // namespace

class FrmViewerViewTest : public QObject {
    Q_OBJECT
private slots:
    // Every rebuild walks the drawn parts in the order teeth, pinholes, bore, slots; the
    // pinholes and the bore are regenerated, the teeth and slots kept while they are drawn from
    // the same values.
    void rebuildsWalkTheDrawnPartsKeepingTheTeethAndSlotsWhileTheirSourceStays() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.CurrentSaw = WholeSaw();
        w.RebuildAllEntities();
        const int teeth = EntityCount(w.ToothEntities), pinholes = EntityCount(w.PinholeEntities),
                  bore = EntityCount(w.BoreEntities), slotCount = EntityCount(w.SlotEntities);
        QVERIFY(teeth > 0 && pinholes > 0 && bore > 0 && slotCount > 0);
        QCOMPARE(EntityCount(w.DisplayEntities), teeth + pinholes + bore + slotCount);

        // The markers kept, the pinholes and the bore joined between them as regenerated.
        const auto markedRun = [&] {
            EntityList run = ListOf({Marker(1)});
            AppendEntities(run, w.PinholeEntities);
            AppendEntities(run, w.BoreEntities);
            AppendEntities(run, ListOf({Marker(4)}));
            return EntityCount(run) == 2 + pinholes + bore ? MarkersOf(run) : std::vector<double>{};
        };
        for (const auto rebuild : {&frmViewer::RebuildAfterPinholeChange, &frmViewer::RebuildAfterBoreChange,
                                   &frmViewer::RebuildAfterToothChange}) {
            w.ToothEntities = ListOf({Marker(1)});
            w.SlotEntities = ListOf({Marker(4)});
            (w.*rebuild)();
            QCOMPARE(MarkersOf(w.DisplayEntities), markedRun());
        }

        // A new tooth, or a bore the slots must now clear, draws the teeth and slots afresh.
        w.ToothEntities = ListOf({Marker(1)});
        w.SlotEntities = ListOf({Marker(4)});
        w.CurrentSaw.HookAngle = 15;
        w.RebuildAfterToothChange();
        QCOMPARE(EntityCount(w.DisplayEntities), teeth + pinholes + bore + slotCount);
        QCOMPARE(EntityCount(w.ToothEntities), teeth);
        QCOMPARE(EntityCount(w.SlotEntities), slotCount);

        // Keyways on a round bore with the bore flag clear: every rebuild draws the keyed bore,
        // as the export writes it.
        w.CurrentSaw.HasBore = kOff;
        for (const auto rebuild : {&frmViewer::RebuildAllEntities, &frmViewer::RebuildAfterToothChange,
                                   &frmViewer::RebuildAfterPinholeChange, &frmViewer::RebuildAfterBoreChange}) {
            (w.*rebuild)();
            QCOMPARE(EntityCount(w.BoreEntities), bore);
            QCOMPARE(EntityCount(w.DisplayEntities), teeth + pinholes + bore + slotCount);
        }

        // A keyed bore of another style shows no centre hole, and a section whose flag is clear
        // nothing: no list is left behind to be shown later.
        w.CurrentSaw.Bore.BoreStyle = LobeSpline;
        w.CurrentSaw.HasPinholes = kOff;
        w.RebuildAfterBoreChange();
        QCOMPARE(EntityCount(w.DisplayEntities), teeth + slotCount);
        QCOMPARE(EntityCount(w.BoreEntities), 0);
        QCOMPARE(EntityCount(w.PinholeEntities), 0);
    }

    void variablePitchRemovesTheSlotsAndMarksTheSawChanged() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.CurrentSaw.HasSlots = kOn;
        w.CurrentSaw.SlotSet[0].Sets = 1;
        w.CurrentSaw.SlotSet[0].Number = 4;
        w.CurrentSaw.SlotSet[2].Number = 7;
        w.CurrentSaw.General.VariablePitch = kOn;
        w.SlotEntities = ListOf({Marker(4)});
        w.RebuildAllEntities();
        QVERIFY(!isOn(w.CurrentSaw.HasSlots));
        QCOMPARE(w.CurrentSaw.SlotSet[0].Number, std::int16_t(0));
        QCOMPARE(w.CurrentSaw.SlotSet[2].Number, std::int16_t(7)); // sets 2 and 3 are not touched
        QVERIFY(w.sawChanged());
        QCOMPARE(EntityCount(w.DisplayEntities), 0);
    }

    void zoomBaseFromTheExtents_data() {
        QTest::addColumn<double>("extent");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("base");
        QTest::newRow("empty list") << 0.0 << 1 << 0.5;
        QTest::newRow("control style 20 in") << 20.0 << 3 << 1.5;
        QTest::newRow("200 in") << 200.0 << 1 << 0.3334;
        QTest::newRow("10 in") << 10.0 << 1 << 5.0;
    }
    void zoomBaseFromTheExtents() {
        QFETCH(double, extent);
        QFETCH(int, style);
        QFETCH(double, base);
        ViewerFixture f;
        f.w().CurrentSaw.ToothStyle = static_cast<std::int16_t>(style);
        f.w().DisplayEntities = extent > 0 ? ListOf({MakeCircle(0, 0, extent / 2)}) : NewEntityList();
        // The extents are cut to six decimals toward zero, hence the small margin.
        QVERIFY2(std::fabs(f.w().ComputeZoomBase() - base) < 1e-6,
                 qPrintable(QString::number(f.w().ComputeZoomBase(), 'g', 12)));
    }

    void zoomInStepsUpToThreeTimesTheZoomBase() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.ZoomBase = 1;
        std::vector<double> scales;
        for (int i = 0; i < 8; ++i) {
            w.mnuItemIn_Click();
            scales.push_back(w.ViewScale);
        }
        const std::vector<double> expected{1.25, 1.5, 1.74999, 1.99997, 2.24996, 2.49995, 3.0, 3.0};
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(std::fabs(scales[i] - expected[i]) < 1e-9,
                     qPrintable(QString::number(scales[i], 'g', 12)));
        QCOMPARE(w.ScaleText(), QStringLiteral(" 3.000"));

        w.ZoomBase = 0.5;
        w.ViewScale = 1.0;
        w.mnuItemIn_Click();
        QCOMPARE(w.ViewScale, 1.25);
        w.mnuItemIn_Click();
        QCOMPARE(w.ViewScale, 1.5);
        // At the limit nothing happens, not even a recorded view.
        const ViewState before = w.CurrentView;
        w.mnuItemIn_Click();
        QCOMPARE(w.CurrentView, before);

        w.ZoomBase = 3;
        w.ViewScale = 0.2;
        w.mnuItemIn_Click();
        QVERIFY(std::fabs(w.ViewScale - 0.25) < 1e-9);
        w.ViewScale = 0.1;
        w.mnuItemIn_Click();
        QVERIFY(std::fabs(w.ViewScale - 0.125) < 1e-9);
    }

    void zoomRescalesTheScrollValuesWithinTheBars_data() {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("newH");
        QTest::addColumn<int>("newV");
        QTest::newRow("above the top") << 6000 << 0 << 7000 << 0;
        QTest::newRow("below each bar's own minimum") << -6000 << -6000 << -7100 << -7200;
        QTest::newRow("rounded down") << -3 << 8 << -4 << 10;
    }
    void zoomRescalesTheScrollValuesWithinTheBars() {
        QFETCH(int, h);
        QFETCH(int, v);
        QFETCH(int, newH);
        QFETCH(int, newV);
        ViewerFixture f;
        frmViewer& w = f.w();
        w.ScrollGuard = true;
        w.SetHScroll(h);
        w.SetVScroll(v);
        w.ScrollGuard = false;
        w.ViewScale = 0.2; // Zoom In by 1.25
        w.mnuItemIn_Click();
        QCOMPARE(w.HScroll(), newH);
        QCOMPARE(w.VScroll(), newV);
    }

    void zoomOutStepsDownAndStopsAtOneHundredth() {
        ViewerFixture f;
        frmViewer& w = f.w();
        const std::vector<double> expected{0.75, 0.49999, 0.24999, 0.19999, 0.15999};
        for (double e : expected) {
            w.mnuItemOut_Click();
            QVERIFY2(std::fabs(w.ViewScale - e) < 1e-9, qPrintable(QString::number(w.ViewScale, 'g', 12)));
        }
        w.ViewScale = 0.25;
        w.mnuItemOut_Click();
        QVERIFY(std::fabs(w.ViewScale - 0.2) < 1e-9);
        w.ViewScale = 0.01;
        const ViewState before = w.CurrentView;
        w.mnuItemOut_Click();
        QCOMPARE(w.ViewScale, 0.01);
        QCOMPARE(w.CurrentView, before);
    }

    void lastViewSwapsTwoViews() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.ScrollGuard = true;
        w.SetHScroll(100);
        w.ScrollGuard = false;
        w.SaveViewState();
        w.mnuItemIn_Click();
        const ViewState zoomed = w.CurrentView;
        QCOMPARE(zoomed.Scale, 1.25);
        QCOMPARE(int(zoomed.HScroll), 125);
        w.mnuItemLast_Click();
        QCOMPARE(w.ViewScale, 1.0);
        QCOMPARE(w.HScroll(), 100);
        QCOMPARE(w.ScaleText(), QStringLiteral(" 1"));
        w.mnuItemLast_Click();
        QCOMPARE(w.CurrentView, zoomed);
    }

    void percentZoomIsOfFullScale() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.tlbViewer_ButtonMenuClick(QStringLiteral("tlbView50"));
        QCOMPARE(w.ViewScale, 0.5);
        w.ScrollGuard = true;
        w.SetHScroll(300);
        w.SetVScroll(-200);
        w.ScrollGuard = false;
        w.SaveViewState();
        w.tlbViewer_ButtonMenuClick(QStringLiteral("tlbView100"));
        QCOMPARE(w.ViewScale, 1.0);
        QCOMPARE(w.HScroll(), 600);
        QCOMPARE(w.VScroll(), -400);
        QCOMPARE(w.ScaleText(), QStringLiteral(" 1.000"));
        w.mnuItemLast_Click();
        QCOMPARE(w.ViewScale, 0.5);
        QCOMPARE(w.HScroll(), 300);
        // Unknown keys and the drop-down button itself do nothing.
        w.tlbViewer_ButtonMenuClick(QStringLiteral("tlbview100"));
        w.tlbViewer_ButtonClick(QStringLiteral("tlbViewPer"));
        QCOMPARE(w.ViewScale, 0.5);
        // The Zoom Out button runs Zoom Out.
        w.tlbViewer_ButtonClick(QStringLiteral("tlbViewMinus"));
        QCOMPARE(w.ViewScale, 0.25);
    }

    void viewAllCentresTheOutlineAndViewFullScaleShowsTheTop() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.DisplayEntities = ListOf({MakeCircle(0, 5, 1)});
        w.mnuItemAll_Click();
        const double shorter = std::min(w.picViewer->widthInches(), w.picViewer->heightInches());
        const double s = RoundDecimals(shorter / 2 * 0.95, 6);
        QCOMPARE(w.ViewScale, RoundDecimals(s, 5));
        QCOMPARE(w.ScaleText(), FormatDisplay(s));
        QCOMPARE(w.HScroll(), 0);
        QCOMPARE(w.VScroll(), int(std::nearbyint(-5 * 96 * s)));
        QVERIFY(w.VScroll() < 0);

        w.mnuItemFullScale_Click();
        QCOMPARE(w.ViewScale, 1.0);
        QCOMPARE(w.ScaleText(), QStringLiteral(" 1"));
        QCOMPARE(w.VScroll(), -96 * 5); // the band's centre, one inch under the top at y 6
    }

    void scrollValuesOutsideTheBarsAreRefused() {
        ViewerFixture f;
        frmViewer& w = f.w();
        const ViewState before = w.CurrentView;
        QVERIFY(!w.SetHScroll(7001));
        QVERIFY(!w.SetVScroll(-7201));
        QCOMPARE(w.HScroll(), 0);
        QCOMPARE(w.CurrentView, before);
        QVERIFY(w.SetVScroll(-7200));
        // A user change records the view; one made under the guard does not.
        QCOMPARE(int(w.CurrentView.VScroll), -7200);
        w.ScrollGuard = true;
        w.SetHScroll(50);
        w.ScrollGuard = false;
        QCOMPARE(int(w.CurrentView.HScroll), 0);
    }

    void zoomToADraggedRectangle() {
        ViewerFixture f;
        frmViewer& w = f.w();
        const double W = w.picViewer->widthInches();
        const double H = w.picViewer->heightInches();
        // A quarter of the picture about its centre: four times closer.
        auto drag = [&](double x1, double y1, double x2, double y2) {
            QTest::mousePress(w.picViewer, Qt::RightButton, {}, QPointF(x1 * 96, y1 * 96).toPoint());
            emit w.picViewer->mouseMove(Qt::RightButton, QPointF(x2, y2));
            QVERIFY(w.picViewer->hasBand());
            QTest::mouseRelease(w.picViewer, Qt::RightButton, {}, QPointF(x2 * 96, y2 * 96).toPoint());
        };
        drag(W * 3 / 8, H * 3 / 8, W * 5 / 8, H * 5 / 8);
        QVERIFY2(std::fabs(w.ViewScale - 4.0) < 0.02, qPrintable(QString::number(w.ViewScale)));
        QVERIFY(!w.picViewer->hasBand());

        w.mnuItemNew_Click();
        w.ZoomBase = 0.5;
        drag(W * 3 / 8, H * 3 / 8, W * 5 / 8, H * 5 / 8);
        QCOMPARE(w.ViewScale, 1.5);

        // Within 0.05 inch nothing happens.
        const ViewState before = w.CurrentView;
        drag(1, 1, 1.04, 1.04);
        QCOMPARE(w.CurrentView, before);
    }

    void leftDragPansAndRecordsOneViewPerMovedAxis() {
        ViewerFixture f;
        frmViewer& w = f.w();
        auto pan = [&](QPointF from, QPointF to) {
            QTest::mousePress(w.picViewer, Qt::LeftButton, {}, (from * 96).toPoint());
            emit w.picViewer->mouseMove(Qt::LeftButton, to);
            QTest::mouseRelease(w.picViewer, Qt::LeftButton, {}, (to * 96).toPoint());
        };
        // Horizontal only: one view recorded; the drawing follows the pointer.
        pan(QPointF(2, 2), QPointF(3, 2));
        QCOMPARE(w.HScroll(), -96);
        QCOMPARE(w.LastView, (ViewState{0, 0, 1.0}));
        // Diagonal: vertical then horizontal, so Last View shows the vertical move alone.
        pan(QPointF(2, 2), QPointF(1, 1));
        QCOMPARE(w.VScroll(), 96);
        QCOMPARE(w.HScroll(), 0);
        QCOMPARE(w.LastView, (ViewState{-96, 96, 1.0}));
        // A click without movement changes nothing.
        const ViewState before = w.CurrentView;
        pan(QPointF(2, 2), QPointF(2.04, 1.97));
        QCOMPARE(w.CurrentView, before);
        // Both buttons held draw no band.
        emit w.picViewer->mouseMove(Qt::LeftButton | Qt::RightButton, QPointF(3, 3));
        QVERIFY(!w.picViewer->hasBand());
    }

    void middleButtonShowsTheViewMenu() {
        ViewerFixture f;
        QTest::mouseClick(f.w().picViewer, Qt::MiddleButton, {}, QPoint(100, 100));
        QTRY_VERIFY(f.w().mnuView->isVisible());
        f.w().mnuView->close();
    }

    // The drawing follows the window's size, drawn once for a run of resizes before the window
    // paints (as it is shown, then fitted to its frame), at the last size: drawing the picture
    // takes fresh memory, which is dear where pages are, above all as the window first shows.
    void resizesBeforeAPaintDrawThePictureOnceAtTheLastSize_data() {
        QTest::addColumn<QList<QSize>>("steps");
        QTest::newRow("one") << QList<QSize>{QSize(40, 30)};
        QTest::newRow("narrower") << QList<QSize>{QSize(-60, 0)};
        QTest::newRow("three") << QList<QSize>{QSize(40, 30), QSize(-60, 0), QSize(0, -50)};
    }
    void resizesBeforeAPaintDrawThePictureOnceAtTheLastSize() {
        QFETCH(QList<QSize>, steps);
        ViewerFixture f;
        frmViewer& w = f.w();
        const int before = w.picViewer->imagesSet();
        for (const QSize step : steps)
            w.resize(w.size() + step);
        QTRY_VERIFY(w.picViewer->imagesSet() > before);
        QCoreApplication::processEvents();
        QCOMPARE(w.picViewer->imagesSet() - before, 1);
        QCOMPARE(w.picViewer->image().size(), w.picViewer->size());
    }

    // What the picture shows is drawn before it is painted or grabbed, and under the busy
    // animation, which composes its frames from the drawing.
    void aPictureResizedIsDrawnBeforeItShows() {
        ViewerFixture f;
        frmViewer& w = f.w();
        w.resize(w.size() + QSize(30, 20));
        const QImage grabbed = w.picViewer->grab().toImage();
        QCOMPARE(w.picViewer->image().size(), w.picViewer->size());
        QCOMPARE(grabbed.size(), w.picViewer->size());
        w.resize(w.size() - QSize(50, 10));
        w.ShowBusyAnimation();
        QCOMPARE(w.picViewer->image().size(), w.picViewer->size());
        w.HideBusyAnimation();
    }

    void drawingPutsTheCentreCrossAndACircleOfKnownRadius() {
        ViewerFixture f;
        frmViewer& w = f.w();
        const AppSettings& cfg = Settings();
        auto colour = [](Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        w.DisplayEntities = ListOf({MakeCircle(0, 0, 1), MakeArc(-1.5, 0, 0.4, 0, 90)});
        w.ViewScale = 2;
        w.DrawViewer();
        const QImage img = w.picViewer->image();
        const int cx = int(std::lround(w.picViewer->widthInches() / 2 * 96));
        const int cy = int(std::lround(w.picViewer->heightInches() / 2 * 96));
        // The circle of radius 1 at scale 2: 192 pixels from the centre, nothing inside it.
        QVERIFY(DrawnNear(img, cx + 192, cy + 40, colour(cfg.SawLineColor)) ||
                DrawnNear(img, cx + 188, cy + 40, colour(cfg.SawLineColor)));
        QVERIFY(DrawnNear(img, cx + 96, int(cy - 96 * std::sqrt(3.0)), colour(cfg.SawLineColor)));
        QVERIFY(!DrawnNear(img, cx + 150, cy - 60, colour(cfg.SawLineColor)));
        // The centre lines cross at the saw's centre.
        int yellow = 0;
        for (int d = 20; d < 120; ++d)
            yellow += DrawnNear(img, cx, cy + d, colour(cfg.CenterLineColor)) ? 1 : 0;
        QVERIFY(yellow > 40);
        int across = 0;
        for (int d = 20; d < 120; ++d)
            across += DrawnNear(img, cx + d, cy, colour(cfg.CenterLineColor)) ? 1 : 0;
        QVERIFY(across > 40);
        // The arc from 0 to 90 degrees is the quarter above the x axis, up on the screen.
        const int ax = cx - 3 * 96;
        const double r = 0.8 * 96 / std::sqrt(2.0);
        QVERIFY(DrawnNear(img, int(ax + r), int(cy - r), colour(cfg.SawLineColor)));
        QVERIFY(!DrawnNear(img, int(ax + r), int(cy + r), colour(cfg.SawLineColor)));

        // A horizontal scroll value of 96 at scale 1 puts the centre one inch left.
        w.ViewScale = 1;
        w.SetHScroll(96);
        const QImage moved = w.picViewer->image();
        QVERIFY(DrawnNear(moved, cx - 96 + 83, cy - 48, colour(cfg.SawLineColor)));
        QVERIFY(DrawnNear(moved, cx - 96 - 83, cy + 48, colour(cfg.SawLineColor)));
        QVERIFY(!DrawnNear(moved, cx + 83, cy - 48, colour(cfg.SawLineColor)));
    }

    // Both strokes of the outline are smoothed: the two-pixel edge shows partly covered pixels
    // of its own colour beside the line drawn over it.
    void everyStrokeOfTheOutlineIsSmoothed() {
        ViewerFixture f;
        frmViewer& w = f.w();
        Settings().BackGroundColor = RGBColour(0, 0, 0);
        Settings().SawEdgeColor = RGBColour(255, 0, 0);
        Settings().SawLineColor = RGBColour(0, 0, 255);
        w.DisplayEntities = ListOf({MakeLine(-3, -0.5, 3, 0.7), MakeCircle(0, 0, 2)});
        w.DrawViewer();
        const QImage img = w.picViewer->image();
        int partlyEdge = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qGreen(c) == 0 && qBlue(c) == 0 && qRed(c) >= 20 && qRed(c) <= 235)
                    ++partlyEdge;
            }
        QVERIFY2(partlyEdge > 100, qPrintable(QString::number(partlyEdge)));
    }

    // The zoom box and the pan line stand out on the background the user chose.
    void rubberBandsStandOutOnTheBackground_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("blue on black is lightened") << QColor(0, 0, 255) << QColor(0, 0, 0) << false;
        QTest::newRow("yellow on black is kept") << QColor(255, 255, 0) << QColor(0, 0, 0) << true;
        QTest::newRow("blue on white is kept") << QColor(0, 0, 255) << QColor(255, 255, 255) << true;
        QTest::newRow("white on white is darkened") << QColor(255, 255, 255) << QColor(255, 255, 255) << false;
        QTest::newRow("grey on grey") << QColor(128, 128, 128) << QColor(120, 120, 120) << false;
        QTest::newRow("same colour as the background") << QColor(0, 0, 128) << QColor(0, 0, 128) << false;
    }
    void rubberBandsStandOutOnTheBackground() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor band = BandColour(wanted, background);
        QCOMPARE(band == wanted, kept);
        auto luminance = [](const QColor& c) {
            auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        const double a = luminance(band), b = luminance(background);
        QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0, qPrintable(band.name()));
    }

    void zoomBoxIsDrawnInTheColourThatStandsOut() {
        ViewerFixture f;
        frmViewer& w = f.w();
        Settings().BackGroundColor = RGBColour(0, 0, 0);
        Settings().ZoomWindowColor = RGBColour(0, 0, 255);
        w.DrawViewer();
        QTest::mousePress(w.picViewer, Qt::RightButton, {}, QPoint(100, 100));
        emit w.picViewer->mouseMove(Qt::RightButton, QPointF(300 / 96.0, 250 / 96.0));
        const QImage shown = w.picViewer->grab().toImage();
        const QColor band = BandColour(QColor(0, 0, 255), QColor(0, 0, 0));
        int near = 0;
        for (int x = 100; x <= 300; ++x)
            near += Near(shown.pixel(x, 100), band, 40) ? 1 : 0;
        QVERIFY2(near > 40, qPrintable(QString::number(near)));
        QTest::mouseRelease(w.picViewer, Qt::RightButton, {}, QPoint(101, 101));
    }

    void solidsAndTextsAreNotDrawn() {
        ViewerFixture f;
        frmViewer& w = f.w();
        DrawEntity solid;
        solid.Kind = kKindSolid;
        solid.X1 = -3;
        solid.X2 = 3;
        solid.Y3 = 3;
        solid.X4 = 3;
        solid.Y4 = 3;
        DrawEntity text;
        text.Kind = kKindText;
        text.Text = "BORE";
        text.TextHeight = 1;
        w.DisplayEntities = ListOf({solid, text});
        w.DrawViewer();
        const QImage img = w.picViewer->image();
        const QColor line(0, 255, 255);
        int drawn = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                drawn += Near(img.pixel(x, y), line, 30) ? 1 : 0;
        QCOMPARE(drawn, 0);
    }
};

VANTREL_QTEST_MAIN(FrmViewerViewTest)
#include "frmViewer_View_qtest.moc"
