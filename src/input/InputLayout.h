// Building the tabbed input dialog's controls: places in twips and the usual label, box and
// list of a field row.
#pragma once

#include "widgets/FieldTextGuard.h"

#include <QString>

#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vantrel::input {

// A place in twips within the control's parent.
void Place(QWidget* w, int left, int top, int width, int height);
// A place in twips from the tab control's corner for a control on a tab page, which starts
// below the tab strip.
void PlaceOnTab(QWidget* w, int left, int top, int width, int height);

// Where the inside of a frame (a group box) starts below its caption; 0 for any other widget.
int GroupBoxContentsTop(const QWidget& frame);

// Stacks a tab's set frames one under the other from the first frame's top, `gap` pixels
// apart: each frame gives its caption the height its font needs above its rows, keeps the
// spacing of its rows, and ends a margin below its lowest control. Returns the bottom of the
// last frame, in pixels within the page.
int StackSetFrames(std::span<QWidget* const> frames, int gap = 4);

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption);
// A text box; a locked one is read-only and still takes the focus and keys.
QLineEdit* MakeBox(QWidget* parent, const char* name, bool locked = false);
// A list of the given entries, with no entry chosen. A list with a refusal takes typing, and
// refuses with its reason what the saw's field cannot hold.
QComboBox* MakeList(QWidget* parent, const char* name, std::span<const char* const> entries,
                    TextRefusal refusal = nullptr);

} // namespace vantrel::input
