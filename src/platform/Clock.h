// The clock and the quarter-second Pause, behind an interface so tests can run without waiting.
#pragma once

#include <QDateTime>

namespace vantrel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    double secondsSinceMidnight() const;
    // Milliseconds from a fixed start on a clock that never runs backward, for measuring how
    // long work has run.
    virtual qint64 steadyMilliseconds() const = 0;
    // Lets the event loop run for the given time without user input.
    virtual void pause(int milliseconds) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 steadyMilliseconds() const override;
    void pause(int milliseconds) override;
};

// The quarter-second wait used after dialogs; runs pending events but takes no user input,
// so no command can start in the middle of another.
void Pause();

} // namespace vantrel
