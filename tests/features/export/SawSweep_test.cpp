// The property every accepted saw must have: its whole outline can be cut. Saws are drawn at
// random (a fixed seed) from what the editors allow: every tooth style, seat or not, tip loops
// or not, every bore style with keyways, pinhole sets, and each allowed slot style in one and
// two sets. VANTREL_SWEEP_SAWS=<n> runs n saws instead of the few hundred CI runs, and
// VANTREL_SWEEP_SEED=<s> another seed.
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/ExportedOutline.h"
#include "features/base/FeatureSets.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotOutside.h"
#include "features/slots/SlotToothCuts.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "geometry/ToothDesign.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace vantrel {
namespace {

constexpr double kPiD = 3.14159265358979323846;

class Sampler {
public:
    explicit Sampler(unsigned seed) : rng_(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin(double p) { return uniform(0, 1) < p; }

private:
    std::mt19937 rng_;
};

// The tooth: values in proportion to the pitch, as a saw maker sizes them.
void SampleTooth(Sampler& s, SawData& saw) {
    saw.HasTooth = kOn;
    saw.ToothStyle = static_cast<std::int16_t>(s.pick(SquareBack, FlatBottom));
    saw.Diameter = s.uniform(8, 48);
    const double targetPitch = s.uniform(0.6, 2.5);
    saw.NumTeeth =
        static_cast<std::int16_t>(std::clamp(std::lround(kPiD * saw.Diameter / targetPitch), 8L, 240L));
    const double pitch = kPiD * saw.Diameter / saw.NumTeeth;
    saw.TipClearance = s.uniform(0, 0.08);
    saw.HookAngle = s.uniform(-5, 25);
    saw.ClearanceAngle = s.uniform(8, 16);
    saw.GulletRadius = s.uniform(0.18, 0.25) * pitch;
    saw.Gullet1stRadius = s.uniform(0.06, 0.1) * pitch;
    saw.Gullet2ndRadius = s.uniform(0.25, 0.32) * pitch;
    saw.Gullet3rdRadius = s.uniform(0.12, 0.18) * pitch;
    saw.GulletWidth = s.uniform(0.4, 0.5) * pitch;
    saw.GulletBottomAngle = s.uniform(5, 15);
    saw.GulletDepth = s.uniform(0.3, 0.4) * pitch;
    saw.GulletBackAngle = s.uniform(15, 25);
    if (saw.ToothStyle != SquareBack && saw.ToothStyle != ControlStyle && s.coin(0.7))
        saw.GulletBackRadius = s.uniform(0.05, 0.12) * pitch;
    if (s.coin(0.3)) {
        saw.Seat = kOn;
        saw.SeatHeight = s.uniform(0.05, 0.1) * pitch;
        saw.SeatWidth = s.uniform(0.01, 0.03) * pitch;
    }
}

// The bore, and keyways in a round one, within `reach` of the centre.
void SampleBore(Sampler& s, SawData& saw, double reach) {
    saw.HasBore = kOn;
    BoreData& b = saw.Bore;
    switch (s.pick(0, 3)) {
    case 0:
    case 1: {
        b.BoreStyle = RoundBore;
        b.BoreDiameter = s.uniform(0.4, 0.8) * reach * 2;
        if (!s.coin(0.6))
            break;
        // Any layout the editors allow: one or two sets, each its own count, width, fillet and
        // start angle (typed ones kept as typed, any value). Layouts whose keyways do not fit
        // round the bore are refused where they are entered, so they are drawn again.
        saw.HasKeyways = kOn;
        for (int attempt = 0;; ++attempt) {
            const int sets = s.pick(1, 2);
            saw.KeywaySet = {};
            saw.KeywaySet[0].Sets = static_cast<std::uint8_t>(sets);
            for (int i = 0; i < sets; ++i) {
                KeywaySet& k = saw.KeywaySet[static_cast<std::size_t>(i)];
                k.Number = static_cast<std::uint8_t>(s.pick(1, kMaxKeywaysPerSet));
                k.Width = s.uniform(0.05, s.coin(0.5) ? 0.4 : 0.95) * b.BoreDiameter;
                k.Depth = s.uniform(0.05, 0.2) * (reach * 2 - b.BoreDiameter);
                k.FilletRadius = s.uniform(0, 0.3) * std::min(k.Width / 2, k.Depth);
                LimitKeywayFillet(k);
                k.StartAngle = s.coin(0.5) ? std::round(s.uniform(0, 360)) : s.uniform(-720, 720);
            }
            if (KeywaySetsFit(saw.KeywaySet, b.BoreDiameter))
                break;
            if (attempt == 50) {
                saw.HasKeyways = kOff;
                saw.KeywaySet = {};
                break;
            }
        }
        break;
    }
    case 2: {
        // A standard lobe spline, when one fits.
        b.BoreStyle = LobeSpline;
        b.SplineNumber = static_cast<std::int16_t>(s.pick(1, 4));
        SetLobeSplineSize(b);
        if (b.MajorDiameter / 2 > reach)
            b = BoreData{RoundBore, reach};
        break;
    }
    default:
        b.BoreStyle = OtherBore;
        saw.General.OtherBoreText = "A hub of its own";
        break;
    }
}

// Pinhole sets on distinct bolt circles between `inner` and `outer`, clear of one another.
void SamplePinholes(Sampler& s, SawData& saw, double inner, double outer) {
    if (outer <= inner || !s.coin(0.6))
        return;
    saw.HasPinholes = kOn;
    const int sets = s.pick(1, 3);
    const double band = (outer - inner) / sets;
    saw.PinholeSet[0].Sets = static_cast<std::int16_t>(sets);
    for (int i = 0; i < sets; ++i) {
        PinholeSet& p = saw.PinholeSet[static_cast<std::size_t>(i)];
        p.Diameter = s.uniform(0.3, 0.8) * band;
        const double radius = inner + band * (i + 0.5);
        p.BoltCircle = 2 * radius;
        const int room = static_cast<int>(0.7 * kPiD * p.BoltCircle / p.Diameter);
        p.Number = static_cast<std::int16_t>(std::clamp(s.pick(1, 24), 1, std::max(1, room)));
        p.StartAngle = s.uniform(0, 360);
    }
}

// One slot set of `style`. Slots from the gullets (Simple, Quiet, Outside) reach no deeper than
// `ceiling` from the centre; Inside slots stay between `floor` and `ceiling`. `hook` is the
// set's lean: two sets lean alike, so that long slots of one never cross the other's.
void SampleSlotSet(Sampler& s, SawData& saw, SlotSet& set, std::int16_t style, int number, double start,
                   double hook, double root, double floor, double ceiling) {
    set.Style = style;
    set.Number = static_cast<std::int16_t>(number);
    set.HookAngle = hook;
    set.StartAngle = start;
    const double pitch = kPiD * saw.Diameter / saw.NumTeeth;
    set.HoleDiameter = s.uniform(0.1, 0.3) * std::max(pitch, 0.5);
    if (style == InsideSlot) // room for both round ends in the band
        set.HoleDiameter = std::min(set.HoleDiameter, (ceiling - floor) / 4);
    set.Width = LimitSlotWidth(style, s.coin(0.3) ? set.HoleDiameter : s.uniform(0, 1) * set.HoleDiameter,
                               set.HoleDiameter);
    set.HoleCentered = s.coin(0.5) ? kOn : kOff;
    switch (style) {
    case OutsideSlot: {
        const double least = std::max(saw.Diameter / 4 + set.HoleDiameter, 2 * ceiling + set.HoleDiameter);
        const double highest = HighestSlotBoltCircle(saw, set.HoleDiameter);
        set.BoltCircle = least + s.uniform(0, 1) * std::max(0.0, highest - least);
        break;
    }
    case InsideSlot: {
        // Longer than its hole, so its two round ends stay apart.
        set.BoltCircle = 2 * (floor + set.HoleDiameter / 2);
        const double room = ceiling - floor - 2 * set.HoleDiameter;
        set.FaceLength = set.HoleDiameter + s.uniform(0, 1) * std::max(room, 0.0);
        break;
    }
    default: // Simple and Quiet: from the gullet down, the hole clear of the gullet
        set.TotalLength = set.HoleDiameter * 1.5 + s.uniform(0, 1) * std::max(0.0, root - ceiling - pitch);
        break;
    }
}

void SampleSlots(Sampler& s, SawData& saw, double root, double floor, double ceiling) {
    if (!s.coin(0.7))
        return;
    std::vector<std::int16_t> styles;
    for (std::int16_t style : {SimpleSlot, QuietSlot, OutsideSlot, InsideSlot})
        if (SlotStyleAllowed(saw.ToothStyle, style))
            styles.push_back(style);
    saw.HasSlots = kOn;
    const int sets = s.pick(1, 2);
    const int number = s.pick(1, std::clamp(saw.NumTeeth / (4 * sets), 1, 12));
    const double pitch = 360.0 / saw.NumTeeth;
    const double start = pitch * s.pick(0, saw.NumTeeth - 1) + (s.coin(0.5) ? 0 : s.uniform(0, pitch));
    const double hook = s.uniform(-kSlotHookLimit, kSlotHookLimit);
    saw.SlotSet[0].Sets = static_cast<std::int16_t>(sets);
    for (int i = 0; i < sets; ++i) {
        // The second set between the slots of the first, a half spacing on.
        const double spacing = 360.0 / number;
        const double at = start + i * (std::round(spacing / 2 / pitch) * pitch);
        const std::int16_t style =
            styles[static_cast<std::size_t>(s.pick(0, static_cast<int>(styles.size()) - 1))];
        SampleSlotSet(s, saw, saw.SlotSet[static_cast<std::size_t>(i)], style, number, at, hook, root, floor,
                      ceiling);
    }
}

SawData SampleSaw(Sampler& s) {
    SawData saw;
    SampleTooth(s, saw);
    if (s.coin(0.5)) {
        Settings().Loops = true;
        Settings().LoopType = static_cast<std::int16_t>(s.pick(1, 2));
    } else {
        Settings().Loops = false;
    }
    SawData work = saw;
    ToothGeometry tooth{};
    CalculateTooth(work, tooth);
    const double root = LowestOutlineRadius(tooth);
    // Rings from the centre out: bore, pinholes, Inside slots, then the slots from the gullets.
    SampleBore(s, saw, 0.2 * root);
    SamplePinholes(s, saw, 0.3 * root, 0.45 * root);
    SampleSlots(s, saw, root, 0.5 * root, 0.7 * root);
    return saw;
}

std::string Describe(const SawData& saw) {
    std::ostringstream o;
    o << "tooth style " << saw.ToothStyle << ", " << saw.Diameter << " in, " << saw.NumTeeth
      << " teeth, hook " << saw.HookAngle << (isOn(saw.Seat) ? ", seat" : "") << ", bore style "
      << int(saw.Bore.BoreStyle) << (isOn(saw.HasKeyways) ? " with keyways" : "")
      << (isOn(saw.HasPinholes) ? ", pinholes" : "");
    // The rest of the tooth in full, so that a failure can be set up again as it was drawn.
    o << std::setprecision(17) << " (tip clearance " << saw.TipClearance << ", clearance "
      << saw.ClearanceAngle << ", gullet radius " << saw.GulletRadius << ", radii " << saw.Gullet1stRadius
      << " " << saw.Gullet2ndRadius << " " << saw.Gullet3rdRadius << ", width " << saw.GulletWidth
      << ", bottom angle " << saw.GulletBottomAngle << ", depth " << saw.GulletDepth << ", back angle "
      << saw.GulletBackAngle << ", back radius " << saw.GulletBackRadius << ", seat " << saw.SeatHeight
      << " x " << saw.SeatWidth << ", diameter " << saw.Diameter << ", hook " << saw.HookAngle << ", loops "
      << (Settings().Loops ? Settings().LoopType : 0) << ")" << std::setprecision(6);
    if (isOn(saw.HasKeyways)) {
        o << " (bore " << saw.Bore.BoreDiameter;
        for (int i = 0; i < saw.KeywaySet[0].Sets; ++i) {
            const KeywaySet& k = saw.KeywaySet[static_cast<std::size_t>(i)];
            o << "; set " << i + 1 << " x" << int(k.Number) << " width " << k.Width << " depth " << k.Depth
              << " fillet " << k.FilletRadius << " start " << k.StartAngle;
        }
        o << ")";
    }
    if (isOn(saw.HasSlots))
        for (int i = 0; i < saw.SlotSet[0].Sets; ++i) {
            const SlotSet& t = saw.SlotSet[static_cast<std::size_t>(i)];
            o << ", slot set " << i + 1 << " style " << t.Style << " x" << t.Number << " hook " << t.HookAngle
              << " start " << t.StartAngle << " hole " << t.HoleDiameter << " width " << t.Width;
        }
    return o.str();
}

unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? static_cast<unsigned>(std::strtoul(value, nullptr, 10))
                                           : fallback;
}

// The blade alone: its teeth without bore, holes or slots.
SawData PlainBlade(const SawData& saw) {
    SawData plain = saw;
    plain.HasBore = plain.HasKeyways = plain.HasPinholes = plain.HasSlots = kOff;
    return plain;
}

struct Sweep {
    unsigned seed = FromEnvironment("VANTREL_SWEEP_SEED", 34);
    unsigned saws = FromEnvironment("VANTREL_SWEEP_SAWS", 400);
};

// Every feature the editors accept on a blade whose teeth can be cut: bores, keyways, pinholes
// and slots of every allowed style leave an outline that can be cut.
TEST(SawSweep, EverySawTheEditorsAcceptHasAnOutlineThatCanBeCut) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const Sweep sweep;
    Sampler s(sweep.seed);
    int failed = 0, checked = 0;
    for (unsigned i = 0; i < sweep.saws && failed < 5; ++i) {
        const SawData saw = SampleSaw(s);
        // A tooth the editors refuse, or one whose own outline is open (the next test's).
        if (!ToothCanBeCut(saw) || !testing::ExportedOutlineFault(PlainBlade(saw), 1).empty())
            continue;
        ++checked;
        const std::string problems = testing::ExportedOutlineFault(saw);
        if (!problems.empty()) {
            ++failed;
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed << "): " << Describe(saw) << "\n"
                          << problems;
        }
    }
    EXPECT_GT(checked, static_cast<int>(sweep.saws) * 9 / 10);
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

// A saw entered part by part through the doors every window enters them by (the rules of each
// entry, then the export's own outline check of the saw with the value in place), each part drawn
// anywhere on the blade so that parts run into each other: a bore and keyways, pinhole sets and
// one or two slot sets of any allowed style. What the doors take is drawn whole and exports with
// nothing to ask. VANTREL_SWEEP_DOOR_SAWS=<n> runs n saws.
struct DoorSweep {
    unsigned seed = FromEnvironment("VANTREL_SWEEP_SEED", 34);
    unsigned saws = FromEnvironment("VANTREL_SWEEP_DOOR_SAWS", 150);
};

TEST(SawSweep, EverySawTheDoorsTakeExportsClean) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const DoorSweep sweep;
    Sampler s(sweep.seed + 5);
    int checked = 0, taken = 0, refused = 0, failed = 0;
    for (unsigned i = 0; i < sweep.saws && failed < 5; ++i) {
        Settings() = AppSettings{};
        Settings().Loops = s.coin(0.3);
        Settings().LoopType = static_cast<std::int16_t>(s.pick(1, 2));
        SawData saw;
        SampleTooth(s, saw);
        if (!ToothCanBeCut(saw))
            continue;
        ++checked;
        SawData work = saw;
        ToothGeometry tooth{};
        CalculateTooth(work, tooth);
        const double root = LowestOutlineRadius(tooth);
        const double pitch = kPiD * saw.Diameter / saw.NumTeeth;
        // Each entry judged at its door, the saw keeping it when taken.
        const auto enter = [&](const QString& judged, const auto& keep) {
            if (judged.isEmpty()) {
                ++taken;
                keep();
                return;
            }
            ++refused;
        };
        BoreData bore{RoundBore, s.uniform(0.1, 0.9) * 2 * root};
        enter(JudgeBoreEntry(saw, bore), [&] {
            saw.HasBore = kOn;
            saw.Bore = bore;
        });
        if (isOn(saw.HasBore) && s.coin(0.5)) {
            KeywaySet k{};
            k.Sets = 1;
            k.Number = static_cast<std::uint8_t>(s.pick(1, 4));
            k.Width = s.uniform(0.05, 0.6) * saw.Bore.BoreDiameter;
            k.Depth = s.uniform(0.02, 0.4) * saw.Bore.BoreDiameter;
            k.FilletRadius = s.uniform(0, 0.3) * k.Width;
            LimitKeywayFillet(k);
            k.StartAngle = s.uniform(0, 360);
            std::array<KeywaySet, kKeywaySetCount> sets = saw.KeywaySet;
            sets[0] = k;
            if (KeywayEntryRefusal(sets, 0, saw.Bore.BoreDiameter).isEmpty())
                enter(JudgeKeywayEntry(saw, 0, k), [&] {
                    saw.HasKeyways = kOn;
                    saw.KeywaySet[0] = k;
                });
        }
        for (int p = 0; p < s.pick(0, 2); ++p) {
            PinholeSet set{1,
                           static_cast<std::int16_t>(s.pick(1, 12)),
                           s.uniform(0.05, 0.15) * root,
                           s.uniform(0.2, 1.0) * 2 * root,
                           s.uniform(0, 360),
                           {}};
            enter(JudgePinholeEntry(saw, p, set), [&] {
                saw.HasPinholes = kOn;
                saw.PinholeSet[static_cast<std::size_t>(p)] = set;
                saw.PinholeSet[0].Sets = static_cast<std::int16_t>(p + 1);
            });
            if (saw.PinholeSet[static_cast<std::size_t>(p)].Number == 0)
                break;
        }
        std::vector<std::int16_t> styles;
        for (std::int16_t style : {SimpleSlot, QuietSlot, OutsideSlot, InsideSlot})
            if (SlotStyleAllowed(saw.ToothStyle, style))
                styles.push_back(style);
        for (int k = 0; k < s.pick(0, 2); ++k) {
            SlotSet set{};
            set.Style = styles[static_cast<std::size_t>(s.pick(0, static_cast<int>(styles.size()) - 1))];
            set.Sets = static_cast<std::int16_t>(k + 1);
            set.Number = static_cast<std::int16_t>(s.pick(1, std::min<int>(12, saw.NumTeeth)));
            set.HoleDiameter = s.uniform(0.1, 0.4) * std::max(pitch, 0.5);
            set.Width = LimitSlotWidth(set.Style, s.uniform(0, 1) * set.HoleDiameter, set.HoleDiameter);
            set.HookAngle = s.uniform(-kSlotHookLimit, kSlotHookLimit);
            set.StartAngle = s.uniform(0, 360);
            set.HoleCentered = s.coin(0.5) ? kOn : kOff;
            set.BoltCircle = s.uniform(0.2, 1.0) * 2 * root;
            set.TotalLength = s.uniform(1.5 * set.HoleDiameter, root);
            set.FaceLength = set.Style == InsideSlot ? s.uniform(1, 4) * set.HoleDiameter : 0;
            SawData before = saw;
            before.HasSlots = kOn;
            before.SlotSet[0].Sets = static_cast<std::int16_t>(k + 1);
            enter(JudgeSlotSetEntry(before, k, set), [&] {
                saw = before;
                saw.SlotSet[static_cast<std::size_t>(k)] = set;
                saw.SlotSet[0].Sets = static_cast<std::int16_t>(k + 1);
            });
            if (saw.SlotSet[static_cast<std::size_t>(k)].Number == 0) {
                saw.SlotSet[0].Sets = static_cast<std::int16_t>(k);
                break;
            }
        }
        if (saw.SlotSet[0].Number == 0)
            saw.HasSlots = kOff;
        const QStringList left = NotDrawnReasons(saw);
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 4);
        if (!left.isEmpty() || !problems.empty()) {
            ++failed;
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed + 5 << "): " << Describe(saw) << "\n"
                          << left.join(QLatin1Char('\n')).toStdString() << "\n"
                          << OutlineProblemText(problems).toStdString();
        }
    }
    // The sweep reaches what it is about: parts taken and refused in numbers.
    EXPECT_GT(checked, static_cast<int>(sweep.saws) / 2);
    EXPECT_GT(taken, checked);
    EXPECT_GT(refused, checked / 2);
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

// The holes that keep inside the root of the teeth (pinholes, the bore with its keyways, Inside
// slots) are checked with the parts near them alone: what that finds in them is what the whole
// saw's check finds in them, over saws whose holes are put anywhere, onto each other included,
// and bores imported as an outline left open, whose loose ends the check finds.
TEST(SawSweep, TheHolesInsideTheRootAreCheckedAsTheWholeSawIs) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const DoorSweep sweep;
    Sampler s(sweep.seed + 6);
    const EntityList importedWas = ImportBoreEntities;
    int compared = 0, found = 0;
    for (unsigned i = 0; i < sweep.saws; ++i) {
        SawData saw;
        SampleTooth(s, saw);
        if (!ToothCanBeCut(saw))
            continue;
        SawData work = saw;
        ToothGeometry tooth{};
        CalculateTooth(work, tooth);
        const double root = LowestOutlineRadius(tooth);
        saw.HasBore = kOn;
        saw.Bore = BoreData{RoundBore, s.uniform(0.1, 0.6) * 2 * root};
        if (s.coin(0.3)) {
            // Three sides of a square: an outline a file may bring, drawn with its two loose ends.
            const double half = saw.Bore.BoreDiameter / 2;
            saw.Bore.BoreStyle = ImportBore;
            ImportBoreEntities = NewEntityList();
            AddEntity(ImportBoreEntities, MakeLine(-half, -half, half, -half));
            AddEntity(ImportBoreEntities, MakeLine(half, -half, half, half));
            AddEntity(ImportBoreEntities, MakeLine(half, half, -half, half));
        } else if (s.coin(0.5)) {
            saw.HasKeyways = kOn;
            KeywaySet& k = saw.KeywaySet[0];
            k.Sets = 1;
            k.Number = static_cast<std::uint8_t>(s.pick(1, 4));
            // Wide ones do not fit round the bore, and are left out of the drawing.
            k.Width = s.uniform(0.1, 0.9) * saw.Bore.BoreDiameter;
            k.Depth = s.uniform(0.05, 0.3) * saw.Bore.BoreDiameter;
            k.StartAngle = s.uniform(0, 360);
        }
        saw.HasPinholes = kOn;
        saw.PinholeSet[0] = {1,
                             static_cast<std::int16_t>(s.pick(2, 12)),
                             s.uniform(0.05, 0.2) * root,
                             s.uniform(0.2, 0.9) * 2 * root,
                             s.uniform(0, 360),
                             {}};
        if (s.coin(0.5)) {
            saw.HasSlots = kOn;
            SlotSet& set = saw.SlotSet[0];
            set.Style = InsideSlot;
            set.Sets = 1;
            set.Number = static_cast<std::int16_t>(s.pick(1, 8));
            set.HoleDiameter = s.uniform(0.05, 0.15) * root;
            set.Width = set.HoleDiameter / 2;
            set.FaceLength = s.uniform(1, 3) * set.HoleDiameter;
            set.BoltCircle = s.uniform(0.2, 0.9) * 2 * root;
            set.StartAngle = s.uniform(0, 360);
        }
        const auto kinds = [](const std::vector<OutlineProblem>& problems, const EntryParts& of) {
            std::set<std::tuple<int, int, int, int, int>> k;
            for (const OutlineProblem& p : problems)
                if (of.touches(p.Part) || (p.OtherPart && of.touches(*p.OtherPart)))
                    k.insert({int(p.Fault.Kind), int(p.Part.Kind), p.Part.SlotSet,
                              p.OtherPart ? int(p.OtherPart->Kind) : -1,
                              p.OtherPart ? p.OtherPart->SlotSet : -1});
            return k;
        };
        const std::vector<OutlineProblem> whole = CheckSawOutline(saw);
        for (const EntryParts& touched :
             {EntryParts::Pinholes(), EntryParts::Bore(), EntryParts::SlotSet(0, InsideSlot)}) {
            ++compared;
            const auto near = kinds(EntryOutlineProblems(saw, touched), touched);
            found += !near.empty();
            EXPECT_EQ(near, kinds(whole, touched)) << "saw " << i << ": " << Describe(saw);
        }
    }
    EXPECT_GT(found, 3) << "of " << compared;
    ImportBoreEntities = importedWas;
    Settings() = saved;
}

// The teeth alone, over the same blades.
TEST(SawSweep, ThePlainTeethOfEveryStyleCanBeCut) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const Sweep sweep;
    Sampler s(sweep.seed);
    int open = 0;
    for (unsigned i = 0; i < sweep.saws; ++i) {
        const SawData saw = SampleSaw(s);
        if (!ToothCanBeCut(saw))
            continue;
        const std::string problems = testing::ExportedOutlineFault(PlainBlade(saw), 2);
        if (!problems.empty() && open++ < 5)
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed << "): " << Describe(PlainBlade(saw))
                          << "\n"
                          << problems;
    }
    EXPECT_EQ(open, 0) << "blades whose teeth cannot be cut, of " << sweep.saws;
    Settings() = saved;
}

// Every tooth in the proportions a saw maker sizes it by is accepted, at every decimal place and
// with tip loops or without: the rule refuses what cannot be cut, never an ordinary blade.
TEST(SawSweep, EveryOrdinaryToothIsAccepted) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const Sweep sweep;
    Sampler s(sweep.seed + 3);
    int refused = 0;
    for (unsigned i = 0; i < sweep.saws; ++i) {
        Settings() = AppSettings{};
        Settings().DecimalPlaces = static_cast<std::int16_t>(s.pick(4, 10));
        Settings().Loops = s.coin(0.3);
        Settings().LoopType = static_cast<std::int16_t>(s.pick(1, 2));
        SawData saw;
        SampleTooth(s, saw);
        if (const QString fault = ToothCutFault(saw); !fault.isEmpty() && refused++ < 5)
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed + 3 << ", " << Settings().DecimalPlaces
                          << " places): " << Describe(saw) << "\n"
                          << fault.toStdString();
    }
    EXPECT_EQ(refused, 0) << "of " << sweep.saws;
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

// The same saws with every feature, each drawn at decimal places from 4 to 10 (the Options' range):
// the outline meets, at every place, within the tolerance the check holds it to.
TEST(SawSweep, EverySawCanBeCutAtEveryDecimalPlace) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const Sweep sweep;
    Sampler s(sweep.seed + 2);
    int failed = 0, checked = 0;
    for (unsigned i = 0; i < sweep.saws && failed < 5; ++i) {
        Settings() = AppSettings{};
        const SawData saw = SampleSaw(s);
        Settings().DecimalPlaces = static_cast<std::int16_t>(s.pick(4, 10));
        if (!ToothCanBeCut(saw))
            continue;
        ++checked;
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 4);
        if (!problems.empty()) {
            ++failed;
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed + 2 << ", " << Settings().DecimalPlaces
                          << " places): " << Describe(saw) << "\n"
                          << OutlineProblemText(problems).toStdString();
        }
    }
    EXPECT_GT(checked, static_cast<int>(sweep.saws) * 9 / 10);
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

// The tooth over the whole range its windows take, not only in the proportions a saw maker
// sizes it by: any count from 4 to 2,730 (a pitch of 0.15 to 4 in), hook and clearance from
// nothing to the steepest the tip allows, lands that fall below the gullet or leave the tip
// circle, shallow and deep gullets, and every decimal place the Options allow.
void SampleWideTooth(Sampler& s, SawData& saw) {
    saw.HasTooth = kOn;
    saw.ToothStyle = static_cast<std::int16_t>(s.pick(SquareBack, FlatBottom));
    saw.NumTeeth =
        static_cast<std::int16_t>(std::lround(std::exp(s.uniform(std::log(4.0), std::log(2730.0)))));
    const double pitch = std::exp(s.uniform(std::log(0.15), std::log(4.0)));
    saw.Diameter = saw.NumTeeth * pitch / kPiD;
    saw.TipClearance = s.coin(0.5) ? 0 : s.uniform(0, 0.1);
    saw.HookAngle = s.uniform(-15, 40);
    saw.ClearanceAngle = s.uniform(0, std::min(60.0, 89 - saw.HookAngle));
    saw.GulletBackAngle = s.uniform(0, 45);
    saw.GulletRadius = s.uniform(0.05, 0.5) * pitch;
    saw.Gullet1stRadius = s.uniform(0.03, 0.15) * pitch;
    saw.Gullet2ndRadius = s.uniform(0.15, 0.5) * pitch;
    saw.Gullet3rdRadius = s.uniform(0.08, 0.3) * pitch;
    saw.GulletWidth = s.uniform(0.2, 0.7) * pitch;
    saw.GulletBottomAngle = s.uniform(0, 30);
    saw.GulletDepth = s.uniform(0.05, 0.9) * pitch;
    if (s.coin(0.6))
        saw.GulletBackRadius = s.uniform(0, 0.4) * pitch;
    if (s.coin(0.3)) {
        saw.Seat = kOn;
        saw.SeatHeight = s.uniform(0.02, 0.2) * pitch;
        saw.SeatWidth = s.uniform(0.005, 0.06) * pitch;
    }
}

// A variable pitch of 3 to 5 teeth a segment, each within a tenth of the even pitch, stored as the
// variable-pitch editor stores it: every angle cut to the decimal places in force when it was set
// (`madeAt`), the last closing the segment's share of the blade.
void SampleVariablePitch(Sampler& s, SawData& saw, int madeAt) {
    const int k = s.pick(3, 5);
    saw.NumTeeth = static_cast<std::int16_t>(std::max(k, saw.NumTeeth / k * k));
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = static_cast<std::int16_t>(k);
    const double share = 360.0 * k / saw.NumTeeth;
    double sum = 0;
    for (int i = 0; i < k - 1; ++i) {
        const double angle = RoundDecimals(share / k * s.uniform(0.9, 1.1), madeAt);
        saw.General.SegmentAngle[static_cast<std::size_t>(i)] = angle;
        sum += angle;
    }
    saw.General.SegmentAngle[static_cast<std::size_t>(k - 1)] = RoundDecimals(share - sum, madeAt);
    if (s.coin(0.5)) {
        saw.General.VariableDepth = kOn;
        for (int i = 0; i < k; ++i)
            saw.General.SegmentDepth[static_cast<std::size_t>(i)] = saw.GulletDepth * s.uniform(0.9, 1.2);
    }
}

// Every tooth the rule accepts, over that whole range, draws an outline that can be cut: closed,
// with no crossing, no fold, and nothing past the rim (measured here apart from the check: the
// farthest point of the plain blade's export). Refused teeth are counted; enough are accepted
// for the sweep to mean something.
TEST(SawSweep, EveryToothTheRuleAcceptsOverTheWholeRangeCanBeCut) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    const Sweep sweep;
    Sampler s(sweep.seed + 1);
    int failed = 0, checked = 0, large = 0, folds = 0, heels = 0, variable = 0;
    for (unsigned i = 0; i < sweep.saws && failed < 5; ++i) {
        Settings() = AppSettings{};
        Settings().DecimalPlaces = static_cast<std::int16_t>(s.pick(4, 10));
        if (s.coin(0.25)) {
            Settings().Loops = true;
            Settings().LoopType = static_cast<std::int16_t>(s.pick(1, 2));
        }
        SawData saw;
        SampleWideTooth(s, saw);
        // A fifth of them variable pitch, its angles stored at 3 decimal places (as typed in a
        // box that shows three) to 10 and drawn at these.
        if (s.coin(0.2))
            SampleVariablePitch(s, saw, s.pick(3, 10));
        if (const QString fault = ToothCutFault(saw); !fault.isEmpty()) {
            folds += fault.startsWith(QString::fromLatin1(kLandBelowGullet));
            heels += fault.startsWith(QString::fromLatin1(kLandLeavesTipCircle));
            continue;
        }
        ++checked;
        large += saw.NumTeeth >= 1000;
        variable += isOn(saw.General.VariablePitch);
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 4);
        SawData built = saw;
        EntityList list;
        {
            MessagesSilenced quiet;
            GenerateSawForExport(built, list);
        }
        const double rim = std::max(saw.Diameter / 2, TipLoopReach(saw)) + OutlineTolerance();
        if (!problems.empty() || OutlineReach(list) > rim) {
            ++failed;
            ADD_FAILURE() << "saw " << i << " (seed " << sweep.seed + 1 << ", " << Settings().DecimalPlaces
                          << " places): " << Describe(saw) << "\n"
                          << OutlineProblemText(problems).toStdString() << "\nreach " << OutlineReach(list)
                          << " against " << rim;
        }
    }
    // The sweep reaches the blades it is about: many accepted, some of a thousand teeth and
    // more, and lands that fold or leave the tip circle among those refused.
    EXPECT_GT(checked, static_cast<int>(sweep.saws) / 4);
    EXPECT_GT(large, 0);
    EXPECT_GT(variable, 0);
    EXPECT_GT(folds, 0);
    EXPECT_GT(heels, 0);
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

// A blade of fine pitch: SampleSaw's tooth drawn to a pitch of 0.15 to 0.34 in, on 300 to 2,730
// teeth (the most a blade can have), with its bore, pinholes and slots sized for it, at any
// decimal places the Options allow and the largest drawing, which holds 2,730 teeth of every style.
SawData SampleFinePitchSaw(Sampler& s) {
    SawData saw;
    SampleTooth(s, saw);
    // Pitches below about 0.22 in give Double Radius teeth a second radius under 0.06 in, where
    // the least first radius gives way to half the second.
    const double pitch = std::exp(s.uniform(std::log(0.15), std::log(0.34)));
    const double scale = pitch / (kPiD * saw.Diameter / saw.NumTeeth);
    for (double* length : {&saw.TipClearance, &saw.GulletRadius, &saw.Gullet1stRadius, &saw.Gullet2ndRadius,
                           &saw.Gullet3rdRadius, &saw.GulletWidth, &saw.GulletDepth, &saw.GulletBackRadius,
                           &saw.SeatHeight, &saw.SeatWidth})
        *length *= scale;
    saw.NumTeeth = static_cast<std::int16_t>(s.coin(0.3) ? s.pick(2600, 2730) : s.pick(300, 2730));
    saw.Diameter = saw.NumTeeth * pitch / kPiD;
    Settings().Loops = s.coin(0.3);
    Settings().LoopType = static_cast<std::int16_t>(s.pick(1, 2));
    Settings().MemorySize = 512000;
    Settings().DecimalPlaces = static_cast<std::int16_t>(s.pick(4, 10));
    SawData work = saw;
    ToothGeometry tooth{};
    CalculateTooth(work, tooth);
    const double root = LowestOutlineRadius(tooth);
    SampleBore(s, saw, 0.2 * root);
    SamplePinholes(s, saw, 0.3 * root, 0.45 * root);
    SampleSlots(s, saw, root, 0.5 * root, 0.7 * root);
    return saw;
}

struct FineSweep {
    unsigned seed = FromEnvironment("VANTREL_SWEEP_SEED", 34);
    unsigned saws = FromEnvironment("VANTREL_SWEEP_FINE_SAWS", 120);
};

// Fine pitches up to the most teeth a blade can have, with slots of every style (Inside slots
// among them), pinholes and every bore: every blade the windows accept can be cut. Triple Radius
// and Flat Bottom gullets, whose radii have floors of their own, do not fit the finest pitches
// and are refused there.
TEST(SawSweep, FinePitchBladesWithEveryFeatureCanBeCut) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const FineSweep sweep;
    Sampler s(sweep.seed);
    int failed = 0, checked = 0, slotted = 0, largest = 0, smallOutside = 0;
    std::set<int> styles, slotStyles, places;
    for (unsigned i = 0; i < sweep.saws && failed < 5; ++i) {
        const SawData saw = SampleFinePitchSaw(s);
        if (!ToothCanBeCut(saw))
            continue;
        ++checked;
        slotted += isOn(saw.HasSlots) ? 1 : 0;
        largest = std::max<int>(largest, saw.NumTeeth);
        styles.insert(saw.ToothStyle);
        places.insert(Settings().DecimalPlaces);
        const double pitch = kPiD * saw.Diameter / saw.NumTeeth;
        for (int k = 0; isOn(saw.HasSlots) && k < saw.SlotSet[0].Sets; ++k) {
            const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(k)];
            if (!SlotSetFault(saw, set).isEmpty())
                continue;
            slotStyles.insert(set.Style);
            smallOutside += set.Style == OutsideSlot && pitch < 0.2 ? 1 : 0;
        }
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 4);
        if (!problems.empty()) {
            ++failed;
            ADD_FAILURE() << "fine saw " << i << " (seed " << sweep.seed << ", " << Settings().DecimalPlaces
                          << " places): " << Describe(saw) << "\n"
                          << OutlineProblemText(problems).toStdString();
        }
    }
    // The sweep reaches what it is about: most blades accepted, most of them slotted, every tooth
    // style and every slot style drawn, Outside slots on the finest pitches, blades of 2,700
    // teeth and more, and every decimal place.
    EXPECT_GT(checked, static_cast<int>(sweep.saws) * 7 / 10);
    EXPECT_GT(slotted, checked / 2);
    EXPECT_EQ(styles.size(), 6u);
    EXPECT_EQ(slotStyles, (std::set<int>{SimpleSlot, QuietSlot, OutsideSlot, InsideSlot}));
    EXPECT_GT(smallOutside, 0);
    EXPECT_GE(largest, 2700);
    EXPECT_EQ(places.size(), 7u);
    EXPECT_TRUE(fakes.messages.shown.empty());
    Settings() = saved;
}

} // namespace
} // namespace vantrel
