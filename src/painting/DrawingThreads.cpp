// The drawing threads.
#include "painting/DrawingThreads.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <latch>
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

} // namespace

void RunParts(int parts, const std::function<void(int)>& work) {
    if (parts <= 0)
        return;
    std::atomic<int> next{0};
    // The first failure (out of memory) is held until every part has stopped, then passed on; the
    // parts not yet begun are left.
    std::exception_ptr failure;
    std::mutex failing;
    auto run = [&] {
        try {
            for (int part = next.fetch_add(1); part < parts; part = next.fetch_add(1))
                work(part);
        } catch (...) {
            next = parts;
            const std::lock_guard lock(failing);
            if (!failure)
                failure = std::current_exception();
        }
    };
    if (parts == 1 || Helpers() == 0) {
        run();
    } else {
        QThreadPool& pool = Pool();
        const int helpers = std::min(parts - 1, pool.maxThreadCount());
        std::latch finished(helpers);
        for (int i = 0; i < helpers; ++i)
            pool.start([&] {
                run();
                finished.count_down();
            });
        run();
        finished.wait();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vantrel
