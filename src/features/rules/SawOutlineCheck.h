// The outline check a saw passes before it leaves the program, on a list whose features lie where
// its parts say: every end meets one other end, no piece of zero length or radius, nothing
// crosses or folds, nothing past the rim, each fault found in the feature it lies in. The export
// and the editors' Send ask it of the whole saw; the rules ask it of the parts they judge.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "geometry/OutlineCheck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// One feature's entities in the export list, so a fault in the outline can be named.
enum class OutlinePartKind { Teeth, Pinholes, Keyways, Bore, Slots, SlotSet };
struct OutlinePart {
    OutlinePartKind Kind = OutlinePartKind::Teeth;
    int First = 0;
    int Count = 0;
    int SlotSet = -1;           // SlotSet: the set's index 0..3
    std::int16_t SlotStyle = 0; // SlotSet: its style
};
using OutlineParts = std::vector<OutlinePart>;

struct OutlineProblem {
    OutlinePart Part;                     // the feature the fault lies in
    std::optional<OutlinePart> OtherPart; // a crossing: the feature of the second piece
    OutlineFault Fault;
    double Rim = 0; // the rim the outline was held to (0 for none)
};

// What CheckExportOutline reads of a saw: the radius of the tip loops the outline may cross at
// the tips (with the teeth drawn and the Loops setting on) and the rim nothing may reach past (for
// a diameter that is a number above 0); nothing where it reads none.
struct ReadOfTheSaw {
    std::optional<double> loopTipRadius;
    std::optional<double> rim;
};
ReadOfTheSaw ExportCheckReads(const SawData& saw);

// Checks an export list whose features lie where `parts` says. A Quiet slot is one cut: it
// starts on the tooth outline and stops in the plate, so those two ends of each slot meet no
// other end. With `saw` given, nothing may reach past its rim (half its diameter, or as far as
// its tip loops reach past the tips), and the tip loops its teeth are drawn with (the Loops
// setting) may cross the outline at the tips. At most `limit` problems.
std::vector<OutlineProblem> CheckExportOutline(const EntityList& list, const OutlineParts& parts,
                                               double tolerance, std::size_t limit = 32,
                                               const SawData* saw = nullptr);

// CheckExportOutline's problems of a list, looked through for one like a given problem: the
// teeth's run count (its last problem, the dearest to find) is done only when a split run is asked
// about near the place where a split would be told, and then once. Made for one list, and asked
// with that list (or one equal to it field by field): the list is not kept.
class ExportProblemsNear {
public:
    ExportProblemsNear(const EntityList& list, const OutlineParts& parts, double tolerance, std::size_t limit,
                       const SawData* saw = nullptr);

    // Whether CheckExportOutline(list, parts, tolerance, limit, saw) holds a problem of the kind
    // of `p` whose place lies within the tolerance of p's place.
    bool holds(const OutlineProblem& p, const EntityList& list);

private:
    OutlineParts parts_;
    double tolerance_ = 0;
    std::vector<OutlineProblem> before_; // the problems before the run count
    bool splitLooked_ = false;           // fewer of them than the limit: the runs are counted
    std::optional<bool> split_;          // once counted, whether they are more than one
};

// The first of CheckExportOutline's problems that `wanted` takes, or nothing: the same problem
// the whole list would hold first, found without the teeth's run count where a fault before it
// is taken, or where `wanted` would not take the split the count could find (the count is the
// list's last problem and the dearest to find).
std::optional<OutlineProblem> FirstExportProblem(const EntityList& list, const OutlineParts& parts,
                                                 double tolerance, std::size_t limit, const SawData* saw,
                                                 const std::function<bool(const OutlineProblem&)>& wanted);

} // namespace vantrel
