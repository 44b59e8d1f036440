// A round bore broken by up to two sets of keyways, as one outline of lines and arcs.
#pragma once

#include "document/SawData.h"
#include "features/base/FeatureMath.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace vantrel {

// The value of a keyway set being entered, so that a refusal names the limit of that value.
enum class KeywayValue { Any, Number, Width, Depth, FilletRadius, StartAngle };

// One keyway of a set lying at angle 0, its centre line on the positive x axis.
struct KeywayShape {
    std::int16_t Number = 0;          // keyways of the set; 0 when the set takes no part
    ToothLine BottomLine{};
    ToothLine SideLine[3]{};          // 0: side at +w/2, 1: side at -w/2
    ToothArc CornerArc[4]{};          // 0: corner at +w/2, 1: corner at -w/2
};

// One keyway placed round the bore.
struct KeywayInstance {
    std::int16_t SetNumber = 0;       // 1 first set, 2 second set, 0 unfilled
    double LeadSideAngle = 0;         // CenterAngle - H, brought once into 0..360
    double CenterAngle = 0;           // whole degrees, not brought into 0..360
    double TrailSideAngle = 0;        // CenterAngle + H, brought once into 0..360
};

// Replaces the list by the bore circle (diameter boreDiameter) with the keyways of sets 0 and 1
// cut into it: per keyway its two sides, its bottom, its two corner arcs when it is filleted and
// the bore arc before it, each when it has a length; the list's Count is the pieces drawn. Works
// on the caller's sets in place: the second set's count is matched to the first's and both start
// angles are corrected. Failures are shown as a "Generate Keyways. " message; a keyway not
// narrower than the bore draws nothing.
void GenerateKeyways(std::span<KeywaySet> sets, EntityList& list, double boreDiameter);

// What the user is told of a keyway not narrower than its bore, where it is entered and when
// the keyways cannot be drawn.
inline constexpr char kKeywayTooWide[] =
    "Generate Keyways. Keyway width must be less than the bore diameter.";

// The rule of every window: a keyway is narrower than the bore it is cut into.
inline bool KeywayWidthFits(double width, double boreDiameter) {
    return width < boreDiameter;
}

// Why GenerateKeyways would draw no keyways for these sets in a bore of `boreDiameter`, in its
// own words ("Generate Keyways. Keyway width must be less than the bore diameter.", or its
// numbered failures); empty when they can be drawn. The sets are not changed.
QString KeywayFault(std::span<const KeywaySet> sets, double boreDiameter);

// Fits the second set's count to the first set's (2/3 -> 2/2, 3/2 -> 3/1, 3/4 -> 3/3, 4/3 -> 4/2).
void MatchKeywaySetCounts(std::span<KeywaySet> sets);

// The outline of one keyway of the set at angle 0 (everything except Number).
void KeywayTemplate(KeywayShape& shape, const KeywaySet& set, double boreDiameter);

// Half angle of a keyway: the direction of its side's point on the bore circle.
double KeywayHalfAngle(const KeywayShape& shape);

// Places the keyways of both shapes round the bore by angle, moving only the second set (through
// its start angle) out of the way of the first. Fills slots 0 .. total - 1, each with a keyway.
// Where the moves by the clearance cannot clear the keyways, the second set is turned to the
// start that leaves the most room, so no two keyways ever stand on one angle.
void MergeKeywayAngles(const KeywayShape (&shapes)[3], double& firstStart, double& secondStart,
                       double boreDiameter, std::vector<KeywayInstance>& placed);

// Whether the keyways of the first two sets fit round a bore of this diameter, each clear of its
// neighbours (touching is clear), as GenerateKeyways draws them: counts matched, the second set
// only when complete, the second set turned wherever it leaves room. With the counts the windows
// allow (pitches of whole degrees) start angles do not decide it: the merge turns the second set
// out of the way. A keyway not narrower than the bore never fits. GenerateKeyways still draws
// keyways that do not fit, each once on an angle of its own, but cut into each other; a saw's
// drawing leaves them out.
bool KeywaySetsFit(std::span<const KeywaySet> sets, double boreDiameter);

// The widest keyway of set `setIndex` with which the keyways still fit (the other values as they
// are); 0 when no width does.
double WidestFittingKeyway(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter);

// The least bore diameter round which the keyways fit; 0 without keyways.
double SmallestFittingBore(std::span<const KeywaySet> sets);

// How every message about keyways that do not fit round their bore begins.
inline constexpr char kKeywaysDoNotFit[] = "The keyways do not fit round the bore.";

// What the windows say when an entry in keyway set `setIndex` (or in the bore diameter) leaves
// keyways that do not fit, naming the limit as the boxes show it; empty when they fit.
QString KeywayFitRefusal(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter);
QString BoreFitRefusal(std::span<const KeywaySet> sets, double boreDiameter);

// The rule of every window for an entry into keyway set `setIndex`, `sets` holding the entry as
// made: KeywayFitRefusal's message when the keyways no longer fit, or empty. Emptying a set (no
// keyways) is never refused: it is how keyways a saw file crowded round its bore are taken out.
QString KeywayEntryRefusal(std::span<const KeywaySet> sets, std::size_t setIndex, double boreDiameter);

// Whether an entry of `value` can change whether the keyways fit round the bore: the count and
// the width, the depth as it makes a set whole (or not), and a set entered whole. A fillet or a
// start angle never does: the drawing turns the second set wherever it leaves room.
bool KeywayValueDecidesFit(KeywayValue value);

// Which keyways an entry's fit round the bore is judged over: every set the saw holds, the entry
// in place (the editors and the tabbed dialog), or the set entered alone (step by step, whose
// questions make one set).
enum class KeywayFitOver { SawSets, EnteredSet };

// The rule of every window for a bore entry: the keyways in use (`sets`; none when the saw has
// no keyways) must still fit round the bore as entered when it is round, as the drawing cuts them
// only into a round bore. BoreFitRefusal's message, or empty.
QString KeyedBoreRefusal(std::span<const KeywaySet> sets, const BoreData& bore);
// The same for a saw's bore: its keyways count when the saw has them.
QString KeyedBoreRefusal(const SawData& saw, const BoreData& bore);

// Two corner fillets leave at least this much of a keyway's width between them.
constexpr double kKeywayFilletGap = 0.015;

// Holds the fillet radius within half the width less the gap, and within the depth. A keyway
// narrower than two gaps is left with a negative radius.
void ClampKeywayRadius(KeywaySet& set);

// The windows' hold of a typed fillet: as ClampKeywayRadius, then never below 0. With `places`,
// a radius beyond the width's limit takes that limit rounded to so many decimals (the keyway
// editor keeps it as it shows it); the test against the limit is always unrounded.
void LimitKeywayFillet(KeywaySet& set, std::optional<int> places = std::nullopt);

} // namespace vantrel
