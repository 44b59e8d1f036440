// The screen service on Qt.
#include "qtplatform/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel {

// Returns the usable area of the window's screen, falling back to the primary screen's, and a
// fixed 1024 × 768 rectangle at the origin when Qt reports no screen at all.
QRect QtScreenService::availableGeometry(const QWidget* window) const {
    QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace vantrel
