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

    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

private:
    Platform saved_;
    AppSettings savedSettings_;
};

} // namespace vantrel::testing
