// Where the power and general windows open: centred on the usable area of the screen.
#pragma once

#include "platform/Platform.h"

#include <QWidget>

namespace vantrel {

inline void CentreOnScreen(QWidget& window) {
    const QRect screen = platform().screen().availableGeometry(window.parentWidget());
    window.move(screen.x() + screen.width() / 2 - window.width() / 2,
                screen.y() + screen.height() / 2 - window.height() / 2);
}

} // namespace vantrel
