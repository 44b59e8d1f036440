// Whether the teeth of a saw can be cut.
#include "features/teeth/ToothCut.h"

#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "features/base/FeatureMath.h"
#include "features/base/RecentAnswers.h"
#include "features/room/DrawingCapacity.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/GulletDesign.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlineRuns.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/VariablePitch.h"
#include "platform/Platform.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// Tooth 0 designed on a copy with an even pitch, as the teeth of an evenly pitched saw are drawn:
// whether its land still falls below the start of its back, so that the back would run back
// down the gullet's tangent and fold.
bool EvenLandBelowGullet(const SawData& s) {
    SawData even = s;
    even.General.VariablePitch = even.General.VariableDepth = kOff;
    const ToothGeometry tooth = QuietTooth(even);
    return LandBelowGullet(even, tooth);
}

// The direction of a point from the centre, in degrees.
double DirectionOf(double x, double y) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

// The farthest a tooth's land reaches from the centre, with its back and the arc between them,
// when the land runs from the next tip toward the tooth and meets its back between the two tips;
// 0 for a land that runs on past the next tip (a gullet too wide for the pitch) or below the
// gullet (a fold), which are other faults.
double HeelReach(const ToothGeometry& t) {
    const double tip = DirectionOf(t.Face.X1, t.Face.Y1);
    const double next = DirectionOf(t.Clearance.X2, t.Clearance.Y2);
    const double heel = DirectionOf(t.Clearance.X1, t.Clearance.Y1);
    if (!(WrapDegrees(heel - next) < WrapDegrees(tip - next)))
        return 0;
    EntityList pieces = NewEntityList();
    AddEntity(pieces, MakeLine(t.Back.X1, t.Back.Y1, t.Back.X2, t.Back.Y2));
    AddEntity(pieces, MakeLine(t.Clearance.X1, t.Clearance.Y1, t.Clearance.X2, t.Clearance.Y2));
    if (t.BackRadius.Radius > 0)
        AddEntity(pieces, MakeArc(t.BackRadius.CenterX, t.BackRadius.CenterY, t.BackRadius.Radius,
                                  t.BackRadius.StartAngle, t.BackRadius.EndAngle));
    return OutlineReach(pieces);
}

// Whether a heel that reaches `reach` from the centre stays inside the saw's tip circle.
bool HeelInsideTipCircle(const SawData& s, double reach) {
    return !(reach > (s.Diameter - s.TipClearance) / 2 + OutlineTolerance());
}

// Whether the saw's lands stay inside the tip circle: tooth 0 of an evenly pitched saw, or each
// tooth of a variable-pitch segment, drawn without tip loops. Nothing else of a tooth can stand
// out past its tips. A Control Style tooth has no land.
bool LandInsideTipCircle(const SawData& s) {
    if (s.ToothStyle == ControlStyle)
        return true;
    SawData copy = s;
    double reach = 0;
    {
        const KeepLoopsActive keep;
        LoopsActive = false;
        MessagesSilenced quiet;
        if (isOn(copy.General.VariablePitch)) {
            const int k = std::clamp<int>(copy.General.TeethPerSegment, 1, kMaxTeethPerSegment);
            ToothArray teeth(static_cast<std::size_t>(k) + 1);
            CalculateTooth(copy, teeth[0]);
            const int built = CalculateVariableSawPartial(copy, copy.NumTeeth, teeth);
            for (int i = 0; i < built; ++i)
                reach = std::max(reach, HeelReach(teeth[static_cast<std::size_t>(i)]));
        } else {
            ToothGeometry tooth{};
            CalculateTooth(copy, tooth);
            reach = HeelReach(tooth);
        }
    }
    return HeelInsideTipCircle(s, reach);
}

// A gullet typed no deeper than the end of its seat, which the design can only lift to start
// there, with the least depth below it; empty for any other tooth. (Multi-radius gullets are
// never lifted.)
QString GulletShallowerThanSeatFault(const SawData& s) {
    if (!isOn(s.Seat) || s.ToothStyle > ControlStyle)
        return {};
    SawData even = s;
    even.General.VariablePitch = even.General.VariableDepth = kOff;
    const ToothGeometry tooth = QuietTooth(even);
    const double seatDepth = (s.Diameter - s.TipClearance) / 2 - tooth.Seat.Y2;
    if (!(s.GulletDepth <= seatDepth + OutlineTolerance()))
        return {};
    return QString::fromLatin1(kGulletShallowerThanSeat) +
           QStringLiteral(": the gullet depth must be at least ") +
           ShownLimit(seatDepth + OutlineTolerance(), false);
}

// Whether the teeth close when drawn without the tip loops the settings add.
bool CloseWithoutLoops(const SawData& s) {
    AppSettings& settings = Settings();
    const bool loops = settings.Loops;
    settings.Loops = false;
    const bool closes = TeethOutlineCloses(s);
    settings.Loops = loops;
    return closes;
}

bool HasBackRadius(std::int16_t style) {
    return style == RoundBack || style == DoubleRadius || style == TripleRadius || style == FlatBottom;
}

} // namespace

int ToothPieces(const SawData& s) {
    if (!ToothDesignable(s)) {
        int pieces = s.ToothStyle == DoubleRadius                                 ? 5
                     : s.ToothStyle == TripleRadius || s.ToothStyle == FlatBottom ? 6
                                                                                  : 4;
        if (isOn(s.Seat))
            pieces += 2;
        if (HasBackRadius(s.ToothStyle) && s.GulletBackRadius > 0)
            ++pieces;
        if (Settings().Loops)
            pieces += s.ToothStyle == ControlStyle ? 2 : 1;
        return pieces;
    }
    SawData copy = s;
    copy.NumTeeth = static_cast<std::int16_t>(std::clamp<int>(copy.NumTeeth, 4, kMaxOutlineTeeth));
    copy.General.VariablePitch = copy.General.VariableDepth = kOff;
    ToothArray teeth(1);
    EntityList list;
    {
        const KeepLoopsActive keep;
        LoopsActive = Settings().Loops;
        MessagesSilenced quiet;
        CalculateTooth(copy, teeth[0]);
        TeethToEntities(teeth, list, 1);
    }
    return std::max(1, EntityCount(list));
}

int MostTeethFor(int pieces) {
    const double capacity = EntityCapacity(CurrentMemorySize());
    return static_cast<int>(
        std::clamp(std::floor(capacity / std::max(pieces, 1)), 0.0, double(kMaxOutlineTeeth)));
}

QString TooManyTeethFor(const SawData& s, int pieces) {
    const int most = MostTeethFor(pieces);
    return most >= kMaxOutlineTeeth ? QString::fromLatin1(kTooManyTeeth) : TeethLimitText(most, s, pieces);
}

namespace {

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

// Why teeth whose lands hold leave an outline that does not close: a gullet no deeper than its
// seat, tip loops that the teeth close without; whatever else leaves the outline open or
// crossing is a gullet too large for the space between the teeth (its back past the next tip,
// or into the next tooth).
QString OutlineFault(const SawData& s) {
    if (const QString seat = GulletShallowerThanSeatFault(s); !seat.isEmpty())
        return seat;
    if (Settings().Loops && CloseWithoutLoops(s))
        return QString::fromLatin1(kTipLoopsRunIntoTeeth) + QStringLiteral(": loop size ") +
               FormatDisplay(Settings().LoopSize).trimmed();
    SawData even = s;
    even.General.VariablePitch = even.General.VariableDepth = kOff;
    if (isOn(s.General.VariablePitch) && TeethOutlineCloses(even))
        return QString::fromLatin1(kSegmentDoesNotFit);
    return QString::fromLatin1(kGulletDoesNotFit);
}

} // namespace

namespace {

// Who asks the rule: the user, told every fault with its limit and cause; a probe, a copy at
// another clearance tried while a limit is looked for, told only whether the teeth can be cut;
// or the search, for the reason a copy cannot be cut, its land faults without a limit. Only the
// user's verdicts are remembered.
enum class Ask { User, Probe, Reason };

QString LandFault(const SawData& s, const char* head, Ask ask);

// Whether a value of the designed gullet stands where the drawing's rounding holds it to its
// decimal places: past 2^53 units of the last place a double has no room for them, and the
// points of an arc centred that far out come out of cancellation, whatever they look like.
bool HeldToPlaces(double v) {
    constexpr double kExactWholes = 9007199254740992.0; // 2^53
    return std::isfinite(v) && std::fabs(v) * std::pow(10.0, GeometryDecimalPlaces()) < kExactWholes;
}

// Whether the saw's multi-radius gullet can be designed: its arithmetic does not overflow, and
// every arc and line of it stands where the drawing holds it.
bool MultiRadiusGulletDrawable(const SawData& s) {
    SawData copy = s;
    ToothGeometry tooth{};
    StartToothFace(copy, tooth);
    if (!CalculateGullet(copy, tooth))
        return false;
    for (const ToothArc& a : {tooth.Gullet1, tooth.Gullet2, tooth.Gullet3})
        for (const double v : {a.CenterX, a.CenterY, a.Radius, a.StartAngle, a.EndAngle})
            if (!HeldToPlaces(v))
                return false;
    const ToothLine& flat = tooth.FlatBottom;
    for (const double v : {flat.X1, flat.Y1, flat.X2, flat.Y2})
        if (!HeldToPlaces(v))
            return false;
    return true;
}

// A multi-radius gullet that cannot be designed (a damaged or hand-made file may hold the
// largest number there is, or one so large the gullet lies far off the saw) names the values the
// user has to change: the largest of the values it is built from, put back to 0 one after
// another until the gullet can be designed.
QString GulletBeyondArithmetic(const SawData& s) {
    if (s.ToothStyle != DoubleRadius && s.ToothStyle != TripleRadius && s.ToothStyle != FlatBottom)
        return {};
    if (MultiRadiusGulletDrawable(s))
        return {};
    struct Value {
        const char* name;
        double SawData::*member;
    };
    std::vector<Value> values = {
        {"Diameter", &SawData::Diameter},
        {"Tip Clearance", &SawData::TipClearance},
        {"Hook Angle", &SawData::HookAngle},
        {"Gullet Back Angle", &SawData::GulletBackAngle},
        {"1st Gullet Radius", &SawData::Gullet1stRadius},
        {"2nd Gullet Radius", &SawData::Gullet2ndRadius},
        {"Gullet Width", &SawData::GulletWidth},
    };
    if (s.ToothStyle == TripleRadius)
        values.push_back({"3rd Gullet Radius", &SawData::Gullet3rdRadius});
    if (s.ToothStyle == FlatBottom)
        values.push_back({"Gullet Bottom Angle", &SawData::GulletBottomAngle});
    if (isOn(s.Seat)) {
        values.push_back({"Seat Width", &SawData::SeatWidth});
        values.push_back({"Seat Height", &SawData::SeatHeight});
    }
    std::stable_sort(values.begin(), values.end(), [&s](const Value& a, const Value& b) {
        return std::fabs(s.*a.member) > std::fabs(s.*b.member);
    });
    SawData cleared = s;
    QStringList named;
    for (const Value& v : values) {
        cleared.*v.member = 0.0;
        named << QStringLiteral("the %1 of %2")
                     .arg(QString::fromLatin1(v.name), QString::number(s.*v.member, 'g', 6));
        if (MultiRadiusGulletDrawable(cleared))
            break;
    }
    QString text = named.size() == 1 ? named[0] + QStringLiteral(" is too large")
                                     : named.mid(0, named.size() - 1).join(QStringLiteral(", ")) +
                                           QStringLiteral(" and ") + named.back() +
                                           QStringLiteral(" are too large");
    text[0] = text[0].toUpper();
    return text + QStringLiteral(": the gullet cannot be drawn");
}

// The rule itself, as `ask` wants it told.
QString RuleFault(const SawData& s, Ask ask) {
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
    // No more teeth than the drawing holds lines and arcs for.
    if (const int pieces = ToothPieces(s); s.NumTeeth > MostTeethFor(pieces))
        return TooManyTeethFor(s, pieces);
    // The tip's own angle is what the hook and the clearance leave of a right angle.
    if (s.ToothStyle != ControlStyle && !(s.HookAngle + s.ClearanceAngle < 90))
        return QString::fromLatin1(kNoTipAngle);
    // A sharper tip than the outline check's fold angle (kTipFolds names it) cannot be cut.
    static_assert(kFoldDegrees == 0.5);
    if (s.ToothStyle != ControlStyle && !(s.HookAngle + s.ClearanceAngle < 90 - kFoldDegrees))
        return QString::fromLatin1(kTipFolds);
    if (QString gullet = GulletBeyondArithmetic(s); !gullet.isEmpty())
        return gullet;
    // The gullets must stay clear of the bore: the whole bore lies inside the root of the teeth,
    // the deepest gullet of a variable pitch.
    const double root = std::min(DesignedToothRoot(s), VariablePitchRoot(s));
    if (!(root > BoreReach(s) + OutlineTolerance()))
        return QStringLiteral("The teeth must stand outside the bore");
    if (isOn(s.General.VariablePitch)) {
        const int k = s.General.TeethPerSegment;
        if (k < 1 || k > kMaxTeethPerSegment || s.NumTeeth % k != 0)
            return QString::fromLatin1(kSegmentDoesNotDivide);
        if (QString angles = SegmentAngleFault(s); !angles.isEmpty())
            return angles;
    }
    // A land that passes below the gullet would leave the back folded back down the gullet. (Each
    // tooth of a variable-pitch saw has a land of its own, judged as the blade is drawn.)
    if (!isOn(s.General.VariablePitch) && EvenLandBelowGullet(s))
        return LandFault(s, kLandBelowGullet, ask);
    // Nor may a land leave the tip circle: its heel would stand past the rim.
    if (!LandInsideTipCircle(s))
        return LandFault(s, kLandLeavesTipCircle, ask);
    const TeethOutline drawn = ask == Ask::User ? DrawnTeeth(s) : DrawTeeth(s);
    // Teeth of a variable pitch may each be drawn with a piece more than the even tooth.
    if (drawn.entities > EntityCapacity(CurrentMemorySize()))
        return TooManyTeethFor(s, (drawn.entities + s.NumTeeth - 1) / s.NumTeeth);
    if (!drawn.closes) {
        // A land that falls below the whole gullet on the evenly pitched tooth (of a variable
        // pitch) is told first; a probe needs no other cause.
        if (EvenLandBelowGullet(s))
            return LandFault(s, kLandBelowGullet, ask);
        return ask == Ask::Probe ? QString::fromLatin1(kGulletDoesNotFit) : OutlineFault(s);
    }
    return {};
}

// Where a land holds at a clearance: tooth 0's land meets its gullet (on an evenly pitched saw)
// and every land stays inside the tip circle. One design serves both on an evenly pitched saw.
struct LandAt {
    bool onGullet = true;
    bool inside = false;
};

LandAt LandAtClearance(const SawData& s) {
    if (isOn(s.General.VariablePitch))
        return {true, LandInsideTipCircle(s)};
    SawData copy = s;
    const ToothGeometry tooth = QuietTooth(copy, false);
    LandAt land;
    land.onGullet = !LandBelowGullet(copy, tooth);
    land.inside = land.onGullet && HeelInsideTipCircle(s, HeelReach(tooth));
    return land;
}

// A land turned a whole turn steeper runs the way it ran before, so the clearances below a turn
// are every land there is.
constexpr double kClearanceTurn = 360;

// The clearances a limit is looked for among: the values the boxes show (steps of the display
// places, `scale` of them to the degree), from 0 up to the steepest a tip that does not fold
// allows, and below a turn. So a hook far below any blade's (a file may hold -1e15) leaves a turn
// of clearances to search, not one grid step for each of its degrees, and the grid holds at most
// 360 x 10^10 values. A value named is one of them, tried as the user will enter it.
struct ClearanceGrid {
    double scale = 1;
    std::int64_t top = -1;

    explicit ClearanceGrid(double hook) {
        scale = std::pow(10.0, std::clamp<int>(Settings().DisplayPlaces, 1, 10));
        const double steepest = std::min(90 - kFoldDegrees - hook, kClearanceTurn);
        if (!(steepest > 0))
            return;
        top = static_cast<std::int64_t>(std::ceil(steepest * scale));
        while (top >= 0 && !(hook + value(top) < 90 - kFoldDegrees && value(top) < kClearanceTurn))
            --top;
    }
    double value(std::int64_t k) const { return static_cast<double>(k) / scale; }
    // A copy of the saw at the clearance of grid value k.
    SawData at(const SawData& s, std::int64_t k) const {
        SawData copy = s;
        copy.ClearanceAngle = value(k);
        return copy;
    }
};

// The grid value nearest `typed` (which does not hold) where `holds` does, on the side of it
// `first` names (+1 above, -1 below) and then on the other, or none: values `step` grid steps
// apart are tried outward from it, and the space between the first that holds and the one
// before it is halved down to one grid step. A value that holds alone, its neighbour on the far
// side not (lines that happen to run parallel and are left unjoined), is passed over.
template <typename Holds>
std::optional<std::int64_t> NearestHolding(const ClearanceGrid& grid, double typed, int first,
                                           std::int64_t step, Holds holds) {
    // A clearance typed beyond the grid, however far, is looked for from just past its end.
    const double at = std::clamp(typed * grid.scale, -1.0, static_cast<double>(grid.top) + 1);
    for (const int side : {first, -first}) {
        // The last value tried on this side, which does not hold.
        std::int64_t last =
            side > 0 ? static_cast<std::int64_t>(std::floor(at)) : static_cast<std::int64_t>(std::ceil(at));
        while (side > 0 ? last < grid.top : last > 0) {
            const std::int64_t k = std::clamp<std::int64_t>(last + side * step, 0, grid.top);
            if (holds(k)) {
                std::int64_t fail = last, hold = k;
                while (std::abs(hold - fail) > 1) {
                    const std::int64_t mid = fail + (hold - fail) / 2;
                    (holds(mid) ? hold : fail) = mid;
                }
                const std::int64_t beyond = hold + side;
                if (beyond < 0 || beyond > grid.top || holds(beyond))
                    return hold;
            }
            last = k;
        }
    }
    return std::nullopt;
}

// The first letter of a reason in lower case, to go on after another.
QString Continued(QString reason) {
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

// How many teeth a search for a clearance may draw in all, about three of the finest blades.
constexpr long long kTeethDrawnInASearch = 8000;

// What a search for the clearance that mends a land fault found on a saw: the nearest clearance
// at which the rule accepts the teeth; else the nearest at which the land alone holds, with the
// reason the teeth are refused there; else nothing, and whether any clearance kept the land on
// its gullet.
struct LandSearch {
    std::optional<std::int64_t> accepted;
    std::optional<std::int64_t> land;
    QString reason;
    bool onGullet = false;
};

// A flatter land cures one below the gullet, a steeper one a land out of the tip circle; on
// coarse pitches the other way may be the only one. The land alone is looked for first, a
// quarter degree at a time, and the whole rule asked where it holds; where the outline does not
// close there, the whole rule is looked for, a degree at a time, drawing no more teeth than
// kTeethDrawnInASearch.
LandSearch SearchClearance(const SawData& s, bool belowGullet, const ClearanceGrid& grid) {
    LandSearch found;
    auto at = [&](std::int64_t k) { return grid.at(s, k); };
    auto landHolds = [&](std::int64_t k) {
        const LandAt land = LandAtClearance(at(k));
        found.onGullet = found.onGullet || land.onGullet;
        return land.inside;
    };
    long long teethDrawn = 0;
    auto accepted = [&](std::int64_t k) {
        if (!landHolds(k) || teethDrawn > kTeethDrawnInASearch)
            return false;
        teethDrawn += s.NumTeeth;
        return RuleFault(at(k), Ask::Probe).isEmpty();
    };
    const int first = belowGullet ? -1 : 1;
    const auto degree = static_cast<std::int64_t>(grid.scale);
    found.land =
        NearestHolding(grid, s.ClearanceAngle, first, std::max<std::int64_t>(degree / 4, 1), landHolds);
    if (!found.land)
        return found;
    teethDrawn += s.NumTeeth;
    found.reason = RuleFault(at(*found.land), Ask::Reason);
    found.accepted =
        found.reason.isEmpty() ? found.land : NearestHolding(grid, s.ClearanceAngle, first, degree, accepted);
    return found;
}

// A clearance `k` the rule accepts, found with the back radius as drawn, moved toward the one
// typed as far as the land still holds with the radius as typed (a larger arc rounds the heel
// further in): one grid step, then twice as many each time, then halved back; the value moved to
// is kept when the rule accepts it there.
std::int64_t NearerAccepted(const SawData& s, const ClearanceGrid& grid, std::int64_t k) {
    const double typed = s.ClearanceAngle * grid.scale;
    const int side = typed > static_cast<double>(k) ? 1 : -1;
    // Short of the clearance typed, which does not hold, and on the grid.
    auto landHolds = [&](std::int64_t j) {
        const double v = static_cast<double>(j);
        return (side > 0 ? v < typed : v > typed) && j >= 0 && j <= grid.top &&
               LandAtClearance(grid.at(s, j)).inside;
    };
    std::int64_t hold = k, fail = k + side;
    for (std::int64_t step = 1; landHolds(fail); step *= 2) {
        hold = fail;
        fail = hold + side * step * 2;
    }
    while (std::abs(fail - hold) > 1) {
        const std::int64_t mid = hold + (fail - hold) / 2;
        (landHolds(mid) ? hold : fail) = mid;
    }
    return hold != k && RuleFault(grid.at(s, hold), Ask::Probe).isEmpty() ? hold : k;
}

// A land fault at the clearance typed, with the clearance nearest it at which the rule accepts
// the teeth, or what stands in the way. A back radius too large for the tooth is stepped down
// pass by pass at every clearance the search tries; the search therefore runs with the radius
// the design draws at the clearance typed, and what it found is tried with the radius as typed.
// Only when the two differ is the search run again with the radius as typed.
QString LandLimitText(const SawData& s, const char* head) {
    const QString fault = QString::fromLatin1(head);
    const bool belowGullet = fault == QLatin1String(kLandBelowGullet);
    const bool even = !isOn(s.General.VariablePitch);
    const ClearanceGrid grid(s.HookAngle);
    auto at = [&](std::int64_t k) { return grid.at(s, k); };
    SawData drawn = s;
    {
        SawData copy = s;
        QuietTooth(copy);
        drawn.GulletBackRadius = copy.GulletBackRadius;
    }
    LandSearch found = SearchClearance(drawn, belowGullet, grid);
    if (!(drawn.GulletBackRadius == s.GulletBackRadius)) {
        if (found.accepted) {
            if (RuleFault(at(*found.accepted), Ask::Probe).isEmpty())
                found.accepted = NearerAccepted(s, grid, *found.accepted);
            else
                found = SearchClearance(s, belowGullet, grid);
        } else if (found.land) {
            found.reason = RuleFault(at(*found.land), Ask::Reason);
            if (!LandAtClearance(at(*found.land)).inside || found.reason.isEmpty())
                found = SearchClearance(s, belowGullet, grid);
        }
    }
    const int places = std::clamp<int>(Settings().DisplayPlaces, 1, 10);
    if (found.accepted) {
        const double value = grid.value(*found.accepted);
        QString text = fault +
                       (value > s.ClearanceAngle ? QStringLiteral(": the clearance angle must be at least ")
                                                 : QStringLiteral(": the clearance angle must be at most ")) +
                       FormatFixed(value, places);
        if (!belowGullet)
            text += QStringLiteral(" for this pitch");
        return text;
    }
    // The land can be mended, but not the teeth with it: what stands in the way where it is.
    if (found.land)
        return fault + QStringLiteral("; at ") + FormatFixed(grid.value(*found.land), places) +
               (even
                    ? QStringLiteral(
                          ", the nearest clearance angle that keeps it on the gullet and inside the tip "
                          "circle, ")
                    : QStringLiteral(", the nearest clearance angle that keeps it inside the tip circle, ")) +
               Continued(found.reason);
    if (even && !found.onGullet)
        return fault +
               QStringLiteral(": no clearance angle brings it onto this gullet, which must be deeper");
    return fault +
           (even ? QStringLiteral(": no clearance angle keeps it on the gullet and inside the tip circle at "
                                  "this pitch")
                 : QStringLiteral(": no clearance angle keeps it inside the tip circle at this pitch"));
}

// LandLimitText, remembered for the last few saws asked about: the opening, the panel and the
// export ask about the same values in turn, and the search designs the tooth dozens of times.
QString LandFault(const SawData& s, const char* head, Ask ask) {
    if (ask != Ask::User)
        return QString::fromLatin1(head);
    thread_local RecentAnswers<std::string, QString> recent;
    // The search asks the whole rule, which also measures the bore and counts what the drawing
    // holds; the text shows the display places.
    std::string key = OutlineKey(s);
    const double bore = BoreReach(s);
    for (const std::int32_t v : {std::int32_t{Settings().DisplayPlaces}, std::int32_t{Settings().MemorySize}})
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&bore), sizeof bore);
    key.append(head);
    return recent.get(std::move(key), [&] { return LandLimitText(s, head); });
}

} // namespace

QString ToothCutFault(const SawData& s) {
    return RuleFault(s, Ask::User);
}

} // namespace vantrel
