// The screen area and size rule of the editors.
#include "editors/EditorScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace vantrel {

QRect EditorScreenArea(const QWidget* window) {
    // A null window, or one that has no screen, falls back to the primary screen; with no screen
    // at all the area is 1024 by 768 at the origin.
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect EditorWindowRect(const QRect& screen, double editorRatio) {
    // A screen 640 pixels wide or narrower gets the whole area, and the ratio is ignored.
    if (screen.width() <= 640)
        return screen;
    // For example, a 1920 by 1080 area at (0,0) with ratio 0.8 gives 1536 by 864, placed at
    // (192,108).
    const QSize size(static_cast<int>(std::lround(screen.width() * editorRatio)),
                     static_cast<int>(std::lround(screen.height() * editorRatio)));
    return QRect(
        QPoint(screen.left() + static_cast<int>(std::lround((screen.width() - size.width()) / 2.0)),
               screen.top() + static_cast<int>(std::lround((screen.height() - size.height()) / 2.0))),
        size);
}

} // namespace vantrel
