// The system clock and Pause.
#include "platform/Clock.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace vantrel {

// Reads the time through now(), so a substitute clock's time is used too: 01:00:00.500 gives
// 3600.5.
double Clock::secondsSinceMidnight() const {
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::steadyMilliseconds() const {
    return QDeadlineTimer::current().deadline();
}

void SystemClock::pause(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    // With no application object there are no events to run, so the thread only sleeps.
    if (QCoreApplication::instance() == nullptr) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    // Events run in turns of at most 20 ms, with 5 ms sleeps between, until the deadline passes.
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
}

void Pause() { platform().clock().pause(250); }

} // namespace vantrel
