// Cutting windows down to the screen and scrolling their controls.
#include "widgets/ScreenFit.h"

#include "platform/Platform.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace vantrel {

namespace {

const char* const kFitted = "vantrelScreenFitted";

// The frame the window manager gives the shown windows, or a title bar's worth before any.
QMargins FrameGuess() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom()};
    }
    return {2, 24, 2, 2};
}

} // namespace

bool FitWindowOnScreen(QWidget& window, const QRect& available, const QMargins& frame) {
    if (window.property(kFitted).toBool())
        return false;
    window.setProperty(kFitted, true);
    const QSize room = (available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
                           .expandedTo(QSize(1, 1));
    bool scrolls = false;
    if ((window.width() > room.width() || window.height() > room.height()) && window.layout() == nullptr) {
        // The controls keep their places on a page of the window's former size.
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("screenFitPage"));
        page->setFixedSize(window.size());
        page->setFont(window.font());
        // A copy: each control taken off the window leaves the window's list.
        const QObjectList controls = window.children();
        for (QObject* o : controls) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c == nullptr || c->isWindow())
                continue;
            const bool shown = !c->isHidden();
            const QRect place = c->geometry();
            c->setParent(page);
            c->setGeometry(place);
            c->setVisible(shown);
        }
        const QSize cut = window.size().boundedTo(room);
        auto* scroll = new QScrollArea(&window);
        scroll->setObjectName(QStringLiteral("screenFitScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        scroll->setGeometry(QRect(QPoint(0, 0), cut));
        scroll->show();
        window.setMinimumSize(0, 0);
        window.setFixedSize(cut);
        scrolls = true;
    }
    // The whole frame inside the area: a window's position is that of its frame.
    const QSize outer = window.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const int x = std::clamp(window.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(window.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    window.move(x, y);
    return scrolls;
}

void ScreenFitFilter::install() {
    static ScreenFitFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new ScreenFitFilter(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
    }
}

bool ScreenFitFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow() && !dialog->property(kFitted).toBool())
            FitWindowOnScreen(*dialog, platform().screen().availableGeometry(dialog), FrameGuess());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
