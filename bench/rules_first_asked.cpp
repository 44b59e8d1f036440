// How long every rule a window asks takes the first time it is asked in a running program, on
// saw files given on the command line: each rule is asked on a thread of its own, which keeps
// nothing yet, of the saw as the program holds it after opening the file (its file values held
// and the values the drawing corrects stored), in the state the windows compute in. Prints one
// line a rule: the file, the rule, the least and the middle time of the repetitions in
// milliseconds, and the answer, so that two builds can be compared rule by rule. With --opened,
// the thread first opens the saw as the main window does (draws it and lists what it leaves
// out), and the rule is then asked of the value it judges moved by a hair: a value typed for the
// first time, every part it does not touch as the drawing left it. With --as-read, the saw is
// asked about as the file holds it, before the drawing corrects a value: as a window that enters
// values before the saw is drawn (the tabbed dialog, step by step) asks.
//
//   rules_first_asked [--repeat N] [--memory BYTES] [--only TEXT]... [--opened] [--as-read] file.saw ...
//
// --only (repeated) asks only the rules whose names hold one of the texts.
#include "GuiState.h"
#include "WindowRules.h"

#include "document/EntityList.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawExport.h"
#include "platform/Platform.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace vantrel;

namespace {

// The saw of `path` as the program holds it once opened and drawn, worked out on a thread of its
// own so that the thread that times the rules keeps nothing of it.
SawData OpenedSaw(const QString& path, bool asRead, bool& read) {
    SawData saw;
    read = false;
    std::thread([&] {
        const SawFileRead file = ReadSawFile(path);
        if (file.Outcome != SawFileOutcome::Opened)
            return;
        read = true;
        saw = file.Saw;
        ImportBoreEntities = file.Outline;
        if (asRead)
            return;
        bench::HoldAsOpened(saw);
        SawData drawn = saw;
        EntityList list = NewEntityList();
        MessagesSilenced quiet;
        if (GenerateSawForExport(drawn, list))
            saw = drawn;
    }).join();
    return saw;
}

// One line of the answer, cut short.
std::string Shown(const QString& answer) {
    QString line = answer;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.size() > 400)
        line = line.left(397) + QStringLiteral("...");
    return line.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    int repeat = 3;
    std::int32_t memory = 0;
    std::vector<std::string> only;
    bool opened = false;
    bool asRead = false;
    std::vector<QString> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--memory") && i + 1 < argc)
            memory = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only.emplace_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--opened"))
            opened = true;
        else if (!std::strcmp(argv[i], "--as-read"))
            asRead = true;
        else
            files.push_back(QString::fromLocal8Bit(argv[i]));
    }
    bench::EnterGuiState();
    Settings() = AppSettings{};
    if (memory > 0)
        Settings().MemorySize = memory;
    for (const QString& path : files) {
        bool read = false;
        const SawData saw = OpenedSaw(path, asRead, read);
        const std::string name = QFileInfo(path).fileName().toStdString();
        if (!read) {
            std::printf("%s\tnot read\n", name.c_str());
            continue;
        }
        for (const bench::WindowRule& rule : bench::WindowRules(saw)) {
            if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& part) {
                    return rule.name.find(part) != std::string::npos;
                }))
                continue;
            std::vector<double> times;
            QString answer;
            for (int r = 0; r < repeat; ++r)
                std::thread([&] {
                    MessagesSilenced quiet;
                    SawData asked = saw;
                    if (opened) {
                        SawData drawn = saw;
                        EntityList list = NewEntityList();
                        GenerateSawForExport(drawn, list);
                        NotDrawnReasons(saw);
                        rule.enter(asked);
                    }
                    const auto start = std::chrono::steady_clock::now();
                    answer = rule.ask(asked);
                    times.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                            .count());
                }).join();
            std::sort(times.begin(), times.end());
            std::printf("%s\t%s\t%.2f\t%.2f\t%s\n", name.c_str(), rule.name.c_str(), times.front(),
                        times[times.size() / 2], Shown(answer).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
