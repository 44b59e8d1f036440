// The main of the window test programs: picks the registered test its first argument names and
// runs it under a QApplication, with the remaining arguments going to QtTest.
#include "support/QtTestMain.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

std::map<std::string, QtTestRun>& Registry() {
    static std::map<std::string, QtTestRun> tests;
    return tests;
}

} // namespace

bool RegisterQtTest(const char* file, QtTestRun run) {
    std::string name = file;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (!Registry().emplace(name, run).second) {
        std::fprintf(stderr, "Two window tests are named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

} // namespace vantrel::testing

int main(int argc, char** argv) {
    using vantrel::testing::Registry;
    const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
    if (found == Registry().end()) {
        std::fprintf(stderr, "Usage: %s TEST [QtTest arguments]\nTests:\n", argv[0]);
        for (const auto& [name, run] : Registry())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return argc > 1 ? 1 : 0;
    }
    // QtTest sees the program's own name and the arguments after the test's.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = argc - 1;
    QApplication app(count, args.data());
    QCoreApplication::setApplicationName(QString::fromStdString(found->first));
    return found->second(count, args.data());
}
