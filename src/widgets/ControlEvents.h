// Routes a control's focus and Enter events to plain handlers, as the power, general and input
// windows describe their boxes: got focus, Enter released, and leaving the control.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vantrel {

class ControlEvents final : public QObject {
    Q_OBJECT
public:
    // The router of a control, made on first use and owned by the control.
    static ControlEvents& of(QWidget* control);

    std::function<void()> gotFocus;
    // Enter (Return or the keypad's Enter) released in the control.
    std::function<void()> enter;
    // The control lost the focus to another control of the window. A focus lost to a message
    // box, a popup or another window does not count, and a leave handler that shows a message
    // is never run again from inside itself.
    std::function<void()> lostFocus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
    bool leaving_ = false;
};

} // namespace vantrel
