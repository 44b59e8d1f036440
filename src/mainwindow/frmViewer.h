// The main window: the blade drawing, the information panel and the commands.
//
// The window is split over several files by concern: frmViewer.cpp (controls, menus, toolbar,
// life cycle, command state, clock, busy animation), frmViewer_Open.cpp (opening an editor),
// frmViewer_Lists.cpp (the saw and its entity lists), frmViewer_View.cpp (drawing, view
// navigation, mouse gestures, layout).
// The commands (file commands, undo, remove, editors, printing, help) are declared here with
// their handlers; each lives in a file of its own (frmViewer_<concern>.cpp).
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "features/drawing/DrawnParts.h"
#include "widgets/OptionsCommand.h"

#include <QHash>
#include <QMainWindow>
#include <QPointF>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace vantrel {

class BusyAnimation;
class SawInfoView;
class SawPicture;
struct ViewExtents;

// One view of the drawing: the two scroll values and the zoom scale.
struct ViewState {
    std::int16_t HScroll = 0;
    std::int16_t VScroll = 0;
    double Scale = 1.0;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

class frmViewer;

// Disables the window's commands for its life and gives them back when it ends, on every path
// out of a command, errors included.
class CommandGuard {
public:
    explicit CommandGuard(frmViewer& window);
    ~CommandGuard();
    CommandGuard(const CommandGuard&) = delete;
    CommandGuard& operator=(const CommandGuard&) = delete;

private:
    frmViewer& window_;
};

// How the main window opens an editor (frmViewer::OpenEditor).
enum class EditorOpening {
    Busy, // commands off, hand-over, busy animation, commands on, Pause, modal show
    Plain // hand-over and modal show only (the General Information window)
};

class frmViewer : public QMainWindow, public ViewerPort, public OptionsMainWindow {
    Q_OBJECT
public:
    explicit frmViewer(QWidget* parent = nullptr);
    ~frmViewer() override;

    // ---- Public members, as the editors and dialogs call them ----
    void ZoomViewer();
    void MoveViewer();
    void AddMenuFile(const QString& NewFileName, const QString& NewFileDriveDir);
    void SetScale();
    void RedrawViewer();
    void UpdateSawDisplayData();
    // The tabbed input dialog at start-up; its OK hands the new saw over through SetInputInfo.
    void StartInputData();
    // The step-by-step input of a new saw, section by section, into a record of its own. False
    // when the tooth entry was cancelled: nothing else is asked and the window's saw, its name,
    // its changed flag and Undo stay as they were. True otherwise: the entered saw replaces the
    // window's saw as a new saw (TakeNewSaw).
    bool InputData();

    // Opens a saw file without a dialog (the command-line file). Returns whether it opened.
    bool OpenSawFileByPath(const QString& fileName, const QString& folder);

    // Marks the saw changed or not, and enables Undo (and disables Redo) with it.
    void SetSawChanged(bool changed);
    bool sawChanged() const { return isOn(vantrel::SawChanged); }

    // Taking a saw back from an editor or dialog: each keeps the saw it replaces for Undo
    // (KeepForUndo), then copies TransferSaw into CurrentSaw. SetInputInfo takes a new saw.
    bool SetToothInfo() override;
    void SetBoreInfo() override;
    void SetPinholeInfo() override;
    void SetKeywayInfo() override;
    void SetVariableInfo() override;
    void SetSlotInfo() override;
    void SetInputInfo() override;
    void SetPowerInfo() override;
    void SetGeneralInfo() override;
    void SetUndoRedoEnabled(bool undo, bool redo) override;

    // ---- The saw and its entity lists ----
    SawData CurrentSaw;
    EntityList DisplayEntities;
    EntityList ToothEntities;
    EntityList BoreEntities;
    EntityList PinholeEntities;
    EntityList SlotEntities;
    EntityList FileBoreEntities;
    double ZoomBase = 3.0;

    void ClearEntityLists();
    void ClearSawData();
    void ClearInfoPanel();
    // Every rebuild walks the drawn parts (BuildDrawnParts) into DisplayEntities, as the export
    // does, so the window shows what the export writes. The full rebuild regenerates every part;
    // the others regenerate the pinholes and the bore, and keep the teeth and slots while what
    // they are drawn from stays the same (SourceOfTeethAndSlots). The full and tooth rebuilds
    // remove the slots of a variable-pitch saw.
    void RebuildAllEntities();
    void RebuildAfterToothChange();
    void RebuildAfterBoreChange();
    void RebuildAfterPinholeChange();
    double ComputeZoomBase() const;
    // The same from the extents of DisplayEntities, already measured.
    double ComputeZoomBase(const ViewExtents& extents) const;
    void RemoveSlotData();
    void UpdateRemoveMenus();
    void UpdateAllRemoveMenus();

    // ---- View ----
    double ViewScale = 1.0;
    bool ScrollGuard = false;
    ViewState CurrentView;
    ViewState LastView;
    double OriginX = 0; // where the saw centre falls in the picture, picture inches
    double OriginY = 0;

    void DrawViewer();
    void ViewAll();
    // The same with the extents of DisplayEntities, already measured.
    void ViewAll(const ViewExtents& extents);
    void ViewFullScale();
    void SaveViewState();
    void ZoomPercent(double p);
    // Sets a drawing scroll value; a value outside the bar's range is refused (false).
    bool SetHScroll(int value);
    bool SetVScroll(int value);
    int HScroll() const;
    int VScroll() const;
    QString ScaleText() const;

    // ---- Layout ----
    void InitViewerWindow();
    void ArrangeViewerControls();
    // Sizes the window so that its frame, title bar included, fills the available area of its
    // screen (never below the minimum size).
    void FitWindowToScreen();

    // ---- Opening an editor (frmViewer_Open.cpp) ----
    // Makes the editor with `load` (its load step runs), hands CurrentSaw over with `handOver`
    // (the editor's hand-over routine: TransferSaw takes the saw, then the editor's take-over
    // member; the undo copy waits for a saw to come back) and shows the editor modally; returns
    // its result (QDialog::DialogCode).
    // EditorOpening::Busy brackets load and hand-over with DisableViewerCommands, plays the
    // busy animation, enables the commands again and pauses before the modal show; the commands
    // come back on every path, errors included. The editor is destroyed when it has closed; its
    // result has come back through the window's Set...Info members while it was shown.
    using EditorLoader = std::function<std::unique_ptr<QDialog>()>;
    using EditorHandOver = std::function<void(QDialog& editor, const SawData& saw)>;
    int OpenEditor(const EditorLoader& load, const EditorHandOver& handOver,
                   EditorOpening how = EditorOpening::Busy);
    // The usual case: `Editor` is a QDialog made as Editor(this) and implementing the port
    // that `handOver` (TransferToBoreEditor, ...) takes:
    //     OpenEditor<frmBoreEd>(&TransferToBoreEditor);
    template <typename Editor, typename Port>
    int OpenEditor(void (*handOver)(const SawData&, Port&), EditorOpening how = EditorOpening::Busy) {
        return OpenEditor(
            [this] { return std::unique_ptr<QDialog>(new Editor(this)); },
            [handOver](QDialog& editor, const SawData& saw) { handOver(saw, static_cast<Editor&>(editor)); },
            how);
    }

    // ---- Options (OptionsCommand.h) ----
    void RedrawAfterOptions() override;
    void ShowFeedsSpeedsCommand() override;

    // ---- Command state and busy animation ----
    void DisableViewerCommands();
    void EnableViewerCommands();
    void ShowBusyAnimation();
    void AnimateBusySaw();
    void HideBusyAnimation();
    // Spot of the animation frames on the picture, in pixels.
    QPoint AnimationSpot() const;

    // Finds a menu item or toolbar button by its name ("mnuItemAll", "tlbViewAll").
    QAction* action(const QString& name) const;

    // The "Saw file has changed!" question; true when the command may go on: the saw is
    // unchanged, or Yes saved it, or No (the saw then stays marked changed until the command
    // replaces it). Cancel, or a Yes whose save did not happen, stops the command. Enter
    // answers Yes when yesIsDefault, No otherwise.
    bool AskToSaveChanges(bool yesIsDefault);

    // The information panel's scroll value: 0 at the top, down to 10 - lines.
    int SawInfoScrollValue() const;
    int SawInfoScrollMaximum() const { return sawInfoMax_; }
    void SetSawInfoScrollValue(int value);

    // The clock text for a moment, "h:Nn am/pm  mmm dd, yyyy".
    static QString ClockText(const QDateTime& t);

    // Widgets, by their names.
    SawPicture* picViewer = nullptr;
    QScrollBar* hscViewer = nullptr;
    QScrollBar* vscViewer = nullptr;
    QGroupBox* fraSaw = nullptr;
    QFrame* picSawInfo = nullptr;
    QFrame* PicSlide = nullptr;
    SawInfoView* picSawData = nullptr;
    QScrollBar* vscSawInfo = nullptr;
    QToolBar* tlbViewer = nullptr;
    QLabel* lblScale = nullptr;
    QLabel* txtScale = nullptr;
    QLabel* panTimeDate = nullptr;
    QTimer* tmrClock = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuDesign = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuItemRemove = nullptr;
    QMenu* mnuRecentMenuHost = nullptr; // the File menu, where recent files are listed
    QAction* mnuRecentSeparator = nullptr;
    std::vector<QAction*> mnuRecentFiles; // items 1 .. RecentNumFiles
    // The busy animation over the drawing; DrawViewer saves its background square.
    std::unique_ptr<BusyAnimation> Busy;

public slots:
    // ---- Commands built with the window ----
    void mnuItemNew_Click();
    void mnuItemAll_Click();
    void mnuItemFullScale_Click();
    void mnuItemLast_Click();
    void mnuItemIn_Click();
    void mnuItemOut_Click();
    void mnuItemsplash_Click();
    void mnuAboutItem_Click();
    void mnuItemExit_Click();
    void tlbViewer_ButtonClick(const QString& key);
    void tlbViewer_ButtonMenuClick(const QString& key);
    void tmrClock_Timer();

    // ---- Commands with a file of their own (file, undo, remove, editors, printing, help) ----
    void mnuItemStepByStep_Click();
    void mnuItemNewTabbed_Click();
    void mnuItemOpen_Click();
    void mnuItemSave_Click();
    void mnuItemSaveAs_Click();
    void mnuItemPrint_Click();
    void mnuItemExport_Click();
    void mnuItemFeedsSpeeds_Click();
    void mnuItemUndo_Click();
    void mnuItemRedo_Click();
    void mnuItemClearGeneral_Click();
    void mnuItemClearTeeth_Click();
    void mnuItemClearBore_Click();
    void mnuItemClearPinholes_Click();
    void mnuItemClearKeyways_Click();
    void mnuItemClearSlots_Click();
    void mnuItemGeneral_Click();
    void mnuItemToothShape_Click();
    void mnuItemBore_Click();
    void mnuItemPinholes_Click();
    void mnuItemKeyways_Click();
    void mnuItemSlots_Click();
    void mnuItemPower_Click();
    void mnuItemVariable_Click();
    void mnuItemOptions_Click();
    void mnuItemContents_Click();
    void mnuItemSearch_Click();
    void mnuItemTech_Click();
    void mnuItemOnlineHelp_Click();
    void mnuRecentFiles_Click(int index);

public:
    // Save Saw As; true when a file was written. Supplied with the file commands.
    bool SaveSawAs();

    // ---- File commands (frmViewer_File.cpp) ----
    // Save Saw: under the current name after the replace question, or through Save Saw As for
    // a new saw. True when a file was written.
    bool SaveSaw();
    // Reads a saw file into the window. A file that cannot be read leaves the saw, its lists
    // and its name as they were and stays off the recent-file list. True when it opened.
    bool OpenSawPath(const QString& fileName, const QString& folder);
    // The recent-file items of the File menu, made afresh from the list in the settings.
    void RebuildRecentMenu();
    // The online help page.
    static QUrl OnlineHelpUrl();

    // ---- Editing (frmViewer_Edit.cpp) ----
    void RemoveGeneralData();
    void RemoveToothData();
    void RemoveBoreData();
    void RemovePinholeData();
    void RemoveKeywayData();
    // Whether Undo and Redo have something to do; the toolbar runs them whatever the menu says.
    bool UndoAvailable = false;
    bool RedoAvailable = false;
    // The one level of undo is the saw in UndoSaw with what goes with it: the file name and
    // folder it had, whether it was changed, and its imported bore outline (ImportBoreEntities).
    // Undo and Redo swap all of them with the window's.
    struct UndoCompanions {
        QString File;
        QString Dir;
        bool Changed = false;
        EntityList ImportBore;
    };
    UndoCompanions UndoWith;
    // Keeps the saw as it is now, with its companions, as the one level of undo. Every change
    // that reaches the saw runs it first: a saw taken back, a new saw, a Remove command.
    void KeepForUndo();
    // A new saw entered in the tabbed dialog or step by step replaces the window's saw: the old
    // one kept for Undo, the new one named "untitled.saw", built, fitted, drawn, marked changed.
    void TakeNewSaw(const SawData& saw);

    // The start routine's command-line file, opened once at the first activation.
    static QString CommandLineFile;
    static bool OpenCommandLineFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void DisableEditCommands();
    // ViewAll or ViewFullScale as the settings ask; ViewAll takes `extents` when given.
    void FitView(const ViewExtents* extents = nullptr);
    void TakeBackTail(bool newZoomBase);
    void RefitAfterRemove();
    void SwapWithUndoSaw(bool refitWithTeeth);
    void RunTabbedInputDialog();
    // KeepForUndo, then CurrentSaw := TransferSaw: the start of every member taking a saw back.
    void TakeTransferSaw();
    bool ReadyToReplaceWith(const QString& path);
    bool WriteCurrentSaw();
    void Form_Activate();
    void Form_Resize();
    bool Form_KeyUp(int key);
    void BuildMenus();
    void BuildToolbar();
    void BuildControls();
    void SetCaption();
    void RescaleScrollValues(double f);
    // Zooms the view by the factor f about the picture's centre: the scale (rounded to
    // DecimalPlaces) and its box, both scroll values, the view state kept, and the drawing.
    void ApplyZoomFactor(double f);
    void hscViewer_Change();
    void hscViewer_Scroll();
    void vscViewer_Change();
    void vscViewer_Scroll();
    void vscSawInfo_Change();
    void picViewer_MouseDown(Qt::MouseButton button, QPointF at);
    void picViewer_MouseMove(Qt::MouseButtons buttons, QPointF at);
    void picViewer_MouseUp(Qt::MouseButton button, QPointF at);
    void picSawData_Help();
    QAction* makeAction(QMenu* menu, const QString& name, const QString& caption,
                        const QKeySequence& shortcut = {});

    QHash<QString, QAction*> actions_;
    QHash<QString, QAction*> toolButtons_;
    bool loaded_ = false;
    // A resize left the picture to be drawn before the window next paints.
    bool drawPending_ = false;
    bool DrawsBeforeThePaint(const QObject* watched, const QEvent* e) const;
    bool activatedOnce_ = false;
    int sawInfoMax_ = -50;
    double PrevPicWidth = 0;
    double PrevPicHeight = 0;
    QPointF PanStart, PanEnd, ZoomStart, ZoomEnd;
    int MinViewerWidth = 800;
    int MinViewerHeight = 600;
    // The imported bore outline as it was when the open editor was opened: the bore editor puts
    // its own into ImportBoreEntities just before it sends, and Undo must bring back the old one.
    std::optional<EntityList> importBoreAtOpening_;
    // What ToothEntities and SlotEntities were drawn from by the last rebuild.
    std::optional<TeethAndSlotsSource> teethAndSlotsDrawnFrom_;
    enum class Rebuild { All, Tooth, Other };
    void RebuildEntities(Rebuild rebuild);
    // Set at load until the window manager has told the frame's size and the window is refitted.
    bool fitToFramePending_ = false;
    QSize fittedSize_;
};

// The inside geometry of a window whose frame (margins `frame` round the inside) fills
// `available`, grown to `minimum` where the area is smaller.
QRect FrameFitGeometry(const QRect& available, const QMargins& frame, const QSize& minimum);

} // namespace vantrel
