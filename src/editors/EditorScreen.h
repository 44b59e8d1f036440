// The screen area an editor sizes itself on, and the editors' size rule.
#pragma once

#include <QRect>

class QWidget;

namespace vantrel {

// The usable area of the screen the window is on, pixels.
QRect EditorScreenArea(const QWidget* window);

// The editor's window on that screen: EditorRatio of its width and height, centred, when the
// screen is wider than 640 pixels (9600 twips); the whole screen otherwise.
QRect EditorWindowRect(const QRect& screen, double editorRatio);

} // namespace vantrel
