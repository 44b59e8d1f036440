// One full repaint of the main window's drawing at 1920 x 1080 pixels (View All), antialiased,
// as every zoom and pan step redraws it: a 48 in, 200-tooth saw and a 240 in saw of 2,730 teeth,
// both with two slot sets and pinholes. Timed after a QApplication exists and an image was
// painted, as the window runs.
#include "GuiState.h"
#include "LargeSlottedSaws.h"

#include "document/Settings.h"
#include "mainwindow/frmViewer.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"

#include <benchmark/benchmark.h>

#include <memory>

static void BM_RepaintLargeSaw(benchmark::State& state) {
    vantrel::bench::EnterGuiState();
    vantrel::testing::FakePlatform fakes;
    auto viewer = std::make_unique<vantrel::frmViewer>();
    viewer->CurrentSaw = vantrel::bench::LargeSlottedSawOf(static_cast<int>(state.range(0)));
    viewer->RebuildAllEntities();
    viewer->picViewer->resize(1920, 1080);
    viewer->ViewAll();
    state.counters["entities"] = vantrel::EntityCount(viewer->DisplayEntities);
    for (auto _ : state)
        viewer->DrawViewer();
    viewer->SetSawChanged(false);
}
BENCHMARK(BM_RepaintLargeSaw)->Arg(200)->Arg(2730)->Unit(benchmark::kMillisecond);
