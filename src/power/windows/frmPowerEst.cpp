// The Power Estimates window.
#include "power/windows/frmPowerEst.h"

#include "platform/Units.h"
#include "power/windows/Placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace vantrel {

namespace {

// The scroll bar moves the canvas in steps of 240 twips, twelve steps in all.
constexpr int kScrollStep = 240;
// The greatest offset is 12 × 240 = 2880 twips, reached at scroll value 12.
constexpr int kScrollSteps = 12;

// Takes the font by value and returns a bold copy, so the widget's own font is untouched.
QFont Bold(QFont f) {
    f.setBold(true);
    return f;
}

} // namespace

// Auto-fill paints the Window colour, so the canvas shows white with black text even where no text
// is drawn.
PowerCanvas::PowerCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

// Each call adds to texts_ and schedules a repaint. Coordinates are in twips.
void PowerCanvas::drawText(const QString& text, int x, int y) {
    texts_.push_back({text, x, y});
    update();
}

// Every paint redraws all recorded texts. Adding the ascent turns the stored y, the top of the
// text line, into the baseline QPainter expects.
void PowerCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics m(font());
    for (const Text& t : texts_)
        painter.drawText(QPoint(TwipsToPixels(t.x), TwipsToPixels(t.y) + m.ascent()), t.text);
}

// Layout is in twips, converted to pixels control by control.
frmPowerEst::frmPowerEst(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPowerEst"));
    setWindowTitle(QStringLiteral("Power Estimates"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(8250), TwipsToPixels(5940));
    // The windows' 8.25 point type at 96 dots per inch.
    QFont type = font();
    type.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), type.family()});
    // 8.25 points × 96 / 72 = 11 pixels.
    type.setPixelSize(11);
    setFont(type);

    lblHeading = new QLabel(QStringLiteral("Power estimates based on increasing feedrate by percent"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setAlignment(Qt::AlignCenter);
    lblHeading->setFont(Bold(lblHeading->font()));
    lblHeading->setGeometry(TwipsToPixels(30), TwipsToPixels(30), TwipsToPixels(8175), TwipsToPixels(255));

    // The white container clips the canvas: it shows 5175 twips of the 7600-twip-tall canvas, and
    // scrolling moves the canvas inside it.
    picContain = new QWidget(this);
    picContain->setObjectName(QStringLiteral("picContain"));
    picContain->setAutoFillBackground(true);
    QPalette white = picContain->palette();
    white.setColor(QPalette::Window, Qt::white);
    picContain->setPalette(white);
    picContain->setGeometry(TwipsToPixels(0), TwipsToPixels(270), TwipsToPixels(7995), TwipsToPixels(5175));

    picPowerEst = new PowerCanvas(picContain);
    picPowerEst->setObjectName(QStringLiteral("picPowerEst"));
    picPowerEst->setGeometry(0, 0, TwipsToPixels(7965), TwipsToPixels(7600));

    // With page step 4, a click in the trough moves 4 × 240 = 960 twips.
    vscPowerInfo = new QScrollBar(Qt::Vertical, this);
    vscPowerInfo->setObjectName(QStringLiteral("vscPowerInfo"));
    vscPowerInfo->setRange(0, kScrollSteps);
    vscPowerInfo->setPageStep(4);
    vscPowerInfo->setSingleStep(1);
    vscPowerInfo->setGeometry(TwipsToPixels(8010), TwipsToPixels(270), TwipsToPixels(225),
                              TwipsToPixels(5175));
    // Each value change, whether by arrow, trough or drag, moves the canvas at once.
    connect(vscPowerInfo, &QScrollBar::valueChanged, this, &frmPowerEst::vscPowerInfo_Change);

    lblNote =
        new QLabel(QStringLiteral("Note: Changes have an asterisk * displayed beside the value."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setAlignment(Qt::AlignCenter);
    lblNote->setFont(Bold(lblNote->font()));
    lblNote->setGeometry(TwipsToPixels(30), TwipsToPixels(5580), TwipsToPixels(5535), TwipsToPixels(255));

    // Neither autoDefault nor default is set, so Return does not press a button; keyPressEvent
    // also swallows Return.
    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFont(Bold(b->font()));
        b->setGeometry(TwipsToPixels(left), TwipsToPixels(5550), TwipsToPixels(1215), TwipsToPixels(315));
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 5610);
    cmdPrint = button("cmdPrint", "Print", 6990);
    cmdPrint->setEnabled(false); // printing comes with the printed sheets
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Must follow setFixedSize, because the centring uses the window's width and height.
    CentreOnScreen(*this);
}

// Escape would reject the dialog and Return would reach a default button. Swallowing them leaves
// OK and the close box as the only ways out.
void frmPowerEst::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Rows from kPowerCases onward stay as the freshly reset PowerTable. The heading is rebuilt from
// the new percent before the lines are drawn.
void frmPowerEst::GetPowerReq(std::int16_t TempPercent) {
    rows_ = PowerTable{};
    for (int i = 0; i < kPowerCases; ++i)
        rows_[static_cast<std::size_t>(i)] = PowerRows[static_cast<std::size_t>(i)];
    percent_ = TempPercent;
    lblHeading->setText(PowerEstimateHeading(percent_));
    DisplayPowerSets();
}

// Each line from PowerEstimateLines goes onto the canvas at the place derived from its line
// number.
void frmPowerEst::DisplayPowerSets() {
    for (const PowerLine& l : PowerEstimateLines(rows_))
        ShowPowerLine(l.label, l.value, l.line);
}

// Label and value share the same y and differ only in x.
void frmPowerEst::ShowPowerLine(const QString& label, const QString& value, double line) {
    const PowerLinePlace at = PlaceOfPowerLine(line);
    picPowerEst->drawText(label, at.labelX, at.y);
    picPowerEst->drawText(value, at.valueX, at.y);
}

// Negative, so the canvas moves up: scroll value 3 gives -720 twips.
int frmPowerEst::CanvasTop() const {
    return -vscPowerInfo->value() * kScrollStep;
}

// Only y changes; x stays 0.
void frmPowerEst::vscPowerInfo_Change() {
    picPowerEst->move(0, TwipsToPixels(CanvasTop()));
}

} // namespace vantrel
