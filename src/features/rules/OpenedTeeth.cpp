// Teeth opened where slots cut them, turned to their places.
#include "features/rules/OpenedTeeth.h"

#include "document/Settings.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {

namespace {

void TurnPoint(double& x, double& y, const PlanePoint& from, double angle) {
    PlanePoint out = from;
    RotatePoint(from, out, angle);
    x = RoundPlaces(out.X);
    y = RoundPlaces(out.Y);
}

// A turned copy joins the seat and the face below it to the end of the piece above them; a
// copy that a slot cut may have moved those ends apart, so they are turned on their own.
void TurnOpenedTooth(const ToothGeometry& opened, ToothGeometry& dest, double angle) {
    RotateTooth(opened, dest, angle);
    for (const auto& [from, to] :
         {std::pair{&opened.Seat, &dest.Seat}, std::pair{&opened.FaceLower, &dest.FaceLower}}) {
        TurnPoint(to->X1, to->Y1, PlanePoint{from->X1, from->Y1}, angle);
        TurnPoint(to->X2, to->Y2, PlanePoint{from->X2, from->Y2}, angle);
    }
}

} // namespace

void PlaceTooth(const ToothGeometry& tooth0, const ToothTurner& plain, const std::vector<OutlineCut>& cuts,
                double tolerance, double angle, ToothGeometry& dest) {
    if (!cuts.empty()) {
        ToothGeometry clipped = tooth0;
        if (OpenToothOutline(clipped, cuts, tolerance)) {
            TurnOpenedTooth(clipped, dest, angle);
            return;
        }
    }
    plain.Turn(dest, angle);
}

outline::Box PiecesBox(const EntityList& list) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    outline::Box box{inf, inf, -inf, -inf};
    const auto add = [&](double x, double y) {
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
    };
    bool finite = EntityCount(list) > 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        const EntityKind kind = KindOf(e);
        if (!outline::Finite(e, kind)) {
            finite = false;
            return;
        }
        const outline::Piece piece = outline::PieceOf(e, kind, 0);
        const outline::Box b = kind == EntityKind::Line ? piece.box : outline::ArcBox(piece);
        add(b.minX, b.minY);
        add(b.maxX, b.maxY);
    });
    if (!finite) {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, none, none};
    }
    return box;
}

void GenerateTeethNear(const SawData& saw, const TeethOpened& opened, PlanePoint near, double reach,
                       EntityList& list, EntityList* unopened) {
    ClearVectorUpperState();
    list = NewEntityList();
    if (unopened != nullptr)
        *unopened = NewEntityList();
    const int n = saw.NumTeeth;
    if (isOn(saw.General.VariablePitch) || n < 1 || n > kMaxOutlineTeeth)
        return;
    const double tolerance = OutlineTolerance();
    const ToothGeometry& tooth0 = opened.Tooth;
    // Tooth 0 within a circle: a copy turned by `angle` stands within reach when its circle does.
    EntityList alone;
    {
        const KeepLoopsActive keep;
        LoopsActive = Settings().Loops;
        TeethToEntities(ToothArray{tooth0}, alone, 1);
    }
    // The tip land is an arc about the blade's centre: the box of its whole circle would hold every
    // tooth of the blade.
    const outline::Box box = PiecesBox(alone);
    const PlanePoint centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const double rho = std::hypot(box.maxX - box.minX, box.maxY - box.minY) / 2 + reach + tolerance;
    const bool every = !std::isfinite(rho) || !std::isfinite(centre.X + centre.Y);
    const OriginMeasure measured = MeasureFromOrigin(centre);
    // The turned centre runs round a circle about the blade's centre, so the copies within reach
    // are those whose turn brings it within `arc` degrees of `near`'s direction. That is told
    // from the angles alone, with room to spare for the rounding of the turn; only copies inside
    // that room are turned and measured, and the measure decides as before. A turn past a whole
    // turn is rounded to the geometry's decimals in degrees: the room in angle holds that too.
    const double radius = measured.Distance;
    const double nearRadius = std::hypot(near.X, near.Y);
    const double nearAngle = RadiansToDegrees(std::atan2(near.Y, near.X));
    const double room = 1e-6 * (radius + nearRadius + rho);
    const double cosArc = (radius * radius + nearRadius * nearRadius - (rho + room) * (rho + room)) /
                          (2 * radius * nearRadius);
    const bool sieve = !every && radius * nearRadius > 1e-9 && std::isfinite(cosArc + nearAngle) &&
                       cosArc > -1;
    const double turnRounding = std::pow(10.0, -GeometryDecimalPlaces());
    const double arc = sieve && cosArc < 1 ? RadiansToDegrees(std::acos(cosArc)) + 1e-4 + turnRounding : -1;
    const auto within = [&](double angle) {
        if (every)
            return true;
        if (sieve) {
            double off = measured.Angle + angle - nearAngle;
            off -= 360 * std::nearbyint(off / 360);
            if (std::fabs(off) > arc)
                return false;
        }
        PlanePoint at = centre;
        RotateMeasured(measured, at, angle);
        return std::hypot(at.X - near.X, at.Y - near.Y) <= rho;
    };
    const auto cutsOf = [&](int k) {
        const auto it = opened.Cuts.find(k);
        return it == opened.Cuts.end() ? std::vector<OutlineCut>{} : it->second;
    };
    const KeepLoopsActive keep;
    LoopsActive = Settings().Loops;
    ToothArray teeth(1, tooth0);
    ToothArray whole;
    if (unopened != nullptr)
        whole.push_back(tooth0);
    const ToothTurner plain(tooth0);
    const double pitch = 360.0 / n;
    double angle = 0;
    for (int i = 1; i < n; ++i) {
        // The angle grows by one pitch per tooth, as the whole blade's does.
        angle += pitch;
        if (!within(angle))
            continue;
        const std::vector<OutlineCut> cuts = cutsOf(i);
        PlaceTooth(tooth0, plain, cuts, tolerance, angle, teeth.emplace_back());
        // A tooth no stretch is removed from is tooth 0 turned, opened or not.
        if (unopened != nullptr) {
            if (cuts.empty())
                whole.push_back(teeth.back());
            else
                plain.Turn(whole.emplace_back(), angle);
        }
    }
    if (const std::vector<OutlineCut> cuts = cutsOf(0); !cuts.empty())
        OpenToothOutline(teeth[0], cuts, tolerance);
    // Tooth 0 rounded once more, as the whole blade's.
    RoundToothGeometry(teeth[0], GeometryDecimalPlaces());
    TeethToEntities(teeth, list, static_cast<int>(teeth.size()));
    if (unopened != nullptr) {
        RoundToothGeometry(whole[0], GeometryDecimalPlaces());
        TeethToEntities(whole, *unopened, static_cast<int>(whole.size()));
    }
}

} // namespace vantrel
