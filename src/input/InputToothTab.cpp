// The Tooth Shape tab of the tabbed input dialog: tooth style, sizes, angles, gullet values,
// seat and tip clearance, the rows each style shows, and the suggested tooth of the power tab.
#include "document/CheckedNumbers.h"
#include "document/Numbers.h"
#include "document/ToothStyles.h"
#include "features/drawing/DrawingFit.h"
#include "geometry/ToothDesign.h"
#include "geometry/ToothPitch.h"
#include "input/InputLayout.h"
#include "input/frmInputData.h"
#include "platform/Clock.h"
#include "widgets/ListFit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vantrel {

using namespace input;

namespace {

// The tab number that every box row and list row below is placed on.
constexpr int kTooth = 2;

// The picture of each tooth style, by code.
const char* const kToothStylePictures[] = {"",         "SqrBack",  "RndBack", "GuContro",
                                      "GuDouble", "GuTriple", "GuFlatBo"};
// The entries of cboSeat. ChooseSeat compares against these texts, and ShowSuggestedTooth selects
// index 0 for a seat and 1 for none, so their order matters.
const char* const kYesNo[] = {"Yes", "No"};

// The style a list text names; 0 for none.
std::int16_t StyleOf(const QString& text) {
    // The code this returns indexes kToothStylePictures in ChooseStyle and StyleFocus. That
    // table's seven entries cover codes 0 to 6.
    return static_cast<std::int16_t>(ToothStyleCode(text));
}

// Both helpers read the style already stored in the record, not the one currently showing in the
// list.
bool MultiRadius(const SawData& s) {
    return MultiRadiusStyle(s.ToothStyle);
}
bool Uses(const SawData& s, ToothValue value) {
    return ToothStyleUses(s.ToothStyle, value);
}

// Stores a style, clears what it does not use (ClearUnusedToothValues) and shows its rows: the
// clearing comes before the rows for Square Back and Round Back, after them for the other
// styles. A later choice taken in during the wait of the rows is left to finish the work.
void ApplyStyle(frmInputData& d, std::int16_t style) {
    // For example, choosing Double Radius stores the style, shows its rows and then clears.
    // Choosing Square Back clears and then shows the rows.
    SawData& s = d.record();
    s.ToothStyle = style;
    const bool clearFirst = style == SquareBack || style == RoundBack;
    if (clearFirst)
        ClearUnusedToothValues(s);
    d.ShowToothStyleFields(style);
    // ShowToothStyleFields pauses, and a new choice made during that pause stores its own style.
    // If the stored style no longer matches, the later choice does its own clearing, so this call
    // returns without clearing for the older style.
    if (clearFirst || s.ToothStyle != style)
        return;
    ClearUnusedToothValues(s);
}

// This runs on a click. A text that names a style shows its picture, applies it and refills the
// slot style lists. A text that names no style only refreshes the boxes.
void ChooseStyle(frmInputData& d, QComboBox& list) {
    const std::int16_t style = StyleOf(list.currentText());
    if (style != NoToothStyle) {
        d.ShowPicture(kToothStylePictures[style]);
        ApplyStyle(d, style);
        d.FillSlotStyleLists();
    }
    d.RefreshToothBoxes();
}

// This runs on Enter. It does what ChooseStyle does but without the picture or the slot style
// lists.
void EnterStyle(frmInputData& d, QComboBox& list) {
    const std::int16_t style = StyleOf(list.currentText());
    if (style != NoToothStyle)
        ApplyStyle(d, style);
    d.RefreshToothBoxes();
}

// This runs on focus. It only shows the picture, and stores nothing.
void StyleFocus(frmInputData& d, QComboBox& list) {
    const std::int16_t style = StyleOf(list.currentText());
    if (style != NoToothStyle)
        d.ShowPicture(kToothStylePictures[style]);
}

// "Yes" gives the seat its defaults where they are 0; "No" shows "N/A" and keeps them.
void ChooseSeat(frmInputData& d, QComboBox& list) {
    // Any text other than "Yes" or "No" leaves the seat values alone but still refreshes the
    // boxes.
    SawData& s = d.record();
    const QString text = list.currentText();
    if (text == QLatin1String("Yes")) {
        s.Seat = kOn;
        // Only a width of exactly 0 is replaced, so a width the user entered survives switching
        // the seat off and on again.
        if (s.SeatWidth == 0)
            s.SeatWidth = 0.04;
        d.fields().write("txtSeatWidth", FormatDisplay(PlainNumberText(s.SeatWidth)));
        if (s.SeatHeight == 0) {
            // The height starts from the gullet radius and is clamped to 0.2 to 0.34. A radius of
            // 0.5 gives 0.34, 0.25 gives 0.25, and 0.1 or an unset 0 gives 0.2.
            s.SeatHeight = s.GulletRadius;
            if (s.SeatHeight > 0.34)
                s.SeatHeight = 0.34;
            else if (s.SeatHeight < 0.2)
                s.SeatHeight = 0.2;
        }
        d.fields().write("txtSeatHeight", FormatDisplay(PlainNumberText(s.SeatHeight)));
    } else if (text == QLatin1String("No")) {
        // The stored width and height are left unchanged; only the boxes show "N/A".
        s.Seat = kOff;
        d.fields().write("txtSeatWidth", QStringLiteral("N/A"));
        d.fields().write("txtSeatHeight", QStringLiteral("N/A"));
    }
    d.RefreshToothBoxes();
}

// These are the callbacks that the box rows run after a value is taken in. Path tells the callback
// whether the value came in by Enter or by leaving the box.
void Refresh(frmInputData& d, Path) {
    d.RefreshToothBoxes();
}
// This refreshes only on Enter, so leaving the box does not rewrite the other boxes.
void RefreshOnEnter(frmInputData& d, Path path) {
    if (path == Path::Enter)
        d.RefreshToothBoxes();
}
// The design runs first so the refresh shows the values it recalculated.
void Design(frmInputData& d, Path) {
    d.DesignTooth();
    d.RefreshToothBoxes();
}

// This is the style mask that limits the 100 in diameter cap to Control Style saws.
constexpr std::uint8_t kControl = StyleBit(ControlStyle);

// After the hook angle, focus goes to the clearance angle where the style uses one, otherwise to
// the gullet radius.
const char* AfterHook(const frmInputData& d) {
    const SawData& s = d.saw();
    return Uses(s, ToothValue::ClearanceAngle) ? "txtClear" : "txtGulletRadius";
}
// After the clearance angle, the radius styles go to the gullet width and the others go to the
// gullet radius.
const char* AfterClearance(const frmInputData& d) {
    const SawData& s = d.saw();
    return MultiRadius(s) ? "txtGulletWidth" : "txtGulletRadius";
}
// Only the radius styles name a box after the gullet width; every other style gets nullptr.
const char* AfterGulletWidth(const frmInputData& d) {
    const SawData& s = d.saw();
    return MultiRadius(s) ? "txt1stGulletRad" : nullptr;
}
// The order is the third radius where it is used, then the bottom angle, then the back angle.
// Styles that are not radius styles get nullptr.
const char* AfterSecondRadius(const frmInputData& d) {
    const SawData& s = d.saw();
    if (!MultiRadius(s))
        return nullptr;
    if (Uses(s, ToothValue::Gullet3rdRadius))
        return "txt3rdGulletRad";
    return Uses(s, ToothValue::GulletBottomAngle) ? "txtGulletBottomAngle" : "txtGulletBackAngle";
}
// After the depth comes the back radius where the style uses one, otherwise the seat list.
const char* AfterDepth(const frmInputData& d) {
    const SawData& s = d.saw();
    return Uses(s, ToothValue::GulletBackRadius) ? "txtGulletBackRadius" : "cboSeat";
}

// A bad expression is told by the evaluator, and by "Not a valid value" after it where the row
// says so; the focus moves on or the box is rewritten.
constexpr PathRule kKeptWithMessage{.bad = Bad::Kept, .invalidValue = true};
// These two rules are like the one above but never add "Not a valid value".
constexpr PathRule kKept{.bad = Bad::Kept};
// Boxes with this rule rewrite a bad entry instead of keeping it.
constexpr PathRule kRewritten{.bad = Bad::Rewritten};

// The diameter, on Enter and on leaving: a Control Style saw is held to 100 in, and no saw is
// less than 1 in.
constexpr std::array<Limit, 2> kDiameterLimits{
    {{.test = Test::Above,
      .bound = 100,
      .value = 100,
      .show = Show::Rewrite,
      .message = "Control style saw can not exceed\r\n        100 inches in diameter",
      .styles = kControl,
      .afterBad = false},
     {.test = Test::Below, .value = 1, .show = Show::Rewrite}}};

// The least gullet radii (document/ToothStyles). The second radius is held on Double and
// Triple Radius only: on Flat Bottom the tooth design alone holds it.
constexpr Limit kLeastFirst{
    .test = Test::Below, .bound = kLeastFirstGulletRadius, .value = kLeastFirstGulletRadius};
// The third radius limit has no style mask, unlike the second radius limits.
constexpr Limit kLeastThird{
    .test = Test::Below, .bound = kLeastThirdGulletRadius, .value = kLeastThirdGulletRadius};
// Each limit carries its own style bit, so a Flat Bottom saw matches neither of them and its
// second radius is checked only by the design.
constexpr std::array<Limit, 2> kLeastSecond{{{.test = Test::Below,
                                              .bound = LeastSecondGulletRadius(DoubleRadius),
                                              .value = LeastSecondGulletRadius(DoubleRadius),
                                              .styles = StyleBit(DoubleRadius)},
                                             {.test = Test::Below,
                                              .bound = LeastSecondGulletRadius(TripleRadius),
                                              .value = LeastSecondGulletRadius(TripleRadius),
                                              .styles = StyleBit(TripleRadius)}}};

// Each row ties a box to its SawData field and says what Enter and leaving do with bad or
// out-of-range values. It also gives the power tab box it mirrors, the fixed next box or the rule
// that picks one, the picture it shows and the callback to run afterwards. For example, the teeth
// box raises fewer than four teeth to 4 on Enter with a message. The gullet radius and the three
// radii run Design, so the tooth is recalculated whenever one of them changes.
const BoxRow kToothBoxes[] = {
    {.control = "txtDiameter",
     .tab = kTooth,
     .field = {.value = &SawData::Diameter},
     .enter = {.bad = Bad::Rewritten, .limits = kDiameterLimits},
     // Leaving holds a Control Style saw to 100 in as Enter does, with the same word.
     .leave = {.bad = Bad::Kept, .limits = kDiameterLimits},
     .mirror = "txtHPSawOD",
     .next = "txtNumTeeth",
     .picture = "Diameter",
     .also = RefreshOnEnter,
     .flags = LimitsFirstOnEnter},
    {.control = "txtNumTeeth",
     .tab = kTooth,
     .field = {.whole16 = &SawData::NumTeeth},
     .entry = Entry::Whole,
     .enter =
         {.text = Text::Plain,
          .limits = {{{.test = Test::Below,
                       .bound = 4,
                       .value = 4,
                       .show = Show::Rewrite,
                       .message =
                           "  Saw must have at least four teeth\r\nfor Vantrel to calculate tooth shape!"},
                      kTeethAtMost}}},
     .leave = {.text = Text::Plain, .limits = {kTeethAtLeast, kTeethAtMost}},
     .mirror = "txtHPNumTeeth",
     .next = "txtHook",
     .picture = "NumTeeth",
     .also = Refresh,
     .beyond = TeethBeyondTheirField},
    {.control = "txtHook",
     .tab = kTooth,
     .field = {.value = &SawData::HookAngle},
     .enter = kKeptWithMessage,
     .leave = kKept,
     .nextRule = AfterHook,
     .picture = "Hook",
     .also = RefreshOnEnter},
    {.control = "txtClear",
     .tab = kTooth,
     .field = {.value = &SawData::ClearanceAngle},
     .enter = kKeptWithMessage,
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Rewrite}}}},
     .nextRule = AfterClearance,
     .picture = "ClrAngle",
     .also = RefreshOnEnter},
    {.control = "txtGulletWidth",
     .tab = kTooth,
     .field = {.value = &SawData::GulletWidth},
     .enter = kRewritten,
     .leave = {.limits = {{{.test = Test::Below, .value = 0, .show = Show::Rewrite}}}},
     .nextRule = AfterGulletWidth,
     .picture = "GuWidth",
     .also = RefreshOnEnter},
    {.control = "txtGulletRadius",
     .tab = kTooth,
     .field = {.value = &SawData::GulletRadius},
     .enter = kKept,
     .leave = kKept,
     .next = "txtGulletBackAngle",
     .picture = "GuRadius",
     .also = Design},
    {.control = "txt1stGulletRad",
     .tab = kTooth,
     .field = {.value = &SawData::Gullet1stRadius},
     .enter = {.bad = Bad::Rewritten, .limits = {kLeastFirst}},
     .leave = {.bad = Bad::Rewritten, .limits = {kLeastFirst}},
     .next = "txt2ndGulletRad",
     .picture = "Gu1stRd",
     .also = Design},
    {.control = "txt2ndGulletRad",
     .tab = kTooth,
     .field = {.value = &SawData::Gullet2ndRadius},
     .enter = {.bad = Bad::Rewritten, .limits = kLeastSecond},
     .leave = {.bad = Bad::Rewritten, .limits = kLeastSecond},
     .nextRule = AfterSecondRadius,
     .picture = "Gu2ndRd",
     .also = Design},
    {.control = "txt3rdGulletRad",
     .tab = kTooth,
     .field = {.value = &SawData::Gullet3rdRadius},
     .enter = {.bad = Bad::Rewritten, .limits = {kLeastThird}},
     .leave = {.bad = Bad::Rewritten, .limits = {kLeastThird}},
     .next = "txtGulletBackAngle",
     .picture = "Gu3rdRd",
     .also = Design},
    {.control = "txtGulletBottomAngle",
     .tab = kTooth,
     .field = {.value = &SawData::GulletBottomAngle},
     .enter = kKeptWithMessage,
     .leave = kKeptWithMessage,
     .next = "txtGulletBackAngle",
     .picture = "GuBotAng",
     .also = Refresh},
    {.control = "txtGulletBackAngle",
     .tab = kTooth,
     .field = {.value = &SawData::GulletBackAngle},
     .enter = kKept,
     .leave = kKept,
     .next = "txtGulletDepth",
     .picture = "GuBkAngl",
     .also = Refresh},
    {.control = "txtGulletDepth",
     .tab = kTooth,
     .field = {.value = &SawData::GulletDepth},
     .enter = {.bad = Bad::Rewritten, .invalidValue = true},
     .leave = kRewritten,
     .nextRule = AfterDepth,
     .picture = "GuDepth",
     .also = Refresh},
    {.control = "txtGulletBackRadius",
     .tab = kTooth,
     .field = {.value = &SawData::GulletBackRadius},
     .enter = kRewritten,
     .leave = kRewritten,
     .next = "cboSeat",
     .picture = "GuBkRad",
     .also = Refresh},
    // With no seat the seat boxes answer every key and every leaving with "N/A".
    {.control = "txtSeatWidth",
     .tab = kTooth,
     .field = {.value = &SawData::SeatWidth},
     .enter = kKeptWithMessage,
     .leave = kKept,
     .next = "txtSeatHeight",
     .picture = "SeatWide",
     .also = Refresh,
     .flags = NotWithoutSeat},
    {.control = "txtSeatHeight",
     .tab = kTooth,
     .field = {.value = &SawData::SeatHeight},
     .enter = kKeptWithMessage,
     .leave = kKept,
     .next = "txtTipClearance",
     .picture = "SeatHigh",
     .also = Refresh,
     .flags = NotWithoutSeat},
    {.control = "txtTipClearance",
     .tab = kTooth,
     .field = {.value = &SawData::TipClearance},
     .enter = kKeptWithMessage,
     .leave = kKept,
     .next = "cboToothStyle",
     .picture = "TipClear",
     .also = Refresh},
};

// Both Enter and a click on the seat list run ChooseSeat. The style list splits its work between
// ChooseStyle, EnterStyle and StyleFocus.
const ListRow kToothLists[] = {
    {.control = "cboToothStyle",
     .tab = kTooth,
     .next = "txtDiameter",
     .click = ChooseStyle,
     .onEnter = EnterStyle,
     .onFocus = StyleFocus,
     .flags = TabUnlessFilling},
    {.control = "cboSeat",
     .tab = kTooth,
     .picture = "Seat",
     .next = "txtSeatWidth",
     .click = ChooseSeat,
     .onEnter = ChooseSeat,
     .flags = NothingWhileFilling},
};

// The boxes the refresh rewrites, in its order.
const std::pair<const char*, double SawData::*> kRefreshed[] = {
    {"txtHook", &SawData::HookAngle},
    {"txtGulletBackRadius", &SawData::GulletBackRadius},
    {"txtGulletRadius", &SawData::GulletRadius},
    {"txt1stGulletRad", &SawData::Gullet1stRadius},
    {"txt2ndGulletRad", &SawData::Gullet2ndRadius},
    {"txt3rdGulletRad", &SawData::Gullet3rdRadius},
    {"txtGulletBackAngle", &SawData::GulletBackAngle},
    {"txtClear", &SawData::ClearanceAngle},
    {"txtGulletDepth", &SawData::GulletDepth},
    {"txtGulletWidth", &SawData::GulletWidth},
};

// The rows a style shows: those of the values it uses (ToothStyleUses).
const struct {
    // A row is shown exactly when ToothStyleUses reports that the current style uses value. Boxes
    // not listed here stay visible for every style.
    const char* control;
    ToothValue value;
} kStyledRows[] = {
    {"txtClear", ToothValue::ClearanceAngle},
    {"txtGulletWidth", ToothValue::GulletWidth},
    {"txtGulletRadius", ToothValue::GulletRadius},
    {"txt1stGulletRad", ToothValue::Gullet1stRadius},
    {"txt2ndGulletRad", ToothValue::Gullet2ndRadius},
    {"txt3rdGulletRad", ToothValue::Gullet3rdRadius},
    {"txtGulletBottomAngle", ToothValue::GulletBottomAngle},
    {"txtGulletBackRadius", ToothValue::GulletBackRadius},
};

} // namespace

// The frame's and rows' sizes and places are passed to PlaceOnTab and Place, and these numbers set
// the layout of the tab. The tab order follows the order of the rows.
void frmInputData::BuildToothTab(QWidget* page) {
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("fraStandard"));
    // Every row below is placed inside this frame, so the frame's height bounds the last row at
    // 4770.
    PlaceOnTab(frame, 210, 690, 3495, 5175);

    struct Row {
        int top;
        const char* label;
        const char* caption;
        const char* control;
        std::span<const char* const> entries; // a list's entries; empty for a text box
    };
    // Rows that share a top value occupy the same spot: the gullet radius with the first radius,
    // and the third radius with the bottom angle. No style uses both rows of a pair, so only one
    // is visible at a time.
    const Row rows[] = {
        {210, "lblToothStyle", "Tooth Style:", "cboToothStyle", {}},
        {540, "lblDiameter", "Diameter (Finished):", "txtDiameter", {}},
        {840, "lblNumTeeth", "Number of  Teeth:", "txtNumTeeth", {}},
        {1140, "lblHook", "Hook Angle:", "txtHook", {}},
        {1440, "lblClear", "Clearance Angle:", "txtClear", {}},
        {1740, "lblGulletWidth", "Gullet Width", "txtGulletWidth", {}},
        {2040, "lblGulletRadius", "Gullet Radius:", "txtGulletRadius", {}},
        {2040, "lbl1stGulletRad", "1st Gullet Radius:", "txt1stGulletRad", {}},
        {2340, "lbl2ndGulletRad", "2nd Gullet Radius:", "txt2ndGulletRad", {}},
        {2640, "lbl3rdGulletRad", "3rd Gullet Radius:", "txt3rdGulletRad", {}},
        {2640, "lblGulletBottomAngle", "Gullet Bottom Angle:", "txtGulletBottomAngle", {}},
        {2940, "lblGulletBackAngle", "Gullet Back Angle:", "txtGulletBackAngle", {}},
        {3240, "lblGulletDepth", "Gullet Depth:", "txtGulletDepth", {}},
        {3540, "lblGulletBackRadius", "Gullet Back Radius:", "txtGulletBackRadius", {}},
        {3840, "lblSeat", "Seat:", "cboSeat", kYesNo},
        {4170, "lblSeatWidth", "Seat Width:", "txtSeatWidth", {}},
        {4470, "lblSeatHeight", "Seat Height:", "txtSeatHeight", {}},
        {4770, "lblTipClearance", "Tip Clearance (Dia):", "txtTipClearance", {}},
    };
    // This is the control placed just before the current one, so each new control is chained after
    // it in the tab order.
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        QLabel* label = MakeLabel(frame, r.label, r.caption);
        Place(label, 120, r.top + 30, 1935, 285);
        QWidget* c = nullptr;
        // The style list is filled from ToothStyleNames rather than from the row's entries.
        if (QLatin1String(r.control) == QLatin1String("cboToothStyle")) {
            auto* styles = MakeList(frame, r.control, {});
            styles->addItems(ToothStyleNames());
            // With index -1 no style shows as chosen until the user or ShowSuggestedTooth picks
            // one.
            styles->setCurrentIndex(-1);
            c = styles;
            Place(c, 2070, r.top, 1305, 315);
        } else if (r.entries.empty()) {
            c = MakeBox(frame, r.control);
            Place(c, 2070, r.top, 1305, 285);
        } else {
            c = MakeList(frame, r.control, r.entries);
            Place(c, 2070, r.top, 1305, 315);
        }
        // Register pairs the control with its label; labelOf later finds the label when a row is
        // hidden or shown.
        Register(c, label);
        if (previous != nullptr)
            setTabOrder(previous, c);
        previous = c;
    }
    // The form's design shows every row but the radii of the radius styles and the bottom angle.
    for (const char* name :
         {"txt1stGulletRad", "txt2ndGulletRad", "txt3rdGulletRad", "txtGulletBottomAngle"}) {
        // Both the box and its label are hidden. ShowToothStyleFields shows them again for the
        // styles that use them.
        control(QString::fromLatin1(name))->hide();
        labelOf(QString::fromLatin1(name))->hide();
    }
    // These event filters route the seat boxes' key releases to eventFilter.
    for (const char* name : {"txtSeatWidth", "txtSeatHeight"})
        box(QString::fromLatin1(name))->installEventFilter(this);
    // The style names read whole ("Square Back", "Double Radius").
    GrowListColumn(*frame, *list(QStringLiteral("cboToothStyle")));
    // The rules for the boxes and lists take effect only once the tables are handed to the engine.
    engine_->addBoxes(kToothBoxes);
    engine_->addLists(kToothLists);
}

// Returning true consumes the key release. Auto-repeat releases are consumed too but write
// nothing, so holding a key writes "N/A" only once. Every other event goes on to QDialog.
bool frmInputData::eventFilter(QObject* watched, QEvent* event) {
    // With no seat any key released in a seat box shows "N/A" and stores nothing.
    if (event->type() == QEvent::KeyRelease && !isOn(saw_.Seat) &&
        (watched == control(QStringLiteral("txtSeatWidth")) ||
         watched == control(QStringLiteral("txtSeatHeight")))) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            engine_->write(static_cast<QLineEdit*>(watched), QStringLiteral("N/A"));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Pause comes first; during it a new style choice may store a different style in saw_.
void frmInputData::ShowToothStyleFields(std::int16_t style) {
    Pause();
    // The two lists are shown for every style.
    control(QStringLiteral("cboSeat"))->show();
    control(QStringLiteral("cboToothStyle"))->show();
    // A choice taken in during the wait has shown its own rows; they follow the stored style.
    if (saw_.ToothStyle != style && style != NoToothStyle && saw_.ToothStyle >= 0 && saw_.ToothStyle <= 6)
        style = saw_.ToothStyle;
    // Styles outside 0 to 6 leave every row as it was.
    if (style < 0 || style > 6)
        return;
    // Only the rows in kStyledRows change. The diameter, teeth, hook, back angle, depth and seat
    // rows keep their visibility.
    for (const auto& row : kStyledRows) {
        const QString name = QString::fromLatin1(row.control);
        const bool shown = ToothStyleUses(style, row.value);
        control(name)->setVisible(shown);
        labelOf(name)->setVisible(shown);
    }
}

// Only the ten boxes in kRefreshed are checked; the diameter, teeth, seat and tip clearance boxes
// are not.
void frmInputData::RefreshToothBoxes() {
    for (const auto& [name, field] : kRefreshed) {
        QLineEdit* b = box(QString::fromLatin1(name));
        // A box whose number already equals the stored value keeps its text as typed. For example,
        // "0.5" next to 0.5 is left alone, but a design that set 0.3125 rewrites it.
        if (BoxNumber(b->text()) != saw_.*field)
            engine_->write(b, FormatDisplay(PlainNumberText(saw_.*field)));
    }
}

void frmInputData::DesignTooth() {
    // A back radius entered before the diameter and the teeth is not held to a pitch of 0.
    const bool noPitch = ToothPitch(saw_.Diameter, saw_.NumTeeth) == 0;
    const double backRadius = saw_.GulletBackRadius;
    if (noPitch)
        saw_.GulletBackRadius = 0;
    // The geometry is reset before each calculation so no result from an earlier design is carried
    // over.
    tooth_ = ToothGeometry{};
    CalculateTooth(saw_, tooth_);
    if (noPitch)
        saw_.GulletBackRadius = backRadius;
}

// FillingToothShape stays true from the start to the end of this method, while the lists and boxes
// are filled.
void frmInputData::ShowSuggestedTooth() {
    FillingToothShape = true;
    SelectEntry(list(QStringLiteral("cboToothStyle")), 0);
    // The rows are set to Square Back directly, whatever entry 0 of the list names.
    ShowToothStyleFields(SquareBack);
    auto show = [this](const char* name, double value) {
        engine_->write(name, FormatDisplay(PlainNumberText(value)));
    };
    show("txtHook", saw_.HookAngle);
    show("txtDiameter", saw_.Diameter);
    // NumTeeth is a whole number and is converted to double here for display.
    show("txtNumTeeth", saw_.NumTeeth);
    show("txtClear", saw_.ClearanceAngle);
    show("txtTipClearance", saw_.TipClearance);
    show("txtGulletRadius", saw_.GulletRadius);
    // Index 0 is "Yes" and index 1 is "No", in the order of kYesNo.
    SelectEntry(list(QStringLiteral("cboSeat")), isOn(saw_.Seat) ? 0 : 1);
    // Without a seat its boxes keep the "N/A" the seat choice wrote.
    if (isOn(saw_.Seat)) {
        // Only with a seat are the stored width and height written over the boxes.
        show("txtSeatWidth", saw_.SeatWidth);
        show("txtSeatHeight", saw_.SeatHeight);
    }
    FillingToothShape = false;
}

} // namespace vantrel
