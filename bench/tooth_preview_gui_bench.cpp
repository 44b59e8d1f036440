// The tooth editor's picture redrawn after one value changes, as typing redraws it: the tooth
// designed, the window of teeth round the top built and painted, in an editor on a 1600 x 1000
// screen, after a QApplication exists and an image was painted: a 48 in, 200-tooth saw, and a
// 48 in blade of 2,730 teeth, whose picture holds thousands of strokes.
#include "GuiState.h"
#include "HeavySaws.h"

#include "document/Handover.h"
#include "document/Settings.h"
#include "editors/tooth/frmToothEd.h"
#include "mainwindow/SampleSaws.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"

#include <benchmark/benchmark.h>

static void BM_ToothPreviewAfterOneValue(benchmark::State& state) {
    vantrel::bench::EnterGuiState();
    vantrel::testing::FakePlatform fakes;
    vantrel::frmToothEd editor;
    const int teeth = static_cast<int>(state.range(0));
    vantrel::TransferToToothEditor(
        teeth == 200 ? vantrel::testing::LargeSlottedSaw() : vantrel::bench::Teeth(48, teeth), editor);
    state.counters["width"] = editor.picture()->width();
    state.counters["height"] = editor.picture()->height();
    int step = 0;
    for (auto _ : state) {
        // One typed value: the hook angle moves between 18 and 22 degrees.
        editor.ToothSaw.HookAngle = 18 + (step++ % 5);
        if (!editor.RedrawToothPreview())
            state.SkipWithError("the tooth is not drawn");
    }
}
BENCHMARK(BM_ToothPreviewAfterOneValue)
    ->Arg(200)
    ->Arg(2730)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
