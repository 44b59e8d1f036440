// The last guard before a saw leaves the program: the faults its outline check finds
// (SawOutlineCheck), each named by the feature it lies in, and the question the export and the
// editors' Send ask.
#pragma once

#include "features/rules/SawOutlineCheck.h"

#include <QString>

#include <vector>

namespace vantrel {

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
