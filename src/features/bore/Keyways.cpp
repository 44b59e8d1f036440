// Keyways cut into a round bore: their outline at angle 0, their placement round the bore and
// the bore arcs between them.
#include "features/bore/Keyways.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "geometry/OutlineCheck.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantrel {

using features::Rd;
using features::WholeDegrees;
using features::WrapOnce;

namespace {

// The generator's failure message: its name, the failure's description and a number.
QString KeywayFailure(const QString& description, int number) {
    return QStringLiteral("Generate Keyways. %1 %2").arg(description).arg(number);
}

// The fillet as drawn: one too small to be cut (no longer than the shortest piece, which its
// rounded radius could fall to) is a sharp corner, not an arc of no size.
double DrawnFillet(const KeywaySet& set) {
    const double r = set.FilletRadius;
    return r > 0 && r <= ShortestPiece() ? 0.0 : r;
}

void ReportKeywayFailure(const QString& description, int number) {
    ShowMessage(KeywayFailure(description, number), ProgramTitle());
}

void ClearList(EntityList& list) { list = NewEntityList(); }

double BottomLength(const KeywayShape& shape) {
    const ToothLine& b = shape.BottomLine;
    return std::hypot(b.X2 - b.X1, b.Y2 - b.Y1);
}

// Whether the bore arc from `from` counter-clockwise to `to` is too short to draw: no longer
// than the outline's tolerance, the distance within which two drawn ends count as one point.
bool BoreArcTooShort(double from, double to, double radius) {
    double sweep = to - from;
    if (sweep < 0)
        sweep += 360;
    return sweep * std::numbers::pi / 180 * radius <= OutlineTolerance();
}

void Place(KeywayInstance& slot, std::int16_t setNumber, double center, double half) {
    slot.SetNumber = setNumber;
    slot.CenterAngle = center;
    slot.LeadSideAngle = WrapOnce(center - half);
    slot.TrailSideAngle = WrapOnce(center + half);
}

// Whether a keyway placed after another cuts into it. Side angles are kept brought into
// 0..360, which hides the overlap of keyways that straddle 0 or reach past 360; the centre
// angles are never wrapped, so the test is made on the unwrapped sides. Where no side has been
// wrapped this is exactly "leading side before the other's trailing side"; touching is clear.
bool CutsInto(double beforeCenter, double beforeHalf, double afterCenter, double afterHalf) {
    return afterCenter - afterHalf < beforeCenter + beforeHalf;
}

// A set repeats every pitch, so a start taken by whole pitches into 0..pitch is the same layout
// as the set turned there. A start from a saw file may be any number below 0; far above, the
// caller's clamp to the pitch applies first.
double WithinPitch(double start, double pitch) {
    if (start > pitch || start < 0) {
        start = std::fmod(start, pitch);
        if (start < 0)
            start += pitch;
    }
    return start;
}

double HalfOf(const KeywayInstance& slot, double h0, double h1) {
    return slot.SetNumber == 1 ? h0 : h1;
}

// Fills slots 0 .. n0 + n1 - 1 with the keyways of both sets in order of angle, from the two
// start angles, as a pass does when no keyway cuts into another.
void PlaceByAngle(double h0, double h1, int n0, int n1, double firstStart, double secondStart,
                  std::vector<KeywayInstance>& placed) {
    const double p0 = 360.0 / n0;
    const double p1 = n1 > 0 ? 360.0 / n1 : 0;
    double a0 = WholeDegrees(firstStart);
    double a1 = WholeDegrees(secondStart);
    int firstPlaced = 0;
    int secondPlaced = 0;
    for (int i = 0; i < n0 + n1; ++i) {
        KeywayInstance& slot = placed[static_cast<std::size_t>(i)];
        if (firstPlaced < n0 && (secondPlaced == n1 || a0 <= a1)) {
            Place(slot, 1, a0, h0);
            a0 = WholeDegrees(a0 + p0);
            ++firstPlaced;
        } else {
            Place(slot, 2, a1, h1);
            a1 = WholeDegrees(a1 + p1);
            ++secondPlaced;
        }
    }
}

// The keyways of slots 0 .. total - 1 by their centre angles brought into 0..360, in order.
std::vector<KeywayInstance> RoundTheBore(const std::vector<KeywayInstance>& placed, int total) {
    std::vector<KeywayInstance> round(placed.begin(), placed.begin() + total);
    for (KeywayInstance& k : round)
        k.CenterAngle = WrapDegrees(k.CenterAngle);
    std::sort(round.begin(), round.end(),
              [](const KeywayInstance& a, const KeywayInstance& b) { return a.CenterAngle < b.CenterAngle; });
    return round;
}

// The least room round the bore between one keyway's trailing side and the next keyway's
// leading side, in degrees; below 0 where a keyway cuts into its neighbour, 0 where two touch.
// Worked as the passes test an overlap, so a layout with room 0 or more runs no pass again.
double SmallestRoom(const std::vector<KeywayInstance>& placed, int total, double h0, double h1) {
    const std::vector<KeywayInstance> round = RoundTheBore(placed, total);
    double least = HUGE_VAL;
    for (std::size_t i = 0; i < round.size(); ++i) {
        const KeywayInstance& k = round[i];
        const bool last = i + 1 == round.size();
        const KeywayInstance& next = last ? round[0] : round[i + 1];
        const double nextLead = next.CenterAngle + (last ? 360.0 : 0.0) - HalfOf(next, h0, h1);
        least = std::min(least, nextLead - (k.CenterAngle + HalfOf(k, h0, h1)));
    }
    return least;
}

// The whole-degree second start within its pitch that leaves the most room; the first such
// start from 0 when several do. Where the keyways cannot all be clear, the most room still
// keeps every keyway off every other's angle.
double RoomiestSecondStart(double h0, double h1, int n0, int n1, double firstStart,
                           std::vector<KeywayInstance>& scratch) {
    const double p1 = 360.0 / n1;
    double best = 0;
    double bestRoom = -HUGE_VAL;
    for (double start = 0; start < p1; ++start) {
        PlaceByAngle(h0, h1, n0, n1, firstStart, start, scratch);
        const double room = SmallestRoom(scratch, n0 + n1, h0, h1);
        if (room > bestRoom) {
            bestRoom = room;
            best = start;
        }
    }
    return best;
}

// The first set's start held within one pitch: above it, the pitch; below 0, taken up by whole
// pitches (a start of -1e300 from a saw file would otherwise put every keyway on one angle).
double HeldFirstStart(double start, int n0) {
    const double p0 = 360.0 / n0;
    if (start > p0)
        start = p0;
    return WithinPitch(start, p0);
}

void MergeOneSet(double h0, int n0, double& firstStart, std::vector<KeywayInstance>& placed) {
    firstStart = HeldFirstStart(firstStart, n0);
    PlaceByAngle(h0, 0, n0, 0, firstStart, 0, placed);
}

// The passes: the second set is moved by the clearance away from each overlap found, until the
// last slot of a pass is clear or 21 slots have been handled.
void RunMergePasses(double h0, double h1, int n0, int n1, double& firstStart, double& secondStart,
                    std::vector<KeywayInstance>& placed) {
    const int total = n0 + n1;
    const double c = h0 + h1 + 1;
    auto half = [&](const KeywayInstance& s) { return HalfOf(s, h0, h1); };
    const double p0 = 360.0 / n0;
    const double p1 = 360.0 / n1;
    int handled = 0;
    for (;;) {
        firstStart = HeldFirstStart(firstStart, n0);
        if (secondStart > p1)
            secondStart = p1;
        secondStart = WithinPitch(secondStart, p1);
        double a0 = WholeDegrees(firstStart);
        double a1 = WholeDegrees(secondStart);
        const double passSecondStart = secondStart;

        bool lastAgain = false;
        bool equalMet = false;   // both sets asked for one angle: the pass is run again
        bool lastPass = false;
        int firstPlaced = 0;
        int secondPlaced = 0;
        for (int i = 0; i < total; ++i) {
            KeywayInstance& slot = placed[static_cast<std::size_t>(i)];
            bool again = false;
            // A set whose keyways are all placed gives way: pitches rounded to whole degrees
            // can bring a set's next keyway round before the other set's last one.
            const bool firstLeft = firstPlaced < n0;
            const bool secondLeft = secondPlaced < n1;
            if (firstLeft && (!secondLeft || a0 < a1)) {
                Place(slot, 1, a0, h0);
                a0 = WholeDegrees(a0 + p0);
                ++firstPlaced;
            } else if (secondLeft && (!firstLeft || a1 < a0)) {
                Place(slot, 2, a1, h1);
                a1 = WholeDegrees(a1 + p1);
                ++secondPlaced;
            } else {
                // Both sets want this angle. The first set keeps it; the second set is turned
                // on by the clearance and the pass is run again. The rest of this pass only
                // fills the slots: its keyways are placed from the old start and would
                // otherwise move the second set again from a layout about to be replaced.
                Place(slot, 1, a0, h0);
                a0 = WholeDegrees(a0 + p0);
                ++firstPlaced;
                if (!equalMet)
                    secondStart = passSecondStart + c;
                equalMet = true;
                again = true;
            }

            if (!again && !equalMet && i >= 1) {
                const KeywayInstance& before = placed[static_cast<std::size_t>(i - 1)];
                if (CutsInto(before.CenterAngle, half(before), slot.CenterAngle, half(slot))) {
                    secondStart = slot.SetNumber == 1 ? before.CenterAngle - c
                                                      : before.CenterAngle + c;
                    again = true;
                } else if (i == total - 1) {
                    // The last keyway against the first one, a turn further on.
                    const KeywayInstance& first = placed[0];
                    if (CutsInto(slot.CenterAngle, half(slot), first.CenterAngle + 360,
                                 half(first))) {
                        secondStart = first.SetNumber == 1 ? first.CenterAngle - c
                                                           : first.CenterAngle + c;
                        again = true;
                    }
                }
            }

            // A move can leave the start beyond the pitch (moved back from a keyway at 0 it
            // lies just below 360): it is taken back by whole pitches, never held at the pitch,
            // which would undo the move and ask for the same move at every pass.
            secondStart = WithinPitch(WrapOnce(secondStart), p1);
            if (++handled > 20) {
                again = false;
                lastPass = true;
            }
            lastAgain = again;
        }
        if (lastPass || !(lastAgain || equalMet))
            break;
    }
}

void MergeTwoSets(double h0, double h1, int n0, int n1, double& firstStart, double& secondStart,
                  std::vector<KeywayInstance>& placed) {
    RunMergePasses(h0, h1, n0, n1, firstStart, secondStart, placed);
    const int total = n0 + n1;
    if (SmallestRoom(placed, total, h0, h1) >= 0)
        return;
    // Keyways still cut into each other. When the start the passes leave places them clear,
    // they are drawn so at once: keyways that cut into each other are never drawn, not even
    // until the next rebuild.
    std::vector<KeywayInstance> next(placed.size());
    PlaceByAngle(h0, h1, n0, n1, firstStart, secondStart, next);
    if (SmallestRoom(next, total, h0, h1) >= 0) {
        placed = next;
        return;
    }
    // The moves by the clearance went round in a circle: the second set is turned to the start
    // that leaves the most room.
    secondStart = RoomiestSecondStart(h0, h1, n0, n1, firstStart, next);
    PlaceByAngle(h0, h1, n0, n1, firstStart, secondStart, placed);
}

} // namespace

void MatchKeywaySetCounts(std::span<KeywaySet> sets) {
    if (sets.size() < 2)
        return;
    const int first = sets[0].Number;
    std::uint8_t& second = sets[1].Number;
    if (first == 2 && second == 3)
        second = 2;
    else if (first == 3 && second == 2)
        second = 1;
    else if (first == 3 && second == 4)
        second = 3;
    else if (first == 4 && second == 3)
        second = 2;
}

void KeywayTemplate(KeywayShape& shape, const KeywaySet& set, double boreDiameter) {
    const double R = boreDiameter / 2;
    const double w = set.Width;
    const double D = set.Depth;
    const double r = DrawnFillet(set);
    const double L = LegFromHypotenuse(R, w / 2);
    shape.SideLine[0] = ToothLine{L, w / 2, R + D - r, w / 2};
    shape.SideLine[1] = ToothLine{L, -w / 2, R + D - r, -w / 2};
    shape.BottomLine = ToothLine{R + D, w / 2 - r, R + D, -w / 2 + r};
    shape.CornerArc[0] = ToothArc{R + D - r, w / 2 - r, r, 0, 90, 0};
    shape.CornerArc[1] = ToothArc{R + D - r, -w / 2 + r, r, 270, 0, 0};
}

double KeywayHalfAngle(const KeywayShape& shape) {
    return PointAngle(PlanePoint{0, 0}, PlanePoint{shape.SideLine[0].X1, shape.SideLine[0].Y1});
}

void MergeKeywayAngles(const KeywayShape (&shapes)[3], double& firstStart, double& secondStart,
                       double /*boreDiameter*/, std::vector<KeywayInstance>& placed) {
    const int n0 = std::max<int>(shapes[0].Number, 0);
    const int n1 = std::max<int>(shapes[1].Number, 0);
    if (placed.size() < static_cast<std::size_t>(n0 + n1 + 1))
        placed.resize(static_cast<std::size_t>(n0 + n1 + 1));
    if (n0 < 1)
        return;
    const double h0 = KeywayHalfAngle(shapes[0]);
    if (n1 < 1) {
        MergeOneSet(h0, n0, firstStart, placed);
        return;
    }
    MergeTwoSets(h0, KeywayHalfAngle(shapes[1]), n0, n1, firstStart, secondStart, placed);
}

bool KeywaySetsFit(std::span<const KeywaySet> sets, double boreDiameter) {
    if (sets.empty() || !KeywaySetComplete(sets[0]))
        return true;
    KeywaySet two[2] = {sets[0], sets.size() > 1 ? sets[1] : KeywaySet{}};
    MatchKeywaySetCounts(two);
    const int n0 = two[0].Number;
    const int n1 = KeywaySetComplete(two[1]) ? two[1].Number : 0;
    for (int s = 0; s < (n1 > 0 ? 2 : 1); ++s)
        if (!std::isfinite(two[s].Width) || !(two[s].Width < boreDiameter))
            return false;
    KeywayShape shapes[2]{};
    KeywayTemplate(shapes[0], two[0], boreDiameter);
    KeywayTemplate(shapes[1], two[1], boreDiameter);
    const double h0 = KeywayHalfAngle(shapes[0]);
    const double h1 = n1 > 0 ? KeywayHalfAngle(shapes[1]) : 0;
    const double firstStart = HeldFirstStart(std::isfinite(two[0].StartAngle) ? two[0].StartAngle : 0, n0);
    std::vector<KeywayInstance> placed(static_cast<std::size_t>(n0 + n1 + 1));
    const auto roomAt = [&](double secondStart) {
        PlaceByAngle(h0, h1, n0, n1, firstStart, secondStart, placed);
        return SmallestRoom(placed, n0 + n1, h0, h1) >= 0;
    };
    if (n1 < 1)
        return roomAt(0);
    // They fit when some whole-degree start of the second set within its pitch leaves room for
    // every keyway, as the merge turns it: the start the set holds is tried first, since most
    // sets fit where they stand, then every one.
    const double p1 = 360.0 / n1;
    const double own =
        std::isfinite(two[1].StartAngle) ? std::nearbyint(WithinPitch(two[1].StartAngle, p1)) : 0;
    if (own >= 0 && own < p1 && roomAt(own))
        return true;
    for (double start = 0; start < p1; ++start)
        if (roomAt(start))
            return true;
    return false;
}

double WidestFittingKeyway(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter) {
    if (setIndex >= sets.size() || !(boreDiameter > 0) || !std::isfinite(boreDiameter))
        return 0;
    std::vector<KeywaySet> trial(sets.begin(), sets.end());
    auto fitsAt = [&](double width) {
        trial[setIndex].Width = width;
        return KeywaySetsFit(trial, boreDiameter);
    };
    // The room shrinks as a keyway widens, so the widest fitting width is found by halving.
    double lo = boreDiameter * 1e-9;
    if (!fitsAt(lo))
        return 0;
    double hi = boreDiameter;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fitsAt(mid) ? lo : hi) = mid;
    }
    return lo;
}

double SmallestFittingBore(std::span<const KeywaySet> sets) {
    if (sets.empty() || !KeywaySetComplete(sets[0]))
        return 0;
    double lo = 0;
    for (std::size_t s = 0; s < std::min<std::size_t>(sets.size(), 2); ++s)
        if (KeywaySetComplete(sets[s]))
            lo = std::max(lo, sets[s].Width);
    if (!std::isfinite(lo))
        return 0;
    // A wider bore turns every keyway through a smaller angle: double until the keyways fit,
    // then halve back to the limit.
    double hi = std::max(lo * 2, 1e-9);
    for (int i = 0; i < 64 && !KeywaySetsFit(sets, hi); ++i)
        hi *= 2;
    if (!KeywaySetsFit(sets, hi))
        return 0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (KeywaySetsFit(sets, mid) ? hi : lo) = mid;
    }
    return hi;
}

QString KeywayFitRefusal(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter) {
    if (setIndex >= sets.size() || KeywaySetsFit(sets, boreDiameter))
        return {};
    const QString head = QString::fromLatin1(kKeywaysDoNotFit);
    const double widest = WidestFittingKeyway(sets, setIndex, boreDiameter);
    const double scale = std::pow(10.0, std::clamp<int>(Settings().DisplayPlaces, 1, 10));
    if (std::floor(widest * scale) > 0)
        return head + QStringLiteral(" Keyway width must be at most %1.").arg(ShownLimit(widest, true));
    // No width of this set fits beside the other set: fewer keyways may.
    std::vector<KeywaySet> trial(sets.begin(), sets.end());
    for (int n = trial[setIndex].Number - 1; n >= 1; --n) {
        trial[setIndex].Number = static_cast<std::uint8_t>(n);
        if (KeywaySetsFit(trial, boreDiameter))
            return head + QStringLiteral(" Only up to %1 keyways of this width fit.").arg(n);
    }
    return head;
}

QString BoreFitRefusal(std::span<const KeywaySet> sets, double boreDiameter) {
    if (KeywaySetsFit(sets, boreDiameter))
        return {};
    const double least = SmallestFittingBore(sets);
    if (!(least > 0))
        return QString::fromLatin1(kKeywaysDoNotFit);
    return QString::fromLatin1(kKeywaysDoNotFit) +
           QStringLiteral(" The bore diameter must be at least %1.").arg(ShownLimit(least, false));
}

QString KeywayEntryRefusal(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter) {
    if (setIndex >= sets.size() || sets[setIndex].Number == 0)
        return {};
    return KeywayFitRefusal(sets, setIndex, boreDiameter);
}

bool KeywayValueDecidesFit(KeywayValue value) {
    return value == KeywayValue::Any || value == KeywayValue::Number || value == KeywayValue::Width ||
           value == KeywayValue::Depth;
}

QString KeyedBoreRefusal(std::span<const KeywaySet> sets, const BoreData& bore) {
    if (!BoreTakesKeyways(bore))
        return {};
    return BoreFitRefusal(sets, bore.BoreDiameter);
}

QString KeyedBoreRefusal(const SawData& saw, const BoreData& bore) {
    if (!isOn(saw.HasKeyways))
        return {};
    return KeyedBoreRefusal(saw.KeywaySet, bore);
}

namespace {

double HeldFillet(const KeywaySet& set, std::optional<int> places) {
    const double widthLimit = set.Width / 2 - kKeywayFilletGap;
    double r = set.FilletRadius;
    if (widthLimit < r)
        r = places ? RoundDecimals(widthLimit, *places) : widthLimit;
    if (r > set.Depth)
        r = set.Depth;
    return r;
}

} // namespace

void ClampKeywayRadius(KeywaySet& set) {
    set.FilletRadius = HeldFillet(set, std::nullopt);
}

void LimitKeywayFillet(KeywaySet& set, std::optional<int> places) {
    const double r = HeldFillet(set, places);
    set.FilletRadius = r > 0 ? r : 0;
}

namespace {

// Why the keyways cannot be drawn, and whether the drawing then keeps the list it had (no
// keyways, or more than a list counts) or empties it (sizes that make no keyway).
struct KeywayCheck {
    QString fault;
    bool keepsList = true;
};

KeywayCheck CheckKeyways(std::span<const KeywaySet> sets, double boreDiameter) {
    if (sets.size() < 2)
        return {KeywayFailure(QStringLiteral("Subscript out of range"), 9)};
    std::array<KeywaySet, 2> copy{sets[0], sets[1]};
    const KeywaySet& first = copy[0];
    const KeywaySet& second = copy[1];
    if (first.Number == 0)
        return {KeywayFailure(QStringLiteral("Division by zero"), 11)};
    MatchKeywaySetCounts(copy);
    if (first.Number + second.Number > 255)
        return {KeywayFailure(QStringLiteral("Overflow"), 6)};
    const bool secondTakesPart = KeywaySetComplete(second);
    // Sizes come from saw files and boxes: a keyway must be a real notch in a real bore.
    const bool sizesFinite =
        AllFinite({boreDiameter, first.Width, first.Depth, first.FilletRadius}) &&
        (!secondTakesPart || AllFinite({second.Width, second.Depth, second.FilletRadius}));
    if (!sizesFinite)
        return {KeywayFailure(QStringLiteral("Invalid procedure call or argument"), 5), false};
    if (!KeywayWidthFits(first.Width, boreDiameter) ||
        (secondTakesPart && !KeywayWidthFits(second.Width, boreDiameter)))
        return {QString::fromLatin1(kKeywayTooWide), false};
    return {};
}

} // namespace

QString KeywayFault(std::span<const KeywaySet> sets, double boreDiameter) {
    return CheckKeyways(sets, boreDiameter).fault;
}

void GenerateKeyways(std::span<KeywaySet> sets, EntityList& list, double boreDiameter) {
    ClearVectorUpperState();
    if (sets.size() < 2)
        return;
    KeywaySet& first = sets[0];
    KeywaySet& second = sets[1];
    // The checks the drawing needs, in the order it has always made them.
    if (const KeywayCheck check = CheckKeyways(sets, boreDiameter); !check.fault.isEmpty()) {
        if (first.Number != 0)
            MatchKeywaySetCounts(sets);
        if (!check.keepsList)
            ClearList(list);
        ShowMessage(check.fault, ProgramTitle());
        return;
    }
    MatchKeywaySetCounts(sets);
    const int n0 = first.Number;
    const int n1 = second.Number;
    int total = n0 + n1;
    const bool secondTakesPart = KeywaySetComplete(second);
    if (!std::isfinite(first.StartAngle))
        first.StartAngle = 0;
    if (!std::isfinite(second.StartAngle))
        second.StartAngle = 0;

    std::vector<KeywayInstance> placed(static_cast<std::size_t>(total + 1));
    KeywayShape shapes[3]{};
    shapes[0].Number = static_cast<std::int16_t>(n0);
    list.assign(static_cast<std::size_t>(6 * total + 1), DrawEntity{});
    list[0].Count = 6 * total;
    KeywayTemplate(shapes[0], first, boreDiameter);
    if (secondTakesPart) {
        if (second.StartAngle <= 0)
            second.StartAngle = 0;
        shapes[1].Number = static_cast<std::int16_t>(n1);
        KeywayTemplate(shapes[1], second, boreDiameter);
    } else {
        total = n0;
    }
    MergeKeywayAngles(shapes, first.StartAngle, second.StartAngle, boreDiameter, placed);

    auto turnedLine = [](const ToothLine& l, double angle) {
        const PlanePoint p1 = features::Turned(l.X1, l.Y1, angle);
        const PlanePoint p2 = features::Turned(l.X2, l.Y2, angle);
        return features::MakeLineEntity(Rd(p1.X), Rd(p1.Y), Rd(p2.X), Rd(p2.Y));
    };
    auto turnedArc = [](const ToothArc& a, double angle, double start, double end) {
        const PlanePoint c = features::Turned(a.CenterX, a.CenterY, angle);
        return features::MakeArcEntity(Rd(c.X), Rd(c.Y), Rd(a.Radius),
                                       features::WrapDownRounded(Rd(angle + start)),
                                       features::WrapDownRounded(Rd(angle + end)));
    };

    // Element 0 is also the list head: writing the first entity must keep the Count.
    const std::int32_t count = list[0].Count;
    std::size_t j = 0;
    auto put = [&](const DrawEntity& e) {
        list[j] = e;
        if (j == 0)
            list[0].Count = count;
        ++j;
    };
    for (int i = 0; i < total; ++i) {
        const KeywayInstance& slot = placed[static_cast<std::size_t>(i)];
        if (slot.SetNumber != 1 && slot.SetNumber != 2) {
            ReportKeywayFailure(QStringLiteral("Subscript out of range"), 9);
            return;
        }
        const KeywayShape& shape = shapes[slot.SetNumber - 1];
        const KeywaySet& set = sets[static_cast<std::size_t>(slot.SetNumber - 1)];
        const double a = slot.CenterAngle;
        put(turnedLine(shape.SideLine[0], a));
        put(turnedLine(shape.SideLine[1], a));
        // A fillet of half the width rounds the whole bottom: the corner arcs meet where the
        // bottom line would be, and a line of no length is no piece to cut.
        if (BottomLength(shape) > OutlineTolerance())
            put(turnedLine(shape.BottomLine, a));
        if (DrawnFillet(set) > 0) {
            put(turnedArc(shape.CornerArc[0], a, 0, 90));
            put(turnedArc(shape.CornerArc[1], a, 270, 0));
        }
        const KeywayInstance& before = placed[static_cast<std::size_t>(i == 0 ? total - 1 : i - 1)];
        const double from = features::WrapDownRounded(Rd(before.TrailSideAngle));
        const double to = features::WrapDownRounded(Rd(slot.LeadSideAngle));
        // Keyways that touch leave no bore between them: their side lines meet, and an arc of
        // no length there would be a piece no cutter can follow. It stays blank.
        if (total == 1 || !BoreArcTooShort(from, to, boreDiameter / 2))
            put(features::MakeArcEntity(0, 0, Rd(boreDiameter / 2), from, to));
    }
    // The list counts the pieces drawn, not the six places a keyway was given: a piece left out
    // (a square corner, a bottom of no length, a bore arc between touching keyways, the keyways
    // of an incomplete second set) takes no room in the drawing it is joined into.
    list[0].Count = static_cast<std::int32_t>(j);
}

} // namespace vantrel
