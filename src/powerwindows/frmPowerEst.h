// The Power Estimates window: the estimate table of the saw for a feed raised by a percentage,
// drawn as label and value lines in two columns on a canvas that scrolls vertically. Every
// value an estimate changes against the current saw carries an asterisk.
#pragma once

#include "document/Handover.h"
#include "power/PowerTable.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace vantrel {

// The canvas that carries the table: texts placed by their top left corner in twips. It keeps
// what was drawn on it; nothing clears it.
class PowerCanvas final : public QWidget {
    Q_OBJECT
public:
    struct Text {
        QString text;
        int x = 0; // twips
        int y = 0;
    };
    explicit PowerCanvas(QWidget* parent = nullptr);
    void drawText(const QString& text, int x, int y);
    const std::vector<Text>& texts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Text> texts_;
};

class frmPowerEst : public QDialog, public PowerEstimatesPort {
    Q_OBJECT
public:
    explicit frmPowerEst(QWidget* parent = nullptr);

    // Takes rows 0 to 3 of PowerRows and the percent, sets the heading and draws the table.
    void GetPowerReq(std::int16_t TempPercent) override;
    // Draws the sets of the window's rows on the canvas.
    void DisplayPowerSets();

    const PowerTable& rows() const { return rows_; }
    std::int16_t percent() const { return percent_; }
    // The canvas top inside its frame, in twips: 0 at the top, down to -2880.
    int CanvasTop() const;

    // ---- Controls, by their names ----
    QLabel* lblHeading = nullptr;
    QWidget* picContain = nullptr;
    PowerCanvas* picPowerEst = nullptr;
    QScrollBar* vscPowerInfo = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPrint = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPowerLine(const QString& label, const QString& value, double line);
    void vscPowerInfo_Change();

    PowerTable rows_{};
    std::int16_t percent_ = 0;
};

} // namespace vantrel
