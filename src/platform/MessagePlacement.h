// Where a message or question stands: over the window it is asked over, on that window's
// screen, whatever the window manager would choose. A pure rule of rectangles; the Qt message
// service and the prompts place their dialogs by it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantrel {

// The top-left of the frame of a dialog whose frame is `frame`, standing over a window whose
// frame is `over`: its centre on the window's centre, moved as little as it takes to stay on
// `screen` (the usable area); its top and left edges stay on the screen when it is larger than
// the screen.
QPoint CentredOver(const QRect& over, const QSize& frame, const QRect& screen);

} // namespace vantrel
