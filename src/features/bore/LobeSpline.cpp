// Lobe-spline bore outline.
#include "features/bore/LobeSpline.h"

namespace vantrel {

using features::Rd;

namespace {

// Once into 0..<360, rounding what it changes.
double WrapLobeAngle(double a) {
    // Only one turn is added or taken off: 370 gives 10 and -30 gives 330, while an angle already
    // in range comes back unrounded.
    if (a >= 360)
        return Rd(a - 360);
    if (a < 0)
        return Rd(a + 360);
    return a;
}

// Turns the centre about the origin and moves both end angles by the same turn, so the turned arc
// keeps its radius and sweep.
ToothArc TurnedArc(const ToothArc& a, double turn) {
    const PlanePoint c = features::Turned(a.CenterX, a.CenterY, turn);
    ToothArc out = a;
    out.CenterX = Rd(c.X);
    out.CenterY = Rd(c.Y);
    out.Radius = Rd(a.Radius);
    out.StartAngle = features::WrapDownRounded(Rd(a.StartAngle + turn));
    out.EndAngle = features::WrapDownRounded(Rd(a.EndAngle + turn));
    return out;
}

} // namespace

void CalculateLobe(LobeGeometry& lobe, double major, double minor, double lobeDiameter,
                   int numLobes) {
    // Lobe 0 is centred on the positive y axis at d from the bore centre, so its far edge reaches
    // the major circle; with major 2, minor 1.6 and lobe 0.5 this gives rl 0.25, d 0.75 and rm
    // 0.8.
    const double rl = lobeDiameter / 2;
    const double d = (major - lobeDiameter) / 2;
    const double rm = minor / 2;
    // Triangle of bore centre O, lobe centre C and crossing point X.
    const double alpha = Rd(AngleFromSides(rl, d, rm));   // at O
    const double beta = Rd(AngleFromSides(d, rl, rm));    // at X
    // The lobe arc runs from gamma - 90 to 270 - gamma, which is symmetric about 90 degrees, the
    // side of the lobe facing away from the bore centre.
    const double gamma = Rd(180 - alpha - beta);          // at C

    lobe.RootArc.CenterX = 0;
    lobe.RootArc.CenterY = 0;
    lobe.RootArc.Radius = Rd(rm);
    // The root arc runs from the previous lobe's crossing to this lobe's crossing. With 12 lobes
    // (pitch 30) and alpha 10, it runs from 70 to 80.
    lobe.RootArc.StartAngle = WrapLobeAngle(Rd(alpha + 90 - 360.0 / numLobes));
    lobe.RootArc.EndAngle = WrapLobeAngle(Rd(90 - alpha));

    lobe.LobeArc.CenterX = 0;
    lobe.LobeArc.CenterY = d;
    lobe.LobeArc.Radius = rl;
    lobe.LobeArc.StartAngle = WrapLobeAngle(Rd(gamma - 90));
    lobe.LobeArc.EndAngle = WrapLobeAngle(Rd(270 - gamma));

    // The count is stored in lobe 0 only, and CopyLobes and LobesToEntities read it from there.
    lobe.NumLobes = static_cast<std::int16_t>(numLobes);
}

void CopyLobes(std::vector<LobeGeometry>& lobes) {
    if (lobes.empty() || lobes[0].NumLobes < 1)
        return;
    const LobeGeometry zero = lobes[0];
    // Copies are capped by the vector's size as well as by the lobe count.
    const int n = std::min<int>(zero.NumLobes, static_cast<int>(lobes.size()));
    const double pitch = 360.0 / zero.NumLobes;
    double turn = pitch;   // summed, not k x pitch: the outline carries that sum's rounding
    for (int k = 1; k < n; ++k) {
        lobes[static_cast<std::size_t>(k)].LobeArc = TurnedArc(zero.LobeArc, turn);
        lobes[static_cast<std::size_t>(k)].RootArc = TurnedArc(zero.RootArc, turn);
        turn += pitch;
    }
}

void LobesToEntities(const std::vector<LobeGeometry>& lobes, EntityList& list) {
    const int n = lobes.empty() ? 0 : std::min<int>(lobes[0].NumLobes, static_cast<int>(lobes.size()));
    // The list is given one slot more than the two arcs per lobe that are written; with no lobes
    // it holds one empty entity with Count 0.
    list.assign(static_cast<std::size_t>(2 * std::max(n, 0) + 1), DrawEntity{});
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        list[k++] = features::MakeArcEntity(lobes[static_cast<std::size_t>(i)].LobeArc);
        list[k++] = features::MakeArcEntity(lobes[static_cast<std::size_t>(i)].RootArc);
    }
    list[0].Count = static_cast<std::int32_t>(k);
}

bool LobeSplineDrawable(const BoreData& bore) {
    return bore.MajorDiameter > 0 && bore.MinorDiameter > 0 && bore.NumLobes > 10 && bore.LobeDiameter > 0 &&
           AllFinite({bore.MajorDiameter, bore.MinorDiameter, bore.LobeDiameter});
}

void GenerateLobeSpline(const BoreData& bore, EntityList& list, bool /*loops*/) {
    if (!LobeSplineDrawable(bore))
        return;
    // Only lobe 0 is calculated, and every other lobe is a turned copy of it.
    std::vector<LobeGeometry> lobes(static_cast<std::size_t>(bore.NumLobes));
    CalculateLobe(lobes[0], bore.MajorDiameter, bore.MinorDiameter, bore.LobeDiameter,
                  bore.NumLobes);
    CopyLobes(lobes);
    LobesToEntities(lobes, list);
}

void LimitLobeMinorDiameter(BoreData& bore) {
    const double L = bore.LobeDiameter > 0 ? bore.LobeDiameter : 0.53;
    if (!(bore.MinorDiameter > 0 && bore.MajorDiameter > 0))
        return;
    // With major 2 and lobe 0.5, the minor diameter is held within 1.375 to 1.625, so 1.8 becomes
    // 1.625 and 1.2 becomes 1.375.
    if (bore.MajorDiameter - 0.75 * L < bore.MinorDiameter)
        bore.MinorDiameter = Rd(bore.MajorDiameter - 0.75 * L);
    else if (bore.MajorDiameter - 1.25 * L > bore.MinorDiameter)
        bore.MinorDiameter = Rd(bore.MajorDiameter - 1.25 * L);
    // A major diameter below 0.75 lobe diameters leaves no room for a minor circle: none is
    // kept (0, not set), never a negative diameter.
    if (!(bore.MinorDiameter > 0))
        bore.MinorDiameter = 0;
}

} // namespace vantrel
