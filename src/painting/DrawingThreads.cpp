// The drawing threads.
#include "painting/DrawingThreads.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace vantrel {

namespace {

// The threads besides the caller's: one fewer than the processor's cores, as the caller works too.
int Helpers() {
    static const int helpers = std::max(0, QThread::idealThreadCount() - 1);
    return helpers;
}

// A pool of its own: the threads wait between pictures, and no other work can hold them up.
QThreadPool& Pool() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(1, Helpers()));
        return true;
    }();
    (void)sized;
    return pool;
}

// One call's parts, shared by the caller and the helpers it asked for. A helper may begin after
// the caller has returned (the threads were busy, or slow to wake on a loaded machine): it then
// finds no part left and touches nothing but this, which it holds.
struct PartsRun {
    explicit PartsRun(int count, const std::function<void(int)>& w) : parts(count), work(&w) {}
    const int parts;
    const std::function<void(int)>* const work; // read only by whoever took a part
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failing;

    // Takes parts and runs them until none is left. A part taken after a failure is not run;
    // every part taken counts as finished once it has stopped.
    void take() {
        for (int part = next.fetch_add(1); part < parts; part = next.fetch_add(1)) {
            if (!failed.load()) {
                try {
                    (*work)(part);
                } catch (...) {
                    failed = true;
                    const std::lock_guard lock(failing);
                    if (!failure)
                        failure = std::current_exception();
                }
            }
            if (finished.fetch_add(1) + 1 == parts)
                finished.notify_all();
        }
    }
};

} // namespace

void RunParts(int parts, const std::function<void(int)>& work) {
    if (parts <= 0)
        return;
    const auto run = std::make_shared<PartsRun>(parts, work);
    if (parts > 1 && Helpers() > 0) {
        QThreadPool& pool = Pool();
        const int helpers = std::min(parts - 1, pool.maxThreadCount());
        for (int i = 0; i < helpers; ++i)
            pool.start([run] { run->take(); });
    }
    // The caller takes parts too, and then waits only for the parts the helpers have taken: it
    // never waits for a helper that has not begun.
    run->take();
    for (int done = run->finished.load(); done < parts; done = run->finished.load())
        run->finished.wait(done);
    if (run->failure)
        std::rethrow_exception(run->failure);
}

} // namespace vantrel
