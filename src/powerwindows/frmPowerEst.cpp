// The Power Estimates window.
#include "powerwindows/frmPowerEst.h"

#include "platform/Units.h"
#include "printing/EditorPrints.h"
#include "widgets/ControlEvents.h"
#include "widgets/Placement.h"
#include "widgets/WheelScroll.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace vantrel {

namespace {

// The scroll bar moves the canvas in steps of 240 twips, twelve steps in all.
constexpr int kScrollStep = 240;
// Twelve steps of 240 twips give canvas tops from 0 down to -2880 twips; a page step moves four of
// them.
constexpr int kScrollSteps = 12;

} // namespace

// The canvas fills itself white and draws its text in black from its palette.
PowerCanvas::PowerCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

// Each text is added to the list the canvas keeps, and update schedules a repaint that draws every
// text kept so far.
void PowerCanvas::drawText(const QString& text, int x, int y) {
    texts_.push_back({text, x, y});
    update();
}

// The stored y is a text's top, so the font's ascent is added to reach the baseline that
// QPainter::drawText expects. Both coordinates are turned from twips into pixels.
void PowerCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics m(font());
    for (const Text& t : texts_)
        painter.drawText(QPoint(TwipsToPixels(t.x), TwipsToPixels(t.y) + m.ascent()), t.text);
}

frmPowerEst::frmPowerEst(QWidget* parent) : QDialog(parent) {
    SetUpFixedDialog(*this, "frmPowerEst", "Power Estimates", 8250, 5940);

    lblHeading = new QLabel(QStringLiteral("Power estimates based on increasing feedrate by percent"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setAlignment(Qt::AlignCenter);
    lblHeading->setFont(Bold(lblHeading->font()));
    PlaceTwips(lblHeading, 30, 30, 8175, 255);

    // The white container clips the canvas, which is 7600 twips tall against the container's 5175;
    // the scroll bar moves the canvas inside it.
    picContain = new QWidget(this);
    picContain->setObjectName(QStringLiteral("picContain"));
    FillWhite(picContain);
    PlaceTwips(picContain, 0, 270, 7995, 5175);

    picPowerEst = new PowerCanvas(picContain);
    picPowerEst->setObjectName(QStringLiteral("picPowerEst"));
    PlaceTwips(picPowerEst, 0, 0, 7965, 7600);

    vscPowerInfo = new QScrollBar(Qt::Vertical, this);
    vscPowerInfo->setObjectName(QStringLiteral("vscPowerInfo"));
    vscPowerInfo->setRange(0, kScrollSteps);
    vscPowerInfo->setPageStep(4);
    vscPowerInfo->setSingleStep(1);
    PlaceTwips(vscPowerInfo, 8010, 270, 225, 5175);
    connect(vscPowerInfo, &QScrollBar::valueChanged, this, &frmPowerEst::vscPowerInfo_Change);
    ScrollWithWheel(*picContain, *vscPowerInfo);

    lblNote =
        new QLabel(QStringLiteral("Note: Changes have an asterisk * displayed beside the value."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setAlignment(Qt::AlignCenter);
    lblNote->setFont(Bold(lblNote->font()));
    PlaceTwips(lblNote, 30, 5580, 5535, 255);

    auto button = [this](const char* name, const char* caption, int left) {
        QPushButton* b = CommandButton(this, name, caption);
        PlaceTwips(b, left, 5550, 1215, 315);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 5610);
    cmdPrint = button("cmdPrint", "Print", 6990);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Printing takes the rows and the percent as they stand when the button is clicked.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintPowerCommand(this, rows_, percent_); });

    CentreOnScreen(*this);
    // Return presses the focused button, as Space does.
    ReturnPressesButtons(this);
}

void frmPowerEst::keyPressEvent(QKeyEvent* event) {
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

// Clears the table, copies the first kPowerCases rows of PowerRows, then sets the heading from the
// percent before drawing.
void frmPowerEst::GetPowerReq(std::int16_t TempPercent) {
    rows_ = PowerTable{};
    for (int i = 0; i < kPowerCases; ++i)
        rows_[static_cast<std::size_t>(i)] = PowerRows[static_cast<std::size_t>(i)];
    percent_ = TempPercent;
    lblHeading->setText(PowerEstimateHeading(percent_));
    DisplayPowerSets();
}

void frmPowerEst::DisplayPowerSets() {
    for (const PowerLine& l : PowerEstimateLines(rows_))
        ShowPowerLine(l.label, l.value, l.line);
}

// The label and the value share one y, in their two columns, as PlaceOfPowerLine gives them for
// the line number.
void frmPowerEst::ShowPowerLine(const QString& label, const QString& value, double line) {
    const PowerLinePlace at = PlaceOfPowerLine(line);
    picPowerEst->drawText(label, at.labelX, at.y);
    picPowerEst->drawText(value, at.valueX, at.y);
}

// For example, a scroll value of 3 gives a canvas top of -720 twips.
int frmPowerEst::CanvasTop() const {
    return -vscPowerInfo->value() * kScrollStep;
}

// Only the vertical position changes; the canvas stays at the container's left edge.
void frmPowerEst::vscPowerInfo_Change() {
    picPowerEst->move(0, TwipsToPixels(CanvasTop()));
}

} // namespace vantrel
