// The bore's description box.
#include "widgets/DescriptionBox.h"

#include "features/bore/BoreFields.h"
#include "platform/Platform.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace vantrel {

// Nothing is stored until the text passes BoreDescriptionRefusal, so the saw and `accepted` always
// hold the same last accepted text.
bool TakeBoreDescription(QPlainTextEdit& box, QString& accepted, SawGeneralData& general) {
    const QString text = box.toPlainText();
    const QString refusal = BoreDescriptionRefusal(text);
    if (refusal.isEmpty()) {
        accepted = text;
        general.OtherBoreText = text.toLatin1().toStdString();
        return true;
    }
    {
        // The blocker keeps setPlainText from emitting the box's change signals, so listeners
        // never take the restored text for a new edit.
        const QSignalBlocker quiet(&box);
        box.setPlainText(accepted);
        box.moveCursor(QTextCursor::End);
    }
    ShowMessage(refusal, QStringLiteral("Description"), MsgIcon::Warning);
    return false;
}

} // namespace vantrel
