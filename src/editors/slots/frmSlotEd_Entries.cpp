// The slot editor's entries: the style, number and hole centring of a set and its seven values,
// typed or answered in a prompt, with their limits, the redraw and the focus chain.
#include "editors/slots/frmSlotEd.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/PromptRoutines.h"
#include "prompts/StepByStep.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace vantrel {

// ---------------------------------------------------------------------------------------------
// Entry helpers

void frmSlotEd::Mark(int index) {
    if (index == 1)
        Rec(1).Sets = 2;
    else if (Rec(0).Sets == 0)
        Rec(0).Sets = 1;
}

void frmSlotEd::WriteFace(int index) {
    Binder(index, SlotField::Face)->writeValue(Rec(index).FaceLength);
}

void frmSlotEd::FocusTo(QWidget* w) {
    // A box the layout hides cannot take the focus: it stays where it is.
    if (w != nullptr && w->isVisibleTo(this) && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

bool frmSlotEd::ReadTyped(int index, SlotField field, double stored, double& value) {
    ValueBox* b = Binder(index, field);
    if (b->untouched()) {
        value = stored;
        return true;
    }
    const std::optional<double> typed = b->typedValue();
    if (!typed) {
        b->box()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    value = *typed;
    return true;
}

QString frmSlotEd::SlotsOverfillTheDrawing(int index, const SlotSet& before) const {
    SawData entered;
    SawToSend(entered);
    const QString full = DrawingTooSmall(entered);
    if (full.isEmpty())
        return {};
    // A saw (a file's) already fuller than the drawing may still be mended value by value.
    SawData was = entered;
    was.SlotSet[static_cast<std::size_t>(index)] = before;
    FlagSlotsToSend(was);
    return DrawingHoldsSaw(was) ? full : QString();
}

bool frmSlotEd::Acceptable(int index, const SlotSet& before) {
    // A set the saw cannot draw, or one that runs into the pinholes it draws (judged on the saw
    // as it was), is refused with the limit, by the rule every window uses; and so is one that
    // leaves an outline that cannot be cut.
    SawData was = SlotSaw;
    was.SlotSet[static_cast<std::size_t>(index)] = before;
    if (const QString fault = JudgeSlotSetEntry(was, index, Rec(index)); !fault.isEmpty()) {
        Rec(index) = before;
        ShowMessage(fault, ProgramTitle());
        return false;
    }
    // Nor one that fills the drawing past its room, with the teeth and the other parts.
    if (const QString full = SlotsOverfillTheDrawing(index, before); !full.isEmpty()) {
        Rec(index) = before;
        ShowMessage(full, ProgramTitle());
        return false;
    }
    if (SlotOutlineFinite(SlotSaw, index))
        return true;
    // A set a damaged file already left without an outline can still be mended value by value,
    // as long as the values entered are numbers.
    const SlotSet entered = Rec(index);
    Rec(index) = before;
    const double SlotSet::*values[] = {&SlotSet::HookAngle,  &SlotSet::HoleDiameter, &SlotSet::BoltCircle,
                                       &SlotSet::StartAngle, &SlotSet::Width,        &SlotSet::TotalLength,
                                       &SlotSet::FaceLength};
    bool enteredFinite = true;
    for (const double SlotSet::*v : values)
        enteredFinite = enteredFinite && (std::isfinite(entered.*v) || entered.*v == before.*v ||
                                          (std::isnan(entered.*v) && std::isnan(before.*v)));
    if (enteredFinite && !SlotOutlineFinite(SlotSaw, index)) {
        Rec(index) = entered;
        return true;
    }
    ShowMessage(QStringLiteral("Not a valid value"), QString());
    return false;
}

// ---------------------------------------------------------------------------------------------
// Style, number and hole centring

void frmSlotEd::ChooseStyle(int index, std::int16_t style) {
    SlotSet& s = Rec(index);
    ValueBox* box = Binder(index, SlotField::Style);
    QComboBox* list = Set(index).cboSlotStyle;
    s.Style = style;
    const int entry = list->findText(SlotStyleName(style));
    box->showEntry(entry >= 0 ? entry : list->currentIndex(), SlotStyleName(style));
    if (!SlotStyleAllowed(SlotSaw.ToothStyle, style)) {
        ShowMessage(SlotStyleRefusal(style), QString());
        s.Style = OutsideSlot;
        const int outside = list->findText(SlotStyleName(OutsideSlot));
        box->showEntry(outside >= 0 ? outside : list->currentIndex(), SlotStyleName(OutsideSlot));
    }
}

void frmSlotEd::StyleChosen(int index, int entry) {
    if (!DialogMode()) {
        const std::int16_t style = SlotStyleOfName(Set(index).cboSlotStyle->itemText(entry));
        if (style != NoSlotStyle)
            ChooseStyle(index, style);
    }
    ShowSlotControls();
    RedrawSlotPreview();
}

void frmSlotEd::PromptStyle(int index) {
    std::int16_t& style = Rec(index).Style;
    // The editor turns a style the tooth does not take into an Outside slot itself.
    if (EnterSlotStyle(style, SlotSaw.ToothStyle) && style >= SimpleSlot && style <= InsideSlot)
        ChooseStyle(index, style);
    ShowSlotControls();
    RedrawSlotPreview();
}

void frmSlotEd::CenteredChosen(int index, int entry) {
    if (!DialogMode()) {
        const QString text = Set(index).cboCentered->itemText(entry);
        if (text == kCenteredTrue || text == kCenteredFalse) {
            Rec(index).HoleCentered = text == kCenteredTrue ? kOn : kOff;
            Binder(index, SlotField::Centered)->write(text);
        }
    }
    ShowSlotControls();
    RedrawSlotPreview();
}

void frmSlotEd::PromptCentered(int index) {
    SlotSet& s = Rec(index);
    if (EnterSlotHoleCentered(s.HoleCentered)) {
        const bool on = isOn(s.HoleCentered);
        Binder(index, SlotField::Centered)->showEntry(on ? 0 : 1, on ? kCenteredTrue : kCenteredFalse);
    }
    RedrawSlotPreview();
    WriteFace(index);
}

void frmSlotEd::PromptNumber(int index) {
    SlotSet& s = Rec(index);
    // The prompt stores no negative answer; the sentinel tells one from a stored number.
    std::int16_t number = -1;
    if (EnterSlotNumber(number)) {
        if (number < 0)
            number = 0;
        // Held to 12 and to the saw's teeth, as a typed count.
        const SetCountAnswer held = TypedSlotCount(number, SlotSaw);
        if (!held.told.isEmpty())
            ShowMessage(held.told, QString(), MsgIcon::Information);
        number = static_cast<std::int16_t>(held.count);
        const SlotSet before = s;
        s.Number = number;
        // A count is judged as a value is (the set, the pinholes, the drawing's room): refused,
        // the set keeps its own.
        const bool taken = Acceptable(index, before);
        Binder(index, SlotField::Number)->writeCount(s.Number);
        if (taken && s.Number == 0)
            ClearSlotSet(index);
    }
    RedrawSlotPreview();
}

void frmSlotEd::TypedNumber(int index) {
    SlotSet& s = Rec(index);
    double value = 0;
    if (!ReadTyped(index, SlotField::Number, s.Number, value))
        return;
    const SetCountAnswer number = TypedSlotCount(value, SlotSaw);
    if (!number.told.isEmpty())
        ShowMessage(number.told, QString(), MsgIcon::Information);
    if (number.refused) {
        // Beyond the count: the set keeps its number, shown again, and the box the focus.
        Binder(index, SlotField::Number)->writeCount(s.Number);
        FocusTo(Set(index).txtNumber);
        RedrawSlotPreview();
        return;
    }
    const SlotSet before = s;
    s.Number = static_cast<std::int16_t>(number.count);
    // A count is judged as a value is (the set, the pinholes, the drawing's room): refused, the
    // set keeps its count, as one beyond the count.
    if (!Acceptable(index, before)) {
        Binder(index, SlotField::Number)->writeCount(s.Number);
        FocusTo(Set(index).txtNumber);
        RedrawSlotPreview();
        return;
    }
    Binder(index, SlotField::Number)->writeCount(s.Number);
    Mark(index);
    if (s.Number != 0)
        FocusTo(Set(index).txtDiameter);
    else
        ClearSlotSet(index);
    RedrawSlotPreview();
}

void frmSlotEd::LeaveBox(int index, SlotField field) {
    const SlotSet& s = Rec(index);
    switch (field) {
    case SlotField::Number:
        Binder(index, field)->writeCount(s.Number);
        break;
    case SlotField::Diameter:
        Binder(index, field)->writeValue(s.HoleDiameter);
        break;
    case SlotField::Length:
        Binder(index, field)->writeValue(s.TotalLength);
        break;
    case SlotField::Hook:
        Binder(index, field)->writeValue(s.HookAngle);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The seven values

namespace {

double* Member(SlotSet& s, SlotField f) {
    switch (f) {
    case SlotField::Diameter:
        return &s.HoleDiameter;
    case SlotField::Length:
        return &s.TotalLength;
    case SlotField::Hook:
        return &s.HookAngle;
    case SlotField::Start:
        return &s.StartAngle;
    case SlotField::Width:
        return &s.Width;
    case SlotField::Bolt:
        return &s.BoltCircle;
    case SlotField::Face:
        return &s.FaceLength;
    default:
        return nullptr;
    }
}

bool Ask(SlotField f, double& member) {
    switch (f) {
    case SlotField::Diameter:
        return EnterSlotHoleDiameter(member);
    case SlotField::Length:
        return EnterSlotTotalLength(member);
    case SlotField::Hook:
        return EnterSlotHookAngle(member);
    case SlotField::Start:
        return EnterSlotStartAngle(member);
    case SlotField::Width:
        return EnterSlotWidth(member);
    case SlotField::Bolt:
        return EnterSlotBoltCircle(member);
    case SlotField::Face:
        return EnterSlotFaceLength(member);
    default:
        return false;
    }
}

} // namespace

void frmSlotEd::PromptValue(int index, SlotField field, bool onLabel) {
    SlotSet& s = Rec(index);
    double* member = Member(s, field);
    if (member == nullptr || (field == SlotField::Face && s.Style != InsideSlot))
        return;
    const SlotSet before = s;
    if (!Ask(field, *member))
        return;
    ValueBox* b = Binder(index, field);
    // The value's own limits.
    bool widthCapped = false;
    switch (field) {
    case SlotField::Diameter:
        if (!onLabel)
            widthCapped = CapSlotWidthToHole(s);
        break;
    case SlotField::Hook:
        TestHookAngle(s.HookAngle);
        break;
    case SlotField::Start:
        if (onLabel)
            NormalizeAngle(s.StartAngle);
        else if (SlotSaw.NumTeeth >= 1)
            SnapSlotStartAngle(SlotSaw, static_cast<std::int16_t>(index));
        break;
    case SlotField::Width:
        s.Width = LimitSlotWidth(s.Style, s.Width, s.HoleDiameter);
        break;
    default:
        break;
    }
    if (!Acceptable(index, before)) {
        b->writeValue(*member);
        return;
    }
    const int places = Settings().DecimalPlaces;
    auto round = [&] { *member = RoundDecimals(*member, places); };
    switch (field) {
    case SlotField::Diameter:
        if (widthCapped)
            Binder(index, SlotField::Width)->writeValue(s.Width);
        b->writeValue(*member);
        round();
        RedrawSlotPreview();
        if (!onLabel)
            WriteFace(index);
        break;
    case SlotField::Length:
        b->writeValue(*member);
        round();
        RedrawSlotPreview();
        break;
    case SlotField::Hook:
        b->writeValue(*member);
        round();
        RedrawSlotPreview();
        if (!onLabel)
            WriteFace(index);
        break;
    case SlotField::Start:
        RedrawSlotPreview();
        b->writeValue(*member);
        round();
        WriteFace(index);
        break;
    case SlotField::Width:
        b->writeValue(*member);
        round();
        RedrawSlotPreview();
        WriteFace(index);
        break;
    case SlotField::Bolt:
        if (onLabel) {
            b->writeValue(*member);
            round();
            RedrawSlotPreview();
        } else {
            RedrawSlotPreview();
            b->writeValue(*member);
            round();
        }
        WriteFace(index);
        break;
    case SlotField::Face:
        round();
        RedrawSlotPreview();
        WriteFace(index);
        break;
    default:
        break;
    }
}

void frmSlotEd::TypedValue(int index, SlotField field) {
    SlotSet& s = Rec(index);
    double* member = Member(s, field);
    if (member == nullptr || (field == SlotField::Face && s.Style != InsideSlot))
        return;
    const SlotSet before = s;
    double value = 0;
    if (!ReadTyped(index, field, *member, value))
        return;
    *member = value;
    switch (field) {
    case SlotField::Hook:
        TestHookAngle(s.HookAngle);
        break;
    case SlotField::Start:
        if (SlotSaw.NumTeeth >= 1)
            SnapSlotStartAngle(SlotSaw, static_cast<std::int16_t>(index));
        break;
    case SlotField::Width:
        // Typed widths take the limits of the prompt's, so no width outgrows its hole.
        s.Width = LimitSlotWidth(s.Style, s.Width, s.HoleDiameter);
        break;
    default:
        break;
    }
    ValueBox* b = Binder(index, field);
    if (!Acceptable(index, before)) {
        b->writeValue(*member);
        b->box()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const SlotSetControls& c = Set(index);
    switch (field) {
    case SlotField::Diameter:
        b->writeValue(*member);
        RedrawSlotPreview();
        if (s.Style == SimpleSlot || s.Style == QuietSlot)
            FocusTo(c.txtLength);
        else
            FocusTo(c.cboCentered);
        Mark(index);
        break;
    case SlotField::Length:
        b->writeValue(*member);
        RedrawSlotPreview();
        FocusTo(c.txtHookAngle);
        Mark(index);
        break;
    case SlotField::Hook:
        b->writeValue(*member);
        RedrawSlotPreview();
        FocusTo(c.txtStartAngle);
        Mark(index);
        break;
    case SlotField::Start:
        RedrawSlotPreview();
        b->writeValue(*member);
        FocusTo(c.txtWidth);
        Mark(index);
        break;
    case SlotField::Width:
        b->writeValue(*member);
        FocusTo(c.txtBoltCircle);
        Mark(index);
        RedrawSlotPreview();
        break;
    case SlotField::Bolt:
        RedrawSlotPreview();
        b->writeValue(*member);
        FocusTo(c.txtFaceLength);
        Mark(index);
        if (s.Style == OutsideSlot) {
            CalculateSlotFaceLength(SlotSaw, static_cast<std::int16_t>(index));
            WriteFace(index);
            FocusTo(c.cboSlotStyle);
            Binder(index, SlotField::Face)->setLocked(true);
        } else {
            Binder(index, SlotField::Face)->setLocked(false);
        }
        break;
    case SlotField::Face:
        b->writeValue(*member);
        FocusTo(c.cboSlotStyle);
        Mark(index);
        RedrawSlotPreview();
        break;
    default:
        break;
    }
}

} // namespace vantrel
