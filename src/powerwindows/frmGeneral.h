// The General Information editor: the shop data of a saw (number of saws, type of saw, tip
// size and material, plate thickness, tip kerf, face and top bevels with their alternation,
// tension) on a private copy of the saw. OK marks the general data present and hands the whole
// copy back to the main window; Cancel and the close box discard it. Beside the entries a
// picture shows what the focused entry measures.
#pragma once

#include "document/Handover.h"
#include "document/SawData.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class ValueBox;
class ValueBoxGroup;

class frmGeneral : public QDialog, public GeneralEditorPort {
    Q_OBJECT
public:
    explicit frmGeneral(QWidget* parent = nullptr);
    ~frmGeneral() override;

    // Copies TransferSaw into the window's saw and fills every entry from it.
    void GetSawGeneralData() override;

    const SawData& saw() const { return saw_; }
    // The key of the picture shown beside the entries; empty when none is shown.
    const QString& pictureKey() const { return pictureKey_; }

    // ---- Controls, by their names ----
    QGroupBox* fraGeneral = nullptr;
    QLineEdit* txtNumberOfSaws = nullptr;
    QComboBox* cboType = nullptr;
    QComboBox* cboTipSize = nullptr;
    QComboBox* cboTipType = nullptr;
    QLineEdit* txtPlateThick = nullptr;
    QLineEdit* txtKerf = nullptr;
    QLineEdit* txtFaceBevel = nullptr;
    QComboBox* cboFaceAlt = nullptr;
    QLineEdit* txtTopBevel = nullptr;
    QComboBox* cboTopAlt = nullptr;
    QLineEdit* txtTension = nullptr;
    QLabel* PicDisplay = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The binders of the number boxes.
    ValueBoxGroup& Boxes() const { return *boxes_; }

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Form { Plain, Display };
    enum class Store { Count, Value, WholeOnEnter };
    // One number box: what it stores, how it shows the value after Enter and after leaving,
    // its picture and where Enter moves; its binder remembers what the program wrote there (a
    // box still showing it is not evaluated again) and tells a bad text once.
    struct NumberBox {
        QLineEdit* box = nullptr;
        Store store = Store::Value;
        double SawGeneralData::*member = nullptr;
        Form afterEnter = Form::Plain;
        Form afterLeaving = Form::Plain;
        const char* picture = "";
        QWidget* next = nullptr;
        ValueBox* binder = nullptr;
    };

    void BuildControls();
    void WireEvents();
    void DisplayGeneralData();
    // A number box's Enter (enter = true) or leaving: evaluate, store, limit.
    void StoreNumberBox(NumberBox& box, bool enter);
    double StoredValue(const NumberBox& box) const;
    // Writes the stored value in a form; a value the window shows empty is written so.
    void Write(NumberBox& box, Form form);
    void WriteEmpty(NumberBox& box);
    NumberBox& numberBox(QLineEdit* box);
    // Selects a list entry and runs the same handling as a user's pick.
    void SelectEntry(QComboBox* list, int index);
    void ListClick(QComboBox* list);
    void StoreListText(QComboBox* list);
    void ShowPicture(const QString& key);

    SawData saw_{};
    QString pictureKey_;
    Qt::WindowStates viewerState_ = Qt::WindowNoState;
    bool minimised_ = false;
    bool shownOnce_ = false;
    std::vector<NumberBox> numberBoxes_;
    ValueBoxGroup* boxes_ = nullptr;
};

} // namespace vantrel
