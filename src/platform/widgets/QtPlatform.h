// The platform services on Qt Widgets: message boxes, file dialogs, the desktop.
#pragma once

#include "platform/Platform.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;

namespace vantrel {

// Widens a message box so that its title bar shows the title whole beside the window buttons.
void KeepTitleWhole(QMessageBox& box);

class QtMessageService final : public MessageService {
public:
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
