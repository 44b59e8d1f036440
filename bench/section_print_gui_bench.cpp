// A variable-pitch section laid out and printed as Print Segment prints it, after a QApplication
// exists and an image was painted: the 72 in saw's tall segment at print scale 1.5 on Letter and
// A4, a 100 in segment whose one tooth rises nearly as high as A4, and two 120 in segments (a
// short wide one at 1 and a very tall one at 1.5). The layout alone, and the whole print on the
// test printer with the page question answered Yes.
#include "GuiState.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "geometry/TeethEntities.h"
#include "printing/VariablePitchPrint.h"
#include "support/Fakes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vantrel;

constexpr PageArea kLetter{12240, 15840, 360, 360, 11520, 15120};
constexpr PageArea kA4{11900, 16840, 360, 360, 11180, 16120};

SawData FromFile(const char* name) {
    const SawFileRead read = ReadSawFile(QStringLiteral(VANTREL_SAW_DATA "/") + QLatin1String(name));
    return read.Saw;
}

// A 120 in saw of 12 teeth, 4 a segment: a segment about 30 in tall.
SawData VeryTall120() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 120;
    s.NumTeeth = 12;
    s.HookAngle = 15;
    s.ClearanceAngle = 15;
    s.GulletRadius = 0.75;
    s.GulletDepth = 1.5;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 4;
    s.General.SegmentAngle = {28, 29, 31, 32, 0, 0, 0};
    return s;
}

struct Case {
    const char* name;
    SawData saw;
    double scale;
    PageArea portrait;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"vp72-15T-tall at 1.5 on Letter", FromFile("vp72-15T-tall.saw"), 1.5, kLetter},
        {"vp72-15T-tall at 1.5 on A4", FromFile("vp72-15T-tall.saw"), 1.5, kA4},
        {"nUnder (100 in) at 1.5 on A4", FromFile("nUnder.saw"), 1.5, kA4},
        {"n120w (120 in, short and wide) at 1 on A4", FromFile("n120w.saw"), 1, kA4},
        {"120 in, 12 teeth, very tall at 1.5 on Letter", VeryTall120(), 1.5, kLetter},
    };
    return cases;
}

EntityList SectionOf(const SawData& saw) {
    SawData copy = saw;
    EntityList list = NewEntityList();
    GenerateToothWindow(copy, list);
    return list;
}

void BM_SectionLayout(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    const Case& c = Cases()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    fakes.printer.portrait = c.portrait;
    PrintJobSetup setup;
    setup.orientation = PageOrientation::Landscape;
    const PageArea area = fakes.printer.beginJob(setup)->pageArea();
    const EntityList list = SectionOf(c.saw);
    for (auto _ : state) {
        const SectionLayout l = LayOutSection(list, c.scale, area);
        benchmark::DoNotOptimize(l.pages);
        state.counters["pages"] = l.pages;
    }
}
BENCHMARK(BM_SectionLayout)->DenseRange(0, 4)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_SectionPrint(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes; // the page question answered Yes
    const Case& c = Cases()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.name);
    fakes.printer.portrait = c.portrait;
    Settings().PrintScale = c.scale;
    const EntityList list = SectionOf(c.saw);
    PrintJobSetup setup;
    setup.orientation = PageOrientation::Landscape;
    for (auto _ : state) {
        auto job = fakes.printer.beginJob(setup);
        if (PrintVariablePitch(*job, list) != SectionPrint::Printed)
            state.SkipWithError("not printed");
        fakes.messages.shown.clear();
    }
}
BENCHMARK(BM_SectionPrint)->DenseRange(0, 4)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
