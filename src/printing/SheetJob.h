// The texts of a sheet on paper narrower than the sheet's layout: the whole layout reduced to
// the paper's printable width, so that every text keeps its place beside the others, its
// values beside their labels, in the same order.
#pragma once

#include "platform/Printer.h"

namespace vantrel {

// The printable width the sheets are laid out for: their columns and the texts at the right of
// their headers stand where the layout puts them on paper at least this wide (Letter, Legal,
// A4 and wider paper, with margins of up to half an inch).
inline constexpr double kSheetLayoutWidth = 10800;

// The part of its size a sheet is printed at on paper of `area`: 1 on paper at least
// kSheetLayoutWidth wide, else the part of that width the printable width is.
double SheetReduction(const PageArea& area);

// The printable area as the sheet's layout sees it on paper of `area`: every length divided by
// SheetReduction, so that it is kSheetLayoutWidth wide on narrower paper (and as much taller).
// Unchanged on paper at least that wide, and for an area it has already given.
PageArea SheetArea(const PageArea& area);

// A sheet's view of a job: positions, lengths and font sizes given to it are the layout's and
// reach the job reduced by SheetReduction of the job's paper (a font size to the twentieth of
// a point below, so that a text never takes more room than the layout measured); the page area
// and the text sizes it tells are the layout's. Its pages, its end and its failure are the
// job's.
class SheetJob final : public PrintJob {
public:
    explicit SheetJob(PrintJob& job);

    // The reduction in force.
    double reduction() const { return f_; }

    PageArea pageArea() const override;
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    QString fontName() const override;
    double fontSize() const override;
    bool fontBold() const override;
    void text(double x, double y, const QString& text) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;
    void setLineWidth(double twips) override;
    void setLineStyle(PrintLineStyle style) override;
    void line(double x1, double y1, double x2, double y2) override;
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override;
    void circle(double centerX, double centerY, double radius) override;
    void image(const QImage& picture, double x, double y, double width, double height) override;
    bool newPage() override;
    bool end() override;
    QString failure() const override;
    void abort() override;

private:
    PrintJob& job_;
    double f_;
};

} // namespace vantrel
