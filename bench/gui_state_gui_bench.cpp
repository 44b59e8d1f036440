// The geometry timed twice in one process: first headless, then after a QApplication exists
// and an image was painted, the state every window computes in. The two runs of a case should
// take the same time; a gap means the GUI libraries left the processor in a state that slows
// the geometry (such as the upper halves of the vector registers left in use).
#include "document/Settings.h"
#include "features/ClippedTeeth.h"
#include "geometry/ToothDesign.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

using namespace vantrel;

namespace {

SawData roundBack(double diameter, int teeth) {
    SawData saw;
    const double pitch = diameter * 3.14159265358979 / teeth;
    saw.HasTooth = kOn;
    saw.ToothStyle = RoundBack;
    saw.Diameter = diameter;
    saw.NumTeeth = static_cast<std::int16_t>(teeth);
    saw.HookAngle = 20;
    saw.ClearanceAngle = 12;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 0.18 * pitch;
    saw.GulletBackRadius = 0.06 * pitch;
    return saw;
}

// The 24 in, 60-tooth Round Back of the example saws whose back radius is stepped down 0.025
// at a time.
SawData manyPasses(double backRadius) {
    SawData saw = roundBack(24, 60);
    saw.TipClearance = 0.02;
    saw.GulletRadius = 0.25;
    saw.GulletDepth = 0.55;
    saw.GulletBackRadius = backRadius;
    return saw;
}

void BM_Outline(benchmark::State& state, SawData design) {
    EntityList list;
    for (auto _ : state) {
        SawData saw = design;
        GenerateTeeth(saw, list, true);
        benchmark::DoNotOptimize(list.data());
    }
}

void BM_Tooth(benchmark::State& state, SawData design) {
    for (auto _ : state) {
        SawData saw = design;
        ToothGeometry t;
        CalculateTooth(saw, t);
        benchmark::DoNotOptimize(t);
    }
    SawData saw = design;
    ToothGeometry t;
    CalculateTooth(saw, t);
    state.counters["radius"] = saw.GulletBackRadius;
}

void RegisterCases(const std::string& when) {
    benchmark::RegisterBenchmark(("Outline_2730_teeth/" + when).c_str(), BM_Outline, roundBack(240, 2730))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Outline_200_teeth/" + when).c_str(), BM_Outline, roundBack(48, 200))
        ->Unit(benchmark::kMicrosecond);
    for (double r : {0.75, 1.0, 1.5})
        benchmark::RegisterBenchmark(
            ("Tooth_back_radius_" + std::to_string(r).substr(0, 4) + "/" + when).c_str(), BM_Tooth,
            manyPasses(r))
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    Settings() = AppSettings{};
    benchmark::Initialize(&argc, argv);
    // One reporter for both runs: the library's own is gone after the first run.
    benchmark::ConsoleReporter reporter;
    RegisterCases("headless");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    char name[] = "gui_state_gui_bench";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(10, 10, 1000, 1000));
    }
    RegisterCases("after_gui");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
