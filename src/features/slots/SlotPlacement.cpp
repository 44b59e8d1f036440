// Placement of the slots of one set among the teeth, and their conversion to entities.
#include "features/slots/SlotPlacement.h"

#include "document/Numbers.h"
#include "features/base/FeatureMath.h"
#include "features/base/RecentAnswers.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace vantrel {

namespace {

// Arc angles far outside one turn come only from damaged records; they are brought near the
// turn in one step first so the step-by-step wrapping below stays short.
constexpr double kFarAngle = 360.0 * 64;

double NearTurn(double a) {
    if (std::fabs(a) > kFarAngle)
        a = std::fmod(a, 360.0);
    return a;
}

// Quiet slots only lower angles above 360; a negative angle stays as it is.
double WrapDown(double a) {
    a = NearTurn(a);
    while (a > 360)
        a = RoundPlaces(a - 360);
    return a;
}

// The other styles also raise angles below 0, each step rounded as it goes.
double WrapBoth(double a) {
    a = WrapDown(a);
    while (a < 0)
        a = RoundPlaces(a + 360);
    return a;
}

// The points of slot 0 that the placement turns, each measured from the centre once for every
// slot of the set (RotatePoint would measure them again for each slot).
struct MeasuredLine {
    OriginMeasure p1, p2;
};
MeasuredLine Measure(const ToothLine& l) {
    return {MeasureFromOrigin(PlanePoint{l.X1, l.Y1}), MeasureFromOrigin(PlanePoint{l.X2, l.Y2})};
}
OriginMeasure Measure(const ToothArc& a) {
    return MeasureFromOrigin(PlanePoint{a.CenterX, a.CenterY});
}
enum class PlaceStyle { Quiet, Simple, Outside, Inside };

// Only the parts the style turns are measured (PlaceSlots): a Quiet slot has no second side and
// no outer end, the other styles no curl or tail.
struct MeasuredSlot {
    MeasuredSlot(const SlotGeometry& g, PlaceStyle style) : Side1(Measure(g.Side1)), HoleArc(Measure(g.HoleArc)) {
        if (style == PlaceStyle::Quiet) {
            TailArc = Measure(g.TailArc);
            CurlArc = Measure(g.CurlArc);
            return;
        }
        Side2 = Measure(g.Side2);
        if (style == PlaceStyle::Inside)
            OuterArc = Measure(g.OuterArc);
    }
    MeasuredLine Side1, Side2;
    OriginMeasure HoleArc, TailArc, CurlArc, OuterArc;
};

ToothLine TurnLine(const ToothLine& l, double angle, const MeasuredLine* measured = nullptr) {
    PlanePoint p1{l.X1, l.Y1};
    PlanePoint p2{l.X2, l.Y2};
    if (measured) {
        RotateMeasured(measured->p1, p1, angle);
        RotateMeasured(measured->p2, p2, angle);
    } else {
        RotatePoint(p1, p1, angle);
        RotatePoint(p2, p2, angle);
    }
    ToothLine out = l;
    // RoundPlaces, with the setting looked up once for the four.
    const int places = GeometryDecimalPlaces();
    out.X1 = RoundDecimals(p1.X, places);
    out.Y1 = RoundDecimals(p1.Y, places);
    out.X2 = RoundDecimals(p2.X, places);
    out.Y2 = RoundDecimals(p2.Y, places);
    return out;
}

// The centre turned and rounded, the radius rounded, both angles turned and rounded and then
// brought into range by `wrap`.
template <typename Wrap>
ToothArc TurnArc(const ToothArc& a, double angle, Wrap wrap, const OriginMeasure* measured = nullptr) {
    PlanePoint c{a.CenterX, a.CenterY};
    if (measured)
        RotateMeasured(*measured, c, angle);
    else
        RotatePoint(c, c, angle);
    ToothArc out = a;
    // RoundPlaces, with the setting looked up once for the arc.
    const int places = GeometryDecimalPlaces();
    out.CenterX = RoundDecimals(c.X, places);
    out.CenterY = RoundDecimals(c.Y, places);
    out.Radius = RoundDecimals(a.Radius, places);
    out.StartAngle = wrap(RoundDecimals(a.StartAngle + angle, places));
    out.EndAngle = wrap(RoundDecimals(a.EndAngle + angle, places));
    return out;
}

// Puts `end` on the end of `arc` at `angle`, as the arc's rounded centre, radius and angle give
// it, when it lies near enough for a joint that rounding moved apart; an end farther off (a
// damaged record) stays where it is.
void JoinToArc(double& x, double& y, const ToothArc& arc, double angle) {
    PlanePoint end{};
    if (!(angle >= 0))
        return;
    PolarPoint(PlanePoint{arc.CenterX, arc.CenterY}, end, arc.Radius, angle);
    end = {RoundPlaces(end.X), RoundPlaces(end.Y)};
    if (std::hypot(end.X - x, end.Y - y) <= 10 * OutlineTolerance()) {
        x = end.X;
        y = end.Y;
    }
}

// What a slot 0 is measured from: its bytes, the style and the decimals the measures are rounded to.
struct MeasureAsked {
    std::array<unsigned char, sizeof(SlotGeometry)> slot;
    PlaceStyle style = PlaceStyle::Quiet;
    int places = 0;
    friend bool operator==(const MeasureAsked&, const MeasureAsked&) = default;
};

// The measures of a slot 0, kept for the thread's last few: a limit search places the slots of
// one first slot several times for each value it tries.
MeasuredSlot MeasuredSlotOf(const SlotGeometry& first, PlaceStyle style) {
    thread_local RecentAnswers<MeasureAsked, MeasuredSlot, 4> kept;
    MeasureAsked asked{{}, style, GeometryDecimalPlaces()};
    std::memcpy(asked.slot.data(), &first, sizeof first);
    return kept.get(asked, [&] { return MeasuredSlot(first, style); });
}

void PlaceSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle, PlaceStyle style,
                const std::vector<int>* only, SlotParts parts = SlotParts::Whole) {
    if (slotList.empty() || T < 1)
        return;
    double start = features::StartWithinTurn(startAngle);
    double offset = 0;
    if (style == PlaceStyle::Outside)
        SlotAngleInPitch(start, offset, T);
    if (features::PlacedFromKeptStart(startAngle))
        startAngle = start;
    const int n = only ? std::max<int>(N, 0) : std::min<int>(N, static_cast<int>(slotList.size()));
    const std::vector<int> positions = SlotToothPositions(n, T);
    const double pitch = 360.0 / T;
    const SlotGeometry first = slotList[0];
    const MeasuredSlot m = MeasuredSlotOf(first, style);
    const int placed = only ? std::min<int>(static_cast<int>(only->size()), static_cast<int>(slotList.size()))
                            : static_cast<int>(positions.size());

    for (int at = 0; at < placed; ++at) {
        const int i = only ? (*only)[static_cast<std::size_t>(at)] : at;
        if (i < 0 || i >= static_cast<int>(positions.size()))
            continue;
        double theta = pitch * positions[static_cast<std::size_t>(i)] + start;
        if (style == PlaceStyle::Outside)
            theta = RoundPlaces(theta);
        if (style != PlaceStyle::Quiet && style != PlaceStyle::Inside)
            NormalizeAngle(theta);

        SlotGeometry& slot = slotList[static_cast<std::size_t>(at)];
        if (parts == SlotParts::Hole) {
            // A search that reads the holes alone: the sides of a slot of a thousand are two
            // thirds of its turning.
            slot.Side1 = ToothLine{};
            if (style == PlaceStyle::Quiet) {
                slot.HoleArc = TurnArc(first.HoleArc, theta, WrapDown, &m.HoleArc);
                slot.TailArc = slot.CurlArc = ToothArc{};
                continue;
            }
            slot.Side2 = ToothLine{};
            slot.HoleArc = TurnArc(first.HoleArc, theta, WrapBoth, &m.HoleArc);
            if (style == PlaceStyle::Inside)
                slot.OuterArc = ToothArc{};
            continue;
        }
        slot.Side1 = TurnLine(first.Side1, theta, &m.Side1);
        if (style == PlaceStyle::Quiet) {
            slot.HoleArc = TurnArc(first.HoleArc, theta, WrapDown, &m.HoleArc);
            slot.TailArc = TurnArc(first.TailArc, theta, WrapDown, &m.TailArc);
            slot.CurlArc = TurnArc(first.CurlArc, theta, WrapDown, &m.CurlArc);
            continue;
        }
        slot.Side2 = TurnLine(first.Side2, theta, &m.Side2);
        slot.HoleArc = TurnArc(first.HoleArc, theta, WrapBoth, &m.HoleArc);
        if (style == PlaceStyle::Outside)
            JoinSidesToHole(slot);
        if (style == PlaceStyle::Inside)
            slot.OuterArc = TurnArc(first.OuterArc, theta, WrapBoth, &m.OuterArc);
    }
}

DrawEntity LineEntity(const ToothLine& l) {
    return MakeLine(l.X1, l.Y1, l.X2, l.Y2);
}

DrawEntity ArcEntity(const ToothArc& a) {
    return MakeArc(a.CenterX, a.CenterY, a.Radius, a.StartAngle, a.EndAngle);
}

} // namespace

void JoinSidesToHole(SlotGeometry& slot) {
    JoinToArc(slot.Side1.X2, slot.Side1.Y2, slot.HoleArc, slot.HoleArc.StartAngle);
    JoinToArc(slot.Side2.X2, slot.Side2.Y2, slot.HoleArc, slot.HoleArc.EndAngle);
}

namespace {

std::vector<int> SlotToothPositionsOf(int slotList, int teeth) {
    std::vector<int> positions;
    if (slotList < 1 || teeth < 1)
        return positions;
    positions.reserve(static_cast<std::size_t>(slotList));
    int remainingTeeth = teeth;
    int remainingSlots = slotList;
    positions.push_back(0);
    for (int i = 1; i < slotList; ++i) {
        // Halves go to the even neighbour (the default rounding mode), which is what spaces
        // 4 slots on 10 teeth at 0, 2, 5, 7.
        const int step =
            static_cast<int>(std::nearbyint(static_cast<double>(remainingTeeth) / remainingSlots));
        remainingTeeth -= step;
        remainingSlots -= 1;
        positions.push_back(teeth - remainingTeeth);
    }
    return positions;
}

} // namespace

std::vector<int> SlotToothPositions(int slotList, int teeth) {
    // Asked for the same few sets many times over while a limit search builds its slots: a set of
    // a thousand slots is spaced once.
    thread_local RecentAnswers<std::pair<int, int>, std::vector<int>, 4> kept;
    return kept.get({slotList, teeth}, [&] { return SlotToothPositionsOf(slotList, teeth); });
}

void PlaceQuietSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle) {
    PlaceSlots(slotList, N, T, startAngle, PlaceStyle::Quiet, nullptr);
}

void PlaceSimpleSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle) {
    PlaceSlots(slotList, N, T, startAngle, PlaceStyle::Simple, nullptr);
}

void PlaceOutsideSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle) {
    PlaceSlots(slotList, N, T, startAngle, PlaceStyle::Outside, nullptr);
}

void PlaceInsideSlots(SlotList& slotList, std::int16_t N, std::int16_t T, double& startAngle) {
    PlaceSlots(slotList, N, T, startAngle, PlaceStyle::Inside, nullptr);
}

void PlaceSetSlots(SlotList& slotList, std::int16_t style, std::int16_t N, std::int16_t T, double& startAngle,
                   const std::vector<int>* only, SlotParts parts) {
    const PlaceStyle place = style == SimpleSlot    ? PlaceStyle::Simple
                             : style == OutsideSlot ? PlaceStyle::Outside
                             : style == InsideSlot  ? PlaceStyle::Inside
                                                    : PlaceStyle::Quiet;
    PlaceSlots(slotList, N, T, startAngle, place, only, parts);
}

namespace {

// The teeth carrying the slots, as GetSlotTeeth names them, and the start angle it hands back.
struct SlotTeeth {
    std::vector<std::int16_t> teeth;
    double startAngle = 0;
};

SlotTeeth SlotTeethOf(std::int16_t N, std::int16_t T, double startAngle) {
    SlotTeeth out;
    // The teeth are named from where the slots stand (PlaceSlots).
    double start = features::StartWithinTurn(startAngle);
    double offset = 0;
    SlotAngleInPitch(start, offset, T);
    if (features::PlacedFromKeptStart(startAngle))
        startAngle = start;
    out.startAngle = startAngle;
    const std::vector<int> positions = SlotToothPositions(N, T);
    out.teeth.resize(positions.size());
    const double pitch = 360.0 / T;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        double theta = RoundPlaces(pitch * positions[i] + start);
        NormalizeAngle(theta);
        // theta + offset is a whole number of pitches but for rounding: the nearest whole
        // number names the tooth. Tooth 0, at 0 or a whole turn, is named T.
        // A start angle that is no number names no tooth.
        const double index = std::nearbyint((theta + offset) / pitch);
        if (!std::isfinite(index))
            out.teeth[i] = 0;
        else
            out.teeth[i] = index <= 0 || index >= T ? T : static_cast<std::int16_t>(index);
    }
    return out;
}

// What the carrying teeth are named from: the counts, the start angle's bytes and the decimals.
struct SlotTeethAsked {
    std::int16_t N = 0, T = 0;
    std::array<unsigned char, sizeof(double)> start;
    int places = 0;
    friend bool operator==(const SlotTeethAsked&, const SlotTeethAsked&) = default;
};

} // namespace

void GetSlotTeeth(const SlotGeometry& /*slot0*/, std::int16_t N, std::int16_t T, double& startAngle,
                  std::vector<std::int16_t>& teeth) {
    if (N < 1 || T < 1)
        return;
    if (teeth.size() < static_cast<std::size_t>(N) + 1)
        teeth.resize(static_cast<std::size_t>(N) + 1, 0);
    // Asked for the mouths of every build of a set's pieces, several times for each value a limit
    // search tries: a set of a thousand slots is named once.
    thread_local RecentAnswers<SlotTeethAsked, std::shared_ptr<const SlotTeeth>, 4> kept;
    SlotTeethAsked asked{N, T, {}, GeometryDecimalPlaces()};
    std::memcpy(asked.start.data(), &startAngle, sizeof(double));
    const std::shared_ptr<const SlotTeeth> named =
        kept.get(asked, [&] { return std::make_shared<const SlotTeeth>(SlotTeethOf(N, T, startAngle)); });
    std::copy(named->teeth.begin(), named->teeth.end(), teeth.begin());
    startAngle = named->startAngle;
}

void RotateSlot(SlotGeometry& slot, double& angle) {
    angle = RoundPlaces(angle);
    // One step of 360 brings each arc angle back, not a loop.
    auto once = [](double a) {
        if (a > 360)
            return RoundPlaces(a - 360);
        if (a < 0)
            return RoundPlaces(a + 360);
        return a;
    };
    const SlotGeometry copy = slot;
    slot.Side1 = TurnLine(copy.Side1, angle);
    slot.Side2 = TurnLine(copy.Side2, angle);
    slot.HoleArc = TurnArc(copy.HoleArc, angle, once);
}

namespace {

// The entities of slots 0 .. n-1 in their order, handed to `put` one by one.
template <typename Put>
void ForEachSlotEntity(const SlotList& slotList, int n, std::int16_t styleCode, Put put) {
    for (int k = 0; k < n; ++k) {
        const SlotGeometry& s = slotList[static_cast<std::size_t>(k)];
        put(LineEntity(s.Side1));
        if (styleCode == SimpleSlot || styleCode == OutsideSlot || styleCode == InsideSlot)
            put(LineEntity(s.Side2));
        if (styleCode == InsideSlot)
            put(ArcEntity(s.OuterArc));
        put(ArcEntity(s.HoleArc));
        if (styleCode == NoSlotStyle || styleCode == QuietSlot) {
            put(ArcEntity(s.TailArc));
            put(ArcEntity(s.CurlArc));
        }
    }
}

int SlotCount(const SlotList& slotList, std::int16_t N) {
    return std::clamp<int>(N, 0, static_cast<int>(slotList.size()));
}

} // namespace

void SlotsToEntities(const SlotList& slotList, EntityList& list, std::int16_t N, std::int16_t styleCode) {
    const int n = SlotCount(slotList, N);
    list.assign(static_cast<std::size_t>(5 * n + 1), DrawEntity{});
    std::size_t c = 0;
    ForEachSlotEntity(slotList, n, styleCode, [&](const DrawEntity& e) { list[c++] = e; });
    list.resize(c + 1);
    list[0].Count = static_cast<std::int32_t>(c);
}

bool AppendSlotEntities(const SlotList& slotList, EntityList& list, std::int16_t N, std::int16_t styleCode) {
    const int n = SlotCount(slotList, N);
    int perSlot = 0;
    if (n > 0)
        ForEachSlotEntity(slotList, 1, styleCode, [&](const DrawEntity&) { ++perSlot; });
    const int count = n * perSlot;
    const int start = EntityCount(list);
    if (!JoinFits(start, count, CurrentMemorySize()))
        return false;
    const auto total = static_cast<std::size_t>(start) + static_cast<std::size_t>(count);
    if (list.capacity() < total + 2)
        list.reserve(std::max(total + 2, 2 * list.size())); // AppendEntities' growth
    list.resize(static_cast<std::size_t>(start));
    ForEachSlotEntity(slotList, n, styleCode, [&](const DrawEntity& e) { list.push_back(e); });
    // The set's own list would carry its Count in its first element, and the copy with it.
    if (count > 0)
        list[static_cast<std::size_t>(start)].Count = count;
    list.resize(total + 2);
    SetEntityCount(list, static_cast<int>(total));
    return true;
}

} // namespace vantrel
