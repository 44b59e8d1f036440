// The back radius found without a full pass per radius is the one the pass-by-pass search
// finds, and the tooth and the saw values come out the same to the bit, over a sweep of
// blades, styles, angles, radii and settings.
#include "geometry/ToothDesign.h"

#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

using namespace vantrel;

namespace {

template <typename T> bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

SawData blade(std::int16_t style, double diameter, int teeth) {
    SawData s;
    const double pitch = diameter * 3.14159265358979 / teeth;
    s.ToothStyle = style;
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.TipClearance = 0.02;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.2 * pitch;
    s.GulletDepth = 0.4 * pitch;
    s.Gullet1stRadius = 0.06 * pitch;
    s.Gullet2ndRadius = 0.25 * pitch;
    s.Gullet3rdRadius = 0.12 * pitch;
    s.GulletWidth = 0.4 * pitch;
    s.GulletBottomAngle = 10;
    return s;
}

} // namespace

TEST(BackRadiusSearch, SameToothAsTryingEveryRadiusInAFullPass) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    const bool loopsSaved = LoopsActive;
    int stepped = 0;
    for (int places : {3, 5}) {
        Settings().DecimalPlaces = static_cast<std::int16_t>(places);
        for (bool loops : {false, true}) {
            LoopsActive = loops;
            Settings().LoopType = 1;
            Settings().LoopSize = 0.05;
            for (std::int16_t style : {RoundBack, DoubleRadius, TripleRadius, FlatBottom}) {
                for (const auto& [diameter, teeth] :
                     {std::pair{24.0, 60}, {10.0, 24}, {48.0, 200}, {120.0, 4}}) {
                    for (double hook : {-10.0, 10.0, 30.0, 45.0}) {
                        for (double clearance : {5.0, 15.0, 40.0}) {
                            for (double radius : {0.1, 0.75, 1.0, 1.5, 1e6}) {
                                // Given up after the most passes a design makes: one blade.
                                if (radius > 100 &&
                                    (teeth != 4 || style != RoundBack || hook != 10.0 || loops))
                                    continue;
                                for (bool seat : {false, true}) {
                                    for (bool variablePitch : {false, true}) {
                                        SawData s = blade(style, diameter, teeth);
                                        s.HookAngle = hook;
                                        s.ClearanceAngle = clearance;
                                        s.GulletBackRadius = radius;
                                        s.General.VariablePitch = variablePitch ? kOn : 0;
                                        if (seat) {
                                            s.Seat = kOn;
                                            s.SeatHeight = 0.1;
                                            s.SeatWidth = 0.03;
                                        }
                                        SawData fast = s, slow = s;
                                        ToothGeometry a, b;
                                        CalculateTooth(fast, a);
                                        CalculateToothPassByPass(slow, b);
                                        std::ostringstream what;
                                        what << "places " << places << " loops " << loops << " style "
                                             << style << " D " << diameter << " N " << teeth << " hook "
                                             << hook << " clearance " << clearance << " radius " << radius
                                             << " seat " << seat << " variable " << variablePitch;
                                        ASSERT_TRUE(sameBytes(fast.GulletBackRadius, slow.GulletBackRadius))
                                            << what.str() << ": " << fast.GulletBackRadius << " against "
                                            << slow.GulletBackRadius;
                                        ASSERT_TRUE(fast == slow) << what.str();
                                        ASSERT_TRUE(a == b) << what.str();
                                        if (slow.GulletBackRadius < radius - 0.1)
                                            ++stepped;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Settings() = saved;
    LoopsActive = loopsSaved;
    // The sweep reaches radii stepped down many times, not only ones that fit at once.
    EXPECT_GT(stepped, 500);
}

// Radii that fit only after thousands of steps, up to the last pass that may try one: the
// search ahead takes the design to the same pass, with the same radius, as stepping pass by
// pass, also where one pass more or less decides whether the radius is given up.
TEST(BackRadiusSearch, SameToothWhenTheRadiusFitsOnlyNearTheLastPass) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    struct Case {
        std::int16_t style;
        int teeth;
        double radius; // asked for
        double fitted; // what stepping pass by pass finds (0: given up)
    };
    // On a 120 in blade of 4 Round Back teeth 10.925 is the first radius of the 0.025 steps
    // that fits: asked 80 it is found at pass 2764, asked 10.925 + 3998 x 0.025 at pass 3999,
    // the last pass that may try a radius; one step more and the radius is given up. The pitch
    // caps a radius at 1.5 pitches, which on 6 teeth leaves 3337 and 3375 passes.
    const Case cases[] = {
        {RoundBack, 4, 80, 10.925},
        {RoundBack, 4, 10.925 + 3997 * 0.025, 10.925},
        {RoundBack, 4, 10.925 + 3998 * 0.025, 10.925},
        {RoundBack, 4, 10.925 + 3999 * 0.025, 0},
        {RoundBack, 6, 1e6, 10.847775},
        {DoubleRadius, 6, 1e6, 9.897775},
    };
    for (const Case& c : cases) {
        SawData s = blade(c.style, 120, c.teeth);
        s.HookAngle = 10;
        s.ClearanceAngle = 15;
        s.GulletBackRadius = c.radius;
        SawData fast = s, slow = s;
        ToothGeometry a, b;
        CalculateTooth(fast, a);
        CalculateToothPassByPass(slow, b);
        std::ostringstream what;
        what << "style " << c.style << " teeth " << c.teeth << " radius " << c.radius;
        EXPECT_NEAR(slow.GulletBackRadius, c.fitted, 1e-9) << what.str();
        EXPECT_TRUE(sameBytes(fast.GulletBackRadius, slow.GulletBackRadius))
            << what.str() << ": " << fast.GulletBackRadius << " against " << slow.GulletBackRadius;
        EXPECT_TRUE(fast == slow) << what.str();
        EXPECT_TRUE(a == b) << what.str();
    }
    Settings() = saved;
}
