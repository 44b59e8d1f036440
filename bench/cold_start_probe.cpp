// Loaded into the real program (LD_PRELOAD) by cold_start: it marks the stages of the start (the
// libraries loaded, the QApplication made, the start-up pause, the first painted main window),
// writes their times and ends the program there. The program
// itself carries no hook: the probe takes the place of three Qt functions the program calls,
// records the time and calls Qt's own.
//
// - Loaded: the probe's own initialiser runs once every library is loaded and linked.
// - The QApplication: its constructor is the one the program calls.
// - The pause runs `processEvents(ExcludeUserInputEvents, 20)` and `QThread::msleep(5)` in turn
//   until a quarter second has passed: it begins at the first such processEvents call and ends
//   when the last sleep before the first paint returns.
// - The first paint: once the QApplication exists, an event filter waits for the first paint
//   event of a main window (a QMainWindow); a zero timer then fires when that paint and the
//   flush of the window's backing store are done.
// The line written to standard error reads
//   cold-start-probe loaded <ns> app-begin <ns> app-end <ns> pause-begin <ns> pause-end <ns> painted <ns>
// in nanoseconds of the monotonic clock (steady_clock), and the program ends at once (_exit), so leaving it
// is not timed.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

// The monotonic clock in nanoseconds, the same in the program and in the benchmark.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t loaded = 0;
std::int64_t appBegin = 0;
std::int64_t appEnd = 0;
std::int64_t pauseBegin = 0;
std::int64_t pauseEnd = 0;
bool painted = false;

void Report() {
    const std::int64_t done = Now();
    std::fprintf(stderr,
                 "cold-start-probe loaded %lld app-begin %lld app-end %lld pause-begin %lld pause-end %lld "
                 "painted %lld\n",
                 static_cast<long long>(loaded), static_cast<long long>(appBegin),
                 static_cast<long long>(appEnd), static_cast<long long>(pauseBegin),
                 static_cast<long long>(pauseEnd), static_cast<long long>(done));
    std::fflush(stderr);
    _exit(0);
}

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
            painted = true;
            QTimer::singleShot(0, [] { Report(); });
        }
        return false;
    }
};

__attribute__((constructor)) void Loaded() {
    loaded = Now();
}

template <typename F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The Qt functions the probe stands in for, by their linker names.
extern "C" {

void _ZN12QApplicationC1ERiPPci(QApplication* self, int& argc, char** argv, int flags) {
    static const auto real = Next<void (*)(QApplication*, int&, char**, int)>("_ZN12QApplicationC1ERiPPci");
    appBegin = Now();
    real(self, argc, argv, flags);
    appEnd = Now();
    self->installEventFilter(new FirstPaint);
}

void _ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEEi(
    QEventLoop::ProcessEventsFlags flags, int ms) {
    static const auto real = Next<void (*)(QEventLoop::ProcessEventsFlags, int)>(
        "_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEEi");
    if (!painted && pauseBegin == 0 && ms == 20 && flags == QEventLoop::ExcludeUserInputEvents)
        pauseBegin = Now();
    real(flags, ms);
}

void _ZN7QThread6msleepEm(unsigned long ms) {
    static const auto real = Next<void (*)(unsigned long)>("_ZN7QThread6msleepEm");
    real(ms);
    if (!painted && pauseBegin != 0 && ms == 5)
        pauseEnd = Now();
}

} // extern "C"
