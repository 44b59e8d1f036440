// The variable-pitch section print: the pages LayOutSection lays out, drawn with their join marks.
#include "printing/VariablePitchPrint.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "printing/ClippedPainter.h"
#include "printing/PrintCommand.h"
#include "printing/PrintEntityPainter.h"
#include "printing/PrintText.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {

void SetArcEndPoints(EntityList& list) {
    const int places = Settings().DecimalPlaces;
    const int count = EntityCount(list);
    for (int i = 0; i < count; ++i) {
        DrawEntity& e = list[static_cast<std::size_t>(i)];
        if (KindOf(e) != EntityKind::Arc)
            continue;
        const PlanePoint centre{e.CenterX, e.CenterY};
        // Angles below zero are taken a turn up, so every arc gets its ends.
        const auto point = [&](double angle) {
            PlanePoint p = centre;
            PolarPoint(centre, p, e.Radius, std::fmod(std::fmod(angle, 360) + 360, 360));
            return p;
        };
        if (!std::isfinite(e.StartAngle) || !std::isfinite(e.EndAngle))
            continue;
        const PlanePoint a = point(e.StartAngle);
        const PlanePoint b = point(e.EndAngle);
        e.X1 = RoundDecimals(a.X, places);
        e.Y1 = RoundDecimals(a.Y, places);
        e.X4 = RoundDecimals(b.X, places);
        e.Y4 = RoundDecimals(b.Y, places);
    }
}

QImage MatchPicture() {
    // 59 x 787 dots at 96 an inch (885 x 11805 twips), drawn four times finer.
    constexpr int k = 4;
    QImage image(59 * k, 787 * k, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QFont font(kPrintFontName);
    font.setPixelSize(18 * k);
    p.setFont(font);
    // Turned a quarter turn so that the lines read upwards along the cut edge.
    p.translate(0, image.height());
    p.rotate(-90);
    const QRect turned(0, 0, image.height(), image.width());
    p.drawText(turned, Qt::AlignCenter,
               QStringLiteral("The tooth shape is drawn in sections with numbered matching ends.\n"
                              "Trim this end and align it with the other matching end."));
    return image;
}

void PrintMatchPicture(PrintJob& job, double x) {
    static const QImage picture = MatchPicture();
    constexpr double w = 885, h = 11805, top = 3000;
    // On a page too low for it the note is reduced to end at the page's foot.
    const double r = std::clamp(job.pageArea().height / (top + h / 2), 0.0, 1.0);
    job.image(picture, x - (100 + w) * r, top * r, w / 2 * r, h / 2 * r);
}

SectionPrint PrintVariablePitch(PrintJob& job, const EntityList& source) {
    const SectionLayout layout = LayOutSection(source, Settings().PrintScale, job.pageArea());
    if (layout.pages == 0)
        return SectionPrint::Empty;
    if (layout.pages >= 2 || !layout.whole) {
        const QString pages = QString::number(layout.pages) +
                              (layout.pages == 1 ? QStringLiteral(" page.") : QStringLiteral(" pages."));
        // Where the section cannot be printed whole on this paper, the question says so before
        // anything is printed, and names the scale that would print it whole.
        const QString cut =
            layout.whole ? QString()
            : layout.wholeScale > 0
                ? QStringLiteral("\r\nThe section cannot be printed whole on this paper at this print "
                                 "scale. The largest print scale at which it can is %1.")
                      .arg(QString::number(layout.wholeScale))
                : QStringLiteral("\r\nThe section cannot be printed whole on this paper at any print scale.");
        if (!AskDuringPrint(QStringLiteral("To print one complete section of\r\n"
                                           "variable pitch teeth requires ") +
                                pages + cut + QStringLiteral("\r\nDo you wish to continue!"),
                            QStringLiteral("Variable Pitch Printout.")))
            return SectionPrint::Declined;
    }
    EntityList list = source;
    SetArcEndPoints(list);
    const std::vector<SectionPage> pages = SectionPages(list, layout);
    const double reach = 0.125 * layout.markUnit; // the arrowhead's lines across and up or down
    const double foot = job.pageArea().height;
    const auto joinLine = [&](double x) {
        job.setLineStyle(PrintLineStyle::Dotted);
        job.line(x, 0, x, foot);
        job.setLineStyle(PrintLineStyle::Solid);
    };
    // A join's arrowhead at x points to `at`, twips down the page, and opens towards `opens`.
    const auto arrow = [&](double x, double opens, double at) {
        job.line(x, at, x + opens * reach, at - reach);
        job.line(x, at, x + opens * reach, at + reach);
    };
    job.setFontName(kPrintFontName);
    job.setFontSize(kSheetPoints);
    job.setFontBold(false);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const SectionPage& page = pages[k];
        if (k > 0 && k - 1 < layout.joins.size()) {
            // The join with the page before, at this page's right.
            const SectionJoin& join = layout.joins[k - 1];
            const QString number = QStringLiteral(" ") + QString::number(k);
            joinLine(page.right);
            job.text(join.laterNumber.x(), join.laterNumber.y(), number);
            arrow(page.right, -1, join.laterY);
        }
        PrintOriginX = page.originX;
        PrintOriginY = page.originY;
        PrintEntityPainter painter(job, PrintOriginX, PrintOriginY, layout.scale);
        ClippedPainter drawing(painter, {0, 0, layout.clip, foot});
        for (const int i : page.entities) {
            const DrawEntity& e = list[static_cast<std::size_t>(i)];
            if (KindOf(e) == EntityKind::Line)
                drawing.line(e.X1, e.Y1, e.X4, e.Y4);
            else
                drawing.arc(e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle);
        }
        if (k + 1 < pages.size() && k < layout.joins.size()) {
            // The join with the next page, at this page's left, and the note on matching it.
            const SectionJoin& join = layout.joins[k];
            const QString number = QStringLiteral(" ") + QString::number(k + 1);
            PrintMatchPicture(job, page.left);
            joinLine(page.left);
            job.text(join.earlierNumber.x(), join.earlierNumber.y(), number);
            arrow(page.left, 1, join.earlierY);
        }
        if (k + 1 < pages.size())
            job.newPage();
    }
    return SectionPrint::Printed;
}

} // namespace vantrel
