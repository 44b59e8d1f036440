// Invariants of designed teeth over a sweep of blades, styles and decimal places: the outline
// of one tooth is connected, its tips lie on the tip circle, and everything written back is
// finite.
#include "geometry/ToothDesign.h"

#include "document/Settings.h"
#include "geometry/Trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using namespace vantrel;

namespace {

struct Pt { double x, y; };

// Angles are in degrees, counted counterclockwise from the +x axis, so 90 gives the point straight
// above the centre.
Pt arcPoint(const ToothArc& a, double angle) {
    const double r = angle * M_PI / 180;
    return {a.CenterX + a.Radius * std::cos(r), a.CenterY + a.Radius * std::sin(r)};
}

double gap(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gaps between consecutive pieces of the outline, named for the failure message.
struct Joint { const char* name; Pt a, b; };

// Lists the joints of one tooth in outline order, from the face down through the seat and the
// gullet arcs to the back and on to the clearance land; each style's pieces are joined end to
// start.
std::vector<Joint> joints(const ToothGeometry& t, std::int16_t style) {
    std::vector<Joint> j;
    // With no seat, Seat and FaceLower are zero-length lines at the face's end, so these two
    // joints still hold.
    j.push_back({"face-seat", {t.Face.X2, t.Face.Y2}, {t.Seat.X1, t.Seat.Y1}});
    j.push_back({"seat-facelower", {t.Seat.X2, t.Seat.Y2}, {t.FaceLower.X1, t.FaceLower.Y1}});
    const Pt g0{t.FaceLower.X2, t.FaceLower.Y2};
    const Pt b1{t.Back.X1, t.Back.Y1};
    switch (style) {
    case DoubleRadius:
        j.push_back({"facelower-gullet1", g0, arcPoint(t.Gullet1, t.Gullet1.StartAngle)});
        j.push_back({"gullet1-gullet2", arcPoint(t.Gullet1, t.Gullet1.EndAngle), arcPoint(t.Gullet2, t.Gullet2.StartAngle)});
        j.push_back({"gullet2-back", arcPoint(t.Gullet2, t.Gullet2.EndAngle), b1});
        break;
    case TripleRadius:
        j.push_back({"facelower-gullet1", g0, arcPoint(t.Gullet1, t.Gullet1.StartAngle)});
        j.push_back({"gullet1-gullet2", arcPoint(t.Gullet1, t.Gullet1.EndAngle), arcPoint(t.Gullet2, t.Gullet2.StartAngle)});
        j.push_back({"gullet2-gullet3", arcPoint(t.Gullet2, t.Gullet2.EndAngle), arcPoint(t.Gullet3, t.Gullet3.StartAngle)});
        j.push_back({"gullet3-back", arcPoint(t.Gullet3, t.Gullet3.EndAngle), b1});
        break;
    case FlatBottom:
        j.push_back({"facelower-gullet1", g0, arcPoint(t.Gullet1, t.Gullet1.StartAngle)});
        j.push_back({"gullet1-flat", arcPoint(t.Gullet1, t.Gullet1.EndAngle), {t.FlatBottom.X1, t.FlatBottom.Y1}});
        j.push_back({"flat-gullet2", {t.FlatBottom.X2, t.FlatBottom.Y2}, arcPoint(t.Gullet2, t.Gullet2.StartAngle)});
        j.push_back({"gullet2-back", arcPoint(t.Gullet2, t.Gullet2.EndAngle), b1});
        break;
    // The remaining styles, including the round-back and control styles, have a single gullet arc.
    default:
        j.push_back({"facelower-gullet", g0, arcPoint(t.Gullet, t.Gullet.StartAngle)});
        j.push_back({"gullet-back", arcPoint(t.Gullet, t.Gullet.EndAngle), b1});
        break;
    }
    const Pt b2{t.Back.X2, t.Back.Y2};
    // A control-style back ends on the RoundClear arc at its EndAngle; its StartAngle end is the
    // next tip, which is checked separately.
    if (style == ControlStyle) {
        j.push_back({"back-roundclear", b2, arcPoint(t.RoundClear, t.RoundClear.EndAngle)});
    } else if (t.BackRadius.Radius > 0) {
        // The back-radius arc is walked from EndAngle at the back to StartAngle at the clearance
        // land, so the joints pair them in that order.
        j.push_back({"back-backradius", b2, arcPoint(t.BackRadius, t.BackRadius.EndAngle)});
        j.push_back({"backradius-clearance", arcPoint(t.BackRadius, t.BackRadius.StartAngle), {t.Clearance.X1, t.Clearance.Y1}});
    } else {
        j.push_back({"back-clearance", b2, {t.Clearance.X1, t.Clearance.Y1}});
    }
    return j;
}

// Restores the decimal places on destruction, which also happens when an ASSERT returns early from
// the test.
class DecimalPlacesScope {
public:
    explicit DecimalPlacesScope(int d) : saved_(Settings().DecimalPlaces) { Settings().DecimalPlaces = static_cast<std::int16_t>(d); }
    ~DecimalPlacesScope() { Settings().DecimalPlaces = saved_; }
private:
    std::int16_t saved_;
};

// Sizes every length as a fraction of the pitch, so blades of different sizes get teeth of the
// same shape; for example 24 inches and 40 teeth give a pitch of 1.88496 and a gullet radius of
// 0.41469.
SawData sweepSaw(std::int16_t style, double diameter, int teeth, double hook, bool seat) {
    SawData s;
    s.ToothStyle = style;
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.TipClearance = 0.0625;
    s.HookAngle = hook;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    const double pitch = diameter * M_PI / teeth;
    s.GulletRadius = 0.22 * pitch;
    s.Gullet1stRadius = 0.08 * pitch;
    s.Gullet2ndRadius = 0.3 * pitch;
    s.Gullet3rdRadius = 0.15 * pitch;
    s.GulletWidth = 0.45 * pitch;
    s.GulletBottomAngle = 10;
    s.GulletBackRadius = 0.12 * pitch;
    s.GulletDepth = 0.35 * pitch;
    if (seat) {
        s.Seat = kOn;
        s.SeatHeight = 0.1 * pitch;
        s.SeatWidth = 0.02 * pitch;
    }
    return s;
}

} // namespace

TEST(ToothInvariants, OutlineConnectedTipsOnTipCircleValuesFinite) {
    for (int d : {4, 5, 6}) {
        DecimalPlacesScope places(d);
        // The tolerance follows the decimal places: d = 5 gives 5e-5.
        const double tol = 5 * std::pow(10.0, -d);
        for (double diameter : {6.0, 14.0, 24.0, 48.0}) {
            for (int teeth : {12, 24, 40, 72}) {
                // Gullets sized against the pitch; blades finer than this meet the fixed
                // least radii of the multi-radius styles and are not sensible teeth.
                if (diameter * M_PI / teeth < 0.6) continue;
                for (std::int16_t style = 1; style <= 6; ++style) {
                    for (double hook : {-5.0, 10.0, 25.0}) {
                        for (bool seat : {false, true}) {
                            SawData s = sweepSaw(style, diameter, teeth, hook, seat);
                            ToothGeometry t;
                            CalculateTooth(s, t);
                            std::ostringstream what;
                            what << "d=" << d << " D=" << diameter << " N=" << teeth
                                 << " style=" << style << " hook=" << hook << " seat=" << seat;
                            ASSERT_EQ(s.HasTooth, kOn) << what.str();
                            for (const Joint& j : joints(t, style))
                                EXPECT_LE(gap(j.a, j.b), tol) << j.name << " " << what.str();

                            // The tip circle's radius is half the diameter less the tip clearance,
                            // for example (24 − 0.0625)/2 = 11.96875; tooth 0's tip is at (0, Rt).
                            const double Rt = (diameter - 0.0625) / 2;
                            EXPECT_NEAR(t.Face.Y1, Rt, tol) << what.str();
                            EXPECT_EQ(t.Face.X1, 0.0) << what.str();
                            // q is the next tooth's tip: the start of the RoundClear arc for the
                            // control style, otherwise the far end of the clearance land.
                            const Pt q = style == ControlStyle
                                             ? arcPoint(t.RoundClear, t.RoundClear.StartAngle)
                                             : Pt{t.Clearance.X2, t.Clearance.Y2};
                            EXPECT_NEAR(std::hypot(q.x, q.y), Rt, tol) << what.str();
                            // atan2(x, y) measures clockwise from the +y axis, so q must lie one
                            // pitch angle, 360/N degrees, from tooth 0, for example 30 for 12
                            // teeth; the length tolerance is turned into degrees by dividing by
                            // Rt.
                            EXPECT_NEAR(std::atan2(q.x, q.y) * 180 / M_PI, 360.0 / teeth, tol / Rt * 180 / M_PI)
                                << what.str();

                            for (double v : {s.GulletDepth, s.GulletBackRadius, s.TotalGulletArea,
                                             s.AreaBelowTipActual, s.ToothFaceLength,
                                             s.Gullet1stRadius, s.Gullet2ndRadius,
                                             s.Gullet3rdRadius, s.GulletWidth, t.Gullet.Extra})
                                EXPECT_TRUE(std::isfinite(v)) << what.str();
                            // A positive area shows that a gullet was actually built, and the back
                            // radius must not be driven below zero by the fitting passes.
                            EXPECT_GT(s.TotalGulletArea, 0.0) << what.str();
                            EXPECT_GE(s.GulletBackRadius, 0.0) << what.str();
                        }
                    }
                }
            }
        }
    }
}
