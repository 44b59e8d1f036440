// The small dialog that asks which slot sets to remove: a check box for each set, OK and Cancel.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vantrel {

class frmRemoveSlots : public QDialog {
    Q_OBJECT
public:
    explicit frmRemoveSlots(QWidget* parent = nullptr);

    // The answer: 1 for the first set plus 2 for the second; 0 for Cancel or nothing checked.
    int Mask() const { return mask_; }

    // Makes the dialog, centred on the screen, shows it modally and gives its answer.
    static int Ask(QWidget* parent);

    QLabel* lblDisplay = nullptr;
    QCheckBox* chkFirstSet = nullptr;
    QCheckBox* chkSecondSet = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Escape does nothing: only OK and Cancel answer.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int mask_ = 0;
};

} // namespace vantrel
