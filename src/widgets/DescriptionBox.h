// The bore's description box, shared by the bore editor and the tabbed dialog's Bore tab: what
// is typed goes into the saw only when a saw file can hold it.
#pragma once

#include "document/SawData.h"

#include <QString>

class QPlainTextEdit;

namespace vantrel {

// Takes the box's text into the saw's OtherBoreText and `accepted` when the field can hold it
// whole (BoreDescriptionRefusal); otherwise the box gets `accepted` back, quietly and with the
// cursor at its end, and the refusal is shown ("Description"). True when the text was taken.
bool TakeBoreDescription(QPlainTextEdit& box, QString& accepted, SawGeneralData& general);

} // namespace vantrel
