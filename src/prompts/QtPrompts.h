// The value and yes/no prompts on Qt Widgets.
#pragma once

#include "platform/Prompts.h"

class QWidget;

namespace vantrel {

// Runs each prompt as a modal dialog over the active window.
class QtPromptService final : public PromptService {
public:
    std::optional<QString> askValue(const ValuePrompt& prompt) override;
    std::optional<bool> askYesNo(const YesNoPrompt& prompt) override;
};

// Installs the Qt prompt service for the running program.
void InstallQtPrompts();

// Runs the value dialog (frmCDialog) for the prompt; its answer text, nothing after a cancel.
std::optional<QString> RunValueDialog(const ValuePrompt& prompt, QWidget* parent);

// Runs the yes/no dialog (frmBDialog) for the prompt; nothing after a cancel.
std::optional<bool> RunYesNoDialog(const YesNoPrompt& prompt, QWidget* parent);

} // namespace vantrel
