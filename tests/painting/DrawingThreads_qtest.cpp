// The drawing threads run every part once and return only when all have stopped, a failing part
// included, and never wait for a drawing thread that is busy elsewhere.
#include "painting/DrawingThreads.h"

#include "support/QtTestMain.h"

#include <QtTest>

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace vantrel;

class DrawingThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPartRunsOnce() {
        for (const int parts : {0, 1, 2, 7, 100}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
            RunParts(parts, [&](int part) { ++runs[static_cast<std::size_t>(part)]; });
            for (const auto& r : runs)
                QCOMPARE(r.load(), 1);
        }
    }

    // A part that throws: the exception reaches the caller only after the parts under way have
    // finished with what they touch, no part runs twice, and the parts not yet begun are left (a
    // picture that ran out of memory is not drawn on to its end).
    void aFailureIsPassedOnOnceEveryPartHasStopped() {
        constexpr int kParts = 256;
        std::vector<std::atomic<int>> runs(kParts);
        std::atomic<int> busy{0};
        bool thrown = false;
        try {
            RunParts(kParts, [&](int part) {
                ++busy;
                ++runs[static_cast<std::size_t>(part)];
                if (part == 3) {
                    --busy;
                    throw std::runtime_error("out of room");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --busy;
            });
        } catch (const std::runtime_error& e) {
            thrown = QByteArray(e.what()) == "out of room";
            QCOMPARE(busy.load(), 0);
        }
        QVERIFY(thrown);
        int begun = 0;
        for (const auto& r : runs) {
            QVERIFY(r.load() <= 1);
            begun += r.load();
        }
        QCOMPARE(runs[3].load(), 1);
        // Each thread begins at most a part or two while part 3 fails; the rest are never begun.
        QVERIFY2(begun < kParts / 2, qPrintable(QString::number(begun) + " parts begun"));
    }

    // While every drawing thread is held by another caller's parts (as on a loaded machine, where
    // the threads asked for may not wake for milliseconds), a caller runs its parts itself and
    // returns: it does not wait for a thread that has not begun one.
    void aCallerNeverWaitsForBusyThreads() {
        const int helpers = std::max(0, QThread::idealThreadCount() - 1);
        if (helpers == 0)
            QSKIP("no drawing threads on one processor");
        std::mutex m;
        std::condition_variable changed;
        int holding = 0;
        bool released = false, gaveUp = false;
        // Another caller holds every drawing thread, and its own, until released (or, should the
        // caller below not return before, until a generous bound, so that the test ends).
        std::thread holder([&] {
            RunParts(helpers + 1, [&](int) {
                std::unique_lock lock(m);
                ++holding;
                changed.notify_all();
                if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; }))
                    gaveUp = true;
            });
        });
        bool held = false;
        {
            std::unique_lock lock(m);
            held = changed.wait_for(lock, std::chrono::seconds(20), [&] { return holding == helpers + 1; });
            released = !held;
        }
        if (!held) {
            changed.notify_all();
            holder.join();
            QFAIL("the other caller's parts never held every drawing thread");
        }
        std::vector<std::atomic<int>> runs(16);
        RunParts(16, [&](int part) { ++runs[static_cast<std::size_t>(part)]; });
        bool returned = false;
        {
            const std::lock_guard lock(m);
            returned = !gaveUp;
            released = true;
        }
        changed.notify_all();
        holder.join();
        QVERIFY2(returned, "the caller returned only once the busy threads were let go");
        for (const auto& r : runs)
            QCOMPARE(r.load(), 1);
    }
};

VANTREL_QTEST_MAIN(DrawingThreadsTest)
#include "DrawingThreads_qtest.moc"
