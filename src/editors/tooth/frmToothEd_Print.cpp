// The tooth editor's "&Print Tooth Shape": the saw as the editor holds it, sent or not.
#include "editors/tooth/frmToothEd_Print.h"

#include "editors/EditorPrints.h"
#include "editors/tooth/frmToothEd.h"

#include <QAction>

namespace vantrel {

void WireToothShapePrint(frmToothEd& editor) {
    QAction* entry = editor.action(QStringLiteral("mnuItemPrintShape"));
    if (!entry)
        return;
    QObject::connect(entry, &QAction::triggered, &editor, [&editor] {
        PrintToothShapeCommand(editor, editor.ToothSaw, [&editor] { editor.RedrawToothPreview(); });
    });
}

} // namespace vantrel
