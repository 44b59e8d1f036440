// The installed platform services.
#include "platform/Platform.h"

#include <stdexcept>

namespace vantrel {

namespace {
// The one watcher ShowMessage consults; empty until WatchMessages installs one, and each later
// call replaces it.
MessageWatch gMessageWatch;

template <typename T>
T& require(T* service, const char* what) {
    // A service used before its setter ran throws, naming the service, rather than handing back a
    // null reference.
    if (service == nullptr)
        throw std::logic_error(std::string("platform service not installed: ") + what);
    return *service;
}
} // namespace

MessageService& Platform::messages() const { return require(messages_, "messages"); }
FileChooser& Platform::files() const { return require(files_, "files"); }
SettingsStore& Platform::settings() const { return require(settings_, "settings"); }
Desktop& Platform::desktop() const { return require(desktop_, "desktop"); }
PrinterService& Platform::printer() const { return require(printer_, "printer"); }
PromptService& Platform::prompts() const { return require(prompts_, "prompts"); }
ScreenService& Platform::screen() const { return require(screen_, "screen"); }

Clock& Platform::clock() const {
    // Built on first use; an installed clock, when set later, takes over from it.
    static SystemClock systemClock;
    return clock_ != nullptr ? *clock_ : systemClock;
}

FileReader& Platform::reads() const {
    static SystemFileReader systemReader;
    return reads_ != nullptr ? *reads_ : systemReader;
}

Platform& platform() {
    static Platform instance;
    return instance;
}

MsgAnswer ShowMessage(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    MessageService& service = platform().messages();
    const bool silenced = MessagesSilenced::Silences(service);
    // The watcher runs before show, and only for a service that is not the silencing one, so
    // silenced checks never reach the window layer.
    const std::function<void()> closed = gMessageWatch && !silenced ? gMessageWatch() : nullptr;
    const MsgAnswer answer = service.show(title, text, icon, buttons);
    if (closed)
        closed();
    return answer;
}

void WatchMessages(MessageWatch watch) {
    gMessageWatch = std::move(watch);
}

// Keeps whatever was installed, possibly none, so the destructor restores it; nested silencers
// unwind in reverse order.
MessagesSilenced::MessagesSilenced() : before_(platform().installedMessages()) {
    platform().setMessages(&silent_);
}

MessagesSilenced::~MessagesSilenced() {
    platform().setMessages(before_);
}

bool MessagesSilenced::Silences(const MessageService& service) {
    return dynamic_cast<const Silent*>(&service) != nullptr;
}

// Lone Ok gives Ok and both YesNo kinds give No; every other button set, AbortRetryIgnore
// included, gives Cancel.
MsgAnswer MessagesSilenced::Silent::show(const QString&, const QString&, MsgIcon, MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Cancel;
    }
}

} // namespace vantrel
