// The main window: the blade drawing, the information panel and the commands.
#pragma once

#include <QMainWindow>

namespace vantrel {

class frmViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit frmViewer(QWidget* parent = nullptr);

    // The name of the saw file shown in the caption.
    QString sawFileName() const { return sawFileName_; }
    void setSawFileName(const QString& name);

private:
    QString sawFileName_ = QStringLiteral("untitled.saw");
};

} // namespace vantrel
