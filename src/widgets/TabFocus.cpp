// The tab bar's visible focus.
#include "widgets/TabFocus.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace vantrel {

namespace {

// The property of a window whose focus always shows.
constexpr char kShowsFocus[] = "vantrelShowsFocus";

class TabFocusMark final : public QObject {
public:
    explicit TabFocusMark(QTabBar* bar) : QObject(bar), bar_(bar) {
        bar->installEventFilter(this);
        connect(bar, &QTabBar::currentChanged, this, [this] { mark(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            mark();
        return QObject::eventFilter(watched, event);
    }

private:
    void mark() {
        const bool focused = bar_->hasFocus();
        for (int i = 0; i < bar_->count(); ++i)
            bar_->setTabTextColor(i, focused && i == bar_->currentIndex()
                                         ? bar_->palette().color(QPalette::Highlight)
                                         : QColor());
    }

    QTabBar* bar_;
};

} // namespace

void ShowTabBarFocus(QTabBar* bar) {
    if (bar != nullptr)
        new TabFocusMark(bar);
}

void ShowFocusAlways(QWidget* window) {
    if (window == nullptr)
        return;
    // The mark the style reads to draw focus frames. A focus given other than by Tab clears it,
    // so it is set again after every change of the focus in the window.
    window->setProperty(kShowsFocus, true);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (now == nullptr)
                return;
            QWidget* w = now->window();
            if (!w->property(kShowsFocus).toBool() || w->testAttribute(Qt::WA_KeyboardFocusChange))
                return;
            w->setAttribute(Qt::WA_KeyboardFocusChange);
            now->update();
        });
        return true;
    }();
    (void)watching;
}

} // namespace vantrel
