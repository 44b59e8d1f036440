// The value-box binder and the group of one window's binders.
#include "widgets/ValueBox.h"

#include "document/CheckedNumbers.h"
#include "document/Evaluator.h"
#include "document/Numbers.h"
#include "widgets/ControlEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// A count that is not negative gets one leading blank and a negative one none: 24 gives " 24", -3
// gives "-3". Form::Count and writeCount both write through here, so a count the group rewrites
// matches what writeCount wrote.
QString CountText(int count) {
    return count < 0 ? QString::number(count) : QStringLiteral(" ") + QString::number(count);
}

// The case Display breaks out of the switch and falls to FormatDisplay at the end, as would any
// value outside the listed forms.
QString FormText(ValueBox::Form form, double value) {
    switch (form) {
    case ValueBox::Form::Display:
        break;
    case ValueBox::Form::Count:
        // The cast truncates toward zero: 2.9 is written " 2" and -2.9 "-2".
        return CountText(static_cast<int>(value));
    case ValueBox::Form::Plain:
        return PlainNumberText(value);
    case ValueBox::Form::Bare: {
        // Bare drops only the one leading blank PlainNumberText puts before a number that is not
        // negative: " 12" becomes "12", while "-12" stays as it is.
        QString t = PlainNumberText(value);
        if (t.startsWith(u' '))
            t.remove(0, 1);
        return t;
    }
    }
    return FormatDisplay(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The group

ValueBoxGroup::ValueBoxGroup(QObject* parent) : QObject(parent) {}

// The list is swapped out before any delete, because each ValueBox destructor erases itself from
// boxes_; with the list already empty those erases find nothing, and the loop never walks a vector
// that is changing under it.
ValueBoxGroup::~ValueBoxGroup() {
    std::vector<ValueBox*> boxes;
    boxes.swap(boxes_);
    for (ValueBox* b : boxes)
        delete b;
}

// A linear search that returns the first match. A null `box` matches the first binder whose line
// edit is already gone.
ValueBox* ValueBoxGroup::binderOf(const QWidget* box) const {
    for (ValueBox* b : boxes_)
        if (b->box() == box)
            return b;
    return nullptr;
}

// The first binder whose box, list or list's own editor has the focus.
ValueBox* ValueBoxGroup::focusedValue() const {
    for (ValueBox* b : boxes_)
        if (b->hasFocus())
            return b;
    return nullptr;
}

// Only boxes the user typed in are put back; a text typedValue took as a value is kept, and
// binders whose box is gone are skipped.
void ValueBoxGroup::dropUnconfirmed() {
    for (ValueBox* b : boxes_)
        if (b->box() != nullptr && b->typedIn() && !b->standsForTaken())
            b->restore();
}

void ValueBoxGroup::showStored() {
    // A copy: a box's source may not add or remove binders, but be safe against it.
    const std::vector<ValueBox*> boxes = boxes_;
    for (ValueBox* b : boxes)
        if (b->box() != nullptr && b->rewritable())
            b->showStored();
}

// entering_ counts the handlers in flight, so an entry started inside another (such as selectEntry
// called from `choose`) does not rewrite the boxes halfway; only the outermost one ends with
// showStored. `self` is checked because the handler may delete the group, and entering_ must not
// be touched after that.
void ValueBoxGroup::runEntry(const std::function<void()>& handler) {
    if (!handler)
        return;
    const QPointer<ValueBoxGroup> self(this);
    ++entering_;
    try {
        handler();
    } catch (...) {
        // On an exception the count is put back and the exception goes on, without showStored.
        if (self)
            --entering_;
        throw;
    }
    if (!self)
        return; // the handler closed the window
    if (--entering_ == 0)
        showStored();
}

// Only a binder whose line edit is itself the focus widget matches; a focused list does not. The
// loop stops at the first match.
void ValueBoxGroup::reselectFocused() {
    QWidget* focus = QApplication::focusWidget();
    for (ValueBox* b : boxes_) {
        if (b->box() != focus || !b->reselectOnModeSwitch)
            continue;
        if (DialogMode()) {
            b->box()->deselect();
            b->box()->setCursorPosition(0);
        } else {
            b->box()->selectAll();
        }
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The binder

ValueBox::ValueBox(ValueBoxGroup& group, QLabel* label, QLineEdit* box)
    : QObject(&group), group_(group), label_(label), box_(box) {
    // The binder is a QObject child of the group and is listed in boxes_; its destructor takes it
    // off the list.
    group_.boxes_.push_back(this);
    if (label_ != nullptr) {
        // Tracking delivers MouseMove without a pressed button, which the event filter needs to
        // write the caption's texts.
        label_->setMouseTracking(true);
        // A move over the caption writes its texts; passed on to the frame under it, it would
        // count as the mouse over the background, which empties the lines again.
        label_->setAttribute(Qt::WA_NoMousePropagation);
        label_->installEventFilter(this);
    }
    // A binder without a box only serves its caption.
    if (box_ == nullptr)
        return;
    box_->setMouseTracking(true);
    box_->installEventFilter(this);
    ControlEvents& events = ControlEvents::of(box_);
    // These three handlers capture `this`; the destructor clears them.
    events.gotFocus = [this] { boxFocused(); };
    // In dialog mode the prompt opens by the mouse alone.
    events.enter = [this] {
        // A locked group ignores Enter; in dialog mode only a box with enterInDialogMode set runs
        // `enter`.
        if (group_.IsLocked() || (group_.DialogMode() && !enterInDialogMode))
            return;
        runEnter(enter);
    };
    events.lostFocus = [this] {
        // Run through runEntry, so the boxes are rewritten after the leave handler ends.
        if (leave)
            group_.runEntry(leave);
    };
}

ValueBox::~ValueBox() {
    auto& boxes = group_.boxes_;
    // Erase-remove takes out every copy of this binder, and does nothing after the group's
    // destructor has emptied the list.
    boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
    // The routers belong to the controls, which may outlive the binder.
    for (QWidget* control : {static_cast<QWidget*>(box_.data()), static_cast<QWidget*>(combo_.data())}) {
        if (control == nullptr)
            continue;
        // The router is only looked up here, never made; a control without one is skipped.
        if (auto* events = control->findChild<ControlEvents*>(QStringLiteral("ControlEvents"),
                                                              Qt::FindDirectChildrenOnly)) {
            // Left in place, a later focus or Enter on the surviving control would call a lambda
            // holding a pointer to this destroyed binder.
            events->gotFocus = nullptr;
            events->enter = nullptr;
            events->lostFocus = nullptr;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Writing and reading

void ValueBox::write(const QString& text) {
    // Each write remembers its text as the program's own and forgets any remembered value, told
    // bad text and taken text, so the new text counts as none of them. writeNumber sets the value
    // again afterwards.
    written_ = text;
    writtenValue_.reset();
    hasWritten_ = true;
    toldBad_.reset();
    taken_.reset();
    if (box_ != nullptr) {
        // Signals are blocked so a program write raises no edit signal.
        const QSignalBlocker quiet(box_);
        box_->setText(text);
    }
}

void ValueBox::writeNumber(const QString& text, double value) {
    // write clears writtenValue_, so the value is set only after it.
    write(text);
    writtenValue_ = value;
}

void ValueBox::writeValue(double value) {
    writeNumber(FormatDisplay(value), value);
}

void ValueBox::writeCount(int count) {
    writeNumber(CountText(count), count);
}

void ValueBox::writeIn(Form f, double value) {
    writeNumber(FormText(f, value), value);
}

QString ValueBox::text() const {
    return box_ != nullptr ? box_->text() : QString();
}

// hasWritten_ keeps a box the program never wrote from counting as untouched just because it is
// empty.
bool ValueBox::untouched() const {
    return hasWritten_ && text() == written_;
}

// While untouched, the remembered value is returned instead of reading the text, so the display's
// rounding loses nothing: after writeValue(0.123456) the box returns 0.123456 even if its text
// shows fewer digits.
double ValueBox::number() const {
    if (untouched() && writtenValue_)
        return *writtenValue_;
    return BoxNumber(text());
}

bool ValueBox::shows(double value) const {
    // The comparison is exact: the number the box stands for must equal `value`, or the text must
    // match what its form writes for `value` character for character.
    return number() == value || text() == FormText(form, value);
}

// A box without `stored`, or whose stored value is missing or not finite, counts as showing it, so
// the group leaves it alone.
bool ValueBox::showsStored() const {
    if (!stored)
        return true;
    const std::optional<double> value = stored();
    if (!value || !std::isfinite(*value))
        return true;
    // A text typed and taken stands for its value while that value is held.
    if (standsForTaken() && takenValue_ == *value)
        return true;
    return shows(*value);
}

void ValueBox::showStored() {
    if (showsStored())
        return;
    // stored() is called a second time here; it is relied on to give the same finite value
    // showsStored just saw.
    writeIn(form, *stored());
}

// Three steps in order: an untouched box returns its remembered value, a text already told as bad
// returns nothing without telling again, and only otherwise is the text evaluated.
std::optional<double> ValueBox::typedValue() {
    if (untouched() && writtenValue_)
        return *writtenValue_;
    if (toldBad())
        return std::nullopt;
    QString typed = text();
    double value = 0;
    if (!EvaluateEquation(typed, value) || !std::isfinite(value)) {
        // Told once: the same text is never read twice (leaving the box tells nothing more).
        const QString bad = text();
        switch (afterBad) {
        case AfterBad::Stored:
            if (stored && stored() && std::isfinite(*stored()))
                writeIn(form, *stored());
            else
                restore();
            // Set after writeIn or restore, because write clears toldBad_.
            toldBad_ = bad;
            break;
        case AfterBad::Kept:
            toldBad_ = bad;
            break;
        case AfterBad::Emptied:
            // Not a write: the box keeps what the program wrote, so it counts as typed in.
            if (box_ != nullptr) {
                const QSignalBlocker quiet(box_);
                box_->clear();
            }
            // The empty text is recorded, so the emptied box counts as told until the user types
            // again.
            toldBad_ = QString();
            break;
        }
        return std::nullopt;
    }
    // taken_ and takenValue_ let standsForTaken and showsStored treat this text as standing for
    // the value, e.g. "1/4" for 0.25.
    taken_ = text();
    takenValue_ = value;
    return value;
}

bool ValueBox::toldBad() const {
    // Any edit to the told text makes the next typedValue evaluate it again.
    return toldBad_ && *toldBad_ == text();
}

void ValueBox::restore() {
    // write clears the remembered value, so it is kept here and put back after.
    const std::optional<double> value = writtenValue_;
    write(written_);
    writtenValue_ = value;
}

// ---------------------------------------------------------------------------------------------
// Layout

void ValueBox::setShown(bool shown) {
    // shown_ is kept for applyMode, which decides whether the box or the list shows.
    shown_ = shown;
    if (label_ != nullptr)
        label_->setVisible(shown);
    applyMode();
}

void ValueBox::applyMode() {
    // The list stands in only in typing mode and only when a list is set; otherwise the box shows
    // and the list is hidden.
    const bool listInstead = combo_ != nullptr && !group_.DialogMode();
    QWidget* showing = listInstead ? static_cast<QWidget*>(combo_.data()) : box_.data();
    QWidget* leaving = listInstead ? static_cast<QWidget*>(box_.data()) : combo_.data();
    // The focus is read before any visibility changes, because hiding a focused control moves the
    // focus elsewhere.
    const bool focused = hasFocus();
    if (showing != nullptr)
        showing->setVisible(shown_);
    // isVisible also needs every ancestor to be visible; a control that is not visible is not
    // given the focus.
    if (focused && shown_ && showing != nullptr && showing->isVisible())
        showing->setFocus(Qt::OtherFocusReason);
    if (leaving != nullptr)
        leaving->setVisible(false);
}

bool ValueBox::hasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    for (const QWidget* w : {static_cast<const QWidget*>(box_.data()), static_cast<const QWidget*>(combo_.data())})
        if (w != nullptr && (w == focus || w->isAncestorOf(focus)))
            return true;
    return false;
}

void ValueBox::takeFocus() {
    const bool listInstead = combo_ != nullptr && !group_.DialogMode();
    QWidget* showing = listInstead ? static_cast<QWidget*>(combo_.data()) : box_.data();
    // The same choice of control as applyMode.
    if (showing == nullptr || !showing->isVisible())
        return;
    const QWidget* focus = QApplication::focusWidget();
    // The focus is set only when the control does not already hold it, so a call on a focused
    // value changes nothing.
    if (focus != showing && !showing->isAncestorOf(focus))
        showing->setFocus(Qt::OtherFocusReason);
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
    // A null list only forgets the old one; which control shows is left as it is until the next
    // applyMode.
    if (combo_ == nullptr)
        return;
    combo_->setMouseTracking(true);
    combo_->installEventFilter(this);
    ControlEvents::of(combo_).enter = [this] {
        // The list shows only in typing mode, so Enter on it runs nothing in dialog mode or while
        // the group is locked.
        if (!group_.DialogMode() && !group_.IsLocked())
            runEnter(enterOnList);
    };
    // `activated` comes from the user only; code selects through selectEntry.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (choose)
            group_.runEntry([this, index] { choose(index); });
    });
    // Called at once so the right control shows for the current mode.
    applyMode();
}

void ValueBox::showEntry(int index, const QString& text) {
    if (combo_ != nullptr) {
        // Blocked so listeners of the list's index signals do not react to a program selection.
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
        group_.runEntry([this, index] { choose(index); });
}

// ---------------------------------------------------------------------------------------------
// Events

void ValueBox::showTexts(bool caption) {
    const std::optional<Texts>& texts = caption ? captionTexts_ : boxTexts_;
    if (!texts)
        return;
    const Texts& t = *texts;
    // The status line gets the text for the current mode; a hint of nullopt leaves the hint line
    // alone.
    if (group_.setStatus)
        group_.setStatus(group_.DialogMode() ? t.dialog : t.typing);
    if (t.hint && group_.setHint)
        group_.setHint(*t.hint);
}

void ValueBox::runPrompt(bool fromCaption) {
    // A caption click uses promptFromCaption when one is set, otherwise `prompt`.
    const std::function<void()> run = fromCaption && promptFromCaption ? promptFromCaption : prompt;
    group_.runEntry(run);
}

void ValueBox::runEnter(const std::function<void()>& handler) {
    // A copy: the handler may rebind the box.
    const std::function<void()> run = handler;
    // Each Enter is an entry of its own: its bad text is told again.
    toldBad_.reset();
    group_.runEntry(run);
}

void ValueBox::boxFocused() {
    // gotFocus runs before the text is selected, and it runs in both modes.
    if (gotFocus)
        gotFocus();
    if (group_.DialogMode() || box_ == nullptr || !selectOnFocus)
        return;
    box_->selectAll();
    // Again after the mouse press that gave the focus has placed the caret.
    QPointer<QLineEdit> box(box_);
    // A zero timer runs after the event in progress, so the mouse press that gave the focus has
    // already placed the caret. The QPointer and the focus check skip a box that is gone or has
    // lost the focus by then.
    QTimer::singleShot(0, box_.data(), [box] {
        if (box && box->hasFocus())
            box->selectAll();
    });
}

// Events are never consumed: every path ends in QObject::eventFilter, so the label, box and list
// still get them.
bool ValueBox::eventFilter(QObject* watched, QEvent* event) {
    const bool onLabel = label_ != nullptr && watched == label_;
    const bool onBox = box_ != nullptr && watched == box_;
    const bool onList = combo_ != nullptr && watched == combo_;
    if (!onLabel && !onBox && !onList)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Mouse over the caption writes the caption texts, over the box or the list the box texts,
        // and over the list only while listShowsTexts is set.
        if (!onList || listShowsTexts)
            showTexts(onLabel);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release in dialog mode, in an unlocked group with a `prompt`, opens
        // the prompt: on the box, or on the caption when captionClicks is set. A release on the
        // list never does.
        if (group_.DialogMode() && mouse->button() == Qt::LeftButton && !group_.IsLocked() && prompt &&
            (onBox || (onLabel && captionClicks)))
            runPrompt(onLabel);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
