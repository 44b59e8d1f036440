// One full repaint of the main window's drawing: a 48 in, 200-tooth saw with two slot sets and
// pinholes, drawn at 1920 x 1080 pixels (View All), as every zoom and pan step redraws it.
#include "document/Settings.h"
#include "mainwindow/SawPicture.h"
#include "mainwindow/frmViewer.h"
#include "mainwindow/SampleSaws.h"
#include "support/Fakes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "repaint_gui_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A raked tooth of twelve entities per pitch, for as long as the blade outline generator
// returns no teeth: the repaint costs the same per entity whatever drew them.
void AddStandInTeeth(vantrel::EntityList& list, int teeth, double radius) {
    constexpr double kPi = 3.14159265358979;
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * kPi * i / teeth;
        const double step = 2 * kPi / teeth;
        for (int j = 0; j < 6; ++j) {
            const double b0 = a + step * j / 6;
            const double b1 = a + step * (j + 1) / 6;
            const double r0 = radius - 0.1 * (j % 3);
            const double r1 = radius - 0.1 * ((j + 1) % 3);
            vantrel::AddEntity(list, vantrel::MakeLine(r0 * std::cos(b0), r0 * std::sin(b0),
                                                       r1 * std::cos(b1), r1 * std::sin(b1)));
            vantrel::AddEntity(list, vantrel::MakeArc(r1 * std::cos(b1), r1 * std::sin(b1), 0.05,
                                                      b1 * 180 / kPi, b1 * 180 / kPi + 180));
        }
    }
}

} // namespace

static void BM_RepaintLargeSaw(benchmark::State& state) {
    App();
    vantrel::testing::FakePlatform fakes;
    auto viewer = std::make_unique<vantrel::frmViewer>();
    viewer->CurrentSaw = vantrel::testing::LargeSlottedSaw();
    viewer->RebuildAllEntities();
    if (vantrel::EntityCount(viewer->ToothEntities) == 0) {
        vantrel::EntityList teeth = vantrel::NewEntityList();
        AddStandInTeeth(teeth, 200, 24);
        vantrel::EntityList all = teeth;
        vantrel::AppendEntities(all, viewer->DisplayEntities);
        viewer->DisplayEntities = all;
    }
    viewer->picViewer->resize(1920, 1080);
    viewer->ViewAll();
    state.counters["entities"] = vantrel::EntityCount(viewer->DisplayEntities);
    for (auto _ : state)
        viewer->DrawViewer();
    viewer->SetSawChanged(false);
}
BENCHMARK(BM_RepaintLargeSaw)->Unit(benchmark::kMillisecond);
