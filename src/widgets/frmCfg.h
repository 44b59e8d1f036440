// The Options dialog: colours, start-up and view behaviour, decimal places, scales, editor
// size, DXF capacity, the feeds-and-speeds program and the address printed on data sheets.
// It edits working copies; Apply (also run by Ok) puts them into the settings and makes the
// open windows redraw with them. The caller saves the settings once the dialog has closed.
#pragma once

#include "document/Settings.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace vantrel {

class frmCfg : public QDialog {
    Q_OBJECT
public:
    explicit frmCfg(QWidget* parent = nullptr);

    // Called by Apply to redraw the main window (its picture, layout and information panel).
    std::function<void()> RedrawMainWindow;
    // Called by Apply when a feeds-and-speeds program is set, to show its menu entry.
    std::function<void()> ShowFeedsSpeedsCommand;
    // The colour chooser, preset to a colour; nothing when cancelled. The platform's colour
    // dialog unless a test replaces it.
    std::function<std::optional<QColor>(const QColor& start)> ChooseColour;

    // The DXF capacity of a slider position 1 to 7 (8000 times 1, 2, 4 ... 64).
    static std::int32_t MemoryOfPosition(int position);

    // ---- Working copies, as the handlers leave them ----
    Colour BackColor = 0, SawColor = 0, TextColour = 0, CenterColor = 0, ZoomColor = 0;
    bool StartLastFile = false;
    bool OpenZoomAll = true;
    bool StartUpMax = false;
    bool RightPicViewer = true;
    bool PrintPowerReq = false;
    double DecimalPlaces = 5;
    double DisplayPlaces = 3;
    std::int32_t MemorySize = 128000;
    double DisplayScale = 1;
    double PrintScale = 1;
    double EditorRatio = 0.9;
    QString FeedSpeedLocation;

    // ---- Controls, by their names ----
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtCustomerName = nullptr;
    QPlainTextEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtProvince = nullptr;
    QLineEdit* txtCountry = nullptr;
    QLineEdit* txtPostalCode = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QRadioButton* optRightView = nullptr;
    QRadioButton* optLeftView = nullptr;
    QRadioButton* optShowScale = nullptr;
    QRadioButton* optShowAllSaw = nullptr;
    QRadioButton* optNewFile = nullptr;
    QRadioButton* optLastFile = nullptr;
    QCheckBox* chkAppStartup = nullptr;
    QLineEdit* txtDisplayPlaces = nullptr;
    QLineEdit* txtDisplayScale = nullptr;
    QLineEdit* txtPrintScale = nullptr;
    QLineEdit* txtEditorRatio = nullptr;
    QScrollBar* hscEditorRatio = nullptr;
    QLineEdit* txtDecimalPlaces = nullptr;
    QLabel* lblBackground = nullptr;
    QLabel* lblBackColor = nullptr;
    QLabel* lblSaw = nullptr;
    QLabel* lblSawColor = nullptr;
    QLabel* lblText = nullptr;
    QLabel* lblTextColor = nullptr;
    QLabel* lblCenter = nullptr;
    QLabel* lblCenterColor = nullptr;
    QLabel* lblZoom = nullptr;
    QLabel* lblZoomColor = nullptr;
    QLabel* lblDxfNumber = nullptr;
    QScrollBar* hscDxfMemory = nullptr;
    QCheckBox* chkPrintPowerReq = nullptr;
    QLineEdit* txtFeedSpeedPath = nullptr;
    QPushButton* cmdFeedSpeedBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFeedSpeedBrowse_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Form_Load();
    void SetApply(bool on);
    void LimitDecimalPlaces();
    void LimitDisplayPlaces();
    void ScaleEntry(QLineEdit* box, double& working, bool onEnter);
    // The colour row of a caption label or swatch: mouse down with `button`.
    void ColourRow_MouseDown(int row, Qt::MouseButton button);
    void ShowSwatch(QLabel* swatch, Colour c);
    void ShowDxfCount();

    bool dxfLoaded_ = false;
};

// Windows that redraw themselves after the Options dialog's Apply: the editors. Apply calls
// every one that is open, in the order of their rank (tooth, bore, pinhole, keyway, slot).
class SettingsRedrawTarget {
public:
    virtual ~SettingsRedrawTarget() = default;
    virtual int SettingsRedrawRank() const = 0;
    // Redraws with the new colours, sides and sizes and refreshes the value boxes.
    virtual void RedrawForSettings() = 0;
};

// Redraws every open window that is a SettingsRedrawTarget; one that fails does not stop the
// others.
void RedrawOpenWindowsForSettings();

} // namespace vantrel
