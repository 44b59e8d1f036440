// The splash window: the program's logo, closed by its button, a click or any key.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantrel {

class frmSplash final : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // True while the splash stands before the main window at start; the Splash command of
    // the Help menu sets it false, so closing the splash only closes it.
    bool StartProgram = true;

    QLabel* picSplash = nullptr;
    QPushButton* cmd1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseSplash();
};

} // namespace vantrel
