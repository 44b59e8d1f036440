// The program's own pictures, drawn in code: logo, busy-animation sprite sheet, toolbar icons.
#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace vantrel {

// The logo shown by the splash window and the About box: 355 x 228 pixels, drawn at the
// screen's pixel ratio (a ratio of 2 gives 710 x 456 device pixels) so that it stays sharp.
QImage LogoBlac(qreal devicePixelRatio = 1);

// `font` (sized in pixels) made smaller until `text` fits within `box` whole.
QFont FitTextFont(QFont font, const QString& text, const QSizeF& box);

// The busy-animation sprite sheet: 600 x 481 pixels holding 18 frames of 79 x 79 pixels in
// three rows of six (a saw being drawn, yellow on black), each frame's mask 240 pixels lower
// (black where the frame draws, white elsewhere). Drawn at the given pixel ratio; the sizes
// and places are logical pixels.
QImage SawAnimeSheet(qreal devicePixelRatio = 1);

constexpr int kAnimeFrames = 18;
constexpr int kAnimeFrameSize = 79;
constexpr int kAnimeMaskOffset = 240;
// Top left corner of frame n (1 to 18) in the sheet.
QRect AnimeFrameRect(int n);

// The picture of a toolbar button, by the button's key ("tlbNew", "tlbBore", ...).
QIcon ToolbarIcon(const QString& key);

} // namespace vantrel
