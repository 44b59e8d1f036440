// Whole saws for the main window's tests and its repaint benchmark.
#pragma once

#include "document/SawData.h"

namespace vantrel::testing {

// A 48 in, 200-tooth Round Back saw with a round bore, two slot sets and a pinhole set.
inline SawData LargeSlottedSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = 48;
    s.NumTeeth = 200;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.15;
    s.GulletDepth = 0.55;
    s.TipClearance = 0.03;

    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 4;

    s.HasSlots = kOn;
    SlotSet& simple = s.SlotSet[0];
    simple.Style = SimpleSlot;
    simple.Sets = 2;
    simple.Number = 8;
    simple.HoleDiameter = 0.375;
    simple.TotalLength = 3;
    simple.Width = 0.1;
    simple.StartAngle = 0;
    SlotSet& quiet = s.SlotSet[1];
    quiet.Style = QuietSlot;
    quiet.Number = 8;
    quiet.HoleDiameter = 0.3;
    quiet.TotalLength = 2;
    quiet.Width = 0.1;
    quiet.StartAngle = 22.5;

    s.HasPinholes = kOn;
    PinholeSet& pins = s.PinholeSet[0];
    pins.Sets = 1;
    pins.Number = 6;
    pins.Diameter = 0.75;
    pins.BoltCircle = 9;
    pins.StartAngle = 0;
    return s;
}

} // namespace vantrel::testing
