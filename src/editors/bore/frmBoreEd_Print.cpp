// The bore editor's "Print Bore": the bore as the editor holds it, with the pinholes near the
// hub, sent or not.
#include "editors/bore/frmBoreEd_Print.h"

#include "editors/EditorPrints.h"
#include "editors/bore/frmBoreEd.h"

#include <QAction>

namespace vantrel {

void WireBorePrint(frmBoreEd& editor) {
    QAction* entry = editor.action(QStringLiteral("mnuItemPrintBore"));
    if (!entry)
        return;
    QObject::connect(entry, &QAction::triggered, &editor, [&editor] {
        PrintBoreCommand(editor, editor.WorkBore, editor.WorkPinholes, editor.WorkKeyways,
                         editor.ImportOutline, [&editor] { editor.RedrawBorePreview(); });
    });
}

} // namespace vantrel
