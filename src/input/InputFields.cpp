// The one engine behind every entry field of the tabbed input dialog.
#include "input/InputFields.h"

#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "input/frmInputData.h"
#include "platform/Platform.h"
#include "widgets/ControlEvents.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace vantrel::input {

// The ways to read a field are tried in a fixed order (double member, General double, 16-bit
// whole, 32-bit whole, getter) and the first one set wins. A field with none of them reads as 0.
double FieldValue(const Field& f, const SawData& saw) {
    if (f.value != nullptr)
        return saw.*f.value;
    if (f.general != nullptr)
        return saw.General.*f.general;
    if (f.whole16 != nullptr)
        return saw.*f.whole16;
    if (f.whole32 != nullptr)
        return saw.General.*f.whole32;
    if (f.get != nullptr)
        return f.get(saw);
    return 0;
}

// Infinite and NaN values are refused before any member is touched, so a false answer always
// leaves the saw as it was. A whole member whose range check gives no value also keeps its old
// value, and a field reached through `set` returns that function's own answer.
bool SetFieldValue(const Field& f, SawData& saw, double value) {
    if (!std::isfinite(value))
        return false;
    if (f.value != nullptr) {
        saw.*f.value = value;
    } else if (f.general != nullptr) {
        saw.General.*f.general = value;
    } else if (f.whole16 != nullptr) {
        const auto v = CheckedInt16(value);
        if (!v)
            return false;
        saw.*f.whole16 = *v;
    } else if (f.whole32 != nullptr) {
        const auto v = CheckedInt32(value);
        if (!v)
            return false;
        saw.General.*f.whole32 = *v;
    } else if (f.set != nullptr) {
        return f.set(saw, value);
    } else {
        return false;
    }
    return true;
}

// An empty answer means the value is accepted. Whole members are judged by their width's check.
// Fields reached through `set` ask `beyond`, which SetMember fills only for integral members, so a
// real field never refuses here.
QString FieldRefusal(const Field& f, double value) {
    if (f.whole16 != nullptr)
        return CheckedInt16(value) ? QString() : WholeRangeRefusal<std::int16_t>();
    if (f.whole32 != nullptr)
        return CheckedInt32(value) ? QString() : WholeRangeRefusal<std::int32_t>();
    if (f.beyond != nullptr)
        return f.beyond(value);
    return {};
}

// Typed and Plain both give the plain text, so keeping the text as typed is left to the caller.
// Bare strips a single leading blank, for example " 12" becomes "12".
QString BoxText(Text form, double value) {
    switch (form) {
    case Text::Formatted:
        return FormatDisplay(PlainNumberText(value));
    case Text::Bare: {
        QString t = PlainNumberText(value);
        if (t.startsWith(u' '))
            t.remove(0, 1);
        return t;
    }
    case Text::Plain:
    case Text::Typed:
        break;
    }
    return PlainNumberText(value);
}

namespace {

// NotAbove is written as !(v > bound) rather than v <= bound; the two differ only for NaN, which
// counts as not above. With v = 4 and bound = 4, only NotAbove holds.
bool Applies(Test test, double v, double bound) {
    switch (test) {
    case Test::None:
        return false;
    case Test::Below:
        return v < bound;
    case Test::NotAbove:
        return !(v > bound);
    case Test::Above:
        return v > bound;
    case Test::IsZero:
        return v == 0.0;
    }
    return false;
}

} // namespace

// The engine keeps a reference to the dialog, and every handler below reaches the record and the
// controls through it.
FieldEngine::FieldEngine(frmInputData& dialog) : dialog_(dialog), group_(new ValueBoxGroup(&dialog)) {}

// The binders go before the controls: no focus change of the teardown runs a row.
FieldEngine::~FieldEngine() {
    delete group_;
}

namespace {

// The binder keeps or empties the box; a rewritten box is written by the row afterwards.
ValueBox::AfterBad AfterBadOf(Bad bad) {
    return bad == Bad::Emptied ? ValueBox::AfterBad::Emptied : ValueBox::AfterBad::Kept;
}

// Typed has no form of its own in the binder and shares Plain.
ValueBox::Form FormOf(Text text) {
    switch (text) {
    case Text::Formatted:
        return ValueBox::Form::Display;
    case Text::Bare:
        return ValueBox::Form::Bare;
    case Text::Plain:
    case Text::Typed:
        break;
    }
    return ValueBox::Form::Plain;
}

} // namespace

// Pointers to the rows are stored and captured by the handlers, so the row tables must outlive the
// engine. A row whose control the dialog does not find gets no tab, no binder and no handlers.
void FieldEngine::addBoxes(std::span<const BoxRow> rows) {
    for (const BoxRow& row : rows) {
        auto* box = dialog_.box(QString::fromLatin1(row.control));
        if (box == nullptr)
            continue;
        tabs_[box] = row.tab;
        boxRows_[box] = &row;
        const BoxRow* r = &row;
        // Each binder is made on the shared group, which binder() later searches by box.
        auto* b = new ValueBox(*group_, nullptr, box);
        b->form = FormOf(row.leave.text);
        b->afterBad = AfterBadOf(row.enter.bad);
        // A result box (FocusOnly) does not select its text on getting the focus.
        b->selectOnFocus = !(row.flags & FocusOnly);
        b->gotFocus = [this, r] { gotFocus(*r); };
        b->enter = [this, r] { enter(*r); };
        b->leave = [this, r] { leave(*r); };
        // The field's value; none for a result box and while the seat boxes answer "N/A".
        const Field& f = row.field;
        // A field with only `set` and no way to read it also gets no stored value.
        if (f.value == nullptr && f.general == nullptr && f.whole16 == nullptr && f.whole32 == nullptr &&
            f.get == nullptr)
            continue;
        // While a NotWithoutSeat row has no seat, this answers "no value", matching the "N/A" that
        // enter and leave write.
        b->stored = [this, r]() -> std::optional<double> {
            if ((r->flags & NotWithoutSeat) && !isOn(dialog_.saw().Seat))
                return std::nullopt;
            return FieldValue(r->field, dialog_.saw());
        };
    }
}

// Lists get plain control events rather than a value binder, and they follow the same rule as box
// rows: the rows must outlive the engine.
void FieldEngine::addLists(std::span<const ListRow> rows) {
    for (const ListRow& row : rows) {
        QComboBox* list = dialog_.list(QString::fromLatin1(row.control));
        if (list == nullptr)
            continue;
        tabs_[list] = row.tab;
        lists_[list] = &row;
        const ListRow* r = &row;
        ControlEvents& e = ControlEvents::of(list);
        // Getting the focus makes the list's tab current; its picture follows the focus
        // (showPicture).
        if (!(r->flags & NoTabSwitch)) {
            // While the tooth tab is being filled, NothingWhileFilling ignores the focus entirely,
            // and TabUnlessFilling only skips the tab switch.
            e.gotFocus = [this, r] {
                const bool filling = dialog_.FillingToothShape;
                if ((r->flags & NothingWhileFilling) && filling)
                    return;
                if (!((r->flags & TabUnlessFilling) && filling))
                    dialog_.MakeTabCurrent(r->tab);
            };
        }
        // The row's Enter action runs before the focus moves to `next`. Lists have no nextRule.
        e.enter = [this, r, list] {
            if (r->onEnter != nullptr)
                r->onEnter(dialog_, *list);
            if (r->next != nullptr)
                dialog_.MoveFocusTo(QString::fromLatin1(r->next));
        };
        // A lost-focus handler is installed only when the row has a leave action.
        if (r->onLeave != nullptr)
            e.lostFocus = [this, r, list] { r->onLeave(dialog_, *list); };
        // The activated signal carries the user's choices. Choices made from code reach the same
        // handling through click().
        QObject::connect(list, &QComboBox::activated, list, [this, list](int) { click(list); });
    }
}

const ListRow* FieldEngine::listRow(const QComboBox* list) const {
    return lists_.value(list, nullptr);
}

void FieldEngine::click(QComboBox* list) {
    const ListRow* row = listRow(list);
    if (row != nullptr && row->click != nullptr)
        row->click(dialog_, *list);
}

// Both box and list controls are recorded here. A control of no row gives -1.
int FieldEngine::tabOf(const QWidget* control) const {
    return tabs_.value(control, -1);
}

ValueBox* FieldEngine::binder(const QLineEdit* box) const {
    return group_->binderOf(box);
}

ValueBox* FieldEngine::binder(const char* box) const {
    return binder(dialog_.box(QString::fromLatin1(box)));
}

// Writing through the binder marks the text as written by the program, so a later Enter or leaving
// evaluates nothing. A box without a binder just gets its text set.
void FieldEngine::write(QLineEdit* box, const QString& text) {
    if (box == nullptr)
        return;
    if (ValueBox* b = binder(box))
        b->write(text);
    else
        box->setText(text);
}

void FieldEngine::write(const char* box, const QString& text) {
    write(dialog_.box(QString::fromLatin1(box)), text);
}

// The mirror always receives the same text as the row's own box.
void FieldEngine::writeRow(const BoxRow& row, const QString& text) {
    write(row.control, text);
    if (row.mirror != nullptr)
        write(row.mirror, text);
}

void FieldEngine::gotFocus(const BoxRow& row) {
    // A switch of tab moves the focus on to the tab's first control.
    if (!(row.flags & NoTabSwitch))
        dialog_.MakeTabCurrent(row.tab);
}

// Box rows are looked up first and always show their picture. The filling rule and the onFocus
// replacement apply only to lists.
void FieldEngine::showPicture(const QWidget* control) {
    if (const BoxRow* row = boxRows_.value(control, nullptr)) {
        dialog_.ShowPicture(row->picture);
        return;
    }
    // The cast drops const because onFocus takes a non-const QComboBox.
    auto* list = qobject_cast<QComboBox*>(const_cast<QWidget*>(control));
    const ListRow* row = list != nullptr ? listRow(list) : nullptr;
    if (row == nullptr || ((row->flags & NothingWhileFilling) && dialog_.FillingToothShape))
        return;
    if (row->onFocus != nullptr)
        row->onFocus(dialog_, *list);
    else
        dialog_.ShowPicture(row->picture);
}

// With no seat the box shows "N/A" and the focus stays. LeaveOnly and FocusOnly rows skip the take
// but still move on. Only a bad text under Bad::Emptied keeps the focus, and a nextRule wins over
// `next`.
void FieldEngine::enter(const BoxRow& row) {
    QLineEdit* box = dialog_.box(QString::fromLatin1(row.control));
    if (box == nullptr)
        return;
    if ((row.flags & NotWithoutSeat) && !isOn(dialog_.saw().Seat)) {
        write(box, QStringLiteral("N/A"));
        return;
    }
    bool keepFocus = false;
    if (!(row.flags & (LeaveOnly | FocusOnly))) {
        const bool ok = take(row, Path::Enter);
        keepFocus = !ok && row.enter.bad == Bad::Emptied;
    }
    if (keepFocus)
        return;
    const char* next = row.nextRule != nullptr ? row.nextRule(dialog_) : row.next;
    if (next != nullptr)
        dialog_.MoveFocusTo(QString::fromLatin1(next));
}

void FieldEngine::leave(const BoxRow& row) {
    QLineEdit* box = dialog_.box(QString::fromLatin1(row.control));
    // A box hidden while it has the focus (a style choice hides its row) is not left by the
    // user: a value cleared behind it stays cleared.
    if (box == nullptr || (row.flags & FocusOnly) || box->isHidden())
        return;
    if ((row.flags & NotWithoutSeat) && !isOn(dialog_.saw().Seat)) {
        write(box, QStringLiteral("N/A"));
        return;
    }
    take(row, Path::Leave);
}

// The steps run in this order: evaluate the text, store it, rewrite the box, apply the limits,
// check the room, then run `also`. The answer is false only for a bad expression, so a refused
// value still returns true and Enter moves the focus on.
bool FieldEngine::take(const BoxRow& row, Path path) {
    QLineEdit* box = dialog_.box(QString::fromLatin1(row.control));
    ValueBox* b = binder(box);
    SawData& saw = dialog_.record();
    const PathRule& rule = path == Path::Enter ? row.enter : row.leave;
    const QString text = box->text();
    // An untouched box skips evaluation, but `ok` stays true, so the box is rewritten and the
    // limits still run against the field's current value.
    const bool unchanged = !b->typedIn();
    // The leaving that follows an Enter on the same bad text has nothing new to report.
    const bool reported = b->toldBad();

    // This copy of the whole saw is what the room check restores, so a restore also undoes any
    // change a limit made.
    const SawData before = saw;
    bool ok = true;
    // A value beyond the whole field is refused, on Enter and on leaving alike (a box taken on
    // leaving only would otherwise drop it without a word): the field keeps its value.
    bool refused = false;
    // The row's own `beyond` message, when it has one, replaces the field's generic range message.
    // Either way the field keeps its value.
    auto store = [&](double value) {
        if (const QString beyond = FieldRefusal(row.field, value); !beyond.isEmpty()) {
            refused = true;
            ShowMessage(row.beyond != nullptr ? row.beyond(saw) : beyond, QString(), MsgIcon::Information,
                        MsgButtons::Ok);
            return;
        }
        SetFieldValue(row.field, saw, value);
    };
    // A bad text already reported by the binder is not evaluated again, and the "Not a valid
    // value" message is not repeated.
    if (reported) {
        ok = false;
    } else if (!unchanged) {
        double result = FieldValue(row.field, saw);
        // Read never fails: `ok` stays true whatever the box holds.
        if (row.entry == Entry::Read) {
            store(BoxNumber(text));
        } else {
            // The binder's reaction to a bad text is reset on each call, because the Enter and
            // leave rules may differ.
            b->afterBad = AfterBadOf(rule.bad);
            const std::optional<double> typed = b->typedValue();
            ok = typed.has_value();
            if (ok)
                result = *typed;
            // A count rule takes the place of store. When it refuses, the field is untouched;
            // otherwise its count, not the typed value, is stored. On leaving, only a refusal is
            // told.
            if (ok && row.count != nullptr) {
                const SetCountAnswer answer = row.count(saw, result);
                if (answer.refused) {
                    refused = true;
                    // The count held to its most is told first, as a count taken is.
                    if (path == Path::Enter && !answer.held.isEmpty())
                        ShowMessage(answer.held, QString(), MsgIcon::Information, MsgButtons::Ok);
                    ShowMessage(answer.told, QString(), MsgIcon::Information, MsgButtons::Ok);
                } else {
                    SetFieldValue(row.field, saw, answer.count);
                    if (path == Path::Enter && !answer.told.isEmpty())
                        ShowMessage(answer.told, QString(), MsgIcon::Information, MsgButtons::Ok);
                }
            } else if (ok) {
                // The floor rounds downward, so 7.9 becomes 7 and -2.5 becomes -3. WholeOnEnter
                // does this only on Enter.
                if (row.entry == Entry::Whole || (row.entry == Entry::WholeOnEnter && path == Path::Enter))
                    result = std::floor(result);
                store(result);
            }
        }
    }

    // A Typed box keeps the user's text, with the value attached through writeNumber. After a
    // refusal, the field's value is written instead.
    auto writeFromField = [&] {
        // A refused value is not kept in the box either: it shows the field's value.
        if (rule.text == Text::Typed && !refused)
            b->writeNumber(box->text(), FieldValue(row.field, saw));
        else
            writeRow(row, BoxText(rule.text, FieldValue(row.field, saw)));
    };
    // Both limits of the path are tried in turn, and a later limit sees what an earlier one
    // stored. For example, kTeethAtLeast with 3 typed: 3 is below 4, the field becomes 4, and the
    // box is rewritten as 4.
    auto applyLimits = [&] {
        for (const Limit& limit : rule.limits) {
            if (limit.test == Test::None)
                continue;
            // A tooth style outside 0 to 7 skips every limit that is restricted to certain styles,
            // because StyleBit covers only eight bits.
            if (limit.styles != 0 &&
                (saw.ToothStyle < 0 || saw.ToothStyle > 7 || !(limit.styles & StyleBit(saw.ToothStyle))))
                continue;
            if (!ok && !limit.afterBad)
                continue;
            const double bound = limit.boundOf != nullptr ? limit.boundOf(saw) : limit.bound;
            if (!Applies(limit.test, FieldValue(row.field, saw), bound))
                continue;
            const QString message = limit.messageOf != nullptr ? limit.messageOf(saw)
                                    : limit.message != nullptr ? QString::fromLatin1(limit.message)
                                                               : QString();
            // A limit with a saw-dependent bound stores that bound itself; a fixed limit stores
            // `value`.
            SetFieldValue(row.field, saw, limit.boundOf != nullptr ? bound : limit.value);
            if (!message.isEmpty())
                ShowMessage(message, QString(), limit.icon, MsgButtons::Ok);
            if (limit.show == Show::Rewrite)
                writeRow(row, BoxText(rule.text == Text::Typed ? Text::Plain : rule.text,
                                      FieldValue(row.field, saw)));
            else if (limit.show == Show::Empty)
                writeRow(row, QString());
        }
    };

    // Normally the box is written first and the limits may rewrite it afterwards. With
    // LimitsFirstOnEnter, the box shows the value after the limits.
    if (ok) {
        if (path == Path::Enter && (row.flags & LimitsFirstOnEnter)) {
            applyLimits();
            writeFromField();
        } else {
            writeFromField();
            applyLimits();
        }
    } else {
        // Told just now by the evaluator: the row's own message follows, once.
        if (rule.invalidValue && !reported)
            ShowMessage(QStringLiteral("Not a valid value"), QString(), MsgIcon::None, MsgButtons::Ok);
        // Under Bad::Emptied the binder has already emptied the box, so only Rewritten needs
        // writing here.
        if (rule.bad == Bad::Rewritten)
            writeRow(row, BoxText(rule.text, FieldValue(row.field, saw)));
        if (!(row.flags & StopOnBad))
            applyLimits();
    }
    // An entry that fills the drawing past its room, with what the other tabs hold, is refused
    // with the numbers: the saw keeps what it had, and the box shows it.
    if (!(saw == before))
        if (const QString full = RoomRefusal(before, saw); !full.isEmpty()) {
            // The saw is restored whole, and marking it refused makes a Typed box show the
            // restored value rather than the rejected text.
            saw = before;
            refused = true;
            ShowMessage(full, QString(), MsgIcon::Information, MsgButtons::Ok);
            writeFromField();
        }
    // `also` runs after the limits and the room check. A bad text stops it only under StopOnBad.
    if (row.also != nullptr && (ok || !(row.flags & StopOnBad)))
        row.also(dialog_, path);
    return ok;
}

} // namespace vantrel::input
