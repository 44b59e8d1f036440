// The Power Requirements window: the saw's size data, the shaft speed, depth of cut, feed rate
// and wood species the user enters, and what follows from them (rim speed, bite per tooth,
// tooth pitch, side clearance, the area below the tip that must carry the chips away, horse
// power per saw). It builds the feed-increase estimates and shows them in the Power Estimates
// window. OK hands the saw back to the main window; Cancel discards the window's copy.
#pragma once

#include "document/Handover.h"
#include "document/SawData.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class ValueBox;
class ValueBoxGroup;

class frmPower : public QDialog, public PowerEditorPort {
    Q_OBJECT
public:
    explicit frmPower(QWidget* parent = nullptr);
    ~frmPower() override;

    // Copies TransferSaw into the window's saw and fills every box from it.
    void GetSawPowerData() override;

    // The window's copy of the saw, as its boxes have left it.
    const SawData& saw() const { return saw_; }

    // Runs the species choice for an entry of the wood list, as a user's pick does.
    void SelectSpecies(int index);

    // ---- Controls, by their names ----
    QLabel* lblFeedValues = nullptr;
    QGroupBox* fraFeedSpeed = nullptr;
    QGroupBox* fraAreaBelow = nullptr;
    QGroupBox* fraAreaBelowTip = nullptr;
    QGroupBox* fraEstimate = nullptr;
    QLineEdit* txtHPSawOD = nullptr;
    QLineEdit* txtHPNumTeeth = nullptr;
    QLineEdit* txtHPPlateThick = nullptr;
    QLineEdit* txtHPToothWidth = nullptr;
    QLineEdit* txtHPGulletArea = nullptr;
    QLineEdit* txtRPMs = nullptr;
    QLineEdit* txtRimSpeed = nullptr;
    QLineEdit* txtMaxDepth = nullptr;
    QLineEdit* txtFeedRate = nullptr;
    QLineEdit* txtBite = nullptr;
    QComboBox* cboSpecificEnergy = nullptr;
    QLineEdit* txtHorsePower = nullptr;
    QLineEdit* txtToothPitch = nullptr;
    QLineEdit* txtSideClearance = nullptr;
    QLineEdit* txtAreaBelow = nullptr;
    QLineEdit* txtAreaBelowTip = nullptr;
    QComboBox* cboPercent = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The binders of the entry boxes and of the result boxes that show the saw's values.
    ValueBoxGroup& Boxes() const { return *boxes_; }

public slots:
    void cmdView_Click();
    void cmdPrint_Click();
    // The percent chosen in the list, or nothing after "You must first select a percent ...".
    std::optional<std::int16_t> ChosenPercent();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void WireEvents();
    // Leaving the shaft speed, depth or feed box: store its number and recompute.
    void LeaveEntryBox(QLineEdit* box);
    void NormalisePercent();
    void ShowHorsePower();
    void ShowRequiredArea();

    ValueBox* Bind(QLineEdit* box, std::optional<double> (frmPower::*stored)() const, bool plain);
    std::optional<double> Rpm() const { return saw_.General.RPM; }
    std::optional<double> Depth() const { return saw_.General.MaxDepthOfCut; }
    std::optional<double> Feed() const { return saw_.General.FeedRate; }
    std::optional<double> Bite() const { return saw_.Bite; }
    std::optional<double> Power() const { return saw_.General.HorsePower; }
    std::optional<double> AreaRequired() const { return saw_.AreaBelowTipRequired; }

    SawData saw_{};
    ValueBoxGroup* boxes_ = nullptr;
};

} // namespace vantrel
