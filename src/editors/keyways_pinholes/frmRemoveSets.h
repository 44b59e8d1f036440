// The small dialogs that ask which keyway or pinhole sets to remove: one check box per set;
// OK answers the mask of the ticked sets (1 first, 2 second, 4 third, 8 fourth), Cancel and
// Escape answer 0. A fresh dialog is made for every question.
#pragma once

#include <QDialog>
#include <QString>

#include <cmath>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vantrel {

// The set panels of the keyway and pinhole editors and this dialog were laid out in twips for a
// narrow font; they are drawn a fifth larger (12.5 twips to a pixel instead of 15) so that the
// captions fit beside their boxes.
inline int SetPanelPixels(int twips) {
    return static_cast<int>(std::lround(twips / 12.5));
}

class frmRemoveSets : public QDialog {
    Q_OBJECT
public:
    // The answer as the dialog keeps it: the mask's digits after one blank.
    QString Tag;
    // The answer read back as a number.
    int Mask() const;

    QLabel* lblDisplay = nullptr;
    QCheckBox* chkFirstSet = nullptr;
    QCheckBox* chkSecondSet = nullptr;
    QCheckBox* chkThirdSet = nullptr;
    QCheckBox* chkFourthSet = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // kind: "keyways" or "pinholes"; sets: 2 or 4.
    frmRemoveSets(QWidget* parent, const QString& objectName, const QString& kind, int sets);
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
};

class frmRemoveKeyways final : public frmRemoveSets {
    Q_OBJECT
public:
    explicit frmRemoveKeyways(QWidget* parent = nullptr);
    // Asks once, on a new dialog, and answers the mask (0 to 3).
    static int Ask(QWidget* parent);
};

class frmRemovePinholes final : public frmRemoveSets {
    Q_OBJECT
public:
    explicit frmRemovePinholes(QWidget* parent = nullptr);
    // Asks once, on a new dialog, and answers the mask (0 to 15).
    static int Ask(QWidget* parent);
};

} // namespace vantrel
