// Drawing a pass of the screen painter's strokes in bands of the picture.
#include "widgets/ScreenBands.h"

#include "widgets/DrawingThreads.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace vantrel {

namespace {

// Bands are drawn once a pass holds this many strokes; each band is at least this many rows.
constexpr std::size_t kBandFrom = 1024;
constexpr int kRowsPerBand = 64, kMostBands = 16;
// A line or curve may reach this many bands; the rows a band's picture holds past the lowest they
// reach.
constexpr int kMostBandsReached = 3;
constexpr int kMargin = 8;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The lines are drawn in runs of this many, as the painter strokes a long list of lines: the lines
// of one run are outlined together, so where two overlap they are covered once.
constexpr std::size_t kLineRun = 16;

// A premultiplied pixel over another, as the painter blends them: each channel of the one below
// multiplied by what the one above leaves uncovered, rounded as the painter rounds.
inline std::uint32_t Over(std::uint32_t above, std::uint32_t below) {
    if (above >= 0xff000000u)
        return above;
    if (above == 0)
        return below;
    const std::uint32_t left = 255 - (above >> 24);
    std::uint32_t rb = (below & 0xff00ffu) * left;
    rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    std::uint32_t ag = ((below >> 8) & 0xff00ffu) * left;
    ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return above + (rb | ag);
}

// A row of premultiplied pixels over another, `times` times.
void OverRow(const std::uint32_t* above, std::uint32_t* below, int count, int times) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at once, in the same arithmetic; a stamp's cell is mostly clear.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), low = _mm_set1_epi32(0x00ff00ff),
                  high = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), half = _mm_set1_epi16(0x80);
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff)
            continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + x));
        __m128i left = _mm_sub_epi32(full, _mm_srli_epi32(s, 24));
        left = _mm_or_si128(left, _mm_slli_epi32(left, 16));
        for (int t = 0; t < times; ++t) {
            __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, low), left);
            __m128i ag = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), low), left);
            rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
            ag = _mm_and_si128(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), high);
            d = _mm_add_epi32(s, _mm_or_si128(rb, ag));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below + x), d);
    }
#endif
    for (; x < count; ++x)
        for (int t = 0; t < times; ++t)
            below[x] = Over(above[x], below[x]);
}

// The painter's picture when it can be drawn in bands: a whole image of 32-bit pixels, drawn on as
// it stands, painting over, with stamps of premultiplied pixels.
QImage* PlainTarget(QPainter& painter, const QImage& stamps) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.isActive() || painter.hasClipping() ||
        !painter.deviceTransform().isIdentity() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (!stamps.isNull() && stamps.format() != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied) || image->isNull())
        return nullptr;
    return image;
}

// Memory of pixels that takes room only where it is written: mapped from the system as zeros, page
// by page as it is touched. (Zeroed memory from the allocator may come from memory freed before,
// which it clears, touching every page.)
class UntouchedPixels {
public:
    UntouchedPixels() = default;
    explicit UntouchedPixels(std::size_t count) : bytes_(count * sizeof(std::uint32_t)) {
#if defined(__unix__)
        void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        pixels_ = p == MAP_FAILED ? nullptr : static_cast<std::uint32_t*>(p);
#else
        pixels_ = static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t)));
#endif
        if (!pixels_)
            throw std::bad_alloc();
    }
    UntouchedPixels(UntouchedPixels&& other) noexcept
        : pixels_(std::exchange(other.pixels_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    UntouchedPixels& operator=(UntouchedPixels&& other) noexcept {
        std::swap(pixels_, other.pixels_);
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~UntouchedPixels() {
#if defined(__unix__)
        if (pixels_)
            munmap(pixels_, bytes_);
#else
        std::free(pixels_);
#endif
    }
    std::uint32_t* get() const { return pixels_; }
    std::size_t size() const { return bytes_ / sizeof(std::uint32_t); }

private:
    std::uint32_t* pixels_ = nullptr;
    std::size_t bytes_ = 0;
};

// The picture a band draws on, kept for the next pass. It is never cleared: only the rows its
// strokes reach are ever touched, so only they take memory.
struct BandPicture {
    UntouchedPixels pixels;
    int width = 0, height = 0;

    void hold(int w, int h) {
        const std::size_t needed = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        if (needed > pixels.size())
            pixels = UntouchedPixels(needed);
        width = w;
        height = h;
    }
    std::uint32_t* row(int y) { return pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(y); }
};

// One picture per band.
std::vector<BandPicture>& BandPictures() {
    static std::vector<BandPicture> pictures;
    return pictures;
}

void DrawInOne(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass) {
    painter.setPen(pen);
    if (!pass.lines.empty())
        painter.drawLines(pass.lines.data(), static_cast<int>(pass.lines.size()));
    CurveStroker stroker(painter, counted);
    for (const std::size_t i : pass.stroked)
        stroker.draw(pass.curves[i]);
    painter.setPen(pen);
    for (const CellCopy& c : pass.copies)
        for (int t = 0; t < c.times; ++t)
            painter.drawImage(c.at, pass.stamps, c.cell);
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

int DrawPass(QPainter& painter, const QPen& pen, const CurveStroker& counted, const ScreenPass& pass, int bands) {
    QImage* const target = PlainTarget(painter, pass.stamps);
    const std::size_t strokes = pass.lines.size() + pass.stroked.size() + pass.copies.size();
    const int height = target ? target->height() : 0;
    if (bands <= 0)
        bands = strokes < kBandFrom ? 1 : height / kRowsPerBand;
    bands = std::clamp(bands, 1, std::min(kMostBands, std::max(height, 1)));
    if (!target || bands == 1) {
        DrawInOne(painter, pen, counted, pass);
        return 1;
    }
    // Each band's share, in order: the runs of lines, the curves and the copies that reach its rows.
    auto bandOf = [&](double y) {
        const double b = std::floor(y) * bands / height;
        return static_cast<int>(std::clamp(b, 0.0, bands - 1.0));
    };
    struct Share {
        std::vector<std::uint32_t> runs, curves, copies;
    };
    std::vector<Share> shares(static_cast<std::size_t>(bands));
    // The bands a stroke between the rows `top` and `bottom` reaches, `reach` more each way, as bits.
    // Each band draws its strokes whole, on a picture of its own that holds the rows down to the end
    // of the second band below, so the pass is drawn in bands only while no line or curve reaches
    // more than three bands; a taller one, or one of no place, is drawn with the whole picture.
    bool fits = true;
    auto reached = [&](double top, double bottom, double reach, bool whole) -> std::uint32_t {
        if (!(top <= bottom) || !std::isfinite(top) || !std::isfinite(bottom)) {
            fits = false;
            return 0;
        }
        if (bottom + reach < 0 || top - reach >= height)
            return 0;
        const int first = bandOf(top - reach), last = bandOf(bottom + reach);
        if (whole && last - first >= kMostBandsReached)
            fits = false;
        return ((2u << last) - 1) & ~((1u << first) - 1);
    };
    auto share = [&](std::uint32_t bandsReached, std::vector<std::uint32_t> Share::*list, std::size_t k) {
        for (int b = 0; b < bands; ++b)
            if (bandsReached & (1u << b))
                (shares[static_cast<std::size_t>(b)].*list).push_back(static_cast<std::uint32_t>(k));
    };
    // A run of lines reaches the bands its lines reach (the lines of a run may lie far apart).
    for (std::size_t run = 0; fits && run * kLineRun < pass.lines.size(); ++run) {
        std::uint32_t mask = 0;
        for (std::size_t i = run * kLineRun; i < std::min(pass.lines.size(), (run + 1) * kLineRun); ++i) {
            const QLineF& l = pass.lines[i];
            const bool placed = std::isfinite(l.x1()) && std::isfinite(l.x2());
            mask |= reached(placed ? std::min(l.y1(), l.y2()) : kNaN, std::max(l.y1(), l.y2()), kStrokeReach, true);
        }
        share(mask, &Share::runs, run);
    }
    for (std::size_t k = 0; fits && k < pass.stroked.size(); ++k) {
        const ScreenCurve& c = pass.curves[pass.stroked[k]];
        const bool placed = std::isfinite(c.x) && std::isfinite(c.start) && std::isfinite(c.sweep);
        share(reached(placed ? c.y - c.r : kNaN, c.y + c.r, kStrokeReach, true), &Share::curves, k);
    }
    for (std::size_t k = 0; fits && k < pass.copies.size(); ++k) {
        const CellCopy& c = pass.copies[k];
        if (!c.cell.isEmpty())
            share(reached(c.at.y(), c.at.y() + c.cell.height() - 1, 0, false), &Share::copies, k);
    }
    if (!fits) {
        DrawInOne(painter, pen, counted, pass);
        return 1;
    }
    // Where the painter draws: the image's pixels as they were when it began (no copy is made here).
    uchar* const bits = const_cast<uchar*>(target->constBits());
    const qsizetype stride = target->bytesPerLine();
    const int width = target->width();
    const QImage::Format format = target->format();
    const QPainter::RenderHints hints = painter.renderHints();
    auto topOf = [&](int band) { return static_cast<int>(std::int64_t{height} * band / bands); };
    // Each band's picture runs from the picture's top down past the second band below, so that no
    // line or curve that reaches the band meets its edges but where it meets the picture's own.
    std::vector<BandPicture>& pictures = BandPictures();
    if (pictures.size() < static_cast<std::size_t>(bands))
        pictures.resize(static_cast<std::size_t>(bands));
    for (int band = 0; band < bands; ++band)
        pictures[static_cast<std::size_t>(band)].hold(
            width, std::min(height, topOf(std::min(band + kMostBandsReached, bands)) + kMargin));
    RunParts(bands, [&](int band) {
        const Share& mine = shares[static_cast<std::size_t>(band)];
        const int top = topOf(band), bottom = topOf(band + 1);
        if (!mine.runs.empty() || !mine.curves.empty()) {
            // The band's rows are copied to its picture, its strokes drawn there, and its rows copied
            // back: a painter clipped to the band smooths the strokes that cross the band's edges a
            // level apart from one that draws them whole, and strokes moved up the picture may be
            // smoothed apart as well. What the strokes leave on the other rows is never read.
            BandPicture& picture = pictures[static_cast<std::size_t>(band)];
            for (int y = top; y < bottom; ++y)
                std::memcpy(picture.row(y), bits + y * stride, static_cast<std::size_t>(width) * 4);
            {
                QImage part(reinterpret_cast<uchar*>(picture.row(0)), width, picture.height, width * 4, format);
                QPainter q(&part);
                q.setRenderHints(hints);
                q.setBrush(Qt::NoBrush);
                q.setPen(pen);
                for (const std::uint32_t run : mine.runs) {
                    const std::size_t first = run * kLineRun;
                    q.drawLines(pass.lines.data() + first,
                                static_cast<int>(std::min(kLineRun, pass.lines.size() - first)));
                }
                CurveStroker stroker(q, counted);
                for (const std::uint32_t k : mine.curves)
                    stroker.draw(pass.curves[pass.stroked[k]]);
            }
            for (int y = top; y < bottom; ++y)
                std::memcpy(bits + y * stride, picture.row(y), static_cast<std::size_t>(width) * 4);
        }
        for (const std::uint32_t k : mine.copies) {
            const CellCopy& c = pass.copies[k];
            const QRect cell = c.cell.intersected(pass.stamps.rect());
            if (cell.isEmpty())
                continue;
            // The cell's rows and columns that land on this band of the picture.
            const int dx = c.at.x() + (cell.left() - c.cell.left()), dy = c.at.y() + (cell.top() - c.cell.top());
            const int x0 = std::max(dx, 0), x1 = std::min(dx + cell.width(), width);
            const int y0 = std::max(dy, top), y1 = std::min(dy + cell.height(), bottom);
            if (x1 <= x0)
                continue;
            for (int y = y0; y < y1; ++y)
                OverRow(reinterpret_cast<const std::uint32_t*>(pass.stamps.constScanLine(cell.top() + y - dy)) +
                            (cell.left() + x0 - dx),
                        reinterpret_cast<std::uint32_t*>(bits + y * stride) + x0, x1 - x0, c.times);
        }
    });
    return bands;
}

} // namespace vantrel
