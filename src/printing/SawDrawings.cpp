// The drawing page's two drawings.
#include "printing/SawDrawings.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Extents.h"
#include "geometry/Trig.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

// The lowest point of the page header of the drawing page (its page text at 1000, 12 pt),
// with a little air: the tooth band starts no higher.
constexpr double kHeaderFoot = 1500;
// The band's foot: a little above the full-saw drawing.
constexpr double kToothBandFoot = kFullSawTop - 150;
// Where the top of the saw stands at the print scale 1.
constexpr double kBandTop = 1.25 * 1440;
// The full saw's left edge, and the scale texts' place below it.
constexpr double kFullSawLeft = 1440;
constexpr double kScaleTextX = 1260;
constexpr double kToothScaleY = 13680;
constexpr double kFullScaleY = 13968;
// The least room between the scale texts and the drawing, and the steps they move left by.
constexpr double kScaleTextGap = 50;
constexpr double kScaleTextStep = 20;

PageWindow Printable(const PageArea& area) {
    return {0, 0, area.width, area.height};
}

// The box of elements first to last of a list.
ViewExtents PartExtents(const EntityList& list, const ToothEntityRange& part) {
    EntityList one = NewEntityList();
    const int count = EntityCount(list);
    for (int i = std::max(part.first, 0); i <= part.last && i < count; ++i)
        AddEntity(one, list[static_cast<std::size_t>(i)]);
    ViewExtents e;
    GetEntityExtents(one, e);
    return e;
}

// Where the two scale texts (their widest `width` twips) start: below the left of the full
// saw, moved up together on paper too short for that place. Where the saw's rim comes near
// them there (a large saw at a high print scale writes a long tooth-shape ratio), they move
// left towards the edge of the printable area until they stand clear of it, or else below
// the saw where the paper has room.
QPointF ScaleTextPlace(const EntityList& list, double originX, double originY, double scale,
                       const PageArea& area, double width) {
    const double height = kFullScaleY - kToothScaleY + PrintTextHeight(kSheetPoints);
    const double lift = std::max(0.0, kFullScaleY + PrintTextHeight(kSheetPoints) - area.height);
    const auto clear = [&](double x, double y) {
        return !DrawingReaches(
            list, originX, originY, scale,
            {x - kScaleTextGap, y - kScaleTextGap, x + width + kScaleTextGap, y + height + kScaleTextGap});
    };
    const double y = kToothScaleY - lift;
    for (double x = kScaleTextX; x >= 0; x -= kScaleTextStep)
        if (clear(x, y))
            return {x, y};
    ViewExtents e;
    GetEntityExtents(list, e);
    const double below = originY - e.MinY * scale + kScaleTextGap;
    if (std::isfinite(below) && below > y && below + height <= area.height)
        return {kScaleTextX, below};
    return {kScaleTextX, y};
}

} // namespace

double FullSawScale(const EntityList& list, double printScale, const PageArea& area) {
    ViewExtents e;
    GetEntityExtents(list, e);
    const double width = std::fabs(e.MinX - e.MaxX);
    const double height = std::fabs(e.MaxY - e.MinY);
    const double atPrintScale = printScale * kTwipsPerInch;
    double s = width > 0 ? kFullSawHalfWidth / width * 0.99 * kTwipsPerInch : 0;
    if (!(s > 0) || !std::isfinite(s))
        s = atPrintScale;
    // A small saw is not enlarged beyond the print scale.
    else if (atPrintScale < s)
        s = atPrintScale;
    // Paper with less room than the drawing area takes the drawing smaller still.
    const double roomWidth = area.width - kFullSawLeft;
    const double roomHeight = area.height - kFullSawTop;
    if (width > 0 && roomWidth > 0 && s * width > roomWidth)
        s = roomWidth / width;
    if (height > 0 && roomHeight > 0 && s * height > roomHeight)
        s = roomHeight / height;
    return s;
}

void PrintSawDrawing(PrintJob& job, const EntityList& list) {
    const double printScale = Settings().PrintScale;
    const PageArea area = job.pageArea();
    ViewExtents e;
    GetEntityExtents(list, e);
    const double s = FullSawScale(list, printScale, area);
    const double ratio = RoundDecimals(1 / (s / kTwipsPerInch), 3);
    // The drawing's box an inch from the left and 4700 twips from the top; for a saw centred
    // on its centre, the centre stands half the saw's width further in.
    PrintOriginX = kFullSawLeft - e.MinX * s;
    PrintOriginY = kFullSawTop + e.MaxY * s;
    PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, s);
    ClippedPainter clipped(painter, Printable(area));
    PaintEntities(list, clipped);

    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    // The tooth shape prints at the print scale, and says so.
    const QString tooth =
        QStringLiteral("Tooth Shape: Scale 1/") + RatioText(RoundDecimals(1 / printScale, 3));
    const QString full = QStringLiteral("Full Saw: Scale 1/") + PlainNumberText(ratio).trimmed();
    const QPointF at = ScaleTextPlace(list, PrintOriginX, PrintOriginY, s, area,
                                      std::max(PrintTextWidth(tooth), PrintTextWidth(full)));
    job.text(at.x(), at.y(), tooth);
    job.text(at.x(), at.y() + kFullScaleY - kToothScaleY, full);
}

ToothBand LayOutToothBand(const EntityList& list, const std::vector<ToothEntityRange>& teeth, double diameter,
                          int toothCount, double printScale, const PageArea& area) {
    ToothBand band;
    const double pitch = diameter > 0 && toothCount > 0 ? diameter * kPi / toothCount : 0;
    const double shift = pitch > 3.375 ? pitch - 3.125 : 0;
    ViewExtents top;
    GetTopBandExtents(list, top);
    const double s = printScale * kTwipsPerInch;
    const double highest = top.MinY - 1; // the band's upper edge stands an inch above the saw
    double originX = (4.25 - shift) * s;
    double originY = (top.MinY + 0.25) * s;
    // The top of the saw stands 1.25 inches of saw down, but never in the page header (small
    // print scales) and never lower than at the print scale 1 (large ones), so that deep teeth
    // still fit above the full-saw drawing.
    const double sawTop = originY - s * highest;
    originY += std::clamp(sawTop, kHeaderFoot, kBandTop) - sawTop;
    band.scale = s;
    band.window = {0, kHeaderFoot, area.width, std::min(kToothBandFoot, area.height)};
    const PageWindow& w = band.window;

    // The teeth nearest the top first.
    std::vector<ViewExtents> boxes;
    for (const ToothEntityRange& t : teeth) {
        const ViewExtents e = PartExtents(list, t);
        if (e.MinX <= e.MaxX && e.MinY <= e.MaxY && std::isfinite(e.MinX + e.MaxX + e.MinY + e.MaxY))
            boxes.push_back(e);
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const ViewExtents& a, const ViewExtents& b) {
        return std::fabs(a.MinX + a.MaxX) < std::fabs(b.MinX + b.MaxX);
    });
    double bestCost = std::numeric_limits<double>::infinity();
    double moveX = 0, moveY = 0;
    for (const ViewExtents& e : boxes) {
        if (s * (e.MaxX - e.MinX) > w.right - w.left || s * (e.MaxY - e.MinY) > w.bottom - w.top)
            continue;
        const double dx = MoveInto(originX + s * e.MinX, originX + s * e.MaxX, w.left, w.right);
        const double dy = MoveInto(originY - s * e.MaxY, originY - s * e.MinY, w.top, w.bottom);
        const double cost = std::fabs(dx) + std::fabs(dy);
        if (cost < bestCost - 1e-6) {
            bestCost = cost;
            moveX = dx;
            moveY = dy;
        }
    }
    if (boxes.empty() || std::isfinite(bestCost)) {
        band.whole = true;
    } else {
        // No tooth fits at this print scale: the one nearest the top, centred across the band,
        // its top at the band's top when it is taller than the band.
        band.whole = false;
        const ViewExtents& e = boxes.front();
        moveX = (w.left + w.right) / 2 - (originX + s * (e.MinX + e.MaxX) / 2);
        moveY = s * (e.MaxY - e.MinY) > w.bottom - w.top
                    ? w.top - (originY - s * e.MaxY)
                    : MoveInto(originY - s * e.MaxY, originY - s * e.MinY, w.top, w.bottom);
    }
    band.originX = originX + moveX;
    band.originY = originY + moveY;
    return band;
}

void PrintToothShape(PrintJob& job, const EntityList& list, const ToothBand& band) {
    PrintClipped(job, list, band.originX, band.originY, band.scale, band.window);
}

void PrintToothShape(PrintJob& job, const EntityList& list, double diameter, int teeth) {
    PrintToothShape(job, list,
                    LayOutToothBand(list, {}, diameter, teeth, Settings().PrintScale, job.pageArea()));
}

} // namespace vantrel
