// The program's own pictures, drawn in code so that every size stays sharp and nothing is
// borrowed: a toothed blade is the motif of the logo, the animation and several icons.
#include "resources/Artwork.h"

#include "geometry/Trig.h"
#include "platform/ProgramTitle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace vantrel {
namespace {

// A blade outline of n raked teeth round (cx, cy): each tooth a steep face and a sloping back.
QPainterPath BladePath(QPointF c, double outer, double inner, int n) {
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        // a0 and a2 are neighbouring gullets one pitch apart. The tip sits 0.82 of a pitch after
        // a0, so the sloping back rises over 82% of the pitch and the steep face drops over the
        // remaining 18%. With n = 24 a pitch is 15°, and the tip sits 12.3° past its gullet.
        const double a0 = 2 * kPi * i / n;
        const double a1 = 2 * kPi * (i + 0.82) / n;
        const double a2 = 2 * kPi * (i + 1) / n;
        // The sine is subtracted because Qt's y axis points down, so rising angles run
        // anticlockwise on screen.
        const QPointF gullet(c.x() + inner * std::cos(a0), c.y() - inner * std::sin(a0));
        const QPointF tip(c.x() + outer * std::cos(a1), c.y() - outer * std::sin(a1));
        const QPointF next(c.x() + inner * std::cos(a2), c.y() - inner * std::sin(a2));
        // Only the first gullet starts the path. Each later tooth continues from the previous
        // tooth's next gullet, and the last tooth's next gullet lands back on the first, which
        // closeSubpath joins.
        if (i == 0)
            path.moveTo(gullet);
        path.lineTo(tip);
        path.lineTo(next);
    }
    path.closeSubpath();
    return path;
}

// A square pixmap cleared to transparent, so that only what is painted on it shows.
QPixmap Canvas(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

// The shared palette, by use: kInk for outlines, kSteel for blade fills and strokes, kPaper for
// page and hole fills, kAccent for highlights. The logo and the animation also use colours of
// their own.
const QColor kInk(0x1d, 0x3a, 0x5a);
const QColor kSteel(0x3b, 0x6e, 0xa5);
const QColor kPaper(0xf4, 0xf6, 0xf8);
const QColor kAccent(0xd9, 0x8c, 0x1f);

// Draws a sheet with its top-right corner cut 7 px in. The two extra lines draw the edges of the
// folded corner inside the cut. The caller's pen and brush are replaced.
void DrawPage(QPainter& p, const QRectF& r) {
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 7, r.top());
    page.lineTo(r.right(), r.top() + 7);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - 7, r.top()), QPointF(r.right() - 7, r.top() + 7));
    p.drawLine(QPointF(r.right() - 7, r.top() + 7), QPointF(r.right(), r.top() + 7));
}

// Draws a lens centred at (13, 13) with a round-capped handle down to the right. A '-' or '+' in
// sign draws the bar, and a '+' also draws the upright, so an empty sign leaves the lens bare for
// the caller's own mark.
void DrawMagnifier(QPainter& p, const QString& sign) {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(kSteel, 2.5));
    if (sign.contains('-') || sign.contains('+'))
        p.drawLine(QPointF(8, 13), QPointF(18, 13));
    if (sign.contains('+'))
        p.drawLine(QPointF(13, 8), QPointF(13, 18));
}

// The arrowhead is a filled triangle with no outline. The forward arrow mirrors the back one about
// x = 16: the back arc starts at x 26, the forward one at 32 - 26 = 6.
void DrawArrow(QPainter& p, bool back) {
    QPainterPath arc;
    p.setPen(QPen(kSteel, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (back) {
        arc.moveTo(26, 24);
        arc.cubicTo(26, 10, 14, 8, 8, 14);
        p.drawPath(arc);
        p.setBrush(kSteel);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(13, 10), QPointF(6, 19)}));
    } else {
        arc.moveTo(6, 24);
        arc.cubicTo(6, 10, 18, 8, 24, 14);
        p.drawPath(arc);
        p.setBrush(kSteel);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(29, 8), QPointF(19, 10), QPointF(26, 19)}));
    }
}

// The outer radius of 14.5 round (16, 16) reaches 30.5 px, and half the 1.2 px pen adds 0.6, so
// the blade stays inside the 32 px canvas.
void DrawSmallBlade(QPainter& p, int teeth = 12) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteel);
    p.drawPath(BladePath(QPointF(16, 16), 14.5, 11.5, teeth));
}

} // namespace

// Frames are numbered from 1 and laid out six to a row on an 80 px pitch with a 1 px offset. For
// example, n = 7 gives column 0, row 1, so its rectangle starts at (1, 81).
QRect AnimeFrameRect(int n) {
    const int c = (n - 1) % 6;
    const int r = (n - 1) / 6;
    return QRect(1 + 80 * c, 1 + 80 * r, kAnimeFrameSize, kAnimeFrameSize);
}

// Steps the pixel size down one at a time from the font's own size, stopping once the ink bounds
// and the advance both fit the box width and the line height fits the box height. Sizes below 7
// are never tried, so text that never fits comes back at 7 px. A font with no pixel size, whose
// pixelSize() is -1, is returned unchanged.
QFont FitTextFont(QFont font, const QString& text, const QSizeF& box) {
    for (int px = font.pixelSize(); px > 6; --px) {
        font.setPixelSize(px);
        const QFontMetricsF m(font);
        if (m.boundingRect(text).width() <= box.width() && m.horizontalAdvance(text) <= box.width() &&
            m.height() <= box.height())
            break;
    }
    return font;
}

// The pixel buffer is scaled by the ratio while the painter keeps logical 355 × 228 coordinates,
// so a ratio of 2 gives a 710 × 456 image drawn with the same numbers. A ratio that is not
// positive is taken as 1.
QImage LogoBlac(qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QImage img(QSize(355, 228) * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 228);
    sky.setColorAt(0, QColor(0x10, 0x1c, 0x2a));
    sky.setColorAt(1, QColor(0x02, 0x05, 0x0a));
    p.fillRect(QRectF(0, 0, 355, 228), sky);

    // The centre is at half the image height. Tips reach 78 px, leaving the blade's right edge at
    // x 173, left of the name box at 180.
    const QPointF c(95, 114);
    p.setPen(QPen(QColor(0x9c, 0xc4, 0xec), 2));
    p.setBrush(kSteel);
    p.drawPath(BladePath(c, 78, 64, 24));
    p.setBrush(QColor(0x2a, 0x50, 0x7c));
    p.drawEllipse(c, 46, 46);
    // Two expansion slots and the bore.
    p.setPen(QPen(QColor(0x02, 0x05, 0x0a), 3, Qt::SolidLine, Qt::RoundCap));
    // The slots run from 48 to 63 px, between the hub disc (radius 46) and the gullets (radius
    // 64), on opposite sides 180° apart.
    for (double a : {35.0, 215.0}) {
        const double r = a * kPi / 180;
        p.drawLine(QPointF(c.x() + 48 * std::cos(r), c.y() - 48 * std::sin(r)),
                   QPointF(c.x() + 63 * std::cos(r), c.y() - 63 * std::sin(r)));
    }
    p.setPen(QPen(QColor(0x9c, 0xc4, 0xec), 2));
    p.setBrush(QColor(0x02, 0x05, 0x0a));
    p.drawEllipse(c, 13, 13);

    // The texts are drawn in whatever font the system gives for the family; each is made
    // smaller until it fits its box, so no letter is cut off.
    const QString name = ProgramTitle();
    const QRectF nameBox(180, 70, 170, 54);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(FitTextFont(title, name, nameBox.size()));
    p.setPen(QColor(0xf0, 0xf4, 0xf8));
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, name);
    const QString line = QStringLiteral("Saw blade design");
    const QRectF lineBox(182, 124, 170, 24);
    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(15);
    p.setFont(FitTextFont(sub, line, lineBox.size()));
    p.setPen(kAccent);
    p.drawText(lineBox, Qt::AlignLeft | Qt::AlignVCenter, line);
    return img;
}

// Draws on an opaque black image scaled by the ratio like the logo. Each frame draws its sprite in
// its own cell and its mask in the same cell shifted by kAnimeMaskOffset.
QImage SawAnimeSheet(qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QImage sheet(QSize(600, 481) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(255, 255, 0);
    for (int n = 1; n <= kAnimeFrames; ++n) {
        const QRect fr = AnimeFrameRect(n);
        const QPointF c = QRectF(fr).center();
        // Frame n shows n/18 of the blade: the teeth are drawn round from 12 o'clock.
        const int teeth = 18;
        QPainterPath drawn;
        // n * teeth / kAnimeFrames uses integer division, so the tooth count grows with n and
        // reaches 18 on the last frame. Angles decrease from π/2, which runs clockwise on screen.
        // Each tooth is its own subpath, with gullets at 30 px and the tip at 37 px a fifth of a
        // pitch on.
        for (int i = 0; i < n * teeth / kAnimeFrames; ++i) {
            const double a0 = kPi / 2 - 2 * kPi * i / teeth;
            const double a1 = kPi / 2 - 2 * kPi * (i + 0.2) / teeth;
            const double a2 = kPi / 2 - 2 * kPi * (i + 1) / teeth;
            drawn.moveTo(c.x() + 30 * std::cos(a0), c.y() - 30 * std::sin(a0));
            drawn.lineTo(c.x() + 37 * std::cos(a1), c.y() - 37 * std::sin(a1));
            drawn.lineTo(c.x() + 30 * std::cos(a2), c.y() - 30 * std::sin(a2));
        }
        // Only the last frame adds the hub circle.
        if (n == kAnimeFrames)
            drawn.addEllipse(c, 7, 7);
        QPainterPath spokes;
        // One more spoke appears every six frames. Spokes are 120° apart starting at the top and
        // run from 10 to 24 px out.
        for (int i = 0; i < n / 6; ++i) {
            const double a = kPi / 2 - 2 * kPi * i / 3;
            spokes.moveTo(c.x() + 10 * std::cos(a), c.y() - 10 * std::sin(a));
            spokes.lineTo(c.x() + 24 * std::cos(a), c.y() - 24 * std::sin(a));
        }
        // The mask first (white, with black where the sprite and a narrow margin draw).
        const QRect mr = fr.translated(0, kAnimeMaskOffset);
        // The clip keeps the wide mask strokes out of neighbouring cells. The translation moves
        // the paths, built in sprite coordinates, onto the mask cell, and restore undoes both
        // before the sprite is drawn.
        p.save();
        p.setClipRect(mr);
        p.fillRect(mr, Qt::white);
        p.translate(0, kAnimeMaskOffset);
        // The 4.5 px pen, against the sprite's 2 px pen, leaves a margin of 1.25 px round each
        // stroke.
        p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(drawn);
        p.drawPath(spokes);
        p.restore();
        // Then the sprite, yellow on black.
        p.save();
        p.setClipRect(fr);
        p.setPen(QPen(yellow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(drawn);
        p.drawPath(spokes);
        p.restore();
    }
    return sheet;
}

// Draws a 32 px icon for the given key. A key not listed below gives a fully transparent icon. The
// bold font f is sized only in the branches that draw text.
QIcon ToolbarIcon(const QString& key) {
    QPixmap pm = Canvas(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);

    if (key == QLatin1String("tlbNew")) {
        DrawPage(p, QRectF(6, 3, 20, 26));
    } else if (key == QLatin1String("tlbStepByStep")) {
        DrawPage(p, QRectF(6, 3, 20, 26));
        // Three lines standing for text, 5, 8 and 11 px long.
        p.setPen(QPen(kSteel, 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(10, 12 + 5 * i), QPointF(15 + 3 * i, 12 + 5 * i));
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(21, 22), 3, 3);
    } else if (key == QLatin1String("tlbOpen")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(0xe8, 0xc0, 0x6a));
        p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(14, 11), QPointF(27, 11),
                                 QPointF(27, 26), QPointF(3, 26)}));
        p.setBrush(QColor(0xf5, 0xd7, 0x8e));
        p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(31, 15), QPointF(27, 26)}));
    } else if (key == QLatin1String("tlbSave")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kSteel);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(8, 18, 16, 10));
    } else if (key == QLatin1String("tlbPrint")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x8a, 0x96, 0xa3));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 20, 14, 9));
    } else if (key == QLatin1String("tlbUndo")) {
        DrawArrow(p, true);
    } else if (key == QLatin1String("tlbRedo")) {
        DrawArrow(p, false);
    } else if (key == QLatin1String("tlbGeneral")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kSteel);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        f.setPixelSize(20);
        p.setFont(f);
        p.setPen(kPaper);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("i"));
    } else if (key == QLatin1String("tlbTeeth")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kSteel);
        p.drawPolygon(QPolygonF({QPointF(2, 28), QPointF(2, 18), QPointF(12, 4), QPointF(13, 16),
                                 QPointF(22, 6), QPointF(23, 18), QPointF(30, 10), QPointF(30, 28)}));
    } else if (key == QLatin1String("tlbBore")) {
        DrawSmallBlade(p);
        p.setBrush(kPaper);
        // The bore is 6 px in radius, well inside the gullet radius of 11.5.
        p.drawEllipse(QPointF(16, 16), 6, 6);
    } else if (key == QLatin1String("tlbKeyways")) {
        DrawSmallBlade(p);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 16), 6, 6);
        p.setPen(Qt::NoPen);
        // With no pen, the notch merges with the bore: it spans y 7 to 11 and overlaps the bore's
        // top edge at y 10.
        p.drawRect(QRectF(14, 7, 4, 4));
    } else if (key == QLatin1String("tlbPinholes")) {
        DrawSmallBlade(p);
        p.setBrush(kPaper);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(16 + 6 * std::cos(i * kPi / 2), 16 + 6 * std::sin(i * kPi / 2)), 2, 2);
    } else if (key == QLatin1String("tlbSlots")) {
        DrawSmallBlade(p);
        p.setPen(QPen(kPaper, 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            // Four slots on the diagonals, running from 5 to 10 px out, inside the gullet radius
            // of 11.5.
            const double a = i * kPi / 2 + kPi / 4;
            p.drawLine(QPointF(16 + 5 * std::cos(a), 16 + 5 * std::sin(a)),
                       QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)));
        }
    } else if (key == QLatin1String("tlbPower")) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kAccent);
        p.drawPolygon(QPolygonF({QPointF(19, 2), QPointF(7, 18), QPointF(15, 18), QPointF(12, 30),
                                 QPointF(25, 13), QPointF(17, 13)}));
    } else if (key == QLatin1String("tlbVariable")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kSteel);
        p.drawPolygon(
            QPolygonF({QPointF(2, 28), QPointF(2, 20), QPointF(8, 6), QPointF(9, 18), QPointF(19, 4),
                       QPointF(20, 18), QPointF(24, 12), QPointF(25, 19), QPointF(30, 8), QPointF(30, 28)}));
    } else if (key == QLatin1String("tlbViewAll")) {
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 28, 28));
        p.setPen(QPen(kInk, 1));
        p.setBrush(kSteel);
        p.drawPath(BladePath(QPointF(16, 16), 11, 9, 10));
    } else if (key == QLatin1String("tlbViewOne")) {
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("1:1"));
    } else if (key == QLatin1String("tlbViewPlus")) {
        DrawMagnifier(p, QStringLiteral("+"));
    } else if (key == QLatin1String("tlbViewMinus")) {
        DrawMagnifier(p, QStringLiteral("-"));
    } else if (key == QLatin1String("tlbViewPer")) {
        DrawMagnifier(p, QString());
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(kSteel);
        p.drawText(QRectF(4, 4, 18, 18), Qt::AlignCenter, QStringLiteral("%"));
    }
    // The painter has to finish on the pixmap before the pixmap is handed to the icon.
    p.end();
    return QIcon(pm);
}

} // namespace vantrel
