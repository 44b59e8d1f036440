// Forwarding wheel turns from a scrolled area to its scroll bar.
#include "widgets/WheelScroll.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace vantrel {

namespace {

class WheelForwarder final : public QObject {
public:
    WheelForwarder(QWidget& area, QAbstractSlider& bar) : QObject(&area), bar_(&bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The turn is sent to the bar and ends there, also when the bar stands at its end; the
        // guard keeps a turn from ever reaching the bar twice.
        if (event->type() != QEvent::Wheel || forwarding_ || bar_.isNull() || !bar_->isEnabled())
            return QObject::eventFilter(watched, event);
        forwarding_ = true;
        QCoreApplication::sendEvent(bar_.data(), event);
        forwarding_ = false;
        return true;
    }

private:
    QPointer<QAbstractSlider> bar_;
    bool forwarding_ = false;
};

} // namespace

void ScrollWithWheel(QWidget& area, QAbstractSlider& bar) {
    // On the area and on each widget in it, so that a turn reaches the bar wherever it lands;
    // the bar takes its own turns.
    auto* forwarder = new WheelForwarder(area, bar);
    area.installEventFilter(forwarder);
    for (QWidget* w : area.findChildren<QWidget*>())
        if (w != &bar && !bar.isAncestorOf(w))
            w->installEventFilter(forwarder);
}

} // namespace vantrel
