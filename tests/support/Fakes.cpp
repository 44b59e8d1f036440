// Test doubles for the platform services.
#include "support/Fakes.h"

#include "document/Paths.h"

namespace vantrel::testing {

MsgAnswer FakeMessages::show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({title, text, icon, buttons});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    }
    return MsgAnswer::Ok;
}

namespace {
std::optional<QString> next(std::deque<std::optional<QString>>& answers) {
    if (answers.empty())
        return std::nullopt;
    // Taken apart so g++ 12 does not warn about a maybe-uninitialised optional<QString>.
    const bool chosen = answers.front().has_value();
    QString path = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}
} // namespace

std::optional<QString> FakeFileChooser::chooseOpen(const FileChoice& choice) {
    asked.push_back(choice);
    return next(answers);
}

std::optional<QString> FakeFileChooser::chooseSave(const FileChoice& choice) {
    asked.push_back(choice);
    return next(answers);
}

std::optional<QString> MemorySettingsStore::read(const QString& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return *it;
}

bool MemorySettingsStore::write(const QString& name, const QString& value) {
    exists = true;
    values[name] = value;
    return true;
}

void FakeClock::pause(int milliseconds) {
    ++pauses;
    current = current.addMSecs(milliseconds);
}

bool FakeDesktop::openUrl(const QUrl& url) {
    urls.push_back(url);
    return succeed;
}

bool FakeDesktop::startProgram(const QString& program, const QStringList&) {
    programs.push_back(program);
    return succeed;
}

std::optional<QString> FakePrompts::askValue(const ValuePrompt& prompt) {
    valuePrompts.push_back(prompt);
    captions.push_back(prompt.caption);
    return next(valueAnswers);
}

std::optional<bool> FakePrompts::askYesNo(const YesNoPrompt& prompt) {
    yesNoPrompts.push_back(prompt);
    captions.push_back(prompt.caption);
    if (yesNoAnswers.empty())
        return std::nullopt;
    const std::optional<bool> a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

FakePlatform::FakePlatform() : saved_(platform()), savedSettings_(Settings()) {
    SetDocumentBaseForTesting(documents.path());
    Platform& p = platform();
    p.setMessages(&messages);
    p.setFiles(&files);
    p.setSettings(&settings);
    p.setClock(&clock);
    p.setDesktop(&desktop);
    p.setPrompts(&prompts);
    p.setScreen(&screen);
}

FakePlatform::~FakePlatform() {
    platform() = saved_;
    Settings() = savedSettings_;
    SetDocumentBaseForTesting(QString());
}

} // namespace vantrel::testing
