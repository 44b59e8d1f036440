// The main window's file, help and options commands: new saw from the tabbed dialog, open,
// save, save as, the recent-file list, DXF export, the feeds-and-speeds program, Options and
// the help commands.
#include "mainwindow/frmViewer.h"

#include "document/DxfWriter.h"
#include "document/Handover.h"
#include "document/SawFile.h"
#include "features/bore/Bore.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/opening/ChangedValues.h"
#include "features/opening/FileValues.h"
#include "geometry/Extents.h"
#include "input/frmInputData.h"
#include "mainwindow/SawFilePaths.h"
#include "mainwindow/Services.h"
#include "painting/SawPicture.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/frmCfg.h"
#include "widgets/frmHelp.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QUrl>

namespace vantrel {

namespace {

const QString kUntitled = QStringLiteral("untitled.saw");

} // namespace

// ---------------------------------------------------------------------------------------------
// New saw from the tabbed dialog

// The saw on the window stays until the dialog's OK hands the new one over (SetInputInfo); a
// cancelled dialog leaves the saw, its name, its changed flag and Undo as they were.
void frmViewer::mnuItemNewTabbed_Click() {
    if (!AskToSaveChanges(true))
        return;
    RunTabbedInputDialog();
}

void frmViewer::TakeNewSaw(const SawData& saw) {
    // Undo after the new saw returns to the saw before it, under its own name.
    KeepForUndo();
    Settings().CurrentSawFile = kUntitled;
    SetCaption();
    ClearEntityLists();
    CurrentSaw = saw;
    // The new saw's bore file was chosen, not read: it is read once, here.
    ReadImportedBore(CurrentSaw.Bore, ImportBoreEntities);
    RebuildAllEntities();
    UpdateAllRemoveMenus();
    TakeBackTail(true);
}

// The tabbed input dialog starts from an empty saw of its own; its OK hands the saw over
// through SetInputInfo before it closes, its Cancel hands nothing over.
void frmViewer::RunTabbedInputDialog() {
    frmInputData dialog(this);
    dialog.exec();
}

// At start-up: the dialog over the blank saw the window started with.
void frmViewer::StartInputData() {
    frmInputData dialog(this);
    Pause();
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Opening

bool frmViewer::OpenSawPath(const QString& fileName, const QString& folder) {
    bool opened = false;
    {
        CommandGuard guard(*this);
        ShowBusyAnimation();
        // The file is read aside first: a file that cannot be read leaves the saw on the
        // screen, its lists and its name as they were.
        const SawFileRead read = ReadSawFile(folder + fileName);
        TellSawFileRead(read);
        opened = read.Outcome == SawFileOutcome::Opened;
        if (opened) {
            // The window's document replaced in one step: the name, the saw and its outline.
            AppSettings& cfg = Settings();
            cfg.CurrentSawFile = fileName;
            cfg.CurrentSawDir = folder;
            SetCaption();
            EntityList imported = NewEntityList();
            if (read.Saw.Bore.BoreStyle == ImportBore)
                AppendEntities(imported, read.Outline);
            // The bore's file is read once here; everything after takes the outline kept.
            ReadImportedBore(read.Saw.Bore, imported);
            ClearEntityLists();
            ClearSawData();
            ImportBoreEntities = std::move(imported);
            FileBoreEntities = read.Outline;
            CurrentSaw = read.Saw;
            // What only a file can hold beyond the windows' limits is held as they hold it.
            HoldFileValues(CurrentSaw);
            RebuildAllEntities();
            UpdateSawDisplayData();
            // A file may hold what no window accepts: what is not drawn is said once here, and
            // the panel keeps saying it; so is every stored value the drawing corrected or the
            // reading held (a real the file holds as no number is read as 0), which the next
            // Save writes.
            QStringList told = NotDrawnReasons(CurrentSaw);
            // So is what of the outline drawn still cannot be cut, where parts meet that no rule
            // keeps apart: the export asks about it.
            if (const QString open = OpeningOutlineFault(CurrentSaw); !open.isEmpty())
                told << open;
            if (const QStringList changed = ChangedValues(read.Saw, CurrentSaw, read.NonFinite);
                !changed.isEmpty()) {
                if (!told.isEmpty())
                    told << QString();
                told << QStringLiteral("Drawing the saw changed these values; the next Save keeps the new ones:");
                told << changed;
            }
            if (!told.isEmpty())
                ShowMessage(told.join(QLatin1Char('\n')), ProgramTitle(), MsgIcon::Information);
            // One pass over the outline for the zoom base and the fit.
            ViewExtents extents;
            GetEntityExtents(DisplayEntities, extents);
            ZoomBase = ComputeZoomBase(extents);
            ScrollGuard = true;
            FitView(&extents);
            SaveViewState();
            ScrollGuard = false;
        } else if (read.Outcome == SawFileOutcome::NoFile) {
            ShowMessage(QStringLiteral("File ") + folder + fileName + QStringLiteral(" not found!"),
                        QStringLiteral("File Not Found!"), MsgIcon::Critical, MsgButtons::Ok);
        }
        HideBusyAnimation();
        if (opened)
            SetSawChanged(false);
    }
    if (opened) {
        UpdateAllRemoveMenus();
        AddMenuFile(fileName, folder);
    }
    return opened;
}

// Asks what to do with unsaved changes before `path` replaces the saw. True when the command
// may go on and read the file; false when it ends here.
bool frmViewer::ReadyToReplaceWith(const QString& path) {
    const AppSettings& cfg = Settings();
    const bool same = path == cfg.CurrentSawDir + cfg.CurrentSawFile;
    if (!sawChanged())
        return !same; // an unchanged file that is already shown is not read again
    if (!same)
        return AskToSaveChanges(true);
    const MsgAnswer a = ShowMessage(QStringLiteral("     File already open!  Save file before opening?"),
                                    QStringLiteral("File open!"), MsgIcon::None, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel)
        return false;
    // A save that did not happen keeps the edits: the file is not read over them.
    if (a == MsgAnswer::Yes)
        return SaveSaw();
    return true;
}

void frmViewer::mnuItemOpen_Click() {
    const AppSettings& cfg = Settings();
    FileChoice choice;
    choice.title = QStringLiteral("Open Saw");
    choice.folder = cfg.CurrentSawDir;
    choice.fileName = cfg.CurrentSawFile;
    choice.filter = SawFileFilter();
    choice.overwritePrompt = false;
    const std::optional<QString> path = platform().files().chooseOpen(choice);
    if (!path)
        return;
    const SawPath parts = PathParts(*path);
    if (!ReadyToReplaceWith(parts.DriveDir + parts.FileName))
        return;
    OpenSawPath(parts.FileName, parts.DriveDir);
}

void frmViewer::mnuRecentFiles_Click(int index) {
    AppSettings& cfg = Settings();
    if (index < 1 || index > std::min<int>(cfg.RecentNumFiles, kRecentFileSlots))
        return;
    // The file as listed now: a save below may reorder the list.
    const RecentFile entry = cfg.RecentFiles[static_cast<std::size_t>(index - 1)];
    QString folder = entry.DriveDir;
    FixTrailingBackslash(folder);
    if (!ReadyToReplaceWith(entry.DriveDir + entry.FileName))
        return;
    if (!FileExists(folder + entry.FileName)) {
        ShowMessage(QStringLiteral("File ") + folder + entry.FileName + QStringLiteral(" not found!"),
                    QStringLiteral("File Not Found!"), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    OpenSawPath(entry.FileName, folder);
}

// ---------------------------------------------------------------------------------------------
// Saving

bool frmViewer::WriteCurrentSaw() {
    const AppSettings& cfg = Settings();
    SetCaption();
    bool written = false;
    {
        CommandGuard guard(*this);
        ShowBusyAnimation();
        written = SaveSawFile(CurrentSaw, cfg.CurrentSawDir + cfg.CurrentSawFile);
        if (written)
            SetSawChanged(false);
        HideBusyAnimation();
    }
    return written;
}

bool frmViewer::SaveSaw() {
    const AppSettings& cfg = Settings();
    if (cfg.CurrentSawFile == kUntitled)
        return SaveSawAs();
    const MsgAnswer a =
        ShowMessage(cfg.CurrentSawDir + cfg.CurrentSawFile +
                        QStringLiteral("\nThis file already exists.\nDo you want to replace it?"),
                    QStringLiteral("Save"), MsgIcon::Warning, MsgButtons::YesNo);
    if (a != MsgAnswer::Yes)
        return false;
    return WriteCurrentSaw();
}

bool frmViewer::SaveSawAs() {
    AppSettings& cfg = Settings();
    FileChoice choice;
    choice.title = QStringLiteral("Save Saw As");
    choice.folder = cfg.CurrentSawDir;
    choice.fileName = cfg.CurrentSawFile;
    choice.filter = SawFileFilter();
    choice.overwritePrompt = true;
    const std::optional<QString> path = platform().files().chooseSave(choice);
    if (!path)
        return false;
    const SawPath chosen = SawPathOfChoice(*path);
    // The dialog asked about the name as typed; a name that got its ending here is asked about
    // before an existing file under it is replaced.
    if (chosen.FileName != QFileInfo(*path).fileName() && FileExists(chosen.DriveDir + chosen.FileName)) {
        const MsgAnswer a =
            ShowMessage(chosen.DriveDir + chosen.FileName +
                            QStringLiteral("\nThis file already exists.\nDo you want to replace it?"),
                        QStringLiteral("Save"), MsgIcon::Warning, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes)
            return false;
    }
    const QString previousFile = cfg.CurrentSawFile;
    const QString previousDir = cfg.CurrentSawDir;
    cfg.CurrentSawFile = chosen.FileName;
    cfg.CurrentSawDir = chosen.DriveDir;
    if (!WriteCurrentSaw()) {
        // Nothing was written under the new name, so the saw keeps the name it had.
        cfg.CurrentSawFile = previousFile;
        cfg.CurrentSawDir = previousDir;
        SetCaption();
        return false;
    }
    AddMenuFile(cfg.CurrentSawFile, cfg.CurrentSawDir);
    return true;
}

void frmViewer::mnuItemSave_Click() {
    SaveSaw();
}

void frmViewer::mnuItemSaveAs_Click() {
    SaveSawAs();
}

// ---------------------------------------------------------------------------------------------
// Recent files

void frmViewer::AddMenuFile(const QString& NewFileName, const QString& NewFileDriveDir) {
    AddRecentFile(Settings(), NewFileName, NewFileDriveDir);
    RebuildRecentMenu();
    SaveConfigOrWarn();
}

void frmViewer::RebuildRecentMenu() {
    for (QAction* item : mnuRecentFiles) {
        mnuFile->removeAction(item);
        item->deleteLater();
    }
    mnuRecentFiles.clear();
    const AppSettings& cfg = Settings();
    const int n = std::clamp<int>(cfg.RecentNumFiles, 0, kRecentFileSlots);
    mnuRecentSeparator->setVisible(n > 0);
    const QList<QAction*> items = mnuFile->actions();
    QAction* before = items.value(items.indexOf(mnuRecentSeparator) + 1);
    for (int i = 0; i < n; ++i) {
        const RecentFile& entry = cfg.RecentFiles[static_cast<std::size_t>(i)];
        auto* item = new QAction(entry.DriveDir + entry.FileName, mnuFile);
        item->setObjectName(QStringLiteral("mnuRecentFiles%1").arg(i + 1));
        mnuFile->insertAction(before, item);
        mnuRecentFiles.push_back(item);
        // Listed while a job runs, it stays off with the other commands until the job ends.
        item->setEnabled(tlbViewer->isEnabled());
        const int index = i + 1;
        connect(item, &QAction::triggered, this, [this, index] { mnuRecentFiles_Click(index); });
    }
}

// ---------------------------------------------------------------------------------------------
// Export

void frmViewer::mnuItemExport_Click() {
    const AppSettings& cfg = Settings();
    FileChoice choice;
    choice.title = QStringLiteral("Export Dxf File");
    choice.folder = cfg.CurrentDxfDir;
    choice.fileName = DefaultExportName(cfg.CurrentSawFile);
    choice.filter = DxfFileFilter();
    choice.overwritePrompt = true;
    const std::optional<QString> path = platform().files().chooseSave(choice);
    if (!path)
        return;
    const QString target = ExportPathOfChoice(*path);
    if (target != *path && FileExists(target)) {
        const MsgAnswer a =
            ShowMessage(target + QStringLiteral("\nThis file already exists.\nDo you want to replace it?"),
                        QStringLiteral("Export Dxf File"), MsgIcon::Warning, MsgButtons::YesNo);
        if (a != MsgAnswer::Yes)
            return;
    }
    CommandGuard guard(*this);
    // The export tells every outcome itself: a saw it refuses, an outline that cannot be cut, a
    // file that cannot be written.
    ExportSawToDxf(CurrentSaw, target, DefaultSawExportGenerators(), [this](bool writing) {
        if (writing) {
            ShowBusyAnimation();
            return;
        }
        HideBusyAnimation();
        DrawViewer();
    });
}

// ---------------------------------------------------------------------------------------------
// Feeds and speeds, Options, help

void frmViewer::mnuItemFeedsSpeeds_Click() {
    const QString program = Settings().FeedSpeedLocation.trimmed();
    if (program.isEmpty())
        return;
    // The program starts in its own folder, without a shell and without arguments.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QFileInfo(program).absolutePath());
    platform().desktop().startProgram(program, QStringList());
    QDir::setCurrent(previous);
}

void frmViewer::mnuItemOptions_Click() {
    RunOptionsDialog(this);
}

void frmViewer::RedrawAfterOptions() {
    RedrawViewer();
    UpdateSawDisplayData();
}

void frmViewer::ShowFeedsSpeedsCommand() {
    action(QStringLiteral("mnuItemFileSep4"))->setVisible(true);
    QAction* feeds = action(QStringLiteral("mnuItemFeedsSpeeds"));
    feeds->setVisible(true);
    feeds->setEnabled(true);
}

void frmViewer::mnuItemContents_Click() {
    ShowHelpContents(picViewer);
}

void frmViewer::mnuItemSearch_Click() {
    ShowHelpSearch(picViewer);
}

void frmViewer::mnuItemTech_Click() {
    ShowHelpTopic(2, picViewer);
}

QUrl frmViewer::OnlineHelpUrl() {
    return QUrl(QStringLiteral("https://") + QString::fromLatin1(kMakerWebSite) +
                QStringLiteral("/help.php"));
}

void frmViewer::mnuItemOnlineHelp_Click() {
    if (!platform().desktop().openUrl(OnlineHelpUrl()))
        ShowMessage(QStringLiteral("There was an error when trying to open a default browser"),
                    QStringLiteral("Error"), MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace vantrel
