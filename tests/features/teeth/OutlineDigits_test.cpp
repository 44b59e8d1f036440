// The tooth outlines of a table of saws, to the last bit: each list's fingerprint was taken
// from the program before its outline builders were made faster, and must not change. Every
// tooth style, with and without a seat and slots, variable pitch, tip loops, the largest tooth
// count and several decimal places; the whole blade, the window round the top and the tooth
// editor's preview. The fingerprints of saws with Simple or Outside slots were taken again when
// the slots began to open the tooth piece they really meet, from that change's own builders;
// those of variable-pitch saws when each turned tooth's back radius came to be placed from the
// lines' own directions (the outlines moved by less than a thousandth of an inch); those of the
// 2,730-tooth saws with Simple slots when the slots, on a pitch below a degree, came to open
// their own tooth instead of the next one.
#include "features/rules/ClippedTeeth.h"
#include "features/views/ToothPreview.h"

#include "document/Settings.h"
#include "geometry/ToothGeometry.h"
#include "support/EntityFingerprint.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

using vantrel::testing::EntityFingerprint;

struct Case {
    int style;
    double diameter;
    int teeth;
    bool seat;
    int slotStyle; // 0 none, 1 simple, 2 outside, 3 quiet
    bool variable;
    bool loops;
    int places;
    std::uint64_t whole, window, preview;
};

SawData sawOf(const Case& c) {
    SawData s;
    const double pitch = c.diameter * 3.14159265358979 / c.teeth;
    s.HasTooth = kOn;
    s.ToothStyle = static_cast<std::int16_t>(c.style);
    s.Diameter = c.diameter;
    s.NumTeeth = static_cast<std::int16_t>(c.teeth);
    s.TipClearance = 0.02;
    s.HookAngle = 15 + c.style;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.2 * pitch;
    s.GulletDepth = 0.4 * pitch;
    s.Gullet1stRadius = 0.06 * pitch;
    s.Gullet2ndRadius = 0.25 * pitch;
    s.Gullet3rdRadius = 0.12 * pitch;
    s.GulletWidth = 0.4 * pitch;
    s.GulletBottomAngle = 10;
    s.GulletBackRadius = 0.3 * pitch; // stepped down a few times on most blades
    if (c.seat) {
        s.Seat = kOn;
        s.SeatHeight = 0.08 * pitch;
        s.SeatWidth = 0.02 * pitch;
    }
    if (c.slotStyle != 0) {
        s.HasSlots = kOn;
        SlotSet& set = s.SlotSet[0];
        set.Style = static_cast<std::int16_t>(c.slotStyle == 1   ? SimpleSlot
                                              : c.slotStyle == 2 ? OutsideSlot
                                                                 : QuietSlot);
        set.Sets = 1;
        set.Number = 6;
        set.HoleDiameter = 0.3;
        set.TotalLength = 0.2 * c.diameter;
        set.Width = 0.1;
        set.HookAngle = 0;
        set.BoltCircle = 0.8 * c.diameter;
        set.StartAngle = 0;
    }
    if (c.variable) {
        s.General.VariablePitch = kOn;
        s.General.TeethPerSegment = 4;
        const double p = 360.0 / c.teeth;
        s.General.SegmentAngle = {0.9 * p, 1.1 * p, 1.0 * p, 1.0 * p, 0, 0, 0};
        s.General.VariableDepth = kOn;
        s.General.SegmentDepth = {0.4 * pitch, 0.45 * pitch, 0.5 * pitch, 0.42 * pitch, 0, 0, 0};
    }
    return s;
}

// clang-format off
const Case kCases[] = {
#include "OutlineDigits_cases.inc"
};
// clang-format on

} // namespace

TEST(OutlineDigits, SameEntitiesToTheLastBit) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    for (const Case& c : kCases) {
        Settings() = AppSettings{};
        Settings().DecimalPlaces = static_cast<std::int16_t>(c.places);
        Settings().Loops = c.loops;
        Settings().LoopType = 1;
        Settings().LoopSize = 0.04;
        EntityList whole, window, preview;
        SawData a = sawOf(c), b = sawOf(c), p = sawOf(c);
        GenerateTeeth(a, whole, true);
        GenerateToothWindow(b, window);
        BuildToothPreview(p, preview);
        const std::uint64_t got[] = {EntityFingerprint(whole), EntityFingerprint(window),
                                     EntityFingerprint(preview)};
        const std::uint64_t want[] = {c.whole, c.window, c.preview};
        const bool same = got[0] == want[0] && got[1] == want[1] && got[2] == want[2];
        EXPECT_TRUE(same) << "{" << c.style << ", " << c.diameter << ", " << c.teeth << ", " << c.seat << ", "
                          << c.slotStyle << ", " << c.variable << ", " << c.loops << ", " << c.places << ", "
                          << got[0] << "u, " << got[1] << "u, " << got[2] << "u},";
    }
    Settings() = saved;
}

// Beside the fingerprints, what three of the table's blades hold worked out by hand (24 in, 60
// Square Back teeth, the tip circle 24 - 0.02 across): four pieces a tooth (face, gullet arc,
// back and land), each tip on the tip circle where the pitch puts it, and the slots' mouths
// each opening one gullet arc in two.
TEST(OutlineDigits, TheFingerprintedBladesHoldTheirWorkedShape) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    Settings().DecimalPlaces = 5;
    constexpr double kDegree = 3.14159265358979323846 / 180;
    const double tipRadius = (24 - 0.02) / 2;
    struct Worked {
        const char* name;
        int slotStyle;
        bool variable;
        int pieces;
        // The tips' angles within one repeat of the pitch, from tooth 0 at 12 o'clock, and that
        // repeat: every 6 degrees evenly; 5.4, 6.6, 6 and 6 degrees apart in a segment of 24.
        std::vector<double> tips;
        double repeat;
    };
    const Worked blades[] = {
        {"even", 0, false, 60 * 4, {0}, 6},
        {"six Outside slots", 2, false, 60 * 4 + 6, {0}, 6},
        {"variable pitch", 0, true, 60 * 4, {0, 5.4, 12, 18}, 24},
    };
    for (const Worked& w : blades) {
        SawData saw = sawOf(Case{1, 24, 60, false, w.slotStyle, w.variable, false, 5, 0, 0, 0});
        EntityList list;
        GenerateTeeth(saw, list, true);
        EXPECT_EQ(EntityCount(list), w.pieces) << w.name;
        std::vector<PlanePoint> ends;
        ForEachEntity(list, [&](const DrawEntity& e) {
            if (KindOf(e) == EntityKind::Line) {
                ends.push_back({e.X1, e.Y1});
                ends.push_back({e.X4, e.Y4});
            }
        });
        int tips = 0;
        for (double turn = 0; turn < 360 - 1e-9; turn += w.repeat)
            for (const double within : w.tips) {
                const double a = (90 + turn + within) * kDegree;
                const PlanePoint tip{tipRadius * std::cos(a), tipRadius * std::sin(a)};
                const bool found = std::any_of(ends.begin(), ends.end(), [&](const PlanePoint& p) {
                    return std::hypot(p.X - tip.X, p.Y - tip.Y) < 5e-5;
                });
                EXPECT_TRUE(found) << w.name << ": no tip at " << turn + within << " degrees";
                ++tips;
            }
        EXPECT_EQ(tips, 60) << w.name;
    }
    Settings() = saved;
}
