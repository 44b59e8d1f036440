// The limits of a saw's holes and of a lobe spline's drawing.
#include "features/FeatureLimits.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "features/FeatureSets.h"
#include "features/LobeSpline.h"
#include "features/NotDrawn.h"
#include "features/SlotToothCuts.h"
#include "features/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <cmath>
#include <limits>

namespace vantrel {

namespace {

bool ToothDesigned(const SawData& s) {
    return s.ToothStyle >= SquareBack && s.ToothStyle <= FlatBottom && s.Diameter > 0 && s.NumTeeth >= 4 &&
           GulletRadiiOfStyle(s);
}

QString Across(double room) {
    return FormatDisplay(PlainNumberText(2 * room)).trimmed();
}

QString Shown(double value) {
    return FormatDisplay(PlainNumberText(value)).trimmed();
}

// Why the pinholes of a set with more than one pinhole run into each other, naming the limit of
// the value entered; empty when they stand apart by more than the outline's tolerance.
QString PinholeOverlap(const PinholeSet& set, PinholeValue entered) {
    if (set.Number < 2 || !(set.Diameter > 0) || !(set.BoltCircle > 0))
        return {};
    const double gap = OutlineTolerance();
    const double half = kPi / set.Number;
    // The distance between the centres of two neighbouring pinholes.
    const double between = set.BoltCircle * std::sin(half);
    if (set.Diameter + gap < between)
        return {};
    const QString head = QStringLiteral("Pinholes of one set must not overlap: ");
    switch (entered) {
    case PinholeValue::BoltCircle:
        return head + QStringLiteral("the bolt circle must be more than ") +
               Shown((set.Diameter + gap) / std::sin(half));
    case PinholeValue::Number: {
        const double ratio = (set.Diameter + gap) / set.BoltCircle;
        const int fit = ratio < 1 ? static_cast<int>(std::ceil(kPi / std::asin(ratio))) - 1 : 1;
        return head + QStringLiteral("only up to %1 pinholes of this diameter fit").arg(std::max(fit, 1));
    }
    default:
        return head + QStringLiteral("the pinhole diameter must be less than ") + Shown(between - gap);
    }
}

} // namespace

double HoleRoom(const SawData& saw) {
    if (!(saw.Diameter > 0) || !std::isfinite(saw.Diameter))
        return std::numeric_limits<double>::infinity();
    if (isOn(saw.HasTooth) && ToothDesigned(saw)) {
        const double root = DesignedToothRoot(saw);
        if (std::isfinite(root) && root > 0)
            return root;
    }
    return saw.Diameter / 2;
}

double BoreRoom(const SawData& saw) {
    if (!BoreNotDrawn(saw).isEmpty())
        return 0;
    return BoreReach(saw);
}

QString PinholeSetFault(const SawData& saw, const PinholeSet& set, PinholeValue entered) {
    if (!PinholeSetComplete(set))
        return {};
    const double room = HoleRoom(saw);
    if (!(set.BoltCircle / 2 + set.Diameter / 2 < room))
        return QStringLiteral(
                   "Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter must "
                   "be less than ") +
               Across(room);
    // The slug the bore cuts out takes pinholes inside it along.
    const double bore = BoreRoom(saw);
    if (!(set.BoltCircle / 2 - set.Diameter / 2 > bore))
        return QStringLiteral(
                   "Pinholes must lie outside the bore: the bolt circle minus the pinhole diameter must "
                   "be more than ") +
               Across(bore);
    return PinholeOverlap(set, entered);
}

SetCountAnswer TypedPinholeCount(double value, const PinholeSet& set) {
    SetCountAnswer answer = TypedPinholeCount(value);
    if (answer.refused)
        return answer;
    PinholeSet entered = set;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString overlap = PinholeOverlap(entered, PinholeValue::Number);
    if (overlap.isEmpty())
        return answer;
    // The words name the most that fit; the count is held to it.
    for (int n = answer.count - 1; n >= 1; --n) {
        entered.Number = static_cast<std::int16_t>(n);
        if (PinholeOverlap(entered, PinholeValue::Number).isEmpty())
            return {n, overlap};
    }
    return {1, overlap};
}

std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw) {
    std::array<PinholeSet, kPinholeSetCount> sets = saw.PinholeSet;
    for (PinholeSet& set : sets)
        if (!PinholeSetFault(saw, set).isEmpty())
            set.Diameter = 0;
    return sets;
}

int MostLobes() {
    return static_cast<int>(EntityCapacity(CurrentMemorySize()) / 2);
}

QString LobeCountFault(int lobes) {
    if (lobes <= MostLobes())
        return {};
    return QStringLiteral("Only up to %1 lobes can be drawn").arg(MostLobes());
}

QString LobeOverlapFault(const BoreData& bore) {
    if (bore.BoreStyle != LobeSpline || !LobeSplineDrawable(bore))
        return {};
    // The lobe meets the minor circle `alpha` degrees either side of its centre line, as the
    // outline is built; what is left of the pitch is the minor circle's arc between two lobes,
    // which must be longer than the shortest piece the outline keeps.
    const double lobeRadius = bore.LobeDiameter / 2;
    const double minorRadius = bore.MinorDiameter / 2;
    const double alpha =
        RoundPlaces(AngleFromSides(lobeRadius, (bore.MajorDiameter - bore.LobeDiameter) / 2, minorRadius));
    const double least = 2 * alpha + RadiansToDegrees(ShortestPiece() / minorRadius);
    if (360.0 / bore.NumLobes > least)
        return {};
    const int fit = least > 0 ? static_cast<int>(std::ceil(360.0 / least)) - 1 : 0;
    return QStringLiteral("The lobes of the spline must not overlap: only up to %1 lobes of this size fit")
        .arg(std::max(fit, 0));
}

QString BoreFault(const SawData& saw, const BoreData& bore) {
    if (bore.BoreStyle == LobeSpline) {
        if (QString fault = LobeCountFault(bore.NumLobes); !fault.isEmpty())
            return fault;
        if (QString fault = LobeOverlapFault(bore); !fault.isEmpty())
            return fault;
    }
    SawData work = saw;
    work.Bore = bore;
    work.HasBore = kOn;
    const double room = HoleRoom(saw);
    if (BoreReach(work) < room)
        return {};
    return QStringLiteral("The bore must lie inside the blade: it must reach less than ") + Across(room) +
           QStringLiteral(" across");
}

QString BorePinholesFault(const SawData& saw, const BoreData& bore) {
    if (!isOn(saw.HasPinholes))
        return {};
    // The innermost edge of the pinhole sets drawn now.
    double inner = std::numeric_limits<double>::infinity();
    for (const int i : DrawnPinholeSets(saw.PinholeSet)) {
        const PinholeSet& set = saw.PinholeSet[static_cast<std::size_t>(i)];
        if (PinholeSetFault(saw, set).isEmpty())
            inner = std::min(inner, set.BoltCircle / 2 - set.Diameter / 2);
    }
    if (!std::isfinite(inner))
        return {};
    SawData work = saw;
    work.Bore = bore;
    work.HasBore = kOn;
    if (BoreReach(work) < inner)
        return {};
    return QStringLiteral("The bore must lie inside the pinholes: it must reach less than ") + Across(inner) +
           QStringLiteral(" across");
}

} // namespace vantrel
