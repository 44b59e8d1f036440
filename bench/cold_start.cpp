// Cold start of the real program, as a whole process: the time from starting build/vantrel (no
// file named, offscreen, its settings the defaults: a fresh HOME and XDG_CONFIG_HOME each run) to
// its first painted main window, and the part of it outside the quarter-second start-up pause.
// The program is run with cold_start_probe loaded (LD_PRELOAD), which times the pause and the
// first paint and ends the program there (see cold_start_probe.cpp); the program needs no hook,
// so any build of it can be timed side by side:
//
//   build/bench/cold_start [--runs N] [--settings FILE] [PROGRAM ...]
//
// With --settings, each run starts with FILE as its settings file instead of none.
//
// Several programs are run in turn, run by run, so a change in the machine's load falls on all
// of them alike; each has one untimed run first. Every run is printed, then per program the
// least, the median and the most of the whole time, of the time outside the pause and of each
// stage of it: the libraries loaded and linked, the program's start to its QApplication, the
// QApplication made, the main window built (up to the pause), and the pause's end to the paint.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The monotonic clock in nanoseconds, the same in the program and in the benchmark.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The stages of one run, in ms: from the start of the process to the libraries loaded and linked,
// on to the QApplication's constructor, through it, on to the start-up pause (the main window
// built), through the pause, and on to the first painted main window.
struct Run {
    double linked = 0;
    double beforeApp = 0;
    double app = 0;
    double window = 0;
    double paused = 0;
    double painted = 0;
    double total() const { return linked + beforeApp + app + window + paused + painted; }
    double outside() const { return total() - paused; }
};

// The environment of a run: ours, with the settings, the platform and the probe replaced.
std::vector<std::string> RunEnvironment(const std::filesystem::path& home) {
    static const char* const replaced[] = {
        "HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "QT_QPA_PLATFORM=", "LD_PRELOAD="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const bool drop = std::any_of(std::begin(replaced), std::end(replaced), [&](const char* p) {
            return std::strncmp(*e, p, std::strlen(p)) == 0;
        });
        if (!drop)
            env.emplace_back(*e);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
    env.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LD_PRELOAD=") + VANTREL_COLD_START_PROBE);
    return env;
}

std::optional<Run> RunOnce(const std::string& program, const std::string& settings) {
    char pattern[] = "/tmp/vantrel-cold-start-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return std::nullopt;
    }
    const std::filesystem::path home(pattern);
    if (!settings.empty()) {
        std::error_code error;
        const std::filesystem::path folder = home / ".config" / "Vantrel";
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::copy_file(settings, folder / "Vantrel.ini", error)) {
            std::fprintf(stderr, "cannot copy %s: %s\n", settings.c_str(), error.message().c_str());
            std::filesystem::remove_all(home);
            return std::nullopt;
        }
    }
    std::vector<std::string> env = RunEnvironment(home);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::filesystem::remove_all(home);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const std::int64_t start = Now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    if (spawned == 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
    }
    close(fds[0]);
    std::filesystem::remove_all(home);

    const std::size_t at = output.rfind("cold-start-probe ");
    long long loaded = 0, appBegin = 0, appEnd = 0, begin = 0, end = 0, painted = 0;
    if (at == std::string::npos ||
        std::sscanf(
            output.c_str() + at,
            "cold-start-probe loaded %lld app-begin %lld app-end %lld pause-begin %lld pause-end %lld "
            "painted %lld",
            &loaded, &appBegin, &appEnd, &begin, &end, &painted) != 6 ||
        !(start < loaded && loaded <= appBegin && appBegin <= appEnd && appEnd <= begin && begin <= end &&
          end <= painted)) {
        std::fprintf(stderr, "%s painted no main window after one start-up pause; it wrote:\n%s\n",
                     program.c_str(), output.c_str());
        return std::nullopt;
    }
    const auto ms = [](long long from, long long to) { return static_cast<double>(to - from) / 1e6; };
    Run run;
    run.linked = ms(start, loaded);
    run.beforeApp = ms(loaded, appBegin);
    run.app = ms(appBegin, appEnd);
    run.window = ms(appEnd, begin);
    run.paused = ms(begin, end);
    run.painted = ms(end, painted);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Summary(const char* what, const std::vector<double>& v) {
    std::printf("  %-22s least %7.1f ms   median %7.1f ms   most %7.1f ms\n", what,
                *std::min_element(v.begin(), v.end()), Median(v), *std::max_element(v.begin(), v.end()));
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 10;
    std::string settings;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--settings" && i + 1 < argc)
            settings = argv[++i];
        else
            programs.push_back(arg);
    }
    if (programs.empty())
        programs.emplace_back(VANTREL_PROGRAM);

    for (const std::string& program : programs)
        if (!RunOnce(program, settings))
            return 1;
    std::vector<std::vector<Run>> times(programs.size());
    for (int r = 0; r < runs; ++r) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Run> run = RunOnce(programs[p], settings);
            if (!run)
                return 1;
            times[p].push_back(*run);
            std::printf("run %2d  %-40s total %6.1f ms  pause %6.1f ms  outside the pause %6.1f ms\n", r + 1,
                        programs[p].c_str(), run->total(), run->paused, run->outside());
        }
    }
    struct Stage {
        const char* name;
        double (*of)(const Run&);
    };
    static const Stage stages[] = {
        {"to the first paint", [](const Run& r) { return r.total(); }},
        {"outside the pause", [](const Run& r) { return r.outside(); }},
        {"  libraries linked", [](const Run& r) { return r.linked; }},
        {"  to the QApplication", [](const Run& r) { return r.beforeApp; }},
        {"  the QApplication", [](const Run& r) { return r.app; }},
        {"  the window built", [](const Run& r) { return r.window; }},
        {"  pause to painted", [](const Run& r) { return r.painted; }},
        {"in the pause", [](const Run& r) { return r.paused; }},
    };
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::printf("%s, %d runs:\n", programs[p].c_str(), runs);
        for (const Stage& stage : stages) {
            std::vector<double> v;
            for (const Run& run : times[p])
                v.push_back(stage.of(run));
            Summary(stage.name, v);
        }
    }
    return 0;
}
