// Where a message or question stands.
#include "platform/MessagePlacement.h"

#include <algorithm>

namespace vantrel {

QPoint CentredOver(const QRect& over, const QSize& frame, const QRect& screen) {
    int x = over.x() + (over.width() - frame.width()) / 2;
    int y = over.y() + (over.height() - frame.height()) / 2;
    // Onto the screen: first its right and bottom edges, then its left and top, which win.
    x = std::max(std::min(x, screen.x() + screen.width() - frame.width()), screen.x());
    y = std::max(std::min(y, screen.y() + screen.height() - frame.height()), screen.y());
    return {x, y};
}

} // namespace vantrel
