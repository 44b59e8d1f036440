// The tooth shape editor: the tooth of the saw designed on a private copy, with the tooth drawn
// round the top of the blade above a grid of the tooth's values, sent back to the main window
// or cancelled. Built on the editor frame; each value is bound by a ValueBox.
#pragma once

#include "document/EntryRules.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "editors/EditorFrame.h"
#include "features/teeth/ToothCut.h"

#include <QHash>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

// What a box of the tooth editor shows when its value does not apply to the tooth.
inline const QString kNA = QStringLiteral("N/A");

class ValueBox;

class frmToothEd : public EditorFrame, public ToothEditorPort {
    Q_OBJECT
public:
    // The load step: size, arrangement, colours, the boxes of "Square Back" in the current mode,
    // the mode's check mark; registers the editor as the tooth editor port. Nothing is drawn.
    explicit frmToothEd(QWidget* parent = nullptr);
    ~frmToothEd() override;

    // The editor's saw, the private copy everything here works on.
    SawData ToothSaw;
    // The saw as the editor took it: the parts it draws are the parts a Send must keep drawn.
    SawData TakenSaw;

    // ---- Public members ----
    // Step-by-step input of a new tooth into the editor's saw; the boxes are written once the
    // input has run to its end.
    void InputData();
    // Clears the tooth (EmptyData's steps but the seat list) and puts the focus on the style
    // box (dialog mode) or the style list (typing mode).
    void RemoveData();
    // Colours, size, arrangement, centring and the redraw; the boxes are brought up to date when
    // the tooth was drawn.
    void RedrawTooth();
    // Takes TransferSaw over, fills the boxes and draws the tooth. A saw without diameter, teeth
    // or gullet radius has nothing to draw: the boxes start blank but for the values it holds,
    // which stay in the saw (opening never changes a value).
    void GetTeethData() override;
    // Zeroes the tooth values and blanks their boxes; the gullet width, total area, face length
    // and the tooth flag stay (see NewTooth for File > New).
    void EmptyData();
    // Plays the send animation over the picture.
    void SendSawAnimation() { EditorFrame::SendSawAnimation(); }
    // Takes the saw back from the variable-pitch editor and redraws; the boxes stay as they are.
    void SetVariableInfo() override;
    // Rewrites the value boxes from the record (after the display settings change).
    void UpdateSawData();
    // Variable pitch off: flags, teeth per segment, segment angles and depths zeroed.
    void ResetVariablePitch();

    // Writes the record into the boxes after step-by-step input (the bottom angle, area below tip
    // and face length follow with UpdateToothInfoBoxes).
    void DisplayToothData();
    // After a redraw: rewrites the gullet boxes whose value the design changed, the face length
    // when above 0, and the two areas, or "N/A" when they cannot be computed.
    void UpdateToothInfoBoxes();
    // Shows, hides, locks and unlocks the boxes for a style (0 to 6; 0 lays out as 1) and the
    // current mode, after the quarter-second pause. Other codes change nothing.
    void ShowToothControls(int style);
    // Draws the editor's saw into the tooth picture; true when the tooth was drawn.
    bool RedrawToothPreview();
    // File > New: EmptyData, then also the gullet width, total area, face length, minimum
    // depth and the tooth flag, so a new tooth inherits nothing; the picture is cleared.
    void NewTooth();

    // File > "Ne&w Step by Step": the tooth cleared as by File > New, then InputData.
    void NewStepByStep();
    // The "Variable Pitch" button: the saw's checks, then the variable-pitch editor opened on
    // the editor's saw (tag "ToothShape"); its OK comes back through SetVariableInfo.
    void OpenVariablePitch();

    // Whether the computed areas can be shown for the saw.
    static bool ToothAreasShown(const SawData& saw);

    // ---- Controls, by their names ----
    QLabel* lblToothStyle = nullptr;
    QComboBox* cboToothStyle = nullptr;
    QLineEdit* txtToothStyle = nullptr;
    QLabel* lblDiameter = nullptr;
    QLineEdit* txtDiameter = nullptr;
    QLabel* lblNumTeeth = nullptr;
    QLineEdit* txtNumTeeth = nullptr;
    QLabel* lblHook = nullptr;
    QLineEdit* txtHook = nullptr;
    QLabel* lblClear = nullptr;
    QLineEdit* txtClear = nullptr;
    QLabel* lblGulletWidth = nullptr;
    QLineEdit* txtGulletWidth = nullptr;
    QLabel* lblToothFaceLength = nullptr;
    QLineEdit* txtToothFaceLength = nullptr;
    QLabel* lblGulletRadius = nullptr;
    QLineEdit* txtGulletRadius = nullptr;
    QLabel* lbl1stGulletRad = nullptr;
    QLineEdit* txt1stGulletRad = nullptr;
    QLabel* lbl2ndGulletRad = nullptr;
    QLineEdit* txt2ndGulletRad = nullptr;
    QLabel* lbl3rdGulletRad = nullptr;
    QLineEdit* txt3rdGulletRad = nullptr;
    QLabel* lblGulletBottomAngle = nullptr;
    QLineEdit* txtGulletBottomAngle = nullptr;
    QLabel* lblGulletBackAngle = nullptr;
    QLineEdit* txtGulletBackAngle = nullptr;
    QLabel* lblGulletDepth = nullptr;
    QLineEdit* txtGulletDepth = nullptr;
    QLabel* lblGulletBackRadius = nullptr;
    QLineEdit* txtGulletBackRadius = nullptr;
    QLabel* lblSeat = nullptr;
    QComboBox* cboSeat = nullptr;
    QLineEdit* txtSeat = nullptr;
    QLabel* lblSeatWidth = nullptr;
    QLineEdit* txtSeatWidth = nullptr;
    QLabel* lblSeatHeight = nullptr;
    QLineEdit* txtSeatHeight = nullptr;
    QLabel* lblTipClearance = nullptr;
    QLineEdit* txtTipClearance = nullptr;
    QLabel* lblGulletBite = nullptr;
    QLineEdit* txtGulletBite = nullptr;
    QLabel* lblAreaBelowTip = nullptr;
    QLineEdit* txtAreaBelowTip = nullptr;
    QPushButton* cmdVariable = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The binder of a box by the box's name ("txtHook", "txtSeat", ...).
    ValueBox* Binder(const QString& boxName) const { return binders_.value(boxName); }

protected:
    void RedrawEditor() override { RedrawTooth(); }
    void RefreshBoxes() override { UpdateSawData(); }
    void RedrawPreview() override { RedrawToothPreview(); }
    void ModeChanged() override;
    // The send guard: a tooth that can be cut (ToothCutFault); when it cannot, the reason is
    // shown and the editor stays open.
    QString SendRefusal() const override;
    bool HandOver() override;
    bool SawToSend(SawData& saw) const override;
    void NewCommand() override { NewTooth(); }
    // The editor is the tooth editor port while it is shown; closing clears the port.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    // How a value came in: a click on its caption or its box (dialog mode), or Enter in its box.
    enum class EntryPath { Caption, Box, Typing };
    struct NumericField;

    void BuildControls();
    // Value entry (frmToothEd_Entry.cpp).
    void WireValueEntry();
    void EnterNumeric(const NumericField& field, EntryPath path);
    void LeaveNumeric(const NumericField& field);
    void EnterNumTeethValue(EntryPath path);
    void EnterSeatDialog(bool fromBox);
    void ChooseSeat(bool seat);
    void EnterSeatListOnEnter();
    void ChangeToothStyle(int style, bool fromDialog);
    void ChooseStyleFromList(int index);
    void EnterToothStyleDialog();
    // RedrawToothPreview; when drawn, `afterDrawing` and UpdateToothInfoBoxes. True when drawn.
    bool RedrawAndRefresh(const std::function<void()>& afterDrawing = {});
    // Typing mode: the box the focus goes to after Enter in `boxName`, none when it stays.
    QWidget* NextAfterEnter(const QString& boxName) const;
    void MoveFocusAfterEnter(const QString& boxName);

    ValueBox* Bind(QLabel* label, QLineEdit* box);
    void ShowStyle();
    void ShowSeat();
    void WriteSeatSizes();
    void WriteValueBoxes(bool withBottomAngle);
    void ClearPicture();
    // EmptyData's steps after the style; the seat list is cleared too when asked.
    void ClearToothValues(bool clearSeatList);

    QHash<QString, ValueBox*> binders_;
};

} // namespace vantrel
