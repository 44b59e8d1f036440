// The "Saw Information" panel: every known value of the saw as lines of a label and a value,
// and the widget that shows them.
#pragma once

#include "document/SawData.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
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

// One piece of text as the panel draws it: its text, the box it is drawn in and whether in bold.
struct InfoRun {
    QString text;
    QRect rect;
    bool bold = false;
};

// The panel's lines drawn one under the other (16 pixels, a sixth of an inch, a row), the
// label at the left and the value 1450 twips to the right, headers in bold. A value too long
// for the value column goes on on the rows under it, within the column, broken between words
// where it can; a line of a label alone (a header, a line of a description) likewise within
// the panel's width. Its owner sizes it to its rows (fitToRows), so that every row can be
// scrolled into view.
class SawInfoView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineHeight = 16;  // 240 twips
    static constexpr int kValueColumn = 97; // 1450 twips

    explicit SawInfoView(QWidget* parent = nullptr);
    void setLines(std::vector<InfoLine> lines);
    void clear();
    const std::vector<InfoLine>& lines() const { return lines_; }

    // The panel's font (pixel-sized, as its grid is) and its bold form.
    QFont panelFont(bool bold) const;
    // What the panel draws at its present width, and the rows that takes.
    std::vector<InfoRun> runs() const;
    int rowCount() const;
    // Takes `width` and the height of its rows at that width, at least `least` pixels; the rows.
    int fitToRows(int width, int least);

signals:
    void helpRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The runs and the rows they take, laid out once for the lines, the width and the font:
    // every repaint (the panel is scrolled by moving it) draws them as they are.
    struct Layout {
        int width = -1;
        std::vector<InfoRun> runs;
        int rows = 0;
    };
    const Layout& laidOut() const;

    std::vector<InfoLine> lines_;
    mutable std::optional<Layout> layout_;
};

} // namespace vantrel
