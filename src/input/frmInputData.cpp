// The tabbed input dialog's frame: the window, its tabs, the picture, the tab switch, OK and
// Cancel. The tabs' fields live in InputGeneralTab.cpp, InputPowerTab.cpp and InputToothTab.cpp.
#include "input/frmInputData.h"

#include "document/Handover.h"
#include "features/drawing/NotDrawn.h"
#include "input/InputLayout.h"
#include "input/InputOk.h"
#include "platform/Clock.h"
#include "platform/ProgramTitle.h"
#include "platform/Units.h"
#include "resources/FieldPictures.h"
#include "widgets/ControlEvents.h"
#include "widgets/Placement.h"
#include "widgets/TabFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace vantrel {

namespace {

// The tabs in order: caption (with its Alt key), the note at the lower right, the control the
// tab switch focuses.
struct TabSpec {
    const char* caption;
    const char* noteName;
    const char* note;
    const char* first;
};

const TabSpec kTabs[] = {
    {"&General", "lblGeneral",
     "When done entering in all the general data continue by clicking on the Tooth Shape tab. Don't press OK "
     "until you have entered in all your Saw data.",
     "txtNumberOfSaws"},
    {"&Power Requirements", nullptr, nullptr, "txtHPSawOD"},
    {"&Tooth Shape", "lblToothShape",
     "When done entering in all the Tooth Shape data continue by clicking on the Bore tab. Don't press OK "
     "until "
     "you have entered in all your Saw data.",
     "cboToothStyle"},
    {"&Bore", "lblBore",
     "When done entering in all the Bore data continue by clicking on the Slots tab. Press OK if you have "
     "entered "
     "in all your Saw data.",
     "cboBoreStyle"},
    {"&Slots", "lblSlots",
     "When done entering in all the Slot data continue by clicking on the Pinholes tab. Press OK if you have "
     "entered in all your Saw data.",
     "cboSlotStyle(0)"},
    {"P&inholes", "lblPinholes",
     "When done entering in all the Pinhole data continue by clicking on the Keyways tab. Press OK if you "
     "have "
     "entered in all your Saw data.",
     "txtPinNumber(0)"},
    {"&Keyways", "lblKeyways", "Press OK if you have entered in all your Saw data.", "txtKeyNumber(0)"},
};
constexpr int kPowerTab = 1;

} // namespace

frmInputData::frmInputData(QWidget* parent)
    : QDialog(parent), engine_(std::make_unique<input::FieldEngine>(*this)) {
    SetUpFixedDialog(*this, "frmInputData", "Input Saw Data", 8160, 6405);
    BuildTabs();
    ReturnPressesButtons(this);
    ShowFocusAlways(this);
    followFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this)
            FollowFocus();
    });
    Form_Load();
}

// The controls outlive the engine while the window is taken apart; they lose their handlers
// first, so no focus change of the teardown runs a leave handler.
frmInputData::~frmInputData() {
    disconnect(followFocus_);
    engine_.reset();
    for (QWidget* c : std::as_const(controls_)) {
        if (auto* events =
                c->findChild<ControlEvents*>(QStringLiteral("ControlEvents"), Qt::FindDirectChildrenOnly)) {
            events->gotFocus = nullptr;
            events->enter = nullptr;
            events->lostFocus = nullptr;
        }
    }
}

void frmInputData::Form_Load() {
    CentreOnScreen(*this);
    ClearInputData();
}

void frmInputData::ClearInputData() {
    saw_ = SawData{};
}

void frmInputData::Register(QWidget* control, QLabel* label) {
    controls_[control->objectName()] = control;
    if (label != nullptr)
        labels_[control->objectName()] = label;
}

QLineEdit* frmInputData::box(const QString& name) const {
    return qobject_cast<QLineEdit*>(controls_.value(name));
}

QComboBox* frmInputData::list(const QString& name) const {
    return qobject_cast<QComboBox*>(controls_.value(name));
}

void frmInputData::BuildTabs() {
    InputSawData = new QTabWidget(this);
    InputSawData->setObjectName(QStringLiteral("InputSawData"));
    InputSawData->setGeometry(TwipsToPixels(30), 0, TwipsToPixels(8115), TwipsToPixels(6375));
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13); // 9.75 points
    for (const TabSpec& t : kTabs) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(t.caption).remove(QLatin1Char('&')));
        InputSawData->addTab(page, QString::fromLatin1(t.caption));
        if (t.note == nullptr)
            continue;
        auto* note = new QLabel(QString::fromLatin1(t.note), page);
        note->setObjectName(QString::fromLatin1(t.noteName));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setFrameShape(QFrame::Box);
        note->setFont(bold);
        input::PlaceOnTab(note, 4170, QLatin1String(t.noteName) == QLatin1String("lblGeneral") ? 4350 : 4320,
                          3825, 1455);
        controls_[note->objectName()] = note;
    }
    // "Note:" heads the General tab's note, in its upper left corner above the centred text.
    if (QWidget* general = InputSawData->widget(0)) {
        auto* lblNote = new QLabel(QStringLiteral("Note:"), general);
        lblNote->setObjectName(QStringLiteral("lblNote"));
        lblNote->setFont(bold);
        QWidget* note = controls_[QStringLiteral("lblGeneral")];
        lblNote->setGeometry(note->x() + 4, note->y() + 3, TwipsToPixels(900), TwipsToPixels(240));
        lblNote->raise();
    }
    BuildGeneralTab(InputSawData->widget(0));
    BuildPowerTab(InputSawData->widget(1));
    BuildToothTab(InputSawData->widget(2));
    BuildBoreTab(InputSawData->widget(3));
    BuildKeywayTab(InputSawData->widget(6));
    BuildSlotTab(InputSawData->widget(4));
    BuildPinholeTab(InputSawData->widget(5));
    FitTabsToTheirSets();

    PicDisplay = new QLabel(this);
    PicDisplay->setObjectName(QStringLiteral("PicDisplay"));
    FillWhite(PicDisplay);
    PicDisplay->setAlignment(Qt::AlignCenter);
    PicDisplay->setGeometry(TwipsToPixels(4200), TwipsToPixels(420), TwipsToPixels(3810),
                            TwipsToPixels(3810));

    auto button = [this](const char* name, const char* caption, int left) {
        QPushButton* b = CommandButton(this, name, caption);
        // At the window's foot, however much the window grew for its sets.
        const int foot = height() - TwipsToPixels(6405 - 5880);
        b->setGeometry(TwipsToPixels(left), foot, TwipsToPixels(1305), TwipsToPixels(375));
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 5250);
    cmdCancel = button("cmdCancel", "&Cancel", 6690);
    PicDisplay->raise();
    cmdOK->raise();
    cmdCancel->raise();

    connect(InputSawData, &QTabWidget::currentChanged, this, &frmInputData::InputSawData_Click);
    ShowTabBarFocus(InputSawData->tabBar());
    // Ctrl+Tab and Ctrl+PageDown go to the next tab, with Shift or PageUp to the one before,
    // from any control: a list under the focus never takes them as a choice.
    const struct {
        QKeySequence keys;
        int step;
    } switches[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& sw : switches) {
        auto* shortcut = new QShortcut(sw.keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = sw.step] {
            const int n = InputSawData->count();
            MakeTabCurrent((InputSawData->currentIndex() + step + n) % n);
        });
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmInputData::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInputData::cmdCancel_Click);
}

void frmInputData::FitTabsToTheirSets() {
    // The set frames take the height their captions and rows need in the window's fonts; where
    // the tabs' pages are too low for them, the window grows, and what stands at the bottom of
    // the pages (the notes) and of the window (OK, Cancel) moves down with it.
    int lowest = 0;
    for (const char* prefix : {"fraSlotInfo(", "fraPinholeInfo("})
        for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
            if (it.key().startsWith(QLatin1String(prefix)))
                lowest = std::max(lowest, it.value()->geometry().bottom());
    const int page = InputSawData->height() - TwipsToPixels(360) - 2;
    const int grow = std::max(0, lowest + 4 - page);
    if (grow == 0)
        return;
    setFixedSize(width(), height() + grow);
    InputSawData->resize(InputSawData->width(), InputSawData->height() + grow);
    for (const TabSpec& t : kTabs)
        if (t.noteName != nullptr)
            if (QWidget* note = control(QString::fromLatin1(t.noteName)))
                note->move(note->x(), note->y() + grow);
    if (QWidget* general = InputSawData->widget(0))
        if (auto* lblNote = general->findChild<QLabel*>(QStringLiteral("lblNote")))
            lblNote->move(lblNote->x(), lblNote->y() + grow);
}

void frmInputData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    // Activation is the first show only: the General tab comes forward with its first field.
    shownOnce_ = true;
    if (!MakeTabCurrent(0))
        InputSawData_Click(0);
}

void frmInputData::keyPressEvent(QKeyEvent* event) {
    // Enter never closes the dialog (it acts when it is released); Escape cancels it, as Cancel
    // does.
    if (!TakeEnterAndEscape(event, cmdCancel))
        QDialog::keyPressEvent(event);
}

bool frmInputData::MakeTabCurrent(int tab) {
    if (InputSawData->currentIndex() == tab || tab < 0 || tab >= InputSawData->count())
        return false;
    InputSawData->setCurrentIndex(tab); // the tab switch runs
    return true;
}

void frmInputData::InputSawData_Click(int tab) {
    if (tab < 0 || tab >= static_cast<int>(std::size(kTabs)))
        return;
    PicDisplay->setVisible(tab != kPowerTab);
    ShowPicture(QString());
    pictureFor_ = nullptr;
    QWidget* first = control(QString::fromLatin1(kTabs[tab].first));
    if (first != nullptr && first->isEnabled())
        first->setFocus(Qt::TabFocusReason);
    // The page brought forward may have taken the focus before the switch was announced, so
    // the control the focus stands on now shows its picture even when the move above was none.
    FollowFocus();
}

void frmInputData::FollowFocus() {
    QWidget* focus = focusWidget();
    // An editable list types into a line of its own: the list stands for it.
    if (auto* list = qobject_cast<QComboBox*>(focus != nullptr ? focus->parentWidget() : nullptr);
        list != nullptr && list->lineEdit() == focus)
        focus = list;
    if (focus == nullptr || focus == pictureFor_)
        return;
    pictureFor_ = focus;
    engine_->showPicture(focus);
}

void frmInputData::MoveFocusTo(const QString& name) {
    QWidget* target = control(name);
    if (target == nullptr || !target->isEnabled())
        return;
    if (MakeTabCurrent(engine_->tabOf(target)))
        return; // the tab switch has given the focus to the tab's first control
    target->setFocus(Qt::TabFocusReason);
}

void frmInputData::ShowPicture(const char* key) {
    if (key != nullptr)
        ShowPicture(QString::fromLatin1(key));
}

void frmInputData::ShowPicture(const QString& key) {
    pictureKey_ = key;
    if (key.isEmpty())
        PicDisplay->clear();
    else
        PicDisplay->setPixmap(FieldPicturePixmap(key, PicDisplay->size(), devicePixelRatioF()));
}

void frmInputData::SelectEntry(QComboBox* list, int index) {
    if (list == nullptr)
        return;
    list->setCurrentIndex(index);
    engine_->click(list);
}

void frmInputData::cmdOK_Click() {
    // Slots that a style or centring list ran into the pinholes are refused with the limit; the
    // dialog stays open with every value.
    if (const QString refusal = input::OkRefusal(saw_); !refusal.isEmpty()) {
        ShowMessage(refusal, ProgramTitle());
        return;
    }
    input::ApplyOkRules(saw_);
    // Nothing else is refused: a tooth that cannot be drawn yet goes over unflagged, and the user
    // is told once why, and where to finish it.
    if (!isOn(saw_.HasTooth)) {
        const QString told = ToothNotDrawnYet(
            saw_, QStringLiteral("Your values are kept with the saw. Open the Tooth Shape Editor to finish the "
                                 "tooth; slots can be added once the tooth is drawn."));
        if (!told.isEmpty())
            ShowMessage(told, QStringLiteral("Tooth Shape"), MsgIcon::Information);
    }
    TransferInputToViewer(saw_);
    Pause();
    hide();
    accept();
    Pause();
}

void frmInputData::cmdCancel_Click() {
    reject();
}

} // namespace vantrel
