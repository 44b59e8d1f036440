// Routes a control's focus and keys to plain handlers, the same way in every window: got focus,
// Enter released and leaving the control. The value-box binder and the windows that are not
// editors all take their controls' events through it, so the guards below hold everywhere at
// once.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace vantrel {

class ControlEvents final : public QObject {
    Q_OBJECT
public:
    // The router of a control, made on first use and owned by the control.
    static ControlEvents& of(QWidget* control);

    // The control took the focus from another control of the window (not back from a message
    // box, a popup or another window). A control the focus was moved to while the window was
    // away (a handler's move on after its message) took it when the window has it again.
    std::function<void()> gotFocus;
    // Enter (Return or the keypad's Enter) released in the control after its press reached the
    // control too. The release of a key whose press went elsewhere (the key that closed a
    // message box or a popup list) does nothing, nor do the releases of the key's auto-repeat.
    std::function<void()> enter;
    // The control lost the focus to another control of the window. A focus lost to a message
    // box, a popup or another window does not count, and no leave handler runs while another
    // one is running (a message one shows can never recurse).
    std::function<void()> lostFocus;

    // ---- The pairing of a key's press and release, for routers of their own ----
    // A key pressed in a control routed by `owner`.
    static void KeyPressed(const QObject* owner, const QKeyEvent& key);
    // A key released in a control routed by `owner`: true when its press reached that owner
    // too and this is not an auto-repeat; Return and the keypad's Enter count as one key.
    static bool KeyReleased(const QObject* owner, const QKeyEvent& key);
    static bool IsEnterKey(const QKeyEvent& key);

    // ---- Leaving ----
    // True while a leave handler runs anywhere in the program.
    static bool Leaving();
    // Runs a leave handler unless one is running already.
    static void RunLeave(const std::function<void()>& handler);
    // Whether a focus event is a move within the window (not to or from a message box, a popup
    // or another window).
    static bool WithinWindow(const QEvent* focusEvent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
};

// Whatever text a refusal or a message leaves in a box is selected when the box has the focus
// again, so that what the user types next replaces it: once the handling that showed a message
// is done, the editable box (or editable list) that has the focus of the message's window has
// its whole text selected; an emptied box stays empty, and a locked box is left as it is. In
// force from the first call on, for every window; each router, ReturnPressesButtons and the
// text guard make the call.
void SelectBoxTextAfterMessages();

// Return and the keypad's Enter press the focused push button of `window` when released, as
// Space does; a value box keeps its own Enter rule (its router takes the key first). Buttons
// made after the call are covered by calling it again.
void ReturnPressesButtons(QWidget* window);

// The keys of a window's own key handler: Enter never closes a window by itself (it acts when
// it is released, in the control that has the focus), and Escape runs `escape`, or nothing when
// there is none, so the window stays open. True when the key press was one of them and has been
// taken; the handler passes any other on.
bool TakeEnterAndEscape(QKeyEvent* event, const std::function<void()>& escape = {});
// As above, Escape doing what `cancel` does when it can be pressed (enabled and shown).
bool TakeEnterAndEscape(QKeyEvent* event, QPushButton* cancel);

} // namespace vantrel
