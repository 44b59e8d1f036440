// The frame every feature editor is built on (tooth, bore, keyway, pinhole and slot editors): a
// modal window on a private copy of the saw with a picture, a status and a hint line, an input
// frame, the menu bar of the editor's table of entries, the size rule, the lock, the send
// animation, the switch between dialog and typing mode, minimising with the main window and the
// redraw after the Options dialog's Apply. An editor derives from it, gives its menus in the
// setup, builds its own boxes in inputFrame() (binding each with a ValueBox) and fills in the
// hooks below.
#pragma once

#include "document/SawData.h"
#include "document/Settings.h"
#include "platform/Screen.h"
#include "widgets/frmCfg.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace vantrel {

class BusyAnimation;
class SawPicture;
class ValueBox;
class ValueBoxGroup;

// One entry of an editor's menu bar, as the editor's design lists it. The menus stand in the
// order of their first entries, the entries in the order given.
struct MenuEntry {
    const char* menu;          // the menu's caption: "&File"
    const char* name;          // the entry's name ("mnuItemSend"); none for a separator line
    const char* caption;       // with its mnemonic: "&Send to Viewer"
    const char* shortcut = ""; // as a key sequence reads it: "Ctrl+V", "F1"
    bool lockable = false;     // disabled while the editor is locked
};
using MenuTable = std::vector<MenuEntry>;

// The menus of the editing pattern, the tooth shape editor's: File with New, New Step by Step,
// Send to Viewer (Ctrl+V), the entries of `print` and, after a separator, Exit; View with
// Dialog Boxes; Tools with Options; Help with Contents, Search, Obtain Technical Help, Splash
// and, after a separator, About.
MenuTable EditingPatternMenus(const MenuTable& print = {});
// The menus of the bore, keyway, pinhole and slot editors: the editor's own File and Edit
// entries and the View entries before Dialog Boxes (`own`), then Dialog Boxes, Tools with
// Options, and Help with Contents (answering F1 where `contentsOnF1`), Search, Obtaining
// Technical Support, Splash and, after a separator, About.
MenuTable FeatureEditorMenus(const MenuTable& own, bool contentsOnF1);

// What sets one editor apart from another in the frame.
struct EditorFrameSetup {
    QString objectName;                             // "frmToothEd"
    QString caption;                                // "Tooth Shape Editor"
    QString pictureName;                            // "PicEditor" or "picViewer"
    bool AppSettings::*dialogModeSetting = nullptr; // &AppSettings::ToothShapeDialog
    int redrawRank = 0;                             // order among the editors redrawn after Options Apply
    QString aboutText;                              // shown after "Vantrel" in the About box
    int techHelpContext = 2;                        // topic of the Help menu's technical help entry
    // The window's size on a screen (EditorGeometry; the bore editor's BoreEditorGeometry).
    QRect (*sizeRule)(const QRect& screen, double editorRatio) = &EditorGeometry;
    // The menu bar. The frame runs the entries it knows by name (mnuItemNew, mnuItemSend,
    // mnuItemExit, mnuItemDialogBoxes, mnuItemOptions, mnuItemContents, mnuItemSearch,
    // mnuItemTech, mnuItemSplash, mnuItemAbout); the editor connects its others.
    MenuTable menus = EditingPatternMenus();
};

class EditorFrame : public QDialog, public SettingsRedrawTarget {
    Q_OBJECT
public:
    EditorFrame(QWidget* parent, const EditorFrameSetup& setup);
    ~EditorFrame() override;

    // ---- Controls ----
    SawPicture* picture() const { return picture_; }
    // Help opens over the preview, as the main window's opens over its drawing, and leaves the
    // editor's fields in sight.
    QWidget* HelpOwner();
    QLabel* statusLine() const { return lblStatus_; }
    QLabel* hintLine() const { return lblHint_; }
    // The input frame; the editor gives it its designed size and fills it.
    QFrame* inputFrame() const { return inputFrame_; }
    // The window's inner area below the menu bar, where picture and frame are arranged.
    QWidget* body() const { return body_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // A menu by its name: "mnu" and its caption without the mnemonic (mnuFile, mnuEdit ...).
    QMenu* menu(const QString& name) const;
    QMenu* fileMenu() const { return menu(QStringLiteral("mnuFile")); }
    QMenu* viewMenu() const { return menu(QStringLiteral("mnuView")); }
    QMenu* toolsMenu() const { return menu(QStringLiteral("mnuTools")); }
    QMenu* helpMenu() const { return menu(QStringLiteral("mnuHelp")); }
    // A menu entry by its name, from the setup's table or added since.
    QAction* action(const QString& name) const { return actions_.value(name); }
    // Adds an entry to a menu (before File's separator for the File menu). A `lockable` entry is
    // disabled while the editor is locked.
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, bool lockable,
                        const QKeySequence& shortcut = {});

    // ---- Input modes ----
    // Dialog mode: the value boxes are locked and a click opens a prompt; typing mode: they take
    // typed expressions. The mode is the editor's setting, shown as the "Dialog Boxes" check.
    bool DialogMode() const;
    // View > Dialog Boxes: drops the typing not confirmed in any box (each shows its stored value
    // again), flips the mode, runs ModeChanged, keeps the focus on the value it was on (in its
    // box, or its list in typing mode) and reselects the focused box's text for the new mode.
    void ToggleDialogMode();

    // ---- Status and hint lines ----
    void SetStatus(const QString& text);
    void SetHint(const QString& text);
    QString Status() const;
    QString Hint() const;

    // ---- Window size and place ----
    // The size rule of the setup, on the usable area of the screen (the screen service); the
    // window is kept at this size.
    QSize EditorSize() const { return editorSize_; }
    void ApplySizeRule();
    void CentreOnScreen();

    // ---- Lock ----
    // Disables the input frame and the lockable menu entries, and shows the busy pointer; Exit,
    // the help entries and the menu titles stay enabled. Nested locks count.
    void LockEditor();
    void UnlockEditor();
    bool IsLocked() const { return lockDepth_ > 0; }

    // ---- Send animation ----
    BusyAnimation& Animation() const { return *animation_; }
    // Keeps the square of a freshly drawn picture image that the animation composes on.
    void SaveAnimationBackground(const QImage& pictureImage, QPoint spot);
    // Plays the eighteen frames over the picture and takes the last one off again.
    void SendSawAnimation();

    // ---- Commands every editor has ----
    // "Send to Viewer" / OK: a SendRefusal is told and nothing else happens, and so is a saw the
    // drawing has no room for whole (DrawingTooSmall); otherwise, when the
    // saw's outline can be cut or the user sends it anyway (the export's question), lock,
    // animate, HandOver; accepted closes the
    // editor (then Pause); refused, or an error while the main window takes the saw, leaves it
    // open and unlocked with its values (an error is shown). The lock is released on every path.
    void SendToViewer();
    // "Exit" / Cancel: Pause, hide, close; nothing goes back.
    void ExitEditor();
    void ShowOptions();
    void ShowAbout();
    void ShowSplash();

    // The binders of the window's value boxes: each editor makes its ValueBoxes in this group.
    ValueBoxGroup& Boxes() const { return *boxes_; }
    const std::vector<ValueBox*>& ValueBoxes() const;

    // Shows "Error Number: <n>\n<description>\nSub Program <name>" for an error a command caught.
    static void ShowCommandError(const std::exception& error, const QString& subProgram,
                                 const QString& title);
    static QString CommandErrorText(int number, const QString& description, const QString& subProgram);

    // ---- SettingsRedrawTarget ----
    int SettingsRedrawRank() const override { return setup_.redrawRank; }
    void RedrawForSettings() override;

protected:
    // ---- Hooks for the editor ----
    // The public redraw member (RedrawTooth, RedrawBore ...): colours, size, arrangement, redraw.
    // The default does colours, size rule, Arrange, centring and RedrawPreview.
    virtual void RedrawEditor();
    // Rewrites the value boxes from the editor's saw (UpdateSawData ...).
    virtual void RefreshBoxes() {}
    // Redraws the picture from the editor's saw.
    virtual void RedrawPreview() {}
    // Places picture, lines and frame in body(); the default puts the picture above the frame.
    virtual void Arrange();
    // After a mode switch: relayout (lock or unlock the boxes, swap the selectors).
    virtual void ModeChanged() {}
    // The send guard: why the saw cannot be sent yet (told to the user), empty when it can; and
    // the hand-over to the main window (true when it took the saw).
    virtual QString SendRefusal() const { return {}; }
    virtual bool HandOver() { return false; }
    // The whole saw as the main window will hold it after taking the editor's values (the
    // edited section's flag set as it will set it), for the outline check before sending;
    // false for an editor whose sending changes no drawing.
    virtual bool SawToSend(SawData& /*saw*/) const { return false; }
    // File > New.
    virtual void NewCommand() {}

    // Colours of the picture background and of the status and hint lines from the settings.
    void ApplyColours();
    void ClearLinesOverBackground();

    void changeEvent(QEvent* event) override;
    // Return presses the window's focused button from the first show on; the first show puts
    // the focus on the input frame's first control.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();

    EditorFrameSetup setup_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    SawPicture* picture_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* lblHint_ = nullptr;
    QFrame* inputFrame_ = nullptr;
    QAction* fileSeparator_ = nullptr;
    QHash<QString, QAction*> actions_;
    std::vector<QAction*> lockable_;
    ValueBoxGroup* boxes_ = nullptr;
    std::unique_ptr<BusyAnimation> animation_;
    QSize editorSize_;
    int lockDepth_ = 0;
    bool arranging_ = false;
    bool shownOnce_ = false;
    // Minimising with the main window.
    Qt::WindowStates viewerWindowState_;
    bool editorMinimised_ = false;
};

// Locks an editor for its life; unlocks on every way out, errors included.
class EditorLock {
public:
    explicit EditorLock(EditorFrame& frame) : frame_(frame) { frame_.LockEditor(); }
    ~EditorLock() { frame_.UnlockEditor(); }
    EditorLock(const EditorLock&) = delete;
    EditorLock& operator=(const EditorLock&) = delete;

private:
    EditorFrame& frame_;
};

} // namespace vantrel
