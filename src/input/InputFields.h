// The entry fields of the tabbed input dialog as data: each tab gives a table of rows (control,
// field, entry kind, limits, bad-expression rule, box text, mirror, next, picture, further
// effects), and one engine gives every row the same focus, Enter and leaving behaviour.
#pragma once

#include "document/CheckedNumbers.h"
#include "document/EntryRules.h"
#include "document/SawData.h"
#include "features/teeth/ToothCut.h"
#include "input/InputOk.h"
#include "geometry/TeethEntities.h"
#include "platform/Messages.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vantrel {

class frmInputData;
class ValueBox;
class ValueBoxGroup;

namespace input {

// The way into a field: Enter released in the control, or the control losing the focus.
enum class Path { Enter, Leave };

// How the text of a box becomes the field's value.
enum class Entry {
    Expression,   // evaluated straight into the field
    Whole,        // evaluated; the whole part (down) is range-checked into the field, which
                  // keeps its value when it does not fit
    WholeOnEnter, // the whole part on Enter, the value as evaluated on leaving
    Read,         // the number read from the box, no expression and no message; a whole field
                  // takes it rounded, halves to even
};

// How the box is rewritten from the field.
enum class Text {
    Formatted, // FormatDisplay: the display decimals behind one blank
    Plain,     // the plain number text (" 12", " .125")
    Bare,      // the plain number text without its leading blank ("12", ".125")
    Typed,     // the box keeps the text as typed
};

// The box after a text that is no valid expression: the field keeps its value and the text is
// told once (by the evaluator, and by the row's own "Not a valid value" where it has one).
enum class Bad {
    Kept,      // the typed text stays; Enter moves the focus on
    Rewritten, // the box is rewritten from the unchanged field; Enter moves the focus on
    Emptied    // the box is emptied and, on Enter, keeps the focus
};

enum class Test { None, Below, NotAbove, Above, IsZero };
// What a limit that applies does to the box and its mirror.
enum class Show { Nothing, Rewrite, Empty };

// One limit: when the field passes `test` against `bound` it becomes `value`.
struct Limit {
    Test test = Test::None;
    double bound = 0;
    double value = 0;
    Show show = Show::Nothing;
    const char* message = nullptr; // shown in an OK box with no title
    MsgIcon icon = MsgIcon::None;
    std::uint8_t styles = 0; // tooth styles it holds for (bit 1 << style); 0 for all
    bool afterBad = true;    // also on the unchanged field after a bad expression
    // A bound that depends on the saw: used for both `bound` and `value`, with the message
    // `messageOf` gives for the saw as typed.
    int (*boundOf)(const SawData&) = nullptr;
    QString (*messageOf)(const SawData&) = nullptr;
};

// The number of teeth, in the tooth and power tabs alike: at least four (the Enter of the tooth
// tab tells why) and at most as many as the drawing holds for the tooth as typed so far, beside
// the bore and holes entered on the other tabs.
constexpr Limit kTeethAtLeast{.test = Test::Below, .bound = 4, .value = 4, .show = Show::Rewrite};
constexpr Limit kTeethAtMost{.test = Test::Above,
                              .show = Show::Rewrite,
                              .boundOf = MostTeethAsOkTakesIt,
                              .messageOf = TooManyTeethAsOkTakesIt};

// Entry, box text and limits of one path.
struct PathRule {
    Text text = Text::Formatted;
    Bad bad = Bad::Kept;
    bool invalidValue = false; // "Not a valid value" after the evaluator's message on a bad text
    std::array<Limit, 2> limits{};
};

// The SawData member a row edits; exactly one way is set. A member of a set or of the bore
// block goes through `get` and `set` (SetMember below makes them).
struct Field {
    double SawData::*value = nullptr;
    double SawGeneralData::*general = nullptr;
    std::int16_t SawData::*whole16 = nullptr;
    std::int32_t SawGeneralData::*whole32 = nullptr;
    double (*get)(const SawData&) = nullptr;
    bool (*set)(SawData&, double) = nullptr; // false when the value does not fit the member
    // A whole member reached through `set`: the refusal of a value it cannot hold (see
    // FieldRefusal).
    QString (*beyond)(double) = nullptr;
};

// A value into a member of any width: whole members take it only when it fits.
inline bool StoreChecked(double& member, double v) {
    member = v;
    return true;
}
inline bool StoreChecked(std::int16_t& member, double v) {
    const auto w = CheckedInt16(v);
    if (w)
        member = *w;
    return w.has_value();
}
inline bool StoreChecked(std::uint8_t& member, double v) {
    const auto w = CheckedUInt8(v);
    if (w)
        member = *w;
    return w.has_value();
}

// The field of a member of set `Set` of one of the saw's set arrays, or of the bore block:
//     SetMember<&SawData::SlotSet, 1, &SlotSet::HoleDiameter>()
//     SetMember<&SawData::Bore, -1, &BoreData::BoreDiameter>()     (no set: -1)
template <auto Array, int Set, typename Saw> constexpr auto& SetItem(Saw& saw) {
    if constexpr (Set < 0)
        return saw.*Array;
    else
        return (saw.*Array)[Set];
}

// WholeRangeRefusal of a value a whole member of type T cannot hold (made whole as StoreChecked
// makes it); empty when it can, and for a real member.
template <typename T> QString BeyondMember(double v) {
    if constexpr (std::is_same_v<T, std::int16_t>)
        return CheckedInt16(v) ? QString() : WholeRangeRefusal<T>();
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return CheckedUInt8(v) ? QString() : WholeRangeRefusal<T>();
    else
        return {};
}

template <auto Array, int Set, auto Member> constexpr Field SetMember() {
    using T = std::remove_cvref_t<decltype(SetItem<Array, Set>(std::declval<SawData&>()).*Member)>;
    return Field{
        .get = [](const SawData& s) -> double { return static_cast<double>(SetItem<Array, Set>(s).*Member); },
        .set = [](SawData& s, double v) { return StoreChecked(SetItem<Array, Set>(s).*Member, v); },
        .beyond = std::is_integral_v<T> ? &BeyondMember<T> : nullptr};
}

using NextRule = const char* (*)(const frmInputData&);
// The shared answer to a count typed for a set of the saw (TypedPinholeCount, TypedSlotCount ...).
using CountRule = SetCountAnswer (*)(const SawData&, double);
using Effect = void (*)(frmInputData&, Path);
using ListAction = void (*)(frmInputData&, QComboBox&);

enum RowFlag : unsigned {
    LeaveOnly = 1u << 0,           // Enter only moves the focus; leaving takes the value
    LimitsFirstOnEnter = 1u << 1,  // on Enter the limits come before the box is written
    NotWithoutSeat = 1u << 2,      // with no seat the box answers every key with "N/A"
    NoTabSwitch = 1u << 3,         // getting the focus does not bring the tab forward
    TabUnlessFilling = 1u << 4,    // ... not while the power tab fills the tooth tab
    NothingWhileFilling = 1u << 5, // getting the focus does nothing while the tab is filled
    FocusOnly = 1u << 6,           // a box that only shows a result: it takes no value
    // A text that is no valid expression ends the handling: no limit and no further effect.
    StopOnBad = 1u << 10
};

// A text box row.
struct BoxRow {
    const char* control;
    int tab;
    Field field;
    Entry entry = Entry::Expression;
    PathRule enter{};
    PathRule leave{};
    const char* mirror = nullptr;
    const char* next = nullptr;    // nullptr: the focus stays
    NextRule nextRule = nullptr;   // a next that depends on the record; wins over `next`
    const char* picture = nullptr; // nullptr: unchanged; "": cleared
    Effect also = nullptr;         // run on Enter and on leaving, after the limits
    unsigned flags = 0;
    // A set's count: the value as evaluated goes through this rule, whose word is told on Enter
    // (leaving holds the count silently); it comes before the box is written.
    CountRule count = nullptr;
    // What a value beyond the whole field is told: the values the box takes, where they are
    // fewer than the field holds (the field's own range otherwise, FieldRefusal).
    QString (*beyond)(const SawData&) = nullptr;
};

// A list row.
struct ListRow {
    const char* control;
    int tab;
    const char* picture = nullptr; // shown on getting the focus; nullptr unchanged, "" cleared
    const char* next = nullptr;
    ListAction click = nullptr;   // a choice, by the user or from code
    ListAction onEnter = nullptr; // before the focus moves on
    ListAction onLeave = nullptr;
    ListAction onFocus = nullptr; // replaces the picture step
    unsigned flags = 0;
};

constexpr std::uint8_t StyleBit(int style) {
    return static_cast<std::uint8_t>(1u << style);
}

double FieldValue(const Field& f, const SawData& saw);
// What the user is told of a value a whole field cannot hold (WholeRangeRefusal of its width);
// empty when it can, and for a real field. The field then keeps its value.
QString FieldRefusal(const Field& f, double value);
// Stores a value; a whole field takes it only when it fits (false otherwise).
bool SetFieldValue(const Field& f, SawData& saw, double value);
// The text of a value in a box form (Typed gives the plain text).
QString BoxText(Text form, double value);

// The engine: binds each box row to its control with the shared value-box binder, and runs the
// rows. After every entry each box shows its field's value again where the entry or a limit
// changed it (a box being typed in keeps its text).
class FieldEngine {
public:
    explicit FieldEngine(frmInputData& dialog);
    ~FieldEngine();

    void addBoxes(std::span<const BoxRow> rows);
    void addLists(std::span<const ListRow> rows);

    // Writes a box as the program does. A box still showing what the program wrote keeps the
    // field's value: leaving it or Enter evaluates nothing.
    void write(QLineEdit* box, const QString& text);
    void write(const char* box, const QString& text);
    // The binders of the box rows, and the binder of one box (nullptr for a box of no row).
    ValueBoxGroup& boxes() const { return *group_; }
    ValueBox* binder(const QLineEdit* box) const;
    ValueBox* binder(const char* box) const;
    // The tab of a control of any row; -1 for none.
    int tabOf(const QWidget* control) const;
    // Runs a list's choice handling (for a choice made from code).
    void click(QComboBox* list);

    // A box row's getting the focus: its tab made current (the picture follows the focus, see
    // showPicture).
    void gotFocus(const BoxRow& row);
    void enter(const BoxRow& row);
    void leave(const BoxRow& row);
    // The picture step of a control's getting the focus: its row's picture shown, cleared or left
    // as it is; a control of no row leaves it. The dialog runs it for the control the focus
    // lands on, however the focus got there.
    void showPicture(const QWidget* control);

private:
    // Takes the box's text into the field by the row's rules for the path; false when the
    // text was no valid expression.
    bool take(const BoxRow& row, Path path);
    void writeRow(const BoxRow& row, const QString& text);
    const ListRow* listRow(const QComboBox* list) const;

    frmInputData& dialog_;
    ValueBoxGroup* group_;
    QHash<const QWidget*, int> tabs_;
    QHash<const QWidget*, const BoxRow*> boxRows_;
    QHash<const QComboBox*, const ListRow*> lists_;
};

} // namespace input
} // namespace vantrel
