// The limits of a saw's holes and of a lobe spline's drawing.
#include "features/FeatureLimits.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "features/FeatureSets.h"
#include "features/SlotToothCuts.h"
#include "features/ToothCut.h"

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

QString PinholeSetFault(const SawData& saw, const PinholeSet& set) {
    if (!PinholeSetComplete(set))
        return {};
    const double room = HoleRoom(saw);
    if (set.BoltCircle / 2 + set.Diameter / 2 < room)
        return {};
    return QStringLiteral(
               "Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter must "
               "be less than ") +
           Across(room);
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

QString BoreFault(const SawData& saw, const BoreData& bore) {
    if (bore.BoreStyle == LobeSpline)
        if (QString fault = LobeCountFault(bore.NumLobes); !fault.isEmpty())
            return fault;
    SawData work = saw;
    work.Bore = bore;
    work.HasBore = kOn;
    const double room = HoleRoom(saw);
    if (BoreReach(work) < room)
        return {};
    return QStringLiteral("The bore must lie inside the blade: it must reach less than ") + Across(room) +
           QStringLiteral(" across");
}

} // namespace vantrel
