// One value of an editor: its caption label, its box and, for a choice, the drop-down list that
// stands in the box's place in typing mode. The binder owns what every value box does, in both
// input modes, so that an editor holds one binder per value and only says what happens on entry:
// - dialog mode: a click on the caption or the box runs `prompt`;
// - typing mode: the box selects its whole text when it takes the focus, Enter (on key release,
//   Return or keypad Enter) runs `enter`, and losing the focus to another control of the window
//   runs `leave`; a focus lost to a message box, a popup or another window does not, and a
//   leave handler never runs again while one is running (a message it shows cannot recurse);
// - in both modes the mouse over the caption or the box writes the value's status text for the
//   mode, and its hint (or empties the hint line, or leaves it as it is);
// - the program writes the box without raising edit signals and remembers what it wrote: a box
//   whose text is still exactly that keeps the stored value when it is read, so no digits are
//   lost to the display's rounding and no grouped " 1,000.000" becomes 1.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vantrel {

class EditorFrame;

class ValueBox final : public QObject {
    Q_OBJECT
public:
    // label may be null (a value without a caption). The binder registers with the frame.
    ValueBox(EditorFrame& frame, QLabel* label, QLineEdit* box);
    ~ValueBox() override;

    QLabel* label() const { return label_; }
    QLineEdit* box() const { return box_; }
    QComboBox* combo() const { return combo_; }

    // ---- What the value does ----
    std::function<void()> prompt; // dialog mode: caption or box clicked
    // Dialog mode: the caption clicked, where that differs from a click on the box (prompt
    // runs when this is not set).
    std::function<void()> promptFromCaption;
    std::function<void()> enter; // typing mode: Enter released in the box
    std::function<void()> leave; // typing mode: the box lost the focus within the window
    // Typing mode: an entry of the list chosen by the user, or by selectEntry.
    std::function<void(int index)> choose;
    // Enter released on the list (typing mode).
    std::function<void()> enterOnList;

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

    // ---- Writing from the program ----
    void write(const QString& text);
    // FormatDisplay of the value; the value is remembered with the text.
    void writeValue(double value);
    // A whole number led by one blank when not negative (" 24").
    void writeCount(int count);
    QString text() const;
    // True while the box shows exactly what the program last wrote.
    bool untouched() const;
    // The value the box stands for: the remembered value while untouched (when one was
    // written), otherwise the number read from its text (BoxNumber: 0 when none).
    double number() const;
    // True when the box stands for `value` (see number()).
    bool shows(double value) const;
    // The value of an Enter in typing mode: the remembered value while the box is untouched
    // (nothing is evaluated again), otherwise the text evaluated as an expression
    // (EvaluateEquation); nothing, after its "Not a valid equation!", when the text is not one.
    std::optional<double> typedValue();
    // Puts back what the program last wrote (typing not confirmed with Enter is dropped).
    void restore();

    // ---- Layout ----
    // Shows or hides the caption and the box (or the list in its place in typing mode).
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // A locked box is read-only: it still takes the focus, clicks and keys.
    void setLocked(bool locked);
    bool isLocked() const;
    // A choice: `combo` stands in the box's place in typing mode, the locked box in dialog mode.
    void setChoice(QComboBox* combo);
    // Shows the box or the list for the frame's current mode (setShown and the mode switch
    // call it).
    void applyMode();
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
    void runLeave();
    // Runs an Enter handler; a message box it shows makes every box of the window wait for
    // the next Enter's key press (see enterNeedsPress_).
    void runEnter(const std::function<void()>& handler);

    EditorFrame& frame_;
    QLabel* label_ = nullptr;
    QLineEdit* box_ = nullptr;
    QComboBox* combo_ = nullptr;
    std::optional<Texts> captionTexts_;
    std::optional<Texts> boxTexts_;
    QString written_;
    std::optional<double> writtenValue_;
    bool hasWritten_ = false;
    bool shown_ = true;
    // The key press of an Enter that closed a message box went to that box; its release comes
    // here. A release is taken only after a press in this box once that may have happened.
    bool enterNeedsPress_ = false;
};

} // namespace vantrel
