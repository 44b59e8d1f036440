// Test doubles for the platform services: they record what was asked and answer from a script.
#pragma once

#include "document/Settings.h"
#include "platform/Platform.h"

#include <QMap>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <vector>

namespace vantrel::testing {

struct ShownMessage {
    QString title;
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
};

class FakeMessages final : public MessageService {
public:
    std::vector<ShownMessage> shown;
    std::deque<MsgAnswer> answers;   // answered in order; Ok/Yes-less default when empty

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override;
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
};

class FakeFileChooser final : public FileChooser {
public:
    std::vector<FileChoice> asked;
    std::deque<std::optional<QString>> answers;   // nullopt = cancelled; cancelled when empty

    std::optional<QString> chooseOpen(const FileChoice& choice) override;
    std::optional<QString> chooseSave(const FileChoice& choice) override;
};

class MemorySettingsStore final : public SettingsStore {
public:
    bool exists = false;
    QMap<QString, QString> values;

    bool keyExists() const override { return exists; }
    bool createKey() override { exists = true; return true; }
    std::optional<QString> read(const QString& name) const override;
    bool write(const QString& name, const QString& value) override;
};

class FakeClock final : public Clock {
public:
    QDateTime current = QDateTime(QDate(2026, 1, 2), QTime(10, 30, 0));
    int pauses = 0;
    QDateTime now() const override { return current; }
    void pause(int milliseconds) override;
};

class FakeDesktop final : public Desktop {
public:
    std::vector<QUrl> urls;
    std::vector<QString> programs;
    bool succeed = true;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

// Answers prompts from a script and records every prompt shown. Value answers are answer
// texts (a number as NumberAnswerText writes it, or a name); nullopt is a cancel, and an empty
// queue cancels. Yes/no answers work the same way.
class FakePrompts final : public PromptService {
public:
    std::vector<ValuePrompt> valuePrompts;
    std::vector<YesNoPrompt> yesNoPrompts;
    std::deque<std::optional<QString>> valueAnswers;
    std::deque<std::optional<bool>> yesNoAnswers;

    std::optional<QString> askValue(const ValuePrompt& prompt) override;
    std::optional<bool> askYesNo(const YesNoPrompt& prompt) override;

    // Queues a numeric answer in the form the real dialog gives it.
    void answerNumber(double value) { valueAnswers.push_back(NumberAnswerText(value)); }
    void answerText(const QString& text) { valueAnswers.push_back(text); }
    void answerCancel() { valueAnswers.push_back(std::nullopt); }
    // Every caption asked, value and yes/no prompts in the order shown.
    QStringList captions;
};

// A screen of a fixed usable area, whatever window asks.
class FakeScreen final : public ScreenService {
public:
    QRect available = QRect(0, 0, 1600, 1000);
    QRect availableGeometry(const QWidget*) const override { return available; }
};

// Installs a full set of fakes for the life of a test and restores the previous services after.
// It also points the document folders at a temporary folder and restores the settings record
// afterwards, so no test touches the user's own folders or leaks settings into the next test.
class FakePlatform {
public:
    QTemporaryDir documents;
    FakeMessages messages;
    FakeFileChooser files;
    MemorySettingsStore settings;
    FakeClock clock;
    FakeDesktop desktop;
    FakePrompts prompts;
    FakeScreen screen;

    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

private:
    Platform saved_;
    AppSettings savedSettings_;
};

} // namespace vantrel::testing
