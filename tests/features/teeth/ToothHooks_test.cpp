// Hooks far beyond any blade's, as a damaged or hand-made saw file or a typed expression may hold
// them: the tooth rule answers each, drawing the teeth or refusing them, and whatever clearance it
// names is true.
#include "features/teeth/ToothCut.h"

#include "ClearanceNamed.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace vantrel {
namespace {

// A small Double Radius blade, 2.011 in and 12 teeth at clearance 60, and a Square Back of 6 in
// and 16 teeth at clearance 40 with a shallow gullet.
SawData SmallDoubleRadius() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = DoubleRadius;
    s.Diameter = 2.011;
    s.NumTeeth = 12;
    s.ClearanceAngle = 60;
    s.GulletBackAngle = 20;
    s.Gullet1stRadius = 0.05;
    s.Gullet2ndRadius = 0.1;
    s.GulletWidth = 0.1;
    s.GulletDepth = 0.2;
    return s;
}

SawData ShallowSquareBack() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 6;
    s.NumTeeth = 16;
    s.ClearanceAngle = 40;
    s.GulletBackAngle = 40;
    s.GulletRadius = 0.3;
    return s;
}

// The same teeth on a 2.011 in blade of 8: a land below the gullet at a clearance below 0 holds
// from 0 on.
SawData SmallShallowSquareBack() {
    SawData s = ShallowSquareBack();
    s.Diameter = 2.011;
    s.NumTeeth = 8;
    return s;
}

TEST(ToothHooks, EveryHookIsAnsweredAndWhatItNamesIsTrue) {
    testing::FakePlatform fakes;
    struct Angles {
        double hook;
        std::optional<double> clearance = {}; // the blade's when not given
    };
    const Angles angles[] = {
        {-1e4},
        {-1e8},
        {-1e14},
        {-1e15},
        {-1e17},
        {-2.8e168},
        {-1e300},
        {1e300},
        // Clearances as far out, beside hooks that leave the tip an angle on paper.
        {-1e301, 1e300},
        {10, -1e300},
        {-1e17, 1e16},
    };
    // Clearances beyond the ends of those a limit is looked for in, below 0 and past a turn.
    const Angles beyond[] = {{-1e17, -5}, {-1e17, 400}, {-1e17, 1e16}, {-1e17, 1e300}};
    const struct {
        SawData blade;
        std::span<const Angles> angles;
    } runs[] = {
        {SmallDoubleRadius(), angles}, {ShallowSquareBack(), angles}, {SmallShallowSquareBack(), beyond}};
    for (const auto& [blade, anglesOfBlade] : runs) {
        for (const Angles& a : anglesOfBlade) {
            SawData saw = blade;
            saw.HookAngle = a.hook;
            saw.ClearanceAngle = a.clearance.value_or(blade.ClearanceAngle);
            const QString fault = ToothCutFault(saw);
            SCOPED_TRACE(::testing::Message()
                         << "style " << saw.ToothStyle << ", hook " << saw.HookAngle << ", clearance "
                         << saw.ClearanceAngle << ": " << fault.toStdString());
            testing::ExpectClearanceNamedIsTrue(saw, fault);
        }
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

} // namespace
} // namespace vantrel
