// Scripted answers for a chain of prompts: each step names the caption of the question it
// expects and the answer to give, so a test can queue the answers and then check that exactly
// these questions were asked, in this order.
#pragma once

#include "support/Fakes.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vantrel::testing {

// One scripted answer: a number or a name for a value prompt, a yes/no answer, or a cancel of
// either kind.
struct Answer {
    enum Kind { Number, Text, Cancel, Yes, No, YesNoCancel } kind;
    double number = 0;
    const char* text = nullptr;
};
inline Answer N(double n) {
    return {Answer::Number, n};
}
inline Answer T(const char* t) {
    return {Answer::Text, 0, t};
}
inline const Answer kCancel{Answer::Cancel};
inline const Answer kYes{Answer::Yes};
inline const Answer kNo{Answer::No};
inline const Answer kYesNoCancel{Answer::YesNoCancel};

// A question expected by its caption, and the answer given to it.
struct Step {
    const char* caption;
    Answer answer;
};
using Script = std::vector<Step>;

inline Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void Queue(FakePrompts& prompts, const Script& script) {
    for (const Step& s : script) {
        switch (s.answer.kind) {
        case Answer::Number:
            prompts.answerNumber(s.answer.number);
            break;
        case Answer::Text:
            prompts.answerText(QString::fromUtf8(s.answer.text));
            break;
        case Answer::Cancel:
            prompts.answerCancel();
            break;
        case Answer::Yes:
            prompts.yesNoAnswers.push_back(true);
            break;
        case Answer::No:
            prompts.yesNoAnswers.push_back(false);
            break;
        case Answer::YesNoCancel:
            prompts.yesNoAnswers.push_back(std::nullopt);
            break;
        }
    }
}

inline QStringList Captions(const Script& script) {
    QStringList c;
    for (const Step& s : script)
        c << QString::fromUtf8(s.caption);
    return c;
}

} // namespace vantrel::testing
