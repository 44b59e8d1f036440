// The start routine: keeps the saw file named on the command line, has every dialog open inside
// the screen, loads the main window, runs the tabbed new-saw dialog when the settings ask for
// it, and shows the main window.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace vantrel {

class frmViewer;

// The command-line text as one path: the arguments after the program's name joined by single
// blanks, exactly as given (no trimming, no quotation marks removed).
QString CommandLineText(const QStringList& arguments);

// Runs the start routine and returns the shown main window; the event loop takes over.
std::unique_ptr<frmViewer> Main(const QString& commandLine);

} // namespace vantrel
