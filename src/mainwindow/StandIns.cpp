// Short private stand-ins for services being built at the same time (see StandIns.h).
#include "mainwindow/StandIns.h"

#include "document/Numbers.h"


#include <cmath>

namespace vantrel::standin {
namespace {
constexpr double kPi = 3.14159265358979;
// Degrees to radians; 180 gives pi.
double Rad(double deg) { return deg * kPi / 180.0; }
} // namespace

// Forwards to the document core's rounding.
double RoundDecimals(double x, int n) { return vantrel::RoundDecimals(x, n); }

namespace {
// Grows the box just enough to hold the point.
void Widen(ViewExtents& e, double x, double y) {
    e.MinX = std::min(e.MinX, x);
    e.MaxX = std::max(e.MaxX, x);
    e.MinY = std::min(e.MinY, y);
    e.MaxY = std::max(e.MaxY, y);
}
// Only lines, arcs and circles widen the box; other entity kinds are skipped. A line counts its
// endpoints (X1, Y1) and (X4, Y4). An arc counts its circle's whole bounding square even when it
// is partial.
void Scan(const EntityList& list, ViewExtents& e) {
    ForEachEntity(list, [&](const DrawEntity& d) {
        switch (KindOf(d)) {
        case EntityKind::Line:
            Widen(e, d.X1, d.Y1);
            Widen(e, d.X4, d.Y4);
            break;
        case EntityKind::Arc:
        case EntityKind::Circle:
            Widen(e, d.CenterX - d.Radius, d.CenterY - d.Radius);
            Widen(e, d.CenterX + d.Radius, d.CenterY + d.Radius);
            break;
        default:
            break;
        }
    });
}
} // namespace

void GetEntityExtents(const EntityList& list, ViewExtents& e) {
    // The fields run MinY, MinX, MaxY, MaxX, so the minima start at 50 and the maxima at -50. The
    // minima end no higher than 50 and the maxima no lower than -50. If the list holds no line,
    // arc or circle, the minima stay above the maxima and the centre comes out at (0, 0).
    e = {50, 50, -50, -50, 0, 0};
    Scan(list, e);
    e.CenterX = (e.MinX + e.MaxX) / 2;
    e.CenterY = (e.MinY + e.MaxY) / 2;
}

void GetTopBandExtents(const EntityList& list, ViewExtents& e) {
    ViewExtents all{30, 30, -30, -30, 0, 0};
    Scan(list, all);
    // The band hangs from the highest point of all the entities; other input fields of e are all
    // overwritten.
    const double top = all.MaxY;
    // MinY ends 1 above the top and MaxY 3 below it. With top 5: MinY 6, MaxY 2, CenterY 4.
    e.MinY = top + 1;
    e.MaxY = top - 3;
    // The width gets 0.05 either side of the entities' width.
    e.MinX = all.MinX - 0.05;
    e.MaxX = all.MaxX + 0.05;
    e.CenterX = (e.MinX + e.MaxX) / 2;
    e.CenterY = (e.MinY + e.MaxY) / 2;
}

double ArcLengthAtDiameter(double diameter, double angle) {
    // Circumference times the fraction of a turn, each factor and the product rounded to five
    // decimals. Diameter 10 and angle 90: 31.41593 times 0.25 gives 7.85398.
    return RoundDecimals(RoundDecimals(diameter * kPi, 5) * RoundDecimals(angle / 360, 5), 5);
}

// A plain raked tooth per pitch: face, tip back and gullet arc.
void GenerateTeeth(SawData& saw, EntityList& list, bool) {
    // The list is replaced even when nothing is drawn, so a saw with no teeth or no diameter
    // leaves it empty.
    list = NewEntityList();
    const int n = saw.NumTeeth;
    const double r = saw.Diameter / 2;
    if (n < 1 || r <= 0)
        return;
    // A missing gullet depth becomes 8% of the radius and a missing gullet radius a third of the
    // depth. Radius 5: depth 0.4, gullet radius about 0.133.
    const double depth = saw.GulletDepth > 0 ? saw.GulletDepth : r * 0.08;
    const double gr = saw.GulletRadius > 0 ? saw.GulletRadius : depth / 3;
    for (int i = 0; i < n; ++i) {
        // Tooth i's tip sits at a, starting straight up at 90 degrees and stepping one pitch
        // (360/n) anticlockwise; b is the next tooth's tip.
        const double a = 90 + 360.0 * i / n;
        const double b = a + 360.0 / n;
        const double tipx = r * std::cos(Rad(a)), tipy = r * std::sin(Rad(a));
        // The gullet circle's centre lies at this radius, so its bottom reaches r - depth, set 2
        // degrees past the tip.
        const double rb = r - depth + gr;
        const double gx = rb * std::cos(Rad(a + 2)), gy = rb * std::sin(Rad(a + 2));
        // Each pitch draws three pieces: the face from the tip to the gullet circle, a half circle
        // from a+180 to a+360, and the back from the gullet to the next tip.
        AddEntity(list, MakeLine(tipx, tipy, gx + gr * std::cos(Rad(a)), gy + gr * std::sin(Rad(a))));
        AddEntity(list, MakeArc(gx, gy, gr, a + 180, a + 360));
        AddEntity(list, MakeLine(gx - gr * std::cos(Rad(a)), gy - gr * std::sin(Rad(a)),
                                 r * std::cos(Rad(b)), r * std::sin(Rad(b))));
    }
}

void GeneratePinholes(std::array<PinholeSet, kPinholeSetCount>& sets, EntityList& list) {
    list = NewEntityList();
    // Sets[0].Sets gives how many sets are used, capped at the array size. A set with a
    // non-positive diameter, count or bolt circle draws nothing.
    const int count = std::min<int>(sets[0].Sets, kPinholeSetCount);
    for (int s = 0; s < count; ++s) {
        const PinholeSet& p = sets[static_cast<std::size_t>(s)];
        if (p.Diameter <= 0 || p.Number <= 0 || p.BoltCircle <= 0)
            continue;
        for (int i = 0; i < p.Number; ++i) {
            // Holes are spaced evenly round the bolt circle from StartAngle. Number 4 and start 45
            // put them at 45, 135, 225 and 315 degrees.
            const double a = p.StartAngle + 360.0 * i / p.Number;
            // Each hole is an arc from 0 to 359.9 degrees rather than a circle.
            AddEntity(list, MakeArc(p.BoltCircle / 2 * std::cos(Rad(a)),
                                    p.BoltCircle / 2 * std::sin(Rad(a)), p.Diameter / 2, 0, 359.9));
        }
    }
}

// The keyway sets are not read: the list gets only a circle of the bore diameter.
void GenerateKeyways(std::array<KeywaySet, kKeywaySetCount>&, EntityList& list, double d) {
    list = NewEntityList();
    AddEntity(list, MakeCircle(0, 0, d / 2));
}

void GenerateBore(BoreData& bore, EntityList& list, bool) {
    list = NewEntityList();
    // Only a round bore draws anything; other styles leave the list empty.
    if (bore.BoreStyle == RoundBore)
        AddEntity(list, MakeCircle(0, 0, bore.BoreDiameter / 2));
}

void GenerateSlots(SawData& saw, EntityList& list) {
    list = NewEntityList();
    // At most two slot sets are drawn, however many Sets[0] asks for; sets with no slots are
    // skipped.
    const int count = std::min<int>(saw.SlotSet[0].Sets, 2);
    for (int s = 0; s < count; ++s) {
        const SlotSet& st = saw.SlotSet[static_cast<std::size_t>(s)];
        if (st.Number <= 0)
            continue;
        // A missing length becomes a tenth of the diameter. Each slot runs inward along its angle
        // from the gullet bottom (radius minus gullet depth).
        const double len = st.TotalLength > 0 ? st.TotalLength : saw.Diameter * 0.1;
        const double outer = saw.Diameter / 2 - saw.GulletDepth;
        for (int i = 0; i < st.Number; ++i) {
            const double a = st.StartAngle + 360.0 * i / st.Number;
            const double hr = st.HoleDiameter / 2;
            const double x0 = outer * std::cos(Rad(a)), y0 = outer * std::sin(Rad(a));
            const double x1 = (outer - len) * std::cos(Rad(a)), y1 = (outer - len) * std::sin(Rad(a));
            AddEntity(list, MakeLine(x0, y0, x1, y1));
            // A hole diameter draws an almost full circle whose centre lies one hole radius beyond
            // the slot's inner end, so the circle meets that end.
            if (hr > 0)
                AddEntity(list, MakeArc(x1 - hr * std::cos(Rad(a)), y1 - hr * std::sin(Rad(a)),
                                        hr, 0, 359.9));
        }
    }
}

} // namespace vantrel::standin
