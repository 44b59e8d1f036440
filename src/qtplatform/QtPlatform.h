// The platform services on Qt Widgets: message boxes, file dialogs, the desktop.
#pragma once

#include "platform/Platform.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;

namespace vantrel {

// Widens a message box so that its title bar shows the title whole beside the window buttons.
void KeepTitleWhole(QMessageBox& box);

// The window a message, question, prompt or file dialog is asked over: the modal window on top
// (a dialog, an editor), else the active window, else the window that was active last and is
// still shown (a window manager gives the activation back to a window only after a dialog over
// it has closed), else the program's main window; nullptr when no window is shown. Popups, tool
// tips and minimised windows are passed over.
QWidget* AskingWindow();

// Moves a dialog being shown so that it stands centred over its parent's window, on that
// window's screen (CentredOver), whatever the window manager would choose: its frame is taken
// to be as wide as the parent's. Call it once its size is known (from its showEvent).
void CentreOverParent(QWidget& dialog);

class QtMessageService final : public MessageService {
public:
    // Starts following which window is active, for AskingWindow.
    QtMessageService();
    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override;
};

class QtFileChooser final : public FileChooser {
public:
    std::optional<QString> chooseOpen(const FileChoice& choice) override;
    std::optional<QString> chooseSave(const FileChoice& choice) override;
};

class QtDesktop final : public Desktop {
public:
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

// Installs the Qt services (and the user's settings file) for the running program; the value
// and yes/no prompts are installed beside their dialogs (InstallQtPrompts).
void InstallQtPlatform();

} // namespace vantrel
