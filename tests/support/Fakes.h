// Test doubles for the platform services: they record what was asked and answer from a script.
#pragma once

#include "document/Settings.h"
#include "platform/Platform.h"

#include <QMap>
#include <QTemporaryDir>
#include <deque>
#include <functional>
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
    std::deque<MsgAnswer> answers;   // answered in order; when empty, as Enter would (Ok, Yes, or
                                     // No where No is the default)
    // Run while a message is up, as a real box takes the activation from the window that asked.
    std::function<void()> whileShown;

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

// Reads the real files and counts every opening, by path as it was asked for.
class CountingFileReader final : public FileReader {
public:
    QStringList opened;

    std::unique_ptr<QIODevice> openForReading(const QString& path) override;
    int readsOf(const QString& path) const { return static_cast<int>(opened.count(path)); }

private:
    SystemFileReader system_;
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
    // Runs with `current`: a test moves the time on by moving `current`.
    qint64 steadyMilliseconds() const override { return current.toMSecsSinceEpoch(); }
    void pause(int milliseconds) override;
};

// One call made on a fake print job, with the font, line and page in force when it was made.
struct PrintCall {
    enum class Kind { Text, Line, Arc, Circle, Image, NewPage };
    Kind kind;
    // Twips (angles in radians): Text x y; Line x1 y1 x2 y2; Arc cx cy r start end;
    // Circle cx cy r; Image x y width height; NewPage none.
    std::vector<double> values;
    QString text;
    int page = 1;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    double lineWidth = 0;
    PrintLineStyle lineStyle = PrintLineStyle::Solid;
};

// What a fake print job was given and how it ended.
struct FakePrintJobRecord {
    PrintJobSetup setup;
    std::vector<PrintCall> calls;
    int pages = 1;
    bool ended = false;
    bool aborted = false;

    std::vector<PrintCall> callsOf(PrintCall::Kind kind) const;
    // The first text call printing exactly `text`, or nothing.
    std::optional<PrintCall> findText(const QString& text) const;
};

// Printers by name (settable, also to none) and jobs that record their calls. Texts measure
// half their size per character wide and 1.15 times their size per line high.
class FakePrinterService final : public PrinterService {
public:
    QStringList printers{QStringLiteral("Office Laser"), QStringLiteral("Workshop Printer")};
    QString defaultPrinter = QStringLiteral("Office Laser");
    bool failBegin = false;  // beginJob answers nothing
    bool endSucceeds = true; // what end() answers
    bool pdf = true;         // whether jobs can go to a PDF file
    // Letter with quarter-inch margins; turned for a landscape job.
    PageArea portrait{12240, 15840, 360, 360, 11520, 15120};
    std::deque<FakePrintJobRecord> jobs; // every job begun, in order

    QStringList printerNames() const override { return printers; }
    QString defaultPrinterName() const override { return defaultPrinter; }
    bool printsToPdf() const override { return pdf; }
    std::unique_ptr<PrintJob> beginJob(const PrintJobSetup& setup, QString* error = nullptr) override;
    FakePrintJobRecord& lastJob() { return jobs.back(); }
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
    CountingFileReader reads;
    MemorySettingsStore settings;
    FakeClock clock;
    FakeDesktop desktop;
    FakePrinterService printer;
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
