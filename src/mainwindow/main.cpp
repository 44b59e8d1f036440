// The program's entry point.
#include "mainwindow/frmViewer.h"
#include "mainwindow/modMain.h"
#include "platform/widgets/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The pictures are linked in from the GUI library, which needs them registered by name.
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    vantrel::InstallQtPlatform();
    auto viewer = vantrel::Main(vantrel::CommandLineText(QApplication::arguments()));
    return QApplication::exec();
}
