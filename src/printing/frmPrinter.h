// The printer dialogs: "Choose Printer" (frmPrinter) for the editors' and power windows'
// prints, and "Choose Printer and Pages" (frmPrinterPage) for the main window's. The caller
// fills the list, preselects an entry, shows the dialog and reads its answer from Tag.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrel {

class frmPrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinter(QWidget* parent = nullptr);

    // The device name of the selected list entry, kept up to date on every selection change.
    QString SelectedPrinter;
    // The answer: "OK" (frmPrinterPage: the pages chosen), "CANCEL", or empty when the dialog
    // was closed any other way.
    QString Tag;

    // Selects a list entry and runs the selection handling, also when it was selected already.
    void SelectPrinterEntry(int index);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QComboBox* cboPrinters = nullptr;
    QCheckBox* chkSavePrinter = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Builds the common controls at the given tops (twips) in a dialog of the given size.
    frmPrinter(QWidget* parent, const QString& caption, int widthTwips, int heightTwips, int labelTop,
               int listTop, int checkTop, int buttonsTop);
    virtual QString OkTag() const { return QStringLiteral("OK"); }
    void CentreOnScreen();

private:
    void cboPrinters_Click();
};

class frmPrinterPage final : public frmPrinter {
    Q_OBJECT
public:
    explicit frmPrinterPage(QWidget* parent = nullptr);

    // "BOTH", "SAWINFO" or "SAWDRAWING".
    QString Pages = QStringLiteral("BOTH");

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optBoth = nullptr;
    QRadioButton* optSawInfo = nullptr;
    QRadioButton* optSawDrawing = nullptr;

protected:
    QString OkTag() const override { return Pages; }
};

} // namespace vantrel
