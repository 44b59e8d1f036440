// Opening a saw file and building its outline, as the main window does after File > Open: the
// example saws, the largest sound saws the reader accepts, and hostile files that the reader
// accepts but that ask for far-off angles and huge hole counts. Each must take under 100 ms.
#include "ExampleSaws.h"
#include "HeavySaws.h"

#include "document/EntityList.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"
#include "platform/Platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantrel;
using vantrel::bench::SlotsAndPinholes;
using vantrel::bench::Teeth;

namespace {

// The refusals hostile files meet are counted, not shown.
class CountedMessages final : public MessageService {
public:
    // Counts every message shown in the process; it is never reset, so it holds the total across
    // all cases.
    int shown = 0;
    // Answers Ok to every message, so whatever asked goes on without waiting on a user.
    MsgAnswer show(const QString&, const QString&, MsgIcon, MsgButtons) override {
        ++shown;
        return MsgAnswer::Ok;
    }
};

// Four pinhole sets of `number` holes starting at an angle no turn count can reach.
SawData FarOffPinholes(std::int16_t number) {
    // Built on the 24 in, 60-tooth saw of Teeth, with the sets placed by AddPinholeSets at a start
    // angle of -1e30.
    SawData s = Teeth(24, 60);
    bench::AddPinholeSets(s, number, -1e30);
    return s;
}

// Writes every file once into a temporary folder that lasts as long as the static instance, so the
// paths stay valid for all cases.
struct Files {
    QTemporaryDir dir;
    CountedMessages messages;
    Files() {
        // Registered before any file is written, so refusals met while saving are counted too; the
        // member outlives every case because Files is static.
        platform().setMessages(&messages);
        // Reset first so the capacity read below is that of default settings, not 512000.
        Settings() = AppSettings{};
        WriteExampleSaws(dir.path());
        write("most-teeth.saw", Teeth(240, kMaxOutlineTeeth));
        SawData coarse = Teeth(120, 4);
        coarse.GulletBackRadius = 1e6; // capped at 1.5 pitches, then stepped down pass by pass
        write("coarse-back-radius.saw", coarse);
        write("far-off-pinholes.saw", FarOffPinholes(4000));
        write("too-many-pinholes.saw", FarOffPinholes(32767));
        write("far-off-quiet-slots.saw", SlotsAndPinholes(4000, -1e30, false));
        write("quiet-slots-near.saw", SlotsAndPinholes(4000, 0, false));
        write("quiet-slots-far.saw", SlotsAndPinholes(4000, -1e30, false));
        write("slots-and-pinholes-near.saw", SlotsAndPinholes(3000, 0, true));
        write("slots-and-pinholes-far.saw", SlotsAndPinholes(3000, -1e30, true));
        SawData lobes = Teeth(24, 60);
        lobes.HasBore = kOn;
        lobes.Bore.BoreStyle = LobeSpline;
        lobes.Bore.MajorDiameter = 3;
        lobes.Bore.MinorDiameter = 2.5;
        lobes.Bore.LobeDiameter = 0.2;
        lobes.Bore.NumLobes = 32767;
        write("most-lobes.saw", lobes);
        SawData imported;
        imported.HasBore = kOn;
        imported.Bore.BoreStyle = ImportBore;
        // The save reads the imported bore from this shared list; it is filled to capacity here
        // and emptied again after the save, so later openings start with no imported lines.
        ImportBoreEntities = NewEntityList();
        const int capacity = static_cast<int>(EntityCapacity(CurrentMemorySize()));
        for (int i = 0; i < capacity; ++i)
            AddEntity(ImportBoreEntities, MakeLine(i * 1e-3, 0, i * 1e-3, 1));
        write("imported-bore-at-capacity.saw", imported);
        ImportBoreEntities = NewEntityList();
    }
    // The saw is taken by value, so callers keep their own copy unchanged.
    void write(const char* name, SawData saw) { SaveSawFile(saw, path(name)); }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
};

// Built on the first call, during the setup of the first case run, not at program start, and
// before any timed loop.
Files& TheFiles() {
    static Files files;
    return files;
}

// What the main window does: read the file, then build and join every outline.
void OpenAndBuild(const QString& path) {
    SawData saw;
    EntityList bore = NewEntityList();
    // Cleared before each opening so an import left by an earlier file does not carry over.
    ImportBoreEntities = NewEntityList();
    // Any outcome other than Opened returns here, so a refused file times the read alone.
    if (OpenSawFile(saw, path, bore) != SawFileOutcome::Opened)
        return;
    EntityList display = NewEntityList();
    // Reused by every generator in turn; each result is appended to display before the next one
    // runs.
    EntityList list;
    if (isOn(saw.HasTooth)) {
        GenerateTeeth(saw, list, true);
        AppendEntities(display, list);
    }
    if (isOn(saw.HasPinholes)) {
        GeneratePinholes(saw.PinholeSet, list);
        AppendEntities(display, list);
    }
    // With keyways on, the bore is never generated, and keyways are drawn only on a round bore.
    if (isOn(saw.HasKeyways)) {
        if (saw.Bore.BoreStyle == RoundBore) {
            GenerateKeyways(saw.KeywaySet, list, saw.Bore.BoreDiameter);
            AppendEntities(display, list);
        }
    } else if (isOn(saw.HasBore)) {
        GenerateBore(saw.Bore, list, true, ImportBoreEntities);
        AppendEntities(display, list);
    }
    // Slots are left out of variable-pitch saws.
    if (isOn(saw.HasSlots) && !isOn(saw.General.VariablePitch)) {
        GenerateSlots(saw, list);
        AppendEntities(display, list);
    }
    benchmark::DoNotOptimize(display.data());
}

void BM_OpenAndBuild(benchmark::State& state, const char* name) {
    const QString path = TheFiles().path(name);
    for (auto _ : state)
        OpenAndBuild(path);
}

// The same at the largest drawing capacity the settings allow.
void BM_OpenAndBuildAtCapacity(benchmark::State& state, const char* name) {
    const QString path = TheFiles().path(name);
    // Saved and restored after the loop, so later cases of BM_OpenAndBuild run at the default
    // capacity.
    const std::int32_t saved = Settings().MemorySize;
    Settings().MemorySize = 512000;
    for (auto _ : state)
        OpenAndBuild(path);
    Settings().MemorySize = saved;
}

} // namespace

// The file name is passed to BM_OpenAndBuild as its name argument, and the label becomes the
// suffix of the case's name.
#define OPEN_CASE(label, file) BENCHMARK_CAPTURE(BM_OpenAndBuild, label, file)->Unit(benchmark::kMillisecond)

OPEN_CASE(square_back, "square-back.saw");
OPEN_CASE(round_back, "round-back.saw");
OPEN_CASE(control_style, "control-style.saw");
OPEN_CASE(double_radius, "double-radius.saw");
OPEN_CASE(triple_radius, "triple-radius.saw");
OPEN_CASE(flat_bottom, "flat-bottom.saw");
OPEN_CASE(bore_keyways_pinholes_slots, "bore-keyways-pinholes-slots.saw");
OPEN_CASE(variable_pitch, "variable-pitch.saw");
OPEN_CASE(most_teeth, "most-teeth.saw");
OPEN_CASE(coarse_back_radius, "coarse-back-radius.saw");
OPEN_CASE(imported_bore_at_capacity, "imported-bore-at-capacity.saw");
OPEN_CASE(hostile_far_off_pinholes, "far-off-pinholes.saw");
OPEN_CASE(hostile_too_many_pinholes, "too-many-pinholes.saw");
OPEN_CASE(hostile_far_off_quiet_slots, "far-off-quiet-slots.saw");
OPEN_CASE(hostile_most_lobes, "most-lobes.saw");

// Opens a subset of the same files again, now at MemorySize 512000.
#define CAPACITY_CASE(label, file)                                                                           \
    BENCHMARK_CAPTURE(BM_OpenAndBuildAtCapacity, label, file)->Unit(benchmark::kMillisecond)

CAPACITY_CASE(most_teeth, "most-teeth.saw");
CAPACITY_CASE(quiet_slots_near, "quiet-slots-near.saw");
CAPACITY_CASE(quiet_slots_far, "quiet-slots-far.saw");
CAPACITY_CASE(slots_and_pinholes_near, "slots-and-pinholes-near.saw");
CAPACITY_CASE(slots_and_pinholes_far, "slots-and-pinholes-far.saw");
CAPACITY_CASE(hostile_far_off_pinholes, "far-off-pinholes.saw");
CAPACITY_CASE(hostile_far_off_quiet_slots, "far-off-quiet-slots.saw");
