// The tooth of the worked example that several geometry tests measure: a 20 inch blade with
// 40 teeth, hook 20, clearance 10, gullet radius 0.3, gullet back angle 20, no seat.
#pragma once

#include "document/SawData.h"

namespace vantrel::testing {

inline SawData WorkedExampleSaw(ToothStyleCode style) {
    SawData s;
    s.ToothStyle = style;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    return s;
}

} // namespace vantrel::testing
