// The yes/no dialog: a question, the options "Yes." and "No." and a picture of what is asked.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrel {

class FieldPictureBox;

class frmBDialog : public QDialog {
public:
    // Builds the dialog with "Yes." chosen and places it where prompts open on the screen of
    // `parent`.
    explicit frmBDialog(QWidget* parent = nullptr);

    // Sets the caption, the question (shown as given, line breaks included) and the picture; a
    // key without a picture leaves the picture empty.
    void SetupYesNoDialog(const QString& question, const QString& caption, const QString& pictureKey);

    // The answer text: "True" for Yes, "False" for No, empty while open and after a cancel.
    QString Tag() const { return tag_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // An option chosen (by a click or the arrow keys).
    void optYes_Click();
    void optNo_Click();

    // The key of the picture shown ("" when none).
    QString PictureKey() const;

    QLabel* lblDisplay = nullptr;
    QRadioButton* optYes = nullptr;
    QRadioButton* optNo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    FieldPictureBox* picDisplay = nullptr;
    QLabel* lblStatus = nullptr;

    void reject() override; // Escape and the window's close: a cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString tag_;
};

} // namespace vantrel
