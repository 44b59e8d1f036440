// One case of the power estimate: the saw's cutting data and what it takes to cut that way.
// A record in memory only, always copied whole.
#pragma once

#include "document/FixedText.h"

#include <cstdint>

namespace vantrel {

struct PowerRow {
    double RowCount = 0; // number of cases in the table (4), carried by row 0
    double Diameter = 0; // inch
    std::int16_t NumTeeth = 0;
    double PlateThickness = 0; // inch
    double TipKerf = 0;        // inch
    std::int32_t RPM = 0;
    std::int32_t RimSpeed = 0; // feet per minute
    double DepthOfCut = 0;     // inch
    double FeedRate = 0;       // feet per minute
    FixedText<30> WoodType{};
    double HorsePower = 0;           // per saw
    double Bite = 0;                 // inch per tooth
    double GulletArea = 0;           // square inch
    double AreaBelowTipRequired = 0; // square inch

    friend bool operator==(const PowerRow&, const PowerRow&) = default;
};

} // namespace vantrel
