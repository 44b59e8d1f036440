// Printing on Qt: QPrinter and QPainter, with the painter's unit set to the twip.
#include "qtplatform/QtPrinter.h"

#include "document/Numbers.h"
#include "geometry/Trig.h"
#include "platform/FileWrite.h"
#include "platform/ProgramTitle.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <vector>

namespace vantrel {

namespace {

constexpr double kTurn = 2 * kPi;
// A dotted line: dots of one point with gaps of two, whatever the line's width.
constexpr double kDotLength = 20;
constexpr double kDotGap = 40;
constexpr double kPdfMargin = 0.25;  // inch
constexpr int kPdfResolution = 1200; // dots per inch, as a printer at its best quality

QStringList textLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// The page set-up of a PDF file: the locale's usual paper with quarter-inch margins.
QPageLayout PdfPageLayout(PageOrientation orientation) {
    const bool american = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(american ? QPageSize::Letter : QPageSize::A4),
                       orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin), QPageLayout::Inch);
}

class QtPrintJob final : public PrintJob {
public:
    // A job on a printer that prints on the whole sheet, its printable area `margins` (points)
    // in from the sheet's edges.
    QtPrintJob(std::unique_ptr<QPrinter> printer, const QMarginsF& margins)
        : printer_(std::move(printer)), device_(printer_.get()), margins_(margins) {
        applyFont();
    }
    // A job whose pages become a PDF file. Qt's PDF writer does not tell when a write fails, so
    // the file is made in memory and written to the disk, checked, only when the job ends.
    explicit QtPrintJob(const PrintJobSetup& setup)
        : pdf_(std::make_unique<QPdfWriter>(&pdfBytes_)), device_(pdf_.get()), pdfFile_(setup.pdfFile) {
        pdfBytes_.open(QIODevice::WriteOnly);
        pdf_->setResolution(kPdfResolution);
        pdf_->setPageLayout(PdfPageLayout(setup.orientation));
        pdf_->setTitle(setup.documentName);
        pdf_->setCreator(ProgramTitle());
        applyFont();
    }
    ~QtPrintJob() override { abort(); }

    PageArea pageArea() const override {
        // In points, the unit the page is laid out in: inches come rounded to hundredths, a
        // printable area up to half a point larger than the page has.
        const QRectF paper =
            printer_ ? printer_->paperRect(QPrinter::Point) : pdf_->pageLayout().fullRect(QPageLayout::Point);
        const QRectF page = printer_ ? paper.marginsRemoved(margins_).translated(-paper.topLeft())
                                     : pdf_->pageLayout().paintRect(QPageLayout::Point);
        PageArea a;
        a.paperWidth = paper.width() * kTwipsPerPoint;
        a.paperHeight = paper.height() * kTwipsPerPoint;
        a.left = page.left() * kTwipsPerPoint;
        a.top = page.top() * kTwipsPerPoint;
        a.width = page.width() * kTwipsPerPoint;
        a.height = page.height() * kTwipsPerPoint;
        return a;
    }

    void setFontName(const QString& name) override {
        fontName_ = name;
        applyFont();
    }
    void setFontSize(double points) override {
        if (std::isfinite(points) && points > 0 && points < 1000) {
            fontSize_ = points;
            applyFont();
        }
    }
    void setFontBold(bool bold) override {
        bold_ = bold;
        applyFont();
    }
    QString fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }
    bool fontBold() const override { return bold_; }

    void text(double x, double y, const QString& text) override {
        if (!AllFinite({x, y}) || text.isEmpty())
            return;
        const QFontMetricsF metrics(font_, device_);
        double baseline = y + metrics.ascent();
        for (const QString& line : textLines(text)) {
            if (!line.isEmpty())
                draw([p = QPointF(x, baseline), line](QPainter& painter) { painter.drawText(p, line); });
            baseline += metrics.lineSpacing();
        }
    }
    double textWidth(const QString& text) const override {
        const QFontMetricsF metrics(font_, device_);
        double width = 0;
        for (const QString& line : textLines(text))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    }
    double textHeight(const QString& text) const override {
        const QFontMetricsF metrics(font_, device_);
        return metrics.lineSpacing() * textLines(text).size();
    }

    void setLineWidth(double twips) override {
        if (std::isfinite(twips) && twips >= 0) {
            lineWidth_ = twips;
            penChanged_ = true;
        }
    }
    void setLineStyle(PrintLineStyle style) override {
        style_ = style;
        penChanged_ = true;
    }

    void line(double x1, double y1, double x2, double y2) override {
        if (!AllFinite({x1, y1, x2, y2}))
            return;
        draw([l = QLineF(x1, y1, x2, y2)](QPainter& p) { p.drawLine(l); });
    }
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override {
        if (!AllFinite({centerX, centerY, radius, startAngle, endAngle}) || radius <= 0 ||
            startAngle == endAngle)
            return;
        double sweep = std::fmod(endAngle - startAngle, kTurn);
        if (sweep <= 0)
            sweep += kTurn;
        const QRectF box(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
        const double start = startAngle * 360 / kTurn;
        QPainterPath path;
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep * 360 / kTurn);
        draw([path](QPainter& p) { p.drawPath(path); });
    }
    void circle(double centerX, double centerY, double radius) override {
        if (!AllFinite({centerX, centerY, radius}) || radius <= 0)
            return;
        draw([c = QPointF(centerX, centerY), radius](QPainter& p) { p.drawEllipse(c, radius, radius); });
    }
    void image(const QImage& picture, double x, double y, double width, double height) override {
        if (!AllFinite({x, y, width, height}) || picture.isNull() || width <= 0 || height <= 0)
            return;
        draw([picture, r = QRectF(x, y, width, height)](QPainter& p) { p.drawImage(r, picture); });
    }

    bool newPage() override {
        if (done_)
            return false;
        ops_.push_back([this](QPainter&) { pagesOk_ = device_->newPage() && pagesOk_; });
        return true;
    }

    bool end() override {
        if (done_)
            return false;
        done_ = true;
        failure_.clear();
        QPainter painter;
        bool ok = painter.begin(device_);
        if (ok) {
            painter.scale(device_->logicalDpiX() / kTwipsPerInch, device_->logicalDpiY() / kTwipsPerInch);
            painter.translate(margins_.left() * kTwipsPerPoint, margins_.top() * kTwipsPerPoint);
            painter.setBrush(Qt::NoBrush);
            for (const auto& op : ops_)
                op(painter);
            ok = painter.end() && pagesOk_;
        }
        ops_.clear();
        if (!pdf_)
            return ok;
        if (!ok || pdfBytes_.data().isEmpty()) {
            failure_ = QStringLiteral("the pages could not be made");
            return false;
        }
        FileWriteFailure failure;
        if (!WriteFileWhole(pdfFile_, pdfBytes_.data(), &failure)) {
            failure_ = failure.reason;
            return false;
        }
        return true;
    }

    QString failure() const override { return failure_; }

    void abort() override {
        done_ = true;
        ops_.clear();
    }

private:
    using Op = std::function<void(QPainter&)>;

    void applyFont() {
        font_ = QFont(fontName_);
        // Sizes in twips: the painter's unit.
        font_.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * kTwipsPerPoint))));
        font_.setBold(bold_);
        fontChanged_ = true;
    }

    QPen pen() const {
        QPen pen(Qt::black);
        pen.setCapStyle(Qt::FlatCap);
        if (lineWidth_ > 0) {
            pen.setWidthF(lineWidth_);
            pen.setCosmetic(false);
        } else {
            pen.setWidthF(0); // the thinnest line the device draws
            pen.setCosmetic(true);
        }
        if (style_ == PrintLineStyle::Dotted) {
            // The pattern counts in pen widths; a hairline counts in device pixels.
            const double unit = lineWidth_ > 0 ? lineWidth_ : kTwipsPerInch / device_->logicalDpiX();
            pen.setDashPattern({kDotLength / unit, kDotGap / unit});
        }
        return pen;
    }

    // Keeps a drawing step, with the font and pen in force at the time.
    void draw(Op op) {
        if (done_)
            return;
        if (fontChanged_) {
            ops_.push_back([f = font_](QPainter& p) { p.setFont(f); });
            fontChanged_ = false;
        }
        if (penChanged_) {
            ops_.push_back([q = pen()](QPainter& p) { p.setPen(q); });
            penChanged_ = false;
        }
        ops_.push_back(std::move(op));
    }

    std::unique_ptr<QPrinter> printer_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr; // the printer or the PDF writer
    QMarginsF margins_;                   // a printer's printable area on its whole sheet
    QString pdfFile_;
    QString failure_;
    std::vector<Op> ops_;
    QString fontName_ = QStringLiteral("Times New Roman");
    double fontSize_ = 12;
    bool bold_ = false;
    QFont font_;
    bool fontChanged_ = true;
    double lineWidth_ = 0;
    PrintLineStyle style_ = PrintLineStyle::Solid;
    bool penChanged_ = true;
    bool pagesOk_ = true;
    bool done_ = false;
};

void setError(QString* error, const QString& text) {
    if (error != nullptr)
        *error = text;
}

} // namespace

QStringList SystemPrintQueues::names() const {
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrintQueues::defaultName() const {
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> SystemPrintQueues::open(const QString& name) const {
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QPageSize SystemPrintQueues::paper(const QString& name) const {
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    // The queue's default page size: with CUPS the media the queue (or the user's own queue
    // options) is set to.
    return info.isNull() ? QPageSize() : info.defaultPageSize();
}

QtPrinterService::QtPrinterService(const PrintQueues* queues) : queues_(queues) {}

QStringList QtPrinterService::printerNames() const {
    return queues().names();
}

QString QtPrinterService::defaultPrinterName() const {
    return queues().defaultName();
}

std::unique_ptr<PrintJob> QtPrinterService::beginJob(const PrintJobSetup& setup, QString* error) {
    if (!setup.pdfFile.isEmpty()) {
        // Checked as the file will be written when the job ends, so that nothing is drawn for a
        // file that cannot be.
        FileWriteFailure failure;
        if (!CanWriteFileWhole(setup.pdfFile, &failure)) {
            setError(error, QStringLiteral("Unable to write the file %1: %2.")
                                .arg(QDir::toNativeSeparators(setup.pdfFile), failure.reason));
            return nullptr;
        }
        return std::make_unique<QtPrintJob>(setup);
    }
    std::unique_ptr<QPrinter> printer = queues().open(setup.printerName);
    if (!printer) {
        setError(error, setup.printerName.isEmpty()
                            ? QStringLiteral("There is no default printer.")
                            : QStringLiteral("The printer %1 is not installed.").arg(setup.printerName));
        return nullptr;
    }
    // A printer made from its queue starts on a paper of its own, whatever the queue holds: the
    // job takes the queue's paper (and the queue's margins for it) before the sheets are laid
    // out on it.
    const QPageSize paper = queues().paper(setup.printerName);
    if (paper.isValid())
        printer->setPageSize(paper);
    printer->setFullPage(false);
    printer->setPageOrientation(QPageLayout::Portrait);
    const QMarginsF standing = printer->pageLayout().margins(QPageLayout::Point);
    // The queue's margins are those of the paper standing, and Qt keeps them as they are on a
    // turned page. A landscape page is the paper turned a quarter turn anticlockwise, as print
    // queues turn it: the bottom margin comes to the left, the left one to the top. The job
    // draws on the whole sheet and keeps to that turned area itself.
    const bool landscape = setup.orientation == PageOrientation::Landscape;
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QMarginsF margins =
        landscape ? QMarginsF(standing.bottom(), standing.left(), standing.top(), standing.right())
                  : standing;
    printer->setFullPage(true);
    printer->setDocName(setup.documentName);
    if (!printer->isValid()) {
        setError(error, QStringLiteral("The printer is not available."));
        return nullptr;
    }
    return std::make_unique<QtPrintJob>(std::move(printer), margins);
}

} // namespace vantrel
