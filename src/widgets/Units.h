// Lengths and colours for the windows: twips, inches and pixels with the layouts' rounding (from
// the core's units), and the conversion between the settings' RGB colours and Qt's.
#pragma once

#include "document/Settings.h"
#include "platform/Units.h"

#include <QColor>

namespace vantrel {

// A colour as settings hold it: red in the low byte, then green, then blue.
inline QColor ToQColor(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline Colour FromQColor(const QColor& q) {
    return RGBColour(q.red(), q.green(), q.blue());
}

} // namespace vantrel
