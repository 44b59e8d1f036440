// The panel of set frames beside the hub picture, shared by the keyway and pinhole editors.
#include "editors/keyways_pinholes/HubSetEditor.h"
#include "editors/keyways_pinholes/frmRemoveSets.h"

#include "document/Settings.h"
#include "painting/SawPicture.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/ValueBox.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// Room for a set frame's caption above its first row.
constexpr int kCaptionRoom = 6;

// Layout sizes in twips, turned into pixels by SetPanelPixels. Row f of a set frame starts
// kFirstBoxTop + kRowStep × f twips down, so the third row (f = 2) starts at 180 + 600 = 780.
constexpr int kHubPanelWidth = 3135;
constexpr int kSetFrameLeft = 90;
constexpr int kSetFrameWidth = 2955;
constexpr int kCaptionLeft = 150;
constexpr int kBoxLeft = 1860;
constexpr int kBoxWidth = 1005;
constexpr int kBoxHeight = 285;
constexpr int kFirstBoxTop = 180;
constexpr int kRowStep = 300;
// The gap between picture and panel, and the picture's lead when it stands on the right.
constexpr double kPanelGap = 0.025 * SawPicture::kPixelsPerInch;
constexpr double kPictureLead = 0.02 * SawPicture::kPixelsPerInch;

} // namespace

MenuTable HubSetEditor::HubSetMenus(const MenuEntry& addSet, const MenuEntry& removeSet) {
    return FeatureEditorMenus({{"&File", "mnuItemNew", "&New", "", true},
                               {"&File", "mnuItemSend", "&Send to Viewer", "", true},
                               {"&File", nullptr, "-"},
                               {"&File", "mnuItemExit", "E&xit"},
                               addSet,
                               removeSet},
                              true);
}

// For each caption, builds one set frame holding a label and a line edit per FieldRow, and wraps
// each pair in a ValueBox whose callbacks call the pure virtual hooks with that set and field.
// frameTops is indexed with frameCaptions, so it needs at least as many entries.
HubSetEditor::HubSetEditor(QWidget* parent, const EditorFrameSetup& setup, const std::vector<FieldRow>& rows,
                           const std::vector<QString>& frameCaptions, const std::vector<int>& frameTops,
                           int frameHeight, int buttonLift)
    : EditorFrame(parent, setup), rows_(rows), buttonLift_(buttonLift) {
    QFrame* panel = inputFrame();
    // The name is chosen only by whether the setup names the keyway editor; any other editor's
    // panel gets the pinhole name.
    panel->setObjectName(setup.objectName == QStringLiteral("frmKeywayEd") ? QStringLiteral("fraKeyways")
                                                                           : QStringLiteral("fraPinHoles"));
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    panel->setFont(bold);
    // The starting height is replaced by the body's height each time Arrange runs.
    panel->resize(SetPanelPixels(kHubPanelWidth), SetPanelPixels(6615));
    hintLine()->hide();
    statusLine()->setText(QString());

    using T = ValueBox::Texts;
    for (std::size_t s = 0; s < frameCaptions.size(); ++s) {
        auto* frame = new QGroupBox(frameCaptions[s], panel);
        frame->setObjectName(QStringLiteral("fraInfo%1").arg(s));
        // Each frame after the first is pushed kCaptionRoom pixels further down, so the second (s
        // = 1) starts at SetPanelPixels(frameTops[1]) + 6. Every frame is kCaptionRoom taller than
        // frameHeight to make room for its caption.
        frame->setGeometry(SetPanelPixels(kSetFrameLeft), SetPanelPixels(frameTops[s]) + kCaptionRoom * static_cast<int>(s),
                           SetPanelPixels(kSetFrameWidth), SetPanelPixels(frameHeight) + kCaptionRoom);
        // With mouse tracking on and the filter installed, a move over a frame reaches
        // eventFilter, which clears the status line.
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
        // Only the first set shows at first; the editor built on this class shows the others as
        // sets are added or loaded.
        frame->setVisible(s == 0);
        frames_.push_back(frame);
        // The three grids grow in step with frames_, so captions_[s], boxes_[s] and binders_[s]
        // all belong to frames_[s].
        captions_.emplace_back();
        boxes_.emplace_back();
        binders_.emplace_back();
        for (std::size_t f = 0; f < rows_.size(); ++f) {
            const FieldRow& row = rows_[f];
            // Box tops are measured from the frame's top plus kCaptionRoom, matching the extra
            // height given to the frame.
            const int top = SetPanelPixels(kFirstBoxTop + kRowStep * static_cast<int>(f)) + kCaptionRoom;
            auto* label = new QLabel(QString::fromUtf8(row.caption), frame);
            // The set index is added as a suffix, e.g. lblWidth_1, so names stay unique across
            // frames.
            label->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(row.labelName)).arg(s));
            label->setGeometry(SetPanelPixels(kCaptionLeft - 90), top, SetPanelPixels(kBoxLeft - kCaptionLeft + 60), SetPanelPixels(kBoxHeight));
            auto* box = new QLineEdit(frame);
            box->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(row.boxName)).arg(s));
            box->setGeometry(SetPanelPixels(kBoxLeft - 90), top, SetPanelPixels(kBoxWidth), SetPanelPixels(kBoxHeight));
            auto* binder = new ValueBox(Boxes(), label, box);
            // Set and field are copied as ints, so each callback keeps its own indexes after the
            // loop moves on.
            const int set = static_cast<int>(s);
            const int field = static_cast<int>(f);
            binder->prompt = [this, set, field] { DialogEntry(set, field); };
            binder->enter = [this, set, field] { TypedEntry(set, field); };
            binder->leave = [this, set, field] { RewriteBox(set, field); };
            // A text that is no valid expression empties the box, which keeps the focus.
            binder->afterBad = ValueBox::AfterBad::Emptied;
            binder->setTexts(
                T{QString::fromUtf8(row.dialogText), QString::fromUtf8(row.typingText), std::nullopt});
            // Keys and typing-mode clicks that redraw the picture (the binder does the rest).
            label->installEventFilter(this);
            // Both controls are watched by eventFilter, which turns their key and click releases
            // into KeyReleased and TypingClick.
            box->installEventFilter(this);
            captions_.back().push_back(label);
            boxes_.back().push_back(box);
            binders_.back().push_back(binder);
        }
    }

    // Every button gets the same size and a top of 0; Arrange later moves them down and keeps only
    // their x.
    auto button = [panel](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), panel);
        b->setObjectName(QString::fromLatin1(name));
        b->resize(SetPanelPixels(1335), SetPanelPixels(345));
        b->move(SetPanelPixels(left), 0);
        // Neither button acts as a default or auto-default button, so Enter is left to the value
        // boxes.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 90);
    cmdCancel = button("cmdCancel", "&Cancel", 1710);
    connect(cmdOK, &QPushButton::clicked, this, &HubSetEditor::SendToViewer);
    connect(cmdCancel, &QPushButton::clicked, this, &HubSetEditor::ExitEditor);

    // Keyboard order: down each set, then the buttons.
    QWidget* previous = nullptr;
    // Tab order runs through every field of set 0, then every field of set 1, and so on; previous
    // is null only before the first box.
    for (const auto& set : boxes_)
        for (QLineEdit* b : set) {
            if (previous != nullptr)
                setTabOrder(previous, b);
            previous = b;
        }
    setTabOrder(previous, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

// at() throws std::out_of_range for a set or field outside the grids; it never reads past them.
QLabel* HubSetEditor::Caption(int set, int field) const {
    return captions_.at(static_cast<std::size_t>(set)).at(static_cast<std::size_t>(field));
}

QLineEdit* HubSetEditor::Box(int set, int field) const {
    return boxes_.at(static_cast<std::size_t>(set)).at(static_cast<std::size_t>(field));
}

ValueBox* HubSetEditor::Binder(int set, int field) const {
    return binders_.at(static_cast<std::size_t>(set)).at(static_cast<std::size_t>(field));
}

void HubSetEditor::BindValueBoxes(std::function<double(int set, int field)> stored) {
    for (int s = 0; s < SetCount(); ++s) {
        for (int f = 0; f < FieldCount(); ++f) {
            ValueBox* b = Binder(s, f);
            // The stored function is copied into every lambda. The hidden check runs on each read,
            // so a frame shown later shows its values without a new bind.
            b->form = f == 0 ? ValueBox::Form::Count : ValueBox::Form::Display;
            b->stored = [this, s, f, stored]() -> std::optional<double> {
                if (SetFrame(s)->isHidden())
                    return std::nullopt;
                return stored(s, f);
            };
        }
    }
}

void HubSetEditor::LockValueBoxes() {
    // All boxes, including those in hidden frames, follow the current mode.
    const bool dialog = DialogMode();
    for (const auto& set : binders_)
        for (ValueBox* b : set)
            b->setLocked(dialog);
}

bool HubSetEditor::KeepsStoredValue(int set, int field) const {
    const ValueBox* b = Binder(set, field);
    // Both must hold: an untouched box that is blank is still read again.
    return b->untouched() && !b->text().trimmed().isEmpty();
}

void HubSetEditor::FocusBox(int set, int field) {
    Box(set, field)->setFocus(Qt::OtherFocusReason);
}

void HubSetEditor::ShowNotValid() {
    ShowMessage(QStringLiteral("Not a valid value"), ProgramTitle(), MsgIcon::Information);
}

// On failure, value is left as the caller set it.
bool HubSetEditor::EvaluateBox(int set, int field, double& value) {
    const std::optional<double> typed = Binder(set, field)->typedValue();
    if (!typed)
        return false;
    value = *typed;
    return true;
}

void HubSetEditor::Arrange() {
    // Layout is skipped until the buttons exist.
    if (cmdOK == nullptr)
        return;
    QWidget* area = body();
    const int w = area->width();
    const int h = area->height();
    QFrame* panel = inputFrame();
    const int panelWidth = SetPanelPixels(kHubPanelWidth);
    // For example, with w = 800, a 209-pixel panel and a gap of 2.4 pixels, the picture gets
    // lround(588.6) = 589 pixels. The width is kept at 1 or more for narrow windows.
    const int pictureWidth = std::max(1, static_cast<int>(std::lround(w - panelWidth - kPanelGap)));
    int panelLeft = 0;
    int pictureLeft = 0;
    // With RightPicViewer on, the panel sits at 0 and the picture starts after it plus
    // kPictureLead. Otherwise the panel follows the picture, and the status text aligns right.
    if (Settings().RightPicViewer) {
        pictureLeft = static_cast<int>(std::lround(panelWidth + kPictureLead));
        statusLine()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        panelLeft = static_cast<int>(std::lround(pictureWidth + kPictureLead));
        statusLine()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    panel->setGeometry(panelLeft, 0, panelWidth, std::max(1, h));
    picture()->setGeometry(pictureLeft, 0, pictureWidth, std::max(1, h));
    statusLine()->setGeometry(SetPanelPixels(60), SetPanelPixels(30), std::max(1, pictureWidth - SetPanelPixels(150)), SetPanelPixels(225) + 4);
    // Buttons stand buttonLift_ twips above the body's foot, clamped to 0 when the body is shorter
    // than that.
    const int buttonTop = std::max(0, h - SetPanelPixels(buttonLift_));
    cmdOK->move(cmdOK->x(), buttonTop);
    cmdCancel->move(cmdCancel->x(), buttonTop);
    // A picture of a new size is drawn again to fit it.
    if (picture()->size() != drawnSize_) {
        drawnSize_ = picture()->size();
        RedrawPreview();
    }
}

bool HubSetEditor::eventFilter(QObject* watched, QEvent* event) {
    for (const QGroupBox* frame : frames_) {
        // A move over a set frame only clears the status line; it is still passed on to
        // EditorFrame.
        if (watched == frame && event->type() == QEvent::MouseMove) {
            SetStatus(QString());
            return EditorFrame::eventFilter(watched, event);
        }
    }
    const QEvent::Type type = event->type();
    // Only releases go on to the search below; every other event goes straight to EditorFrame.
    if (type != QEvent::KeyRelease && type != QEvent::MouseButtonRelease)
        return EditorFrame::eventFilter(watched, event);
    // Finds the caption or box that was acted on by a linear search over every set and field.
    for (int s = 0; s < SetCount(); ++s) {
        for (int f = 0; f < FieldCount(); ++f) {
            const bool onCaption = watched == Caption(s, f);
            const bool onBox = watched == Box(s, f);
            if (!onCaption && !onBox)
                continue;
            // While locked, releases reach only the base filter.
            if (IsLocked())
                return EditorFrame::eventFilter(watched, event);
            if (type == QEvent::KeyRelease && onBox) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                // In typing mode, Enter is left out because the binder's enter callback already
                // runs TypedEntry. In dialog mode, Enter counts like any other key.
                if (!enter || DialogMode())
                    KeyReleased(s, f);
            } else if (type == QEvent::MouseButtonRelease && !DialogMode() &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // Only left clicks in typing mode are routed here; in dialog mode, clicks belong
                // to the binder's prompt.
                TypingClick(s, f, onCaption);
            }
            // Every path ends in the base filter, so EditorFrame still sees each event.
            return EditorFrame::eventFilter(watched, event);
        }
    }
    return EditorFrame::eventFilter(watched, event);
}

} // namespace vantrel
