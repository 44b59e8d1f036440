// The tooth editor's print entry.
#pragma once

namespace vantrel {

class frmToothEd;

// Connects File > "&Print Tooth Shape" to the tooth-shape print and enables it.
void WireToothShapePrint(frmToothEd& editor);

} // namespace vantrel
