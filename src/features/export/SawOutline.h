// The last guard before a saw leaves the program: its whole outline checked for cutting (every
// end meets one other end, no piece of zero length or radius, nothing crosses or folds, nothing
// past the rim), each fault named by the feature it lies in, and the question the export and
// the editors' Send ask.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "geometry/OutlineCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>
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

// Checks an export list whose features lie where `parts` says. A Quiet slot is one cut: it
// starts on the tooth outline and stops in the plate, so those two ends of each slot meet no
// other end. With `saw` given, nothing may reach past its rim (half its diameter, or as far as
// its tip loops reach past the tips), and the tip loops its teeth are drawn with (the Loops
// setting) may cross the outline at the tips. At most `limit` problems.
std::vector<OutlineProblem> CheckExportOutline(const EntityList& list, const OutlineParts& parts,
                                               double tolerance, std::size_t limit = 32,
                                               const SawData* saw = nullptr);

// "the teeth", "the pinholes", "the keyways", "the bore", "the slots", "slot set 2 (Outside Slot)".
QString OutlinePartName(const OutlinePart& part);

// What is wrong, one line for each of the first few problems, naming the feature and the place.
QString OutlineProblemText(const std::vector<OutlineProblem>& problems);

// When there are problems, says what they are and asks `question` (Yes/No, titled `title`, No
// the default: a reflex Enter sends or writes nothing); true when there are none or the user
// answers Yes.
bool AcceptOutlineProblems(const std::vector<OutlineProblem>& problems, const QString& question,
                           const QString& title);

// The questions of the export and of an editor's Send.
inline constexpr char kWriteDxfAnyway[] = "Write the DXF file anyway?";
inline constexpr char kSendAnyway[] = "Send the saw anyway?";

} // namespace vantrel
