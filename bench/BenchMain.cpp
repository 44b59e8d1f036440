// The main of the core benchmarks: every benchmark runs headless first, then again after a
// QApplication exists and an image was painted, the state in which the windows compute. The two
// runs of a benchmark should take the same time.
#include "GuiState.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // One reporter for both runs: the library's own is gone after the first.
    benchmark::ConsoleReporter reporter;
    std::printf("Headless:\n");
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    vantrel::bench::EnterGuiState();
    std::printf("\nAfter a QApplication and a painted image:\n");
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
