// Saws the opening benchmarks write to files: plain teeth, and the heavy files the reader
// accepts, with thousands of Quiet slots and pinholes.
#pragma once

#include "document/SawData.h"

#include <cstddef>
#include <cstdint>

namespace vantrel::bench {

// A Round Back blade of `teeth` teeth on `diameter` inches, its gullet in proportion to the pitch.
inline SawData Teeth(double diameter, int teeth) {
    SawData s;
    const double pitch = diameter * 3.14159265358979 / teeth;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.18 * pitch;
    s.GulletBackRadius = 0.06 * pitch;
    return s;
}

// Four pinhole sets of `number` holes, starting at `start` degrees.
inline void AddPinholeSets(SawData& s, std::int16_t number, double start) {
    s.HasPinholes = kOn;
    for (int i = 0; i < 4; ++i) {
        PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(i)];
        p.Sets = 4;
        p.Number = number;
        p.Diameter = 0.25;
        p.BoltCircle = 4 + i;
        p.StartAngle = start;
    }
}

// Two Quiet slot sets of `number` slots and four pinhole sets of `number` holes, all starting at
// `start` degrees: opened at the largest drawing capacity (MemorySize 512000), nearly all of
// them are drawn.
inline SawData SlotsAndPinholes(std::int16_t number, double start, bool pinholes) {
    SawData s = Teeth(24, 60);
    s.HasSlots = kOn;
    for (int i = 0; i < 2; ++i) {
        SlotSet& q = s.SlotSet[static_cast<std::size_t>(i)];
        q.Style = QuietSlot;
        q.Sets = 2;
        q.Number = number;
        q.HoleDiameter = 0.3;
        q.TotalLength = 2;
        q.StartAngle = start;
    }
    if (pinholes)
        AddPinholeSets(s, number, start);
    return s;
}

// The first slot set of a saw alone: on a saw with as many teeth as slots in a set, a second set
// of a slot a tooth lies on the first, and the drawing leaves it out.
inline void FirstSlotSetAlone(SawData& s) {
    s.SlotSet[0].Sets = 1;
    s.SlotSet[1] = SlotSet{};
}

// SlotsAndPinholes on a 24 in blade of as many teeth as slots in a set, its two slot sets one on
// the other: the second is not drawn, and the opening names it. The pinholes of a set may not
// overlap, so thousands of them take small holes: the four sets lie on bolt circles of 16 to
// 19 in, inside the slots (which reach 2 in in from the gullets), their holes `diameter` across
// (the set's index in, at most 0.015 in, under the 0.0184 in between two centres).
inline SawData SlotSetsOverEachOther(std::int16_t number, double start, bool pinholes,
                                     double (*diameter)(int) = nullptr) {
    SawData s = SlotsAndPinholes(number, start, pinholes);
    const SawData teeth = Teeth(24, number);
    s.NumTeeth = teeth.NumTeeth;
    s.GulletRadius = teeth.GulletRadius;
    s.GulletBackRadius = teeth.GulletBackRadius;
    for (int i = 0; pinholes && i < 4; ++i) {
        PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(i)];
        p.BoltCircle = 16 + i;
        p.Diameter = diameter ? diameter(i) : 0.015;
    }
    return s;
}

// SlotSetsOverEachOther with its first slot set alone: every slot and pinhole is drawn.
inline SawData HeavySlottedSaw(std::int16_t number, double start, bool pinholes,
                               double (*diameter)(int) = nullptr) {
    SawData s = SlotSetsOverEachOther(number, start, pinholes, diameter);
    FirstSlotSetAlone(s);
    return s;
}

// A 240 in blade of `number` teeth with the first Quiet slot set of SlotsAndPinholes.
inline SawData TeethAndQuietSlots(std::int16_t number) {
    SawData s = Teeth(240, number);
    s.HasSlots = kOn;
    s.SlotSet = SlotsAndPinholes(number, 0, false).SlotSet;
    FirstSlotSetAlone(s);
    return s;
}

// A Flat Bottom blade of 84.45 in and 4 teeth, its back radius near the 1.5 pitches the design
// allows: its clearance land leaves the tip circle, and every clearance the rule tries while it
// looks for the least that keeps it inside designs the tooth with its back radius stepped down
// hundreds of times.
inline SawData CoarseFlatBottom() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = FlatBottom;
    s.Diameter = 84.45;
    s.NumTeeth = 4;
    s.HookAngle = -10;
    s.ClearanceAngle = 22;
    s.GulletBackAngle = 34;
    s.Gullet1stRadius = 4;
    s.Gullet2ndRadius = 20.25;
    s.GulletWidth = 16;
    s.GulletDepth = 25;
    s.GulletBottomAngle = 4;
    s.GulletBackRadius = 91;
    return s;
}

// A 34.765 in Triple Radius blade of 395 teeth too close for their gullets (not drawn), with a
// lobe-spline bore of 34 lobes and two pinhole sets just outside it; the second set's pinholes
// lie on the first set's, so the opening looks for a bolt circle that clears them and names it.
inline SawData LobeSplineCrowdedPinholes() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = TripleRadius;
    s.Diameter = 34.765;
    s.NumTeeth = 395;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletWidth = 1;
    s.Gullet1stRadius = 0.3;
    s.Gullet2ndRadius = 0.4;
    s.Gullet3rdRadius = 0.5;
    s.GulletDepth = 0.5;
    s.HasBore = kOn;
    s.Bore.BoreStyle = LobeSpline;
    s.Bore.MajorDiameter = 23.90852;
    s.Bore.MinorDiameter = 23.47452;
    s.Bore.LobeDiameter = 0.5429;
    s.Bore.NumLobes = 34;
    s.HasPinholes = kOn;
    s.PinholeSet[0] = {2, 6, 0.34257, 24.61274, 354.498, {}};
    s.PinholeSet[1] = {2, 3, 0.36962, 24.47607, 354.498, {}};
    return s;
}

// A Double Radius blade of 2.011 in and 12 teeth at clearance 60 with a hook far beyond any
// blade's, as a damaged or hand-made file may hold it: its land fails, and the rule looks for the
// clearance that would mend it.
inline SawData FarOffHook(double hook) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = DoubleRadius;
    s.Diameter = 2.011;
    s.NumTeeth = 12;
    s.HookAngle = hook;
    s.ClearanceAngle = 60;
    s.GulletBackAngle = 20;
    s.Gullet1stRadius = 0.05;
    s.Gullet2ndRadius = 0.1;
    s.GulletWidth = 0.1;
    s.GulletDepth = 0.2;
    return s;
}

} // namespace vantrel::bench
