// Drives a modal window that a command opens and runs until it closes: the test states what to
// do in the window before it triggers the command.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace vantrel::testing {

// Runs `act` once on the modal window of type T as soon as it is shown, looking every
// `intervalMs` milliseconds; `seen` tells whether it was.
template <typename T> struct WhenShown {
    bool seen = false;
    QTimer timer;
    explicit WhenShown(std::function<void(T&)> act, int intervalMs = 5) {
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [this, act] {
            // Waits for the window to be active too: until then it takes no focus, so a focus
            // change that a test makes in it would be lost on a busy machine.
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
                w != nullptr && w->isVisible() && w->isActiveWindow()) {
                timer.stop();
                seen = true;
                act(*w);
            }
        });
        timer.start();
    }
};

} // namespace vantrel::testing
