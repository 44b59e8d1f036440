// Focus and Enter events of the controls of the windows that are not editors.
#include "widgets/ControlEvents.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace vantrel {

ControlEvents::ControlEvents(QWidget* control) : QObject(control) {
    setObjectName(QStringLiteral("ControlEvents"));
    control->installEventFilter(this);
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
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (isControl && gotFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            gotFocus();
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A window that is closed or being taken apart loses its focus too; that is no leave,
        // and the other controls a handler reads may already be gone.
        if (isControl && lostFocus && !leaving_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason && control->window()->isVisible()) {
            leaving_ = true;
            lostFocus();
            leaving_ = false;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Taken here, so an editable list's line edit does not pass the key on to the list.
        if (isControl && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !key->isAutoRepeat() && enter) {
            enter();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace vantrel
