// The pieces the value and yes/no dialogs share.
#include "widgets/PromptDialogParts.h"

#include "platform/Units.h"
#include "resources/FieldPictures.h"
#include "widgets/ControlEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vantrel {

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    // Each of the four values is converted separately, so a control's right edge is rounded apart
    // from its left.
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
}

QFont DialogFont(double pointSize, bool bold) {
    // Starting from the application font keeps its family and other attributes; only the size and
    // the weight change.
    QFont f = QApplication::font();
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QPushButton* PlainButton(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Both flags are cleared: a dialog makes an autoDefault button its default while it has focus,
    // so clearing only `default` would still let Enter press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

StatusOnHover::StatusOnHover(QLabel* status, QObject* parent) : QObject(parent), status_(status) {}

void StatusOnHover::watch(QWidget* control, std::optional<QString> text) {
    // Tracking makes MouseMove arrive with no button held, which the status line needs. Watching a
    // control again replaces its text.
    control->setMouseTracking(true);
    // The dialog itself is the background: moves over its controls stop at the controls.
    if (!control->isWindow())
        control->setAttribute(Qt::WA_NoMousePropagation);
    control->installEventFilter(this);
    texts_.insert(control, std::move(text));
}

bool StatusOnHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto it = texts_.constFind(watched);
        if (it != texts_.constEnd() && it->has_value())
            status_->setText(**it);
    }
    // The move is never consumed, so the control still handles it as usual.
    return QObject::eventFilter(watched, event);
}

EnterOnRelease::EnterOnRelease(std::function<void()> act, QObject* parent)
    : QObject(parent), act_(std::move(act)) {}

void EnterOnRelease::watch(QWidget* control) {
    control->installEventFilter(this);
}

bool EnterOnRelease::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!ControlEvents::IsEnterKey(*key))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        // Only the first press of a held key is recorded, so the single real release is the one
        // that pairs with it.
        if (!key->isAutoRepeat())
            ControlEvents::KeyPressed(this, *key);
        return QObject::eventFilter(watched, event);
    }
    // Auto-repeat releases are swallowed, so neither the control nor the action sees them.
    if (key->isAutoRepeat())
        return true;
    // A release with no press recorded here goes on to the control unchanged and does not run the
    // action.
    if (!ControlEvents::KeyReleased(this, *key))
        return QObject::eventFilter(watched, event);
    act_();
    return true;
}

FieldPictureBox::FieldPictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void FieldPictureBox::setKey(const QString& key) {
    key_ = FieldPictureKey(key);
    // Dropping the cache makes the next paint build the new key's pixmap.
    cached_ = QPixmap();
    update();
}

void FieldPictureBox::switchTo(const QString& key) {
    if (!HasFieldPicture(key))
        return;
    setKey(key);
}

void FieldPictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (key_.isEmpty())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    // The picture never grows past kFieldPictureSize, but a smaller contents area shrinks it.
    const QSize size = area.size().boundedTo(kFieldPictureSize);
    // The pixmap is rebuilt only when it is empty, when the window's pixel ratio has changed (for
    // example after a move to another screen), or when the size in device-independent pixels
    // differs.
    if (cached_.isNull() || cached_.devicePixelRatio() != ratio || cached_.deviceIndependentSize() != size)
        cached_ = FieldPicturePixmap(key_, size, ratio);
    QPainter painter(this);
    // For example, a 300-pixel-wide area holding a 260-pixel-wide picture puts it 20 pixels in
    // from the area's left edge.
    const QPoint at(area.left() + (area.width() - size.width()) / 2,
                    area.top() + (area.height() - size.height()) / 2);
    painter.drawPixmap(at, cached_);
}

} // namespace vantrel
