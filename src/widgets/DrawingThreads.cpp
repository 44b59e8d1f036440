// The drawing threads.
#include "widgets/DrawingThreads.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>

namespace vantrel {

namespace {

// A pool of its own: the threads wait between pictures, and no other work can hold them up.
QThreadPool& Pool() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); // the caller works too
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
    auto run = [&] {
        for (int part = next.fetch_add(1); part < parts; part = next.fetch_add(1))
            work(part);
    };
    if (parts == 1) {
        run();
        return;
    }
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

} // namespace vantrel
