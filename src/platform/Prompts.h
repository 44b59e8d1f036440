// The value prompt and the yes/no prompt behind an interface, so every prompt routine can be
// tested with scripted answers and no window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// What a value prompt shows: its prompt line, the standard values to pick from (in order; an
// empty list leaves the list empty), the key of the picture that shows the value on a saw (see
// the field pictures; an unknown key shows no picture) and the window caption. The caption also
// decides how the dialog treats the answer: a choice caption (IsChoiceCaption) returns the
// chosen or typed name, any other caption asks for a number.
struct ValuePrompt {
    QString prompt;
    QStringList values;
    QString pictureKey;
    QString caption;
};

// What a yes/no prompt shows: the whole question text as shown (the prompt routine adds its
// second line), the window caption and the picture key. A caption with option pictures
// (YesNoOptionPicture) switches the picture with the chosen option.
struct YesNoPrompt {
    QString question;
    QString caption;
    QString pictureKey;
};

class PromptService {
public:
    virtual ~PromptService() = default;

    // Runs the value prompt modally. The answer text, or nothing when the user cancelled. For a
    // choice caption the answer is the chosen or typed name unchanged; otherwise it is the
    // evaluated number written with a point and up to 15 significant digits (NumberAnswerText),
    // which LeadingNumber reads back exactly. A prompt never answers with an empty text.
    virtual std::optional<QString> askValue(const ValuePrompt& prompt) = 0;

    // Runs the yes/no prompt modally, starting on "Yes.". True for Yes, false for No, nothing
    // when the user cancelled.
    virtual std::optional<bool> askYesNo(const YesNoPrompt& prompt) = 0;
};

// The six captions whose prompts ask for a name from their list rather than a number
// (compared exactly, letter case included).
bool IsChoiceCaption(const QString& caption);

// The picture that follows the chosen line of a choice list ("Saw Tooth Style", "Saw Bore
// Style" and "Slot Style"); empty when the caption or the line has no picture of its own, in
// which case the dialog keeps the picture it shows.
QString ChoiceLinePicture(const QString& caption, const QString& line);

// The picture of a yes/no option for captions whose picture follows the option ("Hole
// Centered"); empty when the caption keeps its one picture.
QString YesNoOptionPicture(const QString& caption, bool yes);

// The answer text of a number: a point as decimal mark in every locale, up to 15 significant
// digits, plain or exponent form, whichever is shorter.
QString NumberAnswerText(double value);

// The answer texts of the yes/no dialog as prompt routines read them.
inline QString YesNoAnswerText(bool yes) {
    return yes ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace vantrel
