// Drawing a pass of the screen painter's strokes, whole or in bands of the picture.
#include "painting/ScreenBands.h"

#include "painting/DrawingThreads.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

namespace vantrel {

namespace {

// A pass is drawn in bands, unless told how, once it holds this many strokes; each band is at
// least this many rows. Measured on 8 cores with a 48 in blade seen whole at 1920 x 1080 (two
// passes of 4 strokes a tooth, screen_painter_gui_bench), medians of five runs each: with the
// cores to itself (run at real-time priority), bands took 3.0 ms against 4.0 ms drawn whole at
// 400 teeth, 4.2 against 7.4 at 800 and 6.4 against 10.4 at 2,730; on the machine loaded 2.5
// times over its cores they took 1.9 times the whole drawing's time at 400 teeth, 1.8 times at
// 800, and 1.2 times from 1,600 teeth (6,400 strokes) on. From here they save two fifths with the
// cores free and cost at most a fifth on a loaded machine.
constexpr std::size_t kBandFrom = 6000;
constexpr int kRowsPerBand = 64, kMostBands = 16;
// The lines are drawn in runs of this many.
constexpr std::size_t kLineRun = 16;

using Indices = std::span<const std::uint32_t>;

// Draws the runs of lines, the curves (among those stroked) and the copies listed, in that order.
void Draw(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass,
          Indices runs, Indices curves, Indices copies) {
    painter.setPen(pen);
    for (const std::uint32_t run : runs) {
        const std::size_t first = std::size_t{run} * kLineRun;
        painter.drawLines(pass.lines.data() + first,
                          static_cast<int>(std::min(kLineRun, pass.lines.size() - first)));
    }
    if (!curves.empty()) {
        CurveStroker stroker(painter, counted);
        for (const std::uint32_t k : curves)
            stroker.draw(pass.curves[pass.stroked[k]]);
    }
    for (const std::uint32_t k : copies) {
        const CellCopy& c = pass.copies[k];
        for (int t = 0; t < c.times; ++t)
            painter.drawImage(c.at, pass.stamps, c.cell);
    }
}

// The indices 0 to n - 1.
std::vector<std::uint32_t> UpTo(std::size_t n) {
    std::vector<std::uint32_t> all(n);
    for (std::size_t k = 0; k < n; ++k)
        all[k] = static_cast<std::uint32_t>(k);
    return all;
}

} // namespace

void AddCopy(std::vector<CellCopy>& copies, std::vector<int>& last, int stamp, QPoint at, QRect cell) {
    const auto k = static_cast<std::size_t>(stamp);
    if (last.size() <= k)
        last.resize(k + 1, -1);
    if (last[k] >= 0) {
        CellCopy& before = copies[static_cast<std::size_t>(last[k])];
        if (before.at == at && before.cell == cell) {
            ++before.times;
            return;
        }
    }
    last[k] = static_cast<int>(copies.size());
    copies.push_back(CellCopy{at, cell});
}

void DrawPass(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass) {
    Draw(painter, pen, counted, pass, UpTo((pass.lines.size() + kLineRun - 1) / kLineRun),
         UpTo(pass.stroked.size()), UpTo(pass.copies.size()));
}

int DrawPass(QImage& image, QPainter::RenderHints hints, const QPen& pen, const CurveStroker& counted,
             const ScreenPass& pass, int bands) {
    const std::size_t strokes = pass.lines.size() + pass.stroked.size() + pass.copies.size();
    const int height = image.height();
    const bool chosen = bands <= 0;
    if (chosen)
        bands = strokes < kBandFrom ? 1 : height / kRowsPerBand;
    bands = std::clamp(bands, 1, std::min(kMostBands, std::max(height, 1)));
    auto whole = [&] {
        QPainter painter(&image);
        painter.setRenderHints(hints);
        painter.setBrush(Qt::NoBrush);
        DrawPass(painter, pen, counted, pass);
        return 1;
    };
    if (bands == 1 || image.depth() != 32)
        return whole();
    // Band b holds the rows from topOf(b) to topOf(b + 1); the band of a row is the last that
    // begins at or above it.
    auto topOf = [&](int band) { return static_cast<int>(std::int64_t{height} * band / bands); };
    auto bandOf = [&](double y) {
        const auto row = static_cast<std::int64_t>(std::clamp(std::floor(y), 0.0, height - 1.0));
        return static_cast<int>(((row + 1) * bands - 1) / height);
    };
    // The first and last bands a stroke between the rows `top` and `bottom` reaches, `reach` more
    // each way; none (first > last) when it reaches no row of the picture. A stroke of no place
    // reaches bands no one can tell: its pass is drawn whole.
    bool placed = true;
    auto reached = [&](bool finite, double top, double bottom, double reach) -> std::pair<int, int> {
        if (!finite || !std::isfinite(top) || !std::isfinite(bottom) || !(top <= bottom)) {
            placed = false;
            return {1, 0};
        }
        if (bottom + reach < 0 || top - reach >= height)
            return {1, 0};
        return {bandOf(top - reach), bandOf(bottom + reach)};
    };
    // Each band's share of the pass, in the pass's order. A line or curve is drawn by the band of
    // the first row it reaches, on the rows of that band and the next, so that no band's edge cuts
    // it: the painter smooths a stroke its clip cuts apart from the stroke drawn whole (measured:
    // up to 37 levels). One that reaches further is drawn after the bands, with one painter. A
    // stamp's copy, which the painter lays on pixel by pixel, is drawn by every band it reaches.
    struct Share {
        std::vector<std::uint32_t> runs, curves, copies;
    };
    std::vector<Share> shares(static_cast<std::size_t>(bands));
    Share after;
    std::vector<char> reachedAfter(static_cast<std::size_t>(bands), 0); // by a stroke drawn after
    auto take = [&](std::pair<int, int> b, std::vector<std::uint32_t> Share::*list, std::size_t k) {
        if (b.first > b.second)
            return;
        const bool late = b.second - b.first > 1;
        ((late ? after : shares[static_cast<std::size_t>(b.first)]).*list)
            .push_back(static_cast<std::uint32_t>(k));
        for (int band = b.first; late && band <= b.second; ++band)
            reachedAfter[static_cast<std::size_t>(band)] = 1;
    };
    for (std::size_t run = 0; placed && run * kLineRun < pass.lines.size(); ++run) {
        // A run of lines reaches the rows its lines reach (the lines of a run may lie far apart).
        double top = std::numeric_limits<double>::infinity(), bottom = -top;
        bool finite = true;
        for (std::size_t i = run * kLineRun; i < std::min(pass.lines.size(), (run + 1) * kLineRun); ++i) {
            const QLineF& l = pass.lines[i];
            finite = finite && std::isfinite(l.x1()) && std::isfinite(l.x2());
            top = std::min({top, l.y1(), l.y2()});
            bottom = std::max({bottom, l.y1(), l.y2()});
        }
        take(reached(finite, top, bottom, kStrokeReach), &Share::runs, run);
    }
    for (std::size_t k = 0; placed && k < pass.stroked.size(); ++k) {
        const ScreenCurve& c = pass.curves[pass.stroked[k]];
        const bool finite = std::isfinite(c.x) && std::isfinite(c.start) && std::isfinite(c.sweep);
        take(reached(finite, c.y - c.r, c.y + c.r, kStrokeReach), &Share::curves, k);
    }
    for (std::size_t k = 0; placed && k < pass.copies.size(); ++k) {
        const CellCopy& c = pass.copies[k];
        if (c.cell.isEmpty())
            continue;
        const auto [first, last] = reached(true, c.at.y(), c.at.y() + c.cell.height() - 1, 0);
        for (int b = first; b <= last; ++b)
            shares[static_cast<std::size_t>(b)].copies.push_back(static_cast<std::uint32_t>(k));
    }
    if (!placed)
        return whole();
    // Bands chosen here pay only where the drawing threads take much of the work: the window's
    // thread waits for the busiest even band, then for the busiest odd one, then draws the strokes
    // left for after the bands. Strokes crowded into a band or two (the teeth along the top of an
    // editor's picture) are drawn sooner with one painter.
    if (chosen) {
        std::size_t busiest[2] = {0, 0};
        for (int band = 0; band < bands; ++band) {
            const Share& s = shares[static_cast<std::size_t>(band)];
            std::size_t& most = busiest[band % 2];
            most = std::max(most, s.runs.size() * kLineRun + s.curves.size() + s.copies.size());
        }
        const std::size_t waited =
            busiest[0] + busiest[1] + after.runs.size() * kLineRun + after.curves.size();
        if (2 * waited > strokes)
            return whole();
    }
    // Each band draws with a painter of its own, on an image over the picture's pixels, clipped to
    // the rows it draws on: bands drawn side by side never share a row. The even bands draw their
    // lines and then their curves side by side, then the odd ones, then the strokes drawn after the
    // bands. Where the strokes of two bands meet on a pixel they are laid on in another order than
    // drawn whole, which the painter's rounding may tell.
    uchar* const bits = image.bits();
    const int width = image.width();
    const qsizetype stride = image.bytesPerLine();
    const QImage::Format format = image.format();
    auto rowsOf = [&](int band, int end) {
        return QRect(0, topOf(band), width, topOf(std::min(end, bands)) - topOf(band));
    };
    auto share = [&](int band) -> const Share& { return shares[static_cast<std::size_t>(band)]; };
    auto hasStrokes = [&](int band) { return !share(band).runs.empty() || !share(band).curves.empty(); };
    auto hasCopies = [&](int band) { return band < bands && !share(band).copies.empty(); };
    // A band's part, with one painter: its strokes on its rows and the next band's, then the copies
    // of the bands listed, each on its own rows.
    auto drawBand = [&](int band, bool strokes, std::span<const int> copiesOf) {
        QImage picture(bits, width, height, stride, format);
        QPainter painter(&picture);
        painter.setRenderHints(hints);
        painter.setBrush(Qt::NoBrush);
        if (strokes) {
            painter.setClipRect(rowsOf(band, band + 2));
            Draw(painter, pen, counted, pass, share(band).runs, share(band).curves, {});
        }
        for (const int b : copiesOf) {
            painter.setClipRect(rowsOf(b, b + 1));
            Draw(painter, pen, counted, pass, {}, {}, share(b).copies);
        }
    };
    // A band's copies go on once every stroke on its rows is down: band 0's once it has drawn, and
    // each other band's once the odd band that holds or precedes it has drawn, and that part lays
    // them on; but those of a band a stroke drawn after the bands reaches, after that stroke.
    auto copiesBy = [&](int band) {
        std::vector<int> listed;
        const int last = band == 0 ? 0 : band % 2 == 1 ? band + 1 : -1;
        for (int b = band; b <= last; ++b)
            if (hasCopies(b) && !reachedAfter[static_cast<std::size_t>(b)])
                listed.push_back(b);
        return listed;
    };
    // Only the bands with something to draw are parts: a drawing thread woken for nothing costs
    // as much as one woken to draw.
    std::vector<int> busy;
    std::vector<std::vector<int>> copying(static_cast<std::size_t>(bands));
    for (int band = 0; band < bands; ++band)
        copying[static_cast<std::size_t>(band)] = copiesBy(band);
    for (const int first : {0, 1}) {
        busy.clear();
        for (int band = first; band < bands; band += 2)
            if (hasStrokes(band) || !copying[static_cast<std::size_t>(band)].empty())
                busy.push_back(band);
        RunParts(static_cast<int>(busy.size()), [&](int part) {
            const int band = busy[static_cast<std::size_t>(part)];
            drawBand(band, hasStrokes(band), copying[static_cast<std::size_t>(band)]);
        });
    }
    if (!after.runs.empty() || !after.curves.empty()) {
        // The strokes that reach further than two bands, with one painter, and then the copies of
        // the bands they reach, each on its own rows.
        QPainter painter(&image);
        painter.setRenderHints(hints);
        painter.setBrush(Qt::NoBrush);
        Draw(painter, pen, counted, pass, after.runs, after.curves, {});
        for (int band = 0; band < bands; ++band)
            if (reachedAfter[static_cast<std::size_t>(band)] && hasCopies(band)) {
                painter.setClipRect(rowsOf(band, band + 1));
                Draw(painter, pen, counted, pass, {}, {}, share(band).copies);
            }
    }
    return bands;
}

} // namespace vantrel
