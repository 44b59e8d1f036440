// The bore editor: the centre hole of the saw chosen by style (round, lobe spline, involute
// spline, imported DXF outline or described in words) and sized in dialog or typing mode on a
// private copy of the saw, beside a fitted preview of the hub with its keyways and pinholes.
// Built on the editor frame; each value is bound by a ValueBox.
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "editors/EditorFrame.h"

#include <QHash>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantrel {

class ValueBox;

class frmBoreEd : public EditorFrame, public BoreEditorPort {
    Q_OBJECT
public:
    // The load step: size, place, colours, the style row alone in the current mode, a first
    // (empty) preview.
    explicit frmBoreEd(QWidget* parent = nullptr);
    ~frmBoreEd() override;

    // ---- The editor's copies ----
    // The whole saw as received; its description is edited directly, its bore block and keyway
    // set 0 are written only by Send.
    SawData EditorSaw;
    // The bore every field edits, and the saw's first keyway and pinhole sets for the preview.
    BoreData WorkBore;
    std::array<KeywaySet, kKeywaySetCount> WorkKeyways{};
    std::array<PinholeSet, kPinholeSetCount> WorkPinholes{};
    // True while the boxes and lists are filled from the record: the lists' choices do nothing.
    bool Loading = false;
    // The imported outline this editor shows: taken from the document when the saw arrives,
    // replaced whenever the chosen file is read, handed to the document only by Send.
    EntityList ImportOutline;

    // ---- Public members ----
    // Colours, size rule, place, arrangement and the preview.
    void RedrawBore();
    // Takes TransferSaw over, fills the boxes of its bore style, lays out and draws.
    void GetBoreData() override;
    // Rewrites the style row and the boxes and lists of the style from WorkBore.
    void UpdateBoreInfoBoxes();

    // ---- Routines of the fields ----
    // Shows the controls of the bore's style for the current mode (after the quarter-second
    // Pause), and locks the value boxes in dialog mode.
    void ShowBoreControls(const BoreData& bore);
    // Empties the style, the round and lobe values, the file and the description (the involute
    // values stay).
    void ClearBoreData();
    // The involute boxes whose record value differs are rewritten; the rounded top shown.
    void RefreshInvoluteBoxes();
    // Every involute box and list from the record: manufacturer, size, rounded top and values.
    void ShowInvoluteRecord();
    // The configured manufacturer names into the manufacturer list (entries replaced or added).
    void FillManufacturerList();
    // The standard sizes of the spline number, with their boxes.
    void SetLobeSplineSize();
    // Recognises a standard lobe spline from the sizes and shows its number.
    void MatchLobeSplineNumber();
    // After a new major or minor diameter: the minor one held, then MatchLobeSplineNumber.
    void SettleLobeDiameters();
    void SetInvoluteSplineSize();
    // The step-by-step entry of a new bore ("New Step by Step").
    void NewStepByStep();
    void InputBoreData();
    // File > New.
    void NewBore();
    // "Select File": a DXF file as the imported bore.
    void SelectBoreFile();
    // Draws the hub preview from the working copies.
    void RedrawBorePreview();

    // Style code to the style list position and back (-1: none).
    static int StyleListPosition(int style);
    static int StyleOfListPosition(int position);
    static QString StyleName(int style);

    // ---- Controls, by their names ----
    QLabel* lblBoreStyle = nullptr;
    QLineEdit* txtBoreStyle = nullptr;
    QComboBox* cboBoreStyle = nullptr;
    QLabel* lblDiameter = nullptr;
    QLineEdit* txtDiameter = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdImportBore = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtOther = nullptr;
    QLabel* lblSplineNum = nullptr;
    QLineEdit* txtSplineNum = nullptr;
    QComboBox* cboSplineNum = nullptr;
    QLabel* lblSplineOD = nullptr;
    QLineEdit* txtSplineOD = nullptr;
    QLabel* lblSplineID = nullptr;
    QLineEdit* txtSplineID = nullptr;
    QLabel* lblLobeDia = nullptr;
    QLineEdit* txtLobeDia = nullptr;
    QLabel* lblNumLobes = nullptr;
    QLineEdit* txtNumLobes = nullptr;
    QLabel* lblManufacturer = nullptr;
    QLineEdit* txtManufacturer = nullptr;
    QComboBox* cboManufacturer = nullptr;
    QLabel* lblSizeStyle = nullptr;
    QLineEdit* txtSizeStyle = nullptr;
    QComboBox* cboSizeStyle = nullptr;
    QLabel* lblTopRounded = nullptr;
    QLineEdit* txtTopRounded = nullptr;
    QComboBox* cboTopRounded = nullptr;
    QLabel* lblGearOD = nullptr;
    QLineEdit* txtGearOD = nullptr;
    QLabel* lblGearID = nullptr;
    QLineEdit* txtGearID = nullptr;
    QLabel* lblClearance = nullptr;
    QLineEdit* txtClearance = nullptr;
    QLabel* lblFilletRadius = nullptr;
    QLineEdit* txtFilletRadius = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The binder of a box by the box's name ("txtDiameter", ...).
    ValueBox* Binder(const QString& boxName) const { return binders_.value(boxName); }
    // How many times the preview was drawn.
    int PreviewRedraws() const { return previewRedraws_; }

    // How a style was chosen; the resets differ a little by the way.
    enum class StyleRoute { List, StyleBox, Caption };
    void ChooseStyle(int style, StyleRoute route);

protected:
    void RedrawEditor() override { RedrawBore(); }
    void RefreshBoxes() override { UpdateBoreInfoBoxes(); }
    void RedrawPreview() override { RedrawBorePreview(); }
    void Arrange() override;
    void ModeChanged() override { ShowBoreControls(WorkBore); }
    bool HandOver() override;
    bool SawToSend(SawData& saw) const override;
    void NewCommand() override { NewBore(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    ValueBox* Bind(QLabel* label, QLineEdit* box);
    void WireFields();
    void WireLobeFields();
    void WireInvoluteFields();
    // Runs `handler` on a click of `label` in dialog mode, telling it the caption was clicked.
    void OnCaptionClick(QLabel* label, std::function<void()> handler);
    void ApplyStyleResets(int style, StyleRoute route);
    void WriteStyleRow(int style);
    void WriteLobeBoxes();
    void ShowSplineNumberText();
    void WriteFileNameBox();
    void SetDescription(const QString& text);
    // Rereads the chosen file into the editor's outline; tells the user why it could not be
    // read when `tell`.
    void ReadImportOutline(bool tell);
    // The outline of a DXF file; nothing (told when `tell`) when it cannot be read.
    std::optional<EntityList> ReadOutline(const QString& path, bool tell);
    bool SizeChosen() const;
    // Whether the lobe diameter a new major (or minor) diameter is held against, the minor (or
    // major) one, is set; a new major diameter recognises no spline while the minor one is 0.
    bool OtherLobeDiameterSet(double BoreData::*field) const;
    // "Not a valid value" (a negative diameter or count, a count out of its field).
    static void ShowNotValid();
    // After a typed entry: a refused value keeps the focus in its box, whose text is selected
    // once the message is done, so that what is typed next replaces it; otherwise the focus
    // moves on to `next`.
    static void MoveOnUnlessRefused(bool refused, QWidget* box, QWidget* next);
    void StoreManufacturer(const QString& name);
    bool ManufacturerFits(const QString& name);
    void SelectManufacturerEntry();

    // Lobe spline handlers (fromCaption: the caption was clicked).
    void SplineNumberPrompt();
    void LobeDiameterPrompt(double BoreData::*field, bool fromCaption);
    void NumLobesPrompt(bool fromCaption);
    // A value that leaves a bore that cannot be drawn on the saw (BoreFault), that the keyways no
    // longer fit round, or that would swallow the saw's pinholes is refused with the limit: true,
    // and the bore is unchanged.
    template <typename T> bool RefusedOffTheBlade(T BoreData::*member, T value);
    bool RefusedBore(const BoreData& candidate);
    void LobeDiameterEnter(double BoreData::*field);
    void NumLobesEnter();

    // Involute handlers.
    // The size list and box showing the bore's involute size (none outside 1 to 6).
    void ShowInvoluteSizeEntry();
    // After an involute value entered into WorkBore (which held `before`): a bore RefusedBore
    // refuses is told and undone, the boxes showing the bore kept; true then.
    bool RefusedInvolute(const BoreData& before);
    void SizeStylePrompt();
    void InvolutePrompt(double BoreData::*field);
    void InvoluteEnter(double BoreData::*field);
    void RoundedTopPrompt();
    void ManufacturerPrompt();
    void ManufacturerEnter();

    QHash<QString, ValueBox*> binders_;
    QHash<QObject*, std::function<void()>> captionClicks_;
    // Captions and boxes whose click in typing mode redraws the preview.
    QList<QObject*> typingClickRedraws_;
    int previewRedraws_ = 0;
    QString acceptedDescription_;
    QString acceptedManufacturer_;
};

} // namespace vantrel
