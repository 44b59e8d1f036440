// The program's entry point.
#include "mainwindow/frmViewer.h"
#include "mainwindow/modMain.h"
#include "platform/FileWrite.h"
#include "platform/ProgramTitle.h"
#include "qtplatform/QtPlatform.h"
#include "prompts/QtPrompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    vantrel::KeepRunningPastTheFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(vantrel::ProgramTitle());
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    // The platform and prompt layers go in before Main, which may run the new-saw dialog before it
    // shows the main window.
    vantrel::InstallQtPlatform();
    vantrel::InstallQtPrompts();
    // Kept in a named local so the shown main window lives while the event loop runs; it is
    // destroyed after exec returns.
    auto viewer = vantrel::Main(vantrel::CommandLineText(QApplication::arguments()));
    return QApplication::exec();
}
