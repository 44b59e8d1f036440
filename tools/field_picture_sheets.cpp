// Draws every field picture, with its key under it, onto contact sheets of 4 x 4 and saves
// them as STEM1.png, STEM2.png, ... at a pixel ratio of 1 or the one given (2 draws every
// picture with twice the pixels, as a screen at scale 2 shows it). Runs on any display, the
// offscreen one included.
#include "resources/FieldPictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace vantrel;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    qreal ratio = 1;
    bool ok = args.size() == 1;
    if (args.size() == 3 && args[0] == QStringLiteral("--ratio"))
        ratio = args[1].toDouble(&ok);
    if (!ok || !(ratio >= 1 && ratio <= 4)) {
        std::fprintf(stderr, "usage: %s [--ratio 1..4] STEM\n", argv[0]);
        return 2;
    }
    const QString stem = args.back();
    const QStringList keys = FieldPictureKeys();
    const int cell = 260, label = 22, perRow = 4, perSheet = 16;
    bool saved = true;
    for (int first = 0, sheet = 1; first < keys.size(); first += perSheet, ++sheet) {
        // Laid out in device-independent pixels; the image has `ratio` times as many.
        QImage image(QSize(perRow * cell, perRow * (cell + label)) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(190, 190, 190));
        QPainter p(&image);
        for (int i = first; i < std::min<int>(first + perSheet, keys.size()); ++i) {
            const int x = (i - first) % perRow * cell, y = (i - first) / perRow * (cell + label);
            p.drawImage(QPointF(x + 5, y + 5), FieldPictureImage(keys[i], kFieldPictureSize, ratio));
            p.setPen(Qt::black);
            p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, keys[i]);
        }
        p.end();
        const QString path = QStringLiteral("%1%2.png").arg(stem).arg(sheet);
        const bool written = image.save(path);
        std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "could not write",
                     qPrintable(path));
        saved = saved && written;
    }
    return saved ? 0 : 1;
}
