// The one routing of control events: the key pairing, the leave guard and the handlers.
#include "widgets/ControlEvents.h"

#include "platform/Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <iterator>

namespace vantrel {

namespace {

// The last key pressed in a routed control, and the router that saw it. One window thread.
struct LastPress {
    const QObject* owner = nullptr;
    int key = 0;
};
LastPress gLastPress;
bool gLeaving = false;

// For each window, the widget of it that last had the focus: the focus that comes back to a
// window from a message box, a popup or another window came back to that widget, or was moved
// on while the window was away. Updated after the focus events of each change are sent.
QHash<const QWidget*, QPointer<QWidget>> gLastFocus;

void WatchTheFocus() {
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (now == nullptr)
                return;
            // Windows closed since (a message box) are forgotten.
            for (auto it = gLastFocus.begin(); it != gLastFocus.end();)
                it = it->isNull() ? gLastFocus.erase(it) : std::next(it);
            gLastFocus.insert(now->window(), QPointer<QWidget>(now));
        });
        return true;
    }();
    (void)watching;
}

// The editable text of the control that has the focus of `window`: a box, or an editable
// list's line; nullptr for any other control and for a locked box.
QLineEdit* FocusedText(QWidget* window) {
    QWidget* focus = window->focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus); list != nullptr)
        focus = list->lineEdit();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (edit == nullptr || edit->isReadOnly() || !edit->isEnabled() || !edit->isVisible())
        return nullptr;
    return edit;
}

// True when the focus comes back to `control` from outside its window after a handler moved it
// there from another control while the window was away.
bool MovedWhileAway(const QWidget* control) {
    const auto it = gLastFocus.constFind(control->window());
    return it != gLastFocus.constEnd() && !it->isNull() && it->data() != control;
}

// Whether `key` is the shortcut of an entry of `window`'s menus that can act now.
bool IsMenuShortcut(const QWidget* window, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* a : window->actions())
        if (a->isEnabled() && a->shortcuts().contains(pressed))
            return true;
    return false;
}

// Return and the keypad's Enter are one key here.
int KeyClass(const QKeyEvent& key) {
    return ControlEvents::IsEnterKey(key) ? Qt::Key_Return : key.key();
}

} // namespace

void SelectBoxTextAfterMessages() {
    static const bool watching = [] {
        WatchMessages([]() -> std::function<void()> {
            // The window the message interrupts: the one with the focus as it is shown.
            QWidget* focus = QApplication::focusWidget();
            const QPointer<QWidget> window = focus != nullptr ? focus->window() : QApplication::activeWindow();
            if (window.isNull())
                return {};
            return [window] {
                if (window.isNull())
                    return;
                // After the handler that showed the message has written its boxes and placed the
                // focus: the posted call runs once the handling in progress is done.
                QTimer::singleShot(0, window.data(), [window] {
                    if (window.isNull() || !window->isVisible())
                        return;
                    if (QLineEdit* edit = FocusedText(window.data()))
                        edit->selectAll();
                });
            };
        });
        return true;
    }();
    (void)watching;
}

bool ControlEvents::IsEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void ControlEvents::KeyPressed(const QObject* owner, const QKeyEvent& key) {
    gLastPress = LastPress{owner, KeyClass(key)};
}

bool ControlEvents::KeyReleased(const QObject* owner, const QKeyEvent& key) {
    if (key.isAutoRepeat())
        return false;
    const bool paired = gLastPress.owner == owner && gLastPress.key == KeyClass(key);
    if (paired || gLastPress.key == KeyClass(key))
        gLastPress = LastPress{};
    return paired;
}

bool ControlEvents::Leaving() {
    return gLeaving;
}

void ControlEvents::RunLeave(const std::function<void()>& handler) {
    if (gLeaving || !handler)
        return;
    gLeaving = true;
    try {
        handler();
    } catch (...) {
        gLeaving = false;
        throw;
    }
    gLeaving = false;
}

bool ControlEvents::WithinWindow(const QEvent* focusEvent) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(focusEvent)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

ControlEvents::ControlEvents(QWidget* control) : QObject(control) {
    setObjectName(QStringLiteral("ControlEvents"));
    control->installEventFilter(this);
    WatchTheFocus();
    SelectBoxTextAfterMessages();
    // An editable list types into its own line edit, which sees the keys first.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->installEventFilter(this);
}

ControlEvents& ControlEvents::of(QWidget* control) {
    if (auto* existing =
            control->findChild<ControlEvents*>(QStringLiteral("ControlEvents"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ControlEvents(control);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(parent());
    auto* combo = qobject_cast<QComboBox*>(control);
    const bool isControl = watched == control || (combo != nullptr && watched == combo->lineEdit());
    if (!isControl)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A shortcut the window's menus show does what the menu says from the control too: a
        // box does not keep it for itself (Ctrl+V as Paste, say). Left unaccepted, the key goes
        // to the window's shortcut.
        if (IsMenuShortcut(control->window(), *static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (gotFocus && (WithinWindow(event) || MovedWhileAway(control)))
            gotFocus();
        break;
    case QEvent::FocusOut:
        // A window that is closed or being taken apart loses its focus too; that is no leave,
        // and the other controls a handler reads may already be gone.
        if (lostFocus && WithinWindow(event) && control->window()->isVisible())
            RunLeave(lostFocus);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            KeyPressed(this, *key);
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(*key))
            break;
        if (!KeyReleased(this, *key)) {
            // Taken here all the same, so that the key does not act on the window either.
            return static_cast<bool>(enter);
        }
        if (!enter)
            break;
        // A handler may close the window and so delete this router: keep what it needs.
        const std::function<void()> run = enter;
        run();
        // Taken here, so an editable list's line edit does not pass the key on to the list.
        return true;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Buttons

namespace {

class ButtonKeys final : public QObject {
public:
    explicit ButtonKeys(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!ControlEvents::IsEnterKey(*key))
            return false;
        if (event->type() == QEvent::KeyPress) {
            if (!key->isAutoRepeat())
                ControlEvents::KeyPressed(this, *key);
            return true; // no window sees it as its own Enter
        }
        if (ControlEvents::KeyReleased(this, *key) && button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }
};

} // namespace

void ReturnPressesButtons(QWidget* window) {
    SelectBoxTextAfterMessages();
    auto* keys = window->findChild<ButtonKeys*>(QStringLiteral("ButtonKeys"), Qt::FindDirectChildrenOnly);
    if (keys == nullptr) {
        keys = new ButtonKeys(window);
        keys->setObjectName(QStringLiteral("ButtonKeys"));
    }
    // Installing a filter twice keeps one: a second call covers the buttons made since.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->installEventFilter(keys);
}

bool TakeEnterAndEscape(QKeyEvent* event, const std::function<void()>& escape) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (escape)
            escape();
        return true;
    }
    if (ControlEvents::IsEnterKey(*event)) {
        event->accept();
        return true;
    }
    return false;
}

bool TakeEnterAndEscape(QKeyEvent* event, QPushButton* cancel) {
    return TakeEnterAndEscape(event, [cancel] {
        if (cancel != nullptr && cancel->isEnabled() && cancel->isVisible())
            cancel->click();
    });
}

} // namespace vantrel
