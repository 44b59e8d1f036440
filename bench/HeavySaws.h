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

} // namespace vantrel::bench
