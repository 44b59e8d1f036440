// A pass of the screen painter drawn in bands of the picture side by side comes out as the pass
// drawn in one, pixel for pixel: on a background of every colour, with the runs of lines that
// overlap, arcs filled from one outline and arcs stroked, strokes of no place, and stamps copied.
#include "widgets/ScreenBands.h"

#include "support/QtTestMain.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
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
        pass.curves.push_back(ScreenCurve{cx + 420 * std::cos(a), cy - 420 * std::sin(a), 6.3, 20 + 360.0 * i / 2730, 60,
                                          false});
    }
    for (int i = 0; i < 400; ++i)
        pass.curves.push_back(ScreenCurve{100 + 4.37 * i, 80 + 2.3 * i, 2 + 0.05 * i, 3.0 * i, 200, false});
    for (int i = 0; i < 300; ++i)
        pass.curves.push_back(ScreenCurve{cx + 300 * std::cos(i * 0.021), cy + 300 * std::sin(i * 0.021), 4.1, 0, 0,
                                          true});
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

// The blade with a stroke that no band can hold, drawn with the whole picture.
Pass WithStroke(Pass pass, std::optional<QLineF> line, std::optional<ScreenCurve> curve) {
    if (line)
        pass.lines.insert(pass.lines.begin() + 100, *line);
    if (curve) {
        pass.curves.insert(pass.curves.begin() + 100, *curve);
        pass.stroked.push_back(pass.stroked.size());
    }
    return pass;
}

// The pass drawn with the pen on the picture in `bands` bands (1: drawn with the painter), and the
// bands it was drawn in.
QImage Draw(const Pass& pass, const QImage& background, const QPen& pen, int bands, int* drawn = nullptr) {
    QImage picture = background.copy();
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
    if (copies.size() < 300 || !std::all_of(copies.begin(), copies.end(), [](const CellCopy& c) { return c.times == 2; }))
        return QImage();
    const QImage stamped = stamps.paint(pen);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    CurveStroker counted(p, pen);
    for (const ScreenCurve& c : pass.curves)
        counted.count(c);
    const int made = DrawPass(p, pen, counted, ScreenPass{pass.lines, pass.curves, pass.stroked, stamped, copies}, bands);
    if (drawn)
        *drawn = made;
    p.end();
    return picture;
}

int Differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

class ScreenBandsTest : public QObject {
    Q_OBJECT
private slots:
    // Both pens (the wide one outlines its strokes, the thin one draws them as they are), on an
    // opaque picture and a premultiplied one, in as many bands as suit the picture and in others.
    void bandsDrawAsOne() {
        const Pass pass = Blade();
        QPen thin(QColor(0, 255, 255), 1.0);
        thin.setCosmetic(true);
        const QPen wide(QColor(0, 178, 178), 2.0);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage background = Noise(format, 7);
            for (const QPen& pen : {wide, thin}) {
                const QImage one = Draw(pass, background, pen, 1);
                QVERIFY(!one.isNull());
                QVERIFY(one != background);
                for (const int bands : {0, 3, 16}) {
                    int drawn = 0;
                    const QImage banded = Draw(pass, background, pen, bands, &drawn);
                    QVERIFY(bands == 0 ? drawn > 3 : drawn == bands);
                    const int differing = Differing(one, banded);
                    const QByteArray what = "format " + QByteArray::number(format) + ", pen " +
                                            QByteArray::number(pen.widthF()) + ", bands " +
                                            QByteArray::number(bands) + ": " + QByteArray::number(differing) +
                                            " pixels differ";
                    QVERIFY2(differing == 0, what.constData());
                }
            }
        }
    }

    // A stroke taller than three bands, or of no place, is drawn whole by each band it reaches (and
    // a line across the picture is cut at a band's edges where the picture's own are far off):
    // the pass is drawn with the whole picture instead.
    void passesNoBandCanHoldAreDrawnWhole() {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        struct Case {
            const char* what;
            Pass pass;
        };
        const Pass blade = Blade();
        const Case cases[] = {
            {"a line across the picture", WithStroke(blade, QLineF(100, -1e9, 120, 1e9), {})},
            {"a line of 200 rows", WithStroke(blade, QLineF(300, 300, 310, 500), {})},
            {"a line of no place", WithStroke(blade, QLineF(kNaN, 10, 20, 30), {})},
            {"a line to nowhere", WithStroke(blade, QLineF(100, 100, kInf, 300), {})},
            {"an arc across the picture", WithStroke(blade, {}, ScreenCurve{960, 540, 800, 10, 300, false})},
            {"an arc of no place", WithStroke(blade, {}, ScreenCurve{kNaN, 540, 8, 10, 300, false})},
        };
        QPen thin(QColor(0, 255, 255), 1.0);
        thin.setCosmetic(true);
        const QImage background = Noise(QImage::Format_RGB32, 11);
        for (const Case& c : cases)
            for (const QPen& pen : {QPen(QColor(0, 178, 178), 2.0), thin}) {
                int drawn = 0;
                const QImage picture = Draw(c.pass, background, pen, 0, &drawn);
                QVERIFY2(drawn == 1, c.what);
                QVERIFY2(picture == Draw(c.pass, background, pen, 1), c.what);
            }
    }
};

VANTREL_QTEST_MAIN(ScreenBandsTest)
#include "ScreenBands_qtest.moc"
