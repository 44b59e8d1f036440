// Whether the teeth of a saw can be cut.
#include "features/ToothCut.h"

#include "document/SawFile.h"
#include "features/Bore.h"
#include "features/FeatureSets.h"
#include "features/Keyways.h"
#include "features/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vantrel {

namespace {

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool RadiiOfStyle(const SawData& s) {
    switch (s.ToothStyle) {
    case DoubleRadius:
    case FlatBottom:
        return s.Gullet1stRadius > 0 && s.Gullet2ndRadius > 0;
    case TripleRadius:
        return s.Gullet1stRadius > 0 && s.Gullet2ndRadius > 0 && s.Gullet3rdRadius > 0;
    default:
        return s.GulletRadius > 0;
    }
}

double FarthestPoint(const EntityList& list) {
    double reach = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        switch (KindOf(e)) {
        case EntityKind::Line:
            reach = std::max({reach, std::hypot(e.X1, e.Y1), std::hypot(e.X4, e.Y4)});
            break;
        case EntityKind::Arc:
        case EntityKind::Circle:
            reach = std::max(reach, std::hypot(e.CenterX, e.CenterY) + std::fabs(e.Radius));
            break;
        default:
            break;
        }
    });
    return std::isfinite(reach) ? reach : 0;
}

} // namespace

double BoreReach(const SawData& saw) {
    SawData copy = saw;
    EntityList list = NewEntityList();
    // The bore as the main window draws it: a round bore with its keyways, or the bore alone
    // (also when its keyways cannot be drawn).
    MessagesSilenced quiet;
    const bool round = BoreTakesKeyways(copy.Bore);
    if (isOn(copy.HasKeyways) && round && KeywayFault(copy.KeywaySet, copy.Bore.BoreDiameter).isEmpty()) {
        GenerateKeyways(copy.KeywaySet, list, copy.Bore.BoreDiameter);
    } else if (isOn(copy.HasBore) && (!isOn(copy.HasKeyways) || round)) {
        EntityList imported = ImportBoreEntities;
        GenerateBore(copy.Bore, list, true, imported);
    }
    return FarthestPoint(list);
}

QString ToothCutFault(const SawData& s) {
    if (s.ToothStyle < SquareBack || s.ToothStyle > FlatBottom)
        return QStringLiteral("The tooth has no style");
    if (!AllFinite({s.Diameter, s.TipClearance, s.HookAngle, s.ClearanceAngle, s.SeatWidth, s.SeatHeight,
                    s.GulletRadius, s.GulletDepth, s.GulletBackAngle, s.GulletBackRadius, s.Gullet1stRadius,
                    s.Gullet2ndRadius, s.Gullet3rdRadius, s.GulletWidth, s.GulletBottomAngle}))
        return QStringLiteral("A tooth value is not a number");
    if (!(s.Diameter > 0))
        return QStringLiteral("Diameter must be greater than zero");
    if (s.NumTeeth < 4)
        return QStringLiteral("Number of teeth must be at least four");
    if (s.NumTeeth > kMaxOutlineTeeth)
        return QString::fromLatin1(kTooManyTeeth);
    if (!RadiiOfStyle(s))
        return QStringLiteral("Gullet radius must be greater than zero");
    // The gullets must stay clear of the bore: the whole bore lies inside the root of the teeth.
    SawData work = s;
    ToothGeometry tooth{};
    CalculateTooth(work, tooth);
    const double root = LowestOutlineRadius(tooth);
    if (!(root > BoreReach(s) + OutlineTolerance()))
        return QStringLiteral("The teeth must stand outside the bore");
    return {};
}

} // namespace vantrel
