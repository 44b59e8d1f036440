// Message boxes behind an interface, so the core and the windows can be tested without a screen.
#pragma once

#include <QString>

namespace vantrel {

enum class MsgIcon { None, Information, Warning, Critical, Question };
// YesNoDefaultNo asks as YesNo does, with No as the button Enter presses: for a question whose
// Yes does something that cannot be taken back (sending or writing what cannot be cut).
// YesNoCancelDefaultNo is YesNoCancel with No the button Enter presses.
enum class MsgButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
    AbortRetryIgnore,
    YesNoDefaultNo,
    YesNoCancelDefaultNo
};
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal message and returns the button pressed (closing the box counts as
    // Cancel, or No where there is no Cancel, or Ok for a lone Ok button).
    virtual MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                           MsgButtons buttons) = 0;
};

} // namespace vantrel
