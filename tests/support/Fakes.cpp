// Test doubles for the platform services.
#include "support/Fakes.h"

#include "document/Paths.h"

#include <algorithm>

namespace vantrel::testing {

// Records the message before anything else, then runs whileShown, then takes the next scripted
// answer; only an empty script falls back to the defaults below.
MsgAnswer FakeMessages::show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({title, text, icon, buttons});
    if (whileShown)
        whileShown();
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // The defaults are the answers that Enter gives for each set of buttons.
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::YesNoDefaultNo:
    case MsgButtons::YesNoCancelDefaultNo:
        return MsgAnswer::No; // as Enter answers it
    // Retry/Cancel answers Cancel and Abort/Retry/Ignore answers Abort, so a loop offering a retry
    // ends when no answer is scripted.
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    }
    // Reached only for a button value outside the cases above.
    return MsgAnswer::Ok;
}

namespace {
// An empty queue is a cancel; otherwise one entry is taken, whether it is a path or a cancel.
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

// Opening and saving share one queue, so answers are used in the order the choosers are called,
// whichever kind asks.
std::optional<QString> FakeFileChooser::chooseOpen(const FileChoice& choice) {
    asked.push_back(choice);
    return next(answers);
}

std::optional<QString> FakeFileChooser::chooseSave(const FileChoice& choice) {
    asked.push_back(choice);
    return next(answers);
}

// The path is recorded before the file is opened, so failed openings count too.
std::unique_ptr<QIODevice> CountingFileReader::openForReading(const QString& path) {
    opened.push_back(path);
    return system_.openForReading(path);
}

std::optional<QString> MemorySettingsStore::read(const QString& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return *it;
}

// Any write marks the key as existing, as createKey does.
bool MemorySettingsStore::write(const QString& name, const QString& value) {
    exists = true;
    values[name] = value;
    return true;
}

// Nothing waits: the fake time moves on, so steadyMilliseconds grows too; e.g. pause(250) adds 250
// ms and counts one pause.
void FakeClock::pause(int milliseconds) {
    ++pauses;
    current = current.addMSecs(milliseconds);
}

std::vector<PrintCall> FakePrintJobRecord::callsOf(PrintCall::Kind kind) const {
    std::vector<PrintCall> found;
    for (const PrintCall& c : calls)
        if (c.kind == kind)
            found.push_back(c);
    return found;
}

// The first matching call in the order made, across all pages.
std::optional<PrintCall> FakePrintJobRecord::findText(const QString& text) const {
    for (const PrintCall& c : calls)
        if (c.kind == PrintCall::Kind::Text && c.text == text)
            return c;
    return std::nullopt;
}

namespace {
class FakePrintJob final : public PrintJob {
public:
    FakePrintJob(FakePrintJobRecord& record, PageArea area, bool endSucceeds)
        : r_(record), area_(area), endSucceeds_(endSucceeds) {}
    // A job dropped without end() counts as aborted, as when printing stops on an error.
    ~FakePrintJob() override {
        if (!r_.ended)
            r_.aborted = true;
    }

    PageArea pageArea() const override { return area_; }
    void setFontName(const QString& name) override { fontName_ = name; }
    void setFontSize(double points) override { fontSize_ = points; }
    void setFontBold(bool bold) override { bold_ = bold; }
    QString fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }
    bool fontBold() const override { return bold_; }

    void text(double x, double y, const QString& text) override { add(PrintCall::Kind::Text, {x, y}, text); }
    // Width is the longest line's character count times the size times kTwipsPerPoint, halved;
    // "ab\ncde" at 12 points gives 3 × 12 × kTwipsPerPoint / 2.
    double textWidth(const QString& text) const override {
        qsizetype longest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            longest = std::max(longest, line.size());
        return longest * fontSize_ * kTwipsPerPoint / 2;
    }
    double textHeight(const QString& text) const override {
        // Height counts lines by newlines; "ab\ncde" at 12 points gives 2 × 12 × kTwipsPerPoint ×
        // 1.15.
        return (text.count(QLatin1Char('\n')) + 1) * fontSize_ * kTwipsPerPoint * 1.15;
    }
    void setLineWidth(double twips) override { lineWidth_ = twips; }
    void setLineStyle(PrintLineStyle style) override { style_ = style; }
    void line(double x1, double y1, double x2, double y2) override {
        add(PrintCall::Kind::Line, {x1, y1, x2, y2});
    }
    void arc(double cx, double cy, double radius, double start, double end) override {
        add(PrintCall::Kind::Arc, {cx, cy, radius, start, end});
    }
    void circle(double cx, double cy, double radius) override {
        add(PrintCall::Kind::Circle, {cx, cy, radius});
    }
    void image(const QImage&, double x, double y, double width, double height) override {
        add(PrintCall::Kind::Image, {x, y, width, height});
    }
    // No page begins after end() or an abort; page counts start at 1, and each call made
    // afterwards is stamped with the new page number.
    bool newPage() override {
        if (r_.ended || r_.aborted)
            return false;
        add(PrintCall::Kind::NewPage, {});
        ++r_.pages;
        return true;
    }
    // Marks the job ended even when end() reports failure, so the destructor does not also mark it
    // aborted.
    bool end() override {
        r_.ended = true;
        return endSucceeds_;
    }
    // An abort after end() leaves aborted false.
    void abort() override {
        if (!r_.ended)
            r_.aborted = true;
    }

private:
    // Each call keeps a copy of the font, line and page in force at that moment, so later changes
    // do not alter what was recorded.
    void add(PrintCall::Kind kind, std::vector<double> values, const QString& text = QString()) {
        r_.calls.push_back(
            {kind, std::move(values), text, r_.pages, fontName_, fontSize_, bold_, lineWidth_, style_});
    }
    FakePrintJobRecord& r_;
    PageArea area_;
    bool endSucceeds_;
    QString fontName_ = QStringLiteral("Times New Roman");
    double fontSize_ = 12;
    bool bold_ = false;
    double lineWidth_ = 0;
    PrintLineStyle style_ = PrintLineStyle::Solid;
};
} // namespace

// A failed begin adds no record; otherwise the job keeps a reference into jobs, which a deque's
// push_back leaves valid as more jobs begin.
std::unique_ptr<PrintJob> FakePrinterService::beginJob(const PrintJobSetup& setup, QString* error) {
    if (failBegin) {
        if (error != nullptr)
            *error = QStringLiteral("The printer is not available.");
        return nullptr;
    }
    jobs.push_back({setup, {}, 1, false, false});
    PageArea area = portrait;
    // Landscape swaps paper width and height, the top and left margins, and the printable width
    // and height.
    if (setup.orientation == PageOrientation::Landscape)
        area = {portrait.paperHeight, portrait.paperWidth, portrait.top,
                portrait.left,        portrait.height,     portrait.width};
    return std::make_unique<FakePrintJob>(jobs.back(), area, endSucceeds);
}

bool FakeDesktop::openUrl(const QUrl& url) {
    urls.push_back(url);
    return succeed;
}

// The arguments are not recorded; only the program is.
bool FakeDesktop::startProgram(const QString& program, const QStringList&) {
    programs.push_back(program);
    return succeed;
}

std::optional<QString> FakePrompts::askValue(const ValuePrompt& prompt) {
    valuePrompts.push_back(prompt);
    captions.push_back(prompt.caption);
    return next(valueAnswers);
}

// Same as a value answer: an empty queue or a nullopt is a cancel, and each call takes one entry.
std::optional<bool> FakePrompts::askYesNo(const YesNoPrompt& prompt) {
    yesNoPrompts.push_back(prompt);
    captions.push_back(prompt.caption);
    if (yesNoAnswers.empty())
        return std::nullopt;
    const std::optional<bool> a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

// The current platform and settings are copied in the member initialisers, before any fake is
// installed, so the destructor can put them back.
FakePlatform::FakePlatform() : saved_(platform()), savedSettings_(Settings()) {
    SetDocumentBaseForTesting(documents.path());
    Platform& p = platform();
    p.setMessages(&messages);
    p.setFiles(&files);
    p.setReads(&reads);
    p.setSettings(&settings);
    p.setClock(&clock);
    p.setDesktop(&desktop);
    p.setPrinter(&printer);
    p.setPrompts(&prompts);
    p.setScreen(&screen);
}

// Restoring in the body matters: the members, fakes included, are destroyed only after it, so the
// platform never points at a destroyed fake.
FakePlatform::~FakePlatform() {
    platform() = saved_;
    Settings() = savedSettings_;
    SetDocumentBaseForTesting(QString());
}

} // namespace vantrel::testing
