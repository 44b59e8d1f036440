// Message boxes behind an interface, so the core and the windows can be tested without a screen.
#pragma once

#include <QString>

namespace vantrel {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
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
