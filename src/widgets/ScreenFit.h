// Windows larger than the screen they open on: a fixed window that would leave the screen's
// usable area (a large dialog on a small screen or at a large scale) is cut to that area, less
// its frame, and its controls scroll inside it, so every one of them can still be reached.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace vantrel {

// Fits `window` (a top-level window whose controls are placed by hand, without a layout) into
// `available` with room for a frame of `frame`: a window that fits is only moved inside the
// area; a larger one moves its controls into a scrolled page of its former size and takes the
// room there is. Done once a window; true when the window now scrolls.
bool FitWindowOnScreen(QWidget& window, const QRect& available, const QMargins& frame);

// Watches the application's windows and fits every dialog as it is first shown, on the screen
// the platform reports for it, with the frame the shown windows have (or a title bar's guess).
class ScreenFitFilter final : public QObject {
public:
    using QObject::QObject;
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vantrel
