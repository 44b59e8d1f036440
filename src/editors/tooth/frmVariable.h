// The variable-pitch editor: the teeth split into equal segments of three to five teeth, each
// tooth with its own pitch angle and, when wanted, its own gullet depth. The last tooth of a
// segment closes it. OK hands the whole saw back to whoever opened the window (its Tag).
#pragma once

#include "document/Handover.h"
#include "geometry/VariablePitchModel.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vantrel {

class ValueBox;
class ValueBoxGroup;

class frmVariable : public QDialog, public VariableEditorPort {
    Q_OBJECT
public:
    explicit frmVariable(QWidget* parent = nullptr);
    ~frmVariable() override;

    // Who opened the window: kVariableTagViewer or kVariableTagToothShape. OK hands the saw
    // back through TransferVariableBack with it. An opener makes the window, sets the tag,
    // calls TransferToVariableEditor(saw, window, Tag) and shows the window modally; the
    // tooth editor, registered with RegisterToothEditor, then gets the saw in SetVariableInfo.
    QString Tag;

    // Copies TransferSaw into the editor's saw and fills the window.
    void GetVariableData() override;

    // The working values and the editor's saw.
    const VariablePitchModel& Model() const { return model_; }
    // The key of the picture PicDisplay shows ("Angle", "Pitch" or "GuDepth").
    const QString& PictureKey() const { return pictureKey_; }

    // ---- Controls, by their names ----
    QLabel* lblPattern = nullptr;
    QComboBox* cboPattern = nullptr;
    QCheckBox* chkVarDepth = nullptr;
    QFrame* fraToothSegments = nullptr;
    QLabel* lblAngle = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, VariablePitchModel::kRows> lblToothAngle{};
    std::array<QLineEdit*, VariablePitchModel::kRows> txtToothAngle{};
    std::array<QLineEdit*, VariablePitchModel::kRows> txtToothSpace{};
    std::array<QLineEdit*, VariablePitchModel::kRows> txtToothDepth{};
    std::array<QToolButton*, VariablePitchModel::kRows - 1> cmdAngleUp{};
    std::array<QToolButton*, VariablePitchModel::kRows - 1> cmdAngleDown{};
    QLabel* lblAverage = nullptr;
    QLineEdit* txtAverageAngle = nullptr;
    QLineEdit* txtAverageSpace = nullptr;
    QLineEdit* txtAverageDepth = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* PicDisplay = nullptr;

    // The binders of the row boxes.
    ValueBoxGroup& Boxes() const { return *boxes_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Column { Angle, Space, Depth };

    void BuildControls();
    QLineEdit* MakeBox(QWidget* parent, Column column, int row, const QString& name);
    void Form_Load();
    void WriteBox(QLineEdit* box, double value);
    void ShowToothAngle(int row);
    void ShowToothSpace(int row);
    void ShowToothDepth(int row);
    // Rewrites the boxes of the rows the model changed since the last refresh.
    void ShowChangedRows();
    void ShowSegmentRows();
    void ShowPicture(const QString& key);
    // Enter released in a row box, or the box left: applies what was typed. A text that is no
    // valid expression is told once, and the box shows the stored value again.
    void TakeBoxEntry(ValueBox& box, Column column, int row);
    double StoredValue(Column column, int row) const;

    void cboPattern_Click(int index);
    void chkVarDepth_Click();
    void cmdAngleUp_Click(int row);
    void cmdAngleDown_Click(int row);
    void cmdReset_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    VariablePitchModel model_;
    // The saw as the editor took it: the parts it draws are the parts OK must keep drawn.
    SawData taken_;
    ValueBoxGroup* boxes_ = nullptr;
    QString pictureKey_;
};

} // namespace vantrel
