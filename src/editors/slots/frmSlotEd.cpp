// The slot editor: window, set frames, layout and display, the set commands and the events of
// the captions and boxes (the entries themselves are in frmSlotEd_Entries.cpp).
#include "editors/slots/frmSlotEd.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "document/ValueLists.h"
#include "editors/PreviewPainter.h"
#include "editors/slots/frmRemoveSlots.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/views/EditorPreviews.h"
#include "geometry/Extents.h"
#include "painting/SawPicture.h"
#include "platform/Platform.h"
#include "prompts/StepByStep.h"
#include "widgets/ListFit.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vantrel {

namespace {

// The window was designed in twips, 15 to a pixel, for a narrower font than today's: the input
// side is laid out 15 percent larger so that every caption and style name fits its place.
constexpr double kSlotTwipsPerPixel = 15.0 / 1.15;
int SlotPx(int twips) {
    return static_cast<int>(std::lround(twips / kSlotTwipsPerPixel));
}

int Inches(double inches) {
    return static_cast<int>(std::lround(inches * SawPicture::kPixelsPerInch));
}

constexpr int kFrameWidth = 3345;
// The group box's caption takes room above the rows that the design gave the frame's border.
constexpr int kCaptionRoom = 4;

// Row tops of the boxes in a set frame (twips); labels stand 90 twips lower.
int BoxTop(SlotField f) {
    switch (f) {
    case SlotField::Style:
        return 180;
    case SlotField::Number:
        return 480;
    case SlotField::Diameter:
        return 780;
    case SlotField::Centered:
    case SlotField::Length:
        return 1080;
    case SlotField::Hook:
        return 1380;
    case SlotField::Start:
        return 1680;
    case SlotField::Width:
        return 1980;
    case SlotField::Bolt:
        return 2280;
    case SlotField::Face:
        return 2580;
    }
    return 0;
}

// The rows each slot style shows (styles 0 to 4, 0 laid out as a Quiet slot).
const char* ShownFor(SlotField f) {
    switch (f) {
    case SlotField::Centered:
    case SlotField::Bolt:
    case SlotField::Face:
        return "00011";
    case SlotField::Length:
        return "11100";
    case SlotField::Width:
        return "01011";
    default:
        return "11111";
    }
}

constexpr SlotField kSlotFields[kSlotFieldCount] = {
    SlotField::Style, SlotField::Number, SlotField::Diameter, SlotField::Centered, SlotField::Length,
    SlotField::Hook,  SlotField::Start,  SlotField::Width,    SlotField::Bolt,     SlotField::Face};

// File, Edit with the set commands, View with Full View before Dialog Boxes; the other menus as
// every feature editor's, Help > Contents without a key of its own.
MenuTable SlotMenus() {
    return FeatureEditorMenus({{"&File", "mnuItemNew", "&New", "", true},
                               {"&File", "mnuItemStepByStep", "Ne&w Step by Step", "", true},
                               {"&File", "mnuItemSend", "&Send to Viewer", "", true},
                               {"&File", nullptr, "-"},
                               {"&File", "mnuItemExit", "E&xit"},
                               {"&Edit", "mnuItemAddSet", "&Add Set of Slots"},
                               {"&Edit", "mnuItemRemoveSet", "&Remove Set of Slots"},
                               {"&View", "mnuItemFullScale", "&Full View", "", true}},
                              false);
}

} // namespace

frmSlotEd::frmSlotEd(QWidget* parent)
    : EditorFrame(parent,
                  EditorFrameSetup{QStringLiteral("frmSlotEd"), QStringLiteral("Slot Editor"),
                                   QStringLiteral("picViewer"), &AppSettings::SlotDialog, 5,
                                   QStringLiteral("  Slot Editor\n\nExpansion slots of the saw blade."), 2,
                                   &EditorGeometry, SlotMenus()}) {
    BuildMenus();
    BuildControls();
    hintLine()->hide();
    // The load step.
    FullScale = false;
    ApplySizeRule();
    Arrange();
    CentreOnScreen();
    ApplyColours();
    RedrawSlotPreview();
}

frmSlotEd::~frmSlotEd() = default;

// ---------------------------------------------------------------------------------------------
// Menus and controls

void frmSlotEd::BuildMenus() {
    connect(action(QStringLiteral("mnuItemStepByStep")), &QAction::triggered, this,
            &frmSlotEd::NewStepByStep);
    connect(action(QStringLiteral("mnuItemAddSet")), &QAction::triggered, this, &frmSlotEd::AddSetOfSlots);
    connect(action(QStringLiteral("mnuItemRemoveSet")), &QAction::triggered, this,
            &frmSlotEd::RemoveSetOfSlots);
    fullView_ = action(QStringLiteral("mnuItemFullScale"));
    fullView_->setCheckable(true);
    fullView_->setChecked(false);
    connect(fullView_, &QAction::triggered, this, &frmSlotEd::ToggleFullView);
}

void frmSlotEd::BuildControls() {
    QFrame* frame = inputFrame();
    frame->setObjectName(QStringLiteral("fraSlots"));
    QFont small = frame->font();
    small.setPointSizeF(8.25);
    frame->setFont(small);
    frame->resize(SlotPx(kFrameWidth), SlotPx(6525));
    for (int i = 0; i < 2; ++i)
        BuildSet(i);
    // The lists were laid out for a narrower font: each set's column grows until the lists show
    // every name they can be filled with whole, and the frame widens with the sets.
    QStringList styles;
    for (int style = SimpleSlot; style <= InsideSlot; ++style)
        styles << SlotStyleName(style);
    int grown = 0;
    for (SlotSetControls& c : sets_) {
        const int style = GrowListColumn(*c.fraSlotInfo, *c.cboSlotStyle, styles);
        grown = std::max(grown, style + GrowListColumn(*c.fraSlotInfo, *c.cboCentered));
    }
    frame->resize(frame->width() + grown, frame->height());

    QFont bold = small;
    bold.setBold(true);
    auto button = [&](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(bold);
        b->setGeometry(SlotPx(x), SlotPx(6180), SlotPx(1335), SlotPx(345));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 180);
    cmdCancel = button("cmdCancel", "&Cancel", 1830);
    connect(cmdOK, &QPushButton::clicked, this, &frmSlotEd::SendToViewer);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSlotEd::ExitEditor);

    for (int i = 0; i < 2; ++i)
        BindSet(i);
    sets_[1].fraSlotInfo->hide();

    // Keyboard order: down each set as its rows stand, a list beside the box it stands in for
    // (only one of the two is shown), then the buttons.
    QWidget* previous = nullptr;
    for (const SlotSetControls& c : sets_) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.txtStyle, c.cboSlotStyle, c.txtNumber, c.txtDiameter,
                                             c.txtHoleCentered, c.cboCentered, c.txtLength, c.txtHookAngle,
                                             c.txtStartAngle, c.txtWidth, c.txtBoltCircle, c.txtFaceLength}) {
            if (previous != nullptr)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void frmSlotEd::BuildSet(int index) {
    SlotSetControls& c = sets_[static_cast<std::size_t>(index)];
    QFont bold = inputFrame()->font();
    bold.setBold(true);
    c.fraSlotInfo =
        new QGroupBox(index == 0 ? QStringLiteral("First Set") : QStringLiteral("Second Set"), inputFrame());
    c.fraSlotInfo->setObjectName(QStringLiteral("fraSlotInfo%1").arg(index));
    c.fraSlotInfo->setFont(bold);
    c.fraSlotInfo->setGeometry(SlotPx(90), SlotPx(index == 0 ? 150 : 3180), SlotPx(3165), SlotPx(2955));
    c.fraSlotInfo->setMouseTracking(true);
    c.fraSlotInfo->installEventFilter(this);

    QFont plain = inputFrame()->font();
    plain.setBold(false);
    auto label = [&](const char* name, const char* caption, SlotField f, int width) {
        auto* l = new QLabel(QString::fromUtf8(caption), c.fraSlotInfo);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(bold);
        l->setGeometry(SlotPx(150), SlotPx(BoxTop(f) + 90) - 2 + kCaptionRoom, SlotPx(width), SlotPx(255));
        return l;
    };
    auto box = [&](const char* name, SlotField f) {
        auto* b = new QLineEdit(c.fraSlotInfo);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(plain);
        b->setGeometry(SlotPx(1860), SlotPx(BoxTop(f)) + kCaptionRoom, SlotPx(1215), SlotPx(285));
        return b;
    };
    auto combo = [&](const char* name, SlotField f) {
        auto* b = new QComboBox(c.fraSlotInfo);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(plain);
        b->setGeometry(SlotPx(1860), SlotPx(BoxTop(f)) + kCaptionRoom, SlotPx(1215), SlotPx(315));
        b->hide();
        return b;
    };
    c.lblStyle = label("lblStyle", "Slot Style:", SlotField::Style, 1725);
    c.lblNumber = label("lblNumber", "Number of Slots:", SlotField::Number, 1725);
    c.lblDiameter = label("lblDiameter", "Hole Diameter:", SlotField::Diameter, 1725);
    c.lblHoleCentered = label("lblHoleCentered", "Hole Centered:", SlotField::Centered, 1695);
    c.lblLength = label("lblLength", "Total Length:", SlotField::Length, 1695);
    c.lblHookAngle = label("lblHookAngle", "Hook Angle:", SlotField::Hook, 1695);
    c.lblStartAngle = label("lblStartAngle", "Start Angle:", SlotField::Start, 1695);
    c.lblWidth = label("lblWidth", "Width:", SlotField::Width, 1725);
    c.lblBoltCircle = label("lblBoltCircle", "Bolt Circle:", SlotField::Bolt, 1725);
    c.lblFaceLength = label("lblFaceLength", "Face Length:", SlotField::Face, 1695);
    c.txtStyle = box("txtStyle", SlotField::Style);
    c.txtNumber = box("txtNumber", SlotField::Number);
    c.txtDiameter = box("txtDiameter", SlotField::Diameter);
    c.txtHoleCentered = box("txtHoleCentered", SlotField::Centered);
    c.txtLength = box("txtLength", SlotField::Length);
    c.txtHookAngle = box("txtHookAngle", SlotField::Hook);
    c.txtStartAngle = box("txtStartAngle", SlotField::Start);
    c.txtWidth = box("txtWidth", SlotField::Width);
    c.txtBoltCircle = box("txtBoltCircle", SlotField::Bolt);
    c.txtFaceLength = box("txtFaceLength", SlotField::Face);
    c.cboSlotStyle = combo("cboSlotStyle", SlotField::Style);
    c.cboCentered = combo("cboCentered", SlotField::Centered);
    c.cboCentered->addItems({kCenteredTrue, kCenteredFalse});
    c.cboCentered->setCurrentIndex(-1);
}

void frmSlotEd::BindSet(int index) {
    SlotSetControls& c = sets_[static_cast<std::size_t>(index)];
    const std::pair<QLabel*, QLineEdit*> pairs[kSlotFieldCount] = {
        {c.lblStyle, c.txtStyle},           {c.lblNumber, c.txtNumber},
        {c.lblDiameter, c.txtDiameter},     {c.lblHoleCentered, c.txtHoleCentered},
        {c.lblLength, c.txtLength},         {c.lblHookAngle, c.txtHookAngle},
        {c.lblStartAngle, c.txtStartAngle}, {c.lblWidth, c.txtWidth},
        {c.lblBoltCircle, c.txtBoltCircle}, {c.lblFaceLength, c.txtFaceLength}};
    using T = ValueBox::Texts;
    auto texts = [](const char* what) {
        const QString w = QString::fromLatin1(what);
        return T{QStringLiteral("Click to enter the ") + w + QStringLiteral("."),
                 QStringLiteral("Enter the ") + w + QStringLiteral("."), std::nullopt};
    };
    const T fieldTexts[kSlotFieldCount] = {
        texts("style of slots"),
        texts("number of slots"),
        texts("hole diameter of slots"),
        T{QStringLiteral("Click to set the slot hole centered to true or false."),
          QStringLiteral("Enter the slot hole centered to true or false."), std::nullopt},
        texts("total length of slots"),
        texts("hook angle of slots"),
        texts("start angle of slots"),
        texts("width of slots"),
        texts("bolt circle of slot bottom hole"),
        T{}};
    for (int k = 0; k < kSlotFieldCount; ++k) {
        const SlotField f = kSlotFields[k];
        auto* b = new ValueBox(Boxes(), pairs[k].first, pairs[k].second);
        c.value[static_cast<std::size_t>(k)] = b;
        // Clicks on a caption are this window's own (the caption and the box of some values
        // differ); the face length's texts depend on the style.
        b->captionClicks = false;
        if (f != SlotField::Face)
            b->setTexts(fieldTexts[k]);
        // Only the first set's number, hole, length and hook reselect on a mode switch.
        b->reselectOnModeSwitch = index == 0 && (f == SlotField::Number || f == SlotField::Diameter ||
                                                 f == SlotField::Length || f == SlotField::Hook);
        watched_.insert(pairs[k].first, {index, f});
        pairs[k].first->installEventFilter(this);
        pairs[k].first->setMouseTracking(true);
        watched_.insert(pairs[k].second, {index, f});
        pairs[k].second->installEventFilter(this);

        b->form = f == SlotField::Number ? ValueBox::Form::Count : ValueBox::Form::Display;
        // A text that is no valid expression empties the box, which keeps the focus.
        b->afterBad = ValueBox::AfterBad::Emptied;
        b->stored = [this, index, f] { return StoredValue(index, f); };
        switch (f) {
        case SlotField::Style:
            b->setChoice(c.cboSlotStyle);
            b->prompt = [this, index] { PromptStyle(index); };
            b->choose = [this, index](int entry) { StyleChosen(index, entry); };
            b->enterOnList = [this, index] { FocusTo(Set(index).txtNumber); };
            break;
        case SlotField::Centered:
            b->setChoice(c.cboCentered);
            b->prompt = [this, index] { PromptCentered(index); };
            b->choose = [this, index](int entry) { CenteredChosen(index, entry); };
            b->enterOnList = [this, index] { FocusTo(Set(index).txtHookAngle); };
            break;
        case SlotField::Number:
            b->prompt = [this, index] { PromptNumber(index); };
            b->enter = [this, index] { TypedNumber(index); };
            b->leave = [this, index] { LeaveBox(index, SlotField::Number); };
            break;
        default:
            b->prompt = [this, index, f] { PromptValue(index, f, false); };
            b->enter = [this, index, f] { TypedValue(index, f); };
            // Enter in these locked boxes takes the shown value again and moves on.
            b->enterInDialogMode = f == SlotField::Start || f == SlotField::Width || f == SlotField::Bolt ||
                                   f == SlotField::Face;
            if (f == SlotField::Diameter || f == SlotField::Length || f == SlotField::Hook)
                b->leave = [this, index, f] { LeaveBox(index, f); };
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Size and arrangement

void frmSlotEd::SizeSlotEditor() {
    const int w = body()->width();
    const int h = std::max(1, body()->height());
    QFrame* frame = inputFrame();
    frame->resize(frame->width(), h); // as designed, or wider for its lists
    const int pictureWidth = std::max(1, w - frame->width() - Inches(0.025));
    picture()->resize(pictureWidth, h);
    const int lineHeight = std::max(SlotPx(225), statusLine()->fontMetrics().height());
    statusLine()->setGeometry(SlotPx(60), SlotPx(30), std::max(0, pictureWidth - Inches(0.1)), lineHeight);
    cmdOK->move(cmdOK->x(), h - SlotPx(435));
    cmdCancel->move(cmdCancel->x(), h - SlotPx(435));
}

void frmSlotEd::ArrangeSlotEditor() {
    QFrame* frame = inputFrame();
    if (Settings().RightPicViewer) {
        frame->move(0, 0);
        picture()->move(frame->width() + Inches(0.02), 0);
        statusLine()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        picture()->move(0, 0);
        frame->move(picture()->width() + Inches(0.02), 0);
        statusLine()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    frame->raise();
}

void frmSlotEd::Arrange() {
    if (cmdOK == nullptr)
        return;
    const QSize drawn = picture()->image().size();
    SizeSlotEditor();
    ArrangeSlotEditor();
    // The picture took a new size (the window was laid out or resized): draw it for that size.
    if (drawn != picture()->size())
        RedrawSlotPreview();
}

void frmSlotEd::RedrawSlots() {
    EditorFrame::RedrawEditor();
}

// ---------------------------------------------------------------------------------------------
// Taking the saw, layout and display

int frmSlotEd::SetCount() const {
    return SlotSaw.SlotSet[0].Sets;
}

void frmSlotEd::SetSecondFrameShown(bool shown) {
    sets_[1].fraSlotInfo->setVisible(shown);
}

void frmSlotEd::FillStyleLists() {
    const int list = SlotStyleListFor(SlotSaw.ToothStyle);
    if (list == 0)
        return;
    const QStringList names = StandardValueList(list);
    for (SlotSetControls& c : sets_) {
        const QSignalBlocker quiet(c.cboSlotStyle);
        c.cboSlotStyle->clear();
        c.cboSlotStyle->addItems(names);
        c.cboSlotStyle->setCurrentIndex(-1);
    }
}

void frmSlotEd::GetSawSlotData() {
    SlotSaw = TransferSaw;
    taken_ = TransferSaw;
    // One or two sets, whatever the file said.
    Rec(0).Sets = ShownSlotSetCount(SlotSaw);
    SetSecondFrameShown(SetCount() == 2);
    FillStyleLists();
    // Sets this tooth cannot take go, the second first: Simple and Quiet sets, and a set with
    // no style but values, which would be laid out as a Quiet set.
    for (int i : {1, 0})
        if (SlotSetDisallowed(SlotSaw, i))
            ClearSlotSet(i);
    ShowSlotControls();
    DisplaySlotInfo();
    RedrawSlotPreview();
}

void frmSlotEd::ShowSet(int index) {
    const std::int16_t style = Rec(index).Style;
    if (style < NoSlotStyle || style > InsideSlot)
        return;
    const bool dialog = DialogMode();
    for (SlotField f : kSlotFields) {
        ValueBox* b = Binder(index, f);
        b->setShown(ShownFor(f)[style] == '1');
        b->setLocked(dialog);
    }
}

void frmSlotEd::ShowSlotControls() {
    const int count = std::min(SetCount(), 2);
    for (int i = 0; i < count; ++i)
        ShowSet(i);
}

void frmSlotEd::ShowStyleOf(int index) {
    const SlotSetControls& c = Set(index);
    const SlotSet& s = Rec(index);
    ValueBox* style = c[SlotField::Style];
    ValueBox* centered = c[SlotField::Centered];
    if (s.Style < NoSlotStyle || s.Style > InsideSlot)
        return;
    if (s.Style == NoSlotStyle) {
        // An unset style is laid out and drawn as a Quiet slot; the record keeps 0.
        const int quiet = c.cboSlotStyle->findText(SlotStyleName(QuietSlot));
        style->showEntry(quiet, quiet >= 0 ? SlotStyleName(QuietSlot) : QString());
    } else {
        const QString name = SlotStyleName(s.Style);
        const int entry = c.cboSlotStyle->findText(name);
        style->showEntry(entry >= 0 ? entry : c.cboSlotStyle->currentIndex(), name);
    }
    if (s.Style == OutsideSlot || s.Style == InsideSlot) {
        const bool on = isOn(s.HoleCentered);
        centered->showEntry(on ? 0 : 1, on ? kCenteredTrue : kCenteredFalse);
    } else {
        centered->showEntry(1, QString());
    }
}

void frmSlotEd::DisplaySet(int index) {
    const SlotSetControls& c = Set(index);
    const SlotSet& s = Rec(index);
    ShowStyleOf(index);
    c[SlotField::Number]->writeCount(s.Number);
    c[SlotField::Diameter]->writeValue(s.HoleDiameter);
    c[SlotField::Length]->writeValue(s.TotalLength);
    c[SlotField::Width]->writeValue(s.Width);
    c[SlotField::Hook]->writeValue(s.HookAngle);
    c[SlotField::Start]->writeValue(s.StartAngle);
    c[SlotField::Face]->writeValue(s.FaceLength);
    c[SlotField::Bolt]->writeValue(s.BoltCircle);
}

namespace {

// A set that holds any value, entered or read from a file. One the drawing leaves out holds no
// face length of an Outside or Inside slot (the drawing finds it), and is still the set to mend.
bool HoldsValues(const SlotSet& s) {
    const double values[] = {s.HookAngle, s.Width, s.HoleDiameter, s.BoltCircle,
                             s.StartAngle, s.TotalLength, s.FaceLength};
    return s.Style != NoSlotStyle || s.Number != 0 || s.HoleCentered != 0 ||
           std::any_of(std::begin(values), std::end(values), [](double v) { return v < 0 || v > 0; });
}

} // namespace

void frmSlotEd::DisplaySlotInfo() {
    // Every set that holds values, complete or not, drawn or not: an empty set keeps its boxes.
    const int count = std::min(SetCount(), 2);
    for (int i = 0; i < count; ++i)
        if (HoldsValues(Rec(i)))
            DisplaySet(i);
}

std::optional<double> frmSlotEd::StoredValue(int index, SlotField field) const {
    if (sets_[static_cast<std::size_t>(index)].fraSlotInfo->isHidden())
        return std::nullopt;
    const SlotSet& s = SlotSaw.SlotSet[static_cast<std::size_t>(index)];
    switch (field) {
    case SlotField::Number:
        return s.Number;
    case SlotField::Diameter:
        return s.HoleDiameter;
    case SlotField::Length:
        return s.TotalLength;
    case SlotField::Hook:
        return s.HookAngle;
    case SlotField::Start:
        return s.StartAngle;
    case SlotField::Width:
        return s.Width;
    case SlotField::Bolt:
        return s.BoltCircle;
    case SlotField::Face:
        return s.FaceLength;
    case SlotField::Style:
    case SlotField::Centered:
        break;
    }
    return std::nullopt;
}

void frmSlotEd::EmptyBoxes(int index) {
    for (SlotField f : kSlotFields) {
        ValueBox* b = Binder(index, f);
        if (f == SlotField::Style || f == SlotField::Centered)
            b->showEntry(-1, QString());
        else
            b->write(QString());
    }
}

void frmSlotEd::ClearSlotSet(int index) {
    const std::optional<SlotClearing> cleared = ClearSlotSetRecord(SlotSaw, index);
    if (!cleared)
        return;
    switch (*cleared) {
    case SlotClearing::EmptiedFirst:
        EmptyBoxes(0);
        break;
    case SlotClearing::MovedSecondUp:
        for (SlotField f : kSlotFields) {
            ValueBox* from = Binder(1, f);
            ValueBox* to = Binder(0, f);
            if (from->combo() != nullptr)
                to->showEntry(from->combo()->currentIndex(), from->text());
            else
                to->write(from->text());
        }
        SetSecondFrameShown(false);
        EmptyBoxes(1);
        break;
    case SlotClearing::EmptiedSecond:
        SetSecondFrameShown(false);
        EmptyBoxes(1);
        break;
    }
    ShowSlotControls();
}

// ---------------------------------------------------------------------------------------------
// Preview and send

void frmSlotEd::RedrawSlotPreview() {
    EntityList list = NewEntityList();
    if (SlotSaw.NumTeeth >= 1 && FullScale) {
        BuildSlotPreview(SlotSaw, SlotEntities, list);
    } else if (SlotSaw.NumTeeth >= 1) {
        // The close-up shows the blade's top at the display scale: one inch above the tips down
        // the picture's height, across its width. Only the teeth that can reach into it are
        // built; a generous inch and two pixels more all round.
        const double scale = Settings().DisplayScale;
        const PreviewPicture sizes = PictureSizes(*picture());
        const double tip = (SlotSaw.Diameter - SlotSaw.TipClearance) / 2;
        ShownView view;
        view.halfWidth = sizes.scaleWidth / 2 / scale + 1;
        view.lowest = tip + 0.25 - sizes.scaleHeight / scale - 1;
        if (scale > 0 && std::isfinite(view.halfWidth) && std::isfinite(view.lowest))
            BuildSlotPreview(SlotSaw, SlotEntities, list, &view);
        else
            BuildSlotPreview(SlotSaw, SlotEntities, list);
    } else
        SlotEntities = NewEntityList();
    PreviewEntities = list;
    if (FullScale) {
        // The whole saw: fitted to the picture's width, and also to its height where the picture
        // is wider than tall, so that the whole saw shows.
        ViewExtents e;
        GetEntityExtents(list, e);
        const PreviewPicture sizes = PictureSizes(*picture());
        PreviewFit fit = FitSlotFullView(e, sizes);
        const double height = std::fabs(e.MaxY - e.MinY);
        const double byHeight = height > 0 ? sizes.scaleHeight / height * 0.99 : 0;
        if (std::isfinite(byHeight) && byHeight > 0 && byHeight < fit.scale)
            fit.scale = byHeight;
        ShowPreview(list, *picture(), fit, false);
    } else {
        DrawSlotEditorScaleView(list, *this);
    }
    SaveFeatureAnimationBackground(*this);
    // The drawing corrects the saw's slot values (start angles, bolt circles, face lengths):
    // the boxes show what it kept.
    Boxes().showStored();
}

bool frmSlotEd::HandOver() {
    TransferSlotToViewer(SlotSaw);
    return true;
}

bool frmSlotEd::SawToSend(SawData& saw) const {
    saw = SlotSaw;
    FlagSlotsToSend(saw);
    return true;
}

QString frmSlotEd::SendRefusal() const {
    // A style or centring is taken as chosen, without a judgement of its own: the pinholes the
    // main window draws are kept here, where a saw whose slots would hide them is refused, and so
    // is a saw with a set that would give way to the set before it, or slots whose outline cannot
    // be cut.
    SawData sent;
    SawToSend(sent);
    return JudgeSlotsSent(taken_, sent);
}

void frmSlotEd::ToggleFullView() {
    FullScale = !FullScale;
    fullView_->setChecked(FullScale);
    RedrawSlotPreview();
}

// ---------------------------------------------------------------------------------------------
// Set commands

void frmSlotEd::AddSetOfSlots() {
    if (SetCount() >= 2)
        return;
    if (!SlotSetComplete(Rec(0))) {
        ShowMessage(QStringLiteral("You must enter all data for previous slots"), QString());
        return;
    }
    Rec(0).Sets = 2;
    SetSecondFrameShown(true);
    ShowSet(1);
    DisplaySet(1);
    RedrawSlotPreview();
}

void frmSlotEd::RemoveSetOfSlots() {
    const int mask = frmRemoveSlots::Ask(this);
    if (mask == 1) {
        ClearSlotSet(0);
    } else if (mask == 2) {
        ClearSlotSet(1);
    } else if (mask == 3) {
        ClearSlotSet(1);
        ClearSlotSet(0);
    }
    RedrawSlotPreview();
}

void frmSlotEd::NewSlots() {
    ClearSlotSet(1);
    ClearSlotSet(0);
    RedrawSlotPreview();
}

void frmSlotEd::NewStepByStep() {
    NewSlots();
    // The input works on the editor's copy only; its resets never mark the main window's saw.
    EnterSlotData(SlotSaw);
    Rec(0).Sets = ShownSlotSetCount(SlotSaw);
    SetSecondFrameShown(SetCount() == 2);
    ShowSlotControls();
    DisplaySlotInfo();
    RedrawSlotPreview();
}

// ---------------------------------------------------------------------------------------------
// Events of the captions and boxes this window handles itself

void frmSlotEd::LabelClicked(int index, SlotField field) {
    if (DialogMode()) {
        switch (field) {
        case SlotField::Style:
            PromptStyle(index);
            break;
        case SlotField::Number:
            PromptNumber(index);
            break;
        case SlotField::Centered:
            PromptCentered(index);
            break;
        default:
            PromptValue(index, field, true);
            break;
        }
    } else if (field == SlotField::Style) {
        // A click on the style's caption lays the set out again in typing mode too.
        ShowSlotControls();
        RedrawSlotPreview();
    }
}

void frmSlotEd::ShowFaceTexts(int index) {
    if (Rec(index).Style != InsideSlot)
        return;
    SetStatus(DialogMode() ? QStringLiteral("Click to enter the length of slot face.")
                           : QStringLiteral("Enter the length of slot face."));
}

bool frmSlotEd::eventFilter(QObject* watched, QEvent* event) {
    const auto found = watched_.constFind(watched);
    if (found != watched_.cend()) {
        const auto [index, field] = found.value();
        const bool onLabel = qobject_cast<QLabel*>(watched) != nullptr;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (field == SlotField::Face)
                ShowFaceTexts(index);
            else
                Binder(index, field)->showTexts(onLabel);
            // A caption does not pass the move on to its frame, which would clear the line again.
            if (onLabel && event->type() == QEvent::MouseMove)
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (onLabel && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !IsLocked())
                LabelClicked(index, field);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseMove &&
               (watched == sets_[0].fraSlotInfo || watched == sets_[1].fraSlotInfo)) {
        if (!Status().isEmpty())
            SetStatus(QString());
    }
    return EditorFrame::eventFilter(watched, event);
}

} // namespace vantrel
