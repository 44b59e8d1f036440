// The slot editor: the expansion slots of the saw, one or two sets of Simple, Quiet, Outside or
// Inside slots, edited on a private copy beside a preview of the teeth and slots (the top band
// at the display scale, or the whole saw), sent back to the main window or cancelled. Built on
// the editor frame; every value of a set is bound by a ValueBox.
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "editors/EditorFrame.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class ValueBox;

// The values of a slot set, in the order of their rows.
enum class SlotField { Style, Number, Diameter, Centered, Length, Hook, Start, Width, Bolt, Face };
constexpr int kSlotFieldCount = 10;

// The two entries of a set's Centered list.
inline const QString kCenteredTrue = QStringLiteral("True");
inline const QString kCenteredFalse = QStringLiteral("False");

// The controls of one set frame ("First Set", "Second Set").
struct SlotSetControls {
    QGroupBox* fraSlotInfo = nullptr;
    QLabel* lblStyle = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblDiameter = nullptr;
    QLabel* lblHoleCentered = nullptr;
    QLabel* lblLength = nullptr;
    QLabel* lblHookAngle = nullptr;
    QLabel* lblStartAngle = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblBoltCircle = nullptr;
    QLabel* lblFaceLength = nullptr;
    QLineEdit* txtStyle = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLineEdit* txtDiameter = nullptr;
    QLineEdit* txtHoleCentered = nullptr;
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtHookAngle = nullptr;
    QLineEdit* txtStartAngle = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtBoltCircle = nullptr;
    QLineEdit* txtFaceLength = nullptr;
    QComboBox* cboSlotStyle = nullptr;
    QComboBox* cboCentered = nullptr;
    // The binders, by SlotField.
    std::array<ValueBox*, kSlotFieldCount> value{};

    ValueBox* operator[](SlotField f) const { return value[static_cast<std::size_t>(f)]; }
};

class frmSlotEd : public EditorFrame, public SlotEditorPort {
    Q_OBJECT
public:
    // The load step: size, arrangement, colours, Full View off, the mode's check mark and an
    // empty preview.
    explicit frmSlotEd(QWidget* parent = nullptr);
    ~frmSlotEd() override;

    // The editor's saw: only slot sets 0 and 1 change in it; everything else goes back as it came.
    SawData SlotSaw;
    // The slots of the last preview drawn.
    EntityList SlotEntities;
    // Everything the last preview drew: the teeth (or the teeth the close-up shows), then the
    // slots.
    EntityList PreviewEntities;
    // The preview shows the whole saw (true) or the top band at the display scale (false).
    bool FullScale = false;

    // ---- Public members ----
    // Colours, size, centring, layout and the preview (also after the Options dialog's Apply).
    void RedrawSlots();
    // Takes TransferSaw: the set count held to 1..2, the style lists for the tooth style, Simple
    // and Quiet sets emptied on a tooth that takes only Outside and Inside slots, then layout,
    // boxes and preview.
    void GetSawSlotData() override;
    // Writes the boxes of every counted set that is present or holds any value, drawn or not;
    // never changes the record (no list handler runs).
    void DisplaySlotInfo();

    // ---- Routines ----
    // Shows and locks each counted set's rows for its style and the entry mode.
    void ShowSlotControls();
    // Empties set `index` (the second moving into the first when the first of two is emptied),
    // with its boxes, then lays the sets out again. No redraw.
    void ClearSlotSet(int index);
    // Builds the teeth and slots of the editor's saw and draws them (whole saw or top band); a
    // saw without teeth draws nothing. The slot generation corrects the saw's slot values.
    void RedrawSlotPreview();
    void SizeSlotEditor();
    void ArrangeSlotEditor();

    // ---- Commands ----
    void AddSetOfSlots();
    void RemoveSetOfSlots();
    void NewSlots();
    void NewStepByStep();
    void ToggleFullView();

    // The number of sets shown (the first set's Sets, as the editor keeps it: 1 or 2).
    int SetCount() const;

    // ---- Controls ----
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    const SlotSetControls& Set(int index) const { return sets_[static_cast<std::size_t>(index)]; }
    ValueBox* Binder(int index, SlotField field) const {
        return sets_[static_cast<std::size_t>(index)][field];
    }

protected:
    void RefreshBoxes() override { DisplaySlotInfo(); }
    void RedrawPreview() override { RedrawSlotPreview(); }
    void Arrange() override;
    void ModeChanged() override { ShowSlotControls(); }
    bool HandOver() override;
    bool SawToSend(SawData& saw) const override;
    // Slots that a style or centring chosen here runs into pinholes the saw drew when the editor
    // took it, or into the set before them (unless the two sets came so), or whose outline cannot
    // be cut (JudgeSlotsSent): told, and the saw is not sent.
    QString SendRefusal() const override;
    void NewCommand() override { NewSlots(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildSet(int index);
    void BindSet(int index);
    void FillStyleLists();
    void ShowSet(int index);
    void DisplaySet(int index);
    void ShowStyleOf(int index);
    void EmptyBoxes(int index);
    // The value of the set the box of a field stands for; none for the style and the centring,
    // and for a set whose frame is not shown.
    std::optional<double> StoredValue(int index, SlotField field) const;
    void SetSecondFrameShown(bool shown);

    SlotSet& Rec(int index) { return SlotSaw.SlotSet[static_cast<std::size_t>(index)]; }
    void Mark(int index);
    void WriteFace(int index);
    void FocusTo(QWidget* w);
    // The value a typed entry stands for: the stored value when the box is untouched, else its
    // text evaluated (a bad expression is told once, the box shows the stored value and keeps
    // the focus, and false).
    bool ReadTyped(int index, SlotField field, double stored, double& value);
    // Whether the entry just made in set `index` (which held `before`) is taken: false, the set
    // put back as `before` and the reason told, for a set SlotSetEntryFault refuses (judged on
    // the saw as it was), one that fills the drawing past its room, or one whose outline cannot
    // be computed ("Not a valid value").
    bool Acceptable(int index, const SlotSet& before);
    // Why the entry just made in set `index` (which held `before`) would fill the drawing past
    // its room (DrawingTooSmall), or empty; empty too for a saw already fuller before it.
    QString SlotsOverfillTheDrawing(int index, const SlotSet& before) const;

    // Entries.
    void ChooseStyle(int index, std::int16_t style);
    void StyleChosen(int index, int entry);
    void CenteredChosen(int index, int entry);
    void PromptStyle(int index);
    void PromptNumber(int index);
    void PromptCentered(int index);
    void PromptValue(int index, SlotField field, bool onLabel);
    void TypedNumber(int index);
    void TypedValue(int index, SlotField field);
    void LeaveBox(int index, SlotField field);
    void LabelClicked(int index, SlotField field);
    void ShowFaceTexts(int index);

    // The saw as the editor took it: its pinholes are those Send must leave drawn.
    SawData taken_;
    std::array<SlotSetControls, 2> sets_{};
    // The labels and boxes this window watches itself, with their set and value.
    QHash<QObject*, std::pair<int, SlotField>> watched_;
    QAction* fullView_ = nullptr;
};

} // namespace vantrel
