// One full repaint of the main window's drawing: a 48 in, 200-tooth saw with two slot sets and
// pinholes, drawn at 1920 x 1080 pixels (View All), as every zoom and pan step redraws it.
#include "document/Settings.h"
#include "mainwindow/SampleSaws.h"
#include "mainwindow/frmViewer.h"
#include "support/Fakes.h"
#include "widgets/SawPicture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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

} // namespace

static void BM_RepaintLargeSaw(benchmark::State& state) {
    App();
    vantrel::testing::FakePlatform fakes;
    auto viewer = std::make_unique<vantrel::frmViewer>();
    viewer->CurrentSaw = vantrel::testing::LargeSlottedSaw();
    viewer->RebuildAllEntities();
    viewer->picViewer->resize(1920, 1080);
    viewer->ViewAll();
    state.counters["entities"] = vantrel::EntityCount(viewer->DisplayEntities);
    for (auto _ : state)
        viewer->DrawViewer();
    viewer->SetSawChanged(false);
}
BENCHMARK(BM_RepaintLargeSaw)->Unit(benchmark::kMillisecond);
