// The "Saw Information" panel: every known value of the saw as lines of a label and a value,
// and the widget that shows them.
#pragma once

#include "document/SawData.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace vantrel {

struct InfoLine {
    QString label;
    QString value;
    bool bold = false;
    friend bool operator==(const InfoLine&, const InfoLine&) = default;
};

// The panel's lines for a saw, line n at index n. A line that the panel leaves blank (the
// tooth style of an unknown style) is an empty InfoLine that keeps its number.
std::vector<InfoLine> SawInfoLines(const SawData& saw);

// The panel's lines drawn one under the other (16 pixels, a sixth of an inch, a line), the
// label at the left and the value 1450 twips to the right, headers in bold. Its height
// follows its lines so that every line can be scrolled into view.
class SawInfoView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineHeight = 16;  // 240 twips
    static constexpr int kValueColumn = 97; // 1450 twips

    explicit SawInfoView(QWidget* parent = nullptr);
    void setLines(std::vector<InfoLine> lines);
    void clear();
    const std::vector<InfoLine>& lines() const { return lines_; }

signals:
    void helpRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<InfoLine> lines_;
};

} // namespace vantrel
