// Printing behind an interface: the installed printers and one print job at a time, drawn in
// twips (1440 to the inch) from the top left corner of the printable area of the page.
#pragma once

#include "platform/Units.h"

#include <QString>
#include <QStringList>

#include <memory>

class QImage;

namespace vantrel {

inline constexpr double kTwipsPerPoint = 20.0;

// The values are the ones the printer settings have always stored.
enum class PageOrientation { Portrait = 1, Landscape = 2 };

enum class PrintLineStyle { Solid, Dotted };

// What a job prints on: an installed printer by its device name, or a PDF file.
struct PrintJobSetup {
    QString printerName; // device name of an installed printer; empty: the system's default printer
    QString pdfFile;     // when not empty, the job is written to this PDF file instead of a printer
    PageOrientation orientation = PageOrientation::Portrait;
    QString documentName; // the job's name in the print queue
};

// The sheet and its printable area, in twips. Every position of a job is measured from the
// printable area's top left corner, which lies (left, top) from the sheet's corner.
struct PageArea {
    double paperWidth = 0;
    double paperHeight = 0;
    double left = 0;
    double top = 0;
    double width = 0;  // printable width
    double height = 0; // printable height
};

// One print job: a fresh printer set up for this job alone. Positions and lengths are twips
// from the top left corner of the printable area, y downwards. The job starts on its first
// page with the font "Times New Roman", 12 pt, regular, solid lines of the thinnest width, in
// black. A job that is destroyed without end() is aborted: nothing is printed and no file is
// left behind.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual PageArea pageArea() const = 0;

    // The font for the following texts. A font the machine lacks is replaced by the closest
    // one it has (a metric-compatible one where installed).
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0; // held to a twentieth of a point
    virtual void setFontBold(bool bold) = 0;
    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual bool fontBold() const = 0;

    // Prints a text in the current font with the top left corner of its first line at (x, y).
    // Each line break starts a new line one line height lower, at the same x.
    virtual void text(double x, double y, const QString& text) = 0;
    // The size the text takes in the current font: the width of its longest line, and the
    // line height times the number of lines.
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    // Lines: 0 is the thinnest line the device draws (the default); dotted or solid.
    virtual void setLineWidth(double twips) = 0;
    virtual void setLineStyle(PrintLineStyle style) = 0;

    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // An arc of the circle round (centerX, centerY), running counter-clockwise as seen on the
    // page from startAngle to endAngle (radians; the end is taken a turn up when it lies below
    // the start, and an arc spans at most one turn: 0 to 2 pi is the whole circle). Equal
    // angles, a radius of 0 or less, or a value that is not finite draw nothing.
    virtual void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) = 0;
    virtual void circle(double centerX, double centerY, double radius) = 0;
    // The whole image scaled into the rectangle.
    virtual void image(const QImage& picture, double x, double y, double width, double height) = 0;

    // Starts the next page; false once the job has ended or been aborted.
    virtual bool newPage() = 0;
    // Finishes the job: the pages go to the printer or the file. True when they did; a failed
    // file leaves an earlier file of its name as it was.
    virtual bool end() = 0;
    // Why end() failed, in words ("No space left on device"), where that is known.
    virtual QString failure() const { return {}; }
    // Drops the job: nothing is printed and no file is left (an existing file of the same name
    // is kept as it was).
    virtual void abort() = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The installed printers' device names, in the system's order (possibly none).
    virtual QStringList printerNames() const = 0;
    // The system's default printer, or empty when it has none.
    virtual QString defaultPrinterName() const = 0;
    // Whether a job can be written to a PDF file (PrintJobSetup::pdfFile).
    virtual bool printsToPdf() const { return true; }
    // Starts a job on a fresh printer set to the job's orientation (and the best print quality).
    // Nothing when the printer or the file cannot be opened, or a named printer is not
    // installed; `error` then tells why.
    virtual std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error = nullptr) = 0;
};

} // namespace vantrel
