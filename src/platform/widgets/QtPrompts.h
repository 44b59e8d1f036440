// The value and yes/no prompts on Qt Widgets.
#pragma once

#include "platform/Prompts.h"

class QWidget;

namespace vantrel {

// Runs each prompt as a modal dialog over the active window. The dialogs themselves sit
// behind RunValueDialog and RunYesNoDialog, so a richer dialog replaces them there alone.
class QtPromptService final : public PromptService {
public:
    std::optional<QString> askValue(const ValuePrompt& prompt) override;
    std::optional<bool> askYesNo(const YesNoPrompt& prompt) override;
};

// A plain value dialog: prompt line, value box, list of standard values, OK and Cancel.
std::optional<QString> RunValueDialog(const ValuePrompt& prompt, QWidget* parent);

// A plain yes/no dialog: the question, "Yes." and "No.", OK and Cancel.
std::optional<bool> RunYesNoDialog(const YesNoPrompt& prompt, QWidget* parent);

} // namespace vantrel
