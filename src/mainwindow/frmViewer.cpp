// The main window: controls, menus and toolbar, life cycle, command state, clock and the busy
// animation.
#include "mainwindow/frmViewer.h"
#include "platform/ProgramTitle.h"
#include "widgets/BusyAnimation.h"

#include "mainwindow/SawInfoPanel.h"
#include "mainwindow/Services.h"
#include "painting/SawPicture.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "resources/Artwork.h"
#include "widgets/WheelScroll.h"
#include "widgets/frmAbout.h"
#include "widgets/frmHelp.h"
#include "widgets/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

// The pictures live in the GUI library, whose resources must be registered by name once.
static void InitViewerResources() {
    // Registers the compiled resources named "resources" so the ":/vantrel/..." paths resolve; the
    // constructor calls it before loading the window icon.
    Q_INIT_RESOURCE(resources);
}

namespace vantrel {

// Set before the window shows; Form_Activate opens the file once and clears both.
QString frmViewer::CommandLineFile;
bool frmViewer::OpenCommandLineFile = false;

namespace {

// Put on the drawing's scroll bars as their "Tag" property. The key filter leaves key releases
// alone while one of them has focus, so the arrow keys move the bar and not the info panel.
const char* const kScrollTag = "PictureScroll";

// Toolbar buttons in their order: key, hint text, the menu command they run.
struct ToolButtonSpec {
    const char* key;
    const char* hint;
    const char* command;
};
// The array's order is the toolbar's order. Separators follow Print, Redo and Variable Pitch. A
// button whose command names no action is disabled.
const ToolButtonSpec kToolButtons[] = {
    {"tlbNew", "New Saw", "mnuItemNew"},
    {"tlbStepByStep", "New Saw Step by Step", "mnuItemStepByStep"},
    {"tlbOpen", "Open Saw File", "mnuItemOpen"},
    {"tlbSave", "Save Saw File", "mnuItemSave"},
    {"tlbPrint", "Print ", "mnuItemPrint"},
    {"tlbUndo", "Undo", "mnuItemUndo"},
    {"tlbRedo", "Redo", "mnuItemRedo"},
    {"tlbGeneral", "General Information", "mnuItemGeneral"},
    {"tlbTeeth", "Tooth Shape", "mnuItemToothShape"},
    {"tlbBore", "Bore ", "mnuItemBore"},
    {"tlbKeyways", "Keyways", "mnuItemKeyways"},
    {"tlbPinholes", "Pinholes", "mnuItemPinholes"},
    {"tlbSlots", "Slots", "mnuItemSlots"},
    {"tlbPower", "Power Requirements", "mnuItemPower"},
    {"tlbVariable", "Variable Pitch", "mnuItemVariable"},
    {"tlbViewAll", "View All", "mnuItemAll"},
    {"tlbViewOne", "View 1 to 1 Scale", "mnuItemFullScale"},
    {"tlbViewPlus", "Zoom In", "mnuItemIn"},
    {"tlbViewMinus", "Zoom Out", "mnuItemOut"},
};

struct PercentSpec {
    const char* key;
    const char* text;
    double p;
};
// Each entry's factor goes to ZoomPercent when its item is chosen from the percent drop-down.
const PercentSpec kPercents[] = {
    {"tlbView25", "25%", 0.25},   {"tlbView50", "50%", 0.5},    {"tlbView75", "75%", 0.75},
    {"tlbView100", "100%", 1.0},  {"tlbView125", "125%", 1.25}, {"tlbView150", "150%", 1.5},
    {"tlbView175", "175%", 1.75}, {"tlbView200", "200%", 2.0},  {"tlbView250", "250%", 2.5},
    {"tlbView300", "300%", 3.0},
};

// The items that the command state switches off while a job runs and on again after.
const char* const kSwitchedItems[] = {
    "mnuItemSave",    "mnuItemSaveAs", "mnuItemOpen",       "mnuItemNew",  "mnuItemStepByStep",
    "mnuItemAll",     "mnuItemLast",   "mnuItemIn",         "mnuItemOut",  "mnuItemFullScale",
    "mnuItemOptions", "mnuItemPrint",  "mnuItemToothShape", "mnuItemBore", "mnuItemPinholes",
    "mnuItemKeyways", "mnuItemSlots",  "mnuItemContents",   "mnuItemTech", "mnuItemSearch",
    "mnuItemsplash",  "mnuAboutItem",
};

} // namespace

// The order matters. The toolbar looks up the menu actions by command name. Form_Load needs the
// controls, menus and toolbar all built. The filter goes on the application so the window sees its
// children's resizes, paints and key releases.
frmViewer::frmViewer(QWidget* parent) : QMainWindow(parent) {
    InitViewerResources();
    setWindowIcon(QIcon(QStringLiteral(":/vantrel/logo.svg")));
    BuildControls();
    BuildMenus();
    BuildToolbar();
    qApp->installEventFilter(this);
    RegisterViewer(this);
    RegisterOptionsMainWindow(this);
    DisableEditCommands();
    Form_Load();
}

frmViewer::~frmViewer() {
    // The viewer registration is dropped only if it still points at this window.
    qApp->removeEventFilter(this);
    if (RegisteredViewer() == this)
        RegisterViewer(nullptr);
    UnregisterOptionsMainWindow(this);
}

// ---------------------------------------------------------------------------------------------
// Controls, menus and toolbar

void frmViewer::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fraMain"));
    // The window filters every event of the program (the constructor installs it on the
    // application), the central widget's resize among them: a filter on the widget as well
    // would see each resize twice and draw the picture twice.
    setCentralWidget(central);

    picViewer = new SawPicture(central);
    // The busy animation is bound to the picture it draws over.
    Busy = std::make_unique<BusyAnimation>(picViewer);
    picViewer->setObjectName(QStringLiteral("picViewer"));
    connect(picViewer, &SawPicture::mouseDown, this, &frmViewer::picViewer_MouseDown);
    connect(picViewer, &SawPicture::mouseMove, this, &frmViewer::picViewer_MouseMove);
    connect(picViewer, &SawPicture::mouseUp, this, &frmViewer::picViewer_MouseUp);

    hscViewer = new QScrollBar(Qt::Horizontal, central);
    hscViewer->setObjectName(QStringLiteral("hscViewer"));
    hscViewer->setRange(-7100, 7000);
    vscViewer = new QScrollBar(Qt::Vertical, central);
    vscViewer->setObjectName(QStringLiteral("vscViewer"));
    vscViewer->setRange(-7200, 7000);
    // Both drawing bars share steps, start at 0 and carry the scroll tag.
    for (QScrollBar* bar : {hscViewer, vscViewer}) {
        bar->setSingleStep(25);
        bar->setPageStep(100);
        bar->setValue(0);
        // The value changes when the thumb is released; while it is dragged only the drawing
        // follows it.
        bar->setTracking(false);
        bar->setProperty("Tag", QString::fromLatin1(kScrollTag));
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    // valueChanged fires on release and sliderMoved during a drag, so each bar has a Change and a
    // Scroll handler.
    connect(hscViewer, &QScrollBar::valueChanged, this, &frmViewer::hscViewer_Change);
    connect(hscViewer, &QScrollBar::sliderMoved, this, &frmViewer::hscViewer_Scroll);
    connect(vscViewer, &QScrollBar::valueChanged, this, &frmViewer::vscViewer_Change);
    connect(vscViewer, &QScrollBar::sliderMoved, this, &frmViewer::vscViewer_Scroll);

    fraSaw = new QGroupBox(QStringLiteral("Saw Information"), central);
    fraSaw->setObjectName(QStringLiteral("fraSaw"));
    // The group box's title is bold and the panel inside goes back to plain, so only the title is
    // bold.
    QFont bold = fraSaw->font();
    bold.setBold(true);
    fraSaw->setFont(bold);
    picSawInfo = new QFrame(fraSaw);
    picSawInfo->setObjectName(QStringLiteral("picSawInfo"));
    QFont plain = fraSaw->font();
    plain.setBold(false);
    picSawInfo->setFont(plain);
    // PicSlide is the white viewport. picSawData moves up and down inside it as vscSawInfo
    // changes, and the parent clips what falls outside.
    PicSlide = new QFrame(picSawInfo);
    PicSlide->setObjectName(QStringLiteral("PicSlide"));
    PicSlide->setFrameShape(QFrame::Box);
    PicSlide->setAutoFillBackground(true);
    QPalette white = PicSlide->palette();
    white.setColor(QPalette::Window, Qt::white);
    PicSlide->setPalette(white);
    picSawData = new SawInfoView(PicSlide);
    picSawData->setObjectName(QStringLiteral("picSawData"));
    connect(picSawData, &SawInfoView::helpRequested, this, &frmViewer::picSawData_Help);
    vscSawInfo = new QScrollBar(Qt::Vertical, picSawInfo);
    vscSawInfo->setObjectName(QStringLiteral("vscSawInfo"));
    vscSawInfo->setSingleStep(1);
    vscSawInfo->setPageStep(4);
    // A start range only: UpdateSawDisplayData resets it from the rows the lines take.
    vscSawInfo->setRange(0, 50);
    connect(vscSawInfo, &QScrollBar::valueChanged, this, &frmViewer::vscSawInfo_Change);
    ScrollWithWheel(*picSawInfo, *vscSawInfo);

    lblScale = new QLabel(QStringLiteral("Draw Scale:"));
    lblScale->setObjectName(QStringLiteral("lblScale"));
    txtScale = new QLabel;
    txtScale->setObjectName(QStringLiteral("txtScale"));
    txtScale->setMinimumWidth(70);
    panTimeDate = new QLabel;
    panTimeDate->setObjectName(QStringLiteral("panTimeDate"));
    statusBar()->setObjectName(QStringLiteral("stbToolbar"));
    statusBar()->addPermanentWidget(lblScale);
    statusBar()->addPermanentWidget(txtScale);
    statusBar()->addPermanentWidget(panTimeDate);

    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    // The clock text shows minutes, so a 5-second refresh keeps it at most 5 seconds behind.
    tmrClock->setInterval(5000);
    connect(tmrClock, &QTimer::timeout, this, &frmViewer::tmrClock_Timer);
    tmrClock->start();
}

// Names the action and files it in actions_ under that name, so action() can find it; a second
// action with the same name replaces the first in the table. An empty key sequence leaves the
// action with no shortcut.
QAction* frmViewer::makeAction(QMenu* menu, const QString& name, const QString& caption,
                               const QKeySequence& shortcut) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    actions_.insert(name, a);
    return a;
}

void frmViewer::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QMenu* mnuNew = mnuFile->addMenu(QStringLiteral("&New Saw"));
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    makeAction(mnuNew, QStringLiteral("mnuItemNew"), QStringLiteral("&Blank Saw"));
    makeAction(mnuNew, QStringLiteral("mnuItemStepByStep"), QStringLiteral("&Step by Step"));
    makeAction(mnuNew, QStringLiteral("mnuItemNewTabbed"), QStringLiteral("&Tabbed Dialog Box"));
    makeAction(mnuFile, QStringLiteral("mnuItemOpen"), QStringLiteral("&Open Saw"));
    makeAction(mnuFile, QStringLiteral("mnuItemSave"), QStringLiteral("&Save Saw"));
    makeAction(mnuFile, QStringLiteral("mnuItemSaveAs"), QStringLiteral("Save Saw &As"));
    mnuFile->addSeparator();
    makeAction(mnuFile, QStringLiteral("mnuItemPrint"), QStringLiteral("&Print "));
    mnuFile->addSeparator();
    makeAction(mnuFile, QStringLiteral("mnuItemExport"), QStringLiteral("&Export Dxf File"));
    QAction* sep4 = mnuFile->addSeparator();
    sep4->setObjectName(QStringLiteral("mnuItemFileSep4"));
    // The separator is filed by name so Form_Load can show it with the Feeds & Speeds item.
    actions_.insert(sep4->objectName(), sep4);
    sep4->setVisible(false);
    makeAction(mnuFile, QStringLiteral("mnuItemFeedsSpeeds"), QStringLiteral("Feeds && Speeds Program"))
        ->setVisible(false);
    // This hidden separator and mnuRecentMenuHost mark where the recent-file items go in the File
    // menu.
    mnuRecentSeparator = mnuFile->addSeparator();
    mnuRecentSeparator->setObjectName(QStringLiteral("mnuRecentFiles0"));
    mnuRecentSeparator->setVisible(false);
    mnuRecentMenuHost = mnuFile;
    mnuFile->addSeparator();
    makeAction(mnuFile, QStringLiteral("mnuItemExit"), QStringLiteral("E&xit"));

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    makeAction(mnuEdit, QStringLiteral("mnuItemUndo"), QStringLiteral("&Undo"));
    makeAction(mnuEdit, QStringLiteral("mnuItemRedo"), QStringLiteral("&Redo"));
    mnuItemRemove = mnuEdit->addMenu(QStringLiteral("Remove"));
    mnuItemRemove->setObjectName(QStringLiteral("mnuItemRemove"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearGeneral"), QStringLiteral("General Information"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearTeeth"), QStringLiteral("Saw Teeth"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearBore"), QStringLiteral("Bore"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearPinholes"), QStringLiteral("Pinholes"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearKeyways"), QStringLiteral("Keyways"));
    makeAction(mnuItemRemove, QStringLiteral("mnuItemClearSlots"), QStringLiteral("Slots"));

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    makeAction(mnuView, QStringLiteral("mnuItemAll"), QStringLiteral("View All"),
               QKeySequence(QStringLiteral("Ctrl+A")));
    makeAction(mnuView, QStringLiteral("mnuItemFullScale"), QStringLiteral("View Full Scale 1/1"),
               QKeySequence(QStringLiteral("Ctrl+F")));
    makeAction(mnuView, QStringLiteral("mnuItemLast"), QStringLiteral("Last View"),
               QKeySequence(QStringLiteral("Ctrl+L")));
    makeAction(mnuView, QStringLiteral("mnuItemIn"), QStringLiteral("Zoom In"),
               QKeySequence(QStringLiteral("Ctrl+I")));
    makeAction(mnuView, QStringLiteral("mnuItemOut"), QStringLiteral("Zoom Out"),
               QKeySequence(QStringLiteral("Ctrl+O")));

    mnuDesign = bar->addMenu(QStringLiteral("&Design"));
    mnuDesign->setObjectName(QStringLiteral("mnuDesign"));
    makeAction(mnuDesign, QStringLiteral("mnuItemGeneral"), QStringLiteral("&General Information"),
               QKeySequence(QStringLiteral("Ctrl+G")));
    makeAction(mnuDesign, QStringLiteral("mnuItemToothShape"), QStringLiteral("&Tooth Shape Editor"),
               QKeySequence(QStringLiteral("Ctrl+T")));
    makeAction(mnuDesign, QStringLiteral("mnuItemBore"), QStringLiteral("&Bore Editor"),
               QKeySequence(QStringLiteral("Ctrl+B")));
    makeAction(mnuDesign, QStringLiteral("mnuItemPinholes"), QStringLiteral("&Pinhole Editor"),
               QKeySequence(QStringLiteral("Ctrl+P")));
    makeAction(mnuDesign, QStringLiteral("mnuItemKeyways"), QStringLiteral("&Keyway Editor"),
               QKeySequence(QStringLiteral("Ctrl+K")));
    makeAction(mnuDesign, QStringLiteral("mnuItemSlots"), QStringLiteral("&Slot Editor"),
               QKeySequence(QStringLiteral("Ctrl+S")));
    makeAction(mnuDesign, QStringLiteral("mnuItemPower"), QStringLiteral("Power &Requirements"),
               QKeySequence(QStringLiteral("Ctrl+R")));
    makeAction(mnuDesign, QStringLiteral("mnuItemVariable"), QStringLiteral("Variable Pitch"));

    mnuTools = bar->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    makeAction(mnuTools, QStringLiteral("mnuItemOptions"), QStringLiteral("&Options"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    makeAction(mnuHelp, QStringLiteral("mnuItemContents"), QStringLiteral("&Contents"));
    makeAction(mnuHelp, QStringLiteral("mnuItemSearch"), QStringLiteral("&Search For Help On..."));
    makeAction(mnuHelp, QStringLiteral("mnuItemTech"), QStringLiteral("&Obtaining Technical Support..."));
    makeAction(mnuHelp, QStringLiteral("mnuItemOnlineHelp"), QStringLiteral("Online Help"));
    makeAction(mnuHelp, QStringLiteral("mnuItemsplash"), QStringLiteral("Splash"));
    mnuHelp->addSeparator();
    makeAction(mnuHelp, QStringLiteral("mnuAboutItem"), QStringLiteral("&About"));

    // Every item calls its handler.
    const struct {
        const char* name;
        void (frmViewer::*handler)();
    } handlers[] = {
        {"mnuItemNew", &frmViewer::mnuItemNew_Click},
        {"mnuItemStepByStep", &frmViewer::mnuItemStepByStep_Click},
        {"mnuItemNewTabbed", &frmViewer::mnuItemNewTabbed_Click},
        {"mnuItemOpen", &frmViewer::mnuItemOpen_Click},
        {"mnuItemSave", &frmViewer::mnuItemSave_Click},
        {"mnuItemSaveAs", &frmViewer::mnuItemSaveAs_Click},
        {"mnuItemPrint", &frmViewer::mnuItemPrint_Click},
        {"mnuItemExport", &frmViewer::mnuItemExport_Click},
        {"mnuItemFeedsSpeeds", &frmViewer::mnuItemFeedsSpeeds_Click},
        {"mnuItemExit", &frmViewer::mnuItemExit_Click},
        {"mnuItemUndo", &frmViewer::mnuItemUndo_Click},
        {"mnuItemRedo", &frmViewer::mnuItemRedo_Click},
        {"mnuItemClearGeneral", &frmViewer::mnuItemClearGeneral_Click},
        {"mnuItemClearTeeth", &frmViewer::mnuItemClearTeeth_Click},
        {"mnuItemClearBore", &frmViewer::mnuItemClearBore_Click},
        {"mnuItemClearPinholes", &frmViewer::mnuItemClearPinholes_Click},
        {"mnuItemClearKeyways", &frmViewer::mnuItemClearKeyways_Click},
        {"mnuItemClearSlots", &frmViewer::mnuItemClearSlots_Click},
        {"mnuItemAll", &frmViewer::mnuItemAll_Click},
        {"mnuItemFullScale", &frmViewer::mnuItemFullScale_Click},
        {"mnuItemLast", &frmViewer::mnuItemLast_Click},
        {"mnuItemIn", &frmViewer::mnuItemIn_Click},
        {"mnuItemOut", &frmViewer::mnuItemOut_Click},
        {"mnuItemGeneral", &frmViewer::mnuItemGeneral_Click},
        {"mnuItemToothShape", &frmViewer::mnuItemToothShape_Click},
        {"mnuItemBore", &frmViewer::mnuItemBore_Click},
        {"mnuItemPinholes", &frmViewer::mnuItemPinholes_Click},
        {"mnuItemKeyways", &frmViewer::mnuItemKeyways_Click},
        {"mnuItemSlots", &frmViewer::mnuItemSlots_Click},
        {"mnuItemPower", &frmViewer::mnuItemPower_Click},
        {"mnuItemVariable", &frmViewer::mnuItemVariable_Click},
        {"mnuItemOptions", &frmViewer::mnuItemOptions_Click},
        {"mnuItemContents", &frmViewer::mnuItemContents_Click},
        {"mnuItemSearch", &frmViewer::mnuItemSearch_Click},
        {"mnuItemTech", &frmViewer::mnuItemTech_Click},
        {"mnuItemOnlineHelp", &frmViewer::mnuItemOnlineHelp_Click},
        {"mnuItemsplash", &frmViewer::mnuItemsplash_Click},
        {"mnuAboutItem", &frmViewer::mnuAboutItem_Click},
    };
    // action() must find every name here, or connect gets a null sender.
    for (const auto& h : handlers)
        connect(action(QString::fromLatin1(h.name)), &QAction::triggered, this, h.handler);

    // Hidden until Form_Load finds a Feeds & Speeds location in the settings.
    action(QStringLiteral("mnuItemFeedsSpeeds"))->setVisible(false);
}

void frmViewer::BuildToolbar() {
    tlbViewer = addToolBar(QStringLiteral("Toolbar"));
    tlbViewer->setObjectName(QStringLiteral("tlbViewer"));
    tlbViewer->setMovable(false);
    tlbViewer->setIconSize(QSize(24, 24));
    for (const ToolButtonSpec& b : kToolButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = tlbViewer->addAction(ToolbarIcon(key), QString::fromLatin1(b.hint));
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(b.hint));
        // The command name is kept in the action's data, so SetUndoRedoEnabled can find the menu
        // item a button mirrors.
        a->setData(QString::fromLatin1(b.command));
        toolButtons_.insert(key, a);
        connect(a, &QAction::triggered, this, [this, key] { tlbViewer_ButtonClick(key); });
        QAction* command = action(QString::fromLatin1(b.command));
        a->setEnabled(command != nullptr);
        if (key == QLatin1String("tlbPrint") || key == QLatin1String("tlbRedo") ||
            key == QLatin1String("tlbVariable"))
            tlbViewer->addSeparator();
    }
    // The percent button is a widget with an instant drop-down. Its items go into toolButtons_, so
    // action() can find them as well.
    auto* per = new QToolButton(tlbViewer);
    per->setObjectName(QStringLiteral("tlbViewPer"));
    per->setIcon(ToolbarIcon(QStringLiteral("tlbViewPer")));
    per->setToolTip(QStringLiteral("Zoom - Percent of Current Scale"));
    per->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(per);
    for (const PercentSpec& p : kPercents) {
        const QString key = QString::fromLatin1(p.key);
        QAction* a = menu->addAction(QString::fromLatin1(p.text));
        a->setObjectName(key);
        toolButtons_.insert(key, a);
        connect(a, &QAction::triggered, this, [this, key] { tlbViewer_ButtonMenuClick(key); });
    }
    per->setMenu(menu);
    QAction* perAction = tlbViewer->addWidget(per);
    perAction->setObjectName(QStringLiteral("tlbViewPer"));
    toolButtons_.insert(QStringLiteral("tlbViewPer"), perAction);
}

QAction* frmViewer::action(const QString& name) const {
    // Menu actions are looked up first, so a toolbar entry never hides a menu item of the same
    // name. The result is null when neither table holds the name.
    if (QAction* a = actions_.value(name))
        return a;
    return toolButtons_.value(name);
}

void frmViewer::tlbViewer_ButtonClick(const QString& key) {
    for (const ToolButtonSpec& b : kToolButtons) {
        if (key != QLatin1String(b.key))
            continue;
        // Focus goes back to the drawing, so key handling continues there after a click.
        picViewer->setFocus(Qt::OtherFocusReason);
        // The button runs its menu command even when the menu item is disabled (Undo and Redo
        // check their own items).
        QAction* command = action(QString::fromLatin1(b.command));
        if (command != nullptr) {
            // A disabled QAction does not trigger, so the command is enabled just for the call.
            // Afterwards it stays enabled only if it was before and its handler left it so.
            const bool was = command->isEnabled();
            command->setEnabled(true);
            command->trigger();
            command->setEnabled(was && command->isEnabled());
        }
        return;
    }
}

void frmViewer::tlbViewer_ButtonMenuClick(const QString& key) {
    for (const PercentSpec& p : kPercents)
        if (key == QLatin1String(p.key)) {
            ZoomPercent(p.p);
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void frmViewer::Form_Load() {
    // Every entity list starts empty before anything can draw.
    DisplayEntities = NewEntityList();
    FileBoreEntities = NewEntityList();
    ImportBoreEntities = NewEntityList();
    ToothEntities = NewEntityList();
    BoreEntities = NewEntityList();
    PinholeEntities = NewEntityList();
    SlotEntities = NewEntityList();
    ZoomBase = 3.0;
    // Recorded now and again after ArrangeViewerControls, which changes the picture's size.
    PrevPicWidth = picViewer->widthInches();
    PrevPicHeight = picViewer->heightInches();
    CurrentView = ViewState{0, 0, 1.0};

    LoadConfig();
    AppSettings& cfg = Settings();

    RebuildRecentMenu();

    // The Feeds & Speeds item and its separator show only when a location is set.
    const bool feeds = !cfg.FeedSpeedLocation.trimmed().isEmpty();
    action(QStringLiteral("mnuItemFileSep4"))->setVisible(feeds);
    action(QStringLiteral("mnuItemFeedsSpeeds"))->setVisible(feeds);

    if (cfg.StartUpMax)
        setWindowState(windowState() | Qt::WindowMaximized);
    InitViewerWindow();

    // Set before the first layout: Form_Resize does nothing until then.
    loaded_ = true;
    ArrangeViewerControls();
    PrevPicWidth = picViewer->widthInches();
    PrevPicHeight = picViewer->heightInches();
    // The window opens on a blank saw. The file name is set again afterwards, and LastView matches
    // the first view, so Last View has somewhere to go back to.
    mnuItemNew_Click();
    cfg.CurrentSawFile = QStringLiteral("untitled.saw");
    LastView = CurrentView;
    panTimeDate->setText(ClockText(platform().clock().now()));
}

bool frmViewer::event(QEvent* e) {
    // The command-line file opens at the first activation, or once the window has been shown
    // where no window manager activates it.
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (e->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    // The window manager reports the frame with a move or resize once it has framed the window.
    if (fitToFramePending_ &&
        (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        // A window maximised or sized by someone else meanwhile keeps its size.
        if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || size() != fittedSize_) {
            // Fitting is given up for good once the size is no longer the one the window set.
            fitToFramePending_ = false;
        } else if (isVisible() && frameGeometry() != geometry()) {
            fitToFramePending_ = false;
            QTimer::singleShot(0, this, [this] { FitWindowToScreen(); });
        }
    }
    return QMainWindow::event(e);
}

void frmViewer::Form_Activate() {
    if (!OpenCommandLineFile)
        return;
    // Cleared first, so that a dialog shown while the file opens cannot open it again.
    const QString path = CommandLineFile;
    CommandLineFile.clear();
    OpenCommandLineFile = false;
    OpenSawFileByPath(FileNameOf(path), FolderOf(path));
}

void frmViewer::Form_Resize() {
    // Before Form_Load finishes, or while minimised, there is no layout to keep.
    if (!loaded_ || isMinimized())
        return;
    ArrangeViewerControls();
    // The picture is drawn when the window next paints, so a run of resizes (the window shown,
    // then fitted to its frame) draws it once, at the last size.
    drawPending_ = true;
    picViewer->update();
    PrevPicWidth = picViewer->widthInches();
    PrevPicHeight = picViewer->heightInches();
}

// True when the event is the next paint of the window or the picture while a draw is pending, so
// the filter draws the picture just before it is shown.
bool frmViewer::DrawsBeforeThePaint(const QObject* watched, const QEvent* e) const {
    if (!drawPending_)
        return false;
    switch (e->type()) {
    case QEvent::UpdateRequest: // the window paints what changed
        return watched == this || watched == windowHandle();
    case QEvent::Expose: // the window paints as it is first shown
        return watched == windowHandle();
    case QEvent::Paint: // the picture alone, or grabbed
        return watched == picViewer;
    default:
        return false;
    }
}

bool frmViewer::eventFilter(QObject* watched, QEvent* e) {
    if (DrawsBeforeThePaint(watched, e))
        DrawViewer();
    // Returns false so the central widget still handles its own resize.
    if (watched == centralWidget() && e->type() == QEvent::Resize) {
        Form_Resize();
        return false;
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only key releases in this window count, and only while it is enabled.
        if (w != nullptr && w->window() == this && isEnabled()) {
            QWidget* focus = QApplication::focusWidget();
            if (focus != nullptr && focus->property("Tag").toString() == QLatin1String(kScrollTag))
                return false;
            auto* key = static_cast<QKeyEvent*>(e);
            // A key Form_KeyUp takes is consumed and goes no further.
            if (Form_KeyUp(key->key()))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

bool frmViewer::Form_KeyUp(int key) {
    // While a job runs the panel is disabled and the keys pass on.
    if (!picSawInfo->isEnabled())
        return false;
    // Scroll values run from sawInfoMax_ (negative when the lines take more than ten rows) up to
    // 0. Up and PageUp move toward 0, Down and PageDown toward the minimum, a page being 12 rows.
    // With max -5 and v -3, PageUp goes to 0 and PageDown to -5.
    const int v = SawInfoScrollValue();
    const int max = sawInfoMax_;
    switch (key) {
    case Qt::Key_Up:
        if (v < 0)
            SetSawInfoScrollValue(v + 1);
        // The four keys are taken even when the panel is already at its end.
        return true;
    case Qt::Key_Down:
        if (v > max)
            SetSawInfoScrollValue(v - 1);
        return true;
    case Qt::Key_PageUp:
        if (v < 0)
            SetSawInfoScrollValue(v + 12 <= 0 ? v + 12 : 0);
        return true;
    case Qt::Key_PageDown:
        if (v > max)
            SetSawInfoScrollValue(v - 12 >= max ? v - 12 : max);
        return true;
    default:
        return false;
    }
}

void frmViewer::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button opens the File menu centred on the pointer.
    if (e->button() == Qt::MiddleButton) {
        const QSize size = mnuFile->sizeHint();
        mnuFile->popup(e->globalPosition().toPoint() - QPoint(size.width() / 2, size.height() / 2));
        return;
    }
    QMainWindow::mouseReleaseEvent(e);
}

// Returns true when the caller may go on. yesIsDefault picks whether Yes or No is the default
// button.
bool frmViewer::AskToSaveChanges(bool yesIsDefault) {
    if (!sawChanged())
        return true;
    const MsgAnswer a = ShowMessage(
        QStringLiteral("     Saw file has changed!\n\nDo you want to save this file?              "),
        QStringLiteral("Save File."), MsgIcon::Information,
        yesIsDefault ? MsgButtons::YesNoCancel : MsgButtons::YesNoCancelDefaultNo);
    if (a == MsgAnswer::Cancel)
        return false;
    // A Yes whose save did not happen stops the command as Cancel does: the user asked to keep
    // the changes, so they are not thrown away.
    if (a == MsgAnswer::Yes)
        return SaveSawAs();
    // No: the saw stays marked changed until something replaces it, so a command that ends
    // without replacing it (a cancelled new saw, a file that cannot be read) loses nothing.
    return true;
}

void frmViewer::closeEvent(QCloseEvent* e) {
    // The settings are saved and the other windows closed whatever the answer; only then is the
    // close accepted or ignored.
    const bool cancel = !AskToSaveChanges(false);
    SaveConfigOrWarn();
    // Every other window of the program goes with the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
}

void frmViewer::SetCaption() {
    setWindowTitle(Settings().CurrentSawFile + QStringLiteral(" - ") + ProgramTitle() +
                   QStringLiteral(" Viewer"));
}

void frmViewer::SetSawChanged(bool changed) {
    // Forwards to the document core, which keeps the changed flag for this window.
    vantrel::SetSawChanged(changed, *this);
}

void frmViewer::SetUndoRedoEnabled(bool undo, bool redo) {
    UndoAvailable = undo;
    RedoAvailable = redo;
    action(QStringLiteral("mnuItemUndo"))->setEnabled(undo);
    action(QStringLiteral("mnuItemRedo"))->setEnabled(redo);
    // The toolbar buttons look as their menu items do.
    for (const char* key : {"tlbUndo", "tlbRedo"})
        if (QAction* b = toolButtons_.value(QString::fromLatin1(key)))
            if (QAction* item = action(b->data().toString()))
                b->setEnabled(item->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Commands built with the window

void frmViewer::mnuItemNew_Click() {
    if (!AskToSaveChanges(true))
        return;
    // Set once the user has agreed to drop any changes, so a cancel leaves the file name as it
    // was.
    Settings().CurrentSawFile = QStringLiteral("untitled.saw");
    SetCaption();
    ClearEntityLists();
    ClearSawData();
    ClearInfoPanel();
    UpdateRemoveMenus();
    // ScrollGuard stays set while the scroll bars are reset and the view is saved and drawn, and
    // is cleared after.
    ScrollGuard = true;
    ViewScale = 1.0;
    txtScale->setText(PlainNumberText(1.0));
    SetHScroll(0);
    SetVScroll(0);
    SaveViewState();
    SaveViewState();
    DrawViewer();
    ScrollGuard = false;
    // Marked unchanged last, after the clearing and drawing.
    SetSawChanged(false);
}

void frmViewer::mnuItemExit_Click() {
    if (!AskToSaveChanges(false))
        return;
    // Answered: the closing asks nothing more.
    SetSawChanged(false);
    close();
}

void frmViewer::mnuItemsplash_Click() {
    frmSplash splash(this);
    // Shown as a dialog only, not as the program's start.
    splash.StartProgram = false;
    splash.exec();
}

void frmViewer::mnuAboutItem_Click() {
    frmAbout about(this);
    about.setDisplayText(ProgramTitle() + QStringLiteral(" Version ") + QStringLiteral("2.00") +
                         QStringLiteral("\n\n") + frmAbout::NoticeLine());
    about.exec();
}

void frmViewer::tmrClock_Timer() {
    // Refreshed at each tick of tmrClock; Form_Load sets the first text.
    panTimeDate->setText(ClockText(platform().clock().now()));
}

QString frmViewer::ClockText(const QDateTime& t) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int h24 = t.time().hour();
    // Hour 0 shows as 12 am, 12 as 12 pm and 13 as 1 pm. Minutes and day are padded to two digits
    // and the year to four, so 9:05 is "9:05".
    const int h12 = h24 % 12 == 0 ? 12 : h24 % 12;
    return QStringLiteral("%1:%2 %3  %4 %5, %6")
        .arg(h12)
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(h24 < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
        .arg(QString::fromLatin1(kMonths[t.date().month() - 1]))
        .arg(t.date().day(), 2, 10, QLatin1Char('0'))
        .arg(t.date().year(), 4, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------------------------
// Command state

CommandGuard::CommandGuard(frmViewer& window) : window_(window) {
    // The commands are off while the guard lives and come back when it is destroyed, on any way
    // out of the scope.
    window_.DisableViewerCommands();
}
CommandGuard::~CommandGuard() {
    window_.EnableViewerCommands();
}

void frmViewer::DisableViewerCommands() {
    setCursor(Qt::WaitCursor);
    picViewer->setCursor(Qt::WaitCursor);
    picSawInfo->setEnabled(false);
    tlbViewer->setEnabled(false);
    hscViewer->setEnabled(false);
    vscViewer->setEnabled(false);
    // Undo and Redo are hidden, not disabled, so the enabled states SetUndoRedoEnabled gave them
    // survive the job.
    action(QStringLiteral("mnuItemUndo"))->setVisible(false);
    action(QStringLiteral("mnuItemRedo"))->setVisible(false);
    for (const char* name : kSwitchedItems)
        action(QString::fromLatin1(name))->setEnabled(false);
    mnuItemRemove->setEnabled(false);
    for (QAction* item : mnuRecentFiles)
        item->setEnabled(false);
}

void frmViewer::EnableViewerCommands() {
    setCursor(Qt::ArrowCursor);
    picViewer->setCursor(Qt::CrossCursor);
    picSawInfo->setEnabled(true);
    tlbViewer->setEnabled(true);
    hscViewer->setEnabled(true);
    vscViewer->setEnabled(true);
    action(QStringLiteral("mnuItemUndo"))->setVisible(true);
    action(QStringLiteral("mnuItemRedo"))->setVisible(true);
    for (const char* name : kSwitchedItems)
        action(QString::fromLatin1(name))->setEnabled(true);
    // Feeds & Speeds is enabled again only when a location is configured.
    if (!Settings().FeedSpeedLocation.trimmed().isEmpty())
        action(QStringLiteral("mnuItemFeedsSpeeds"))->setEnabled(true);
    mnuItemRemove->setEnabled(true);
    for (QAction* item : mnuRecentFiles)
        item->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Busy animation

QPoint frmViewer::AnimationSpot() const {
    // The spot is worked out in inches and turned to pixels. With the frame 1 inch, the picture W
    // 8 and the central widget S 10, the left-hand case gives x = 4 - 0.5 + 1 = 4.5 inches.
    const double a = kAnimeFrameSize / SawPicture::kPixelsPerInch;
    const double W = picViewer->widthInches();
    const double H = picViewer->heightInches();
    const double L = picViewer->x() / SawPicture::kPixelsPerInch;
    const double S = centralWidget()->width() / SawPicture::kPixelsPerInch;
    const double x = Settings().RightPicViewer ? (W / 2 - a / 2 - L / 2) * kPixelsPerInch
                                               : (W / 2 - a / 2 + (S - W) / 2) * kPixelsPerInch;
    const double y = (H / 2 - a / 2) * kPixelsPerInch;
    // Rounded half to even before the cast to whole pixels.
    return QPoint(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)));
}

void frmViewer::ShowBusyAnimation() {
    // The animation composes its frames from the drawing under it.
    if (drawPending_)
        DrawViewer();
    Busy->Start();
    AnimateBusySaw();
}

void frmViewer::AnimateBusySaw() {
    Busy->SetSpot(AnimationSpot());
    Busy->Play();
}

void frmViewer::HideBusyAnimation() {
    Busy->Stop();
    // The redraw takes the last animation frame off the drawing.
    DrawViewer();
}

// ---------------------------------------------------------------------------------------------
// The information panel

void frmViewer::UpdateSawDisplayData() {
    picSawData->setLines(SawInfoLines(CurrentSaw));
    // Sized to its rows at its width (a long value takes more than one), so every row can be
    // brought into view.
    const int n = picSawData->fitToRows(PicSlide->width() - 8, PicSlide->height());
    // About ten rows fit the viewport. With 14 rows the max is -4: the bar's range is 0..4 and the
    // kept value is clamped to -4..0. With ten rows or fewer the range is 0..0.
    sawInfoMax_ = 10 - n;
    const int keep = std::clamp(SawInfoScrollValue(), std::min(0, sawInfoMax_), 0);
    // Signals are blocked while the range is set, so the old value is not acted on. The view is
    // then placed explicitly, even when the value did not change.
    vscSawInfo->blockSignals(true);
    vscSawInfo->setRange(0, std::max(0, -sawInfoMax_));
    vscSawInfo->blockSignals(false);
    SetSawInfoScrollValue(keep);
    vscSawInfo_Change();
}

void frmViewer::ClearInfoPanel() {
    picSawData->clear();
}

int frmViewer::SawInfoScrollValue() const {
    // The bar's value is stored negated, so scrolling down gives a negative row offset; a bar
    // value of 3 is -3 here.
    return -vscSawInfo->value();
}

void frmViewer::SetSawInfoScrollValue(int value) {
    vscSawInfo->setValue(-value);
}

void frmViewer::vscSawInfo_Change() {
    // 50 twips below the viewport's top, one line (240 twips) per step.
    picSawData->move(4, 3 + SawInfoScrollValue() * SawInfoView::kLineHeight);
}

void frmViewer::picSawData_Help() {
    ShowHelpTopic(103, picViewer);
}

} // namespace vantrel
