// What the holes of a saw have room in: the tooth that can be designed, the bore as drawn.
#include "features/room/HoleRoom.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/base/RecentAnswers.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/bore/LobeSpline.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlinePieces.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

// How far from the centre the pieces of a list reach: an arc as far as it sweeps, not its whole
// circle (the flanks of an involute spline are arcs of circles that reach far past the spline).
// 0 when a piece is not drawn with finite numbers.
double FarthestPoint(const EntityList& list) {
    double reach = 0;
    int index = 0;
    ForEachEntity(list, [&](const DrawEntity& e) {
        const EntityKind k = KindOf(e);
        if (k == EntityKind::Line || k == EntityKind::Arc || k == EntityKind::Circle) {
            if (!outline::Finite(e, k)) {
                reach = std::numeric_limits<double>::infinity();
            } else {
                const PlanePoint far = outline::Farthest(outline::PieceOf(e, k, index));
                reach = std::max(reach, std::hypot(far.X, far.Y));
            }
        }
        ++index;
    });
    return std::isfinite(reach) ? reach : 0;
}

} // namespace

// The tooth's own lengths and angles, each of which must be a number.
std::array<double, 15> ToothValues(const SawData& s) {
    return {s.Diameter,        s.TipClearance,    s.HookAngle,       s.ClearanceAngle,  s.SeatWidth,
            s.SeatHeight,      s.GulletRadius,    s.GulletDepth,     s.GulletBackAngle, s.GulletBackRadius,
            s.Gullet1stRadius, s.Gullet2ndRadius, s.Gullet3rdRadius, s.GulletWidth,     s.GulletBottomAngle};
}

bool GulletRadiiOfStyle(const SawData& s) {
    for (const ToothValue v : {ToothValue::GulletRadius, ToothValue::Gullet1stRadius,
                               ToothValue::Gullet2ndRadius, ToothValue::Gullet3rdRadius})
        if (ToothStyleUses(s.ToothStyle, v) && !(s.*ToothValueMember(v) > 0))
            return false;
    return true;
}

bool ToothDesignable(const SawData& s) {
    const std::array<double, 15> values = ToothValues(s);
    return s.ToothStyle >= SquareBack && s.ToothStyle <= FlatBottom && s.Diameter > 0 &&
           GulletRadiiOfStyle(s) &&
           std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

double HoleRoom(const SawData& saw) {
    if (!(saw.Diameter > 0) || !std::isfinite(saw.Diameter))
        return std::numeric_limits<double>::infinity();
    if (isOn(saw.HasTooth) && saw.NumTeeth >= 4 && ToothDesignable(saw)) {
        const double root = DesignedToothRoot(saw);
        if (std::isfinite(root) && root > 0)
            return root;
    }
    return saw.Diameter / 2;
}

namespace {

// What the teeth of a saw are drawn from, apart from its holes and notes, with the settings that
// shape their outline.
struct TeethDrawnFrom {
    SawData saw;
    OutlineSettings settings;
    friend bool operator==(const TeethDrawnFrom&, const TeethDrawnFrom&) = default;
};

TeethDrawnFrom TeethDrawnFromOf(const SawData& saw) {
    TeethDrawnFrom from{saw, CurrentOutlineSettings()};
    SawData& teeth = from.saw;
    teeth.PinholeSet = {};
    teeth.SlotSet = {};
    teeth.KeywaySet = {};
    teeth.Bore = {};
    teeth.HasBore = teeth.HasPinholes = teeth.HasSlots = teeth.HasKeyways = kOff;
    teeth.General.GeneralText = FixedText<255>{};
    teeth.General.OtherBoreText = FixedText<512>{};
    teeth.General.NumberOfSaws = 0;
    return from;
}

} // namespace

double VariablePitchRoot(const SawData& saw) {
    constexpr double none = std::numeric_limits<double>::infinity();
    if (!isOn(saw.General.VariablePitch) || saw.NumTeeth < 1 || saw.NumTeeth > kMaxOutlineTeeth ||
        !ToothDesignable(saw))
        return none;
    thread_local RecentAnswers<TeethDrawnFrom, double, 4> kept;
    return kept.get(TeethDrawnFromOf(saw), [&] {
        SawData work = saw;
        EntityList segment = NewEntityList();
        {
            MessagesSilenced quiet;
            const KeepLoopsActive keep;
            GenerateToothWindow(work, segment);
        }
        const double nearest = OutlineNearest(segment);
        return EntityCount(segment) > 0 && nearest > 0 ? nearest : none;
    });
}

double RoomForTheBore(const SawData& saw) {
    return std::min(HoleRoom(saw), VariablePitchRoot(saw));
}

std::optional<SawPart> BorePart(const SawData& saw) {
    const bool round = BoreTakesKeyways(saw.Bore);
    if (isOn(saw.HasKeyways) && round && KeywayFault(saw.KeywaySet, saw.Bore.BoreDiameter).isEmpty() &&
        KeywaySetsFit(saw.KeywaySet, saw.Bore.BoreDiameter))
        return SawPart::Keyways;
    if (isOn(saw.HasBore) && (!isOn(saw.HasKeyways) || round))
        return SawPart::Bore;
    return std::nullopt;
}

EntityList BorePartOutline(const SawData& saw, SawPart part) {
    if (part != SawPart::Keyways && saw.Bore.BoreStyle == ImportBore)
        return ImportBoreEntities;
    SawData copy = saw;
    EntityList list = NewEntityList();
    MessagesSilenced quiet;
    if (part == SawPart::Keyways)
        GenerateKeyways(copy.KeywaySet, list, copy.Bore.BoreDiameter);
    else
        GenerateBore(copy.Bore, list, true, ImportBoreEntities);
    return list;
}

double BoreReach(const SawData& saw) {
    const std::optional<SawPart> part = BorePart(saw);
    return part ? FarthestPoint(BorePartOutline(saw, *part)) : 0;
}

EntityList DrawnBoreOutline(const SawData& saw) {
    EntityList list = NewEntityList();
    const std::optional<SawPart> part = BorePart(saw);
    if (!part || !BoreDrawn(saw))
        return list;
    return BorePartOutline(saw, *part);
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

namespace {

// Whether the lobe spline's outline, as the drawing builds it, can be cut (the outline check's own
// test): each lobe's circle crosses the minor circle with an arc of some length outside it, and no
// lobe runs into the next.
bool LobeOutlineCuts(const BoreData& bore) {
    const double lobe = bore.LobeDiameter / 2;
    const double centre = (bore.MajorDiameter - bore.LobeDiameter) / 2;
    const double minor = bore.MinorDiameter / 2;
    // Circles that do not cross leave the outline's angles undefined.
    if (!(centre > std::fabs(minor - lobe)) || !(centre < minor + lobe))
        return false;
    EntityList lobes = NewEntityList();
    GenerateLobeSpline(bore, lobes, false);
    return EntityCount(lobes) > 0 && CheckOutline(lobes, OutlineTolerance(), {}, true, 1).empty();
}

// Whether LobeArcsFault finds nothing, without the search for the lobe diameters that would cut,
// which only its message reads.
bool LobeArcsCut(const BoreData& bore) {
    return bore.BoreStyle != LobeSpline || !LobeSplineDrawable(bore) || LobeOutlineCuts(bore);
}

} // namespace

QString LobeArcsFault(const BoreData& bore) {
    if (LobeArcsCut(bore))
        return {};
    // The lobe diameter is the value the windows leave the minor circle by: a major or a minor
    // diameter entered holds the minor circle within a band the lobes cut into.
    const double at = bore.LobeDiameter;
    const NearestAccepted n = NearestTaken(at, 0, bore.MajorDiameter, at / 16, [&](double lobe) {
        BoreData b = bore;
        b.LobeDiameter = lobe;
        return LobeOverlapFault(b).isEmpty() && LobeOutlineCuts(b);
    });
    const QString head =
        QStringLiteral("The lobes of the spline must cut into the minor circle and stand apart: ");
    if (!n.below && !n.above)
        return head + QStringLiteral("no lobe diameter cuts into it");
    return head + LessOrMore(QStringLiteral("the lobe diameter"), n);
}

namespace {

// How far across the bore may reach on `saw`. Touching is meeting: the root of the teeth stands
// clear of the bore by the outline's tolerance, as the teeth's own rule measures it.
double BoreRoomLeft(const SawData& saw) {
    return RoomForTheBore(saw) - OutlineTolerance();
}

bool BoreReachesLess(const SawData& saw, const BoreData& bore, double room) {
    SawData work = saw;
    work.Bore = bore;
    work.HasBore = kOn;
    return BoreReach(work) < room;
}

// BoreFault's tests of a lobe spline `bore`, passed, with no message built.
bool LobesFit(const BoreData& bore) {
    return bore.BoreStyle != LobeSpline || (LobeCountFault(bore.NumLobes).isEmpty() &&
                                            LobeOverlapFault(bore).isEmpty() && LobeArcsCut(bore));
}

// BoreNotDrawn's tests of `saw`, a saw with a bore or keyways in it, before the bore's reach,
// passed.
bool DrawnByItsShape(const SawData& saw) {
    if (saw.Bore.BoreStyle == LobeSpline && !LobeSplineDrawable(saw.Bore))
        return false;
    if (isOn(saw.HasBore) && saw.Bore.BoreStyle == RoundBore && !(saw.Bore.BoreDiameter > 0))
        return false;
    return LobesFit(saw.Bore);
}

} // namespace

QString BoreFault(const SawData& saw, const BoreData& bore) {
    if (bore.BoreStyle == LobeSpline) {
        if (QString fault = LobeCountFault(bore.NumLobes); !fault.isEmpty())
            return fault;
        if (QString fault = LobeOverlapFault(bore); !fault.isEmpty())
            return fault;
        if (QString fault = LobeArcsFault(bore); !fault.isEmpty())
            return fault;
    }
    const double room = BoreRoomLeft(saw);
    if (BoreReachesLess(saw, bore, room))
        return {};
    return QStringLiteral("The bore must lie inside the blade: it must reach less than ") +
           ShownAcross(room) + QStringLiteral(" across");
}

bool BoreDrawn(const SawData& saw) {
    const bool keyed = isOn(saw.HasKeyways) && BoreTakesKeyways(saw.Bore);
    if (!isOn(saw.HasBore) && !keyed)
        return true;
    return DrawnByItsShape(saw) && BoreReachesLess(saw, saw.Bore, BoreRoomLeft(saw));
}

double BoreRoom(const SawData& saw) {
    if (!isOn(saw.HasBore))
        return BoreDrawn(saw) ? BoreReach(saw) : 0;
    // With the bore on, the reach BoreFault measures is the saw's own (the saw with its own bore
    // put back and turned on): it is measured once, and is the room when it is less than the room
    // left for it.
    if (!DrawnByItsShape(saw))
        return 0;
    const double reach = BoreReach(saw);
    return reach < BoreRoomLeft(saw) ? reach : 0;
}

QString BoreNotDrawn(const SawData& saw) {
    const bool keyed = isOn(saw.HasKeyways) && BoreTakesKeyways(saw.Bore);
    if (!isOn(saw.HasBore) && !keyed)
        return {};
    if (saw.Bore.BoreStyle == LobeSpline && !LobeSplineDrawable(saw.Bore))
        return QString::fromLatin1(kLobeSplineNotDrawable);
    if (isOn(saw.HasBore) && saw.Bore.BoreStyle == RoundBore && !(saw.Bore.BoreDiameter > 0))
        return QString::fromLatin1(kRoundBoreNotDrawable);
    return BoreFault(saw, saw.Bore);
}

} // namespace vantrel
