// The value dialog: a prompt line, a box for a value or an arithmetic expression, a list of
// standard values to pick from and a picture of what is asked.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantrel {

class FieldPictureBox;
class ValueBox;
class ValueBoxGroup;

class frmCDialog : public QDialog {
public:
    // Builds the dialog and places it where prompts open on the screen of `parent`.
    explicit frmCDialog(QWidget* parent = nullptr);

    // Sets the caption, the prompt line, the picture and the first `count` lines of `list`.
    // A key without a picture leaves the picture empty; a count of 0 leaves the list empty.
    void SetupValueDialog(const QString& prompt, const QStringList& list, int count,
                          const QString& pictureKey, const QString& caption);

    // The answer text: empty while the dialog is open and after a cancel. A choice caption
    // answers with the chosen or typed name, any other caption with the evaluated number.
    QString Tag() const { return tag_; }

    // The handlers, reachable so the dialog's rules can be exercised directly.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Enter released in the value box.
    void txtValue_EnterUp();
    // Enter released in the list.
    void ListValues_EnterUp();
    // A line of the list chosen by a click or the arrow keys.
    void ListValues_Click();
    // A line double-clicked: chosen, then accepted as OK accepts it.
    void ListValues_DblClick();
    // Selects the line from code and runs the choice handling, also when it was selected.
    void SelectListLine(int row);

    // The key of the picture shown ("" when none).
    QString PictureKey() const;

    QLabel* lblDisplay = nullptr;
    QLineEdit* txtValue = nullptr;
    QListWidget* ListValues = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    FieldPictureBox* PicDisplay = nullptr;
    QLabel* lblStatus = nullptr;

    void reject() override; // Escape and the window's close: a cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsChoice() const;
    // The value of the box: the value the dialog wrote there, or the box evaluated (the shared
    // binder's typedValue). A text that is not a valid equation is told once, the box shows
    // what the dialog last wrote there (empty when nothing), and nothing is given.
    std::optional<double> BoxValue();
    void WriteBoxValue(double value);

    QString tag_;
    // The binder of the value box: it remembers what the dialog wrote there and the value it
    // stands for, which is taken without reading the text again.
    ValueBoxGroup* boxes_ = nullptr;
    ValueBox* value_ = nullptr;
    bool pickedSincePress_ = false;
};

// A number as the value box shows it: a point as decimal mark, up to 15 significant digits,
// no exponent.
QString BoxNumberText(double value);

} // namespace vantrel
