// Opening an editor from the main window: the same steps for every Design command.
#include "mainwindow/frmViewer.h"

#include "document/SawFile.h"
#include "platform/Clock.h"

#include <QDialog>

namespace vantrel {

int frmViewer::OpenEditor(const EditorLoader& load, const EditorHandOver& handOver, EditorOpening how) {
    // While the editor is open, the undo copy of a saw it sends keeps the outline from now.
    struct OutlineAtOpening {
        std::optional<EntityList>& kept;
        ~OutlineAtOpening() { kept.reset(); }
    } outline{importBoreAtOpening_};
    importBoreAtOpening_ = ImportBoreEntities;
    std::unique_ptr<QDialog> editor;
    if (how == EditorOpening::Busy) {
        CommandGuard guard(*this);
        editor = load();
        if (!editor)
            return QDialog::Rejected;
        handOver(*editor, CurrentSaw);
        ShowBusyAnimation();
        HideBusyAnimation();
    } else {
        editor = load();
        if (!editor)
            return QDialog::Rejected;
        handOver(*editor, CurrentSaw);
    }
    if (how == EditorOpening::Busy)
        Pause();
    return editor->exec();
}

} // namespace vantrel
