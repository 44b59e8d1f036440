// The lines of the "Saw Information" panel (the screen's rows of the value list) and their view.
#include "mainwindow/SawInfoPanel.h"

#include "features/views/SawValueList.h"
#include "mainwindow/Services.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vantrel {

std::vector<InfoLine> SawInfoLines(const SawData& s) {
    std::vector<InfoLine> out;
    for (const ValueBlock& block : SawValueList(s)) {
        if (!OnScreen(block.shown))
            continue;
        for (const ValueRow& row : block.rows)
            if (OnScreen(row.shown))
                out.push_back({row.label, row.value, row.header});
    }
    return out;
}

SawInfoView::SawInfoView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void SawInfoView::setLines(std::vector<InfoLine> lines) {
    lines_ = std::move(lines);
    layout_.reset();
    update();
}

void SawInfoView::clear() {
    lines_.clear();
    layout_.reset();
    update();
}

QFont SawInfoView::panelFont(bool bold) const {
    // The panel's grid is in pixels, so its font is too: 8.25 points at 96 dots an inch.
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

namespace {

// `text` broken into the pieces that fit `width` pixels in `font`: between words where it can,
// inside a word longer than the width. Blanks at a break are dropped; a leading blank stays.
QStringList Wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        if (!piece.isEmpty() || pieces.isEmpty())
            pieces << piece;
    }
    layout.endLayout();
    return pieces;
}

} // namespace

std::vector<InfoRun> SawInfoView::runs() const {
    return laidOut().runs;
}

const SawInfoView::Layout& SawInfoView::laidOut() const {
    if (layout_ && layout_->width == width())
        return *layout_;
    const QFont normal = panelFont(false);
    const QFont bold = panelFont(true);
    // The value column stands where it always did unless a label would run into it in this font.
    const QFontMetrics metrics(normal);
    int valueColumn = kValueColumn;
    for (const InfoLine& line : lines_)
        if (!line.bold && !line.value.isEmpty())
            valueColumn = std::max(valueColumn, metrics.horizontalAdvance(line.label) + 6);
    std::vector<InfoRun> out;
    int row = 0;
    for (const InfoLine& line : lines_) {
        const bool alone = line.value.isEmpty();
        const QStringList labels = line.label.isEmpty() ? QStringList{QString()}
                                                        : Wrapped(line.label, line.bold ? bold : normal,
                                                                  alone ? width() : valueColumn);
        // A value's leading blanks set it in from the column; the rows it goes on on line up with
        // its first.
        qsizetype lead = 0;
        while (lead < line.value.size() && line.value[lead] == QLatin1Char(' '))
            ++lead;
        const int valueLeft = valueColumn + metrics.horizontalAdvance(line.value.left(lead));
        const QStringList values =
            alone ? QStringList{} : Wrapped(line.value.mid(lead), normal, width() - valueLeft);
        for (int k = 0; k < labels.size(); ++k)
            if (!labels[k].isEmpty())
                out.push_back({labels[k],
                               QRect(0, (row + k) * kLineHeight, alone ? width() : valueColumn, kLineHeight),
                               line.bold});
        for (int k = 0; k < values.size(); ++k)
            out.push_back({values[k],
                           QRect(valueLeft, (row + k) * kLineHeight, width() - valueLeft, kLineHeight),
                           false});
        row += static_cast<int>(std::max(labels.size(), values.size()));
    }
    layout_ = Layout{width(), std::move(out), row};
    return *layout_;
}

int SawInfoView::rowCount() const {
    return laidOut().rows;
}

int SawInfoView::fitToRows(int width, int least) {
    // The rows are counted at the new width before the height is set from them.
    resize(width, height());
    const int rows = rowCount();
    resize(width, std::max(rows * kLineHeight + 8, least));
    return rows;
}

void SawInfoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    const QFont normal = panelFont(false);
    const QFont bold = panelFont(true);
    for (const InfoRun& run : laidOut().runs) {
        p.setFont(run.bold ? bold : normal);
        p.drawText(run.rect, Qt::AlignLeft | Qt::AlignVCenter, run.text);
    }
}

void SawInfoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit helpRequested();
}

void SawInfoView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layout_.reset();
}

} // namespace vantrel
