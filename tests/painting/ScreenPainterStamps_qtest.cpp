// The screen painter's stamps: a picture of hundreds of small whole circles of one size, or of
// hundreds of strokes drawn over themselves (files with thousands of pinholes and slots), looks as
// it does with every stroke stroked, and a picture with fewer, or larger, is the stroked picture
// pixel for pixel.
#include "painting/ScreenPainter.h"

#include "document/EntityList.h"
#include "document/EntityPainter.h"
#include "document/Settings.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "mainwindow/SampleSaws.h"
#include "support/QtTestMain.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace vantrel;

namespace {

// The main window's view of the open benchmark's heavy files at 1920 x 1080: the saw centre at
// (10, 5.625) inches, 0.44531 picture inch to the drawing inch, five decimal places.
constexpr double kOriginX = 10, kOriginY = 5.625, kScale = 0.44531;
const QSize kPicture(1920, 1080);

QImage Black() {
    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Paints the list on black as the main window does, in its default colours. `stroked`: under a
// clip as large as the picture, where the painter strokes every curve (it leaves out and stamps
// only when it draws unclipped).
QImage Paint(const EntityList& list, double scale, bool stroked) {
    QImage image = Black();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (stroked)
        p.setClipRect(image.rect());
    ScreenEntityPainter screen(p, kOriginX, kOriginY, scale, 5, QColor(0, 178, 178), QColor(0, 255, 255));
    PaintEntities(list, screen);
    screen.finish();
    return image;
}

// The same drawn on the image as the windows draw it, in bands side by side where it is large.
QImage PaintOnImage(const EntityList& list, double scale) {
    QImage image = Black();
    ScreenEntityPainter screen(image, QPainter::Antialiasing, kOriginX, kOriginY, scale, 5,
                               QColor(0, 178, 178), QColor(0, 255, 255));
    PaintEntities(list, screen);
    screen.finish();
    return image;
}

int Channel(QRgb c, int i) {
    return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c);
}

// The pixels of row y of a picture of the window's format, read as QImage::pixel reads them.
const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

QRgb At(const QRgb* row, int x) {
    return row[x] | 0xff000000u;
}

// How far one picture is from another.
struct Apart {
    int differing = 0; // pixels not the same
    int most = 0;      // the largest difference of a colour channel
    int moved = 0;     // pixels of either picture well outside the range of the other's 3 x 3 about them
    double ink = 0;    // the difference of the channels' sums, relative to the second picture's
};

// The pictures are read row by row in the window's format (opaque, 32 bits a pixel), which they
// are drawn in.
Apart Compare(const QImage& first, const QImage& second) {
    // A channel may stray this far outside the neighbours' range: a sixteenth of a pixel.
    constexpr int kRounding = 16;
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    const int width = a.width(), height = a.height();
    Apart apart;
    std::int64_t inkA = 0, inkB = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *ra = Row(a, y), *rb = Row(b, y);
        for (int x = 0; x < width; ++x) {
            const QRgb u = At(ra, x), v = At(rb, x);
            if (u != v)
                ++apart.differing;
            for (int i = 0; i < 3; ++i) {
                apart.most = std::max(apart.most, std::abs(Channel(u, i) - Channel(v, i)));
                inkA += Channel(u, i);
                inkB += Channel(v, i);
            }
        }
    }
    apart.ink = static_cast<double>(inkA - inkB) / static_cast<double>(inkB);
    for (const auto& [one, other] : {std::pair{&a, &b}, {&b, &a}})
        for (int y = 1; y + 1 < height; ++y) {
            const QRgb* mine = Row(*one, y);
            const QRgb* theirs[3] = {Row(*other, y - 1), Row(*other, y), Row(*other, y + 1)};
            for (int x = 1; x + 1 < width; ++x) {
                const QRgb u = At(mine, x);
                if (u == At(theirs[1], x))
                    continue;
                bool within = true;
                for (int i = 0; i < 3 && within; ++i) {
                    int low = 255, high = 0;
                    for (const QRgb* row : theirs)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int c = Channel(At(row, x + dx), i);
                            low = std::min(low, c);
                            high = std::max(high, c);
                        }
                    within = Channel(u, i) >= low - kRounding && Channel(u, i) <= high + kRounding;
                }
                if (!within)
                    ++apart.moved;
            }
        }
    return apart;
}

// A case and how far its pictures are apart, told in the test's log.
QByteArray Told(const char* what, const Apart& apart) {
    const QByteArray told = QByteArray(what) + ": " + QByteArray::number(apart.differing) +
                            " pixels differ, by up to " + QByteArray::number(apart.most) + ", " +
                            QByteArray::number(apart.moved) + " moved, ink " +
                            QByteArray::number(100 * apart.ink, 'f', 4) + " %";
    qInfo("%s", told.constData());
    return told;
}

// Pinhole sets as the heavy file holds them: `sets` sets of `number` holes 0.25 in across on bolt
// circles of 4, 5, 6 and 7 in, from `start` degrees.
void SetPinholes(SawData& saw, int sets, int number, double start) {
    saw.HasPinholes = kOn;
    for (int i = 0; i < sets; ++i) {
        PinholeSet& s = saw.PinholeSet[static_cast<std::size_t>(i)];
        s.Sets = static_cast<std::int16_t>(sets);
        s.Number = static_cast<std::int16_t>(number);
        s.Diameter = 0.25;
        s.BoltCircle = 4 + i;
        s.StartAngle = start;
    }
}

EntityList Pinholes(int sets, int number, double start) {
    SawData saw;
    SetPinholes(saw, sets, number, start);
    EntityList list;
    GeneratePinholes(saw.PinholeSet, list);
    return list;
}

// A heavy file of the open benchmark as the main window draws it: a 24 in, 60-tooth blade with
// two Quiet slot sets of `number` slots from `start` degrees (most of them on top of each
// other), with or without the pinhole sets above; teeth, pinholes and slots in the window's order.
EntityList HeavyFile(int number, double start, bool pinholes) {
    SawData saw;
    const double pitch = 24 * 3.14159265358979 / 60;
    saw.HasTooth = kOn;
    saw.ToothStyle = RoundBack;
    saw.Diameter = 24;
    saw.NumTeeth = 60;
    saw.HookAngle = 20;
    saw.ClearanceAngle = 12;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 0.18 * pitch;
    saw.GulletBackRadius = 0.06 * pitch;
    saw.HasSlots = kOn;
    for (int i = 0; i < 2; ++i) {
        SlotSet& q = saw.SlotSet[static_cast<std::size_t>(i)];
        q.Style = QuietSlot;
        q.Sets = 2;
        q.Number = static_cast<std::int16_t>(number);
        q.HoleDiameter = 0.3;
        q.TotalLength = 2;
        q.StartAngle = start;
    }
    if (pinholes)
        SetPinholes(saw, 4, number, start);
    EntityList display = NewEntityList(), part;
    GenerateTeeth(saw, part, true);
    AppendEntities(display, part);
    if (pinholes) {
        GeneratePinholes(saw.PinholeSet, part);
        AppendEntities(display, part);
    }
    GenerateSlots(saw, part);
    AppendEntities(display, part);
    return display;
}

// The teeth of a 240 in blade of 2,730 teeth, as the main window draws them.
EntityList ManyTeeth() {
    SawData saw = testing::LargeSlottedSaw();
    saw.Diameter = 240;
    saw.NumTeeth = 2730;
    saw.GulletRadius = 0.06;
    saw.GulletDepth = 0.12;
    saw.GulletBackRadius = 0.02;
    EntityList teeth = NewEntityList();
    GenerateTeeth(saw, teeth, true);
    return teeth;
}

// `copies` copies of one line across the picture.
EntityList Copies(int copies) {
    EntityList list = NewEntityList();
    for (int i = 0; i < copies; ++i) {
        DrawEntity e;
        e.Kind = "LINE";
        e.X1 = -3.3;
        e.Y1 = 1.2;
        e.X4 = -2.9;
        e.Y4 = 0.15;
        AddEntity(list, e);
    }
    return list;
}

// `count` whole circles of the radius (inches), each `step` inches right of the last and a
// third of that up; `arcs`: as arcs that stop a thousandth of a degree short of a turn.
EntityList Circles(int count, double radius, double step, bool arcs = false) {
    EntityList list = NewEntityList();
    for (int i = 0; i < count; ++i) {
        DrawEntity e;
        e.Kind = arcs ? "ARC" : "CIRCLE";
        e.CenterX = -5 + step * i;
        e.CenterY = step / 3 * i;
        e.Radius = radius;
        e.StartAngle = 30;
        e.EndAngle = 29.999;
        AddEntity(list, e);
    }
    return list;
}

// `count` arcs of one radius and sweep (inches, degrees) round a ring of 10 in about the saw's
// centre, each turned a `count`th of a turn from the last, as a set of slots is.
EntityList TurnedArcs(int count, double radius, double sweep) {
    EntityList list = NewEntityList();
    for (int i = 0; i < count; ++i) {
        const double turn = 360.0 * i / count, a = turn * 3.14159265358979 / 180;
        const double start = std::fmod(turn + 20, 360), end = std::fmod(start + sweep, 360);
        AddEntity(list, MakeArc(10 * std::cos(a), 10 * std::sin(a), radius, start, end));
    }
    return list;
}

// Lines and curves in pixels, as the painter gathers them.
struct Strokes {
    std::vector<QLineF> lines;
    std::vector<ScreenCurve> curves;
};

// `count` circles (or arcs of the sweep) of the radius, in pixels, each a little right of the
// last and on a position of its own within the pixel.
Strokes Round(int count, double r, double sweep = 360) {
    Strokes s;
    for (int i = 0; i < count; ++i)
        s.curves.push_back(ScreenCurve{100 + 0.37 * i, 300 + 0.11 * i, r, 7.0 * i, sweep, sweep == 360});
    return s;
}

// The strokes moved far off the picture.
Strokes Far(Strokes s) {
    for (ScreenCurve& c : s.curves)
        c.x += 1e300;
    return s;
}

// `count` copies of the line.
Strokes Repeated(int count, QLineF line) {
    Strokes s;
    s.lines.assign(static_cast<std::size_t>(count), line);
    return s;
}

// `count` lines like the given one, each a pixel right of the last, each drawn `copies` times.
Strokes Copied(int count, QLineF line, int copies) {
    Strokes s;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < copies; ++k)
            s.lines.push_back(line.translated(i, 0));
    return s;
}

} // namespace

class ScreenPainterStampsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Settings().MemorySize = 512000; }

    // Which strokes are stamped: all of a kind once there are enough of them, none else.
    void whichStrokesAreStamped() {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        const QLineF slot(100.5, 200.25, 140.75, 180);
        struct Case {
            const char* what;
            Strokes strokes;
            bool stamped;
        };
        const Case cases[] = {
            {"255 circles of one size", Round(255, 5.3), false},
            {"256 circles of one size", Round(256, 5.3), true},
            {"256 circles just within the size", Round(256, 24), true},
            {"1,000 circles past the size", Round(1000, 24.01), false},
            {"300 arcs of a whole turn with a seam", Round(300, 5.3, 359.999), true},
            {"300 arcs of 300 degrees, none alike", Round(300, 5.3, 300), false},
            {"256 copies of a line, 255 repeats", Repeated(256, slot), false},
            {"257 copies of a line", Repeated(257, slot), true},
            {"300 copies of a line past a stamp's side", Repeated(300, QLineF(0, 0, 300, 10)), false},
            {"300 copies of a line to nowhere", Repeated(300, QLineF(0, 0, kInf, 10)), false},
            {"300 copies of a line of no place", Repeated(300, QLineF(kNaN, 0, 10, 10)), false},
            {"300 copies of a line far off", Repeated(300, QLineF(1e300, 0, 1e300, 10)), false},
            {"300 circles far off", Far(Round(300, 5.3)), false},
            // A line drawn a few times is stamped only when its cell, which it crosses, costs
            // less to copy than the line to stroke.
            {"300 lines of 45 pixels, each drawn twice", Copied(300, slot, 2), true},
            {"300 lines of 212 pixels, each drawn twice", Copied(300, QLineF(0, 0, 150, 150), 2), false},
            {"100 lines of 212 pixels, each drawn twenty times", Copied(100, QLineF(0, 0, 150, 150), 20), true},
        };
        for (const Case& c : cases) {
            const StrokeStamps stamps(c.strokes.lines, c.strokes.curves);
            QVERIFY2(stamps.empty() == !c.stamped, c.what);
            for (std::size_t i = 0; i < c.strokes.lines.size(); ++i)
                QVERIFY2((stamps.lineStamp(i) >= 0) == c.stamped, c.what);
            for (std::size_t i = 0; i < c.strokes.curves.size(); ++i)
                QVERIFY2((stamps.curveStamp(i) >= 0) == c.stamped, c.what);
        }
        // Copies of one stroke share one stamp, in the stroke's own place.
        const StrokeStamps copies(Repeated(257, slot).lines, {});
        QCOMPARE(copies.lineStamp(0), copies.lineStamp(256));
        QCOMPARE(copies.lineAt(0), copies.lineAt(256));
        QVERIFY(
            copies.cell(copies.lineStamp(0)).contains(QRect(QPoint(0, 0), QSize(41, 21)).translated(3, 3)));
        // Specks of one size and sweep, each at a place and start of its own: all stamped, their
        // chords with them, once there are 256.
        for (const int count : {255, 256}) {
            std::vector<QLineF> lines;
            std::vector<ScreenSpeck> specks;
            for (int i = 0; i < count; ++i) {
                const ScreenCurve arc{100 + 0.37 * i, 300 + 0.11 * i, 0.3, 0.1 * i, 5.0, false};
                const std::size_t first = lines.size();
                AddSpeckChords(arc.x, arc.y, arc.r, arc.start, arc.sweep, lines);
                specks.push_back(ScreenSpeck{arc, first, static_cast<int>(lines.size() - first)});
            }
            const StrokeStamps stamps(lines, {}, specks);
            for (std::size_t i = 0; i < specks.size(); ++i)
                QCOMPARE(stamps.speckStamp(i) >= 0, count == 256);
            for (std::size_t i = 0; i < lines.size(); ++i)
                QCOMPARE(stamps.lineStamp(i) == StrokeStamps::kInSpeck, count == 256);
        }
    }

    // However many small circles a picture holds, the stamps' image stays within 16 MB: the
    // circles past it are stroked.
    void theStampsAreBounded() {
        Strokes many;
        for (int i = 0; i < 40000; ++i)
            many.curves.push_back(ScreenCurve{100 + i % 8 / 8.0 + i % 100, 100 + i / 8 % 8 / 8.0,
                                              5 + i / 256 * 0.1, 0, 360, true});
        const StrokeStamps stamps(many.lines, many.curves);
        int stamped = 0;
        for (std::size_t i = 0; i < many.curves.size(); ++i)
            stamped += stamps.curveStamp(i) >= 0;
        QVERIFY(stamped > 10000);
        QVERIFY(stamped < 40000);
        const QImage image = stamps.paint(QPen(Qt::cyan, 2));
        QVERIFY(!image.isNull());
        QVERIFY(image.sizeInBytes() <= 16'500'000);
    }

    void fewOrLargeCirclesAreStroked() {
        struct Case {
            const char* what;
            EntityList list;
            double scale;
        };
        const Case cases[] = {
            {"four sets of 24 pinholes, the editors' most", Pinholes(4, 24, 0), kScale},
            {"255 circles of one size, one short of stamps", Circles(255, 0.125, 0.01), kScale},
            {"3,000 pinholes of 64 pixels across", Pinholes(1, 3000, 0), 6 * kScale},
            {"256 copies of a line, 255 repeats", Copies(256), kScale},
            {"255 specks of one size, one short of stamps", Circles(255, 0.007, 0.01, true), kScale},
        };
        for (const Case& c : cases) {
            const QImage drawn = Paint(c.list, c.scale, false);
            QVERIFY2(drawn == Paint(c.list, c.scale, true), c.what);
            QVERIFY2(drawn != Black(), c.what);
        }
    }

    // A stamp lands within a tenth of a pixel of its circle (the nearest fifth; circles on one
    // spot exactly there) and an arc's seam, where its square pen ends stand a tenth of a pixel
    // out, within 11.25 degrees round. Moving an edge by a tenth of a pixel changes the pixels it
    // crosses by at most 26 levels; where hundreds of circles overlap, a pixel may show the line
    // stroke of one circle where the stroked picture shows the edge stroke of another, 77 levels
    // apart in the window's colours, or a smoothed edge added up a little differently. The
    // bound: no channel off by more than that step (80 levels), no pixel further than 16 levels
    // outside what the stroked picture shows about it (nothing appears, vanishes or moves by more
    // than a pixel), and the total ink within half a percent. Measured: the heavy file 49 levels
    // and 0.12 % of ink, zoomed in 72 levels and 0.06 %.
    void manyCirclesLookAsStroked() {
        struct Case {
            const char* what;
            EntityList list;
            double scale;
        };
        const Case cases[] = {
            {"the heavy file's 12,000 pinholes", Pinholes(4, 3000, 0), kScale},
            {"the file of 3,000 slots and 12,000 pinholes", HeavyFile(3000, 0, true), kScale},
            {"the file of 3,000 slots and 12,000 pinholes, far off", HeavyFile(3000, -1e30, true), kScale},
            {"the file of 4,000 slots", HeavyFile(4000, 0, false), kScale},
            {"257 copies of a line", Copies(257), kScale},
            {"the heavy file's pinholes zoomed in, 43 pixels across", Pinholes(4, 3000, 0), 4 * kScale},
            {"3,000 pinholes on one spot", Circles(3000, 0.125, 0, true), kScale},
            {"2,000 circles", Circles(2000, 0.125, 0.005), kScale},
        };
        for (const Case& c : cases) {
            const QImage stamped = Paint(c.list, c.scale, false);
            const QImage stroked = Paint(c.list, c.scale, true);
            const Apart apart = Compare(stamped, stroked);
            const QByteArray what = Told(c.what, apart);
            QVERIFY2(apart.most <= 80, what.constData());
            QVERIFY2(apart.moved == 0, what.constData());
            QVERIFY2(std::abs(apart.ink) <= 0.005, what.constData());
        }
    }

    // Hundreds of small arcs of one radius and sweep facing every way (the slots of a large blade)
    // have the edge stroke's outline made once and turned into place for each. The stroked arcs
    // differ among themselves by a few hundredths of a pixel in width (the painter outlines an
    // arc in pieces cut at the quarter turns, and a longer piece comes out a little thinner), the
    // filled ones all have the width of the first: a channel may differ by a few levels, nothing
    // moves, the ink stays within a percent. Fewer arcs, or larger ones, are stroked pixel for
    // pixel. Measured: up to 20 levels and 0.07 % of ink at 6 pixels, 28 levels and 0.5 % for
    // quarter turns.
    void manyTurnedArcsLookAsStroked() {
        struct Case {
            const char* what;
            EntityList list;
            double scale;
            bool same; // pixel for pixel
        };
        const Case cases[] = {
            {"2,730 arcs of 60 degrees, 6 pixels in radius", TurnedArcs(2730, 0.15, 60), kScale, false},
            {"2,730 arcs of 240 degrees, 6 pixels in radius", TurnedArcs(2730, 0.15, 240), kScale, false},
            {"300 arcs of 90 degrees, 17 pixels in radius", TurnedArcs(300, 0.4, 90), kScale, false},
            {"300 arcs of 90 degrees, 3 pixels in radius", TurnedArcs(300, 0.075, 90), kScale, false},
            {"300 arcs of 90 degrees, 26 pixels in radius", TurnedArcs(300, 0.6, 90), kScale, true},
            {"255 arcs", TurnedArcs(255, 0.15, 60), kScale, true},
        };
        for (const Case& c : cases) {
            const QImage filled = Paint(c.list, c.scale, false);
            const QImage stroked = Paint(c.list, c.scale, true);
            const Apart apart = Compare(filled, stroked);
            const QByteArray what = Told(c.what, apart);
            if (c.same)
                QVERIFY2(apart.differing == 0, what.constData());
            QVERIFY2(apart.most <= 32, what.constData());
            QVERIFY2(apart.moved == 0, what.constData());
            QVERIFY2(std::abs(apart.ink) <= 0.01, what.constData());
        }
    }

    // Arcs under half a pixel, specks, are stamped once hundreds are alike (the teeth of a large
    // blade seen whole: thousands of gullets under a pixel across), each within 0.15 pixel of its
    // place (a tenth from the position within the pixel, a twentieth from the direction).
    void manySpecksLookAsStroked() {
        struct Case {
            const char* what;
            EntityList list;
            double scale;
        };
        const Case cases[] = {
            {"2,730 teeth seen whole", ManyTeeth(), 0.044},
            {"2,730 teeth, gullets nearly a pixel across", ManyTeeth(), 0.08},
        };
        for (const Case& c : cases) {
            const QImage stamped = Paint(c.list, c.scale, false);
            const QImage stroked = Paint(c.list, c.scale, true);
            const Apart apart = Compare(stamped, stroked);
            const QByteArray what = Told(c.what, apart);
            QVERIFY2(apart.moved == 0, what.constData());
            QVERIFY2(std::abs(apart.ink) <= 0.005, what.constData());
        }
    }

    // A picture drawn on the image, as the windows draw theirs, is the one drawn with the painter
    // to within three levels of every channel (the rule of the drawing in bands), stamps and all;
    // one of few strokes is the same, pixel for pixel.
    void aPictureDrawnOnTheImageIsThePaintersWithinThreeLevels() {
        struct Case {
            const char* what;
            EntityList list;
            double scale;
            int most; // levels
        };
        const Case cases[] = {
            {"the file of 3,000 slots and 12,000 pinholes", HeavyFile(3000, 0, true), kScale, 3},
            {"the same zoomed in", HeavyFile(3000, 0, true), 3 * kScale, 3},
            {"2,730 teeth seen whole", ManyTeeth(), 0.044, 3},
            {"four sets of 24 pinholes, drawn in one band", Pinholes(4, 24, 0), kScale, 0},
        };
        for (const Case& c : cases) {
            const Apart apart = Compare(PaintOnImage(c.list, c.scale), Paint(c.list, c.scale, false));
            const QByteArray what = Told(c.what, apart);
            QVERIFY2(apart.most <= c.most, what.constData());
        }
    }

    // The stamps are painted in bands side by side: each comes out as painted with the rest in one,
    // arcs of one shape filled from the same outline in every band.
    void stampsPaintedInBandsAreStampsPaintedInOne() {
        Strokes strokes = Copied(600, QLineF(100.5, 200.25, 140.75, 180), 2);
        for (int i = 0; i < 600; ++i)
            for (int copy = 0; copy < 2; ++copy)
                strokes.curves.push_back(ScreenCurve{40 + 3.1 * i, 20 + 1.7 * i, 6.3, 0.6 * i, 60, false});
        const StrokeStamps stamps(strokes.lines, strokes.curves);
        QPen thin(Qt::cyan, 1.0);
        thin.setCosmetic(true);
        for (const QPen& pen : {QPen(Qt::cyan, 2.0), thin}) {
            const QImage one = stamps.paint(pen, 1).copy();
            for (const int bands : {0, 2, 16})
                QVERIFY(stamps.paint(pen, bands) == one);
        }
    }

    // The stamps of one picture are painted where those of the one before were: a picture comes
    // out the same, pixel for pixel, whatever was painted before it, and a stamp image still
    // held elsewhere is never painted over.
    void aPictureIsTheSameWhateverCameBefore() {
        const EntityList small = Circles(300, 0.05, 0.02);
        const QImage first = Paint(small, kScale, false);
        Paint(HeavyFile(3000, 0, true), kScale, false);
        QCOMPARE(Paint(small, kScale, false), first);
        const StrokeStamps stamps(Round(300, 3).lines, Round(300, 3).curves);
        QVERIFY(!stamps.empty());
        const QImage held = stamps.paint(QPen(Qt::white, 2.0));
        const QImage heldCopy = held.copy();
        stamps.paint(QPen(Qt::red, 1.0));
        QCOMPARE(held, heldCopy);
    }
};

VANTREL_QTEST_MAIN(ScreenPainterStampsTest)
#include "ScreenPainterStamps_qtest.moc"
