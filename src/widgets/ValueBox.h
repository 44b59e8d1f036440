// The value-box binder every window with value boxes holds one of per value: its caption label,
// its box and, for a choice, the drop-down list that stands in the box's place in typing mode.
// The binder owns what every value box does, in both input modes, so that a window only says
// what happens on entry:
// - dialog mode: a click on the caption or the box runs `prompt`; Enter and Space in the box
//   open nothing (a box marked `enterInDialogMode` runs `enter` on Enter, taking its shown value
//   again);
// - typing mode: the box selects its whole text when it takes the focus, Enter (on key release,
//   Return or keypad Enter, after its press reached the box) runs `enter`;
// - losing the focus to another control of the window runs `leave`, in both modes; a focus lost
//   to a message box, a popup or another window does not, and no leave handler runs while
//   another one is running (a message it shows cannot recurse);
// - in both modes the mouse over the caption or the box writes the value's status text for the
//   mode, and its hint (or empties the hint line, or leaves it as it is);
// - the program writes the box without raising edit signals and remembers what it wrote: a box
//   whose text is still exactly that keeps the stored value when it is read, so no digits are
//   lost to the display's rounding and no grouped " 1,000.000" becomes 1;
// - a text that is no valid expression is told once (leaving the box tells nothing more); the
//   box then shows what its window says (`afterBad`): its stored value again, the text as
//   typed, or nothing;
// - after every entry the group rewrites each box the user is not typing in (a text taken as a
//   value counts as done) whose stored value (see `stored`) it does not show, so a value a rule
//   or a drawing corrected is shown as held; a text taken as a value stands for that value
//   ("1/4" for 0.25) and stays while the value is held unchanged.
// The keys and the focus go through the shared routing of ControlEvents.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vantrel {

class ValueBox;

// The binders of one window and what the window tells them: its mode, its lock and its status
// and hint lines. A window without a dialog mode leaves `dialogMode` unset (typing mode).
class ValueBoxGroup final : public QObject {
    Q_OBJECT
public:
    explicit ValueBoxGroup(QObject* parent = nullptr);
    ~ValueBoxGroup() override;

    std::function<bool()> dialogMode;
    std::function<bool()> locked;
    std::function<void(const QString&)> setStatus;
    std::function<void(const QString&)> setHint;

    bool DialogMode() const { return dialogMode && dialogMode(); }
    bool IsLocked() const { return locked && locked(); }

    const std::vector<ValueBox*>& boxes() const { return boxes_; }
    // The binder of a box; nullptr when none binds it.
    ValueBox* binderOf(const QWidget* box) const;

    // Puts back what the program last wrote in every box: typing not confirmed is dropped (a
    // switch of the entry mode); a text taken as a value stays.
    void dropUnconfirmed();
    // Rewrites every box that is not being typed in and does not show its stored value.
    void showStored();
    // Runs an entry handler; when the outermost one ends, showStored.
    void runEntry(const std::function<void()>& handler);
    // After a mode switch: the focused box's text selected in typing mode, unselected with the
    // cursor at its start in dialog mode (for the binders that reselect).
    void reselectFocused();
    // The value whose box or list has the focus; nullptr for none.
    ValueBox* focusedValue() const;

private:
    friend class ValueBox;
    std::vector<ValueBox*> boxes_;
    int entering_ = 0;
};

class ValueBox final : public QObject {
    Q_OBJECT
public:
    // label may be null (a value without a caption). The binder joins the group.
    ValueBox(ValueBoxGroup& group, QLabel* label, QLineEdit* box);
    ~ValueBox() override;

    QLabel* label() const { return label_.data(); }
    QLineEdit* box() const { return box_.data(); }
    QComboBox* combo() const { return combo_.data(); }
    ValueBoxGroup& group() const { return group_; }

    // ---- What the value does ----
    std::function<void()> prompt; // dialog mode: caption or box clicked
    // Dialog mode: the caption clicked, where that differs from a click on the box (prompt
    // runs when this is not set).
    std::function<void()> promptFromCaption;
    std::function<void()> enter; // typing mode: Enter released in the box
    // Whether Enter released in the locked box of dialog mode runs `enter` too (default false:
    // there it does nothing).
    bool enterInDialogMode = false;
    std::function<void()> leave; // the box lost the focus within the window
    // The box took the focus within the window (before its text is selected).
    std::function<void()> gotFocus;
    // Typing mode: an entry of the list chosen by the user, or by selectEntry.
    std::function<void(int index)> choose;
    // Enter released on the list (typing mode).
    std::function<void()> enterOnList;

    // ---- What the box stands for ----
    // How the stored value is written when the group puts it back.
    enum class Form {
        Display, // FormatDisplay
        Count,   // a whole number after one blank
        Plain,   // the plain number text (" 12", " .125")
        Bare,    // the plain number text without its leading blank
    };
    Form form = Form::Display;
    // The value the window holds for this box, or nothing when the box shows no number of it
    // ("N/A", a hidden row, a text); unset for a box the group never rewrites.
    std::function<std::optional<double>()> stored;
    // True when the box shows its stored value (or stands for none).
    bool showsStored() const;
    // Writes the stored value in the box's form when the box does not show it.
    void showStored();

    // ---- Status and hint texts ----
    // A hint of nullopt leaves the hint line as it is; an empty one empties it.
    struct Texts {
        QString dialog;
        QString typing;
        std::optional<QString> hint;
    };
    // A caption or box without texts leaves both lines alone.
    void setCaptionTexts(const Texts& texts) { captionTexts_ = texts; }
    void setBoxTexts(const Texts& texts) { boxTexts_ = texts; }
    void setTexts(const Texts& texts) { captionTexts_ = boxTexts_ = texts; }
    // Whether the mouse over the list writes the box's texts (default true).
    bool listShowsTexts = true;
    // Whether clicking the caption opens the prompt (default true).
    bool captionClicks = true;
    // Whether the mode switch reselects this box's text when it has the focus (default true).
    bool reselectOnModeSwitch = true;
    // Whether typing mode selects the whole text when the box takes the focus (default true).
    bool selectOnFocus = true;
    // What the box shows after a text that is no valid expression. A kept or emptied box counts
    // as typed in: the group leaves it as it is until the user or the program writes it.
    enum class AfterBad {
        Stored,  // the stored value again (without one, what the program last wrote)
        Kept,    // the text as typed
        Emptied, // nothing
    };
    AfterBad afterBad = AfterBad::Stored;

    // ---- Writing from the program ----
    void write(const QString& text);
    // FormatDisplay of the value; the value is remembered with the text.
    void writeValue(double value);
    // A whole number led by one blank when not negative (" 24").
    void writeCount(int count);
    // A text standing for a value, remembered with it.
    void writeNumber(const QString& text, double value);
    // The value in one of the forms.
    void writeIn(Form form, double value);
    QString text() const;
    // True while the box shows exactly what the program last wrote.
    bool untouched() const;
    // True when the text differs from what the program last wrote (from an empty box when it
    // wrote nothing yet): the user has typed in the box.
    bool typedIn() const { return text() != written_; }
    // The value the box stands for: the remembered value while untouched (when one was
    // written), otherwise the number read from its text (BoxNumber: 0 when none).
    double number() const;
    // True when the box stands for `value` (see number()) or shows it exactly as its form
    // writes it; an empty box stands for 0.
    bool shows(double value) const;
    // The value of the typed text: the remembered value while the box is untouched (nothing is
    // evaluated again), otherwise the text evaluated as an expression (EvaluateEquation);
    // nothing when it is not one: after its "Not a valid equation!" the first time (the box then
    // shows what `afterBad` says), silently when the same text was told already since the last
    // Enter in the box (the leaving that follows a refused Enter tells nothing more; an emptied
    // box stands for the text told).
    std::optional<double> typedValue();
    // True when the box's text is one typedValue has already told as no valid expression.
    bool toldBad() const;
    // Puts back what the program last wrote (typing not confirmed with Enter is dropped).
    void restore();

    // ---- Layout ----
    // Shows or hides the caption and the box (or the list in its place in typing mode).
    void setShown(bool shown);
    // A locked box is read-only: it still takes the focus, clicks and keys.
    void setLocked(bool locked);
    bool isLocked() const;
    // A choice: `combo` stands in the box's place in typing mode, the locked box in dialog mode.
    void setChoice(QComboBox* combo);
    // Shows the box or the list for the group's current mode (setShown and the mode switch
    // call it). When the control the value leaves had the focus, the one it now shows in takes
    // it, before the other is hidden, so the focus never wanders off to another control.
    void applyMode();
    // Gives the focus to the control the value shows in (its box, or its list in typing mode)
    // when it is shown and does not have it yet.
    void takeFocus();
    // True when the box or the list (or the list's own line edit) has the focus.
    bool hasFocus() const;
    // Selects a list entry (-1: none) and writes `text` into the box, without running `choose`.
    void showEntry(int index, const QString& text);
    // Selects a list entry and runs `choose`, also when the entry was already selected: the same
    // handling as the user's choice.
    void selectEntry(int index);

    // Status and hint for the mouse over the caption (caption true) or the box.
    void showTexts(bool caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ValueBoxGroup;
    // True when the group may rewrite the box: it shows what the program wrote, or a text that
    // was taken as a value.
    bool rewritable() const { return !typedIn() || standsForTaken(); }
    // True while the box shows the text typedValue last took as a value.
    bool standsForTaken() const { return taken_ && *taken_ == text(); }
    void runPrompt(bool fromCaption);
    void runEnter(const std::function<void()>& handler);
    void boxFocused();

    ValueBoxGroup& group_;
    // The controls may go before the binder (a window takes its children apart in their order).
    QPointer<QLabel> label_;
    QPointer<QLineEdit> box_;
    QPointer<QComboBox> combo_;
    std::optional<Texts> captionTexts_;
    std::optional<Texts> boxTexts_;
    QString written_;
    std::optional<double> writtenValue_;
    bool hasWritten_ = false;
    bool shown_ = true;
    // The last text typedValue told as no valid expression.
    std::optional<QString> toldBad_;
    // The last text typedValue took as a value, and that value: the box stands for it while the
    // window holds it, and the group rewrites it once the window holds another.
    std::optional<QString> taken_;
    double takenValue_ = 0;
};

} // namespace vantrel
