// The tab bar's visible focus.
#include "widgets/TabFocus.h"

#include <QEvent>
#include <QTabBar>

namespace vantrel {

namespace {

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

} // namespace vantrel
