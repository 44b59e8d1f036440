// Sheets reduced to narrow paper.
#include "printing/SheetJob.h"

#include <cmath>

namespace vantrel {

// Example: a printable width of 9360 twips gives 9360 / 10800 ≈ 0.867; a width that is zero,
// negative, NaN or infinite gives 1, so the sheet is printed unreduced.
double SheetReduction(const PageArea& area) {
    if (!(area.width > 0) || !std::isfinite(area.width) || area.width >= kSheetLayoutWidth)
        return 1;
    return area.width / kSheetLayoutWidth;
}

PageArea SheetArea(const PageArea& area) {
    const double f = SheetReduction(area);
    // An area this function already gave is exactly kSheetLayoutWidth wide, so it reduces by 1 and
    // comes back unchanged.
    if (f == 1)
        return area;
    PageArea a = area;
    for (double* length : {&a.paperWidth, &a.paperHeight, &a.left, &a.top, &a.height})
        *length /= f;
    // Exactly the layout's width, so that the area given back is taken as it is.
    a.width = kSheetLayoutWidth;
    return a;
}

// The reduction is taken once, from the job's paper at construction, and every later call scales
// by it.
SheetJob::SheetJob(PrintJob& job) : job_(job), f_(SheetReduction(job.pageArea())) {}

PageArea SheetJob::pageArea() const {
    return SheetArea(job_.pageArea());
}

void SheetJob::setFontName(const QString& name) {
    job_.setFontName(name);
}

void SheetJob::setFontSize(double points) {
    // Rounds down to whole twips of a point: 10 pt at 0.867 is 8.67 pt, or 173.4 twips, floored to
    // 173 twips, which is 8.65 pt.
    job_.setFontSize(f_ == 1 ? points : std::floor(points * f_ * kTwipsPerPoint) / kTwipsPerPoint);
}

void SheetJob::setFontBold(bool bold) {
    job_.setFontBold(bold);
}

QString SheetJob::fontName() const {
    return job_.fontName();
}

double SheetJob::fontSize() const {
    // Because of that floor, this can read a little under the size set: 8.65 / 0.867 ≈ 9.98 pt.
    return job_.fontSize() / f_;
}

bool SheetJob::fontBold() const {
    return job_.fontBold();
}

void SheetJob::text(double x, double y, const QString& text) {
    job_.text(x * f_, y * f_, text);
}

double SheetJob::textWidth(const QString& text) const {
    // The job's measurement is divided back up, so the layout compares it against its own
    // positions.
    return job_.textWidth(text) / f_;
}

double SheetJob::textHeight(const QString& text) const {
    return job_.textHeight(text) / f_;
}

void SheetJob::setLineWidth(double twips) {
    job_.setLineWidth(twips * f_);
}

void SheetJob::setLineStyle(PrintLineStyle style) {
    job_.setLineStyle(style);
}

void SheetJob::line(double x1, double y1, double x2, double y2) {
    job_.line(x1 * f_, y1 * f_, x2 * f_, y2 * f_);
}

void SheetJob::arc(double centerX, double centerY, double radius, double startAngle, double endAngle) {
    // Only the lengths scale; the angles stay as given, because the whole drawing shrinks by one
    // factor.
    job_.arc(centerX * f_, centerY * f_, radius * f_, startAngle, endAngle);
}

void SheetJob::circle(double centerX, double centerY, double radius) {
    job_.circle(centerX * f_, centerY * f_, radius * f_);
}

void SheetJob::image(const QImage& picture, double x, double y, double width, double height) {
    job_.image(picture, x * f_, y * f_, width * f_, height * f_);
}

bool SheetJob::newPage() {
    return job_.newPage();
}

bool SheetJob::end() {
    return job_.end();
}

QString SheetJob::failure() const {
    return job_.failure();
}

void SheetJob::abort() {
    job_.abort();
}

} // namespace vantrel
