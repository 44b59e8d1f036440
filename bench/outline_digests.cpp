// Digests of every list the teeth builders make and of the DXF text, for a broad table of saws:
// every tooth style with and without a seat, every slot style, variable pitch, tip loops of both
// forms, 4 to 10 decimal places, 3 to 2,730 teeth, and the example saws as made and as their files
// hold them, and the heavy saws the opening benchmarks open (thousands of Quiet slots and small
// pinholes, their start angles ordinary or far off). A change meant to make the outline faster
// must leave every line of the output as it was: build this program on the code before and after
// the change, run both, and compare.
//
//   outline_digests [examples folder] [full dump file]
//
// Each line: case, list (teeth, shown, window, preview, export, extents, dxf), bytes, SHA-256 of the bytes
// (every double of every entity in hex, the saw file the builders left, the export list's
// extents of every kind, the DXF text). With a
// dump file, the hex of the small saws' lists is written there as well.
#include "ExampleSaws.h"
#include "HeavySaws.h"
#include "document/DxfWriter.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/export/SawExport.h"
#include "features/rules/ClippedTeeth.h"
#include "features/views/ToothPreview.h"
#include "geometry/Extents.h"
#include "geometry/TeethEntities.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <string>

using namespace vantrel;

namespace {

FILE* g_full = nullptr;

std::string hexOf(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    char b[20];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(u));
    return b;
}

std::string dumpList(const EntityList& list) {
    std::string s;
    s += "n=" + std::to_string(list.size()) + " count=" + std::to_string(list.empty() ? -1 : list[0].Count) +
         "\n";
    for (const DrawEntity& e : list) {
        s.append(e.Kind.bytes.data(), e.Kind.bytes.size());
        for (double v :
             {e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle,
              e.EndAngle, e.TextHeight, e.TextAngle, e.ExtentY, e.ExtentX, e.ViewCenterX, e.ViewCenterY}) {
            s += ' ';
            s += hexOf(v);
        }
        s += ' ' + std::to_string(e.Count) + ' ' + std::to_string(e.Colour) + ' ' + std::to_string(e.Dotted) +
             "\n";
    }
    return s;
}

std::string sha(const std::string& s) {
    return QCryptographicHash::hash(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

QString g_folder;

// The saw file of the saw as the builders left it, byte for byte.
std::string savedFile(const SawData& s) {
    SawData copy = s;
    const QString path = QDir(g_folder).filePath(QStringLiteral("saved.saw"));
    QFile f(path);
    if (!SaveSawFile(copy, path) || !f.open(QIODevice::ReadOnly))
        return "not saved";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void put(const std::string& name, const std::string& what, const std::string& text, bool full) {
    std::printf("%s %s %zu %s\n", name.c_str(), what.c_str(), text.size(), sha(text).c_str());
    if (full && g_full)
        std::fprintf(g_full, "== %s %s\n%s", name.c_str(), what.c_str(), text.c_str());
}

void allLists(const std::string& name, const SawData& design, bool full) {
    {
        SawData s = design;
        EntityList l;
        GenerateTeeth(s, l, true);
        put(name, "teeth", dumpList(l) + savedFile(s), full);
    }
    {
        SawData s = design;
        EntityList l;
        GenerateTeeth(s, l, false);
        put(name, "teethNoLoops", dumpList(l), full);
    }
    for (const double hw : {0.5, 3.0}) {
        SawData s = design;
        EntityList l;
        GenerateShownTeeth(s, l, ShownView{hw, s.Diameter / 2 - 2 * hw, true});
        put(name, "shown" + std::to_string(hw), dumpList(l), full);
    }
    {
        SawData s = design;
        EntityList l;
        GenerateToothWindow(s, l);
        put(name, "window", dumpList(l), full);
    }
    {
        SawData s = design;
        EntityList l;
        BuildToothPreview(s, l);
        put(name, "preview", dumpList(l), full);
        SawData v = design;
        EntityList lv;
        BuildToothPreview(v, lv, PreviewView{1.0, v.Diameter / 2 - 2});
        put(name, "previewView", dumpList(lv), full);
    }
    {
        SawData s = design;
        EntityList l;
        OutlineParts parts;
        const bool ok = GenerateSawForExport(s, l, &parts);
        std::string p = ok ? "ok\n" : "refused\n";
        for (const OutlinePart& q : parts)
            p += std::to_string(static_cast<int>(q.Kind)) + " " + std::to_string(q.First) + " " +
                 std::to_string(q.Count) + " " + std::to_string(q.SlotSet) + "\n";
        put(name, "export", p + dumpList(l), full);
        std::string x;
        for (void (*extentsOf)(const EntityList&, ViewExtents&) :
             {&GetEntityExtents, &GetTopBandExtents, &GetRightBandExtents}) {
            ViewExtents e;
            extentsOf(l, e);
            for (double v : {e.MinX, e.MaxX, e.MinY, e.MaxY, e.CenterX, e.CenterY})
                x += hexOf(v) + ' ';
            x += '\n';
        }
        put(name, "extents", x, full);
        if (ok && CheckDxfList(l, Settings().MemorySize) == DxfBuildStatus::Built) {
            std::string bytes;
            StreamDxfText(l, [&](QByteArrayView b) {
                bytes.append(b.data(), static_cast<std::size_t>(b.size()));
                return true;
            });
            put(name, "dxf", bytes, full);
        } else {
            put(name, "dxf", "none", full);
        }
    }
}

SawData sawOf(int style, double diameter, int teeth, bool seat, int slotStyle, bool variable, int variant) {
    SawData s;
    const double pitch = diameter * 3.14159265358979 / teeth;
    s.HasTooth = kOn;
    s.ToothStyle = static_cast<std::int16_t>(style);
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.TipClearance = variant ? 0.013 : 0.02;
    s.HookAngle = variant ? -5.5 + style : 15 + style;
    s.ClearanceAngle = variant ? 17.3 : 12;
    s.GulletBackAngle = variant ? 33 : 20;
    s.GulletRadius = (variant ? 0.23 : 0.2) * pitch;
    s.GulletDepth = 0.4 * pitch;
    s.Gullet1stRadius = 0.06 * pitch;
    s.Gullet2ndRadius = 0.25 * pitch;
    s.Gullet3rdRadius = 0.12 * pitch;
    s.GulletWidth = 0.4 * pitch;
    s.GulletBottomAngle = 10;
    s.GulletBackRadius = (variant ? 0.1 : 0.3) * pitch;
    if (seat) {
        s.Seat = kOn;
        s.SeatHeight = 0.08 * pitch;
        s.SeatWidth = 0.02 * pitch;
    }
    if (slotStyle != 0) {
        s.HasSlots = kOn;
        for (int k = 0; k < (variant ? 2 : 1); ++k) {
            SlotSet& set = s.SlotSet[static_cast<std::size_t>(k)];
            set.Style = static_cast<std::int16_t>(slotStyle == 1   ? SimpleSlot
                                                  : slotStyle == 2 ? OutsideSlot
                                                                   : QuietSlot);
            set.Sets = variant ? 2 : 1;
            set.Number = static_cast<std::int16_t>(variant ? 5 : 6);
            set.HoleDiameter = 0.3;
            set.TotalLength = 0.2 * diameter;
            set.Width = 0.1;
            set.HookAngle = variant ? 7 : 0;
            set.BoltCircle = 0.8 * diameter;
            set.StartAngle = variant ? 13.7 + k * 3 : 0;
        }
    }
    if (variable) {
        s.General.VariablePitch = kOn;
        s.General.TeethPerSegment = static_cast<std::int16_t>(variant ? 3 : 4);
        const double p = 360.0 / teeth;
        if (variant)
            s.General.SegmentAngle = {0.95 * p, 1.1 * p, 0.95 * p, 0, 0, 0, 0};
        else
            s.General.SegmentAngle = {0.9 * p, 1.1 * p, 1.0 * p, 1.0 * p, 0, 0, 0};
        s.General.VariableDepth = kOn;
        s.General.SegmentDepth = {0.4 * pitch, 0.45 * pitch, 0.5 * pitch, 0.42 * pitch, 0, 0, 0};
    }
    return s;
}

void settingsFor(int places, int loops) {
    Settings() = AppSettings{};
    Settings().DecimalPlaces = static_cast<std::int16_t>(places);
    Settings().Loops = loops != 0;
    Settings().LoopType = static_cast<std::int16_t>(loops == 2 ? 2 : 1);
    Settings().LoopSize = 0.04;
    Settings().MemorySize = 512000;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vantrel::testing::FakePlatform platform;
    g_folder = platform.documents.path();
    const QString examples = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    g_full = argc > 2 ? std::fopen(argv[2], "w") : nullptr;
    struct Size {
        double diameter;
        int teeth;
    };
    const Size sizes[] = {{6, 3},    {6.5, 7},    {10, 24},    {24, 60},
                          {48, 200}, {47.3, 211}, {120, 1001}, {240, 2730}};
    for (const int places : {4, 5, 6, 7, 8, 10})
        for (const int loops : {0, 1, 2}) {
            settingsFor(places, loops);
            for (const Size& z : sizes)
                for (int style = 1; style <= 6; ++style)
                    for (const bool seat : {false, true})
                        for (int slotKind = 0; slotKind <= 3; ++slotKind)
                            for (const bool variable : {false, true})
                                for (int variant = 0; variant <= 1; ++variant) {
                                    if (variable && slotKind != 0)
                                        continue;
                                    // The largest blades at every setting, the rest thinned out.
                                    if (z.teeth >= 1001 && (seat != (style % 2 == 0) || variant == 1))
                                        continue;
                                    if (loops != 0 && z.teeth >= 1001 && places != 5 && places != 10)
                                        continue;
                                    char name[160];
                                    std::snprintf(name, sizeof name,
                                                  "p%d_l%d_d%g_n%d_s%d_seat%d_slot%d_v%d_x%d", places, loops,
                                                  z.diameter, z.teeth, style, seat, slotKind, variable,
                                                  variant);
                                    allLists(
                                        name,
                                        sawOf(style, z.diameter, z.teeth, seat, slotKind, variable, variant),
                                        z.teeth <= 24);
                                }
            // The heavy saws the window opens, at every place count and at the usual one with loops.
            if (loops == 0 || places == 5) {
                const SawData heavy[] = {
                    bench::HeavySlottedSaw(kMaxOutlineTeeth, 0, false),
                    bench::HeavySlottedSaw(kMaxOutlineTeeth, -1e30, false),
                    bench::HeavySlottedSaw(kMaxOutlineTeeth, 0, true),
                    bench::HeavySlottedSaw(kMaxOutlineTeeth, -1e30, true),
                    bench::HeavySlottedSaw(kMaxOutlineTeeth, 0, true,
                                           [](int i) { return 0.006 + 0.003 * i; }),
                    bench::TeethAndQuietSlots(kMaxOutlineTeeth),
                };
                int h = 0;
                for (const SawData& saw : heavy) {
                    char name[80];
                    std::snprintf(name, sizeof name, "p%d_l%d_heavy%d", places, loops, h++);
                    allLists(name, saw, false);
                }
            }
            // The example saws, as made and as their files hold them.
            int i = 0;
            for (const ExampleSaw& e : ExampleSaws()) {
                char name[120];
                std::snprintf(name, sizeof name, "p%d_l%d_example%d", places, loops, i++);
                allLists(name, e.saw, true);
                if (!examples.isEmpty()) {
                    SawFileRead r = ReadSawFile(QDir(examples).filePath(e.fileName));
                    allLists(std::string(name) + "_file", r.Saw, true);
                }
            }
        }
    if (g_full)
        std::fclose(g_full);
    return 0;
}
