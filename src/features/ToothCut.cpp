// Whether the teeth of a saw can be cut.
#include "features/ToothCut.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "features/Bore.h"
#include "features/FeatureSets.h"
#include "features/Keyways.h"
#include "features/SlotToothCuts.h"
#include "document/Numbers.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlineRuns.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace vantrel {

namespace {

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

// The tooth's own lengths and angles, each of which must be a number.
std::array<double, 15> ToothValues(const SawData& s) {
    return {s.Diameter,        s.TipClearance,    s.HookAngle,       s.ClearanceAngle,  s.SeatWidth,
            s.SeatHeight,      s.GulletRadius,    s.GulletDepth,     s.GulletBackAngle, s.GulletBackRadius,
            s.Gullet1stRadius, s.Gullet2ndRadius, s.Gullet3rdRadius, s.GulletWidth,     s.GulletBottomAngle};
}

// Every value the teeth's outline is built from, handed to `use` in turn: the tooth values, its
// counts and flags, the variable-pitch segment (its angles and depths, when the pitch varies)
// and the drawing settings. The outline's remembered verdicts are keyed by exactly these.
template <typename Use> void ForEachOutlineValue(const SawData& s, Use&& use) {
    for (double v : ToothValues(s))
        use(v);
    for (std::int32_t v : {std::int32_t{s.ToothStyle}, std::int32_t{s.NumTeeth}, std::int32_t{s.Seat},
                           std::int32_t{s.General.VariablePitch}, std::int32_t{s.General.TeethPerSegment},
                           std::int32_t{s.General.VariableDepth}})
        use(v);
    if (isOn(s.General.VariablePitch)) {
        for (double v : s.General.SegmentAngle)
            use(v);
        for (double v : s.General.SegmentDepth)
            use(v);
    }
    use(Settings().LoopSize);
    for (std::int32_t v : {std::int32_t{Settings().DecimalPlaces}, std::int32_t{Settings().Loops},
                           std::int32_t{Settings().LoopType}})
        use(v);
}

// The key the outline's verdicts are remembered by: the bytes of every value it is built from.
std::string OutlineKey(const SawData& s) {
    std::string key;
    ForEachOutlineValue(s,
                        [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); });
    return key;
}

// Whether the teeth alone, drawn as the main window draws them (tip loops as set), leave an
// outline that closes without crossing itself; false also for teeth that draw nothing (a
// variable-pitch segment that does not divide the blade).
bool TeethOutlineCloses(const SawData& s) {
    // The last few verdicts: a window asks about the saw as opened and as drawn (a gullet
    // depth raised to its least, say) in turn, and designing a large blade again costs
    // milliseconds.
    struct Verdict {
        std::string key;
        bool closes = false;
    };
    thread_local std::array<Verdict, 4> recent;
    thread_local std::size_t next = 0;
    std::string key = OutlineKey(s);
    for (const Verdict& v : recent)
        if (!v.key.empty() && v.key == key)
            return v.closes;
    SawData copy = s;
    copy.HasSlots = kOff;
    EntityList list;
    const bool loopsWere = LoopsActive;
    {
        MessagesSilenced quiet;
        GenerateTeeth(copy, list, true, nullptr);
    }
    LoopsActive = loopsWere;
    OutlineCutEnds cuts;
    if (Settings().Loops)
        cuts.loopTipRadius = (s.Diameter - s.TipClearance) / 2;
    // The teeth go round the blade as one closed run, not as teeth closed each on its own.
    const EntityRange all{0, EntityCount(list)};
    const bool closes = EntityCount(list) > 0 && CheckOutline(list, OutlineTolerance(), cuts, true, 1).empty() &&
                        OutlineRunCount(list, std::span(&all, 1), OutlineTolerance()) == 1;
    recent[next] = Verdict{std::move(key), closes};
    next = (next + 1) % recent.size();
    return closes;
}

// The teeth of a segment fill its share of the turn, 360 x teeth per segment / teeth: the
// segments are turned by that share, and the last tooth of the last one stands where tooth 0
// stands. The angles as the drawing reads them: five from the record and a sixth of 0. Stored
// angles are rounded to the decimal places, so a sum is held within half a unit of the third
// place for each angle; a sum beyond that leaves teeth on top of each other or gaps between
// segments (a segment of one tooth at 0 degrees draws every tooth closed on itself).
QString SegmentAngleFault(const SawData& s) {
    const int k = s.General.TeethPerSegment;
    double sum = 0;
    for (int i = 0; i < k && i < 5; ++i)
        sum += s.General.SegmentAngle[static_cast<std::size_t>(i)];
    const double span = 360.0 * k / s.NumTeeth;
    if (std::fabs(sum - span) <= 0.0005 * k)
        return {};
    return QStringLiteral("The tooth angles of a variable pitch segment must add up to ") +
           FormatDisplay(span).trimmed();
}

} // namespace

bool GulletRadiiOfStyle(const SawData& s) {
    for (const ToothValue v : {ToothValue::GulletRadius, ToothValue::Gullet1stRadius,
                               ToothValue::Gullet2ndRadius, ToothValue::Gullet3rdRadius})
        if (ToothStyleUses(s.ToothStyle, v) && !(s.*ToothValueMember(v) > 0))
            return false;
    return true;
}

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
    const std::array<double, 15> values = ToothValues(s);
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return QStringLiteral("A tooth value is not a number");
    if (!(s.Diameter > 0))
        return QStringLiteral("Diameter must be greater than zero");
    if (s.NumTeeth < 4)
        return QStringLiteral("Number of teeth must be at least four");
    if (s.NumTeeth > kMaxOutlineTeeth)
        return QString::fromLatin1(kTooManyTeeth);
    if (!GulletRadiiOfStyle(s))
        return QStringLiteral("Gullet radius must be greater than zero");
    // The tip's own angle is what the hook and the clearance leave of a right angle.
    if (s.ToothStyle != ControlStyle && !(s.HookAngle + s.ClearanceAngle < 90))
        return QString::fromLatin1(kNoTipAngle);
    // The gullets must stay clear of the bore: the whole bore lies inside the root of the teeth.
    const double root = DesignedToothRoot(s);
    if (!(root > BoreReach(s) + OutlineTolerance()))
        return QStringLiteral("The teeth must stand outside the bore");
    if (isOn(s.General.VariablePitch)) {
        const int k = s.General.TeethPerSegment;
        if (k < 1 || k > kMaxTeethPerSegment || s.NumTeeth % k != 0)
            return QString::fromLatin1(kSegmentDoesNotDivide);
        if (QString angles = SegmentAngleFault(s); !angles.isEmpty())
            return angles;
    }
    if (!TeethOutlineCloses(s)) {
        // A land that falls below the whole gullet on the evenly pitched tooth is the one cause
        // told apart; whatever else leaves the outline open or crossing is a gullet too large
        // for the space between the teeth (its back past the next tip, or into the next tooth).
        SawData even = s;
        even.General.VariablePitch = even.General.VariableDepth = kOff;
        ToothGeometry plain{};
        CalculateTooth(even, plain);
        if (LandBelowGullet(even, plain))
            return QString::fromLatin1(kLandBelowGullet);
        if (isOn(s.General.VariablePitch) && TeethOutlineCloses(even))
            return QString::fromLatin1(kSegmentDoesNotFit);
        return QString::fromLatin1(kGulletDoesNotFit);
    }
    return {};
}

} // namespace vantrel
