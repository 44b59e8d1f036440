/*
 * Searches random tooth designs on a fixed 18-tooth blade that carries one Simple slot set. It
 * looks for designs the tooth check accepts but export refuses, and prints the teeth, clipped
 * teeth, slots and settings of each. Every trial builds a fresh SawData, so only the random
 * generator and the fake platform's message log carry from one trial to the next. The log is
 * cleared before each export, so only that trial's messages are printed. The test asserts nothing
 * and only reports to standard output.
 */
#include "features/SawOutline.h"
#include "features/SawExport.h"
#include "features/NotDrawn.h"
#include "features/ToothCut.h"
#include "geometry/ToothDesign.h"
#include "features/ClippedTeeth.h"
#include "features/SlotGeneration.h"
#include "document/Settings.h"
#include "support/Fakes.h"
#include <gtest/gtest.h>
#include <iostream>
#include <random>
using namespace vantrel;
TEST(Scratch, A) {
    vantrel::testing::FakePlatform platform;
    // The fixed seed 1 makes the sequence of designs, and so the printed output, the same on every
    // run.
    std::mt19937 rng(1);
    auto U = [&](double a, double b){ return std::uniform_real_distribution<double>(a,b)(rng); };
    int found = 0, drawn = 0;
    // Stops at 20000 trials or at the fifth refused design, whichever comes first.
    for (int i = 0; i < 20000 && found < 5; ++i) {
    SawData s;
    // The tooth pitch is circumference over tooth count: π × 2.94297 / 18 ≈ 0.514. So the gullet
    // radius below ranges from about 0.026 to 0.18, and the depth from about 0.051 to 0.31.
    const double pitch = 3.14159265*2.94297/18;
    s.HasTooth = kOn; s.ToothStyle = SquareBack; s.Diameter = 2.94297; s.NumTeeth = 18;
    s.HookAngle = U(-10, 30); s.ClearanceAngle = U(4, 30); s.GulletBackAngle = U(5, 40);
    s.TipClearance = U(0, 0.1);
    s.GulletRadius = U(0.05, 0.35)*pitch; s.GulletDepth = U(0.1, 0.6)*pitch;
    s.HasSlots = kOn; SlotSet& set = s.SlotSet[0]; set.Style = SimpleSlot; set.Sets = 1; set.Number = 8;
    set.HoleDiameter = 0.51792; set.TotalLength = 0.43555; set.Width = 0.1539; set.HookAngle = 11.47806; set.StartAngle = 20;
    // Designs the tooth check rejects are skipped, so drawn counts only the designs that reach
    // export.
    if (!ToothCanBeCut(s)) continue;
    ++drawn;
    SawData c = s; EntityList list; OutlineParts parts;
    platform.messages.shown.clear();
    // Export gets the copy c, so whatever it does to its argument, the diagnostic blocks below
    // start again from the untouched s.
    bool ok = GenerateSawForExport(c, list, &parts);
    if (ok) continue;
    ++found;
    { SawData d = s; EntityList t; GenerateTeeth(d, t, true); std::cout << "teeth n=" << EntityCount(t) << " size " << t.size() << "\n"; }
    { SawData d = s; ToothArray teeth(19); CalculateTooth(d, teeth[0]); CalculateClippedSaw(d, 18, teeth); EntityList t; for (int k : {0,1,2}) { auto& g = teeth[k]; std::cout << "tooth " << k << " style " << g.Style << " face " << g.Face.X1 << "," << g.Face.Y1 << "-" << g.Face.X2 << "," << g.Face.Y2 << " gullet r " << g.Gullet.Radius << " back " << g.Back.X1 << "," << g.Back.Y1 << " clr " << g.Clearance.X1 << "," << g.Clearance.Y1 << "-" << g.Clearance.X2 << "," << g.Clearance.Y2 << "\n"; } TeethToEntities(teeth, t, 18); std::cout << "manual n=" << EntityCount(t) << " numteeth " << d.NumTeeth << "\n"; }
    { SawData d = s; EntityList t; GenerateSlots(d, t); std::cout << "slots n=" << EntityCount(t) << "\n"; }
    // The refusal text is printed beside the failed export, followed by any messages shown during
    // it.
    std::cout << "hook " << s.HookAngle << " cl " << s.ClearanceAngle << " back " << s.GulletBackAngle << " tip " << s.TipClearance << " gr " << s.GulletRadius << " depth " << s.GulletDepth << " refusal=" << ExportRefusal(s).toStdString();
    for (auto& m : platform.messages.shown) std::cout << " MSG " << m.text.toStdString();
    std::cout << "\n";
    }
    // Totals: how many designs passed the tooth check, and how many of those export refused.
    std::cout << "drawn " << drawn << " found " << found << "\n";
}
