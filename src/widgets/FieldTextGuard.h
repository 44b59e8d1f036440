// Typed text for a fixed-width text field of a saw: an edit that would not fit is refused at
// once with the reason, never cut afterwards.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace vantrel {

// Why a text cannot be stored (empty when it can): TextFieldRefusal, ManufacturerRefusal.
using TextRefusal = std::function<QString(const QString&)>;

// Guards a line edit (an editable list's own): an edit by the user that `refusal` refuses is
// undone at once, the cursor where it stood, and the reason is shown (after which the text is
// selected, as after every message: SelectBoxTextAfterMessages). Texts the program writes
// are not checked, and a refused text never reaches the edit's users (their signals see only
// the text put back).
void GuardFieldText(QLineEdit* edit, TextRefusal refusal);

} // namespace vantrel
