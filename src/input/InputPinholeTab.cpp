// The Pinholes tab of the tabbed input dialog: four sets of pinholes, open from the start and
// filled in any order, Enter walking through one set and on to the next.
#include "features/base/FeatureSets.h"
#include "features/export/EntryOutline.h"
#include "features/rules/HoleRules.h"
#include "geometry/Trig.h"
#include "input/InputLayout.h"
#include "input/InputOk.h"
#include "input/InputSetRows.h"
#include "input/frmInputData.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vantrel {

using namespace input;

namespace {

constexpr int kPinholesTab = 5;

struct PinNames {
    const char* frame;
    const char* number;
    const char* diameter;
    const char* bolt;
    const char* start;
};

constexpr PinNames kPinSet[kPinholeSetsUsed] = {
    {"fraPinholeInfo(0)", "txtPinNumber(0)", "txtPinDiameter(0)", "txtPinBoltCircle(0)",
     "txtPinStartAngle(0)"},
    {"fraPinholeInfo(1)", "txtPinNumber(1)", "txtPinDiameter(1)", "txtPinBoltCircle(1)",
     "txtPinStartAngle(1)"},
    {"fraPinholeInfo(2)", "txtPinNumber(2)", "txtPinDiameter(2)", "txtPinBoltCircle(2)",
     "txtPinStartAngle(2)"},
    {"fraPinholeInfo(3)", "txtPinNumber(3)", "txtPinDiameter(3)", "txtPinBoltCircle(3)",
     "txtPinStartAngle(3)"},
};

const char* const kFrameCaptions[kPinholeSetsUsed] = {"First Set", "Second Set", "Third Set", "Fourth Set"};
constexpr int kFrameTops[kPinholeSetsUsed] = {390, 1860, 3330, 4800};

// The rows of a set from the top of its frame: the box's top and its label's top and width.
struct PinLayoutRow {
    const char* PinNames::*control;
    const char* label;
    const char* caption;
    int top;
    int labelTop;
    int labelWidth;
};

const PinLayoutRow kPinLayout[] = {
    {&PinNames::number, "lblPinNumber", "Number of Pinholes:", 180, 270, 1725},
    {&PinNames::diameter, "lblPinDiameter", "Diameter:", 480, 570, 1695},
    {&PinNames::bolt, "lblPinBoltCircle", "Bolt Circle:", 780, 870, 1695},
    {&PinNames::start, "lblPinStartAngle", "Start Angle:", 1080, 1140, 1695},
};

template <int I> constexpr auto MarkPin = MarkSet<&SawData::PinholeSet, I>;
template <int I> constexpr Effect MarkedPin = MarkedSet<&SawData::PinholeSet, I>;

// The start angle is brought into 0..360 and shown as stored.
template <int I> void StartTaken(frmInputData& d, Path) {
    double& angle = d.record().PinholeSet[I].StartAngle;
    NormalizeAngle(angle);
    d.fields().write(kPinSet[I].start, BoxText(Text::Formatted, angle));
    MarkPin<I>(d);
}

template <int I> const char* AfterPinNumber(const frmInputData& d) {
    return d.saw().PinholeSet[I].Number != 0 ? kPinSet[I].diameter : nullptr;
}

// A diameter, bolt circle or start angle that leaves a set that cannot be drawn (beyond the
// blade, on the bore or a keyway, its pinholes overlapping each other, another set's or a slot)
// is refused with the limit of that value (PinholeSetFault), and so is one whose outline cannot
// be cut (JudgePinholeEntry); the set keeps its value.
template <int I, double PinholeSet::*Member> constexpr Field InsideTheBlade() {
    Field f = SetMember<&SawData::PinholeSet, I, Member>();
    f.set = [](SawData& saw, double v) {
        PinholeSet candidate = saw.PinholeSet[I];
        candidate.*Member = v;
        constexpr PinholeValue entered = Member == &PinholeSet::Diameter     ? PinholeValue::Diameter
                                         : Member == &PinholeSet::BoltCircle ? PinholeValue::BoltCircle
                                                                             : PinholeValue::Any;
        if (const QString fault = JudgePinholeEntry(AsOkTakesIt(saw), I, candidate, entered);
            !fault.isEmpty()) {
            ShowMessage(fault, ProgramTitle());
            return false;
        }
        saw.PinholeSet[I].*Member = v;
        return true;
    };
    return f;
}

// A count is held to 24 and to the most of the set's diameter that fit round its bolt circle; a
// count that leaves the set on other holes is refused.
template <int I> SetCountAnswer PinholeCount(const SawData& saw, double value) {
    return JudgePinholeCount(value, AsOkTakesIt(saw), I);
}

// A text that is no valid expression empties the box, keeps the focus on Enter and ends the
// handling: no limit, no mark.
constexpr PathRule kPinValue{.bad = Bad::Emptied};

template <int I> std::span<const BoxRow> PinholeBoxes() {
    static const BoxRow rows[] = {
        SetCountRow<&SawData::PinholeSet, I, &frmInputData::ClearPinholeSet>(
            kPinSet[I].number, kPinholesTab, PinholeCount<I>, AfterPinNumber<I>, "PinNum"),
        {.control = kPinSet[I].diameter,
         .tab = kPinholesTab,
         .field = InsideTheBlade<I, &PinholeSet::Diameter>(),
         .enter = kPinValue,
         .leave = kPinValue,
         .next = kPinSet[I].bolt,
         .picture = "PinDia",
         .also = MarkedPin<I>,
         .flags = StopOnBad},
        {.control = kPinSet[I].bolt,
         .tab = kPinholesTab,
         .field = InsideTheBlade<I, &PinholeSet::BoltCircle>(),
         .enter = kPinValue,
         .leave = kPinValue,
         .next = kPinSet[I].start,
         .picture = "PinBC",
         .also = MarkedPin<I>,
         .flags = StopOnBad},
        // The last set leads back to the first.
        {.control = kPinSet[I].start,
         .tab = kPinholesTab,
         .field = InsideTheBlade<I, &PinholeSet::StartAngle>(),
         .enter = kPinValue,
         .leave = kPinValue,
         .next = kPinSet[(I + 1) % kPinholeSetsUsed].number,
         .picture = "PinAngle",
         .also = StartTaken<I>,
         .flags = StopOnBad},
    };
    return rows;
}

} // namespace

void frmInputData::BuildPinholeTab(QWidget* page) {
    QWidget* previous = nullptr;
    QWidget* frames[kPinholeSetsUsed] = {};
    for (int i = 0; i < kPinholeSetsUsed; ++i) {
        const PinNames& n = kPinSet[i];
        auto* frame = new QGroupBox(QString::fromLatin1(kFrameCaptions[i]), page);
        frame->setObjectName(QString::fromLatin1(n.frame));
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
        QFont plain = bold;
        plain.setBold(false);
        PlaceOnTab(frame, 210, kFrameTops[i], 3225, 1455);
        controls_[frame->objectName()] = frame;
        for (const PinLayoutRow& r : kPinLayout) {
            const QByteArray labelName = QByteArray(r.label) + '(' + QByteArray::number(i) + ')';
            QLabel* label = MakeLabel(frame, labelName.constData(), r.caption);
            Place(label, 150, r.labelTop, r.labelWidth, 255);
            QLineEdit* b = MakeBox(frame, n.*r.control);
            b->setFont(plain);
            Place(b, 1920, r.top, 1215, 285);
            Register(b, label);
            if (previous != nullptr)
                setTabOrder(previous, b);
            previous = b;
        }
        frames[i] = frame;
    }
    StackSetFrames(frames);
    engine_->addBoxes(PinholeBoxes<0>());
    engine_->addBoxes(PinholeBoxes<1>());
    engine_->addBoxes(PinholeBoxes<2>());
    engine_->addBoxes(PinholeBoxes<3>());
}

void frmInputData::ClearPinholeSet(int set) {
    if (set < 0 || set >= kPinholeSetsUsed)
        return;
    EmptyPinholeValues(saw_.PinholeSet[static_cast<std::size_t>(set)]);
    const PinNames& n = kPinSet[set];
    for (const char* b : {n.number, n.diameter, n.bolt, n.start})
        engine_->write(b, QString());
}

} // namespace vantrel
