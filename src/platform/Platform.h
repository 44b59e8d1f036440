// The platform services in use: the real ones in the program, fakes in tests.
#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileChooser.h"
#include "platform/FileReader.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Prompts.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"

#include <functional>

namespace vantrel {

class Platform {
public:
    MessageService& messages() const;
    FileChooser& files() const;
    FileReader& reads() const;
    SettingsStore& settings() const;
    Clock& clock() const;
    Desktop& desktop() const;
    PrinterService& printer() const;
    PromptService& prompts() const;
    ScreenService& screen() const;

    void setMessages(MessageService* s) { messages_ = s; }
    // The message service installed, or none.
    MessageService* installedMessages() const { return messages_; }
    void setFiles(FileChooser* s) { files_ = s; }
    void setReads(FileReader* s) { reads_ = s; }
    void setSettings(SettingsStore* s) { settings_ = s; }
    void setClock(Clock* s) { clock_ = s; }
    void setDesktop(Desktop* s) { desktop_ = s; }
    void setPrinter(PrinterService* s) { printer_ = s; }
    void setPrompts(PromptService* s) { prompts_ = s; }
    void setScreen(ScreenService* s) { screen_ = s; }

private:
    MessageService* messages_ = nullptr;
    FileChooser* files_ = nullptr;
    FileReader* reads_ = nullptr;
    SettingsStore* settings_ = nullptr;
    Clock* clock_ = nullptr;
    Desktop* desktop_ = nullptr;
    PrinterService* printer_ = nullptr;
    PromptService* prompts_ = nullptr;
    ScreenService* screen_ = nullptr;
};

// The services the program runs with. Each must be installed before it is used; the
// clock defaults to the system clock, and files are read from the file system.
Platform& platform();

// Shorthand for a message through the installed service.
MsgAnswer ShowMessage(const QString& text, const QString& title, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok);

// The window layer's part in every message ShowMessage shows to the user: the watcher runs as
// the message is about to be shown, and what it returns (when anything) runs once the message
// is closed. One watcher; a later one takes the place of the one before. Silenced messages are
// not watched.
using MessageWatch = std::function<std::function<void()>()>;
void WatchMessages(MessageWatch watch);

// While it lives, messages are shown to nobody and answered as closing the box would (Ok, No,
// or Cancel): for a check that builds what the window has already built and said.
class MessagesSilenced {
public:
    MessagesSilenced();
    ~MessagesSilenced();
    MessagesSilenced(const MessagesSilenced&) = delete;
    MessagesSilenced& operator=(const MessagesSilenced&) = delete;

    // True for the service that answers while messages are silenced.
    static bool Silences(const MessageService& service);

private:
    class Silent final : public MessageService {
    public:
        MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override;
    };
    Silent silent_;
    MessageService* before_;
};

} // namespace vantrel
