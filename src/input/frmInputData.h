// The tabbed input dialog "Input Saw Data": a whole new saw entered on seven tabs into a record
// of the dialog's own, which always starts empty. A picture beside the fields shows what the
// focused field measures. OK works out which sections and sets are complete and hands the saw
// to the main window; Cancel and the close box discard it.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"
#include "input/InputFields.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vantrel {

class frmInputData : public QDialog {
    Q_OBJECT
public:
    explicit frmInputData(QWidget* parent = nullptr);
    ~frmInputData() override;

    // The saw as entered so far.
    const SawData& saw() const { return saw_; }
    SawData& record() { return saw_; }
    input::FieldEngine& fields() { return *engine_; }

    // Controls by their names ("txtDiameter", "cboSeat"); nullptr for an unknown name.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QLineEdit* box(const QString& name) const;
    QComboBox* list(const QString& name) const;
    // The label beside a control.
    QLabel* labelOf(const QString& controlName) const { return labels_.value(controlName); }
    // The key of the picture shown, empty when none.
    const QString& pictureKey() const { return pictureKey_; }

    // ---- The dialog's routines ----
    void ClearInputData();
    // Rewrites each tooth value box whose number differs from its field.
    void RefreshToothBoxes();
    // Shows the rows of the Tooth Shape tab that a tooth style uses.
    void ShowToothStyleFields(std::int16_t style);
    // Writes the tooth the power tab designed into the Tooth Shape tab.
    void ShowSuggestedTooth();
    // Opens the slot sets and fills their style lists with the slot styles the tooth style
    // allows; sets of a style the tooth does not allow are removed.
    void FillSlotStyleLists();
    // Designs the tooth from the gullet values entered (a gullet-radius box's entry).
    void DesignTooth();

    // ---- The Slots and Pinholes tabs ----
    // Shows the rows of each slot set in use that its slot style takes.
    void ShowSlotStyleFields();
    // Empties slot set 0 or 1 (its number of slots has become 0): no style, values 0, boxes
    // empty, lists without a choice; the count becomes 1. Then lays the sets out again.
    void RemoveSlotSet(int set);
    // Empties pinhole set 0..3 and its boxes; its mark stays.
    void ClearPinholeSet(int set);

    // Chooses a list entry from code, with the same handling as a user's choice.
    void SelectEntry(QComboBox* list, int index);
    // Gives a control the focus as the handlers do; a control on a tab that is not current
    // brings its tab forward, and the tab's first control takes the focus.
    void MoveFocusTo(const QString& name);
    // Makes a tab current; true when this changed the tab (the tab switch then ran).
    bool MakeTabCurrent(int tab);
    // Shows a field picture: nullptr leaves the picture, "" clears it.
    void ShowPicture(const char* key);
    void ShowPicture(const QString& key);

    // True while the power tab writes its suggested tooth into the Tooth Shape tab.
    bool FillingToothShape = false;

    QTabWidget* InputSawData = nullptr;
    QLabel* PicDisplay = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void BuildTabs();
    void BuildGeneralTab(QWidget* page);
    void BuildPowerTab(QWidget* page);
    void BuildToothTab(QWidget* page);
    void BuildSlotTab(QWidget* page);
    void BuildPinholeTab(QWidget* page);
    void FitTabsToTheirSets();
    void InputSawData_Click(int tab);
    // The picture follows the focus: the picture step of the control that has the focus, once
    // per control the focus lands on (a mnemonic, a click, Tab, a handler's move, a tab switch,
    // the return from a message).
    void FollowFocus();
    void Register(QWidget* control, QLabel* label);

    SawData saw_{};
    // The tooth the gullet boxes and the power tab design; the dialog never reads it.
    ToothGeometry tooth_{};
    std::unique_ptr<input::FieldEngine> engine_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QLabel*> labels_;
    QString pictureKey_;
    // The control whose picture step ran last; none after a tab switch cleared the picture.
    QPointer<QWidget> pictureFor_;
    QMetaObject::Connection followFocus_;
    bool shownOnce_ = false;

    // ---- Bore and Keyways tabs (InputBoreTab.cpp, InputKeywayTab.cpp) ----
public:
    // Empties the whole bore block (HasBore off) and the tab's boxes and list choices; the
    // description and the rounded-top list's choice stay.
    void ClearBoreData();
    // Rewrites the involute boxes that differ from the record and shows the rounded top.
    void RefreshInvoluteBoxes();
    // The configured manufacturer names into the manufacturer list.
    void FillManufacturerList();
    // Shows the Bore tab's controls of a style (after the quarter-second wait).
    void ShowBoreStyleFields(int style);
    // The standard sizes of the spline number into the record and the lobe boxes.
    void SetLobeSplineSize();
    // After a new major or minor diameter: the minor one held below the major one, and a
    // standard lobe spline recognised from the sizes with its number chosen.
    void SettleLobeDiameters();
    // "Select File": a DXF file as the imported bore.
    void cmdImportBore_Click();
    // Empties a keyway set's values and boxes (its mark stays).
    void ClearKeywaySet(int set);
    // Holds a keyway set's fillet radius within half the width less 0.015 and the depth, and
    // never below 0; rewrites its box.
    void LimitKeywayFilletRadius(int set);

    QPlainTextEdit* txtOther = nullptr;

private:
    void BuildBoreTab(QWidget* page);
    void BuildKeywayTab(QWidget* page);
    void TakeOtherBoreText();
    void TakeKeywayCount(int set, input::Path path);
    QString acceptedOtherText_;
};

} // namespace vantrel
