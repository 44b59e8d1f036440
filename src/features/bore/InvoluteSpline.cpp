// Involute-spline bore outline: one section built from its size's template, adjusted for the
// user's diameters, clearance, thickness, fillet and rounded top, then turned round the bore.
#include "features/bore/InvoluteSpline.h"

#include <array>

namespace vantrel {

using features::Rd;

namespace {

// One row per involute size: the left and right flank arcs are mirror images across the y axis,
// the major and minor arcs are centred on the saw centre, and sections is the number of teeth the
// outline is turned round.
struct InvoluteSize {
    std::int16_t sections;
    double nominalThickness;
    double thicknessFactor;   // 0.868 for the 30-degree sizes, 0.795 for 37.5 degrees
    double rotationFactor;    // degrees of flank turn per thousandth of an inch
    ToothArc left, right, major, minor;
};

// Used both as the radius of the circle that rounds the tooth top and, added to its centre's y, to
// rewrite the major diameter.
constexpr double kRoundedTopRadius = 0.135;

const std::array<InvoluteSize, 6> kSizes = {{
    {23, 0.3869, 0.868, 0.0229536,
     {1.0078, 2.2805, 1.3373, 147.4453, 161.1484, 0}, {-1.0078, 2.2805, 1.3373, 18.8516, 32.5547, 0},
     {0, 0, 3.0025, 87.7229, 92.2771, 0}, {0, 0, 2.75, 79.7797, 84.5747, 0}},
    {23, 0.4119, 0.795, 0.02507,
     {1.1933, 1.9472, 1.6747, 141.0284, 152.9618, 0}, {-1.1933, 1.9472, 1.6747, 27.0382, 38.9716, 0},
     {0, 0, 3.0025, 87.9272, 92.072, 0}, {0, 0, 2.75, 80.6348, 83.7158, 0}},
    {27, 0.3866, 0.868, 0.01958,
     {1.262, 2.6409, 1.6274, 148.1101, 159.3662, 0}, {-1.262, 2.6409, 1.6274, 20.6338, 31.8899, 0},
     {0, 0, 3.5025, 88.0398, 91.9599, 0}, {0, 0, 3.25, 81.3089, 85.3585, 0}},
    {27, 0.4118, 0.795, 0.02135,
     {1.4546, 2.2514, 2.0013, 141.3672, 151.3531, 0}, {-1.4546, 2.2514, 2.0013, 28.6469, 38.6328, 0},
     {0, 0, 3.5025, 88.2229, 91.7774, 0}, {0, 0, 3.25, 82.0366, 84.6355, 0}},
    {31, 0.3864, 0.868, 0.017025,
     {1.4468, 3.0307, 1.8423, 148.228, 158.1766, 0}, {-1.4468, 3.0307, 1.8423, 21.8234, 31.772, 0},
     {0, 0, 4.0025, 88.291, 91.7094, 0}, {0, 0, 3.75, 82.4415, 85.9494, 0}},
    {31, 0.4117, 0.795, 0.01862,
     {1.648, 2.5986, 2.2476, 141.3917, 150.2938, 0}, {-1.648, 2.5986, 2.2476, 29.7062, 38.6083, 0},
     {0, 0, 4.0025, 88.4506, 91.5495, 0}, {0, 0, 3.75, 83.0765, 85.3212, 0}},
}};

// Null outside 1..6; every caller checks for null before reading the row, so an unknown size from
// a saw file draws nothing.
const InvoluteSize* SizeOf(int size) {
    return size >= 1 && size <= 6 ? &kSizes[static_cast<std::size_t>(size - 1)] : nullptr;
}

// The nine arcs of a section in their fixed order.
constexpr std::array<ToothArc InvoluteTemplate::*, 9> kArcs = {
    &InvoluteTemplate::LeftFlank,       &InvoluteTemplate::RightFlank,
    &InvoluteTemplate::MajorArc,        &InvoluteTemplate::MinorArc,
    &InvoluteTemplate::RoundedTopArc,   &InvoluteTemplate::MajorFilletLeft,
    &InvoluteTemplate::MajorFilletRight, &InvoluteTemplate::MinorFilletRight,
    &InvoluteTemplate::MinorFilletLeft};

// Chooses which of the two crossing points of two circles is taken: adding the triangle angles to
// the direction between centres, or subtracting them.
enum class Side { CounterClockwise, Clockwise };

// Where flank b meets circle a about the saw centre, on the given side of the ray through b's
// centre: sets a's angle there (theta) and b's own angle at the crossing.
void IntersectCircleFlank(double circleRadius, const ToothArc& b, Side side, double& circleAngle,
                          double& flankAngle) {
    // The saw centre, the flank's centre and the crossing point form a triangle with sides d, the
    // flank radius and the circle radius; beta and gamma are angles of that triangle, added to or
    // subtracted from the direction alpha toward the flank centre.
    const PlanePoint origin{0, 0};
    const PlanePoint c{b.CenterX, b.CenterY};
    const double d = PointDistance(c, origin);
    const double alpha = PointAngle(origin, c);
    const double beta = AngleFromSides(b.Radius, circleRadius, d);
    const double gamma = AngleFromSides(d, b.Radius, circleRadius);
    if (side == Side::CounterClockwise) {
        circleAngle = alpha + beta;
        flankAngle = circleAngle + gamma;
    } else {
        circleAngle = alpha - beta;
        flankAngle = circleAngle - gamma;
    }
}

// Inside: the fillet lies within both circles, so its centre is each radius minus f from their
// centres; Outside: radius plus f.
enum class Touch { Inside, Outside };

struct Tangent {
    double theta = 0;   // direction from a's centre to the fillet's centre
    double phi = 0;     // direction from b's centre to the fillet's centre
    PlanePoint center{};
};

// A circle of radius f touching flank b and circle a, both from inside or both from outside.
Tangent TangentCircle(const ToothArc& a, const ToothArc& b, double f, Touch touch, Side side) {
    // sb and sa are the distances from b's and a's centres to the fillet's centre; for the rounded
    // top inside a flank of radius 1.3373, sb = 1.3373 - 0.135 = 1.2023.
    const double sb = touch == Touch::Inside ? b.Radius - f : b.Radius + f;
    const double sa = touch == Touch::Inside ? a.Radius - f : a.Radius + f;
    const PlanePoint ca{a.CenterX, a.CenterY};
    const PlanePoint cb{b.CenterX, b.CenterY};
    const double d = PointDistance(cb, ca);
    const double alpha = PointAngle(ca, cb);
    Tangent t;
    if (side == Side::CounterClockwise) {
        t.theta = alpha + AngleFromSides(sb, sa, d);
        t.phi = t.theta + AngleFromSides(d, sb, sa);
        t.center = {cb.X - CosSide(sb, 180 - t.phi), cb.Y + SinSide(sb, 180 - t.phi)};
    } else {
        t.theta = alpha - AngleFromSides(sb, sa, d);
        t.phi = t.theta - AngleFromSides(d, sb, sa);
        t.center = {cb.X + CosSide(sb, t.phi), cb.Y + SinSide(sb, t.phi)};
    }
    return t;
}

// Once into 0..<360.
double WrapBelowTurn(double a) {
    // Adds or removes at most one turn: 370 gives 10 and -10 gives 350.
    if (a >= 360)
        return a - 360;
    if (a < 0)
        return a + 360;
    return a;
}

// Both angles are wrapped into a single turn before the fillet arc is built; the sixth field is
// always 0, as in the table arcs.
ToothArc FilletArc(const Tangent& t, double f, double start, double end) {
    return ToothArc{t.center.X, t.center.Y, f, WrapBelowTurn(start), WrapBelowTurn(end), 0};
}

} // namespace

// Starts from a value-initialised template, so the rounded top and the four fillets have no value
// left over from an earlier call and are skipped unless BuildRoundedTopAndFillets sets them.
bool LoadInvoluteTemplate(int size, InvoluteTemplate& tmpl) {
    const InvoluteSize* s = SizeOf(size);
    if (s == nullptr)
        return false;
    tmpl = InvoluteTemplate{};
    tmpl.LeftFlank = s->left;
    tmpl.RightFlank = s->right;
    tmpl.MajorArc = s->major;
    tmpl.MinorArc = s->minor;
    tmpl.ToothCount = s->sections;
    return true;
}

// The tooth thickness beyond nominal, in thousandths of an inch, scaled by the size's factor,
// gives a value added to the clearance in thousandths: for size 1, thickness 0.3879 gives 0.001 *
// 0.868 * 1000 = 0.868.
double InvoluteThicknessAngle(const BoreData& bore) {
    const InvoluteSize* s = SizeOf(bore.InvoluteSize);
    if (s == nullptr)
        return 0;
    const double d = bore.InvoluteToothThickness - s->nominalThickness;
    if (d == 0)
        return 0;
    return d * s->thicknessFactor * 1000;
}

// Source and destination may be the same arc (AdjustInvolute turns the right flank in place);
// every source value is read before the field that holds it is overwritten.
void RotateArc(const ToothArc& source, ToothArc& destination, double angle) {
    const PlanePoint c = features::Turned(source.CenterX, source.CenterY, angle);
    const double start = Rd(source.StartAngle + angle);
    const double end = Rd(source.EndAngle + angle);
    destination.CenterX = Rd(c.X);
    destination.CenterY = Rd(c.Y);
    destination.Radius = Rd(source.Radius);
    destination.StartAngle = features::WrapDownRounded(start);
    destination.EndAngle = features::WrapDownRounded(end);
}

// Works on a copy and writes it back at the end. w is the next section's land, the minor arc
// turned one pitch; the left flank is trimmed where it meets w, and that angle turned back one
// pitch becomes this land's start.
void TrimInvoluteArcs(InvoluteTemplate& tmpl) {
    InvoluteTemplate t = tmpl;
    const double pitch = 360.0 / t.ToothCount;
    ToothArc w{};   // the next section's land
    RotateArc(t.MinorArc, w, pitch);
    IntersectCircleFlank(t.MajorArc.Radius, t.LeftFlank, Side::CounterClockwise,
                         t.MajorArc.EndAngle, t.LeftFlank.StartAngle);
    IntersectCircleFlank(t.MajorArc.Radius, t.RightFlank, Side::Clockwise, t.MajorArc.StartAngle,
                         t.RightFlank.EndAngle);
    IntersectCircleFlank(t.MinorArc.Radius, t.RightFlank, Side::Clockwise, t.MinorArc.EndAngle,
                         t.RightFlank.StartAngle);
    IntersectCircleFlank(w.Radius, t.LeftFlank, Side::CounterClockwise, w.StartAngle,
                         t.LeftFlank.EndAngle);
    t.MinorArc.StartAngle = Rd(w.StartAngle - pitch);
    tmpl = t;
}

// The flag is stored before the copy so the copy keeps it and InvoluteToEntities sees it; a
// rounded top replaces the major arc and its two fillets with one circle of radius 0.135 inside
// both flanks.
void BuildRoundedTopAndFillets(InvoluteTemplate& tmpl, double filletRadius,
                               std::int16_t roundedTop) {
    tmpl.RoundedTop = roundedTop;
    InvoluteTemplate t = tmpl;
    const double f = filletRadius;
    const double pitch = 360.0 / t.ToothCount;
    ToothArc w{};
    RotateArc(t.MinorArc, w, pitch);

    if (roundedTop != 0) {
        const Tangent top = TangentCircle(t.RightFlank, t.LeftFlank, kRoundedTopRadius,
                                          Touch::Inside, Side::CounterClockwise);
        t.RightFlank.EndAngle = WrapBelowTurn(top.theta);
        t.LeftFlank.StartAngle = WrapBelowTurn(top.phi);
        t.RoundedTopArc = FilletArc(top, kRoundedTopRadius, top.theta, top.phi);
    } else {
        const Tangent left = TangentCircle(t.MajorArc, t.LeftFlank, f, Touch::Inside,
                                           Side::CounterClockwise);
        t.MajorArc.EndAngle = left.theta;
        t.LeftFlank.StartAngle = left.phi;
        t.MajorFilletLeft = FilletArc(left, f, left.theta, left.phi);

        const Tangent right = TangentCircle(t.MajorArc, t.RightFlank, f, Touch::Inside,
                                            Side::Clockwise);
        t.MajorArc.StartAngle = right.theta;
        t.RightFlank.EndAngle = right.phi;
        t.MajorFilletRight = FilletArc(right, f, right.phi, right.theta);
    }

    // For an outside touch the contact point lies on the line from the fillet's centre toward the
    // other circle's centre, so the fillet runs between phi + 180 and theta + 180; inside touches
    // above use theta and phi directly.
    const Tangent minorRight = TangentCircle(t.MinorArc, t.RightFlank, f, Touch::Outside,
                                             Side::Clockwise);
    t.MinorArc.EndAngle = minorRight.theta;
    t.RightFlank.StartAngle = minorRight.phi;
    t.MinorFilletRight = FilletArc(minorRight, f, minorRight.phi + 180, minorRight.theta + 180);

    // The left minor fillet is fitted against the next section's land w, so its start angle is
    // carried back by one pitch below, as in TrimInvoluteArcs.
    const Tangent minorLeft = TangentCircle(w, t.LeftFlank, f, Touch::Outside,
                                            Side::CounterClockwise);
    w.StartAngle = minorLeft.theta;
    t.LeftFlank.EndAngle = minorLeft.phi;
    t.MinorFilletLeft = FilletArc(minorLeft, f, minorLeft.theta + 180, minorLeft.phi + 180);

    t.MinorArc.StartAngle = Rd(w.StartAngle - pitch);
    tmpl = t;
}

void RoundInvoluteTemplate(InvoluteTemplate& tmpl) {
    // All nine arcs of section 0 are passed through Rd, including empty fillets, before
    // ReplicateInvoluteTeeth copies them round the bore.
    for (ToothArc InvoluteTemplate::*member : kArcs) {
        ToothArc& a = tmpl.*member;
        a.CenterX = Rd(a.CenterX);
        a.CenterY = Rd(a.CenterY);
        a.Radius = Rd(a.Radius);
        a.StartAngle = Rd(a.StartAngle);
        a.EndAngle = Rd(a.EndAngle);
    }
}

void ReplicateInvoluteTeeth(std::vector<InvoluteTemplate>& sections) {
    // A tooth count below 1 returns before 360 is divided by it.
    if (sections.empty() || sections[0].ToothCount < 1)
        return;
    // Section i is section 0 turned by i pitches (for 23 teeth, by i * 360/23, about 15.65
    // degrees); only the nine arcs are copied, so RoundedTop and ToothCount are read from section
    // 0 alone.
    const int n = std::min<int>(sections[0].ToothCount, static_cast<int>(sections.size()));
    const double step = 360.0 / sections[0].ToothCount;
    double a = step;
    for (int i = 1; i < n; ++i) {
        for (ToothArc InvoluteTemplate::*member : kArcs)
            RotateArc(sections[0].*member, sections[static_cast<std::size_t>(i)].*member, a);
        a += step;
    }
}

void InvoluteToEntities(const std::vector<InvoluteTemplate>& sections, EntityList& list) {
    const int n = sections.empty() ? 0
                                   : std::min<int>(sections[0].ToothCount,
                                                   static_cast<int>(sections.size()));
    // Nine entities per section is an upper bound (at most four arcs and four fillets are
    // written); the list is cut to k + 1 after the loop.
    list.assign(static_cast<std::size_t>(9 * std::max(n, 0) + 1), DrawEntity{});
    const bool roundedTop = !sections.empty() && sections[0].RoundedTop != 0;
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const InvoluteTemplate& s = sections[static_cast<std::size_t>(i)];
        list[k++] = features::MakeArcEntity(s.LeftFlank);
        list[k++] = features::MakeArcEntity(s.RightFlank);
        list[k++] = features::MakeArcEntity(roundedTop ? s.RoundedTopArc : s.MajorArc);
        list[k++] = features::MakeArcEntity(s.MinorArc);
        // A fillet of radius 0, never built or built with a zero fillet radius, adds no entity;
        // under a rounded top both major fillets stay empty.
        for (const ToothArc* fillet : {&s.MajorFilletLeft, &s.MajorFilletRight,
                                       &s.MinorFilletRight, &s.MinorFilletLeft})
            if (fillet->Radius > 0)
                list[k++] = features::MakeArcEntity(*fillet);
    }
    // list[0] holds both the first arc and the count of entities written, the same layout
    // GenerateBore uses for the round bore circle.
    list.resize(k + 1);
    list[0].Count = static_cast<std::int32_t>(k);
}

// The clearance and any extra thickness turn the right flank clockwise: size 1 with clearance
// 0.003 and thickness 0.3879 gives (3 + 0.868) * 0.0229536, about 0.0888 degrees. A thickness of 0
// is first replaced in the bore by the nominal one.
void AdjustInvolute(BoreData& bore, std::vector<InvoluteTemplate>& sections) {
    InvoluteTemplate& t = sections[0];
    const double c = bore.InvoluteClearance * 1000;
    double rot = 0;
    if (const InvoluteSize* s = SizeOf(bore.InvoluteSize); s != nullptr && bore.InvoluteFlag == 1) {
        if (bore.InvoluteToothThickness == 0)
            bore.InvoluteToothThickness = s->nominalThickness;
        rot = (c + InvoluteThicknessAngle(bore)) * s->rotationFactor;
    }
    // Clockwise by rot: only the clockwise side of the tooth space moves.
    RotateArc(t.RightFlank, t.RightFlank, 360 - rot);
    // The entered diameters only enlarge the template radii; for size 1 a minor of 5.48 gives
    // 2.74, below 2.75, so the land keeps the template radius.
    if (const double r = Rd(bore.MajorDiameter / 2); r > t.MajorArc.Radius)
        t.MajorArc.Radius = r;
    if (const double r = Rd(bore.MinorDiameter / 2); r > t.MinorArc.Radius)
        t.MinorArc.Radius = r;
    TrimInvoluteArcs(t);
}

void GenerateInvoluteSpline(BoreData& bore, EntityList& list) {
    if (bore.InvoluteFlag != 1 || SizeOf(bore.InvoluteSize) == nullptr)
        return;
    // Values from saw files: an outline is only built from real numbers.
    if (!AllFinite({bore.MajorDiameter, bore.MinorDiameter, bore.InvoluteClearance,
                    bore.InvoluteToothThickness, bore.InvoluteFilletRadius}))
        return;

    InvoluteTemplate tmpl;
    LoadInvoluteTemplate(bore.InvoluteSize, tmpl);
    std::vector<InvoluteTemplate> sections(static_cast<std::size_t>(tmpl.ToothCount) + 1);
    sections[0] = tmpl;

    const double R = tmpl.MajorArc.Radius;
    const double r = tmpl.MinorArc.Radius;
    // The entered diameters are written back held within 2R .. 2R + 0.25 and 2r - 0.05 .. 2r +
    // 0.05; for size 1 a major of 6.5 becomes 6.255.
    if (2 * R > bore.MajorDiameter)
        bore.MajorDiameter = 2 * R;
    else if (2 * R + 0.25 < bore.MajorDiameter)
        bore.MajorDiameter = 2 * R + 0.25;
    if (2 * r - 0.05 > bore.MinorDiameter)
        bore.MinorDiameter = 2 * r - 0.05;
    else if (2 * r + 0.05 < bore.MinorDiameter)
        bore.MinorDiameter = 2 * r + 0.05;

    AdjustInvolute(bore, sections);

    // The fillets and rounded top are built only when one is asked for; a rounded top then
    // replaces the major diameter with twice the y of the top circle's highest point.
    if (bore.InvoluteFilletRadius > 0 || bore.RoundedTop == -1) {
        BuildRoundedTopAndFillets(sections[0], bore.InvoluteFilletRadius, bore.RoundedTop);
        if (bore.RoundedTop == -1)
            bore.MajorDiameter = 2 * (sections[0].RoundedTopArc.CenterY + kRoundedTopRadius);
    }
    RoundInvoluteTemplate(sections[0]);
    ReplicateInvoluteTeeth(sections);
    // The order matters: section 0 is adjusted, trimmed, filleted and passed through Rd before any
    // copy is made, so every tooth repeats the finished first section.
    InvoluteToEntities(sections, list);
}

} // namespace vantrel
