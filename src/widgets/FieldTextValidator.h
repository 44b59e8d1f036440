// Typed text for a fixed-width text field of a saw: refused as it is typed or pasted when it
// would not fit, never cut afterwards.
#pragma once

#include <QValidator>

namespace vantrel {

// At most `width` characters, each one Latin-1 byte.
class FieldTextValidator final : public QValidator {
public:
    FieldTextValidator(int width, QObject* parent) : QValidator(parent), width_(width) {}
    State validate(QString& input, int&) const override {
        if (input.size() > width_)
            return Invalid;
        for (QChar c : input)
            if (c.unicode() > 0xFF)
                return Invalid;
        return Acceptable;
    }

private:
    int width_;
};

} // namespace vantrel
