// The main window.
#include "mainwindow/frmViewer.h"

namespace vantrel {

frmViewer::frmViewer(QWidget* parent) : QMainWindow(parent) {
    setWindowIcon(QIcon(QStringLiteral(":/vantrel/logo.svg")));
    setSawFileName(sawFileName_);
    resize(1024, 720);
}

void frmViewer::setSawFileName(const QString& name) {
    sawFileName_ = name;
    setWindowTitle(name + QStringLiteral(" - Vantrel Viewer"));
}

} // namespace vantrel
