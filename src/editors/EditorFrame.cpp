// The shared frame of the feature editors.
#include "editors/EditorFrame.h"

#include "document/Numbers.h"
#include "features/drawing/DrawingFit.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "painting/SawPicture.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/BusyAnimation.h"
#include "widgets/ControlEvents.h"
#include "widgets/DialogFrame.h"
#include "widgets/OptionsCommand.h"
#include "widgets/TabFocus.h"
#include "widgets/Units.h"
#include "widgets/ValueBox.h"
#include "widgets/frmAbout.h"
#include "widgets/frmHelp.h"
#include "widgets/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace vantrel {

namespace {

// Designed places of the status and hint lines in the picture, and the picture's top.
const int kStatusLeft = TwipsToPixels(30);
const int kHintLeft = TwipsToPixels(4680);
const int kLineWidth = TwipsToPixels(4695);
const int kLineHeight = TwipsToPixels(345);
const int kPictureTop = TwipsToPixels(30);
// The gaps of the arrangement: the frame 0.025 in above the bottom, the picture 0.05 in under
// the frame's top edge; the hint line ends 0.1 in before the picture's right edge.
constexpr double kFrameGap = 0.025 * kPixelsPerInch;
constexpr double kPictureOverlap = 0.05 * kPixelsPerInch;
constexpr double kHintMargin = 0.1 * kPixelsPerInch;

QFont LineFont(const QFont& base) {
    QFont f = base;
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

EditorFrame::EditorFrame(QWidget* parent, const EditorFrameSetup& setup) : QDialog(parent), setup_(setup) {
    setObjectName(setup_.objectName);
    setWindowTitle(setup_.caption);
    // A fixed dialog border without minimise and maximise buttons.
    SetFixedDialogFrame(*this);
    setModal(true);
    ShowFocusAlways(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    body_->setMouseTracking(true);
    body_->installEventFilter(this);
    layout->addWidget(body_);

    picture_ = new SawPicture(body_);
    picture_->setObjectName(setup_.pictureName.isEmpty() ? QStringLiteral("picViewer") : setup_.pictureName);
    picture_->setMouseTracking(true);
    picture_->installEventFilter(this);
    // The preview takes no keys: the Tab key passes it by, so the focus is always seen.
    picture_->setFocusPolicy(Qt::ClickFocus);

    lblStatus_ = new QLabel(picture_);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setFont(LineFont(font()));
    lblStatus_->setAttribute(Qt::WA_TranslucentBackground);
    lblStatus_->setMouseTracking(true);
    lblStatus_->installEventFilter(this);
    lblHint_ = new QLabel(picture_);
    lblHint_->setObjectName(QStringLiteral("lblHint"));
    lblHint_->setFont(LineFont(font()));
    lblHint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHint_->setAttribute(Qt::WA_TranslucentBackground);
    lblHint_->setAttribute(Qt::WA_TransparentForMouseEvents);

    inputFrame_ = new QFrame(body_);
    inputFrame_->setObjectName(QStringLiteral("fraStandard"));
    inputFrame_->setFrameShape(QFrame::StyledPanel);
    inputFrame_->setAutoFillBackground(true);
    QFont frameFont = font();
    frameFont.setPointSizeF(9.75);
    inputFrame_->setFont(frameFont);
    inputFrame_->setMouseTracking(true);
    inputFrame_->installEventFilter(this);

    animation_ = std::make_unique<BusyAnimation>(picture_);

    boxes_ = new ValueBoxGroup(this);
    boxes_->dialogMode = [this] { return DialogMode(); };
    boxes_->locked = [this] { return IsLocked(); };
    boxes_->setStatus = [this](const QString& text) { SetStatus(text); };
    boxes_->setHint = [this](const QString& text) { SetHint(text); };

    BuildMenus();
    if (parentWidget() != nullptr)
        viewerWindowState_ = parentWidget()->window()->windowState();
}

// The binders go first: their boxes' routers must not call into a window half taken apart.
EditorFrame::~EditorFrame() {
    delete boxes_;
}

const std::vector<ValueBox*>& EditorFrame::ValueBoxes() const {
    return boxes_->boxes();
}

// ---------------------------------------------------------------------------------------------
// Menus

QAction* EditorFrame::addCommand(QMenu* menu, const QString& name, const QString& caption, bool lockable,
                                 const QKeySequence& shortcut) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        addAction(a); // the shortcut works wherever the focus is in the window
    }
    if (menu == fileMenu() && fileSeparator_ != nullptr)
        menu->insertAction(fileSeparator_, a);
    else
        menu->addAction(a);
    actions_.insert(name, a);
    if (lockable)
        lockable_.push_back(a);
    a->setEnabled(!(lockable && IsLocked()));
    return a;
}

QMenu* EditorFrame::menu(const QString& name) const {
    return menuBar_->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

void EditorFrame::BuildMenus() {
    using Handler = void (EditorFrame::*)();
    const QHash<QString, Handler> handlers = {
        {QStringLiteral("mnuItemNew"), &EditorFrame::NewCommand},
        {QStringLiteral("mnuItemSend"), &EditorFrame::SendToViewer},
        {QStringLiteral("mnuItemExit"), &EditorFrame::ExitEditor},
        {QStringLiteral("mnuItemDialogBoxes"), &EditorFrame::ToggleDialogMode},
        {QStringLiteral("mnuItemOptions"), &EditorFrame::ShowOptions},
        {QStringLiteral("mnuItemSplash"), &EditorFrame::ShowSplash},
        {QStringLiteral("mnuItemAbout"), &EditorFrame::ShowAbout},
    };
    for (const MenuEntry& entry : setup_.menus) {
        const QString title = QString::fromUtf8(entry.menu);
        const QString menuName = QStringLiteral("mnu") + QString(title).remove(QLatin1Char('&'));
        QMenu* m = menu(menuName);
        if (m == nullptr) {
            m = menuBar_->addMenu(title);
            m->setObjectName(menuName);
        }
        if (entry.name == nullptr) {
            m->addSeparator();
            continue;
        }
        const QString name = QString::fromUtf8(entry.name);
        QAction* a = addCommand(m, name, QString::fromUtf8(entry.caption), entry.lockable,
                                QKeySequence(QString::fromUtf8(entry.shortcut)));
        if (const auto handler = handlers.constFind(name); handler != handlers.constEnd())
            connect(a, &QAction::triggered, this, [this, h = *handler] { (this->*h)(); });
    }
    // Entries an editor adds to File later go before its last separator, the one before Exit.
    if (QMenu* file = fileMenu())
        for (QAction* a : file->actions())
            if (a->isSeparator())
                fileSeparator_ = a;
    if (QAction* mode = action(QStringLiteral("mnuItemDialogBoxes"))) {
        mode->setCheckable(true);
        mode->setChecked(DialogMode());
    }
    if (QAction* contents = action(QStringLiteral("mnuItemContents")))
        connect(contents, &QAction::triggered, this, [this] { ShowHelpContents(HelpOwner()); });
    if (QAction* search = action(QStringLiteral("mnuItemSearch")))
        connect(search, &QAction::triggered, this, [this] { ShowHelpSearch(HelpOwner()); });
    if (QAction* tech = action(QStringLiteral("mnuItemTech")))
        connect(tech, &QAction::triggered, this,
                [this] { ShowHelpTopic(setup_.techHelpContext, HelpOwner()); });
}

namespace {

// View with Dialog Boxes, Tools with Options, and Help with Contents, Search, the technical
// help entry, Splash and, after a separator, About, as each design captions them.
void AddViewToolsHelp(MenuTable& menus, const char* contentsKey, const char* tech, const char* splash) {
    const MenuTable rest = {
        {"&View", "mnuItemDialogBoxes", "Dialog Boxes", "", true},
        {"&Tools", "mnuItemOptions", "&Options", "", true},
        {"&Help", "mnuItemContents", "&Contents", contentsKey},
        {"&Help", "mnuItemSearch", "&Search For Help On..."},
        {"&Help", "mnuItemTech", tech},
        {"&Help", "mnuItemSplash", splash, "", true},
        {"&Help", nullptr, "-"},
        {"&Help", "mnuItemAbout", "&About", "", true},
    };
    menus.insert(menus.end(), rest.begin(), rest.end());
}

} // namespace

MenuTable EditingPatternMenus(const MenuTable& print) {
    MenuTable menus = {
        {"&File", "mnuItemNew", "&New", "", true},
        {"&File", "mnuItemStepByStep", "Ne&w Step by Step", "", true},
        {"&File", "mnuItemSend", "Send to &Viewer", "Ctrl+V", true},
    };
    menus.insert(menus.end(), print.begin(), print.end());
    menus.push_back({"&File", nullptr, "-"});
    menus.push_back({"&File", "mnuItemExit", "E&xit"});
    AddViewToolsHelp(menus, "", "Obtain Technical Help...", "Splash");
    return menus;
}

MenuTable FeatureEditorMenus(const MenuTable& own, bool contentsOnF1) {
    MenuTable menus = own;
    AddViewToolsHelp(menus, contentsOnF1 ? "F1" : "", "&Obtaining Technical Support...", "&Splash");
    return menus;
}

// ---------------------------------------------------------------------------------------------
// Modes

bool EditorFrame::DialogMode() const {
    if (setup_.dialogModeSetting == nullptr)
        return true;
    return Settings().*setup_.dialogModeSetting;
}

void EditorFrame::ToggleDialogMode() {
    // What was typed and never confirmed with Enter is not taken by the other mode either.
    boxes_->dropUnconfirmed();
    // The focus stays on its value, in the control the value shows in the new mode.
    ValueBox* focused = boxes_->focusedValue();
    QAction* mode = action(QStringLiteral("mnuItemDialogBoxes"));
    const bool dialog = !DialogMode();
    if (setup_.dialogModeSetting != nullptr)
        Settings().*setup_.dialogModeSetting = dialog;
    if (mode != nullptr)
        mode->setChecked(dialog);
    for (ValueBox* b : boxes_->boxes())
        b->applyMode();
    ModeChanged();
    if (focused != nullptr)
        focused->takeFocus();
    boxes_->reselectFocused();
}

// ---------------------------------------------------------------------------------------------
// Status and hint lines

void EditorFrame::SetStatus(const QString& text) {
    lblStatus_->setText(text);
}
void EditorFrame::SetHint(const QString& text) {
    lblHint_->setText(text);
}
QString EditorFrame::Status() const {
    return lblStatus_->text();
}
QString EditorFrame::Hint() const {
    return lblHint_->text();
}

void EditorFrame::ClearLinesOverBackground() {
    lblHint_->clear();
    if (!lblStatus_->text().isEmpty())
        lblStatus_->clear();
}

// ---------------------------------------------------------------------------------------------
// Size, place and arrangement

void EditorFrame::ApplySizeRule() {
    const QRect screen = platform().screen().availableGeometry(this);
    editorSize_ = setup_.sizeRule(screen, Settings().EditorRatio).size();
    setFixedSize(editorSize_);
    // The inner area takes its size now, also in a window not shown yet, so the picture can be
    // drawn at its real size before the first show.
    if (layout() != nullptr)
        layout()->activate();
}

void EditorFrame::CentreOnScreen() {
    const QRect screen = platform().screen().availableGeometry(this);
    move(screen.left() + RoundPixels((screen.width() - width()) / 2.0),
         screen.top() + RoundPixels((screen.height() - height()) / 2.0));
}

void EditorFrame::Arrange() {
    const double w = body_->width();
    const double h = body_->height();
    const QSize frame = inputFrame_->size();
    const double frameTop = h - frame.height() - kFrameGap;
    const double frameLeft = w / 2 - frame.width() / 2.0;
    inputFrame_->move(RoundPixels(frameLeft), RoundPixels(frameTop));
    const int pictureHeight = std::max(1, RoundPixels(frameTop + kPictureOverlap));
    picture_->setGeometry(0, kPictureTop, std::max(1, static_cast<int>(w)), pictureHeight);
    // The status line keeps at least its designed width, and takes half the picture when that is
    // more: the texts were written for a narrower font than a desktop of today shows.
    const int statusWidth = std::max(kLineWidth, static_cast<int>(w / 2) - kStatusLeft);
    lblStatus_->setGeometry(kStatusLeft, pictureHeight - kLineHeight, statusWidth, kLineHeight);
    const int hintWidth = std::max(0, RoundPixels(w - kHintLeft - kHintMargin));
    lblHint_->setGeometry(kHintLeft, pictureHeight - kLineHeight, hintWidth, kLineHeight);
    inputFrame_->raise();
}

void EditorFrame::ApplyColours() {
    QPalette p = lblStatus_->palette();
    p.setColor(QPalette::WindowText, ToQColor(Settings().TextColor));
    lblStatus_->setPalette(p);
    lblHint_->setPalette(p);
}

void EditorFrame::RedrawEditor() {
    ApplyColours();
    ApplySizeRule();
    Arrange();
    CentreOnScreen();
    RedrawPreview();
}

void EditorFrame::RedrawForSettings() {
    try {
        RedrawEditor();
    } catch (const std::exception&) {
    }
    try {
        RefreshBoxes();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------------------------
// Lock and send

void EditorFrame::LockEditor() {
    if (lockDepth_++ > 0)
        return;
    inputFrame_->setEnabled(false);
    setCursor(Qt::WaitCursor);
    picture_->setCursor(Qt::WaitCursor);
    for (QAction* a : lockable_)
        a->setEnabled(false);
}

void EditorFrame::UnlockEditor() {
    if (lockDepth_ == 0 || --lockDepth_ > 0)
        return;
    inputFrame_->setEnabled(true);
    unsetCursor();
    picture_->unsetCursor();
    for (QAction* a : lockable_)
        a->setEnabled(true);
}

void EditorFrame::SaveAnimationBackground(const QImage& pictureImage, QPoint spot) {
    animation_->SaveBackground(pictureImage, spot);
}

void EditorFrame::SendSawAnimation() {
    if (!animation_->IsLoaded())
        animation_->Start();
    animation_->Play();
    animation_->Stop();
}

void EditorFrame::SendToViewer() {
    if (IsLocked())
        return;
    if (const QString refusal = SendRefusal(); !refusal.isEmpty()) {
        ShowMessage(refusal, ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    if (SawData saw; SawToSend(saw)) {
        // The drawing must hold the whole saw: what it has no room for would not be drawn.
        if (const QString full = DrawingTooSmall(saw); !full.isEmpty()) {
            ShowMessage(full, ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
            return;
        }
        if (!AcceptOutlineProblems(CheckSawOutline(saw), QString::fromLatin1(kSendAnyway), setup_.caption))
            return;
    }
    bool accepted = false;
    try {
        EditorLock lock(*this);
        SendSawAnimation();
        accepted = HandOver();
    } catch (const std::exception& error) {
        // The main window could not take the saw: say why and stay open with the values.
        ShowCommandError(error, QStringLiteral("mnuItemSend"), setup_.caption);
        return;
    }
    if (!accepted)
        return;
    accept();
    Pause();
}

void EditorFrame::ExitEditor() {
    Pause();
    hide();
    reject();
}

void EditorFrame::ShowOptions() {
    try {
        RunOptionsDialog(this);
        RedrawEditor();
    } catch (const std::exception& error) {
        ShowCommandError(error, QStringLiteral("mnuItemOptions"), QStringLiteral("Config"));
    }
}

void EditorFrame::ShowAbout() {
    frmAbout about(this);
    about.setDisplayText(ProgramTitle() + setup_.aboutText);
    about.exec();
}

void EditorFrame::ShowSplash() {
    frmSplash splash(this);
    splash.StartProgram = false;
    splash.cmd1->setEnabled(true);
    splash.exec();
}

QString EditorFrame::CommandErrorText(int number, const QString& description, const QString& subProgram) {
    const QString n = number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
    return QStringLiteral("Error Number: ") + n + QStringLiteral("\n") + description + QStringLiteral("\n") +
           QStringLiteral("Sub Program ") + subProgram;
}

void EditorFrame::ShowCommandError(const std::exception& error, const QString& subProgram,
                                   const QString& title) {
    // The numbers the program has always shown: 7 for memory, 5 for any other failure.
    const int number = dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? 7 : 5;
    ShowMessage(CommandErrorText(number, QString::fromLocal8Bit(error.what()), subProgram), title);
}

// ---------------------------------------------------------------------------------------------
// Events

void EditorFrame::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    QWidget* viewer = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (editorMinimised_ && viewer != nullptr)
        viewer->setWindowState(viewerWindowState_);
    if (isMinimized()) {
        if (viewer != nullptr)
            viewer->showMinimized();
        editorMinimised_ = true;
        return;
    }
    editorMinimised_ = false;
    if (editorSize_.isValid() && size() != editorSize_)
        resize(editorSize_);
}

void EditorFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ReturnPressesButtons(this);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // The window opens with the focus, to be seen, on the first control of the input frame
    // that takes it, unless the editor has put it in the frame already.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && inputFrame_->isAncestorOf(focus))
        return;
    for (QWidget* w = inputFrame_->nextInFocusChain(); w != nullptr && w != inputFrame_;
         w = w->nextInFocusChain()) {
        if (inputFrame_->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void EditorFrame::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Any other size is undone at once.
    if (editorSize_.isValid() && !isMinimized() && size() != editorSize_)
        resize(editorSize_);
}

void EditorFrame::keyPressEvent(QKeyEvent* event) {
    // Neither Enter nor Escape closes the editor: Send and Cancel are the ways out.
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize && !arranging_) {
        arranging_ = true;
        Arrange();
        arranging_ = false;
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == lblStatus_) {
            lblStatus_->clear();
            return true;
        }
        if (watched == body_ || watched == inputFrame_ || watched == picture_)
            ClearLinesOverBackground();
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* EditorFrame::HelpOwner() {
    if (picture_ != nullptr && picture_->isVisible())
        return picture_;
    return this;
}

} // namespace vantrel
