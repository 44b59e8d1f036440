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

// Starts following which window is active, for AskingWindow, and gives the keyboard back to the
// window a dialog or a question was asked over once it closes: a window manager may leave the
// activation with the closed window. Once for the program; the message service and the file
// chooser start it.
void FollowTheActivation();

class QtMessageService final : public MessageService {
public:
    // Starts following which window is active (FollowTheActivation).
    QtMessageService();
    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override;
};

// The desktop's own file dialogs, where the platform offers them (a desktop's platform theme).
class DesktopFileDialogs {
public:
    virtual ~DesktopFileDialogs() = default;
    // Whether the platform has file dialogs of its own.
    virtual bool offered() const = 0;
    // The path chosen in the desktop's dialog shown over `over`, or nothing when it was
    // cancelled. A save dialog asks its own question before it replaces a file, unless the
    // choice says not to.
    virtual std::optional<QString> chooseOpen(QWidget* over, const FileChoice& choice) = 0;
    virtual std::optional<QString> chooseSave(QWidget* over, const FileChoice& choice) = 0;
};

// The desktop's dialogs as Qt reaches them through the platform.
class QtDesktopFileDialogs final : public DesktopFileDialogs {
public:
    bool offered() const override;
    std::optional<QString> chooseOpen(QWidget* over, const FileChoice& choice) override;
    std::optional<QString> chooseSave(QWidget* over, const FileChoice& choice) override;
};

// The file dialogs of the running program: the desktop's where the platform offers them, Qt's
// own where it does not. Qt's own save dialog asks before it replaces a file, the question
// centred over the dialog with Yes for Enter.
class QtFileChooser final : public FileChooser {
public:
    // Without desktop dialogs given, the platform's (QtDesktopFileDialogs).
    explicit QtFileChooser(DesktopFileDialogs* desktop = nullptr);
    std::optional<QString> chooseOpen(const FileChoice& choice) override;
    std::optional<QString> chooseSave(const FileChoice& choice) override;

private:
    QtDesktopFileDialogs platformDialogs_;
    DesktopFileDialogs* desktop_;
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
