// The value and yes/no prompts on Qt Widgets: the value dialog and the yes/no dialog.
#include "prompts/QtPrompts.h"

#include "platform/Platform.h"
#include "qtplatform/QtPlatform.h"
#include "prompts/frmBDialog.h"
#include "prompts/frmCDialog.h"

#include <QApplication>

namespace vantrel {

std::optional<QString> RunValueDialog(const ValuePrompt& prompt, QWidget* parent) {
    frmCDialog dialog(parent);
    dialog.SetupValueDialog(prompt.prompt, prompt.values, static_cast<int>(prompt.values.size()),
                            prompt.pictureKey, prompt.caption);
    dialog.exec();
    const QString answer = dialog.Tag();
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

std::optional<bool> RunYesNoDialog(const YesNoPrompt& prompt, QWidget* parent) {
    frmBDialog dialog(parent);
    dialog.SetupYesNoDialog(prompt.question, prompt.caption, prompt.pictureKey);
    dialog.exec();
    const QString answer = dialog.Tag();
    if (answer.isEmpty())
        return std::nullopt;
    return answer == YesNoAnswerText(true);
}

// The prompts stand where their own rule puts them, over the window they are asked from.
std::optional<QString> QtPromptService::askValue(const ValuePrompt& prompt) {
    return RunValueDialog(prompt, AskingWindow());
}

std::optional<bool> QtPromptService::askYesNo(const YesNoPrompt& prompt) {
    return RunYesNoDialog(prompt, AskingWindow());
}

void InstallQtPrompts() {
    static QtPromptService prompts;
    platform().setPrompts(&prompts);
}

} // namespace vantrel
