// The binder of one editor value: caption, box and drop-down list.
#include "editors/ValueBox.h"

#include "document/CheckedNumbers.h"
#include "document/Evaluator.h"
#include "document/Numbers.h"
#include "editors/EditorFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace vantrel {

namespace {

// A leave handler is running: focus changes it causes (its message box, a box it moves the
// focus to) run no other leave handler. One window thread, one modal editor at a time.
bool gLeaving = false;
// Enter handlers running, and whether a message box or another window took the focus from
// the window meanwhile.
int gEntering = 0;
bool gWindowLeftDuringEnter = false;

bool IsEnterKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A focus lost to a message box, a popup or another window is not the user leaving the box.
bool LeftWithinWindow(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

ValueBox::ValueBox(EditorFrame& frame, QLabel* label, QLineEdit* box)
    : QObject(&frame), frame_(frame), label_(label), box_(box) {
    frame_.RegisterBox(this);
    if (label_ != nullptr) {
        label_->setMouseTracking(true);
        // A move over the caption writes its texts; passed on to the input frame under it, it
        // would count as the mouse over the background, which empties the lines again.
        label_->setAttribute(Qt::WA_NoMousePropagation);
        label_->installEventFilter(this);
    }
    if (box_ != nullptr) {
        box_->setMouseTracking(true);
        box_->installEventFilter(this);
    }
}

ValueBox::~ValueBox() {
    frame_.UnregisterBox(this);
}

// ---------------------------------------------------------------------------------------------
// Writing and reading

void ValueBox::write(const QString& text) {
    written_ = text;
    writtenValue_.reset();
    hasWritten_ = true;
    if (box_ != nullptr) {
        const QSignalBlocker quiet(box_);
        box_->setText(text);
    }
}

void ValueBox::writeValue(double value) {
    write(FormatDisplay(value));
    writtenValue_ = value;
}

void ValueBox::writeCount(int count) {
    write(count < 0 ? QString::number(count) : QStringLiteral(" ") + QString::number(count));
    writtenValue_ = count;
}

QString ValueBox::text() const {
    return box_ != nullptr ? box_->text() : QString();
}

bool ValueBox::untouched() const {
    return hasWritten_ && text() == written_;
}

double ValueBox::number() const {
    if (untouched() && writtenValue_)
        return *writtenValue_;
    return BoxNumber(text());
}

bool ValueBox::shows(double value) const {
    return number() == value;
}

std::optional<double> ValueBox::typedValue() {
    if (untouched() && writtenValue_)
        return *writtenValue_;
    QString typed = text();
    double value = 0;
    if (!EvaluateEquation(typed, value))
        return std::nullopt;
    return value;
}

void ValueBox::restore() {
    const std::optional<double> value = writtenValue_;
    write(written_);
    writtenValue_ = value;
}

// ---------------------------------------------------------------------------------------------
// Layout

void ValueBox::setShown(bool shown) {
    shown_ = shown;
    if (label_ != nullptr)
        label_->setVisible(shown);
    applyMode();
}

void ValueBox::applyMode() {
    const bool listInstead = combo_ != nullptr && !frame_.DialogMode();
    if (box_ != nullptr)
        box_->setVisible(shown_ && !listInstead);
    if (combo_ != nullptr)
        combo_->setVisible(shown_ && listInstead);
}

void ValueBox::setLocked(bool locked) {
    if (box_ != nullptr)
        box_->setReadOnly(locked);
}

bool ValueBox::isLocked() const {
    return box_ != nullptr && box_->isReadOnly();
}

void ValueBox::setChoice(QComboBox* combo) {
    combo_ = combo;
    if (combo_ == nullptr)
        return;
    combo_->setMouseTracking(true);
    combo_->installEventFilter(this);
    // `activated` comes from the user only; code selects through selectEntry.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (choose)
            choose(index);
    });
    applyMode();
}

void ValueBox::showEntry(int index, const QString& text) {
    if (combo_ != nullptr) {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    write(text);
}

void ValueBox::selectEntry(int index) {
    if (combo_ != nullptr) {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    if (choose)
        choose(index);
}

// ---------------------------------------------------------------------------------------------
// Events

void ValueBox::showTexts(bool caption) {
    const std::optional<Texts>& texts = caption ? captionTexts_ : boxTexts_;
    if (!texts)
        return;
    const Texts& t = *texts;
    frame_.SetStatus(frame_.DialogMode() ? t.dialog : t.typing);
    if (t.hint)
        frame_.SetHint(*t.hint);
}

void ValueBox::runLeave() {
    if (gLeaving || !leave)
        return;
    gLeaving = true;
    try {
        leave();
    } catch (...) {
        gLeaving = false;
        throw;
    }
    gLeaving = false;
}

void ValueBox::runEnter(const std::function<void()>& handler) {
    const std::function<void()> run = handler; // the handler may rebind the box
    const QPointer<ValueBox> self(this);
    const bool outer = gWindowLeftDuringEnter;
    gWindowLeftDuringEnter = false;
    ++gEntering;
    try {
        run();
    } catch (...) {
        --gEntering;
        gWindowLeftDuringEnter = outer;
        throw;
    }
    --gEntering;
    const bool left = gWindowLeftDuringEnter;
    gWindowLeftDuringEnter = outer || left;
    if (left && self) {
        for (ValueBox* b : frame_.ValueBoxes())
            b->enterNeedsPress_ = true;
    }
}

bool ValueBox::eventFilter(QObject* watched, QEvent* event) {
    const bool onLabel = label_ != nullptr && watched == label_;
    const bool onBox = box_ != nullptr && watched == box_;
    const bool onList = combo_ != nullptr && watched == combo_;
    if (!onLabel && !onBox && !onList)
        return QObject::eventFilter(watched, event);
    const bool dialog = frame_.DialogMode();
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (!onList || listShowsTexts)
            showTexts(onLabel);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (dialog && mouse->button() == Qt::LeftButton && !frame_.IsLocked() && prompt &&
            (onBox || (onLabel && captionClicks))) {
            if (onLabel && promptFromCaption)
                promptFromCaption();
            else
                prompt();
        }
        break;
    }
    case QEvent::FocusIn:
        if (onBox && !dialog) {
            // After the mouse press that gave the focus has placed the caret.
            QPointer<QLineEdit> box(box_);
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        break;
    case QEvent::FocusOut:
        if (!LeftWithinWindow(event) && gEntering > 0)
            gWindowLeftDuringEnter = true;
        if (onBox && !dialog && LeftWithinWindow(event))
            runLeave();
        break;
    case QEvent::KeyPress:
        if (IsEnterKey(event) && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            enterNeedsPress_ = false;
        break;
    case QEvent::KeyRelease:
        if (IsEnterKey(event) && enterNeedsPress_) {
            enterNeedsPress_ = false;
            break;
        }
        if (IsEnterKey(event) && !dialog && !frame_.IsLocked()) {
            if (onBox && enter)
                runEnter(enter);
            else if (onList && enterOnList)
                runEnter(enterOnList);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
