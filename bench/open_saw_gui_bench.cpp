// Opening a saw file in the main window, as File > Open does: read, rebuild every outline, fit
// and draw the view (1920 x 1080). At the largest drawing capacity (MemorySize 512000): the
// example saws, the most teeth, and files the reader accepts with thousands of Quiet slots and
// pinholes, their start angles ordinary (0) or far off (-1e30), pinholes of four sizes, and the
// most teeth with thousands of Quiet slots, and a saw whose bore is imported from a DXF file of
// 20,000 lines, a coarse blade and a hook of -1e14 whose teeth are refused, a second set of
// thousands of Quiet slots on the first, which is refused, and a 100 in blade's second set of long
// Quiet slots on the first, refused too. Each must open in under 100 ms, and
// far-off angles as fast as ordinary ones.
#include "GuiState.h"

#include "ExampleSaws.h"
#include "HeavySaws.h"

#include "document/DxfWriter.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "geometry/TeethEntities.h"
#include "mainwindow/frmViewer.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantrel;
using vantrel::bench::HeavySlottedSaw;
using vantrel::bench::Teeth;

namespace {

// Files opened in turn, each one a copy of its own, are opened as for the first time.
constexpr int kCopies = 12;

std::string Copy(const char* stem, int i) {
    return std::string(stem) + "-" + std::to_string(i) + ".saw";
}

struct Files {
    QTemporaryDir dir;
    Files() {
        WriteExampleSaws(dir.path());
        write("most-teeth.saw", Teeth(240, kMaxOutlineTeeth));
        // No more slots in a set than the saw has teeth: the slotted saws have the most teeth.
        write("quiet-slots-near.saw", HeavySlottedSaw(kMaxOutlineTeeth, 0, false));
        write("quiet-slots-far.saw", HeavySlottedSaw(kMaxOutlineTeeth, -1e30, false));
        write("slots-and-pinholes-near.saw", HeavySlottedSaw(kMaxOutlineTeeth, 0, true));
        write("slots-and-pinholes-far.saw", HeavySlottedSaw(kMaxOutlineTeeth, -1e30, true));
        write("slots-and-pinholes-of-four-sizes.saw",
              HeavySlottedSaw(kMaxOutlineTeeth, 0, true, [](int i) { return 0.006 + 0.003 * i; }));
        write("most-teeth-and-quiet-slots.saw", vantrel::bench::TeethAndQuietSlots(kMaxOutlineTeeth));
        write("slot-sets-over-each-other.saw",
              vantrel::bench::SlotSetsOverEachOther(kMaxOutlineTeeth, 0, true));
        write("coarse-flat-bottom.saw", vantrel::bench::CoarseFlatBottom());
        const SawData crowded = vantrel::bench::LobeSplineCrowdedPinholes();
        writeCopies("lobe-spline-crowded-pinholes", crowded);
        SawData firstSet = crowded;
        firstSet.PinholeSet[0].Sets = 1;
        firstSet.PinholeSet[1] = {};
        writeCopies("lobe-spline-first-pinholes", firstSet);
        write("hook-minus-1e14.saw", vantrel::bench::FarOffHook(-1e14));
        // A 100 in blade with a second set of long Quiet slots on the first, alone and with the
        // saw's keyways and pinholes, as reported.
        writeCopies("long-quiet-sets", Reported("slow-open-two-quiet-sets-minimal.saw"));
        writeCopies("long-quiet-sets-keyways-pinholes", Reported("slow-open-two-quiet-sets.saw"));
        // The saws of thousands of slots whose hole rules were slow to answer.
        for (const char* stem : {"two-simple-sets-1365-48in", "two-simple-sets-36in-1440T",
                                 "simple-and-outside-1365-48in", "quiet-then-simple-100in", "control-seat-16in"})
            writeCopies(stem, Reported((std::string(stem) + ".saw").c_str()));
        SawData fine = Reported("two-simple-sets-36in-1440T.saw");
        fine.NumTeeth = kMaxOutlineTeeth;
        writeCopies("two-simple-sets-36in-2730T", fine);
        // A 4 in bore drawn as 20,000 lines round its centre, saved with the saw and in its file.
        EntityList outline = NewEntityList();
        constexpr int kPieces = 20000;
        for (int i = 0; i < kPieces; ++i) {
            const double a = 2 * 3.14159265358979 * i / kPieces, b = 2 * 3.14159265358979 * (i + 1) / kPieces;
            AddEntity(outline, MakeLine(2 * std::cos(a), 2 * std::sin(a), 2 * std::cos(b), 2 * std::sin(b)));
        }
        WriteDxfFile(outline, path("bore.dxf"), 512000);
        SawData imported = Teeth(24, 60);
        imported.HasBore = kOn;
        imported.Bore.BoreStyle = ImportBore;
        SetBoreFilePath(imported.Bore, path("bore.dxf"));
        ImportBoreEntities = outline;
        write("imported-bore.saw", imported);
        ImportBoreEntities = NewEntityList();
    }
    void write(const char* name, SawData saw) { SaveSawFile(saw, path(name)); }
    static SawData Reported(const char* name) {
        return ReadSawFile(QStringLiteral(VANTREL_SAW_DATA "/") + QString::fromLatin1(name)).Saw;
    }
    // Copies whose diameters differ by a millionth of a thousandth of an inch, and their notes, so
    // that each opening finds no part drawn and no answer the rules remember from the one before.
    void writeCopies(const char* stem, SawData saw) {
        const double diameter = saw.Diameter;
        for (int i = 0; i < kCopies; ++i) {
            saw.General.GeneralText = "copy " + std::to_string(i);
            saw.Diameter = diameter + 1e-9 * i;
            write(Copy(stem, i).c_str(), saw);
        }
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
};

Files& TheFiles() {
    static Files files;
    return files;
}

// `refusal`: the start of what the opening says of a file whose teeth are not drawn. With a
// `stem`, the copies of that file are opened in turn (`name` is not used).
void BM_OpenInWindow(benchmark::State& state, const char* name, const char* refusal = nullptr,
                     const char* stem = nullptr) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    Settings() = AppSettings{};
    const QString folder = TheFiles().dir.path() + QLatin1Char('/');
    auto viewer = std::make_unique<frmViewer>();
    // The window loads the settings as it starts; the capacity is set after.
    Settings().MemorySize = 512000;
    viewer->picViewer->resize(1920, 1080);
    int opening = 0;
    for (auto _ : state) {
        const std::string file = stem ? Copy(stem, opening++ % kCopies) : std::string(name);
        const bool opened = viewer->OpenSawFileByPath(QString::fromStdString(file), folder);
        state.PauseTiming();
        if (!opened) {
            state.SkipWithError("not opened");
            break;
        }
        // A list refused for want of room ("Increase dxf memory!") would leave part of the
        // file undrawn; values the drawing settles are only named.
        for (const auto& m : fakes.messages.shown)
            if (!m.text.startsWith(QStringLiteral("Drawing the saw changed these values")) &&
                !(refusal && m.text.startsWith(QString::fromLatin1(refusal))))
                state.SkipWithError(qPrintable(m.text));
        if (state.error_occurred())
            break;
        fakes.messages.shown.clear();
        viewer->SetSawChanged(false);
        state.ResumeTiming();
    }
    state.counters["entities"] = EntityCount(viewer->DisplayEntities);
    viewer->SetSawChanged(false);
}

} // namespace

#define OPEN_CASE(label, file) BENCHMARK_CAPTURE(BM_OpenInWindow, label, file)->Unit(benchmark::kMillisecond)

OPEN_CASE(round_back, "round-back.saw");
OPEN_CASE(bore_keyways_pinholes_slots, "bore-keyways-pinholes-slots.saw");
OPEN_CASE(variable_pitch, "variable-pitch.saw");
OPEN_CASE(most_teeth, "most-teeth.saw");
// Thousands of Quiet slots a slot apart, whose cuts and curls run into each other (and pinholes
// that far-off start angles put on one spot): drawn as the file holds them, the opening names
// what of the outline cannot be cut.
#define OPEN_UNCUT(label, file)                                                                            \
    BENCHMARK_CAPTURE(BM_OpenInWindow, label, file, "The outline cannot be cut as it is drawn:")            \
        ->Unit(benchmark::kMillisecond)
OPEN_UNCUT(quiet_slots_near, "quiet-slots-near.saw");
OPEN_UNCUT(quiet_slots_far, "quiet-slots-far.saw");
OPEN_UNCUT(slots_and_pinholes_near, "slots-and-pinholes-near.saw");
OPEN_UNCUT(slots_and_pinholes_far, "slots-and-pinholes-far.saw");
OPEN_UNCUT(slots_and_pinholes_of_four_sizes, "slots-and-pinholes-of-four-sizes.saw");
OPEN_UNCUT(most_teeth_and_quiet_slots, "most-teeth-and-quiet-slots.saw");
OPEN_CASE(imported_bore, "imported-bore.saw");
// A second slot set on the first, as no window takes it: the opening names it.
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_slot_set_over_the_first, "slot-sets-over-each-other.saw",
                  "Slots must not overlap the slots of set 1")
    ->Unit(benchmark::kMillisecond);
// Teeth the file holds and no window accepts: the opening names why they are not drawn.
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_coarse_flat_bottom, "coarse-flat-bottom.saw",
                  "The clearance land leaves the tip circle")
    ->Unit(benchmark::kMillisecond);
// Teeth refused too, and a second pinhole set lying on the first just outside a lobe spline of
// 34 lobes: the opening names the bolt circle that clears it (every smaller one runs into the
// bore), each time as for a file not opened before.
BENCHMARK_CAPTURE(
    BM_OpenInWindow, refused_pinholes_by_a_lobe_spline, "",
    "The gullet does not fit between the teeth\nPinholes must not overlap the pinholes of set 1: "
    "the bolt circle must be more than 25.325",
    "lobe-spline-crowded-pinholes")
    ->Unit(benchmark::kMillisecond);
// The same saw with its first pinhole set alone, drawn.
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_teeth_by_a_lobe_spline, "",
                  "The gullet does not fit between the teeth", "lobe-spline-first-pinholes")
    ->Unit(benchmark::kMillisecond);
// A second set of long Quiet slots on the first: the opening names the total length that clears
// it, each time as for a file not opened before; alone, and with keyways and pinholes.
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_long_quiet_set_over_the_first, "",
                  "Slots must not overlap the slots of set 1", "long-quiet-sets")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_long_quiet_set_with_keyways_and_pinholes, "",
                  "Slots must not overlap the slots of set 1", "long-quiet-sets-keyways-pinholes")
    ->Unit(benchmark::kMillisecond);
// A hook far beyond any blade's: refused at once, the hook named.
BENCHMARK_CAPTURE(BM_OpenInWindow, refused_hook_minus_1e14, "hook-minus-1e14.saw",
                  "The Hook Angle of -1e+14 is too large")
    ->Unit(benchmark::kMillisecond);
// Saws of thousands of slots, a long blade's two sets and a seat tooth, each opened as for the
// first time; a second set on the first's gullets, or one pitch from Outside slots, is refused.
#define OPEN_COPIES(label, stem, refusal)                                                                    \
    BENCHMARK_CAPTURE(BM_OpenInWindow, label, "", refusal, stem)->Unit(benchmark::kMillisecond)
OPEN_COPIES(two_simple_sets_1365_48in, "two-simple-sets-1365-48in", nullptr);
OPEN_COPIES(refused_two_simple_sets_36in_1440T, "two-simple-sets-36in-1440T",
            "Slots must not overlap the slots of set 1");
OPEN_COPIES(refused_two_simple_sets_36in_2730T, "two-simple-sets-36in-2730T",
            "Slots must not overlap the slots of set 1");
OPEN_COPIES(refused_simple_and_outside_1365_48in, "simple-and-outside-1365-48in",
            "Slots must not overlap the slots of set 1");
OPEN_COPIES(refused_quiet_then_simple_100in, "quiet-then-simple-100in",
            "Slots must not overlap the slots of set 1");
OPEN_COPIES(control_seat_16in, "control-seat-16in", nullptr);
