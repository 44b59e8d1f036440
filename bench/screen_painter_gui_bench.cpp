// The screen painter drawing a blade seen whole on a 1920 x 1080 picture, smoothed, as the main
// window's View All draws it: Round Back blades of 48 in with 200 to 2,730 teeth. Drawn on the
// picture's image (as the window and the editors draw: in bands on the drawing threads once the
// picture is large enough to pay for them) and with one painter on the image (`one_painter`).
// Real time and the whole process's processor time, so that work on the drawing threads counts.
#include "GuiState.h"
#include "HeavySaws.h"

#include "document/EntityPainter.h"
#include "geometry/TeethEntities.h"
#include "painting/ScreenPainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

EntityList BladeOf(int teeth) {
    SawData saw = bench::Teeth(48, teeth);
    EntityList list = NewEntityList();
    GenerateTeeth(saw, list, false, nullptr);
    return list;
}

// The blade's centre in the middle of the picture, its diameter 1,000 pixels.
constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kOriginX = kWidth / 2.0 / 96, kOriginY = kHeight / 2.0 / 96, kScale = 1000.0 / 96 / 48;

void BM_DrawBladeWhole(benchmark::State& state, bool onePainter) {
    bench::EnterGuiState();
    const EntityList list = BladeOf(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QColor edge(0, 178, 178), line(0, 255, 255);
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::black);
        state.ResumeTiming();
        if (onePainter) {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            ScreenEntityPainter screen(p, kOriginX, kOriginY, kScale, 4, edge, line);
            PaintEntities(list, screen);
        } else {
            ScreenEntityPainter screen(image, QPainter::Antialiasing, kOriginX, kOriginY, kScale, 4, edge,
                                       line);
            PaintEntities(list, screen);
        }
    }
    state.counters["entities"] = EntityCount(list);
}

} // namespace

#define BLADE_CASE(label, one)                                                                               \
    BENCHMARK_CAPTURE(BM_DrawBladeWhole, label, one)                                                         \
        ->Arg(200)                                                                                           \
        ->Arg(400)                                                                                           \
        ->Arg(600)                                                                                           \
        ->Arg(800)                                                                                           \
        ->Arg(1600)                                                                                          \
        ->Arg(2730)                                                                                          \
        ->UseRealTime()                                                                                      \
        ->MeasureProcessCPUTime()                                                                            \
        ->Unit(benchmark::kMillisecond)

BLADE_CASE(on_image, false);
BLADE_CASE(one_painter, true);
