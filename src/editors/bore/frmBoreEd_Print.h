// The bore editor's print entry.
#pragma once

namespace vantrel {

class frmBoreEd;

// Connects File > "Print Bore" to the bore sheet of the editor's working bore and enables it.
void WireBorePrint(frmBoreEd& editor);

} // namespace vantrel
