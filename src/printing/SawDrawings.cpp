// The drawing page's two drawings.
#include "printing/SawDrawings.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintText.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The lowest point of the page header of the drawing page (its page text at 1000, 12 pt),
// with a little air: the tooth band starts no higher.
constexpr double kHeaderFoot = 1500;
// The band's foot: a little above the full-saw drawing.
constexpr double kToothBandFoot = kFullSawTop - 150;
// Where the top of the saw stands at the print scale 1.
constexpr double kBandTop = 1.25 * 1440;

// Hands on only entities that lie wholly inside a page rectangle.
class WindowPainter final : public EntityPainter {
public:
    WindowPainter(PrintEntityPainter& out, double left, double top, double right, double bottom)
        : out_(out), left_(left), top_(top), right_(right), bottom_(bottom) {}

    void line(double x1, double y1, double x2, double y2) override {
        if (inside(out_.pageX(x1), out_.pageY(y1)) && inside(out_.pageX(x2), out_.pageY(y2)))
            out_.line(x1, y1, x2, y2);
    }
    void arc(double cx, double cy, double r, double start, double end) override {
        if (arcInside(cx, cy, r, start, end))
            out_.arc(cx, cy, r, start, end);
    }
    void circle(double cx, double cy, double r) override {
        if (arcInside(cx, cy, r, 0, 360))
            out_.circle(cx, cy, r);
    }

private:
    bool inside(double x, double y) const { return x >= left_ && x <= right_ && y >= top_ && y < bottom_; }
    // The arc's ends and every quarter point it passes must lie inside.
    bool arcInside(double cx, double cy, double r, double start, double end) const {
        if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(r))
            return false;
        const double from = std::fmod(std::fmod(start, 360) + 360, 360);
        double sweep = std::fmod(std::fmod(end - start, 360) + 360, 360);
        if (sweep == 0)
            sweep = 360;
        const auto onPage = [&](double degrees) {
            const double a = degrees * kPrintPi / 180;
            return inside(out_.pageX(cx + r * std::cos(a)), out_.pageY(cy + r * std::sin(a)));
        };
        if (!onPage(from) || !onPage(from + sweep))
            return false;
        for (double quarter = 0; quarter < 720; quarter += 90)
            if (quarter > from && quarter < from + sweep && !onPage(quarter))
                return false;
        return true;
    }

    PrintEntityPainter& out_;
    double left_, top_, right_, bottom_;
};

} // namespace

double FullSawScale(const EntityList& list, double printScale) {
    ViewExtents e;
    GetEntityExtents(list, e);
    const double width = std::fabs(e.MinX - e.MaxX);
    const double atPrintScale = printScale * kTwipsPerInch;
    double s = width > 0 ? kFullSawHalfWidth / width * 0.99 * kTwipsPerInch : 0;
    if (!(s > 0) || !std::isfinite(s))
        return atPrintScale;
    // A small saw is not enlarged beyond the print scale.
    if (atPrintScale < s)
        s = atPrintScale;
    return s;
}

void PrintSawDrawing(PrintJob& job, const EntityList& list) {
    const double printScale = Settings().PrintScale;
    ViewExtents e;
    GetEntityExtents(list, e);
    const double width = std::fabs(e.MinX - e.MaxX);
    const double s = FullSawScale(list, printScale);
    const double ratio = RoundDecimals(1 / (s / kTwipsPerInch), 3);
    PrintOriginX = width / 2 * s + 1440;
    PrintOriginY = width / 2 * s + kFullSawTop;
    PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, s);
    PaintEntities(list, painter);

    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    // The tooth shape prints at the print scale, and says so.
    job.text(1260, 13680,
             QStringLiteral("Tooth Shape: Scale 1/") + RatioText(RoundDecimals(1 / printScale, 3)));
    job.text(1260, 13968, QStringLiteral("Full Saw: Scale 1/") + RatioText(ratio));
}

void PrintToothShape(PrintJob& job, const EntityList& list, double diameter, int teeth) {
    const double pitch = diameter > 0 && teeth > 0 ? diameter * 3.14159265358979 / teeth : 0;
    const double shift = pitch > 3.375 ? pitch - 3.125 : 0;
    ViewExtents band;
    GetTopBandExtents(list, band);
    const double s = Settings().PrintScale * kTwipsPerInch;
    const double highest = band.MinY - 1; // the band's upper edge stands an inch above the saw
    PrintOriginX = (4.25 - shift) * s;
    PrintOriginY = (band.MinY + 0.25) * s;
    // The top of the saw stands 1.25 inches of saw down, but never in the page header (small
    // print scales) and never lower than at the print scale 1 (large ones), so that deep teeth
    // still fit above the full-saw drawing.
    const double top = PrintOriginY - s * highest;
    const double wanted = std::clamp(top, kHeaderFoot, kBandTop);
    PrintOriginY += wanted - top;
    PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, s);
    WindowPainter window(painter, 0, kHeaderFoot, job.pageArea().width, kToothBandFoot);
    PaintEntities(list, window);
}

} // namespace vantrel
