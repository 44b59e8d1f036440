// Stamps for the screen painter: strokes painted once and copied to every place they recur.
//
// Threads: everything here may be used on any thread (StrokeStamps::paint, which runs parts of its
// own, on any but a part on the drawing threads). What is kept from one picture for the next (the
// stamps' image, the table that counts repeats) is kept per thread. A CurveStroker draws on one
// thread at a time; strokers for other painters may be made from it on several at once.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <QPen>

class QPainter;

namespace vantrel {

// How far a stroke's pixels reach past its line or curve, in pixels: half the two-pixel pen, the
// square pen end as far again, and a pixel of smoothing.
inline constexpr int kStrokeReach = 3;

// An arc (start and sweep in degrees, counter-clockwise on the screen) or a whole circle,
// centre and radius in pixels.
struct ScreenCurve {
    double x, y, r, start, sweep;
    bool circle;
};

// The path the screen strokes for a curve.
QPainterPath CurvePath(const ScreenCurve& c);

// Strokes curves with one pen. Where the pen is wide (its stroke is outlined before it is
// filled) and hundreds of small arcs (up to the stamps' radius) share a radius and sweep, differing
// only in where they are and which way they face (the slots of a large blade), the outline is made
// once for their shape and each arc is filled with it, turned and moved into place: the outline
// of a turned arc is the turned outline, to a few hundredths of a pixel (the width the painter
// gives an arc varies that much with where its quarter turns fall), and outlining was a good
// part of each stroke's time. Other curves are stroked.
class CurveStroker {
public:
    CurveStroker(QPainter& painter, const QPen& pen);
    // A stroker for another painter that draws as `counted` does, with its counts: each shape is
    // outlined from the same arc, so the two draw a curve alike.
    CurveStroker(QPainter& painter, const CurveStroker& counted);
    // Counts a curve that will be drawn, before the first draw.
    void count(const ScreenCurve& c);
    void draw(const ScreenCurve& c);

private:
    QPainter& p_;
    QPen pen_;
    bool wide_;
    struct Shape {
        int arcs = 0;
        double start = 0; // the direction of the first arc counted that may be filled
        bool started = false;
    };
    std::map<std::pair<double, double>, Shape> shapes_; // radius and sweep -> its arcs
    std::map<std::pair<double, double>, QPainterPath> outlines_; // about (0, 0), facing the shape's start
};

// An arc smaller than half a pixel, a speck, is stroked as chords of at most an eighth of a turn
// (at most 0.04 pixel off the arc): the strokes look the same, and stroking thousands of specks
// as curves took most of a large blade's repaint. The chords of the arc about (x, y) of radius r
// from `start` through `sweep` (radians, counter-clockwise on the screen), added to `chords`.
void AddSpeckChords(double x, double y, double r, double start, double sweep, std::vector<QLineF>& chords);

// A speck as gathered: its arc (start and sweep in radians) and its chords among the lines.
struct ScreenSpeck {
    ScreenCurve arc;
    std::size_t firstChord;
    int chords;
};

// Which strokes of a picture are drawn from stamps, and the stamps. A picture's strokes all have
// one pen per pass, so each pixel ends as the pen's colour over the background in the proportion
// the strokes over it leave uncovered, whatever their order; a stamp, the stroke painted smoothed
// on a clear image and copied with its coverage, covers as the stroke does. Two kinds are stamped,
// each once the picture holds `kStampFrom` of them (no saw the editors make comes near):
// - whole circles of one size, small enough: a stamp per position within the pixel to a fifth of
//   a pixel (and per direction of an arc's seam, a sixteenth of a turn), so a circle lands up to a
//   tenth of a pixel from its own place (exactly there when all its stamp's circles are alike);
// - specks of one size and sweep: a stamp per position within the pixel, as the circles, and per
//   direction of the speck's start, directions a twentieth of a pixel apart at its radius, so a
//   speck lands up to 0.15 pixel from its own place (exactly there when all its stamp's specks
//   are alike);
// - strokes repeated exactly, lines or curves: a stamp per stroke, in its own place.
// The stamps together cover a bounded number of pixels; strokes past it are stroked.
class StrokeStamps {
public:
    static constexpr int kStampFrom = 256;

    StrokeStamps() = default;
    StrokeStamps(const std::vector<QLineF>& lines, const std::vector<ScreenCurve>& curves,
                 const std::vector<ScreenSpeck>& specks = {});

    bool empty() const { return stamps_.empty(); }
    // The stamp of line, curve or speck i, -1 when it is stroked; a line that is the chord of a
    // stamped speck is kInSpeck.
    static constexpr int kInSpeck = -2;
    int lineStamp(std::size_t i) const { return lineStamp_.empty() ? -1 : lineStamp_[i]; }
    int curveStamp(std::size_t i) const { return curveStamp_.empty() ? -1 : curveStamp_[i]; }
    int speckStamp(std::size_t i) const { return speckStamp_.empty() ? -1 : speckStamp_[i]; }
    // Where the cell of that stamp goes on the picture (its top-left pixel).
    QPoint lineAt(std::size_t i) const { return lineAt_[i]; }
    QPoint curveAt(std::size_t i) const { return curveAt_[i]; }
    QPoint speckAt(std::size_t i) const { return speckAt_[i]; }
    // A stamp's cell on the image `paint` makes.
    QRect cell(int stamp) const { return stamps_[static_cast<std::size_t>(stamp)].cell; }
    // Every stamp stroked with the pen, smoothed, on a clear image, each in its cell. The image is
    // painted in bands of whole rows of cells, side by side on the drawing threads, each band with
    // a painter clipped to its rows: `bands` of them, or as many as the stamps fill when 0. A cell
    // is painted alike in any band. The image is the calling thread's kept one: the next paint on
    // the thread paints over it, unless it is still held (then a new one is made).
    QImage paint(const QPen& pen, int bands = 0) const;

private:
    // A line or curve in the pixels of its cell, and the cell's place on the stamp image.
    struct Stamp {
        bool isLine;
        QLineF line;
        ScreenCurve curve; // a speck's in radians
        QRect cell;
        bool isSpeck = false;
    };
    void stampWholeCircles(const std::vector<ScreenCurve>& curves);
    void stampSpecks(std::size_t lines, const std::vector<ScreenSpeck>& specks);
    void stampRepeats(const std::vector<QLineF>& lines, const std::vector<ScreenCurve>& curves);
    // Adds a stamp with a cell of the given size, if the pixels allow; its number or -1.
    int add(const Stamp& stamp, int width, int height);
    void pack();

    std::vector<int> lineStamp_, curveStamp_, speckStamp_;
    std::vector<QPoint> lineAt_, curveAt_, speckAt_;
    std::vector<Stamp> stamps_;
    std::int64_t pixels_ = 0;
    QSize size_;
};

} // namespace vantrel
