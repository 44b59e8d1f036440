// Reading and writing a DXF file at the largest capacity the settings allow (MemorySize 512000:
// 512,001 pairs, 64,001 entities). The file is left in the temporary folder so other readers
// can be timed on the same bytes.
#include "document/DxfReader.h"
#include "document/DxfWriter.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double kMemorySize = 512000;

// 21,308 solids and 42,693 arcs: 68 + 2 + 21,308 x 10 + 42,693 x 7 = 512,001 pairs.
vantrel::EntityList LargestList() {
    using namespace vantrel;
    EntityList list = NewEntityList();
    for (int i = 0; i < 21308; ++i) {
        DrawEntity s;
        s.Kind = kKindSolid;
        s.X1 = i * 0.001;
        s.Y1 = 1.23456;
        s.X2 = s.X1 + 0.5;
        s.Y2 = 1.23456;
        s.X3 = s.X1;
        s.Y3 = 2.5;
        s.X4 = s.X2;
        s.Y4 = 2.5;
        AddEntity(list, s);
    }
    for (int i = 0; i < 42693; ++i)
        AddEntity(list, MakeArc(i * 0.01, -i * 0.02, 0.0625 + i * 1e-5, i % 360, (i + 90) % 360));
    list.front().ExtentX = list.front().ExtentY = 48;
    return list;
}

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
        if (!vantrel::WriteDxfFile(list, BenchPath(), kMemorySize))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteDxfFile)->Unit(benchmark::kMillisecond);

void BM_ReadDxfFile(benchmark::State& state) {
    vantrel::WriteDxfFile(LargestList(), BenchPath(), kMemorySize);
    for (auto _ : state) {
        const vantrel::DxfReadResult r = vantrel::ReadDxfEntities(BenchPath(), kMemorySize);
        if (r.status != vantrel::DxfReadStatus::Read || vantrel::EntityCount(r.entities) != 64001)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(r.entities.data());
    }
    state.SetLabel(BenchPath().toStdString());
}
BENCHMARK(BM_ReadDxfFile)->Unit(benchmark::kMillisecond);

} // namespace
