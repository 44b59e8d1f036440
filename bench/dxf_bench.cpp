// Reading and writing a DXF file at the largest capacity the settings allow (MemorySize 512000:
// 512,001 pairs, 64,001 entities). The file is left in the temporary folder so other readers
// can be timed on the same bytes.
#include "document/DxfReader.h"
#include "document/DxfWriter.h"

#include "DxfBenchLists.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

using vantrel::bench::kLargestMemorySize;
using vantrel::bench::LargestList;

QString BenchPath() {
    return QDir::temp().filePath(QStringLiteral("vantrel_dxf_bench.dxf"));
}

void BM_WriteDxfFile(benchmark::State& state) {
    const vantrel::EntityList list = LargestList();
    if (vantrel::DxfPairCount(list) != 512001) {
        state.SkipWithError("the list does not fill the pair store");
        return;
    }
    for (auto _ : state) {
        if (!vantrel::WriteDxfFile(list, BenchPath(), kLargestMemorySize))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteDxfFile)->Unit(benchmark::kMillisecond);

void BM_ReadDxfFile(benchmark::State& state) {
    vantrel::WriteDxfFile(LargestList(), BenchPath(), kLargestMemorySize);
    for (auto _ : state) {
        const vantrel::DxfReadResult r = vantrel::ReadDxfEntities(BenchPath(), kLargestMemorySize);
        if (r.status != vantrel::DxfReadStatus::Read || vantrel::EntityCount(r.entities) != 64001)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(r.entities.data());
    }
    state.SetLabel(BenchPath().toStdString());
}
BENCHMARK(BM_ReadDxfFile)->Unit(benchmark::kMillisecond);

} // namespace
