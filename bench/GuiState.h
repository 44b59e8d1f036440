// The state every window of the program computes in: a QApplication (offscreen) and an image
// painted, before anything is timed. The GUI libraries leave the processor's vector state
// behind them, so a benchmark that skips this times a faster program than users get.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace vantrel::bench {

inline QApplication& EnterGuiState() {
    static int argc = 1;
    static char name[] = "vantrel_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: test input devices made for the key events would outlive it at exit.
    static QApplication* app = new QApplication(argc, argv);
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRectF(10, 10, 400, 400));
    return *app;
}

} // namespace vantrel::bench
