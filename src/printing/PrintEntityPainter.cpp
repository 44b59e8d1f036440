// Drawing entity lists on a print job.
#include "printing/PrintEntityPainter.h"

#include "geometry/Trig.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
// One turn in radians as the page's arcs count it.
constexpr double kTurn = 2 * kPi;

double printedAngle(double degrees) {
    // Degrees are turned into radians with the print pi and clamped to one turn either way; a
    // negative result is lifted by a turn. So -90 gives -1.5708 and then 4.7124, while 720 is
    // clamped to 6.2832.
    double a = std::clamp(degrees / 180 * kPrintPi, -kTurn, kTurn);
    if (a < 0)
        a += kTurn;
    return a;
}
} // namespace

PrintEntityPainter::PrintEntityPainter(PrintJob& job, double originX, double originY, double scale)
    : job_(job), originX_(originX), originY_(originY), scale_(scale) {}

void PrintEntityPainter::setOrigin(double originX, double originY) {
    originX_ = originX;
    originY_ = originY;
}

void PrintEntityPainter::line(double x1, double y1, double x2, double y2) {
    job_.line(pageX(x1), pageY(y1), pageX(x2), pageY(y2));
}

void PrintEntityPainter::arc(double centerX, double centerY, double radius, double startAngle,
                             double endAngle) {
    // An angle that is not finite skips the arc entirely.
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle))
        return;
    // The radius is scaled like the coordinates. The y flip lives only in pageY, so angles get no
    // flip here.
    job_.arc(pageX(centerX), pageY(centerY), scale_ * radius, printedAngle(startAngle),
             printedAngle(endAngle));
}

void PrintEntityPainter::circle(double centerX, double centerY, double radius) {
    job_.circle(pageX(centerX), pageY(centerY), scale_ * radius);
}

} // namespace vantrel
