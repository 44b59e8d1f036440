// A fine-pitch blade whose teeth nearly fill the drawing by themselves: pitch 0.33 in on a
// diameter of 2,285 pitches, with a round bore of 4 and two filleted keyways, drawn with 12
// pieces. A Flat Bottom of 2,283 teeth leaves 7 of the drawing's lines, arcs and circles; a
// Square Back is given a seat.
#pragma once

#include "document/SawData.h"

#include <cstdint>

namespace vantrel::testing {

inline SawData KeyedBlade(std::int16_t style, int teeth) {
    SawData s;
    const double pitch = 0.33;
    s.HasTooth = kOn;
    s.ToothStyle = style;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.Diameter = 2285 * pitch / 3.14159265358979;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.2 * pitch;
    s.Gullet1stRadius = 0.06 * pitch;
    s.Gullet2ndRadius = 0.25 * pitch;
    s.GulletWidth = 0.4 * pitch;
    s.GulletBottomAngle = 10;
    s.GulletDepth = 0.4 * pitch;
    s.GulletBackRadius = 0.3 * pitch;
    if (style == SquareBack) {
        s.Seat = kOn;
        s.SeatHeight = 0.08 * pitch;
        s.SeatWidth = 0.02 * pitch;
    }
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 4;
    s.HasKeyways = kOn;
    s.KeywaySet[0].Sets = 1;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.5;
    s.KeywaySet[0].Depth = 0.25;
    s.KeywaySet[0].FilletRadius = 0.0625;
    return s;
}

} // namespace vantrel::testing
