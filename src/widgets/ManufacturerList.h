// The involute-spline manufacturers kept in the settings, as the entries of a list box: the
// bore editor and the tabbed dialog's Bore tab fill theirs from here.
#pragma once

class QComboBox;

namespace vantrel {

// The configured involute manufacturer names, trimmed, into entries 0.. of a list: entries
// there are rewritten, missing ones added, later ones kept; the typed text stays and no choice
// is reported. The bore editor and the tabbed input dialog fill their lists with it.
void FillInvoluteManufacturerList(QComboBox& list);

} // namespace vantrel
