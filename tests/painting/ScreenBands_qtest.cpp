// A pass of the screen painter drawn on a picture in bands side by side, each band with a painter
// clipped to its rows, comes out as the pass drawn with one painter to within three levels of every
// channel, so no stroke moves: on a background of every colour, with runs of lines that overlap
// and cross the bands' edges, arcs filled from one outline and arcs stroked, strokes across the
// picture, dozens of strokes of two bands on one pixel, bands of arcs and circles without a line,
// and stamps copied. Passes of few strokes, or with a stroke of no place, are drawn with one
// painter.
#include "painting/ScreenBands.h"

#include "support/QtTestMain.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

using namespace vantrel;

namespace {

constexpr double kPi = 3.14159265358979;

// A picture of random pixels (opaque, or premultiplied).
QImage Noise(QImage::Format format, unsigned seed) {
    QImage image(1920, 1080, format);
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = random();
            row[x] = format == QImage::Format_RGB32 ? (c | 0xff000000u) : qPremultiply(c);
        }
    }
    return image;
}

// The strokes of a large slotted blade seen whole, in pixels, and stamps of strokes drawn over
// themselves.
struct Pass {
    std::vector<QLineF> lines;
    std::vector<ScreenCurve> curves;
    std::vector<std::size_t> stroked;
    std::vector<QLineF> repeatedLines;
    std::vector<ScreenCurve> repeatedCurves;
};

Pass Blade() {
    Pass pass;
    const double cx = 960, cy = 540;
    // 2,730 teeth of seven short lines each, end to end round a rim of 500 pixels: runs of lines
    // cross the bands' edges, and lines of a run overlap where they meet.
    for (int t = 0; t < 2730; ++t)
        for (int k = 0; k < 7; ++k) {
            const double a = 2 * kPi * (t * 7 + k) / (2730 * 7), b = 2 * kPi * (t * 7 + k + 1) / (2730 * 7);
            const double ra = 500 + (k % 2) * 1.7, rb = 500 + ((k + 1) % 2) * 1.7;
            pass.lines.emplace_back(cx + ra * std::cos(a), cy - ra * std::sin(a), cx + rb * std::cos(b),
                                    cy - rb * std::sin(b));
        }
    // 2,730 arcs of one shape turned every way (filled from one outline when wide), 400 arcs each
    // of a size of its own, and 300 whole circles.
    for (int i = 0; i < 2730; ++i) {
        const double a = 2 * kPi * i / 2730;
        pass.curves.push_back(ScreenCurve{cx + 420 * std::cos(a), cy - 420 * std::sin(a), 6.3,
                                          20 + 360.0 * i / 2730, 60, false});
    }
    for (int i = 0; i < 400; ++i)
        pass.curves.push_back(ScreenCurve{100 + 4.37 * i, 80 + 2.3 * i, 2 + 0.05 * i, 3.0 * i, 200, false});
    for (int i = 0; i < 300; ++i)
        pass.curves.push_back(
            ScreenCurve{cx + 300 * std::cos(i * 0.021), cy + 300 * std::sin(i * 0.021), 4.1, 0, 0, true});
    for (std::size_t i = 0; i < pass.curves.size(); ++i)
        pass.stroked.push_back(i);
    // Strokes drawn over themselves, to be stamped: 300 lines and 300 small arcs, each twice.
    for (int i = 0; i < 300; ++i)
        for (int copy = 0; copy < 2; ++copy) {
            pass.repeatedLines.emplace_back(50 + 6 * i, 1000 - i, 70 + 6 * i, 1040 - 2 * i);
            pass.repeatedCurves.push_back(ScreenCurve{40 + 6.1 * i, 20 + 3.4 * i, 7.5, 30.0 * i, 120, false});
        }
    return pass;
}

// The blade with `count` lines of the length round the point, one every `turn` degrees, each
// from the point out, so that where they meet dozens of lines from two bands lie on each pixel.
Pass WithStar(Pass pass, QPointF point, int count, double length, double turn) {
    for (int i = 0; i < count; ++i) {
        const double a = turn * i * kPi / 180;
        pass.lines.emplace_back(point, point + length * QPointF(std::cos(a), std::sin(a)));
    }
    return pass;
}

// The blade with `count` lines of the length at random places, every way.
Pass WithScattered(Pass pass, int count, double length, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < count; ++i) {
        const QPointF from(100 + 1700 * unit(random), 100 + 880 * unit(random));
        const double a = 2 * kPi * unit(random);
        pass.lines.emplace_back(from, from + length * QPointF(std::cos(a), std::sin(a)));
    }
    return pass;
}

// The blade's stamped strokes with `count` lines of 12 pixels at random places between the rows
// `top` and `bottom`, every way: thousands of strokes crowded into a band or two.
Pass Strip(const Pass& blade, int count, double top, double bottom, unsigned seed) {
    Pass pass;
    pass.repeatedLines = blade.repeatedLines;
    pass.repeatedCurves = blade.repeatedCurves;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * unit(random);
        const QPointF from(20 + 1880 * unit(random), top + 6 + (bottom - top - 12) * unit(random));
        pass.lines.emplace_back(from, from + 6 * QPointF(std::cos(a), std::sin(a)));
    }
    return pass;
}

// The blade with the lines above the row left out: the bands there hold its arcs and circles
// alone, small holes away from every line, and the copies of its stamps.
Pass LinesBelow(Pass pass, double row) {
    std::erase_if(pass.lines, [row](const QLineF& l) { return std::min(l.y1(), l.y2()) < row; });
    return pass;
}

// The blade with one more stroke.
Pass WithStroke(Pass pass, std::optional<QLineF> line, std::optional<ScreenCurve> curve) {
    if (line)
        pass.lines.insert(pass.lines.begin() + 100, *line);
    if (curve) {
        pass.curves.insert(pass.curves.begin() + 100, *curve);
        pass.stroked.push_back(pass.stroked.size());
    }
    return pass;
}

constexpr int kOnePainter = -1;

// The pass drawn with the pen on `picture`, which takes the background's pixels first: with one
// painter on it (kOnePainter), or on the image in `bands` bands; and the bands it was drawn in.
// False when the stamped strokes are not stamped as they should be. A picture of the background's
// size is drawn on where it is, not made afresh.
bool Draw(const Pass& pass, const QImage& background, const QPen& pen, int bands, QImage& picture,
          int* drawn = nullptr) {
    if (picture.size() != background.size() || picture.format() != background.format())
        picture = QImage(background.size(), background.format());
    std::memcpy(picture.bits(), background.constBits(), static_cast<std::size_t>(background.sizeInBytes()));
    const StrokeStamps stamps(pass.repeatedLines, pass.repeatedCurves);
    std::vector<CellCopy> copies;
    std::vector<int> last;
    for (std::size_t i = 0; i < pass.repeatedLines.size(); ++i)
        if (const int stamp = stamps.lineStamp(i); stamp >= 0)
            AddCopy(copies, last, stamp, stamps.lineAt(i), stamps.cell(stamp));
    for (std::size_t i = 0; i < pass.repeatedCurves.size(); ++i)
        if (const int stamp = stamps.curveStamp(i); stamp >= 0)
            AddCopy(copies, last, stamp, stamps.curveAt(i), stamps.cell(stamp));
    // Each stroke stamped is drawn twice: one copy of its cell, twice over.
    if (copies.size() < 300 ||
        !std::all_of(copies.begin(), copies.end(), [](const CellCopy& c) { return c.times == 2; }))
        return false;
    const QImage stamped = stamps.paint(pen);
    QPainter counting;
    CurveStroker counted(counting, pen);
    for (const std::size_t i : pass.stroked)
        counted.count(pass.curves[i]);
    const ScreenPass screen{pass.lines, pass.curves, pass.stroked, stamped, copies};
    int made = 1;
    if (bands == kOnePainter) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        DrawPass(p, pen, counted, screen);
    } else {
        made = DrawPass(picture, QPainter::Antialiasing, pen, counted, screen, bands);
    }
    if (drawn)
        *drawn = made;
    return true;
}

// How far two pictures are apart: the pixels that differ and the most any channel differs by.
struct LevelsApart {
    int differing = 0, most = 0;
};

LevelsApart LevelsBetween(const QImage& a, const QImage& b) {
    LevelsApart apart;
    const int width = a.width(), height = a.height();
    for (int y = 0; y < height; ++y) {
        const auto* u = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* v = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (u[x] == v[x])
                continue;
            ++apart.differing;
            for (const int shift : {0, 8, 16, 24})
                apart.most =
                    std::max(apart.most, std::abs(int((u[x] >> shift) & 0xff) - int((v[x] >> shift) & 0xff)));
        }
    }
    return apart;
}

} // namespace

class ScreenBandsTest : public QObject {
    Q_OBJECT
private slots:
    // Both pens (the wide one outlines its strokes, the thin one draws them as they are), on an
    // opaque picture and a premultiplied one, in as many bands as suit the picture and in others
    // (16 bands of 1,080 rows begin between rows), with strokes that reach many bands. Where the
    // strokes of two bands meet on a pixel they are laid on in another order, which the painter's
    // rounding tells by a level or two; a stroke cut by a band's edge would be off by dozens. The
    // picture's format enters only where each band's painter takes the picture's pixels, which
    // the blade shows in every band: the other passes are drawn on the opaque picture alone.
    void bandsDrawAsOnePainterWithinThreeLevels() {
        struct Case {
            const char* what;
            Pass pass;
            bool everyFormat = false;
        };
        const Pass blade = Blade();
        const Case cases[] = {
            {"the blade", blade, true},
            {"a line and an arc across the picture",
             WithStroke(blade, QLineF(100, -1e9, 120, 1e9), ScreenCurve{960, 540, 800, 10, 300, false})},
            {"300 lines of 60 pixels from one point on a band's edge, 400 of 250 pixels every way",
             WithScattered(WithStar(blade, {700.3, 201.6}, 300, 60, 1.2), 400, 250, 5)},
            {"arcs and circles alone on the upper half", LinesBelow(blade, 540)},
        };
        QPen thin(QColor(0, 255, 255), 1.0);
        thin.setCosmetic(true);
        const QPen wide(QColor(0, 178, 178), 2.0);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage background = Noise(format, 7);
            QImage one, banded;
            for (const Case& c : cases)
                for (const QPen& pen : {wide, thin}) {
                    if (format != QImage::Format_RGB32 && !c.everyFormat)
                        continue;
                    QVERIFY(Draw(c.pass, background, pen, kOnePainter, one));
                    QVERIFY(one != background);
                    // The count of bands chosen (0) is not drawn again when given.
                    int chosen = 0;
                    for (const int bands : {0, 3, 16}) {
                        if (bands != 0 && bands == chosen)
                            continue;
                        int drawn = 0;
                        QVERIFY(Draw(c.pass, background, pen, bands, banded, &drawn));
                        QVERIFY(bands == 0 ? drawn > 3 : drawn == bands);
                        if (bands == 0)
                            chosen = drawn;
                        const LevelsApart apart = LevelsBetween(one, banded);
                        const QByteArray what =
                            QByteArray(c.what) + ", format " + QByteArray::number(format) + ", pen " +
                            QByteArray::number(pen.widthF()) + ", bands " + QByteArray::number(bands) + ": " +
                            QByteArray::number(apart.differing) + " pixels differ, by up to " +
                            QByteArray::number(apart.most);
                        QVERIFY2(apart.most <= 3, what.constData());
                    }
                }
        }
    }

    // A pass of few strokes, or with a stroke of no place (no band can tell whether it reaches it),
    // or whose strokes crowd into a band or two (the drawing threads would take little of them),
    // is drawn with one painter.
    void passesNoBandCanTakeAreDrawnWithOnePainter() {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        struct Case {
            const char* what;
            Pass pass;
        };
        const Pass blade = Blade();
        Pass few = blade;
        few.lines.resize(100);
        few.curves.resize(100);
        few.stroked.resize(100);
        const Case cases[] = {
            {"a pass of few strokes", few},
            {"a line of no place", WithStroke(blade, QLineF(kNaN, 10, 20, 30), {})},
            {"a line to nowhere", WithStroke(blade, QLineF(100, 100, kInf, 300), {})},
            {"an arc of no place", WithStroke(blade, {}, ScreenCurve{kNaN, 540, 8, 10, 300, false})},
            {"12,000 strokes on the rows of two bands", Strip(blade, 12000, 80, 180, 3)},
        };
        QPen thin(QColor(0, 255, 255), 1.0);
        thin.setCosmetic(true);
        const QImage background = Noise(QImage::Format_RGB32, 11);
        QImage picture, one;
        for (const Case& c : cases)
            for (const QPen& pen : {QPen(QColor(0, 178, 178), 2.0), thin}) {
                int drawn = 0;
                QVERIFY2(Draw(c.pass, background, pen, 0, picture, &drawn), c.what);
                QVERIFY2(drawn == 1, c.what);
                QVERIFY2(Draw(c.pass, background, pen, kOnePainter, one), c.what);
                QVERIFY2(picture == one, c.what);
            }
    }
};

VANTREL_QTEST_MAIN(ScreenBandsTest)
#include "ScreenBands_qtest.moc"
