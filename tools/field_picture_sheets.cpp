// Draws every field picture, with its key under it, onto contact sheets of 4 x 4 and saves
// them as STEM1.png, STEM2.png, ... Runs on any display, the offscreen one included.
#include "resources/FieldPictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace vantrel;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STEM\n", argv[0]);
        return 2;
    }
    const QString stem = QString::fromLocal8Bit(argv[1]);
    const QStringList keys = FieldPictureKeys();
    const int cell = 260, label = 22, perRow = 4, perSheet = 16;
    bool saved = true;
    for (int first = 0, sheet = 1; first < keys.size(); first += perSheet, ++sheet) {
        QImage image(perRow * cell, perRow * (cell + label), QImage::Format_RGB32);
        image.fill(QColor(190, 190, 190));
        QPainter p(&image);
        for (int i = first; i < std::min<int>(first + perSheet, keys.size()); ++i) {
            const int x = (i - first) % perRow * cell, y = (i - first) / perRow * (cell + label);
            p.drawImage(x + 5, y + 5, FieldPictureImage(keys[i], kFieldPictureSize));
            p.setPen(Qt::black);
            p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, keys[i]);
        }
        p.end();
        const QString path = QStringLiteral("%1%2.png").arg(stem).arg(sheet);
        const bool ok = image.save(path);
        std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
        saved = saved && ok;
    }
    return saved ? 0 : 1;
}
