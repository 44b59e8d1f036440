// Draws entity lists on a print job, through the same walk as the screen.
#pragma once

#include "document/EntityPainter.h"
#include "platform/Printer.h"

namespace vantrel {

// The pi of every printed angle: degrees become radians as angle / 180 x 3.141593.
inline constexpr double kPrintPi = 3.141593;

// A drawing point (x, y) in inches (saw centre at the origin, y up) lands on the page at
// (originX + scale x, originY - scale y) twips, with `scale` twips of paper per inch of saw;
// radii are scaled the same way. Lines, arcs and circles are drawn with the job's current
// line width and style. Arc angles are held within one turn either way and an angle below
// zero is taken one turn up, as on the screen, so the page shows what the screen shows.
class PrintEntityPainter final : public EntityPainter {
public:
    PrintEntityPainter(PrintJob& job, double originX, double originY, double scale);

    void setOrigin(double originX, double originY);
    double originX() const { return originX_; }
    double originY() const { return originY_; }
    double scale() const { return scale_; }
    // The page position of a drawing point, in twips.
    double pageX(double x) const { return originX_ + scale_ * x; }
    double pageY(double y) const { return originY_ - scale_ * y; }

    void line(double x1, double y1, double x2, double y2) override;
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override;
    void circle(double centerX, double centerY, double radius) override;

private:
    PrintJob& job_;
    double originX_, originY_, scale_;
};

} // namespace vantrel
