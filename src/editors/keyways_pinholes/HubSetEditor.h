// What the keyway and pinhole editors share on top of the editor frame: the input panel of set
// frames beside the hub picture, the Edit menu of set commands, and the routing of clicks, keys
// and leaving of the value boxes to the editor by set and field.
#pragma once

#include "editors/EditorFrame.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vantrel {

class ValueBox;

class HubSetEditor : public EditorFrame {
    Q_OBJECT
public:
    // One row of a set frame: its caption, the names of its controls and its status texts.
    struct FieldRow {
        const char* labelName;
        const char* caption;
        const char* boxName;
        const char* dialogText;
        const char* typingText;
    };

    // The menus of the keyway and pinhole editors, with their Edit menu's two set commands: File
    // with New, Send to Viewer and, after a separator, Exit; Edit; and the menus of every feature
    // editor after it, Help > Contents answering F1.
    static MenuTable HubSetMenus(const MenuEntry& addSet, const MenuEntry& removeSet);

    // How many times the hub picture was drawn since the editor was made.
    int PreviewRedraws() const { return previewRedraws_; }

    QMenu* editMenu() const { return menu(QStringLiteral("mnuEdit")); }
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The frame of a set, and the caption, box and binder of one of its values.
    QGroupBox* SetFrame(int set) const { return frames_.at(static_cast<std::size_t>(set)); }
    QLabel* Caption(int set, int field) const;
    QLineEdit* Box(int set, int field) const;
    ValueBox* Binder(int set, int field) const;
    int SetCount() const { return static_cast<int>(frames_.size()); }

protected:
    // frameHeight: each set frame's height in twips; frameTops: their tops in the panel;
    // buttonLift: how far above the panel's foot the buttons' tops stand (twips).
    HubSetEditor(QWidget* parent, const EditorFrameSetup& setup, const std::vector<FieldRow>& rows,
                 const std::vector<QString>& frameCaptions, const std::vector<int>& frameTops,
                 int frameHeight, int buttonLift);

    // ---- What a value box does, by set and field ----
    virtual void DialogEntry(int set, int field) = 0;
    virtual void TypedEntry(int set, int field) = 0;
    // The box lost the focus: it shows the working value again.
    virtual void RewriteBox(int set, int field) = 0;
    // A key released in a box (Enter in typing mode is TypedEntry's).
    virtual void KeyReleased(int set, int field) = 0;
    // A click on a caption (onCaption) or a box in typing mode.
    virtual void TypingClick(int set, int field, bool onCaption) = 0;

    // Binds every value box to the working value it shows, `stored(set, field)`; field 0 is the
    // set's count, the others are shown as display values. A box whose set frame is hidden shows
    // nothing.
    void BindValueBoxes(std::function<double(int set, int field)> stored);
    // Counts a drawing of the hub picture.
    void CountPreviewRedraw() { ++previewRedraws_; }
    // Locks the value boxes in dialog mode, unlocks them in typing mode.
    void LockValueBoxes();
    // True when Enter in the box should not read it again: it still shows what was written.
    bool KeepsStoredValue(int set, int field) const;
    // Puts the focus into a box (typing mode selects its text as it arrives).
    void FocusBox(int set, int field);
    // Shows "Not a valid value" (a count that cannot be stored).
    static void ShowNotValid();
    // Evaluates a typed box into `value` (the binder's typedValue): false, after one message,
    // for a text that is not a valid expression or whose value is not a finite number; the
    // box is then emptied (the set keeps its value).
    bool EvaluateBox(int set, int field, double& value);

    void Arrange() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FieldCount() const { return static_cast<int>(rows_.size()); }

    std::vector<FieldRow> rows_;
    std::vector<QGroupBox*> frames_;
    std::vector<std::vector<QLabel*>> captions_;
    std::vector<std::vector<QLineEdit*>> boxes_;
    std::vector<std::vector<ValueBox*>> binders_;
    int buttonLift_ = 0;
    int previewRedraws_ = 0;
    QSize drawnSize_;
};

} // namespace vantrel
