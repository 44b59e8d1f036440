// The saw of the power worked example, as the power window leaves it: a 24 inch blade with 60
// teeth, plate 0.125, kerf 0.1875, 3600 RPM, a 2 inch cut at 200 feet a minute in Redwood, bite
// 0.01111, gullet area 0.75 and the 13.14348 horsepower computed for it.
#pragma once

#include "document/SawData.h"

namespace vantrel::testing {

inline SawData PowerExampleSaw() {
    SawData s;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 2;
    s.General.FeedRate = 200;
    s.General.WoodType = "Redwood";
    s.General.HorsePower = 13.14348;
    s.Bite = 0.01111;
    s.TotalGulletArea = 0.75;
    return s;
}

} // namespace vantrel::testing
