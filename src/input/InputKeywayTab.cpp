// The Keyways tab of the tabbed input dialog: two keyway sets cut into a round bore, open only
// while the bore style is Round Bore.
#include "document/CheckedNumbers.h"
#include "document/Evaluator.h"
#include "document/Numbers.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Keyways.h"
#include "features/export/EntryOutline.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "input/InputLayout.h"
#include "input/InputOk.h"
#include "input/frmInputData.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>

namespace vantrel {

using namespace input;

namespace {

constexpr int kKeyways = 6;

// The names of a set's boxes, in the order of its rows.
struct KeyNames {
    const char* number;
    const char* width;
    const char* depth;
    const char* radius;
    const char* angle;
};
constexpr KeyNames kNames[kKeywaySetsUsed] = {
    {"txtKeyNumber(0)", "txtKeyWidth(0)", "txtKeyDepth(0)", "txtKeyRadius(0)", "txtKeyStartAngle(0)"},
    {"txtKeyNumber(1)", "txtKeyWidth(1)", "txtKeyDepth(1)", "txtKeyRadius(1)", "txtKeyStartAngle(1)"},
};

template <int Set, auto Member> constexpr Field KeyField() {
    return SetMember<&SawData::KeywaySet, Set, Member>();
}

// True, after the message once, when set `Set` made `entered` by an entry of `value` leaves
// keyways that do not fit round the bore, or that cut into the pinholes or the slots entered, or
// whose outline cannot be cut (JudgeKeywayEntry, the saw judged as OK takes it).
template <int Set> bool RefusedEntry(const SawData& saw, const KeywaySet& entered, KeywayValue value) {
    const QString refusal = JudgeKeywayEntry(AsOkTakesIt(saw), Set, entered, value);
    if (refusal.isEmpty())
        return false;
    ShowMessage(refusal, ProgramTitle());
    return true;
}

// The width is refused, the set's width kept, when it is not narrower than the bore, or when
// the keyways would not fit round it or would cut into the pinholes.
template <int Set> constexpr Field KeyWidthField() {
    Field f = KeyField<Set, &KeywaySet::Width>();
    f.set = [](SawData& saw, double v) {
        if (!KeywayWidthFits(v, saw.Bore.BoreDiameter)) {
            ShowMessage(QString::fromLatin1(kKeywayTooWide), ProgramTitle());
            return false;
        }
        KeywaySet entered = saw.KeywaySet[Set];
        entered.Width = v;
        if (RefusedEntry<Set>(saw, entered, KeywayValue::Width))
            return false;
        saw.KeywaySet[Set].Width = v;
        return true;
    };
    return f;
}

// A depth makes a set whole (or not): refused, the set's depth kept, when the keyways would
// then not fit round the bore or would cut into the pinholes. A fillet or a start angle is
// refused, the set's value kept, when the keyways would cut into the pinholes.
template <int Set, double KeywaySet::*Member, KeywayValue Value> constexpr Field KeyJudgedField() {
    Field f = KeyField<Set, Member>();
    f.set = [](SawData& saw, double v) {
        KeywaySet entered = saw.KeywaySet[Set];
        entered.*Member = v;
        if (RefusedEntry<Set>(saw, entered, Value))
            return false;
        saw.KeywaySet[Set].*Member = v;
        return true;
    };
    return f;
}

template <int Set> void LimitFillet(frmInputData& d, Path) {
    d.LimitKeywayFilletRadius(Set);
}
// The fillet box's own entry: a text that was no valid expression (the box was emptied) is not
// limited.
template <int Set> void LimitFilletAfterEntry(frmInputData& d, Path) {
    if (!d.box(QString::fromLatin1(kNames[Set].radius))->text().isEmpty())
        d.LimitKeywayFilletRadius(Set);
}

constexpr PathRule kEmptied{.bad = Bad::Emptied};

// A set's rows. The number's Enter and leaving are its own (TakeKeywayCount); the row gives
// its tab, picture and selection.
template <int Set> constexpr std::array<BoxRow, 5> KeyRows() {
    const KeyNames& n = kNames[Set];
    return {{
        {.control = n.number,
         .tab = kKeyways,
         .field = KeyField<Set, &KeywaySet::Number>(),
         .entry = Entry::Whole,
         .enter = {.text = Text::Plain, .bad = Bad::Emptied},
         .leave = {.text = Text::Plain, .bad = Bad::Emptied},
         .next = n.width,
         .picture = "KeyNum"},
        {.control = n.width,
         .tab = kKeyways,
         .field = KeyWidthField<Set>(),
         .enter = kEmptied,
         .leave = kEmptied,
         .next = n.depth,
         .picture = "KeyWidth",
         .also = LimitFillet<Set>},
        {.control = n.depth,
         .tab = kKeyways,
         .field = KeyJudgedField<Set, &KeywaySet::Depth, KeywayValue::Depth>(),
         .enter = kEmptied,
         .leave = kEmptied,
         .next = n.radius,
         .picture = "KeyDepth",
         .also = LimitFillet<Set>},
        {.control = n.radius,
         .tab = kKeyways,
         .field = KeyJudgedField<Set, &KeywaySet::FilletRadius, KeywayValue::FilletRadius>(),
         .enter = kEmptied,
         .leave = kEmptied,
         .next = n.angle,
         .picture = "KeyFilet",
         .also = LimitFilletAfterEntry<Set>},
        // Any start angle that leaves the pinholes clear is kept as entered.
        {.control = n.angle,
         .tab = kKeyways,
         .field = KeyJudgedField<Set, &KeywaySet::StartAngle, KeywayValue::StartAngle>(),
         .enter = kEmptied,
         .leave = kEmptied,
         .next = kNames[1 - Set].number,
         .picture = "KeyStAng"},
    }};
}

const std::array<BoxRow, 5> kSet0 = KeyRows<0>();
const std::array<BoxRow, 5> kSet1 = KeyRows<1>();

} // namespace

void frmInputData::BuildKeywayTab(QWidget* page) {
    const char* const captions[] = {"First Set", "Second Set"};
    const int tops[] = {840, 2730};
    QWidget* frames[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(captions[i]), page);
        frame->setObjectName(QStringLiteral("fraKeywayInfo(%1)").arg(i));
        QFont f = frame->font();
        f.setBold(true);
        frame->setFont(f);
        PlaceOnTab(frame, 270, tops[i], 3225, 1755);
        frame->setEnabled(false);
        controls_[frame->objectName()] = frame;
        const KeyNames& n = kNames[i];
        const struct {
            int top;
            const char* caption;
            const char* control;
        } rows[] = {{180, "Number of Keyways", n.number},
                    {480, "Width:", n.width},
                    {780, "Depth:", n.depth},
                    {1080, "Fillet Radius:", n.radius},
                    {1380, "Start Angle:", n.angle}};
        for (const auto& r : rows) {
            const QByteArray labelName = QByteArray("lbl") + QByteArray(r.control).mid(3);
            QLabel* label = MakeLabel(frame, labelName.constData(), r.caption);
            label->setFont(f);
            Place(label, 150, r.top + 90, 1755, 255);
            QLineEdit* b = MakeBox(frame, r.control);
            b->setFont(font());
            Place(b, 1920, r.top, 1215, 285);
            Register(b, label);
        }
        frames[i] = frame;
    }
    // Each set's first row below its caption, as on the other set tabs.
    StackSetFrames(frames);
    engine_->addBoxes(kSet0);
    engine_->addBoxes(kSet1);
    for (int i = 0; i < 2; ++i) {
        ValueBox* b = engine_->binder(kNames[i].number);
        b->enter = [this, i] { TakeKeywayCount(i, Path::Enter); };
        b->leave = [this, i] { TakeKeywayCount(i, Path::Leave); };
    }
}

// The number of keyways: the whole part of the value, held to 0..4 before it goes into its byte
// (the messages on Enter only); 0 empties the whole set and keeps the focus.
void frmInputData::TakeKeywayCount(int set, Path path) {
    if (set < 0 || set >= kKeywaySetsUsed)
        return;
    QLineEdit* b = box(QString::fromLatin1(kNames[set].number));
    if (b == nullptr || (path == Path::Leave && b->isHidden()))
        return;
    ValueBox* binder = engine_->binder(b);
    if (!binder->typedIn() && path == Path::Leave)
        return; // nothing typed over what the box shows
    // A text that is no valid expression empties the box (the row's rule) and keeps the focus.
    const std::optional<double> typed = binder->typedValue();
    if (!typed)
        return;
    const double value = *typed;
    const SetCountAnswer n = TypedKeywayCount(value);
    KeywaySet& k = saw_.KeywaySet[static_cast<std::size_t>(set)];
    if (n.refused) {
        // Beyond the count (on leaving too): the set keeps its number, shown again.
        ShowMessage(n.told, QString(), MsgIcon::Information);
        engine_->write(b, BoxText(Text::Plain, k.Number));
        return;
    }
    KeywaySet entered = k;
    entered.Number = static_cast<std::uint8_t>(n.count);
    if (set == 0 ? RefusedEntry<0>(saw_, entered, KeywayValue::Number)
                 : RefusedEntry<1>(saw_, entered, KeywayValue::Number)) {
        // Refused (on leaving too) with that limit alone: the count the set had stays, shown.
        engine_->write(b, BoxText(Text::Plain, k.Number));
        return;
    }
    if (path == Path::Enter && !n.told.isEmpty())
        ShowMessage(n.told, QString(), MsgIcon::Information);
    k.Number = static_cast<std::uint8_t>(n.count);
    engine_->write(b, BoxText(Text::Plain, k.Number));
    if (k.Number == 0)
        ClearKeywaySet(set);
    else if (path == Path::Enter)
        MoveFocusTo(QString::fromLatin1(kNames[set].width));
}

void frmInputData::ClearKeywaySet(int set) {
    if (set < 0 || set >= kKeywaySetsUsed)
        return;
    EmptyKeywayValues(saw_.KeywaySet[static_cast<std::size_t>(set)]);
    const KeyNames& n = kNames[set];
    for (const char* name : {n.number, n.depth, n.width, n.radius, n.angle})
        engine_->write(name, QString());
}

void frmInputData::LimitKeywayFilletRadius(int set) {
    if (set < 0 || set >= kKeywaySetsUsed)
        return;
    KeywaySet& k = saw_.KeywaySet[static_cast<std::size_t>(set)];
    LimitKeywayFillet(k);
    engine_->write(kNames[set].radius, FormatDisplay(PlainNumberText(k.FilletRadius)));
}

} // namespace vantrel
