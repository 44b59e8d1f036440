// The start routine.
#include "mainwindow/modMain.h"

#include "mainwindow/Services.h"
#include "mainwindow/frmViewer.h"
#include "platform/Clock.h"
#include "widgets/ScreenFit.h"

namespace vantrel {

QString CommandLineText(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

std::unique_ptr<frmViewer> Main(const QString& commandLine) {
    // A file named on the command line is opened at the first activation; one that does not
    // exist or cannot be read is told to the user there, as File > Open tells it.
    frmViewer::CommandLineFile = commandLine;
    frmViewer::OpenCommandLineFile = !commandLine.isEmpty();
    // Every dialog opens inside the screen, scrolling its controls where the screen is smaller.
    ScreenFitFilter::install();

    auto viewer = std::make_unique<frmViewer>();
    // A file named on the command line is what the user asked to see: the new-saw dialog is
    // then not run, so the file never replaces a saw just entered in it.
    if (Settings().StartLastFile && !FileExists(commandLine)) {
        Pause();
        viewer->StartInputData();
    }
    Pause();
    viewer->show();
    return viewer;
}

} // namespace vantrel
