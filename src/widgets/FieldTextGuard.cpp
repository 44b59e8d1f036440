// The guard of a fixed-width text field.
#include "widgets/FieldTextGuard.h"

#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/ControlEvents.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace vantrel {

namespace {

// The last text the guard let stand, and where the cursor stood in it.
class GuardState final : public QObject {
public:
    GuardState(QLineEdit* edit, TextRefusal refusal)
        : QObject(edit), edit_(edit), refusal_(std::move(refusal)), accepted_(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (refusal_(text).isEmpty())
                accepted_ = text;
        });
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text); });
    }

private:
    void edited(const QString& text) {
        const QString refusal = refusal_(text);
        if (refusal.isEmpty())
            return;
        // The cursor goes back to where the refused characters went in.
        const int at = edit_->cursorPosition() - static_cast<int>(text.size() - accepted_.size());
        {
            const QSignalBlocker quiet(edit_);
            edit_->setText(accepted_);
            edit_->setCursorPosition(std::clamp(at, 0, static_cast<int>(accepted_.size())));
        }
        ShowMessage(refusal, ProgramTitle(), MsgIcon::Warning);
    }

    QLineEdit* edit_;
    TextRefusal refusal_;
    QString accepted_;
};

} // namespace

void GuardFieldText(QLineEdit* edit, TextRefusal refusal) {
    SelectBoxTextAfterMessages();
    if (edit != nullptr)
        new GuardState(edit, std::move(refusal));
}

} // namespace vantrel
