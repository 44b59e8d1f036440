// The About box: the logo and the version line that the About command puts into it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantrel {

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void setDisplayText(const QString& text);
    // The maker's notice under the version line.
    static QString NoticeLine();

    QLabel* picLogo = nullptr;
    QLabel* lblDisplay = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace vantrel
