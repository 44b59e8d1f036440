// The Slots tab of the tabbed input dialog: two sets of expansion slots, each laid out by its
// slot style, offering the styles the tooth style allows, with the face length of Outside
// slots worked out from the tooth.
#include "document/ValueLists.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotLimits.h"
#include "input/InputLayout.h"
#include "input/InputOk.h"
#include "input/InputSetRows.h"
#include "input/InputSlotSets.h"
#include "input/frmInputData.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/ListFit.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace vantrel {

using namespace input;

namespace {

constexpr int kSlotsTab = 4;

// The controls of one set, by the names the rows use.
struct SlotNames {
    const char* frame;
    const char* style;
    const char* number;
    const char* hole;
    const char* length;
    const char* centered;
    const char* hook;
    const char* start;
    const char* width;
    const char* bolt;
    const char* face;
};

constexpr SlotNames kSlotSet[kMaxSlotSets] = {
    {"fraSlotInfo(0)", "cboSlotStyle(0)", "txtNumber(0)", "txtHoleDia(0)", "txtLength(0)", "cboCentered(0)",
     "txtHookAngle(0)", "txtSlotStartAngle(0)", "txtWidth(0)", "txtBoltCircle(0)", "txtFaceLength(0)"},
    {"fraSlotInfo(1)", "cboSlotStyle(1)", "txtNumber(1)", "txtHoleDia(1)", "txtLength(1)", "cboCentered(1)",
     "txtHookAngle(1)", "txtSlotStartAngle(1)", "txtWidth(1)", "txtBoltCircle(1)", "txtFaceLength(1)"},
};

// The rows of a set from the top of its frame: the control's top in twips (its label stands
// 90 lower), the label, and the slot styles that show the row (none, Simple, Quiet, Outside,
// Inside). Total Length and Hole Centered share one place; a style shows one of them.
struct SlotLayoutRow {
    const char* SlotNames::*control;
    const char* label;
    const char* caption;
    int top;
    int labelWidth;
    bool shown[5];
};

const SlotLayoutRow kSlotLayout[] = {
    {&SlotNames::style, "lblStyle", "Slot Style:", 180, 1725, {true, true, true, true, true}},
    {&SlotNames::number, "lblNumber", "Number of Slots:", 480, 1725, {true, true, true, true, true}},
    {&SlotNames::hole, "lblHoleDia", "Hole Diameter:", 780, 1725, {true, true, true, true, true}},
    {&SlotNames::length, "lblLength", "Total Length:", 1080, 1695, {true, true, true, false, false}},
    {&SlotNames::centered,
     "lblHoleCentered",
     "Hole Centered:",
     1080,
     1695,
     {false, false, false, true, true}},
    {&SlotNames::hook, "lblHookAngle", "Hook Angle:", 1380, 1695, {true, true, true, true, true}},
    {&SlotNames::start, "lblSlotStartAngle", "Start Angle:", 1680, 1695, {true, true, true, true, true}},
    {&SlotNames::width, "lblWidth", "Width:", 1980, 1725, {false, true, false, true, true}},
    {&SlotNames::bolt, "lblBoltCircle", "Bolt Circle:", 2280, 1725, {false, false, false, true, true}},
    {&SlotNames::face, "lblFaceLength", "Face Length:", 2580, 1695, {false, false, false, true, true}},
};

// The style lists hold these until the first tooth style fills them.
const char* const kDesignStyles[] = {kSlotStyleNames[SimpleSlot - 1], kSlotStyleNames[QuietSlot - 1]};
const char* const kTrueFalse[] = {"True", "False"};
// The picture a click on a slot style shows, by style.
const char* const kSlotStylePictures[] = {"", "SlotSimp", "SlotQuit", "SlotOut", "SlotIn"};

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// The slot style the set's list shows; 0 when it shows none.
std::int16_t ShownStyle(const frmInputData& d, int set) {
    const QComboBox* list = d.list(Name(kSlotSet[set].style));
    return list == nullptr ? std::int16_t{NoSlotStyle} : SlotStyleOfName(list->currentText());
}

template <int I> constexpr auto MarkSlot = MarkSet<&SawData::SlotSet, I>;

// ---- Next by the style shown in the set's list, or by the style stored ----

template <int I> const char* AfterSlotNumber(const frmInputData& d) {
    return d.saw().SlotSet[I].Number != 0 ? kSlotSet[I].hole : nullptr;
}

template <int I> const char* AfterHole(const frmInputData& d) {
    switch (ShownStyle(d, I)) {
    case SimpleSlot:
    case QuietSlot:
        return kSlotSet[I].length;
    case OutsideSlot:
    case InsideSlot:
        return kSlotSet[I].centered;
    default:
        return nullptr;
    }
}

template <int I> const char* AfterHook(const frmInputData& d) {
    return ShownStyle(d, I) != NoSlotStyle ? kSlotSet[I].start : nullptr;
}

template <int I> const char* AfterStart(const frmInputData& d) {
    return ShownStyle(d, I) == QuietSlot ? kSlotSet[I].number : kSlotSet[I].width;
}

template <int I> const char* AfterWidth(const frmInputData& d) {
    return ShownStyle(d, I) == SimpleSlot ? kSlotSet[I].number : kSlotSet[I].bolt;
}

template <int I> const char* AfterBolt(const frmInputData& d) {
    return d.saw().SlotSet[I].Style == OutsideSlot ? kSlotSet[I].style : kSlotSet[I].face;
}

// ---- What a row does once its value is stored ----

template <int I> constexpr Effect MarkedSlot = MarkedSet<&SawData::SlotSet, I>;

template <int I> void HookTaken(frmInputData& d, Path) {
    double& hook = d.record().SlotSet[I].HookAngle;
    TestHookAngle(hook);
    d.fields().write(kSlotSet[I].hook, BoxText(Text::Formatted, hook));
    MarkSlot<I>(d);
}

// The face-length step of a confirmed bolt circle: an Outside set gets its limits and face
// length, shown in a face-length box that takes no typing; any other set types its face length.
void FaceLengthStep(frmInputData& d, int i) {
    SawData& s = d.record();
    const SlotNames& n = kSlotSet[i];
    const bool outside = s.SlotSet[i].Style == OutsideSlot;
    const double start = s.SlotSet[i].StartAngle;
    if (outside)
        SettleOutsideSlot(s, i);
    const SlotSet& set = s.SlotSet[i];
    d.fields().write(n.bolt, BoxText(Text::Formatted, set.BoltCircle));
    if (outside) {
        d.fields().write(n.face, BoxText(Text::Formatted, set.FaceLength));
        // The start angle the slot was placed at, where the placing moved it.
        if (set.StartAngle != start)
            d.fields().write(n.start, BoxText(Text::Formatted, set.StartAngle));
    }
    if (QLineEdit* face = d.box(Name(n.face)))
        face->setReadOnly(outside);
}

template <int I> void BoltTaken(frmInputData& d, Path) {
    MarkSlot<I>(d);
    FaceLengthStep(d, I);
}

// A count is held to 12 and to the saw's teeth; a count that leaves a set the saw cannot draw,
// or one on the pinholes it draws, is refused as a value is.
template <int I> SetCountAnswer SlotCount(const SawData& saw, double value) {
    return JudgeSlotCount(value, AsOkTakesIt(saw), I);
}

// A value of set I, as every window takes it: a width held to the hole (LimitSlotWidth), a hole
// that narrows below the width taking the width with it (CapSlotWidthToHole), and a value that
// leaves a set the saw cannot draw (SlotSetFault, on the saw as OK takes it) or one that runs
// into the pinholes it draws (SlotPinholesFault) refused with the limit, and one whose outline
// cannot be cut refused (JudgeSlotSetEntry), the set keeping what it had.
template <int I, double SlotSet::*Member> constexpr Field SlotValue() {
    Field f = SetMember<&SawData::SlotSet, I, Member>();
    f.set = [](SawData& saw, double v) {
        SlotSet candidate = saw.SlotSet[I];
        candidate.*Member = v;
        // A width typed before the hole is kept until the hole holds it.
        if constexpr (Member == &SlotSet::Width)
            if (candidate.HoleDiameter > 0)
                candidate.Width = LimitSlotWidth(candidate.Style, candidate.Width, candidate.HoleDiameter);
        if constexpr (Member == &SlotSet::HoleDiameter)
            CapSlotWidthToHole(candidate);
        if constexpr (Member == &SlotSet::HookAngle)
            TestHookAngle(candidate.HookAngle);
        if (const QString fault = JudgeSlotSetEntry(AsOkTakesIt(saw), I, candidate); !fault.isEmpty()) {
            ShowMessage(fault, ProgramTitle());
            return false;
        }
        saw.SlotSet[I] = candidate;
        return true;
    };
    return f;
}

// The hole taken: the set is marked, and the width box shows the width the hole left.
template <int I> void HoleTaken(frmInputData& d, Path) {
    MarkSlot<I>(d);
    d.fields().write(kSlotSet[I].width, BoxText(Text::Formatted, d.saw().SlotSet[I].Width));
}

// A text that is no valid expression empties the box, keeps the focus on Enter and ends the
// handling: no limit, no mark.
constexpr PathRule kSlotValue{.bad = Bad::Emptied};

template <int I> std::span<const BoxRow> SlotBoxes() {
    static const BoxRow rows[] = {
        SetCountRow<&SawData::SlotSet, I, &frmInputData::RemoveSlotSet>(
            kSlotSet[I].number, kSlotsTab, SlotCount<I>, AfterSlotNumber<I>, "SlotNum"),
        {.control = kSlotSet[I].hole,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::HoleDiameter>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .nextRule = AfterHole<I>,
         .picture = "StHoleDi",
         .also = HoleTaken<I>,
         .flags = StopOnBad},
        {.control = kSlotSet[I].length,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::TotalLength>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .next = kSlotSet[I].hook,
         .picture = "StTotLen",
         .also = MarkedSlot<I>,
         .flags = StopOnBad},
        {.control = kSlotSet[I].hook,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::HookAngle>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .nextRule = AfterHook<I>,
         .picture = "SlotHook",
         .also = HookTaken<I>,
         .flags = StopOnBad},
        // The start angle is stored as typed: neither brought into a turn nor set on a tooth.
        {.control = kSlotSet[I].start,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::StartAngle>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .nextRule = AfterStart<I>,
         .picture = "SlotStAn",
         .also = MarkedSlot<I>,
         .flags = StopOnBad},
        // The width is held to the hole, as in the slot editor and step by step.
        {.control = kSlotSet[I].width,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::Width>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .nextRule = AfterWidth<I>,
         .picture = "SlotWide",
         .also = MarkedSlot<I>,
         .flags = StopOnBad},
        {.control = kSlotSet[I].bolt,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::BoltCircle>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .nextRule = AfterBolt<I>,
         .picture = "SlotBC",
         .also = BoltTaken<I>,
         .flags = StopOnBad},
        // Taken only for an Inside slot (BuildSlotTab gates its Enter and leaving).
        {.control = kSlotSet[I].face,
         .tab = kSlotsTab,
         .field = SlotValue<I, &SlotSet::FaceLength>(),
         .enter = kSlotValue,
         .leave = kSlotValue,
         .next = kSlotSet[I].style,
         .picture = "SlotFace",
         .also = MarkedSlot<I>,
         .flags = StopOnBad},
    };
    return rows;
}

// A style chosen in set i makes the count i + 1, also when the list shows no style; a click
// shows the style's picture, Enter does not. The focus stays in the list.
void TakeStyle(frmInputData& d, int i, const QComboBox& list, bool clicked) {
    SawData& s = d.record();
    const std::int16_t style = SlotStyleOfName(list.currentText());
    if (style != NoSlotStyle) {
        s.SlotSet[static_cast<std::size_t>(i)].Style = style;
        if (clicked)
            d.ShowPicture(kSlotStylePictures[style]);
    }
    s.SlotSet[0].Sets = static_cast<std::int16_t>(i + 1);
    // A set that shows the Hole Centered list shows what the set holds there: "False" for a
    // new set, never an empty list.
    const SlotSet& set = s.SlotSet[static_cast<std::size_t>(i)];
    if (set.Style == OutsideSlot || set.Style == InsideSlot)
        if (QComboBox* centered = d.list(Name(kSlotSet[i].centered)))
            centered->setCurrentIndex(isOn(set.HoleCentered) ? 0 : 1);
    d.ShowSlotStyleFields();
}

template <int I> void ChooseStyle(frmInputData& d, QComboBox& list) {
    TakeStyle(d, I, list, true);
}
template <int I> void EnterStyle(frmInputData& d, QComboBox& list) {
    TakeStyle(d, I, list, false);
}

// Whether the hole is centred; a list without a choice stores nothing and no mark is written.
void TakeCentered(frmInputData& d, int i, const QComboBox& list, bool clicked) {
    Flag16& centered = d.record().SlotSet[static_cast<std::size_t>(i)].HoleCentered;
    const QString text = list.currentText();
    if (text == QLatin1String(kTrueFalse[0])) {
        centered = kOn;
        if (clicked)
            d.ShowPicture("SlotCent");
    } else if (text == QLatin1String(kTrueFalse[1])) {
        centered = kOff;
        if (clicked)
            d.ShowPicture("SlotNotC");
    }
}

template <int I> void ChooseCentered(frmInputData& d, QComboBox& list) {
    TakeCentered(d, I, list, true);
}
template <int I> void EnterCentered(frmInputData& d, QComboBox& list) {
    TakeCentered(d, I, list, false);
}

template <int I> std::span<const ListRow> SlotLists() {
    static const ListRow rows[] = {
        {.control = kSlotSet[I].style,
         .tab = kSlotsTab,
         .picture = "Slots",
         .click = ChooseStyle<I>,
         .onEnter = EnterStyle<I>},
        {.control = kSlotSet[I].centered,
         .tab = kSlotsTab,
         .picture = "SlotCent",
         .next = kSlotSet[I].hook,
         .click = ChooseCentered<I>,
         .onEnter = EnterCentered<I>},
    };
    return rows;
}

template <int I> const BoxRow& FaceRow() {
    return SlotBoxes<I>().back();
}

} // namespace

// ---- The record rules OK shares ----

namespace input {

void RemoveSlotSetRecord(SawData& saw, int index) {
    if (index < 0 || index >= kMaxSlotSets)
        return;
    // The first set is emptied where it stands: the second never moves up into it.
    if (index == 0)
        saw.SlotSet[0].Sets = 1;
    ClearSlotSetRecord(saw, index);
}

bool SettleOutsideSlot(SawData& saw, int index) {
    if (index < 0 || index >= kMaxSlotSets ||
        saw.SlotSet[static_cast<std::size_t>(index)].Style != OutsideSlot)
        return false;
    SawData work = saw;
    CalculateSlotFaceLength(work, static_cast<std::int16_t>(index));
    const SlotSet& set = work.SlotSet[static_cast<std::size_t>(index)];
    if (!SlotBoltCircleLimitsApply(work, set.HoleDiameter) ||
        !std::isfinite(set.BoltCircle) || !std::isfinite(set.FaceLength) || !std::isfinite(set.StartAngle))
        return false;
    saw = work;
    return true;
}

void SettleSlotSets(SawData& saw) {
    for (int i = 0; i < kMaxSlotSets; ++i)
        if (SlotSetDisallowed(saw, i))
            RemoveSlotSetRecord(saw, i);
    if (!isOn(saw.HasTooth))
        return;
    for (int i = 0; i < kMaxSlotSets; ++i)
        SettleOutsideSlot(saw, i);
}

} // namespace input

// ---- The tab ----

void frmInputData::BuildSlotTab(QWidget* page) {
    QWidget* previous = nullptr;
    for (int i = 0; i < kMaxSlotSets; ++i) {
        const SlotNames& n = kSlotSet[i];
        auto* frame =
            new QGroupBox(i == 0 ? QStringLiteral("First Set") : QStringLiteral("Second Set"), page);
        frame->setObjectName(Name(n.frame));
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
        QFont plain = bold;
        plain.setBold(false);
        PlaceOnTab(frame, 180, i == 0 ? 360 : 3330, 3165, 2955);
        // Closed until a tooth style is chosen.
        frame->setEnabled(false);
        controls_[frame->objectName()] = frame;

        for (const SlotLayoutRow& r : kSlotLayout) {
            const char* name = n.*r.control;
            const QByteArray labelName = QByteArray(r.label) + (i == 0 ? "(0)" : "(1)");
            QLabel* label = MakeLabel(frame, labelName.constData(), r.caption);
            Place(label, 150, r.top + 90, r.labelWidth, 255);
            QWidget* c = nullptr;
            if (r.control == &SlotNames::style) {
                c = MakeList(frame, name, kDesignStyles);
                Place(c, 1860, r.top, 1215, 315);
            } else if (r.control == &SlotNames::centered) {
                c = MakeList(frame, name, kTrueFalse);
                Place(c, 1860, r.top, 1215, 315);
            } else {
                c = MakeBox(frame, name);
                Place(c, 1860, r.top, 1215, 285);
            }
            c->setFont(plain);
            Register(c, label);
            if (previous != nullptr)
                setTabOrder(previous, c);
            previous = c;
        }
    }
    // The lists were laid out for a narrower font: each set's column grows until the lists show
    // every style they can be filled with whole, and both frames take the wider width.
    QStringList styles;
    for (int style = SimpleSlot; style <= InsideSlot; ++style)
        styles << SlotStyleName(style);
    int width = 0;
    for (const SlotNames& n : kSlotSet) {
        QWidget& frame = *control(Name(n.frame));
        GrowListColumn(frame, *list(Name(n.style)), styles);
        GrowListColumn(frame, *list(Name(n.centered)));
        width = std::max(width, frame.width());
    }
    QWidget* frames[kMaxSlotSets] = {};
    for (int i = 0; i < kMaxSlotSets; ++i) {
        frames[i] = control(Name(kSlotSet[i].frame));
        frames[i]->resize(width, frames[i]->height());
    }
    StackSetFrames(frames);
    ShowSlotStyleFields();
    engine_->addBoxes(SlotBoxes<0>());
    engine_->addBoxes(SlotBoxes<1>());
    engine_->addLists(SlotLists<0>());
    engine_->addLists(SlotLists<1>());

    // The face length is typed only for an Inside slot; for any other style its Enter and
    // leaving do nothing at all.
    auto gateFace = [this](int i, const BoxRow& row) {
        ValueBox* b = engine_->binder(box(Name(kSlotSet[i].face)));
        const auto inside = [this, i] {
            return saw_.SlotSet[static_cast<std::size_t>(i)].Style == InsideSlot;
        };
        b->enter = [this, inside, &row] {
            if (inside())
                engine_->enter(row);
        };
        b->leave = [this, inside, &row] {
            if (inside())
                engine_->leave(row);
        };
    };
    gateFace(0, FaceRow<0>());
    gateFace(1, FaceRow<1>());
}

void frmInputData::FillSlotStyleLists() {
    for (const SlotNames& n : kSlotSet)
        control(Name(n.frame))->setEnabled(true);
    const int number = SlotStyleListFor(saw_.ToothStyle);
    if (number == 0)
        return;
    QStringList names;
    std::int16_t count = 0;
    FillValueList(names, count, number);
    names = names.mid(0, count);
    for (const SlotNames& n : kSlotSet) {
        QComboBox* styles = list(Name(n.style));
        styles->clear();
        styles->addItems(names);
        styles->setCurrentIndex(-1);
    }
    // A set of a style this tooth does not take goes, as in the slot editor.
    for (int i = 0; i < kMaxSlotSets; ++i)
        if (SlotSetDisallowed(saw_, i))
            RemoveSlotSet(i);
}

void frmInputData::ShowSlotStyleFields() {
    // Every set is laid out by its style, a set beyond the count too (it has none), so that
    // no set ever shows the rows of two styles on top of each other.
    for (int i = 0; i < kMaxSlotSets; ++i) {
        const int style = saw_.SlotSet[static_cast<std::size_t>(i)].Style;
        if (style < NoSlotStyle || style > InsideSlot)
            continue;
        for (const SlotLayoutRow& r : kSlotLayout) {
            const QString name = Name(kSlotSet[i].*r.control);
            control(name)->setVisible(r.shown[style]);
            labelOf(name)->setVisible(r.shown[style]);
        }
    }
}

void frmInputData::RemoveSlotSet(int set) {
    if (set < 0 || set >= kMaxSlotSets)
        return;
    input::RemoveSlotSetRecord(saw_, set);
    const SlotNames& n = kSlotSet[set];
    list(Name(n.style))->setCurrentIndex(-1);
    list(Name(n.centered))->setCurrentIndex(-1);
    for (const char* b : {n.number, n.hole, n.length, n.hook, n.start, n.width, n.bolt, n.face})
        engine_->write(b, QString());
    ShowSlotStyleFields();
}

} // namespace vantrel
